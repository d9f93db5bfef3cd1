% The plain Octave drawing that the benchmarks time mipcast against keeps its own table of view
% origins and regions: locations swept along each axis across every view's edges give the same
% matrix in both.
1;
addpath (fullfile (fileparts (mfilename ("fullpath")), "..", "..", "bench"));

% Layout B tests no bounds, and the plain drawing cannot skip a view outside the matrix: its
% sweep stays where every view of these block sizes lies inside.
% layout size, coordinates swept
sweeps = {
    [400 364], -130:115
    [360 352], -120:80
};
rand ("seed", 5);
% Block sizes that differ per axis show a view drawn along the wrong one. Values in no order keep
% a misplaced block from hiding under a larger neighbour, and locations in no order leave layout
% B's reference cells holding values of their own.
for sizes = {[1 1 1], [3 2 5]}
    for k = 1:rows (sweeps)
        [layout_size, coordinates] = sweeps{k, :};
        dims = [sizes{1} layout_size];
        values = randperm (numel (coordinates));
        for axis = 1:3
            locations = zeros (3, numel (coordinates));
            locations(axis, :) = coordinates(randperm (numel (coordinates)));
            check_equal (sprintf ("%d x %d, sizes %s, along axis %d", layout_size, mat2str (sizes{1}), axis), ...
                                      mipcast_plain (values, locations, dims), mipcast (values, locations, dims));
        end
    end
end

finish_checks ();
