# Writes the hash of the signing inputs' contents to STAMP when it differs from the one there,
# and then first removes the SIGNED files, which were signed with the inputs as they were:
#   cmake -DSTAMP=<file> -DINPUTS=<certificate;key;password file> -DSIGNED=<file;...> \
#       -P signing_stamp.cmake
# One hash of them all: the password's is never written on its own.
set(contents "")
foreach(input IN LISTS INPUTS)
    if(EXISTS ${input})
        file(SHA256 ${input} hash)
    else()
        set(hash missing)
    endif()
    string(APPEND contents "${input} ${hash}\n")
endforeach()
string(SHA256 hash "${contents}")
set(before "")
if(EXISTS ${STAMP})
    file(READ ${STAMP} before)
endif()
if(NOT before STREQUAL hash)
    file(REMOVE ${SIGNED})
    file(WRITE ${STAMP} ${hash})
endif()
