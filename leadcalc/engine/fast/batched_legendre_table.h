#pragma once

#include "instruction_set.h"

#include <vector>

// LegendreTable's values, bit for bit, for many arguments: the factors of the recurrence that
// depend only on degree and order are worked out once, and a table is filled degree by degree, so
// that the entries of one degree do not wait for one another.
class BatchedLegendreTable {
public:
    // The instruction set must be supported by this processor.
    BatchedLegendreTable(int N, InstructionSet isa);

    // P[l * stride + m] = LegendreTable's P[l][m] for 0 <= m <= l <= N; nothing else is written.
    void Fill(double x, double* P, int stride) const;

private:
    int N_;
    InstructionSet isa_;
    std::vector<double> diagonal_;  // sqrt of prod (2k - 1) / (2k), k = 1..m
    std::vector<double> firstStep_; // sqrt(2m + 1)
    // Per degree l >= 2 and order m <= l - 2, packed: the factors of P[l-1][m] (before x) and of
    // P[l-2][m], and the divisor l - m.
    std::vector<double> upper_;
    std::vector<double> lower_;
    std::vector<double> divisor_;
};
