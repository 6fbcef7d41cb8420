#include "platform/seam/program.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_backend.h"

#include <string>
#include <vector>

// Windows hands the arguments over in UTF-16 (-municode): no code page narrows them on the way.
int wmain(int argc, wchar_t* argv[]) {
    useBackend(win32Backend());
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(narrow(argv[i]));
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return ProgramMain(argc, pointers.data());
}
