// Every control a tutorial step can name has the screen that resolves it: each value is either
// registered by its screen or one the game shows nowhere, no target resolves while its screen is
// closed, and the lobby HUD's and the battle options bar's targets resolve on the open screens.
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattleOption_Acting.h"
#include "engine/GameObject.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/units/UIUnitList.h"
#include "engine/ui/UIInput.h"
#include "net/SocketManager.h"
#include "state/BattleStartRecords.h"
#include "state/UserDeckSlot.h"
#include "tutorial/TutorialFunc.h"

namespace tutorial_target_screens_test {

namespace {

using P = Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Every value a step can name, by the screen that shows it.
const std::vector<std::pair<const char*, std::vector<P>>>& TargetsByScreen() {
    // Built once, on the first call, and shared by the tests that walk it. The labels mostly serve
    // failure messages, but "lobby HUD" is also a key: the test that opens every lobby content
    // picks its group by that exact text, so a renamed label would leave that test with nothing to
    // check. A value added here also changes the distinct count expected by the first test.
    static const std::vector<std::pair<const char*, std::vector<P>>> targets = {
    {"special", {
        P::None, P::Custom, P::Block, P::MyUnit,
    }},
    {"battle HUD", {
        P::TurnEndAlarm, P::TurnEndButton, P::SkillCard, P::Score, P::MySP, P::SpeedBtn, P::AutoBtn, P::SelectedChar_Class,
        P::SelectedChar_Skill, P::Use_UnitSkill_Point, P::MagneticField_Point, P::GoToLobbyButton, P::Ingame_CounterPoint,
        P::Battle_MySpPoint,
    }},
    {"lobby HUD", {
        P::DirecionBoxCloseButton, P::FormationButton, P::GachaButton, P::SubMenuToggle, P::SubMenu_Item, P::GachaFirstThirdBox,
        P::AdventureModeBtn, P::Adventure_NextChaper_Open, P::UILobby_Treasure, P::UILobby_Treasure_Upgrade, P::UILobby_Profile,
        P::UILobby_WaitRoom, P::UILobby_Outdoor, P::UILobby_Outdoor_PVP, P::UILobby_Collection, P::UILobby_Manufacture,
        P::UILobby_Manufacture_Btn_Click, P::UILobby_GuideQuest, P::UILobby_Gacha, P::UILobby_Hamburger, P::UILobby_Hamburger_InventoryEnter,
        P::UILobby_Hambuerger_Making, P::UILobby_GuildEnter, P::UIAltar_Open, P::UIDispatch_Open, P::UILobby_MissionOfGod,
        P::UILobby_Contract, P::UIWorldMap, P::UILobby_Event,
    }},
    {"adventure panel", {
        P::StoryModeButton,
    }},
    {"tutorial overlay", {
        P::MakeButton,
    }},
    {"formation", {
        P::UITicket_Formation, P::UIFormation_AutoEquip, P::UIFormation_MakeTeam, P::UIFormation_MakeTeamCancel,
        P::UIFormation_SkillSymbolToggle, P::UIFormation_SkillSymbolFirst, P::UIFormation_Start, P::UIFormation_SkillCenter,
        P::UIFormation_FormationCenter, P::UIFormation_Unit, P::UIFormation_TeamSave, P::UIFormation_MyTeam, P::UIFormation_EnemyTeam,
        P::UIFormation_MySlot_ConfirmGachaChar, P::UIFormation_WinCondition, P::UIMayhem_Formation, P::UIMayhem_Formation_Buff,
    }},
    {"inventory and equipment", {
        P::EquipItem, P::EquipItem_Subtract, P::EquipItem_Enforce, P::EquipItem_Equip, P::EquipItem_EquipPopup_Ch,
        P::EquipItem_EquipPopup_Equip, P::UIItemInfo_Reinforce, P::UIReinforceUpgradePopup_ReinforceButton, P::UIInventory_EquipTab,
        P::UIInventory_InventoryItem2, P::UIInveotory_InventoryItem, P::UIEquipInfo_UpgradeBtn, P::UIReinforceUpgrade_CurrencyItem,
        P::UIReinforceUpgrade_UpgradeBtn, P::UIReinforceUpgrade_EquipBonus, P::UIMakingPopup_Tab, P::UIMakingPopup_ItemEquip,
        P::UIMakingPopup_Currency, P::UIMakingPopup_MakingBtn, P::UIMakingPopup_OtherTab, P::UIAltarEquip_ReinforceAttackItem,
        P::UIAltarEquip_ToggleBtnFromValue, P::UIAltarEquip_ComposeMainItem, P::UIAltarEquip_ComposeStonePos,
        P::UIAltarEquip_ComposeMaterials,
    }},
    {"treasure box popups", {
        P::UILobby_Treasure_Receive, P::UILobby_Treasure_UpgradeBtn, P::UILobby_Treasure_Rewards, P::UILobby_Treasure_UpgradePopupMissions,
        P::UILobby_Treasure_UpgradePopupRewards, P::UILobby_Treasure_UpgradePopupClose, P::UILobby_Treasure_UpgradePopupUpgrade,
    }},
    {"unit detail and lists", {
        P::ChUpgradeClose, P::UIChInfo_EquipAttack, P::UIChInfo_EquipAttackItem, P::UIChInfo_EquipAttack_Equip,
        P::UIChInfo_AttackInfo, P::UIChInfo_Upgrade, P::UIWaitRoom_Unit, P::UIWaitRoom_UnitLevelUp, P::UIWaitRoom_UnitLevelUp_Confirm,
        P::UIUnitList_List, P::UIChUpgrade_GradeUI, P::UIChUpgrade_SkillLevel, P::UIChUpgrade_UpgradeBtn,
    }},
    {"profile", {
        P::UIProfile_NicknameChange, P::UIProfile_NicknameChangeTextBar,
    }},
    {"PvE lists and dungeons", {
        P::UIDungeon_List, P::UIOutdoor_PVPList, P::UIDailyDungeon_Reward, P::UIDailyDungeon_StageInfo, P::UIDailyDungeon_BattleStart,
        P::UIDailyDungeon_StageBuff, P::UIDailyDungeon_CoinReward, P::UIWeeklyDungeon_Reward, P::UIWeeklyDungeon_BattleStart,
        P::UITower_FloorTower, P::UITower_RewardGrid, P::UITower_BattleReady, P::UIDispatch_Map, P::UIDispatch_QuestList,
        P::UIDispatch_QuestOne, P::UIDispatchDetail_Unit, P::UIDispatchDetail_Reward, P::UIDispatchDetail_AutoBtn,
        P::UISweepPopup, P::UISymbolTowerEnter_List, P::UISymbolTower_ChallengeInfo, P::UISymbolTower_TowerList,
    }},
    {"character story", {
        P::UIStoryMode_StoryList, P::UIStoryMode_StoryMode, P::UIStoryMode_EnterCondition, P::UIStoryMode_EnterStory,
    }},
    {"world map", {
        P::UIWorldMap_Chapter, P::UIWorldMap_Stage, P::UIWorldMap_Start, P::UIWorldMap_Ticket, P::UIWorldMap_Reward,
        P::UIWorldMap_HardModeStar,
    }},
    {"collection", {
        P::UICollection_SelectCollection, P::UICollection_Detail, P::UICollection_BattleStart, P::UICollection_RewardGet_Confirm,
    }},
    {"arenas", {
        P::UIArena_Pvp, P::UIFairArena_Tier, P::UIFairArena_BattleReadyBtn, P::UIHighArena_Tier, P::UIHighArena_BattleReadyBtn,
        P::UIHighArena_Ranking, P::UIHighArena_DailyReward, P::UIColosseum_DeckList, P::UIColosseum_DefenseDeck,
        P::UIMayhem, P::UIMayhem_Deck, P::UIMayhem_Buff, P::UIMayhem_TimeReward, P::UIMayhem_BattleReady,
    }},
    {"seven-day guide", {
        P::UIGuideQuest_FirstQuestName, P::UIGuideQuest_Day2Button, P::UIGuideQuest_FirstDayReward, P::UIGuideQuest_FinalReward,
        P::UIGuideQuest_MissionGo,
    }},
    {"summon", {
        P::UISummon_TutorialItem, P::UISummon_ConfirmedGacha, P::UISummon_Exit,
    }},
    {"guild search", {
        P::UIGuild_ListCenter, P::UIGuild_Update, P::UIGuild_MakeGuild,
    }},
    {"spells", {
        P::UISpellInfo_Symbol, P::UISpellInfo_SpellItem, P::UISpellInfo_Rarity, P::UISpellInfo_SpellList, P::UISpellInfo_SpellLevelup,
        P::UISpellInfo_SpellLevelupCom, P::UISpellInfo_Imprinting_Btn, P::UISpellInfo_ImprintingInfo, P::UISpellInfo_Imprinting_InBtn,
    }},
    {"altars", {
        P::UIAltar_Open_2, P::UIAltar_Change, P::UIAltar_Synthetic, P::UIAltar_Synthetic_MainUnit, P::UIAltar_Synthetic_ResultUnit,
        P::UIAltar_Synthetic_Free, P::UIAltar_Extraction, P::UIAltar_Alchemy, P::UIAltar_Alchemy_Btn, P::UIAltarSpell_Synthetic,
        P::UIAltarSpell_Extraction, P::UIAltarSpell_Disassemble,
    }},
    {"missions of the gods", {
        P::UIMissionOfGod_LeftReward, P::UIMissionOfGod_SubMission, P::UIMissionOfGod_TopItemFromValue, P::UIMissionOfGod_SubMissionItemFromValue,
    }},
    {"contract attendance", {
        P::UIContract_Info,
    }},
    {"battle result", {
        P::UIBattleResult_LoseChLvUp, P::UIBattleResult_LoseSpellUp, P::UIBattleResult_LoseEquipUp, P::UIBattleResult_ListItem_FromItemId,
    }},
    {"events", {
        P::UILobby_Event_SpecialTimeMission_Reward, P::UILobby_Event_SpecialTimeMission_Time, P::UILobby_Event_SpecialTimeMission_ReceiveBtn,
    }},
    };
    return targets;
}

class TutorialTargetScreensTest : public TutorialTest {};

// No screen is opened here, so each value must be accounted for and still give no object. A value
// passes the first check in one of two ways: a screen registered a resolver for it, or it is
// listed as resolving to nothing.
TEST_F(TutorialTargetScreensTest, EveryValueHasItsScreenAndNoneResolvesWhileItsScreenIsClosed) {
    std::set<int32_t> seen;
    for (const auto& [screen, targets] : TargetsByScreen())
        for (P pos : targets) {
            // Collected as numbers, so two names with the same value count once in the final
            // check.
            seen.insert(static_cast<int32_t>(pos));
            EXPECT_TRUE(TutorialFunc::HasTarget(pos) || TutorialFunc::ResolvesToNothing(pos))
                << screen << ": no screen resolves " << static_cast<int32_t>(pos);
            EXPECT_EQ(TutorialFunc::GetAlarmTransform(pos, 0), nullptr) << screen << ": " << static_cast<int32_t>(pos);
            // These two are held to the object check above only; the position checks below leave
            // them out.
            if (pos == P::Block || pos == P::MyUnit) continue;
            // GetAlarmPosition reports through two channels: the returned vector and the static
            // posCheck. The zero vector alone could also be a real target at the origin, so
            // posCheck is what tells a miss. Each call sets it anew, so it has to be read before
            // the next one.
            const engine::Vector3 at = TutorialFunc::GetAlarmPosition(pos, 0);
            EXPECT_FALSE(TutorialFunc::posCheck) << screen << ": " << static_cast<int32_t>(pos);
            EXPECT_EQ(at, engine::Vector3{}) << screen << ": " << static_cast<int32_t>(pos);
        }
    // Guards the table's completeness: 207 names with one shared value leave 206 distinct numbers.
    // A name dropped from the table, or a second pair that shares a value, makes the count differ.
    EXPECT_EQ(seen.size(), 206u) << "207 names, two of them sharing the mayhem formation's value";
}

TEST_F(TutorialTargetScreensTest, TheLobbyHudsTargetsResolveOnTheOpenLobby) {
    ASSERT_TRUE(UIHud_Lobby::SetUpLobbyScene());
    Frame();
    // Two targets may share a control: AdventureModeBtn and UIWorldMap both give Btn_MapOpen,
    // although a press on the first goes to the story formation, as a later test checks.
    const std::pair<P, const char*> targets[] = {
        {P::AdventureModeBtn, "Btn_MapOpen"}, {P::UIWorldMap, "Btn_MapOpen"},  {P::FormationButton, "Btn_Formation"},
        {P::GachaButton, "Btn_Gacha"},        {P::SubMenuToggle, "Menu_Group"}, {P::SubMenu_Item, "Btn_Inven"},
    };
    for (const auto& [pos, name] : targets) {
        engine::GameObject* go = TutorialFunc::GetAlarmTransform(pos, 0);
        // An assertion rather than an expectation, because the next line reads the object's name.
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->name(), name);
        // The position itself depends on the layout and is dropped; the call is made for the
        // posCheck it leaves behind.
        TutorialFunc::GetAlarmPosition(pos, 0);
        EXPECT_TRUE(TutorialFunc::posCheck) << name;
    }
    // A content button points at its open face only: a locked content shows no target.
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    // Only the profile's lock is tried. Its open face is hidden, the target must vanish, then the
    // face is shown again and the target must be that very object, not its parent or the lock.
    for (const auto& lock : hud->Locks.Components) {
        if (lock->Contents != EUtil::UserContents::Profile) continue;
        lock->UnLock->SetActive(false);
        EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UILobby_Profile, 0), nullptr);
        lock->UnLock->SetActive(true);
        engine::GameObject* open = TutorialFunc::GetAlarmTransform(P::UILobby_Profile, 0);
        EXPECT_EQ(open, lock->UnLock.get());
    }
}

