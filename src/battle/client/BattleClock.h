// The battle client's clock: the waits of the presentation commands (seconds of scaled game
// time and single frames) are delayed calls on it. The game drives it from its frame loop;
// tests and the benchmark drive a manual one, or skip the waits altogether (a setting of the
// command queue).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace BattleClient {

class IBattleClock {
public:
    virtual ~IBattleClock() = default;
    // Runs fn once the given seconds of game time have passed (0: at the next frame).
    virtual void After(double seconds, std::function<void()> fn) = 0;
    // The length of the current frame in seconds (the attack and move routines sum it).
    virtual double FrameTime() const = 0;
};

// A clock advanced by hand: Advance runs every call that falls due, in due order (calls due at
// the same moment in the order they were made).
class ManualBattleClock : public IBattleClock {
public:
    explicit ManualBattleClock(double frameSeconds = 1.0 / 30.0) : frame_(frameSeconds) {}

    void After(double seconds, std::function<void()> fn) override {
        if (seconds < frame_) seconds = frame_;
        calls_.emplace(std::make_pair(now_ + seconds, seq_++), std::move(fn));
    }
    double FrameTime() const override { return frame_; }

    // Advances by whole frames up to the given span; false when nothing is left to run.
    bool Advance(double seconds) {
        const double end = now_ + seconds;
        while (now_ < end) {
            now_ += frame_;
            RunDue();
        }
        return !calls_.empty();
    }
    // Runs frames until no call is pending or the limit of game seconds is reached.
    void RunUntilIdle(double limitSeconds) {
        const double end = now_ + limitSeconds;
        while (!calls_.empty() && now_ < end) {
            now_ += frame_;
            RunDue();
        }
    }
    double Now() const { return now_; }
    std::size_t Pending() const { return calls_.size(); }
    void Clear() { calls_.clear(); }

private:
    void RunDue() {
        while (!calls_.empty() && calls_.begin()->first.first <= now_ + 1e-9) {
            // Taken out first: the call may schedule more.
            auto fn = std::move(calls_.begin()->second);
            calls_.erase(calls_.begin());
            fn();
        }
    }

    double frame_;
    double now_ = 0;
    uint64_t seq_ = 0;
    std::map<std::pair<double, uint64_t>, std::function<void()>> calls_;
};

}  // namespace BattleClient
