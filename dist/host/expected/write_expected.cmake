# Writes CASE_FILE with the expected lines that the Octave build in MEX_DIR gives to OUTPUT. With
# CHECK, fails when OUTPUT differs from CASE_FILE.
execute_process(
    COMMAND ${OCTAVE_CLI} --norc --no-history --quiet --no-window-system
            --path ${MEX_DIR} --path ${SCRIPT_DIR}
            --eval "write_expected('${CASE_FILE}', '${OUTPUT}')"
    RESULT_VARIABLE status
    OUTPUT_QUIET
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${errors}\nOctave could not run the cases of ${CASE_FILE}")
endif()
if(CHECK)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CASE_FILE} ${OUTPUT}
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${CASE_FILE} holds other expected lines than the Octave build gives "
                            "(${OUTPUT}): review the difference, then run the target host_cases")
    endif()
endif()