// With every content open, each lobby target resolves to a control of the lobby that is shown.
TEST_F(TutorialTargetScreensTest, EveryLobbyTargetResolvesWithItsContentOpen) {
    // The scene alone is not enough for this test: contents may be locked or hidden for the
    // fixture's player, so the lines below switch on what the targets point at before any of them
    // is asked for.
    ASSERT_TRUE(UIHud_Lobby::SetUpLobbyScene());
    Frame();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    // The contract's button shows only while the player holds a contract.
    for (const auto& lock : hud->Locks.Components) {
        // Both levels are needed, since the final check is on activeInHierarchy: an open face
        // under a hidden button would still count as not shown. A lock may have no open face,
        // hence the null check.
        lock->gameObject()->SetActive(true);
        if (lock->UnLock) lock->UnLock->SetActive(true);
    }
    // Hidden on a fresh lobby, as the next-chapter test asserts, so it is shown by hand here.
    hud->obj_NextChapter->SetActive(true);
    if (hud->obj_GuildeMission) hud->obj_GuildeMission->SetActive(true);
    Frame();
    for (const auto& [screen, targets] : TargetsByScreen()) {
        if (std::string_view(screen) != "lobby HUD") continue;
        for (P pos : targets) {
            // Values that resolve to nothing are passed over, as the first test already accounts
            // for them. GachaFirstThirdBox is such a case: it gives null even on the open lobby,
            // so the checks below could not hold for it.
            if (TutorialFunc::ResolvesToNothing(pos) || !TutorialFunc::HasTarget(pos)) continue;
            engine::GameObject* go = TutorialFunc::GetAlarmTransform(pos, 0);
            TutorialFunc::GetAlarmPosition(pos, 0);
            EXPECT_TRUE(TutorialFunc::posCheck) << static_cast<int32_t>(pos);
            // activeInHierarchy also covers the parents, so a control that is active itself but
            // sits under a hidden panel fails here.
            EXPECT_TRUE(go && go->activeInHierarchy()) << static_cast<int32_t>(pos);
        }
    }
}

