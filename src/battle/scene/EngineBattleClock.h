// The battle client's clock on the engine's frame loop: a component of the battle scene whose
// update advances the battle's own time by the frame's scaled length (so waits follow the battle
// speed) and runs every call that falls due, in due order. Destroying the scene drops the calls
// still waiting with it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "battle/client/BattleClock.h"
#include "engine/Component.h"

namespace BattleScene {

class EngineBattleClock : public engine::MonoBehaviour, public BattleClient::IBattleClock {
public:
    void After(double seconds, std::function<void()> fn) override;
    double FrameTime() const override;
    void Update() override;

    // Advances by the given seconds of game time (the frame's share, also used by tests).
    void Advance(double seconds);
    double Now() const { return now_; }
    std::size_t Pending() const { return calls_.size(); }

private:
    double now_ = 0;
    double frame_ = 1.0 / 30.0;
    uint64_t seq_ = 0;
    std::map<std::pair<double, uint64_t>, std::function<void()>> calls_;
};

}  // namespace BattleScene
