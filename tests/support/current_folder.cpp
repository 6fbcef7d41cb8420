#include "current_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

CurrentFolderWith::CurrentFolderWith(const QString& fileName)
    : previous_(QDir::currentPath()) {
    QFile file(folder_.filePath(fileName));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
    EXPECT_TRUE(QDir::setCurrent(folder_.path()));
}

CurrentFolderWith::~CurrentFolderWith() {
    QDir::setCurrent(previous_);
}
