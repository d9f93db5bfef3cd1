#include "menu.h"

#include "form_resource.h"
#include "form_stream_context.h"

#include <FL/Fl_Menu_Bar.H>

namespace {

void Picked(Fl_Widget*, void* item) {
    static_cast<TMenuItem*>(item)->Click();
}

// FLTK reads '/' in a label as a submenu separator.
std::string MenuPathPart(const AnsiString& caption) {
    std::string part;
    for (char c : caption.str()) {
        if (c == '/' || c == '\\')
            part += '\\';
        part += c;
    }
    return part;
}

void AddToBar(Fl_Menu_Bar& bar, TMenuItem& item, const std::string& parentPath) {
    const std::string path = parentPath + MenuPathPart(item.Caption());
    if (item.Count() > 0) {
        bar.add(path.c_str(), 0, nullptr, &item, FL_SUBMENU);
        for (int i = 0; i < item.Count(); ++i)
            AddToBar(bar, *item.Items(i), path + "/");
    } else {
        bar.add(path.c_str(), 0, Picked, &item);
    }
}

} // namespace

void MenuItemHolder::InsertChild(TComponent* child) {
    auto* item = dynamic_cast<TMenuItem*>(child);
    if (!item)
        TComponent::InsertChild(child);
    items_.push_back(item);
    if (menu_)
        item->JoinMenu(menu_);
}

void MenuItemHolder::JoinMenu(TMainMenu* menu) {
    menu_ = menu;
    for (TMenuItem* item : items_)
        item->JoinMenu(menu);
}

TMenuItem::TMenuItem(TComponent* Owner) : MenuItemHolder(Owner, nullptr) {}

void TMenuItem::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    Show();
}

void TMenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Show();
}

void TMenuItem::Click() {
    DispatchEvent(OnClick, this);
}

void TMenuItem::ReadProperty(const std::string& name, const PropertyValue& value,
                             FormStreamContext& context) {
    if (name == "Caption")
        SetCaption(AnsiString(value.AsString()));
    else if (name == "Enabled")
        SetEnabled(value.AsBoolean());
    else if (name == "OnClick")
        OnClick = context.NotifyEvent(value);
    else
        TComponent::ReadProperty(name, value, context);
}

void TMenuItem::Show() {
    Fl_Menu_Bar* const bar = menu_ ? menu_->Bar() : nullptr;
    if (!bar)
        return;
    for (int i = 0; i < bar->size(); ++i) {
        const Fl_Menu_Item& entry = bar->menu()[i];
        if (entry.label() && entry.user_data() == this) {
            bar->replace(i, caption_.c_str());
            const int flags = entry.flags & ~FL_MENU_INACTIVE;
            bar->mode(i, enabled_ ? flags : flags | FL_MENU_INACTIVE);
            bar->redraw();
            return;
        }
    }
}

TMainMenu::TMainMenu(TComponent* Owner) : MenuItemHolder(Owner, this) {}

void TMainMenu::ShowIn(Fl_Menu_Bar* bar) {
    bar_ = bar;
    bar_->clear();
    for (int i = 0; i < Count(); ++i)
        AddToBar(*bar_, *Items(i), "");
    for (int i = 0; i < bar_->size(); ++i)
        if (auto* item = static_cast<TMenuItem*>(bar_->menu()[i].user_data()))
            item->Show();
}
