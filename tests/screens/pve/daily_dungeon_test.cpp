// The daily dungeon: the display of a run, the start button's hand-over and refusals, a stage
// without its table row, the box popup with fewer treasures than cards, the treasure buffs, and
// the clear animation's walk and busy flag.
#include <gtest/gtest.h>

#include "ui/widgets/UIListItem_Item.h"

#include <functional>

#include "PveTestSupport.h"
#include "data/ConfigDataBase.h"
#include "data/MonsterDataBase.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UICamera.h"
#include "net/ContentRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UICommon.h"
#include "screens/pve/PveUi.h"
#include "screens/pve/UIDailyDungeon.h"
#include "screens/pve/UIDailyDungeonReward.h"
#include "state/UnitFormulas.h"
#include "tutorial/TutorialFunc.h"

namespace daily_dungeon_test {

namespace {

using engine::ui::UIDriver;

class DailyDungeonTest : public PveScreenTest {
protected:
    void SetUp() override {
        PveScreenTest::SetUp();
        t->Userinfo->Portrait = 1001;  // the character walks as unit 1001 ("Ch_1001")
        MonsterDataBase::I().InitDataTable(PeerTable("monster.json"));  // the stages' enemies
    }
    void TearDown() override {
        UIDailyDungeonRewardPopup::SetActive(false);
        UIDailyDungeon::SetActive(false);
        Frame();
        MonsterDataBase::ResetInstanceForTests();
        PveScreenTest::TearDown();
    }
    // The info reply as the connection hands it to the screen.
    UIDailyDungeon* Open(const SocketJSONObject::Ptr& run, bool isWin = false) {
        auto arg = SocketJSONObject::obj();
        arg->AddField("info", run);
        arg->AddField("isWin", isWin);
        BattleContentHooks::Screen("UIDailyDungeon.Initialize", arg);
        Frame();
        return UIDailyDungeon::GetInst();
    }
    static float CharX(UIDailyDungeon* s) { return s->tr_CharRT->transform()->position().x; }
    static float StageX(UIDailyDungeon* s, int i) {
        return s->com_Dungeons[static_cast<size_t>(i)]->tr_CharRT->transform()->position().x;
    }
};

TEST_F(DailyDungeonTest, TheContentsAskForTheRunAndItsReplyOpensTheScreen) {
    LobbyNavigation::GoContents(EUtil::UserContents::DailyDungeon);
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(dailyBattle:infoRe {"userId":700001})"}));
    Recv("dailyBattle:infoRe", R"({"res":0,"data":{"info":)" + Run(1, 1, 0, 0)->Print() + "}}");
    Frame();
    ASSERT_TRUE(UIDailyDungeon::GetActive());
    UIDailyDungeon* s = UIDailyDungeon::GetInst();
    EXPECT_EQ(s->currentIndex, 1);
    EXPECT_FALSE(s->isAnimation);
}

// The screen's backdrop is the dungeon's own picture of the event pictures; a treasure's buff row
// shows the job it applies to (the leader's for every job) and the treasure's icon.
TEST_F(DailyDungeonTest, TheScreenShowsTheDungeonsBackdropAndTheTreasuresIcons) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(category) + "/" + std::string(name);
        return texture;
    };
    UIDailyDungeon* s = Open(Run(1, 2, 1, 0, false, R"([{"id":500,"seq":1}])"));
    UI::neighbours().loadTexture = nullptr;
    ASSERT_TRUE(s && s->tex_Bg && s->tex_Bg->mainTexture);
    EXPECT_EQ(s->tex_Bg->mainTexture->name, "event/Img_DailyDungeon_001");
    const auto& row = s->com_BuffList[0];
    ASSERT_TRUE(row.uClassIcon && row.uClassIcon->mainTexture && row.uSkillIcon && row.uSkillIcon->mainTexture);
    EXPECT_EQ(row.uClassIcon->mainTexture->name, "icon/Icon_Job_Leader");
    EXPECT_EQ(row.uSkillIcon->mainTexture->name, "icon/Icon_APUp");
}

