# SPDX-License-Identifier: MIT
# Toolchain for the browser, with Debian's Emscripten. Programs built for tests run
# under node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
# Emscripten's JavaScript optimizer needs acorn, which Debian keeps outside node's own
# search path.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# As small as it can be: the page's module has no use for exceptions or run-time type
# information (a run-time error ends the program through its error report), is
# optimised for size as a whole at link time, and libc++'s strings with it rather than
# taken ready-made. It uses no WebAssembly feature that a browser of .browserslistrc
# lacks: none beyond the first version's (bulk memory, for one, came with Safari 15.1).
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti -flto -D_LIBCPP_DISABLE_EXTERN_TEMPLATE")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fno-exceptions -fno-rtti -flto")
