// The error a bad format string throws, as C# throws FormatException; its own header so that the
// date and time formatting (CsDateTime.cpp) throws it without including the formatter, which
// formats dates.
#pragma once

#include <stdexcept>

namespace base {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace base
