// The world map over the story table of the local test servers: the stage rows of chapter 1 with
// their locks, markers and walking spot, the stage panel's buttons by progress, the hand-over to
// the formation, the hard mode's record (stars, play limit, sweep), the star-reward bar, and the
// stage lock popup's text.
#include <gtest/gtest.h>

#include "net/ContentRequests.h"

#include <cmath>
#include <tuple>

#include "AdventureTestSupport.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "net/BattleContentRequests.h"
#include "state/ItemInfo.h"
#include "state/StoryProgress.h"
#include "screens/adventure/UISweepPopup.h"
#include "ui/framework/UI.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/widgets/UIListItem_Item.h"

namespace world_map_test {

namespace {

using engine::ui::UIDriver;

class WorldMapTest : public AdventureTest {
protected:
    UIListItem_WorldMapStage* Row(UIWorldMap* m, int32_t id) { return m->GetSelectStageListItem(id); }
};

// Each season's ground shows the map picture of the mode it is told.
TEST_F(WorldMapTest, TheSeasonsMapShowsThePictureOfItsMode) {
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m && !m->WorldMapSeason.empty());
    WorldMap_Season* season = m->WorldMapSeason[0].get();
    ASSERT_EQ(season->mapList.size(), 1u);
    engine::ui::UITexture* map = season->mapList[0].tex_Map.get();
    ASSERT_TRUE(map && map->mainTexture);
    EXPECT_EQ(map->mainTexture->name, "Map_Season1_Normal");
    season->InitSeason(false);
    EXPECT_EQ(map->mainTexture->name, "Map_Season1_Hard");
    UI::neighbours().loadTexture = nullptr;
}

TEST_F(WorldMapTest, TheChapterListsItsStagesWithLocksMarkersAndTheWalkingSpot) {
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->selectStoryPveId, 1010002);
    EXPECT_EQ(UIDriver::LabelText(m->gameObject(), "label_Stage"), "1-2");
    ASSERT_EQ(m->grid_ChapterGrid->transform()->childCount(), 3);
    auto* first = Row(m, 1010001);
    auto* next = Row(m, 1010002);
    auto* boss = Row(m, 1010003);
    ASSERT_TRUE(first && next && boss);
    EXPECT_EQ(UIDriver::LabelText(first->gameObject(), "label_StageNum"), "1-1");
    // Cleared with a story: the clear marker; the frontier: not cleared, the walking spot.
    EXPECT_TRUE(Shown(first->obj_Clear));
    EXPECT_FALSE(Shown(first->obj_Pos));
    EXPECT_TRUE(Shown(next->obj_UnClear));
    EXPECT_TRUE(Shown(next->tex_SDChar));
    EXPECT_TRUE(Shown(next->obj_Select));
    // The boss stage uses its own marker set only.
    EXPECT_TRUE(Shown(boss->obj_Boss));
    EXPECT_TRUE(Shown(boss->obj_BossUnClear));
    EXPECT_FALSE(Shown(boss->obj_Normal));
    // Lines: none left of the first row, none right of the last.
    EXPECT_FALSE(Shown(first->obj_LineLeft));
    EXPECT_TRUE(Shown(first->obj_LineRight));
    EXPECT_FALSE(Shown(boss->obj_LineRight));
    // The frontier's panel: the start button with the first-play rewards.
    EXPECT_TRUE(Shown(m->obj_ReadyBtn));
    EXPECT_FALSE(Shown(m->obj_RetryBtn));
    EXPECT_FALSE(Shown(m->btn_Sweep));
    EXPECT_EQ(UIDriver::LabelText(m->gameObject(), "obj_StagePopup/label_StageName"), "1-2");
    EXPECT_TRUE(Shown(m->btn_ChapterLeft));  // the selection is not the first row
}

