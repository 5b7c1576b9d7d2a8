# Configures the project afresh where scdoc cannot be found: the configure
# step succeeds, says once that the man page is left out, and neither builds
# nor installs one.
# Defines: SOURCE_DIR, SCRATCH, GENERATOR, MAKE_PROGRAM, CXX_COMPILER.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
# Hide scdoc's folder, and with it its merged twin (/bin for /usr/bin).
set(hidden "")
find_program(SCDOC scdoc)
if(SCDOC)
    get_filename_component(folder "${SCDOC}" DIRECTORY)
    list(APPEND hidden "${folder}")
    if(folder MATCHES "^/usr(/s?bin)$")
        list(APPEND hidden "${CMAKE_MATCH_1}")
    endif()
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${SCRATCH}" -G "${GENERATOR}"
            -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
            -DVELMORA_TESTS=OFF "-DCMAKE_IGNORE_PATH=${hidden}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring without scdoc failed (${result}):\n${output}\n${errors}")
endif()
string(REGEX MATCHALL "[^\n]*scdoc not found[^\n]*" said "${output}\n${errors}")
list(LENGTH said times)
if(NOT times EQUAL 1 OR NOT said MATCHES "^-- scdoc not found: building without the man page")
    message(FATAL_ERROR "the configure step should say once that scdoc is missing:\n${said}")
endif()
file(READ "${SCRATCH}/data/cmake_install.cmake" install_rules)
file(READ "${SCRATCH}/build.ninja" build_rules)
if(install_rules MATCHES "velmora\\.1" OR build_rules MATCHES "velmora\\.1")
    message(FATAL_ERROR "a build without scdoc still makes or installs the man page")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
