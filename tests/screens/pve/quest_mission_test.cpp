// The quest missions screen: the chapter strip, the sub-mission rows of the selected chapter
// (their number follows the chapter), the states of rows and final reward, the claims (each
// refused on a full inventory) and what the reward reply moves.
#include <gtest/gtest.h>

#include "DispatchPveSupport.h"
#include "data/MissionDataBase.h"
#include "engine/LegacyAnimation.h"
#include "engine/ui/UIDriver.h"
#include "net/QuestRequests.h"
#include "screens/pve/UIMissionOfGodPopup.h"
#include "state/PassAttendanceRecords.h"

namespace quest_mission_test {

namespace {

std::string God(int32_t id, int32_t chapter, bool end, int32_t count) {
    return "{\"id\":" + std::to_string(id) + ",\"chapter\":" + std::to_string(chapter) + ",\"chapterEnd\":" +
           (end ? "1" : "0") + ",\"type\":7,\"param\":0,\"count\":" + std::to_string(count) +
           ",\"rewardGroupId\":9001,\"targetUi\":\"Dungeon\",\"targetValue\":\"\",\"titleId\":\"God_" +
           std::to_string(id) + "\"}";
}

class QuestMissionTest : public DispatchPveTest {
protected:
    void SetUp() override {
        DispatchPveTest::SetUp();
        // Chapter 1: two sub-missions; chapter 2: three; chapter 3: one.
        std::string rows = God(1, 1, false, 5) + "," + God(2, 1, false, 2) + "," + God(5, 1, true, 1) + "," +
                           God(11, 2, false, 1) + "," + God(12, 2, false, 1) + "," + God(13, 2, false, 1) + "," +
                           God(15, 2, true, 1) + "," + God(21, 3, false, 1) + "," + God(25, 3, true, 1);
        MissionDataBase::I().InitDataTable(SocketJSONObject::Create("{\"missionGod\":[" + rows + "]}"));
        t->UserMissionOfGodData = std::make_shared<qoDB::UserQuestMission>();
        t->UserMissionOfGodData->chapter = 1;
        t->Userinfo->InventoryCount = 100;
    }
    void TearDown() override {
        UIMissionOfGodPopup::SetActive(false);
        Frame();
        MissionDataBase::ResetInstanceForTests();
        DispatchPveTest::TearDown();
    }
    void Progress(int32_t id, int32_t chapter, int32_t count, bool claimed) {
        auto e = std::make_shared<qoDB::UserQuestMissionData>();
        e->missionId = id;
        e->missionCount = count;
        e->isReceiveReward = claimed;
        qoDB::MissionOfGodRow row;
        row.id = id;
        row.chapter = chapter;
        e->missionOfGodData = row;
        t->UserMissionOfGodData->UpdateUserQuestMissionData(e);
    }
    UIMissionOfGodPopup* Open() {
        EXPECT_TRUE(UIMissionOfGodPopup::OpenFromLobby());
        Frame();
        return UIMissionOfGodPopup::GetInst();
    }
    using BS = UIListItem_MissionOfGodReward::ButtonState;
    using FS = UIMissionOfGodPopup::FinButtonState;
};

TEST_F(QuestMissionTest, TheStripRowsAndTheDirectPosition) {
    UIMissionOfGodPopup* p = Open();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->topRows.size(), 2u);  // (3 + 1) / 3 + 1
    EXPECT_FALSE(p->topRows[0]->ChapterMissions[0].obj_Chapter->activeSelf());  // no chapter 0
    EXPECT_TRUE(p->topRows[1]->ChapterMissions[0].obj_Chapter->activeSelf());   // chapter 3
    EXPECT_FALSE(p->topRows[1]->ChapterMissions[1].obj_Chapter->activeSelf());  // no chapter 4
    EXPECT_TRUE(p->topRows[0]->ChapterMissions[1].obj_Position->activeSelf());  // the player's chapter 1
    p->MoveDirectPosition(4);
    EXPECT_FLOAT_EQ(p->clipOffsetX, 900.0f);
    EXPECT_FLOAT_EQ(p->sv_MainMissionList->transform()->localPosition().x, -900.0f);
}

TEST_F(QuestMissionTest, SubMissionRowsFollowTheSelectedChaptersListAndTheirStates) {
    Progress(1, 1, 7, false);  // 7 of 5: receivable, not capped
    UIMissionOfGodPopup* p = Open();
    ASSERT_EQ(p->subRows.size(), 2u);
    EXPECT_EQ(p->subRows[0]->label_MissionCount->text(), "7/5");
    EXPECT_EQ(p->subRows[0]->state, BS::Recieve);
    EXPECT_EQ(p->subRows[1]->state, BS::Move);
    // A chapter of three rows, then one of one: every row is a row of that chapter.
    p->SetSelectChapter(2);
    ASSERT_EQ(p->subRows.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p->subRows[i]->questData->chapter, 2);
        EXPECT_EQ(p->subRows[i]->state, BS::NotYet);
        EXPECT_TRUE(p->subRows[i]->obj_Lock->activeSelf());
    }
    EXPECT_EQ(p->finState, FS::NotYet);
    EXPECT_TRUE(p->obj_NextChapterMessage->activeSelf());
    p->SetSelectChapter(3);
    ASSERT_EQ(p->subRows.size(), 1u);
    EXPECT_EQ(p->subRows[0]->questData->id, 21);
}

