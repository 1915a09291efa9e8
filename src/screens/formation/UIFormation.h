// The formation screen: the deck of one battle (up to 5 units on a board of 2 x 5 slots, 8 in
// the world raid; 8 spells of one symbol), the enemy, the entry tickets and the start. Opened only
// by the formation entry (FormationEntry) with a FormationInfo. The player edits currentSlot, a
// copy of the saved deck info.Slot; only the save reply replaces info.Slot and the cache.
//
// Files: UIFormation.cpp (set-up per mode, show and edit modes, deck display, save),
// UIFormation_Units.cpp (unit slots, placement, the unit list), UIFormation_Spells.cpp (spell
// slots and list), UIFormation_Start.cpp (the start road), UIFormation_Enemy.cpp (the enemy
// side and the stage title). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "battle/rules/BattleEnums.h"
#include "enums/ContentEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UITweener.h"
#include "screens/formation/FormationCards.h"
#include "screens/formation/FormationLinks.h"
#include "state/BattleStartRecords.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/UserDeckSlot.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UITotalToggle.h"

namespace qoDB {
class Unitinfo;
class Skill;
}  // namespace qoDB

struct AIMonsterData;
struct ChallengeConditionData;
class UIListItem_Ch_S;
class UICenterOnChildEx;
class UIGoodsComponent;
namespace engine::ui {
class UILabel;
class UITexture;
class UIToggle;
class UIToggledObjects;
class UISprite;
}  // namespace engine::ui

class UIFormation : public UIPopupBase<UIFormation>, public UIOneTotalToggle::ToggleEventDelegate {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIFormation"};
    static constexpr int32_t kBoardLength = 5;  // unit slots per row
    static constexpr int32_t kSkillSlots = 8;
    // Story stages up to this enemy never warn about a deck that is not full.
    static constexpr int32_t kMemberCautionAiId = 1010003;

    // Sets the deck and start reply hooks of the connection (FormationReplyHooks) to this screen.
    static void WireReplies();
    // The deck-save replies of the team lists, the placement popups and the mayhem formation.
    static void OnDeckSaved(EUtil::SaveDeckAfterAction action, const std::shared_ptr<qoDB::UserDeckSlot>& saved);
    static void OnDeckSaveRefused(EUtil::SaveDeckAfterAction action);

    // ---- set-up (UIFormation.cpp) ----
    void Initialize(std::shared_ptr<qoDB::FormationInfo> info);
    void ReInitialize();
    void OnStartAfter() override;
    bool EscapeCloseEvent() override;
    void OnDisableAfter() override;
    void SetCloseBtn();
    void SetModeUI();
    void SetSkillLimitData();
    void InitSymbolIcon(EUtil::SkillDeckType symbol, bool enableSkillSelect);
    void SetGoods();
    void SetBattlePower();
    int32_t GetMyBattlePower() const;

    // ---- show and edit modes, deck display (UIFormation.cpp) ----
    void SetMakeTeam(bool isMakeTeam, bool play);
    // The switch's button animation: each animation of the mode entered starts from its start
    // place ("BtnAni" from below, "MoveAni" from the side), then plays from its beginning.
    engine::Routine WaitFrameButtonAni(bool isMakeTeam);
    void NextSetMakeTeam();
    void OnEdit(bool active);
    void OnClick_MakeTeam();
    void OnClick_CancelSaveTeam();
    void OnClick_SaveTeam();
    // The save button in its disabled look: nothing to save.
    void OnClick_SaveTeamDisable() {}
    void OnChangeSlot(const std::shared_ptr<qoDB::UserDeckSlot>& slot, bool isSetMakeTeam, bool update);
    void RecvDeckSaveError();
    void SetCurrentDeck();
    void SetCurrentDeckSkill(bool isChange);
    // Fills the spell slots with the spells shown: the player's own, or the enemy's.
    void SetCurrentDeck_Skill(std::vector<std::shared_ptr<qoDB::SkillPosSlot>> slotSkills, bool mySkill);
    // Builds EnemySkillList and EnemySkillSlots for the screen's battle.
    void BuildEnemySkillList();
    // The grade, level and engrave a shown spell card takes: the enemy's, or the character
    // story's provided spells; none for the player's own (their own records).
    std::shared_ptr<qoDB::SkillPosSlot_AddGradeInfo> ShownSkillGrade(int32_t pos, bool mine) const;
    void InitSlots();
    // Slot index (1..10) from the slot template, named "Slot_Ch_{index:00}" for the drops.
    void InitSlot(std::string_view slotTemplate, int32_t index);
    // The board's slot cards from the working copy's units.
    void SetCurrentDeck_Ch();
    // A drop that landed nowhere: the deck drawn again, the list re-centred on the dragged unit.
    void SetDeck_Ch();
    bool CheckAutoEquipSymbloAndSkill(EUtil::AfterFormationAction afterAction, bool sendEquip);
    // Sends the working copy when it changed and holds a unit; closes for UIFormationOff when
    // nothing changed; otherwise runs the callback.
    void SendDeckSave(EUtil::SaveDeckAfterAction afterAction, const std::function<void()>& callBack = {});