// A cleared stage's rewards, the daily dungeon's event drops among them, show as received.
TEST_F(DailyDungeonTest, AStagesEventDropsFollowItsReceivedLook) {
    auto& n = UICommon::neighbours();
    std::vector<EUtil::EventDropBattleType> asked;
    std::vector<std::string> greyed;
    n.collectEventDropRewardID = [&asked](EUtil::EventDropBattleType type) {
        asked.push_back(type);
        return std::optional<std::vector<int32_t>>(std::vector<int32_t>{5});
    };
    n.itemGroup = [](int32_t group) {
        return std::vector<UICommon::ItemRow>{{group * 10, EUtil::ItemType::Currency, group, 1}};
    };
    n.makeIcon = [](engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> item, bool) {
        return engine::ui::Build::Child(parent->gameObject(), "event_" + std::to_string(item->ItemID));
    };
    n.setGray = [&greyed](engine::GameObject* icon, bool) { greyed.push_back(icon->name()); };
    UIDailyDungeon* s = Open(Run(1, 1, 0, 0));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->grid_Rewards->transform()->GetChild(0)->gameObject()->name(), "event_5");
    EXPECT_TRUE(greyed.empty()) << "the current stage is not cleared";
    s->OnClick_Stage(0);  // the cleared first stage
    n = {};
    EXPECT_EQ(s->grid_Rewards->transform()->GetChild(0)->gameObject()->name(), "event_5");
    EXPECT_EQ(greyed, std::vector<std::string>{"event_5"});
    for (auto type : asked) EXPECT_EQ(type, EUtil::EventDropBattleType::DailyDungeon);
}

TEST_F(DailyDungeonTest, APartRunShowsTheCurrentStageAndStartsItsBattle) {
    CacheDeck(EUtil::BattleSlotMode::DailyDungeon, 0, {{1, 1001}});
    UIDailyDungeon* s = Open(Run(1, 2, 0, 0));
    EXPECT_EQ(s->currentIndex, 1);
    EXPECT_TRUE(Shown(s->com_Dungeons[0]->obj_Clear));
    EXPECT_FALSE(Shown(s->com_Dungeons[1]->obj_Clear));
    ASSERT_TRUE(s->com_Dungeons[1]->obj_Mesh3d);
    EXPECT_EQ(s->com_Dungeons[1]->obj_Mesh3d->name(), "Slime");  // the monster's model, "Sp_" dropped
    EXPECT_EQ(s->com_Dungeons[2]->obj_Mesh3d->name(), DailyDungeonComponent::kQuestionModel);
    EXPECT_FLOAT_EQ(CharX(s), StageX(s, 0));  // at the last cleared stage
    EXPECT_FALSE(Shown(s->obj_DungeonStart));
    EXPECT_TRUE(Shown(s->btn_BattleStart));
    EXPECT_FALSE(Shown(s->com_DungeonReward[0]->gameObject()));  // no box there
    ASSERT_TRUE(UIDriver::Click(s->btn_BattleStart.get()));
    Frame();
    ASSERT_TRUE(UIFormation::GetActive());
    const auto& info = *t->RecentFormationInfo;
    EXPECT_EQ(info.Mode, ::GameMode::DailyDungeon);
    EXPECT_EQ(info.Extra->DailyDungeonInfo, s->dailyDungeonInfo);
    EXPECT_FALSE(Shown(s->tr_CharRT));  // hidden behind the formation
    // Closing the formation shows them again.
    UIFormation::GetInst()->SetCloseBtn();
    Frame();
    EXPECT_TRUE(Shown(s->tr_CharRT));
    EXPECT_TRUE(Shown(s->com_Dungeons[0]->tr_CharPos));
}

TEST_F(DailyDungeonTest, AStageWithoutItsTableRowKeepsItsModelsShownAndOpensNoFormation) {
    UIDailyDungeon* s = Open(Run(2, 0, 0, 0));  // run 2 has no rows
    EXPECT_TRUE(Shown(s->obj_DungeonStart));
    ASSERT_TRUE(UIDriver::Click(s->btn_BattleStart.get()));
    Frame();
    EXPECT_FALSE(UIFormation::GetActive());
    EXPECT_TRUE(Shown(s->tr_CharRT));
    EXPECT_TRUE(Shown(s->com_Dungeons[0]->tr_CharPos));
    EXPECT_TRUE(Logged(engine::LogType::Error, "no daily dungeon row"));
}

