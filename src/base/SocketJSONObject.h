// The JSON value of every server message, table file and battle message.
//
// A value is a tree built by hand or by a tolerant parser, printed compactly or indented. The
// parse and print rules are part of the wire format:
// - Strings are held in their escaped JSON form. Parsed strings keep their characters exactly as
//   written between the quotes (escapes are not decoded) and print back unchanged. Text handed in
//   by the program (a nickname, a chat line) is escaped when its value is made, so it can never
//   add or change members of a request.
// - Numbers are doubles. An integral number read from text, or added by the program as an
//   integer, also keeps its exact 64-bit value and prints as plain digits, so 64-bit ids travel
//   exactly. Other numbers print in the 15-significant-digit general form ("1E+15", "1E-05").
//   Parsing and printing always use the invariant culture.
// - An object keeps its members in insertion order and allows repeated keys; lookups find the
//   first.
//
// Any byte string gives a value (NULL with a warning when nothing could be read): the parser never
// throws, never reads past the text and keeps at most MAX_DEPTH levels, so what it reads prints
// back whole and reads again as the same tree. Warnings go to base::WriteLog. Plain JSON is read
// in one quicker pass that gives exactly what the tolerant scan gives.
//
// A value is not synchronised: one thread at a time. Parsing touches no shared state, so texts
// may be parsed on any thread and the finished value handed over. The values of one parse share
// its memory and one count, so the memory goes back when the last handle to any of them is gone:
// a part of a big parsed tree that is kept keeps the memory of the whole tree. (So a value made by
// the program that holds a part of a parsed tree, put into that same tree, keeps it for good.)
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/CsDateTime.h"
#include "base/DotNetDictionary.h"
#include "base/Steps.h"

class SocketJSONObject;

namespace socket_json_detail {

class Arena;
// An owning handle to a value of this arena (the arena stays while the handle lives).
std::shared_ptr<SocketJSONObject> ArenaShare(Arena* arena, SocketJSONObject* value);

// A child as stored in a parsed value's list: children of the same parse hold no count of their
// own (the parse's memory holds them all), so handing one out makes an owning handle.
inline std::shared_ptr<SocketJSONObject> OwnedChild(const std::shared_ptr<SocketJSONObject>& child,
                                                    Arena* arena) {
    if (!child || child.use_count() != 0) return child;
    return ArenaShare(arena, child.get());
}

// A text kept in a value's box (beside a number or a list, or too long for the value's 32-bit
// length): its own copy on the heap, or a view of memory of the parse that holds the value.
class Text {
public:
    Text() = default;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { Release(); }

