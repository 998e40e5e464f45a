# Imported targets for the Debian packages the games link: sdl::sdl, sdl::mixer, sdl::ttf,
# sdl::image and PNG::PNG.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL12 REQUIRED IMPORTED_TARGET sdl)
find_package(PNG REQUIRED)

add_library(sdl::sdl INTERFACE IMPORTED)
target_link_libraries(sdl::sdl INTERFACE PkgConfig::SDL12)

foreach(part mixer ttf image)
  string(TOUPPER ${part} PART)
  find_library(SDL_${PART}_LIBRARY NAMES SDL_${part} REQUIRED)
  add_library(sdl::${part} INTERFACE IMPORTED)
  target_link_libraries(sdl::${part} INTERFACE ${SDL_${PART}_LIBRARY} sdl::sdl)
endforeach()
