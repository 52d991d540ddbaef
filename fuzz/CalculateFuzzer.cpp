// Any two texts through the whole command: it either completes, writing
// both boxes, or throws one of the core's errors; nothing else escapes, and
// the C text always comes first.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Calculate.h"
#include "core/Exceptions.h"
#include "core/FilterFormulas.h"

namespace {

class Box final : public korvane::TTextSlot {
public:
    void SetText(const std::string& text) override {
        shown = text;
        ++writes;
    }
    std::string shown;
    int writes = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        korvane::SetMathErrorHandler([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    // The first byte splits the input into the R text and the F text.
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = data[0] % (rest.size() + 1);
    Box cap;
    Box ind;
    try {
        korvane::Calculate(rest.substr(0, split), rest.substr(split), {cap, ind});
        if (cap.writes != 1 || ind.writes != 1)
            std::abort();
    } catch (const korvane::EConvertError&) {
        if (cap.writes != 0 || ind.writes != 0)
            std::abort();
    } catch (const korvane::EMathError&) {
        if (ind.writes != 0)
            std::abort();
    }
    return 0;
}
