# Debian package.
# `cpack -G DEB` in the build directory makes velmora_<version>_<arch>.deb for /usr.
# It carries whatever `cmake --install` lays out: the program, the desktop
# files, the file managers' menus, the man page (made with Debian's scdoc at
# build time) and the shell completions.

# Debian packages carry their licence as /usr/share/doc/<package>/copyright.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "clean up file names so Windows file systems accept them")
# Debian wants the long description wrapped; CPack indents each line.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Velmora cleans up the names of the entries of one folder so that Windows\n"
    "file systems accept them as well as Linux ones. It lists every entry whose\n"
    "name would break there (reserved characters, control characters, trailing\n"
    "dots and spaces, Unicode compatibility forms, typographic quotes, untidy\n"
    "spacing) and renames them in place with one click, with a coloured log of\n"
    "every outcome. It never deletes, copies, moves out or overwrites anything.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Velmora developers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps derives Depends from the libraries the program links (Qt 6
# Widgets, Gui and Core, ICU, the C++ runtime); on Debian 12 libqt6gui6 also
# carries the xcb platform plugin, so nothing else is needed to start.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Nautilus loads the menu's Python extension only through nautilus-python.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS python3-nautilus)

include(CPack)
