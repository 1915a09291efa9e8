#include "base/SocketJSONObject.h"

#include "base/JsonEscape.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <mutex>

#include "base/BaseLog.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "base/SocketJSONMemory.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__linux__) && defined(MADV_HUGEPAGE)
#define TOV_JSON_LARGE_PAGES 1
#else
#define TOV_JSON_LARGE_PAGES 0
#endif

using Ptr = SocketJSONObject::Ptr;
using Type = SocketJSONObject::Type;

namespace {

constexpr size_t kNpos = static_cast<size_t>(-1);
constexpr size_t kGiveUp = kNpos - 1;
// Bad input is quoted in warnings, but a hostile text must not flood the log.
constexpr size_t kMaxQuotedText = 200;

// A table: one load, where a range check and a bit test take a branch and three steps more.
constexpr std::array<bool, 256> kJsonWhite = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {' ', '\r', '\n', '\t'}) t[c] = true;
    return t;
}();
[[gnu::always_inline]] inline bool IsJsonWhite(char c) {
    return kJsonWhite[static_cast<unsigned char>(c)];
}

// The invariant culture's number reading also allows \v and \f around a number.
bool IsNumberWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view t) {
    size_t b = 0;
    size_t e = t.size();
    while (b < e && IsJsonWhite(t[b])) ++b;
    while (e > b && IsJsonWhite(t[e - 1])) --e;
    return t.substr(b, e - b);
}

std::string Quoted(std::string_view prefix, std::string_view text) {
    std::string line(prefix);
    if (text.size() <= kMaxQuotedText) {
        line.append(text);
    } else {
        size_t cut = kMaxQuotedText;
        // Never split a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        line.append(text.substr(0, cut));
        line.append("...");
    }
    return line;
}

void Warn(std::string_view text) {
    base::WriteLog(base::LogLevel::Warning, text);
}

bool EqualsIgnoreCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (size_t k = 0; k < text.size(); ++k) {
        char c = text[k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[k]) return false;
    }
    return true;
}

bool NeedsEscape(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == '"' || c == '\\') return true;
    }
    return false;
}

std::string Escape(std::string_view text) {
    return JsonEscape(text);
}

std::string EscapedKey(std::string_view name) {
    return Escape(name);
}

// Number texts are at most 24 characters.
constexpr size_t kNumberBuffer = 32;

size_t FormatInt(char* out, int64_t v) {
    return static_cast<size_t>(std::to_chars(out, out + 24, v).ptr - out);
}

// A finite double in the general form with at most 15 significant digits: fixed notation for
// decimal exponents -4 to 14, otherwise d.ddddE+XX.
size_t FormatDouble(char* out, double d) {
    if (d == 0) {
        out[0] = '0';
        return 1;
    }
    if (std::fabs(d) < 1e15 && d == std::trunc(d)) return FormatInt(out, static_cast<int64_t>(d));
    char buf[40];
    // The shortest text that reads back as d is also its 15-digit rounding whenever it has at most
    // 15 digits (the usual case, and much cheaper); otherwise round the exact value to 15 digits.
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    {
        int mantissa = 0;
        for (const char* c = buf; c < r.ptr && *c != 'e'; ++c) mantissa += IsDigit(*c) ? 1 : 0;
        if (mantissa > 15) r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, 14);
    }
    const char* p = buf;
    const char* end = r.ptr;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[16];
    int nd = 0;
    digits[nd++] = *p++;
    if (p < end && *p == '.') {
        ++p;
        while (p < end && *p != 'e' && nd < 15) digits[nd++] = *p++;
    }
    while (p < end && *p != 'e') ++p;
    int exponent = 0;
    if (p < end) {
        ++p;
        const bool expNegative = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+')) ++p;
        std::from_chars(p, end, exponent);
        if (expNegative) exponent = -exponent;
    }
    while (nd > 1 && digits[nd - 1] == '0') --nd;

    char* o = out;
    if (negative) *o++ = '-';
    if (exponent > -5 && exponent < 15) {
        if (exponent >= 0) {
            for (int k = 0; k <= exponent; ++k) *o++ = k < nd ? digits[k] : '0';
            if (nd > exponent + 1) {
                *o++ = '.';
                for (int k = exponent + 1; k < nd; ++k) *o++ = digits[k];
            }
        } else {
            *o++ = '0';
            *o++ = '.';
            for (int k = 0; k < -exponent - 1; ++k) *o++ = '0';
            for (int k = 0; k < nd; ++k) *o++ = digits[k];
        }
    } else {
        *o++ = digits[0];
        if (nd > 1) {
            *o++ = '.';
            for (int k = 1; k < nd; ++k) *o++ = digits[k];
        }
        *o++ = 'E';
        *o++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) *o++ = '0';
        o += FormatInt(o, magnitude);
    }
    return static_cast<size_t>(o - out);
}

void AppendDouble(std::string& out, double d) {
    char buf[kNumberBuffer];
    out.append(buf, FormatDouble(buf, d));
}

struct NumberRead {
    double d = 0;
    bool exact = false;
    int64_t i = 0;
    bool outOfRange = false;
};

// For a text the double conversion found out of range: whether it is too large (rather than too
// small) in magnitude.
bool TooLarge(std::string_view body) {
    int64_t intDigits = 0;
    int64_t fractionZeros = 0;
    bool found = false;
    bool inFraction = false;
    bool foundInFraction = false;
    size_t k = 0;
    for (; k < body.size() && body[k] != 'e' && body[k] != 'E'; ++k) {
        const char c = body[k];
        if (c == '.') {
            inFraction = true;
        } else if (!found) {
            if (c != '0') {
                found = true;
                foundInFraction = inFraction;
                if (!inFraction) intDigits = 1;
            } else if (inFraction) {
                ++fractionZeros;
            }
        } else if (!inFraction) {
            ++intDigits;
        }
    }
    if (!found) return false;
    int64_t exponent = 0;
    bool expNegative = false;
    if (k < body.size()) {
        ++k;
        if (k < body.size() && (body[k] == '-' || body[k] == '+')) expNegative = body[k++] == '-';
        for (; k < body.size(); ++k) {
            if (exponent < 1000000000000LL) exponent = exponent * 10 + (body[k] - '0');
        }
    }
    const int64_t magnitude =
        (foundInFraction ? -fractionZeros : intDigits) + (expNegative ? -exponent : exponent);
    return magnitude > 0;
}

// A number under the invariant culture's rules: optional surrounding white space, optional sign,
// digits with "," group separators after the first digit, an optional point and fraction, an
// optional exponent; or the words Infinity, -Infinity and NaN.
bool ReadNumber(std::string_view text, NumberRead& out) {
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsNumberWhite(text[b])) ++b;
    while (e > b && IsNumberWhite(text[e - 1])) --e;
    const std::string_view t = text.substr(b, e - b);
    if (t == "Infinity" || t == "-Infinity") {
        out.d =
            t[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (t == "NaN") {
        out.d = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    size_t q = 0;
    bool negative = false;
    if (q < t.size() && (t[q] == '+' || t[q] == '-')) {
        negative = t[q] == '-';
        ++q;
    }
    const size_t bodyStart = q;
    bool digits = false;
    bool groups = false;
    uint64_t magnitude = 0;
    bool magnitudeOverflow = false;
    while (q < t.size()) {
        const char c = t[q];
        if (IsDigit(c)) {
            const auto digit = static_cast<uint64_t>(c - '0');
            if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
                magnitudeOverflow = true;
            } else {
                magnitude = magnitude * 10 + digit;
            }
            digits = true;
            ++q;
        } else if (c == ',' && digits) {
            groups = true;
            ++q;
        } else {
            break;
        }
    }
    bool point = false;
    bool exponent = false;
    if (q < t.size() && t[q] == '.') {
        point = true;
        ++q;
        while (q < t.size() && IsDigit(t[q])) {
            digits = true;
            ++q;
        }
    }
    if (!digits) return false;
    if (q < t.size() && (t[q] == 'e' || t[q] == 'E')) {
        size_t r = q + 1;
        if (r < t.size() && (t[r] == '+' || t[r] == '-')) ++r;
        if (r < t.size() && IsDigit(t[r])) {
            while (r < t.size() && IsDigit(t[r])) ++r;
            exponent = true;
            q = r;
        }
    }
    if (q != t.size()) return false;

    if (!point && !exponent && !magnitudeOverflow) {
        constexpr uint64_t kMaxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        if (!negative && magnitude <= kMaxPositive) {
            out.exact = true;
            out.i = static_cast<int64_t>(magnitude);
        } else if (negative && magnitude <= kMaxPositive + 1) {
            out.exact = true;
            out.i = magnitude == kMaxPositive + 1 ? std::numeric_limits<int64_t>::min()
                                                  : -static_cast<int64_t>(magnitude);
        }
        if (out.exact) {
            out.d = static_cast<double>(out.i);
            return true;
        }
    }

    std::string_view body = t.substr(bodyStart);
    std::string clean;
    if (groups) {
        clean.reserve(body.size());
        for (char c : body) {
            if (c != ',') clean += c;
        }
        body = clean;
    }
    double d = 0;
    auto r = std::from_chars(body.data(), body.data() + body.size(), d);
    if (r.ec == std::errc::result_out_of_range) {
        out.outOfRange = true;
        d = TooLarge(body) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
        return false;
    }
    out.d = negative ? -d : d;
    return true;
}

int32_t Low32(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// Truncation toward zero that saturates at the 32-bit limits (NaN gives 0), as the device's
// conversion does; a plain C++ cast of an out-of-range value is undefined.
int32_t TruncToInt32(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

uint32_t TruncToUInt32(double d) {
    if (std::isnan(d) || d <= 0) return 0;
    if (d >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(d);
}

// The position of the first quote or backslash at or after `from` (len when there is none),
// looking at eight bytes at a time: most of a table file is text inside quotes.
size_t FindQuoteOrBackslash(const char* s, size_t from, size_t len) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighs = 0x8080808080808080ULL;
    size_t j = from;
#if defined(__SSE2__)
    // Sixteen at a time where the processor has it (every x86-64 does).
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i slash = _mm_set1_epi8('\\');
    while (j + 16 <= len) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + j));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(w, quote), _mm_cmpeq_epi8(w, slash)));
        if (hits != 0) return j + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hits)));
        j += 16;
    }
#endif
    while (j + 8 <= len) {
        uint64_t word;
        std::memcpy(&word, s + j, 8);
        const uint64_t quotes = word ^ (kOnes * '"');
        const uint64_t slashes = word ^ (kOnes * '\\');
        // A byte becomes zero exactly where it matched; the lowest flagged byte is exact.
        const uint64_t hits = ((quotes - kOnes) & ~quotes & kHighs) | ((slashes - kOnes) & ~slashes & kHighs);
        if (hits != 0) {
            if constexpr (std::endian::native == std::endian::little) {
                return j + static_cast<size_t>(std::countr_zero(hits) / 8);
            } else {
                break;  // finish bytewise
            }
        }
        j += 8;
    }
    while (j < len && s[j] != '"' && s[j] != '\\') ++j;
    return j;
}

constexpr std::array<bool, 256> MakeSpecial() {
    std::array<bool, 256> t{};
    for (unsigned char c : std::string_view("\\\"[]{},:")) t[c] = true;
    return t;
}
constexpr std::array<bool, 256> kSpecial = MakeSpecial();

// The bytes a value of the quick reading may end at: a blank, a comma or either closing bracket.
constexpr std::array<bool, 256> kValueEnd = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : std::string_view(" \r\n\t,]}")) t[c] = true;
    return t;
}();

