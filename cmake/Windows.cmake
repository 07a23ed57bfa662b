# The Windows build, cross-compiled with cmake/mingw-w64-x86_64.cmake (the
# `windows` preset). Only the game is built: the host tools that make the
# assets run on Linux, so the native build (NOVARETH_HOST_BUILD_DIR) provides
# the headers they generate and the assets copied beside novareth.exe.
#
# SDL2 and libmpg123 are static builds of Debian's own sources, made by
# scripts/build-windows.sh into the prefix on CMAKE_PREFIX_PATH.
set(NOVARETH_HOST_BUILD_DIR "${CMAKE_SOURCE_DIR}/build" CACHE PATH
    "The native build whose generated headers and game folder the Windows build uses")
if(NOT EXISTS "${NOVARETH_HOST_BUILD_DIR}/generated/map_points.h")
  message(FATAL_ERROR "${NOVARETH_HOST_BUILD_DIR} has no generated headers: build the native game "
                      "first (scripts/build-windows.sh does)")
endif()
set(NOVARETH_GENERATED_DIR ${NOVARETH_HOST_BUILD_DIR}/generated)

find_package(SDL2 CONFIG REQUIRED)
find_path(MPG123_INCLUDE_DIR mpg123.h REQUIRED)
find_library(MPG123_LIBRARY NAMES libmpg123.a mpg123 REQUIRED)
add_library(novareth_mpg123 INTERFACE)
target_include_directories(novareth_mpg123 INTERFACE ${MPG123_INCLUDE_DIR})
target_link_libraries(novareth_mpg123 INTERFACE ${MPG123_LIBRARY} shlwapi)

# SDL_MAIN_HANDLED: the game keeps its plain main(); SDL's own entry point
# is not used.
add_library(novareth_sdl2 INTERFACE)
target_link_libraries(novareth_sdl2 INTERFACE SDL2::SDL2-static)
target_compile_definitions(novareth_sdl2 INTERFACE SDL_MAIN_HANDLED)

set(NOVARETH_SOUND_LIBS novareth_sdl2 novareth_mpg123)
set(NOVARETH_PNG_LIB "")

# The program is a window program (no console) and carries its C and C++
# runtimes inside: the folder needs no DLLs.
function(novareth_windows_package target)
  target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++ -mwindows -s)
  add_custom_target(novareth_windows_folder ALL
    COMMAND ${CMAKE_COMMAND} -DHOST_GAME_DIR=${NOVARETH_HOST_BUILD_DIR}/game -DGAME_DIR=${GAME_DIR}
            -DREADME=${CMAKE_SOURCE_DIR}/cmake/windows-readme.txt
            -P ${CMAKE_SOURCE_DIR}/cmake/WindowsFolder.cmake
    COMMAND ${CMAKE_COMMAND} -E rm -f novareth-windows.zip
    COMMAND ${CMAKE_COMMAND} -E tar cf novareth-windows.zip --format=zip novareth-windows
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${target}
    COMMENT "The Windows folder and its zip")
endfunction()
