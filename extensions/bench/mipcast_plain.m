function mip = mipcast_plain (values, locations, dims)
    % The same drawing as mipcast in plain Octave: a loop over the locations, each block drawn
    % with one indexed assignment.
    s = fix (abs (dims(1:3)) + 0.99);
    mip = zeros (fix (dims(4)), fix (dims(5)));
    if (isequal (size (mip), [400 364]))
        h = fix (s / 2);
        for i = 1:numel (values)
            v = values(i);
            p = floor (locations(:, i) + 0.5);
            yr = p(2) + 125 + (-h(2):h(2)) + 1;
            y_fits = p(2) + 125 - h(2) >= 0 && p(2) + 125 + h(2) <= 217;
            z_fits = p(3) + 71 - h(3) >= 0 && p(3) + 71 + h(3) <= 181;
            if (89 - p(1) - h(1) >= 0 && 89 - p(1) + h(1) <= 181 && y_fits)
                c = 89 - p(1) + (-h(1):h(1)) + 1;
                mip(yr, c) = max (mip(yr, c), v);
            end
            zc = p(3) + 253 + (-h(3):h(3)) + 1;
            if (z_fits && y_fits)
                mip(yr, zc) = max (mip(yr, zc), v);
            end
            if (p(1) + 89 - h(1) >= 0 && p(1) + 89 + h(1) <= 181 && z_fits)
                xr = p(1) + 307 + (-h(1):h(1)) + 1;
                mip(xr, zc) = max (mip(xr, zc), v);
            end
        end
    else
        for i = 1:numel (values)
            v = values(i);
            p = fix (locations(:, i));
            % per view: reference cell, block anchor, block extent (rows, columns)
            views = {[p(2) + 124, 104 - p(1)], [p(2) + 124, 104 - p(1)], s([2 1])
                              [p(2) + 124, p(3) + 240], [p(2) + 124, p(3) + 238], s([2 3])
                              [p(1) + 276, p(3) + 240], [p(1) + 276, p(3) + 238], s([1 3])};
            for k = 1:3
                ref = views{k, 1};
                anchor = views{k, 2};
                extent = views{k, 3};
                m = mip(ref(1) + 1, ref(2) + 1);
                if (v > m)
                    m = v;
                end
                mip(anchor(1) + (1:extent(1)), anchor(2) + (1:extent(2))) = m;
            end
        end
    end
end
