/*
 * Sizes the data vector before pointing the rows into it, since a later reallocation would leave
 * those pointers dangling.
 */
#include "row_matrix_buffer.h"

#include <cstddef>

RowMatrixBuffer::RowMatrixBuffer(int rows, int cols)
    : data_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)),
      rows_(static_cast<std::size_t>(rows)) {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i] = data_.data() + i * static_cast<std::size_t>(cols);
}
