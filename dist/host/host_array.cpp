#include "host_array.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

struct ClassEntry {
    ArrayClass type;
    const char* name;
    std::size_t elementSize;
    bool numeric;
};

constexpr ClassEntry kClasses[] = {
    {ArrayClass::Cell, "cell", 1, false},    {ArrayClass::Logical, "logical", 1, false},
    {ArrayClass::Char, "char", 2, false},    {ArrayClass::Double, "double", 8, true},
    {ArrayClass::Single, "single", 4, true}, {ArrayClass::Int8, "int8", 1, true},
    {ArrayClass::Int32, "int32", 4, true},
};

const ClassEntry& EntryOf(ArrayClass type) {
    for (const ClassEntry& entry : kClasses)
        if (entry.type == type)
            return entry;
    std::abort();
}

std::int64_t Product(std::vector<mwSize>::const_iterator first,
                     std::vector<mwSize>::const_iterator last) {
    // A zero anywhere makes the product 0; otherwise stop as soon as it passes 32 bits.
    if (std::find(first, last, 0) != last)
        return 0;
    std::int64_t product = 1;
    for (auto it = first; it != last && product <= INT32_MAX; ++it)
        product *= *it;
    return product;
}

template <typename T> T Load(const void* block, std::size_t k) {
    T value;
    std::memcpy(&value, static_cast<const char*>(block) + k * sizeof(T), sizeof(T));
    return value;
}

template <typename T> void Save(void* block, std::size_t k, T value) {
    std::memcpy(static_cast<char*>(block) + k * sizeof(T), &value, sizeof(T));
}

} // namespace

std::optional<ArrayClass> ClassNamed(std::string_view name) {
    for (const ClassEntry& entry : kClasses)
        if (name == entry.name)
            return entry.type;
    return std::nullopt;
}

const char* ClassName(ArrayClass type) {
    return EntryOf(type).name;
}

bool IsNumericClass(ArrayClass type) {
    return EntryOf(type).numeric;
}

std::optional<std::vector<mwSize>> ArrayShape(std::vector<mwSize> sizes) {
    while (sizes.size() < 2)
        sizes.push_back(1);
    while (sizes.size() > 2 && sizes.back() == 1)
        sizes.pop_back();
    for (mwSize size : sizes)
        if (size < 0)
            return std::nullopt;
    if (Product(sizes.begin(), sizes.end()) > INT32_MAX ||
        Product(sizes.begin() + 1, sizes.end()) > INT32_MAX)
        return std::nullopt;
    return sizes;
}

mwSize ElementCount(const std::vector<mwSize>& sizes) {
    return static_cast<mwSize>(Product(sizes.begin(), sizes.end()));
}

mxArray::~mxArray() {
    std::free(real);
    std::free(imag);
}

ArrayPointer NewArray(ArrayClass type, std::vector<mwSize> sizes, bool complex, bool sparse,
                      std::size_t stored) {
    auto array = std::make_unique<mxArray>();
    array->type = type;
    array->complex = complex;
    array->sparse = sparse;
    array->sizes = std::move(sizes);
    array->stored = stored;
    // One element at least, so that an empty array still has a block to point to.
    const std::size_t elements = std::max<std::size_t>(stored, 1);
    array->real = std::calloc(elements, EntryOf(type).elementSize);
    if (complex)
        array->imag = std::calloc(elements, EntryOf(type).elementSize);
    if (!array->real || (complex && !array->imag))
        return nullptr;
    return array;
}

double StoredValue(ArrayClass type, const void* block, std::size_t k) {
    switch (type) {
    case ArrayClass::Cell:
    case ArrayClass::Logical:
        return Load<std::uint8_t>(block, k);
    case ArrayClass::Char:
        return Load<std::uint16_t>(block, k);
    case ArrayClass::Double:
        return Load<double>(block, k);
    case ArrayClass::Single:
        return Load<float>(block, k);
    case ArrayClass::Int8:
        return Load<std::int8_t>(block, k);
    case ArrayClass::Int32:
        return Load<std::int32_t>(block, k);
    }
    std::abort();
}

void StoreValue(ArrayClass type, void* block, std::size_t k, double value) {
    switch (type) {
    case ArrayClass::Cell:
    case ArrayClass::Logical:
        return Save(block, k, static_cast<std::uint8_t>(value));
    case ArrayClass::Char:
        return Save(block, k, static_cast<std::uint16_t>(value));
    case ArrayClass::Double:
        return Save(block, k, value);
    case ArrayClass::Single:
        return Save(block, k, static_cast<float>(value));
    case ArrayClass::Int8:
        return Save(block, k, static_cast<std::int8_t>(value));
    case ArrayClass::Int32:
        return Save(block, k, static_cast<std::int32_t>(value));
    }
    std::abort();
}

ArrayPointer ConvertedToDouble(const mxArray& array) {
    if (array.type == ArrayClass::Cell)
        return nullptr;
    ArrayPointer converted =
        NewArray(ArrayClass::Double, array.sizes, array.complex, array.sparse, array.stored);
    if (!converted)
        return nullptr;
    for (std::size_t k = 0; k < array.stored; ++k) {
        StoreValue(ArrayClass::Double, converted->real, k, StoredValue(array.type, array.real, k));
        if (array.complex)
            StoreValue(ArrayClass::Double, converted->imag, k,
                       StoredValue(array.type, array.imag, k));
    }
    return converted;
}
