% lmsclean called from Octave as a user would: results, every message in its check order, and
% the decisions on bad orders, sparse inputs and memory.
1;

function [e, y] = literal_lms (reference, input, N, mu)
    % The filter written sample by sample, each sum from the oldest sample of the window to the
    % current one.
    N = fix (N);
    M = rows (reference);
    e = zeros (M, 1);
    y = zeros (M, 1);
    w = zeros (N + 1, 1);
    for i = max (N, 0) + 1:M
        acc = 0;
        for j = 0:N
            acc = w(j + 1) * reference(i - N + j) + acc;
        end
        y(i) = acc;
        e(i) = input(i) - acc;
        for j = 0:N
            w(j + 1) = ((2 * mu) * e(i)) * reference(i - N + j) + w(j + 1);
        end
    end
end

function kib = resident_kib ()
    status = fileread ("/proc/self/status");
    kib = str2double (regexp (status, 'VmRSS:\s*(\d+)', "tokens", "once"){1});
end

r = [1; 2; 3];
d = [2; 4; 6];

% By hand: two taps reach the weights (1, 2) at sample 1 and predict 1 * 2 + 2 * 3 = 8 at sample
% 2; one tap (N truncated to 0) has the weights 0, 0.5 and 2 before samples 0, 1 and 2.
% label, Reference, Input, N, mu, e, y
results = {
    "two taps",                 r, d, 1,    0.125, [0; 4; -2],  [0; 0; 8]
    "N 0.7 truncates to 0",     r, d, 0.7,  0.125, [2; 3; 0],   [0; 1; 6]
    "N -0.9 truncates to 0",    r, d, -0.9, 0.125, [2; 3; 0],   [0; 1; 6]
    "N equal to M",             r, d, 3,    0.125, zeros(3, 1), zeros(3, 1)
    "N above M",                r, d, 7.5,  0.125, zeros(3, 1), zeros(3, 1)
    "N near 2^31 above M",      r, d, 2^31 - 1, 0.125, zeros(3, 1), zeros(3, 1)
    "N 2^31 - 0.5 truncates below 2^31", r, d, 2^31 - 0.5, 0.125, zeros(3, 1), zeros(3, 1)
    "N -1: no taps",            r, d, -1,   0.125, d,           zeros(3, 1)
    "N -1.5: no taps",          r, d, -1.5, 0.125, d,           zeros(3, 1)
    "N -1.999: no taps",        r, d, -1.999, 0.125, d,         zeros(3, 1)
    "mu 0 keeps weights 0",     r, d, 1,    0,     [0; 4; 6],   [0; 0; 0]
    "M 0",                      zeros(0, 1), zeros(0, 1), 2, 0.1, zeros(0, 1), zeros(0, 1)
    "M 0 with N -1",            zeros(0, 1), zeros(0, 1), -1, 0.1, zeros(0, 1), zeros(0, 1)
    "1 x 1 signals",            2, 3, 0,    0.1,   3,           0
    "complex signals: real part", r + 5i, d - 2i, 1, 0.125, [0; 4; -2], [0; 0; 8]
};
for k = 1:rows (results)
    [label, reference, input, N, mu, want_e, want_y] = results{k, :};
    [e, y] = lmsclean (reference, input, N, mu);
    check_equal ([label " e"], e, want_e);
    check_equal ([label " y"], y, want_y);
end

% Random signals against the literal filter, bit for bit, over orders from none to many.
rand ("seed", 7);
reference = rand (200, 1) - 0.5;
input = 0.8 * [0; reference(1:end - 1)] + 0.01 * (rand (200, 1) - 0.5);
for N = [-1 0 1 2 5 16 33 199]
    [e, y] = lmsclean (reference, input, N, 0.05);
    [want_e, want_y] = literal_lms (reference, input, N, 0.05);
    check_bits (sprintf ("random signals N %d e", N), e, want_e);
    check_bits (sprintf ("random signals N %d y", N), y, want_y);
end

[e1, y1] = lmsclean (reference, input, 8, 0.05);
[e2, y2] = lmsclean (reference, input, 8, 0.05);
check_bits ("weights start at 0 on every call", [e1 y1], [e2 y2]);
check_equal ("first N samples of e are 0", e1(1:8), zeros (8, 1));

