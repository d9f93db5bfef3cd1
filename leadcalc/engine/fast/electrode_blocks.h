#pragma once

#include "electrode_set.h"
#include "series_layout.h"
#include "worker_pool.h"

#include <memory>

// Electrodes handled side by side, one per vector lane.
constexpr int kElectrodeLanes = 8;

// What the series needs of eight electrodes, none of which depends on the source row: the
// Legendre table of cos(theta) and cos(m * phi), sin(m * phi). Lane i of every entry belongs to
// the same electrode; lanes past the last electrode are 0.
struct alignas(64) ElectrodeBlock {
    double legendre[kSeriesTerms][kElectrodeLanes];
    double cosine[kSeriesDegrees + 1][kElectrodeLanes];
    double sine[kSeriesDegrees + 1][kElectrodeLanes];
};

// The blocks of all electrodes of a run, made once per run.
class ElectrodeBlocks {
public:
    ElectrodeBlocks(const ElectrodeSet& set, WorkerPool& pool);

    int count() const { return count_; }
    int blocks() const { return blocks_; }
    const ElectrodeBlock& block(int b) const { return blocksData_[b]; }

private:
    int count_;
    int blocks_;
    std::unique_ptr<ElectrodeBlock[]> blocksData_;
};
