// The story replay map: the selection and the revealed background on opening, the refusals of a
// stage press, the scenes a play hands on, the hidden free slot after the last stage, the list's
// focus and arrows, and the walking unit on the frontier's row.
#include <gtest/gtest.h>

#include "AdventureTestSupport.h"
#include "screens/adventure/UIRaidStoryPopup.h"
#include "screens/adventure/UIWorldMap_Story.h"
#include "story/UICutScene.h"
#include "story/engine/StoryFlow.h"

namespace story_map_test {

namespace {

using engine::ui::UIDriver;

class StoryMapTest : public AdventureTest {
protected:
    void TearDown() override {
        UIWorldMap_Story::SetActive(false);
        Frame();
        AdventureTest::TearDown();
    }
    UIWorldMap_Story* Open(int32_t stage) {
        UIWorldMap_Story::InitUI(1, "Txt_Chapter_Title_01", stage);
        Frame();
        return UIWorldMap_Story::GetInst();
    }
    UIListItem_WorldMapStage* Row(UIWorldMap_Story* m, int32_t id) {
        auto* go = UIDriver::Find(m->grid_ChapterGrid.get(), "Stage_" + std::to_string(id));
        return go ? go->GetComponent<UIListItem_WorldMapStage>() : nullptr;
    }
};

TEST_F(StoryMapTest, OpeningOnAClearedStageSelectsItAndRevealsItsBackground) {
    UIWorldMap_Story* m = Open(1010001);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->selectStoryPveId, 1010001);
    EXPECT_TRUE(m->backgroundRevealed);  // stage 1 shows the background and is cleared
    EXPECT_FALSE(m->tex_BgBlack->activeSelf());
    // Three stages and one hidden free slot.
    ASSERT_EQ(m->grid_ChapterGrid->transform()->childCount(), 4);
    EXPECT_FALSE(UIDriver::Find(m->grid_ChapterGrid.get(), "Stage_Empty")->activeSelf());
}

TEST_F(StoryMapTest, AnUnclearedStageIsRefusedAndAPlayQueuesTheEndScene) {
    t->Userinfo->clearNormalStoryPvEId = 1010002;
    UIWorldMap_Story* m = Open(-1);  // the player's cleared stage
    EXPECT_EQ(m->selectStoryPveId, 1010002);
    ASSERT_TRUE(UIDriver::Click(Row(m, 1010003)->button.get()));
    EXPECT_EQ(Toast(), "Txt_StoryPlay_Not");
    EXPECT_EQ(m->selectStoryPveId, 1010002);
    // The play hands the start scene to the story engine with the end scene queued after it.
    ASSERT_TRUE(UIDriver::Click(m->gameObject(), "btn_ShowStory"));
    ASSERT_EQ(m->played.size(), 1u);
    EXPECT_EQ(m->played[0].startScene, "Scene_1010002_Start");
    EXPECT_EQ(m->played[0].endScene, "Scene_1010002_End");
    EXPECT_TRUE(UICutScene::GetActive());
    auto* scenes = Story::VNSceneManager::scene_manager;
    ASSERT_TRUE(scenes && scenes->starting_conversation);
    EXPECT_EQ(scenes->starting_conversation->start_conversation_when_done, "Scene_1010002_End");
    EXPECT_EQ(scenes->starting_conversation->endConversationAction, Story::EndConversationAction::NextConversation);
    UICutScene::SetActive(false);
}

TEST_F(StoryMapTest, TheListCentresTheRowAfterTheSelectionAndTheArrowsGoToItsEnds) {
    UIWorldMap_Story* m = Open(1010002);
    EXPECT_EQ(m->focusedChild, 2);  // 1010002 is the list's second row
    ASSERT_TRUE(UIDriver::Click(m->btn_ChapterRight.get()));
    EXPECT_EQ(m->focusedChild, 2);  // the last stage, not the free slot
    ASSERT_TRUE(UIDriver::Click(m->btn_ChapterLeft.get()));
    EXPECT_EQ(m->focusedChild, 0);
    // The arrows stay as the template shows them.
    EXPECT_TRUE(m->btn_ChapterLeft->activeSelf());
    EXPECT_TRUE(m->btn_ChapterRight->activeSelf());
}

TEST_F(StoryMapTest, ThePortraitUnitStandsOnTheFrontiersRowAndStepsOnTheSelectedRow) {
    t->Userinfo->Portrait = 1001;
    UIWorldMap_Story* m = Open(1010001);
    ASSERT_TRUE(m->sdCharMesh);
    EXPECT_EQ(m->sdCharMesh->name(), m->szPath);
    EXPECT_EQ(m->sdCharMesh->transform()->parent()->gameObject(), m->obj_SDCharacterPos.get());
    // The frontier is 1010002: its row holds the figure, the selected row 1010001 the step's effect.
    ASSERT_TRUE(m->rowCharMesh);
    EXPECT_EQ(m->rowCharMesh->transform()->parent()->gameObject(), Row(m, 1010002)->tex_SDChar.get());
    EXPECT_TRUE(Row(m, 1010002)->tex_SDChar->activeSelf());
    EXPECT_FALSE(Row(m, 1010001)->tex_SDChar->activeSelf());
    // The first step starts at once and walks 3 s; the next starts 5 s after the first.
    EXPECT_EQ(m->sdCharClip, m->szPath + "_go");
    EXPECT_TRUE(Row(m, 1010001)->obj_CharFx->activeSelf());
    RunFrames(35, 0.1);
    EXPECT_EQ(m->sdCharClip, m->szPath + "_groggy");
    EXPECT_FALSE(Row(m, 1010001)->obj_CharFx->activeSelf());
    RunFrames(20, 0.1);
    EXPECT_EQ(m->sdCharClip, m->szPath + "_go");
}

// A background is revealed only by a cleared stage that shows it; a stage with only an end scene
// still plays, handing on an empty start scene with the end scene queued.
TEST_F(StoryMapTest, ALaterStageRevealsNoBackgroundAndAnEndSceneAlonePlays) {
    StoryDataBase::ResetInstanceForTests();
    StoryDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"storyPve":[)" R"({"id":1010001,"kingdom":1,"season":1,"clearStoryPveId":0,"nextLevel":0,"pveAiId":1010001,"unitCondition":0,)"
        R"("autoBattle":1,"storySpine":"","storySummary":"","startScene":"","endScene":"Scene_Gate_End","titleId":"",)"
        R"("iconName":"","uiFlag":0,"rewardFinish":0,"rewardGroupId":0,"rewardExp":0,"autoBattleRewardId":0,)"
        R"("storyBg":"Bg_Gate|0","pveRepeatAiId":0,"rewardRepeatGroupId":0,"rewardRepeatExp":0})" R"(,)" R"({"id":1010002,"kingdom":1,"season":1,"clearStoryPveId":0,"nextLevel":0,"pveAiId":1010001,"unitCondition":0,)"
        R"("autoBattle":1,"storySpine":"","storySummary":"","startScene":"S2","endScene":"","titleId":"",)"
        R"("iconName":"","uiFlag":0,"rewardFinish":0,"rewardGroupId":0,"rewardExp":0,"autoBattleRewardId":0,)"
        R"("storyBg":"Bg_Gate|1","pveRepeatAiId":0,"rewardRepeatGroupId":0,"rewardRepeatExp":0})" R"(],"storyPveHard":[],"hardStarReward":[],"storyPveHardOpen":[],)"
        R"("reduceLevel":[],"increaseLevel":[]})"));
    UIWorldMap_Story* m = Open(1010001);
    EXPECT_EQ(m->selectStoryPveId, 1010001);
    EXPECT_FALSE(m->backgroundRevealed);  // 1010002 shows it but lies after the cleared stage
    EXPECT_TRUE(m->tex_BgBlack->activeSelf());
    EXPECT_EQ(m->tex_BgBlack->GetComponent<engine::ui::UISprite>()->spriteName(), "Bg_Gate_Black");
    ASSERT_TRUE(UIDriver::Click(m->gameObject(), "btn_ShowStory"));
    ASSERT_EQ(m->played.size(), 1u);
    EXPECT_EQ(m->played[0].startScene, "");
    EXPECT_EQ(m->played[0].endScene, "Scene_Gate_End");
    UICutScene::SetActive(false);
}

}  // namespace

namespace {

class RaidStoryPopupTest : public AdventureTest {};

TEST_F(RaidStoryPopupTest, TheCaptionFadesInAndThePopupClosesAfterItsLifeTime) {
    UIRaidStoryPopup::SetActive(true);
    Frame();
    UIRaidStoryPopup* p = UIRaidStoryPopup::GetInst();
    ASSERT_TRUE(p && p->tObjLabel);
    auto* label = p->tObjLabel->GetComponent<engine::ui::UILabel>();
    ASSERT_TRUE(label);
    EXPECT_LT(label->color().a, 0.5f);  // fading in from transparent
    RunFrames(10, 0.1);
    EXPECT_TRUE(UIRaidStoryPopup::GetActive());
    EXPECT_GT(label->color().a, 0.9f);
    RunFrames(7, 0.1);
    EXPECT_FALSE(UIRaidStoryPopup::GetActive());
}

}  // namespace

}  // namespace story_map_test
