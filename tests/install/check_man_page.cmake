# Renders the installed man page as man shows it, 80 columns wide, and fails
# on any warning from the formatter or a page that lacks its sections.
# Defines: PAGE.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env MANWIDTH=80 MAN_KEEP_FORMATTING=0
                        man --warnings -l "${PAGE}"
                RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "man failed (${result}): ${warnings}")
endif()
if(NOT warnings STREQUAL "")
    message(FATAL_ERROR "man warns:\n${warnings}")
endif()
# Bold and underline come as overstrikes ("x", backspace, "x"): read the text.
string(ASCII 8 backspace)
string(REGEX REPLACE "[^\n]${backspace}" "" page "${page}")
foreach(part "NAME" "SYNOPSIS" "OPTIONS" "EXIT STATUS" "-n, --check, --dry-run" "--json")
    string(FIND "${page}" "${part}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the rendered page has no \"${part}\":\n${page}")
    endif()
endforeach()
