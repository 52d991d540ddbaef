// Any bytes read as a measured impedance file, from the text and from a file
// (memfd) through the bounded reader, which must agree. An accepted file
// holds exactly one point per line that is neither blank nor a comment
// (split here by a plain splitter of its own), each with a rising frequency
// above 0, finite values, a magnitude above 0 and a phase within +-90; its
// points written back as shortest round-trip numbers read back the same, to
// the same coil; Z is the point itself at each point and finite from DC to
// far above. A refused file is refused at a line that exists, and the lines
// before it are refused by nothing but their number of points.

#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "impedancefile/ImpedanceFile.h"

namespace {

using namespace korvane::impedancefile;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

bool DataLine(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return false;
    const char c = line[start];
    // A lone CR is a CR LF's, not a field.
    return !(c == '*' || c == '#' || c == ';' || (c == '\r' && start + 1 == line.size()));
}

void Require(bool condition) {
    if (!condition)
        std::abort();
}

std::string Text(double value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

bool SameCoil(const TCoil& a, const TCoil& b) {
    return a.Re_ohm == b.Re_ohm && a.Le_uH == b.Le_uH && a.R2_ohm == b.R2_ohm && a.L2_uH == b.L2_uH;
}

bool SameRead(const TReadImpedance& a, const TReadImpedance& b) {
    if (a.error || b.error)
        return a.error == b.error;
    return std::equal(a.curve->Points().begin(), a.curve->Points().end(), b.curve->Points().begin(),
                      b.curve->Points().end()) &&
           SameCoil(a.curve->Coil(), b.curve->Coil());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TReadImpedance read = ParseImpedance(text);
    Require(read.curve.has_value() != read.error.has_value());
    const std::vector<std::string_view> lines = Lines(text);

    // The reader of files agrees with the reader of texts.
    const int fd = memfd_create("impedance", MFD_CLOEXEC);
    if (fd >= 0) {
        Require(write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
        Require(SameRead(read, ReadImpedanceFile("/proc/self/fd/" + std::to_string(fd))));
        close(fd);
    }

    if (read.error) {
        Require(!read.error->problem.empty() && read.error->line <= lines.size());
        if (read.error->line > 0) {
            std::size_t before = 0;
            for (std::size_t i = 0; i + 1 < read.error->line; ++i)
                before += lines[i].size() + 1;
            const TReadImpedance prefix = ParseImpedance(text.substr(0, before));
            Require(!prefix.error || prefix.error->line == 0);
        }
        return 0;
    }

    const TImpedanceCurve& curve = *read.curve;
    const auto points = curve.Points();
    std::size_t dataLines = 0;
    for (const std::string_view line : lines)
        dataLines += DataLine(line) ? 1 : 0;
    Require(points.size() == dataLines && points.size() >= 2 && lines.size() <= kMaxLines);
    std::string back;
    double previous = 0;
    for (const TImpedancePoint& p : points) {
        Require(std::isfinite(p.f_Hz) && p.f_Hz > previous && std::isfinite(p.magnitude_ohm) &&
                p.magnitude_ohm > 0 && std::abs(p.phase_deg) <= 90);
        Require(curve.Polar(p.f_Hz) == p);
        previous = p.f_Hz;
        back += Text(p.f_Hz) + " " + Text(p.magnitude_ohm) + " " + Text(p.phase_deg) + "\n";
    }
    Require(SameRead(read, ParseImpedance(back)));

    const TCoil& coil = curve.Coil();
    for (const double value : {coil.Re_ohm, coil.Le_uH, coil.R2_ohm, coil.L2_uH})
        Require(std::isfinite(value) && value >= 0);
    std::vector<double> at{0.0, points.front().f_Hz / 2, points[1].f_Hz * 0.999};
    // Above: wherever the coil's own terms stay finite.
    for (const double f : {points.back().f_Hz * 1.5, points.back().f_Hz * 1e6})
        if (std::isfinite(coil.Re_ohm + coil.R2_ohm + f * 7 * (coil.Le_uH + coil.L2_uH) * 1e-6))
            at.push_back(f);
    for (const double f : at) {
        const std::complex<double> z = curve.At(f);
        Require(std::isfinite(z.real()) && std::isfinite(z.imag()));
    }
    return 0;
}
