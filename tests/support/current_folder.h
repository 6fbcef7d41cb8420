#pragma once

#include <QString>
#include <QTemporaryDir>

// Makes a fresh temporary folder holding an empty file `fileName` the process's current
// folder for the object's lifetime, then returns to the folder before.
class CurrentFolderWith {
public:
    explicit CurrentFolderWith(const QString& fileName);
    ~CurrentFolderWith();
    CurrentFolderWith(const CurrentFolderWith&) = delete;
    CurrentFolderWith& operator=(const CurrentFolderWith&) = delete;

private:
    QString previous_;
    QTemporaryDir folder_;
};
