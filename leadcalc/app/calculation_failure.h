#pragma once

#include "vcl.h"

#include <functional>
#include <optional>
#include <string>

// Runs step; if it throws, the reason as the user reads it after "failed: ".
std::optional<std::string> FailureOf(const std::function<void()>& step);

// The label keeps a status short enough to fit; the whole reason goes into a box. The File menu
// comes back only with OK, so that no new calculation starts while a worker waits for the box.
void ShowCalculationFailed(TLabel& status, TMenuItem& fileMenu, const std::string& reason);
