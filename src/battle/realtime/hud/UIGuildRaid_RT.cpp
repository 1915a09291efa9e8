/*
 * Builds the boss panel of the guild raid and keeps it up to date during the fight. BuildInto
 * creates the widgets, and Initialize fills them from the battle's descriptor and must run before
 * the HP and reward calls mean anything. The bar measures damage dealt to the boss within the
 * current reward step, not HP left. SetHp, SetReward and ShowStep share the sorted steps and
 * rewardIndex: SetReward moves the index on, and the other two read it.
 */
#include "battle/realtime/hud/UIGuildRaid_RT.h"

#include "battle/realtime/hud/RtHudWidgets.h"

#include <algorithm>
#include <string>

#include "battle/realtime/hud/UI_FreeBattle.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/hud/UIWorldRaid_RT.h"
#include "battle/hud/HudSkillFace.h"
#include "data/ItemTables.h"
#include "data/SkillCommonData.h"
#include "data/qoLocalization.h"
#include "engine/ui/UICamera.h"
#include "state/SkillDescText.h"
#include "state/UnitFormulas.h"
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
    // The reward steps reached, under their caption.
    Build::At(Build::Label(go, "Caption_Reward", qoLocalization::Get("Txt_GuildRaid_Caption_RewardStep"), 12), {250, 22, 0})
        ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    panel->label_Reward = Build::At(Build::Label(go, "label_Reward", "", 20), {250, 0, 0});
    panel->spr_Reward = Build::At(Build::Sprite(go, "spr_Reward", "", 40, 40, 2), {290, 0, 0});
    panel->obj_RewardFx = Build::Child(go, "obj_RewardFx");
    panel->tex_Boss = Build::At(Build::Texture(go, "tex_Boss", 64, 64, 2), {-330, 0, 0});
    panel->label_BossName = Build::At(Build::Label(go, "label_BossName", "", 22), {-150, 20, 0});
    // The passive step: its number, and its explanation toggled by the button.
    Build::At(Build::Button(go, "btn_Passive", "", panel, &UIGuildRaid_RT::OnClick_Passive, 60, 40), {-260, -30, 0});
    // The button has no caption of its own; this label lies at the same place and shows the step
    // number.
    panel->label_Passive = Build::At(Build::Label(go, "label_Passive", "", 18), {-260, -30, 0});
    panel->obj_Tooltip = Build::Child(go, "obj_Tooltip");
    panel->obj_Tooltip->transform()->set_localPosition({-260, -80, 0});
    Build::Label(panel->obj_Tooltip.get(), "label_Tooltip", qoLocalization::Get("Txt_GuildRaid_Passive_Tooltip"), 16);
    panel->grid_BossSkills = Build::Child(go, "grid_BossSkills");
    panel->grid_BossSkills->transform()->set_localPosition({-200, -70, 0});
    panel->obj_SkillDesc = Build::Child(go, "obj_SkillDesc");
    panel->obj_SkillDesc->transform()->set_localPosition({0, -140, 0});
    panel->label_SkillDesc = Build::Label(panel->obj_SkillDesc.get(), "label_SkillDesc", "", 16, 400);
    panel->grid_BossAbStates = Build::Child(go, "grid_BossAbStates");
    panel->grid_BossAbStates->transform()->set_localPosition({-200, -30, 0});
    // Texture and label of a state share one index in the two lists. At 26 apart and 22 wide,
    // neighbours keep a gap of 4.
    for (int32_t i = 0; i < UIWorldRaid_RT::kBossStateSlots; ++i) {
        auto* tex = Build::At(Build::Texture(panel->grid_BossAbStates.get(), "tex_BuffIcon" + std::to_string(i), 22, 22, 2),
                              {26.0f * static_cast<float>(i), 0, 0});
        panel->tex_BuffIcons.push_back(tex);
        panel->label_BuffIcons.push_back(Build::Label(tex->gameObject(), "label_Count", "", 12));
        tex->gameObject()->SetActive(false);
    }
    panel->obj_Tooltip->SetActive(false);
    panel->obj_SkillDesc->SetActive(false);
    // The panel is handed back hidden, so whoever builds it has to switch it on.
    go->SetActive(false);
    return panel;
}

