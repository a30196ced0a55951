# The platform's hardening flags (fortified string and memory calls, stack protector, read-only
# relocations bound at start, position-independent executables) in every build type but Debug.
# They are taken from dpkg-buildflags where it is present, so that the programs are built as the
# platform builds its own packages; the build type keeps its own optimisation and debug flags.

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

set(dral_hardening_compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
    -Werror=format-security)
set(dral_hardening_link -Wl,-z,relro -Wl,-z,now)

find_program(DRAL_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(DRAL_DPKG_BUILDFLAGS)
if(DRAL_DPKG_BUILDFLAGS)
  function(dral_buildflags variable result)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DRAL_DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      set(${result} "" PARENT_SCOPE)
      return()
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Optimisation, debug information and file prefix maps are the build type's to choose.
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|f(file|debug|macro)-prefix-map=.*)$")
    set(${result} ${flags} PARENT_SCOPE)
  endfunction()
  dral_buildflags(CPPFLAGS cppflags)
  dral_buildflags(CXXFLAGS cxxflags)
  dral_buildflags(LDFLAGS ldflags)
  if(cppflags OR cxxflags)
    set(dral_hardening_compile ${cppflags} ${cxxflags})
  endif()
  if(ldflags)
    set(dral_hardening_link ${ldflags})
  endif()
endif()

foreach(flag ${dral_hardening_compile})
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
foreach(flag ${dral_hardening_link})
  add_link_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