TEST_F(WorldMapTest, ALockedStageIsRefusedAndAnEarlierOneIsARepeat) {
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(UIDriver::Click(Row(m, 1010003)->button.get()));
    EXPECT_EQ(Toast(), "Txt_StoryPlay_Not");
    EXPECT_EQ(m->selectStoryPveId, 1010002);

    ASSERT_TRUE(UIDriver::Click(Row(m, 1010001)->button.get()));
    EXPECT_EQ(m->selectStoryPveId, 1010001);
    EXPECT_TRUE(Shown(Row(m, 1010001)->obj_Select));
    EXPECT_FALSE(Shown(Row(m, 1010002)->obj_Select));
    EXPECT_TRUE(Shown(m->obj_RetryBtn));
    EXPECT_FALSE(Shown(m->obj_ReadyBtn));
    EXPECT_TRUE(Shown(m->btn_Story));  // cleared and has a scene
}

TEST_F(WorldMapTest, StartingAStageHandsItToTheFormationAndCloses) {
    CacheDeck(EUtil::BattleSlotMode::MainStory, 0, {{1, 1001}});
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(UIDriver::Click(Row(m, 1010001)->button.get()));
    ASSERT_TRUE(UIDriver::Click(m->obj_RetryBtn.get()));
    Frame();
    ASSERT_TRUE(UIFormation::GetActive());
    const auto& info = *t->RecentFormationInfo;
    EXPECT_EQ(info.Extra->StroyPvEId, 1010001);
    EXPECT_TRUE(info.Extra->IsRepeatPvE);
    EXPECT_TRUE(info.Extra->IsStoryPvENormalMode);
    EXPECT_EQ(info.EnemyAiId, 1010101);  // the repeat team
    EXPECT_EQ(info.Extra->StartCutScene, "Scene_1010001_Start");
    EXPECT_FALSE(UIWorldMap::GetActive());
    // Closing the formation goes back to the world map on the stage.
    UIFormation::GetInst()->SetCloseBtn();
    Frame();
    EXPECT_FALSE(UIFormation::GetActive());
    ASSERT_TRUE(UIWorldMap::GetActive());
}

// A hard stage's formation asks for its kingdom's record and stays open; the reply closes it.
TEST_F(WorldMapTest, ClosingAHardStagesFormationAsksForItsKingdomFirst) {
    CacheDeck(EUtil::BattleSlotMode::MainStory, 0, {{1, 1001}});
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->StroyPvEId = 2010001;
    extra->IsStoryPvENormalMode = false;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::MainStory, 0, extra, 0);
    Frame();
    ASSERT_TRUE(UIFormation::GetActive());
    manager->savedEmits.clear();
    UIFormation::GetInst()->SetCloseBtn();
    Frame();
    EXPECT_TRUE(UIFormation::GetActive());
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(hard:battleInfo {"kingdom":1})"}));
    EXPECT_FALSE(UIFormation::GetInst()->isOpenWorldMap);
    BattleContentHooks::Screen("UIFormation.Close");
    Frame();
    EXPECT_FALSE(UIFormation::GetActive());
}

TEST_F(WorldMapTest, ASweepableStageOffersTheSweepAndTheFinishedStoryMakesEveryStageARepeat) {
    t->Userinfo->autoClearStagePvEId = 1010001;
    GiveTickets(UISweepPopup::kTicket, 4);
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(UIDriver::Click(Row(m, 1010001)->button.get()));
    EXPECT_TRUE(Shown(m->btn_Sweep));
    EXPECT_TRUE(Shown(m->btn_ReplaySmall));
    EXPECT_FALSE(Shown(m->obj_RetryBtn));
    EXPECT_EQ(m->ReTryButton(), m->btn_ReplaySmall.get());
    ASSERT_TRUE(UIDriver::Click(m->btn_Sweep.get()));
    Frame();
    ASSERT_TRUE(UISweepPopup::GetActive());
    EXPECT_EQ(UISweepPopup::GetInst()->MaxCount(), 4);
    UISweepPopup::SetActive(false);

    // The last stage with its chapter reward received: the story is finished.
    t->Userinfo->nextNormalStoryPvEId = 1020001;
    t->KingdomRewards.push_back(std::make_shared<qoDB::KingdomRewardData>(2, true));
    EXPECT_TRUE(StoryProgress::IsLastChapterStory());
    m->Initialize(false, 1020001);
    EXPECT_TRUE(Shown(m->obj_RetryBtn));
    EXPECT_FALSE(Shown(m->obj_ReadyBtn));
}

