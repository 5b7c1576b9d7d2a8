# Compiles every translation with lrelease, as the build does, and fails when
# lrelease reports an unfinished or untranslated message or any warning.
#   cmake -DLRELEASE=... -DTRANSLATIONS_DIR=... -DWORK_DIR=... -P lrelease_check.cmake
file(GLOB ts_files "${TRANSLATIONS_DIR}/*.ts")
list(LENGTH ts_files count)
if(count LESS 10)
    message(FATAL_ERROR "only ${count} translation files in ${TRANSLATIONS_DIR}")
endif()
foreach(ts IN LISTS ts_files)
    get_filename_component(name "${ts}" NAME_WE)
    execute_process(COMMAND "${LRELEASE}" "${ts}" -qm "${WORK_DIR}/${name}.qm"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX MATCH "\\(([0-9]+) finished and ([0-9]+) unfinished\\)" counts "${out}")
    set(finished "${CMAKE_MATCH_1}")
    set(unfinished "${CMAKE_MATCH_2}")
    if(NOT status EQUAL 0 OR NOT counts OR NOT unfinished EQUAL 0
       OR out MATCHES "untranslated|Ignored" OR NOT err STREQUAL "")
        message(FATAL_ERROR "${name}: lrelease says:\n${out}${err}")
    endif()
    message(STATUS "${name}: ${finished} messages, all finished")
endforeach()