// Whether the eight bytes at p are all digits, and their value.
bool EightDigits(const char* p, uint64_t& value) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    if constexpr (std::endian::native != std::endian::little) return false;
    // Every byte 0x30..0x39: high nibble 3, and adding 6 keeps it 3.
    if ((word & 0xF0F0F0F0F0F0F0F0ULL) != 0x3030303030303030ULL ||
        ((word + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) != 0x3030303030303030ULL)
        return false;
    word -= 0x3030303030303030ULL;
    // Pairs, then quadruples, then the whole (the first byte is the most significant digit).
    word = (word * 10) + (word >> 8);
    word = (((word & 0x000000FF000000FFULL) * 0x000F424000000064ULL) +
            (((word >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL)) >>
           32;
    value = word;
    return true;
}

// How many digits (0 to 8) the eight bytes at p begin with, and their value: most numbers of a
// reply are short, and this reads them without a loop.
[[gnu::always_inline]] inline size_t LeadingDigits(const char* p, uint64_t& value) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    uint64_t word;
    std::memcpy(&word, p, 8);
    const uint64_t t = word - 0x3030303030303030ULL;
    // A byte's high bit ends up set where it is no digit (t >= 10); the borrows and carries of
    // such a byte only reach the bytes after it, which are not used.
    const uint64_t bad = (t | (t + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
    const size_t n = bad ? static_cast<size_t>(std::countr_zero(bad)) / 8 : 8;
    if (n == 0) return 0;
    // The digits as the last of eight, after leading zeros (the first byte is the most significant).
    uint64_t d = t << (8 * (8 - n));
    d = (d * 10) + (d >> 8);
    value = (((d & 0x000000FF000000FFULL) * 0x000F424000000064ULL) +
             (((d >> 16) & 0x000000FF000000FFULL) * 0x0000271000000001ULL)) >>
            32;
    return n;
}

// A number the way most cells are written: an optional minus and an integer of at most 18 digits
// (kept exactly), or digits, a point and digits, 15 digits at most (the digits and the power of
// ten are exact doubles, so one division gives the correctly rounded value).
struct PlainNumberRead {
    bool integral = true;
    int64_t integer = 0;
    double decimal = 0;
};

// Reads one at text[from]; its end, or kNpos when there is none (what follows is not looked at).
[[gnu::always_inline]] inline size_t ReadPlainNumber(const char* text, size_t from, size_t len, PlainNumberRead& out) {
    size_t k = from;
    const bool negative = k < len && text[k] == '-';
    if (negative) ++k;
    const size_t first = k;
    uint64_t v = 0;
    size_t lead = 8;
    if (k + 1 < len && IsDigit(text[k]) && !IsDigit(text[k + 1])) {
        // One digit (a count, a flag, a kind): the commonest number of a reply.
        v = static_cast<uint64_t>(text[k++] - '0');
        lead = 1;
    } else if (k + 8 <= len) {
        lead = LeadingDigits(text + k, v);
        k += lead;
    }
    if (lead == 8) {
        // Eight digits at a time while they last (64-bit ids are long).
        uint64_t eight = 0;
        while (k + 8 <= len && k - first <= 8 && EightDigits(text + k, eight)) {
            v = v * 100000000 + eight;
            k += 8;
        }
        const size_t stop = std::min(len, first + 19);
        while (k < stop && IsDigit(text[k])) v = v * 10 + static_cast<uint64_t>(text[k++] - '0');
    }
    const size_t whole = k - first;
    if (whole == 0 || whole > 18) return kNpos;
    if (k >= len || text[k] != '.') {
        const auto magnitude = static_cast<int64_t>(v);
        out.integral = true;
        out.integer = negative ? -magnitude : magnitude;
        return k;
    }
    if (whole > 14) return kNpos;
    const size_t point = k++;
    while (k < len && k - point <= 15 && IsDigit(text[k]))
        v = v * 10 + static_cast<uint64_t>(text[k++] - '0');
    const size_t fraction = k - point - 1;
    if (fraction == 0 || whole + 1 + fraction > 16 || (k < len && IsDigit(text[k]))) return kNpos;
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double d = static_cast<double>(v) / kPow10[fraction];
    out.integral = false;
    out.decimal = negative ? -d : d;
    return k;
}

// Whether n bytes (sizeof(Word) to twice that) are the same: two words that overlap in the
// middle cover the run without reading outside it.
template <class Word>
bool SameByWords(const char* a, const char* b, size_t n) {
    Word x, y, u, v;
    std::memcpy(&x, a, sizeof(Word));
    std::memcpy(&y, b, sizeof(Word));
    std::memcpy(&u, a + n - sizeof(Word), sizeof(Word));
    std::memcpy(&v, b + n - sizeof(Word), sizeof(Word));
    return ((x ^ y) | (u ^ v)) == 0;
}

// Short keys are compared inline: a library call costs more than the comparison.
bool SameBytes(const char* a, const char* b, size_t n) {
    if (n > 16) return std::memcmp(a, b, n) == 0;
    if (n >= 8) return SameByWords<uint64_t>(a, b, n);
    if (n >= 4) return SameByWords<uint32_t>(a, b, n);
    for (size_t k = 0; k < n; ++k) {
        if (a[k] != b[k]) return false;
    }
    return true;
}

}  // namespace

std::string JsonEscape(std::string_view text) {
    if (!NeedsEscape(text)) return std::string(text);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 8);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

namespace socket_json_detail {

#if TOV_JSON_LARGE_PAGES
// Large blocks of finished parses, kept for the next big parse: fresh memory costs the kernel's
// zeroing of every page (a seventh of a big parse). A kept block is marked free to the system,
// which takes its pages back when it needs memory (the block then reads as zeros again), so the
// cache holds address space rather than memory the system cannot have.
class LargeBlockCache {
public:
    static LargeBlockCache& I() {
        static LargeBlockCache* cache = new LargeBlockCache();  // never destroyed: used at exit
        return *cache;
    }
    char* Take() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (blocks_.empty()) return nullptr;
        char* block = blocks_.back();
        blocks_.pop_back();
        return block;
    }
    // False when the block is not kept (the cache is full or the system cannot mark it).
    bool Keep(char* block, size_t size) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (blocks_.size() >= kMaxBlocks) return false;
#if defined(MADV_FREE)
        if (madvise(block, size, MADV_FREE) != 0) return false;
#else
        return false;
#endif
        blocks_.push_back(block);
        return true;
    }

private:
    // Enough for the biggest table file's parse (about 24 blocks for 10 MB of text).
    static constexpr size_t kMaxBlocks = 32;
    std::mutex mutex_;
    std::vector<char*> blocks_;
};
#endif

namespace {

// The small blocks one thread keeps (see TakeSmall): a free list per 16-byte size, each up to
// 64 KB of blocks, so a thread keeps at most 2 MB and mostly far less (what its trees held at
// once, of the few sizes they use). The lists are plain thread data (no guard or look-up on each
// use); the first kept block registers their release at the thread's exit.
constexpr size_t kSmallStep = 16;
constexpr size_t kSmallMax = 512;
constexpr size_t kSmallKeepBytes = size_t{64} << 10;
static_assert(kSmallStep >= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && kSmallStep % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);

struct SmallFreeBlock {
    SmallFreeBlock* next;
};
struct SmallBlockLists {
    std::array<SmallFreeBlock*, kSmallMax / kSmallStep> heads;
    std::array<uint32_t, kSmallMax / kSmallStep> counts;
    bool releaseSet;
    bool gone;  // the thread is exiting and its lists are released: nothing more is kept
};
[[gnu::tls_model("initial-exec")]] thread_local SmallBlockLists tSmall{};

constexpr size_t SmallClass(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kSmallStep; }
constexpr size_t SmallClassBytes(size_t c) { return (c + 1) * kSmallStep; }
// The blocks kept of each size (a table: a division on every give would cost more than the give).
constexpr std::array<uint32_t, kSmallMax / kSmallStep> kSmallKeep = [] {
    std::array<uint32_t, kSmallMax / kSmallStep> keep{};
    for (size_t c = 0; c < keep.size(); ++c) keep[c] = static_cast<uint32_t>(kSmallKeepBytes / SmallClassBytes(c));
    return keep;
}();

struct SmallBlockRelease {
    SmallBlockRelease() { tSmall.releaseSet = true; }
    ~SmallBlockRelease() {
        tSmall.gone = true;
        tSmall.releaseSet = false;
        for (size_t c = 0; c < tSmall.heads.size(); ++c) {
            while (SmallFreeBlock* block = tSmall.heads[c]) {
                tSmall.heads[c] = block->next;
                ::operator delete(block);  // unsized: clang builds without sized deallocation
            }
            tSmall.counts[c] = 0;
        }
    }
};

[[gnu::noinline]] bool RegisterSmallRelease() {
    if (tSmall.gone) return false;
    thread_local SmallBlockRelease release;
    return tSmall.releaseSet;
}

}  // namespace

void* TakeSmall(size_t bytes) {
    if (bytes > kSmallMax) return ::operator new(bytes);
    const size_t c = SmallClass(bytes);
    if (SmallFreeBlock* block = tSmall.heads[c]) {
        tSmall.heads[c] = block->next;
        --tSmall.counts[c];
        return block;
    }
    // The whole size of its class, so that any request of the class can take it again.
    return ::operator new(SmallClassBytes(c));
}

void GiveSmall(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (bytes <= kSmallMax) {
        const size_t c = SmallClass(bytes);
        if (tSmall.counts[c] < kSmallKeep[c] && (tSmall.releaseSet || RegisterSmallRelease())) {
            tSmall.heads[c] = new (block) SmallFreeBlock{tSmall.heads[c]};
            ++tSmall.counts[c];
            return;
        }
    }
    ::operator delete(block);
}

// The memory of the key lists the program builds or copies: the thread's small blocks and the
// heap, as other lists' (the library's own heap resource takes every block with an alignment,
// which the C library serves slowly and without its per-thread cache).
class HeapKeyMemory final : public std::pmr::memory_resource {
    void* do_allocate(size_t bytes, size_t align) override {
        if (align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return TakeSmall(bytes);
        return ::operator new(bytes, std::align_val_t(align));
    }
    // The unsized forms: clang builds without sized deallocation.
    void do_deallocate(void* p, size_t bytes, size_t align) override {
        if (align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            GiveSmall(p, bytes);
        } else {
            ::operator delete(p, std::align_val_t(align));
        }
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

std::pmr::memory_resource* HeapKeys() {
    static HeapKeyMemory* memory = new HeapKeyMemory();  // never destroyed: lists live until exit
    return memory;
}

// Blocks of small parses, kept by each thread for its next parses (most parses are small
// replies and requests, one after the other): a parse then takes no memory from the C library,
// which would lock its arena when other threads run and merge its small free chunks for each
// block. A few blocks of each size, at most about 250 KB a thread.
class SmallBlockCache {
public:
    static constexpr size_t kMin = 1024;
    static constexpr size_t kMax = size_t{64} << 10;
    // Null once the thread's cache is gone (a value destroyed late in the thread's exit).
    static SmallBlockCache* Mine() {
        if (gone_) return nullptr;
        thread_local SmallBlockCache cache;
        return &cache;
    }
    ~SmallBlockCache() {
        gone_ = true;
        for (Slot& slot : slots_)
            for (size_t k = 0; k < slot.count; ++k) delete[] slot.blocks[k];
    }
    // size: a power of two from kMin to kMax.
    char* Take(size_t size) {
        Slot& slot = slots_[Class(size)];
        return slot.count > 0 ? slot.blocks[--slot.count] : nullptr;
    }
    bool Keep(char* block, size_t size) {
        Slot& slot = slots_[Class(size)];
        if (slot.count == kPerSize) return false;
        slot.blocks[slot.count++] = block;
        return true;
    }

private:
    static constexpr size_t kPerSize = 2;
    static constexpr size_t kSizes = 7;  // 1 KB .. 64 KB
    static size_t Class(size_t size) { return static_cast<size_t>(std::countr_zero(size)) - 10; }
    struct Slot {
        std::array<char*, kPerSize> blocks{};
        size_t count = 0;
    };
    static_assert(kMax == kMin << (kSizes - 1));
    std::array<Slot, kSizes> slots_{};
    static inline thread_local bool gone_ = false;
};

// A block of a small parse (a power of two from SmallBlockCache::kMin to kMax): one the thread
// kept, or a new one.
char* TakeParseBlock(size_t size) {
    SmallBlockCache* cache = SmallBlockCache::Mine();
    char* block = cache ? cache->Take(size) : nullptr;
    return block ? block : new char[size];
}
void GiveParseBlock(char* block, size_t size) noexcept {
    SmallBlockCache* cache = SmallBlockCache::Mine();
    if (!cache || !cache->Keep(block, size)) delete[] block;
}

// Places a parse's arena, with its count, at the start of the parse's first block (the rest of
// the block is the arena's first memory) and gives the block back with the count's memory: a
// small parse then takes one block of the thread's and nothing of the C library's.
template <class T>
struct FirstBlockAllocator {
    using value_type = T;
    char* block;
    size_t size;
    size_t* used;  // set to the bytes the count and the arena take (valid while the arena is made)
    FirstBlockAllocator(char* b, size_t s, size_t* u) : block(b), size(s), used(u) {}
    template <class U>
    FirstBlockAllocator(const FirstBlockAllocator<U>& other) noexcept
        : block(other.block), size(other.size), used(other.used) {}
    T* allocate(size_t n) {
        if (n * sizeof(T) > size) throw std::bad_alloc();  // never: the smallest block holds it
        *used = n * sizeof(T);
        return reinterpret_cast<T*>(block);
    }
    void deallocate(T* p, size_t) noexcept { GiveParseBlock(reinterpret_cast<char*>(p), size); }
    template <class U>
    bool operator==(const FirstBlockAllocator<U>& other) const noexcept {
        return block == other.block;
    }
};

// Memory and lifetime of the values of one parse. Values, their boxes, child arrays, texts and
// key lists come out of big blocks instead of one heap allocation each (only while the parse
// runs: whatever the program adds later lives on the heap), and the values share the arena's one
// count: handles given out alias it, and children of the same parse are held without a count.
// When the last handle goes, every value is destroyed and the blocks go back at once (values may
// be handed out and dropped in any order, on any thread).
class Arena final : public std::pmr::memory_resource {
public:
    // A big text's values take several times its size: they go in large blocks that the system
    // can back with large pages, so that fresh memory costs a few page faults rather than
    // thousands.
    // block: the first block, whose first `used` bytes hold this arena.
    Arena(size_t textSize, char* block, size_t size, const size_t& used)
        : large_(textSize >= kLargeText),
          blockLimit_(large_ ? kLargeBlock : kMaxBlock),
          cur_(block + ((used + 15) & ~size_t{15})),
          end_(block + size),
          nextBlock_(large_ ? kLargeBlock : std::min(size * 2, kMaxBlock)),
          blockBytes_(size) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    // Values that hold nothing (borrowed children, texts and key lists of this memory) are not
    // destroyed one by one; that is most of them.
    // Key lists of the parse are never changed (a change copies them first) and hold only this
    // memory, so they need no destruction either.
    ~Arena() override {
        for (SocketJSONObject* value : holding_) value->~SocketJSONObject();
#if TOV_JSON_LARGE_PAGES
        for (const Mapped& block : mappedBlocks_) {
            if (block.size != kLargeBlock || !LargeBlockCache::I().Keep(block.start, block.size))
                munmap(block.start, block.size);
        }
#endif
        for (const Block& block : blocks_) {
            if (block.kept) {
                GiveParseBlock(block.start, block.size);
            } else {
                delete[] block.start;
            }
        }
    }

    static std::shared_ptr<Arena> Make(size_t textSize) {
        // A small text's values take up to about eight times its size; a big text's go to large
        // blocks after this one.
        const size_t size =
            textSize >= kLargeText ? kMinBlock : std::bit_ceil(std::clamp<size_t>(textSize * 8, kMinBlock, kMaxBlock));
        static_assert(sizeof(Arena) + 64 <= kMinBlock);
        char* block = TakeParseBlock(size);
        size_t used = 0;
        auto arena =
            std::allocate_shared<Arena>(FirstBlockAllocator<Arena>(block, size, &used), textSize, block, size, used);
        arena->self_ = arena;
        return arena;
    }

    // Only while the parse runs.
    [[gnu::always_inline]] inline SocketJSONObject* NewValue(Type t) {
        if (nextValue_ == valuesEnd_) [[unlikely]]
            NewChunk();
        return new (nextValue_++) SocketJSONObject(SocketJSONObject::ArenaTag(), this, t);
    }
    // Only while the parse runs: a copy of the text in this memory.
    const char* NewText(std::string_view text) {
        if (text.empty()) return "";
        char* p = cur_;
        if (static_cast<size_t>(end_ - cur_) < text.size()) {
            p = static_cast<char*>(Bump(text.size()));
        } else {
            cur_ += text.size();  // texts need no alignment
        }
        std::memcpy(p, text.data(), text.size());
        return p;
    }
    // Only while the parse runs: the box of a parsed container with its array of `count`
    // children just after it.
    SocketJSONObject::Box* NewBox(size_t count) {
        using Box = SocketJSONObject::Box;
        static_assert(sizeof(Box) % alignof(SocketJSONObject*) == 0);
        void* memory = Bump(sizeof(Box) + count * sizeof(SocketJSONObject*), alignof(Box));
        auto* box = new (memory) Box();
        box->home = this;
        if (count > 0) box->kids.parsed = reinterpret_cast<SocketJSONObject* const*>(box + 1);
        return box;
    }
    // Only while the parse runs: a key list with these keys of the text, in one allocation of
    // the exact size. The text is the caller's and may go before the parse's values: a short key
    // is held in place, a longer one views its copy in this memory. The keys lie in the text,
    // which ends at textEnd.
    template <class It>
    SocketJSONObject::KeyList* NewKeyList(It first, It last, const char* textEnd) {
        using KeyList = SocketJSONObject::KeyList;
        auto* list = new (Bump(sizeof(KeyList))) KeyList(static_cast<size_t>(last - first), KeyList::allocator_type(this));
        for (Key& key : *list) {
            const std::string_view text = *first++;
            if (text.size() <= Key::kMaxInline) {
                // (An empty key may view no text at all.)
                if (!text.empty() && textEnd - text.data() >= 16) {
                    // A whole word, without a copy call; the bytes past the key are never read.
                    std::memcpy(key.raw_, text.data(), 16);
                    key.Pack(nullptr, text.size(), Key::kInline);
                } else {
                    key.PutInline(text);
                }
            } else {
                key.Pack(NewText(text), text.size(), Key::kView);
            }
        }
        return list;
    }
    // A value that came to hold memory of its own after the parse: destroyed with the arena.
    void Destroys(SocketJSONObject* value) {
        std::lock_guard<std::mutex> lock(mutex_);
        holding_.push_back(value);
    }

    Ptr Share(SocketJSONObject* v) {
        return Ptr(self_.lock(), v);
    }
    // Bytes of the blocks the parse of this value took (what its values, lists and texts hold);
    // 0 for a value made by the program.
    static size_t BytesOf(const SocketJSONObject& value) {
        Arena* home = value.HomeArena();
        return home ? home->blockBytes_ : 0;
    }
    // Whether the handle counts this arena.
    bool Owns(const Ptr& p) const {
        return !p.owner_before(self_) && !self_.owner_before(p);
    }

private:
    // The key lists' memory (only while the parse runs); it goes back with the arena.
    void* do_allocate(size_t bytes, size_t align) override { return Bump(bytes, std::max<size_t>(align, 1)); }
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    static constexpr size_t kMinBlock = 1024;
    static constexpr size_t kLargeText = size_t{512} << 10;
    static constexpr size_t kLargeBlock = size_t{2} << 20;
    // Below the C library's threshold for mapping memory afresh, so freed blocks are reused.
    static constexpr size_t kMaxBlock = size_t{64} << 10;
    static constexpr size_t kFirstChunk = 8;
    static constexpr size_t kMaxChunk = 1024;

    // Values come from chunks of growing size.
    [[gnu::noinline]] void NewChunk() {
        chunk_ = chunk_ == 0 ? kFirstChunk : std::min(chunk_ * 2, kMaxChunk);
        // Big chunks get blocks of their own, so that the bump block's rest is not lost.
        const size_t bytes = chunk_ * sizeof(SocketJSONObject);
        void* memory = chunk_ < kMaxChunk || large_ ? Bump(bytes) : NewBlock(bytes);
        nextValue_ = static_cast<SocketJSONObject*>(memory);
        valuesEnd_ = nextValue_ + chunk_;
    }

    // Memory aligned for any value, list or key list (or only to `align`).
    void* Bump(size_t bytes, size_t align = 16) {
        bytes = (bytes + align - 1) & ~(align - 1);
        // Big requests (long lists) get blocks of their own rather than end the current one.
        if (bytes >= blockLimit_ / 4) return NewBlock(bytes);
        // align is a power of two: a mask, not a division (two of which cost more than the rest).
        const size_t pad = (0 - reinterpret_cast<uintptr_t>(cur_)) & (align - 1);
        if (static_cast<size_t>(end_ - cur_) < pad + bytes) {
            const size_t size = std::bit_ceil(std::max(bytes, nextBlock_));
            nextBlock_ = std::min(nextBlock_ * 2, blockLimit_);
            cur_ = static_cast<char*>(NewBlock(size));
            end_ = cur_ + size;
        } else {
            cur_ += pad;
        }
        void* p = cur_;
        cur_ += bytes;
        return p;
    }

    std::weak_ptr<Arena> self_;
    std::mutex mutex_;
    // Memory aligned for any value; large blocks are mapped on their own where the system can.
    void* NewBlock(size_t size) {
#if TOV_JSON_LARGE_PAGES
        if (large_ && size == kLargeBlock) {
            if (char* kept = LargeBlockCache::I().Take()) {
                mappedBlocks_.push_back({kept, size});
                blockBytes_ += size;
                return kept;
            }
        }
        if (large_) {
            // Twice the size, so that a large-page-aligned run of `size` bytes lies inside.
            const size_t mapped = size + kLargeBlock;
            void* p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p != MAP_FAILED) {
                auto* base = static_cast<char*>(p);
                const auto start = (reinterpret_cast<uintptr_t>(base) + kLargeBlock - 1) & ~(kLargeBlock - 1);
                auto* aligned = reinterpret_cast<char*>(start);
                const size_t head = static_cast<size_t>(aligned - base);
                if (head > 0) munmap(base, head);
                if (mapped - head > size) munmap(aligned + size, mapped - head - size);
                madvise(aligned, size, MADV_HUGEPAGE);
                mappedBlocks_.push_back({aligned, size});
                blockBytes_ += size;
                return aligned;
            }
        }
#endif
        // Small blocks are of a few sizes, kept by the thread for its next parses.
        const bool keep = !large_ && size <= SmallBlockCache::kMax;
        if (keep) size = std::bit_ceil(std::max(size, SmallBlockCache::kMin));
        char* block = keep ? TakeParseBlock(size) : new char[size];
        blocks_.push_back({block, size, keep});
        blockBytes_ += size;
        return block;
    }

    const bool large_;
    const size_t blockLimit_;
    struct Block {
        char* start;
        size_t size;
        bool kept;  // a small block, for the thread's cache
    };
    std::vector<Block> blocks_;
    struct Mapped {
        char* start;
        size_t size;
    };
    std::vector<Mapped> mappedBlocks_;
    size_t chunk_ = 0;  // values in the last chunk
    SocketJSONObject* nextValue_ = nullptr;
    SocketJSONObject* valuesEnd_ = nullptr;
    std::vector<SocketJSONObject*> holding_;
    char* cur_ = nullptr;
    char* end_ = nullptr;
    size_t nextBlock_;
    size_t blockBytes_ = 0;
};

void Key::Set(std::string_view text) {
    if (text.size() <= kMaxInline) {
        PutInline(text);
        return;
    }
    char* copy = static_cast<char*>(TakeSmall(text.size()));
    std::memcpy(copy, text.data(), text.size());
    Pack(copy, text.size(), kOwned);
}

Ptr ArenaShare(Arena* arena, SocketJSONObject* value) {
    return arena->Share(value);
}

size_t ParsedBytes(const SocketJSONObject& value) {
    return Arena::BytesOf(value);
}

}  // namespace socket_json_detail

namespace {

// A box or list of a value made by the program, on the thread's small blocks.
template <class T, class... Args>
T* NewSmall(Args&&... args) {
    void* memory = socket_json_detail::TakeSmall(sizeof(T));
    try {
        return new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
        socket_json_detail::GiveSmall(memory, sizeof(T));
        throw;
    }
}
template <class T>
void DeleteSmall(T* p) noexcept {
    if (!p) return;
    p->~T();
    socket_json_detail::GiveSmall(p, sizeof(T));
}
}  // namespace

namespace {
// A child held without a count (see Arena).
Ptr Borrowed(SocketJSONObject* v) {
    return Ptr(Ptr(), v);
}

}  // namespace

// One parse over one text. The container scan is the tolerant one of the wire format: an element
// is the text from its start to the next comma at its own level or to the closing bracket, and is
// then read as a value. Containers are read in place as the scan meets them rather than cut out
// and scanned again, so every character is visited about once.
struct SocketJSONParser {
    using KeyList = SocketJSONObject::KeyList;
    static constexpr size_t kKeyCache = 4;

    // The working lists of a thread's parses, kept from one parse to the next: a lone small reply
    // then allocates nothing for them (a parse runs no code of its caller, so one is never inside
    // another; a parse that still finds them taken uses lists of its own).
    struct Scratch {
        std::vector<SocketJSONObject*> vals;
        std::vector<std::string_view> keys;
        bool taken = false;
    };
    static Scratch& ThreadScratch() {
        thread_local Scratch scratch;
        return scratch;
    }
    Scratch own;
    Scratch* scratch;

    const char* s;
    size_t len;
    bool storeExcess;
    std::vector<SocketJSONObject*>& vals;  // children of the containers being read, innermost last
    std::vector<std::string_view>& keys;
    // Key lists of recent objects: rows of a table share one.
    std::array<KeyList*, kKeyCache> keyCache{};
    size_t nextKeyCache = 0;
    bool warnedDeep = false;
    // A container read by the quick reading as the value of the element it gave up in.
    struct ReadChild {
        size_t pos = 0;  // just after its opening bracket
        SocketJSONObject* value = nullptr;
        size_t end = 0;
    };
    // Where the quick reading of a container gave up: its elements so far stay read.
    struct Resume {
        size_t valMark = 0;
        size_t keyMark = 0;
        size_t start = 0;      // the element it gave up in
        std::string_view key;  // the last member's key
        ReadChild child;       // may be one of an element before `start`, which is never taken
    };
    ReadChild readChild;  // for the scan going on from a Resume
    // The key list of the last object read at each level, for the levels below keyLevels (the
    // rest is not cleared: most parses use a few levels of the hundred).
    std::array<KeyList*, SocketJSONObject::MAX_DEPTH + 1> lastKeys;
    size_t keyLevels = 0;
    bool warnedEnd = false;
    std::shared_ptr<socket_json_detail::Arena> owner;  // made on first use
    socket_json_detail::Arena* arena = nullptr;

    // text: already trimmed.
    SocketJSONParser(std::string_view text, bool storeExcessLevels)
        : scratch(ThreadScratch().taken ? &own : &ThreadScratch()),
          s(text.data()),
          len(text.size()),
          storeExcess(storeExcessLevels),
          vals(scratch->vals),
          keys(scratch->keys) {
        scratch->taken = true;
        vals.clear();
        keys.clear();
    }
    ~SocketJSONParser() {
        // A big parse's lists are not kept (a table's can hold millions of entries).
        constexpr size_t kKeep = 4096;
        if (vals.capacity() > kKeep) std::vector<SocketJSONObject*>().swap(vals);
        if (keys.capacity() > kKeep) std::vector<std::string_view>().swap(keys);
        vals.clear();
        keys.clear();
        scratch->taken = false;
    }
    SocketJSONParser(const SocketJSONParser&) = delete;
    SocketJSONParser& operator=(const SocketJSONParser&) = delete;

    [[gnu::always_inline]] inline SocketJSONObject* New(Type t = Type::NULL_) {
        if (!arena) [[unlikely]]
            MakeArena();
        return arena->NewValue(t);
    }
    [[gnu::noinline]] void MakeArena() {
        owner = socket_json_detail::Arena::Make(len);
        arena = owner.get();
    }

    // A key list of the parse's memory with these keys.
    KeyList* SharedKeys(size_t keyMark) {
        const auto first = keys.begin() + static_cast<std::ptrdiff_t>(keyMark);
        const auto count = static_cast<size_t>(keys.end() - first);
        for (KeyList* cached : keyCache) {
            if (cached && cached->size() == count && std::equal(first, keys.end(), cached->begin()))
                return cached;
        }
        KeyList* made = arena->NewKeyList(first, keys.end(), s + len);
        keyCache[nextKeyCache++ % kKeyCache] = made;
        return made;
    }

    // known: a key list of the parse already holding exactly these keys.
    void Finish(SocketJSONObject& into, size_t valMark, size_t keyMark, KeyList* known = nullptr) {
        const size_t count = vals.size() - valMark;
        // A value outside the parse's memory (the one a text is parsed into) counts its children.
        const bool own = !arena || into.HomeArena() != arena;
        if (own) {
            SocketJSONObject::ChildList& list = into.MutableKids();
            list.reserve(count);
            for (size_t k = valMark; k < vals.size(); ++k) list.push_back(arena->Share(vals[k]));
        } else if (count <= UINT32_MAX) {
            // A value of the parse being read is fresh: it has no box yet.
            SocketJSONObject::Box* box = arena->NewBox(count);
            if (count > 0) {
                std::memcpy(const_cast<SocketJSONObject**>(box->kids.parsed), vals.data() + valMark,
                            count * sizeof(SocketJSONObject*));
            }
            into.box_ = box;
            into.flags_ |= SocketJSONObject::kBoxed | SocketJSONObject::kBoxInArena;
            into.len_ = static_cast<uint32_t>(count);
        } else {
            SocketJSONObject::ChildList& list = into.MutableKids();
            list.reserve(count);
            for (size_t k = valMark; k < vals.size(); ++k) list.push_back(Borrowed(vals[k]));
        }
        vals.resize(valMark);
        if (into.type_ == Type::OBJECT) {
            if (own || !arena) {
                into.MakeBox();
                into.box_->keys = NewSmall<KeyList>(keys.begin() + static_cast<std::ptrdiff_t>(keyMark), keys.end(),
                                              socket_json_detail::HeapKeys());
                into.boxFlags_ |= SocketJSONObject::kKeysOwned;
            } else {
                into.box_->keys = known ? known : SharedKeys(keyMark);
            }
        }
        keys.resize(keyMark);
    }

    // The text ended inside a container: it keeps the elements completed so far.
    size_t Unterminated(SocketJSONObject& into, size_t valMark, size_t keyMark) {
        if (!warnedEnd) {
            warnedEnd = true;
            Warn("improper JSON formatting: the text ends inside an unclosed container");
        }
        Finish(into, valMark, keyMark);
        return kNpos;
    }

    // Reads a container like Container does, first with the quick reading of plain JSON; where
    // that gives up, the scan goes on from the element it stopped in, so nothing is read twice
    // (which, nested, would cost time exponential in the depth).
    size_t Read(SocketJSONObject& into, size_t pos, int maxDepth, int level) {
        if (maxDepth != -2 || level >= SocketJSONObject::MAX_DEPTH)
            return Container(into, pos, maxDepth, level);
        Resume resume;
        const size_t at = Quick(into, pos, level, resume);
        if (at != kGiveUp) return at;
        // The scan goes on with the key of the last member read.
        if (into.type_ == Type::OBJECT && keys.size() > resume.keyMark) resume.key = keys.back();
        readChild = resume.child;
        const size_t end = Container(into, resume.start, maxDepth, level, &resume);
        readChild = {};
        return end;
    }
    // Most blanks of a reply are one space (after a colon or a comma); a longer run is mostly a
    // line's indentation, skipped sixteen bytes at a time.
    [[gnu::always_inline]] inline size_t SkipWhite(size_t i) const {
        if (i < len && IsJsonWhite(s[i])) {
            ++i;
            if (i < len && IsJsonWhite(s[i])) i = SkipWhiteRun(i + 1);
        }
        return i;
    }
    [[gnu::noinline]] size_t SkipWhiteRun(size_t i) const {
#if defined(__SSE2__)
        while (i + 16 <= len) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i white = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(w, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(w, _mm_set1_epi8('\n'))),
                _mm_or_si128(_mm_cmpeq_epi8(w, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(w, _mm_set1_epi8('\r'))));
            const auto other = static_cast<unsigned>(~_mm_movemask_epi8(white)) & 0xFFFFu;
            if (other != 0) return i + static_cast<size_t>(std::countr_zero(other));
            i += 16;
        }
#endif
        while (i < len && IsJsonWhite(s[i])) ++i;
        return i;
    }

    // The closing quote of a quoted run whose text starts at `from`; len or more when none.
    size_t EndQuote(size_t from) const {
        size_t j;
#if defined(__SSE2__)
        // Most keys and texts end within sixteen bytes: those need no call.
        if (from + 16 <= len) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + from));
            const int hits = _mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(w, _mm_set1_epi8('"')), _mm_cmpeq_epi8(w, _mm_set1_epi8('\\'))));
            j = hits != 0 ? from + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hits)))
                          : FindQuoteOrBackslash(s, from + 16, len);
        } else {
            j = FindQuoteOrBackslash(s, from, len);
        }
