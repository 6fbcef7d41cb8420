#include "platform/program.h"
#include "platform/web/dom.h"
#include "platform/web/page_string.h"
#include "platform/web/web_backend.h"

#include <string>

// The page's start: its file name stands for the program's path.
int main() {
    useBackend(webBackend());
    std::string page = pageString(tamrel_dom_page_name());
    char* arguments[] = {page.data(), nullptr};
    return ProgramMain(1, arguments);
}
