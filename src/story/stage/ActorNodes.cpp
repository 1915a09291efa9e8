/*
 * Runs the actor steps of a conversation. A node takes its authored fields from the template entry
 * and, when run, acts on actors through ActorManager, then finishes at once, after a timer or from
 * a coroutine. Where a named actor cannot be found or made, the node still finishes, so a wrong
 * name does not hold the story. AddActorNode picks the component by the entry's kind, and the
 * classes that serve several kinds store that string and branch on it when run.
 */
#include "story/stage/ActorNodes.h"

#include "battle/rules/BattleEnums.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Time.h"
#include "story/engine/StoryFlow.h"
#include "ui/framework/InitSetting.h"
#include "ui/widgets/Anim_UV.h"

namespace Story {

using namespace NodeFields;

std::string PoseOf(int32_t charEmotion, const std::string& special) {
    return AnimationUtil::GetChEmotion(static_cast<EUtil::CharEmotion>(charEmotion), special);
}

void PlayPose(Actor& actor, const std::string& pose, const std::string& mixFrom) {
    AnimationUtil::ChangeChEmotion(actor.gameObject(), pose, mixFrom, {}, true);
    // Must follow the change: ChangeChEmotionNode passes this very field as mixFrom, by reference,
    // so an earlier assignment would make the new pose mix from itself.
    actor.beforeAnimation = pose;
}

namespace {

const std::string kNotOnScene = " is not on the scene. Remember to correctly name your actor and use 'EnterActorNode'";

// The fade's wait and duration as fractions of the node's time; a wait longer than the fade logs.
std::pair<float, float> FadeTimes(bool fade, float time, float startRate, float endRate, const char* node) {
    // Two zeros make Fade_In and Fade_Out go straight to their end alpha, without a coroutine.
    if (!fade) return {0.0f, 0.0f};
    // Both rates are fractions of the same time: 2 seconds with rates 0.25 and 0.5 give a wait of
    // 0.5 seconds followed by a fade of 1 second. A wait longer than the fade is only logged; the
    // values are used as they are.
    const float wait = time * startRate, duration = time * endRate;
    if (wait > duration) Debug::LogError(std::string("[") + node + "] fade time error");
    return {wait, duration};
}

}  // namespace

// ---- enter -------------------------------------------------------------------------------------

void EnterActorNode::Read(const SocketJSONObject& f) {
    // The values passed as third arguments match the members' initialisers in the header; keep the
    // two in step.
    actor_name = Text(f, "actor_name");
    destPosition = Vec3(f, "destPosition", {});
    startPosition = Vec3(f, "startPosition", {});
    charScale = Vec3(f, "charScale", engine::Vector3::one());
    charScaleNum = Float(f, "charScaleNum", 1.0f);
    addCharPosition = Vec3(f, "addCharPosition", {});
    isFlip = Bool(f, "isFlip", false);
    isMultipleCh = Bool(f, "isMultipleCh", false);
    actorPosition = static_cast<ActorPosition>(Int(f, "actorPosition", 0));
    enterTime = Float(f, "enterTime", 0.1f);
    fadeIn = Bool(f, "fadeIn", true);
    fadeStartRate = Float(f, "fadeStartRate", 0.0f);
    fadeEndRate = Float(f, "fadeEndRate", 0.0f);
    CharEmotion = Int(f, "CharEmotion", 0);
    SpecialEmotionKey = Text(f, "SpecialEmotionKey");
}

void EnterActorNode::Run_Node() {
    Actor* a = nullptr;
    if (ActorManager::Is_Actor_On_Scene(actor_name)) {
        Debug::Log("Actor " + actor_name + " already on scene", DLogType::Log);
        a = ActorManager::Get_Actor(actor_name);
    } else {
        if (VNSceneManager::verbose_debug_logs) Debug::Log("Creating new actor " + actor_name, DLogType::Log);
        a = ActorManager::Instantiate_Actor(actor_name, destPosition, startPosition, charScale);
    }
    if (!a) {
        // No actor to enter: the story goes on without it.
        Finish_Node();
        return;
    }
    actor_script = engine::Ref<Actor>(a);
    // Without a manager, or without an anchor for this side, the actor stays under its present
    // parent.
    if (engine::Transform* anchor = ActorManager::Anchor(actorPosition)) a->transform()->SetParent(anchor, true);
    a->position = actorPosition;
    if (auto* preset = a->GetComponent<InitSetting>()) preset->SetUI(EUtil::RTexturePosType::UITuto);
    // The entry happens in place: the present local position plus the authored offset becomes both
    // ends of the move below. It is read after the re-parenting and the preset, since both can
    // change where the actor stands.
    const engine::Vector3 p = a->transform()->localPosition() + addCharPosition;
    startPosition = destPosition = p;
    // Needed before Fade_In, which starts its coroutine only on an object active in the hierarchy.
    // An actor that left through ExitActorNode is still listed but inactive, and this line brings
    // it back.
    a->gameObject()->SetActive(true);
    a->Flip(isFlip, isMultipleCh);
    a->transform()->set_localScale(a->transform()->localScale() * charScaleNum);
    a->Move(enterTime, destPosition, startPosition);
    PlayPose(*a, PoseOf(CharEmotion, SpecialEmotionKey), "idle");
    // With the default rates of 0 both times are 0, so the actor is opaque at once even though
    // fadeIn is set.
    const auto [wait, duration] = FadeTimes(fadeIn, enterTime, fadeStartRate, fadeEndRate, "EnterActorNode");
    a->Fade_In(wait, duration);
    // The node does not wait for the tween or the fade; both run on while the story continues.
    Finish_Node();
}

// ---- exit --------------------------------------------------------------------------------------

void ExitActorNode::Read(const SocketJSONObject& f) {
    actor_name = Text(f, "actor_name");
    fadeOut = Bool(f, "fadeOut", true);
    exitTime = Float(f, "exitTime", 0.0f);
    fadeStartRate = Float(f, "fadeStartRate", 0.0f);
    fadeEndRate = Float(f, "fadeEndRate", 0.0f);
}

void ExitActorNode::Run_Node() {
    if (!ActorManager::Is_Actor_On_Scene(actor_name)) {
        Debug::Log(actor_name + kNotOnScene, DLogType::Log);
        Finish_Node();
        return;
    }
    Actor* a = ActorManager::Get_Actor(actor_name);
    actor = engine::Ref<Actor>(a);
    // Taken before Move, which overwrites moveStartPos with the actor's present position.
    outPosition = a->MoveStartPos();
    a->Move(exitTime, a->transform()->localPosition(), outPosition);
    const auto [wait, duration] = FadeTimes(fadeOut, exitTime, fadeStartRate, fadeEndRate, "ExitActorNode");
    a->Fade_Out(wait, duration);
    // The actor is hidden only when this timer fires, so that the move has exitTime seconds to
    // play out.
    Invoke("TimedFinish", exitTime);
}

void ExitActorNode::Finish_Node() {
    // Hiding does not take the actor off actors_on_scene, so a later EnterActorNode finds it by
    // name and uses it again.
    if (Actor* a = actor.get()) a->gameObject()->SetActive(false);
    Node::Finish_Node();
}

// Skips the rest of the exit: the fade goes straight to alpha 0 and the move to its target. The
// pending TimedFinish is cancelled before finishing, as it would otherwise finish the node a
// second time.
void ExitActorNode::Button_Pressed() {
    if (Actor* a = actor.get()) {
        a->Fade_Out(0.0f, 0.0f);
        a->ResetMove();
        a->StopAllCoroutines();
    }
    CancelInvoke();
    Finish_Node();
}

void ExitActorNode::Stop_Node() {
    Node::Stop_Node();
    // Stopped while its actor leaves: the actor is gone at once.
    if (!isFinish && actor) Button_Pressed();
}

// Makes TimedFinish reachable by the string that Run_Node gives to Invoke; a rename has to change
// both.
TOV_REGISTER_CALL(ExitActorNode, TimedFinish);

// ---- exit all ----------------------------------------------------------------------------------

void ExitAllActorsNode::Read(const SocketJSONObject& f) {
    slide_out = Bool(f, "slide_out", false);
    fade_out = Bool(f, "fade_out", false);
    wait_for_actors_to_exit = Bool(f, "wait_for_actors_to_exit", true);
}

bool ExitAllActorsNode::AnyActorShows() {
    // The alpha is the actor's own colour value, which the fades write. Dead references and
    // inactive actors count as gone.
    for (const auto& a : ActorManager::actors_on_scene())
        if (a && a->gameObject()->activeInHierarchy() && a->color.a > 0.0f) return true;
    return false;
}

void ExitAllActorsNode::Run_Node() {
    Node::Run_Node();
    auto& actors = ActorManager::actors_on_scene();
    // A copy, so that the loops do not depend on the shared list staying unchanged while actors
    // are handled. They run backwards, from the latest entry to the first.
    const auto list = actors;
    if (slide_out || fade_out) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (Actor* a = it->get()) {
                Debug::Log("Exit all: " + a->actor_name, DLogType::Log);
                // One second of fade without a wait, which fits within kWaitLimit.
                if (fade_out) a->Fade_Out(0.0f, 1.0f);
            }
    } else {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (Actor* a = it->get()) {
                Debug::Log("Exit all immediately: " + a->actor_name, DLogType::Log);
                // Passing false lets the actor be hidden for later use rather than destroyed, as
                // long as use_inactive_actors is set.
                ActorManager::Remove_Actor(a, false);
            }
    }
    if (wait_for_actors_to_exit)
        StartCoroutine(Wait());
    else
        Finish_Node();
}