TEST_F(WorldMapTest, SeasonTwoBeforeItIsReachedIsRefused) {
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(UIDriver::Click(m->ToggleWorldMapSeason[1].get()));
    EXPECT_EQ(Toast(), "Txt_Season_Not_Ready_Message");
    EXPECT_TRUE(Shown(m->ToggleWorldMapSeason[0].get(), "Checkmark"));
    EXPECT_FALSE(Shown(m->ToggleWorldMapSeason[1].get(), "Checkmark"));
    // A chapter whose walk meets a stage beyond the frontier first does not redraw.
    ASSERT_TRUE(UIDriver::Click(Row(m, 1010001)->button.get()));
    t->Userinfo->nextNormalStoryPvEId = 0;
    m->SelectChapter(1);
    EXPECT_EQ(m->selectStoryPveId, 1010001);
}

// ---- hard mode ------------------------------------------------------------------------------------

std::shared_ptr<qoDB::StoryHardInfoData> Record(std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> stages,
                                                int32_t total = 0, std::vector<int32_t> seqs = {}) {
    auto r = std::make_shared<qoDB::StoryHardInfoData>();
    r->kingdom = 1;
    r->selectStageId = 2010002;
    r->storyHardInfoReward.storyHardCount.total = total;
    r->storyHardInfoReward.storyHardCount.limit = 9;
    r->storyHardInfoReward.seqs = std::move(seqs);
    for (auto [id, score, count, limit] : stages) {
        auto s = std::make_shared<qoDB::StoryHardInfoStageData>();
        s->id = id;
        s->score = score;
        s->status = score > 0 ? EUtil::HardModeStageStatus::Finish : EUtil::HardModeStageStatus::NotFinish;
        s->storyHardCount.count = count;
        s->storyHardCount.limit = limit;
        r->storyHardInfoStages.push_back(s);
    }
    return r;
}

TEST_F(WorldMapTest, HardModeDrawsTheRecordsStarsAndGuardsTheDailyLimit) {
    t->Userinfo->clearNormalStoryPvEId = 1010003;  // opens the hard stages
    UIWorldMap* m = OpenMap();
    m->Initialize(Record({{2010001, 3, 1, 3}, {2010002, 2, 3, 3}, {2010003, 0, 0, 3}}), 0);
    EXPECT_FALSE(m->isNormalMode);
    EXPECT_EQ(t->Userinfo->nextHardStoryPvEId, 2010002);
    EXPECT_EQ(m->selectStoryPveId, 2010002);
    auto* two = m->GetSelectHardStageListItem(2010002);
    ASSERT_TRUE(two);
    EXPECT_TRUE(Shown(two->obj_Stars[0]));
    EXPECT_TRUE(Shown(two->obj_Stars[1]));
    EXPECT_FALSE(Shown(two->obj_Stars[2]));
    EXPECT_TRUE(Shown(m->obj_RetryBtn));  // 1 or 2 stars
    EXPECT_TRUE(Shown(m->obj_HardPlayCount));
    // Its plays are used up today: the start is refused.
    ASSERT_TRUE(UIDriver::Click(m->obj_RetryBtn.get()));
    EXPECT_EQ(Toast(), "Txt_Adventure_Hard_Today_End");
    EXPECT_TRUE(UIWorldMap::GetActive());

    // Three stars: sweep with the plays left.
    GiveTickets(UISweepPopup::kTicket, 7);
    ASSERT_TRUE(UIDriver::Click(m->GetSelectHardStageListItem(2010001)->button.get()));
    EXPECT_TRUE(Shown(m->btn_Sweep));
    EXPECT_FALSE(Shown(m->obj_RetryBtn));
    ASSERT_TRUE(UIDriver::Click(m->btn_Sweep.get()));
    Frame();
    ASSERT_TRUE(UISweepPopup::GetActive());
    EXPECT_EQ(UISweepPopup::GetInst()->MaxCount(), 2);  // 7 tickets, 1 a sweep, 2 plays left
    UISweepPopup::SetActive(false);

    // A stage beyond the record's frontier is refused.
    ASSERT_TRUE(UIDriver::Click(m->GetSelectHardStageListItem(2010003)->button.get()));
    EXPECT_EQ(Toast(), "Txt_StoryPlay_Not");
    EXPECT_EQ(m->selectStoryPveId, 2010001);
}