% Each row fails only the check named, so a swapped order shows as a wrong message.
col = [1; 2; 3];
sp = sparse ([1; 0; 3]);
% True of every refused N, and of no accepted one (-1.999 and 2^31 - 0.5 among them).
bad_order = "lmsclean: Input N must be greater than -2 and less than 2147483648.";
% label, call, outputs, message
errors = {
    "three inputs, bad types",   @() lmsclean({}, "x", 1),             2, "lmsclean: Four inputs required."
    "five inputs",               @() lmsclean(col, col, 1, 1, 1),      2, "lmsclean: Four inputs required."
    "no input",                  @() lmsclean(),                       2, "lmsclean: Four inputs required."
    "one output",                @() lmsclean(col, col, 1, 1),         1, "lmsclean: Two outputs required."
    "no output",                 @() lmsclean(col, col, 1, 1),         0, "lmsclean: Two outputs required."
    "three outputs, bad N",      @() lmsclean(col, col, "N", 1),       3, "lmsclean: Two outputs required."
    "empty N",                   @() lmsclean(col, col, [], 1),        2, "lmsclean: Input N must be a scalar of type double."
    "int32 N",                   @() lmsclean(col, col, int32(1), 1), 2, "lmsclean: Input N must be a scalar of type double."
    "complex N",                 @() lmsclean(col, col, 1 + 2i, 1),    2, "lmsclean: Input N must be a scalar of type double."
    "vector N, bad mu",          @() lmsclean(col, col, [1 2], "m"),   2, "lmsclean: Input N must be a scalar of type double."
    "char mu",                   @() lmsclean(col, col, 1, "m"),       2, "lmsclean: Input mu must be a scalar of type double."
    "complex mu",                @() lmsclean(col, col, 1, 1i),        2, "lmsclean: Input mu must be a scalar of type double."
    "empty mu, single signal",   @() lmsclean(single(col), col, 1, []), 2, "lmsclean: Input mu must be a scalar of type double."
    "single Reference, row",     @() lmsclean(single(col), col', 1, 1), 2, "lmsclean: Inputs must be of type double."
    "int8 Input",                @() lmsclean(col, int8(col), 1, 1),  2, "lmsclean: Inputs must be of type double."
    "row signals",               @() lmsclean(col', col', 1, 1),       2, "lmsclean: Reference and Input data must be column vectors."
    "two-column Input",          @() lmsclean(col, [col col], 1, 1),   2, "lmsclean: Reference and Input data must be column vectors."
    "row Reference, short Input", @() lmsclean(col', [1; 2], 1, 1),    2, "lmsclean: Reference and Input data must be column vectors."
    "lengths differ",            @() lmsclean(col, [1; 2], 1, 1),      2, "lmsclean: Reference and Input must be of the same length."
    "sparse Reference",          @() lmsclean(sp, col, 1, 1),          2, "lmsclean: Sparse inputs are not supported."
    "sparse N",                  @() lmsclean(col, col, sparse(1), 1), 2, "lmsclean: Sparse inputs are not supported."
    "sparse mu",                 @() lmsclean(col, col, 1, sparse(1)), 2, "lmsclean: Sparse inputs are not supported."
    "N -2",                      @() lmsclean(col, col, -2, 1),        2, bad_order
    "N -2^31",                   @() lmsclean(col, col, -2^31, 1),     2, bad_order
    "N NaN",                     @() lmsclean(col, col, NaN, 1),       2, bad_order
    "N Inf",                     @() lmsclean(col, col, Inf, 1),       2, bad_order
    "N -Inf",                    @() lmsclean(col, col, -Inf, 1),      2, bad_order
    "N 2^31",                    @() lmsclean(col, col, 2^31, 1),      2, bad_order
    "N 1e15",                    @() lmsclean(col, col, 1e15, 1),      2, bad_order
    "N 2^63",                    @() lmsclean(col, col, 2^63, 1),      2, bad_order
};
for k = 1:rows (errors)
    check_error (errors{k, :});
end
check_help ("lmsclean", "[e, y] = lmsclean (Reference, Input, N, mu)", errors(:, 4));

% Replacing the outputs' data would leave 16 MB per call behind at this length.
reference = rand (1e6, 1);
[e, y] = lmsclean (reference, reference, 1, 0.01);
before = resident_kib ();
for k = 1:20
    [e, y] = lmsclean (reference, reference, 1, 0.01);
end
check_true ("repeated calls keep memory", resident_kib () - before < 64 * 1024);

finish_checks ();
