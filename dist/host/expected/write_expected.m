function write_expected (case_file, output_file)
    % Runs every case of CASE_FILE through the Octave build of its function (which must be on the
    % path) and writes the file to OUTPUT_FILE with its "out", "warning" and "error" lines as that
    % build gives them. Every other line is kept as it is.
    warning ("off", "backtrace");
    lines = strsplit (fileread (case_file), "\n", "CollapseDelimiters", false);
    if (isempty (lines{end}))
        lines(end) = [];
    end
    [statements, cases] = read_statements (lines);

    expected = cell (1, numel (cases));
    for k = 1:numel (cases)
        expected{k} = run_case (cases(k));
    end

    dropped = false (1, numel (lines));
    after = zeros (1, numel (lines));
    for s = statements
        if (any (strcmp (s.keyword, {"out", "warning", "error"})))
            dropped(s.first:s.last) = true;
        else
            after(s.last) = s.case_index;
        end
    end
    for k = 1:numel (cases)
        % The expected lines follow the last hand-written line of their case.
        last = find (after == k, 1, "last");
        after(after == k) = 0;
        after(last) = k;
    end

    out = fopen (output_file, "w");
    for i = 1:numel (lines)
        if (! dropped(i))
            fprintf (out, "%s\n", lines{i});
        end
        if (after(i) > 0 && ! isempty (expected{after(i)}))
            fprintf (out, "%s\n", expected{after(i)}{:});
        end
    end
    fclose (out);
end

function [statements, cases] = read_statements (lines)
    % Statements with the lines they span; an indented line continues the one before it.
    statements = struct ("keyword", {}, "text", {}, "first", {}, "last", {}, "case_index", {});
    cases = struct ("name", {}, "nlhs", {}, "inputs", {});
    for i = 1:numel (lines)
        line = regexprep (lines{i}, '\s+$', "");
        if (isempty (strtrim (line)) || strtrim (line)(1) == "#")
            continue;
        end
        if (any (line(1) == " \t"))
            statements(end).text = [statements(end).text " " strtrim(line)];
            statements(end).last = i;
            continue;
        end
        keyword = strtok (line);
        if (strcmp (keyword, "case"))
            cases(end + 1) = struct ("name", "", "nlhs", 0, "inputs", {{}});
        end
        statements(end + 1) = struct ("keyword", keyword, "text", strtrim (line(numel (keyword) + 1:end)),
                                      "first", i, "last", i, "case_index", numel (cases));
    end
    for s = statements
        if (strcmp (s.keyword, "call"))
            words = strsplit (s.text);
            cases(s.case_index).name = words{1};
            cases(s.case_index).nlhs = str2double (words{2});
        elseif (strcmp (s.keyword, "in"))
            cases(s.case_index).inputs{end + 1} = make_array (s.text);
        end
    end
end

function value = make_array (text)
    words = strsplit (text, {" ", "\t"}, "CollapseDelimiters", true);
    if (strcmp (words{1}, "string"))
        value = strtrim (text(numel ("string") + 1:end));
        return;
    end
    type = words{1};
    sizes = str2double (strsplit (words{2}, "x"));
    if (strcmp (type, "cell"))
        value = cell (sizes);
        return;
    end
    flags = words(3:end);
    is_complex = false;
    is_sparse = false;
    while (! isempty (flags) && any (strcmp (flags{1}, {"complex", "sparse"})))
        is_complex = is_complex || strcmp (flags{1}, "complex");
        is_sparse = is_sparse || strcmp (flags{1}, "sparse");
        flags(1) = [];
    end
    slash = find (strcmp (flags, "/"));
    if (isempty (slash))
        slash = numel (flags) + 1;
    end
    value = reshape (as_class (parse_values (flags(1:slash - 1)), type), sizes);
    if (is_complex)
        value = complex (value, reshape (as_class (parse_values (flags(slash + 1:end)), type), sizes));
    end
    if (is_sparse)
        value = sparse (value);
    end
end

function value = as_class (values, type)
    if (strcmp (type, "logical"))
        value = logical (values);
    elseif (strcmp (type, "char"))
        value = char (values);
    else
        value = cast (values, type);
    end
end

function values = parse_values (words)
    values = zeros (1, 0);
    for k = 1:numel (words)
        [number, count] = deal (words{k}, "1");
        star = find (words{k} == "*", 1, "last");
        if (! isempty (star))
            [number, count] = deal (words{k}(1:star - 1), words{k}(star + 1:end));
        end
        values = [values repmat(parse_number (number), 1, str2double (count))];
    end
end

function value = parse_number (text)
    % Octave reads no hexadecimal floating point: its digits and exponent give the value exactly.
    hex = regexp (text, ['^(?<sign>[+-]?)0[xX](?<whole>[0-9a-fA-F]*)\.?(?<fraction>[0-9a-fA-F]*)' ...
                         '(?:[pP](?<exponent>[+-]?\d+))?$'], "names");
    if (isempty (hex))
        value = str2double (text);
        return;
    end
    exponent = 0;
    if (! isempty (hex.exponent))
        exponent = str2double (hex.exponent);
    end
    value = pow2 (hex2dec ([hex.whole hex.fraction]), exponent - 4 * numel (hex.fraction));
    if (strcmp (hex.sign, "-"))
        value = -value;
    end
end

function expected = run_case (c)
    expected = {};
    lastwarn ("");
    outputs = {};
    try
        if (c.nlhs == 0)
            clear ans;
            feval (c.name, c.inputs{:});
            if (exist ("ans", "var"))
                outputs = {ans};
            end
        else
            outputs = cell (1, c.nlhs);
            [outputs{:}] = feval (c.name, c.inputs{:});
        end
    catch err
        % Octave names the function before an extension's own message.
        expected{end + 1} = ["error " regexprep(err.message, ['^' c.name ': '], "")];
        outputs = {};
    end
    if (! isempty (lastwarn ()))
        expected = [{["warning " lastwarn()]} expected];
    end
    for k = 1:numel (outputs)
        expected = [expected output_lines(outputs{k})];
    end
end

function lines = output_lines (value)
    if (ischar (value) && rows (value) == 1 && columns (value) > 0)
        lines = {["out string " value]};
        return;
    end
    head = sprintf ("out %s %s", class (value), strjoin (arrayfun (@num2str, size (value), "UniformOutput", false), "x"));
    if (iscomplex (value))
        head = [head " complex"];
    end
    if (issparse (value))
        head = [head " sparse"];
    end
    words = value_words (real (full (value))(:));
    if (iscomplex (value))
        words = [words {"/"} value_words(imag (full (value))(:))];
    end
    lines = wrapped ([{head} words]);
end

function words = value_words (values)
    % Exact decimals, runs of one value as VALUE*COUNT.
    words = {};
    if (isempty (values))
        return;
    end
    values = double (values);
    bits = typecast (values, "uint64");
    starts = find ([true; bits(2:end) != bits(1:end - 1)]);
    runs = diff ([starts; numel(values) + 1]);
    words = arrayfun (@(v) sprintf ("%.17g", v), values(starts), "UniformOutput", false)';
    words(runs > 1) = strcat (words(runs > 1), "*", arrayfun (@num2str, runs(runs > 1), "UniformOutput", false)');
end

function lines = wrapped (words)
    % Lines of at most 100 characters where the words allow; the later ones indented.
    lines = {words{1}};
    for k = 2:numel (words)
        if (numel (lines{end}) + 1 + numel (words{k}) > 100)
            lines{end + 1} = ["    " words{k}];
        else
            lines{end} = [lines{end} " " words{k}];
        end
    end
end
