// The story's sound and stage nodes on the cut-scene screen: a voiced line beside the typing
// sound, sound nodes and their volumes, camera shakes, zooms, vibration waits, the picture slots,
// and effects kept by id.
#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "core/CFunc_SettingMirrors.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/ui/UITools.h"
#include "screens/startup/StartupWiring.h"
#include "screens/startup/startload/StartLoading.h"
#include "presentation/CameraShakes.h"
#include "story/engine/StoryAudio.h"
#include "story/stage/StageNodes.h"

namespace story_stage_test {

namespace {

using EA = Story::EndConversationAction;

// Plays the sound, camera, picture and effect nodes on the cut-scene screen and reads the result
// from the objects they drive: audio sources, cameras, actors and the table of running effects.
// Templates go in first, Play starts one, and frames or taps move it to the node under test. The
// voice choice and the sound volume are settings shared beyond a single test, so the tests that
// change them put them back at the end.
class StoryStageTest : public StoryTest {
protected:
    // Registers the prefab the effect tests use. Its renderer sits on a child and starts at order
    // 3, so a shift applied to the effect's children can be seen as a changed number.
    void SetUp() override {
        StoryTest::SetUp();
        engine::Templates::Register("Test/StorySpark", [](engine::GameObject& root) {
            engine::GameObject* glow = engine::GameObject::Create("Glow", root.transform());
            glow->AddComponent<engine::ParticleSystem>();
            glow->AddComponent<engine::Renderer>()->sortingOrder = 3;
        });
    }
    // A failed start returns from this helper alone. The frame after the start lets nodes that do
    // not wait finish before the test looks.
    void Play(const std::string& key) {
        ASSERT_TRUE(Story::PlayConversation(key, "", "", static_cast<int32_t>(EA::EndConversation)));
        Frame();
    }
    // Searches the running conversation by object name and casts the first match. The result is
    // null when no node has the name or when it is of another type, and the conversation has to be
    // running, since its node list is read directly.
    template <class T>
    T* Node(const std::string& name) {
        for (const auto& n : Current()->all_nodes)
            if (n && n->gameObject()->name() == name) return dynamic_cast<T*>(n.get());
        return nullptr;
    }
    // A snapshot of the audio manager's sources in their list order. The manager keeps the
    // sources; the vector holds plain pointers for reading.
    static std::vector<engine::AudioSource*> Pool() {
        std::vector<engine::AudioSource*> out;
        for (auto& r : Story::AudioManager::audio_manager->talking_beeps_list) out.push_back(r.get());
        return out;
    }
};

// The voice and the typing sound share one pool of sources, so stopping the typing must clear the
// sources that type and leave the speaking one alone.
TEST_F(StoryStageTest, AVoicedLineKeepsItsVoiceWhenTheTypingSoundStops) {
    // Has to be set before the line plays and must match the group the voice clip is added under,
    // because the voice is looked up in the chosen language.
    CFunc::Mirror.SelectVoice = "voicejp";
    AddClip("sound", "Typing", 0.3f);
    AddClip("voicejp", "Aria_01", 6.0f);
    AddTemplates({{"Voiced", R"({"nodes": [{"kind": "DialogueNode", "name": "L", "text": "hello there",
                                 "talkingVoiceString": "Aria_01"}]})"}});
    Play("Voiced");
    auto pool = Pool();
    ASSERT_EQ(pool.size(), 3u);
    // One source speaks; the typing sound loops on each idle one.
    ASSERT_TRUE(pool[0]->clip());
    EXPECT_EQ(pool[0]->clip()->name, "Aria_01");
    EXPECT_FALSE(pool[0]->loop);
    for (size_t i = 1; i < pool.size(); ++i) {
        ASSERT_TRUE(pool[i]->clip());
        EXPECT_EQ(pool[i]->clip()->name, "Typing");
        EXPECT_TRUE(pool[i]->loop && pool[i]->isPlaying());
    }
    // The clip's length sets the automatic wait: length + 1 s.
    auto* line = Node<Story::DialogueNode>("L");
    // The clip of 6 s gives a wait of 6 + 1 = 7 s.
    EXPECT_FLOAT_EQ(line->directNextWaitTime, 7.0f);
    Tap();  // the whole line at once
    EXPECT_TRUE(pool[0]->isPlaying());
    // Stopping the typing takes the clip off the source as well, so an idle source is known by
    // having none.
    for (size_t i = 1; i < pool.size(); ++i) EXPECT_FALSE(pool[i]->clip()) << i;
    // The mirror outlives the test, and a voice left chosen would carry over into later ones.
    CFunc::Mirror.SelectVoice.clear();
}

TEST_F(StoryStageTest, SoundNodesHoldOrPassAndReplayAtTheAuthoredVolume) {
    engine::ui::UITools::set_soundVolume(0.5f);
    AddClip("sound", "Door", 1.0f);
    AddTemplates({{"Sounds", R"({"nodes": [
        {"kind": "PlaySoundNode", "name": "Knock", "sound_to_play": "Door", "volume": 0.8},
        {"kind": "PlaySoundEffectNode", "name": "Fx", "EffectSound": "Door", "DelayTime": 0.5},
        {"kind": "SetVolumeNode", "name": "Quiet", "BGM": false, "Volume": 0.2},
        {"kind": "SetVolumeNode", "name": "Back", "BGM": false, "ResetVolume": true},
        {"kind": "DialogueNode", "name": "End", "text": "x"}]})"}});
    Play("Sounds");
    EXPECT_EQ(CurrentNodeName(), "Knock");
    auto* knock = Node<Story::PlaySoundNode>("Knock");
    auto* source = knock->gameObject()->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source);
    // The node's volume is multiplied by the sound setting: 0.8 × 0.5 = 0.4.
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    RunFrames(10);
    EXPECT_EQ(CurrentNodeName(), "Knock") << "a sound node waits for a touch";
    // Played again, the source is not quieter than the first time.
    knock->Run_Node();
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    Tap();
    EXPECT_EQ(CurrentNodeName(), "Fx");
    // DelayTime 0.5 is 25 frames: after ten the effect node still holds, and after thirty it has
    // passed, with both volume nodes behind it.
    RunFrames(10);
    EXPECT_EQ(CurrentNodeName(), "Fx");
    RunFrames(20);
    // The voice volume went to 0.2 on every source and came back.
    EXPECT_EQ(CurrentNodeName(), "End");
    for (auto* s : Pool()) EXPECT_FLOAT_EQ(s->volume(), Story::AudioManager::audio_manager->beforeVolumeVoice);
    // The sound volume is a global setting, so the default is put back for the tests that follow.
    engine::ui::UITools::set_soundVolume(engine::ui::UITools::kDefaultSoundVolume);
}