#else
        j = FindQuoteOrBackslash(s, from, len);
#endif
        while (j < len && s[j] == '\\') j = FindQuoteOrBackslash(s, j + 2, len);
        return j;
    }

    // Values being read are fresh: nothing in them yet.
    static void StoreNumber(const PlainNumberRead& number, SocketJSONObject& into) {
        if (number.integral) {
            StoreInteger(into, number.integer);
        } else {
            StoreDouble(into, number.decimal);
        }
    }
    static void StoreInteger(SocketJSONObject& into, int64_t v) {
        into.type_ = Type::NUMBER;
        into.num_.i = v;
        into.flags_ |= SocketJSONObject::kInt;
    }
    static void StoreDouble(SocketJSONObject& into, double d) {
        into.type_ = Type::NUMBER;
        into.num_.d = d;
    }

    // A number at i the way most cells are written, ending where an element can end; kNpos for
    // anything else. Returns its end.
    size_t PlainNumber(SocketJSONObject& into, size_t i) const {
        PlainNumberRead number;
        const size_t k = ReadPlainNumber(s, i, len, number);
        if (k == kNpos || k >= len) return kNpos;
        if (!kValueEnd[static_cast<unsigned char>(s[k])]) return kNpos;
        StoreNumber(number, into);
        return k;
    }

    // The quick reading: a container of plain JSON (members "key": value, elements split by
    // commas, no empty elements), read in one pass. It reads exactly what Container would, and
    // gives up (kGiveUp) at anything else; kNpos when the text ends inside a nested container.
    size_t Quick(SocketJSONObject& into, size_t pos, int level, Resume& resume) {
        const char* const text = s;
        const size_t size = len;
        const bool isObject = into.type_ == Type::OBJECT;
        resume.valMark = vals.size();
        resume.keyMark = keys.size();
        resume.start = pos;
        const size_t valMark = resume.valMark;
        const size_t keyMark = resume.keyMark;
        // Rows of a table repeat the keys of the row before: those are checked rather than
        // scanned, and the list is taken as it is when all of them come again.
        const auto at = static_cast<size_t>(level);
        KeyList* const expected = isObject && at < keyLevels ? lastKeys[at] : nullptr;
        // Read once: the loop's own stores could alias the list, so the compiler would read them
        // again for every member.
        const SocketJSONObject::Key* const expectedKeys = expected ? expected->data() : nullptr;
        const size_t expectedCount = expected ? expected->size() : 0;
        size_t repeated = 0;
        size_t members = 0;  // the members read so far (keys.size() - keyMark)
        size_t i = SkipWhite(pos);
        if (i < size && (text[i] == ']' || text[i] == '}')) {
            Finish(into, valMark, keyMark);
            return i + 1;
        }
        while (true) {
            std::string_view key;
            if (isObject) {
                if (i >= size || text[i] != '"') return kGiveUp;
                size_t j = kNpos;
                if (members == repeated && members < expectedCount) {
                    // A kept key ends at an unescaped quote, so the same characters end there too.
                    const std::string_view e = expectedKeys[members];
                    if (i + 1 + e.size() < size && text[i + 1 + e.size()] == '"' &&
                        SameBytes(text + i + 1, e.data(), e.size())) {
                        j = i + 1 + e.size();
                        ++repeated;
                    }
                }
                if (j == kNpos) j = EndQuote(i + 1);
                if (j >= size) return kGiveUp;
                key = std::string_view(text + i + 1, j - i - 1);
                i = j + 1;
                if (i >= size || text[i] != ':') {
                    i = SkipWhite(i);
                    if (i >= size || text[i] != ':') return kGiveUp;
                }
                i = SkipWhite(i + 1);
            }
            if (i >= size) return kGiveUp;
            const char c = text[i];
            SocketJSONObject* v;
            if (c == '"') {
                const size_t j = EndQuote(i + 1);
                if (j >= size) return kGiveUp;
                v = New();
                if (!ReadScalar(*v, std::string_view(text + i, j + 1 - i), true, true)) return kGiveUp;
                i = j + 1;
            } else if (c == '[' || c == '{') {
                v = New(c == '{' ? Type::OBJECT : Type::ARRAY);
                const size_t end = Read(*v, i + 1, -2, level + 1);
                if (end == kNpos) return Unterminated(into, valMark, keyMark);
                // The scan going on from this element takes the container as read.
                resume.child = {i + 1, v, end};
                i = end;
            } else {
                v = New();
                size_t e = PlainNumber(*v, i);
                if (e == kNpos) {
                    e = i;
                    while (e < size && !IsJsonWhite(text[e]) &&
                           !kSpecial[static_cast<unsigned char>(text[e])])
                        ++e;
                    if (e == i) return kGiveUp;  // an empty element, a colon or a backslash
                    if (!ReadScalar(*v, std::string_view(text + i, e - i), false, true)) return kGiveUp;
                }
                i = e;
            }
            if (i >= size) return kGiveUp;
            if (IsJsonWhite(text[i])) {
                i = SkipWhite(i);
                if (i >= size) return kGiveUp;
            }
            const char d = text[i];
            // Either bracket closes, as in Container (d is no blank here).
            if (!kValueEnd[static_cast<unsigned char>(d)]) return kGiveUp;
            if (isObject) {
                keys.push_back(key);
                ++members;
            }
            vals.push_back(v);
            if (d == ',') {
                // (A container read in an element before this one is never taken again: it starts
                // before the element the scan would go on from.)
                resume.start = i + 1;
                i = SkipWhite(i + 1);
                continue;
            }
            const bool same = expected && repeated == members && members == expectedCount;
            Finish(into, valMark, keyMark, same ? expected : nullptr);
            if (isObject && into.HomeArena() == arena) {
                while (keyLevels < at) lastKeys[keyLevels++] = nullptr;
                lastKeys[at] = into.Keys();
                keyLevels = std::max(keyLevels, at + 1);
            }
            return i + 1;
        }
    }

    // At an element start: a container there is read at once, with `value` set to it.
    // Returns the position to go on from (after the container's closing bracket, or `from`
    // itself when no container starts there), or kNpos when the text ends inside it.
    size_t EnterElement(size_t from, int childMaxDepth, int childLevel, SocketJSONObject*& value) {
        size_t j = from;
        while (j < len && IsJsonWhite(s[j])) ++j;
        if (j >= len || (s[j] != '[' && s[j] != '{')) return from;
        return EnterContainer(j, childMaxDepth, childLevel, value);
    }

    size_t EnterContainer(size_t j, int childMaxDepth, int childLevel, SocketJSONObject*& value) {
        if (readChild.value && readChild.pos == j + 1) {
            value = readChild.value;
            const size_t end = readChild.end;
            readChild = {};
            return end;
        }
        SocketJSONObject* child = New(s[j] == '{' ? Type::OBJECT : Type::ARRAY);
        const size_t end = Read(*child, j + 1, childMaxDepth, childLevel);
        if (end != kNpos) value = child;
        return end;
    }

    // Reads the container whose opening bracket is just before pos, at nesting level `level`.
    // Returns the position after its closing bracket, or kNpos when the text ends first.
    // resume: go on from an element boundary (pos) of a container the quick reading began.
    size_t Container(SocketJSONObject& into, size_t pos, int maxDepth, int level,
                     const Resume* resume = nullptr) {
        const char* const text = s;
        const size_t size = len;
        const bool isObject = into.type_ == Type::OBJECT;
        // Values past MAX_DEPTH could not be printed again, so they are not kept.
        const bool fill = maxDepth != -1 && level < SocketJSONObject::MAX_DEPTH;
        const bool bake = maxDepth == -1 && storeExcess;
        const int childMaxDepth = maxDepth < -1 ? -2 : maxDepth - 1;
        const size_t valMark = resume ? resume->valMark : vals.size();
        const size_t keyMark = resume ? resume->keyMark : keys.size();

        size_t start = pos;       // start of the current element
        int depth = 0;            // brackets opened inside the current element and not yet closed
        bool afterColon = false;  // OBJECT: the current element is a member's value
        std::string_view key = resume ? resume->key : std::string_view();  // OBJECT: the key the next
                                                                           // member gets; kept across members
        SocketJSONObject* value = nullptr;  // the current element when it was a container read in place
        size_t quoteOpen = kNpos;
        size_t quoteClose = kNpos;

        size_t i = fill ? EnterElement(start, childMaxDepth, level + 1, value) : start;
        if (i == kNpos) return Unterminated(into, valMark, keyMark);
        while (i < size) {
            while (i < size && !kSpecial[static_cast<unsigned char>(text[i])]) ++i;
            if (i >= size) break;
            const char c = text[i];
            switch (c) {
                case '\\':  // skips the next character, inside quotes or not
                    i += 2;
                    continue;
                case '"': {
                    // In an OBJECT a quote at the element's level starts the element anew: a key,
                    // or a text value that replaces anything before it.
                    if (depth == 0 && isObject) {
                        start = i;
                        value = nullptr;
                    }
                    quoteOpen = i;
                    size_t j = FindQuoteOrBackslash(text, i + 1, size);
                    while (j < size && text[j] == '\\') j = FindQuoteOrBackslash(text, j + 2, size);
                    if (j >= size) return Unterminated(into, valMark, keyMark);
                    if (!afterColon && depth == 0 && isObject)
                        key = std::string_view(text + start + 1, j - start - 1);
                    quoteClose = j;
                    i = j + 1;
                    continue;
                }
                case ':':
                    ++i;
                    if (isObject && depth == 0) {
                        start = i;
                        afterColon = true;
                        value = nullptr;
                        if (fill) i = EnterElement(start, childMaxDepth, level + 1, value);
                        if (i == kNpos) return Unterminated(into, valMark, keyMark);
                    }
                    continue;
                case '[':
                case '{':
                    ++depth;
                    ++i;
                    continue;
                case ']':
                case '}':
                    if (--depth >= 0) {
                        ++i;
                        continue;
                    }
                    break;
                default:  // ','
                    if (depth != 0) {
                        ++i;
                        continue;
                    }
                    break;
            }

            // The element ends here (a comma at its level or the container's closing bracket).
            const std::string_view element = Trim(std::string_view(text + start, i - start));
            if (!element.empty()) {
                if (fill) {
                    const auto at = static_cast<size_t>(element.data() - text);
                    const bool wholeQuote = quoteOpen == at && quoteClose == at + element.size() - 1;
                    if (isObject) keys.push_back(key);
                    vals.push_back(value ? value : Scalar(element, wholeQuote));
                } else if (bake) {
                    SocketJSONObject* baked = New(Type::BAKED);
                    ParsedText(*baked, element);
                    if (isObject) keys.push_back(key);
                    vals.push_back(baked);
                } else if (maxDepth != -1 && !warnedDeep) {
                    warnedDeep = true;
                    Warn("improper JSON formatting: nesting deeper than 100 levels; deeper values dropped");
                }
            }
            value = nullptr;
            afterColon = false;
            start = i + 1;
            ++i;
            if (depth < 0) {
                Finish(into, valMark, keyMark);
                return i;
            }
            if (fill) i = EnterElement(start, childMaxDepth, level + 1, value);
            if (i == kNpos) return Unterminated(into, valMark, keyMark);
        }
        return Unterminated(into, valMark, keyMark);
    }

    SocketJSONObject* Scalar(std::string_view text, bool wholeQuote) {
        SocketJSONObject* v = New();
        ReadScalar(*v, text, wholeQuote);
        return v;
    }

    // A text read by the parse: copied into the parse's memory, or the value's own copy when it
    // is not of the parse (the value a text is parsed into).
    static void ParsedText(SocketJSONObject& into, std::string_view text) {
        if (text.empty()) return;
        if (socket_json_detail::Arena* home = into.HomeArena()) {
            if (text.size() <= UINT32_MAX) [[likely]] {
                into.text_ = home->NewText(text);  // a fresh value: nothing to release
                into.len_ = static_cast<uint32_t>(text.size());
                into.flags_ |= SocketJSONObject::kTextInline;
            } else {
                into.PutText(home->NewText(text), text.size(), false);
            }
        } else {
            into.SetOwnedText(text);
        }
    }

    // text: trimmed, not empty, not a container. wholeQuote: it is one quoted run from its first
    // to its last character. False when the text is no proper scalar or a number out of range,
    // with a warning unless quiet.
    bool ReadScalar(SocketJSONObject& into, std::string_view text, bool wholeQuote, bool quiet = false) {
        const char first = text[0];
        if (IsDigit(first) || first == '-') {
            // Most cells are plain numbers.
            PlainNumberRead number;
            if (ReadPlainNumber(text.data(), 0, text.size(), number) == text.size()) {
                StoreNumber(number, into);
                return true;
            }
            return ReadNumberInto(into, text, quiet);
        }
        if (first == '"') {
            // A string spelled like one of the quoted words is the number it stands for.
            if (text == SocketJSONObject::INFINITY_ || text == SocketJSONObject::NEGINFINITY ||
                text == SocketJSONObject::NaN) {
                StoreDouble(into, text == SocketJSONObject::NaN ? std::numeric_limits<double>::quiet_NaN()
                                  : text == SocketJSONObject::INFINITY_
                                      ? std::numeric_limits<double>::infinity()
                                      : -std::numeric_limits<double>::infinity());
                return true;
            }
            // Only a whole quoted run is a string: anything else would hold a bare quote or a
            // trailing backslash and print as different JSON.
            if (!wholeQuote) {
                if (!quiet) Warn(Quoted("improper JSON formatting:", text));
                return false;
            }
            into.type_ = Type::STRING;
            ParsedText(into, text.substr(1, text.size() - 2));
            return true;
        }
        if (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false")) {
            into.type_ = Type::BOOL;
            if (text.size() == 4) into.flags_ |= SocketJSONObject::kBool;
            return true;
        }
        if (EqualsIgnoreCase(text, "null")) return true;
        return ReadNumberInto(into, text, quiet);
    }

    bool ReadNumberInto(SocketJSONObject& into, std::string_view text, bool quiet) {
        NumberRead number;
        if (!ReadNumber(text, number)) {
            if (!quiet) Warn(Quoted("improper JSON formatting:", text));
            return false;
        }
        if (number.exact) {
            StoreInteger(into, number.i);
            return true;
        }
        StoreDouble(into, number.d);
        if (number.outOfRange) {
            if (!quiet) {
                Warn(Quoted(number.d == 0 ? "JSON number too small, read as 0:"
                                          : "JSON number too large, read as infinity:",
                            text));
            }
            return false;
        }
        return true;
    }

    // The whole text (trimmed) into `into`.
    void Top(SocketJSONObject& into, int maxDepth, bool strict) {
        const std::string_view t(s, len);
        if (t.empty()) return;
        if (strict && t[0] != '[' && t[0] != '{') {
            Warn("Improper (strict) JSON formatting.  First character must be [ or {");
            return;
        }
        if (t[0] == '[' || t[0] == '{') {
            into.type_ = t[0] == '{' ? Type::OBJECT : Type::ARRAY;
            into.flags_ |= SocketJSONObject::kList;
            Read(into, 1, maxDepth, 0);
            return;
        }
        bool wholeQuote = false;
        if (t[0] == '"') {
            size_t j = 1;
            while (j < t.size() && t[j] != '"') j += t[j] == '\\' ? 2 : 1;
            wholeQuote = j == t.size() - 1;
        }
        ReadScalar(into, t, wholeQuote);
    }
};