    std::string_view view() const { return {data_, size_ & kSizeMask}; }
    bool owned() const { return (size_ & kOwnedBit) != 0; }
    // Views memory that outlives this value.
    void View(const char* data, size_t size) {
        Release();
        data_ = data;
        size_ = size;
    }
    void clear() { View("", 0); }
    // Takes this text: a copy of the caller's to delete[] when owned, else memory outliving it.
    void Adopt(const char* data, size_t size, bool owned) {
        Release();
        data_ = size ? data : "";
        size_ = size ? (size | (owned ? kOwnedBit : 0)) : 0;
    }
    // Hands its own copy to the caller (to delete[]) and becomes empty.
    const char* Detach() {
        const char* data = data_;
        data_ = "";
        size_ = 0;
        return data;
    }

private:
    static constexpr size_t kOwnedBit = size_t{1} << (sizeof(size_t) * 8 - 1);
    static constexpr size_t kSizeMask = ~kOwnedBit;
    void Release() {
        if (owned()) delete[] data_;
    }
    const char* data_ = "";
    size_t size_ = 0;
};

// Blocks of up to 256 bytes (values with their counts, boxes, lists) kept by each thread from the
// trees it dropped, for its next trees: a message tree the program builds and drops takes hundreds
// of them, and the C library locks its arena and merges free chunks for them when other threads
// run. Any thread may give back a block another took; larger sizes go to the heap directly.
void* TakeSmall(size_t bytes);
void GiveSmall(void* block, size_t bytes) noexcept;

template <class T>
struct SmallAllocator {
    using value_type = T;
    SmallAllocator() = default;
    template <class U>
    SmallAllocator(const SmallAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(TakeSmall(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { GiveSmall(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const SmallAllocator<U>&) const noexcept {
        return true;
    }
};

// A key of an object in its escaped form, read as a std::string_view. Up to 15 characters are
// held in place and a longer key is its own copy; only the parser makes keys that view memory of
// the parse (its key lists live there too, so such a key never outlives it), and a copy of any
// key holds its characters itself.
class Key {
public:
    Key() noexcept { Pack(nullptr, 0, kInline); }
    explicit Key(std::string_view text) { Set(text); }
    Key(const Key& other) { Set(other.view()); }
    Key(Key&& other) noexcept {
        std::memcpy(raw_, other.raw_, sizeof(raw_));
        other.Pack(nullptr, 0, kInline);
    }
    Key& operator=(const Key& other) {
        if (this != &other) *this = Key(other);
        return *this;
    }
    Key& operator=(Key&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(raw_, other.raw_, sizeof(raw_));
            other.Pack(nullptr, 0, kInline);
        }
        return *this;
    }
    ~Key() { Release(); }

    std::string_view view() const noexcept {
        if (raw_[15] & kInline) return {reinterpret_cast<const char*>(raw_), static_cast<size_t>(raw_[15] & kInlineSize)};
        const char* data;
        std::memcpy(&data, raw_, sizeof(data));
        return {data, FarSize()};
    }
    operator std::string_view() const noexcept { return view(); }
    const char* data() const noexcept { return view().data(); }
    size_t size() const noexcept { return view().size(); }
    bool empty() const noexcept { return view().empty(); }
    friend bool operator==(const Key& a, const Key& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const Key& a, std::string_view b) noexcept { return a.view() == b; }

private:
    friend class Arena;
    static constexpr unsigned char kInline = 0x80;  // raw_[0..14] hold the characters
    static constexpr unsigned char kInlineSize = 0x0F;
    static constexpr unsigned char kOwned = 0x40;  // else a view
    static constexpr unsigned char kView = 0x00;
    static constexpr size_t kMaxInline = 15;
    static constexpr uint64_t kSizeMask = (uint64_t{1} << 56) - 1;
    void Set(std::string_view text);
    // At most kMaxInline characters.
    void PutInline(std::string_view text) noexcept {
        if (!text.empty()) std::memcpy(raw_, text.data(), text.size());
        Pack(nullptr, text.size(), kInline);
    }
    void Release() noexcept {
        if (raw_[15] == kOwned) {
            const std::string_view v = view();
            GiveSmall(const_cast<char*>(v.data()), v.size());
        }
    }
    // Far keys: the pointer in bytes 0-7, the size in the other seven, the tag in byte 15.
    size_t FarSize() const noexcept {
        uint64_t word;
        std::memcpy(&word, raw_ + 8, 8);
        if constexpr (std::endian::native == std::endian::little) return static_cast<size_t>(word & kSizeMask);
        return static_cast<size_t>(word >> 8);
    }
    void Pack(const char* data, size_t size, unsigned char tag) noexcept {
        if (tag & kInline) {
            raw_[15] = static_cast<unsigned char>(tag | size);
            return;
        }
        std::memcpy(raw_, &data, sizeof(data));
        uint64_t word;
        if constexpr (std::endian::native == std::endian::little) {
            word = (static_cast<uint64_t>(size) & kSizeMask) | (static_cast<uint64_t>(tag) << 56);
        } else {
            word = (static_cast<uint64_t>(size) << 8) | tag;
        }
        std::memcpy(raw_ + 8, &word, 8);
    }
    alignas(8) unsigned char raw_[16];
};
static_assert(sizeof(Key) == 16);

// A range of (key, value) pairs whose values are texts or JSON values.
template <class Map>
concept MemberRange = std::ranges::input_range<Map> && requires(std::ranges::range_reference_t<Map> e) {
    { e.first } -> std::convertible_to<std::string_view>;
    requires std::convertible_to<decltype(e.second), std::string_view> ||
        std::convertible_to<decltype(e.second), std::shared_ptr<SocketJSONObject>>;
};
}  // namespace socket_json_detail

class SocketJSONObject {
public:
    using Ptr = std::shared_ptr<SocketJSONObject>;

    // NULL is a macro in C++, hence the trailing underscore on that one member.
    enum class Type : uint8_t {
        NULL_ = 0,
        STRING = 1,
        NUMBER = 2,
        OBJECT = 3,
        ARRAY = 4,
        BOOL = 5,
        BAKED = 6
    };

    // A key as held: it reads as a std::string_view (std::string(key) makes a copy).
    using Key = socket_json_detail::Key;
    // Fills a new value (called by the constructors and adders that take content).
    using AddJSONConents = std::function<void(SocketJSONObject&)>;
    // Called with the missing key by the GetField family.
    using FieldNotFound = std::function<void(const std::string&)>;
    // Called with the found child.
    using GetFieldResponse = std::function<void(const Ptr&)>;
    using Dictionary = base::DotNetDictionary<std::string, std::string>;

    // Nesting depth past which the printer stops; the parser keeps no deeper values either.
    static constexpr int MAX_DEPTH = 100;
    // The quoted words that stand for the infinities and NaN (INFINITY is a macro in <cmath>).
    static constexpr std::string_view INFINITY_ = "\"INFINITY\"";
    static constexpr std::string_view NEGINFINITY = "\"NEGINFINITY\"";
    static constexpr std::string_view NaN = "\"NaN\"";
    // The only characters trimmed and skipped as white space.
    static constexpr std::string_view WHITESPACE = " \r\n\t";

    // ---- creation -------------------------------------------------------------------------

    SocketJSONObject() = default;
    // Copies hold the same children; keys and lists of their own.
    SocketJSONObject(const SocketJSONObject& other);
    SocketJSONObject(SocketJSONObject&& other);
    SocketJSONObject& operator=(const SocketJSONObject& other);
    SocketJSONObject& operator=(SocketJSONObject&& other);
    ~SocketJSONObject();
    // OBJECT gets empty keys and list, ARRAY an empty list, other kinds no lists.
    explicit SocketJSONObject(Type t);
    explicit SocketJSONObject(bool b);
    explicit SocketJSONObject(double d);
    // An integer keeps its exact value beside the double.
    template <std::integral T>
    requires(!std::same_as<T, bool> &&
             (std::is_signed_v<T> || sizeof(T) < 8)) explicit SocketJSONObject(T v) {
        SetExactInteger(static_cast<int64_t>(v));
    }
    // Parses the text (maxDepth -2: no limit of the caller's own).
    explicit SocketJSONObject(std::string_view text) { Parse(text); }
    explicit SocketJSONObject(const char* text) { Parse(text ? std::string_view(text) : std::string_view()); }
    SocketJSONObject(std::string_view text, int maxDepth, bool storeExcessLevels, bool strict);
    // A NULL value that the callback then fills.
    template <class F>
    requires std::invocable<F&, SocketJSONObject&>
    explicit SocketJSONObject(F&& content) { content(*this); }
    // An OBJECT with one member per entry, in the range's order: STRING members for text values,
    // the values themselves for JSON values.
    template <socket_json_detail::MemberRange Map>
    explicit SocketJSONObject(const Map& map) : SocketJSONObject(Type::OBJECT) {
        for (const auto& e : map) AddField(std::string_view(e.first), e.second);
    }
    // An ARRAY holding these values.
    explicit SocketJSONObject(const std::vector<Ptr>& objs);

    static Ptr Create() { return NewShared(); }
    static Ptr Create(Type t) { return NewShared(t); }
    static Ptr Create(bool b) { return NewShared(b); }
    static Ptr Create(double d) { return NewShared(d); }
    template <std::integral T>
    requires(!std::same_as<T, bool> && (std::is_signed_v<T> || sizeof(T) < 8)) static Ptr Create(T v) {
        return NewShared(v);
    }
    static Ptr Create(std::string_view text, int maxDepth = -2, bool storeExcessLevels = false,
                      bool strict = false);
    static Ptr Create(const char* text, int maxDepth = -2, bool storeExcessLevels = false,
                      bool strict = false) {
        return Create(text ? std::string_view(text) : std::string_view(), maxDepth, storeExcessLevels,
                      strict);
    }
    template <class F>
    requires std::invocable<F&, SocketJSONObject&>
    static Ptr Create(F&& content) {
        auto v = NewShared();
        content(*v);
        return v;
    }
    template <socket_json_detail::MemberRange Map>
    static Ptr Create(const Map& map) {
        return NewShared(map);
    }
    static Ptr Create(const std::vector<Ptr>& objs) { return NewShared(objs); }

    static Ptr nullJO() { return Create(); }
    static Ptr obj() { return Create(Type::OBJECT); }
    static Ptr arr() { return Create(Type::ARRAY); }
    // A STRING holding the program's text, escaped.
    static Ptr StringObject(std::string_view text) { return CreateStringObject(text); }
    static Ptr CreateStringObject(std::string_view text);
    // Ready-made JSON text, printed verbatim and never parsed.
    static Ptr CreateBakedObject(std::string_view text);
    // Parses a new value; the receiver is not used.
    Ptr LoadTest(std::string_view text) const { return Create(text); }

    // Re-parses into this value with the defaults.
    void Parse(std::string_view text) { Parse(text, -2, false, false); }
    void Parse(std::string_view text, int maxDepth, bool storeExcessLevels, bool strict);

    // ---- fields and queries ---------------------------------------------------------------

    Type type() const { return type_; }
    // The children of a value, each read as its own handle.
    class Children {
        // A parsed list is an array of plain pointers in the parse's memory; any other list holds
        // handles. Both are read the same way.
        union At {
            const Ptr* held;
            SocketJSONObject* const* parsed;
        };

    public:
        class iterator {
        public:
            using iterator_concept = std::random_access_iterator_tag;
            using iterator_category = std::random_access_iterator_tag;
            using value_type = Ptr;
            using difference_type = std::ptrdiff_t;
            using reference = Ptr;
            using pointer = void;

            iterator() = default;
            iterator(At at, bool parsed, socket_json_detail::Arena* arena)
                : at_(at), parsed_(parsed), arena_(arena) {}
            Ptr operator*() const {
                if (parsed_) return socket_json_detail::ArenaShare(arena_, *at_.parsed);
                return socket_json_detail::OwnedChild(*at_.held, arena_);
            }
            Ptr operator[](difference_type n) const { return *(*this + n); }
            iterator& operator++() { return *this += 1; }
            iterator operator++(int) {
                iterator before = *this;
                *this += 1;
                return before;
            }
            iterator& operator--() { return *this -= 1; }
            iterator operator--(int) {
                iterator before = *this;
                *this -= 1;
                return before;
            }
            iterator& operator+=(difference_type n) {
                if (parsed_) {
                    at_.parsed += n;
                } else {
                    at_.held += n;
                }
                return *this;
            }
            iterator& operator-=(difference_type n) { return *this += -n; }
            friend iterator operator+(iterator it, difference_type n) { return it += n; }
            friend iterator operator+(difference_type n, iterator it) { return it += n; }
            friend iterator operator-(iterator it, difference_type n) { return it -= n; }
            friend difference_type operator-(const iterator& a, const iterator& b) {
                return a.parsed_ ? a.at_.parsed - b.at_.parsed : a.at_.held - b.at_.held;
            }
            friend bool operator==(const iterator& a, const iterator& b) { return a.Address() == b.Address(); }
            friend auto operator<=>(const iterator& a, const iterator& b) { return a.Address() <=> b.Address(); }

        private:
            const void* Address() const {
                return parsed_ ? static_cast<const void*>(at_.parsed) : static_cast<const void*>(at_.held);
            }
            At at_{nullptr};
            bool parsed_ = false;
            socket_json_detail::Arena* arena_ = nullptr;
        };

        Children() = default;
        Children(const Ptr* first, size_t count, socket_json_detail::Arena* arena)
            : count_(count), arena_(arena) {
            first_.held = first;
        }
        Children(SocketJSONObject* const* first, size_t count, socket_json_detail::Arena* arena)
            : count_(count), parsed_(true), arena_(arena) {
            first_.parsed = first;
        }
        iterator begin() const { return {first_, parsed_, arena_}; }
        iterator end() const { return begin() + static_cast<std::ptrdiff_t>(count_); }
        size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        // Like the list's own index: the position must be before the end.
        Ptr operator[](size_t index) const { return begin()[static_cast<std::ptrdiff_t>(index)]; }
        Ptr front() const { return (*this)[0]; }
        Ptr back() const { return (*this)[count_ - 1]; }

    private:
        At first_{nullptr};
        size_t count_ = 0;
        bool parsed_ = false;
        socket_json_detail::Arena* arena_ = nullptr;
    };

    // The children of an OBJECT or ARRAY (empty when the value has no child list). The view is
    // valid while this value and its list are unchanged; the handles it gives stay valid.
    Children list() const {
        if (!(flags_ & kBoxed)) return {};
        if (boxFlags_ & kKidsHeld) return {box_->kids.held->data(), box_->kids.held->size(), box_->home};
        return {box_->kids.parsed, len_, box_->home};
    }
    // The keys of an OBJECT, parallel to list(), in escaped form.
    std::span<const Key> keys() const {
        return Keys() ? std::span<const Key>(*Keys()) : std::span<const Key>();
    }
    // The text of a STRING (escaped form) or BAKED value; empty for other kinds.
    std::string_view str() const {
        if (flags_ & kTextInline) return {text_, len_};
        if ((flags_ & kBoxed) && box_->text) return box_->text->view();
        return std::string_view("", 0);  // never a null pointer: callers copy from it
    }
    double n() const {
        if (flags_ & kTextInline) return 0;
        return (flags_ & kInt) ? static_cast<double>(num_.i) : num_.d;
    }
    bool b() const { return (flags_ & kBool) != 0; }
    // The exact integer of a NUMBER read from integral text or added as an integer.
    std::optional<int64_t> ExactInteger() const {
        return (flags_ & kInt) ? std::optional<int64_t>(num_.i) : std::nullopt;
    }

    bool IsNull() const { return type_ == Type::NULL_; }
    bool IsString() const { return type_ == Type::STRING; }
    bool IsNumber() const { return type_ == Type::NUMBER; }
    bool IsObject() const { return type_ == Type::OBJECT; }
    bool IsArray() const { return type_ == Type::ARRAY; }
    bool IsBool() const { return type_ == Type::BOOL; }
    bool isContainer() const { return type_ == Type::OBJECT || type_ == Type::ARRAY; }
    // Number of children; -1 when the value has no child list.
    int Count() const { return (flags_ & kList) ? static_cast<int>(KidCount()) : -1; }
    double f() const { return n(); }

    // ---- reading members (keys compared exactly, as the program writes them) --------------

    // The first child with this key; null when there is none or this is not an OBJECT.
    Ptr GetField(std::string_view name) const;
    Ptr operator[](std::string_view name) const { return GetField(name); }
    Ptr operator[](const char* name) const {
        return GetField(name ? std::string_view(name) : std::string_view());
    }
    // The child at this position; null when the position is negative or at or past the end.
    Ptr operator[](int index) const;
    bool HasField(std::string_view name) const;
    bool HasFields(std::initializer_list<std::string_view> names) const;
    bool HasFields(const std::vector<std::string>& names) const;
    // A NUMBER member as a 32-bit integer: integral values within range exactly, larger integers
    // by their low 32 bits, fractional ones through single precision truncated toward zero
    // (saturating); the default when the member is absent or not a NUMBER.
    int32_t GetFieldInt(std::string_view name, int32_t defaultValue) const;
    // A member's text read as a date and time: "yyyy-MM-dd" or "yyyy/MM/dd", optionally followed
    // by "T" or a blank and "HH:mm", "HH:mm:ss" or "HH:mm:ss.fffffff" and a "Z"; or the invariant
    // culture's "MM/dd/yyyy" with the same optional time. An absent member, or one without text,
    // gives the minimum date; a text that is no date gives nothing and a warning.
    std::optional<base::DateTime> GetFieldDateTime(std::string_view name) const;
    // When this OBJECT has the key, stores the child's b, n, n truncated toward zero (saturating)
    // or str, whatever its kind; otherwise calls fail with the key when one is given.
    void GetField(bool& field, std::string_view name, const FieldNotFound& fail = nullptr) const;
    void GetField(double& field, std::string_view name, const FieldNotFound& fail = nullptr) const;
    void GetField(int32_t& field, std::string_view name, const FieldNotFound& fail = nullptr) const;
    void GetField(uint32_t& field, std::string_view name, const FieldNotFound& fail = nullptr) const;
    void GetField(std::string& field, std::string_view name, const FieldNotFound& fail = nullptr) const;
    void GetField(std::string_view name, const GetFieldResponse& response,
                  const FieldNotFound& fail = nullptr) const;

    // ---- changing members -----------------------------------------------------------------

    // Appends to this value, which becomes an ARRAY first; a null value is ignored.
    void Add(Ptr value);
    void Add(std::nullptr_t) {}
    void Add(bool v) { Add(Create(v)); }
    void Add(float v) { Add(Create(static_cast<double>(v))); }
    void Add(int32_t v) { Add(Create(v)); }
    void Add(int64_t v) { Add(Create(v)); }
    void Add(std::string_view text) { Add(CreateStringObject(text)); }
    void Add(const char* text) {
        Add(CreateStringObject(text ? std::string_view(text) : std::string_view()));
    }
    template <class F>
    requires std::invocable<F&, SocketJSONObject&>
    void Add(F&& content) { Add(Create(std::forward<F>(content))); }

    // Appends a member, without a check for an existing one of the same key; this value becomes
    // an OBJECT first (an ARRAY's children get the keys "0", "1", ...). A null value is ignored.
    void AddField(std::string_view name, Ptr value);
    void AddField(std::string_view, std::nullptr_t) {}
    void AddField(std::string_view name, bool v) { AddField(name, Create(v)); }
    void AddField(std::string_view name, float v) { AddField(name, Create(static_cast<double>(v))); }
    void AddField(std::string_view name, double v) { AddField(name, Create(v)); }
    void AddField(std::string_view name, int32_t v) { AddField(name, Create(v)); }
    void AddField(std::string_view name, int64_t v) { AddField(name, Create(v)); }
    void AddField(std::string_view name, std::string_view text) { AddField(name, CreateStringObject(text)); }
    void AddField(std::string_view name, const char* text) {
        AddField(name, CreateStringObject(text ? std::string_view(text) : std::string_view()));
    }
    template <class F>
    requires std::invocable<F&, SocketJSONObject&>
    void AddField(std::string_view name, F&& content) { AddField(name, Create(std::forward<F>(content))); }

    // Removes the first member of this key (if any) and appends the value under it, so the member
    // moves to the end; a null value just removes the member.
    void SetField(std::string_view name, Ptr value);
    void SetField(std::string_view name, std::nullptr_t) { SetField(name, Ptr()); }
    void SetField(std::string_view name, bool v) { SetField(name, Create(v)); }
    void SetField(std::string_view name, float v) { SetField(name, Create(static_cast<double>(v))); }
    void SetField(std::string_view name, int32_t v) { SetField(name, Create(v)); }
    // A text would otherwise quietly convert to bool.
    void SetField(std::string_view name, const char* text) = delete;
    // Replaces the child at this position when it is before the end; otherwise nothing.
    void SetItem(int index, Ptr value);
    void RemoveField(std::string_view name);
    // Appends the other value's children and keys and takes over its kind, text, number and flag.
    void Absorb(const SocketJSONObject& other);
    // Merges other into this value (objects member by member, arrays position by position).
    void Merge(const SocketJSONObject& other);
    // Kind NULL; existing lists are emptied but stay present.
    void Clear();

    // ---- whole value ----------------------------------------------------------------------

    std::string Print(bool pretty = false) const;
    std::string ToString() const { return Print(false); }
    std::string ToString(bool pretty) const { return Print(pretty); }
    // Appends this value, printed as if at nesting depth `depth`, to builder.
    void Stringify(int depth, std::string& builder, bool pretty = false) const;
    // A deep copy: a new value parsed from this value's compact text.
    Ptr Copy() const;
    // Keeps the compact text and becomes BAKED (unless already BAKED).
    void Bake();
    // BOOL members as "True"/"False", NUMBER members as number text, STRING members as their text;
    // other members are left out with a warning. Empty (and a log line) when this is not an
    // OBJECT or a key repeats.
    std::optional<Dictionary> ToDictionary() const;

    // ---- step-wise printing (main thread only) ----------------------------------------------
    // Longest stretch of printing between two pauses, in seconds.
    static inline double maxFrameTime = 0.008;
    // Appends what Stringify appends, but before each value pauses (yields an empty item) once
    // maxFrameTime has passed since the last pause; a pause inside a child pauses every enclosing
    // level. This value and builder must outlive the sequence.
    base::Steps<std::string> StringifyAsync(int depth, std::string& builder, bool pretty = false) const;
    // Yields an empty item per pause, then the whole text once.
    base::Steps<std::string> PrintAsync(bool pretty = false) const;
    // Bake in steps: an empty item per pause; nothing at all when already BAKED.
    base::Steps<std::string> BakeAsync();

private:
    friend struct SocketJSONParser;
    friend struct SocketJSONPrinter;
    friend class socket_json_detail::Arena;
    struct ArenaTag {
        explicit ArenaTag() = default;
    };
    // A new value on the thread's kept blocks.
    template <class... Args>
    static Ptr NewShared(Args&&... args) {
        return std::allocate_shared<SocketJSONObject>(socket_json_detail::SmallAllocator<SocketJSONObject>(),
                                                      std::forward<Args>(args)...);
    }
    // A parse's key lists and their long keys live in its memory (no allocation of their own, and
    // nothing to free one by one); a copy, and every list the program builds, is on the heap.
    using KeyList = std::pmr::vector<Key>;
    using ChildList = std::vector<Ptr, socket_json_detail::SmallAllocator<Ptr>>;

    // A value is three words: a header (kind, flags and a 32-bit length), a number or a text,
    // and the home parse or a box. Most values of a table are scalars and need no more.
    enum : uint8_t {
        kBool = 1,
        kInt = 2,    // num_ holds the exact integer
        kList = 4,   // the value has a child list (Count is not -1)
        // A value of a parse that holds memory of its own, so the parse must destroy it (the
        // others hold nothing and are not destroyed one by one).
        kHolds = 8,
        kTextInline = 16,  // text_/len_ hold the text (the number is then 0)
        kTextOwned = 32,   // ... and text_ is this value's own copy
        kBoxed = 64,       // box_ holds the home, the lists and the text
        kBoxInArena = 128  // ... and the box is in the parse's memory
    };
    enum : uint8_t {
        kKeysOwned = 1,  // the key list belongs to this value
        kKidsHeld = 2    // the children are a list of handles (else an array of the parse)
    };

    union Number {
        double d;
        int64_t i;
    };


public:
    // For the parser: a value in the parse's memory.
    SocketJSONObject(ArenaTag, socket_json_detail::Arena* arena, Type t);

private:
    KeyList& MutableKeys();
    // The parse whose memory holds this value (null for values made by the program).
    socket_json_detail::Arena* HomeArena() const { return (flags_ & kBoxed) ? box_->home : home_; }
    // A stored child as an owning handle.
    Ptr Out(const Ptr& stored) const { return socket_json_detail::OwnedChild(stored, HomeArena()); }
    // A handle as this value stores it: a value of its own parse is held without a count, which
    // would keep the parse's memory alive forever.
    Ptr In(Ptr value);
    // The child under this key without a handle of its own.
    const SocketJSONObject* FieldValue(std::string_view name) const;
    template <class Store>
    static void GetFieldInto(const SocketJSONObject& self, std::string_view name, const FieldNotFound& fail,
                             Store store);
    // Marks a value of a parse that now holds memory of its own (see kHolds).
    void HoldsMemory();
    // Take over other's text or key list: its own copy, or a view when both values are of the
    // same parse; otherwise a copy of their own.
    void TakeText(SocketJSONObject& other);
    void TakeKeys(SocketJSONObject& other);
    void SetOwnedText(std::string_view text);
    // Takes over other's children (as owning handles first, then as this value stores them).
    void TakeChildren(SocketJSONObject& other);
    // Text: owned ones are the caller's copy to delete[]; others outlive this value.
    void PutText(const char* data, size_t size, bool owned);
    void ClearText();
    // Drops the inline text's memory (not the flags).
    void ReleaseInlineText() {
        if (flags_ & kTextOwned) delete[] text_;
    }
    void SetNumber(Number number, bool exact);
    void ClearNumber();
    // The number's bits, 0 when it is 0.0 (or the value holds its text inline).
    Number NumberBits() const {
        if (flags_ & kTextInline) return Number{0.0};
        return num_;
    }

    void SetExactInteger(int64_t v);
    int FindKey(std::string_view escapedName) const;
    int FindName(std::string_view name) const;
    void AddFieldEscaped(std::string name, Ptr value);
    void SetFieldEscaped(std::string_view name, Ptr value);
    void EnsureList();
    void SyncKeys();
    // About the length of the printed text, to size the output once.
    size_t PrintedSizeHint(int depth, bool pretty) const;
    static void MergeRecur(SocketJSONObject& left, const SocketJSONObject& right, int depth);

    // The key list, children, home and text of a container (or of a value whose text and number
    // are both set, or whose text is longer than a length holds). A parsed container's box lies
    // in its parse's memory, its children an array of plain pointers there (len_ of them): the
    // program's first change to that list makes it a list of handles, with values of the same
    // parse held without a count (see In).
    struct Box {
        socket_json_detail::Arena* home = nullptr;
        // Null when the value has no key list. It belongs to this value (kKeysOwned), or to its
        // parse and is shared with other objects of it (table rows repeat their keys):
        // MutableKeys copies it before any change.
        KeyList* keys = nullptr;
        union {
            SocketJSONObject* const* parsed;
            ChildList* held;
        } kids{nullptr};
        socket_json_detail::Text* text = nullptr;
    };

    Box& MakeBox();
    void DestroyBox();
    size_t KidCount() const {
        if (!(flags_ & kBoxed)) return 0;
        return (boxFlags_ & kKidsHeld) ? box_->kids.held->size() : len_;
    }
    // Null for a null handle in a list.
    const SocketJSONObject* KidAt(size_t k) const {
        return (boxFlags_ & kKidsHeld) ? (*box_->kids.held)[k].get() : box_->kids.parsed[k];
    }
    Ptr KidOut(size_t k) const;
    // The children as a list of handles (made from a parsed array on the first change).
    ChildList& MutableKids();
    void ClearKids();
    KeyList* Keys() const { return (flags_ & kBoxed) ? box_->keys : nullptr; }

    Type type_ = Type::NULL_;
    uint8_t flags_ = 0;
    uint8_t boxFlags_ = 0;
    // The inline text's length, or the number of a parsed array's children.
    uint32_t len_ = 0;
    union {
        Number num_{0.0};
        const char* text_;
    };
    union {
        socket_json_detail::Arena* home_ = nullptr;
        Box* box_;
    };
};
