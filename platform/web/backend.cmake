# The web backend's build: the program compiled to WebAssembly and written, with its script
# and the user guide, into one page that needs nothing else: ${CMAKE_BINARY_DIR}/tamrel.html.
# The WebAssembly travels in it compressed (gzip, then base64), and the page unpacks it.
if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "The web backend is built with emscripten: make web")
endif()

# The guide travels inside the page; help opens it.
set(TAMREL_BACKEND_HELP_FILE "tamrel.html")
set(TAMREL_BACKEND_DIR ${CMAKE_CURRENT_LIST_DIR})
find_program(TAMREL_PYTHON NAMES python3 REQUIRED)

# What the page calls in the program (page_events.cpp), besides its start.
set(page_calls focus_arrived key_typed button_key button_click tab menu_click context_help)
list(TRANSFORM page_calls PREPEND _tamrel_)
list(JOIN page_calls "," page_calls)
set(TAMREL_PAGE_EXPORTS _main,_malloc,_free,${page_calls})

function(tamrel_backend_program target)
    target_sources(${target} PRIVATE ${TAMREL_BACKEND_DIR}/main.cpp)
    target_link_libraries(${target} PRIVATE tamrel::backend)
    # A message box suspends the running call until it is closed (Asyncify). Only the calls on
    # the way from the page's events to the box are rewritten for it: the handlers, the layer's
    # dispatch and focus rules, std::function's calls, and the calls that catch exceptions
    # (invoke_*). The core never shows a box, and stays as it is.
    set(on_the_way_to_a_box
        main ProgramMain* tamrel_* TForm1::Button* TForm1::LabeledEdit* TForm1::N*
        TForm1::FormCreate* TForm1::fieldHint* TForm1::filterKey* *Handler*operator*
        *TForm::* *TWinControl::SetFocus* *TWinControl::FocusArrived* *TButton::*
        *TLabeledEdit::KeyTyped* *TMenuItem::Click* *TApplication::* *FocusRules::* Dispatch*
        ShowMessage* showModalMessage* *DomFocusable* *WebDesktop::*
        *mgfn-shared*TForm1::*
        *WebForm::* std::__2::function*operator* std::__2::__function::__func*operator*
        std::__2::__function::__value_func*operator*)
    list(JOIN on_the_way_to_a_box "','" only)
    target_link_options(${target} PRIVATE
        -sASYNCIFY
        "-sASYNCIFY_IMPORTS=['tamrel_dom_message','invoke_*']"
        "-sASYNCIFY_ONLY=['${only}']"
        -sEXPORTED_FUNCTIONS=${TAMREL_PAGE_EXPORTS}
        -sENVIRONMENT=web
        -sFILESYSTEM=0
        -sMALLOC=emmalloc
        -sSUPPORT_LONGJMP=0
        -sDYNAMIC_EXECUTION=0
        -sTEXTDECODER=2
        -sINCOMING_MODULE_JS_API=[instantiateWasm]
        -sINITIAL_MEMORY=1048576
        -sTOTAL_STACK=262144
        -sALLOW_MEMORY_GROWTH
        -Oz)
    # The window as the program makes it, written into the page.
    set(wasm $<TARGET_FILE_DIR:${target}>/${target}.wasm)
    set(window ${CMAKE_CURRENT_BINARY_DIR}/${target}_window.html)
    add_custom_command(OUTPUT ${window}
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${TAMREL_BACKEND_DIR}/window_markup.js
            $<TARGET_FILE:${target}> ${wasm} > ${window}
        DEPENDS ${target} ${TAMREL_BACKEND_DIR}/window_markup.js
        COMMENT "Writing the window's markup")
    # The guide's parts for every platform, none of those for a desktop system.
    include(${PROJECT_SOURCE_DIR}/docs/user_guide.cmake)
    tamrel_user_guide(web)
    set(page ${CMAKE_BINARY_DIR}/tamrel.html)
    add_custom_command(OUTPUT ${page}
        COMMAND ${TAMREL_PYTHON} ${TAMREL_BACKEND_DIR}/write_page.py
            --template ${TAMREL_BACKEND_DIR}/page.html
            --window ${window}
            --script $<TARGET_FILE:${target}>
            --program ${wasm}
            --guide ${TAMREL_USER_GUIDE}
            --version ${PROJECT_VERSION}
            --output ${page}
        DEPENDS ${target} ${window} ${TAMREL_BACKEND_DIR}/write_page.py
            ${TAMREL_BACKEND_DIR}/page.html ${TAMREL_USER_GUIDE}
        COMMENT "Writing the page tamrel.html")
    # The same page as a site a web server offers, to be installed and used offline.
    find_program(TAMREL_RSVG_CONVERT NAMES rsvg-convert REQUIRED)
    set(site ${CMAKE_BINARY_DIR}/site)
    set(icon ${PROJECT_SOURCE_DIR}/packaging/tamrel.svg)
    set(site_files index.html manifest.webmanifest service-worker.js icon-192.png icon-512.png)
    list(TRANSFORM site_files PREPEND ${site}/)
    add_custom_command(OUTPUT ${site_files}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
        COMMAND ${TAMREL_RSVG_CONVERT} -w 192 -h 192 -o ${site}/icon-192.png ${icon}
        COMMAND ${TAMREL_RSVG_CONVERT} -w 512 -h 512 -o ${site}/icon-512.png ${icon}
        COMMAND ${TAMREL_PYTHON} ${TAMREL_BACKEND_DIR}/write_site.py --page ${page}
            --worker ${TAMREL_BACKEND_DIR}/service-worker.js --version ${PROJECT_VERSION}
            --folder ${site}
        DEPENDS ${page} ${icon} ${TAMREL_BACKEND_DIR}/write_site.py
            ${TAMREL_BACKEND_DIR}/service-worker.js
        COMMENT "Writing the site build-web/site")
    add_custom_target(${target}_page ALL DEPENDS ${page} ${site_files})
endfunction()