// ---- creation -------------------------------------------------------------------------------

static_assert(sizeof(SocketJSONObject) == 24, "a value is three words");

SocketJSONObject::SocketJSONObject(Type t) {
    type_ = t;
    if (t == Type::OBJECT || t == Type::ARRAY) flags_ |= kList;
    if (t == Type::OBJECT) MutableKeys();
}

SocketJSONObject::~SocketJSONObject() {
    ReleaseInlineText();
    if (flags_ & kBoxed) DestroyBox();
}

void SocketJSONObject::DestroyBox() {
    Box* box = box_;
    delete box->text;
    if (boxFlags_ & kKeysOwned) DeleteSmall(box->keys);
    if (boxFlags_ & kKidsHeld) DeleteSmall(box->kids.held);
    if (!(flags_ & kBoxInArena)) DeleteSmall(box);  // else its memory is the parse's
}

SocketJSONObject::Box& SocketJSONObject::MakeBox() {
    if (flags_ & kBoxed) return *box_;
    auto* box = NewSmall<Box>();
    box->home = home_;
    if (flags_ & kTextInline) {
        box->text = new socket_json_detail::Text();
        box->text->Adopt(text_, len_, (flags_ & kTextOwned) != 0);
        flags_ &= static_cast<uint8_t>(~(kTextInline | kTextOwned));
        num_.i = 0;
        len_ = 0;
    }
    box_ = box;
    flags_ |= kBoxed;
    HoldsMemory();
    return *box;
}

