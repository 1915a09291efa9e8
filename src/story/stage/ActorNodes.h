// The actor nodes of a conversation: enter, exit, exit all, move within a side, change side, change
// pose, the image change, light, darken, front, back and flip of one actor or of all. They work
// through ActorManager and Actor (StoryFlow.h). Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "story/engine/StoryNodes.h"

namespace Story {

class Actor;

class EnterActorNode : public Node {
public:
    std::string actor_name;
    engine::Vector3 destPosition, startPosition;
    engine::Vector3 charScale = engine::Vector3::one();
    float charScaleNum = 1.0f;
    engine::Vector3 addCharPosition;
    bool isFlip = false;
    bool isMultipleCh = false;
    ActorPosition actorPosition = ActorPosition::Left;
    float enterTime = 0.1f;
    bool fadeIn = true;
    float fadeStartRate = 0.0f;
    float fadeEndRate = 0.0f;
    int32_t CharEmotion = 0;  // EUtil::CharEmotion
    std::string SpecialEmotionKey;
    engine::Ref<Actor> actor_script;

    std::string_view Kind() const override { return "EnterActorNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Button_Pressed() override {}
    void Reset_Node() override { actor_script.reset(); }
};

class ExitActorNode : public Node {
public:
    std::string actor_name;
    bool fadeOut = true;
    engine::Vector3 outPosition;
    float exitTime = 0.0f;
    float fadeStartRate = 0.0f;
    float fadeEndRate = 0.0f;
    engine::Ref<Actor> actor;

    std::string_view Kind() const override { return "ExitActorNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Finish_Node() override;
    void Button_Pressed() override;
    void Stop_Node() override;
    void Reset_Node() override { actor.reset(); }
    // The scheduled finish (called by name).
    void TimedFinish() { Finish_Node(); }
};

// Takes every actor off the stage. Waiting, it finishes once no actor shows any more (active and
// not faded out) or, since a faded actor may stay active, after kWaitLimit seconds.
class ExitAllActorsNode : public Node {
public:
    static constexpr float kWaitLimit = 2.0f;
    bool slide_out = false;
    bool fade_out = false;
    bool wait_for_actors_to_exit = true;

    std::string_view Kind() const override { return "ExitAllActorsNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    // Some actor is still on the stage to be seen.
    static bool AnyActorShows();

private:
    engine::Routine Wait();
};

// Moves an actor to the inner (or outer) end of its side's order.
class MoveActorNode : public Node {
public:
    std::string kind;  // "MoveActorInwardsNode" or "MoveActorOutwardsNode"
    std::string actor_name;
    bool wait_until_actor_has_stopped = false;

    std::string_view Kind() const override { return kind; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;

private:
    engine::Routine Wait_Until_Actor_Is_Stopped();
};

class ChangeActorImageNode : public Node {
public:
    std::string actor_name;
    std::string new_image;
    bool fade_in_new_image = true;
    float fade_out_time = 0.4f;
    bool lighten_actor = false;
    bool bring_actor_to_front = false;

    std::string_view Kind() const override { return "ChangeActorImageNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Finish_Node() override;
    void Reset_Node() override { new_image.clear(); }

private:
    engine::Routine Wait(float seconds);
};

class ChangeSideNode : public Node {
public:
    std::string actor;
    ActorPosition destination = ActorPosition::Left;

    std::string_view Kind() const override { return "ChangeSideNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Button_Pressed() override {}
};

class ChangeChEmotionNode : public Node {
public:
    std::string Char;
    int32_t CharEmotion = 0;  // EUtil::CharEmotion
    std::string SpecialEmotionKey;

    std::string_view Kind() const override { return "ChangeChEmotionNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

// Authored without a behaviour of its own: it finishes at once, so that it never holds the story.
class ChangeAnimationNode : public NodeTemplate {
public:
    std::string_view Kind() const override { return "ChangeAnimationNode"; }
};

// Light, darken, front, back and flip of one named actor, or of all.
class ActorLookNode : public Node {
public:
    std::string kind;
    std::string actor_name;
    std::string_view Kind() const override { return kind; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Finish_Node() override;
};

// The pose name of an emotion: the special key when given, else "Pose_idle" or "Pose_idle_<name>".
std::string PoseOf(int32_t charEmotion, const std::string& special);
// Plays a pose on the actor (a pose its art lacks leaves the current one) and remembers it.
void PlayPose(Actor& actor, const std::string& pose, const std::string& mixFrom);

// The actor kinds of a template entry, or nullptr for another kind.
Node* AddActorNode(engine::GameObject& go, std::string_view kind);

}  // namespace Story
