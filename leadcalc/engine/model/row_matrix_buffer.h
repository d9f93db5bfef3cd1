#pragma once

#include "row_matrix.h"

#include <vector>

// A zero-filled RowMatrix whose storage throws std::bad_alloc when memory runs out, for the tables
// of a run, which must fail the run and not end the process as AllocMatrix does.
class RowMatrixBuffer {
public:
    RowMatrixBuffer() = default;
    RowMatrixBuffer(int rows, int cols);
    // Moving keeps the storage, so the row pointers stay valid; a copy would point into the
    // original.
    RowMatrixBuffer(RowMatrixBuffer&&) = default;
    RowMatrixBuffer& operator=(RowMatrixBuffer&&) = default;
    RowMatrixBuffer(const RowMatrixBuffer&) = delete;
    RowMatrixBuffer& operator=(const RowMatrixBuffer&) = delete;

    RowMatrix get() { return rows_.data(); }

private:
    std::vector<double> data_;
    std::vector<double*> rows_;
};
