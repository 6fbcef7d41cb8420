/*
 * Checks which file the desktop hands over when help is asked for: the named file if it exists,
 * otherwise one of the same name beside the program, otherwise none. A handler for file URLs takes
 * the place of the system's opener, so each test calls showHelp() and compares the recorded paths.
 */
#include "platform/qt/real_desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

namespace {

// Stands in for the desktop's opener of files: records what it is handed.
class FileOpener : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by its name at run time, so this string must match a slot that takes a
    // single QUrl.
    FileOpener() { QDesktopServices::setUrlHandler("file", this, "open"); }
    // The registration holds for the whole process, so it must end with the object that it points
    // to.
    ~FileOpener() override { QDesktopServices::unsetUrlHandler("file"); }
    FileOpener(const FileOpener&) = delete;
    FileOpener& operator=(const FileOpener&) = delete;

    QStringList opened;

public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

void createFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

class HelpViewer : public testing::Test {
protected:
    void showHelp(const QString& helpFile) { desktop.showHelp(helpFile.toStdString(), 0); }

    QTemporaryDir folder;
    FileOpener opener;
    RealDesktop desktop;
};

TEST_F(HelpViewer, OpensTheInstalledHelpFile) {
    const QString guide = folder.filePath("guide.html");
    createFile(guide);
    showHelp(guide);
    EXPECT_EQ(opener.opened, QStringList{guide});
}

// The program in its build folder, where the guide of its tree lies beside it.
TEST_F(HelpViewer, WhereTheInstalledOneIsMissingOpensTheOneBesideTheProgram) {
    // The program's folder is shared between runs, so the process id keeps simultaneous runs from
    // touching each other's file.
    const QString name =
        QStringLiteral("guide-beside-the-program-%1.html").arg(QCoreApplication::applicationPid());
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    createFile(beside);
    showHelp(folder.filePath(name));
    // This file lies outside the temporary folder, which cleans up after itself, so it has to be
    // removed by hand.
    QFile::remove(beside);
    EXPECT_EQ(opener.opened, QStringList{beside});
}

TEST_F(HelpViewer, WhereThereIsNoneHandsTheOpenerNothing) {
    showHelp(folder.filePath("missing.html"));
    // A folder exists on disk but is not a help file, so existence alone must not be enough.
    showHelp(folder.path());
    EXPECT_EQ(opener.opened, QStringList{});
}

} // namespace

#include "help_viewer_test.moc"
