#include "app/Tamrel.h"

#include "app/command_line.h"
#include "platform/controls/application.h"
#include "ui/Unit1.h"

#include "help_file.h"

#include <cstdio>

int ProgramMain(int argc, char* argv[]) {
    // --help and --version answer without a display.
    if (const auto answer = answerCommandLine({argv + 1, argv + argc})) {
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->error.c_str(), stderr);
        return answer->exitCode;
    }
    TApplication application(argc, argv);
    Application->Initialize();
    Application->HelpFile = TAMREL_HELP_FILE;
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
