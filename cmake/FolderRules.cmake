# Which folder may include from which: dependencies point down (a game onto platform/, a game's
# subfolder onto the shared folder below it), never sideways between games nor up.
#
# Included from the top CMakeLists.txt:
#   forbid_includes(FOLDER <dir> PREFIXES <include prefixes...> [EXCEPT <include prefixes...>])
#     no file under <dir> (relative to the source root) may #include "<prefix>..." unless the
#     path also starts with one of the EXCEPT prefixes;
#   add_folder_rules(<target>...)
#     a target `folder_rules` that checks every rule on each build, and the given targets built
#     only after it passes.
# Run as a script (cmake -P) by that target, with ROOT and RULES (the registered rules).

set(FOLDER_RULES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(forbid_includes)
  cmake_parse_arguments(R "" "FOLDER" "PREFIXES;EXCEPT" ${ARGN})
  if(NOT R_FOLDER OR NOT R_PREFIXES)
    message(FATAL_ERROR "forbid_includes needs FOLDER and PREFIXES")
  endif()
  # One rule as folder|prefix,prefix|except,except (lists inside a list).
  string(REPLACE ";" "," prefixes "${R_PREFIXES}")
  string(REPLACE ";" "," except "${R_EXCEPT}")
  set_property(GLOBAL APPEND PROPERTY FOLDER_RULES "${R_FOLDER}|${prefixes}|${except}")
endfunction()

function(add_folder_rules)
  get_property(rules GLOBAL PROPERTY FOLDER_RULES)
  string(REPLACE ";" "&" rules "${rules}")
  add_custom_target(folder_rules
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DRULES=${rules}" -P ${FOLDER_RULES_SCRIPT}
    COMMENT "Checking which folder includes from which"
    VERBATIM)
  foreach(target ${ARGN})
    if(TARGET ${target})
      add_dependencies(${target} folder_rules)
    endif()
  endforeach()
endfunction()

# The rules: the games stand side by side on platform/; brenvik's duels and its shell both stand
# on brenvik/kit/, which stands on platform/ alone.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  forbid_includes(FOLDER platform PREFIXES quarn/ brenvik/ morkvale/)
  forbid_includes(FOLDER quarn PREFIXES brenvik/ morkvale/)
  forbid_includes(FOLDER brenvik PREFIXES quarn/ morkvale/)
  forbid_includes(FOLDER morkvale PREFIXES quarn/ brenvik/)
  forbid_includes(FOLDER brenvik/duel PREFIXES brenvik/ EXCEPT brenvik/duel/ brenvik/kit/)
  forbid_includes(FOLDER brenvik/kit PREFIXES brenvik/ EXCEPT brenvik/kit/)
endif()

# Script mode: read every source file of each ruled folder and report each forbidden include.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(SET CMP0007 NEW)  # keep the empty EXCEPT field of a rule
  string(REPLACE "&" ";" rules "${RULES}")
  set(broken "")
  foreach(rule ${rules})
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(GET parts 1 prefixes)
    list(LENGTH parts count)
    set(except "")
    if(count GREATER 2)
      list(GET parts 2 except)
    endif()
    string(REPLACE "," ";" prefixes "${prefixes}")
    string(REPLACE "," ";" except "${except}")
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(file ${files})
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
        set(allowed TRUE)
        foreach(prefix ${prefixes})
          string(FIND "${included}" "${prefix}" at)
          if(at EQUAL 0)
            set(allowed FALSE)
          endif()
        endforeach()
        foreach(prefix ${except})
          string(FIND "${included}" "${prefix}" at)
          if(at EQUAL 0)
            set(allowed TRUE)
          endif()
        endforeach()
        if(NOT allowed)
          file(RELATIVE_PATH shown ${ROOT} ${file})
          string(APPEND broken "  ${shown} includes \"${included}\" (not allowed in ${folder}/)\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(broken)
    message(FATAL_ERROR "Includes that point the wrong way:\n${broken}")
  endif()
endif()
