#pragma once

// The interface routines as the host implements them. On Windows they live in host.exe, which
// exports them to the two interface DLLs; elsewhere the host's own entry points call them.

#include "mex.h"

#include <cstddef>

#if defined(_WIN32) && defined(HOST_EXPORTS_ROUTINES)
#define HOST_ROUTINE __declspec(dllexport)
#elif defined(_WIN32)
#define HOST_ROUTINE __declspec(dllimport)
#else
#define HOST_ROUTINE
#endif

namespace host {

[[noreturn]] HOST_ROUTINE void ErrMsgTxt(const char* message);
HOST_ROUTINE void WarnMsgTxt(const char* message);
HOST_ROUTINE int CallMATLAB(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[],
                            const char* functionName);

HOST_ROUTINE mxArray* CreateDoubleMatrix(mwSize rows, mwSize columns, mxComplexity complexity);
HOST_ROUTINE mxArray* CreateNumericArray(mwSize dimensionCount, const mwSize* sizes,
                                         mxClassID classId, mxComplexity complexity);
HOST_ROUTINE mxArray* CreateString(const char* text);

HOST_ROUTINE double* GetPr(const mxArray* array);
HOST_ROUTINE void SetPr(mxArray* array, double* data);
HOST_ROUTINE mwSize GetM(const mxArray* array);
HOST_ROUTINE mwSize GetN(const mxArray* array);
HOST_ROUTINE double GetScalar(const mxArray* array);
HOST_ROUTINE mxClassID GetClassID(const mxArray* array);
HOST_ROUTINE mwSize GetNumberOfDimensions(const mxArray* array);
HOST_ROUTINE const mwSize* GetDimensions(const mxArray* array);
HOST_ROUTINE mwSize GetNumberOfElements(const mxArray* array);

HOST_ROUTINE bool IsDouble(const mxArray* array);
HOST_ROUTINE bool IsComplex(const mxArray* array);
HOST_ROUTINE bool IsNumeric(const mxArray* array);
HOST_ROUTINE bool IsSparse(const mxArray* array);

HOST_ROUTINE void* Malloc(std::size_t bytes);

} // namespace host
