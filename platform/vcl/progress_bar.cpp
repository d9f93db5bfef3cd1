#include "progress_bar.h"

#include "form_resource.h"

#include <FL/Fl_Progress.H>

#include <algorithm>

TProgressBar::TProgressBar(TComponent* Owner) : TControl(Owner, MakeWidget<Fl_Progress>()) {
    Bar().selection_color(FL_DARK_BLUE);
    Show();
}

void TProgressBar::SetMin(int min) {
    min_ = min;
    max_ = std::max(max_, min_);
    SetPosition(position_);
}

void TProgressBar::SetMax(int max) {
    max_ = max;
    min_ = std::min(min_, max_);
    SetPosition(position_);
}

void TProgressBar::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    Show();
}

void TProgressBar::ReadProperty(const std::string& name, const PropertyValue& value,
                                FormStreamContext& context) {
    if (name == "Min")
        SetMin(value.AsInteger());
    else if (name == "Max")
        SetMax(value.AsInteger());
    else if (name == "Position")
        SetPosition(value.AsInteger());
    else
        TControl::ReadProperty(name, value, context);
}

void TProgressBar::Show() {
    Bar().minimum(static_cast<float>(min_));
    Bar().maximum(static_cast<float>(max_));
    Bar().value(static_cast<float>(position_));
}

Fl_Progress& TProgressBar::Bar() const {
    return static_cast<Fl_Progress&>(*Widget());
}
