# test_program_sources(<folder> <out>): the test sources of a folder, its tests/*_test.cpp.
function(test_program_sources folder out)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/tests/*_test.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# add_test_programs(LIBRARIES <lib>... [SOURCES <file>...] [LABEL <label> | DISPLAY]
#                   [WORKING_DIRECTORY <dir>])
# One GoogleTest program per source, named after it, so that each unit's tests build and fail on
# their own; the sources default to tests/*_test.cpp of the calling folder. The programs go to
# <binary dir>/tests. LABEL registers their tests with CTest under that label, DISPLAY runs each
# program as one test on a virtual X display; with neither, the caller registers them itself.
function(add_test_programs)
    cmake_parse_arguments(PARSE_ARGV 0 arg "DISPLAY" "LABEL;WORKING_DIRECTORY" "LIBRARIES;SOURCES")
    if(NOT arg_SOURCES)
        test_program_sources(${CMAKE_CURRENT_SOURCE_DIR} arg_SOURCES)
    endif()
    if(NOT arg_WORKING_DIRECTORY)
        set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    foreach(source IN LISTS arg_SOURCES)
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
        if(arg_DISPLAY)
            vcl_add_display_test(${name})
        elseif(arg_LABEL)
            gtest_discover_tests(${name} WORKING_DIRECTORY ${arg_WORKING_DIRECTORY}
                                 PROPERTIES LABELS ${arg_LABEL} DISCOVERY_TIMEOUT 60)
        endif()
    endforeach()
endfunction()