SocketJSONObject::ChildList& SocketJSONObject::MutableKids() {
    Box& box = MakeBox();
    if (boxFlags_ & kKidsHeld) return *box.kids.held;
    ChildList* list = NewSmall<ChildList>();
    try {
        list->reserve(len_);
        // Children of a parsed array are of this value's parse.
        for (uint32_t k = 0; k < len_; ++k) list->push_back(Borrowed(box.kids.parsed[k]));
    } catch (...) {
        DeleteSmall(list);
        throw;
    }
    box.kids.held = list;
    len_ = 0;
    boxFlags_ |= kKidsHeld;
    HoldsMemory();
    return *box.kids.held;
}

void SocketJSONObject::ClearKids() {
    if (!(flags_ & kBoxed)) return;
    if (boxFlags_ & kKidsHeld) {
        box_->kids.held->clear();
    } else {
        box_->kids.parsed = nullptr;
        len_ = 0;
    }
}

Ptr SocketJSONObject::KidOut(size_t k) const {
    if (boxFlags_ & kKidsHeld) return Out((*box_->kids.held)[k]);
    return box_->home->Share(box_->kids.parsed[k]);
}

void SocketJSONObject::HoldsMemory() {
    socket_json_detail::Arena* arena = HomeArena();
    if (!arena || (flags_ & kHolds)) return;
    flags_ |= kHolds;
    arena->Destroys(this);
}

