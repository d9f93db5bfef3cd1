// mip = mipcast(values, locations, dims)
// Draws valued 3-D locations (3 x n) as blocks into a new matrix of three maximum-intensity
// projections side by side, 400 x 364 or 360 x 352; dims gives the block sizes and the size.

#include "mex.h"

#include "host_count.h"
#include "int32_conversion.h"
#include "mip_drawing.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace {

bool IsRealFullDouble(const mxArray* array) {
    return mxIsNumeric(array) && !mxIsComplex(array) && !mxIsSparse(array) && mxIsDouble(array);
}

// rows x cols as a 32-bit signed count, the extensions' width of counts; nothing when it does not
// fit.
std::optional<std::int32_t> ElementCount(const mxArray* array) {
    const std::optional<std::int32_t> rows = ToCount(mxGetM(array));
    const std::optional<std::int32_t> cols = ToCount(mxGetN(array));
    if (!rows || !cols)
        return std::nullopt;
    return ToCount(std::int64_t{*rows} * *cols);
}

} // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    if (nrhs != 3 || nlhs > 1)
        mexErrMsgTxt("Incorrect usage.");
    for (int k = 0; k < 3; ++k)
        if (!IsRealFullDouble(prhs[k]))
            mexErrMsgTxt("Arguments must be numeric, real, full and double.");
    const mxArray* values = prhs[0];
    const mxArray* locations = prhs[1];
    const mxArray* dims = prhs[2];

    const std::optional<std::int32_t> n = ElementCount(values);
    if (!n)
        mexErrMsgTxt("Too many values.");
    if (ToCount(mxGetN(locations)) != n || mxGetM(locations) != 3)
        mexErrMsgTxt("Incompatible size for locations matrix.");
    if (ElementCount(dims) != 5)
        mexErrMsgTxt("Incompatible size for dimensions vector.");

    const double* d = mxGetPr(dims);
    const BlockSizes sizes{BlockSize(d[0]), BlockSize(d[1]), BlockSize(d[2])};
    const std::int32_t rows = TruncateToInt32(d[3]);
    const std::int32_t cols = TruncateToInt32(d[4]);

    // A negative size is no size the host could make; such a call goes straight to the size
    // error, as it would after the host had made it.
    if (rows >= 0 && cols >= 0)
        plhs[0] = mxCreateDoubleMatrix(rows, cols, mxREAL);
    const std::optional<MipLayout> layout = LayoutForSize(rows, cols);
    if (!layout)
        mexErrMsgTxt("Wrong sized MIP matrix");

    const auto count = static_cast<std::size_t>(n.value_or(0));
    const auto cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    DrawLocations(layout.value_or(MipLayout::A), sizes,
                  std::span<const double>(mxGetPr(values), count),
                  std::span<const double>(mxGetPr(locations), 3 * count),
                  std::span<double>(mxGetPr(plhs[0]), cells));
}
