# The browser build (emscripten; the `web` configure preset). The host tools
# cannot run here, so the game data comes from a native build's ready-to-play
# folder (NOVARETH_NATIVE_BUILD, by default build/; scripts/build-web.sh makes
# it first): pictures, maps and sound effects are packed into the page's data
# file. The music is not: the page renders each track from its score with our
# own synthesiser, compiled in, the first time it is played.
set(NOVARETH_NATIVE_BUILD ${CMAKE_SOURCE_DIR}/build CACHE PATH "Native build folder holding game/ and generated/")
set(NATIVE_GAME ${NOVARETH_NATIVE_BUILD}/game)
if(NOT EXISTS ${NATIVE_GAME}/Data1 OR NOT EXISTS ${NOVARETH_NATIVE_BUILD}/generated)
  message(FATAL_ERROR "The browser build takes its data from a native build: build ${NOVARETH_NATIVE_BUILD} first")
endif()

set(WEB_FLAGS -O2)

# The game's sources, copied with their Shift-JIS texts spelled as escapes:
# emscripten's compiler has no -fexec-charset (see web/sjis_tree.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SJIS_DIR ${CMAKE_BINARY_DIR}/sjis)
file(GLOB_RECURSE GAME_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
     ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
set(GAME_INPUTS)
set(GAME_COPIES)
foreach(f ${GAME_FILES})
  list(APPEND GAME_INPUTS ${CMAKE_SOURCE_DIR}/src/${f})
  list(APPEND GAME_COPIES ${SJIS_DIR}/${f})
endforeach()
add_custom_command(
  OUTPUT ${GAME_COPIES}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/sjis_tree.py ${CMAKE_SOURCE_DIR}/src ${SJIS_DIR}
  DEPENDS ${GAME_INPUTS} ${CMAKE_SOURCE_DIR}/web/sjis_tree.py
  COMMENT "Game sources with Shift-JIS texts")

set(GAME_SOURCES ${GAME_COPIES})
list(FILTER GAME_SOURCES INCLUDE REGEX "\\.cpp$")
list(REMOVE_ITEM GAME_SOURCES ${SJIS_DIR}/platform/kit_sdl.cpp
     # The replay tool's screenshots need libpng; the page has no use for them.
     ${SJIS_DIR}/app/replay.cpp)

set(GAME_HEADERS ${GAME_COPIES})
list(FILTER GAME_HEADERS INCLUDE REGEX "\\.h$")
add_executable(novareth ${GAME_SOURCES} ${GAME_HEADERS}
               ${CMAKE_SOURCE_DIR}/tools/synth/mml.cpp ${CMAKE_SOURCE_DIR}/tools/synth/render.cpp)
# The shims stand in for SDL's and mpg123's headers in the sound loader.
target_include_directories(novareth PRIVATE ${CMAKE_SOURCE_DIR}/web/shim ${SJIS_DIR}
                           ${NOVARETH_NATIVE_BUILD}/generated ${CMAKE_SOURCE_DIR}/tools/synth)
target_compile_options(novareth PRIVATE ${WEB_FLAGS} -Wall -Wextra)

# The page's data: every folder but the music, plus the scores.
set(WEB_DATA_ARGS)
foreach(sub Data1 Data3 Map)
  list(APPEND WEB_DATA_ARGS "SHELL:--preload-file ${NATIVE_GAME}/${sub}@/${sub}")
endforeach()
file(GLOB DATA2_FILES ${NATIVE_GAME}/Data2/*)
foreach(f ${DATA2_FILES})
  get_filename_component(name ${f} NAME)
  if(NOT name MATCHES "^bgm[0-9][0-9]\\.(wav|mp3)$")
    list(APPEND WEB_DATA_ARGS "SHELL:--preload-file ${f}@/Data2/${name}")
  endif()
endforeach()
file(GLOB SCORES ${CMAKE_SOURCE_DIR}/content/music/[0-9][0-9]_*.mml)
foreach(s ${SCORES})
  get_filename_component(name ${s} NAME)
  string(SUBSTRING ${name} 0 2 num)
  list(APPEND WEB_DATA_ARGS "SHELL:--preload-file ${s}@/scores/bgm${num}.mml")
endforeach()

set(WEB_LINK
  -O2
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,callMain]
  -sEXPORTED_FUNCTIONS=[_main,_kit_web_saves_written]
  -sMINIFY_HTML=0
  -sENVIRONMENT=web
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/index.html"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/novareth.js"
  ${WEB_DATA_ARGS})
target_link_options(novareth PRIVATE ${WEB_LINK})
set_target_properties(novareth PROPERTIES SUFFIX ".html" OUTPUT_NAME "index"
                      LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/index.html;${CMAKE_SOURCE_DIR}/web/novareth.js")
