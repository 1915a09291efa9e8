// Small shared pieces of the real-time battle: the battle's seeded random generator, the plane
// vector it moves units with, the named calls it schedules on the battle's scaled time, and the
// transcript a headless run hashes. Main thread only; nothing here reads a wall clock.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace FreeBattle {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
};

inline float Length(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// Squared distance on the ground plane (x and z only).
inline float PlaneSqr(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// One generator per battle for every draw, so a battle replays the same for the same seed.
// Float ranges include both ends; int ranges exclude the upper end.
class RtRandom {
public:
    explicit RtRandom(uint64_t seed = 1) : state_(seed) {}
    uint64_t Next() {
        // splitmix64: small, fast and the same on every platform.
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number in lo … hi, both ends included.
    float Range(float lo, float hi) {
        const double unit = static_cast<double>(Next() >> 40) / static_cast<double>((1ull << 24) - 1);
        return static_cast<float>(lo + (hi - lo) * unit);
    }
    // A number in lo … hi − 1; lo when the range is empty.
    int32_t Range(int32_t lo, int32_t hi) {
        if (hi <= lo) return lo;
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
        return static_cast<int32_t>(lo + static_cast<int64_t>(Next() % span));
    }

private:
    uint64_t state_;
};

// Calls scheduled after a delay on the battle's scaled time; each carries its function, and its name
// only serves to cancel it. Due calls run in due-time order, ties in scheduling order.
class RtScheduler {
public:
    void Schedule(const std::string& name, double delay, std::function<void()> fn, const void* owner = nullptr);
    // Cancels the pending calls of the name (of the owner when given).
    void Cancel(const std::string& name, const void* owner = nullptr);
    bool IsInvoking(const std::string& name, const void* owner = nullptr) const;
    void Advance(double dt);
    double Now() const { return now_; }

private:
    struct Entry {
        double due;
        uint64_t seq;
        std::string name;
        const void* owner;
        std::function<void()> fn;
    };
    std::vector<Entry> entries_;
    double now_ = 0;
    uint64_t seq_ = 0;
};

// What a battle did, one line per event, and a hash of all lines (FNV-1a, 64 bits).
class RtTranscript {
public:
    void Add(const std::string& line);
    uint64_t Hash() const { return hash_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    bool keepLines = true;

private:
    std::vector<std::string> lines_;
    uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace FreeBattle
