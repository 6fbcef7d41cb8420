#include "platform/fake/fake_backend.h"
#include "platform/seam/program.h"

// The program on the fake toolkit: its window is made and shown in memory, and the event loop
// ends when no event is left, as no user gives one.
int main(int argc, char* argv[]) {
    useBackend(fakeBackend());
    return ProgramMain(argc, argv);
}
