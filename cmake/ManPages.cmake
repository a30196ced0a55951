# The manual pages: each man/<page>.1 carries @DRAL_VERSION@ and @DRAL_DATE@ in its .TH line;
# the build fills them in (build/man/<page>.1, for `man -l`) and compresses the installed copy.

function(dral_man_pages)
  find_program(DRAL_GZIP gzip REQUIRED)
  mark_as_advanced(DRAL_GZIP)
  set(pages)
  foreach(page ${ARGN})
    set(source ${CMAKE_SOURCE_DIR}/man/${page})
    set(filled ${CMAKE_BINARY_DIR}/man/${page})
    configure_file(${source} ${filled} @ONLY)
    # -n: no name or time stamp in the header, so that the same page gives the same bytes.
    add_custom_command(OUTPUT ${filled}.gz
      COMMAND ${DRAL_GZIP} -9nf -k ${filled}
      DEPENDS ${filled}
      COMMENT "Compressing the manual page ${page}"
      VERBATIM)
    list(APPEND pages ${filled}.gz)
  endforeach()
  add_custom_target(man_pages ALL DEPENDS ${pages})
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
