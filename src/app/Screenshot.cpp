// korvane-screenshot FILE [X Y WIDTH HEIGHT]: saves the screen of the X
// display in DISPLAY (or the given part of it) as a PNG file. A helper of
// scripts/run.sh and of the tests in a virtual X server, where no desktop
// tool for it is installed.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: korvane-screenshot FILE [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "korvane-screenshot: no screen\n");
        return 1;
    }
    QPixmap shot = argc == 6 ? screen->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]),
                                                  std::atoi(argv[4]), std::atoi(argv[5]))
                             : screen->grabWindow(0);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "korvane-screenshot: cannot save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
