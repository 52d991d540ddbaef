// korvane-plot: draws the plot of korvane-calc's report. korvane-calc runs it
// only when a plot is asked for, so that its own start pays for no drawing
// library, hands it the curves on standard input and takes the finished
// file from its standard output, so that korvane-calc alone decides where
// and how the file is written.
//
//     korvane-plot svg|png < curves > image
//
// Exit status: 0 written, 1 standard output could not be written, 2 bad
// arguments, 3 the curves could not be read or drawn.

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QGraphicsScene>

#include "plotrender/PlotRenderer.h"

#ifndef KORVANE_PLOT_FONT_DIR
#define KORVANE_PLOT_FONT_DIR "/usr/share/fonts/truetype/liberation2"
#endif

namespace {

bool WriteAll(const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(STDOUT_FILENO, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

// A windowless platform, so that no display is needed, and fonts from one
// folder only. A third of a plot's time used to go into fontconfig reading
// its whole configuration (dozens of files of rules) and Qt listing every
// font of the system. The charts are drawn in Liberation Sans alone, which
// the package depends on, so fontconfig is handed a configuration of that
// one folder and the system's cache of it: the start no longer grows with
// the fonts a machine has. Without that folder the usual configuration
// stays.
void ChoosePlatform() {
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    if (!QDir(QStringLiteral(KORVANE_PLOT_FONT_DIR)).exists())
        return;
    static constexpr char kConfig[] = "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                      "<dir>" KORVANE_PLOT_FONT_DIR "</dir>\n"
                                      "<cachedir>/var/cache/fontconfig</cachedir>\n"
                                      "</fontconfig>\n";
    FcConfig* config = FcConfigCreate();
    if (config &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kConfig),
                                       FcFalse) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config))
        return;
    if (config)
        FcConfigDestroy(config);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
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

    ChoosePlatform();
    QApplication application(argc, argv);
    // The scene outlives the drawing and the process ends without taking
    // it apart: freeing every item one by one costs as much as a tenth of
    // the drawing, for memory the system takes back at once anyway.
    auto* scene = new QGraphicsScene;
    const QByteArray bytes = korvane::plot::RenderPlot(*plot, format, *scene);
    if (bytes.isEmpty())
        std::_Exit(3);
    std::_Exit(WriteAll(bytes) ? 0 : 1);
}