// Popups of the lobby that open on their own: each target resolves to a shown control while its
// popup is open, and to nothing once it closes.
TEST_F(TutorialTargetScreensTest, ThePopupsTargetsResolveWhileTheyAreOpen) {
    // Pairs a target with the way to open (true) and close (false) its popup. The member is a
    // plain function pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        P pos;
        void (*open)(bool);
    };
    // The nickname popup is opened through Open with a number, while the other two take the flag
    // directly. Each case is closed again before the next one opens, so a target cannot be
    // answered by the popup of an earlier case.
    const Case cases[] = {
        {P::UIProfile_NicknameChange, [](bool on) { UIUserInfoPopup::SetActive(on); }},
        {P::UIProfile_NicknameChangeTextBar, [](bool on) { on ? UINicknameChangePopup::Open(100) : UINicknameChangePopup::SetActive(false); }},
        {P::MakeButton, [](bool on) { Tutorial::UITutorial::SetActive(on); }},
    };
    for (const Case& c : cases) {
        c.open(true);
        // Opening and closing each get two frames to take effect before the target is asked for.
        RunFrames(2);
        engine::GameObject* go = TutorialFunc::GetAlarmTransform(c.pos, 0);
        TutorialFunc::GetAlarmPosition(c.pos, 0);
        EXPECT_TRUE(TutorialFunc::posCheck) << static_cast<int32_t>(c.pos);
        EXPECT_TRUE(go && go->activeInHierarchy()) << static_cast<int32_t>(c.pos);
        c.open(false);
        RunFrames(2);
        // The object found above must not be given out again: after the close the resolver has to
        // answer null, not a control of the closed popup.
        EXPECT_EQ(TutorialFunc::GetAlarmTransform(c.pos, 0), nullptr) << static_cast<int32_t>(c.pos);
    }
}

