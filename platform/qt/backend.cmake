# The Qt backend's build: its toolkit, where the program looks for its help file, and how the
# program is made (entry point, icon resource).
find_package(Qt6 REQUIRED COMPONENTS Widgets)

set(TAMREL_BACKEND_HELP_FILE "${CMAKE_INSTALL_FULL_DATADIR}/tamrel/tamrel.html")
set(TAMREL_BACKEND_DIR ${CMAKE_CURRENT_LIST_DIR})

function(tamrel_backend_program target)
    target_sources(${target} PRIVATE ${TAMREL_BACKEND_DIR}/main.cpp)
    target_link_libraries(${target} PRIVATE tamrel::backend)
    # The window's icon travels inside the program, as the same picture the desktop entry
    # shows (QtForm::useProgramIconOnceShown names it).
    set(window_icon ${PROJECT_SOURCE_DIR}/packaging/tamrel-48.png)
    set_source_files_properties(${window_icon} PROPERTIES QT_RESOURCE_ALIAS tamrel.png)
    qt_add_resources(${target} window_icon PREFIX / FILES ${window_icon})
endfunction()
