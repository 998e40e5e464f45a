# Imported targets for the Debian packages the games link: sdl::sdl, sdl::mixer, sdl::ttf,
# PNG::PNG and enet::enet (morkvale's network play); and sdl::image, which only the tests link, to
# hold the games' own picture readers against SDL's.
if(EMSCRIPTEN)
  # The browser: emscripten brings its own SDL 1.2 with mixer and ttf (no packages to find),
  # libpng and ENet are not to be had, and stb is Debian's (STB_INCLUDE_DIR, from the build's
  # command line, as the cross root hides the machine's headers).
  foreach(part sdl mixer ttf image)
    add_library(sdl::${part} INTERFACE IMPORTED)
  endforeach()
  find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
  return()
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL12 REQUIRED IMPORTED_TARGET sdl)
find_package(PNG REQUIRED)
# Debian's header-only stb (libstb-dev): PNG reading and TrueType rasterising on every target.
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)

add_library(sdl::sdl INTERFACE IMPORTED)
target_link_libraries(sdl::sdl INTERFACE PkgConfig::SDL12)

set(sdl_parts mixer ttf)
if(BUILD_TESTS)
  list(APPEND sdl_parts image)
endif()
foreach(part ${sdl_parts})
  string(TOUPPER ${part} PART)
  find_library(SDL_${PART}_LIBRARY NAMES SDL_${part} REQUIRED)
  add_library(sdl::${part} INTERFACE IMPORTED)
  target_link_libraries(sdl::${part} INTERFACE ${SDL_${PART}_LIBRARY} sdl::sdl)
endforeach()

# ENet (plain C, UDP): through pkg-config where its .pc file is found, else by its library.
pkg_check_modules(ENET QUIET IMPORTED_TARGET libenet)
add_library(enet::enet INTERFACE IMPORTED)
if(ENET_FOUND)
  target_link_libraries(enet::enet INTERFACE PkgConfig::ENET)
else()
  find_library(ENET_LIBRARY NAMES enet REQUIRED)
  find_path(ENET_INCLUDE_DIR enet/enet.h REQUIRED)
  target_link_libraries(enet::enet INTERFACE ${ENET_LIBRARY})
  target_include_directories(enet::enet INTERFACE ${ENET_INCLUDE_DIR})
endif()
