// The reading of a text into values: the tolerant scan of the wire format and its number
// reading.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "base/SocketJSONObject.h"
#include "base/SocketJSONParts.h"

namespace {

constexpr size_t kNpos = static_cast<size_t>(-1);
constexpr size_t kGiveUp = kNpos - 1;

// The invariant culture's number reading also allows \v and \f around a number.
bool IsNumberWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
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

Ptr SocketJSONObject::Create(std::string_view text, int maxDepth, bool storeExcessLevels, bool strict) {
    SocketJSONParser parser(Trim(text), storeExcessLevels);
    SocketJSONObject* v = parser.New();
    parser.Top(*v, maxDepth, strict);
    return parser.arena->Share(v);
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
