#include "platform/application.h"
#include "ui/Unit1.h"

#include "help_file.h"

int main(int, char* argv[]) {
    TApplication application(argv[0]);
    Application->Initialize();
    Application->HelpFile = TAMREL_HELP_FILE;
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
