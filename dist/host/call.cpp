#include "call.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

struct CallState {
    std::jmp_buf target;
    std::string error;
    std::vector<std::string> warnings;
    std::vector<ArrayPointer> arrays;
    std::vector<void*> blocks;

    CallState() = default;
    CallState(const CallState&) = delete;
    CallState& operator=(const CallState&) = delete;
    ~CallState() {
        for (void* block : blocks)
            std::free(block);
    }

    ArrayPointer TakeArray(const mxArray* array) {
        const auto found =
            std::find_if(arrays.begin(), arrays.end(),
                         [array](const ArrayPointer& a) { return a.get() == array; });
        if (found == arrays.end())
            return nullptr;
        ArrayPointer taken = std::move(*found);
        arrays.erase(found);
        return taken;
    }
};

CallState* active = nullptr;

CallState& Active() {
    if (!active) {
        std::fputs("host: an interface routine was called outside a call of the entry\n", stderr);
        std::abort();
    }
    return *active;
}

// The jump lands in this frame of its own, so that nothing with a destructor lies between the
// landing and the module's frames.
bool Run(MexEntry entry, int nlhs, mxArray** plhs, int nrhs, const mxArray** prhs,
         std::jmp_buf& target) {
    if (setjmp(target) != 0)
        return false;
    entry(nlhs, plhs, nrhs, prhs);
    return true;
}

} // namespace

CallResult CallEntry(MexEntry entry, int nlhs, const std::vector<const mxArray*>& inputs) {
    CallState state;
    std::vector<mxArray*> slots(static_cast<std::size_t>(std::max(nlhs, 1)), nullptr);
    std::vector<const mxArray*> prhs = inputs;
    active = &state;
    const bool returned =
        Run(entry, nlhs, slots.data(), static_cast<int>(prhs.size()), prhs.data(), state.target);
    active = nullptr;

    CallResult result;
    result.warnings = std::move(state.warnings);
    if (!returned) {
        result.error = state.error;
        return result;
    }
    for (mxArray* slot : slots) {
        ArrayPointer output = state.TakeArray(slot);
        if (slot && !output) {
            result.error = "an output slot holds no array that the call created";
            result.outputs.clear();
            return result;
        }
        result.outputs.push_back(std::move(output));
    }
    return result;
}

// Jump, not throw: a Windows module's static unwinder can't see our frames; its own need no cleanup
void FailCall(const char* message) {
    CallState& state = Active();
    state.error = message;
    std::longjmp(state.target, 1);
}

void RecordWarning(const char* message) {
    Active().warnings.emplace_back(message);
}

mxArray* KeepForCall(ArrayPointer array) {
    mxArray* kept = array.get();
    if (kept)
        Active().arrays.push_back(std::move(array));
    return kept;
}

void* AllocateForCall(std::size_t bytes) {
    CallState& state = Active();
    state.blocks.reserve(state.blocks.size() + 1);
    void* block = std::malloc(std::max<std::size_t>(bytes, 1));
    if (block)
        state.blocks.push_back(block);
    return block;
}

bool HandOverBlock(void* block) {
    CallState& state = Active();
    const auto found = std::find(state.blocks.begin(), state.blocks.end(), block);
    if (found == state.blocks.end())
        return false;
    state.blocks.erase(found);
    return true;
}
