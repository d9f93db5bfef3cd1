% matchcoef called from Octave as a user would: the identification text, conversions, shapes,
% NaN cases, bit-exact sums and symmetry, and every message in its check order.
1;

function c = literal_corr (A, B)
    % The two passes element by element, in ascending order.
    n = numel (A);
    suma = 0; sumb = 0;
    for k = 1:n
        suma = suma + A(k);
        sumb = sumb + B(k);
    end
    ma = suma / n; mb = sumb / n;
    sab = 0; saa = 0; sbb = 0;
    for k = 1:n
        a = A(k) - ma; b = B(k) - mb;
        sab = sab + a * b; saa = saa + a * a; sbb = sbb + b * b;
    end
    c = sab / sqrt (saa * sbb);
end

s = matchcoef;
check_true ("identification text is one char row", ischar (s) && rows (s) == 1 && ! any (s == "\n"));
for word = {"double corr", "matchcoef(A, B)", "elements", "suma", "sumb", "ma ", "mb ", ...
                        "a = ", "b = ", "sab", "saa", "sbb", "sqrt", "the project's authors", "2026"}
    check_true (["identification text holds " word{1}], ! isempty (strfind (s, word{1})));
end

% Lengths around the sixteen-element blocks, bit for bit against the plain loops, and symmetric.
rand ("seed", 3);
for n = [2 3 15 16 17 31 32 33 48 100 1001]
    A = rand (n, 1) * 1e3 - 200;
    B = 0.3 * A + rand (n, 1);
    check_bits (sprintf ("%d elements match the plain loops", n), matchcoef (A, B), literal_corr (A, B));
    check_bits (sprintf ("%d elements symmetric", n), matchcoef (B, A), matchcoef (A, B));
end