// Separates the nodes that hold the story from those that start something and move on. The shakes
// and the zoom go on running underneath while the vibration node is current.
TEST_F(StoryStageTest, ShakesZoomsAndWaitsFinishWhenTheyShould) {
    AddActors({"Aria"});
    AddTemplates({{"Stage", R"({"nodes": [
        {"kind": "EnterActorNode", "name": "In", "actor_name": "Aria", "enterTime": 0},
        {"kind": "ShakeCameraNode", "name": "Shake", "BGProperties": {"strength": 2, "duration": 0.5, "maxSpeed": 10},
         "ChProperties": {"strength": 1, "duration": 0.5, "maxSpeed": 10}},
        {"kind": "ZoomNode", "name": "Zoom", "targetActor": "Aria", "directZoom": true, "zoomValue": 2, "zoomDuration": 0.5},
        {"kind": "ZoomNode", "name": "NoActor", "targetActor": "Nobody", "zoomValue": 2},
        {"kind": "VibratePlatformNode", "name": "Buzz", "PlayTime": 400, "IsWait": true},
        {"kind": "CameraOnOffNode", "name": "BackOff", "Target": 1, "Active": false},
        {"kind": "ItemTextureNode", "name": "Pic", "Active": true, "Position": 1, "ItemImageName": "item_01",
         "UseCustomScale": true, "CustomScale": [2, 2, 1]},
        {"kind": "DialogueNode", "name": "End", "text": "x"}]})"}});
    Play("Stage");
    RunFrames(2);
    // The shake and both zooms finish in their run; the vibration holds the story for 0.4 s.
    EXPECT_EQ(CurrentNodeName(), "Buzz");
    Story::UIManager* ui = Screen();
    EXPECT_TRUE(ui->BGCamera->GetComponent<ShakeEffect>()->shaking());
    EXPECT_TRUE(ui->ChCamera->GetComponent<ShakeEffect>()->shaking());
    Story::Actor* aria = Story::ActorManager::Get_Actor("Aria");
    ASSERT_TRUE(aria);
    // directZoom sets the full zoomValue at once, so the scale is already 2 with no steps in
    // between.
    EXPECT_FLOAT_EQ(aria->transform()->localScale().x, 2.0f);
    // PlayTime is in milliseconds: 400 is 20 frames. This check comes before them, and the next
    // ten frames go past both the vibration and the zoom's 25 frames.
    RunFrames(15);
    EXPECT_EQ(CurrentNodeName(), "Buzz");
    RunFrames(10);
    EXPECT_EQ(CurrentNodeName(), "End");
    // The zoom snapped back after its 0.5 s; the backing image is off, the background camera on.
    EXPECT_FLOAT_EQ(aria->transform()->localScale().x, 1.0f);
    // Target 1 switches the backing image and leaves the background camera alone.
    EXPECT_FALSE(ui->Bg_Back->activeSelf());
    EXPECT_TRUE(ui->BGCamera->activeSelf());
    // Position 1 selects the second slot, counted from zero, and the custom scale goes on that
    // slot. The first one stays off.
    EXPECT_TRUE(ui->objectImage[1]->activeSelf());
    EXPECT_FLOAT_EQ(ui->objectImage[1]->transform()->localScale().x, 2.0f);
    EXPECT_FALSE(ui->objectImage[0]->activeSelf());
}

