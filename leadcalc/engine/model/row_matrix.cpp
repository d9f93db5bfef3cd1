/*
 * Allocates a matrix as two blocks, the zeroed data and a table of row pointers into it, and
 * releases both.
 */
#include "row_matrix.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

RowMatrix AllocMatrix(int rows, int cols) {
    auto* block = static_cast<double*>(std::calloc(
        static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), sizeof(double)));
    auto* rowPointers =
        static_cast<double**>(std::calloc(static_cast<std::size_t>(rows), sizeof(double*)));
    if (block == nullptr || rowPointers == nullptr) {
        std::fputs(" define fail", stdout);
        std::exit(1);
    }
    for (int i = 0; i < rows; ++i)
        rowPointers[i] = block + static_cast<std::size_t>(i) * static_cast<std::size_t>(cols);
    return rowPointers;
}

// Needs m[0] unchanged since AllocMatrix, and frees the data first because the pointer to it lives
// in the table.
void FreeMatrix(RowMatrix m) {
    // Row pointer 0 is the start of the data block.
    std::free(m[0]);
    std::free(m);
}
