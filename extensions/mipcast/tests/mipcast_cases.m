% mipcast called from Octave as a user would: both layouts cell by cell, block sizes, bounds,
% order effects, and every message in its check order.
1;

function mip = expected (layout_size, cells)
    % cells: one row (row, column, value) per set cell, counted from 0.
    mip = zeros (layout_size);
    for k = 1:rows (cells)
        mip(cells(k, 1) + 1, cells(k, 2) + 1) = cells(k, 3);
    end
end

A = [400 364];
B = [360 352];
one = [1 1 1];

% Cells by hand from the view origins (125, 89), (125, 253) and (307, 253) in layout A, the block
% corners (124, 104), (124, 238) and (276, 238) in layout B, and layout A's view regions.
% label, values, locations (3 x n), dims, expected set cells (row, column, value)
layout_a = {
    "origin",                 1, [0; 0; 0],      [one A], [125 89 1; 125 253 1; 307 253 1]
    "halves round up",        1, [2.5; -2.5; 0], [one A], [123 86 1; 123 253 1; 310 253 1]
    "x 90 skips view 1",      1, [90; 0; 0],     [one A], [125 253 1; 397 253 1]
    "x -92 skips view 3",     1, [-92; 0; 0],    [one A], [125 181 1; 125 253 1]
    "x 92 skips view 1",      1, [92; 0; 0],     [one A], [125 253 1; 399 253 1]
    "y 92 reaches row 217",   1, [0; 92; 0],     [one A], [217 89 1; 217 253 1; 307 253 1]
    "y 93 leaves view 3",     1, [0; 93; 0],     [one A], [307 253 1]
    "z 110 reaches col 363",  1, [0; 0; 110],    [one A], [125 89 1; 125 363 1; 307 363 1]
    "z 111 leaves view 1",    1, [0; 0; 111],    [one A], [125 89 1]
    "value 0 never shows",    0, [0; 0; 0],      [one A], zeros(0, 3)
    "negative value",        -2, [0; 0; 0],      [one A], zeros(0, 3)
    "5 then 3 keeps 5",   [5 3], [0 0; 0 0; 0 0], [one A], [125 89 5; 125 253 5; 307 253 5]
    "3 then 5 keeps 5",   [3 5], [0 0; 0 0; 0 0], [one A], [125 89 5; 125 253 5; 307 253 5]
    "NaN value",            NaN, [0; 0; 0],      [one A], zeros(0, 3)
    "NaN x",                  1, [NaN; 0; 0],    [one A], [125 253 1]
    "x beyond 32 bits",       1, [1e10; 0; 0],   [one A], [125 253 1]
    "z beyond 32 bits",       1, [0; 0; -1e10],  [one A], [125 89 1]
    "block size beyond 32 bits", 1, [0; 0; 0],   [3e9 1 1 A], [125 253 1]
    "size near 2^31 and x near 2^30", 1, [-2^30; 0; 0], [2^31-2 1 1 A], [125 253 1]
    "size 400.9 x 364.2",     1, [0; 0; 0],      [1 1 1 400.9 364.2], [125 89 1; 125 253 1; 307 253 1]
    "no locations",    zeros(0, 1), zeros(3, 0), [one A], zeros(0, 3)
};

layout_b = {
    "origin",                 1, [0; 0; 0],      [one B], [124 104 1; 124 238 1; 276 238 1]
    "truncation",             1, [2.7; -2.7; 0], [one B], [122 102 1; 122 238 1; 278 238 1]
    "later block lowers", [5 3], [0 1; 0 0; 0 0], [2 1 1 B], [124 103 3; 124 104 3; 124 105 5; 124 238 3; 276 238 5; 277 238 3; 278 238 3]
    "negative value takes ref", [5 -1], [0 1; 0 0; 0 0], [2 1 1 B], [124 105 5; 276 238 5]
    "NaN value takes ref", [5 NaN], [0 1; 0 0; 0 0], [2 1 1 B], [124 105 5; 276 238 5]
    "same point, s2 1",   [5 3], [0 0; 0 0; 0 0], [one B], [124 104 5; 124 238 3; 276 238 3]
    "same point, s2 3",   [5 3], [0 0; 0 0; 0 0], [1 1 3 B], [124 104 5; 124 238 5; 124 239 5; 124 240 5; 276 238 5; 276 239 5; 276 240 5]
    "block into view 2",      1, [-200; 0; 0],   [one B], [124 304 1; 124 238 1; 76 238 1]
    "rows beyond the matrix", 1, [0; 300; 0],    [one B], [276 238 1]
    "reference column 352",   1, [0; 0; 112],    [one B], [124 104 1]
    "block reaching row 360", 1, [83; 0; 0],     [one B], [124 21 1; 124 238 1; 359 238 1]
    "block past row 359",     1, [84; 0; 0],     [one B], [124 20 1; 124 238 1]
    "NaN y",                  1, [0; NaN; 0],    [one B], [276 238 1]
    "block too large",        1, [0; 0; 0],      [1 1000 1 B], [276 238 1]
    "block size beyond 32 bits", 1, [0; 0; 0],   [3e9 1 1 B], [124 238 1]
    "no locations",    zeros(0, 1), zeros(3, 0), [one B], zeros(0, 3)
};

