/*
 * Writes typed arguments as text by C#'s format rules and reads numbers back from text. The
 * composite formatter walks its {index,width:format} items and hands each argument to ToString,
 * which chooses a formatter by the argument's kind. Integers and floating values are first turned
 * into a decimal digit string with a scale, then rounded, then laid out by either the standard or
 * the custom formatter. Those steps change the number in place, so each call builds its own. Bad
 * formats throw FormatError, while text that is not a number gives an empty optional.
 */
#include "base/CsFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "base/Utf16.h"

namespace base::CsFormat {

namespace {

// A decimal number as .NET's formatter holds it: value = 0.<digits> x 10^scale, digits without
// leading or trailing zeros (empty for zero).
struct Number {
    // 123.45 is held as 12345 with scale 3, and 0.05 as 5 with scale -1. Scaling by a power of ten
    // therefore changes only the scale.
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool floating = false;  // floating values keep a negative sign on zero ("-0.00")
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030, scales by 1000 in custom formats
// The sign takes three bytes in UTF-8, so a caller that has read the first byte must skip two more
// after a match.
bool IsPerMille(std::string_view format, std::size_t pos) {
    return format.substr(pos, 3) == kPerMille;
}

// pointPos is the number of digits in `all` before the decimal point. Each leading zero dropped
// lowers the scale by one: 00120 with the point after three digits (1.20) becomes 12 with scale 1.
// Zero is stored as no digits and scale 0, which later code tests for.
void Normalize(Number& n, std::string all, int pointPos) {
    std::size_t lead = 0;
    while (lead < all.size() && all[lead] == '0') ++lead;
    std::size_t end = all.size();
    while (end > lead && all[end - 1] == '0') --end;
    if (lead == end) {
        n.digits.clear();
        n.scale = 0;
        return;
    }
    n.digits = all.substr(lead, end - lead);
    n.scale = pointPos - static_cast<int>(lead);
}

// Reads the text std::to_chars writes ("123.45", "1e+15", "1.5e-05").
void ReadDecimalText(Number& n, std::string_view text) {
    std::string all;
    int pointPos = -1;
    int exponent = 0;
    std::size_t i = 0;
    // The sign is skipped because the callers have already stored it from the value itself.
    if (i < text.size() && text[i] == '-') ++i;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            all += c;
        } else if (c == '.') {
            pointPos = static_cast<int>(all.size());
        } else if (c == 'e' || c == 'E') {
            // std::from_chars accepts a minus but not a plus, so the plus of "1e+15" has to be
            // stepped over.
            std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(),
                            exponent);
            break;
        }
    }
    if (pointPos < 0) pointPos = static_cast<int>(all.size());
    // The exponent simply moves the point: "1.5e-05" has the digits 15, the point after one digit
    // and exponent -5, which gives scale -4.
    Normalize(n, std::move(all), pointPos + exponent);
}

// Sign and magnitude arrive apart so that the smallest int64_t can be held. `floating` stays
// false, which makes later steps drop the sign of a zero.
Number IntegerNumber(bool negative, uint64_t magnitude) {
    Number n;
    n.negative = negative && magnitude != 0;
    if (magnitude != 0) {
        std::string all = std::to_string(magnitude);
        const int size = static_cast<int>(all.size());
        Normalize(n, std::move(all), size);
    }
    return n;
}

// Every decimal digit of the binary value: a double m * 2^e (m odd) has exactly max(0, -e)
// fractional decimal digits, so fixed notation with that many digits is exact.
Number ExactNumber(double value) {
    Number n;
    n.floating = true;
    n.negative = std::signbit(value);
    const double a = std::fabs(value);
    // Zero keeps its sign bit but has no digits. It must leave here, because the loop that shifts
    // out zero bits would not end on a zero mantissa.
    if (a == 0.0) return n;
    int exp2 = 0;
    const double fraction = std::frexp(a, &exp2);
    // frexp gives a fraction from 0.5 up to 1, so scaling it by 2^53 yields an integer with the
    // full precision of a double.
    auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    int e = exp2 - 53;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++e;
    }
    // For example 0.375 is 3 * 2^-3 and needs three decimals.
    const int fractionDigits = e < 0 ? -e : 0;
    // The largest double has 309 integer digits, so 330 leaves room for them and the point beside
    // the fraction digits.
    std::string buffer(static_cast<std::size_t>(330 + fractionDigits), '\0');
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), a, std::chars_format::fixed,
                                fractionDigits);
    ReadDecimalText(n, std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
    return n;
}

