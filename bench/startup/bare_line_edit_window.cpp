// The floor for the program's start-up: Qt's own cost of showing one window with one field.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    (new QVBoxLayout(&window))->addWidget(new QLineEdit(&window));
    window.show();
    return QApplication::exec();
}
