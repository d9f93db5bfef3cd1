#include "instruction_set.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every x86-64 processor runs the generic variant; the tests check every other variant that this
// one has against it.
TEST(InstructionSets, AlwaysOffersTheGenericVariantFirst) {
    const std::vector<InstructionSet> sets = SupportedInstructionSets();
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets.front(), InstructionSet::Generic);
}

} // namespace
