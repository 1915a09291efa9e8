/*
 * Exercises the idle-reward box, its upgrade popup and the lobby timer that feeds the box, with
 * the server's part played by hand. A press leaves its request in savedEmits, Reply hands the
 * answer to the same SocketManager, and frames are then run so that delayed UI work takes effect.
 * Player state lives in t->Userinfo, which the tests prepare and the replies change. Popups,
 * tables and hooks are shared by the whole process, so the chest fixture and a scoped guard put
 * them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "LobbyTestSupport.h"
#include "base/SocketJSONObject.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "data/AutoBattleDataBase.h"
#include "data/ItemTables.h"
#include "data/UserDataBase.h"
#include "engine/Physics.h"
#include "net/SocketIOEvent.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/lobby/UIChestUpgradePopup.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIMessagePopup.h"
#include "state/ItemInfo.h"
#include "data/StateServices.h"
#include "state/UnitFormulas.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialGroup.h"

namespace idle_reward_box_test {

namespace {

class IdleRewardBoxTest : public LobbyTest {
protected:
    // The base has to run first, since it creates the Userinfo written here and the journal of
    // player state the box reads.
    void SetUp() override {
        LobbyTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
        t->Userinfo->InventoryCount = 100;  // room for the goods: collecting checks the inventory first
    }
    // Opens the box with a gathered time of 3600 s and the given number of distinct goods, one of
    // each, with ids 100, 101 and so on. A frame runs before the instance is fetched so that the
    // popup is up. With 0 the box is empty, and its collect button then only closes it.
    UIMessagePopup* Open(int32_t rewards) {
        UIMessagePopup::Rewards list;
        for (int32_t i = 0; i < rewards; ++i) {
            auto item = std::make_shared<qoDB::ItemInfo>();
            item->ItemID = 100 + i;
            item->FreeAmount = 1;
            list.push_back(item);
        }
        UIMessagePopup::SetActive(true, 3600, std::move(list));
        Frame();
        return UIMessagePopup::GetInst();
    }
    // The handler runs inside this call, so its direct effects can be checked at once. Whatever it
    // defers needs frames first.
    void Reply(std::string_view ev, std::string_view json) {
        socket->Deliver(SocketIOEvent{std::string(ev), SocketJSONObject::Create(json)});
    }
    // Counts over the whole test, because savedEmits is not emptied in between: a second
    // collection shows as 2, not as 1.
    size_t Sent(std::string_view ev) const {
        size_t n = 0;
        for (const auto& e : socket->savedEmits) n += e.ev == ev;
        return n;
    }

    SocketManager* socket = nullptr;
};

// isOneCheck is the latch behind this. The first press sends the request and the second is
// swallowed; a reply with a nonzero res must release the latch and leave the box open, or the
// goods could not be collected again.
TEST_F(IdleRewardBoxTest, AFailedCollectionLetsTheBoxCollectAgain) {
    UIMessagePopup* box = Open(2);
    ASSERT_TRUE(box);
    box->OnClick_GetReward();
    box->OnClick_GetReward();  // one request while the first is under way
    EXPECT_EQ(Sent("autoReward:get"), 1u);
    Reply("autoReward:get", R"({"res":1005})");
    ASSERT_TRUE(UIMessagePopup::GetActive());
    EXPECT_FALSE(box->isOneCheck);
    box->OnClick_GetReward();
    EXPECT_EQ(Sent("autoReward:get"), 2u);

    // One frame is enough for the box to close; the later arrival of the goods is not waited for
    // here.
    Reply("autoReward:get", R"({"res":0,"data":{"items":[{"itemType":1,"itemId":1,"freeAmount":50}]}})");
    Frame();
    EXPECT_FALSE(UIMessagePopup::GetActive());
}

// The collected goods are applied 0.3 s after the reply, once the box shows them collected.
TEST_F(IdleRewardBoxTest, CollectedGoodsAreAppliedAMomentAfterTheReply) {
    UIMessagePopup* box = Open(1);
    ASSERT_TRUE(box);
    auto gold = [this] { return t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold); };
    const int64_t before = gold();
    box->OnClick_GetReward();
    Reply("autoReward:get", R"({"res":0,"data":{"items":[{"itemType":1,"itemId":1,"freeAmount":50}]}})");
    RunFrames(5, 0.05);  // 0.25 s
    EXPECT_EQ(gold(), before);
    // Two more steps make 0.35 s. Stopping at 0.30 s exactly would leave the result to the
    // rounding of the steps.
    RunFrames(2, 0.05);
    EXPECT_EQ(gold(), before + 50);
}

// No box is open beforehand, so the reply alone brings it up. Gold comes second in the reply and
// must still end up first in the box.
TEST_F(IdleRewardBoxTest, TheListReplyOpensTheBox) {
    Reply("autoReward:list", R"({"res":0,"data":{"items":[{"itemType":5,"itemId":7100001,"freeAmount":3},
                                                          {"itemType":1,"itemId":1,"freeAmount":9}]}})");
    RunFrames(4);  // the slots are filled and then, 0.05 s later, the list
    UIMessagePopup* box = UIMessagePopup::GetInst();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->GoosRewards.size(), 2u);
    EXPECT_EQ(box->GoosRewards[0]->ItemID, 1);  // gold first
    // itemType holds text where a number belongs. The whole reply is dropped and the two earlier
    // goods stay.
    Reply("autoReward:list", R"({"res":0,"data":{"items":[{"itemType":"x"}]}})");  // unreadable: kept
    EXPECT_EQ(box->GoosRewards.size(), 2u);
}

TEST_F(IdleRewardBoxTest, GainTextsStageLabelsAndTheEmptyCellCollider) {
    // Amounts are per minute and shown as whole numbers, so 0.5 gold reads as 0. Item 7100003 is
    // shown per day instead: 0.5 * 60 * 24 = 720.
    EXPECT_EQ(UIMessagePopup::GainText(1, 0.5f), "+0/m");
    EXPECT_EQ(UIMessagePopup::GainText(7100003, 0.5f), "+720/d");
    // The part before the dash is the first argument as given. The part after it comes from the
    // end of the stage id, 1010105 giving 5, and falls back to 0 when the id is too short.
    EXPECT_EQ(StageClearLabel(1, 1010105), "1-5");
    EXPECT_EQ(StageClearLabel(2, 12345), "2-0");  // too short for a stage number
    EXPECT_EQ(StageClearLabel(0, 7), "0-0");

    UIMessagePopup* box = Open(0);
    // With five goods a line, 10 and 15 leave no empty cell. 9 leaves one and the collider is
    // still off, so a short last line is not enough to turn it on.
    for (int32_t n : {9, 10, 15}) {
        box->SetListBoxC(n);
        EXPECT_FALSE(box->boxC->enabled()) << n;
    }
    // The third line holds one of the 11 goods and leaves four cells empty: 800 wide is 200 for
    // each of them.
    box->SetListBoxC(11);
    EXPECT_TRUE(box->boxC->enabled());
    EXPECT_EQ(box->boxC->center.x, 100.0f);
    EXPECT_EQ(box->boxC->center.y, -410.0f);
    EXPECT_EQ(box->boxC->size.x, 800.0f);
    box->OnClick_GetReward();  // nothing gathered: the box closes
    Frame();
    EXPECT_FALSE(UIMessagePopup::GetActive());
}

}  // namespace

namespace {

// A reward of amount 0 gets no row but keeps its place in the names and in the empty-cell
// collider's count; the rows lie five a line in the box's scrolling list.
TEST_F(IdleRewardBoxTest, GoodsOfNoAmountKeepTheirPlaceAndTheRowsLieFiveALine) {
    UIMessagePopup::Rewards list;
    for (int32_t i = 0; i < 11; ++i) {
        auto item = std::make_shared<qoDB::ItemInfo>();
        item->ItemID = 100 + i;
        // The third of the 11 entries is the empty one, so ten rows are expected.
        item->FreeAmount = i == 2 ? 0 : 1;
        list.push_back(item);
    }
    UIMessagePopup::SetActive(true, 60, std::move(list));
    RunFrames(4);
    UIMessagePopup* box = UIMessagePopup::GetInst();
    ASSERT_TRUE(box && box->sView);
    EXPECT_EQ(box->sGrid->transform()->parent(), box->sView->transform());
    const auto rows = box->sGrid->GetChildList();
    ASSERT_EQ(rows.size(), 10u);
    // A row is named after its entry's place, counted from 1. Entry 3 has no row, so rows[2]
    // carries the number 4.
    EXPECT_EQ(rows[1]->gameObject()->name(), "Reward  2");
    EXPECT_EQ(rows[2]->gameObject()->name(), "Reward  4");
    EXPECT_EQ(rows[5]->localPosition().x, rows[0]->localPosition().x);  // the sixth row starts the second line
    EXPECT_LT(rows[5]->localPosition().y, rows[0]->localPosition().y);
    // Counting the ten rows instead would mean two full lines and a disabled collider.
    EXPECT_TRUE(box->boxC->enabled());  // 11 entries, the empty one counted
    EXPECT_EQ(box->boxC->center.y, -410.0f);
}

// Only the idle-reward tutorial shows the time as full; a full inventory keeps the goods in the
// box with nothing sent, and once there is room the collection goes.
TEST_F(IdleRewardBoxTest, TheTimeReadsMaxOnlyInItsTutorialAndAFullInventoryBlocksTheCollection) {
    UIMessagePopup* box = Open(2);
    ASSERT_TRUE(box);
    Tutorial::TutorialController* tutorial = Tutorial::TutorialController::Inst();
    auto* group = engine::GameObject::Create("Tuto", tutorial->transform())->AddComponent<Tutorial::TutorialGroup>();
    // The same 90 s are set both times, so the label can differ only through the type of the
    // running group.
    for (const auto& [type, text] : {std::pair{EUtil::TutorialType::GACHA, CFunc::TimeString_StaminaTime(90)},
                                     std::pair{EUtil::TutorialType::AUTOREWARD, std::string("MAX")}}) {
        group->TutorialType = type;
        tutorial->CurrentTutorialGroup = engine::Ref<Tutorial::TutorialGroup>(group);
        box->SetTime(90);
        EXPECT_EQ(box->TimeLabel->text(), text) << static_cast<int>(type);
    }
    // With no current group, the inventory checks below run outside a tutorial.
    tutorial->CurrentTutorialGroup = {};

    t->Userinfo->InventoryCount = 0;
    box->OnClick_GetReward();
    EXPECT_EQ(Sent("autoReward:get"), 0u);
    // The refusal must not set the latch, otherwise the press after room is made would send
    // nothing.
    EXPECT_FALSE(box->isOneCheck);
    t->Userinfo->InventoryCount = 100;
    box->OnClick_GetReward();
    EXPECT_EQ(Sent("autoReward:get"), 1u);
}

TEST_F(IdleRewardBoxTest, ConditionsOfTheNextLevel) {
    using C = EUtil::AutoBattleLvCon;
    // The two comparisons differ at equality. A cleared stage 1010105 fulfils a condition on
    // 1010105 itself, while a LastTowerFloor of 11 fulfils floor 10 but not floor 11.
    t->Userinfo->clearNormalStoryPvEId = 1010105;
    t->Userinfo->LastTowerFloor = 11;
    struct Case {
        C condition;
        int32_t value, count;
        bool fulfilled;
    };
    // For LegendUnitLevel, count is the number of units asked for: 0 is met without owning one, 1
    // is not. NotCondition is met by itself, whereas None is never taken as met here.
    const Case cases[] = {
        {C::StageClear, 1010105, 0, true},  {C::StageClear, 1010106, 0, false}, {C::TowerClear, 10, 0, true},
        {C::TowerClear, 11, 0, false},      {C::NotCondition, 0, 0, true},      {C::LegendUnitLevel, 1, 0, true},
        {C::LegendUnitLevel, 1, 1, false},  {C::None, 0, 0, false},
    };
    for (const Case& c : cases) {
        AutoBattleLvData row;
        row.condition = c.condition;
        row.value = c.value;
        row.count = c.count;
        EXPECT_EQ(EvaluateChestCondition(row).fulfilled, c.fulfilled)
            << static_cast<int>(c.condition) << " " << c.value << " " << c.count;
    }
}

}  // namespace

namespace {

// Two levels of gains and the conditions of levels 2 and 3 (level 3 is the last).
constexpr const char* kAutoBattle = R"({
  "autoBattle": [],
  "autoBattleReward": [
    {"groupId": 1, "itemType": 1, "itemId": 1, "freeAmount": 10.5, "maxCount": 100},
    {"groupId": 1, "itemType": 5, "itemId": 7100001, "freeAmount": 1, "maxCount": 5},
    {"groupId": 1, "itemType": 5, "itemId": 7100003, "freeAmount": 0.5, "maxCount": 5},
    {"groupId": 2, "itemType": 1, "itemId": 1, "freeAmount": 20, "maxCount": 100},
    {"groupId": 2, "itemType": 5, "itemId": 7100001, "freeAmount": 1, "maxCount": 5},
    {"groupId": 2, "itemType": 5, "itemId": 7100003, "freeAmount": 0.5, "maxCount": 5},
    {"groupId": 2, "itemType": 5, "itemId": 7400001, "freeAmount": 2, "maxCount": 5},
    {"groupId": 3, "itemType": 1, "itemId": 1, "freeAmount": 30, "maxCount": 100}
  ],
  "autoBattleLv": [
    {"groupId": 2, "seq": 1, "condition": 99, "value": 0, "count": 0},
    {"groupId": 3, "seq": 1, "condition": 2, "value": 10, "count": 0}
  ]
})";

// Adds the gain and level tables and puts the player at level 1. Level 2 can be reached at once,
// while level 3 asks for tower floor 10 and the player's LastTowerFloor is 1, so one run meets
// both an open and a blocked upgrade.
class ChestTest : public IdleRewardBoxTest {
protected:
    void SetUp() override {
        IdleRewardBoxTest::SetUp();
        AutoBattleDataBase::I().InitDataTable(SocketJSONObject::Create(kAutoBattle));
        t->Userinfo->AutoBattleLevel = 1;
        t->Userinfo->LastTowerFloor = 1;
        // Item 7400001 is first gained at level 2. Its sprite name here is what the upgrade test
        // expects in slot 3.
        ExtraItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"item": [
            {"itemType": 5, "id": 7400001, "nameKey": "", "descKey": "", "spriteName": "Icon_EquipUpgrade",
             "textureName": "", "rarity": 1}], "currencyProperty": []})"));
    }
    // The popups are closed, and a frame run, while their tables are still filled; only then are
    // the tables reset.
    void TearDown() override {
        UIChestUpgradePopup::SetActive(false);
        UIMessagePopup::SetActive(false);
        Frame();
        AutoBattleDataBase::ResetInstanceForTests();
        ExtraItemDataBase::ResetInstanceForTests();
        IdleRewardBoxTest::TearDown();
    }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : "<none>"; }
};

TEST_F(ChestTest, TheHudTimerCountsTheBoxUpToItsCapAndTheBoxCollectsOnce) {
    // 43195 s is 5 s short of the 43200 s of a full box, so the ten timer calls below reach the
    // cap with calls to spare.
    t->Userinfo->AutoEventTime = qoDB::StateServices::LocalNow() - base::TimeSpan::FromSeconds(43195);
    UIHud_Lobby::SetUpLobbyScene();
    Frame();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_TRUE(hud);
    UIMessagePopup* box = Open(2);
    ASSERT_TRUE(box);
    for (int i = 0; i < 10; ++i) hud->OnTimer();
    EXPECT_EQ(hud->nTotalTime, UIHud_Lobby::MAXTIME);
    // Open gave the box 3600 s, so this value shows that the timer passes its count on to the open
    // box.
    EXPECT_EQ(box->nTime, UIHud_Lobby::MAXTIME);
    EXPECT_EQ(Text(box->TimeLabel), CFunc::TimeString_StaminaTime(UIHud_Lobby::MAXTIME));
    box->OnClick_GetReward();
    box->OnClick_GetReward();
    EXPECT_EQ(Sent("autoReward:get"), 1u);
    Reply("autoReward:get", R"({"res":0,"data":{"items":[{"itemType":1,"itemId":1,"freeAmount":50}]}})");
    Frame();
    EXPECT_FALSE(UIMessagePopup::GetActive());
}

TEST_F(ChestTest, TheBoxShowsTheGainsOfItsLevel) {
    UIMessagePopup* box = Open(0);
    RunFrames(4);
    EXPECT_EQ(Text(box->LevelLabel), "Lv. 1");
    // Slots belong to fixed items and do not follow the order of the rows. The third row of group
    // 1, item 7100003, appears in slot 4, while slot 3 is kept for 7400001, which level 1 does not
    // gain. The gold amount of 10.5 reads as 10.
    EXPECT_EQ(Text(box->autoRewardItem[0].label), "+10/m");
    EXPECT_EQ(Text(box->autoRewardItem[1].label), "+1/m");
    EXPECT_EQ(Text(box->autoRewardItem[4].label), "+720/d");
    EXPECT_EQ(Text(box->autoRewardItem[3].label), "");  // no row: the template's content stays
    EXPECT_TRUE(box->btnUpgrade->activeSelf());  // level 2 asks nothing: upgrading comes first
    EXPECT_TRUE(box->btnConfirmDis->activeSelf());
}

// The box's buttons read as the player's words, and its figures stand beside their captions.
TEST_F(ChestTest, TheBoxsButtonsAndFiguresCarryCaptions) {
    UIMessagePopup* box = Open(1);
    RunFrames(4);
    ASSERT_TRUE(box);
    for (const auto* field : {&box->btnUpgrade, &box->btnUpgradeDis, &box->btnUpgradeLock, &box->btnConfirm, &box->btnConfirmDis}) {
        ASSERT_TRUE(field->get());
        // The argument true includes inactive objects, needed because a button and its disabled
        // twin are not shown together.
        auto* caption = (*field)->GetComponentInChildren<engine::ui::UILabel>(true);
        ASSERT_TRUE(caption) << (*field)->name();
        EXPECT_FALSE(caption->text().empty()) << (*field)->name();
        // A caption equal to the object's name would be a placeholder, not words for the player.
        EXPECT_NE(caption->text(), (*field)->name());
    }
    for (const char* name : {"label_Title", "label_LevelCaption", "label_TimeCaption"}) {
        // Inside this loop t is the child's transform and hides the fixture's t.
        engine::Transform* t = box->transform()->Find(name);
        ASSERT_TRUE(t) << name;
        EXPECT_FALSE(t->gameObject()->GetComponent<engine::ui::UILabel>()->text().empty()) << name;
    }
    for (const auto& slot : box->autoRewardItem) EXPECT_TRUE(slot.spr.get());
}

// Follows one upgrade from the box to the popup, through the server's reply and back to the box.
// The steps build on each other: each stage is compared with the level the one before it left
// behind.
TEST_F(ChestTest, AnUpgradeRefreshesThePopupAndTheBoxLightsTheSlotsThatRose) {
    UIMessagePopup* box = Open(1);
    RunFrames(4);
    box->OnClick_Upgrade();
    Frame();
    UIChestUpgradePopup* chest = UIChestUpgradePopup::GetInst();
    ASSERT_TRUE(chest);
    EXPECT_EQ(Text(chest->label_currentLv), "Lv. 1");
    EXPECT_EQ(Text(chest->label_nextLv), "Lv. 2");
    // The current text comes from group 1 and the next from group 2. IsUp marks a rise between
    // them: gold goes from 10.5 to 20, while slot 1 stays at 1 and is not marked.
    EXPECT_EQ(Text(chest->autoRewardItem[0].labelCurrent), "+10/m");
    EXPECT_EQ(Text(chest->autoRewardItem[0].labelNext), "+20/m");
    EXPECT_TRUE(chest->autoRewardItem[0].IsUp);
    EXPECT_FALSE(chest->autoRewardItem[1].IsUp);
    EXPECT_TRUE(chest->autoRewardItem[3].IsUp);  // +0/m to +2/m
    EXPECT_TRUE(chest->btnUpgrade->activeSelf());
    ASSERT_EQ(chest->table_Condition->GetChildList().size(), 1u);
    EXPECT_EQ(chest->autoRewardItem[3].spr->spriteName(), "Icon_EquipUpgrade");  // the next level's row
    // Checked before the upgrade, so that the clip found playing later must have been started by
    // the reply.
    EXPECT_FALSE(chest->aniCondition->isPlaying());

    chest->OnClick_Upgrade();
    EXPECT_EQ(Sent("autoReward:levelUp"), 1u);
    Reply("autoReward:levelUp", R"({"res":0,"data":{"level":2}})");
    Frame();
    ASSERT_TRUE(UIChestUpgradePopup::GetActive());  // level 3 exists: refreshed in place
    EXPECT_TRUE(chest->aniCondition->IsPlaying(UIChestUpgradePopup::kConditionClip));
    EXPECT_EQ(Text(chest->label_currentLv), "Lv. 2");
    EXPECT_TRUE(chest->autoRewardItem[0].fx->activeSelf());
    EXPECT_FALSE(chest->autoRewardItem[1].fx->activeSelf());
    EXPECT_TRUE(chest->btnUpgradeDis->activeSelf());  // tower floor 10 not passed
    // The level label already changed a frame after the reply, but the slots move on to the next
    // pair of levels only after this wait. Gold for level 3 is 30.
    RunFrames(40);  // 0.75 s: the slots compare levels 2 and 3
    EXPECT_EQ(Text(chest->autoRewardItem[0].labelNext), "+30/m");

    chest->Close();  // the level changed: the box asks for its list again
    EXPECT_EQ(Sent("autoReward:list"), 1u);
    // The box's own effects are checked only after this reply: the level effect comes first, and
    // the new label and slots follow in the longer run of frames.
    Reply("autoReward:list", R"({"res":0,"data":{"items":[{"itemType":1,"itemId":1,"freeAmount":9}]}})");
    RunFrames(3);
    EXPECT_TRUE(box->fxLevel->activeSelf());
    RunFrames(40);
    EXPECT_EQ(Text(box->LevelLabel), "Lv. 2");
    EXPECT_TRUE(box->autoRewardItem[0].fx->activeSelf());   // gold rose
    EXPECT_FALSE(box->autoRewardItem[1].fx->activeSelf());  // unchanged
    // Slot 3 had no text at level 1 and gets its first gain here.
    EXPECT_EQ(Text(box->autoRewardItem[3].label), "+2/m");
}

// The level is set to 2 before Init, so the next one is the last. The reply with text for a level
// is dropped and 2 stays. The reply with 3 is applied, and as the table has no level 4 the popup
// closes instead of refreshing.
TEST_F(ChestTest, TheLastLevelClosesThePopupAndABadLevelChangesNothing) {
    t->Userinfo->AutoBattleLevel = 2;
    UIChestUpgradePopup::Inst()->Init();
    Frame();
    Reply("autoReward:levelUp", R"({"res":0,"data":{"level":"x"}})");
    EXPECT_EQ(t->Userinfo->AutoBattleLevel, 2);
    Reply("autoReward:levelUp", R"({"res":0,"data":{"level":3}})");
    Frame();
    EXPECT_EQ(t->Userinfo->AutoBattleLevel, 3);
    EXPECT_FALSE(UIChestUpgradePopup::GetActive());
}

}  // namespace

namespace {

// During its tutorial the box opens full with the step's reward group and tells the tutorial,
// without a request; without a running step nothing opens.
TEST_F(IdleRewardBoxTest, TheTutorialBoxShowsTheStepsRewardsFullAndTellsTheTutorial) {
    // Step 5 leads to reward group 77. The row of group 78 lies between the two wanted ones and
    // must be left out, so two goods are expected, not three.
    UserDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"tutorialSequence": [
        {"id": 5, "startOption": 0, "param": 0, "startCondition": 0, "prefab": "", "rewardGroupId": 77}]})"));
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreview": [
        {"rewardGroupId": 77, "itemType": 1, "itemId": 1, "freeAmount": 500, "paidAmount": 0},
        {"rewardGroupId": 78, "itemType": 2, "itemId": 2, "freeAmount": 9, "paidAmount": 0},
        {"rewardGroupId": 77, "itemType": 2, "itemId": 2, "freeAmount": 30, "paidAmount": 5}]})"));
    // The destructor also runs when an ASSERT leaves the test early, so neither the tables nor the
    // hooks, one of which refers to the local waits, carry over into the next test.
    struct Reset {
        ~Reset() {
            UserDataBase::ResetInstanceForTests();
            ItemDataBase::ResetInstanceForTests();
            SocketRequestHooks::Get().currentTutorialId = nullptr;
            SocketRequestHooks::Get().tutorialWaitAction = nullptr;
        }
    } reset;
    ASSERT_TRUE(UIHud_Lobby::SetUpLobbyScene());
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_TRUE(hud);
    std::vector<int32_t> waits;
    SocketRequestHooks::Get().tutorialWaitAction = [&](int32_t action) { waits.push_back(action); };

    hud->OnClick_TutorialBox();  // no running step
    EXPECT_FALSE(UIMessagePopup::GetActive());
    EXPECT_TRUE(waits.empty());

    SocketRequestHooks::Get().currentTutorialId = [] { return std::optional<int32_t>(5); };
    hud->OnClick_TutorialBox();
    Frame();
    ASSERT_TRUE(UIMessagePopup::GetActive());
    UIMessagePopup* box = UIMessagePopup::GetInst();
    // A full box: 12 hours * 3600 s.
    EXPECT_EQ(box->nTime, 43200);
    ASSERT_EQ(box->GoosRewards.size(), 2u);
    EXPECT_EQ(box->GoosRewards[0]->ItemID, 1);
    EXPECT_EQ(box->GoosRewards[0]->FreeAmount, 500);
    // Free and paid amounts are added together: 30 + 5.
    EXPECT_EQ(box->GoosRewards[1]->FreeAmount, 35);  // the row's whole amount
    EXPECT_EQ(waits, std::vector<int32_t>{510});
    // rfind from position 0 can match only at the very start, so other requests may be present but
    // none whose name begins with "autoReward:".
    for (const auto& e : socket->savedEmits) EXPECT_EQ(e.ev.rfind("autoReward:", 0), std::string::npos) << e.ev;
}

}  // namespace

}  // namespace idle_reward_box_test
