// The world map's tutorial targets on the open map: the next stage's chapter, the stage row its
// table row names, the stage panel's start, ticket and reward, and in hard mode its star bar; the
// chapter, stage and start targets act as their presses do.
#include <gtest/gtest.h>

#include <utility>

#include "TargetChecks.h"
#include "screens/adventure/AdventureTestSupport.h"
#include "screens/adventure/WorldMapWidgets.h"

namespace tutorial_world_map_targets_test {

namespace {

using P = Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

class WorldMapTargetsTest : public AdventureTest {};

TEST_F(WorldMapTargetsTest, EachTargetResolvesToTheMapsControl) {
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m);
    // The frontier is 1-2, whose row names 1-1 as the stage to clear.
    const std::pair<P, engine::GameObject*> targets[] = {
        {P::UIWorldMap_Chapter, m->GetWorldMapChapter(1)->gameObject()},
        {P::UIWorldMap_Stage, m->GetSelectStageListItem(1010001)->gameObject()},
        {P::UIWorldMap_Start, m->obj_ReadyBtn.get()},
        {P::UIWorldMap_Ticket, m->TrTicket()},
        {P::UIWorldMap_Reward, m->TrReward()},
    };
    for (const auto& [pos, control] : targets) EXPECT_EQ(ExpectShownTarget(pos), control) << static_cast<int32_t>(pos);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIWorldMap_HardModeStar, 0), nullptr) << "the star bar is hard mode's";

    // The hard mode's record shows the kingdom's star bar.
    t->Userinfo->clearNormalStoryPvEId = 1010003;
    auto record = std::make_shared<qoDB::StoryHardInfoData>();
    record->kingdom = 1;
    record->selectStageId = 2010001;
    auto stage = std::make_shared<qoDB::StoryHardInfoStageData>();
    stage->id = 2010001;
    stage->storyHardCount.limit = 3;
    record->storyHardInfoStages.push_back(stage);
    m->Initialize(record, 0);
    Frame();
    ASSERT_FALSE(m->isNormalMode);
    EXPECT_EQ(ExpectShownTarget(P::UIWorldMap_HardModeStar), m->TrHardModeStar());
}

TEST_F(WorldMapTargetsTest, TheChapterStageAndStartTargetsPressTheirControls) {
    CacheDeck(EUtil::BattleSlotMode::MainStory, 0, {{1, 1001}});
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m);
    TutorialFunc::AlarmClickNext(P::UIWorldMap_Stage, 0);
    EXPECT_EQ(m->selectStoryPveId, 1010001) << "the named row is pressed";
    TutorialFunc::AlarmClickNext(P::UIWorldMap_Chapter, 0);
    EXPECT_EQ(m->selectStoryPveId, 1010002) << "the chapter selects its next stage";
    TutorialFunc::AlarmClickNext(P::UIWorldMap_Start, 0);
    Frame();
    ASSERT_TRUE(UIFormation::GetActive());
    EXPECT_EQ(t->RecentFormationInfo->Extra->StroyPvEId, 1010002);
    EXPECT_FALSE(UIWorldMap::GetActive());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIWorldMap_Start, 0), nullptr) << "the closed map shows none";
}

}  // namespace

}  // namespace tutorial_world_map_targets_test
