# The Debian package, made by CPack's DEB generator from the install rules: the same rules serve
# `cmake --install`, scripts/run and the package, so what is packaged is what runs everywhere.
# Its dependencies are computed from the binaries (dpkg-shlibdeps); what the binaries load at run
# time without linking it (Qt's platform and SVG plugins) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tillmate)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Velmar)
set(CPACK_PACKAGE_CONTACT "${TILLMATE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "program the Kx400 fiscal cash register")
# Lines of the long description (CPack keeps the line breaks; Debian wants them short).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tillmate programs the Kx400 fiscal cash register over an RS-232 serial port"
  "or a USB serial adapter. It loads the register's whole programming into a"
  "document, edits it table by table (VAT rates, departments, PLUs, operators,"
  "clients, options, heading lines), saves it as a .kxn file and sends it back."
  "It also reads and sets the register's clock and upgrades its firmware."
  ""
  "The package holds the program, tillmate-cli for scripts and the terminal,"
  "and kx400-sim, a simulated register on a pseudo-terminal.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TILLMATE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TILLMATE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# Qt's own words on its standard dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
