% mip = mipcast (values, locations, dims)
%
% Draws valued 3-D locations as small blocks into a new MIP matrix, which shows three orthogonal
% maximum-intensity projections side by side: view 1 along z (rows follow y, columns follow x
% mirrored), view 2 along x (rows y, columns z), view 3 along y (rows x, columns z).
%
% Arguments, each numeric, real, full and double
%   values     n values, of any shape
%   locations  3 x n: column i holds x, y and z of location i, in cells
%   dims       5 elements: the block sizes along x, y and z (|d| + 0.99, truncated), then the
%              matrix's rows and columns (truncated toward zero)
%
% Output
%   mip  400 x 364: coordinates rounded, blocks centred on them, each cell keeps the largest
%        value drawn onto it, and a block that does not fit its view is skipped.
%        360 x 352: coordinates truncated, blocks anchored at them, each filled with the larger
%        of its value and its view's reference cell; a view that leaves the matrix is skipped.
%
% Errors, in the order they are tested
%   "Incorrect usage."     not exactly three inputs, or more than one output
%   "Arguments must be numeric, real, full and double."
%                          an input of another class, complex or sparse
%   "Too many values."     2^31 or more values
%   "Incompatible size for locations matrix."
%                          locations not 3 x n
%   "Incompatible size for dimensions vector."
%                          dims not of 5 elements
%   "Wrong sized MIP matrix"
%                          rows and columns neither 400 x 364 nor 360 x 352
