#pragma once

#include "component.h"
#include "events.h"
#include "form_resource.h"
#include "published.h"

#include <memory>

class Fl_Menu_Bar;
class Fl_Widget;
class Fl_Window;
class TMainMenu;

// A top-level window made from a form resource. The constructor streams the resource: it makes
// the components it describes (owned by the form), sets their properties and binds their events
// to the methods that the form class publishes.
class TForm : public TComponent {
public:
    TForm(TComponent* Owner, const FormResource& resource, const PublishedMethods& methods);
    ~TForm() override;

    void Show();
    // What the window's close box does: OnClose gets caHide and may answer caNone, which keeps
    // the window open; any other answer hides it, and for the main form ends the application.
    void Close();
    bool Visible() const;

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientSize(int width, int height);
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);

    // Height of the menu bar above the client area.
    int ClientTop() const;
    int FontSize() const { return fontSize_; }
    void AddWidget(Fl_Widget& widget);
    Fl_Window* Window() const;

    void ReadProperty(const std::string& name, const PropertyValue& value,
                      FormStreamContext& context) override;
    void InsertChild(TComponent* child) override;

    TCloseEvent OnClose;

private:
    class FormWindow;

    void Stream(const FormResource& resource, const PublishedMethods& methods);
    void FitWindow();

    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<Fl_Menu_Bar> menuBar_;
    TMainMenu* menu_ = nullptr;
    AnsiString caption_;
    int left_ = 0;
    int top_ = 0;
    int clientWidth_ = 300;
    int clientHeight_ = 200;
    int fontSize_ = 14;
    bool sizeable_ = true;
};
