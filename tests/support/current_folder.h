#pragma once

#include <filesystem>
#include <string>

// Makes a fresh temporary folder holding an empty file `fileName` the process's current
// folder for the object's lifetime, then returns to the folder before and removes it.
class CurrentFolderWith {
public:
    explicit CurrentFolderWith(const std::string& fileName);
    ~CurrentFolderWith();
    CurrentFolderWith(const CurrentFolderWith&) = delete;
    CurrentFolderWith& operator=(const CurrentFolderWith&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};