TEST_F(StoryStageTest, EffectsAreKeptByIdUntilRemoved) {
    AddUiTemplate("Spark", "Test/StorySpark");
    AddTemplates({{"Fx", R"({"nodes": [
        {"kind": "EffectNode", "name": "Above", "EffectName": "Spark", "Depth": 1, "EffectPos": 3,
         "CustomEffectPosition": [500, 0, 0], "EffectID": 1, "IsWaitEffect": true, "PlayTime": 0,
         "DestroyEffectWhenDone": true},
        {"kind": "EffectNode", "name": "Behind", "EffectName": "Spark", "EffectPos": 2, "EffectID": 2,
         "DestroyEffectWhenDone": true},
        {"kind": "EffectNode", "name": "Timed", "EffectName": "Spark", "IsWaitEffect": true, "PlayTime": 0.2,
         "DestroyEffectWhenDone": true},
        {"kind": "EffectDeleteNode", "name": "Drop", "DeleteEffectID": 2},
        {"kind": "EffectDeleteNode", "name": "DropNone", "DeleteEffectID": 7},
        {"kind": "DialogueNode", "name": "End", "text": "x"}]})"}});
    Play("Fx");
    Story::UIManager* ui = Screen();
    // Being on Timed after one frame shows that the first two effects did not hold the story,
    // although Above asks to wait with a PlayTime of 0.
    EXPECT_EQ(CurrentNodeName(), "Timed");
    auto* above = Node<Story::EffectNode>("Above");
    auto* behind = Node<Story::EffectNode>("Behind");
    ASSERT_TRUE(above->RunEffect && behind->RunEffect);
    // A wait of 0 and no wait at all both keep their effect.
    EXPECT_EQ(above->RunEffect->transform()->parent(), ui->tr_EffectAbove);
    EXPECT_EQ(above->RunEffect->layer(), 11);
    EXPECT_EQ(above->RunEffect->transform()->Find("Glow")->GetComponent<engine::Renderer>()->sortingOrder, 8)
        << "the effect's particles draw five orders higher";
    // The authored position is scaled by a thousandth: 500 becomes 0.5 in world space.
    EXPECT_FLOAT_EQ(above->RunEffect->transform()->position().x, 0.5f);
    EXPECT_EQ(behind->RunEffect->transform()->parent(), ui->tr_EffectBack);
    EXPECT_EQ(behind->RunEffect->layer(), 4);
    EXPECT_FLOAT_EQ(behind->RunEffect->transform()->position().x, ui->tr_EffectLeft->position().x);
    // Replayed, the custom position is not shrunk again.
    above->isFinish = true;
    above->Run_Node();
    // Writing the scaled value back to the node and scaling it again would give 0.0005 here.
    EXPECT_FLOAT_EQ(above->RunEffect->transform()->position().x, 0.5f);
    auto* timed = Node<Story::EffectNode>("Timed");
    // Taken while the effect is alive, so that the Ref itself turns false when the object is
    // destroyed, whatever the node does with its own field.
    engine::Ref<engine::GameObject> timedEffect = timed->RunEffect;
    RunFrames(12);
    EXPECT_FALSE(timedEffect) << "a waiting node destroys its effect when told to";
    EXPECT_EQ(CurrentNodeName(), "End");
    // Drop removed id 2 both from the table and from the stage. Deleting id 7, which no effect
    // has, let the story go on.
    EXPECT_EQ(ui->CutSceneEffect.count(2), 0u);
    EXPECT_FALSE(behind->RunEffect);
    // Above still has its entry although it asks to be destroyed when done, because an effect with
    // no waiting time is kept until a delete node names its id.
    EXPECT_EQ(ui->CutSceneEffect.count(1), 1u);
}

