/*
 * Keeps one FLTK timeout per timer, identified by Tick and the object; Schedule removes it before
 * adding another, so repeated enabling does not multiply the ticks.
 */
#include "timer.h"

#include "form_resource.h"
#include "form_stream_context.h"

#include <FL/Fl.H>

TTimer::TTimer(TComponent* Owner) : TComponent(Owner) {}

TTimer::~TTimer() {
    Fl::remove_timeout(Tick, this);
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Schedule();
}

void TTimer::ReadProperty(const std::string& name, const PropertyValue& value,
                          FormStreamContext& context) {
    // Holds the timer back until Loaded, whatever the order of the properties.
    loading_ = true;
    if (name == "Enabled")
        enabled_ = value.AsBoolean();
    else if (name == "Interval")
        interval_ = value.AsInteger();
    else if (name == "OnTimer")
        OnTimer = context.NotifyEvent(value);
    else
        TComponent::ReadProperty(name, value, context);
}

void TTimer::Loaded() {
    loading_ = false;
    Schedule();
}

void TTimer::Tick(void* data) {
    auto* timer = static_cast<TTimer*>(data);
    // Queued before the handler runs, so a handler that disables the timer also removes this next
    // tick.
    Fl::repeat_timeout(timer->interval_ / 1000.0, Tick, timer);
    DispatchEvent(timer->OnTimer, timer);
}

void TTimer::Schedule() {
    Fl::remove_timeout(Tick, this);
    if (enabled_ && interval_ > 0 && !loading_)
        Fl::add_timeout(interval_ / 1000.0, Tick, this);
}
