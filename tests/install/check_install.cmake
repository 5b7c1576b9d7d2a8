# Installs the build tree into a fresh prefix and checks that exactly the
# program, its desktop entry, icons, metainfo, licence, man page (when scdoc
# made one), shell completions, file managers' menus and translations land
# where desktops, man, the shells, the file managers and the program look for
# them, and that the entry and the metainfo name the installed files.
# Defines: BUILD_DIR, PREFIX, CONFIG, APP_ID, MAN_PAGE (ON when one was made).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                        --config "${CONFIG}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/velmora
    share/applications/${APP_ID}.desktop
    share/doc/velmora/copyright
    share/icons/hicolor/256x256/apps/${APP_ID}.png
    share/icons/hicolor/48x48/apps/${APP_ID}.png
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/metainfo/${APP_ID}.metainfo.xml
    share/bash-completion/completions/velmora
    share/zsh/vendor-completions/_velmora
    share/fish/vendor_completions.d/velmora.fish
    share/kio/servicemenus/${APP_ID}.desktop
    share/nemo/actions/${APP_ID}.nemo_action
    share/Thunar/sendto/${APP_ID}.desktop
    share/nautilus-python/extensions/velmora_menu.py)
if(MAN_PAGE)
    list(APPEND expected share/man/man1/velmora.1.gz)
endif()
foreach(language de en es fr it ja pl pt_BR ru zh_CN)
    list(APPEND expected share/velmora/translations/velmora_${language}.qm)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed_lines "${installed}")
    string(REPLACE ";" "\n  " expected_lines "${expected}")
    message(FATAL_ERROR "installed:\n  ${installed_lines}\nexpected:\n  ${expected_lines}")
endif()

# A desktop finds the program on PATH by its Exec name and the icon by its Icon
# name; a file manager offers it for a folder, whose path it passes.
function(require_line file pattern)
    file(STRINGS "${PREFIX}/${file}" lines REGEX "${pattern}")
    if(NOT lines)
        message(FATAL_ERROR "${file} has no line matching ${pattern}")
    endif()
endfunction()
require_line(share/applications/${APP_ID}.desktop "^Exec=velmora %f$")
require_line(share/applications/${APP_ID}.desktop "^MimeType=inode/directory;$")
require_line(share/applications/${APP_ID}.desktop "^Icon=${APP_ID}$")
require_line(share/metainfo/${APP_ID}.metainfo.xml "<id>${APP_ID}</id>")
require_line(share/metainfo/${APP_ID}.metainfo.xml
             "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
