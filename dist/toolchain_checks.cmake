# Finds what the packaged builds and their checks need, and names the Debian package of whatever is
# missing, before any build starts.
function(require_program variable program package)
    find_program(${variable} ${program})
    if(NOT ${variable})
        message(FATAL_ERROR "${program} not found: install ${package} "
                            "(or configure with -DLEADCALC_DIST=OFF to skip the packaged builds)")
    endif()
endfunction()

require_program(DIST_MINGW_CXX i686-w64-mingw32-g++ g++-mingw-w64-i686)
require_program(DIST_MINGW_DLLTOOL i686-w64-mingw32-dlltool binutils-mingw-w64-i686)
require_program(DIST_MINGW_OBJDUMP i686-w64-mingw32-objdump binutils-mingw-w64-i686)
require_program(DIST_NM nm binutils)
require_program(DIST_OBJDUMP objdump binutils)
require_program(DIST_READELF readelf binutils)
# The Windows files run under Wine, whose 32-bit loader comes in a package of the i386 architecture.
require_program(DIST_WINE wine wine)
find_program(DIST_WINE32_LOADER wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT DIST_WINE32_LOADER)
    message(FATAL_ERROR "Wine cannot run 32-bit programs: install wine32 (after dpkg --add-architecture "
                        "i386 and apt-get update) "
                        "(or configure with -DLEADCALC_DIST=OFF to skip the packaged builds)")
endif()

# The host compiler must link i386 programs (C and C++: the test framework has C parts), which it
# does only with the multilib runtime installed. Tested without this tree's flags, which the
# i386 build does not use either.
if(NOT DIST_M32_LINKS)
    set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/m32_probe)
    file(WRITE ${probe_dir}/probe.cpp "#include <vector>\nint main() { return std::vector<int>(1)[0]; }\n")
    file(WRITE ${probe_dir}/probe.c "#include <stdio.h>\nint main(void) { return puts(\"\") < 0; }\n")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -m32 probe.cpp -o probe_cpp
                    WORKING_DIRECTORY ${probe_dir} RESULT_VARIABLE cxx_result
                    OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND ${CMAKE_C_COMPILER} -m32 probe.c -o probe_c
                    WORKING_DIRECTORY ${probe_dir} RESULT_VARIABLE c_result
                    OUTPUT_QUIET ERROR_QUIET)
    file(REMOVE_RECURSE ${probe_dir})
    if(NOT cxx_result EQUAL 0 OR NOT c_result EQUAL 0)
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} -m32 cannot link i386 programs: install g++-multilib "
                            "(or configure with -DLEADCALC_DIST=OFF to skip the packaged builds)")
    endif()
    set(DIST_M32_LINKS TRUE CACHE INTERNAL "The host compiler links i386 programs")
endif()

if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in /usr/src/googletest: install googletest "
                        "(or configure with -DLEADCALC_DIST=OFF to skip the packaged builds)")
endif()
