# The fake backend's build, as a toolkit's dummy driver: no toolkit, no display. The layer,
# the window code and their tests build and run on it where no toolkit is installed:
#   cmake -DTAMREL_BACKEND=fake -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
set(TAMREL_BACKEND_HELP_FILE "${CMAKE_INSTALL_FULL_DATADIR}/tamrel/tamrel.html")
set(TAMREL_BACKEND_DIR ${CMAKE_CURRENT_LIST_DIR})

function(tamrel_backend_program target)
    target_sources(${target} PRIVATE ${TAMREL_BACKEND_DIR}/main.cpp)
    target_link_libraries(${target} PRIVATE tamrel::backend)
endfunction()
