/*
 * Maps the class names found in form resources to functions that construct the component.
 */
#include "component_classes.h"

#include "button.h"
#include "edit.h"
#include "label.h"
#include "menu.h"
#include "open_dialog.h"
#include "progress_bar.h"
#include "timer.h"
#include "vcl_exception.h"

#include <functional>
#include <map>

namespace {

// Gives the constructors one common function type, so a class needs a constructor taking just its
// owner to enter the table.
template <class Component> TComponent* Make(TComponent* owner) {
    return new Component(owner);
}

const std::map<std::string, TComponent* (*)(TComponent*)> kClasses = {
    {"TButton", Make<TButton>},
    {"TEdit", Make<TEdit>},
    {"TLabel", Make<TLabel>},
    {"TMainMenu", Make<TMainMenu>},
    {"TMenuItem", Make<TMenuItem>},
    {"TOpenDialog", Make<TOpenDialog>},
    {"TProgressBar", Make<TProgressBar>},
    {"TTimer", Make<TTimer>},
};

} // namespace

TComponent* CreateComponent(const std::string& className, TComponent* owner) {
    const auto make = kClasses.find(className);
    if (make == kClasses.end())
        throw Exception(AnsiString("unknown component class " + className));
    // A non-null owner already lists the new component at this point and will delete it.
    return make->second(owner);
}
