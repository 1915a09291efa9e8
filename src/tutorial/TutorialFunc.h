// Named tutorial targets: a step names a control of another screen by an AlarmPosition value and
// an integer that picks among like controls (a row, a card, a block). Each screen registers the
// targets it shows, in its own file; TutorialFunc resolves a pair to the control's object and
// its position, and keeps the last target of each pointer shape. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "enums/UiEnums.h"
#include "engine/Math.h"
#include "tutorial/UITutorial.h"

namespace engine {
class GameObject;
}

namespace Tutorial {

// Every control a step can point at, by the screen that shows it (the value is the template's
// number). Two names share 5511: the mayhem formation and its buff are one control.
enum class AlarmPosition : int32_t {
    // Special targets
    None = -1,
    Custom = 0,
    Block = 10,
    MyUnit = 15,

    // Battle HUD
    TurnEndAlarm = 20,
    TurnEndButton = 30,
    SkillCard = 40,
    Score = 50,
    MySP = 60,
    SpeedBtn = 64,
    AutoBtn = 65,
    SelectedChar_Class = 66,
    SelectedChar_Skill = 67,
    Use_UnitSkill_Point = 68,
    MagneticField_Point = 69,
    GoToLobbyButton = 70,
    Ingame_CounterPoint = 71,
    Battle_MySpPoint = 2600,

    // Lobby HUD and its menus
    DirecionBoxCloseButton = 110,
    FormationButton = 220,
    GachaButton = 230,
    SubMenuToggle = 240,
    SubMenu_Item = 241,
    GachaFirstThirdBox = 510,
    AdventureModeBtn = 2000,
    Adventure_NextChaper_Open = 2001,
    UILobby_Treasure = 2200,
    UILobby_Treasure_Upgrade = 2201,
    UILobby_Profile = 2220,
    UILobby_WaitRoom = 2400,
    UILobby_Outdoor = 2510,
    UILobby_Outdoor_PVP = 2520,
    UILobby_Collection = 2530,
    UILobby_Manufacture = 3000,
    UILobby_Manufacture_Btn_Click = 3020,
    UILobby_GuideQuest = 3200,
    UILobby_Gacha = 3300,
    UILobby_Hamburger = 3500,
    UILobby_Hamburger_InventoryEnter = 3510,
    UILobby_Hambuerger_Making = 3520,
    UILobby_GuildEnter = 3610,
    UIAltar_Open = 4500,
    UIDispatch_Open = 4710,
    UILobby_MissionOfGod = 4810,
    UILobby_Contract = 5000,
    UIWorldMap = 5200,
    UILobby_Event = 5600,

    // Adventure panel
    StoryModeButton = 310,

    // Tutorial overlay
    MakeButton = 610,

    // Formation screen
    UITicket_Formation = 150,
    UIFormation_AutoEquip = 480,
    UIFormation_MakeTeam = 490,
    UIFormation_MakeTeamCancel = 491,
    UIFormation_SkillSymbolToggle = 2100,
    UIFormation_SkillSymbolFirst = 2101,
    UIFormation_Start = 2110,
    UIFormation_SkillCenter = 2120,
    UIFormation_FormationCenter = 2130,
    UIFormation_Unit = 2140,
    UIFormation_TeamSave = 2150,
    UIFormation_MyTeam = 2160,
    UIFormation_EnemyTeam = 2161,
    UIFormation_MySlot_ConfirmGachaChar = 2162,
    UIFormation_WinCondition = 2800,
    UIMayhem_Formation = 5511,
    UIMayhem_Formation_Buff = 5511,

    // Inventory and equipment
    EquipItem = 710,
    EquipItem_Subtract = 720,
    EquipItem_Enforce = 730,
    EquipItem_Equip = 740,
    EquipItem_EquipPopup_Ch = 750,
    EquipItem_EquipPopup_Equip = 760,
    UIItemInfo_Reinforce = 2360,
    UIReinforceUpgradePopup_ReinforceButton = 2380,
    UIInventory_EquipTab = 3900,
    UIInventory_InventoryItem2 = 3910,
    UIInveotory_InventoryItem = 3920,
    UIEquipInfo_UpgradeBtn = 3930,
    UIReinforceUpgrade_CurrencyItem = 4010,
    UIReinforceUpgrade_UpgradeBtn = 4020,
    UIReinforceUpgrade_EquipBonus = 4030,
    UIMakingPopup_Tab = 4105,
    UIMakingPopup_ItemEquip = 4110,
    UIMakingPopup_Currency = 4120,
    UIMakingPopup_MakingBtn = 4130,
    UIMakingPopup_OtherTab = 4140,
    UIAltarEquip_ReinforceAttackItem = 4900,
    UIAltarEquip_ToggleBtnFromValue = 4910,
    UIAltarEquip_ComposeMainItem = 4950,
    UIAltarEquip_ComposeStonePos = 4951,
    UIAltarEquip_ComposeMaterials = 4952,

