// A tutorial group that changes to the story scene "CutScene_2" through the stage manager, waits
// for it, queues the staged fight's group and waits for the fight to play it.
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"
#include "core/CFunc.h"
#include "engine/SceneManager.h"
#include "story/cutscene/StoryBattle.h"
#include "tutorial/StoryBattleSteps.h"

namespace tutorial_story_scene_test {

namespace {

// The loading scene's part here: it hands on to the pending destination once its own load ends.
class LoadingHandOn : public engine::MonoBehaviour {
public:
    void Update() override {
        if (auto* s = engine::Object::FindObjectOfType<StageManager>()) s->BeforeLoadSceneNext();
    }
};

constexpr const char* kFight = R"({"TutorialType": 10, "steps": [
  {"kind": "SceneLoadingWaitSequence", "name": "AlreadyLobby", "Action": 36, "SceneType": 4},
  {"kind": "StoryBattleSceneStartSequece", "name": "ToStory"},
  {"kind": "SceneLoadingWaitSequence", "name": "WaitStory", "Action": 36, "SceneType": 8},
  {"kind": "StoryBattleSequence", "name": "Fight", "GroupID": 1, "IsWait": true, "children": [
    {"kind": "StoryBattleCommandSequence", "Type": 1, "Value1_Start": 1, "Value2_Target": 2, "IsWait": true}]},
  {"kind": "StoryBattleCommandWaitSequence", "name": "WaitFight", "WaitTime": 1},
  {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})";

class TutorialStorySceneTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        if (!engine::SceneManager::HasScene(CFunc::LoadingSceneName))
            engine::SceneManager::RegisterScene(std::string(CFunc::LoadingSceneName), [] {
                engine::GameObject::Create("Loading")->AddComponent<LoadingHandOn>();
            });
        Story::RegisterStoryBattleScene();
        Rows(R"([{"id": 40, "startOption": 0, "param": 0, "startCondition": 0, "prefab": "Tuto_Fight", "rewardGroupId": 0}])");
        AddTemplates({{"Tuto_Fight", kFight}});
    }
};

TEST_F(TutorialStorySceneTest, TheGroupChangesToTheStorySceneAndFollowsTheFight) {
    ASSERT_TRUE(C().TutorialStart("Tuto_Fight"));
    Frame();
    EXPECT_EQ(Current(), "WaitStory") << "a wait on the current scene ends in its frame";
    for (int i = 0; i < 200 && Current() == "WaitStory"; ++i) Frame();
    ASSERT_EQ(stage->CurrentSceneType(), EUtil::SceneType::CutScene) << Current();
    ASSERT_TRUE(Story::StoryBattleController::Inst);
    EXPECT_EQ(Current(), "WaitFight") << "the group lives on across the change";
    EXPECT_EQ(Story::StoryBattleController::Inst->_commands.size(), 2u);
    for (int i = 0; i < 2000 && Current() == "WaitFight"; ++i) Frame();
    EXPECT_EQ(Current(), "Hold");
    EXPECT_TRUE(Story::StoryBattleController::Inst->_commands.empty());
}

}  // namespace

}  // namespace tutorial_story_scene_test
