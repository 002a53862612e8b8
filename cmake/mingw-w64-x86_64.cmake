# Cross-compiling for 64-bit Windows with Debian's mingw-w64, the compilers
# with POSIX threads (std::thread and std::mutex need them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(alvo x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${alvo}-gcc-posix)
set(CMAKE_CXX_COMPILER ${alvo}-g++-posix)
set(CMAKE_RC_COMPILER ${alvo}-windres)
set(CMAKE_AR /usr/bin/${alvo}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${alvo}-ranlib CACHE FILEPATH "")
# Libraries and headers come from the mingw-w64 sysroot and the prefixes
# given in CMAKE_PREFIX_PATH/CMAKE_FIND_ROOT_PATH (the cross-built Qt);
# programs that run during the build come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${alvo})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
