#include "platform/seam/program.h"
#include "platform/web/dom.h"
#include "platform/web/page_string.h"
#include "platform/web/web_backend.h"

#include <string>

// The page's start: its file name stands for the program's path. The program's start returns
// to the browser without unwinding its frames (platform/web/web_application.cpp), and the
// application on ProgramMain's stack lives on; so nothing here may need cleaning up after
// ProgramMain, or the stack would be handed back from under it.
int main() {
    static std::string page = pageString(tamrel_dom_page_name());
    static char* arguments[] = {page.data(), nullptr};
    useBackend(webBackend());
    return ProgramMain(1, arguments);
}