    // ---- units (UIFormation_Units.cpp) ----
    // The unit has fallen in the running daily dungeon (no information: none has).
    bool IsDailyDead(int32_t unitId) const;
    int32_t GetSlotIndex() const;
    void OnEquipSlot_Ch(int32_t unitID, int32_t equipSlot, int32_t unEquipID, FormationDeckCard* dragItem);
    void OnEquipAndUnEquip_Ch(FormationDeckCard* unEquipItem, int32_t unitID, int32_t equipSlot,
                              FormationDeckCard* equipItem);
    void OnUnEquipSlot_Ch(FormationDeckCard* unEquipItem, int32_t equipSlot);
    void OnSlotChange_Ch(UIListItem_Slot* parent, FormationDeckCard* slotItem, int32_t slotIndex,
                         FormationDeckCard* parentItem);
    void OnSlotChange_Empty(int32_t prev, int32_t cur, FormationDeckCard* changeItem);
    void ChItemBtn_Reset();
    // The handler that ends the change mode (a drag starting from the list, the list centred).
    void OnResetItemBtn();
    // An empty unit slot's tap and a drag taken up from a board slot: both end the change mode.
    void ListItemSlot_OnClick();
    void Back_OnClick();
    void SetChangeBtn(bool show);
    void SetSortList();
    void SetChList();
    // Rebuilds the unit list as it is filtered now.
    void SortMyUnitList() { SetChList(); }
    // The list cards, one per listed unit, under grid_Ch.
    void SetAllChList();
    // Re-binds the list cards in place to the listed units and marks the remembered unit's card
    // (the second card when it is the first); false, with nothing re-bound, when the cards no
    // longer match the list's length.
    bool SetCh();
    // Centres the list: the first unit at the first call, then the centred card or the remembered
    // neighbour. Nothing during a tutorial.
    void MoveItem();
    // Remembers the neighbour in the base group of a unit leaving it, to re-centre on.
    void SetNextMoveUnit(int32_t unitId);
    // The first card of the list that shows the same unit, or none.
    static FormationDeckCard* GetChs(const std::vector<engine::Ref<engine::GameObject>>& slots,
                                     const FormationDeckCard* card);
    // The unit filter's labels, "name(count)", over the owned units (before any filter).
    void SetCountText(const std::vector<std::shared_ptr<qoDB::Unitinfo>>& units);
    // Keeps the units of the chosen job and rarity; any choice in the All group keeps every unit.
    void SetTotalToggleSort(std::vector<std::shared_ptr<qoDB::Unitinfo>>& units) const;
    void OnValueChangeTotalToggle(UIOneTotalToggle::TotalToggleKey key, UIOneTotalToggle* bar) override;
    // The filter list's close button: the list's switch goes off.
    void OnClick_ExitFilterToggle();
    bool IsEquip(int32_t unitId) const;
    bool IsEquipMaxDeck() const;
    void OnCenterObj(FormationDeckCard* card);
    // A list card: a card away from the centre is centred, the centred one opens the detail popup.
    void ListItemCh_OnClick(engine::GameObject* card);
    void ListItemChSlot_OnClick(engine::GameObject* button);
    // An enemy card's tap: the enemy's record in the detail popup, browsing the enemy team.
    void LMobSlot_OnClick(engine::GameObject* card);
    UIListItem_Slot* GetSlot(int32_t pos) const;
    FormationDeckCard* GetListItemInScroll(int32_t unitId) const;

