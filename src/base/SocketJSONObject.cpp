/*
 * Builds, reads, changes, merges and prints JSON values. A value keeps a lone text or number in
 * its own three words and moves to a separate Box once it needs keys, children, or a text beside a
 * number. Parsed values borrow key lists, child arrays and text from an Arena; MutableKeys and
 * MutableKids replace a borrowed list with an owned one before the first change, and HoldsMemory
 * registers the value with its arena. Keys and strings are stored escaped, so lookups escape the
 * name first and printing copies the stored text unchanged.
 */
#include "base/SocketJSONObject.h"

#include "base/JsonEscape.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <mutex>

#include "base/BaseLog.h"
#include "base/SocketJSONMemory.h"
#include "base/SocketJSONParts.h"

namespace {

// Bytes are compared unsigned: where char is signed, the bytes of UTF-8 text from 0x80 up would be
// negative and pass for control characters below 0x20.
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
    // Negative zero compares equal to 0 as well, so it prints as "0" without a sign.
    if (d == 0) {
        out[0] = '0';
        return 1;
    }
    // Whole numbers below 1e15 take the integer path, so 1200.0 prints as "1200". The bound keeps
    // the cast within int64_t and leaves longer numbers to the rounding below.
    if (std::fabs(d) < 1e15 && d == std::trunc(d)) return FormatInt(out, static_cast<int64_t>(d));
    char buf[40];
    // The shortest text that reads back as d is also its 15-digit rounding whenever it has at most
    // 15 digits (the usual case, and much cheaper); otherwise round the exact value to 15 digits.
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    {
        // Counts the digits before the exponent. 0.1 + 0.2 has the shortest form
        // 3.0000000000000004e-01 with 17 digits, so it is printed again with 14 decimals as
        // 3.00000000000000e-01; trimming the zeros later leaves 0.3.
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
        // from_chars accepts no leading plus, so the sign is read by hand and put back after the
        // digits.
        const bool expNegative = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+')) ++p;
        std::from_chars(p, end, exponent);
        if (expNegative) exponent = -exponent;
    }
    while (nd > 1 && digits[nd - 1] == '0') --nd;

    char* o = out;
    if (negative) *o++ = '-';
    // The digits hold no point, and exponent is the place of the first one. Digits 125 with
    // exponent 1 give "12.5", with exponent -3 they give "0.00125" (two zeros after the point),
    // and with exponent 20 they give "1.25E+20".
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
        // Exponents are written with at least two digits. Only -5 to -9 need the zero, as in
        // "1E-05", since positive exponents reach this branch from 15 up.
        if (magnitude < 10) *o++ = '0';
        o += FormatInt(o, magnitude);
    }
    return static_cast<size_t>(o - out);
}

void AppendDouble(std::string& out, double d) {
    char buf[kNumberBuffer];
    out.append(buf, FormatDouble(buf, d));
}

// Keeps the low 32 bits and drops the rest, so 4294967297 gives 1 and 3000000000 gives
// -1294967296. Callers that need saturation use TruncToInt32 instead.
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

// The unsigned counterpart: negative numbers and NaN give 0, 3.9 gives 3, and 5e9 gives
// 4294967295. The tests come first because casting an out-of-range double is undefined.
uint32_t TruncToUInt32(double d) {
    if (std::isnan(d) || d <= 0) return 0;
    if (d >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(d);
}


}  // namespace

