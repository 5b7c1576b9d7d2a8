# The file managers' menu files as installed: each in its place, offering
# «Clean names for Windows…» with the selection's paths to `velmora`, and
# valid for the file manager that reads it. Dolphin's and Thunar's are desktop
# entries and pass desktop-file-validate; Dolphin's is a KDE Service entry,
# for which the validator calls MimeType and Actions errors, although KIO
# reads a service menu by exactly these two keys.
# Defines: PREFIX, APP_ID, PYTHON, SCRATCH (for the compiled Python).
cmake_minimum_required(VERSION 3.25)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)

set(data "${PREFIX}/share")
set(dolphin "${data}/kio/servicemenus/${APP_ID}.desktop")
set(thunar "${data}/Thunar/sendto/${APP_ID}.desktop")
set(nemo "${data}/nemo/actions/${APP_ID}.nemo_action")
set(nautilus "${data}/nautilus-python/extensions/velmora_menu.py")
set(label "Clean names for Windows…")

# desktop-file-validate's verdict on `file`, less the lines matching `allowed`.
function(validate file allowed)
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${file}"
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    string(REPLACE "\n" ";" lines "${output}${errors}")
    foreach(line IN LISTS lines)
        if(line STREQUAL "" OR (NOT allowed STREQUAL "" AND line MATCHES "${allowed}"))
            continue()
        endif()
        message(SEND_ERROR "${file}: ${line}")
    endforeach()
endfunction()

# Read whole: a line holding ';' is not one list item.
function(require_line file line)
    file(READ "${file}" text)
    string(FIND "\n${text}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(SEND_ERROR "${file} has no line '${line}'")
    endif()
endfunction()

validate("${dolphin}"
         "key \"(MimeType|Actions)\" is present in group \"Desktop Entry\", but the type is \"Service\"")
require_line("${dolphin}" "Type=Service")
require_line("${dolphin}" "MimeType=inode/directory;application/octet-stream;")
require_line("${dolphin}" "Actions=cleanNames;")
require_line("${dolphin}" "[Desktop Action cleanNames]")
require_line("${dolphin}" "Name=${label}")
require_line("${dolphin}" "Exec=velmora %F")
# KIO refuses a service menu under the home folder that is not executable.
execute_process(COMMAND test -x "${dolphin}" RESULT_VARIABLE not_executable)
if(NOT not_executable EQUAL 0)
    message(SEND_ERROR "${dolphin} is not executable")
endif()

validate("${thunar}" "")
require_line("${thunar}" "Type=Application")
require_line("${thunar}" "Name=${label}")
require_line("${thunar}" "Exec=velmora %F")

# Nemo reads its action as a key file and quotes each path of %F.
require_line("${nemo}" "[Nemo Action]")
require_line("${nemo}" "Name=${label}")
require_line("${nemo}" "Exec=velmora %F")
require_line("${nemo}" "Selection=notnone")
require_line("${nemo}" "Extensions=any;")
require_line("${nemo}" "Quote=double")
# Nemo loads its action with GLib's key-file reader; Python's reads the same
# syntax and refuses a line that is neither a key, a group nor a comment.
execute_process(
    COMMAND "${PYTHON}" -c "import configparser, sys
parser = configparser.ConfigParser(interpolation=None, strict=True, delimiters=('=',))
parser.optionxform = str
parser.read_file(open(sys.argv[1], encoding='utf-8'))
assert parser.sections() == ['Nemo Action'], parser.sections()" "${nemo}"
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(SEND_ERROR "${nemo} is not a key file: ${errors}")
endif()

# The three menus name the entry alike in every language.
function(names file answer)
    file(STRINGS "${file}" lines ENCODING UTF-8 REGEX "^Name(\\[[A-Za-z_]+\\])?=.*…$")
    set(${answer} "${lines}" PARENT_SCOPE)
endfunction()
names("${dolphin}" dolphin_names)
names("${thunar}" thunar_names)
names("${nemo}" nemo_names)
list(LENGTH thunar_names languages)
if(NOT languages EQUAL 10 OR NOT dolphin_names STREQUAL thunar_names
   OR NOT nemo_names STREQUAL thunar_names)
    message(SEND_ERROR "the menus name the entry differently:\n${dolphin_names}\n"
                       "${thunar_names}\n${nemo_names}")
endif()

# The extension compiles with the Python that will load it.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "PYTHONPYCACHEPREFIX=${SCRATCH}"
                        "${PYTHON}" -m py_compile "${nautilus}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(SEND_ERROR "${nautilus} does not compile: ${errors}")
endif()