TEST_F(DailyDungeonTest, AnUnopenedBoxComesBeforeTheNextBattleAndAShortGroupHidesTheSpareCard) {
    UIDailyDungeon* s = Open(Run(1, 2, 1, 0));
    EXPECT_FALSE(Shown(s->btn_BattleStart));
    EXPECT_TRUE(Shown(s->btn_BattleStartDis));
    EXPECT_TRUE(Shown(s->com_DungeonReward[1]->btn_Receive));
    ASSERT_TRUE(UIDriver::Click(s->btn_BattleStartDis.get()));
    Frame();
    ASSERT_TRUE(UIDailyDungeonRewardPopup::GetActive());
    auto* p = UIDailyDungeonRewardPopup::GetInst();
    EXPECT_EQ(p->currentSeq, 2);
    ASSERT_EQ(p->dailyDungeonRewards.size(), 3u);
    EXPECT_EQ(p->rows.size(), 2u);  // two treasures for three cards
    EXPECT_TRUE(Shown(p->dailyDungeonRewards[1]->gameObject()));
    EXPECT_FALSE(Shown(p->dailyDungeonRewards[2]->gameObject()));
    p->OnClick_Reward(2);  // the spare card cannot be chosen
    EXPECT_EQ(p->selectRewardIndex, 0);
    ASSERT_TRUE(UIDriver::Click(p->btn_GetReward.get()));  // no tap: slot 1
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(dailyBattle:boxRewardRe {"seq":2,"slot":1})"}));
    // A second open while it is open is refused.
    s->OnClick_AdditionalReward(2);
    EXPECT_EQ(UIDailyDungeonRewardPopup::GetInst(), p);
}

// A touch on a card's middle chooses it, the bonus card's too: its unit list's button stands in a
// corner, not over the card's middle.
TEST_F(DailyDungeonTest, ATouchOnACardsMiddleChoosesIt) {
    UIDailyDungeon* s = Open(Run(1, 2, 1, 0));
    s->OnClick_AdditionalReward(2);
    Frame();
    ASSERT_TRUE(UIDailyDungeonRewardPopup::GetActive());
    auto* p = UIDailyDungeonRewardPopup::GetInst();
    for (size_t i : {size_t{1}, size_t{0}}) {
        UIListItem_DailyDungeonReward* card = p->dailyDungeonRewards[i].get();
        engine::GameObject* hit = engine::ui::UICamera::HitTest(UIDriver::ScreenPointOf(card->button.get()));
        ASSERT_TRUE(hit && hit->transform()->IsChildOf(card->button->transform())) << "card " << i + 1;
        ASSERT_TRUE(UIDriver::Click(hit));
        EXPECT_EQ(p->selectRewardIndex, static_cast<int32_t>(i));
    }
    EXPECT_TRUE(Shown(p->dailyDungeonRewards[0]->uInfoButton));
    EXPECT_FALSE(UIDailyDungeonRewardUnitPopup::GetActive());
}

// A treasure card shows its rarity stone; a bonus card its picture in the frame of its rarity and
// the job it is for (the leader's for every job); an item card its picture and its group's first
// amount, without a job.
TEST_F(DailyDungeonTest, TheTreasureCardsShowTheirRarityPictureAndJob) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(category) + "/" + std::string(name);
        return texture;
    };
    UIDailyDungeon* s = Open(Run(1, 2, 1, 0));
    s->OnClick_AdditionalReward(2);
    Frame();
    UI::neighbours().loadTexture = nullptr;
    ASSERT_TRUE(UIDailyDungeonRewardPopup::GetActive());
    auto* p = UIDailyDungeonRewardPopup::GetInst();
    const UIListItem_DailyDungeonReward* bonus = p->dailyDungeonRewards[0].get();
    EXPECT_EQ(bonus->uRarity->spriteName(), UnitFormulas::GetRarityStoneIconSpriteName(EUtil::Rarity::Rare));
    EXPECT_EQ(bonus->uSkillGrade->spriteName(), UnitFormulas::GetRaritySpriteName(EUtil::Rarity::Rare));
    ASSERT_TRUE(bonus->uSkillIcon->mainTexture && bonus->uClassIcon->mainTexture);
    EXPECT_EQ(bonus->uSkillIcon->mainTexture->name, "icon/Icon_APUp");
    EXPECT_EQ(bonus->uClassIcon->mainTexture->name, "icon/Icon_Job_Leader");
    EXPECT_TRUE(Shown(bonus->goClass));
    const UIListItem_DailyDungeonReward* item = p->dailyDungeonRewards[1].get();
    EXPECT_EQ(item->uRarity->spriteName(), UnitFormulas::GetRarityStoneIconSpriteName(EUtil::Rarity::Normal));
    EXPECT_TRUE(Shown(item->goItem));
    EXPECT_FALSE(Shown(item->goClass));
    ASSERT_TRUE(item->uItemIcon->mainTexture);
    EXPECT_EQ(item->uItemIcon->mainTexture->name, "icon/Icon_Item");
    const auto items = PveUi::RewardGroup(9000001);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(item->uItemAmount->text(), std::to_string(items.front().Amount));
}