std::string JsonEscape(std::string_view text) {
    // Most texts need no change and leave here as a plain copy, without the switch on every
    // character.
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
                // Control characters without a short form get four hex digits, of which the first
                // two are 00 because c is below 0x20: byte 0x1f ends in 001f. Other bytes, UTF-8
                // sequences included, pass through unchanged.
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

namespace {

// The small blocks one thread keeps (see TakeSmall): a free list per 16-byte size, each up to
// 64 KB of blocks, so a thread keeps at most 2 MB and mostly far less (what its trees held at
// once, of the few sizes they use). The lists are plain thread data (no guard or look-up on each
// use); the first kept block registers their release at the thread's exit.
constexpr size_t kSmallStep = 16;
constexpr size_t kSmallMax = 512;
constexpr size_t kSmallKeepBytes = size_t{64} << 10;
static_assert(kSmallStep >= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && kSmallStep % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);

// The link is stored in the kept block itself, so a free list needs no memory beyond its head.
struct SmallFreeBlock {
    SmallFreeBlock* next;
};
struct SmallBlockLists {
    std::array<SmallFreeBlock*, kSmallMax / kSmallStep> heads;
    std::array<uint32_t, kSmallMax / kSmallStep> counts;
    bool releaseSet;
    bool gone;  // the thread is exiting and its lists are released: nothing more is kept
};
// Starts as zeros and has no destructor, so it can be used before the release object exists and
// still be read after that object is gone. The initial-exec model reaches it by a fixed offset
// from the thread pointer without a call, which restricts loading a shared library that contains
// it late, at run time.
[[gnu::tls_model("initial-exec")]] thread_local SmallBlockLists tSmall{};

// 1 to 16 bytes are class 0, 17 to 32 class 1, and 512 bytes class 31. Zero is handled apart
// because bytes - 1 would wrap around.
constexpr size_t SmallClass(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kSmallStep; }
constexpr size_t SmallClassBytes(size_t c) { return (c + 1) * kSmallStep; }
// The blocks kept of each size (a table: a division on every give would cost more than the give).
constexpr std::array<uint32_t, kSmallMax / kSmallStep> kSmallKeep = [] {
    std::array<uint32_t, kSmallMax / kSmallStep> keep{};
    // 64 KB divided by the block size: 4096 blocks of 16 bytes, down to 128 blocks of 512 bytes.
    for (size_t c = 0; c < keep.size(); ++c) keep[c] = static_cast<uint32_t>(kSmallKeepBytes / SmallClassBytes(c));
    return keep;
}();

struct SmallBlockRelease {
    SmallBlockRelease() { tSmall.releaseSet = true; }
    ~SmallBlockRelease() {
        // Set before the lists are emptied. Another thread-local destroyed later may still give
        // blocks back; with gone set and releaseSet cleared, GiveSmall sends those to the heap
        // instead of refilling a list that nobody empties again.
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

// The first call on a thread constructs the release object, whose constructor sets releaseSet, so
// later gives skip this call. The gone test stands before the declaration so that the object is
// not touched once destroyed. Being kept out of line, its guard check stays off the path of every
// give.
[[gnu::noinline]] bool RegisterSmallRelease() {
    if (tSmall.gone) return false;
    thread_local SmallBlockRelease release;
    return tSmall.releaseSet;
}

}  // namespace

// Takes a kept block of the right class, or asks the heap. It never registers the release itself:
// a thread that only takes has nothing to release, and after the release the lists are empty, so
// the heap serves it.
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

// bytes must fall in the class the block was taken with, because it alone picks the list: a
// 16-byte block filed under a larger class would later be handed out too short. The block may come
// from another thread and then joins the list of the thread giving it. Null is ignored.
void GiveSmall(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (bytes <= kSmallMax) {
        const size_t c = SmallClass(bytes);
        // The count is tested first, so a full list neither grows nor registers anything, and the
        // block goes on to the heap.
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
        // do_deallocate makes the same alignment test, so a block goes back the way it was
        // obtained. Change the two together.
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

// A block of a small parse (a power of two from SmallBlockCache::kMin to kMax): one the thread
// kept, or a new one.
char* TakeParseBlock(size_t size) {
    SmallBlockCache* cache = SmallBlockCache::Mine();
    // The cache may be missing or hold no block of this size; both lead to new[]. Kept and new
    // blocks are alike, so GiveParseBlock need not know which it gets.
    char* block = cache ? cache->Take(size) : nullptr;
    return block ? block : new char[size];
}
void GiveParseBlock(char* block, size_t size) noexcept {
    SmallBlockCache* cache = SmallBlockCache::Mine();
    // A block that Keep refuses still belongs to this function and is deleted here, with the array
    // form to match TakeParseBlock.
    if (!cache || !cache->Keep(block, size)) delete[] block;
}


// Texts up to kMaxInline bytes are stored in the key itself. A longer one is copied into a block
// of exactly text.size() bytes without a terminator and marked kOwned; that size has to be passed
// on when the block is given back with GiveSmall.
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


// ---- creation -------------------------------------------------------------------------------

static_assert(sizeof(SocketJSONObject) == 24, "a value is three words");

// An OBJECT gets an empty key list, and with it a Box, at once. An ARRAY only has its list flag
// set and allocates nothing until its first child.
SocketJSONObject::SocketJSONObject(Type t) {
    type_ = t;
    if (t == Type::OBJECT || t == Type::ARRAY) flags_ |= kList;
    if (t == Type::OBJECT) MutableKeys();
}

// Text held in the value itself and text held in a Box do not occur together, since MakeBox moves
// the first into the second. The two releases therefore never meet the same buffer.
SocketJSONObject::~SocketJSONObject() {
    ReleaseInlineText();
    if (flags_ & kBoxed) DestroyBox();
}

// kKeysOwned and kKidsHeld mark the lists this value made for itself. Without the flag the pointer
// leads into the parse's memory, which must not be deleted here.
void SocketJSONObject::DestroyBox() {
    Box* box = box_;
    delete box->text;
    if (boxFlags_ & kKeysOwned) DeleteSmall(box->keys);
    if (boxFlags_ & kKidsHeld) DeleteSmall(box->kids.held);
    if (!(flags_ & kBoxInArena)) DeleteSmall(box);  // else its memory is the parse's
}

// Gives the value a Box, or returns the one it has. Three words cannot keep home_, box_, text_ and
// num_ apart, so the order counts: home_ and the inline text are read into the box before num_ and
// box_ are written. Clearing kTextOwned hands the buffer to the box's Text, so that it is not
// released twice.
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

// Returns the list of handles that may be changed, making it from the parsed array on first use.
// In a boxed value without a held list, len_ is the number of parsed children; once the list is
// held it carries its own size and len_ goes to 0. If an allocation throws, the unfinished list is
// deleted and the value still has its parsed children.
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

// A held list is emptied but kept for reuse. A parsed array is merely forgotten, because its
// children belong to the parse.
void SocketJSONObject::ClearKids() {
    if (!(flags_ & kBoxed)) return;
    if (boxFlags_ & kKidsHeld) {
        box_->kids.held->clear();
    } else {
        box_->kids.parsed = nullptr;
        len_ = 0;
    }
}

// k must be below KidCount(). A parsed child has no handle of its own in the array, so the arena
// makes one for the caller on request.
Ptr SocketJSONObject::KidOut(size_t k) const {
    if (boxFlags_ & kKidsHeld) return Out((*box_->kids.held)[k]);
    return box_->home->Share(box_->kids.parsed[k]);
}

// Registers a parsed value with its arena, once, as soon as it owns something outside the arena's
// memory. Every step that gives a value owned text, a list or a foreign child has to end up here.
// Values outside a parse need no entry, since their destructor runs with their last handle.
void SocketJSONObject::HoldsMemory() {
    socket_json_detail::Arena* arena = HomeArena();
    if (!arena || (flags_ & kHolds)) return;
    flags_ |= kHolds;
    arena->Destroys(this);
}

// With owned set, data must come from new char[] and belongs to this value from here on, even when
// size is 0, where it is deleted at once. Otherwise the bytes must outlive the value, as those of
// its own parse do.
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
    // The old buffer goes just before the new pointer is stored. A caller passing a part of this
    // value's own text must therefore copy it first, as SetOwnedText does.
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
        // The word that held the text pointer becomes a number of 0 again. PutText reads a
        // non-zero word without an inline text as a number and would otherwise make a Box for
        // nothing.
        num_.i = 0;
        len_ = 0;
    } else if ((flags_ & kBoxed) && box_->text) {
        box_->text->clear();
    }
}

// An inline text has to move to a Box before a number can be stored. The exception is a plain
// zero: it is not written while the text stays inline, because the text occupies that word. The
// test looks at the bits, so -0.0 counts as a number to keep.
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
    // With an inline text the word holds its pointer, so only the flag is cleared.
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

// Moves the text with as little copying as ownership permits, and leaves other without text. An
// owned buffer changes hands, a borrowed one is shared within the same parse, and the rest is
// copied because this value might outlive the memory it lies in.
void SocketJSONObject::TakeText(SocketJSONObject& other) {
    if (&other == this) return;
    const std::string_view theirs = other.str();
    if (theirs.empty()) {
        ClearText();
        other.ClearText();
        return;
    }
    if (other.flags_ & kTextOwned) {
        // Ownership is dropped first, so that ClearText forgets the buffer without deleting it;
        // theirs still points to it and is adopted next.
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

// Takes other's key list and leaves other without one. The pointer itself moves if other owned the
// list or both values are of one parse; a list borrowed from a different parse is copied, since
// that parse may end earlier. This value's old list is deleted last, after its replacement is in
// place.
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

// Unlike the public constructor, this one makes no key list for an OBJECT. Keys() can thus be null
// for an object, and code that reads keys has to test for it.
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

// Copies text and keys, but the children are shared: both values hold handles to the same child
// objects, so a change made inside a child shows in both. Copy() gives a separate tree.
SocketJSONObject::SocketJSONObject(const SocketJSONObject& other) : type_(other.type_) {
    // Only the flags describing the content are taken. The others describe how the other value's
    // memory is held, which is not true of this one.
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
    // The copy is complete before anything here changes, so a failed allocation during copying
    // leaves this value as it was, and other may be one of its own descendants.
    if (this != &other) *this = SocketJSONObject(other);
    return *this;
}

SocketJSONObject& SocketJSONObject::operator=(SocketJSONObject&& other) {
    if (this == &other) return *this;
    type_ = other.type_;
    // The remaining flags tell how this value holds its memory and must stay. kInt is left out
    // too, because SetNumber has to set it together with the number.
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
        // The list changes owner by pointer. The null pointer, cleared flag and len_ of 0 together
        // make other read as a value without children; dropping one of them would leave it
        // counting or deleting a list it no longer has.
        box_->kids.held = other.box_->kids.held;
        other.box_->kids.held = nullptr;
        other.boxFlags_ &= static_cast<uint8_t>(~kKidsHeld);
        other.len_ = 0;
        boxFlags_ |= kKidsHeld;
        return;
    }
    // Handles to the new children are collected before other is cleared, so they stay reachable
    // while both lists change.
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

// Makes a handle fit to be stored in this value. A child of the same parse is stored as a borrowed
// handle, since a counted one inside the tree would make the parse keep itself alive. A child from
// elsewhere keeps its counted handle, and the value is registered so that the handle can be let
// go.
Ptr SocketJSONObject::In(Ptr value) {
    socket_json_detail::Arena* arena = HomeArena();
    if (!arena || !value) return value;
    if (arena->Owns(value)) return Borrowed(value.get());
    HoldsMemory();
    return value;
}

Ptr SocketJSONObject::CreateStringObject(std::string_view text) {
    auto v = NewShared();
    v->type_ = Type::STRING;
    // Stored escaped, as the printer expects: it adds the quotes and nothing else.
    v->SetOwnedText(Escape(text));
    return v;
}

Ptr SocketJSONObject::CreateBakedObject(std::string_view text) {
    auto v = NewShared();
    v->type_ = Type::BAKED;
    // Kept exactly as given. The printer copies it into the output without quotes or escaping, so
    // the text must already be valid JSON if the result is to be.
    v->SetOwnedText(text);
    return v;
}

// The first change copies a borrowed key list, entries included, and later calls return that same
// copy. A pointer taken from Keys() before the call may therefore point to the parse's list, which
// does not see the change.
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

// Keeps all 64 bits. 9007199254740993 (2^53 + 1) prints unchanged, where a double would have
// rounded it to 9007199254740992.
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
    // The shorter list sets the limit, so an index found here is valid for keys and children
    // alike. Of repeated keys the first one is found: in {"a":1,"a":2} the key a gives 0.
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

// The same look-up as GetField without making a handle. The pointer is good only while this value
// keeps the child; null means an absent name or an empty slot.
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

// Stops at the first missing name; an empty list of names gives true.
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

// The default stands in for an absent field or one that is no number, so a quoted "5" gives the
// default. A number that does not fit does not: 4294967297 gives 1.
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
    // Going through a float can change the result: 16777217.5 has no exact float and becomes
    // 16777218, where truncating the double would give 16777217.
    float single = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), single);
    if (r.ec == std::errc()) return TruncToInt32(static_cast<double>(single));
    // Reached when the number is outside the float range: 1e39 saturates to 2147483647 and 1e-50
    // gives 0.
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
    // On failure p has already moved past the digits read, so a caller has to give up instead of
    // trying another form from the same place. At most four digits are asked for, which keeps
    // value far from overflowing.
    return k >= minDigits;
}

std::optional<base::DateTime> ReadDateTime(std::string_view text) {
    const std::string_view t = Trim(text);
    size_t p = 0;
    int32_t first = 0, month = 0, day = 0, year = 0;
    if (!ReadDigits(t, p, 1, 4, first) || p >= t.size()) return std::nullopt;
    const char separator = t[p];
    if (separator != '-' && separator != '/') return std::nullopt;
    // Exactly four leading digits mean year first, with '-' or '/' between the parts. Fewer mean
    // month/day/year, with '/' alone. "2024-3-5" and "3/5/2024" both name 5 March 2024, while
    // "3-5-2024" is refused. The test works because the text is trimmed and p started at 0.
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
                // Each digit is worth a tenth of the one before, down to one tick. ".25" adds 2 *
                // 1000000 + 5 * 100000 = 2500000 ticks. Digits after the seventh are read but
                // dropped, without rounding.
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
                // A point must be followed by at least one digit, so "12:00:00." is refused.
                if (k == 0) return std::nullopt;
            }
        }
    }
    // A UTC mark is accepted; the value stays the plain calendar time it names.
    if (p < t.size() && t[p] == 'Z') ++p;
    // Anything left over fails the whole text, a time offset such as "+09:00" included.
    if (p != t.size()) return std::nullopt;
    // So far the digits have only been counted; whether they make a real date is left to
    // TryCreate.
    const auto date = base::DateTime::TryCreate(year, month, day, hour, minute, second);
    if (!date) return std::nullopt;
    return date->AddTicks(fractionTicks);
}

}  // namespace

