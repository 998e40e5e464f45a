# A cross build gets the asset generator built for the build machine, as the imported program
# `assetgen`: the data files are the same bytes whichever target the games are built for, and a
# cross compiler without an emulator could not run a generator built for the target.
#
# The generator is built while this tree configures, so it exists before any build step needs
# it; a change to its sources configures the tree again, which brings it up to date.
set(HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
set(HOST_ASSETGEN ${HOST_TOOLS_DIR}/assets/assetgen)

file(GLOB_RECURSE HOST_ASSETGEN_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/assets/*.cpp ${CMAKE_SOURCE_DIR}/assets/*.h ${CMAKE_SOURCE_DIR}/assets/CMakeLists.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HOST_ASSETGEN_SOURCES})

# The toolchain file points pkg-config at the target's libraries and CMake names the cross
# compiler in CXX; the host build must see neither.
set(HOST_ENV ${CMAKE_COMMAND} -E env --unset=PKG_CONFIG_SYSROOT_DIR --unset=PKG_CONFIG_LIBDIR
             --unset=CC --unset=CXX)
if(NOT EXISTS ${HOST_TOOLS_DIR}/CMakeCache.txt)
  execute_process(
    COMMAND ${HOST_ENV} ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${HOST_TOOLS_DIR}
            -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF -DSANITIZE=OFF
            -DWERROR=${WERROR}
    OUTPUT_QUIET
    RESULT_VARIABLE host_configure)
  if(NOT host_configure EQUAL 0)
    message(FATAL_ERROR "Could not configure the host build of the asset generator in ${HOST_TOOLS_DIR}")
  endif()
endif()
message(STATUS "Building the asset generator for the build machine")
cmake_host_system_information(RESULT host_cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${HOST_ENV} ${CMAKE_COMMAND} --build ${HOST_TOOLS_DIR} --target assetgen --parallel ${host_cores}
                RESULT_VARIABLE host_build)
if(NOT host_build EQUAL 0)
  message(FATAL_ERROR "Could not build the host asset generator in ${HOST_TOOLS_DIR}")
endif()

add_executable(assetgen IMPORTED GLOBAL)
set_target_properties(assetgen PROPERTIES IMPORTED_LOCATION ${HOST_ASSETGEN})
