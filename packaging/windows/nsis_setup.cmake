# The setup, beside the program's build folder: tamrel-<version>-setup.exe (NSIS).
find_program(MAKENSIS makensis REQUIRED)
set(TAMREL_SETUP ${PROJECT_BINARY_DIR}/tamrel-${PROJECT_VERSION}-setup.exe)
# The installer tests run it.
set(TAMREL_SETUP ${TAMREL_SETUP} CACHE INTERNAL "")

set(TAMREL_INSTALL_FILES "")
set(TAMREL_UNINSTALL_FILES "")
foreach(source name IN ZIP_LISTS TAMREL_FILE_SOURCES TAMREL_FILE_NAMES)
    string(APPEND TAMREL_INSTALL_FILES "    File \"/oname=${name}\" \"${source}\"\n")
    string(APPEND TAMREL_UNINSTALL_FILES "    Delete \"$INSTDIR\\${name}\"\n")
endforeach()

# makensis signs the uninstaller it holds (in place), and stops when that fails: it would go
# on without the "= 0"; the setup it makes is signed by a step of its own.
set(TAMREL_NSIS_SIGNING "")
set(unsigned_setup ${TAMREL_SETUP})
set(signing_inputs "")
if(TAMREL_SIGN_COMMAND)
    list(JOIN TAMREL_SIGN_COMMAND "\" \"" sign)
    set(TAMREL_NSIS_SIGNING "!uninstfinalize '\"${sign}\" \"%1\" \"%1\"' = 0")
    set(unsigned_setup ${CMAKE_CURRENT_BINARY_DIR}/unsigned/tamrel-${PROJECT_VERSION}-setup.exe)
    set(signing_inputs ${TAMREL_SIGN_STAMP})
endif()

configure_file(tamrel.nsi.in ${CMAKE_CURRENT_BINARY_DIR}/tamrel.nsi.configured @ONLY)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/tamrel.nsi
    INPUT ${CMAKE_CURRENT_BINARY_DIR}/tamrel.nsi.configured)
add_custom_command(OUTPUT ${unsigned_setup}
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${CMAKE_CURRENT_BINARY_DIR}/tamrel.nsi
    DEPENDS ${TAMREL_FILE_DEPENDS} ${CMAKE_CURRENT_BINARY_DIR}/tamrel.nsi ${TAMREL_ICON}
        ${signing_inputs}
    VERBATIM)
if(TAMREL_SIGN_COMMAND)
    tamrel_signed(${unsigned_setup} ${TAMREL_SETUP})
endif()
add_custom_target(installer ALL DEPENDS ${TAMREL_SETUP})
