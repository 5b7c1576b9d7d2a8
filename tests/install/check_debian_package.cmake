# Makes the Debian package from the build tree and reads it back: it carries
# the file managers' menus where the package's /usr puts them, Dolphin's
# executable, and recommends python3-nautilus for Nautilus's.
# Defines: BUILD_DIR, SCRATCH, APP_ID.
cmake_minimum_required(VERSION 3.25)
find_program(CPACK cpack REQUIRED)
find_program(DPKG_DEB dpkg-deb REQUIRED)
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${SCRATCH}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(GLOB package "${SCRATCH}/*.deb")
if(NOT result EQUAL 0 OR NOT package)
    message(FATAL_ERROR "cpack failed (${result}):\n${output}\n${errors}")
endif()
execute_process(COMMAND "${DPKG_DEB}" -f "${package}" Recommends OUTPUT_VARIABLE recommends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT recommends STREQUAL "python3-nautilus")
    message(SEND_ERROR "the package recommends '${recommends}', not python3-nautilus")
endif()
execute_process(COMMAND "${DPKG_DEB}" -c "${package}" OUTPUT_VARIABLE contents)
foreach(entry "-rwxr-xr-x [^\n]* ./usr/share/kio/servicemenus/${APP_ID}.desktop"
              "-rw-r--r-- [^\n]* ./usr/share/nemo/actions/${APP_ID}.nemo_action"
              "-rw-r--r-- [^\n]* ./usr/share/Thunar/sendto/${APP_ID}.desktop"
              "-rw-r--r-- [^\n]* ./usr/share/nautilus-python/extensions/velmora_menu.py")
    if(NOT contents MATCHES "(^|\n)${entry}\n")
        message(SEND_ERROR "the package holds no ${entry}:\n${contents}")
    endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