// The common path of the typed GetField overloads. A child that is present is stored whatever its
// kind; an absent one leaves the caller's field as it was and reports the name to fail, if one is
// given.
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

// Has three answers: MinValue for an absent field or one that is no text, none with a warning for
// text that does not read as a date, and otherwise the date. Callers that must tell a missing
// field from a real MinValue have to check for it first.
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
    // Saturates where GetFieldInt wraps: 3000000000 gives 2147483647 here and -1294967296 there.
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

// Turns a value of another kind into an ARRAY and keeps the children it had. Keys are not touched;
// EnsureList clears them if the value becomes an OBJECT later. A null handle is ignored.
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
    // Surplus keys are cut and missing ones are numbered by position: three children with the
    // single key "a" end up as "a", "1" and "2".
    const size_t count = KidCount();
    if (keys.size() > count) keys.resize(count);
    keys.reserve(count + 1);
    while (keys.size() < count) keys.emplace_back(std::to_string(keys.size()));
}

void SocketJSONObject::EnsureList() {
    // An ARRAY may still carry keys from a time as an OBJECT. They need not match its present
    // children, so they go before SyncKeys numbers the children afresh.
    if (type_ == Type::ARRAY) MutableKeys().clear();
    SyncKeys();
    flags_ |= kList;
}

