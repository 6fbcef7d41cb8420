#include "app/Tamrel.h"

// Linux hands the arguments over in UTF-8 already.
int main(int argc, char* argv[]) {
    return runTamrel(argc, argv);
}