    // Lobby treasure box popups
    UILobby_Treasure_Receive = 2210,
    UILobby_Treasure_UpgradeBtn = 2211,
    UILobby_Treasure_Rewards = 2212,
    UILobby_Treasure_UpgradePopupMissions = 2213,
    UILobby_Treasure_UpgradePopupRewards = 2214,
    UILobby_Treasure_UpgradePopupClose = 2215,
    UILobby_Treasure_UpgradePopupUpgrade = 2216,

    // Unit detail and unit lists
    ChUpgradeClose = 910,
    UIChInfo_EquipAttack = 2320,
    UIChInfo_EquipAttackItem = 2321,
    UIChInfo_EquipAttack_Equip = 2330,
    UIChInfo_AttackInfo = 2340,
    UIChInfo_Upgrade = 2350,
    UIWaitRoom_Unit = 2410,
    UIWaitRoom_UnitLevelUp = 2420,
    UIWaitRoom_UnitLevelUp_Confirm = 2430,
    UIUnitList_List = 2560,
    UIChUpgrade_GradeUI = 3705,
    UIChUpgrade_SkillLevel = 3710,
    UIChUpgrade_UpgradeBtn = 3720,

    // Profile
    UIProfile_NicknameChange = 2590,
    UIProfile_NicknameChangeTextBar = 2591,

    // PvE lists and dungeons
    UIDungeon_List = 2550,
    UIOutdoor_PVPList = 2570,
    UIDailyDungeon_Reward = 2580,
    UIDailyDungeon_StageInfo = 2581,
    UIDailyDungeon_BattleStart = 2582,
    UIDailyDungeon_StageBuff = 2583,
    UIDailyDungeon_CoinReward = 2584,
    UIWeeklyDungeon_Reward = 2585,
    UIWeeklyDungeon_BattleStart = 2586,
    UITower_FloorTower = 4410,
    UITower_RewardGrid = 4420,
    UITower_BattleReady = 4430,
    UIDispatch_Map = 4720,
    UIDispatch_QuestList = 4730,
    UIDispatch_QuestOne = 4740,
    UIDispatchDetail_Unit = 4750,
    UIDispatchDetail_Reward = 4760,
    UIDispatchDetail_AutoBtn = 4770,
    UISweepPopup = 5400,
    UISymbolTowerEnter_List = 5701,
    UISymbolTower_ChallengeInfo = 5702,
    UISymbolTower_TowerList = 5703,

    // Character story
    UIStoryMode_StoryList = 2700,
    UIStoryMode_StoryMode = 2710,
    UIStoryMode_EnterCondition = 2720,
    UIStoryMode_EnterStory = 2760,

    // World map
    UIWorldMap_Chapter = 5201,
    UIWorldMap_Stage = 5202,
    UIWorldMap_Start = 5203,
    UIWorldMap_Ticket = 5204,
    UIWorldMap_Reward = 5205,
    UIWorldMap_HardModeStar = 5206,

    // Collection
    UICollection_SelectCollection = 2900,
    UICollection_Detail = 2910,
    UICollection_BattleStart = 2920,
    UICollection_RewardGet_Confirm = 2930,

    // Arenas
    UIArena_Pvp = 3100,
    UIFairArena_Tier = 4210,
    UIFairArena_BattleReadyBtn = 4220,
    UIHighArena_Tier = 4310,
    UIHighArena_BattleReadyBtn = 4320,
    UIHighArena_Ranking = 4330,
    UIHighArena_DailyReward = 4340,
    UIColosseum_DeckList = 4610,
    UIColosseum_DefenseDeck = 4620,
    UIMayhem = 5500,
    UIMayhem_Deck = 5501,
    UIMayhem_Buff = 5502,
    UIMayhem_TimeReward = 5503,
    UIMayhem_BattleReady = 5504,

    // Seven-day guide
    UIGuideQuest_FirstQuestName = 3210,
    UIGuideQuest_Day2Button = 3220,
    UIGuideQuest_FirstDayReward = 3230,
    UIGuideQuest_FinalReward = 3240,
    UIGuideQuest_MissionGo = 3250,

    // Summon
    UISummon_TutorialItem = 3310,
    UISummon_ConfirmedGacha = 3320,
    UISummon_Exit = 3330,

    // Guild search
    UIGuild_ListCenter = 3620,
    UIGuild_Update = 3630,
    UIGuild_MakeGuild = 3640,

    // Spells
    UISpellInfo_Symbol = 3810,
    UISpellInfo_SpellItem = 3820,
    UISpellInfo_Rarity = 3830,
    UISpellInfo_SpellList = 3831,
    UISpellInfo_SpellLevelup = 3832,
    UISpellInfo_SpellLevelupCom = 3833,
    UISpellInfo_Imprinting_Btn = 3840,
    UISpellInfo_ImprintingInfo = 3850,
    UISpellInfo_Imprinting_InBtn = 3860,

