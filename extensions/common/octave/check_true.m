function check_true (label, condition)
    record_check (label, isequal (condition, true), "condition is false");
end
