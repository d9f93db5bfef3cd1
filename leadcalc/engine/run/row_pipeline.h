#pragma once

#include "worker_pool.h"

#include <functional>

// Rows computed in parallel and handed on in order. The calling thread calls progress() once per
// row, in row order, each before that row is given to a worker, and write(row) once per row in
// row order as soon as that row and all before it are computed. compute(first, count, worker)
// computes rows first .. first + count - 1 (count <= batch) on a worker. At most `inFlight` rows
// are between their progress call and their write, so storage indexed by row % inFlight is free
// for a row over that time. An exception from any of the three stops the rows, waits for the
// workers and is rethrown.
void RunRowPipeline(WorkerPool& pool, int rows, int inFlight, int batch,
                    const std::function<void()>& progress,
                    const std::function<void(int first, int count, unsigned worker)>& compute,
                    const std::function<void(int row)>& write);

// Enough rows in flight to keep every worker busy with batches while the calling thread waits
// in progress().
int RowsInFlight(unsigned workers, int batch);
