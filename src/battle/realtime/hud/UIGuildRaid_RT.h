// The guild raid's HUD panel: the clock, the boss's level, name and portrait, the damage bar that
// fills towards the next instant-reward step (each step reached replays its effect, counts up and
// shows the step's reward), the boss's passive step with its tooltip, its skill icons whose
// description opens and closes by click, and its state strip. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/realtime/frame/RtBattle.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

class RollingComponent;
namespace engine::ui {
class UISprite;
class UITexture;
}

namespace FreeBattle {

class UIListItem_BossSkillIcon;

class UIGuildRaid_RT : public engine::MonoBehaviour {
public:
    // Makes the panel below the HUD root (hidden until the mode shows it).
    static UIGuildRaid_RT* BuildInto(engine::GameObject* parent);

    engine::Ref<RollingComponent> com_BossHp;
    engine::Ref<engine::ui::UILabel> label_Time, label_BossLv, label_Reward, label_BossName, label_Passive, label_SkillDesc;
    engine::Ref<engine::GameObject> obj_RewardFx, obj_Tooltip, obj_SkillDesc, grid_BossSkills, grid_BossAbStates;
    engine::Ref<engine::ui::UITexture> tex_Boss;
    engine::Ref<engine::ui::UISprite> spr_Reward;
    std::vector<engine::Ref<UIListItem_BossSkillIcon>> listitems_BossSkills;
    std::vector<engine::Ref<engine::ui::UITexture>> tex_BuffIcons;
    std::vector<engine::Ref<engine::ui::UILabel>> label_BuffIcons;
    std::vector<std::pair<std::string, int32_t>> abstateIcons;
    std::vector<RtPassiveStep> passiveSteps;  // by seq
    FreeBattleManager* battle = nullptr;  // the battle whose boss skills it reads; unset: the running scene's
    std::vector<RtRewardStep> steps;  // by seq
    int32_t rewardIndex = 0;
    int32_t rewardFxPlays = 0;  // how often the reached-step effect replayed
    int64_t barValue = 0, barMax = 0;

    void Initialize(const FreeBattleManager& battle, float limitTime);
    void UpdateTime(float secondsLeft);
    // The boss's HP change (negative for damage) against its total damage taken.
    void SetHp(int64_t change, int64_t taken);
    void SetReward(int64_t taken);
    void SetPassive(int32_t seq);
    void OnClick_Passive();
    // A click on a boss skill icon: an open description closes; else the icon's opens.
    void OnSelectBossSkill(UIListItem_BossSkillIcon* icon);
    void SetAbState(const std::vector<RtStateIcon>& states);

private:
    int64_t StepStart(int32_t i) const { return i > 0 ? steps[static_cast<size_t>(i - 1)].accDamage : 0; }
    void ShowStep();
};

}  // namespace FreeBattle
