/*
 * Turns analyser text into a validated curve that can be evaluated at any frequency from DC up.
 * ParseImpedance and ReadImpedanceFile cut the input into lines and pass each to a Parser, which
 * stops at the first problem. Its Finish then hands over either that error or a TImpedanceCurve
 * built from the collected points. The constructor runs FitCoil once, so later queries only read
 * the stored points and coil. Polar picks the held, interpolated or modelled stretch, and At
 * converts its result to a complex value. The interpolation and the fit rely on the order and
 * ranges the Parser has enforced.
 */
#include "impedancefile/ImpedanceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/TerminalText.h"

namespace korvane::impedancefile {

namespace {

using Complex = std::complex<double>;

constexpr double kPi = 3.141592653589793238462643383279502884;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The most bytes a file of kMaxLines lines of kMaxLineBytes can hold, each
// with a CR LF.
constexpr std::uintmax_t kMaxFileBytes =
    static_cast<std::uintmax_t>(kMaxLines) * (kMaxLineBytes + 2);

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// The next field of `line` (blanks before it skipped), taken off it.
std::string_view Field(std::string_view& line) {
    std::size_t start = 0;
    while (start < line.size() && Blank(line[start]))
        ++start;
    std::size_t end = start;
    while (end < line.size() && !Blank(line[end]))
        ++end;
    // The view is made before the prefix is dropped, and it still points into the caller's text.
    // At the end of the line the result is empty, on repeated calls too.
    const std::string_view field = line.substr(start, end - start);
    line.remove_prefix(end);
    return field;
}

std::optional<double> Number(std::string_view text) {
    // A leading '+' is written by some analysers; from_chars takes none.
    if (text.size() > 1 && text[0] == '+' && text[1] != '+' && text[1] != '-')
        text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up: "12.5x" stops at the 'x' and is refused. A value out of
    // double's range, such as "1e999", sets ec and is refused here too.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Turns lines into points, one line at a time, with the bounds.
class Parser {
public:
    // False once a problem is found (then in `error`).
    bool Line(std::string_view line) {
        // Comments and blank lines count as well, so reported numbers match the file's own lines.
        ++line_;
        if (line_ > kMaxLines)
            return Fail(0, "the file has more than " + std::to_string(kMaxLines) + " lines");
        // The CR goes before the length test, so LF and CR LF files get the same bound.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() > kMaxLineBytes)
            return Fail(line_,
                        "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
        std::string_view rest = line;
        const std::string_view first = Field(rest);
        if (first.empty() || first[0] == '*' || first[0] == '#' || first[0] == ';')
            return true;
        // Braced initialisers run left to right, so the calls take successive columns. Fields run
        // out from the end, which is why testing the third alone finds any that is missing.
        const std::string_view fields[] = {first, Field(rest), Field(rest)};
        if (fields[2].empty())
            return Fail(line_, "the line has fewer than three numbers (frequency, magnitude, "
                               "phase)");
        static constexpr const char* kNames[] = {"frequency", "magnitude", "phase"};
        double values[3];
        for (std::size_t i = 0; i < 3; ++i) {
            const auto value = Number(fields[i]);
            if (!value)
                return Fail(line_, std::string("the ") + kNames[i] + " " + Quoted(fields[i]) +
                                       " is not a number");
            // from_chars accepts "inf" and "nan", so those get past Number and are stopped here.
            if (!std::isfinite(*value))
                return Fail(line_, std::string("the ") + kNames[i] + " " + Quoted(fields[i]) +
                                       " is not a finite number");
            values[i] = *value;
        }
        if (!(values[0] > 0))
            return Fail(line_, "the frequency " + Quoted(fields[0]) + " is not above 0 Hz");
        // Equal frequencies are refused too: Polar searches the points by frequency and divides by
        // the log of the ratio of two neighbours.
        if (!points_.empty() && !(values[0] > points_.back().f_Hz))
            return Fail(line_, "the frequency " + Quoted(fields[0]) +
                                   " is not above the previous point's " + Quoted(previous_));
        if (!(values[1] > 0))
            return Fail(line_, "the magnitude " + Quoted(fields[1]) + " is not above 0 ohms");
        if (!(std::abs(values[2]) <= 90))
            return Fail(line_, "the phase " + Quoted(fields[2]) + " is outside -90 to 90 degrees");
        // Copied, not kept as a view: ReadImpedanceFile reuses its line buffer for the next line,
        // while this text may be quoted in that line's error.
        previous_.assign(fields[0]);
        points_.push_back({values[0], values[1], values[2]});
        return true;
    }

    // A line that has grown past the bound before its end was seen.
    bool TooLong() {
        // Line() is not called for such a line, so it is counted here.
        ++line_;
        return Fail(line_, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
    }

    // Sets exactly one of curve and error, an earlier error taking precedence over too few points.
    // It moves the points out, so it has to be the last call on a Parser.
    TReadImpedance Finish(std::optional<double> Re_ohm) {
        if (error_)
            return {std::nullopt, error_};
        if (points_.size() < 2)
            return {std::nullopt, TImpedanceError{0, "the file has fewer than two points"}};
        return {TImpedanceCurve(std::move(points_), Re_ohm), std::nullopt};
    }

    bool Fail(std::size_t line, std::string problem) {
        error_ = TImpedanceError{line, std::move(problem)};
        return false;
    }

private:
    std::size_t line_ = 0;
    std::string previous_;
    std::vector<TImpedancePoint> points_;
    std::optional<TImpedanceError> error_;
};

// The least-squares coil of the header for one tau: Le and L2 (henries),
// both at least 0, and the sum of the squared residuals.
struct TCoilFit {
    double Le_H = 0;
    double L2_H = 0;
    // Infinite until a candidate is accepted, so the first one with a finite residual wins.
    double residual = kInf;
};

struct TSample {
    double w;
    Complex y; // Z - Re
};

// Solves the normal equations aa Le + ab L2 = ay and ab Le + bb L2 = by, then compares the free
// solution with the best point on each boundary. The sum is a convex quadratic, so the constrained
// minimum is among these candidates.
TCoilFit FitForTau(std::span<const TSample> samples, double tau) {
    // Real inner products <u, v> = sum Re(conj(u) v) of the two bases
    // a = j w and b = j w / (1 + j w tau), and of each with y.
    double aa = 0, ab = 0, bb = 0, ay = 0, by = 0;
    for (const TSample& s : samples) {
        const Complex a(0, s.w);
        const Complex b = a / Complex(1, s.w * tau);
        aa += std::norm(a);
        bb += std::norm(b);
        ab += (std::conj(a) * b).real();
        ay += (std::conj(a) * s.y).real();
        by += (std::conj(b) * s.y).real();
    }
    const auto residual = [&](double Le, double L2) {
        double sum = 0;
        for (const TSample& s : samples)
            sum += std::norm(s.y - Complex(0, s.w) * Le -
                             Complex(0, s.w) * L2 / Complex(1, s.w * tau));
        return sum;
    };
    TCoilFit best;
    const auto consider = [&](double Le, double L2) {
        // Written as negations so that a NaN from the divisions is turned away along with negative
        // values.
        if (!(Le >= 0) || !(L2 >= 0))
            return;
        const double r = residual(Le, L2);
        if (r < best.residual)
            best = {Le, L2, r};
    };
    // Zero when the two bases are proportional, which they approach as w tau becomes very small.
    // The free solution is then skipped and the boundary candidates decide.
    const double det = aa * bb - ab * ab;
    if (det > 0)
        consider((ay * bb - by * ab) / det, (by * aa - ay * ab) / det);
    // The boundary: one of the two at 0.
    consider(std::max(0.0, ay / aa), 0);
    if (bb > 0)
        consider(0, std::max(0.0, by / bb));
    return best;
}

// Needs at least two points in rising frequency. Re is settled first because the samples are Z -
// Re; then tau is searched, with FitForTau giving the best Le and L2 for each trial.
TCoil FitCoil(std::span<const TImpedancePoint> points, std::optional<double> Re_ohm) {
    TCoil coil{};
    if (Re_ohm) {
        coil.Re_ohm = *Re_ohm;
    } else {
        const auto peak =
            std::max_element(points.begin(), points.end(), [](const auto& a, const auto& b) {
                return a.magnitude_ohm < b.magnitude_ohm;
            });
        // The peak itself is left out. With magnitudes 6, 30, 8 and 7 ohms and phases of -30 and
        // 20 degrees on the last two, the candidates are 6.93 and 6.58, so Re is 6.58 ohms.
        auto from = peak + 1 == points.end() ? points.begin() : peak + 1;
        coil.Re_ohm = kInf;
        for (auto p = from; p != points.end(); ++p)
            coil.Re_ohm =
                std::min(coil.Re_ohm, p->magnitude_ohm * std::cos(p->phase_deg * kPi / 180));
    }

    const double top = points.back().f_Hz;
    // Starting at the second to last point guarantees two samples. For points at 5, 10, 15 and 20
    // kHz the loop steps back to 10 kHz, which is exactly half the top and is included.
    std::size_t first = points.size() - 2;
    while (first > 0 && points[first - 1].f_Hz >= top / 2)
        --first;
    std::vector<TSample> samples;
    for (std::size_t i = first; i < points.size(); ++i) {
        const TImpedancePoint& p = points[i];
        samples.push_back(
            {2 * kPi * p.f_Hz, std::polar(p.magnitude_ohm, p.phase_deg * kPi / 180) - coil.Re_ohm});
    }

    // tau over w tau = 1e-3 .. 1e3 at the octave's middle, in x = ln(w tau).
    const double middle = std::sqrt(samples.front().w) * std::sqrt(samples.back().w);
    const auto fitAt = [&](double x) { return FitForTau(samples, std::exp(x) / middle); };
    // 120 steps over six decades, or 20 per decade. The grid finds the right valley first, because
    // a golden-section search only closes in on a minimum inside its bracket.
    constexpr int kGrid = 121;
    const double xLow = std::log(1e-3), xHigh = std::log(1e3);
    const double step = (xHigh - xLow) / (kGrid - 1);
    int bestIndex = 0;
    double bestResidual = kInf;
    for (int i = 0; i < kGrid; ++i) {
        const double r = fitAt(xLow + step * i).residual;
        if (r < bestResidual) {
            bestResidual = r;
            bestIndex = i;
        }
    }
    // The bracket is the grid's best and its neighbours, cut off at the grid's ends: for index 0
    // it runs from xLow to one step above.
    double a = xLow + step * std::max(0, bestIndex - 1);
    double b = xLow + step * std::min(kGrid - 1, bestIndex + 1);
    // About 0.618. Its square equals 1 minus itself, so after each cut one inner point already
    // sits where the next pass needs it, and a pass costs a single new fit.
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double fc = fitAt(c).residual, fd = fitAt(d).residual;
    // The bracket starts at most two steps (0.23) wide and shrinks by 0.618 a pass, so the width
    // test ends the loop after about 55 passes; 80 is a backstop.
    for (int i = 0; i < 80 && b - a > 1e-12; ++i) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = fitAt(c).residual;
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = fitAt(d).residual;
        }
    }
    double x = (a + b) / 2;
    TCoilFit fit = fitAt(x);
    // The grid's best may still beat the refined one at an edge.
    if (const TCoilFit grid = fitAt(xLow + step * bestIndex); grid.residual < fit.residual) {
        fit = grid;
        // x has to follow fit, since tau and then R2 are derived from it below.
        x = xLow + step * bestIndex;
    }
    const double tau = std::exp(x) / middle;
    coil.Le_uH = fit.Le_H * 1e6;
    coil.L2_uH = fit.L2_H * 1e6;
    // From tau = L2 / R2: an L2 of 400 uH with a tau of 0.1 ms gives 4 ohms.
    coil.R2_ohm = fit.L2_H > 0 ? fit.L2_H / tau : 0;
    return coil;
}

TImpedancePoint PolarOf(double f_Hz, Complex z) {
    return {f_Hz, std::abs(z), std::arg(z) * 180 / kPi};
}

} // namespace

TImpedanceCurve::TImpedanceCurve(std::vector<TImpedancePoint> points, std::optional<double> Re_ohm)
    : points_(std::move(points)), reGiven_(Re_ohm.has_value()) {
    // Reads the member, because the parameter has already been moved from.
    coil_ = FitCoil(points_, Re_ohm);
}

TFrequencyRange TImpedanceCurve::Held() const {
    return {0, points_.front().f_Hz};
}

TFrequencyRange TImpedanceCurve::Modelled() const {
    return {points_.back().f_Hz, kInf};
}

TImpedancePoint TImpedanceCurve::Polar(double f_Hz) const {
    // The negated test catches NaN as well as negative frequencies.
    if (!(f_Hz >= 0))
        return {f_Hz, kNaN, kNaN};
    if (f_Hz <= points_.front().f_Hz)
        return {f_Hz, points_.front().magnitude_ohm, points_.front().phase_deg};
    // Strictly above, so the last point's own frequency still gives the measured value and not the
    // model's.
    if (f_Hz > points_.back().f_Hz) {
        const double w = 2 * kPi * f_Hz;
        const Complex jw(0, w);
        Complex z = coil_.Re_ohm + jw * (coil_.Le_uH * 1e-6);
        // With L2 at 0, R2 is 0 too, and the parallel formula would divide 0 by 0.
        if (coil_.L2_uH > 0) {
            const Complex branch = jw * (coil_.L2_uH * 1e-6);
            z += coil_.R2_ohm * branch / (coil_.R2_ohm + branch);
        }
        return PolarOf(f_Hz, z);
    }
    // f_Hz lies in (first, last]: points_[i - 1].f < f <= points_[i].f.
    const auto above =
        std::lower_bound(points_.begin(), points_.end(), f_Hz,
                         [](const TImpedancePoint& p, double f) { return p.f_Hz < f; });
    // Returns the stored values directly, which a round trip through log and exp could alter in
    // the last digits.
    if (above->f_Hz == f_Hz)
        return {f_Hz, above->magnitude_ohm, above->phase_deg};
    const TImpedancePoint& p = *(above - 1);
    const TImpedancePoint& q = *above;
    // Between 100 Hz (4 ohms, 10 degrees) and 400 Hz (16 ohms, 40 degrees), 200 Hz gives t = 0.5,
    // hence 8 ohms and 25 degrees.
    const double t = std::log(f_Hz / p.f_Hz) / std::log(q.f_Hz / p.f_Hz);
    return {f_Hz, std::exp((1 - t) * std::log(p.magnitude_ohm) + t * std::log(q.magnitude_ohm)),
            (1 - t) * p.phase_deg + t * q.phase_deg};
}

std::complex<double> TImpedanceCurve::At(double f_Hz) const {
    const TImpedancePoint p = Polar(f_Hz);
    // std::polar is undefined for a NaN magnitude, so NaN is passed on by hand.
    if (std::isnan(p.magnitude_ohm))
        return {kNaN, kNaN};
    return std::polar(p.magnitude_ohm, p.phase_deg * kPi / 180);
}

TReadImpedance ParseImpedance(std::string_view text, std::optional<double> Re_ohm) {
    Parser parser;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (!parser.Line(text.substr(0, end)))
            break;
        // Without a final newline end is npos, and end + 1 would wrap to 0 and leave the loop
        // running on the same text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return parser.Finish(Re_ohm);
}

TReadImpedance ReadImpedanceFile(const std::string& path, std::optional<double> Re_ohm) {
    const auto systemError = [](int error) {
        return TReadImpedance{std::nullopt, TImpedanceError{0, std::strerror(error)}};
    };
    // Without waiting for a FIFO's writer; the reads then wait as usual.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return systemError(errno);
    // Closes the descriptor on every return below. The error returns read errno before this
    // destructor runs, so close cannot overwrite it.
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat status {};
    if (fstat(fd, &status) != 0)
        return systemError(errno);
    if (S_ISDIR(status.st_mode))
        return systemError(EISDIR);
    // Only a regular file's size is tested, against 100000 * 1002 = 100200000 bytes. Pipes and
    // devices are held by the line bounds during reading.
    if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > kMaxFileBytes)
        return {std::nullopt,
                TImpedanceError{0, "the file is larger than " + std::to_string(kMaxLines) +
                                       " lines of " + std::to_string(kMaxLineBytes) +
                                       " bytes can be"}};
    // Reads must block from here on, or a pipe whose writer is slow would fail with EAGAIN.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    Parser parser;
    std::string line; // never more than a line's bound and its CR
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return systemError(errno);
        }
        if (n == 0)
            break;
        std::string_view chunk(buffer.data(), static_cast<std::size_t>(n));
        while (!chunk.empty()) {
            const std::size_t end = chunk.find('\n');
            const std::string_view piece = chunk.substr(0, end);
            // Tested before appending, so line stays within 1001 bytes, the extra one being for a
            // CR. A line of 1001 bytes without a CR passes here and is refused by Parser::Line.
            if (line.size() + piece.size() > kMaxLineBytes + 1) {
                parser.TooLong();
                return parser.Finish(Re_ohm);
            }
            line += piece;
            // The rest of this line comes with the next read: "100 8" and then "0 5" join to "100
            // 80 5".
            if (end == std::string_view::npos)
                break;
            if (!parser.Line(line))
                return parser.Finish(Re_ohm);
            line.clear();
            chunk.remove_prefix(end + 1);
        }
    }
    // A last line without a newline is still waiting here. After a final newline line is empty,
    // and no extra line is counted.
    if (!line.empty() && !parser.Line(line))
        return parser.Finish(Re_ohm);
    return parser.Finish(Re_ohm);
}

std::string ErrorText(const std::string& path, const TImpedanceError& error) {
    return error.line == 0
               ? Quoted(path) + ": " + error.problem
               : Quoted(path) + " line " + std::to_string(error.line) + ": " + error.problem;
}

} // namespace korvane::impedancefile