// The HUD asks for a selected hard stage's chapter: the map opens on that stage. An open map is
// drawn on the selection the record names.
TEST_F(WorldMapTest, AHardRecordOpensTheMapOnTheAskedStageAndAnOpenMapOnTheRecordsOwn) {
    t->Userinfo->clearNormalStoryPvEId = 1010003;
    const std::string stage = R"(,"playLimit":{"total":3,"count":0,"limit":3},"rewardPreview":[],"specialPreview":[]})";
    const std::string reply =
        R"({"res":0,"data":{"info":{"kingdom":1,"selectStageId":2010002,)"
        R"("kingdomReward":{"scores":{"total":3,"count":0,"limit":9},"seqs":[]},"stages":[)"
        R"({"id":2010001,"status":1,"score":3)" + stage + R"(,{"id":2010002,"status":0,"score":0)" + stage +
        R"(,{"id":2010003,"status":-1,"score":0)" + stage + "]}}}";
    BattleContent::SendHardBattleInfo(*manager, 1, 2010001);
    Recv("hard:battleInfo", reply);
    Frame();
    UIWorldMap* m = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->isNormalMode);
    EXPECT_EQ(m->selectStoryPveId, 2010001);
    Recv("hard:battleInfo", reply);
    EXPECT_EQ(m->selectStoryPveId, 2010002);
}

// Hard mode brings its chapter to the map's middle, with the arrows following, and no unit walks.
TEST_F(WorldMapTest, HardModeCentresTheMapOnItsChapterAndStopsTheWalker) {
    t->Userinfo->Portrait = 1001;
    t->Userinfo->clearNormalStoryPvEId = 1010003;
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m && m->sv_Map);
    const float centred = m->sv_Map->panel()->clipOffset.x;
    EXPECT_TRUE(m->IsInvoking("Animate"));
    ASSERT_TRUE(UIDriver::Click(m->btn_MapRight.get()));
    ASSERT_NE(m->sv_Map->panel()->clipOffset.x, centred);
    m->Initialize(Record({{2010001, 3, 0, 3}, {2010002, 0, 0, 3}, {2010003, 0, 0, 3}}), 0);
    EXPECT_FLOAT_EQ(m->sv_Map->panel()->clipOffset.x, centred);
    EXPECT_FALSE(Shown(m->btn_MapLeft));
    EXPECT_TRUE(Shown(m->btn_MapRight));
    EXPECT_FALSE(m->IsInvoking("Animate"));
}

