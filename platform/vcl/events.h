#pragma once

#include <functional>

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// Runs an event handler the way the message loop does: an exception that leaves the handler is
// shown in the application's exception box and goes no further.
void DispatchEvent(const std::function<void()>& handler);
// The same for a notify event, which may have no handler bound.
void DispatchEvent(const TNotifyEvent& event, TObject* sender);
