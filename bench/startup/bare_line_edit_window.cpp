// The floor for the program's start-up: Qt's own cost of showing one window with one field.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLineEdit(&window));
    window.show();
    return QApplication::exec();
}