// A full inventory keeps the box shut, from either start button: its own prompt says why.
TEST_F(DailyDungeonTest, AFullInventoryKeepsTheBoxShut) {
    UIDailyDungeon* s = Open(Run(1, 2, 1, 0));
    t->Userinfo->InventoryCount = 0;
    for (void (UIDailyDungeon::*press)() : {&UIDailyDungeon::OnClick_BattleStart, &UIDailyDungeon::OnClick_BattleStartDis}) {
        popups.clear();
        (s->*press)();
        Frame();
        EXPECT_FALSE(UIDailyDungeonRewardPopup::GetActive());
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].desc, qoLocalization::Get("Txt_Alert_Inventory_Max"));
    }
    EXPECT_FALSE(UIFormation::GetActive());
}

TEST_F(DailyDungeonTest, TheBoxReplyClosesThePopupAndShowsTheChosenBonusLine) {
    Texts({{"Txt_Daily_Buff_AP_Desc", "attack +{0}%"}});
    UIDailyDungeon* s = Open(Run(1, 2, 1, 0));
    s->OnClick_AdditionalReward(2);
    Frame();
    ASSERT_TRUE(UIDailyDungeonRewardPopup::GetActive());
    UIDailyDungeonRewardPopup::GetInst()->OnClick_GetReward();
    Recv("dailyBattle:boxRewardRe", R"({"res":0,"data":{"reward":[],"info":)" +
                                        Run(1, 2, 2, 0, false, R"([{"id":500,"seq":1}])")->Print() + "}}");
    Frame();
    EXPECT_FALSE(UIDailyDungeonRewardPopup::GetActive());
    EXPECT_TRUE(Shown(s->btn_BattleStart));  // the box is open: the next battle may start
    EXPECT_TRUE(Shown(s->com_DungeonReward[1]->obj_Open));
    EXPECT_TRUE(Shown(s->obj_BuffTypes[0]));
    EXPECT_EQ(s->label_BuffTypes[0]->text(), "attack +10%");
}

TEST_F(DailyDungeonTest, ChosenTreasuresMarkTheirBoxesAndStatUpsOfOneJobAddUp) {
    Texts({{"Txt_Daily_Buff_AP", "Attack"}});
    UIDailyDungeon* s = Open(Run(1, 2, 2, 0, false, R"([{"id":500,"seq":1},{"id":500,"seq":1},{"id":500,"seq":2}])"));
    EXPECT_TRUE(Shown(s->com_DungeonReward[1]->obj_Open));
    EXPECT_TRUE(Shown(s->com_DungeonReward[1]->obj_APUp));
    EXPECT_EQ(s->com_BuffList[0].uTitle->text(), "Attack +20%");
    EXPECT_EQ(s->com_BuffList[2].buffType, EUtil::DailyDungeonRewardType::Item);
}

TEST_F(DailyDungeonTest, AFinishedRunWaitsForNothingAndAnswersTheStartWithAllClear) {
    UIDailyDungeon* s = Open(Run(1, 2, 2, 2));
    EXPECT_EQ(s->currentIndex, 2);
    EXPECT_TRUE(Shown(s->obj_DungeonEnd));
    EXPECT_FLOAT_EQ(CharX(s), StageX(s, 2));
    EXPECT_TRUE(Shown(s->btn_SweepDis));
    EXPECT_EQ(s->com_DungeonProgress->label_Progress->text(), "3/3");
    EXPECT_EQ(s->com_DungeonProgress->stepStates, (std::vector<int32_t>{1, 1, 0}));
    s->OnClick_BattleStart();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Txt_Daily_Dungeon_All_Clear"));
}

