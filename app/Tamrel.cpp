#include "app/Tamrel.h"

#include "app/command_line.h"
#include "platform/controls/application.h"
#include "ui/Unit1.h"

#include "help_file.h"

#include <cstdio>

namespace {

// An answer that could not all be written (a full disk, a closed file) is a failure.
int say(const CommandLineAnswer& answer) {
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.error.c_str(), stderr);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return answer.exitCode;
    // No printf and no strerror: their formatting and tables would add kilobytes to the page,
    // which runs this code too.
    std::fputs("tamrel: cannot write to standard output\n", stderr);
    return 1;
}

} // namespace

int ProgramMain(int argc, char* argv[]) {
    // --help and --version answer without a display.
    if (const auto answer = answerCommandLine({argv + 1, argv + argc}))
        return say(*answer);
    TApplication application(argc, argv);
    Application->Initialize();
    Application->HelpFile = TAMREL_HELP_FILE;
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
