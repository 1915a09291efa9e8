// The real-time battle's RtHud on the HUD screen: every call goes to the "UI_FreeBattle" panels
// while they exist (the scene flow destroys them when it leaves the battle scene; the battle may
// still run a frame). Main thread only.
#pragma once

#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/hud/UI_FreeBattle.h"

namespace FreeBattle {

// Lets the battle talk to the RtHud interface without knowing the screen's lifetime. The object
// keeps no HUD state of its own, only a reference to the screen and a pointer to the battle, so a
// dropped call is not queued or repeated later.
class FreeBattleHud : public RtHud {
public:
    // Takes a screen that is already built. There is no setter, so a new screen needs a new
    // FreeBattleHud.
    explicit FreeBattleHud(UI_FreeBattle* ui) : ui_(ui) {}
    // Null once the screen is gone. Ask again for each call instead of keeping the raw pointer,
    // which would not notice the screen's end.
    UI_FreeBattle* Ui() const { return ui_.get(); }
    // The battle whose clock and teams the panels read (set before its first frame).
    void Bind(const FreeBattleManager* battle) { battle_ = battle; }

    void SetVisible(bool on) override;
    void ShowStartBanner(const std::vector<const qoDB::FreeBattle_UnitInfo*>& mine,
                         const std::vector<const qoDB::FreeBattle_UnitInfo*>& theirs, bool byRecords) override;
    void HideStartBanner() override;
    void ShowRaidEnter(int32_t enterDirection) override;
    void HideRaidEnter() override;
    // Also binds the given battle, replacing one set earlier through Bind.
    void InitializeUnitTimeUI(const FreeBattleManager& battle, float limitTime) override;
    void SetHp(int32_t originId, bool myTeam, int64_t before, int64_t after, int64_t startHp) override;
    void UpdateState(float dt) override;
    void UnitSkillEffectOff() override;
    void StartGetCoolTime(bool myTeam, float seconds) override;
    // skillAP doubles as the length in seconds of the card's clock.
    void GetSkillCard(int32_t cardOrigin, int32_t skillId, int32_t skillAP, bool myTeam) override;
    void UseSkillCard(int32_t cardOrigin, bool myTeam) override;
    void ResetUseCardCoolTime(int32_t cardOrigin, bool myTeam, float seconds) override;
    void RemoveSkillCard(int32_t cardOrigin, bool myTeam) override;
    void SetRestMark(int32_t unitOrigin, int32_t left, int32_t total) override;
    // A negative index is ignored.
    void ResetCoolTime(int32_t unitOrigin, float seconds, int32_t index) override;
    void UnitSkillEffectOn(int32_t unitId) override;
    void BuffToast(int32_t abStateGroupId, const std::string& alarmKey) override;
    void SetAbState(int32_t unitOrigin, const std::vector<RtStateIcon>& states) override;
    void OpenGuide(int32_t stage) override;
    // Unlike SetGuildBossPassive, this is forwarded without a mode test here.
    void SetGuildBossHp(int64_t change, int64_t taken) override;
    void SetGuildBossPassive(int32_t seq) override;
    void SetMayhemSpawnProgress(bool myTeam, float ratio, float secondsLeft) override;
    void SetMayhemSpawnFocus(bool myTeam) override;
    void SetMayhemBuffs(int32_t groupId, int32_t seq, int32_t timing) override;
    void SetWorldBossHp(int64_t before, int64_t hp, int64_t barHp, int64_t finalHp, int64_t maxHp,
                        bool isSwitch) override;
    void SetWorldBossGroggyGauge(int32_t before, int32_t now, int32_t max, float time) override;
    void SetWorldBossGroggyActive(bool on) override;
    void SetGroggyValue(bool on, int32_t value) override;
    void UpdateGimmick(const std::vector<int32_t>* actives) override;
    void StartWorldRaid() override;
    void SkipRaidCutScene() override;
    void AddUnitIcon(int32_t unitOrigin, bool myTeam, bool raidBoss, int64_t hp, float totalHpLength) override;
    void HideUnitIcon(int32_t unitOrigin) override;
    void ShowDamage(int32_t unitOrigin, int32_t value, bool isHeal, int32_t attackType) override;
    void ShowFloatingText(int32_t unitOrigin, const std::string& key, bool up) override;
    void InitRelic(const std::vector<std::shared_ptr<RTSkill>>& relics, float waitTime) override;
    void ResetRelicCoolTime(float seconds, int32_t index) override;
    void DisableRelic(int32_t index) override;

private:
    // A Ref and not a raw pointer, because the scene flow can destroy the screen while the battle
    // still makes calls.
    engine::Ref<UI_FreeBattle> ui_;
    // Not owned and not watched, unlike ui_: whoever binds a battle must keep it alive, or bind
    // null before it goes. While null, the calls that need battle data are dropped or do without
    // it.
    const FreeBattleManager* battle_ = nullptr;
};

}  // namespace FreeBattle
