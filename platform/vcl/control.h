#pragma once

#include "component.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include <memory>
#include <utility>

class TForm;

// A visible control on a form, drawn by one FLTK widget. Left and Top are client coordinates:
// below the form's menu bar.
class TControl : public TComponent {
public:
    TControl(TComponent* Owner, std::unique_ptr<Fl_Widget> widget);
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Repaints the control now, not at the next pass of the message loop.
    void Refresh();

    TForm* Parent() const { return parent_; }
    void SetParent(TForm* parent);
    Fl_Widget* Widget() const { return widget_.get(); }

    void ReadProperty(const std::string& name, const PropertyValue& value,
                      FormStreamContext& context) override;

protected:
    // Marks the area the control covered so that a shrinking control leaves no trace.
    void DamageCoveredArea();
    virtual void ApplyFont(int size);

private:
    void PlaceWidget();

    std::unique_ptr<Fl_Widget> widget_;
    TForm* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
};

// Makes a widget that no open FLTK group adopts; the control or form that holds it places it.
template <class Widget, class... Args> std::unique_ptr<Widget> MakeWidget(Args&&... args) {
    Fl_Group* const current = Fl_Group::current();
    Fl_Group::current(nullptr);
    auto widget = std::make_unique<Widget>(0, 0, 0, 0, std::forward<Args>(args)...);
    Fl_Group::current(current);
    return widget;
}