    // ---- spells (UIFormation_Spells.cpp) ----
    void SlotSettingSkill();
    void OnClick_ChangeSkill(engine::GameObject* button);      // a list spell's change action
    void OnClick_SkillSlotChange(engine::GameObject* button);  // a slot spell's change button
    void OnEquipAndUnEquip_Skill(FormationDeckCard* unEquipItem, int32_t skillID, int32_t equipSlot,
                                 FormationDeckCard* dragItem);
    void OnUnEquipSlot_Skill(FormationDeckCard* unEquipItem, int32_t skillID, int32_t equipSlot);
    void OnSlotChange_Skill(UIListItem_Slot* parent, FormationDeckCard* slotItem, int32_t slotIndex,
                            FormationDeckCard* parentItem);
    void OnSlotChange_EmptySkill(int32_t prev, int32_t cur);
    void OnResetItemBtnSkill();
    // The spell change mode: every slot spell shows its change button.
    void SetChangeBtnSkill();
    void SetSortListSkill();
    void SetSkillList();
    // The list's spell cards, one per listed spell, under grid_Skill.
    void SetAllSkillList();
    // A list card's tap: centres it, or (the centred one) opens the spell detail, browsing the list.
    void ListItemSkill_OnClick(engine::GameObject* card);
    // A slot card's tap: the spell detail, browsing the slots; another's spells (the story's fixed
    // ones, the enemy's, the fair arena's) at the level the card shows.
    void ListItemSkillSlot_OnClick(engine::GameObject* card);
    // Marks the centred list card: only it shows its join button.
    void OnCenterObjSkill(engine::GameObject* card);
    // Centres the spell list (after a short wait) on its first, centred or next spell.
    void MoveItemSkill();
    void SetNextSkillID(int32_t skillId);
    bool IsEquipSkill(int32_t skillId) const;
    // Whether a spell slot card shows its change button (a change is under way).
    bool SlotSkillChangeShown() const;
    UIListItem_Slot* GetSlotSkill(int32_t pos) const;
    FormationDeckCard* GetSkillListItemInScroll(int32_t skillId) const;
    void AutoEquipSymbol(EUtil::SkillDeckType symbolID);
    bool AutoEquipSkill(EUtil::AfterFormationAction afterAction);
    void SetSkillSort();
    void OnClick_Symbol(engine::GameObject* button);

    // ---- automatic formation (UIFormation_Auto.cpp) ----
    void AutoFormation_OnClick();
    void OnSetTest() { AutoFormation_OnClick(); }
    void AutoOk();
    void SetUnitSort();
    void SetSlot(int32_t pos, int32_t unitId);
    void SetSlot_Remainder(int32_t unitId, int32_t job);
    void SetOnMyTeamEmptyZone(bool show);
    // A unit the mode has used already (guild raid, world raid stage) is not placed again.
    bool UsedElsewhere(int32_t unitId) const;
    // The player's unit that the confirm-summon tutorial puts into an automatic formation.
    std::shared_ptr<qoDB::Unitinfo> ConfirmGachaTutoAutoChangeDeckCheck() const;
    // Whether a unit of the working copy passes the test (walked in deck order).
    bool AnyDeckUnit(const std::function<bool(int32_t unitId)>& test) const;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> AutoCandidates() const;

    // ---- saved teams (UIFormation_Teams.cpp) ----
    void OnClick_LoadTeam();
    void OnClick_ExportTeam();
    void OnLoadTeam(const std::shared_ptr<qoDB::UserDeckSlot>& team);
    void OnAfterLoadTeam();
    void OnExportTeam(int32_t slot, const std::string& name);
    void OnAfterExportTeam(const std::string& name);

