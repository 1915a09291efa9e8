// The real-time battle's HUD: the root "UI_FreeBattle" and its panels (the clock-and-HP panel,
// the option bar with speed and pause, the player's card hand, the unit list). The battle reaches
// it through FreeBattleHud (the battle's RtHud); nothing here talks to the server, and touching a
// card only shows its description while the finger is down. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/realtime/frame/RtBattle.h"
#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "engine/render/BoardShapes.h"

namespace BattleClient {
class UIBattleStart;
}  // namespace BattleClient

class CoolTimeComponent;
class qoPlaySound;
class Rarity;
class RollingComponent;
struct SkillData;
namespace CommonModel {
class SkillCommonData;
}

namespace FreeBattle {

class SkillCardComponent;
class UnitSkillUsableComponent;

// The clock's text: whole seconds left as the shared slot-time form (empty below one second).
std::string RtClockText(float secondsLeft);
// The count label of an abnormal-state icon: the count from 2 to 9, "9" above; empty below 2.
std::string RtStateCountText(int32_t count);

class UITeamInfo_RT;

class UIAutoBattle_RT : public engine::MonoBehaviour {
public:
    engine::Ref<RollingComponent> com_RollingMyHp, com_RollingEnemyHp;
    engine::Ref<engine::ui::UILabel> label_Time, label_myName, label_enemyName, label_TowerFloor;
    int64_t maxMyHp = 0, maxEnemyHp = 0, curMyHp = 0, curEnemyHp = 0;

    void Initialize(const FreeBattleManager& battle, float limitTime, UITeamInfo_RT* rows = nullptr);
    void SetHp(const FreeBattleManager& battle, bool my);
    void UpdateTime(float secondsLeft);
};

class UIBattleOption_RT : public engine::MonoBehaviour {
public:
    static constexpr const char* kSpeedFlag = "SpeedUpRT";
    // The fast steps before the button returns to normal speed.
    static constexpr float kFastScale = 1.3f;

    engine::Ref<engine::GameObject> obj_Speed;
    engine::Ref<engine::GameObject> obj_SpeedBtn[2];
    int32_t speedIndex = -1;
    bool speedSetUp = false;

    // The mode's speed when the bar first runs: fixed in the world raid, else the stored flag.
    void SetUpSpeed(::GameMode mode);
    void OnClick_Speed();
    void OnClick_SpeedDis();
    void OnClick_Pause();
};

class UICardSlot_RT : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> obj_Front, obj_Back, obj_FxCardOpen;
    engine::Ref<SkillCardComponent> com_Card;
    engine::Ref<CoolTimeComponent> com_CoolTime;
    int32_t ID = 0;  // the card's origin id; 0 for an empty slot
    int32_t skillId = 0;
    std::shared_ptr<const CommonModel::SkillCommonData> skill;  // the card's skill, for its face
    ::GameMode mode = ::GameMode::None;                          // the battle's, for the card's description
    bool isClosing = false;

    bool IsEmpty() const { return ID == 0; }
    void Init();
    // The face shows the skill when it is known (a card whose skill is not, shows its frame only).
    void GetCard(int32_t cardOrigin, int32_t cardSkillId, std::shared_ptr<const CommonModel::SkillCommonData> cardSkill,
                 float time, ::GameMode mode);
    void UseCard();
    void ResetCool(float time);
    void UpdateState(float dt);
    // Held down, the card shows its description; released, it goes (an empty slot shows nothing).
    void OnPress(bool pressed);
};

class UIBattleSkill_RT : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<UICardSlot_RT>> MyCardSlots;
    engine::Ref<engine::GameObject> myCardAnchor, obj_UseSkillMy;
    engine::Ref<engine::ui::UILabel> label_MyName;
    engine::Ref<SkillCardComponent> com_UseSkillCardMy;
    engine::Ref<CoolTimeComponent> com_GetCoolTimeMy;
    ::GameMode mode = ::GameMode::None;

    void Initialize(const std::string& myName, bool worldRaid);
    void UpdateState(float dt);
    void StartGetCoolTime(float time, bool my);
    void GetSkillCard(int32_t cardOrigin, int32_t cardSkillId, std::shared_ptr<const CommonModel::SkillCommonData> cardSkill,
                      float time, bool my);
    void UseSkillCard(int32_t cardOrigin, bool my);
    void RemoveSkillCard(int32_t cardOrigin, bool my);
    void ResetUseCardCoolTime(int32_t cardOrigin, bool my, float time);
    UICardSlot_RT* GetEmptySlot() const;
    UICardSlot_RT* GetClosingSlot() const;
    UICardSlot_RT* GetCardSlot(int32_t cardOrigin) const;
};

