#pragma once

// A matrix of doubles addressed as m[row][col]: one zero-filled row-major block and a table of
// row pointers into it. The matrix does not record its size; the caller keeps rows and cols.
using RowMatrix = double**;

// Never returns on allocation failure: prints " define fail" and exits with status 1.
RowMatrix AllocMatrix(int rows, int cols);

// Releases exactly what one AllocMatrix made.
void FreeMatrix(RowMatrix m);

// A matrix from AllocMatrix, released by FreeMatrix when it goes; like AllocMatrix, it ends the
// process when memory runs out.
class OwnedRowMatrix {
public:
    OwnedRowMatrix(int rows, int cols) : m_(AllocMatrix(rows, cols)) {}
    ~OwnedRowMatrix() { FreeMatrix(m_); }
    OwnedRowMatrix(const OwnedRowMatrix&) = delete;
    OwnedRowMatrix& operator=(const OwnedRowMatrix&) = delete;

    RowMatrix get() const { return m_; }

private:
    RowMatrix m_;
};
