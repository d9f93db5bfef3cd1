#pragma once

// One call of a module's entry, and the bookkeeping that the interface routines do during it.

#include "host_array.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

using MexEntry = void (*)(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

struct CallResult {
    // The text the call ended with; then there are no outputs.
    std::optional<std::string> error;
    std::vector<std::string> warnings;
    // One per output slot (at least one, even when none was asked for); null where none was set.
    std::vector<ArrayPointer> outputs;
};

// Calls the entry with the inputs, which stay the caller's. Everything else that the call made
// is released before this returns, except the arrays in its output slots.
CallResult CallEntry(MexEntry entry, int nlhs, const std::vector<const mxArray*>& inputs);

// For the interface routines, while a call runs.
[[noreturn]] void FailCall(const char* message);
void RecordWarning(const char* message);
// Null stays null.
mxArray* KeepForCall(ArrayPointer array);
void* AllocateForCall(std::size_t bytes);
// True when the block came from AllocateForCall and was not handed over before; the caller owns
// it from then on.
bool HandOverBlock(void* block);
