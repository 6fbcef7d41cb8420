# The MSI beside the program's build folder: tamrel-<version>.msi (wixl, msitools).
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)
find_program(FAKETIME faketime REQUIRED)
set(TAMREL_MSI ${PROJECT_BINARY_DIR}/tamrel-${PROJECT_VERSION}.msi)
# The installer tests run it, and build one of a higher version.
set(TAMREL_MSI ${TAMREL_MSI} CACHE INTERNAL "")

set(TAMREL_MSI_COMPONENTS "")
set(TAMREL_MSI_COMPONENT_REFS "")
foreach(name IN LISTS TAMREL_FILE_NAMES)
    # A component keeps its code from version to version while it holds the same file.
    string(UUID guid NAMESPACE ${TAMREL_MSI_UPGRADE_CODE} NAME "component ${name}" TYPE SHA1 UPPER)
    set(shortcut "")
    if(name STREQUAL "tamrel.exe")
        set(shortcut "\n              <Shortcut Id=\"StartMenu\" Directory=\"ProgramMenuFolder\" Name=\"${TAMREL_CAPTION}\" WorkingDirectory=\"INSTALLDIR\" Advertise=\"no\"/>\n            ")
    endif()
    string(APPEND TAMREL_MSI_COMPONENTS
        "          <Component Id=\"${name}\" Guid=\"${guid}\" Win64=\"yes\">\n"
        "            <File Id=\"${name}\" Name=\"${name}\" Source=\"${name}\" KeyPath=\"yes\">${shortcut}</File>\n"
        "          </Component>\n")
    string(APPEND TAMREL_MSI_COMPONENT_REFS "      <ComponentRef Id=\"${name}\"/>\n")
endforeach()
string(UUID TAMREL_MSI_FOLDER_COMPONENT NAMESPACE ${TAMREL_MSI_UPGRADE_CODE}
    NAME "component InstallDir" TYPE SHA1 UPPER)
set(TAMREL_MSI_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/tamrel.wxs)
configure_file(tamrel.wxs.in ${TAMREL_MSI_SOURCE} @ONLY)

# What build_msi.cmake is given, with the program's path resolved.
set(settings ${CMAKE_CURRENT_BINARY_DIR}/msi_settings.cmake)
string(CONCAT settings_text
    "set(WIXL \"${WIXL}\")\n"
    "set(MSIBUILD \"${MSIBUILD}\")\n"
    "set(FAKETIME \"${FAKETIME}\")\n"
    "set(WXS \"${TAMREL_MSI_SOURCE}\")\n"
    "set(CODEPAGE_TABLE \"${CMAKE_CURRENT_SOURCE_DIR}/_ForceCodepage.idt\")\n"
    "set(UPGRADE_CODE ${TAMREL_MSI_UPGRADE_CODE})\n"
    "set(DESCRIPTION \"${TAMREL_CAPTION}\")\n"
    "set(PUBLISHER \"${TAMREL_PUBLISHER}\")\n"
    "set(SOURCES \"${TAMREL_FILE_SOURCES};${TAMREL_ICON}\")\n"
    "set(NAMES \"${TAMREL_FILE_NAMES};tamrel.ico\")\n"
    "set(EPOCH ${TAMREL_SOURCE_DATE_EPOCH})\n")
file(GENERATE OUTPUT ${settings} CONTENT "${settings_text}")
set(TAMREL_MSI_SETTINGS ${settings} CACHE INTERNAL "")

set(build_msi ${CMAKE_CURRENT_SOURCE_DIR}/build_msi.cmake)
set(TAMREL_BUILD_MSI ${build_msi} CACHE INTERNAL "")
set(unsigned_msi ${TAMREL_MSI})
if(TAMREL_SIGN_COMMAND)
    set(unsigned_msi ${CMAKE_CURRENT_BINARY_DIR}/unsigned/tamrel-${PROJECT_VERSION}.msi)
    tamrel_signed(${unsigned_msi} ${TAMREL_MSI})
endif()
add_custom_command(OUTPUT ${unsigned_msi}
    COMMAND ${CMAKE_COMMAND} -DSETTINGS=${settings} -DVERSION=${PROJECT_VERSION}
        -DOUTPUT=${unsigned_msi} -P ${build_msi}
    DEPENDS ${TAMREL_FILE_DEPENDS} ${TAMREL_ICON} ${TAMREL_MSI_SOURCE} ${settings} ${build_msi}
        ${CMAKE_CURRENT_SOURCE_DIR}/_ForceCodepage.idt
    VERBATIM)
add_custom_target(tamrel_msi ALL DEPENDS ${TAMREL_MSI})
