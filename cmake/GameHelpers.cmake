# add_game_tests(NAME <target> WORKDIR <dir> SOURCES <files...> LIBS <libs...>)
# A GoogleTest program that runs headless (dummy video and audio drivers) on the virtual clock;
# every test case runs as its own process with WORKDIR as its working directory.
function(add_game_tests)
  cmake_parse_arguments(T "" "NAME;WORKDIR" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} platform_test_main GTest::gtest)
  if(NOT T_WORKDIR)
    set(T_WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  gtest_discover_tests(${T_NAME} WORKING_DIRECTORY ${T_WORKDIR} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
