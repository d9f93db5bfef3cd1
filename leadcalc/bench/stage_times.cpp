/*
 * Rebuilds the steps of a calculation one after another and puts a clock around each, so that
 * their costs can be compared. The electrodes, shell coefficients and source points are prepared
 * first; the rows then pass through expansion, sum and formatting on one thread. The formatted
 * lines of that pass feed the timing of the file writing. A pipeline run with empty callbacks
 * gives the cost of coordination alone, and the row stages are finally repeated for each supported
 * instruction set.
 */
#include "stage_times.h"

#include "batched_row_potentials.h"
#include "batched_series_sum.h"
#include "electrode_blocks.h"
#include "electrode_set.h"
#include "instruction_set.h"
#include "lead_field_file.h"
#include "model_numbers.h"
#include "row_pipeline.h"
#include "shell_coefficients.h"
#include "source_grid.h"
#include "source_points.h"
#include "worker_pool.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void PrintStage(const char* name, double seconds) {
    // The per-row figure divides by the number of source rows: 0.3 s over 3000 rows is 100.00 us.
    std::printf("  %-22s %9.4f s  %9.2f us per row\n", name, seconds, seconds / kSourceRows * 1e6);
}

// Totals over all batches of one pass, starting from zero.
struct RowTimes {
    Clock::duration expansion{};
    Clock::duration sum{};
    Clock::duration format{};
};

// The rows in the run's batches, each stage timed on its own.
RowTimes TimeRows(const BatchedRowPotentials& rowPotentials, const std::vector<Vector3>& points,
                  int count, std::vector<std::string>& lines) {
    RowTimes times;
    auto work = rowPotentials.MakeWorkspace();
    const int batch = rowPotentials.rowsPerPass();
    // One buffer of count values for each row of a batch, reused by all batches. Formatting has to
    // copy the values into the lines before the next batch overwrites them.
    std::vector<std::vector<double>> potentials(
        static_cast<std::size_t>(batch), std::vector<double>(static_cast<std::size_t>(count)));
    double* out[kMaxSeriesRows] = {};
    for (int k = 0; k < batch; ++k)
        out[k] = potentials[static_cast<std::size_t>(k)].data();
    for (int first = 0; first < kSourceRows; first += batch) {
        // The last batch may be shorter. At 16 rows a pass it would start at row 2992 and hold 8
        // rows.
        const int rows = std::min(batch, kSourceRows - first);
        const auto start = Clock::now();
        for (int k = 0; k < rows; ++k)
            rowPotentials.Expand(points[static_cast<std::size_t>(first + k)], first + k, work, k);
        // The end of one stage is the start of the next, so no time is counted twice. Reading the
        // clock per batch rather than per row keeps its own cost small.
        const auto expanded = Clock::now();
        rowPotentials.Sum(work, out, rows);
        const auto summed = Clock::now();
        for (int k = 0; k < rows; ++k)
            FormatPotentialLine(out[k], count, lines[static_cast<std::size_t>(first + k)]);
        times.format += Clock::now() - summed;
        times.sum += summed - expanded;
        times.expansion += expanded - start;
    }
    return times;
}

} // namespace

void PrintStageTimes(const std::string& electrodeFileName, unsigned threads) {
    // The count comes from a separate pass because the set's arrays are sized once, before
    // LoadElectrodes fills them.
    ElectrodeSet set(CountElectrodes(electrodeFileName));
    ShellCoefficients f;
    MakeShellCoefficients(f);
    LoadElectrodes(electrodeFileName, set);
    const std::vector<Vector3> points = ReadSourcePoints(kSourcePointFile);

    // A single worker, so that the table time is comparable with the row stages, which also run on
    // one thread.
    WorkerPool one(1);
    auto start = Clock::now();
    const ElectrodeBlocks blocks(set, one);
    const double tableTime = Seconds(Clock::now() - start);
    std::vector<std::string> lines(kSourceRows);
    // Also fills the lines, so it has to come before the timing of the file writing.
    const RowTimes fastest = TimeRows(BatchedRowPotentials(blocks, f, FastestInstructionSet()),
                                      points, set.count, lines);

    start = Clock::now();
    {
        LeadFieldFile result;
        for (const std::string& line : lines)
            result.WriteLine(line);
        // Closing lies inside the timed span, so whatever work it still does counts as writing.
        result.Close();
    }
    const double writeTime = Seconds(Clock::now() - start);

    // The report prints pool.size() and not the argument, so it shows the number of workers really
    // used.
    WorkerPool pool(threads);
    start = Clock::now();
    // All callbacks are empty, so what remains is the time the pipeline spends passing rows
    // between threads.
    RunRowPipeline(
        pool, kSourceRows, RowsInFlight(pool.size(), 1), 1, [] {}, [](int, int, unsigned) {},
        [](int) {});
    const double handOverTime = Seconds(Clock::now() - start);

    std::printf("stages on one thread, %d electrodes, %s:\n", set.count,
                InstructionSetName(FastestInstructionSet()));
    // Has no per-row figure because the tables are built once for all rows.
    std::printf("  %-22s %9.4f s\n", "electrode tables", tableTime);
    PrintStage("dipole expansion", Seconds(fastest.expansion));
    PrintStage("series sum", Seconds(fastest.sum));
    PrintStage("formatting lines", Seconds(fastest.format));
    PrintStage("writing the file", writeTime);
    std::printf("hand-overs alone on %u workers:\n", pool.size());
    PrintStage("empty rows", handOverTime);

    std::printf("row stages per instruction set, one thread:\n");
    for (const InstructionSet isa : SupportedInstructionSets()) {
        // Repeats the full pass, including the formatting, whose time is not printed here. The
        // lines are overwritten, but the result file has already been written.
        const RowTimes times =
            TimeRows(BatchedRowPotentials(blocks, f, isa), points, set.count, lines);
        std::printf("  %-8s expansion %9.2f us, sum %9.2f us per row (%d rows a pass)\n",
                    InstructionSetName(isa), Seconds(times.expansion) / kSourceRows * 1e6,
                    Seconds(times.sum) / kSourceRows * 1e6, SeriesRowsPerPass(isa));
    }
}
