# Fills the Windows folder beside novareth.exe: the assets of the native
# build's game folder, an empty Save/ and README.txt. Run as
#   cmake -DHOST_GAME_DIR=... -DGAME_DIR=... -DREADME=... -P WindowsFolder.cmake
foreach(sub Data1 Data2 Data3 Map)
  if(NOT IS_DIRECTORY "${HOST_GAME_DIR}/${sub}")
    message(FATAL_ERROR "${HOST_GAME_DIR}/${sub} is missing: build the native game first "
                        "(scripts/build-windows.sh does)")
  endif()
  file(REMOVE_RECURSE "${GAME_DIR}/${sub}")
  file(COPY "${HOST_GAME_DIR}/${sub}" DESTINATION "${GAME_DIR}")
endforeach()
# Saves are the player's: none are shipped.
file(MAKE_DIRECTORY "${GAME_DIR}/Save")
configure_file("${README}" "${GAME_DIR}/README.txt" COPYONLY)
file(READ "${GAME_DIR}/README.txt" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${GAME_DIR}/README.txt" "${text}")
