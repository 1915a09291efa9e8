#include "battle/realtime/hud/UIGuildRaid_RT.h"

#include <algorithm>
#include <string>

#include "battle/realtime/hud/UI_FreeBattle.h"
#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "engine/ui/UIBuild.h"
#include "ui/widgets/RollingComponent.h"

using engine::GameObject;
using engine::ui::Build;

namespace FreeBattle {

UIGuildRaid_RT* UIGuildRaid_RT::BuildInto(GameObject* parent) {
    GameObject* go = Build::Child(parent, "UIGuildRaid");
    go->transform()->set_localPosition({0, 300, 0});
    auto* panel = go->AddComponent<UIGuildRaid_RT>();
    panel->label_BossLv = Build::At(Build::Label(go, "label_BossLv", "", 22), {-260, 20, 0});
    panel->label_Time = Build::At(Build::Label(go, "label_Time", "", 28), {0, 40, 0});
    GameObject* bar = Build::Child(go, "com_BossHp");
    auto* roll = bar->AddComponent<RollingComponent>();
    roll->Slider = Build::ProgressBar(bar, "bar", 420, 22);
    roll->Label = Build::At(Build::Label(bar, "label_Hp", "", 16), {0, -24, 0});
    panel->com_BossHp = roll;
    panel->label_Reward = Build::At(Build::Label(go, "label_Reward", "", 20), {250, 0, 0});
    panel->obj_RewardFx = Build::Child(go, "obj_RewardFx");
    go->SetActive(false);
    return panel;
}

void UIGuildRaid_RT::Initialize(const FreeBattleManager& battle, float limitTime) {
    UpdateTime(limitTime);
    steps = battle.descriptor.guildRewardSteps;
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
    rewardIndex = 0;
    for (const auto& u : battle.descriptor.units)
        if (!u->MyTeam)
            if (auto* lv = label_BossLv.get()) lv->set_text(base::CsFormat::Format("Lv. {0}", u->Level));
    SetHp(0, 0);
    ShowStep();
}

void UIGuildRaid_RT::UpdateTime(float secondsLeft) {
    if (auto* l = label_Time.get()) l->set_text(RtClockText(secondsLeft));
}

void UIGuildRaid_RT::ShowStep() {
    if (steps.empty()) return;
    if (auto* l = label_Reward.get())
        l->set_text(CFunc::T(steps[static_cast<size_t>(rewardIndex)].seq - 1));
}

void UIGuildRaid_RT::SetHp(int64_t change, int64_t taken) {
    if (steps.empty()) return;
    const int64_t from = StepStart(rewardIndex);
    barValue = taken - from;
    barMax = steps[static_cast<size_t>(rewardIndex)].accDamage - from;
    const int64_t start = change < 0 ? barValue + change : barValue;
    if (auto* r = com_BossHp.get())
        r->PlayGuildBoss(start, barValue, barMax, taken, steps[static_cast<size_t>(rewardIndex)].accDamage, 0.2f);
}

void UIGuildRaid_RT::SetReward(int64_t taken) {
    // The last step is never passed: beyond it the bar fills over its maximum.
    while (!steps.empty() && rewardIndex + 1 < static_cast<int32_t>(steps.size()) &&
           taken > steps[static_cast<size_t>(rewardIndex)].accDamage) {
        if (GameObject* fx = obj_RewardFx.get()) fx->SetActive(false);
        ++rewardIndex;
        if (GameObject* fx = obj_RewardFx.get()) fx->SetActive(true);
        ++rewardFxPlays;
        ShowStep();
    }
}

}  // namespace FreeBattle
