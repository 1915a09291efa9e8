/*
 * Checks a text against the JSON grammar in one forward pass, by recursive descent and without
 * building values. WellFormed makes a fresh JsonCheck for each call and Run drives it: Value picks
 * a rule from the first byte and calls itself for what objects and arrays hold. The rules share
 * the cursor i_, which only moves forward, and error_, the text of the first fault. A rule that
 * fails returns false and its callers return at once, so i_ still marks the place of the fault
 * when Run writes the message.
 */
#include "data/JsonCheck.h"

#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/SocketJSONObject.h"

namespace StrictJson {

namespace {

class JsonCheck {
public:
    explicit JsonCheck(std::string_view text) : s_(text) {}

    bool Run(std::string* why) {
        Blank();
        bool ok = Value(0);
        Blank();
        // Value stops after one complete value, so leftovers have to be caught here: "{} x" is
        // refused at byte 3.
        if (ok && i_ != s_.size()) ok = Fail("text after the document");
        if (!ok && why) *why = "malformed JSON at byte " + std::to_string(i_) + ": " + error_;
        return ok;
    }

private:
    bool Fail(const char* what) {
        // Keeps the first fault if several are reported, and returns false so that a rule can fail
        // in one statement.
        if (error_.empty()) error_ = what;
        return false;
    }
    void Blank() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    bool Literal(std::string_view word) {
        // substr clips at the end of the text, so a cut-off "tru" compares unequal instead of
        // reading past it. "truex" passes here, and the caller then refuses the x.
        if (s_.substr(i_, word.size()) != word) return Fail("unknown literal");
        i_ += word.size();
        return true;
    }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    bool Number() {
        if (i_ < s_.size() && s_[i_] == '-') ++i_;
        // Value also sends every first byte it does not recognise here, so a stray "?" is reported
        // as a bad number.
        if (i_ >= s_.size() || !Digit(s_[i_])) return Fail("bad number");
        // A leading zero must stand alone: "01" ends after the 0, and the 1 is then refused as
        // text after the document.
        if (s_[i_] == '0') {
            ++i_;
        } else {
            while (i_ < s_.size() && Digit(s_[i_])) ++i_;
        }
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            if (i_ >= s_.size() || !Digit(s_[i_])) return Fail("bad fraction");
            while (i_ < s_.size() && Digit(s_[i_])) ++i_;
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (i_ >= s_.size() || !Digit(s_[i_])) return Fail("bad exponent");
            while (i_ < s_.size() && Digit(s_[i_])) ++i_;
        }
        return true;
    }
    // The next byte from j that a string must look at: a quote, a backslash or a control
    // character. Eight bytes at a time: strings are most of a table's text.
    size_t NextStringStop(size_t j) const {
        const char* p = s_.data();
        const size_t len = s_.size();
#if defined(__SSE2__)
        // Sixteen at a time where the processor has it (every x86-64 does).
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i slash = _mm_set1_epi8('\\');
        const __m128i control = _mm_set1_epi8(0x1F);
        // A block is loaded only when all 16 bytes lie inside the text; what is left goes to the
        // loops below.
        while (j + 16 <= len) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + j));
            // The unsigned minimum with 0x1F leaves a byte unchanged only if it is 0x1F or less:
            // 0x0A stays 0x0A and matches, while 0xC3 becomes 0x1F and does not. Bytes of 0x80 and
            // above are thus not taken for control characters.
            const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(w, control), w);  // bytes up to 0x1F
            const int hits = _mm_movemask_epi8(
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, quote), _mm_cmpeq_epi8(w, slash)), low));
            // Bit k of the mask stands for byte k, so the lowest set bit is the first stop in text
            // order.
            if (hits != 0) return j + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hits)));
            j += 16;
        }
#endif
        // Needs little-endian order, where the first byte of the text is the lowest byte of the
        // word.
        if constexpr (std::endian::native == std::endian::little) {
            constexpr uint64_t kOnes = 0x0101010101010101ULL;
            constexpr uint64_t kHighs = 0x8080808080808080ULL;
            while (j + 8 <= len) {
                uint64_t w;
                std::memcpy(&w, p + j, 8);
                // The XOR turns a matching byte into zero, which the subtraction below then flags
                // in that byte's top bit.
                const uint64_t q = w ^ (kOnes * '"');
                const uint64_t b = w ^ (kOnes * '\\');
                // Each term flags its matching bytes; a borrow can flag a byte above a real
                // match only, so the lowest flagged byte is a real one.
                const uint64_t hits = (((q - kOnes) & ~q) | ((b - kOnes) & ~b) | ((w - kOnes * 0x20) & ~w)) & kHighs;
                // A match in byte 2 sets bit 23, and 23 / 8 gives 2 again.
                if (hits != 0) return j + static_cast<size_t>(std::countr_zero(hits) / 8);
                j += 8;
            }
        }
        for (; j < len; ++j) {
            const auto c = static_cast<unsigned char>(p[j]);
            if (c == '"' || c == '\\' || c < 0x20) return j;
        }
        return len;
    }
    // Expects i_ on the opening quote and leaves it one past the closing one. Member names and
    // string values both come through here.
    bool String() {
        ++i_;  // the opening quote
        for (;;) {
            i_ = NextStringStop(i_);
            if (i_ >= s_.size()) break;
            const auto c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c < 0x20) return Fail("control character in a string");
            // A backslash.
            if (++i_ >= s_.size()) break;
            char e = s_[i_];
            if (e == 'u') {
                for (int k = 0; k < 4; ++k) {
                    if (++i_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[i_])))
                        return Fail("bad \\u escape");
                }
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                return Fail("bad escape");
            }
            ++i_;
        }
        return Fail("unterminated string");
    }
    // Expects the blanks before the value to be skipped already and leaves those after it to the
    // caller. The depth is the number of enclosing containers, and the limit keeps hostile nesting
    // from exhausting the call stack.
    bool Value(int depth) {
        if (depth > SocketJSONObject::MAX_DEPTH) return Fail("nesting too deep");
        if (i_ >= s_.size()) return Fail("unexpected end");
        char c = s_[i_];
        if (c == '{' || c == '[') {
            const bool object = c == '{';
            const char close = object ? '}' : ']';
            ++i_;
            Blank();
            // An empty container is accepted only here. After a comma the loop demands another
            // member, so "[1,]" fails at byte 3.
            if (i_ < s_.size() && s_[i_] == close) {
                ++i_;
                return true;
            }
            for (;;) {
                if (object) {
                    if (i_ >= s_.size() || s_[i_] != '"') return Fail("expected a member name");
                    if (!String()) return false;
                    Blank();
                    if (i_ >= s_.size() || s_[i_] != ':') return Fail("expected ':'");
                    ++i_;
                    Blank();
                }
                if (!Value(depth + 1)) return false;
                Blank();
                if (i_ >= s_.size()) return Fail("unexpected end");
                if (s_[i_] == ',') {
                    ++i_;
                    Blank();
                    continue;
                }
                if (s_[i_] == close) {
                    ++i_;
                    return true;
                }
                return Fail("expected ',' or a closing bracket");
            }
        }
        if (c == '"') return String();
        if (c == 't') return Literal("true");
        if (c == 'f') return Literal("false");
        if (c == 'n') return Literal("null");
        return Number();
    }

    std::string_view s_;
    size_t i_ = 0;
    std::string error_;
};

}  // namespace

bool WellFormed(std::string_view text, std::string* why) {
    return JsonCheck(text).Run(why);
}

}  // namespace StrictJson
