#include "interface_routines.h"

#include "call.h"
#include "host_array.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

// Each routine that can fail does its work in helpers first, so that no object with a destructor
// is alive where it jumps out of the call.

namespace {

ArrayPointer MakeArray(ArrayClass type, std::vector<mwSize> sizes, bool complex) {
    std::optional<std::vector<mwSize>> shape = ArrayShape(std::move(sizes));
    if (!shape)
        return nullptr;
    const mwSize count = ElementCount(*shape);
    return NewArray(type, std::move(*shape), complex, false, static_cast<std::size_t>(count));
}

ArrayPointer MakeString(const char* text) {
    const std::size_t length = std::strlen(text);
    if (length > INT32_MAX)
        return nullptr;
    ArrayPointer array =
        NewArray(ArrayClass::Char, {1, static_cast<mwSize>(length)}, false, false, length);
    if (array)
        for (std::size_t k = 0; k < length; ++k)
            StoreValue(ArrayClass::Char, array->real, k, static_cast<unsigned char>(text[k]));
    return array;
}

std::optional<ArrayClass> NumericClass(mxClassID classId) {
    for (ArrayClass type :
         {ArrayClass::Double, ArrayClass::Single, ArrayClass::Int8, ArrayClass::Int32})
        if (static_cast<int>(type) == classId)
            return type;
    return std::nullopt;
}

// Called in a statement of its own, after the temporaries that made the array are gone.
mxArray* KeptOrFailed(mxArray* kept, const char* failure) {
    if (!kept)
        FailCall(failure);
    return kept;
}

} // namespace

namespace host {

void ErrMsgTxt(const char* message) {
    FailCall(message);
}

void WarnMsgTxt(const char* message) {
    RecordWarning(message);
}

int CallMATLAB(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[], const char* functionName) {
    if (std::strcmp(functionName, "double") != 0 || nlhs != 1 || nrhs != 1)
        FailCall("host: mexCallMATLAB runs only \"double\", with one input and one output");
    if (prhs[0]->type == ArrayClass::Cell)
        FailCall("host: \"double\" cannot convert a cell array");
    mxArray* converted = KeepForCall(ConvertedToDouble(*prhs[0]));
    plhs[0] = KeptOrFailed(converted, "host: out of memory in \"double\"");
    return 0;
}

mxArray* CreateDoubleMatrix(mwSize rows, mwSize columns, mxComplexity complexity) {
    mxArray* array =
        KeepForCall(MakeArray(ArrayClass::Double, {rows, columns}, complexity != mxREAL));
    return KeptOrFailed(array, "host: mxCreateDoubleMatrix: sizes out of range or out of memory");
}

mxArray* CreateNumericArray(mwSize dimensionCount, const mwSize* sizes, mxClassID classId,
                            mxComplexity complexity) {
    const std::optional<ArrayClass> type = NumericClass(classId);
    if (!type || dimensionCount < 0)
        FailCall("host: mxCreateNumericArray: no such numeric class or dimension count");
    mxArray* array = KeepForCall(
        MakeArray(*type, std::vector<mwSize>(sizes, sizes + dimensionCount), complexity != mxREAL));
    return KeptOrFailed(array, "host: mxCreateNumericArray: sizes out of range or out of memory");
}

mxArray* CreateString(const char* text) {
    mxArray* array = KeepForCall(MakeString(text));
    return KeptOrFailed(array, "host: mxCreateString: out of memory");
}

double* GetPr(const mxArray* array) {
    return static_cast<double*>(array->real);
}

void SetPr(mxArray* array, double* data) {
    if (!HandOverBlock(data))
        FailCall("host: mxSetPr was given a block that mxMalloc did not give, or gave before");
    std::free(array->real);
    array->real = data;
}

mwSize GetM(const mxArray* array) {
    return array->sizes[0];
}

mwSize GetN(const mxArray* array) {
    return ElementCount(std::vector<mwSize>(array->sizes.begin() + 1, array->sizes.end()));
}

double GetScalar(const mxArray* array) {
    return array->stored == 0 ? 0.0 : StoredValue(array->type, array->real, 0);
}

mxClassID GetClassID(const mxArray* array) {
    return static_cast<mxClassID>(array->type);
}

mwSize GetNumberOfDimensions(const mxArray* array) {
    return static_cast<mwSize>(array->sizes.size());
}

const mwSize* GetDimensions(const mxArray* array) {
    return array->sizes.data();
}

mwSize GetNumberOfElements(const mxArray* array) {
    return ElementCount(array->sizes);
}

bool IsDouble(const mxArray* array) {
    return array->type == ArrayClass::Double;
}

bool IsComplex(const mxArray* array) {
    return array->complex;
}

bool IsNumeric(const mxArray* array) {
    return IsNumericClass(array->type);
}

bool IsSparse(const mxArray* array) {
    return array->sparse;
}

void* Malloc(std::size_t bytes) {
    void* block = AllocateForCall(bytes);
    if (!block)
        FailCall("host: mxMalloc: out of memory");
    return block;
}

} // namespace host
