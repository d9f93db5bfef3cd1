/*
 * Provides the form that the tests stream: the resource text and the class whose handlers that
 * text names. Streaming finds handlers by the names registered in Methods, so a resource can refer
 * only to those. The handlers append what they receive to public vectors, while answers and
 * onClick let a test steer what a close or click does.
 */
#pragma once

#include "vcl.h"

#include <vector>

// A small form with one component of each streamed class, its handlers recording what reached
// them.
inline const FormResource kTestFormResource{"TTESTFORM", R"(
object TestForm: TTestForm
  Left = 10
  Top = 20
  ClientWidth = 300
  ClientHeight = 120
  BorderStyle = bsSingle
  Caption = 'Test Form'
  Font.Height = -14
  Menu = Menu
  OnClose = FormClose
  object Status: TLabel
    Left = 5
    Top = 70
    Width = 3
    Height = 16
  end
  object Hidden: TLabel
    Left = 5
    Top = 90
    Width = 40
    Height = 16
    Caption = 'hidden'
    Visible = False
  end
  object Path: TEdit
    Left = 5
    Top = 5
    Width = 200
    Height = 24
    ReadOnly = True
    Text = 'start'
  end
  object Go: TButton
    Left = 210
    Top = 5
    Width = 80
    Height = 24
    Caption = 'go'
    OnClick = Clicked
  end
  object Bar: TProgressBar
    Left = 5
    Top = 40
    Width = 200
    Height = 20
    Min = 0
    Max = 10
  end
  object Chooser: TOpenDialog
  end
  object Menu: TMainMenu
    object FileMenu: TMenuItem
      Caption = 'File'
      object OpenItem: TMenuItem
        Caption = 'Open'
        OnClick = Clicked
      end
    end
  end
  object Ticker: TTimer
    Interval = 1
    OnTimer = Ticked
  end
  object Idle: TTimer
    Enabled = False
    Interval = 1
    OnTimer = Ticked
  end
end
)"};

class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* Owner, const FormResource& resource = kTestFormResource)
        : TForm(Owner, resource, Methods()) {}

    // Static because the constructor calls it for the base class's argument, before any part of
    // the form is constructed.
    static PublishedMethods Methods() {
        return PublishedMethods()
            .Add("Clicked", &TTestForm::Clicked)
            .Add("Ticked", &TTestForm::Ticked)
            .Add("FormClose", &TTestForm::FormClose);
    }

    // The sender is recorded first, so a click still counts when onClick throws.
    void Clicked(TObject* Sender) {
        clicks.push_back(Sender);
        if (onClick)
            onClick();
    }
    void Ticked(TObject* Sender) { ticks.push_back(Sender); }
    void FormClose(TObject*, TCloseAction& Action) {
        offered.push_back(Action);
        // Uses up one answer per close, in order: {caNone, caFree} refuses the first and frees at
        // the second. With none left, Action keeps the value offered.
        if (!answers.empty()) {
            Action = answers.front();
            answers.erase(answers.begin());
        }
    }

    std::vector<TObject*> clicks;
    std::vector<TObject*> ticks;
    std::vector<TCloseAction> offered;
    std::vector<TCloseAction> answers;
    std::function<void()> onClick;
};
