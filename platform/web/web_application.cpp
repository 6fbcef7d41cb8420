#include "platform/web/web_application.h"

#include "platform/web/dom.h"

#include <emscripten.h>

#include <utility>

// The page's file name stands for the executable's.
ProgramPath WebApplication::initialize(std::vector<std::string> arguments) {
    tamrel_dom_start();
    return {std::move(arguments.front()), "/"};
}

// The browser runs the event loop. The program's start ends here, leaving its objects alive
// for the page's events; nothing after this line runs.
void WebApplication::run() {
    tamrel_dom_run();
    emscripten_exit_with_live_runtime();
}

// The page has shown that the program ended when its window closed.
void WebApplication::quit() {}
