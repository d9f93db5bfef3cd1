% [e, y] = lmsclean (Reference, Input, N, mu)
%
% Adaptive noise canceller: a least-mean-squares filter of N + 1 taps, driven by Reference,
% predicts the part of Input that Reference explains, and removes it. The weights start at 0 on
% every call.
%
% Arguments
%   Reference, Input  double column vectors of one length M (M may be 0); of a complex signal
%                     only the real part is used
%   N                 the filter order, a real double scalar, truncated toward zero (0.7 gives
%                     0); -1 means no taps
%   mu                the step size, a real double scalar
%
% Outputs
%   e  M x 1, the cleaned signal Input - y
%   y  M x 1, the filter's prediction of Input
%   Both are 0 for the first N samples, and all zeros when N >= M.
%
% Errors, in the order they are tested
%   "Four inputs required."              not exactly four inputs
%   "Two outputs required."              not exactly two outputs
%   "Input N must be a scalar of type double."
%                                        N not a real 1 x 1 double
%   "Input mu must be a scalar of type double."
%                                        mu not a real 1 x 1 double
%   "Inputs must be of type double."     Reference or Input not double
%   "Reference and Input data must be column vectors."
%                                        Reference or Input of more than one column
%   "Reference and Input must be of the same length."
%                                        Reference and Input of different row counts
%   "Sparse inputs are not supported."   any input sparse
%   "Reference and Input must have fewer than 2^31 samples."
%                                        M of 2^31 or more
%   "Input N must be greater than -2 and less than 2147483648."
%                                        N that truncates below -1, NaN, infinite, or 2^31 or more