    // Altars
    UIAltar_Open_2 = 4501,
    UIAltar_Change = 4510,
    UIAltar_Synthetic = 4520,
    UIAltar_Synthetic_MainUnit = 4521,
    UIAltar_Synthetic_ResultUnit = 4522,
    UIAltar_Synthetic_Free = 4523,
    UIAltar_Extraction = 4530,
    UIAltar_Alchemy = 5300,
    UIAltar_Alchemy_Btn = 5301,
    UIAltarSpell_Synthetic = 4540,
    UIAltarSpell_Extraction = 4550,
    UIAltarSpell_Disassemble = 4560,

    // Missions of the gods
    UIMissionOfGod_LeftReward = 4820,
    UIMissionOfGod_SubMission = 4830,
    UIMissionOfGod_TopItemFromValue = 4840,
    UIMissionOfGod_SubMissionItemFromValue = 4850,

    // Contract attendance
    UIContract_Info = 5010,

    // Battle result
    UIBattleResult_LoseChLvUp = 5100,
    UIBattleResult_LoseSpellUp = 5101,
    UIBattleResult_LoseEquipUp = 5102,
    UIBattleResult_ListItem_FromItemId = 5103,

    // Events
    UILobby_Event_SpecialTimeMission_Reward = 5601,
    UILobby_Event_SpecialTimeMission_Time = 5602,
    UILobby_Event_SpecialTimeMission_ReceiveBtn = 5603,
};

using EUtil::Tutorial_SetUIType;
using EUtil::Tutorial_TargetUI;

// A step's pending list arrangement; the screen that applies it clears it.
struct TutorialUISetInfo {
    Tutorial_TargetUI TargetUI = Tutorial_TargetUI::UIUnitList;
    int32_t TargetValue = 0, SubValue1 = 0, SubValue2 = 0;
    Tutorial_SetUIType SetUIType = Tutorial_SetUIType::Sort;
};

class TutorialFunc {
public:
    // The control of the target for `value`, or nullptr when the screen does not show it.
    using Resolver = std::function<engine::GameObject*(int32_t value)>;

    static bool posCheck;
    static std::map<Alarm, AlarmPosition>& LatestAlarm();

    // A screen's target; a later registration of the same value replaces the earlier one.
    static void RegisterTarget(AlarmPosition pos, Resolver resolver);
    static bool HasTarget(AlarmPosition pos);
    // A target that is not a control of the interface (a block of the board): where it shows in
    // the interface's world, or nothing when it does not show. Asked before the object's position.
    using PointResolver = std::function<std::optional<engine::Vector3>(int32_t value)>;
    static void RegisterTargetPoint(AlarmPosition pos, PointResolver resolver);

    // The target's object, or nullptr (an unregistered target is logged once).
    static engine::GameObject* GetAlarmTransform(AlarmPosition pos, int32_t value);
    // The target's world position; posCheck tells whether it was found (zero when not).
    static engine::Vector3 GetAlarmPosition(AlarmPosition pos, int32_t value);

    // Targets the game names but no screen shows: they resolve to nothing, quietly.
    static bool ResolvesToNothing(AlarmPosition pos);

    // A target whose own action is not a plain press of its button (a toggle set, a request, a
    // list row entered by `value`); its screen registers it beside the target.
    using Action = std::function<void(int32_t value)>;
    static void RegisterAction(AlarmPosition pos, Action action);

    // Performs the target's own action: its registered action, else a press of its button (on
    // it, else the first among its children); a target without either is logged.
    static void AlarmClickNext(AlarmPosition pos, int32_t value);

    // The pending arrangement; read only while a tutorial runs.
    static std::optional<TutorialUISetInfo> SetInfo;
    static bool IsTutoUISetInfo(Tutorial_TargetUI ui, Tutorial_SetUIType setUIType);

    // For the screens' resolvers: the first shown descendant of `root` (breadth first) with the
    // name; `root` itself when the name is empty; nullptr without `root` or such a child.
    static engine::GameObject* ShownChild(engine::GameObject* root, std::string_view name);
    // The shown rows of a list: the children of `grid` that are shown, in order; row `index`
    // of them, or nullptr.
    static engine::GameObject* ShownRow(engine::GameObject* grid, int32_t index);
    // Row `index` of a screen's list of rows (references), or nullptr.
    template <class Rows>
    static auto RowAt(const Rows& rows, int32_t index) -> decltype(rows.front().get()) {
        return index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)].get() : nullptr;
    }

    static bool IsLatestAlarmPos(Alarm alarm, AlarmPosition pos);
    static void AddLatestAlarmPos(Alarm alarm, AlarmPosition pos);
};

}  // namespace Tutorial