void SocketJSONObject::PutText(const char* data, size_t size, bool owned) {
    if (size == 0) {
        if (owned) delete[] data;
        ClearText();
        return;
    }
    // Inline only while no number is set and the length fits.
    if (!(flags_ & kBoxed) && ((flags_ & kInt) || (!(flags_ & kTextInline) && num_.i != 0) || size > UINT32_MAX))
        MakeBox();
    if (flags_ & kBoxed) {
        if (!box_->text) box_->text = new socket_json_detail::Text();
        box_->text->Adopt(data, size, owned);
        HoldsMemory();
        return;
    }
    ReleaseInlineText();
    text_ = data;
    len_ = static_cast<uint32_t>(size);
    flags_ |= kTextInline;
    if (owned) {
        flags_ |= kTextOwned;
        HoldsMemory();
    } else {
        flags_ &= static_cast<uint8_t>(~kTextOwned);
    }
}

void SocketJSONObject::ClearText() {
    if (flags_ & kTextInline) {
        ReleaseInlineText();
        flags_ &= static_cast<uint8_t>(~(kTextInline | kTextOwned));
        num_.i = 0;
        len_ = 0;
    } else if ((flags_ & kBoxed) && box_->text) {
        box_->text->clear();
    }
}

void SocketJSONObject::SetNumber(Number number, bool exact) {
    if ((flags_ & kTextInline) && (exact || number.i != 0)) MakeBox();
    if (!(flags_ & kTextInline)) num_ = number;
    if (exact) {
        flags_ |= kInt;
    } else {
        flags_ &= static_cast<uint8_t>(~kInt);
    }
}

void SocketJSONObject::ClearNumber() {
    if (!(flags_ & kTextInline)) num_.i = 0;
    flags_ &= static_cast<uint8_t>(~kInt);
}

void SocketJSONObject::SetOwnedText(std::string_view text) {
    if (text.empty()) {
        ClearText();
        return;
    }
    char* copy = new char[text.size()];
    std::memcpy(copy, text.data(), text.size());
    PutText(copy, text.size(), true);  // text may be this value's own
}

void SocketJSONObject::TakeText(SocketJSONObject& other) {
    if (&other == this) return;
    const std::string_view theirs = other.str();
    if (theirs.empty()) {
        ClearText();
        other.ClearText();
        return;
    }
    if (other.flags_ & kTextOwned) {
        other.flags_ &= static_cast<uint8_t>(~kTextOwned);
        other.ClearText();
        PutText(theirs.data(), theirs.size(), true);
    } else if ((other.flags_ & kBoxed) && other.box_->text->owned()) {
        const char* data = other.box_->text->Detach();
        PutText(data, theirs.size(), true);
    } else if (HomeArena() && other.HomeArena() == HomeArena()) {
        PutText(theirs.data(), theirs.size(), false);
        other.ClearText();
    } else {
        SetOwnedText(theirs);
        other.ClearText();
    }
}

void SocketJSONObject::TakeKeys(SocketJSONObject& other) {
    if (&other == this) return;
    KeyList* const theirs = other.Keys();
    const bool theirsOwned = theirs && (other.boxFlags_ & kKeysOwned);
    if (!theirs && !(flags_ & kBoxed)) return;
    Box& box = MakeBox();
    KeyList* const old = (boxFlags_ & kKeysOwned) ? box.keys : nullptr;
    socket_json_detail::Arena* home = HomeArena();
    if (theirsOwned || !theirs || (home && other.HomeArena() == home)) {
        box.keys = theirs;
        if (theirsOwned) {
            boxFlags_ |= kKeysOwned;
        } else {
            boxFlags_ &= static_cast<uint8_t>(~kKeysOwned);
        }
    } else {
        box.keys = NewSmall<KeyList>(*theirs, socket_json_detail::HeapKeys());
        boxFlags_ |= kKeysOwned;
    }
    if (other.flags_ & kBoxed) {
        other.box_->keys = nullptr;
        other.boxFlags_ &= static_cast<uint8_t>(~kKeysOwned);
    }
    DeleteSmall(old);
    if (boxFlags_ & kKeysOwned) HoldsMemory();
}

SocketJSONObject::SocketJSONObject(ArenaTag, socket_json_detail::Arena* arena, Type t) : home_(arena) {
    type_ = t;
    if (t == Type::OBJECT || t == Type::ARRAY) flags_ |= kList;
}

SocketJSONObject::SocketJSONObject(bool b) {
    type_ = Type::BOOL;
    if (b) flags_ |= kBool;
}

SocketJSONObject::SocketJSONObject(double d) {
    type_ = Type::NUMBER;
    num_.d = d;
}

SocketJSONObject::SocketJSONObject(std::string_view text, int maxDepth, bool storeExcessLevels, bool strict) {
    Parse(text, maxDepth, storeExcessLevels, strict);
}

SocketJSONObject::SocketJSONObject(const std::vector<Ptr>& objs) {
    type_ = Type::ARRAY;
    flags_ |= kList;
    MutableKids().assign(objs.begin(), objs.end());
}

SocketJSONObject::SocketJSONObject(const SocketJSONObject& other) : type_(other.type_) {
    flags_ = other.flags_ & (kBool | kInt | kList);
    num_ = other.NumberBits();
    SetOwnedText(other.str());
    if (const KeyList* theirs = other.Keys()) {
        MakeBox();
        box_->keys = NewSmall<KeyList>(*theirs, socket_json_detail::HeapKeys());
        boxFlags_ |= kKeysOwned;
    }
    const size_t count = other.KidCount();
    if (count == 0) return;
    ChildList& list = MutableKids();
    list.reserve(count);
    for (size_t k = 0; k < count; ++k) list.push_back(other.KidOut(k));
}

// Moving never takes over a list held in a parse's memory: this value might not keep it alive.
SocketJSONObject::SocketJSONObject(SocketJSONObject&& other) : type_(other.type_) {
    flags_ = other.flags_ & (kBool | kInt | kList);
    num_ = other.NumberBits();
    TakeText(other);
    TakeKeys(other);
    TakeChildren(other);
}

SocketJSONObject& SocketJSONObject::operator=(const SocketJSONObject& other) {
    if (this != &other) *this = SocketJSONObject(other);
    return *this;
}

SocketJSONObject& SocketJSONObject::operator=(SocketJSONObject&& other) {
    if (this == &other) return *this;
    type_ = other.type_;
    const auto kept = static_cast<uint8_t>(kBool | kList);
    flags_ = static_cast<uint8_t>((flags_ & ~kept) | (other.flags_ & kept));
    ClearText();
    const bool exact = (other.flags_ & kInt) != 0;
    SetNumber(other.NumberBits(), exact);
    TakeText(other);
    TakeKeys(other);
    TakeChildren(other);
    return *this;
}

void SocketJSONObject::TakeChildren(SocketJSONObject& other) {
    if (!(other.flags_ & kBoxed) && !(flags_ & kBoxed)) return;
    const size_t count = other.KidCount();
    if (count == 0 && !(flags_ & kBoxed)) return;
    // A list of counted handles moves whole between values outside any parse.
    if (!HomeArena() && !other.HomeArena() && (other.boxFlags_ & kKidsHeld) && !(flags_ & kBoxed)) {
        MakeBox();
        box_->kids.held = other.box_->kids.held;
        other.box_->kids.held = nullptr;
        other.boxFlags_ &= static_cast<uint8_t>(~kKidsHeld);
        other.len_ = 0;
        boxFlags_ |= kKidsHeld;
        return;
    }
    ChildList taken;
    taken.reserve(count);
    for (size_t k = 0; k < count; ++k) taken.push_back(In(other.KidOut(k)));
    other.ClearKids();
    if (taken.empty() && !(boxFlags_ & kKidsHeld)) {
        ClearKids();
        return;
    }
    // The old children go after the new ones are held (other may have been one of them).
    MutableKids().swap(taken);
}

Ptr SocketJSONObject::In(Ptr value) {
    socket_json_detail::Arena* arena = HomeArena();
    if (!arena || !value) return value;
    if (arena->Owns(value)) return Borrowed(value.get());
    HoldsMemory();
    return value;
}

