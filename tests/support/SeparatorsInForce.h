#pragma once

// The process-wide separators set for one test and given back when it ends,
// however it ends: a failed assertion returns early, and the next test must
// not run under this one's separators.

#include "core/NumberText.h"

namespace korvane::test {

class SeparatorsInForce {
public:
    explicit SeparatorsInForce(TFormatSettings settings) : saved_(FormatSettings) {
        FormatSettings = settings;
    }
    ~SeparatorsInForce() { FormatSettings = saved_; }
    SeparatorsInForce(const SeparatorsInForce&) = delete;
    SeparatorsInForce& operator=(const SeparatorsInForce&) = delete;

    // Others for the rest of the test, still given back at its end.
    void Set(TFormatSettings settings) { FormatSettings = settings; }

private:
    TFormatSettings saved_;
};

} // namespace korvane::test
