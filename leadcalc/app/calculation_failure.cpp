/*
 * Turns whatever a calculation step throws into a text for the user, and reports such a text in
 * the window.
 */
#include "calculation_failure.h"

#include <exception>
#include <new>

std::optional<std::string> FailureOf(const std::function<void()>& step) {
    try {
        // std::bad_alloc derives from std::exception, so its handler must come first.
        step();
    } catch (const std::bad_alloc&) {
        return "out of memory.";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unexpected error.";
    }
    return std::nullopt;
}

void ShowCalculationFailed(TLabel& status, TMenuItem& fileMenu, const std::string& reason) {
    status.SetCaption("Lead Field calculation failed.");
    ShowMessage("Lead Field calculation failed: " + reason);
    fileMenu.SetEnabled(true);
}
