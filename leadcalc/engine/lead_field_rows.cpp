/*
 * Computes the potentials and the text line of each source point on a worker pool and hands both
 * to the sink. The electrode tables and the row calculator are built once and serve all rows.
 * RunRowPipeline then drives two callbacks: the first fills a slot, the second passes that slot to
 * the sink.
 */
#include "lead_field_rows.h"

#include "electrode_tables.h"
#include "lead_field_file.h"
#include "row_pipeline.h"
#include "row_potentials.h"
#include "worker_pool.h"

namespace {

struct RowSlot {
    std::vector<double> potentials;
    std::string line;
};

}  // namespace

void ComputeLeadFieldRows(const ElectrodeSet& set, const ShellCoefficients& f,
                          const std::vector<Vector3>& points, const ProgressHook& progress,
                          const LeadFieldRowSink& sink, const LeadFieldRowsOptions& options)
{
    WorkerPool pool(options.threads);
    const ElectrodeTables tables(set, pool);
    const RowPotentials rowPotentials(tables, f, options.kernel);

    std::vector<RowPotentials::Workspace> workspaces;
    workspaces.reserve(pool.size());
    for (unsigned worker = 0; worker < pool.size(); ++worker)
        workspaces.push_back(rowPotentials.MakeWorkspace());
    const int inFlight = RowsInFlight(pool.size());
    // Each slot gets one double per electrode up front, since Compute receives only a raw pointer
    // to write through.
    std::vector<RowSlot> slots(static_cast<std::size_t>(inFlight),
                               RowSlot{std::vector<double>(static_cast<std::size_t>(set.count)), {}});

    RunRowPipeline(
        pool, static_cast<int>(points.size()), inFlight, progress,
        [&](int row, int slot, unsigned worker) {
            // The result goes into the row's slot, not the workspace, which the same worker's next
            // row uses again.
            RowSlot& out = slots[static_cast<std::size_t>(slot)];
            rowPotentials.Compute(points[static_cast<std::size_t>(row)], row, workspaces[worker],
                                  out.potentials.data());
            FormatPotentialLine(out.potentials.data(), set.count, out.line);
        },
        [&](int row, int slot) {
            const RowSlot& out = slots[static_cast<std::size_t>(slot)];
            sink(row, out.potentials.data(), out.line);
        });
}
