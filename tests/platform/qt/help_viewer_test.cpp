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

    // The guide the build puts beside the program (here the test program), and where the
    // installed one of the same name would be.
    QString guideBesideTheProgram() {
        beside = QDir(QCoreApplication::applicationDirPath()).filePath(guideName);
        createFile(beside);
        return beside;
    }
    QString installedGuide() const { return folder.filePath(guideName); }
    void TearDown() override {
        if (!beside.isEmpty())
            QFile::remove(beside);
    }

    const QString guideName =
        QStringLiteral("guide-beside-the-program-%1.html").arg(QCoreApplication::applicationPid());
    QString beside;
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
    const QString own = guideBesideTheProgram();
    showHelp(installedGuide());
    EXPECT_EQ(opener.opened, QStringList{own});
}

// Once the package is installed too, the build's program still shows its own build's guide.
TEST_F(HelpViewer, OpensTheOneBesideTheProgramBeforeTheInstalledOne) {
    const QString own = guideBesideTheProgram();
    createFile(installedGuide());
    showHelp(installedGuide());
    EXPECT_EQ(opener.opened, QStringList{own});
}

TEST_F(HelpViewer, WhereThereIsNoneHandsTheOpenerNothing) {
    showHelp(folder.filePath("missing.html"));
    // A folder exists on disk but is not a help file, so existence alone must not be enough.
    showHelp(folder.path());
    EXPECT_EQ(opener.opened, QStringList{});
}

} // namespace

#include "help_viewer_test.moc"