// The first summon box shows no target of its own; its press is the bottom bar's summon, which
// asks for the summon list as the summon button's press does.
TEST_F(TutorialTargetScreensTest, TheFirstSummonBoxPressIsTheSummonButtons) {
    // The test never connects this socket, so what a press sends can be read from savedEmits
    // instead of needing a server.
    auto* socket = managers->AddComponent<SocketManager>();
    ASSERT_TRUE(UIHud_Lobby::SetUpLobbyScene());
    Frame();
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::GachaFirstThirdBox, 0), nullptr);
    for (P pos : {P::GachaButton, P::GachaFirstThirdBox}) {
        // Emptied before each press; otherwise the second target could pass on the request left by
        // the first.
        socket->savedEmits.clear();
        TutorialFunc::AlarmClickNext(pos, 0);
        ASSERT_FALSE(socket->savedEmits.empty()) << static_cast<int32_t>(pos);
        // Only the last request is compared, so a press may send others before it.
        EXPECT_EQ(socket->savedEmits.back().ev, "gacha:gachaproduct") << static_cast<int32_t>(pos);
    }
}

// Covers the press when there is no presentation to play: the button's object is hidden, yet the
// tutorial must not be left stuck on its wait.
TEST_F(TutorialTargetScreensTest, TheNextChapterPressWithoutItsPresentationWaitsForTheChapter) {
    ASSERT_TRUE(UIHud_Lobby::SetUpLobbyScene());
    Frame();
    // The precondition of the case: with the next-chapter object showing, the press could take
    // another path.
    ASSERT_FALSE(UIHud_Lobby::Get()->obj_NextChapter->activeSelf());
    AddTemplates({{"Tuto_Chapter", R"({"TutorialType": 10, "steps": [
      {"kind": "ActionWaitSequence", "name": "WaitChapter", "waitAction": 580},
      {"kind": "ActionWaitSequence", "name": "Hold", "Wait": true}]})"}});
    // The first step leaves only when action 580 is reported, and the second gives the group a
    // step to rest on, so reaching "Hold" shows that the press below led to that report.
    ASSERT_TRUE(C().TutorialStart("Tuto_Chapter"));
    RunFrames(2);
    // Checked before the press, so that a wait that ended by itself cannot be taken for the
    // press's work.
    ASSERT_EQ(Current(), "WaitChapter");
    TutorialFunc::AlarmClickNext(P::Adventure_NextChaper_Open, 0);
    RunFrames(2);
    EXPECT_EQ(Current(), "Hold");
}

