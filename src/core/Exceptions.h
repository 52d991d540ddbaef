#pragma once

// The error family every failure of Korvane travels in. A failing operation
// throws one of these and nothing on the way catches it; the application's
// event guard (or the companion's main) is the one place that shows it.

#include <exception>
#include <string>
#include <string_view>

namespace korvane {

class Exception : public std::exception {
public:
    explicit Exception(std::string message, int helpContext = 0)
        : Message(std::move(message)), HelpContext(helpContext) {}

    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message; // what the user is shown
    int HelpContext;     // kept for completeness; 0 throughout and never shown
};

// Dropped silently by the application's error guard.
class EAbort : public Exception {
    using Exception::Exception;
};

// Failures of arithmetic and of the machine.
class EExternal : public Exception {
    using Exception::Exception;
};
class EMathError : public EExternal {
    using EExternal::EExternal;
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
};
class EIntError : public EExternal {
    using EExternal::EExternal;
};
class EDivByZero : public EIntError {
public:
    EDivByZero() : EIntError("Division by zero") {}
};
class ERangeError : public EIntError {
public:
    ERangeError() : EIntError("Range check error") {}
};
class EIntOverflow : public EIntError {
public:
    EIntOverflow() : EIntError("Integer overflow") {}
};

// A text that is not a number; see StrToFloat.
class EConvertError : public Exception {
    using Exception::Exception;
};

// A resource the program needs (such as a form description) is missing.
class EResNotFound : public Exception {
    using Exception::Exception;
};

// The text under which a message is shown to the user: a "." is appended
// unless the message is empty or already ends in a character whose first
// byte is at most '.' (0x2E) -- ".", "!", ")", "-", ",", a blank or a line
// break. For UTF-8 the last whole character is judged, so a message ending in
// a Cyrillic letter gets its "." too. Never throws anything but bad_alloc.
std::string WithClosingPeriod(std::string_view message);

} // namespace korvane