    // ---- tickets, dungeon conditions, revival (UIFormation_Tickets.cpp) ----
    // The entry tickets of a ticket mode: true when the start may go on; otherwise a charge or a
    // purchase was offered (the charge reply starts again) or the mode's message shown.
    bool CheckStartTickets();
    // The symbol dungeon's challenge conditions on the deck's spells: false (with the condition
    // shown) at the first one not met.
    bool CheckSymbolDungeonConditions();
    // The value of one challenge condition for the deck's spells.
    int32_t GetValueByType(int32_t type, int32_t value1) const;
    // A condition's line: its description, the deck's count (red below the aim, else green) and the aim.
    static std::string GetStringByType(const ChallengeConditionData& row, int32_t conCount);
    void UseChargeTicket();
    void UseChargeTicketPlayCount(int32_t buyCount);
    void UseGemChargePlayCount();
    void BuyPlayCount(int32_t count);
    void OnClick_PlayCnt();
    void AfterChargeTicketStart();
    void OnClick_Resurrection();
    // The daily revival request straight away, without the revival popup and its price.
    void OnClickResurrection();
    void OnClick_GuildWarTicketInfo();
    void OnClick_GuildWarTicketInfoClose();
    // The revival reply: the run's own unit states are replaced by the reply's; the board's fallen
    // units get the revival effect, and the power is shown again.
    void SetDailyDungeonUnitInfo(const SocketJSONObject::Ptr& units);

    // ---- side panels (UIFormation_Panels.cpp) ----
    void OnClick_EnemySkillShow();
    void OnClick_Toggle(int32_t index);
    bool OnDeckClick(int32_t symbolId);
    void OnClick_AutoAlarm();
    // Press (true) and release (false) of the own symbol: its description row.
    void OnClick_MySymbolInfo(bool show);
    void OnClick_EnemySpellInfo();
    void OnClick_RaidInfo();
    void OnClick_WorldRaidRelic(engine::GameObject* pressed);
    void OnClick_WorldRaidGimmick(engine::GameObject* pressed);
    void SetWorldRaidRelic();
    void SetWorldRaidGimmick();
    void OnClick_Close_WorldRaidRelic();
    void OnClick_Close_WorldRaidGimmick();
    void OnClick_GuildBattleDefenseTooltip();
    engine::GameObject* GetChSlotsFromIndex(int32_t unitId) const;

    // ---- enemy and stage (UIFormation_Enemy.cpp) ----
    void ClearEnemy();
    void SetEnemy();
    void InitStageLabel(int32_t aiID);
    // The story panel: the stage's summary and the enemy's symbol.
    void SetStoryModeUI();
    // The enemy spells switch: shown with an AI team that has spells, a daily enemy deck or a
    // colosseum opponent, with the enemy's symbol; locked while spells are closed.
    void SetEnemySkillButton();
    int32_t GetEnemyBattlePower() const;
    // The enemy power without an AI team: the daily enemy deck, the guild-war camp, the opponent.
    int32_t EnemyDeckPower() const;
    // The boss panel of a boss stage of the story or the tower: the boss's icon, name, level,
    // health and attack, instead of the enemy cards.
    void BossSetting(const AIMonsterData& boss, ::GameMode mode);
    // The line-up's equipment set for the monster's job, slot by slot into the record (the popup
    // and the card read a monster's items from there as they do another player's).
    static void MonsterEquipment(const AIMonsterData& lineUp, qoDB::Unitinfo& unit);

