#pragma once

#include "component.h"
#include "events.h"

// Runs OnTimer every Interval milliseconds from the message loop while Enabled. A streamed
// timer starts only once its form is complete; a new one once Enabled is set.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* Owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    void ReadProperty(const std::string& name, const PropertyValue& value,
                      FormStreamContext& context) override;
    void Loaded() override;

    TNotifyEvent OnTimer;

private:
    static void Tick(void* timer);
    void Schedule();

    bool enabled_ = true;
    int interval_ = 1000;
    bool loading_ = false;
};
