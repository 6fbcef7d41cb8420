# Adds the flags dpkg-buildflags gives a package with every hardening feature on, with the
# source and build folders mapped away so that the binary carries neither.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(tamrel_debian_flags variable result)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${variable}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${result} "${flags}" PARENT_SCOPE)
endfunction()

tamrel_debian_flags(CPPFLAGS debian_cppflags)
tamrel_debian_flags(CXXFLAGS debian_cxxflags)
tamrel_debian_flags(LDFLAGS debian_ldflags)
# dpkg-buildflags maps the source folder; the build folder is mapped too, wherever it lies,
# so that the program carries no path of the machine it was built on.
string(APPEND CMAKE_CXX_FLAGS " ${debian_cppflags} ${debian_cxxflags}"
    " -ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_ldflags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debian_ldflags}")