// The unit collection's level-up reply is the level-up shown: a tutorial waiting for it goes on;
// another growth reply leaves it waiting.
TEST_F(TutorialTargetScreensTest, TheUnitLevelUpReplyReleasesTheTutorialWaitingForIt) {
    AddTemplates({{"Tuto_LvUp", R"({"TutorialType": 12, "steps": [
      {"kind": "ActionWaitSequence", "name": "WaitLevelUp", "waitAction": 490},
      {"kind": "ActionWaitSequence", "name": "Hold", "Wait": true}]})"}});
    // A tutorial's start closes the open popups: the list opens once it waits.
    ASSERT_TRUE(C().TutorialStart("Tuto_LvUp"));
    // These frames let the start close the open popups before the list is opened; a list opened
    // earlier would be closed with them.
    RunFrames(2);
    ASSERT_EQ(Current(), "WaitLevelUp");
    UIUnitListPopup::SetActive(true);
    Frame();
    UIUnitListPopup* list = UIUnitListPopup::GetInst();
    ASSERT_TRUE(list);
    // The last argument tells the kinds of growth reply apart: 2 is another kind and must leave
    // the wait alone, 1 is the level-up. The 2 has to come first, because once the group rests on
    // "Hold" nothing would show whether it was ignored.
    list->ReInitialize(true, true, 2);
    RunFrames(2);
    EXPECT_EQ(Current(), "WaitLevelUp");
    list->ReInitialize(true, true, 1);
    RunFrames(2);
    EXPECT_EQ(Current(), "Hold");
    UIUnitListPopup::SetActive(false);
    Frame();
}

