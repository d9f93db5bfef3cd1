function finish_checks ()
    % The test runner looks for the summary line and the exit status.
    global checks_run checks_failed
    if (isempty (checks_run) || checks_run == 0)
        printf ("no checks ran\n");
        exit (1);
    end
    if (checks_failed > 0)
        printf ("%d of %d checks failed\n", checks_failed, checks_run);
        exit (1);
    end
    printf ("all %d checks passed\n", checks_run);
end
