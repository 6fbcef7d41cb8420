# Reads debian/changelog, the Debian changelog, into
#   TAMREL_APPSTREAM_RELEASES  the AppStream <releases> element, newest release first
#   TAMREL_RELEASE_DATE        the newest entry's date, 2026-12-22
# and stops the configuration when the newest entry's version is not PROJECT_VERSION, so
# that the package, its changelog and its metainfo always name the same release.
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set(releases_script ${PROJECT_SOURCE_DIR}/packaging/appstream_releases.awk)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog} ${releases_script})

find_program(AWK awk REQUIRED)
execute_process(COMMAND ${AWK} -f ${releases_script} ${changelog}
    OUTPUT_VARIABLE TAMREL_APPSTREAM_RELEASES
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" newest
    "${TAMREL_APPSTREAM_RELEASES}")
if(NOT newest)
    message(FATAL_ERROR "${changelog} holds no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "the newest entry of ${changelog} is version ${CMAKE_MATCH_1}, "
        "but the project's version is ${PROJECT_VERSION}: add an entry for it")
endif()
set(TAMREL_RELEASE_DATE ${CMAKE_MATCH_2})
