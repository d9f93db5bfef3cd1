// corr = matchcoef(A, B)
// The Pearson correlation coefficient of two arrays with the same number of elements, paired in
// storage order. s = matchcoef returns the identification text.

#include "mex.h"

#include "correlation.h"
#include "host_count.h"
#include "identification.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace {

struct ArgumentMessages {
    const char* datatype;
    const char* realNumber;
    const char* sparse;
    const char* tooMany;
    const char* match;
    const char* window;
};

constexpr ArgumentMessages kMessagesA{
    "Datatype double expected as input argument \"A\" (1)",
    "Expected REAL number as input argument \"A\" (1)",
    "Expected full (not sparse) input argument \"A\" (1)",
    "Too many elements in input argument \"A\" (1)",
    "Can not match size of dimensions for A to iterator",
    "Expected 1 elements as iterator window dims as input argument \"A\" (1)",
};

constexpr ArgumentMessages kMessagesB{
    "Datatype double expected as input argument \"B\" (2)",
    "Expected REAL number as input argument \"B\" (2)",
    "Expected full (not sparse) input argument \"B\" (2)",
    "Too many elements in input argument \"B\" (2)",
    "Can not match size of dimensions for B to iterator",
    "Expected 1 elements as iterator window dims as input argument \"B\" (2)",
};

template <typename HostCount> std::int32_t CountOrFail(HostCount count, const char* message) {
    const std::optional<std::int32_t> converted = ToCount(count);
    if (!converted)
        mexErrMsgTxt(message);
    return converted.value_or(0);
}

// The number of leading sizes that the dimension match walks: trailing sizes of 1 of a matrix do
// not count, so a scalar has none, a column one and a row two.
std::int32_t myGetNumberOfDimensions(const mxArray* array) {
    const std::int32_t nd =
        CountOrFail(mxGetNumberOfDimensions(array), "Too many dimensions in an input argument");
    if (nd > 2)
        return nd;
    const auto* d = mxGetDimensions(array);
    if (d[1] > 1)
        return 2;
    if (d[0] > 1)
        return 1;
    return 0;
}

// What the conversion to double takes: numbers, logical values and characters. For any other
// class the host would report its own error, naming neither this function nor the argument.
bool ConvertsToDouble(const mxArray* array) {
    const mxClassID classId = mxGetClassID(array);
    return mxIsNumeric(array) || classId == mxLOGICAL_CLASS || classId == mxCHAR_CLASS;
}

// One element per position of the iterator: the input's effective sizes must multiply up to
// `elements` exactly, and its data must hold that many values once.
const double* PrepareInput(const mxArray* input, std::int32_t elements,
                           const ArgumentMessages& messages) {
    const mxArray* x = input;
    if (mxGetClassID(x) != mxDOUBLE_CLASS) {
        if (!ConvertsToDouble(x))
            mexErrMsgTxt(messages.datatype);
        mxArray* converted = nullptr;
        mxArray* argument = const_cast<mxArray*>(x);
        mexCallMATLAB(1, &converted, 1, &argument, "double");
        x = converted;
    }
    if (mxGetClassID(x) != mxDOUBLE_CLASS)
        mexErrMsgTxt(messages.datatype);
    if (mxIsComplex(x))
        mexErrMsgTxt(messages.realNumber);
    // The data block of a sparse array holds only its stored values, fewer than its elements.
    if (mxIsSparse(x))
        mexErrMsgTxt(messages.sparse);

    const double* data = mxGetPr(x);
    const std::int32_t nd = myGetNumberOfDimensions(x);
    const std::int32_t m = CountOrFail(mxGetNumberOfElements(x), messages.tooMany);
    const auto* d = mxGetDimensions(x);

    // 64-bit products: a size near 2^31 times the partial product must not wrap.
    std::int64_t p = 1;
    std::int32_t i = 0;
    while (p != elements || i != nd) {
        if (i >= nd)
            mexErrMsgTxt(messages.match);
        const std::int64_t next = p * CountOrFail(d[i], messages.tooMany);
        if (next > elements)
            mexErrMsgTxt(messages.match);
        p = next;
        ++i;
    }
    // An empty input whose sizes multiply to 0 has no window at all; the quotient is undefined.
    if (p == 0 || m / p != 1)
        mexErrMsgTxt(messages.window);
    return data;
}

} // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    if (nlhs == 1 && nrhs == 0) {
        plhs[0] = mxCreateString(kIdentificationText);
        return;
    }
    if (nrhs > 2)
        mexWarnMsgTxt("Too many arguments to function matchcoef. Argument(s) ignored.");

    const std::int32_t elements =
        nrhs >= 1 ? CountOrFail(mxGetNumberOfElements(prhs[0]), kMessagesA.tooMany) : 1;
    const double* A = nrhs >= 1 ? PrepareInput(prhs[0], elements, kMessagesA) : nullptr;
    const double* B = nrhs >= 2 ? PrepareInput(prhs[1], elements, kMessagesB) : nullptr;

    const mwSize scalarDims[2] = {1, 1};
    mxArray* corr = mxCreateNumericArray(2, scalarDims, mxDOUBLE_CLASS, mxREAL);
    if (nrhs < 2)
        mexErrMsgTxt("Wrong number of input variables");

    const auto count = static_cast<std::size_t>(elements);
    mxGetPr(corr)[0] = CorrelationCoefficient(std::span<const double>(A, count),
                                              std::span<const double>(B, count));
    plhs[0] = corr;
}
