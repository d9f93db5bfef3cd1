function [e, y] = lms_loop (reference, input, N, mu)
    % The same filter as lmsclean, one vectorised step per sample.
    M = rows (reference);
    e = zeros (M, 1);
    y = zeros (M, 1);
    w = zeros (N + 1, 1);
    for i = N + 1:M
        x = reference(i - N:i);
        y(i) = w.' * x;
        e(i) = input(i) - y(i);
        w = w + 2 * mu * e(i) * x;
    end
end
