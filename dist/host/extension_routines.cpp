// The extension library's routines, as a module links against them.
#include "interface_routines.h"

void mexErrMsgTxt(const char* message) {
    host::ErrMsgTxt(message);
}
void mexWarnMsgTxt(const char* message) {
    host::WarnMsgTxt(message);
}
int mexCallMATLAB(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[], const char* functionName) {
    return host::CallMATLAB(nlhs, plhs, nrhs, prhs, functionName);
}
