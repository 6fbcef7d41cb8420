#include "platform/program.h"
#include "platform/qt/qt_backend.h"

// Linux hands the arguments over in UTF-8 already.
int main(int argc, char* argv[]) {
    useBackend(qtBackend());
    return ProgramMain(argc, argv);
}
