#pragma once

#include <vector>

// The instruction sets that the numeric loops are compiled for, chosen at run time, in increasing
// width: each with its name in messages, the test of the processor for it and the compiler target
// of its variants (instruction_set_variants.h). Every variant does the same operations in the same
// order on each value, so all give the same bits; the default build runs on any x86-64 processor.
#define LEADCALC_INSTRUCTION_SETS(SET)                                                             \
    SET(Generic, "generic", true, )                                                                \
    SET(Avx2, "avx2", __builtin_cpu_supports("avx2"), __attribute__((target("avx2"))))             \
    SET(Avx512, "avx512", __builtin_cpu_supports("avx512f"), __attribute__((target("avx512f"))))

#define LEADCALC_INSTRUCTION_SET_ENUMERATOR(set, name, supported, target) set,
enum class InstructionSet { LEADCALC_INSTRUCTION_SETS(LEADCALC_INSTRUCTION_SET_ENUMERATOR) };
#undef LEADCALC_INSTRUCTION_SET_ENUMERATOR

#define LEADCALC_INSTRUCTION_SET_VALUE(set, name, supported, target) InstructionSet::set,
inline constexpr InstructionSet kInstructionSets[] = {
    LEADCALC_INSTRUCTION_SETS(LEADCALC_INSTRUCTION_SET_VALUE)};
#undef LEADCALC_INSTRUCTION_SET_VALUE

bool InstructionSetSupported(InstructionSet set);
// Those of kInstructionSets that this processor has; Generic always comes first.
std::vector<InstructionSet> SupportedInstructionSets();
InstructionSet FastestInstructionSet();
const char* InstructionSetName(InstructionSet set);