    // ---- stage preview, difficulty panels and switches (UIFormation_Stage.cpp) ----
    // The picture of the game mode ("image" category), empty for a mode without one.
    static std::string GameModeTextureName(::GameMode mode);
    // The hot-time event kind whose mark the mode shows (None: no mark).
    static EUtil::EventDropBattleType HotTimeKind(::GameMode mode);
    void InitGameModeTexture(::GameMode mode);
    void SetHottime();
    // The stars of the hard stage's score or the weekly stage's count, and the condition buttons.
    void SetStarConditions();
    void OnClick_ConditonBtn();
    void OnClick_ConditonClose();
    void OnClick_ConditonDescBtn();
    void OnClick_ConditonDescClose();
    // The boss's icon and name only: the guild raid and the world raid.
    void GuildRaidBossSetting(int32_t aiID);
    void SetWorldRaid(int32_t aiID);
    // Another player's (or a daily run's) units as enemy cards, with the deck's multipliers.
    void SetEnemyBattleUserForm(const qoDB::BattleUnitList& userUnits, float modAp, float modHp, bool isMonster);
    void EnemySetting(const std::vector<std::shared_ptr<qoDB::Unitinfo>>& units, float modAp, float modHp);
    // Every card's stats for the difficulty in force (the stage adjustment is worked out here).
    void SetChListStat();
    // The relief of a story stage left unbeaten: the bless panel and the extras' relief row.
    void SetStoryRelief();
    // The relief row in force for the stage: the player's last opened stage, not cleared, by the
    // seconds it has been open; none otherwise.
    static std::shared_ptr<const StoryPveReduceLevelData> StoryRelief(int32_t stageId);
    void OnClick_BlessOfEve();
    void OnClick_BlessOfEveClose();
    void OnClick_CurseOfCain();
    void OnClick_CurseOfCainClose();
    void SetGimmickUI();
    void SetStorySkipUI();
    void ShowStorySkip(bool on);
    void SetWorldRaidSkipUI();
    void SetArenaMathingToggle();
    void OnClickChangeSkip();
    void OnClick_StoryLock();
    void OnClick_ChangeWorldRaidSkip();
    void OnClickArenaMatchingToggle();
    void SetGuide();
    void InitSymbolInfoTrigger();
    void InitCharacterStoryUI() {}

    // ---- start (UIFormation_Start.cpp) ----
    void OnBattleStart();
    // The friendly arena: joins the waiting list (asks first when the deck has room and units are left).
    void OnClick_JoinRelationRoom();
    void JoinRealationRoom();
    void BattleStart();
    void CautionUnitLack();
    void OnBattleStartAfter();
    // A start request was refused: the start may be pressed again.
    void RecvStartRefused();
    // The start replies of the request modes, each then entering the battle.
    void OnRecvBattleStart();
    void RecvSymbolDungeonStart(int32_t battleKey);
    void RecvWorldRaidStart(int32_t battleKey);
    void GuildRaidBattleStart(bool isEnter, int32_t battleKey);
    void RecvColosseumStart();
    void RecvEventArenaStart();
    void PvpMathingStart();

    // ---- derived from the request ----
    ::GameMode Mode() const;
    bool StartBtnOn() const;
    // No battle mode: the screen only edits a deck, with the unit filter.
    bool IsFilterOn() const { return Mode() == ::GameMode::None; }
    bool OnlyEditMode() const;
    bool EnableSkillSelect() const;
    bool IsSetCharacterStoryAiUnits() const;
    // The units the board shows: the character story's fixed team, else the working deck's.
    std::vector<std::shared_ptr<qoDB::UnitPosSlot>> ShownDeckUnits() const;
    bool EnableChangeSkill() const { return !IsSetCharacterStoryAiUnits(); }
    bool EnableUnEquipUnit() const { return !IsSetCharacterStoryAiUnits(); }
    bool IsFair() const;
    bool IsSpellLess() const;
    bool IsSymbolOpen() const { return _symbolMaxId > 0; }
    EUtil::SkillDeckType DungeonSymbol() const;

