# The release's version and date, for the manual pages, the package and the programs.
# The version is the project's; the date is that of the sources: SOURCE_DATE_EPOCH when it is
# set, otherwise the last commit's date in a git checkout, otherwise today.

set(DRAL_VERSION ${PROJECT_VERSION})

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND commit_time MATCHES "^[0-9]+$")
      set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
      set(dral_date_from_git ON)
    endif()
  endif()
endif()
# string(TIMESTAMP) takes SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP DRAL_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP DRAL_YEAR "%Y" UTC)
# The date as a Debian changelog gives it (RFC 2822).
string(TIMESTAMP DRAL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(dral_date_from_git)
  unset(ENV{SOURCE_DATE_EPOCH})
endif()