for k = 1:rows (layout_a)
    [label, values, locations, dims, cells] = layout_a{k, :};
    check_equal (["layout A: " label], mipcast (values, locations, dims), expected (A, cells));
end
for k = 1:rows (layout_b)
    [label, values, locations, dims, cells] = layout_b{k, :};
    check_equal (["layout B: " label], mipcast (values, locations, dims), expected (B, cells));
end

% Block size along x against the cells it gives: views 1 and 3 each draw that many.
% dims(1), cells along x in layout A, in layout B
block_sizes = [0 1 0; 0.005 1 0; 0.5 1 1; 1 1 1; 1.005 1 1; 1.01 3 2; 2 3 2; -3 3 3; 4.2 5 5];
for k = 1:rows (block_sizes)
    d = block_sizes(k, 1);
    check_equal (sprintf ("layout A: block size %g", d), nnz (mipcast (1, [0; 0; 0], [d 1 1 A])), 2 * block_sizes(k, 2) + 1);
    check_equal (sprintf ("layout B: block size %g", d), nnz (mipcast (1, [0; 0; 0], [d 1 1 B])), 2 * block_sizes(k, 3) + 1);
end
cube = mipcast (1, [0; 0; 0], [2 2 2 A]);
check_equal ("layout A: sizes 2 give three 3 x 3 blocks", nnz (cube), 27);
check_equal ("layout A: 3 x 3 block centred on (125, 89)", cube(125:127, 89:91), ones (3));

check_equal ("values 2 x 2 with locations 3 x 4", size (mipcast (ones (2), zeros (3, 4), [one A])), A);
check_equal ("dims as a column", size (mipcast (1, [0; 0; 0], [one B]')), B);
mipcast (1, [0; 0; 0], [one A]);
check_equal ("no output requested still gives ans", ans, expected (A, [125 89 1; 125 253 1; 307 253 1]));

% Each row fails only the check named, so a swapped order shows as a wrong message.
loc = [0; 0; 0];
dA = [one A];
bad = {1i, sparse(1), single(1), int32(1), true, "a"};
% label, call, outputs, message
errors = {
    "two inputs",              @() mipcast(1, loc),                 1, "mipcast: Incorrect usage."
    "four inputs",             @() mipcast(1, loc, dA, 1),          1, "mipcast: Incorrect usage."
    "two outputs",             @() mipcast(1, loc, dA),             2, "mipcast: Incorrect usage."
    "locations 4 x 3",         @() mipcast(ones(2), zeros(4, 3), dA), 1, "mipcast: Incompatible size for locations matrix."
    "locations 3 x 5",         @() mipcast(ones(2), zeros(3, 5), dA), 1, "mipcast: Incompatible size for locations matrix."
    "locations 4 x 1, bad dims", @() mipcast(1, zeros(4, 1), [1 2]), 1, "mipcast: Incompatible size for locations matrix."
    "dims of 4",               @() mipcast(1, loc, [1 1 1 400]),    1, "mipcast: Incompatible size for dimensions vector."
    "dims of 6",               @() mipcast(1, loc, [dA 1]),         1, "mipcast: Incompatible size for dimensions vector."
    "400 x 352",               @() mipcast(1, loc, [1 1 1 400 352]), 1, "mipcast: Wrong sized MIP matrix"
    "360 x 364",               @() mipcast(1, loc, [1 1 1 360 364]), 1, "mipcast: Wrong sized MIP matrix"
    "10 x 10, no locations",   @() mipcast(zeros(0, 1), zeros(3, 0), [1 1 1 10 10]), 0, "mipcast: Wrong sized MIP matrix"
    "negative rows",           @() mipcast(1, loc, [1 1 1 -400 364]), 1, "mipcast: Wrong sized MIP matrix"
    "NaN columns",             @() mipcast(1, loc, [1 1 1 400 NaN]), 1, "mipcast: Wrong sized MIP matrix"
};
for k = 1:rows (errors)
    check_error (errors{k, :});
end
for k = 1:numel (bad)
    x = bad{k};
    label = sprintf ("%s %s", class (x), mat2str (size (x)));
    message = "mipcast: Arguments must be numeric, real, full and double.";
    check_error (["values " label], @() mipcast(x, loc, dA), 1, message);
    check_error (["locations " label], @() mipcast(1, x, dA), 1, message);
    check_error (["dims " label], @() mipcast(1, loc, x), 1, message);
end
check_help ("mipcast", "mip = mipcast (values, locations, dims)", [errors(:, 4); {message}]);

finish_checks ();