// Without a precision, std::to_chars writes the fewest digits that read back as the same T. The
// type must therefore stay as it came: 0.1f gives the digit 1, but widened to double it would give
// 0.10000000149011612.
template <class T>
Number ShortestNumber(T value) {
    Number n;
    n.floating = true;
    n.negative = std::signbit(value);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    ReadDecimalText(n, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    return n;
}

// Keeps the first `pos` digits, rounding half away from zero on the digits held.
void RoundNumber(Number& n, int pos) {
    int i = 0;
    const int size = static_cast<int>(n.digits.size());
    while (i < pos && i < size) ++i;
    // Only the first dropped digit decides. Nines before it are dropped as the carry passes: 2996
    // cut to three digits becomes 3 with the scale unchanged, which still means 3000 in the same
    // place.
    if (i == pos && i < size && n.digits[i] >= '5') {
        while (i > 0 && n.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++n.digits[i - 1];
        } else {
            // The carry ran past the first digit, as when 9.96 is kept to two digits: the result
            // is a single 1 one place higher, so the scale grows.
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') --i;
    }
    // Nothing is left, so the value is now zero. An integer loses its sign and a floating value
    // keeps it.
    if (i == 0) {
        if (!n.floating) n.negative = false;
        n.scale = 0;
    }
    n.digits.resize(static_cast<std::size_t>(i));
}

// A NUL marks the end of the digits, which lets callers tell a real '0' from a place the number
// does not fill.
char DigitAt(const Number& n, std::size_t i) {
    return i < n.digits.size() ? n.digits[i] : '\0';
}

void AppendPadded(std::string& out, uint64_t value, int minDigits) {
    const std::string text = std::to_string(value);
    // A precision of -1, meaning none given, adds no padding.
    if (static_cast<int>(text.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - text.size(), '0');
    out += text;
}

void FormatExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    // The sign is written before padding, so minDigits counts digits only: -5 with two digits
    // gives E-05.
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    AppendPadded(out, static_cast<uint64_t>(value), minDigits);
}

// Expects a number already rounded to `decimals` places: it copies digits and fills with zeros but
// does not round.
void FormatFixed(std::string& out, const Number& n, int decimals, bool grouped) {
    int digPos = n.scale;
    std::size_t d = 0;
    if (digPos > 0) {
        std::string integer;
        // Trailing zeros are not stored, so 1200 supplies 1 and 2 and the remaining two places are
        // filled here.
        for (int k = 0; k < digPos; ++k) integer += d < n.digits.size() ? n.digits[d++] : '0';
        if (grouped) {
            // Commas go in from the right, so an insertion does not move the places still to come:
            // 1234567 becomes 1234,567 and then 1,234,567.
            for (int k = static_cast<int>(integer.size()) - 3; k > 0; k -= 3)
                integer.insert(static_cast<std::size_t>(k), 1, ',');
        }
        out += integer;
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale is the number of zeros directly after the point: 0.05 has scale -1 and
        // gets one zero before its 5. The minimum keeps them within the requested places.
        if (digPos < 0) {
            const int zeroes = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeroes), '0');
            decimals -= zeroes;
        }
        for (; decimals > 0; --decimals) out += d < n.digits.size() ? n.digits[d++] : '0';
    }
}

void FormatGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and is written as 1E-05. On the
    // large side the limit is maxDigits integer digits.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t d = 0;
    if (digPos > 0) {
        do {
            out += d < n.digits.size() ? n.digits[d++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The point is written only when fraction digits follow, so whole numbers end without one.
    if (d < n.digits.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (d < n.digits.size()) out += n.digits[d++];
    }
    if (scientific) FormatExponent(out, n.scale - 1, expChar, 2, true);
}

// `digits` counts all significant digits, including the one before the point.
void FormatScientific(std::string& out, const Number& n, int digits, char expChar) {
    std::size_t d = 0;
    out += d < n.digits.size() ? n.digits[d++] : '0';
    if (digits != 1) out += '.';
    while (--digits > 0) out += d < n.digits.size() ? n.digits[d++] : '0';
    // Zero has scale 0, which would give exponent -1, so its exponent is set to 0.
    FormatExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

// The standard formats shared by integers and floating values. `precision` < 0: none given.
void NumberToString(std::string& out, Number& n, char fmt, int precision) {
    switch (fmt) {
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (precision < 0) precision = 2;
            // The digits to keep are those before the point plus the decimals: 123.456 with F2
            // keeps 3 + 2 = 5. A double of -0.001 rounds to zero here but keeps its sign and
            // prints as -0.00.
            RoundNumber(n, n.scale + precision);
            if (n.negative) out += '-';
            FormatFixed(out, n, precision, fmt == 'N' || fmt == 'n');
            return;
        }
        case 'E':
        case 'e': {
            if (precision < 0) precision = 6;
            // The given precision counts decimals only; rounding and layout also need the digit
            // before the point.
            ++precision;
            RoundNumber(n, precision);
            if (n.negative) out += '-';
            FormatScientific(out, n, precision, fmt);
            return;
        }
        case 'G':
        case 'g': {
            // Without a precision every stored digit is kept, so the rounding below changes
            // nothing.
            if (precision < 1) precision = static_cast<int>(n.digits.size());
            RoundNumber(n, precision);
            if (n.negative) out += '-';
            FormatGeneral(out, n, precision, fmt == 'G' ? 'E' : 'e');
            return;
        }
        case 'P':
        case 'p': {
            if (precision < 0) precision = 2;
            // Multiplies by 100 through the scale alone: 0.125 with P1 becomes 12.5 %. Zero must
            // keep scale 0, so it is left out.
            if (!n.digits.empty()) n.scale += 2;
            RoundNumber(n, n.scale + precision);
            if (n.negative) out += '-';
            FormatFixed(out, n, precision, true);
            out += " %";  // the invariant culture's percent pattern "n %"
            return;
        }
        default:
            throw FormatError("Format specifier '" + std::string(1, fmt) + "' is not valid here");
    }
}

// Returns the offset where a section starts: 0 for positive, 1 for negative, 2 for zero. A section
// that is absent or empty falls back to offset 0, the first one, so with "0;;z" negative numbers
// use the "0" while zero uses the "z".
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (true) {
        if (src >= format.size()) return 0;
        const char ch = format[src++];
        switch (ch) {
            case '\'':
            case '"':
                // Semicolons inside quotes, or after a backslash as handled below, do not separate
                // sections.
                while (src < format.size() && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case ';':
                if (--section != 0) break;
                if (src < format.size() && format[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
}

// .NET's custom numeric format: '0' '#' '.' ',' (grouping, or scaling when it stands before the
// point) '%' '‰' "E0" "E+0" "E-0" quotes, '\' escapes, ';' sections (positive;negative;zero).
void CustomNumberFormat(std::string& result, Number& number, std::string_view format) {
    const std::size_t size = format.size();
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    std::size_t section = FindSection(format, number.digits.empty() ? 2 : (number.negative ? 1 : 0));
    std::size_t src = 0;

    // Runs a second time only when rounding leaves zero and a zero section exists. The number then
    // has no digits, so that pass takes the other branch and ends the loop.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        int scaleAdjust = 0;
        src = section;
        while (src < size) {
            const char ch = format[src++];
            if (ch == ';') break;
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // Remembers where the first '0' stands and, below, where the last one ends.
                    // Places between them are printed even when the number has no digit there.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a digit placeholder and before the point;
                    // elsewhere it is ignored.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            // Commas side by side share one position and add up. A comma at a
                            // later position shows that the earlier one stood between digits,
                            // which means grouping.
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < size && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < size) ++src;
                    break;
                case 'E':
                case 'e':
                    // An E starts an exponent only when a zero follows, directly or after one
                    // sign; otherwise it is plain text.
                    if ((src < size && format[src] == '0') ||
                        (src + 1 < size && (format[src] == '+' || format[src] == '-') &&
                         format[src + 1] == '0')) {
                        while (++src < size && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMille(format, src - 1)) {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
            }
        }

        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point each divide by 1000; any other last position means
            // grouping. With "#,##0,," the first comma groups and the last two divide by a
            // million, so 1234567890 prints as 1,235.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }

        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Number of digits worth keeping: every placeholder in scientific form, otherwise the
            // integer digits plus the decimals. 1234.567 with "0.00" keeps 4 + 3 - 1 = 6, giving
            // 1234.57.
            const int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundNumber(number, pos);
            // The number was too small for the pattern, so the zero section takes over: 0.001 with
            // "0.00;-0.00;none" prints none.
            if (number.digits.empty()) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.floating) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here both marks are distances from the point: integer places that must be printed, and,
    // as a negative number, decimals that must be. "0.00#" gives 1 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        // In scientific form the digits fill the placeholders from the left whatever the number's
        // size, so nothing is adjusted.
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place of the next digit, counted down to 1 just before the point. A
        // positive adjust is the number of integer digits beyond the placeholders; a negative one
        // is the number of placeholders before the first digit.
        digPos = number.scale > decimalPos ? number.scale : decimalPos;
        adjust = number.scale - decimalPos;
    }
    src = section;

    // Digit positions (counted from the point) after which a group separator goes.
    std::vector<int> separatorAt;
    if (thousandSeps) {
        // A negative adjust is added back so that only the number's own integer digits are
        // counted; the forced zeros can still raise the count on the next line.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int groupEnd = 3; numDigits > groupEnd; groupEnd += 3) separatorAt.push_back(groupEnd);
    }
    // Output runs from left to right, so the separator farthest from the point comes first.
    int separatorIndex = static_cast<int>(separatorAt.size()) - 1;
    // Must be called after a digit is written and before digPos goes down. For 1234 the digit 1
    // stands at place 4, which is 3 + 1, so the comma follows it.
    auto maybeSeparator = [&](std::string& out) {
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 && digPos == separatorAt[separatorIndex] + 1) {
            out += ',';
            --separatorIndex;
        }
    };

    std::string out;
    // A pattern with its own negative section supplies its own sign. Numbers with scale 0 get
    // theirs after the loop.
    if (number.negative && section == 0 && number.scale != 0) out += '-';
    bool decimalWritten = false;
    std::size_t cur = 0;

    while (src < size) {
        char ch = format[src++];
        if (ch == ';') break;
        // Integer digits without a placeholder go out before the first placeholder or the point:
        // 1234 with "0" writes 123 here and the 4 at the '0'.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += DigitAt(number, cur) != '\0' ? number.digits[cur++] : '0';
                maybeSeparator(out);
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c = '\0';
                // This placeholder stands left of the number's first digit, so it prints a zero or
                // nothing. 0.05 with "0.00" has adjust -2: the first two places print 0 and the
                // third takes the 5.
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros continue only up to the last '0' of the
                    // pattern: 1.5 with "0.00#" gives 1.50.
                    c = DigitAt(number, cur) != '\0' ? number.digits[cur++]
                                                     : (digPos > lastDigit ? '0' : '\0');
                }
                if (c != '\0') {
                    out += c;
                    maybeSeparator(out);
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;  // repeated points are not echoed
                // The point needs something behind it: a forced decimal, or a remaining digit with
                // a placeholder to take it. 5 with "0.##" therefore prints 5.
                if (lastDigit < 0 || (decimalPos < digitCount && DigitAt(number, cur) != '\0')) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            // Commas were dealt with during the scan and print nothing themselves.
            case ',':
                break;
            case '\'':
            case '"':
                while (src < size && format[src] != ch) out += format[src++];
                if (src < size) ++src;
                break;
            case '\\':
                if (src < size) out += format[src++];
                break;
            case 'E':
            case 'e': {
                // Also reached for an E behind the computed exponent. The sign and zeros after it
                // are copied here so that the zeros are not taken as digit placeholders.
                if (!scientific) {
                    out += ch;
                    if (src < size) {
                        if (format[src] == '+' || format[src] == '-') out += format[src++];
                        while (src < size && format[src] == '0') out += format[src++];
                    }
                    break;
                }
                bool positiveSign = false;
                int minDigits = 0;
                if (src < size && format[src] == '0') {
                    // Here the current character is itself the first zero and is counted now; in
                    // the signed forms the loop below steps from the sign onto it.
                    ++minDigits;
                } else if (src + 1 < size && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (!(src + 1 < size && format[src] == '-' && format[src + 1] == '0')) {
                    out += ch;
                    break;
                }
                while (++src < size && format[src] == '0') ++minDigits;
                if (minDigits > 10) minDigits = 10;
                // The exponent makes up for the integer places of the pattern: 1234 with "0.0E0"
                // has scale 4 and one such place, so it prints as 1.2E3.
                const int exp = number.digits.empty() ? 0 : number.scale - decimalPos;
                FormatExponent(out, exp, ch, minDigits, positiveSign);
                // Only one exponent is computed; a later E is treated as text.
                scientific = false;
                break;
            }
            default:
                if (IsPerMille(format, src - 1)) {
                    out += kPerMille;
                    src += 2;
                } else {
                    out += ch;
                }
                break;
        }
    }
    // Adds the sign for scale 0, such as -0.5. It needs some output to stand before, so a floating
    // -0.0 under "#" gives an empty text and not a lone minus.
    if (number.negative && section == 0 && number.scale == 0 && !out.empty()) out.insert(0, 1, '-');
    result += out;
}

struct Standard {
    char letter;
    int precision;  // -1: none given
};

// A letter followed only by digits is a standard format; anything else is custom.
std::optional<Standard> ParseStandard(std::string_view format) {
    // An empty format means G without a precision.
    if (format.empty()) return Standard{'G', -1};
    if (!IsAsciiLetter(format[0])) return std::nullopt;
    if (format.size() == 1) return Standard{format[0], -1};
    int precision = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        // Anything but digits after the letter makes the format custom, so "F2x" is not a standard
        // one.
        if (!IsDigit(format[i])) return std::nullopt;
        precision = precision * 10 + (format[i] - '0');
        // Checked after every digit, so the precision is stopped long before an int could
        // overflow.
        if (precision > 999)
            throw FormatError("Format precision is too large: \"" + std::string(format) + "\"");
    }
    return Standard{format[0], precision};
}

[[noreturn]] void BadSpecifier(std::string_view format) {
    throw FormatError("Format specifier was invalid: \"" + std::string(format) + "\"");
}

// Takes the value in two forms: sign and magnitude for decimal output, and the raw two's
// complement bits for hexadecimal.
std::string FormatIntegerValue(bool negative, uint64_t magnitude, uint64_t rawBits, int bits,
                               std::string_view format) {
    std::string out;
    const auto standard = ParseStandard(format);
    if (!standard) {
        Number n = IntegerNumber(negative, magnitude);
        CustomNumberFormat(out, n, format);
        return out;
    }
    switch (standard->letter) {
        case 'G':
        case 'g':
            // G without a positive precision prints like D; with one it rounds and goes through
            // Number below.
            if (standard->precision >= 1) break;
            [[fallthrough]];
        case 'D':
        case 'd':
            if (negative) out += '-';
            // The precision is a minimum digit count without the sign: -5 with D3 gives -005.
            AppendPadded(out, magnitude, standard->precision);
            return out;
        case 'X':
        case 'x': {
            // Cuts the sign extension down to the argument's own width, so a 32-bit -1 prints
            // eight F digits. The test on 64 is needed because shifting by the full width is
            // undefined.
            const uint64_t value = bits >= 64 ? rawBits : rawBits & ((uint64_t{1} << bits) - 1);
            char buffer[20];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
            std::string hex(buffer, result.ptr);
            // std::to_chars writes lower-case digits, so only 'X' needs the conversion.
            if (standard->letter == 'X')
                std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) {
                    return static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
                });
            if (static_cast<int>(hex.size()) < standard->precision)
                out.append(standard->precision - hex.size(), '0');
            out += hex;
            return out;
        }
        case 'E':
        case 'e':
        case 'F':
        case 'f':
        case 'N':
        case 'n':
        case 'P':
        case 'p':
            break;
        default:
            BadSpecifier(format);
    }
    Number n = IntegerNumber(negative, magnitude);
    NumberToString(out, n, standard->letter, standard->precision);
    return out;
}

