/*
 * Scans Linux's /proc/self/status word by word for one field; 0 means it was not found.
 */
#include "peak_memory.h"

#include <fstream>
#include <string>

std::size_t peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    std::size_t kilobytes = 0;
    while (status >> field) {
        if (field == "VmHWM:") {
            status >> kilobytes;
            break;
        }
    }
    return kilobytes;
}
