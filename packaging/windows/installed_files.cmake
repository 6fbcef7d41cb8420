# What both installers put into the program's folder: TAMREL_FILE_SOURCES and, in the same
# order, TAMREL_FILE_NAMES. The NSIS setup adds its uninstaller.
include(${PROJECT_SOURCE_DIR}/docs/user_guide.cmake)
tamrel_user_guide(windows)

# The licence: the repository's own once it has one, else the text of the GPL it names.
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
    set(licence_source ${PROJECT_SOURCE_DIR}/LICENSE)
else()
    set(licence_source /usr/share/common-licenses/GPL-3)
endif()
set(TAMREL_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
configure_file(${licence_source} ${TAMREL_LICENSE} COPYONLY)

set(TAMREL_FILE_SOURCES ${TAMREL_PROGRAM} ${TAMREL_LICENSE} ${TAMREL_USER_GUIDE}
    ${PROJECT_SOURCE_DIR}/docs/window-win32.png)
set(TAMREL_FILE_NAMES tamrel.exe LICENSE.txt tamrel.html window-win32.png)
# What the installers' builds wait for.
set(TAMREL_FILE_DEPENDS tamrel ${TAMREL_PROGRAM} user_guide ${TAMREL_LICENSE} ${TAMREL_USER_GUIDE}
    ${PROJECT_SOURCE_DIR}/docs/window-win32.png)
# The installer tests check for each of them.
set(TAMREL_FILE_NAMES ${TAMREL_FILE_NAMES} CACHE INTERNAL "")
