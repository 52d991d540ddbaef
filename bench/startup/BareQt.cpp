// The yardstick for korvane's start-up: the least a Qt Widgets program does
// to show a window of korvane's size with one label in it.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(313, 217);
    QLabel label(QStringLiteral("Bare Qt"), &window);
    label.move(8, 8);
    window.show();
    return QApplication::exec();
}
