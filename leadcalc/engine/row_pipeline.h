#pragma once

#include "worker_pool.h"

#include <functional>

// Rows computed in parallel and handed on in order. The calling thread calls progress() once per
// row, in row order, each before that row is given to a worker, and write(row, slot) once per row
// in row order as soon as that row and all before it are computed. At most `inFlight` rows are
// between their progress call and their write, so a row's slot (row % inFlight) is free for it;
// compute(row, slot, worker) runs on a worker. An exception from any of the three stops the
// rows, waits for the workers and is rethrown.
void RunRowPipeline(WorkerPool& pool, int rows, int inFlight, const std::function<void()>& progress,
                    const std::function<void(int row, int slot, unsigned worker)>& compute,
                    const std::function<void(int row, int slot)>& write);

// Enough rows in flight to keep every worker busy while the calling thread waits in progress().
int RowsInFlight(unsigned workers);
