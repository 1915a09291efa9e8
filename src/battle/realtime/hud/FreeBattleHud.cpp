/*
 * Passes the battle's HUD calls on to the screen's panels. Each method that needs the screen
 * fetches it anew through Ui() and quietly drops the call when the screen, or the sub-panel it
 * needs, is gone. Methods whose panels read battle data also need battle_, set by Bind or
 * InitializeUnitTimeUI. Guild raid, world raid and mayhem calls are gated by the screen's mode
 * flags, while the raid entry, the guide and the intro cutscene are reached through their own
 * static functions and do not depend on the screen.
 */
#include "battle/realtime/hud/FreeBattleHud.h"

#include "battle/hud/UIRaid_Enter_Direction.h"

#include "battle/realtime/hud/UIBmodeGuide.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "battle/realtime/hud/UIFreeBattleMayhem.h"
#include "battle/realtime/hud/UIGuildRaid_RT.h"
#include "battle/realtime/hud/UIWorldRaid_RT.h"
#include "battle/realtime/cutscene/RaidCutScene.h"
#include "data/qoLocalization.h"
#include "engine/ui/UILabel.h"

namespace FreeBattle {

// Toggles the screen's root object, so its panels go with it. The reference is kept, and later
// calls still reach the hidden screen.
void FreeBattleHud::SetVisible(bool on) {
    if (UI_FreeBattle* ui = Ui()) ui->gameObject()->SetActive(on);
}

void FreeBattleHud::ShowStartBanner(const std::vector<const qoDB::FreeBattle_UnitInfo*>& mine,
                                    const std::vector<const qoDB::FreeBattle_UnitInfo*>& theirs, bool byRecords) {
    if (UI_FreeBattle* ui = Ui()) ui->ShowStartBanner(mine, theirs, byRecords);
}

void FreeBattleHud::HideStartBanner() {
    if (UI_FreeBattle* ui = Ui()) ui->HideStartBanner();
}

// The entry is switched on first and looked up afterwards, because its label can be filled only
// once an active instance exists. If there is none, or no battle is bound, the entry keeps
// whatever text it has.
void FreeBattleHud::ShowRaidEnter(int32_t enterDirection) {
    UIRaid_Enter_Direction::On(enterDirection);
    // The entry's plate names the boss it brings on.
    UIRaid_Enter_Direction* entry = UIRaid_Enter_Direction::GetActive() ? UIRaid_Enter_Direction::GetInst() : nullptr;
    if (!entry || !entry->label_Name || !battle_) return;
    // The first guild boss on the other team gives the name. With no such unit the label is left
    // alone.
    for (const CBody* b : battle_->FCharMgr.OtherTeamCharacterList)
        if (b && b->info->IsGuildBoss) {
            entry->label_Name->set_text(qoLocalization::Get(b->info->MetaData.NameID));
            break;
        }
}

void FreeBattleHud::HideRaidEnter() {
    if (UIRaid_Enter_Direction::GetActive()) UIRaid_Enter_Direction::SetActive(false);
}

void FreeBattleHud::InitializeUnitTimeUI(const FreeBattleManager& battle, float limitTime) {
    // Kept even when the screen is gone. Only the address is stored, so the battle must outlive
    // the calls that read it.
    battle_ = &battle;
    if (UI_FreeBattle* ui = Ui()) ui->InitializeUnitTimeUI(battle, limitTime);
}

void FreeBattleHud::SetHp(int32_t originId, bool myTeam, int64_t before, int64_t after, int64_t startHp) {
    // Dropped until a battle is bound, since the panel takes it by reference and there would be
    // nothing to pass.
    if (UI_FreeBattle* ui = Ui(); ui && battle_) ui->SetHp(*battle_, originId, myTeam, before, after, startHp, true);
}

void FreeBattleHud::UpdateState(float dt) {
    if (UI_FreeBattle* ui = Ui(); ui && battle_) ui->UpdateState(*battle_, dt);
}

void FreeBattleHud::UnitSkillEffectOff() {
    if (UI_FreeBattle* ui = Ui()) ui->UnitSkillEffectOff();
}

void FreeBattleHud::UnitSkillEffectOn(int32_t unitId) {
    if (UI_FreeBattle* ui = Ui()) ui->UnitSkillEffectOn(unitId);
}

void FreeBattleHud::BuffToast(int32_t abStateGroupId, const std::string& alarmKey) {
    if (UI_FreeBattle* ui = Ui()) ui->BuffToast(abStateGroupId, alarmKey);
}

void FreeBattleHud::StartGetCoolTime(bool myTeam, float seconds) {
    if (UI_FreeBattle* ui = Ui(); ui && ui->UIBattleSkill) ui->UIBattleSkill->StartGetCoolTime(seconds, myTeam);
}

// The event carries only ids, so the card's skill data is looked up in the battle's hands by
// origin id. An unknown card, or no bound battle, leaves the data null and the panel is still told
// of the draw.
void FreeBattleHud::GetSkillCard(int32_t cardOrigin, int32_t skillId, int32_t skillAP, bool myTeam) {
    // A drawn card fires after its cost in seconds: its clock runs that long.
    UI_FreeBattle* ui = Ui();
    if (!ui || !ui->UIBattleSkill) return;
    std::shared_ptr<const CommonModel::SkillCommonData> skill;
    if (battle_)
        for (const auto& [team, hand] : battle_->FSkillMgr.UserCardSkillInfos)
            for (const auto& card : hand.equipSkills)
                if (card && card->OriginID() == cardOrigin) skill = card->data;
    // The cost becomes the clock's length as it stands: a cost of 3 gives 3.0 seconds.
    ui->UIBattleSkill->GetSkillCard(cardOrigin, skillId, std::move(skill), static_cast<float>(skillAP), myTeam);
}

void FreeBattleHud::UseSkillCard(int32_t cardOrigin, bool myTeam) {
    if (UI_FreeBattle* ui = Ui(); ui && ui->UIBattleSkill) ui->UIBattleSkill->UseSkillCard(cardOrigin, myTeam);
}

void FreeBattleHud::ResetUseCardCoolTime(int32_t cardOrigin, bool myTeam, float seconds) {
    if (UI_FreeBattle* ui = Ui(); ui && ui->UIBattleSkill)
        ui->UIBattleSkill->ResetUseCardCoolTime(cardOrigin, myTeam, seconds);
}

void FreeBattleHud::RemoveSkillCard(int32_t cardOrigin, bool myTeam) {
    if (UI_FreeBattle* ui = Ui(); ui && ui->UIBattleSkill) ui->UIBattleSkill->RemoveSkillCard(cardOrigin, myTeam);
}

void FreeBattleHud::SetRestMark(int32_t unitOrigin, int32_t left, int32_t total) {
    if (UI_FreeBattle* ui = Ui(); ui && ui->UITeamInfo) ui->UITeamInfo->SetRestMark(unitOrigin, left, total);
}

void FreeBattleHud::ResetCoolTime(int32_t unitOrigin, float seconds, int32_t index) {
    // Must come before the cast below: -1 turned into size_t would be a huge index instead of an
    // invalid one.
    if (index < 0) return;
    if (UI_FreeBattle* ui = Ui(); ui && ui->UITeamInfo) ui->UITeamInfo->ResetCoolTime(unitOrigin, seconds, static_cast<size_t>(index));
}

// One list of states feeds up to three places: the team panel's entry, the unit's own icon and,
// for a raid boss, the boss panel. Each is tested by itself, so a missing one does not hold back
// the others.
void FreeBattleHud::SetAbState(int32_t unitOrigin, const std::vector<RtStateIcon>& states) {
    UI_FreeBattle* ui = Ui();
    if (!ui) return;
    if (ui->UITeamInfo) ui->UITeamInfo->SetAbState(unitOrigin, states);
    if (UI_Icon_CharRT* icon = ui->UnitIcon(unitOrigin)) icon->SetAbState(states);
    // A raid boss's states show on its panel's strip.
    if (battle_)
        for (const CBody* b : battle_->FCharMgr.OtherTeamCharacterList) {
            if (b->OriginID() != unitOrigin) continue;
            // The mode flag, the panel and the unit's boss flag must all agree, so ordinary
            // enemies never write to the boss strip.
            if (ui->isWorldRaid && ui->UIWorldRaid && b->info->IsWorldBoss) ui->UIWorldRaid->SetAbState(states);
            if (ui->isGuildRaid && ui->UIGuildRaid && b->info->IsGuildBoss) ui->UIGuildRaid->SetAbState(states);
        }
}

void FreeBattleHud::AddUnitIcon(int32_t unitOrigin, bool myTeam, bool raidBoss, int64_t hp, float totalHpLength) {
    if (UI_FreeBattle* ui = Ui()) ui->AddUnitIcon(unitOrigin, myTeam, raidBoss, hp, totalHpLength);
}

void FreeBattleHud::HideUnitIcon(int32_t unitOrigin) {
    if (UI_FreeBattle* ui = Ui()) ui->HideUnitIcon(unitOrigin);
}

void FreeBattleHud::ShowDamage(int32_t unitOrigin, int32_t value, bool isHeal, int32_t attackType) {
    if (UI_FreeBattle* ui = Ui(); ui && battle_) ui->ShowDamage(*battle_, unitOrigin, value, isHeal, attackType);
}

void FreeBattleHud::ShowFloatingText(int32_t unitOrigin, const std::string& key, bool up) {
    if (UI_FreeBattle* ui = Ui(); ui && battle_) ui->ShowFloatingText(*battle_, unitOrigin, key, up);
}

// Opens without asking for the screen or a bound battle.
void FreeBattleHud::OpenGuide(int32_t stage) {
    UIBmodeGuide::Open(stage);
}

void FreeBattleHud::SetGuildBossHp(int64_t change, int64_t taken) {
    if (UI_FreeBattle* ui = Ui()) ui->SetGuildBossHp(change, taken);
}

namespace {
// Null unless the screen exists, is in mayhem mode and has its team panel. It accepts a null
// screen, so callers can pass Ui() straight in and test just the result.
UIMayhemSides_RT* MayhemPanel(UI_FreeBattle* ui) {
    return ui && ui->isMayhem && ui->UITeamInfo ? ui->UITeamInfo->mayhem.get() : nullptr;
}
}  // namespace

void FreeBattleHud::SetMayhemSpawnProgress(bool myTeam, float ratio, float secondsLeft) {
    if (UIMayhemSides_RT* p = MayhemPanel(Ui())) p->SetMayhemSpwanProgress(myTeam, ratio, secondsLeft);
}

// Exactly one side gets the focus call. The panel has a separate method for each side instead of a
// flag.
void FreeBattleHud::SetMayhemSpawnFocus(bool myTeam) {
    UIMayhemSides_RT* p = MayhemPanel(Ui());
    if (p && myTeam) p->SetMayhemSpwanFocusMy();
    if (p && !myTeam) p->SetMayhemSpwanFocusEnemy();
}

void FreeBattleHud::SetMayhemBuffs(int32_t groupId, int32_t seq, int32_t timing) {
    // The whole-number timing is widened to float for the panel, so 30 arrives as 30.0.
    if (UIMayhemSides_RT* p = MayhemPanel(Ui())) p->SetMayhemBuffs(groupId, seq, static_cast<float>(timing));
}

void FreeBattleHud::SetGuildBossPassive(int32_t seq) {
    if (UI_FreeBattle* ui = Ui(); ui && ui->isGuildRaid && ui->UIGuildRaid) ui->UIGuildRaid->SetPassive(seq);
}

namespace {
// The single gate for the world raid calls below: outside that mode it returns null and they do
// nothing. A new world raid call should go through it too, so that the mode test is not forgotten.
UIWorldRaid_RT* WorldRaidPanel(UI_FreeBattle* ui) {
    return ui && ui->isWorldRaid ? ui->UIWorldRaid.get() : nullptr;
}
}  // namespace

void FreeBattleHud::SetWorldBossHp(int64_t before, int64_t hp, int64_t barHp, int64_t finalHp, int64_t maxHp,
                                   bool isSwitch) {
    if (UIWorldRaid_RT* p = WorldRaidPanel(Ui())) p->SetHp(before, hp, barHp, finalHp, maxHp, isSwitch);
}

void FreeBattleHud::SetWorldBossGroggyGauge(int32_t before, int32_t now, int32_t max, float time) {
    if (UIWorldRaid_RT* p = WorldRaidPanel(Ui())) p->SetGroggyGauge(before, now, max, time);
}

void FreeBattleHud::SetWorldBossGroggyActive(bool on) {
    if (UIWorldRaid_RT* p = WorldRaidPanel(Ui())) p->SetGroggyActive(on);
}

void FreeBattleHud::SetGroggyValue(bool on, int32_t value) {
    if (UIWorldRaid_RT* p = WorldRaidPanel(Ui())) p->SetGroggyValue(on, value);
}

// The pointer is handed on as given, null included, so its meaning is left to the panel.
void FreeBattleHud::UpdateGimmick(const std::vector<int32_t>* actives) {
    if (UIWorldRaid_RT* p = WorldRaidPanel(Ui())) p->UpdateGimmick(actives);
}

void FreeBattleHud::InitRelic(const std::vector<std::shared_ptr<RTSkill>>& relics, float waitTime) {
    if (UIWorldRaid_RT* p = WorldRaidPanel(Ui())) p->InitRelic(relics, waitTime);
}

void FreeBattleHud::ResetRelicCoolTime(float seconds, int32_t index) {
    if (UIWorldRaid_RT* p = WorldRaidPanel(Ui())) p->ResetCoolTime(seconds, index);
}

void FreeBattleHud::DisableRelic(int32_t index) {
    if (UIWorldRaid_RT* p = WorldRaidPanel(Ui())) p->SetDisable(index);
}

// The three steps are independent: the banner closes in any mode, the panel starts only in a world
// raid, and the intro is ended even if the screen is already gone.
void FreeBattleHud::StartWorldRaid() {
    if (UI_FreeBattle* ui = Ui()) ui->HideStartBanner();
    if (UIWorldRaid_RT* p = WorldRaidPanel(Ui())) p->StartWorldRaid();
    if (Story::RaidCutSceneAction* intro = Story::RaidCutSceneAction::Current()) intro->EndAction();
}

void FreeBattleHud::SkipRaidCutScene() {
    Story::RaidCutSceneAction* intro = Story::RaidCutSceneAction::Current();
    // An intro already at its last action is left alone, so asking to skip again has no effect.
    if (!intro || intro->IsLastAction()) return;
    // Activated before the skip, so that SkipAction runs on an active object even if the intro had
    // been hidden.
    intro->gameObject()->SetActive(true);
    intro->SkipAction();
}

}  // namespace FreeBattle
