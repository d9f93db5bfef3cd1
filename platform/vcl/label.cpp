#include "label.h"

#include "form_resource.h"

#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

TLabel::TLabel(TComponent* Owner) : TControl(Owner, MakeWidget<Fl_Box>()) {
    Widget()->box(FL_FLAT_BOX);
    Widget()->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
}

void TLabel::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    Widget()->copy_label(caption_.c_str());
    FitToCaption();
    Widget()->redraw();
}

void TLabel::ReadProperty(const std::string& name, const PropertyValue& value,
                          FormStreamContext& context) {
    if (name == "Caption")
        SetCaption(AnsiString(value.AsString()));
    else
        TControl::ReadProperty(name, value, context);
}

void TLabel::ApplyFont(int size) {
    TControl::ApplyFont(size);
    FitToCaption();
}

void TLabel::FitToCaption() {
    if (caption_.IsEmpty())
        return;
    // FLTK insets a left-aligned label by 3 pixels on each side.
    constexpr int kLabelInsets = 6;
    fl_font(Widget()->labelfont(), Widget()->labelsize());
    const int width = static_cast<int>(fl_width(caption_.c_str()) + 0.5) + kLabelInsets + 1;
    SetBounds(Left(), Top(), width, Height());
}