TEST_F(QuestMissionTest, TheSubMissionRowsReplayOneAfterAnotherAtATwentiethOfASecond) {
    UIMissionOfGodPopup* p = Open();
    p->SetSelectChapter(2);
    RunFrames(5, 0.1);  // the chapter's own replay has run out
    ASSERT_EQ(p->subRows.size(), 3u);
    std::vector<engine::Animation*> anims;
    for (const auto& row : p->subRows) {
        auto* a = row->gameObject()->AddComponent<engine::Animation>();
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = a->defaultClip = "open";
        clip->length = 5.0f;
        a->AddClip(clip);
        anims.push_back(a);
    }
    p->subRows[1]->gameObject()->SetActive(false);  // a hidden row is passed over, its pause kept
    p->StartCoroutine(p->ChangeSubRewardAnimation());
    Frame(0.01);
    EXPECT_TRUE(anims[0]->isPlaying());
    EXPECT_FALSE(anims[2]->isPlaying());
    Frame(0.05);
    EXPECT_FALSE(anims[1]->isPlaying());
    EXPECT_FALSE(anims[2]->isPlaying());
    Frame(0.06);
    EXPECT_TRUE(anims[2]->isPlaying());
    // The final reward's panel replays its own clip with each chapter.
    auto* fin = p->ani_FinReward->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = fin->defaultClip = "open";
    clip->length = 5.0f;
    fin->AddClip(clip);
    fin->set_enabled(false);
    p->SetSelectChapter(3);
    EXPECT_TRUE(fin->enabled());
    EXPECT_TRUE(fin->isPlaying());
}

TEST_F(QuestMissionTest, TheFinalRewardWaitsForEverySubMissionAndBothClaimsCheckTheInventory) {
    Progress(1, 1, 7, false);
    Progress(2, 1, 2, true);
    Progress(5, 1, 1, false);
    UIMissionOfGodPopup* p = Open();
    EXPECT_EQ(p->finState, FS::RecieveDis);  // mission 1 is not claimed, whatever its progress
    Progress(1, 1, 7, true);
    p->SetFinReward();
    EXPECT_EQ(p->finState, FS::Recieve);
    // A full inventory stops the final claim as it stops a sub-mission claim.
    t->Userinfo->InventoryCount = 0;
    popups.clear();
    p->OnClick_Receive();
    p->subRows[0]->OnClick_Receive();
    EXPECT_TRUE(EmitsOf("quest:reward").empty());
    t->Userinfo->InventoryCount = 100;
    p->OnClick_Receive();
    EXPECT_EQ(EmitsOf("quest:reward"), (std::vector<std::string>{R"(quest:reward {"id":5})"}));
}

