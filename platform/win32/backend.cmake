# The Win32 backend's build: where the program looks for its help file, and how the program is
# made (entry point, one executable without DLLs, its resources).

# Windows programs are installed wherever the user chooses: a relative path is the program's
# folder.
set(TAMREL_BACKEND_HELP_FILE "tamrel.html")
set(TAMREL_BACKEND_DIR ${CMAKE_CURRENT_LIST_DIR})

function(tamrel_backend_program target)
    target_sources(${target} PRIVATE ${TAMREL_BACKEND_DIR}/main.cpp)
    target_link_libraries(${target} PRIVATE tamrel::backend)
    # One executable that needs no DLL beyond Windows' own.
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    # Unicode from the entry point on: wmain is given the arguments in UTF-16.
    target_link_options(${target} PRIVATE -municode -static-libgcc -static-libstdc++ -static
        $<$<CONFIG:Release>:-s>)
    # The Windows resources (manifest, version, icon) are attached to the program there.
    set(windows_packaging ${PROJECT_SOURCE_DIR}/packaging/windows)
    if(EXISTS ${windows_packaging}/CMakeLists.txt)
        add_subdirectory(${windows_packaging} ${CMAKE_BINARY_DIR}/packaging/windows)
    endif()
endfunction()
