#include "platform/qt/qt_backend.h"
#include "platform/seam/program.h"

// Linux hands the arguments over in UTF-8 already.
int main(int argc, char* argv[]) {
    useBackend(qtBackend());
    return ProgramMain(argc, argv);
}
