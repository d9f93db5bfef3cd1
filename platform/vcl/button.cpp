/*
 * Ties an FLTK push button to the OnClick event: FLTK calls Pressed with the button as user data,
 * and Click hands OnClick to DispatchEvent.
 */
#include "button.h"

#include "form_resource.h"
#include "form_stream_context.h"

#include <FL/Fl_Button.H>

namespace {

void Pressed(Fl_Widget*, void* button) {
    static_cast<TButton*>(button)->Click();
}

} // namespace

TButton::TButton(TComponent* Owner) : TControl(Owner, MakeWidget<Fl_Button>()) {
    Widget()->callback(Pressed, this);
}

void TButton::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    // The widget keeps its own copy of the label text and does not depend on the buffer of
    // caption_.
    Widget()->copy_label(caption_.c_str());
}

void TButton::Click() {
    DispatchEvent(OnClick, this);
}

void TButton::ReadProperty(const std::string& name, const PropertyValue& value,
                           FormStreamContext& context) {
    if (name == "Caption")
        SetCaption(AnsiString(value.AsString()));
    else if (name == "OnClick")
        OnClick = context.NotifyEvent(value);
    else
        TControl::ReadProperty(name, value, context);
}
