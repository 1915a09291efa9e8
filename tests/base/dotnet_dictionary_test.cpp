/*
 * Checks that DotNetDictionary enumerates in the order .NET's Dictionary does, since code ported
 * from C# can depend on it. The first tests spell out the rules by hand: insertion order until
 * something is removed, then freed slots reused latest first. Others cover lookups, views and
 * removal during iteration. The last test drives the container and NetDictionaryModel, a small
 * model of .NET's storage, with the same random operations and compares their contents after each
 * step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/DotNetDictionary.h"

namespace dotnet_dictionary_test {

namespace {

using base::DotNetDictionary;

// Reads the keys in enumeration order, which is what the order tests compare; nothing is sorted
// here.
template <class K, class V>
std::vector<K> KeysOf(const DotNetDictionary<K, V>& d) {
    std::vector<K> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    return keys;
}

TEST(DotNetDictionary, InsertionOrderWhileNothingIsRemoved) {
    DotNetDictionary<std::string, int> d;
    for (const char* k : {"zeta", "alpha", "mu", "beta"}) d.Add(k, 1);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"zeta", "alpha", "mu", "beta"}));
    d.Set("alpha", 7);  // overwriting keeps the place
    d["mu"] = 9;
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"zeta", "alpha", "mu", "beta"}));
    EXPECT_EQ(d.At("alpha"), 7);
    EXPECT_EQ(d.Count(), 4);
}

TEST(DotNetDictionary, NewKeysTakeTheMostRecentlyFreedSlotFirst) {
    DotNetDictionary<std::string, int> d;
    for (const char* k : {"a", "b", "c", "d"}) d.Add(k, 0);
    // After both removals the free slots are 2 (c) and then 1 (b), so the next two new keys land
    // there in that order.
    ASSERT_TRUE(d.Remove("b"));
    ASSERT_TRUE(d.Remove("c"));
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "d"}));
    d.Add("e", 0);  // takes c's slot (freed last)
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "e", "d"}));
    d["f"];  // operator[] inserts the same way: b's slot
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "f", "e", "d"}));
    d.Set("g", 0);  // no free slot left: appended
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "f", "e", "d", "g"}));
}

TEST(DotNetDictionary, ClearForgetsFreedSlots) {
    DotNetDictionary<int, int> d;
    for (int k = 0; k < 5; ++k) d.Add(k, k);
    // Leaves slot 1 free on purpose: if it outlived Clear, key 9 would be put there instead of in
    // slot 0.
    d.Remove(1);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_TRUE(d.Empty());
    EXPECT_EQ(d.begin(), d.end());
    for (int k : {9, 8, 7}) d.Add(k, k);
    EXPECT_EQ(KeysOf(d), (std::vector<int>{9, 8, 7}));
}

TEST(DotNetDictionary, LookupsAndDuplicateAdd) {
    DotNetDictionary<int64_t, std::string> d;
    // The key needs more than 32 bits, so narrowing it on the way to the hash or the comparison
    // would show up in these lookups.
    EXPECT_TRUE(d.Add(10'000'000'000, "big"));
    EXPECT_FALSE(d.Add(10'000'000'000, "other"));  // C# throws; the value stays
    EXPECT_EQ(d.At(10'000'000'000), "big");
    std::string out = "unchanged";
    // A miss leaves the output alone, unlike C#, where TryGetValue sets it to the default value.
    EXPECT_FALSE(d.TryGetValue(1, out));
    EXPECT_EQ(out, "unchanged");
    EXPECT_TRUE(d.TryGetValue(10'000'000'000, out));
    EXPECT_EQ(out, "big");
    EXPECT_TRUE(d.ContainsKey(10'000'000'000));
    // Find gives a pointer, null on a miss; on a hit it points at the stored value, so the +=
    // below changes what At returns.
    EXPECT_EQ(d.Find(2), nullptr);
    EXPECT_THROW(d.At(2), std::out_of_range);
    EXPECT_FALSE(d.Remove(2));
    EXPECT_EQ(d.Count(), 1);
    *d.Find(10'000'000'000) += "!";
    EXPECT_EQ(d.At(10'000'000'000), "big!");
}

enum class Element { Fire, Water, Wind };

TEST(DotNetDictionary, EnumKeysAndViews) {
    DotNetDictionary<Element, int> d;
    // Added in an order that differs from the enumerator values (2, 0, 1), so sorting by key would
    // be noticed.
    d.Add(Element::Wind, 3);
    d.Add(Element::Fire, 1);
    d.Add(Element::Water, 2);
    // Begin and end come from two separate Keys() calls, so both have to walk the same storage and
    // not a fresh copy.
    std::vector<Element> keys(d.Keys().begin(), d.Keys().end());
    EXPECT_EQ(keys, (std::vector<Element>{Element::Wind, Element::Fire, Element::Water}));
    for (int& v : d.Values()) v *= 10;
    const auto& cd = d;
    std::vector<int> values;
    for (int v : cd.Values()) values.push_back(v);
    EXPECT_EQ(values, (std::vector<int>{30, 10, 20}));
}

TEST(DotNetDictionary, RemovingWhileIteratingIsSafe) {
    DotNetDictionary<int, int> d;
    for (int k = 0; k < 10; ++k) d.Add(k, k);
    std::vector<int> seen;
    for (auto it = d.begin(); it != d.end(); ++it) {
        // Copied because the entry may be removed before the key is used for the last time below.
        const int key = it->first;
        seen.push_back(key);
        if (key % 2 == 0) d.Remove(key);  // the current entry
        if (key == 3) d.Remove(7);        // a later one: not visited
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9}));
    EXPECT_EQ(KeysOf(d), (std::vector<int>{1, 3, 5, 9}));
}

// .NET Core's Dictionary<int, int> written out as .NET stores it: 1-based buckets, an entries
// array with hash chains, and a free list threaded through removed entries (encoded as
// StartOfFreeList - next), enumerated by walking the entries array.
class NetDictionaryModel {
public:
    // Serves both Add and Set: false means the key was there and overwrite was off; an overwrite
    // keeps the entry's slot and returns true.
    bool TryInsert(int key, int value, bool overwrite) {
        if (buckets_.empty()) Initialize(0);
        // Going through unsigned keeps negative keys in range: -8 becomes 4294967288, which falls
        // in bucket 2 of 3.
        const auto hash = static_cast<uint32_t>(key);
        int* bucket = &buckets_[hash % buckets_.size()];
        for (int i = *bucket - 1; i >= 0; i = entries_[i].next) {
            if (entries_[i].hash == hash && entries_[i].key == key) {
                if (!overwrite) return false;
                entries_[i].value = value;
                return true;
            }
        }
        int index;
        if (freeCount_ > 0) {
            index = freeList_;
            // Undoes the encoding written by Remove. Freeing slot 1 and then slot 2 stores -3 -
            // (-1) = -2 and -3 - 1 = -4; taking slot 2 back gives -3 - (-4) = 1 as the next free
            // slot.
            freeList_ = kStartOfFreeList - entries_[freeList_].next;
            --freeCount_;
        } else {
            if (count_ == static_cast<int>(entries_.size())) {
                Resize();
                // Resize has rebuilt the buckets with a new size, so both the old pointer and the
                // old bucket number are stale.
                bucket = &buckets_[hash % buckets_.size()];
            }
            index = count_++;
        }
        // The new entry becomes the head of its chain and links to the old head; an empty bucket
        // holds 0, which gives -1, the end of the chain.
        entries_[index] = {hash, *bucket - 1, key, value};
        *bucket = index + 1;
        return true;
    }

    bool Remove(int key) {
        if (buckets_.empty()) return false;
        const auto hash = static_cast<uint32_t>(key);
        int* bucket = &buckets_[hash % buckets_.size()];
        int last = -1;
        for (int i = *bucket - 1; i >= 0; last = i, i = entries_[i].next) {
            Entry& e = entries_[i];
            if (e.hash == hash && e.key == key) {
                if (last < 0)
                    *bucket = e.next + 1;
                else
                    entries_[last].next = e.next;
                // Must follow the unlinking above, which still needs the old chain link.
                e.next = kStartOfFreeList - freeList_;
                freeList_ = i;
                ++freeCount_;
                return true;
            }
        }
        return false;
    }

    // Keeps the arrays and their size. Old entries stay in memory but lie beyond count_, so
    // Enumerate doesn't reach them and later inserts overwrite them.
    void Clear() {
        std::fill(buckets_.begin(), buckets_.end(), 0);
        count_ = 0;
        freeList_ = -1;
        freeCount_ = 0;
    }

    std::vector<std::pair<int, int>> Enumerate() const {
        std::vector<std::pair<int, int>> out;
        // Live entries have next at -1 or above and freed ones at -2 or below, so this one test
        // skips the holes.
        for (int i = 0; i < count_; ++i)
            if (entries_[i].next >= -1) out.emplace_back(entries_[i].key, entries_[i].value);
        return out;
    }

private:
    static constexpr int kStartOfFreeList = -3;
    struct Entry {
        uint32_t hash = 0;
        int next = 0;
        int key = 0;
        int value = 0;
    };

    // Smallest prime not below max(min, 3), so the table grows 3, 7, 17, 37. The exact size
    // doesn't affect enumeration, because slots come from the free list or count_ and not from the
    // bucket number.
    static int NextPrime(int min) {
        for (int n = std::max(min, 3);; ++n) {
            bool prime = true;
            for (int d = 2; d * d <= n; ++d) prime = prime && n % d != 0;
            if (prime) return n;
        }
    }
    void Initialize(int capacity) {
        const int size = NextPrime(capacity);
        buckets_.assign(size, 0);
        entries_.assign(size, {});
        freeList_ = -1;
    }
    void Resize() {
        const int size = NextPrime(2 * count_);
        entries_.resize(size);
        buckets_.assign(size, 0);
        // Chains are relinked because hash % size has changed, but entries keep their slots, so
        // growing leaves the order as it was.
        for (int i = 0; i < count_; ++i) {
            if (entries_[i].next < -1) continue;
            int& bucket = buckets_[entries_[i].hash % size];
            entries_[i].next = bucket - 1;
            bucket = i + 1;
        }
    }

    std::vector<int> buckets_;
    std::vector<Entry> entries_;
    // Slots handed out since the last Clear, freed ones included; the number of live entries is
    // count_ - freeCount_.
    int count_ = 0;
    int freeList_ = -1;
    int freeCount_ = 0;
};

TEST(DotNetDictionary, MatchesDotNetOrderOverManyRandomOperations) {
    std::mt19937 rng(20240521);  // fixed seed: the same sequence every run
    // Each round starts with empty containers, but the generator runs on, so the rounds see
    // different sequences.
    for (int round = 0; round < 20; ++round) {
        DotNetDictionary<int, int> d;
        NetDictionaryModel model;
        for (int step = 0; step < 600; ++step) {
            // The cast comes before the subtraction so that it is done in int; keys run from -8 to
            // 39.
            const int key = static_cast<int>(rng() % 48) - 8;  // negatives too; many repeats
            const int value = static_cast<int>(rng() % 1000);
            const unsigned op = rng() % 100;
            // Roughly 40% Add, 15% Set, 43% Remove and 2% Clear, which keeps freed slots in steady
            // use and clears about 12 times a round.
            if (op < 40) {
                EXPECT_EQ(d.Add(key, value), model.TryInsert(key, value, false));
            } else if (op < 55) {
                d.Set(key, value);
                model.TryInsert(key, value, true);
            } else if (op < 98) {
                EXPECT_EQ(d.Remove(key), model.Remove(key));
            } else {
                d.Clear();
                model.Clear();
            }
            std::vector<std::pair<int, int>> ours;
            for (const auto& [k, v] : d) ours.emplace_back(k, v);
            // Stops at the first difference, since later steps would start from states that no
            // longer match.
            ASSERT_EQ(ours, model.Enumerate()) << "round " << round << " step " << step;
            ASSERT_EQ(d.Count(), static_cast<int32_t>(ours.size()));
        }
    }
}

}  // namespace

}  // namespace dotnet_dictionary_test