engine::Routine ExitAllActorsNode::Wait() {
    // Removed actors stay on the list (inactive, to be reused), so the wait is for the actors that
    // still show, within a limit.
    float waited = 0.0f;
    // Fade_Out leaves an actor without a skeleton as it is, so while such an actor is active only
    // the limit ends the wait.
    while (AnyActorShows() && waited < kWaitLimit) {
        co_await engine::WaitForSeconds{0.1};
        // Counts the requested 0.1 seconds per round, not measured time: about 20 rounds reach the
        // limit of 2.
        waited += 0.1f;
    }
    Finish_Node();
}

// ---- moves within a side -----------------------------------------------------------------------

void MoveActorNode::Read(const SocketJSONObject& f) {
    actor_name = Text(f, "actor_name");
    wait_until_actor_has_stopped = Bool(f, "wait_until_actor_has_stopped", false);
}

void MoveActorNode::Run_Node() {
    Actor* a = ActorManager::Get_Actor(actor_name);
    if (!a) {
        Debug::LogError(actor_name + " actor is not on the scene. Please use an Enter Actor Node for " + actor_name);
        Finish_Node();
        return;
    }
    // The string set by AddActorNode decides the direction; whatever is not the outward kind moves
    // inwards.
    if (kind == "MoveActorOutwardsNode")
        ActorManager::Move_Actor_Outwards(a);
    else
        ActorManager::Move_Actor_Inwards(a);
    if (wait_until_actor_has_stopped)
        StartCoroutine(Wait_Until_Actor_Is_Stopped());
    else
        Finish_Node();
}

