#pragma once

// The host's own array behind the opaque handle of the extension interface.

#include "mex.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The classes this host has, under their class numbers.
// A cell array's elements are all empty: it is there to be refused or to fail its conversion.
enum class ArrayClass : int {
    Cell = 1,
    Logical = 3,
    Char = 4,
    Double = 6,
    Single = 7,
    Int8 = 8,
    Int32 = 12
};

std::optional<ArrayClass> ClassNamed(std::string_view name);
const char* ClassName(ArrayClass type);
bool IsNumericClass(ArrayClass type);

// Sizes as the interface reports them: at least two, no trailing 1 after the second. Nothing when
// the element count or the column count (the sizes after the first, multiplied) does not fit
// 32 bits, or a size is negative.
std::optional<std::vector<mwSize>> ArrayShape(std::vector<mwSize> sizes);
mwSize ElementCount(const std::vector<mwSize>& sizes);

struct mxArray {
    ArrayClass type = ArrayClass::Double;
    bool complex = false;
    bool sparse = false;
    std::vector<mwSize> sizes;
    // Values in each data block: the element count, or for a sparse array its non-zero
    // elements in storage order. No routine of the interface reads where they sit.
    std::size_t stored = 0;
    // Blocks from std::malloc, in the class's own element type; imag is null unless complex.
    void* real = nullptr;
    void* imag = nullptr;

    mxArray() = default;
    mxArray(const mxArray&) = delete;
    mxArray& operator=(const mxArray&) = delete;
    ~mxArray();
};

using ArrayPointer = std::unique_ptr<mxArray>;

// A zero-filled array of a shape that ArrayShape accepted; nothing when memory runs out.
ArrayPointer NewArray(ArrayClass type, std::vector<mwSize> sizes, bool complex, bool sparse,
                      std::size_t stored);

double StoredValue(ArrayClass type, const void* block, std::size_t k);
void StoreValue(ArrayClass type, void* block, std::size_t k, double value);

// What the function "double" gives: the same shape, storage and values, in class double. Nothing
// for a cell array, which has no values to convert.
ArrayPointer ConvertedToDouble(const mxArray& array);
