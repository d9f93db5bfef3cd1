#pragma once

#include "component.h"
#include "events.h"

#include <vector>

class Fl_Menu_Bar;
class TMainMenu;

// An entry of a main menu: a command, or, when it holds items, a menu of its own. A disabled
// entry cannot be picked, and a disabled menu cannot be opened.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* Owner);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(index); }
    // What picking the entry does: runs OnClick.
    void Click();

    void ReadProperty(const std::string& name, const PropertyValue& value,
                      FormStreamContext& context) override;
    void InsertChild(TComponent* child) override;

    TNotifyEvent OnClick;

private:
    friend class TMainMenu;
    void Show();

    AnsiString caption_;
    bool enabled_ = true;
    std::vector<TMenuItem*> items_;
    TMainMenu* menu_ = nullptr;
};

// The menu bar of a form; the form shows it once its Menu names it.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* Owner);

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(index); }
    // Builds the FLTK menu of bar from the items; later changes of an item reach it at once.
    void ShowIn(Fl_Menu_Bar* bar);
    Fl_Menu_Bar* Bar() const { return bar_; }

    void InsertChild(TComponent* child) override;

private:
    friend class TMenuItem;
    void Adopt(TMenuItem* item);

    std::vector<TMenuItem*> items_;
    Fl_Menu_Bar* bar_ = nullptr;
};
