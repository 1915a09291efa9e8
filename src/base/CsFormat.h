// C# number, date and composite formatting, and C# number parsing, in the invariant culture
// (group separator ",", decimal point ".", percent "n %", "NaN", "Infinity", "-Infinity").
//
// Numbers follow .NET Core 3.0 and later:
//  - The default text ("", "G", "R") of a float or double is the shortest text that reads
//    back to the same value (0.1f -> "0.1"), switching to exponent form when the decimal
//    exponent is past 15 digits (7 for float) or below -5: 1e15 -> "1E+15", 1e-5 -> "1E-05".
//    -0.0 prints "-0".
//  - Standard formats with a precision (F, N, P, E, G<n>) round the exact binary value
//    correctly, so 1.005 with "F2" is "1.00" (its binary value is 1.00499...). A value exactly
//    on a midpoint (2.5, 0.125 - exactly representable) rounds away from zero: "F0" of 2.5 is
//    "3", "F2" of 0.125 is "0.13", as the Mono runtime, .NET Framework and .NET's own custom
//    formats do. A negative value that rounds to zero keeps its sign ("-0.00"), as in .NET.
//  - Custom formats ("0.00", "#,##0", "0%", "0.0E+0", sections "a;b;c") first take 15
//    significant digits of a double (7 of a float), then round half away from zero: .NET's
//    double rounding, so 1.005 with "0.00" is "1.01".
//  - Integers: "D<n>" zero-pads after the sign, "X<n>"/"x<n>" print the two's-complement bits
//    of the argument's own width (int -1 -> "FFFFFFFF"). D and X are errors for floating values.
//  - The currency format "C" is not supported (the game shows no currency amounts this way).
//
// Errors: a bad format string or a composite-format item with no argument throws
// base::FormatError, as C# throws FormatException; callers catch and log it at their boundary.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/CsDateTime.h"
#include "base/EnumNames.h"
#include "base/FormatError.h"

namespace base {

namespace CsFormat {

template <class T>
concept FormatInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// One argument of Format / ToString. Holds a view of text arguments: build it only in a call's
// argument list, never store it.
class Arg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text, DateTime, TimeSpan, Enum };

    template <FormatInteger T>
    Arg(T value) : bits_(static_cast<uint8_t>(sizeof(T) * 8)) {  // implicit: arguments convert
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            i_ = value;
        } else {
            kind_ = Kind::Unsigned;
            u_ = value;
        }
    }
    Arg(bool value) : kind_(Kind::Bool), i_(value ? 1 : 0) {}
    Arg(char value) : kind_(Kind::Text), isChar_(true), char_(value) {}
    Arg(float value) : kind_(Kind::Float), f_(value) {}
    Arg(double value) : kind_(Kind::Double), d_(value) {}
    Arg(const char* value) : kind_(Kind::Text), text_(value ? std::string_view(value) : std::string_view()) {}
    Arg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    Arg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    Arg(base::DateTime value) : kind_(Kind::DateTime), i_(value.Ticks()) {}
    Arg(base::TimeSpan value) : kind_(Kind::TimeSpan), i_(value.Ticks()) {}
    // An enumeration prints its member name ("D" prints the number), as C# prints enums.
    template <NamedEnum E>
    Arg(E value) : kind_(Kind::Enum), text_(EnumName(value)) {
        using U = std::underlying_type_t<E>;
        bits_ = static_cast<uint8_t>(sizeof(U) * 8);
        enumSigned_ = std::is_signed_v<U>;
        if constexpr (std::is_signed_v<U>)
            i_ = static_cast<int64_t>(value);
        else
            u_ = static_cast<uint64_t>(value);
    }

    Kind kind() const { return kind_; }
    int bits() const { return bits_; }
    int64_t signedValue() const { return i_; }
    uint64_t unsignedValue() const { return u_; }
    float floatValue() const { return f_; }
    double doubleValue() const { return d_; }
    std::string_view text() const { return isChar_ ? std::string_view(&char_, 1) : text_; }
    bool enumSigned() const { return enumSigned_; }

private:
    Kind kind_ = Kind::Signed;
    uint8_t bits_ = 32;
    bool enumSigned_ = true;
    bool isChar_ = false;
    char char_ = 0;
    union {
        int64_t i_ = 0;
        uint64_t u_;
        float f_;
        double d_;
    };
    std::string_view text_;
};

// value.ToString(format) in C#. Text and bool ignore the format (bool prints "True"/"False").
std::string ToString(const Arg& value, std::string_view format = {});

// String.Format(format, args): "{index[,alignment][:format]}" items, "{{" and "}}" for braces.
// A positive alignment pads on the left, a negative one on the right.
std::string FormatArgs(std::string_view format, std::span<const Arg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const Arg list[] = {Arg(args)...};
        return FormatArgs(format, list);
    }
}

// int.Parse / long.Parse rules (NumberStyles.Integer): optional white space (space, \t \n \v
// \f \r) around, an optional leading '+' or '-', ASCII digits only, no group separators; out
// of range or any other character gives nullopt.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

// float.Parse / double.Parse rules (NumberStyles.Float | AllowThousands): white space around,
// a leading sign, digits with an optional '.' fraction (".5" and "5." are fine), an optional
// exponent ("1e3", "1E-05"), and ',' group separators anywhere in the integer part after its
// first digit ("1,000.5" -> 1000.5), as C# accepts. "Infinity", "-Infinity", "NaN" (any case)
// are read too; values too large read as infinity, as in .NET Core 3.0 and later. The result
// is the correctly rounded nearest value.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace CsFormat
}  // namespace base
