/*
 * Answers which instruction sets this processor can run and what they are called. Both switches
 * are generated from LEADCALC_INSTRUCTION_SETS, so a set added there gets its cases here.
 */
#include "instruction_set.h"

bool InstructionSetSupported(InstructionSet set) {
    switch (set) {
// Only the test belonging to the requested set is evaluated.
#define LEADCALC_SUPPORTED_CASE(set, name, supported, target)                                      \
    case InstructionSet::set:                                                                      \
        return supported;
        LEADCALC_INSTRUCTION_SETS(LEADCALC_SUPPORTED_CASE)
#undef LEADCALC_SUPPORTED_CASE
    }
    return false;
}

std::vector<InstructionSet> SupportedInstructionSets() {
    std::vector<InstructionSet> sets;
    for (const InstructionSet set : kInstructionSets)
        if (InstructionSetSupported(set))
            sets.push_back(set);
    return sets;
}

InstructionSet FastestInstructionSet() {
    // The list runs in increasing width, so the last is the widest; it is not empty, as Generic's
    // test is the constant true.
    return SupportedInstructionSets().back();
}

const char* InstructionSetName(InstructionSet set) {
    switch (set) {
#define LEADCALC_NAME_CASE(set, name, supported, target)                                           \
    case InstructionSet::set:                                                                      \
        return name;
        LEADCALC_INSTRUCTION_SETS(LEADCALC_NAME_CASE)
#undef LEADCALC_NAME_CASE
    }
    return "unknown";
}
