#include "platform/desktop/shell.h"

#include "platform/desktop/desktop_in_use.h"
#include "platform/desktop/process_lookup.h"

void ShellOpen(const std::string& bareName) {
    desktop().open(bareName);
}

bool ShellFinds(const std::string& bareName) {
    return locateForProcess(bareName).has_value();
}
