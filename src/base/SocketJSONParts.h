// What the value, its parser and its printing share inside base: the parse's memory (the arena
// and the blocks it takes) and the small text helpers. Not for use outside SocketJSONObject.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/BaseLog.h"
#include "base/SocketJSONObject.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__linux__) && defined(MADV_HUGEPAGE)
#define TOV_JSON_LARGE_PAGES 1
#else
#define TOV_JSON_LARGE_PAGES 0
#endif

namespace socket_json_detail {

// Bad input is quoted in warnings, but a hostile text must not flood the log.
inline constexpr size_t kMaxQuotedText = 200;

// A table: one load, where a range check and a bit test take a branch and three steps more.
inline constexpr std::array<bool, 256> kJsonWhite = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {' ', '\r', '\n', '\t'}) t[c] = true;
    return t;
}();
[[gnu::always_inline]] inline bool IsJsonWhite(char c) {
    return kJsonWhite[static_cast<unsigned char>(c)];
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline std::string_view Trim(std::string_view t) {
    size_t b = 0;
    size_t e = t.size();
    while (b < e && IsJsonWhite(t[b])) ++b;
    while (e > b && IsJsonWhite(t[e - 1])) --e;
    return t.substr(b, e - b);
}

inline std::string Quoted(std::string_view prefix, std::string_view text) {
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

inline void Warn(std::string_view text) {
    base::WriteLog(base::LogLevel::Warning, text);
}

// A box or list of a value made by the program, on the thread's small blocks.
template <class T, class... Args>
inline T* NewSmall(Args&&... args) {
    void* memory = TakeSmall(sizeof(T));
    try {
        return new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
        GiveSmall(memory, sizeof(T));
        throw;
    }
}
template <class T>
inline void DeleteSmall(T* p) noexcept {
    if (!p) return;
    p->~T();
    GiveSmall(p, sizeof(T));
}

// A child held without a count (see Arena).
inline SocketJSONObject::Ptr Borrowed(SocketJSONObject* v) {
    return SocketJSONObject::Ptr(SocketJSONObject::Ptr(), v);
}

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

std::pmr::memory_resource* HeapKeys();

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
char* TakeParseBlock(size_t size);
void GiveParseBlock(char* block, size_t size) noexcept;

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
    [[gnu::always_inline]] inline SocketJSONObject* NewValue(SocketJSONObject::Type t) {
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

    SocketJSONObject::Ptr Share(SocketJSONObject* v) {
        return SocketJSONObject::Ptr(self_.lock(), v);
    }
    // Bytes of the blocks the parse of this value took (what its values, lists and texts hold);
    // 0 for a value made by the program.
    static size_t BytesOf(const SocketJSONObject& value) {
        Arena* home = value.HomeArena();
        return home ? home->blockBytes_ : 0;
    }
    // Whether the handle counts this arena.
    bool Owns(const SocketJSONObject::Ptr& p) const {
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

}  // namespace socket_json_detail

// The names the value's two sources use unqualified (only they include this header).
using Ptr = SocketJSONObject::Ptr;
using Type = SocketJSONObject::Type;
using socket_json_detail::Borrowed;
using socket_json_detail::DeleteSmall;
using socket_json_detail::IsDigit;
using socket_json_detail::IsJsonWhite;
using socket_json_detail::NewSmall;
using socket_json_detail::Quoted;
using socket_json_detail::Trim;
using socket_json_detail::Warn;
