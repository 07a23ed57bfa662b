# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (GCC, the posix
# thread model: the win32 one has no std::thread or std::mutex). Used by the
# `windows` preset and to build SDL2 and mpg123 for it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NOVARETH_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NOVARETH_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NOVARETH_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${NOVARETH_MINGW}-windres)

# Libraries and headers come only from the mingw sysroot and the prefix the
# Windows libraries were built into (CMAKE_PREFIX_PATH); programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${NOVARETH_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The prefix holding the Windows builds of SDL2 and mpg123 counts as part of
# the target system.
if(CMAKE_PREFIX_PATH)
  list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
endif()