TEST_F(DailyDungeonTest, TheClearAnimationWalksByElapsedTimeEvenAfterAZeroFrame) {
    UIDailyDungeon* s = Open(Run(1, 2, 0, 0), true);
    EXPECT_TRUE(s->isAnimation);
    s->OnClick_Stage(2);  // ignored while it runs
    EXPECT_NE(s->selectIndex, 2);
    RunFrames(55, 0.02);  // the 1 s wait
    Frame(0.0);  // a frame without time used to freeze the walk for good
    const float start = CharX(s);
    RunFrames(50, 0.02);  // one second: half way
    EXPECT_TRUE(s->isAnimation);
    EXPECT_GT(CharX(s), start);
    EXPECT_LT(CharX(s), StageX(s, 0));
    RunFrames(60, 0.02);
    EXPECT_FALSE(s->isAnimation);
    EXPECT_FLOAT_EQ(CharX(s), StageX(s, 0));
    EXPECT_EQ(s->currentIndex, 1);
    EXPECT_TRUE(Shown(s->btn_BattleStart));
}

TEST_F(DailyDungeonTest, TheBusyFlagIsClearedOnEveryWayOut) {
    // No character to walk: the run is shown at once and the screen stays usable.
    t->Userinfo->Portrait = 0;  // and no INITIAL_PORTRAIT configured
    UIDailyDungeon* s = Open(Run(1, 2, 0, 0), true);
    EXPECT_FALSE(s->isAnimation);
    EXPECT_EQ(s->currentIndex, 1);
    s->OnClick_Stage(2);
    EXPECT_EQ(s->selectIndex, 2);

    // A refresh during the walk stops it and shows the new run.
    t->Userinfo->Portrait = 1001;
    s->Initialize(qoDB::DailyDungeonInfo::Read(Run(1, 2, 0, 0)), true);
    EXPECT_TRUE(s->isAnimation);
    s->Initialize(qoDB::DailyDungeonInfo::Read(Run(1, 2, 2, 0)), false);
    EXPECT_FALSE(s->isAnimation);
    EXPECT_EQ(s->currentIndex, 2);
    RunFrames(200, 0.02);
    EXPECT_EQ(s->currentIndex, 2);  // the stopped walk does not come back

    // Closing during the walk.
    s->Initialize(qoDB::DailyDungeonInfo::Read(Run(1, 2, 0, 0)), true);
    EXPECT_TRUE(s->isAnimation);
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isAnimation);
}

}  // namespace

namespace {

class ProgressGaugeTest : public PveScreenTest {
protected:
    void SetUp() override {
        PveScreenTest::SetUp();
        root = engine::GameObject::Create("gauge");
        gauge = root->AddComponent<DungeonProgressComponent>();
        gauge->label_Progress = engine::ui::Build::Label(root, "label_Progress", "", 16);
        for (int i = 0; i < 3; ++i) {
            gauge->labels_ProgressCount.emplace_back(engine::ui::Build::Label(root, "count_" + std::to_string(i), "", 16));
            gauge->items_Point.emplace_back(engine::ui::Build::Child(root, "point_" + std::to_string(i)));
        }
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(root);
        PveScreenTest::TearDown();
    }
    engine::GameObject* root = nullptr;
    DungeonProgressComponent* gauge = nullptr;
};

TEST_F(ProgressGaugeTest, TheArenaGaugeMarksReachedStepsAboveTheRewardedLevelAndTakesAZeroCondition) {
    ArenaDailyReward row;
    row.Condition_1 = 1;
    row.Condition_2 = 3;
    row.Condition_3 = 5;
    gauge->DailyDestroyInfo(row, 3, 1);
    EXPECT_EQ(gauge->stepStates, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(gauge->label_Progress->text(), "3/5");
    EXPECT_FLOAT_EQ(gauge->progress, 0.6f);
    // A row whose conditions read 0: no division, no step reached.
    gauge->DailyDestroyInfo(ArenaDailyReward{}, 2, 0);
    EXPECT_EQ(gauge->stepStates, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_FLOAT_EQ(gauge->progress, 0.0f);
    EXPECT_EQ(gauge->label_Progress->text(), "2/0");
}

// The gauge's claims (a daily progress step, the arena's destroy reward) wait for room in the
// inventory: a full one shows its prompt, keeps the step's notice and sends nothing.
TEST_F(ProgressGaugeTest, AFullInventoryKeepsTheGaugesStepsUnclaimed) {
    UIListItem_Item* step = UIListItem_Item::Build(gauge->items_Point[0]->transform(), "2");
    step->SetNotice(true);
    engine::GameObject* notice = step->newNotice;
    engine::GameObject* pressed = step->enterBtn->gameObject();
    const int32_t room = t->Userinfo->InventoryCount;
    t->Userinfo->InventoryCount = 0;
    const std::function<void()> claims[] = {[&] { gauge->ClickEnterItem_DailyDungeon(pressed); },
                                            [&] { gauge->ClickEnterItem_DailyDestroyInfo(pressed); }};
    for (const std::function<void()>& claim : claims) {
        popups.clear();
        claim();
        Frame();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].desc, qoLocalization::Get("Txt_Alert_Inventory_Max"));
        EXPECT_TRUE(notice->activeSelf());
    }
    EXPECT_TRUE(Emits().empty());
    t->Userinfo->InventoryCount = room;
    gauge->ClickEnterItem_DailyDungeon(pressed);
    EXPECT_FALSE(notice->activeSelf());
    gauge->ClickEnterItem_DailyDestroyInfo(pressed);
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(dailyBattle:progressRewardRe {"userId":700001,"seq":2})",
                                                 R"(premiumArena:reward {})"}));
}

