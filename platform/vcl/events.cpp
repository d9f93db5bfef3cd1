/*
 * Runs event handlers behind a catch-all that passes exceptions to the application object.
 */
#include "events.h"

#include "application.h"

void DispatchEvent(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        Application->HandleException(nullptr);
    }
}

void DispatchEvent(const TNotifyEvent& event, TObject* sender) {
    // Calling an empty std::function would throw, so an unbound event is skipped.
    if (event)
        DispatchEvent([&event, sender] { event(sender); });
}
