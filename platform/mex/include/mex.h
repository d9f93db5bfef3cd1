#pragma once

// The extension interface as the packaged builds see it: the host supplies every function when it
// loads the library, so nothing here is defined by us. Sizes and counts are 32-bit signed.

#include <cstddef>
#include <cstdint>

using mwSize = std::int32_t;

// Opaque: only the host knows an array's layout.
struct mxArray;

enum mxClassID : int { mxLOGICAL_CLASS = 3, mxCHAR_CLASS = 4, mxDOUBLE_CLASS = 6 };
enum mxComplexity : int { mxREAL = 0 };

extern "C" {

// The entry every extension defines; the host binds to it by name.
void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

[[noreturn]] void mexErrMsgTxt(const char* message);
void mexWarnMsgTxt(const char* message);
int mexCallMATLAB(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[], const char* functionName);

mxArray* mxCreateDoubleMatrix(mwSize rows, mwSize columns, mxComplexity complexity);
mxArray* mxCreateNumericArray(mwSize dimensionCount, const mwSize* sizes, mxClassID classId,
                              mxComplexity complexity);
mxArray* mxCreateString(const char* text);

double* mxGetPr(const mxArray* array);
void mxSetPr(mxArray* array, double* data);
mwSize mxGetM(const mxArray* array);
mwSize mxGetN(const mxArray* array);
double mxGetScalar(const mxArray* array);
mxClassID mxGetClassID(const mxArray* array);
mwSize mxGetNumberOfDimensions(const mxArray* array);
const mwSize* mxGetDimensions(const mxArray* array);
mwSize mxGetNumberOfElements(const mxArray* array);

bool mxIsDouble(const mxArray* array);
bool mxIsComplex(const mxArray* array);
bool mxIsNumeric(const mxArray* array);
bool mxIsSparse(const mxArray* array);

void* mxMalloc(std::size_t bytes);
}