engine::Routine MoveActorNode::Wait_Until_Actor_Is_Stopped() {
    // Waits a frame before is_moving is first read. The actor is looked up by name again after
    // each wait, because it may be destroyed in between and a pointer kept across the wait would
    // then dangle.
    co_await engine::NextFrame{};
    Actor* a = ActorManager::Get_Actor(actor_name);
    if (!a) {
        Debug::Log("Could not find actor", DLogType::Log);
        Finish_Node();
        co_return;
    }
    while (a && a->is_moving) {
        co_await engine::NextFrame{};
        a = ActorManager::Get_Actor(actor_name);
    }
    Finish_Node();
}

// ---- the image change --------------------------------------------------------------------------

void ChangeActorImageNode::Read(const SocketJSONObject& f) {
    actor_name = Text(f, "actor_name");
    new_image = Text(f, "new_image");
    fade_in_new_image = Bool(f, "fade_in_new_image", true);
    fade_out_time = Float(f, "fade_out_time", 0.4f);
    lighten_actor = Bool(f, "lighten_actor", false);
    bring_actor_to_front = Bool(f, "bring_actor_to_front", false);
}

void ChangeActorImageNode::Run_Node() {
    Actor* a = ActorManager::Get_Actor(actor_name);
    if (!a) {
        Finish_Node();
        Debug::Log(actor_name + kNotOnScene, DLogType::Log);
        return;
    }
    Debug::Log("Actor on scene " + a->actor_name, DLogType::Log);
    if (!fade_in_new_image) {
        Finish_Node();
        return;
    }
    if (lighten_actor) a->Lighten();
    if (bring_actor_to_front) ActorManager::Bring_Actor_To_Front(a);
    // The wait runs a tenth longer than the fade time: 0.4 seconds gives 0.44.
    StartCoroutine(Wait(fade_out_time * 1.1f));
}

engine::Routine ChangeActorImageNode::Wait(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Finish_Node();
}

void ChangeActorImageNode::Finish_Node() {
    // Ends a Wait that is still pending; after an early finish it would otherwise finish the node
    // again.
    StopAllCoroutines();
    Node::Finish_Node();
}

// ---- side and pose -----------------------------------------------------------------------------

void ChangeSideNode::Read(const SocketJSONObject& f) {
    actor = Text(f, "actor");
    destination = static_cast<ActorPosition>(Int(f, "destination", 0));
}

