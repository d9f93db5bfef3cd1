#pragma once

#include <vector>

// The instruction sets that the numeric loops are compiled for, chosen at run time. Every
// variant does the same operations in the same order on each value, so all give the same bits;
// the default build runs on any x86-64 processor.
enum class InstructionSet { Generic, Avx2, Avx512 };

bool InstructionSetSupported(InstructionSet set);
// In increasing width; Generic always comes first.
std::vector<InstructionSet> SupportedInstructionSets();
InstructionSet FastestInstructionSet();
const char* InstructionSetName(InstructionSet set);
