#pragma once

#include "scratch_directory.h"
#include "source_grid_arrays.h"

#include "batched_row_potentials.h"
#include "dipole_expansion.h"
#include "electrode_blocks.h"
#include "electrode_set.h"
#include "instruction_set.h"
#include "literal_lead_field.h"
#include "model_numbers.h"
#include "row_matrix.h"
#include "shell_coefficients.h"
#include "source_grid.h"
#include "source_points.h"
#include "worker_pool.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Rows at both ends of the cap and of the disc, and some between.
inline constexpr int kChosenRows[] = {0, 1, 2, 57, 1234, 2598, 2599, 2600, 2601, 2777, 2998, 2999};

// The source points of the grid and the shell factors, in a scratch directory where electrode
// sets are made from text, for the tests of the rows of a run.
class SourceRowsTest : public ScratchDirectory {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        WriteSourceGrid();
        points_ = ReadSourcePoints(kSourcePointFile);
        MakeShellCoefficients(f_);
    }

    // Electrodes that stress the angles and the lanes: both poles, the equator, y = -0, y just
    // below 0, and counts that leave a partial block of lanes.
    ElectrodeSet Electrodes(int count) {
        const char* special[] = {"0 0 1", "0 0 -1", "1 -0 0", "1 -1e-9 0",
                                 "0 1 0", "-1 0 0", "0 -1 0", "0.3 -0.5 0.6"};
        std::string text;
        for (int i = 0; i < count; ++i) {
            if (i < 8) {
                text += special[i];
            } else {
                const double theta = 0.05 + 2.9 * i / count;
                const double phi = 0.7 * i;
                text += std::to_string(std::sin(theta) * std::cos(phi)) + " " +
                        std::to_string(std::sin(theta) * std::sin(phi)) + " " +
                        std::to_string(std::cos(theta));
            }
            text += "\n";
        }
        return ElectrodesOf(text);
    }

    ElectrodeSet ElectrodesOf(const std::string& text) {
        WriteFile("e.dat", text);
        ElectrodeSet set(CountElectrodes("e.dat"));
        LoadElectrodes("e.dat", set);
        return set;
    }

    // The potentials of one row as the literal run computes them.
    std::vector<double> LiteralRow(const ElectrodeSet& set, int row) const {
        const OwnedRowMatrix T(kTableSize, kTableSize);
        std::vector<double> c(DipoleCoefficientCount(kExpansionDegree));
        std::vector<double> potentials(static_cast<std::size_t>(set.count));
        LiteralRowPotentials(points_[row], row, f_, set, T.get(), c.data(), potentials.data());
        return potentials;
    }

    // The potentials of every row as the run computes them, a pass of rows at a time, with the
    // electrode blocks filled on `threads` workers.
    std::vector<std::vector<double>> BatchedRows(const ElectrodeSet& set, unsigned threads,
                                                 InstructionSet isa) const {
        WorkerPool pool(threads);
        const ElectrodeBlocks blocks(set, pool);
        const BatchedRowPotentials rowPotentials(blocks, f_, isa);
        auto work = rowPotentials.MakeWorkspace();
        std::vector<std::vector<double>> rows(
            kSourceRows, std::vector<double>(static_cast<std::size_t>(set.count)));
        for (int first = 0; first < kSourceRows; first += rowPotentials.rowsPerPass()) {
            const int count = std::min(rowPotentials.rowsPerPass(), kSourceRows - first);
            double* potentials[kMaxSeriesRows] = {};
            for (int k = 0; k < count; ++k)
                potentials[k] = rows[static_cast<std::size_t>(first + k)].data();
            rowPotentials.Compute(points_, first, count, work, potentials);
        }
        return rows;
    }

    std::vector<Vector3> points_;
    ShellCoefficients f_;
};