// name must already be escaped. A key that exists is not looked for: the member is added a second
// time and look-ups go on finding the first. SetField is the way to replace one.
void SocketJSONObject::AddFieldEscaped(std::string name, Ptr value) {
    if (!value) return;
    if (type_ != Type::OBJECT) {
        // Must run before type_ changes, because EnsureList goes by the old type to decide whether
        // stale keys are cleared.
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

// Replacing takes the member out and appends the new one, so it moves to the end: setting a to 3
// in {"a":1,"b":2} gives {"b":2,"a":3}. A null value removes the member and adds nothing.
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

// Replaces a child in place, so an object's member keeps its key and position. An index outside
// the list is ignored. A null handle is stored as an empty slot, which printing skips.
void SocketJSONObject::SetItem(int index, Ptr value) {
    if (index < 0 || static_cast<size_t>(index) >= KidCount()) return;
    Ptr stored = In(std::move(value));
    MutableKids()[static_cast<size_t>(index)] = std::move(stored);
}

void SocketJSONObject::RemoveField(std::string_view name) {
    const int k = FindName(name);
    if (k < 0) return;
    // Child and key are erased at the same index; erasing just one would shift every later key
    // onto a wrong value. With a repeated key only the first member goes.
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
    // An old number left in place would push the new text into a Box even when no number follows.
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
    // Other's keys follow this value's own, in the order in which its children were added. A value
    // with two unnamed children that absorbs {"x":5} ends with the keys "0", "1" and "x".
    KeyList& keys = MutableKeys();
    keys.insert(keys.end(), otherKeys.begin(), otherKeys.end());
    flags_ |= kList;
    type_ = otherType;
    if (type_ == Type::OBJECT) SyncKeys();
}

// Changes this value and leaves other's own lists alone, but members taken from other are shared,
// not copied, so a later change inside one shows in both trees.
void SocketJSONObject::Merge(const SocketJSONObject& other) {
    MergeRecur(*this, other, 0);
}

void SocketJSONObject::MergeRecur(SocketJSONObject& left, const SocketJSONObject& right, int depth) {
    // Trees made by the program may share or contain themselves; no merge goes deeper than print.
    if (depth > MAX_DEPTH) return;
    // Merging {"a":2,"o":{"y":3}} into {"a":1,"o":{"x":1}} gives {"o":{"x":1,"y":3},"a":2}: the
    // plain member is replaced and so moves to the end, and the container is merged where it
    // stands. Pairs of different kinds leave left unchanged, unless left is null and absorbs
    // right.
    if (left.type_ == Type::OBJECT && right.type_ == Type::OBJECT) {
        // The handles and keys are copied before left changes, because left and right may be the
        // same value or share parts.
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
        // Checked before the first element is touched, so a refused merge changes nothing at this
        // level. A shorter right list is fine and leaves the rest of left as it is.
        if (right.KidCount() > left.KidCount()) {
            base::WriteLog(base::LogLevel::Error, "Cannot merge arrays when right object has more elements");
            return;
        }
        std::vector<Ptr> rightList;
        for (size_t k = 0; k < right.KidCount(); ++k) rightList.push_back(right.KidOut(k));
        for (size_t k = 0; k < rightList.size() && k < left.KidCount(); ++k) {
            const Ptr& r = rightList[k];
            const Ptr target = left.KidOut(k);
            // Only elements of the same kind are merged, by position: [1,"a"] with [2,3] gives
            // [2,"a"].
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
        // While the printer lives, out is longer than the finished text, and pos marks where that
        // text ends. Nothing else may append to the string until the destructor has cut it back to
        // pos.
        out.resize(pos + sizeHint);
    }
    ~SocketJSONPrinter() { out.resize(pos); }
    SocketJSONPrinter(const SocketJSONPrinter&) = delete;
    SocketJSONPrinter& operator=(const SocketJSONPrinter&) = delete;

    // Makes sure of n writable bytes at pos without moving pos; the caller writes and then
    // advances it. The pointer is good until the next call, since growing may move the buffer.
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
        // One reservation covers the longest number, so the format functions can write straight
        // into the output. The branches that call Put get their own pointer and do not use this
        // one.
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
        // Container stops before going this deep, so the branch is met only when printing starts
        // at a depth beyond the limit.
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
                // The text is stored escaped, so it needs only its quotes.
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
            // An empty slot is left out together with its key and comma.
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
            // Nothing was printed, so the opening bracket and, in the pretty form, its line break
            // are taken back: an empty container prints as {} or [] in both forms.
            pos = mark;
            Put(open);
            Put(close);
            return;
        }
        // Each child wrote a comma after itself. The plain form turns the last one into the
        // closing bracket, so "[1,2," becomes "[1,2]"; the pretty form first drops the comma and
        // its line break.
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
    // The printer pads out while it lives, and its destructor trims it, so out is right only once
    // this function has returned.
    SocketJSONPrinter printer(out, kNumberBuffer, false);
    printer.Number(v);
}
}  // namespace

// An estimate for the first reservation. It may be off either way, since Room grows the buffer and
// the destructor cuts the excess.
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
            // Up to 8 children are all measured; beyond that the first 4 stand for the rest. If
            // those come to 80 bytes in a list of 100, the estimate is 80 / 4 * 100 = 2000.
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

// Makes a deep copy by way of the text, so no child is shared with the original. What printing
// leaves out does not come back: empty slots, levels beyond MAX_DEPTH and the digits of a double
// after the fifteenth.
Ptr SocketJSONObject::Copy() const {
    return Create(Print());
}

// Replaces the text and the type and leaves the children and keys attached. Fields can no longer
// be found by name afterwards, because FindKey searches only an OBJECT. The early return keeps a
// baked text as it is.
void SocketJSONObject::Bake() {
    if (type_ == Type::BAKED) return;
    SetOwnedText(Print());
    type_ = Type::BAKED;
}

// ---- step-wise printing ----------------------------------------------------------------------

namespace {
// Time since the step-wise printers last paused; shared by every sequence (main thread only).
struct PrintWatch {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    void Restart() { start = std::chrono::steady_clock::now(); }
    double Elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};
PrintWatch printWatch;
}  // namespace

// The steps write into builder by reference, so the string and this value must outlive the
// sequence. Items it yields are empty and mean only that the caller may pause; the text is
// complete when the sequence ends.
base::Steps<std::string> SocketJSONObject::StringifyAsync(int depth, std::string& builder, bool pretty) const {
    const std::string pause;
    if (printWatch.Elapsed() > maxFrameTime) {
        printWatch.Restart();
        co_yield pause;
        // Restarted again on resuming, so that the time spent away does not count towards the next
        // pause.
        printWatch.Restart();
    }
    if (depth > MAX_DEPTH) {
        base::WriteLog(base::LogLevel::Log, "reached max depth!");
        co_return;
    }
    if (type_ != Type::OBJECT && type_ != Type::ARRAY) {
        // The printer is destroyed on leaving this block, which trims builder. No pause may come
        // while one is alive, or the caller would see the padded string.
        SocketJSONPrinter printer(builder, 0, pretty);
        printer.Value(*this, depth);
        co_return;
    }
    // The same layout as the printer's containers.
    const bool isObject = type_ == Type::OBJECT;
    const char open = isObject ? '{' : '[';
    const char close = isObject ? '}' : ']';
    // Read once for the whole loop, so the children must not be added to or removed while the
    // sequence is still running.
    const size_t count = KidCount();
    if (depth + 1 > MAX_DEPTH && count > 0) {
        base::WriteLog(base::LogLevel::Log, "reached max depth!");
        builder += open;
        builder += close;
        co_return;
    }
    const size_t mark = builder.size();
    builder += open;
    if (pretty) builder += '\n';
    bool any = false;
    for (size_t k = 0; k < count; ++k) {
        const SocketJSONObject* child = KidAt(k);
        if (!child) continue;
        any = true;
        if (pretty) builder.append(static_cast<size_t>(depth + 1), '\t');
        if (isObject) {
            const KeyList* keys = Keys();
            builder += '"';
            if (keys && k < keys->size()) builder += std::string_view((*keys)[k]);
            builder += "\":";
        }
        // Each pause of a child is passed up as a pause of this level, so one pause deep in the
        // tree travels through all the sequences around it to the caller.
        for (auto inner = child->StringifyAsync(depth + 1, builder, pretty); inner.Next();) co_yield pause;
        builder += ',';
        if (pretty) builder += '\n';
    }
    if (!any) {
        builder.resize(mark);
        builder += open;
        builder += close;
        co_return;
    }
    if (pretty) {
        builder.resize(builder.size() - 2);
        builder += '\n';
        builder.append(static_cast<size_t>(depth), '\t');
        builder += close;
    } else {
        builder.back() = close;
    }
}

base::Steps<std::string> SocketJSONObject::PrintAsync(bool pretty) const {
    // Starts the time afresh; otherwise the time since an earlier print would count and cause a
    // pause at the first step.
    printWatch.Restart();
    const std::string pause;
    std::string text;
    for (auto steps = StringifyAsync(0, text, pretty); steps.Next();) co_yield pause;
    co_yield text;
}

// The value stays as it was until the loop has ended, and a sequence dropped half way leaves it
// unbaked. The value must live as long as the sequence does.
base::Steps<std::string> SocketJSONObject::BakeAsync() {
    if (type_ == Type::BAKED) co_return;
    const std::string pause;
    std::string text;
    // Every item but the last is a pause; the last is the text (never empty: at least "null").
    for (auto steps = PrintAsync(false); steps.Next();) {
        if (steps.Current().empty()) {
            co_yield pause;
        } else {
            // Copied out because the sequence, which is gone after the loop, holds the current
            // item.
            text = steps.Current();
        }
    }
    SetOwnedText(text);
    type_ = Type::BAKED;
}

// Turns an object's members into texts in member order. Booleans become "True" or "False"; strings
// and keys go in as stored, with their escapes. Nulls, containers and baked values are left out
// with a warning, while a value that is no object or has a repeated key gives no dictionary at
// all.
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
            // These words are written bare here, whereas the printer puts them in quotes. An exact
            // integer skips both tests and prints its digits.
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
        // Add refuses a key that is already there, and the entries collected up to that point are
        // then given up.
        if (!result.Add(key, std::move(text))) {
            base::WriteLog(base::LogLevel::Error,
                           Quoted("Repeated key in dictionary conversion, no dictionary made: ", key));
            return std::nullopt;
        }
    }
    return result;
}

#undef TOV_JSON_LARGE_PAGES