// One unit row of the player's side.
class UIListItem_FreeBattle : public engine::MonoBehaviour {
public:
    static constexpr int32_t kIconSlots = 4;
    engine::Ref<engine::ui::UITexture> tex_UnitIcon;
    engine::Ref<Rarity> rarity_frame;
    // The HP bar: rolls to a hit's value, or is set at once.
    engine::Ref<RollingComponent> com_rollingHp;
    engine::Ref<engine::GameObject> obj_SkillUse, obj_BuffIcon, obj_Die;
    // The unit-skill displays; the first is the unit's own skill.
    std::vector<engine::Ref<UnitSkillUsableComponent>> com_UnitSkills;
    std::vector<engine::Ref<engine::ui::UITexture>> tex_BuffIcons;
    std::vector<engine::Ref<engine::ui::UILabel>> label_BuffIcons;
    int32_t unitGameID = 0, unitID = 0, costumeID = 0;
    bool myTeam = true, isMonster = false;
    EUtil::Rarity rarity = EUtil::Rarity::None;  // the unit row's, for the frame
    bool isDie = false;
    int32_t dieCount = 0;  // how often the row took the fallen look (once)
    // The state strip's icons in the order their names first came, with their counts.
    std::vector<std::pair<std::string, int32_t>> abstateIcons;

    // The raid form is the raid monster row; the battle's panel makes the plain one.
    static UIListItem_FreeBattle* Make(engine::GameObject* parent, bool isRaid = false);
    // The unit's icon (not for a guild raid's enemy: `showIcon` false) and its rarity frame from its
    // row; skillRow: the unit's own skill (none: its display stays empty).
    void Initialize(const qoDB::FreeBattle_UnitInfo& unit, bool showIcon, const SkillData* skillRow = nullptr);
    UnitSkillUsableComponent* GetSkillUseCom(size_t index) const;
    void UpdateState(float dt);
    void ResetCoolTime(float time, size_t index);
    void SetHp(int64_t beforeHp, int64_t hp, int64_t maxHp, bool slerp);
    void SetDie();
    void SetRestMark(int32_t count, int32_t maxCount);
    void ResetRestMark();
    void SetAbState(const std::vector<RtStateIcon>& states);
    void Update() override;
    // A hidden row's ready mark goes with it.
    void OnDisable() override;

private:
    float dieIn_ = -1;
};

// A raid monster's unit row: the unit row as it is.
class UIListItem_RaidMonster : public UIListItem_FreeBattle {};

class UIMayhemSides_RT;

class UITeamInfo_RT : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> grid_My;
    engine::Ref<UIMayhemSides_RT> mayhem;  // shown in the mayhem arena only
    bool isMayhem = false;
    std::map<int32_t, engine::Ref<UIListItem_FreeBattle>> listItems_FreeBattle;

    void Initialize(const FreeBattleManager& battle);
    UIListItem_FreeBattle* Row(int32_t origin) const;
    void SetHp(int32_t origin, int64_t beforeHp, int64_t hp, int64_t maxHp, bool slerp);
    void SetRestMark(int32_t origin, int32_t count, int32_t maxCount);
    void SetAbState(int32_t origin, const std::vector<RtStateIcon>& states);
    void ResetCoolTime(int32_t origin, float time, size_t index);
    void UpdateState(float dt);
    void ResetUI();
};

class UIGuildRaid_RT;
class UIWorldRaid_RT;
class UIMayhemSides_RT;
class UI_Icon_CharRT;
class UI_LobbyBattleDamage;

}  // namespace FreeBattle
namespace Figure {
class UnitFigure;
struct FigureModel;
}
namespace FreeBattle {

// The cut-in's unit art, drawn over the HUD while the cut-in shows: the figure under the spine
// point, seen through the HUD's camera (the field's shapes draw under every panel).
class RtCutInArt : public engine::MonoBehaviour, public engine::render::BoardSource {
public:
    // The art's height on the HUD, in the HUD's units.
    static constexpr float kHeight = 300.0f;
    engine::Ref<Figure::UnitFigure> figure;
    // Where the art's figure model comes from by its model path: the bundles unless set.
    std::function<std::shared_ptr<const Figure::FigureModel>(const std::string& modelPath)> models;
    mutable int32_t shapesDrawn = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CollectShapes(std::vector<engine::render::BoardShape>& out) const override;
    engine::Camera* camera() const override;
    bool overInterface() const override { return true; }
};

class UI_FreeBattle : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "UI_FreeBattle";
    static constexpr const char* kTemplate = "ui/HUD_FreeBattle";
    static constexpr int32_t kCutInLayer = 18;
    // Makes the HUD under the UI root's child node (or the scene root without one).
    static UI_FreeBattle* Create();
    // The scene flow leaves the battle scene: the HUD goes.
    static void DestroyCurrent();

