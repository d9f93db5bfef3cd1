#pragma once

// A matrix of doubles addressed as m[row][col]: one zero-filled row-major block and a table of
// row pointers into it. The matrix does not record its size; the caller keeps rows and cols.
using RowMatrix = double**;

// Never returns on allocation failure: prints " define fail" and exits with status 1.
RowMatrix AllocMatrix(int rows, int cols);

// Releases exactly what one AllocMatrix made.
void FreeMatrix(RowMatrix m);
