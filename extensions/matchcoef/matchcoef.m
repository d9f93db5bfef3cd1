% corr = matchcoef (A, B)
% s = matchcoef
%
% The Pearson correlation coefficient of A and B, their elements paired in storage order: the
% means in a first pass, the sums of products of the centred values in a second, each sum in
% ascending element order. Called with no input and one output, matchcoef returns its
% identification text instead.
%
% Arguments
%   A, B  arrays of any shapes with the same number of elements, real and full, of any class
%         that double converts (numbers, logical values, characters); inputs after the second
%         are ignored
%
% Outputs
%   corr  1 x 1 double; NaN when A or B holds fewer than two distinct values, or a NaN
%   s     the identification text, one char row
%
% Warning
%   "Too many arguments to function matchcoef. Argument(s) ignored."
%                      more than two inputs
%
% Errors, in the order they are tested: A's, then B's, then the count of inputs
%   "Datatype double expected as input argument "A" (1)"
%   "Datatype double expected as input argument "B" (2)"
%                      of a class that double does not convert (a cell, a structure, a
%                      function handle)
%   "Expected REAL number as input argument "A" (1)"
%   "Expected REAL number as input argument "B" (2)"
%                      complex
%   "Expected full (not sparse) input argument "A" (1)"
%   "Expected full (not sparse) input argument "B" (2)"
%                      sparse
%   "Too many dimensions in an input argument"
%                      2^31 or more dimensions
%   "Too many elements in input argument "A" (1)"
%   "Too many elements in input argument "B" (2)"
%                      2^31 or more elements (A's count comes before all other tests), or a
%                      size of 2^31 or more
%   "Can not match size of dimensions for A to iterator"
%   "Can not match size of dimensions for B to iterator"
%                      A empty and 0 x 0, 0 x 1, 1 x 0 or of a first size other than 0; B of
%                      another number of elements than A, but for the next case
%   "Expected 1 elements as iterator window dims as input argument "A" (1)"
%   "Expected 1 elements as iterator window dims as input argument "B" (2)"
%                      A empty of any other shape (0 x 3, say); B empty with leading sizes
%                      that make up the number of elements of A (3 x 0 beside three elements,
%                      0 x 0 beside one)
%   "Wrong number of input variables"
%                      fewer than two inputs (except s = matchcoef)
