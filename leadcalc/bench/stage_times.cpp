#include "stage_times.h"

#include "electrode_set.h"
#include "electrode_tables.h"
#include "lead_field_file.h"
#include "row_pipeline.h"
#include "row_potentials.h"
#include "series_kernel.h"
#include "shell_coefficients.h"
#include "source_grid.h"
#include "worker_pool.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void PrintStage(const char* name, double seconds)
{
    std::printf("  %-22s %9.4f s  %9.2f us per row\n", name, seconds, seconds / kSourceRows * 1e6);
}

}  // namespace

void PrintStageTimes(const std::string& electrodeFileName, unsigned threads)
{
    ElectrodeSet set(CountElectrodes(electrodeFileName));
    ShellCoefficients f;
    MakeShellCoefficients(f);
    LoadElectrodes(electrodeFileName, set);
    const std::vector<Vector3> points = ReadSourcePoints(kSourcePointFile);

    WorkerPool one(1);
    auto start = Clock::now();
    const ElectrodeTables tables(set, one);
    const double tableTime = Seconds(Clock::now() - start);
    const RowPotentials rowPotentials(tables, f, FastestSeriesKernel());
    auto work = rowPotentials.MakeWorkspace();
    std::vector<double> potentials(static_cast<std::size_t>(set.count));
    std::vector<std::string> lines(kSourceRows);
    Clock::duration expansion{}, sum{}, format{};
    for (int row = 0; row < kSourceRows; ++row) {
        start = Clock::now();
        rowPotentials.Expand(points[static_cast<std::size_t>(row)], row, work);
        const auto expanded = Clock::now();
        rowPotentials.Sum(work, potentials.data());
        const auto summed = Clock::now();
        FormatPotentialLine(potentials.data(), set.count, lines[static_cast<std::size_t>(row)]);
        format += Clock::now() - summed;
        sum += summed - expanded;
        expansion += expanded - start;
    }
    start = Clock::now();
    {
        LeadFieldFile result;
        for (const std::string& line : lines)
            result.WriteLine(line);
        result.Close();
    }
    const double writeTime = Seconds(Clock::now() - start);

    WorkerPool pool(threads);
    start = Clock::now();
    RunRowPipeline(
        pool, kSourceRows, RowsInFlight(pool.size()), [] {}, [](int, int, unsigned) {},
        [](int, int) {});
    const double handOverTime = Seconds(Clock::now() - start);

    std::printf("stages on one thread, %d electrodes, %s kernel:\n", set.count,
                SeriesKernelName(FastestSeriesKernel()));
    std::printf("  %-22s %9.4f s\n", "electrode tables", tableTime);
    PrintStage("dipole expansion", Seconds(expansion));
    PrintStage("series sum", Seconds(sum));
    PrintStage("formatting lines", Seconds(format));
    PrintStage("writing the file", writeTime);
    std::printf("hand-overs alone on %u workers:\n", pool.size());
    PrintStage("empty rows", handOverTime);
}
