/*
 * Notes the current folder before entering the new one, so the destructor can go back there first.
 */
#include "current_folder.h"

#include <fstream>
#include <random>

namespace fs = std::filesystem;

CurrentFolderWith::CurrentFolderWith(const std::string& fileName)
    : previous_(fs::current_path()) {
    std::random_device random;
    // create_directory returns false for a taken name, and another number is drawn.
    do
        folder_ = fs::temp_directory_path() / ("tamrel-current-" + std::to_string(random()));
    while (!fs::create_directory(folder_));
    std::ofstream(folder_ / fileName).flush();
    fs::current_path(folder_);
}

CurrentFolderWith::~CurrentFolderWith() {
    std::error_code error;
    fs::current_path(previous_, error);
    fs::remove_all(folder_, error);
}