void UIGuildRaid_RT::Initialize(const FreeBattleManager& battle, float limitTime) {
    UpdateTime(limitTime);
    steps = battle.descriptor.guildRewardSteps;
    // rewardIndex walks the steps from front to back, so they must be in seq order. The sort works
    // on the panel's copy and leaves the descriptor as it was; steps with an equal seq keep their
    // order.
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
    passiveSteps = battle.descriptor.guildPassiveSteps;
    rewardIndex = 0;
    // The icon objects go before the list is cleared, since the list is how the panel reaches
    // them. This lets Initialize run again without doubling the icons.
    for (auto& icon : listitems_BossSkills)
        if (UIListItem_BossSkillIcon* i = icon.get()) engine::Object::Destroy(i->gameObject());
    listitems_BossSkills.clear();
    for (const auto& u : battle.descriptor.units) {
        // The first unit not on the player's team counts as the boss; the break below ends the
        // search, so level and skill icons are filled in once. Without such a unit both are
        // skipped.
        if (u->MyTeam) continue;
        if (auto* lv = label_BossLv.get()) lv->set_text(base::CsFormat::Format("Lv. {0}", u->Level));
        int32_t index = 0;
        for (int32_t id : battle.descriptor.guildBossSkills) {
            UIListItem_BossSkillIcon* icon = UIListItem_BossSkillIcon::Make(id, grid_BossSkills.get(), index++);
            // The handler captures references instead of plain pointers and checks the panel
            // before use. OnSelectBossSkill copes with a null icon itself.
            engine::Ref<UIGuildRaid_RT> self(this);
            engine::Ref<UIListItem_BossSkillIcon> held(icon);
            engine::ui::UIEventListener::Get(icon->btn.get())->onClick = [self, held](GameObject*) {
                if (UIGuildRaid_RT* p = self.get()) p->OnSelectBossSkill(held.get());
            };
            listitems_BossSkills.push_back(icon);
        }
        break;
    }
    for (const auto& u : battle.descriptor.units) RtTellAlwaysAction(battle, u->OriginID, u->MyTeam);
    if (const CBody* boss = battle.FCharMgr.GetOtherUnit(0)) {
        // The boss's record carries its unit row, whose name is localized (not its object's name).
        if (auto* n = label_BossName.get()) n->set_text(qoLocalization::Get(boss->info->MetaData.NameID));
        battle_hud::ShowPicture(tex_Boss.get(), "icon",
                                UnitFormulas::GetUnitIconString(boss->info->UnitID, EUtil::CostumeCheck::IdCheck, -1, true,
                                                                "_S"));
    }
    SetAbState({});
    if (GameObject* d = obj_SkillDesc.get()) d->SetActive(false);
    // Draws the bar for no damage taken; it needs the sorted steps and the index reset above.
    SetHp(0, 0);
    ShowStep();
    // The passive steps are not sorted, so this is the first one in the descriptor's order, or 0
    // when there are none.
    SetPassive(passiveSteps.empty() ? 0 : passiveSteps.front().seq);
}

void UIGuildRaid_RT::SetPassive(int32_t seq) {
    if (auto* l = label_Passive.get()) l->set_text(CFunc::T(seq));
}

void UIGuildRaid_RT::OnClick_Passive() {
    if (GameObject* t = obj_Tooltip.get()) t->SetActive(!t->activeSelf());
}