// A full inventory stops a star reward's claim at its prompt, before the request; the reward
// stays claimable.
TEST_F(WorldMapTest, AFullInventoryStopsAStarRewardClaimBeforeItsRequest) {
    t->Userinfo->clearNormalStoryPvEId = 1010003;
    UIWorldMap* m = OpenMap();
    m->Initialize(Record({{2010001, 3, 0, 3}, {2010002, 0, 0, 3}, {2010003, 0, 0, 3}}, 3), 0);
    auto& slot = m->HardModeReward->rewardItems[0];
    ASSERT_TRUE(Shown(slot.obj_Notice));
    manager->savedEmits.clear();
    t->Userinfo->InventoryCount = 0;
    ASSERT_TRUE(UIDriver::Click(slot.obj_Notice.get()));
    EXPECT_TRUE(Emits().empty());
    EXPECT_TRUE(Shown(slot.obj_Notice));
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Txt_Alert_Inventory_Max"));
    t->Userinfo->InventoryCount = 100;
    ASSERT_TRUE(UIDriver::Click(slot.obj_Notice.get()));
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(hard:progressStarReward {"kingdom":1,"seq":1})"}));
    EXPECT_FALSE(Shown(slot.obj_Notice));
}

TEST_F(WorldMapTest, TheStarBarHandlesFewerRowsThanSlotsAndItsMarks) {
    // The table holds two star rows for chapter 1 (3 and 9 stars); the bar has three slots.
    auto& bar = *OpenMap()->HardModeReward;
    struct Case {
        int32_t total;
        std::vector<int32_t> seqs;
        float value;
        bool notice0, received0, slot2;
    };
    const Case cases[] = {
        {2, {}, 0.34f * 2 / 3, false, false, false},  // below the first mark
        {3, {}, 0.34f, true, false, false},           // at the first mark: claimable
        {3, {1}, 0.34f, false, true, false},          // received
        {9, {1}, 0.67f, false, true, false},          // at the second mark
        {0, {}, 0.0f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        bar.Initialize(*Record({}, c.total, c.seqs));
        EXPECT_NEAR(bar.sliderValue, c.value, 1e-4);
        EXPECT_EQ(bar.rewardItems[0].obj_Notice->activeSelf(), c.notice0);
        EXPECT_EQ(bar.rewardItems[0].obj_Received->activeSelf(), c.received0);
        EXPECT_EQ(bar.rewardItems[2].tr_Reward->activeSelf(), c.slot2);  // no row for the third slot
    }
    // A zero star value divides nothing.
    auto rows = StoryDataBase::I().StoryPvEHardStarRewardDatabase();
    rows[0]->getStarValue = 0;
    bar.Initialize(*Record({}, 0));
    EXPECT_TRUE(std::isfinite(bar.sliderValue));
}

// A hard stage's special reward is an item icon; once a finished stage has spent it, it is
// greyed under its confirm mark, but a reward point never is.
TEST_F(WorldMapTest, AHardStagesSpecialRewardIsAnItemIconGreyedOnceSpent) {
    using Status = EUtil::HardModeStageStatus;
    using Type = EUtil::ItemType;
    engine::Ref<engine::GameObject> keep(UIListItem_WorldMapStage_Hard::Make(nullptr, "row")->gameObject());
    auto* row = keep->GetComponent<UIListItem_WorldMapStage_Hard>();
    struct Case {
        Status status;
        Type type;
        int32_t showAmount;
        bool greyed;
    };
    const Case cases[] = {
        {Status::Finish, Type::Currency, 0, true},
        {Status::Finish, Type::RewardPoint, 0, false},
        {Status::Finish, Type::Currency, 5, false},
        {Status::NotFinish, Type::Currency, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.showAmount);
        qoDB::StoryHardInfoStageData stage;
        stage.status = c.status;
        auto reward = std::make_shared<qoDB::InGameReward>();
        reward->IsSpecial = true;
        reward->ItemType = c.type;
        reward->ItemId = 1;
        reward->ShowAmount = c.showAmount;
        stage.rewardPreview = {reward};
        row->SetReward(stage);
        EXPECT_TRUE(Shown(row->obj_Reward));
        EXPECT_EQ(row->rewardGreyed, c.greyed);
        ASSERT_EQ(row->tr_RewardItem->transform()->childCount(), 1);  // the last one replaced
        auto* icon = row->tr_RewardItem->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->ConfirmMarkShown(), c.greyed);
    }
    engine::Object::DestroyImmediate(keep.get());
}

