#include "electrode_blocks.h"

#include "legendre.h"
#include "model_numbers.h"
#include "row_matrix_buffer.h"

#include <cmath>

namespace {

// The same calls the series makes for an electrode, so that every value is the same double.
void FillLane(ElectrodeBlock& block, int lane, double theta, double phi) {
    RowMatrixBuffer T(kTableSize, kTableSize);
    LegendreTable(kTableDegree, std::cos(theta), T.get());
    for (int l = 1; l <= kSeriesDegrees; ++l)
        for (int m = 0; m <= l; ++m)
            block.legendre[SeriesTermIndex(l, m)][lane] = T.get()[l][m];
    for (int m = 1; m <= kSeriesDegrees; ++m) {
        block.cosine[m][lane] = std::cos(m * phi);
        block.sine[m][lane] = std::sin(m * phi);
    }
}

} // namespace

ElectrodeBlocks::ElectrodeBlocks(const ElectrodeSet& set, WorkerPool& pool)
    : count_(set.count),
      // Rounded up without adding first: a count near the int limit would overflow.
      blocks_(set.count / kElectrodeLanes + (set.count % kElectrodeLanes != 0 ? 1 : 0)),
      blocksData_(new ElectrodeBlock[static_cast<std::size_t>(blocks_)]()) {
    ParallelFor(
        pool, count_,
        [&](int e) {
            FillLane(blocksData_[e / kElectrodeLanes], e % kElectrodeLanes, set.theta[e],
                     set.phi[e]);
        });
}
