# Authenticode signing with the clinic's own certificate (osslsigncode): the program, the
# setup, its uninstaller and the MSI. Without a certificate nothing is signed.
set(TAMREL_SIGN_CERTIFICATE ""
    CACHE FILEPATH "Code-signing certificate (PEM or DER, with its chain); empty: nothing is signed")
set(TAMREL_SIGN_KEY ""
    CACHE FILEPATH "Private key of the code-signing certificate (PEM or DER)")
set(TAMREL_SIGN_KEY_PASSWORD_FILE ""
    CACHE FILEPATH "File holding the password of an encrypted signing key; empty: the key is not encrypted")
set(TAMREL_SIGN_TIMESTAMP_URL ""
    CACHE STRING "RFC 3161 timestamp server for the signatures; empty: no timestamp")

# The command that signs one file into another (or in place, given the same twice), as a
# list; empty when nothing is signed.
set(TAMREL_SIGN_COMMAND "")
if(TAMREL_SIGN_CERTIFICATE OR TAMREL_SIGN_KEY)
    if(NOT EXISTS "${TAMREL_SIGN_CERTIFICATE}" OR NOT EXISTS "${TAMREL_SIGN_KEY}")
        message(FATAL_ERROR "Signing needs both TAMREL_SIGN_CERTIFICATE and TAMREL_SIGN_KEY "
            "as existing files (given: \"${TAMREL_SIGN_CERTIFICATE}\", \"${TAMREL_SIGN_KEY}\")")
    endif()
    find_program(OSSLSIGNCODE osslsigncode REQUIRED)
    set(TAMREL_SIGN_COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/sign.sh ${OSSLSIGNCODE}
        ${TAMREL_SIGN_CERTIFICATE} ${TAMREL_SIGN_KEY} ${TAMREL_SOURCE_DATE_EPOCH} ${TAMREL_CAPTION})
    if(TAMREL_SIGN_KEY_PASSWORD_FILE)
        list(APPEND TAMREL_SIGN_COMMAND --password-file=${TAMREL_SIGN_KEY_PASSWORD_FILE})
    endif()
    if(TAMREL_SIGN_TIMESTAMP_URL)
        list(APPEND TAMREL_SIGN_COMMAND --timestamp=${TAMREL_SIGN_TIMESTAMP_URL})
    endif()
endif()

# Signed, the linker's program goes to app/unsigned/, and app/tamrel.exe is its signed copy.
get_target_property(program_folder tamrel BINARY_DIR)
if(TAMREL_SIGN_COMMAND)
    set_target_properties(tamrel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${program_folder}/unsigned)
    set(TAMREL_PROGRAM ${program_folder}/tamrel.exe)
else()
    set(TAMREL_PROGRAM $<TARGET_FILE:tamrel>)
endif()
# The program as it ships, which the installer tests compare with the installed one.
set(TAMREL_PROGRAM ${TAMREL_PROGRAM} CACHE INTERNAL "")

# The certificate, key and password as they are now: a build step that every signing depends
# on compares their hash with the last one and, when it differs, removes every signed file
# before anything is signed again, so that neither a renewed certificate nor a signing that
# fails can leave a file signed the old way behind.
set(TAMREL_SIGN_STAMP ${CMAKE_CURRENT_BINARY_DIR}/signing_inputs.sha256)
set(TAMREL_SIGNED_FILES "")

# tamrel_signed(<unsigned file> <signed file> <what it waits for>...): the build step that
# makes <signed file>, and nothing there when signing fails.
function(tamrel_signed unsigned signed)
    add_custom_command(OUTPUT ${signed}
        COMMAND ${TAMREL_SIGN_COMMAND} ${unsigned} ${signed}
        DEPENDS ${unsigned} ${ARGN} ${TAMREL_SIGN_STAMP} ${CMAKE_CURRENT_SOURCE_DIR}/sign.sh
        VERBATIM)
    set(TAMREL_SIGNED_FILES ${TAMREL_SIGNED_FILES} ${signed} PARENT_SCOPE)
endfunction()

# Called once every signed file is named.
function(tamrel_signing_inputs)
    if(NOT TAMREL_SIGN_COMMAND)
        return()
    endif()
    set(inputs ${TAMREL_SIGN_CERTIFICATE} ${TAMREL_SIGN_KEY} ${TAMREL_SIGN_KEY_PASSWORD_FILE})
    add_custom_target(signing_inputs
        COMMAND ${CMAKE_COMMAND} -DSTAMP=${TAMREL_SIGN_STAMP} "-DINPUTS=${inputs}"
            "-DSIGNED=${TAMREL_SIGNED_FILES}" -P ${CMAKE_CURRENT_SOURCE_DIR}/signing_stamp.cmake
        BYPRODUCTS ${TAMREL_SIGN_STAMP}
        VERBATIM)
endfunction()

if(TAMREL_SIGN_COMMAND)
    tamrel_signed($<TARGET_FILE:tamrel> ${TAMREL_PROGRAM} tamrel)
    add_custom_target(signed_program ALL DEPENDS ${TAMREL_PROGRAM})
endif()