// customDigits: how many significant digits .NET keeps before applying a custom format
// (15 for double, 7 for float).
template <class T>
std::string FormatFloating(T value, std::string_view format, int customDigits) {
    // NaN and infinity are answered before the format is read, so no format string affects them or
    // raises an error for them.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::string out;
    const auto standard = ParseStandard(format);
    if (!standard) {
        // Starts from the exact digits and cuts them to the limit, which removes the binary tail:
        // a double of 0.1 keeps a single 1 after 15 digits.
        Number n = ExactNumber(static_cast<double>(value));
        RoundNumber(n, customDigits);
        CustomNumberFormat(out, n, format);
        return out;
    }
    char letter = standard->letter;
    switch (letter) {
        case 'R':
        case 'r':
        case 'G':
        case 'g': {
            // R ignores any precision, and G uses this path when it has none or zero.
            if (letter == 'R' || letter == 'r' || standard->precision <= 0) {
                Number n = ShortestNumber(value);
                // Short values stay in plain notation up to 15 (float: 7) integer digits.
                const int maxDigits = std::max(static_cast<int>(n.digits.size()), customDigits);
                // maxDigits is at least the number of digits held, so nothing is rounded away; it
                // only sets where scientific notation starts. For a double, 1e14 prints all 15
                // digits and 1e15 prints as 1E+15.
                NumberToString(out, n, letter == 'r' || letter == 'g' ? 'g' : 'G', maxDigits);
                return out;
            }
            break;
        }
        case 'E':
        case 'e':
        case 'F':
        case 'f':
        case 'N':
        case 'n':
        case 'P':
        case 'p':
            break;
        default:
            BadSpecifier(format);
    }
    // An explicit precision rounds the exact binary value, not its short form: the double written
    // 2.675 is slightly below that, so F2 gives 2.67.
    Number n = ExactNumber(static_cast<double>(value));
    NumberToString(out, n, letter, standard->precision);
    return out;
}

