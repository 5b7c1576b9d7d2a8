# The desktop entry offers the program for folders (MimeType=inode/directory)
# but must never take the place of the file manager as their default. Asks
# xdg-mime, with every XDG directory inside this test's scratch folder so that
# neither the real system nor the user's settings play a part, beside a
# stand-in file manager whose name sorts after the program's, as Thunar's and
# PCManFM's do (mimeinfo.cache lists handlers in name order).
# Defines: PREFIX, SCRATCH, APP_ID.
cmake_minimum_required(VERSION 3.25)
find_program(XDG_MIME xdg-mime REQUIRED)
find_program(UPDATE_DESKTOP_DATABASE update-desktop-database REQUIRED)

set(entry "${PREFIX}/share/applications/${APP_ID}.desktop")
set(file_manager "thunar.desktop")
set(default_list "[Default Applications]\ninode/directory=${file_manager}\n")

file(REMOVE_RECURSE "${SCRATCH}")
foreach(dir home config config-dirs data-home)
    file(MAKE_DIRECTORY "${SCRATCH}/${dir}")
endforeach()

# A data folder "<name>/share" holding the stand-in file manager, and each of
# `ARGN`: "default" (a mimeapps.list naming it), "program" (the installed
# entry beside it), "cache" (the mimeinfo.cache a package install builds).
function(make_data_folder name)
    set(applications "${SCRATCH}/${name}/share/applications")
    file(WRITE "${applications}/${file_manager}"
         "[Desktop Entry]\nType=Application\nName=Files\nExec=true %U\nMimeType=inode/directory;\n")
    if("default" IN_LIST ARGN)
        file(WRITE "${applications}/mimeapps.list" "${default_list}")
    endif()
    if("program" IN_LIST ARGN)
        file(COPY "${entry}" DESTINATION "${applications}")
    endif()
    if("cache" IN_LIST ARGN)
        execute_process(COMMAND "${UPDATE_DESKTOP_DATABASE}" "${applications}"
                        RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "update-desktop-database failed: ${result}")
        endif()
    endif()
endfunction()

# The default for folders with these data folders, in an environment that
# names no desktop, display or session bus.
function(default_folder_handler data_dirs answer)
    execute_process(
        COMMAND env -i "PATH=$ENV{PATH}" "HOME=${SCRATCH}/home"
                "XDG_CONFIG_HOME=${SCRATCH}/config" "XDG_CONFIG_DIRS=${SCRATCH}/config-dirs"
                "XDG_DATA_HOME=${SCRATCH}/data-home" "XDG_DATA_DIRS=${data_dirs}"
                "${XDG_MIME}" query default inode/directory
        OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE)
    message(STATUS "xdg-mime query default inode/directory with ${data_dirs}: '${output}'")
    set(${answer} "${output}" PARENT_SCOPE)
endfunction()

function(expect_file_manager case data_dirs)
    default_folder_handler("${data_dirs}" answer)
    if(NOT answer STREQUAL file_manager)
        message(SEND_ERROR "${case}: the default for folders is '${answer}', not ${file_manager}")
    endif()
endfunction()

make_data_folder(named default cache)
make_data_folder(cached cache)
make_data_folder(package program default cache)
make_data_folder(bare)

# Installed into a prefix of its own (as ~/.local), looked at before the system's.
expect_file_manager("beside a system default" "${PREFIX}/share:${SCRATCH}/named/share")
expect_file_manager("beside a system cache only" "${PREFIX}/share:${SCRATCH}/cached/share")
# Installed as a package, into the file manager's own folder.
expect_file_manager("in one folder with the system default" "${SCRATCH}/package/share")
# No default and no cache anywhere: xdg-mime's last resort takes the first
# entry with the highest InitialPreference, which the program must not state.
expect_file_manager("last resort" "${SCRATCH}/bare/share:${PREFIX}/share")

# With no file manager at all, that last resort can only name the program.
default_folder_handler("${PREFIX}/share" alone)