    engine::Ref<UIBattleSkill_RT> UIBattleSkill;
    engine::Ref<UIBattleOption_RT> UIBattleOption;
    engine::Ref<UIAutoBattle_RT> UIAutoBattle;
    engine::Ref<UITeamInfo_RT> UITeamInfo;
    engine::Ref<UIGuildRaid_RT> UIGuildRaid;
    engine::Ref<UIWorldRaid_RT> UIWorldRaid;
    engine::Ref<engine::GameObject> UIFreeBattleCutScene;
    engine::Ref<engine::GameObject> UIFreeBattleCutSceneT, UIFreeBattleCutSceneB, CutSceneNormal, CutSceneMayhem;
    // The cut-in's character art goes under tSpinePoint; spineUnit is the one shown.
    engine::Ref<engine::GameObject> tSpinePoint, spineUnit;
    engine::Ref<RtCutInArt> cutInArt;
    // The units' icons (by origin id) under their node, and the number layer.
    engine::Ref<engine::GameObject> trIconChar;
    std::map<int32_t, engine::Ref<UI_Icon_CharRT>> unitIcons;
    engine::Ref<UI_LobbyBattleDamage> UIBattleDamage;
    // The start banner: both teams face to face until the battle starts.
    engine::Ref<BattleClient::UIBattleStart> UIBattleStartPanel;
    // The sound player of the battle's effects.
    engine::Ref<qoPlaySound> PlaySound;
    bool isMayhem = false, isGuildRaid = false, isWorldRaid = false;

    void InitializeUnitTimeUI(const FreeBattleManager& battle, float limitTime);
    void UpdateState(const FreeBattleManager& battle, float dt);
    void SetHp(const FreeBattleManager& battle, int32_t origin, bool my, int64_t beforeHp, int64_t hp, int64_t maxHp,
               bool slerp);
    void SetGuildBossHp(int64_t change, int64_t taken);
    // The guild boss's reward steps by the damage taken so far.
    void SetGuildBossReward(int64_t taken);
    void SetWorldBossPassive(int32_t seq);
    // The world raid's own panel in place of the others.
    void InitWorldRaid(const FreeBattleManager& battle, float limitTime);
    void ShowStartBanner(const std::vector<const qoDB::FreeBattle_UnitInfo*>& mine,
                         const std::vector<const qoDB::FreeBattle_UnitInfo*>& theirs, bool byRecords);
    void HideStartBanner();
    // The unit's art in the cut-in (the player's dress of it); the art stays until the next one.
    void UnitSkillEffectOn(int32_t unitId);
    // The same for a monster, from its AI stat row's mesh; nothing without the row.
    void UnitSkillEffectOn_Enemy(int32_t monsterId);
    void UnitSkillEffectOff();
    // The cut-in's art of a model path: its model under the spine point and its drawn figure.
    void ShowCutInArt(const std::string& meshPath);
    // A timed team buff fired: its alarm text, with the fired group's values, as a toast.
    void BuffToast(int32_t abStateGroupId, const std::string& alarmKey);
    int32_t cutInPlays = 0;
    void UIReset();
    UI_Icon_CharRT* AddUnitIcon(int32_t origin, bool my, bool raidBoss, int64_t hp, float totalHpLength);
    UI_Icon_CharRT* UnitIcon(int32_t origin) const;
    void HideUnitIcon(int32_t origin);
    // The icons follow their units (an icon of a unit not on the field is hidden).
    void PlaceUnitIcons(const FreeBattleManager& battle);
    void ShowDamage(const FreeBattleManager& battle, int32_t origin, int32_t value, bool isHeal, int32_t attackType);
    void ShowFloatingText(const FreeBattleManager& battle, int32_t origin, const std::string& key, bool up);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace FreeBattle
