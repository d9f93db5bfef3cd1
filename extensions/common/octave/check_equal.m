function check_equal (label, got, want)
    % Same class, same size and same values, NaN matching NaN.
    ok = strcmp (class (got), class (want)) && isequal (size (got), size (want)) ...
              && isequaln (got, want);
    detail = "";
    if (! ok)
        detail = describe_difference (got, want);
    end
    record_check (label, ok, detail);
end

function text = describe_difference (got, want)
    if (isnumeric (got) && isequal (size (got), size (want)) && numel (got) > 16)
        % Large arrays: the first few differing cells, counted from 0 as the drawing does.
        differing = find (! ((got == want) | (isnan (got) & isnan (want))));
        [r, c] = ind2sub (size (got), differing(1:min (8, end)));
        cells = arrayfun (@(k) sprintf ("(%d, %d) got %g want %g", r(k) - 1, c(k) - 1, ...
                                                                        got(differing(k)), want(differing(k))), ...
                                            1:numel (r), "UniformOutput", false);
        text = sprintf ("%d cells differ: %s", numel (differing), strjoin (cells, "; "));
    else
        text = sprintf ("got %s, want %s", describe (got), describe (want));
    end
end

function text = describe (value)
    if (ischar (value))
        text = ["\"" value "\""];
    elseif (isnumeric (value) || islogical (value))
        text = mat2str (value, 17);
    else
        text = class (value);
    end
end