v = [3 -1 4 1 -5 9 2 6];
w = [2 7 1 8 2 8 1 8];
x = [1 0 1 1 0 0 1 0];
t = "matchcoef";
u = "correlate";
% label, got, want
results = {
    "int8 A",            matchcoef(int8(v), w),         matchcoef(v, w)
    "int8 B",            matchcoef(w, int8(v)),         matchcoef(w, v)
    "single A",          matchcoef(single(v), w),       matchcoef(v, w)
    "logical A",         matchcoef(logical(x), w),      matchcoef(x, w)
    "char A and B",      matchcoef(t, u),                matchcoef(double(t), double(u))
    "2 x 3 with 3 x 2",  matchcoef(reshape(v(1:6), 2, 3), reshape(w(1:6), 3, 2)), matchcoef(v(1:6), w(1:6))
    "3 x 4 with 2 x 3 x 2", matchcoef(reshape(1:12, 3, 4).^2, reshape(12:-1:1, 2, 3, 2)), matchcoef((1:12).^2, 12:-1:1)
    "column with row",   matchcoef(v', w),               matchcoef(v, w)
    "two scalars",       matchcoef(4, 2),                NaN
    "all ones",          matchcoef(ones(1, 5), 1:5),    NaN
    "NaN element",       matchcoef([1 NaN 3], [1 2 3]),  NaN
    % Centred values (-1.5 -0.5 0.5 1.5) and (-1.5 0.5 -0.5 1.5): 4 / sqrt(5 * 5).
    "known value",       matchcoef([1 2 3 4], [1 3 2 4]), 0.8
    % Centred squares, their sums or the sums' product outside the normal range. The digits of
    % [1 2 3]*1e-158 give 1 - 2^-52 at every scale where the sums are normal (the plain loops in
    % Python's doubles give it with the inputs scaled by 2^400, 2^500 and 2^600).
    "squares overflow",  matchcoef([1 2 3]*1e153, [1 2 3]*1e153), 1
    "product underflows", matchcoef([1 2 3]*1e-160, [1 2 3]*1e-160), 1
    "A's squares subnormal", matchcoef([1 2 3]*1e-158, [1 2 3]), 1 - 2^-52
    "A's sum subnormal, product normal", matchcoef([1 2 3]*1e-158, [1 2 3]*1e100), 1 - 2^-52
    "A's squares vanish", matchcoef([1 2 3]*1e-170, [3 2 1]), -1
    "subnormal elements", matchcoef([1 2 3]*1e-310, [3 2 1]), -1
    "first sum overflows", matchcoef([1 2 3]*5e307, [1 2 3]), 1
    "known value, scaled", matchcoef([1 2 3 4]*2^700, [1 3 2 4]*2^-700), 0.8
};
for k = 1:rows (results)
    check_equal (results{k, :});
end
check_true ("A equal to B gives 1", abs (matchcoef (v, v) - 1) < 4 * eps);
check_true ("A equal to -B gives -1", abs (matchcoef (v, -v) + 1) < 4 * eps);
check_equal ("result is 1 x 1 double", size (matchcoef (v, w)), [1 1]);

too_many_inputs = "Too many arguments to function matchcoef. Argument(s) ignored.";
lastwarn ("");
check_equal ("three inputs use the first two", matchcoef (v, w, {}), matchcoef (v, w));
check_equal ("three inputs warn", lastwarn (), too_many_inputs);
matchcoef (v, w);
check_equal ("no output requested still gives ans", ans, matchcoef (v, w));

% Each row fails only the check named, so a swapped order shows as a wrong message.
c3 = [1 2 3];
% label, call, outputs, message
errors = {
    "no input, no output",         @() matchcoef(),               0, "matchcoef: Wrong number of input variables"
    "no input, two outputs",       @() matchcoef(),               2, "matchcoef: Wrong number of input variables"
    "one valid input",             @() matchcoef(c3),             1, "matchcoef: Wrong number of input variables"
    "one complex input",           @() matchcoef(1 + 2i),         1, "matchcoef: Expected REAL number as input argument \"A\" (1)"
    "complex single A",            @() matchcoef(single([1i 2]), c3(1:2)), 1, "matchcoef: Expected REAL number as input argument \"A\" (1)"
    "complex A and B",             @() matchcoef(1i, 2i),         1, "matchcoef: Expected REAL number as input argument \"A\" (1)"
    "complex B",                   @() matchcoef(c3, [1 2 3i]),   1, "matchcoef: Expected REAL number as input argument \"B\" (2)"
    "cell A",                      @() matchcoef({1}, 2),         1, "matchcoef: Datatype double expected as input argument \"A\" (1)"
    "struct A",                    @() matchcoef(struct("a", 1), 2), 1, "matchcoef: Datatype double expected as input argument \"A\" (1)"
    "function handle A",           @() matchcoef(@sin, 2),        1, "matchcoef: Datatype double expected as input argument \"A\" (1)"
    "cell B",                      @() matchcoef(1, {1}),         1, "matchcoef: Datatype double expected as input argument \"B\" (2)"
    "struct B",                    @() matchcoef(1, struct("a", 1)), 1, "matchcoef: Datatype double expected as input argument \"B\" (2)"
    "function handle B",           @() matchcoef(1, @sin),        1, "matchcoef: Datatype double expected as input argument \"B\" (2)"
    "complex A before cell B",     @() matchcoef(1i, {1}),        1, "matchcoef: Expected REAL number as input argument \"A\" (1)"
    "B of other count",            @() matchcoef(c3, [1 2]),      1, "matchcoef: Can not match size of dimensions for B to iterator"
    "B of other count, 3-D",       @() matchcoef(c3, ones(2, 2, 2)), 1, "matchcoef: Can not match size of dimensions for B to iterator"
    "B 3 x 0 beside 3 elements",   @() matchcoef(c3, zeros(3, 0)), 1, "matchcoef: Expected 1 elements as iterator window dims as input argument \"B\" (2)"
    "B 0 x 0 beside a scalar",     @() matchcoef(5, []),          1, "matchcoef: Expected 1 elements as iterator window dims as input argument \"B\" (2)"
    "B 0 x 1 beside a scalar",     @() matchcoef(5, zeros(0, 1)), 1, "matchcoef: Expected 1 elements as iterator window dims as input argument \"B\" (2)"
    "B 1 x 0 beside a scalar",     @() matchcoef(5, zeros(1, 0)), 1, "matchcoef: Expected 1 elements as iterator window dims as input argument \"B\" (2)"
    "A 0 x 0",                     @() matchcoef([], []),         1, "matchcoef: Can not match size of dimensions for A to iterator"
    "A 0 x 1",                     @() matchcoef(zeros(0, 1), 1), 1, "matchcoef: Can not match size of dimensions for A to iterator"
    "A 1 x 0",                     @() matchcoef(zeros(1, 0), 1), 1, "matchcoef: Can not match size of dimensions for A to iterator"
    "A 3 x 0",                     @() matchcoef(zeros(3, 0), 1), 1, "matchcoef: Can not match size of dimensions for A to iterator"
    "A 2 x 0 x 3",                 @() matchcoef(zeros(2, 0, 3), 1), 1, "matchcoef: Can not match size of dimensions for A to iterator"
    "A 0 x 3 has no window",       @() matchcoef(zeros(0, 3), 1), 1, "matchcoef: Expected 1 elements as iterator window dims as input argument \"A\" (1)"
    "A 0 x 2 x 2 has no window",   @() matchcoef(zeros(0, 2, 2)), 1, "matchcoef: Expected 1 elements as iterator window dims as input argument \"A\" (1)"
    "sparse A",                    @() matchcoef(sparse(c3), c3), 1, "matchcoef: Expected full (not sparse) input argument \"A\" (1)"
    "sparse logical A",            @() matchcoef(sparse(c3 > 1), c3), 1, "matchcoef: Expected full (not sparse) input argument \"A\" (1)"
    "sparse B",                    @() matchcoef(c3, sparse([0 0 1])), 1, "matchcoef: Expected full (not sparse) input argument \"B\" (2)"
    "sparse B, empty",             @() matchcoef(c3, sparse(3, 0)), 1, "matchcoef: Expected full (not sparse) input argument \"B\" (2)"
};
for k = 1:rows (errors)
    check_error (errors{k, :});
end

lastwarn ("");
check_error ("three inputs, complex A", @() matchcoef (1i, 2, 3), 1, "matchcoef: Expected REAL number as input argument \"A\" (1)");
check_equal ("warning comes before the A tests", lastwarn (), too_many_inputs);
check_help ("matchcoef", "corr = matchcoef (A, B)", [errors(:, 4); {too_many_inputs}]);

finish_checks ();
