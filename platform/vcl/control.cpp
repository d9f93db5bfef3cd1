/*
 * Links a streamed control to its FLTK widget. Bounds are stored in client coordinates, and
 * PlaceWidget turns them into window coordinates when the bounds or the parent change. SetParent
 * puts the widget into the form's window and gives it the form's font size.
 */
#include "control.h"

#include "form.h"
#include "form_resource.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

TControl::TControl(TComponent* Owner, std::unique_ptr<Fl_Widget> widget)
    : TComponent(Owner), widget_(std::move(widget)) {}

TControl::~TControl() {
    // The widget is still in its window here; after widget_ is destroyed the area to repaint could
    // no longer be found.
    if (parent_)
        DamageCoveredArea();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Marks the old area before the widget moves, since the damage is taken from its current
    // position.
    DamageCoveredArea();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    PlaceWidget();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    if (visible)
        widget_->show();
    else
        widget_->hide();
}

void TControl::Refresh() {
    widget_->redraw();
    Fl::flush();
}

void TControl::SetParent(TForm* parent) {
    parent_ = parent;
    parent->AddWidget(*widget_);
    ApplyFont(parent->FontSize());
    PlaceWidget();
}

void TControl::ReadProperty(const std::string& name, const PropertyValue& value,
                            FormStreamContext& context) {
    if (name == "Left") {
        // Each bound is read alone and keeps the other three: Left 8, then Width 75, gives (8, 0,
        // 0, 0), then (8, 0, 75, 0).
        SetBounds(value.AsInteger(), top_, width_, height_);
    } else if (name == "Top") {
        SetBounds(left_, value.AsInteger(), width_, height_);
    } else if (name == "Width") {
        SetBounds(left_, top_, value.AsInteger(), height_);
    } else if (name == "Height") {
        SetBounds(left_, top_, width_, value.AsInteger());
    } else if (name == "Visible") {
        SetVisible(value.AsBoolean());
    } else if (name == "TabOrder") {
        // FLTK moves the focus in the order the controls were made, which the resource keeps.
        value.AsInteger();
    } else {
        TComponent::ReadProperty(name, value, context);
    }
}

void TControl::DamageCoveredArea() {
    if (Fl_Window* window = widget_->window())
        window->damage(FL_DAMAGE_ALL, widget_->x(), widget_->y(), widget_->w(), widget_->h());
}

void TControl::ApplyFont(int size) {
    widget_->labelsize(size);
}

void TControl::PlaceWidget() {
    const int clientTop = parent_ ? parent_->ClientTop() : 0;
    // Under a 25-pixel menu bar a control with Top 10 sits at y 35, without a bar at y 10.
    widget_->resize(left_, top_ + clientTop, width_, height_);
}
