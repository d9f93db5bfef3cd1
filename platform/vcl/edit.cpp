/*
 * Wraps an FLTK input field: the text and the read-only flag live in the widget itself, and the
 * accessors go straight to it.
 */
#include "edit.h"

#include "form_resource.h"

#include <FL/Fl_Input.H>

TEdit::TEdit(TComponent* Owner) : TControl(Owner, MakeWidget<Fl_Input>()) {}

AnsiString TEdit::Text() const {
    return AnsiString(Input().value());
}

void TEdit::SetText(const AnsiString& text) {
    Input().value(text.c_str());
}

bool TEdit::ReadOnly() const {
    return Input().readonly() != 0;
}

void TEdit::SetReadOnly(bool readOnly) {
    Input().readonly(readOnly ? 1 : 0);
}

void TEdit::ReadProperty(const std::string& name, const PropertyValue& value,
                         FormStreamContext& context) {
    if (name == "Text")
        SetText(AnsiString(value.AsString()));
    else if (name == "ReadOnly")
        SetReadOnly(value.AsBoolean());
    else
        TControl::ReadProperty(name, value, context);
}

void TEdit::ApplyFont(int size) {
    TControl::ApplyFont(size);
    // Typed text has its own size in FLTK, separate from the label size that TControl sets.
    Input().textsize(size);
}

Fl_Input& TEdit::Input() const {
    // The cast holds because the constructor makes the widget an Fl_Input.
    return static_cast<Fl_Input&>(*Widget());
}