// The daily gauge's steps are their progress groups' rewards as item icons: the first one named
// after its stage, a claimable step's notice lit and its icon's own button the claim; a step
// whose group gives nothing shows no icon.
TEST_F(ProgressGaugeTest, TheDailyStepsShowTheirRewardsAsItemIconsWhoseButtonClaims) {
    gauge->DailyBattleInit(*qoDB::DailyDungeonInfo::Read(Run(1, 2, 2, 2)));
    ASSERT_EQ(gauge->stepStates, (std::vector<int32_t>{1, 1, 0}));
    engine::Transform* first = gauge->items_Point[0]->transform();
    ASSERT_EQ(first->childCount(), 2) << "group 9000101 gives two items";
    auto* icon = first->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>();
    ASSERT_TRUE(icon && icon->Data());
    EXPECT_EQ(icon->gameObject()->name(), "2");
    EXPECT_EQ(icon->Data()->ItemType, EUtil::ItemType::Currency);
    EXPECT_EQ(icon->Data()->FreeAmount, 150);
    EXPECT_TRUE(icon->newNotice->activeSelf());
    EXPECT_EQ(gauge->items_Point[1]->transform()->childCount(), 0) << "group 9000102 gives nothing";
    for (auto& handler : icon->enterBtn->onClick) handler.Execute();
    EXPECT_FALSE(icon->newNotice->activeSelf());
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(dailyBattle:progressRewardRe {"userId":700001,"seq":2})"}));
    // Claimed, the step is greyed and offers no claim.
    auto run = qoDB::DailyDungeonInfo::Read(Run(1, 2, 2, 2));
    run->ProgressReward.push_back(2);
    gauge->DailyBattleInit(*run);
    EXPECT_EQ(gauge->stepStates[0], 2);
    icon = gauge->items_Point[0]->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>();
    EXPECT_FALSE(icon->newNotice->activeSelf());
}

TEST_F(ProgressGaugeTest, TheWeeklyGaugeMarksTheStepsTheStarsReach) {
    auto info = qoDB::WeeklyDungeonTotalInfo::Read(SocketJSONObject::Create(
        R"({"weekDay":1,"endDt":"2099-12-31 23:59:59","infos":{},"rewards":{"1":[{"difficult":1,"reward":0}]}})"));
    ASSERT_TRUE(info);
    std::vector<int32_t> claimed;
    gauge->WeeklyBattleInit(1, 9, *info, EUtil::WeeklyDungeonDifficulty::Easy, [&](int32_t s) { claimed.push_back(s); });
    EXPECT_EQ(gauge->label_Progress->text(), "9/15");
    // Step 0 taken already, step 1 (10 stars) not reached.
    EXPECT_EQ(gauge->stepStates, (std::vector<int32_t>{2, 0, 0}));
    gauge->WeeklyBattleInit(1, 15, *info, EUtil::WeeklyDungeonDifficulty::Easy, [&](int32_t s) { claimed.push_back(s); });
    EXPECT_EQ(gauge->stepStates, (std::vector<int32_t>{2, 1, 1}));
    // Each step holds one icon per item of its star group; the last one carries the step's mark.
    ASSERT_EQ(gauge->items_Point[0]->transform()->childCount(), 2);
    auto* taken = gauge->items_Point[0]->transform()->GetChild(1)->gameObject()->GetComponent<UIListItem_Item>();
    auto* plain = gauge->items_Point[0]->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>();
    EXPECT_TRUE(taken->EventCheck->activeSelf());
    EXPECT_FALSE(plain->EventCheck->activeSelf());
    auto* open = gauge->items_Point[2]->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>();
    EXPECT_EQ(open->Data()->ItemID, 1900001);
    EXPECT_TRUE(open->newNotice->activeSelf());
    for (auto& handler : open->enterBtn->onClick) handler.Execute();
    EXPECT_EQ(claimed, (std::vector<int32_t>{2}));
}

}  // namespace

