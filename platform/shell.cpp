#include "platform/shell.h"

#include "platform/desktop.h"

void ShellOpen(const std::string& bareName) {
    desktop().open(bareName);
}
