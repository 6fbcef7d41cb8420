# Builds the MSI of one version from the configured WiX source (script mode, so that the
# tests can build a higher version from the same source):
#   cmake -DSETTINGS=<msi_settings.cmake> -DVERSION=1.0.0 -DOUTPUT=<file.msi> -P build_msi.cmake
#
# wixl writes the tables' strings in the build machine's code page and marks only the
# summary with the one asked for: without WINDOWS_LANGUAGE=ru (for msibuild too) and the
# database's code page set to 1251 afterwards, the Russian names come out empty, and nothing
# warns. Its summary carries the time of the build, and its cabinet the files' dates: both
# are the build's date here, so that the same sources give the same bytes.
include(${SETTINGS})
set(ENV{WINDOWS_LANGUAGE} ru)
set(ENV{TZ} UTC)
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
string(TIMESTAMP frozen_time "%Y-%m-%d %H:%M:%S" UTC)

# Per version: a major upgrade needs a new product code for each.
string(UUID product_code NAMESPACE ${UPGRADE_CODE} NAME "product ${VERSION}" TYPE SHA1 UPPER)

get_filename_component(output_name ${OUTPUT} NAME_WE)
get_filename_component(output_folder ${OUTPUT} DIRECTORY)
set(stage ${output_folder}/${output_name}.stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
# Per package: Windows Installer takes two packages with one package code for the same, so
# the code is derived from everything the package is made of, and a rebuild keeps it.
set(contents "${VERSION}")
foreach(source name IN ZIP_LISTS SOURCES NAMES)
    file(COPY_FILE ${source} ${stage}/${name})
    execute_process(COMMAND touch -d @${EPOCH} ${stage}/${name} COMMAND_ERROR_IS_FATAL ANY)
    file(SHA256 ${source} hash)
    string(APPEND contents " ${name} ${hash}")
endforeach()
foreach(source IN ITEMS ${WXS} ${CODEPAGE_TABLE})
    file(SHA256 ${source} hash)
    string(APPEND contents " ${hash}")
endforeach()
string(UUID package_code NAMESPACE ${UPGRADE_CODE} NAME "package ${contents}" TYPE SHA1 UPPER)

# Each step's output only when it fails: wixl reports every element it ignores.
macro(expect_success step)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${step} failed (${result}):\n${output}")
    endif()
endmacro()

set(msi ${stage}/${output_name}.msi)
execute_process(COMMAND ${FAKETIME} -f ${frozen_time} ${WIXL} --arch x64 -D Version=${VERSION}
        -D ProductCode=${product_code} -o ${msi} ${WXS}
    WORKING_DIRECTORY ${stage} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
expect_success(wixl)
execute_process(COMMAND ${MSIBUILD} ${msi} -i ${CODEPAGE_TABLE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
expect_success("msibuild -i")
execute_process(COMMAND ${FAKETIME} -f ${frozen_time} ${MSIBUILD} ${msi}
        -s ${DESCRIPTION} ${PUBLISHER} "x64;1049" "{${package_code}}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
expect_success("msibuild -s")
file(RENAME ${msi} ${OUTPUT})
file(REMOVE_RECURSE ${stage})