// Two steps act in their own way: the story button goes straight to the main story's formation
// with extras of its own (not the last request's), and the nickname bar is emptied and focused.
TEST_F(TutorialTargetScreensTest, TheStoryButtonOpensTheStoryFormationAndTheNicknameBarTakesFocus) {
    // Has to run before the lobby is set up: it checks that the press without a lobby neither
    // fails nor leaves a formation request behind.
    TutorialFunc::AlarmClickNext(P::AdventureModeBtn, 0);
    EXPECT_FALSE(t->RecentFormationInfo) << "no lobby, no formation";

    ASSERT_TRUE(UIHud_Lobby::SetUpLobbyScene());
    Frame();
    // Stands for the request of an earlier formation, with an id of 999 in its extras. If the
    // press reused that request or its extras, the pointer comparisons below would catch it, and
    // the 999 would turn up in place of the player's next story stage.
    auto stale = std::make_shared<qoDB::FormationInfo>();
    stale->Extra = std::make_shared<qoDB::ExtraBattleInfo>();
    stale->Extra->StroyPvEId = 999;
    t->RecentFormationInfo = stale;
    TutorialFunc::AlarmClickNext(P::AdventureModeBtn, 0);
    Frame();
    // Ends the test here if nothing was requested, since the lines below read through the pointer.
    ASSERT_TRUE(t->RecentFormationInfo);
    ASSERT_NE(t->RecentFormationInfo, stale);
    EXPECT_EQ(t->RecentFormationInfo->SlotMode, EUtil::BattleSlotMode::MainStory);
    ASSERT_TRUE(t->RecentFormationInfo->Extra);
    EXPECT_NE(t->RecentFormationInfo->Extra, stale->Extra);
    // The stage comes from the player's own progress, not from the value passed to the press,
    // which is 0.
    EXPECT_EQ(t->RecentFormationInfo->Extra->StroyPvEId, t->Userinfo->nextNormalStoryPvEId);
    // The same target resolves to Btn_MapOpen, so this tells the direct way to the formation from
    // a plain press on that button.
    EXPECT_FALSE(UIWorldMap::GetActive()) << "the map is passed by";

    UINicknameChangePopup::Open(100);
    Frame();
    ASSERT_TRUE(UINicknameChangePopup::GetActive());
    engine::ui::UIInput* bar = UINicknameChangePopup::GetInst()->input_Nickname.get();
    ASSERT_NE(bar, nullptr);
    // The target must be the input's own object, the one that the press below empties and focuses.
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIProfile_NicknameChangeTextBar, 0), bar->gameObject());
    // Gives the press something to remove; with an empty bar the check for "" would prove nothing.
    bar->set_value("Typed");
    TutorialFunc::AlarmClickNext(P::UIProfile_NicknameChangeTextBar, 0);
    EXPECT_TRUE(bar->isSelected());
    EXPECT_EQ(bar->value(), "");
    // Focus is given back before the popup closes, so no selected input is left over from this
    // test.
    bar->set_isSelected(false);
    UINicknameChangePopup::SetActive(false);
    Frame();
}

