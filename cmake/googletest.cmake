# GoogleTest for the tests. Native builds use Debian's libgtest-dev; a build that cannot link
# that library (a cross build, or one with another long double) compiles Debian's googletest
# sources with its own compiler and flags. tamrel_add_gtest registers a test program: each case
# as its own test natively, one run of the whole program under a cross build's emulator (wine
# or qemu start once, not once per case).
option(TAMREL_GTEST_FROM_SOURCE "Build GoogleTest from Debian's googletest sources"
    ${CMAKE_CROSSCOMPILING})
set(TAMREL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "Where the googletest sources are")

if(TAMREL_GTEST_FROM_SOURCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${TAMREL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # Their code, not ours: our warning options do not apply to it.
    foreach(library gtest gtest_main gmock gmock_main)
        target_compile_options(${library} PRIVATE -w)
    endforeach()
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

function(tamrel_add_gtest target)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${ARGN})
    endif()
endfunction()