Ptr SocketJSONObject::Create(std::string_view text, int maxDepth, bool storeExcessLevels, bool strict) {
    SocketJSONParser parser(Trim(text), storeExcessLevels);
    SocketJSONObject* v = parser.New();
    parser.Top(*v, maxDepth, strict);
    return parser.arena->Share(v);
}

Ptr SocketJSONObject::CreateStringObject(std::string_view text) {
    auto v = NewShared();
    v->type_ = Type::STRING;
    v->SetOwnedText(Escape(text));
    return v;
}

Ptr SocketJSONObject::CreateBakedObject(std::string_view text) {
    auto v = NewShared();
    v->type_ = Type::BAKED;
    v->SetOwnedText(text);
    return v;
}

void SocketJSONObject::Parse(std::string_view text, int maxDepth, bool storeExcessLevels, bool strict) {
    // Read into a fresh value first: the text may live inside this value.
    SocketJSONObject fresh;
    {
        SocketJSONParser parser(Trim(text), storeExcessLevels);
        parser.Top(fresh, maxDepth, strict);
    }
    *this = std::move(fresh);
}

SocketJSONObject::KeyList& SocketJSONObject::MutableKeys() {
    Box& box = MakeBox();
    if (!(boxFlags_ & kKeysOwned)) {
        box.keys = box.keys ? NewSmall<KeyList>(*box.keys, socket_json_detail::HeapKeys())
                            : NewSmall<KeyList>(socket_json_detail::HeapKeys());
        boxFlags_ |= kKeysOwned;
        HoldsMemory();
    }
    return *box.keys;
}

void SocketJSONObject::SetExactInteger(int64_t v) {
    type_ = Type::NUMBER;
    Number number;
    number.i = v;
    SetNumber(number, true);
}

// ---- reading --------------------------------------------------------------------------------

int SocketJSONObject::FindKey(std::string_view escapedName) const {
    if (type_ != Type::OBJECT || !Keys()) return -1;
    const KeyList& keys = *Keys();
    const size_t count = std::min(keys.size(), KidCount());
    for (size_t k = 0; k < count; ++k) {
        if (keys[k] == escapedName) return static_cast<int>(k);
    }
    return -1;
}

int SocketJSONObject::FindName(std::string_view name) const {
    // Keys are held escaped; a name with nothing to escape (all real keys) is compared as it is.
    if (!NeedsEscape(name)) return FindKey(name);
    return FindKey(EscapedKey(name));
}

Ptr SocketJSONObject::GetField(std::string_view name) const {
    const int k = FindName(name);
    return k < 0 ? nullptr : KidOut(static_cast<size_t>(k));
}

const SocketJSONObject* SocketJSONObject::FieldValue(std::string_view name) const {
    const int k = FindName(name);
    return k < 0 ? nullptr : KidAt(static_cast<size_t>(k));
}

Ptr SocketJSONObject::operator[](int index) const {
    if (index < 0 || static_cast<size_t>(index) >= KidCount()) return nullptr;
    return KidOut(static_cast<size_t>(index));
}

bool SocketJSONObject::HasField(std::string_view name) const {
    return FindName(name) >= 0;
}

bool SocketJSONObject::HasFields(std::initializer_list<std::string_view> names) const {
    for (std::string_view name : names) {
        if (!HasField(name)) return false;
    }
    return true;
}

bool SocketJSONObject::HasFields(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        if (!HasField(name)) return false;
    }
    return true;
}

int32_t SocketJSONObject::GetFieldInt(std::string_view name, int32_t defaultValue) const {
    const SocketJSONObject* child = FieldValue(name);
    if (!child || child->type_ != Type::NUMBER) return defaultValue;
    // The value's printed text read as int, else long (low 32 bits), else float, else double.
    if (child->flags_ & kInt) return Low32(child->num_.i);
    const double d = child->n();
    // Printed as a quoted word, which no number reading accepts.
    if (!std::isfinite(d)) return 0;
    if (std::fabs(d) < 1e15 && d == std::trunc(d)) return Low32(static_cast<int64_t>(d));
    std::string text;
    AppendDouble(text, d);
    float single = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), single);
    if (r.ec == std::errc()) return TruncToInt32(static_cast<double>(single));
    return TruncToInt32(d);
}

namespace {

// Reads up to maxDigits digits (at least one) at text[p].
bool ReadDigits(std::string_view text, size_t& p, size_t minDigits, size_t maxDigits, int32_t& value) {
    size_t k = 0;
    value = 0;
    while (p < text.size() && k < maxDigits && IsDigit(text[p])) {
        value = value * 10 + (text[p] - '0');
        ++p;
        ++k;
    }
    return k >= minDigits;
}

std::optional<base::DateTime> ReadDateTime(std::string_view text) {
    const std::string_view t = Trim(text);
    size_t p = 0;
    int32_t first = 0, month = 0, day = 0, year = 0;
    if (!ReadDigits(t, p, 1, 4, first) || p >= t.size()) return std::nullopt;
    const char separator = t[p];
    if (separator != '-' && separator != '/') return std::nullopt;
    const bool yearFirst = p == 4;
    ++p;
    if (yearFirst) {
        year = first;
        if (!ReadDigits(t, p, 1, 2, month) || p >= t.size() || t[p++] != separator) return std::nullopt;
        if (!ReadDigits(t, p, 1, 2, day)) return std::nullopt;
    } else {
        if (separator != '/') return std::nullopt;
        month = first;
        if (!ReadDigits(t, p, 1, 2, day) || p >= t.size() || t[p++] != '/') return std::nullopt;
        if (!ReadDigits(t, p, 4, 4, year)) return std::nullopt;
    }
    int32_t hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    if (p < t.size() && (t[p] == 'T' || t[p] == ' ')) {
        ++p;
        if (!ReadDigits(t, p, 1, 2, hour) || p >= t.size() || t[p++] != ':') return std::nullopt;
        if (!ReadDigits(t, p, 2, 2, minute)) return std::nullopt;
        if (p < t.size() && t[p] == ':') {
            ++p;
            if (!ReadDigits(t, p, 2, 2, second)) return std::nullopt;
            if (p < t.size() && t[p] == '.') {
                ++p;
                int64_t scale = base::TimeSpan::TicksPerSecond;
                size_t k = 0;
                while (p < t.size() && IsDigit(t[p])) {
                    if (k < 7) {
                        scale /= 10;
                        fractionTicks += (t[p] - '0') * scale;
                    }
                    ++p;
                    ++k;
                }
                if (k == 0) return std::nullopt;
            }
        }
    }
    // A UTC mark is accepted; the value stays the plain calendar time it names.
    if (p < t.size() && t[p] == 'Z') ++p;
    if (p != t.size()) return std::nullopt;
    const auto date = base::DateTime::TryCreate(year, month, day, hour, minute, second);
    if (!date) return std::nullopt;
    return date->AddTicks(fractionTicks);
}

}  // namespace

template <class Store>
void SocketJSONObject::GetFieldInto(const SocketJSONObject& self, std::string_view name,
                                    const FieldNotFound& fail, Store store) {
    const SocketJSONObject* child = self.FieldValue(name);
    if (child) {
        store(*child);
        return;
    }
    if (fail) fail(std::string(name));
}

std::optional<base::DateTime> SocketJSONObject::GetFieldDateTime(std::string_view name) const {
    const SocketJSONObject* child = FieldValue(name);
    if (!child || (child->type_ != Type::STRING && child->type_ != Type::BAKED))
        return base::DateTime::MinValue();
    auto date = ReadDateTime(child->str());
    if (!date) Warn(Quoted("Not a date and time: ", child->str()));
    return date;
}

void SocketJSONObject::GetField(bool& field, std::string_view name, const FieldNotFound& fail) const {
    GetFieldInto(*this, name, fail, [&](const SocketJSONObject& c) { field = c.b(); });
}

void SocketJSONObject::GetField(double& field, std::string_view name, const FieldNotFound& fail) const {
    GetFieldInto(*this, name, fail, [&](const SocketJSONObject& c) { field = c.n(); });
}

void SocketJSONObject::GetField(int32_t& field, std::string_view name, const FieldNotFound& fail) const {
    GetFieldInto(*this, name, fail, [&](const SocketJSONObject& c) { field = TruncToInt32(c.n()); });
}

void SocketJSONObject::GetField(uint32_t& field, std::string_view name, const FieldNotFound& fail) const {
    GetFieldInto(*this, name, fail, [&](const SocketJSONObject& c) { field = TruncToUInt32(c.n()); });
}

void SocketJSONObject::GetField(std::string& field, std::string_view name, const FieldNotFound& fail) const {
    GetFieldInto(*this, name, fail, [&](const SocketJSONObject& c) { field = c.str(); });
}

void SocketJSONObject::GetField(std::string_view name, const GetFieldResponse& response,
                                const FieldNotFound& fail) const {
    if (response) {
        const Ptr child = GetField(name);
        if (child) {
            response(child);
            return;
        }
    }
    if (fail) fail(std::string(name));
}

// ---- changing -------------------------------------------------------------------------------

// The first reservation of a list the program builds.
constexpr size_t kFirstCapacity = 4;

void SocketJSONObject::Add(Ptr value) {
    if (!value) return;
    if (type_ != Type::ARRAY) {
        type_ = Type::ARRAY;
        flags_ |= kList;
    }
    Ptr stored = In(std::move(value));
    ChildList& kids = MutableKids();
    if (kids.capacity() == 0) kids.reserve(kFirstCapacity);
    kids.push_back(std::move(stored));
}

void SocketJSONObject::SyncKeys() {
    // An OBJECT always has one key per child; children that had none get their positions.
    KeyList& keys = MutableKeys();
    const size_t count = KidCount();
    if (keys.size() > count) keys.resize(count);
    keys.reserve(count + 1);
    while (keys.size() < count) keys.emplace_back(std::to_string(keys.size()));
}

void SocketJSONObject::EnsureList() {
    if (type_ == Type::ARRAY) MutableKeys().clear();
    SyncKeys();
    flags_ |= kList;
}

void SocketJSONObject::AddFieldEscaped(std::string name, Ptr value) {
    if (!value) return;
    if (type_ != Type::OBJECT) {
        EnsureList();
        type_ = Type::OBJECT;
    }
    KeyList& keys = MutableKeys();
    ChildList& kids = MutableKids();
    // Most objects have a few members: one block for the first four, not three.
    if (kids.capacity() == 0) {
        keys.reserve(kFirstCapacity);
        kids.reserve(kFirstCapacity);
    }
    keys.emplace_back(name);
    kids.push_back(In(std::move(value)));
}

void SocketJSONObject::AddField(std::string_view name, Ptr value) {
    if (!value) return;
    AddFieldEscaped(EscapedKey(name), std::move(value));
}

void SocketJSONObject::SetFieldEscaped(std::string_view name, Ptr value) {
    std::string key(name);  // name may be a key of this value
    const int k = FindKey(key);
    // The member at the key's own position goes: removing the first child identical to it could
    // take another member's child (one value may sit under several keys) and shift keys off
    // their values.
    if (k >= 0) {
        MutableKids().erase(MutableKids().begin() + k);
        KeyList& keys = MutableKeys();
        keys.erase(keys.begin() + k);
    }
    AddFieldEscaped(std::move(key), std::move(value));
}

void SocketJSONObject::SetField(std::string_view name, Ptr value) {
    SetFieldEscaped(EscapedKey(name), std::move(value));
}

void SocketJSONObject::SetItem(int index, Ptr value) {
    if (index < 0 || static_cast<size_t>(index) >= KidCount()) return;
    Ptr stored = In(std::move(value));
    MutableKids()[static_cast<size_t>(index)] = std::move(stored);
}

void SocketJSONObject::RemoveField(std::string_view name) {
    const int k = FindName(name);
    if (k < 0) return;
    MutableKids().erase(MutableKids().begin() + k);
    KeyList& keys = MutableKeys();
    keys.erase(keys.begin() + k);
}

