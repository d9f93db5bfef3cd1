function record_check (label, ok, detail)
    global checks_run checks_failed
    if (isempty (checks_run))
        checks_run = 0;
        checks_failed = 0;
    end
    checks_run += 1;
    if (! ok)
        checks_failed += 1;
        printf ("FAIL: %s: %s\n", label, detail);
    end
end