// A click clears all selection marks first. If a description is open, the click only closes it,
// whichever icon was hit, so changing from one skill to another takes two clicks.
void UIGuildRaid_RT::OnSelectBossSkill(UIListItem_BossSkillIcon* icon) {
    for (const auto& i : listitems_BossSkills)
        if (UIListItem_BossSkillIcon* it = i.get(); it && it->obj_Select) it->obj_Select->SetActive(false);
    GameObject* desc = obj_SkillDesc.get();
    if (!desc) return;
    if (desc->activeSelf()) {
        desc->SetActive(false);
        return;
    }
    if (!icon || icon->SkillID == 0) return;
    // The panel's own battle comes first; the shared manager is the fallback when none is set.
    FreeBattleSkillManager* skills = battle ? &battle->FSkillMgr : CFunc::GetFsMgr();
    const auto skill = skills ? skills->GetBossSkillInfo(icon->SkillID, 1, 0, 0) : nullptr;
    if (!skill) return;
    // The mark is set only once the skill was found, so a failed lookup leaves no icon marked and
    // the description hidden.
    if (icon->obj_Select) icon->obj_Select->SetActive(true);
    std::string text = SkillDescText::GetSkillDescSimple(skill->Data(), false, ::GameMode::None);
    // Without the description's closing line break, which would leave an empty line under it.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (auto* l = label_SkillDesc.get()) l->set_text(text);
    desc->SetActive(true);
}

void UIGuildRaid_RT::SetAbState(const std::vector<RtStateIcon>& states) {
    RtStateStripShow(abstateIcons, tex_BuffIcons, label_BuffIcons, states, false);
}

void UIGuildRaid_RT::UpdateTime(float secondsLeft) {
    if (auto* l = label_Time.get()) l->set_text(RtClockText(secondsLeft));
}

void UIGuildRaid_RT::ShowStep() {
    // Guards the indexing below, as rewardIndex is 0 even when there are no steps.
    if (steps.empty()) return;
    // The step's reward: its first item (a group without items leaves the icon as it was).
    const int32_t group = steps[static_cast<size_t>(rewardIndex)].rewardGroupId;
    if (auto* s = spr_Reward.get(); s && group != 0 && ItemDataBase::HasInstance()) {
        const std::vector<ItemData> items = ItemDataBase::I().GetItemData(group);
        if (!items.empty()) s->set_spriteName(UnitFormulas::GetItemSprite(items.front().ItemType, items.front().ItemID));
    }
    // Shows the steps already completed, not the one in progress: while the step with seq 1 is
    // running, the label reads 0.
    if (auto* l = label_Reward.get())
        l->set_text(CFunc::T(steps[static_cast<size_t>(rewardIndex)].seq - 1));
}

// Turns the total damage into a position within the current step. If the step runs from 1000 to
// 3000, a total of 1800 gives a value of 800 out of 2000. Damage arrives as a negative change:
// with -300 the bar runs from 500 to 800. For zero or a positive change, start and end are the
// same.
void UIGuildRaid_RT::SetHp(int64_t change, int64_t taken) {
    if (steps.empty()) return;
    const int64_t from = StepStart(rewardIndex);
    barValue = taken - from;
    barMax = steps[static_cast<size_t>(rewardIndex)].accDamage - from;
    const int64_t start = change < 0 ? barValue + change : barValue;
    if (auto* r = com_BossHp.get())
        r->PlayGuildBoss(start, barValue, barMax, taken, steps[static_cast<size_t>(rewardIndex)].accDamage, 0.2f);
}

// Moves on past each step the total has exceeded, several in one call if need be: with step ends
// at 1000, 3000 and 5000, a total of 3500 goes from index 0 to 2 and plays the effect twice. A
// total equal to the end stays in the step, with the bar full. The bar is not redrawn here; it
// takes on the new step with the next SetHp.
void UIGuildRaid_RT::SetReward(int64_t taken) {
    // The last step is never passed: beyond it the bar fills over its maximum.
    while (!steps.empty() && rewardIndex + 1 < static_cast<int32_t>(steps.size()) &&
           taken > steps[static_cast<size_t>(rewardIndex)].accDamage) {
        // Switched off and on again so that the effect restarts even if it is still showing from
        // the step before.
        if (GameObject* fx = obj_RewardFx.get()) fx->SetActive(false);
        ++rewardIndex;
        if (GameObject* fx = obj_RewardFx.get()) fx->SetActive(true);
        ++rewardFxPlays;
        ShowStep();
    }
}

}  // namespace FreeBattle
