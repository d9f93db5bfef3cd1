#pragma once

#include "model_numbers.h"
#include "source_grid.h"

#include <vector>

// Coordinate arrays of the length that callers give MakeSourceGrid.
struct SourceGridArrays {
    std::vector<double> x = std::vector<double>(kGridArrayLength);
    std::vector<double> y = std::vector<double>(kGridArrayLength);
    std::vector<double> z = std::vector<double>(kGridArrayLength);
};

// Writes "corti123.dat" into the working directory, as a calculation does before it starts.
inline void WriteSourceGrid() {
    SourceGridArrays arrays;
    MakeSourceGrid(arrays.x.data(), arrays.y.data(), arrays.z.data());
}