    // ---- state ----
    std::shared_ptr<qoDB::FormationInfo> info;
    std::shared_ptr<qoDB::UserDeckSlot> currentSlot;
    int32_t MaxUnitCount = 5;
    int32_t _skillMaxCount = 0;
    int32_t _symbolMaxId = 0;
    int32_t _needUnitCondition = 0;
    bool isOpenWorldMap = true;
    // False while the set-up builds the enemy: the stage adjustment needs both powers.
    bool curseOfCainSetting = false;
    bool storySkipShown = false;  // what the story skip toggle was last given
    bool isBattleStart = false;
    // A start request is on its way: a second press sends nothing until its reply refuses it.
    bool isStartPending = false;
    bool isTicketMode = false;
    int32_t ticketId = 0;
    int32_t chargeTicketId = 0;
    std::string notEnoughKey;
    bool isMakeTeamClick = true;
    bool _slotChange = false;
    bool isSlotChangeSkill = false;
    bool _isEdit = true;
    bool isSlotChange = false;
    bool isEquip = false;
    bool isEquipSkill = false;
    int32_t changeUnitId = 0;
    int32_t changeSkillId = 0;
    int32_t moveCenterOnUnitId = 0;  // a neighbour of a unit just placed, to centre on next
    int32_t nextCenterUnit = 0;      // the unit a replacement sent back to the list, marked on its redraw
    bool isStart = true;             // until the unit list has been centred once
    int32_t moveCenterOnSkillId = 0;  // a neighbour of a spell just placed, to centre on next
    bool isStartSkill = true;         // until the spell list has been centred once
    int32_t curClickIndex = 1;  // grid index of the centred unit card
    int32_t curClickIndexSkill = 1;
    std::vector<int32_t> longPos{1, 2, 3, 4, 5};
    std::vector<int32_t> nearPos{6, 7, 8, 9, 10};
    std::string loadTeamName;
    bool enemySkillShow = false;
    bool IsStatInfo = true;  // unit cards show their stat block
    // The enemy's spells with their grade, level and engrave, and the same as the slots show
    // them; built on the first showing and kept for the screen's life.
    std::vector<std::shared_ptr<qoDB::SkillPosSlot_AddGradeInfo>> EnemySkillList;
    std::vector<std::shared_ptr<qoDB::SkillPosSlot>> EnemySkillSlots;
    // The character story's fixed spells (its AI user's skill set): with their level and engrave,
    // and as the slots the spell row shows.
    std::vector<std::shared_ptr<qoDB::SkillPosSlot_AddGradeInfo>> CharStoryAiUserSkillList;
    std::vector<std::shared_ptr<qoDB::SkillPosSlot>> CharStoryAiUserSkillSlot;
    // The character story's fixed team: the records its slot cards show, and its AI user's
    // attack and health modifiers (1 without its row), which the detail popup is given too.
    std::vector<std::shared_ptr<qoDB::Unitinfo>> TempUnits;
    float TempUnitsModAp = 1.0f, TempUnitsModHp = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> MySlots_EmptyAble;  // one marker per board position
    engine::Ref<engine::GameObject> obj_ChargeTicketUse;
    engine::Ref<engine::ui::UISprite> spr_ChargeTicketUse;  // the charge ticket the start used
    engine::Ref<engine::GameObject> obj_MySymbolInfoPos, listItem_MySymbolInfo;
    // The unit and spell card templates, loaded on first use; every card of the screen is made
    // from them ("" while not loaded, or when the template is missing).
    std::string listItem_Ch, listItem_Skill;
    engine::Ref<engine::GameObject> com_RaidMonster, PopupWorldRaid_Relic, uGridRelic, PopupWorldRaid_Gimmick,
        uGridGimmick;

    std::vector<UIListItem_Slot*> chSlots;     // creation order 1, 6, 2, 7, ...
    std::vector<UIListItem_Slot*> skillSlots;  // index = position - 1
    std::vector<engine::Ref<engine::GameObject>> myFieldDeck;
    std::vector<engine::Ref<engine::GameObject>> mySlotDeck;
    std::vector<engine::Ref<engine::GameObject>> enemyFieldDeck;
    std::vector<engine::Ref<engine::GameObject>> SkillItems;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> SortList;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> SortBaseList;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> SortDeadList;  // fallen in the running daily dungeon
    std::vector<std::shared_ptr<qoDB::Skill>> SortSkills;
    std::vector<std::shared_ptr<qoDB::Skill>> SortSkillBaseList;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> mobUnitInfos;
    engine::Ref<engine::GameObject> centerObj;
    engine::Ref<engine::GameObject> centerObjSkill;
    engine::Ref<engine::GameObject> curClick_Ch;
    engine::Ref<engine::GameObject> curClick_Skill;

