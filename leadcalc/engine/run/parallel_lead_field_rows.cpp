/*
 * Workers compute batches of rows into a ring of slots and format the lines there, while the
 * calling thread checks each finished row and passes its line to the sink. A row uses slot row %
 * inFlight_, so the pipeline's bound on rows in flight is what keeps a worker from overwriting a
 * line not yet passed on.
 */
#include "parallel_lead_field_rows.h"

#include "finite_potentials.h"
#include "lead_field_file.h"
#include "row_pipeline.h"

// Members are initialized in the order the class declares them, and later ones use earlier ones:
// pool_ before blocks_, batch_ before inFlight_, inFlight_ before slots_.
ParallelLeadFieldRows::ParallelLeadFieldRows(const std::string& electrodeFileName,
                                             const ElectrodeSet& set, const ShellCoefficients& f,
                                             const std::vector<Vector3>& points,
                                             const LeadFieldRunOptions& options, InstructionSet isa)
    : electrodeFileName_(electrodeFileName), points_(points), count_(set.count),
      pool_(options.threads), blocks_(set, pool_), rowPotentials_(blocks_, f, isa),
      batch_(rowPotentials_.rowsPerPass()), inFlight_(RowsInFlight(pool_.size(), batch_)),
      workspaces_(pool_.size()),
      slots_(static_cast<std::size_t>(inFlight_),
             Slot{std::vector<double>(static_cast<std::size_t>(set.count)), {}}) {
    // Made by the workers, so that their pages are first touched in parallel.
    ParallelFor(pool_, static_cast<int>(pool_.size()), [this](int worker) {
        workspaces_[static_cast<std::size_t>(worker)] = rowPotentials_.MakeWorkspace();
    });
}

void ParallelLeadFieldRows::Compute(int first, int count, unsigned worker) {
    double* potentials[kMaxSeriesRows] = {};
    for (int k = 0; k < count; ++k)
        potentials[k] = SlotOf(first + k).potentials.data();
    rowPotentials_.Compute(points_, first, count, workspaces_[worker], potentials);
    for (int k = 0; k < count; ++k) {
        Slot& slot = SlotOf(first + k);
        FormatPotentialLine(slot.potentials.data(), count_, slot.line);
    }
}

void ParallelLeadFieldRows::Run(const ProgressHook& progress, const RowLineSink& sink) {
    RunRowPipeline(
        pool_, static_cast<int>(points_.size()), inFlight_, batch_, progress,
        [this](int first, int count, unsigned worker) { Compute(first, count, worker); },
        [&](int row) {
            const Slot& slot = SlotOf(row);
            // Checked in row order on the calling thread, so the row named is the lowest bad one,
            // whichever worker finishes first.
            CheckPotentialsFinite(electrodeFileName_, row, slot.potentials.data(), count_);
            sink(row, slot.line);
        });
}
