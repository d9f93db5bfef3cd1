// [e, y] = lmsclean(Reference, Input, N, mu)
// Removes from the column Input what a least-mean-squares filter of N + 1 taps and step size mu,
// driven by the column Reference, predicts: y is the prediction, e = Input - y.

#include "mex.h"

#include "host_count.h"
#include "int32_conversion.h"
#include "lms_filter.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace {

bool IsRealDoubleScalar(const mxArray* array) {
    return mxIsDouble(array) && !mxIsComplex(array) && mxGetM(array) == 1 && mxGetN(array) == 1;
}

} // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    if (nrhs != 4)
        mexErrMsgTxt("Four inputs required.");
    if (nlhs != 2)
        mexErrMsgTxt("Two outputs required.");
    const mxArray* reference = prhs[0];
    const mxArray* input = prhs[1];
    if (!IsRealDoubleScalar(prhs[2]))
        mexErrMsgTxt("Input N must be a scalar of type double.");
    if (!IsRealDoubleScalar(prhs[3]))
        mexErrMsgTxt("Input mu must be a scalar of type double.");
    if (!mxIsDouble(reference) || !mxIsDouble(input))
        mexErrMsgTxt("Inputs must be of type double.");
    if (mxGetN(reference) != 1 || mxGetN(input) != 1)
        mexErrMsgTxt("Reference and Input data must be column vectors.");
    if (mxGetM(reference) != mxGetM(input))
        mexErrMsgTxt("Reference and Input must be of the same length.");
    // A sparse array's data block holds only its non-zero values: reading M of them would run
    // past it.
    for (int k = 0; k < 4; ++k)
        if (mxIsSparse(prhs[k]))
            mexErrMsgTxt("Sparse inputs are not supported.");
    const std::optional<std::int32_t> samples = ToCount(mxGetM(reference));
    if (!samples)
        mexErrMsgTxt("Reference and Input must have fewer than 2^31 samples.");
    const std::int32_t M = samples.value_or(0);
    const std::int32_t N = TruncateToInt32(mxGetScalar(prhs[2]));
    // Below -1 the filter would have a negative number of taps. Truncation toward zero lands there
    // for N of -2 or less, and for every N without a 32-bit value (NaN, infinities, 2^31 and up).
    if (N < -1)
        mexErrMsgTxt("Input N must be greater than -2 and less than 2147483648.");
    const double mu = mxGetScalar(prhs[3]);

    plhs[0] = mxCreateDoubleMatrix(M, 1, mxREAL);
    plhs[1] = mxCreateDoubleMatrix(M, 1, mxREAL);
    const auto length = static_cast<std::size_t>(M);
    // The results go straight into the outputs' own data: replacing that data would leave the old
    // blocks unreleased in some hosts.
    std::span<double> e(mxGetPr(plhs[0]), length);
    std::span<double> y(mxGetPr(plhs[1]), length);
    std::span<double> weights;
    // With N >= M every sample lies before the first full window: no weights are needed, and N + 1
    // doubles could be more than memory holds. Below M, N + 1 doubles take no more bytes than
    // Reference already does, so the size cannot wrap.
    if (N >= 0 && N < M) {
        const auto taps = static_cast<std::size_t>(N) + 1;
        weights = std::span<double>(static_cast<double*>(mxMalloc(taps * sizeof(double))), taps);
    }
    lmsclean(std::span<const double>(mxGetPr(reference), length),
             std::span<const double>(mxGetPr(input), length), N, mu, weights, e, y);
}
