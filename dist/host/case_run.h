#pragma once

#include "call.h"
#include "case_file.h"

#include <string>

// Calls the entry with the case's inputs and compares what comes back: empty when all of it
// matches, otherwise the first difference. Doubles match bit for bit, NaN any NaN.
std::string RunCase(MexEntry entry, const Case& c);