TEST_F(StoryStageTest, AnAuthoredSwitchTurnsItsObjectOnOnceAndRemovesItself) {
    engine::GameObject* root = engine::GameObject::Create("Conversation");
    root->AddComponent<Story::ConversationManager>();
    engine::Ref<engine::GameObject> target(engine::GameObject::Create("Target", root->transform()));
    // The target is off before the switch runs, so the lookup has to find inactive objects too.
    target->SetActive(false);
    engine::Ref<engine::GameObject> entry(engine::GameObject::Create("On", root->transform()));
    EXPECT_EQ(Story::AddNodeOfKind(*entry, "SetActiveOnAwake",
                                   *SocketJSONObject::Create(R"({"object_to_activate": "Target"})")),
              nullptr);  // no node: the conversation does not wait on it
    ASSERT_TRUE(entry->GetComponent<Story::SetActiveOnAwake>());
    EXPECT_EQ(entry->GetComponent<Story::SetActiveOnAwake>()->object_to_activate, "Target");
    // One frame is enough for the switch to act and for its whole object to be removed, not just
    // the component.
    Frame();
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(entry);
    // A path that finds nothing logs and still removes the entry.
    engine::Ref<engine::GameObject> lost(engine::GameObject::Create("Lost", root->transform()));
    lost->AddComponent<Story::SetActiveOnAwake>()->object_to_activate = "Nowhere";
    Frame();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(Logged(engine::LogType::Log, "no object \"Nowhere\" to switch on"));
}

}  // namespace

}  // namespace story_stage_test

namespace story_stage_test {

namespace {

// Adds nothing to the fixture. The name of its own groups these tests apart while they share the
// same set-up and helpers.
class StoryJoinTest : public StoryStageTest {};

TEST_F(StoryJoinTest, VideoNodesNeverHoldTheStoryForGood) {
    AddTemplates({{"Vid", R"({"nodes": [{"kind": "VideoNode", "name": "Marker"},
        {"kind": "VideoPlayNode", "name": "Intro"}, {"kind": "DialogueNode", "name": "End", "text": "x"}]})"}});
    Play("Vid");
    // The marker passes; without the UI root's video object the intro gives up after its limit.
    EXPECT_EQ(CurrentNodeName(), "Intro");
    // The count is worked out from the node's limit and the frame length, so it follows a change
    // to either. Five frames short of the limit the node must still hold, and five frames past it
    // must have let go.
    RunFrames(static_cast<int>(Story::VideoPlayNode::kVideoLimit / kFrame) - 5);
    EXPECT_EQ(CurrentNodeName(), "Intro");
    RunFrames(10);
    EXPECT_EQ(CurrentNodeName(), "End");
}

TEST_F(StoryJoinTest, TheFirstTutorialSkipEndsTheRunningStoryAndTheConsolePlaysAScene) {
    // Both calls come before any hook is read, because the test reaches the story only through the
    // hooks they fill.
    Story::WireHooks();
    StartupScreens::WireHooks();
    AddTemplates({{"Long", R"({"nodes": [{"kind": "DialogueNode", "name": "A", "text": "one"},
        {"kind": "DialogueNode", "name": "B", "text": "two"}]})"}});
    const StartLoadingHooks& start = StartLoadingHooks::Get();
    // Each hook is checked before use, as the test goes on to call all three.
    ASSERT_TRUE(start.cutSceneActive && start.skipFirstTutoAll && start.clearGameLogic);
    EXPECT_FALSE(start.cutSceneActive());
    // The console's "cut KEY" opens the screen on that scene.
    TovGameOption::hooks().playCutScene("Long");
    Frame();
    ASSERT_TRUE(start.cutSceneActive());
    EXPECT_EQ(CurrentNodeName(), "A");
    // Called in this order, the skip first and the clearing second, as the two steps that leave
    // the running story.
    start.skipFirstTutoAll();
    start.clearGameLogic();
    RunFrames(5);
    // The story stopped where it stood, with no end action: the road to the title closes the screen.
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(start.cutSceneActive());
}

}  // namespace

}  // namespace story_stage_test