TEST_F(QuestMissionTest, TheRewardReplyMovesToTheNextChapterAndTheLastChapterStaysInPlace) {
    Progress(5, 1, 1, false);
    UIMissionOfGodPopup* p = Open();
    Recv("quest:reward", R"({"res":0,"data":{"id":5,"chapter":2,"reward":[]}})");
    EXPECT_EQ(t->UserMissionOfGodData->chapter, 2);
    EXPECT_EQ(p->currentChapter, 2);
    EXPECT_EQ(p->selectChapter, 2);
    EXPECT_EQ(p->subRows.size(), 3u);
    for (int i = 0; i < 110; ++i) Frame();
    EXPECT_LE(p->lastMoveSteps, 101);
    // An error reply changes nothing.
    Recv("quest:reward", R"({"res":3})");
    EXPECT_EQ(t->UserMissionOfGodData->chapter, 2);
    // The last chapter's final claim: the chapter goes past the table, the strip stays.
    p->SetSelectChapter(3);
    t->UserMissionOfGodData->chapter = 3;
    p->currentChapter = 3;
    const float x = p->clipOffsetX;
    Recv("quest:reward", R"({"res":0,"data":{"id":25,"chapter":4,"reward":[]}})");
    EXPECT_EQ(p->finState, FS::Complete);
    EXPECT_FLOAT_EQ(p->clipOffsetX, x);
    // Past the last chapter the lobby button no longer opens the screen.
    UIMissionOfGodPopup::SetActive(false);
    Frame();
    EXPECT_FALSE(UIMissionOfGodPopup::OpenFromLobby());
}

// The strip is dragged to chapters beyond the window: the reset button waits for it to stop, a
// drag past the first chapter springs back, and the reset puts the player's chapter in the middle.
TEST_F(QuestMissionTest, TheStripIsDraggedToFarChaptersAndSpringsBackAtItsEnds) {
    UIMissionOfGodPopup* p = Open();
    ASSERT_TRUE(p && p->stripDrag);
    engine::GameObject* strip = p->stripDrag->gameObject();
    engine::GameObject* chapter2 = p->topRows[0]->ChapterMissions[2].obj_Chapter.get();
    engine::GameObject* chapter3 = p->topRows[1]->ChapterMissions[0].obj_Chapter.get();
    const float home = strip->transform()->localPosition().x;
    ASSERT_TRUE(engine::ui::UIDriver::Drag(chapter2, {-p->posX, 0}));
    EXPECT_TRUE(p->isScrollViewMove);
    EXPECT_FALSE(p->btn_ResetPosition->activeSelf());
    EXPECT_TRUE(p->obj_RestBtnDis->activeSelf());
    RunFrames(120);
    EXPECT_FALSE(p->isScrollViewMove) << "stopped";
    EXPECT_TRUE(p->btn_ResetPosition->activeSelf());
    EXPECT_LT(strip->transform()->localPosition().x, home - p->posX / 2) << "chapter 3 comes into the window";
    ASSERT_TRUE(engine::ui::UIDriver::Click(chapter3));
    EXPECT_EQ(p->selectChapter, 3);
    p->OnClick_ResetPosition();
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().x, home);
    EXPECT_EQ(p->selectChapter, 1);
    // Before the first chapter there is nothing: the strip springs back.
    ASSERT_TRUE(engine::ui::UIDriver::Drag(chapter2, {2 * p->posX, 0}));
    RunFrames(120);
    EXPECT_NEAR(strip->transform()->localPosition().x, home, 1.0f);
}

TEST_F(QuestMissionTest, ResetIsIgnoredWhileTheStripMoves) {
    UIMissionOfGodPopup* p = Open();
    p->SetSelectChapter(3);
    p->OnDragStart();
    p->OnClick_ResetPosition();
    EXPECT_EQ(p->selectChapter, 3);
    p->OnStopMoving();
    p->OnClick_ResetPosition();
    EXPECT_EQ(p->selectChapter, 1);
}

}  // namespace

}  // namespace quest_mission_test
