function check_help (name, call_form, messages)
    % `help name` shows the help file installed beside the MEX file, with the call form and each
    % of `messages` (as raised, with or without the "name: " that Octave puts before them); the
    % MEX file, not the help file, is what a call runs.
    text = evalc (["help " name]);
    record_check ([name " help shows the call form"], ! isempty (strfind (text, call_form)), text);
    for message = unique (regexprep (messages(:)', ["^" name ": "], ""))
        record_check ([name " help names \"" message{1} "\""], ! isempty (strfind (text, message{1})), text);
    end
    check_equal ([name " runs as a MEX file"], exist (name), 3);
end