std::string FormatEnum(const Arg& value, std::string_view format) {
    // A value without a name text falls back to its number under the G formats too.
    const bool asNumber = format == "D" || format == "d" || value.text().empty();
    if (!format.empty() && format != "G" && format != "g" && format != "D" && format != "d")
        BadSpecifier(format);
    if (!asNumber) return std::string(value.text());
    return value.enumSigned() ? std::to_string(value.signedValue()) : std::to_string(value.unsignedValue());
}

// Callers pass the offset where the faulty item or brace begins, not the character where reading
// stopped.
[[noreturn]] void BadComposite(std::size_t pos) {
    throw FormatError("Input string was not in a correct format (composite format error at offset " +
                      std::to_string(pos) + ")");
}

template <class T>
std::optional<T> ParseInteger(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && IsWhite(s[i])) ++i;
    bool negative = false;
    if (i < n && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    if (i >= n || !IsDigit(s[i])) return std::nullopt;
    using U = std::make_unsigned_t<T>;
    // The negative side reaches one further: for int32_t the limit is 2147483648 with a minus and
    // 2147483647 without.
    const U limit =
        negative ? static_cast<U>(U(std::numeric_limits<T>::max()) + 1) : U(std::numeric_limits<T>::max());
    U magnitude = 0;
    for (; i < n && IsDigit(s[i]); ++i) {
        const U digit = static_cast<U>(s[i] - '0');
        // Tests before multiplying, so the magnitude cannot wrap. For int32_t, 214748364 followed
        // by an 8 is refused when positive, since (2147483647 - 8) / 10 is 214748363, and accepted
        // when negative.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = static_cast<U>(magnitude * 10 + digit);
    }
    while (i < n && IsWhite(s[i])) ++i;
    if (i != n) return std::nullopt;
    // The negation is done unsigned because the smallest value has no positive counterpart in T.
    return static_cast<T>(negative ? static_cast<U>(U{0} - magnitude) : magnitude);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Last resort of ParseFloating for text that is not a plain number. Case is ignored, and a sign
// before NaN is accepted without effect.
template <class T>
std::optional<T> ParseSymbol(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (EqualsIgnoreCase(s, "Infinity"))
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    if (EqualsIgnoreCase(s, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    return std::nullopt;
}

// Gathers the digits without point and separators, notes where the point stood, and rebuilds a
// plain text for std::from_chars. Outer white space is allowed; any other leftover text fails.
template <class T>
std::optional<T> ParseFloating(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && IsWhite(s[i])) ++i;
    bool negative = false;
    if (i < n && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    std::string mantissa;
    int pointPos = -1;
    for (; i < n; ++i) {
        const char c = s[i];
        if (IsDigit(c))
            mantissa += c;
        else if (c == '.' && pointPos < 0)
            pointPos = static_cast<int>(mantissa.size());
        else if (c == ',' && !mantissa.empty() && pointPos < 0)
            continue;  // a group separator, allowed after the first digit of the integer part
        else
            break;
    }
    if (mantissa.empty()) return ParseSymbol<T>(s);
    if (pointPos < 0) pointPos = static_cast<int>(mantissa.size());
    int64_t exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < n && IsDigit(s[j])) {
            // All exponent digits are read, but they stop counting once the value reaches 100000,
            // so a very long exponent cannot overflow.
            for (; j < n && IsDigit(s[j]); ++j)
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
            if (expNegative) exponent = -exponent;
            i = j;
        }  // else the 'e' is not part of the number, and the text is rejected below
    }
    while (i < n && IsWhite(s[i])) ++i;
    if (i != n) return ParseSymbol<T>(s);

    std::string clean;
    if (negative) clean += '-';
    clean += mantissa.empty() ? "0" : mantissa;
    clean += 'e';
    // The digits are written as a whole number, so the exponent drops by the number of decimals:
    // 12.5e3 becomes 125e2.
    clean += std::to_string(exponent - (static_cast<int64_t>(mantissa.size()) - pointPos));
    T value{};
    auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // This error code covers both too large and too small, so the decimal place of the first
    // non-zero digit decides: 1e400 gives 400 and infinity, 1e-400 gives -400 and zero.
    if (result.ec == std::errc::result_out_of_range) {
        // Past the type's range: overflow reads as infinity (as .NET Core 3.0+), underflow as zero.
        const std::size_t first = mantissa.find_first_not_of('0');
        const int64_t leadExponent =
            static_cast<int64_t>(pointPos) - static_cast<int64_t>(first) - 1 + exponent;
        const T magnitude = leadExponent >= 0 ? std::numeric_limits<T>::infinity() : T{0};
        return negative ? -magnitude : magnitude;
    }
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

std::string ToString(const Arg& value, std::string_view format) {
    switch (value.kind()) {
        case Arg::Kind::Signed: {
            const int64_t v = value.signedValue();
            // Negating in unsigned arithmetic also works for INT64_MIN, where negating v itself
            // would overflow.
            const uint64_t magnitude =
                v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            return FormatIntegerValue(v < 0, magnitude, static_cast<uint64_t>(v), value.bits(), format);
        }
        case Arg::Kind::Unsigned:
            return FormatIntegerValue(false, value.unsignedValue(), value.unsignedValue(), value.bits(),
                                      format);
        case Arg::Kind::Float:
            // The value is passed as a float so that the shortest digits are found for float and
            // not for double.
            return FormatFloating(value.floatValue(), format, 7);
        case Arg::Kind::Double:
            return FormatFloating(value.doubleValue(), format, 15);
        case Arg::Kind::Bool:
            // The format has no effect on booleans, nor on text below.
            return value.signedValue() != 0 ? "True" : "False";
        case Arg::Kind::Text:
            return std::string(value.text());
        case Arg::Kind::DateTime:
            // Dates, and spans below, travel as a tick count in the signed value; their own
            // ToString then reads the format.
            return base::DateTime(value.signedValue()).ToString(format);
        case Arg::Kind::TimeSpan:
            return base::TimeSpan(value.signedValue()).ToString(format);
        case Arg::Kind::Enum:
            return FormatEnum(value, format);
    }
    return {};
}

// Braces are doubled to appear as text, and a single '}' outside an item is an error. Output is
// built in a local string, so an exception leaves no partial result.
std::string FormatArgs(std::string_view format, std::span<const Arg> args) {
    std::string out;
    const std::size_t len = format.size();
    std::size_t pos = 0;
    constexpr std::size_t kLimit = 1'000'000;  // C#'s limit on an index or an alignment
    while (pos < len) {
        const char ch = format[pos++];
        if (ch == '}') {
            if (pos < len && format[pos] == '}') {
                out += '}';
                ++pos;
                continue;
            }
            BadComposite(pos - 1);
        }
        if (ch != '{') {
            out += ch;
            continue;
        }
        if (pos < len && format[pos] == '{') {
            out += '{';
            ++pos;
            continue;
        }
        const std::size_t itemStart = pos - 1;
        // The index must follow the brace directly; spaces are accepted only after it.
        if (pos >= len || !IsDigit(format[pos])) BadComposite(itemStart);
        std::size_t index = 0;
        while (pos < len && IsDigit(format[pos])) {
            index = index * 10 + static_cast<std::size_t>(format[pos++] - '0');
            // Checking on each digit stops the number before it could overflow.
            if (index >= kLimit) BadComposite(itemStart);
        }
        while (pos < len && format[pos] == ' ') ++pos;
        bool leftAlign = false;
        std::size_t width = 0;
        if (pos < len && format[pos] == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            // A minus in the width means the text goes to the left and the padding behind it.
            if (pos < len && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= len || !IsDigit(format[pos])) BadComposite(itemStart);
            while (pos < len && IsDigit(format[pos])) {
                width = width * 10 + static_cast<std::size_t>(format[pos++] - '0');
                if (width >= kLimit) BadComposite(itemStart);
            }
        }
        while (pos < len && format[pos] == ' ') ++pos;
        std::string itemFormat;
        if (pos < len && format[pos] == ':') {
            ++pos;
            while (true) {
                if (pos >= len) BadComposite(itemStart);
                const char c = format[pos++];
                // Inside an item format a doubled brace stands for one brace, and a single '{' is
                // an error.
                if (c == '{') {
                    if (pos < len && format[pos] == '{') {
                        itemFormat += '{';
                        ++pos;
                        continue;
                    }
                    BadComposite(itemStart);
                }
                if (c == '}') {
                    if (pos < len && format[pos] == '}') {
                        itemFormat += '}';
                        ++pos;
                        continue;
                    }
                    // Steps back onto the closing brace so that the check after this block finds
                    // it, as it does for items without a format.
                    --pos;
                    break;
                }
                itemFormat += c;
            }
        }
        if (pos >= len || format[pos] != '}') BadComposite(itemStart);
        ++pos;
        // Tested only once the whole item has been read, so a malformed item is reported as such
        // before a missing argument.
        if (index >= args.size())
            throw FormatError("Format item {" + std::to_string(index) + "} has no argument (" +
                              std::to_string(args.size()) + " given)");
        const std::string text = ToString(args[index], itemFormat);
        // Width is measured in UTF-16 units, as C# measures strings, not in bytes: a euro sign
        // takes three bytes but counts as 1.
        const auto length = static_cast<std::size_t>(Utf16Length(text));
        // The width is a minimum: longer text is kept whole, and the unsigned subtraction is done
        // only when it cannot wrap.
        const std::size_t padding = width > length ? width - length : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += text;
        if (leftAlign) out.append(padding, ' ');
    }
    return out;
}

// White space and one sign are accepted, but a point, a group separator or a value outside 32 bits
// gives an empty optional.
std::optional<int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}
// Reads straight into a float, since going through double could round twice. A value too large,
// such as 1e39, gives infinity and not an empty optional.
std::optional<float> ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

}  // namespace base::CsFormat
