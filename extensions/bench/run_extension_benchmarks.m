% Each extension against the closest Octave code doing the same work, timed side by side in one
% run (best of several alternating repetitions), reported as ratios; then the cost of a trivial
% call. Run through the extensions_bench target.
1;

function [ours, theirs] = best_times (ours_call, theirs_call, rounds, ours_per_round)
    % The fast call runs several times per round so that its best time is not one cold run.
    ours = Inf;
    theirs = Inf;
    for k = 1:rounds
        for j = 1:ours_per_round
            tic; ours_call (); ours = min (ours, toc);
        end
        tic; theirs_call (); theirs = min (theirs, toc);
    end
end

function report (name, ours, theirs, reference, target)
    ratio = theirs / ours;
    verdict = "meets";
    if (ratio < target)
        verdict = "MISSES";
    end
    printf ("%-34s %10.3f ms  %-26s %10.3f ms  ratio %8.1f  (target %d: %s)\n", ...
                    name, 1e3 * ours, reference, 1e3 * theirs, ratio, target, verdict);
end

function t = timed_call (call)
    tic; call (); t = toc;
end

function [e, y] = run_lmsclean (reference, input, N, mu)
    [e, y] = lmsclean (reference, input, N, mu);
end

rand ("seed", 11);
randn ("seed", 11);

M = 1e5;
N = 32;
mu = 0.001;
reference = randn (M, 1);
input = 0.5 * [0; reference(1:end - 1)] + 0.1 * randn (M, 1);
[e, y] = lmsclean (reference, input, N, mu);
[le, ly] = lms_loop (reference, input, N, mu);
printf ("lmsclean and the Octave loop differ by at most %g\n", max (abs ([e - le; y - ly])));
[ours, theirs] = best_times (@() run_lmsclean (reference, input, N, mu), ...
                                                          @() lms_loop (reference, input, N, mu), 3, 10);
report ("lmsclean M 1e5, N 32", ours, theirs, "per-sample Octave loop", 200);
long_reference = randn (1e6, 1);
long_ours = Inf;
for k = 1:5
    tic; run_lmsclean (long_reference, long_reference, N, mu); long_ours = min (long_ours, toc);
end
printf ("lmsclean tap updates per second: %.3g at M 1e5, %.3g at M 1e6 (target 1e9)\n", ...
                M * (N + 1) / ours, 1e6 * (N + 1) / long_ours);

n = 1e7;
a = randn (n, 1);
b = 0.3 * a + randn (n, 1);
printf ("matchcoef and corr differ by %g\n", matchcoef (a, b) - corr (a, b));
[ours, theirs] = best_times (@() matchcoef (a, b), @() corr (a, b), 5, 3);
report ("matchcoef 1e7 doubles", ours, theirs, "corr", 10);
clear a b;

locations = [160 * rand(1, 1000) - 80; 190 * rand(1, 1000) - 110; 160 * rand(1, 1000) - 60];
values = rand (1, 1000);
for layout = {[400 364], [360 352]}
    dims = [3 3 3 layout{1}];
    if (! isequal (mipcast (values, locations, dims), mipcast_plain (values, locations, dims)))
        printf ("mipcast and the Octave drawing DIFFER for %d x %d\n", dims(4), dims(5));
    end
    [ours, theirs] = best_times (@() mipcast (values, locations, dims), ...
                                                              @() mipcast_plain (values, locations, dims), 5, 20);
    report (sprintf ("mipcast 1000 locations, %d x %d", dims(4), dims(5)), ours, theirs, ...
                    "plain Octave drawing", 500);
end

empty = 1e6 * min (arrayfun (@(k) timed_call (@() mipcast (zeros (1, 0), zeros (3, 0), [3 3 3 400 364])), 1:100));
printf ("mipcast with no locations (the host creating and returning the 400 x 364 matrix): %.1f us\n", empty);

calls = 20000;
tic; for k = 1:calls, matchcoef (1, 2); end; trivial_matchcoef = toc / calls;
tic; for k = 1:calls, [e, y] = lmsclean (0, 0, 0, 0); end; trivial_lmsclean = toc / calls;
tic; for k = 1:calls, max (1, 2); end; trivial_builtin = toc / calls;
printf ("trivial call: matchcoef(1, 2) %.2f us, [e, y] = lmsclean(0, 0, 0, 0) %.2f us, built-in max(1, 2) %.2f us (ratios %.1f and %.1f)\n", ...
                1e6 * trivial_matchcoef, 1e6 * trivial_lmsclean, 1e6 * trivial_builtin, ...
                trivial_matchcoef / trivial_builtin, trivial_lmsclean / trivial_builtin);