// The hard rows' lines: a chapter's first row has no left line, its last no right one, and a first
// row that is also the last shows the right line with none of its states.
TEST_F(WorldMapTest, AHardRowsLinesFollowItsPlaceInTheChapter) {
    engine::Ref<engine::GameObject> holder(engine::GameObject::Create("rows"));
    UIListItem_WorldMapStage_Hard* row = UIListItem_WorldMapStage_Hard::Make(holder.get(), "row");
    ASSERT_TRUE(row);
    struct Case {
        int32_t id, index, last;
        bool sweep;
        bool left, leftComplete, leftSweep, right, rightComplete, rightNotyet, rightSweep;
    };
    const Case cases[] = {
        {2010001, 0, 2010002, false, false, false, false, true, true, false, false},
        {2010002, 1, 2010002, false, true, true, false, true, false, true, false},
        {2010003, 2, 2010003, true, true, false, true, false, false, false, false},
        {2010003, 0, 2010003, true, false, false, false, true, false, false, false},
    };
    const auto on = [](const GoRef& go) { return go && go->activeSelf(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.index);
        row->SetInfo(StoryDataBase::GetHardStoryPvE(c.id));
        row->SetLine(c.index, c.last, c.sweep);
        EXPECT_EQ(on(row->obj_LineLeft), c.left);
        EXPECT_EQ(on(row->obj_LineLeftComplete), c.leftComplete);
        EXPECT_EQ(on(row->obj_LineLeftSweep), c.leftSweep);
        EXPECT_EQ(on(row->obj_LineRight), c.right);
        EXPECT_EQ(on(row->obj_LineRightComplete), c.rightComplete);
        EXPECT_EQ(on(row->obj_LineRightNotyet), c.rightNotyet);
        EXPECT_EQ(on(row->obj_LineRightSweep), c.rightSweep);
    }
    engine::Object::DestroyImmediate(holder.get());
}

// Chapter art carries the chapter in two digits and the mode; the chapter-change item put away is
// destroyed.
TEST_F(WorldMapTest, TheChapterArtNamesItsModeAndAnItemPutAwayIsDestroyed) {
    engine::Ref<engine::GameObject> holder(engine::GameObject::Create("chapter"));
    auto* chapter = holder->AddComponent<WorldMap_Chapter>();
    for (const auto& [number, normal, art] : std::vector<std::tuple<int32_t, bool, std::string>>{
             {12, true, "Title_Chapter_12_Normal"}, {3, true, "Title_Chapter_03_Normal"}, {3, false, "Title_Chapter_03_Hard"}}) {
        chapter->chapter = number;
        chapter->SetOpenObject(normal);
        EXPECT_EQ(chapter->activeImage, art);
    }
    UIListItem_WorldMapChange* item = UIListItem_WorldMapChange::Make(holder.get());
    ASSERT_TRUE(item);
    engine::Ref<engine::GameObject> go(item->gameObject());
    item->SetActive(true);
    EXPECT_TRUE(go->activeSelf());
    item->SetActive(false);
    EXPECT_FALSE(go->activeSelf());
    Frame();
    EXPECT_FALSE(go);
    engine::Object::DestroyImmediate(holder.get());
}

TEST_F(WorldMapTest, TheStageLockShowsItsFormattedTextOnce) {
    Texts({{"Txt_Open_Desc", "Clear stage {0}"}});
    UserContentsOpenData row;
    row.StageID = 1010003;
    row.OpenDesc = "Txt_Open_Desc";
    UIStageLock::Init(row);
    Frame();
    ASSERT_TRUE(UIStageLock::GetActive());
    EXPECT_EQ(UIStageLock::GetInst()->label_Desc->text(), "Clear stage 1-03");
    for (const auto& l : logs()) EXPECT_EQ(l.condition.find("can't find Clear stage"), std::string::npos);
    UIStageLock::SetActive(false);
}

}  // namespace

}  // namespace world_map_test