// The bar is built on a bare object without a battle, so the test sets by hand which parts show
// and compares the resolved objects by identity.
TEST_F(TutorialTargetScreensTest, TheOptionsBarsTargetsResolveToTheFaceShown) {
    engine::GameObject* root = engine::GameObject::Create("HUD");
    BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::Build(*root);
    ASSERT_NE(bar, nullptr);
    RunFrames(1);
    // The turn-end alarm is switched on so that it is the shown control when its target is asked
    // for below.
    bar->turnEnd_Alarm->SetActive(true);
    const std::pair<P, engine::GameObject*> fields[] = {
        {P::TurnEndAlarm, bar->turnEnd_Alarm.get()},
        {P::Score, bar->label_EnemyPoint->gameObject()},
        {P::TurnEndButton, bar->btn_MyTurn->gameObject()},
    };
    for (const auto& [pos, go] : fields) EXPECT_EQ(TutorialFunc::GetAlarmTransform(pos, 0), go) << static_cast<int32_t>(pos);
    ASSERT_TRUE(bar->Acting);
    // Guards the reads of points 0 and 1 below.
    ASSERT_GE(bar->Acting->CurrnetPoints.size(), 2u);
    // All points are lit, so a null answer further down comes from the slot number and not from a
    // hidden point.
    for (auto& point : bar->Acting->CurrnetPoints) point.pointP->SetActive(true);
    // MySP gives the first point whatever the others show, while Battle_MySpPoint takes its slot
    // from the second argument, counted from 1: slot 2 is index 1. Slot 0 would be index -1 and
    // slot 99 lies past the end, and both must give null.
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::MySP, 0), bar->Acting->CurrnetPoints[0].pointP.get());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::Battle_MySpPoint, 2), bar->Acting->CurrnetPoints[1].pointP.get());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::Battle_MySpPoint, 0), nullptr) << "slots count from 1";
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::Battle_MySpPoint, 99), nullptr);

    // Shows exactly one of the three faces per round. In the second round, for example, the inner
    // loop turns AutoOnBtn off, AutoOffBtn on and AutoDisButton off, and the target must then be
    // AutoOffBtn. The inner loop sets all three each time, so nothing carries over from the round
    // before.
    for (engine::GameObject* face : {bar->AutoOnBtn.get(), bar->AutoOffBtn.get(), bar->AutoDisButton.get()}) {
        for (engine::GameObject* other : {bar->AutoOnBtn.get(), bar->AutoOffBtn.get(), bar->AutoDisButton.get()})
            other->SetActive(other == face);
        EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::AutoBtn, 0), face) << face->name();
    }
    // The speed button follows the same rule with its own three faces, the disabled one included:
    // the target is whichever is on, so a tutorial's pointer stays on the button the player sees.
    for (engine::GameObject* face : {bar->Speed1Btn.get(), bar->Speed25Btn.get(), bar->SpeedDisButton.get()}) {
        for (engine::GameObject* other : {bar->Speed1Btn.get(), bar->Speed25Btn.get(), bar->SpeedDisButton.get()})
            other->SetActive(other == face);
        EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::SpeedBtn, 0), face) << face->name();
    }
    engine::Object::Destroy(root);
}

}  // namespace

}  // namespace tutorial_target_screens_test