namespace {

class TreasureUnitsTest : public PveScreenTest {
protected:
    static std::string Ids(const DailyTreasureUnits::Units& units) {
        std::string s;
        for (const auto& u : units) s += std::to_string(u->UnitID) + " ";
        return s;
    }
    DailyTreasureUnits::Units Owned() const { return {t->Units.begin(), t->Units.end()}; }
    static DailyDungeonRewardGroupData Card(EUtil::DailyDungeonRewardType type, int32_t job) {
        DailyDungeonRewardGroupData d;
        d.Type = type;
        d.TypeID = job;
        return d;
    }
};

TEST_F(TreasureUnitsTest, AStatUpListsTheOwnedUnitsOfItsJobHigherLevelFirst) {
    using RT = EUtil::DailyDungeonRewardType;
    const auto run = qoDB::DailyDungeonInfo::Read(Run(1, 0, 0, 0));
    EXPECT_EQ(Ids(DailyTreasureUnits::List(Card(RT::APUp, 0), Owned(), *run)), "1004 1003 1002 1001 ");
    EXPECT_EQ(Ids(DailyTreasureUnits::List(Card(RT::HPUp, 1), Owned(), *run)), "1003 1001 ");
    EXPECT_EQ(Ids(DailyTreasureUnits::List(Card(RT::Item, 0), Owned(), *run)), "");
    // Equal levels: rarity, then the higher id.
    for (auto& u : t->Units) u->Level = 10;
    EXPECT_EQ(Ids(DailyTreasureUnits::List(Card(RT::APUp, 0), Owned(), *run)), "1002 1004 1003 1001 ");
}

TEST(TreasureUnitComparers, AZeroTiesWithEverythingAndOtherwiseLeftIsComparedWithRight) {
    struct Case {
        int32_t left, right, expected;
    };
    for (const Case& c : {Case{5, 3, 1}, Case{3, 5, -1}, Case{4, 4, 0}, Case{0, 7, 0}, Case{7, 0, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(UIListItem_DailyDungeonReward::ComparerGrade(c.left, c.right), c.expected) << c.left << " " << c.right;
        EXPECT_EQ(UIListItem_DailyDungeonReward::ComparerUnitID(c.left, c.right), c.expected) << c.left << " " << c.right;
    }
}

TEST_F(TreasureUnitsTest, ARevivalListsOnlyHurtUnitsAndShowsTheEmptyMarkerWithoutAny) {
    using RT = EUtil::DailyDungeonRewardType;
    auto json = Run(1, 2, 0, 0);
    json->AddField("userUnit", SocketJSONObject::Create(
                                   R"([{"hp":0.5,"sp":0,"unitId":1003},{"hp":1,"sp":0,"unitId":1001}])"));
    const auto run = qoDB::DailyDungeonInfo::Read(json);
    EXPECT_EQ(Ids(DailyTreasureUnits::List(Card(RT::Resurrection, 0), Owned(), *run)), "1003 ");
    EXPECT_EQ(Ids(DailyTreasureUnits::List(Card(RT::Resurrection, 2), Owned(), *run)), "");

    UIDailyDungeonRewardUnitPopup::SetActive(true);
    auto* p = UIDailyDungeonRewardUnitPopup::GetInst();
    p->Initialize({}, {});
    p->SetLabel("Revival", "", 0, 4);
    EXPECT_EQ(p->label_UnitCount->text(), "0/4");
    EXPECT_TRUE(p->obj_EmptyUnit->activeSelf());

    // A listed unit shows on its card with its health in the run: half of the full health.
    p->Initialize(run->UserUnits, DailyTreasureUnits::List(Card(RT::Resurrection, 0), Owned(), *run));
    engine::Transform* at = p->grid_Units->transform()->Find("Unit_1003");
    auto* card = at ? at->gameObject()->GetComponent<ListItem_Ch_S_SS_Nopanel>() : nullptr;
    ASSERT_TRUE(card);
    int32_t maxHp = 0, maxAp = 0;
    card->GetMaxStatValue(maxHp, maxAp);
    ASSERT_GT(maxHp, 0);
    EXPECT_EQ(card->label_Stat_Hp->text(), std::to_string(ListItem_Ch_S_SS_Nopanel::DailyHp(0.5f, maxHp)));
    EXPECT_FALSE(card->obj_Death->activeSelf());
    UIDailyDungeonRewardUnitPopup::SetActive(false);
    Frame();
}

}  // namespace

namespace {

class SweepReminderTest : public DailyDungeonTest {
protected:
    void Cycle(int value) {
        ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"configClient":[{"config":"DAILYDUNGEON_SWEEP_CYCLE","value":)" + std::to_string(value) + "}]}"));
    }
    void TearDown() override {
        ConfigDataBase::ResetInstanceForTests();
        DailyDungeonTest::TearDown();
    }
    int Reminders() const {
        return static_cast<int>(std::count_if(popups.begin(), popups.end(), [](const Popup& p) {
            return p.desc == qoLocalization::Get("Txt_Daily_Dungeon_Sweep_Message");
        }));
    }
};

TEST_F(SweepReminderTest, TheReminderShowsOncePerPeriodAndNeverWhenSwitchedOff) {
    Cycle(-1);
    Open(Run(1, 2, 0, 0, true));
    EXPECT_EQ(Reminders(), 0);
    Cycle(9);  // no weekday: the reset date is today, so at most once a day
    UIDailyDungeon::SetActive(false);
    Frame();
    Open(Run(1, 2, 0, 0, true));
    EXPECT_EQ(Reminders(), 1);
    UIDailyDungeon::GetInst()->Initialize(qoDB::DailyDungeonInfo::Read(Run(1, 2, 0, 0, true)), false);
    EXPECT_EQ(Reminders(), 1);
    // Switched off, it is never due, stored date or not.
    EXPECT_FALSE(UIDailyDungeon::SweepReminderDue(-1, 2000, 1, 1));
}

// A tutorial step on a part run points at the screen's reward, stage, second stage, progress gauge
// and battle start, each a shown control; its battle start acts as the button's press.
TEST_F(DailyDungeonTest, ATutorialStepsTargetsResolveOnAPartRun) {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    CacheDeck(EUtil::BattleSlotMode::DailyDungeon, 0, {{1, 1001}});
    UIDailyDungeon* s = Open(Run(1, 2, 0, 0));
    ASSERT_TRUE(s);
    for (AlarmPosition pos : {AlarmPosition::UIDailyDungeon_Reward, AlarmPosition::UIDailyDungeon_StageInfo,
                              AlarmPosition::UIDailyDungeon_CoinReward, AlarmPosition::UIDailyDungeon_StageBuff,
                              AlarmPosition::UIDailyDungeon_BattleStart}) {
        engine::GameObject* go = TutorialFunc::GetAlarmTransform(pos, 0);
        TutorialFunc::GetAlarmPosition(pos, 0);
        EXPECT_TRUE(TutorialFunc::posCheck) << static_cast<int32_t>(pos);
        EXPECT_TRUE(go && go->activeInHierarchy()) << static_cast<int32_t>(pos);
    }
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::UIDailyDungeon_StageBuff, 0), s->com_Dungeons[1]->gameObject());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::UIDailyDungeon_CoinReward, 0),
              s->com_DungeonProgress->gameObject());
    TutorialFunc::AlarmClickNext(AlarmPosition::UIDailyDungeon_BattleStart, 0);
    Frame();
    EXPECT_TRUE(UIFormation::GetActive());
}

}  // namespace

}  // namespace daily_dungeon_test
