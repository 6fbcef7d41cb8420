# The user guide installed with the program, from the one source docs/tamrel.html: the parts
# for this platform kept, the others' dropped. Sets TAMREL_USER_GUIDE to the generated file.
#   tamrel_user_guide(windows)
function(tamrel_user_guide platform)
    set(source ${PROJECT_SOURCE_DIR}/docs/tamrel.html)
    set(guide ${PROJECT_BINARY_DIR}/docs/tamrel.html)
    set(part_filter ${PROJECT_SOURCE_DIR}/docs/platform_part.awk)
    add_custom_command(OUTPUT ${guide}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/docs
        COMMAND awk -v platform=${platform} -f ${part_filter} ${source} > ${guide}
        DEPENDS ${source} ${part_filter}
        VERBATIM)
    add_custom_target(user_guide ALL DEPENDS ${guide})
    set(TAMREL_USER_GUIDE ${guide} PARENT_SCOPE)
endfunction()
