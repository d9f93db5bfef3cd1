#pragma once

#include "instruction_set.h"

#include <type_traits>
#include <utility>

// Calls visit(tag) with the instruction set as the compile-time constant decltype(tag)::value.
template <typename Visit> decltype(auto) VisitInstructionSet(InstructionSet set, Visit&& visit) {
    switch (set) {
#define LEADCALC_VISIT_CASE(set, name, supported, target)                                          \
    case InstructionSet::set:                                                                      \
        return visit(std::integral_constant<InstructionSet, InstructionSet::set>{});
        LEADCALC_INSTRUCTION_SETS(LEADCALC_VISIT_CASE)
#undef LEADCALC_VISIT_CASE
    }
    __builtin_unreachable();
}

// Kernel<set>::Run, an always_inline static function, compiled for the target of each set. The
// variants of a kernel in an anonymous namespace stay in the file that defines it, with its
// compile options.
template <template <InstructionSet> class Kernel, InstructionSet Set,
          typename Signature = decltype(Kernel<Set>::Run)>
struct KernelVariant;

#define LEADCALC_KERNEL_VARIANT(set, name, supported, target)                                      \
    template <template <InstructionSet> class Kernel, typename Result, typename... Arguments>      \
    struct KernelVariant<Kernel, InstructionSet::set, Result(Arguments...)> {                      \
        target static Result Run(Arguments... arguments) {                                         \
            return Kernel<InstructionSet::set>::Run(arguments...);                                 \
        }                                                                                          \
    };
LEADCALC_INSTRUCTION_SETS(LEADCALC_KERNEL_VARIANT)
#undef LEADCALC_KERNEL_VARIANT

// Runs the variant of Kernel for `set`, which this processor must support.
template <template <InstructionSet> class Kernel, typename... Arguments>
decltype(auto) RunKernel(InstructionSet set, Arguments&&... arguments) {
    return VisitInstructionSet(
        set,
        [&](auto tag) -> decltype(auto) {
            return KernelVariant<Kernel, decltype(tag)::value>::Run(
                std::forward<Arguments>(arguments)...);
        });
}