void SocketJSONObject::Absorb(const SocketJSONObject& other) {
    // Copies first: other may be this value.
    std::vector<Ptr> otherList;
    const size_t count = other.KidCount();
    otherList.reserve(count);
    for (size_t k = 0; k < count; ++k) otherList.push_back(other.KidOut(k));
    const KeyList otherKeys = other.Keys() ? KeyList(*other.Keys(), socket_json_detail::HeapKeys())
                                           : KeyList(socket_json_detail::HeapKeys());
    const Type otherType = other.type_;
    const std::string otherText(other.str());
    const Number otherNumber = other.NumberBits();
    const bool otherExact = (other.flags_ & kInt) != 0;
    const bool otherBool = other.b();
    ClearNumber();
    SetOwnedText(otherText);
    SetNumber(otherNumber, otherExact);
    if (otherBool) {
        flags_ |= kBool;
    } else {
        flags_ &= static_cast<uint8_t>(~kBool);
    }
    if (otherType == Type::OBJECT) EnsureList();  // this value's own children need keys too
    for (Ptr& child : otherList) {
        Ptr stored = In(std::move(child));
        MutableKids().push_back(std::move(stored));
    }
    KeyList& keys = MutableKeys();
    keys.insert(keys.end(), otherKeys.begin(), otherKeys.end());
    flags_ |= kList;
    type_ = otherType;
    if (type_ == Type::OBJECT) SyncKeys();
}

void SocketJSONObject::Merge(const SocketJSONObject& other) {
    MergeRecur(*this, other, 0);
}

void SocketJSONObject::MergeRecur(SocketJSONObject& left, const SocketJSONObject& right, int depth) {
    // Trees made by the program may share or contain themselves; no merge goes deeper than print.
    if (depth > MAX_DEPTH) return;
    if (left.type_ == Type::OBJECT && right.type_ == Type::OBJECT) {
        std::vector<Ptr> rightList;
        for (size_t k = 0; k < right.KidCount(); ++k) rightList.push_back(right.KidOut(k));
        const KeyList rightKeys = right.Keys() ? KeyList(*right.Keys(), socket_json_detail::HeapKeys())
                                               : KeyList(socket_json_detail::HeapKeys());
        const size_t count = std::min(rightList.size(), rightKeys.size());
        for (size_t k = 0; k < count; ++k) {
            const Ptr& child = rightList[k];
            if (!child) continue;
            const std::string_view key = rightKeys[k];
            const int at = left.FindKey(key);
            if (!child->isContainer()) {
                if (at >= 0) {
                    left.SetFieldEscaped(key, child);
                } else {
                    left.AddFieldEscaped(std::string(key), child);
                }
            } else if (at >= 0 && left.KidAt(static_cast<size_t>(at))) {
                const Ptr target = left.KidOut(static_cast<size_t>(at));
                MergeRecur(*target, *child, depth + 1);
            } else {
                left.AddFieldEscaped(std::string(key), child);
            }
        }
    } else if (left.type_ == Type::ARRAY && right.type_ == Type::ARRAY) {
        if (right.KidCount() > left.KidCount()) {
            base::WriteLog(base::LogLevel::Error, "Cannot merge arrays when right object has more elements");
            return;
        }
        std::vector<Ptr> rightList;
        for (size_t k = 0; k < right.KidCount(); ++k) rightList.push_back(right.KidOut(k));
        for (size_t k = 0; k < rightList.size() && k < left.KidCount(); ++k) {
            const Ptr& r = rightList[k];
            const Ptr target = left.KidOut(k);
            if (!r || !target || r->type_ != target->type_) continue;
            if (r->isContainer()) {
                MergeRecur(*target, *r, depth + 1);
            } else {
                Ptr stored = left.In(r);
                left.MutableKids()[k] = std::move(stored);
            }
        }
    } else if (left.type_ == Type::NULL_) {
        left.Absorb(right);
    }
}

void SocketJSONObject::Clear() {
    type_ = Type::NULL_;
    ClearKids();
    if (Keys()) MutableKeys().clear();
    flags_ &= static_cast<uint8_t>(~kBool);
    ClearText();
    ClearNumber();
}

// ---- printing -------------------------------------------------------------------------------

// Writes printed text straight into the output's buffer, growing it rarely, instead of one
// checked append per character.
struct SocketJSONPrinter {
    std::string& out;
    size_t pos;
    bool pretty;

    SocketJSONPrinter(std::string& o, size_t sizeHint, bool prettyForm)
        : out(o), pos(o.size()), pretty(prettyForm) {
        out.resize(pos + sizeHint);
    }
    ~SocketJSONPrinter() { out.resize(pos); }
    SocketJSONPrinter(const SocketJSONPrinter&) = delete;
    SocketJSONPrinter& operator=(const SocketJSONPrinter&) = delete;

    char* Room(size_t n) {
        if (out.size() - pos < n) out.resize(std::max(out.size() * 2, pos + n + 256));
        return out.data() + pos;
    }
    void Put(char c) {
        *Room(1) = c;
        ++pos;
    }
    void Put(std::string_view t) {
        std::memcpy(Room(t.size()), t.data(), t.size());
        pos += t.size();
    }
    void Tabs(int n) {
        std::memset(Room(static_cast<size_t>(n)), '\t', static_cast<size_t>(n));
        pos += static_cast<size_t>(n);
    }

    void Number(const SocketJSONObject& v) {
        char* o = Room(kNumberBuffer);
        const double d = v.n();
        if (v.flags_ & SocketJSONObject::kInt) {
            pos += FormatInt(o, v.num_.i);
        } else if (std::isnan(d)) {
            Put(SocketJSONObject::NaN);
        } else if (std::isinf(d)) {
            Put(d > 0 ? SocketJSONObject::INFINITY_ : SocketJSONObject::NEGINFINITY);
        } else {
            pos += FormatDouble(o, d);
        }
    }

    void Value(const SocketJSONObject& v, int depth) {
        if (depth > SocketJSONObject::MAX_DEPTH) {
            base::WriteLog(base::LogLevel::Log, "reached max depth!");
            return;
        }
        switch (v.type_) {
            case Type::NULL_:
                Put("null");
                return;
            case Type::BOOL:
                Put(v.b() ? std::string_view("true") : std::string_view("false"));
                return;
            case Type::BAKED:
                Put(v.str());
                return;
            case Type::STRING: {
                const std::string_view text = v.str();
                char* o = Room(text.size() + 2);
                o[0] = '"';
                std::memcpy(o + 1, text.data(), text.size());
                o[text.size() + 1] = '"';
                pos += text.size() + 2;
                return;
            }
            case Type::NUMBER:
                Number(v);
                return;
            case Type::OBJECT:
            case Type::ARRAY:
                Container(v, depth);
                return;
            default:
                return;
        }
    }

    void Container(const SocketJSONObject& v, int depth) {
        const bool isObject = v.type_ == Type::OBJECT;
        const char open = isObject ? '{' : '[';
        const char close = isObject ? '}' : ']';
        // Children too deep to print are left out whole, keys and commas included, so the text
        // stays valid JSON.
        const size_t count = v.KidCount();
        if (depth + 1 > SocketJSONObject::MAX_DEPTH && count > 0) {
            base::WriteLog(base::LogLevel::Log, "reached max depth!");
            Put(open);
            Put(close);
            return;
        }
        const size_t mark = pos;
        Put(open);
        if (pretty) Put('\n');
        bool any = false;
        const SocketJSONObject::KeyList* keys = isObject ? v.Keys() : nullptr;
        for (size_t k = 0; k < count; ++k) {
            const SocketJSONObject* child = v.KidAt(k);
            if (!child) continue;
            any = true;
            if (pretty) Tabs(depth + 1);
            if (isObject) {
                const std::string_view key = keys && k < keys->size() ? std::string_view((*keys)[k]) : "";
                char* o = Room(key.size() + 3);
                o[0] = '"';
                std::memcpy(o + 1, key.data(), key.size());
                o[key.size() + 1] = '"';
                o[key.size() + 2] = ':';
                pos += key.size() + 3;
            }
            Value(*child, depth + 1);
            Put(',');
            if (pretty) Put('\n');
        }
        if (!any) {
            pos = mark;
            Put(open);
            Put(close);
            return;
        }
        if (pretty) {
            pos -= 2;
            Put('\n');
            Tabs(depth);
            Put(close);
        } else {
            out[pos - 1] = close;
        }
    }
};

namespace {
void AppendNumber(std::string& out, const SocketJSONObject& v) {
    SocketJSONPrinter printer(out, kNumberBuffer, false);
    printer.Number(v);
}
}  // namespace

size_t SocketJSONObject::PrintedSizeHint(int depth, bool pretty) const {
    if (depth > MAX_DEPTH) return 0;
    switch (type_) {
        case Type::STRING:
            return str().size() + 2;
        case Type::BAKED:
            return str().size();
        case Type::NUMBER:
            return 12;
        case Type::OBJECT:
        case Type::ARRAY: {
            // Large lists are sized from a few of their members: a table's rows look alike.
            constexpr size_t kSample = 4;
            const KeyList* keys = Keys();
            const size_t count = KidCount();
            const size_t sampled = count > 2 * kSample ? kSample : count;
            size_t size = 0;
            for (size_t k = 0; k < sampled; ++k) {
                const SocketJSONObject* child = KidAt(k);
                if (!child) continue;
                size += 1 + child->PrintedSizeHint(depth + 1, pretty);
                if (pretty) size += static_cast<size_t>(depth) + 2;
                if (type_ == Type::OBJECT && keys && k < keys->size()) size += (*keys)[k].size() + 3;
            }
            if (sampled < count) size = size / sampled * count;
            return size + 2 + (pretty ? static_cast<size_t>(depth) + 2 : 0);
        }
        default:
            return 5;
    }
}

std::string SocketJSONObject::Print(bool pretty) const {
    std::string out;
    Stringify(0, out, pretty);
    return out;
}

void SocketJSONObject::Stringify(int depth, std::string& builder, bool pretty) const {
    // Size the text once, with a little room for the estimate's error.
    const size_t hint = PrintedSizeHint(depth, pretty);
    SocketJSONPrinter printer(builder, hint + hint / 8 + 16, pretty);
    printer.Value(*this, depth);
}

Ptr SocketJSONObject::Copy() const {
    return Create(Print());
}

void SocketJSONObject::Bake() {
    if (type_ == Type::BAKED) return;
    SetOwnedText(Print());
    type_ = Type::BAKED;
}

std::optional<SocketJSONObject::Dictionary> SocketJSONObject::ToDictionary() const {
    if (type_ != Type::OBJECT) {
        Warn("Tried to turn non-Object SokectJSONObject into a dictionary");
        return std::nullopt;
    }
    Dictionary result;
    const std::span<const Key> keyList = keys();
    for (size_t k = 0; k < KidCount() && k < keyList.size(); ++k) {
        const SocketJSONObject* child = KidAt(k);
        const std::string key(keyList[k]);
        std::string text;
        const Type t = child ? child->type_ : Type::NULL_;
        if (t == Type::BOOL) {
            text = child->b() ? "True" : "False";
        } else if (t == Type::STRING) {
            text = child->str();
        } else if (t == Type::NUMBER) {
            const double d = child->n();
            const bool exact = (child->flags_ & kInt) != 0;
            if (!exact && std::isnan(d)) {
                text = "NaN";
            } else if (!exact && std::isinf(d)) {
                text = d > 0 ? "Infinity" : "-Infinity";
            } else {
                AppendNumber(text, *child);
            }
        } else {
            Warn("Omitting object: " + key + " in dictionary conversion");
            continue;
        }
        if (!result.Add(key, std::move(text))) {
            base::WriteLog(base::LogLevel::Error,
                           Quoted("Repeated key in dictionary conversion, no dictionary made: ", key));
            return std::nullopt;
        }
    }
    return result;
}

#undef TOV_JSON_LARGE_PAGES
