function mip = mipcast_plain (values, locations, dims)
    % The same drawing as mipcast in plain Octave: a loop over the locations and their views, each
    % block drawn with one indexed assignment.
    views = view_geometry ();
    s = fix (abs (dims(1:3)) + 0.99);
    mip = zeros (fix (dims(4)), fix (dims(5)));
    if (isequal (size (mip), [400 364]))
        h = fix (s / 2);
        for i = 1:numel (values)
            p = floor (locations(:, i) + 0.5);
            for k = 1:3
                [r, c] = place (views, k, views.a_origin(k, :), p);
                r = r + (-h(views.row_axis(k)):h(views.row_axis(k)));
                c = c + (-h(views.col_axis(k)):h(views.col_axis(k)));
                if (within (r, views.a_region(k, 1:2)) && within (c, views.a_region(k, 3:4)))
                    mip(r + 1, c + 1) = max (mip(r + 1, c + 1), values(i));
                end
            end
        end
    else
        for i = 1:numel (values)
            p = fix (locations(:, i));
            for k = 1:3
                [ref_row, ref_col] = place (views, k, views.b_reference(k, :), p);
                [r, c] = place (views, k, views.b_origin(k, :), p);
                m = mip(ref_row + 1, ref_col + 1);
                if (values(i) > m)
                    m = values(i);
                end
                mip(r + (1:s(views.row_axis(k))), c + (1:s(views.col_axis(k)))) = m;
            end
        end
    end
end

function views = view_geometry ()
    % Cells counted from 0. Views 1, 2 and 3 are the projections along z, x and y.
    % The axes (1 x, 2 y, 3 z) that each view's rows and columns follow; view 1 mirrors x.
    views.row_axis = [2 2 1];
    views.col_axis = [1 3 3];
    views.col_sign = [-1 1 1];
    % Layout A: the centre of the block of location (0, 0, 0), and the region that a block must
    % fit whole: first row, row count, first column, column count.
    views.a_origin = [125 89; 125 253; 307 253];
    views.a_region = [0 218 0 182; 0 218 182 182; 218 182 182 182];
    % Layout B: the first cell of the block of location (0, 0, 0), and the cell that the block's
    % value is taken against.
    views.b_origin = [124 104; 124 238; 276 238];
    views.b_reference = [124 104; 124 240; 276 240];
end

function [row, col] = place (views, k, origin, p)
    % The cell of view k that the location p falls on.
    row = origin(1) + p(views.row_axis(k));
    col = origin(2) + views.col_sign(k) * p(views.col_axis(k));
end

function ok = within (cells, span)
    ok = cells(1) >= span(1) && cells(end) <= span(1) + span(2) - 1;
end
