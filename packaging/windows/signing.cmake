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

# The command that signs one file in place, as a list; empty when nothing is signed.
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

# The program is signed after each link, by a command CMake wants in the folder that makes
# the program: added there once that folder has been read, with the command as it is now.
if(TAMREL_SIGN_COMMAND)
    get_target_property(program_folder tamrel SOURCE_DIR)
    set(quoted_command "")
    foreach(word IN LISTS TAMREL_SIGN_COMMAND)
        string(APPEND quoted_command " [==[${word}]==]")
    endforeach()
    cmake_language(EVAL CODE "
        cmake_language(DEFER DIRECTORY [==[${program_folder}]==] CALL
            add_custom_command TARGET tamrel POST_BUILD
                COMMAND ${quoted_command} $<TARGET_FILE:tamrel>
                VERBATIM)")
endif()
