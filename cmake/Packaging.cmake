# The Debian package of the five programs and their pages: `cpack -G DEB` in a build folder, or
# `cpack -G DEB --config BUILD/CPackConfig.cmake` from anywhere. The maintainer and the homepage
# are the top-level list's DRAL_MAINTAINER and project HOMEPAGE_URL.

set(DRAL_PACKAGE dral-season-stats)
set(DRAL_PACKAGE_RELEASE 1)
set(DRAL_DEB_VERSION ${DRAL_VERSION}-${DRAL_PACKAGE_RELEASE})
set(DRAL_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${DRAL_PACKAGE})

# The copyright file and the package's changelog, filled in from packaging/.
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright
               @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in
               ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
  COMMAND ${DRAL_GZIP} -9nf -k ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
  VERBATIM)
add_custom_target(package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright
              ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${doc_dir})
# dralstat's completion, where bash-completion finds it for the prefix installed into.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/dralstat.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME dralstat)
# Tags of lintian that do not apply to a package made outside Debian, each with its reason.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ${DRAL_PACKAGE})

set(CPACK_PACKAGE_NAME ${DRAL_PACKAGE})
set(CPACK_PACKAGE_VERSION ${DRAL_VERSION})
set(CPACK_PACKAGE_CONTACT ${DRAL_MAINTAINER})
set(CPACK_PACKAGE_VENDOR ${DRAL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "season statistics of one team: game, player and pitcher programs")
set(CPACK_PACKAGE_DESCRIPTION
    "Three full-screen programs on an 80x25 text terminal keep one baseball or
softball team's season statistics: DralGame the team's games and totals,
DralPlyr the players' figures by fielding position and DralPtch the
pitchers' figures; DralMain, the home screen they return to, shows the
season at a glance and backs up, restores and starts seasons. The
command-line tool dralstat exports the data files as CSV or JSON, writes
reports and a web page with charts, checks and repairs the files, and backs
them up and restores them.")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${DRAL_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DRAL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies are read off the binaries (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
