// korvane-plot: draws the plot of korvane-calc's report. korvane-calc runs it
// only when a plot is asked for, so that its own start pays for no drawing
// library, and hands it the curves on standard input.
//
//     korvane-plot svg|png OUTPUT < curves
//
// Exit status: 0 written, 1 OUTPUT could not be written, 2 bad arguments,
// 3 the curves could not be read or drawn.

#include <cstdio>
#include <string>
#include <string_view>

#include <QApplication>
#include <QFile>

#include "plot/PlotRenderer.h"

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const std::string_view formatName = argv[1];
    if (formatName != "svg" && formatName != "png")
        return 2;
    const auto format =
        formatName == "svg" ? korvane::plot::TImageFormat::Svg : korvane::plot::TImageFormat::Png;

    std::string input;
    char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0;)
        input.append(chunk, n);
    const auto plot = korvane::design::ParsePlot(input);
    if (!plot)
        return 3;

    // Never shows a window: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QByteArray bytes = korvane::plot::RenderPlot(*plot, format);
    if (bytes.isEmpty())
        return 3;
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return 1;
    file.close();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
