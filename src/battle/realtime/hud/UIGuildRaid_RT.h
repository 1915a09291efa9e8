// The guild raid's HUD panel: the clock, the boss's level, and the damage bar that fills towards
// the next instant-reward step (each step reached replays its effect and counts up). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/realtime/frame/RtBattle.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

class RollingComponent;

namespace FreeBattle {

class UIGuildRaid_RT : public engine::MonoBehaviour {
public:
    // Makes the panel below the HUD root (hidden until the mode shows it).
    static UIGuildRaid_RT* BuildInto(engine::GameObject* parent);

    engine::Ref<RollingComponent> com_BossHp;
    engine::Ref<engine::ui::UILabel> label_Time, label_BossLv, label_Reward;
    engine::Ref<engine::GameObject> obj_RewardFx;
    std::vector<RtRewardStep> steps;  // by seq
    int32_t rewardIndex = 0;
    int32_t rewardFxPlays = 0;  // how often the reached-step effect replayed
    int64_t barValue = 0, barMax = 0;

    void Initialize(const FreeBattleManager& battle, float limitTime);
    void UpdateTime(float secondsLeft);
    // The boss's HP change (negative for damage) against its total damage taken.
    void SetHp(int64_t change, int64_t taken);
    void SetReward(int64_t taken);

private:
    int64_t StepStart(int32_t i) const { return i > 0 ? steps[static_cast<size_t>(i - 1)].accDamage : 0; }
    void ShowStep();
};

}  // namespace FreeBattle
