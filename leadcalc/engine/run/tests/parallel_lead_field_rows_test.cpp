/*
 * Checks the threaded rows without a result file: the sink collects the lines in memory, and they
 * are compared as text with lines formatted from literal or batched rows. The last test counts
 * hook and sink calls instead, to measure how far the hook runs ahead.
 */
#include "source_rows_test.h"

#include "electrode_set.h"
#include "instruction_set.h"
#include "lead_field_file.h"
#include "lead_field_run.h"
#include "model_numbers.h"
#include "parallel_lead_field_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ParallelRows : public SourceRowsTest {
protected:
    // All rows' lines, as the sink receives them.
    std::vector<std::string> AllLines(const ElectrodeSet& set, unsigned threads,
                                      InstructionSet isa) {
        std::vector<std::string> lines;
        // The temporary lives until the end of this statement, so its workers are there for the
        // whole of Run and gone before the lines are returned.
        ParallelLeadFieldRows("e.dat", set, f_, points_, {threads}, isa)
            .Run([] {},
                 [&](int row, const std::string& line) {
                     // Before the push, the number of lines held is the row expected next, so a
                     // skipped, repeated or swapped row shows here.
                     EXPECT_EQ(row, static_cast<int>(lines.size()));
                     lines.push_back(line);
                 });
        return lines;
    }

    // Uses the same formatting as the threaded rows, so a difference between lines comes from the
    // potentials.
    static std::string Line(const std::vector<double>& potentials) {
        std::string line;
        FormatPotentialLine(potentials.data(), static_cast<int>(potentials.size()), line);
        return line;
    }
};

TEST_F(ParallelRows, EveryCountGivesTheLiteralLinesOnChosenRows) {
    for (const int count : {1, 3, 7, 17, 129}) {
        const ElectrodeSet set = Electrodes(count);
        const auto lines = AllLines(set, 0, FastestInstructionSet());
        ASSERT_EQ(lines.size(), 3000u);
        for (const int row : kChosenRows)
            EXPECT_EQ(lines[row], Line(LiteralRow(set, row)))
                << count << " electrodes, row " << row;
    }
}

TEST_F(ParallelRows, EveryThreadCountAndInstructionSetGivesTheLinesOfTheBatchedRows) {
    const ElectrodeSet set = Electrodes(17);
    // One reference from the generic instruction set serves every variant, so all of them must
    // agree in each printed digit.
    std::vector<std::string> expected;
    for (const auto& row : BatchedRows(set, 1, InstructionSet::Generic))
        expected.push_back(Line(row));
    struct Variant {
        unsigned threads;
        InstructionSet isa;
    };
    std::vector<Variant> variants;
    // Thread counts are varied with the fastest instruction set, and instruction sets with every
    // core (0), rather than in all pairings.
    for (const unsigned threads : {1u, 2u, 16u})
        variants.push_back({threads, FastestInstructionSet()});
    for (const InstructionSet isa : SupportedInstructionSets())
        variants.push_back({0, isa});
    for (const Variant& variant : variants) {
        const auto lines = AllLines(set, variant.threads, variant.isa);
        ASSERT_EQ(lines.size(), 3000u);
        for (int row = 0; row < kSourceRows; ++row)
            EXPECT_EQ(lines[row], expected[row]) << InstructionSetName(variant.isa) << ", "
                                                 << variant.threads << " threads, row " << row;
    }
}

TEST_F(ParallelRows, TheHookRunsAtMostTheBoundAheadOfTheRowsHandedOn) {
    const ElectrodeSet set = Electrodes(3);
    for (const unsigned threads : {1u, 2u, 16u}) {
        SCOPED_TRACE(threads);
        ParallelLeadFieldRows rows("e.dat", set, f_, points_, {threads});
        // Plain ints are enough, since both the hook and the sink run on the calling thread.
        int calls = 0;
        int handedOn = 0;
        int mostAhead = 0;
        rows.Run(
            [&] {
                ++calls;
                mostAhead = std::max(mostAhead, calls - handedOn);
            },
            [&](int row, const std::string&) {
                EXPECT_EQ(row, handedOn);
                // The hook comes before its row: when row 0 arrives, there must have been at least
                // one call.
                EXPECT_GT(calls, row);
                ++handedOn;
            });
        EXPECT_EQ(calls, kSourceRows);
        EXPECT_EQ(handedOn, kSourceRows);
        EXPECT_LE(mostAhead, rows.rowsInFlight());
    }
}

} // namespace