void ChangeSideNode::Run_Node() {
    if (actor.empty()) {
        Debug::LogError("Actor " + actor + " name is null or empty");
    } else if (Actor* a = ActorManager::Get_Actor(actor); !a) {
        Debug::LogError("Actor " + actor + " is not on the scene. Use EnterActorNode to place them on the scene");
    } else {
        // Only the side is recorded here, and the actor leaves the side lists without being moved.
        // A later move inwards or outwards puts it on the list of its new side.
        a->position = destination;
        ActorManager::Remove_Actor_From_Positions_Lists(a);
    }
    Finish_Node();
}

void ChangeChEmotionNode::Read(const SocketJSONObject& f) {
    Char = Text(f, "Char");
    CharEmotion = Int(f, "CharEmotion", 0);
    SpecialEmotionKey = Text(f, "SpecialEmotionKey");
}

void ChangeChEmotionNode::Run_Node() {
    // Mixes from the pose that PlayPose last remembered, where an entering actor mixes from
    // "idle".
    if (Actor* a = ActorManager::Get_Actor(Char))
        PlayPose(*a, PoseOf(CharEmotion, SpecialEmotionKey), a->beforeAnimation);
    else
        Debug::LogWarning("[ChangeChEmotionNode] " + Char + " is not on the scene; the node finishes");
    Finish_Node();
}

// ---- looks -------------------------------------------------------------------------------------

void ActorLookNode::Read(const SocketJSONObject& f) {
    actor_name = Text(f, "actor_name");
}

void ActorLookNode::Run_Node() {
    // The two kinds for all actors are tested before the lookup, since they need no actor_name and
    // would otherwise end in the warning below.
    if (kind == "DarkenAllActorsNode") {
        ActorManager::Darken_All_Actors();
    } else if (kind == "BrightenAllActorsNode") {
        ActorManager::Brighten_All_Actors();
    } else if (Actor* a = ActorManager::Get_Actor(actor_name)) {
        if (kind == "BrightenActorNode") a->Lighten();
        else if (kind == "DarkenActorNode") a->Darken();
        else if (kind == "BringActorForwardNode") ActorManager::Bring_Actor_To_Front(a);
        else if (kind == "BringActorBackwardNode") ActorManager::Bring_Actor_To_Back(a);
        else if (kind == "FlipActorFacingNode") {
            // Mirrors by the sign of the scale, so a second run turns the actor back. Actor::Flip
            // works on the art's rotation instead, and the two add up independently.
            engine::Vector3 s = a->transform()->localScale();
            s.x = -s.x;
            a->transform()->set_localScale(s);
        }
    } else {
        Debug::LogWarning("[" + kind + "] " + actor_name + " is not on the scene; the node finishes");
    }
    Finish_Node();
}

void ActorLookNode::Finish_Node() {
    StopAllCoroutines();
    Node::Finish_Node();
}

// ---- reading a template ------------------------------------------------------------------------

Node* AddActorNode(engine::GameObject& go, std::string_view kind) {
    if (kind == "EnterActorNode") return go.AddComponent<EnterActorNode>();
    if (kind == "ExitActorNode") return go.AddComponent<ExitActorNode>();
    if (kind == "ExitAllActorsNode") return go.AddComponent<ExitAllActorsNode>();
    if (kind == "ChangeActorImageNode") return go.AddComponent<ChangeActorImageNode>();
    if (kind == "ChangeSideNode") return go.AddComponent<ChangeSideNode>();
    if (kind == "ChangeChEmotionNode") return go.AddComponent<ChangeChEmotionNode>();
    if (kind == "ChangeAnimationNode") return go.AddComponent<ChangeAnimationNode>();
    if (kind == "MoveActorInwardsNode" || kind == "MoveActorOutwardsNode") {
        auto* m = go.AddComponent<MoveActorNode>();
        // One class serves both kinds, so the name has to be stored at creation: with an empty
        // kind, Run_Node would take the inward branch and Kind() would report nothing.
        m->kind = std::string(kind);
        return m;
    }
    if (kind == "BrightenActorNode" || kind == "DarkenActorNode" || kind == "BrightenAllActorsNode" ||
        kind == "DarkenAllActorsNode" || kind == "BringActorForwardNode" || kind == "BringActorBackwardNode" ||
        kind == "FlipActorFacingNode") {
        auto* a = go.AddComponent<ActorLookNode>();
        // Run_Node compares against this string; left empty, it would find the actor, change
        // nothing and finish.
        a->kind = std::string(kind);
        return a;
    }
    return nullptr;
}

}  // namespace Story
