# check_changelog_version(CHANGELOG VERSION): stops with an error unless the changelog's newest
# entry (its first line, "handheld-games (X.Y.Z) ...") is VERSION, so that a release raised in
# project() without its changelog entry, or the other way round, is never built. Configuring
# checks desktop/changelog against the project's version; in script mode (cmake -DCHANGELOG=FILE
# -DVERSION=V -P this file) it checks the file given.
function(check_changelog_version changelog version)
  file(STRINGS ${changelog} top LIMIT_COUNT 1)
  if(NOT top MATCHES "^handheld-games \\(([^)]+)\\) ")
    message(FATAL_ERROR "${changelog}: the first line names no version: \"${top}\"")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "${changelog}: the newest entry is ${CMAKE_MATCH_1}, the project's version ${version}; "
                        "the changelog's first entry and project() in CMakeLists.txt name the release")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  check_changelog_version(${CHANGELOG} ${VERSION})
endif()
