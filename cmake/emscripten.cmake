# Builds for the browser with Debian's emscripten. C++ exceptions must be on in every object
# and in the link, or a throw aborts. Test programs run under Node, whose fetch (experimental in
# Node 20) the generated modules must not take for a browser's.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
find_program(TAMREL_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TAMREL_NODE} --no-experimental-fetch)
