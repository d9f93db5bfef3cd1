function check_bits (label, got, want)
    % Bit-for-bit equality of two double arrays (tells -0 from 0 and one NaN from another).
    ok = isa (got, "double") && isa (want, "double") && isequal (size (got), size (want)) ...
              && isequal (typecast (got(:), "uint64"), typecast (want(:), "uint64"));
    detail = "";
    if (! ok)
        detail = sprintf ("got %s, want %s", mat2str (got, 17), mat2str (want, 17));
    end
    record_check (label, ok, detail);
end
