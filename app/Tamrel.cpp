#include "app/command_line.h"
#include "platform/application.h"
#include "ui/Unit1.h"

#include "help_file.h"

#include <iostream>

int main(int argc, char* argv[]) {
    // --help and --version answer without a display.
    if (const auto exitCode = answerCommandLine({argv + 1, argv + argc}, std::cout, std::cerr))
        return *exitCode;
    TApplication application(argc, argv);
    Application->Initialize();
    Application->HelpFile = TAMREL_HELP_FILE;
    Application->IconFile = ":/tamrel.png";
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
