# The fuzz targets: fuzz/<game>/<reader>.cpp is the target <game>_<reader>, linked with <game>_lib.
# Read by the fuzzing build (fuzz/) and by the replay tests of the normal build (tests/fuzz/).
set(FUZZ_TARGETS
  quarn_language_pack quarn_config quarn_records quarn_wall_set quarn_picture quarn_sound quarn_font
  brenvik_save_game brenvik_card_picture
  morkvale_client_config morkvale_palette morkvale_strings morkvale_tiles morkvale_level_map morkvale_font
  platform_key_file platform_recording platform_picture
  morkvale_client_messages morkvale_server_packets morkvale_handshake morkvale_recording)

# fuzz_target_parts(TARGET GAME_VAR SOURCE_VAR): the game and the source file of a target.
function(fuzz_target_parts target game_var source_var)
  string(REGEX MATCH "^[a-z]+" game ${target})
  string(REGEX REPLACE "^[a-z]+_(.*)$" "\\1" reader ${target})
  set(${game_var} ${game} PARENT_SCOPE)
  set(${source_var} ${CMAKE_SOURCE_DIR}/fuzz/${game}/${reader}.cpp PARENT_SCOPE)
endfunction()

# fuzz_target_library(GAME LIB_VAR): the library a target links: its game's, or the platform
# itself for the file every game reads through it (keys.cfg).
function(fuzz_target_library game lib_var)
  if(game STREQUAL platform)
    set(${lib_var} platform PARENT_SCOPE)
  else()
    set(${lib_var} ${game}_lib PARENT_SCOPE)
  endif()
endfunction()

# What every target shares (fuzz/fuzz_check.*) and the fonts made by our own code
# (fuzz/made_font.*), built in each tree that builds targets.
function(add_fuzz_check)
  add_library(fuzz_check STATIC ${CMAKE_SOURCE_DIR}/fuzz/fuzz_check.cpp ${CMAKE_SOURCE_DIR}/fuzz/made_font.cpp)
  target_include_directories(fuzz_check PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# Seed corpora: fuzz/seeds/<target>/ in the build tree, copied from the generated game data and
# written by the games' own writers (the files the games write rather than read from the data).
set(FUZZ_SEED_DIR ${CMAKE_BINARY_DIR}/fuzz/seeds)
set(FUZZ_REGRESSION_DIR ${CMAKE_SOURCE_DIR}/fuzz/regressions)
set(FUZZ_SEED_STAMP ${FUZZ_SEED_DIR}/.stamp)
function(add_fuzz_seeds)
  add_executable(fuzz_seed_writer ${CMAKE_SOURCE_DIR}/fuzz/seed_writer.cpp)
  target_link_libraries(fuzz_seed_writer PRIVATE quarn_lib brenvik_lib morkvale_lib fuzz_check)
  add_custom_command(
    OUTPUT ${FUZZ_SEED_STAMP}
    COMMAND fuzz_seed_writer ${GAME_DATA_DIR} ${FUZZ_SEED_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${FUZZ_SEED_STAMP}
    DEPENDS fuzz_seed_writer gamedata ${GAME_DATA_DIR}/.stamp
    COMMENT "Writing the fuzz targets' seed corpora")
  add_custom_target(fuzz_seeds ALL DEPENDS ${FUZZ_SEED_STAMP})
endfunction()
