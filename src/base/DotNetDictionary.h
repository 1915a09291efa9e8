// A map that enumerates in exactly the order a .NET Dictionary<K, V> does, for the places
// where the game iterates a dictionary and the order shows (lists on screen, the order of
// requests, which entry "wins").
//
// The order comes from .NET's storage: entries live in an array in insertion order; a removed
// entry's slot goes on a free list, and the next insertion takes the most recently freed slot
// (last in, first out), so the new key shows up where the removed one was. Clear resets all.
// Overwriting the value of an existing key keeps its place.
//
// Removing entries while iterating is allowed (as in .NET Core 3.0 and later); inserting
// while iterating is not (C# throws; here the iteration may or may not see the new entry).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace base {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class DotNetDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    using Slot = std::optional<value_type>;

    // Walks the live slots in slot order; `Project` picks what a step yields.
    template <class Owner, class Project>
    class Iter {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = std::remove_cvref_t<decltype(Project{}(std::declval<Owner&>().slots_[0]))>;

        Iter() = default;
        Iter(Owner* owner, std::size_t index) : owner_(owner), index_(index) { Skip(); }

        decltype(auto) operator*() const { return Project{}(owner_->slots_[index_]); }
        auto operator->() const { return &**this; }
        Iter& operator++() {
            ++index_;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.index_ == b.index_; }

    private:
        void Skip() {
            while (index_ < owner_->slots_.size() && !owner_->slots_[index_]) ++index_;
        }
        Owner* owner_ = nullptr;
        std::size_t index_ = 0;
    };

    struct PairOf {
        value_type& operator()(Slot& s) const { return *s; }
        const value_type& operator()(const Slot& s) const { return *s; }
    };
    struct KeyOf {
        const K& operator()(const Slot& s) const { return s->first; }
    };
    struct ValueOf {
        V& operator()(Slot& s) const { return s->second; }
        const V& operator()(const Slot& s) const { return s->second; }
    };

    template <class Owner, class Project>
    class View {
    public:
        explicit View(Owner* owner) : owner_(owner) {}
        Iter<Owner, Project> begin() const { return {owner_, 0}; }
        Iter<Owner, Project> end() const { return {owner_, owner_->slots_.size()}; }

    private:
        Owner* owner_;
    };

public:
    using iterator = Iter<DotNetDictionary, PairOf>;
    using const_iterator = Iter<const DotNetDictionary, PairOf>;

    // C# Count.
    int32_t Count() const { return static_cast<int32_t>(index_.size()); }
    bool Empty() const { return index_.empty(); }

    bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }

    // C# TryGetValue: copies the value into `value` when the key is present.
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (!found) return false;
        value = *found;
        return true;
    }

    // The stored value, or null when the key is absent.
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    const V* Find(const K& key) const { return const_cast<DotNetDictionary*>(this)->Find(key); }

    // The C# indexer's read: throws std::out_of_range for an absent key (C# KeyNotFoundException).
    V& At(const K& key) {
        V* found = Find(key);
        if (!found) throw std::out_of_range("DotNetDictionary: key not present");
        return *found;
    }
    const V& At(const K& key) const { return const_cast<DotNetDictionary*>(this)->At(key); }

    // Get-or-insert: an absent key is inserted with a default value (in the slot an
    // insertion takes), then returned.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        return Insert(key, V{});
    }

    // C# Add: false and no change when the key is already present (where C# throws).
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Insert(key, std::move(value));
        return true;
    }

    // The C# indexer's write: overwrites in place, or inserts.
    void Set(const K& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        Insert(key, std::move(value));
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const int32_t slot = it->second;
        index_.erase(it);
        slots_[slot].reset();
        freeSlots_.push_back(slot);
        return true;
    }

    void Clear() {
        index_.clear();
        slots_.clear();
        freeSlots_.clear();
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, slots_.size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, slots_.size()}; }

    // Keys and Values in the same order as the pairs.
    View<const DotNetDictionary, KeyOf> Keys() const { return View<const DotNetDictionary, KeyOf>(this); }
    View<DotNetDictionary, ValueOf> Values() { return View<DotNetDictionary, ValueOf>(this); }
    View<const DotNetDictionary, ValueOf> Values() const {
        return View<const DotNetDictionary, ValueOf>(this);
    }

private:
    V& Insert(const K& key, V value) {
        int32_t slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();  // most recently freed first, as .NET's free list
            freeSlots_.pop_back();
        } else {
            slot = static_cast<int32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[slot].emplace(key, std::move(value));
        index_.emplace(key, slot);
        return slots_[slot]->second;
    }

    std::vector<Slot> slots_;
    std::vector<int32_t> freeSlots_;
    std::unordered_map<K, int32_t, Hash, KeyEqual> index_;
};

}  // namespace base
