#include "instruction_set.h"

bool InstructionSetSupported(InstructionSet set) {
    switch (set) {
    case InstructionSet::Generic:
        return true;
    case InstructionSet::Avx2:
        return __builtin_cpu_supports("avx2");
    case InstructionSet::Avx512:
        return __builtin_cpu_supports("avx512f");
    }
    return false;
}

std::vector<InstructionSet> SupportedInstructionSets() {
    std::vector<InstructionSet> sets;
    for (const InstructionSet set :
         {InstructionSet::Generic, InstructionSet::Avx2, InstructionSet::Avx512})
        if (InstructionSetSupported(set))
            sets.push_back(set);
    return sets;
}

InstructionSet FastestInstructionSet() {
    return SupportedInstructionSets().back();
}

const char* InstructionSetName(InstructionSet set) {
    switch (set) {
    case InstructionSet::Generic:
        return "generic";
    case InstructionSet::Avx2:
        return "avx2";
    case InstructionSet::Avx512:
        return "avx512";
    }
    return "unknown";
}
