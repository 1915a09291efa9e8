// The tutorial steps that drive the staged story fight of "CutScene_2": the template describes
// its commands and groups with two authoring components (not steps) that build the controller's
// records, a step queues the group of its own object, a step waits for the controller to reach a
// point, and two steps change to the story scene and wait for a scene to be loaded.
// Main thread only.
#pragma once

#include <string>

#include "enums/SystemEnums.h"
#include "story/cutscene/StoryBattle.h"
#include "tutorial/TutorialGroup.h"

namespace Tutorial {

// One command of a group, as authored. Made fresh at each run: it holds only template values.
class StoryBattleCommandSequence : public engine::MonoBehaviour {
public:
    Story::StoryBattleCommand::CommandType Type = Story::StoryBattleCommand::CommandType::Wait;
    int32_t Value1_Start = 0;   // the acting character, or the wait time
    int32_t Value2_Target = 0;  // the target character, or the target block (1-based)
    int32_t Value3_Option = 0;  // damage
    int32_t Value3_Option2 = 0; // 1 shakes the camera
    std::string Value_String;   // effect or object name
    float Value_Float = 0.0f;   // spell wait time
    int32_t GroupID = 0;
    int32_t Order = 0;
    bool IsWait = false;
    int32_t ID = 0;

    void Read(const SocketJSONObject& fields);
    Story::StoryBattleCommandPtr Make() const;
};

// A group of commands or of nested groups, as authored.
class StoryBattleGroupCommandSequence : public engine::MonoBehaviour {
public:
    int32_t GroupID = 0;
    int32_t Order = 0;
    bool IsWait = false;

    void Read(const SocketJSONObject& fields);
    // Nested groups that are direct children win over commands; deeper groups come only
    // through their parents.
    Story::StoryBattleCommandGroupPtr Make() const;
};

// Queues the group described on its own object and ends; the group plays when the controller
// reaches it. The template entry carries the group's fields itself.
class StoryBattleSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "StoryBattleSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// Ends WaitTime seconds after the controller has played every group queued before it.
class StoryBattleCommandWaitSequence : public TutorialSequence {
public:
    // The controller never appearing (its scene never loaded) would hold the tutorial for good.
    static constexpr float kControllerLimit = 120.0f;
    int32_t WaitTime = 0;
    std::string_view Kind() const override { return "StoryBattleCommandWaitSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;

private:
    engine::Routine Wait();
};

// Changes to the story scene "CutScene_2" and ends; the group lives on across the change.
class StoryBattleSceneStartSequece : public TutorialSequence {
public:
    std::string_view Kind() const override { return "StoryBattleSceneStartSequece"; }
    void RunSequence() override;
};

// Ends when the current scene is of its type (checked in the frame it runs, then every frame).
class SceneLoadingWaitSequence : public TutorialSequence {
public:
    static constexpr float kLimit = 60.0f;
    EUtil::SceneType SceneType = EUtil::SceneType::CutScene;
    std::string_view Kind() const override { return "SceneLoadingWaitSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;

private:
    engine::Routine SceneLoadWait();
};

// The authoring components of a template entry; false for another kind.
bool AddStoryBattleComponentOfKind(engine::GameObject& go, std::string_view kind, const SocketJSONObject& fields);
// The story-battle step kinds, or nullptr.
TutorialSequence* AddStoryBattleStepOfKind(engine::GameObject& go, std::string_view kind);

}  // namespace Tutorial
