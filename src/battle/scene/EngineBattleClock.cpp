#include "battle/scene/EngineBattleClock.h"

#include "engine/Time.h"

namespace BattleScene {

void EngineBattleClock::After(double seconds, std::function<void()> fn) {
    // 0 and anything shorter than a frame: the next frame, never inside the call that asks.
    if (seconds < 1e-9) seconds = 1e-9;
    calls_.emplace(std::make_pair(now_ + seconds, seq_++), std::move(fn));
}

double EngineBattleClock::FrameTime() const {
    return frame_;
}

void EngineBattleClock::Update() {
    const double dt = engine::Time::deltaTime();
    if (dt > 0) frame_ = dt;
    Advance(dt);
}

void EngineBattleClock::Advance(double seconds) {
    if (seconds < 0) seconds = 0;
    now_ += seconds;
    // Calls made while this frame's calls run wait for a later frame, so one frame never loops.
    const uint64_t lastSeq = seq_;
    for (;;) {
        auto it = calls_.begin();
        while (it != calls_.end() && it->first.first <= now_ + 1e-9 && it->first.second >= lastSeq) ++it;
        if (it == calls_.end() || it->first.first > now_ + 1e-9) break;
        // Taken out first: the call may schedule more.
        auto fn = std::move(it->second);
        calls_.erase(it);
        fn();
    }
}

}  // namespace BattleScene
