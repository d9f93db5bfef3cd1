// The array library's routines, as a module links against them.
#include "interface_routines.h"

mxArray* mxCreateDoubleMatrix(mwSize rows, mwSize columns, mxComplexity complexity) {
    return host::CreateDoubleMatrix(rows, columns, complexity);
}
mxArray* mxCreateNumericArray(mwSize dimensionCount, const mwSize* sizes, mxClassID classId,
                              mxComplexity complexity) {
    return host::CreateNumericArray(dimensionCount, sizes, classId, complexity);
}
mxArray* mxCreateString(const char* text) {
    return host::CreateString(text);
}
double* mxGetPr(const mxArray* array) {
    return host::GetPr(array);
}
void mxSetPr(mxArray* array, double* data) {
    host::SetPr(array, data);
}
mwSize mxGetM(const mxArray* array) {
    return host::GetM(array);
}
mwSize mxGetN(const mxArray* array) {
    return host::GetN(array);
}
double mxGetScalar(const mxArray* array) {
    return host::GetScalar(array);
}
mxClassID mxGetClassID(const mxArray* array) {
    return host::GetClassID(array);
}
mwSize mxGetNumberOfDimensions(const mxArray* array) {
    return host::GetNumberOfDimensions(array);
}
const mwSize* mxGetDimensions(const mxArray* array) {
    return host::GetDimensions(array);
}
mwSize mxGetNumberOfElements(const mxArray* array) {
    return host::GetNumberOfElements(array);
}
bool mxIsDouble(const mxArray* array) {
    return host::IsDouble(array);
}
bool mxIsComplex(const mxArray* array) {
    return host::IsComplex(array);
}
bool mxIsNumeric(const mxArray* array) {
    return host::IsNumeric(array);
}
bool mxIsSparse(const mxArray* array) {
    return host::IsSparse(array);
}
void* mxMalloc(std::size_t bytes) {
    return host::Malloc(bytes);
}
