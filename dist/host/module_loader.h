#pragma once

#include "call.h"

#include <string>

// Loads the module as the platform's host does and looks its entry up by name. Null, with the
// reason in `problem` (naming the module), when the module does not load or has no such entry.
// The module stays loaded until the process ends.
MexEntry LoadEntry(const std::string& path, const std::string& entryName, std::string& problem);
