# Runs one Octave test script. Octave prints a harmless exception notice on standard error at
# every exit, so the verdict rests on the exit status and the script's own summary line.
execute_process(
    COMMAND ${OCTAVE_CLI} --norc --no-history --quiet --no-window-system
            --path ${MEX_DIR} --path ${HELPER_DIR} ${SCRIPT}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
message("${output}")
if(NOT status EQUAL 0 OR NOT output MATCHES "all [0-9]+ checks passed")
    message("${errors}")
    message(FATAL_ERROR "Octave test ${SCRIPT} failed (exit status ${status})")
endif()
