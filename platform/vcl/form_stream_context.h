#pragma once

#include "events.h"

#include <functional>

class TComponent;
struct PropertyValue;

// What a component needs from the form while it is streamed: its handlers, bound by method
// name, and references to components that may be described further down.
class FormStreamContext {
public:
    virtual ~FormStreamContext() = default;

    // Each throws Exception when the form publishes no method of that name and kind.
    virtual TNotifyEvent NotifyEvent(const PropertyValue& methodName) = 0;
    virtual TCloseEvent CloseEvent(const PropertyValue& methodName) = 0;
    // Runs resolve once every component of the resource exists.
    virtual void Fixup(std::function<void()> resolve) = 0;
    // Only valid inside a fixup. Throws Exception for a name that names no component.
    virtual TComponent& Reference(const PropertyValue& componentName) = 0;
};
