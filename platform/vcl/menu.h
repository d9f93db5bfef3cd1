#pragma once

#include "component.h"
#include "events.h"

#include <vector>

class Fl_Menu_Bar;
class TMainMenu;
class TMenuItem;

// What holds menu entries: a main menu, or an entry that is a menu of its own. Streaming gives
// it its entries, which join the main menu that shows them as soon as there is one.
class MenuItemHolder : public TComponent {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(index); }

    void InsertChild(TComponent* child) override;

protected:
    MenuItemHolder(TComponent* Owner, TMainMenu* menu) : TComponent(Owner), menu_(menu) {}
    // From now on menu shows this one's entries and all the entries below them.
    void JoinMenu(TMainMenu* menu);

    // The main menu that shows the entries: a main menu itself, none yet for an entry in none.
    TMainMenu* menu_;

private:
    std::vector<TMenuItem*> items_;
};

// An entry of a main menu: a command, or, when it holds items, a menu of its own. A disabled
// entry cannot be picked, and a disabled menu cannot be opened.
class TMenuItem : public MenuItemHolder {
public:
    explicit TMenuItem(TComponent* Owner);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // What picking the entry does: runs OnClick.
    void Click();

    void ReadProperty(const std::string& name, const PropertyValue& value,
                      FormStreamContext& context) override;

    TNotifyEvent OnClick;

private:
    friend class TMainMenu;
    void Show();

    AnsiString caption_;
    bool enabled_ = true;
};

// The menu bar of a form; the form shows it once its Menu names it.
class TMainMenu : public MenuItemHolder {
public:
    explicit TMainMenu(TComponent* Owner);

    // Builds the FLTK menu of bar from the items; later changes of an item reach it at once.
    void ShowIn(Fl_Menu_Bar* bar);
    Fl_Menu_Bar* Bar() const { return bar_; }

private:
    Fl_Menu_Bar* bar_ = nullptr;
};
