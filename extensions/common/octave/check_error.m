function check_error (label, call, outputs, message)
    % Calls `call` asking for `outputs` results and expects the error `message`, exactly.
    got = "";
    try
        if (outputs == 0)
            call ();
        else
            results = cell (1, outputs);
            [results{:}] = call ();
        end
    catch err
        got = err.message;
    end
    record_check (label, strcmp (got, message), sprintf ("error <%s>, want <%s>", got, message));
end
