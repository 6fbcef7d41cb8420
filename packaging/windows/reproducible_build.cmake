# The same commit gives the same bytes, wherever and whenever it is built: no link time in
# the program's header, and one date for whatever must carry one (the MSI's summary and the
# dates of the files in its cabinet, a signature's time).
target_link_options(tamrel PRIVATE -Wl,--no-insert-timestamp)

# SOURCE_DATE_EPOCH as the build is given it, else the time of the commit being built.
set(TAMREL_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(TAMREL_SOURCE_DATE_EPOCH STREQUAL "")
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE TAMREL_SOURCE_DATE_EPOCH
            OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET)
    endif()
endif()
if(NOT TAMREL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    string(TIMESTAMP TAMREL_SOURCE_DATE_EPOCH "%s" UTC)
    message(STATUS "Neither SOURCE_DATE_EPOCH nor a git commit: the MSI and any signature "
        "are dated now, so a later build will differ from this one")
endif()
# The reproducibility test gives a second build the same date.
set(TAMREL_BUILD_DATE_EPOCH ${TAMREL_SOURCE_DATE_EPOCH} CACHE INTERNAL "")
