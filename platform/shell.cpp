/*
 * Hands opening to the desktop in use and reduces the process lookup to yes or no.
 */
#include "platform/shell.h"

#include "platform/desktop_in_use.h"
#include "platform/process_lookup.h"

void ShellOpen(const std::string& bareName) {
    desktop().open(bareName);
}

bool ShellFinds(const std::string& bareName) {
    return locateForProcess(bareName).has_value();
}