    // ---- scene references (built by the template) ----
    engine::Ref<engine::GameObject> grid_ChSlot, grid_Ch, grid_SkillSlot, grid_Skill;
    // The lists' centring: each sits on its list's grid and reports the card it centred.
    engine::Ref<UICenterOnChildEx> centerOnChildEx, centerOnChildExSkill;
    engine::Ref<engine::GameObject> EnemyPoints, obj_Pvp, obj_Chapter, uTitle;
    engine::Ref<engine::GameObject> obj_GuildRaidMonster, obj_GuildRaidLevel, obj_GuildRaidHp, obj_GuildRaidAp;
    engine::Ref<engine::ui::UITexture> tex_GuildRaidIcon;
    engine::Ref<engine::ui::UILabel> label_GuildRaidName, label_GuildRaidLevel, label_GuildRaidHp, label_GuildRaidAp;
    engine::Ref<engine::GameObject> Btn_Start, Btn_Start_Ticket, Btn_Start_Ticket_Count;
    // The friendly arena's way on: its waiting list.
    engine::Ref<engine::GameObject> Btn_JoinRelationRoom;
    engine::Ref<engine::GameObject> btn_MakeTeam, btn_SaveTeam, btn_CancelSaveTeam, obj_BtnAutoEquip;
    engine::Ref<engine::GameObject> obj_ListUnit, obj_ListSkill, com_StoryMode;
    engine::Ref<UIOneTotalToggle> totaltoggle_Unit;  // groups All, Job (1-5) and Rarity (1-4)
    // The switch of a drop-down filter list; none while the filter is the open row above.
    engine::Ref<engine::ui::UIToggle> togglePopupList;
    engine::Ref<engine::GameObject> obj_SkillLock, obj_SkillLock2, obj_SkillLockNoSpellArenaCondition,
        obj_SkillLock2_NoSpellArenaCondition;
    engine::Ref<engine::GameObject> toggleSet_Symbol, obj_SymbolDungeon;
    engine::Ref<engine::GameObject> obj_PlayCnt, obj_ChargeTicket, obj_NoChargeGoods;
    engine::Ref<engine::GameObject> label_MyBattlePower, label_EnemyBattlePower, uGold, uGem;
    engine::Ref<engine::ui::UITexture> tex_GameMode;
    engine::Ref<engine::GameObject> obj_HotTime, obj_HotTime2, obj_AlarmHand, btn_Resurrection;
    engine::Ref<engine::GameObject> btnCondition, btnConditionDesc, gWeeklyCondition, popup_ConditionDesc,
        grid_ConditionDesc, label_ConditionEmpty;
    std::vector<engine::Ref<engine::GameObject>> starCondition;
    engine::Ref<engine::GameObject> obj_BlessOfEve, obj_BlessOfEveInfo, label_BlessOfEveLevel, label_BlessOfEveDesc;
    engine::Ref<engine::GameObject> obj_CurseOfCain, obj_CurseOfCainInfo, label_CurseOfEveDesc;
    std::vector<engine::Ref<engine::GameObject>> tr_GimmickPos;  // one per board position of the enemy
    engine::Ref<engine::GameObject> obj_StorySkip, gStoryLock, obj_WorldRaidSkip, obj_ArenaMatchingToggle;
    engine::Ref<engine::ui::UIToggle> toggle_StorySkip, toggle_WorldRaidSkip, tg_ArenaMatchingToggle;
    engine::Ref<engine::GameObject> obj_FxActive, obj_FxArenaActive, trigger_MySymbolInfo;
    engine::Ref<engine::GameObject> btn_GuildwarTicketInfo, obj_GuildWarTicketInfo;
    // The guild war's defence deck: what the defence registration means.
    engine::Ref<engine::GameObject> btn_GuildBattleDefenseTooltip;
    engine::Ref<engine::GameObject> objs_EditMode, objs_ShowMode, obj_FilterOpen;
    std::vector<engine::Ref<engine::ui::TweenPosition>> anims_EditMode, anims_ShowMode;
    float btnAniStartPosY = -30.0f;  // the row stays on screen (and pressable) while it rises
    float moveAniStartPosX = -500.0f;
    engine::Ref<engine::GameObject> btn_AutoFormation, btn_LoadTeam, btn_ExportTeam, btn_EnemySkillShow;
    // The anchors the tutorial's pointer shows: the two lists' centres and the two teams.
    engine::Ref<engine::GameObject> tr_SkillCenter, tr_SlotCenter, tr_MyTeamCenter, tr_EnemyTeamCenter;
    // The stage's win condition, as the template writes it.
    engine::Ref<engine::GameObject> label_WinCondition;
    // The world raid's panel (boss, relics, gimmicks), the friendly arena's panel in place of the
    // stage story, and the stage panel's story button.
    engine::Ref<engine::GameObject> obj_WorldRaid, obj_RelationArena, btn_Story;
    // The name of the saved team being imported, over the board.
    engine::Ref<engine::GameObject> obj_TeamName;
    // The spell lock's reason while spells are not open yet: its title and the two info lines.
    engine::Ref<engine::GameObject> obj_SkillLockContentOpen, label_SkillLockTitle, label_SkillLockInfo,
        label_SkillLockInfo2;
    // The dungeon symbol's icons (one per symbol index), the symbol toggles' packed places, and
    // the own symbol and spells, hidden while the enemy's spells are shown.
    std::vector<engine::Ref<engine::GameObject>> obj_SymbolDungeonIcons, toggleSetSymbolPos, obj_MySymbolAndSpell;
    // The enemy spells switch: the enemy's symbol, the lock while spells are closed, the switch's
    // collider and its two faces.
    engine::Ref<engine::ui::UITexture> tex_EnemySymbol;
    engine::Ref<engine::GameObject> label_EnemySymbol, obj_LockShowEnemySkill, col_EnemySkillShowBtn;
    engine::Ref<engine::ui::UIToggledObjects> toggled_EnemySkillShow;
    // The ticket counter, and the guild war's ticket count with its picture.
    engine::Ref<UIGoodsComponent> com_UIGoods;
    engine::Ref<engine::GameObject> label_NoChargeGoods;
    engine::Ref<engine::ui::UISprite> spr_NoChargeGoods;

private:
    engine::Routine ChangeChSlots();
    engine::Routine ChangeSkillSlots();
    engine::Routine FillSkillSlots(std::vector<std::shared_ptr<qoDB::SkillPosSlot>> slots, bool mine);
    engine::Routine OnEquipSlot_Skill(int32_t skillID, int32_t equipSlot, engine::Ref<engine::GameObject> dragItem);
    engine::Routine MoveOnCenterItemSkill(int32_t skillId);

public:
    // Centres the unit list on a unit after a short wait (the tutorial's pointer follows it).
    engine::Routine MoveOnCenterItem(int32_t unitId);

private:
    // A unit card of the board or the list, filled from the record (the player's record of the unit
    // when none is given). mine false: not the player's unit (the story's own team, an enemy); an
    // enemy card's tap shows the enemy. A board card set up with the deck draws without the
    // enemy's AI; one placed by the player (placed) with it, as the list's cards do.
    UIListItem_Ch_S* MakeUnitCard(engine::GameObject* parent, int32_t unitId, bool slotCard,
                                  std::shared_ptr<qoDB::Unitinfo> record = {}, bool mine = true,
                                  bool enemy = false, float modAp = 1.0f, float modHp = 1.0f, bool placed = false);
    // Fills an existing unit card with a unit, as MakeUnitCard does (its taps stay bound).
    void BindUnitCard(UIListItem_Ch_S* card, int32_t unitId, bool slotCard,
                      std::shared_ptr<qoDB::Unitinfo> record = {}, bool mine = true, bool enemy = false,
                      float modAp = 1.0f, float modHp = 1.0f, bool placed = false);
    // A list card's marks for its unit: in the deck, draggable, fallen in the daily dungeon.
    void SetListCard(UIListItem_Ch_S& card, const qoDB::Unitinfo& unit);
    // A spell card of the record (found by id when none is given: the fair arena's, the player's,
    // or the table's spell not owned). upgradeArrow: the card may show its upgrade arrow (the
    // player's own spells).
    FormationDeckCard* MakeSkillCard(engine::GameObject* parent, int32_t skillId, bool slotCard,
                                     std::shared_ptr<qoDB::Skill> record = {}, bool upgradeArrow = true);
    std::shared_ptr<qoDB::Skill> FindSkillRecord(int32_t skillId) const;
    // The player's record of the unit, or the fair arena's one in the fair arena; none without one.
    std::shared_ptr<qoDB::Unitinfo> FindUnitRecord(int32_t unitId) const;
    void SetShown(engine::GameObject* go, bool show) const;
    // The boss panel's icon (the unit icon with "_S") and name.
    void ShowBossIconAndName(int32_t monsterId);
    void DirectStart(const FormationLinks::Start& start);
    bool SendStartRequest(const std::string& event, int32_t a, int32_t b, int32_t c, int64_t id);
    int32_t TicketNeed() const;
};
