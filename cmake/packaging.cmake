# A Debian package of the installed files: `bash scripts/package.sh`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME labyrinth)
set(CPACK_PACKAGE_CONTACT "The Labyrinth developers <maintainers@users.noreply.c-seed-9fa3d917.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "A teaching program: it runs a short C program that solves a maze by
recursive backtracking, showing the listing with the row just reached, the maze
as a picture that follows every step, and the parameters of the running search.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the programs link come from dpkg-shlibdeps; what Qt loads at
# run time does not show there: its platform plugins, the dialog font and
# Qt's translations of its own dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")
# For a Wayland session; without it Qt falls back to X11.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
