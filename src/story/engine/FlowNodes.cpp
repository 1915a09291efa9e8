/*
 * Carries out the story steps that steer the flow instead of speaking a line: handing over to
 * another conversation, calling named methods, loading a scene, showing or hiding screen parts and
 * switching auto-play. AddFlowNode creates a node from its kind, Read fills its fields from JSON,
 * and Run_Node uses those fields, so Read has to come first. Run_Node works at once or starts a
 * coroutine. Autoplay is a component rather than a node: it polls the current conversation and
 * presses its button once a line is done.
 */
#include "story/engine/FlowNodes.h"

#include <algorithm>
#include <cmath>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "story/engine/StoryFlow.h"

namespace Story {

using namespace NodeFields;

// ---- hand over ---------------------------------------------------------------------------------

void ChangeConversationNode::Read(const SocketJSONObject& f) {
    conversation_to_start = Text(f, "conversation_to_start");
}

void ChangeConversationNode::Run_Node() {
    Node::Run_Node();
    StartCoroutine(HandOver());
}

engine::Routine ChangeConversationNode::HandOver() {
    // With nobody leaving, the hand over happens without a wait. Otherwise the list is polled
    // every tenth of a second, and references that have become null are dropped, since a destroyed
    // actor left in it would hold the story here.
    while (!ActorManager::exiting_actors().empty()) {
        co_await engine::WaitForSeconds{0.1};
        auto& leaving = ActorManager::exiting_actors();
        leaving.erase(std::remove_if(leaving.begin(), leaving.end(), [](const auto& a) { return !a; }), leaving.end());
    }
    // Looked up only after the wait, because the conversation may have gone in the meantime.
    ConversationManager* c = Conversation();
    if (!c) co_return;
    if (conversation_to_start.empty()) {
        Debug::LogError("[ChangeConversationNode] " + gameObject()->name() + " names no conversation; this one ends");
        c->Finish_Conversation();
        co_return;
    }
    c->Hand_Over(conversation_to_start);
}

// ---- actions -----------------------------------------------------------------------------------

void PerformActionsNode::Read(const SocketJSONObject& f) {
    // Entries that are not objects are skipped; the others keep their order, which is the order
    // they are queued in.
    if (auto list = f.GetField("Actions"); list && list->type() == SocketJSONObject::Type::ARRAY)
        for (const auto& a : list->list())
            if (a && a->type() == SocketJSONObject::Type::OBJECT) Actions.push_back({Text(*a, "target"), Text(*a, "method")});
}

void PerformActionsNode::Run_Node() {
    Node::Run_Node();
    // All receivers are looked up before the first call runs, so an action that changes the
    // hierarchy cannot alter how a later one is resolved.
    engine::ui::EventDelegate::List calls;
    for (const Action& a : Actions) {
        engine::GameObject* target = nullptr;
        // A path below the UI manager wins over a scene-wide search by name. An empty target means
        // the UI manager's own object and is never searched for elsewhere.
        if (UIManager* ui = UIManager::ui_manager)
            if (engine::Transform* t = a.target.empty() ? ui->transform() : ui->transform()->Find(a.target))
                target = t->gameObject();
        if (!target && !a.target.empty()) target = engine::GameObject::Find(a.target);
        engine::Behaviour* receiver = nullptr;
        // The first behaviour on the object that knows the method receives the call; further ones
        // with the same method are not called.
        if (target)
            for (auto* b : target->GetComponents<engine::Behaviour>())
                if (engine::NamedCalls::Find(*b, a.method)) {
                    receiver = b;
                    break;
                }
        if (!receiver) {
            Debug::LogWarning("[PerformActionsNode] no " + a.method + " on \"" + a.target + "\"; that action is left out");
            continue;
        }
        calls.emplace_back(receiver, a.method);
    }
    // The called methods may destroy this node, so it is finished only if the reference still
    // holds.
    engine::Ref<PerformActionsNode> self(this);
    engine::ui::EventDelegate::Execute(calls);
    if (self) Finish_Node();
}

void PerformActionsNode::Finish_Node() {
    StopAllCoroutines();
    Node::Finish_Node();
}

// ---- scene load --------------------------------------------------------------------------------

void LoadSceneNode::Read(const SocketJSONObject& f) {
    level_to_load = Text(f, "level_to_load");
    async_loading = Bool(f, "async_loading", false);
}

void LoadSceneNode::Run_Node() {
    Node::Run_Node();
    Debug::Log("Switching level: " + level_to_load, DLogType::Log);
    // Reset before the scene check, so a slowed or paused game returns to normal speed even when
    // the scene turns out to be missing.
    engine::Time::set_timeScale(1.0f);
    if (!engine::SceneManager::HasScene(level_to_load)) {
        // A scene this client does not have: the story goes on where it is.
        Debug::LogError("[LoadSceneNode] no scene \"" + level_to_load + "\"; the node finishes");
        Finish_Node();
        return;
    }
    if (!async_loading) {
        engine::SceneManager::LoadScene(level_to_load);
        return;
    }
    StartCoroutine(Load_Level_Async());
}

engine::Routine LoadSceneNode::Load_Level_Async() {
    auto show = [](bool on, const std::string& text) {
        // The manager is read anew on each call, because this runs over many frames and the UI can
        // change between them.
        UIManager* ui = UIManager::ui_manager;
        if (!ui) return;
        if (ui->loading_icon) ui->loading_icon->SetActive(on);
        if (ui->loading_text) {
            ui->loading_text->gameObject()->SetActive(on);
            ui->loading_text->set_text(text);
        }
    };
    show(true, "Loading... 0%");
    // Taken before loading starts, because the active scene may be a different one by the time the
    // old scene is unloaded.
    const std::string previous = engine::SceneManager::GetActiveScene().name();
    // Loading additively keeps the present scene, and the loading display with it, in place until
    // the new one is ready.
    std::shared_ptr<engine::AsyncOperation> op =
        engine::SceneManager::LoadSceneAsync(level_to_load, engine::LoadSceneMode::Additive);
    if (!op) co_return;
    op->set_allowSceneActivation(false);
    int32_t progress = 0;
    auto step = [&] {
        // The percentage never runs backwards: progress of 0.25 shows 25%, and a later reading of
        // 0.2 still shows 25%.
        progress = std::max(progress, static_cast<int32_t>(op->progress() * 100.0f));
        show(true, "Loading... " + std::to_string(progress) + "%");
    };
    // Activation is held back until progress reaches 0.9 and is then allowed; the second loop
    // waits for the load to complete.
    while (op->progress() < 0.9f) {
        step();
        co_await engine::NextFrame{};
    }
    op->set_allowSceneActivation(true);
    while (op->progress() < 1.0f && !op->isDone()) {
        step();
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    show(false, "");
    // Skipped when the scene was loaded over itself, as unloading by that name could hit the new
    // copy.
    if (!previous.empty() && previous != level_to_load) engine::SceneManager::UnloadSceneAsync(previous);
    Debug::Log("Done Async loading & switching levels", DLogType::Log);
}

void LoadSceneNode::Finish_Node() {
    StopAllCoroutines();
    Node::Finish_Node();
}

// ---- undo marker -------------------------------------------------------------------------------

void AnimatedUndoDialogueNode::Read(const SocketJSONObject& f) {
    beeps = Text(f, "beeps");
}

void AnimatedUndoDialogueNode::Run_Node() {
    Node::Run_Node();
    StartCoroutine(Undo());
}

engine::Routine AnimatedUndoDialogueNode::Undo() {
    // The line shown is not taken back: the node only marks the place.
    Finish_Node();
    // The work is already done by now; this await is what makes the function a coroutine that
    // StartCoroutine can take.
    co_await engine::NextFrame{};
}

void AnimatedUndoDialogueNode::Finish_Node() {
    Node::Finish_Node();
}

// ---- screen parts ------------------------------------------------------------------------------

void UIConversationShowNode::Read(const SocketJSONObject& f) {
    Show = Bool(f, "Show", false);
    ContainLabel = Bool(f, "ContainLabel", false);
    LogUIShow = Bool(f, "LogUIShow", true);
    SkipUIShow = Bool(f, "SkipUIShow", true);
}

void UIConversationShowNode::Run_Node() {
    Node::Run_Node();
    if (UIManager* ui = UIManager::ui_manager) {
        // The speaker name and dialogue label are touched only when the node includes them, and
        // the name is cleared only on hiding. The log and skip switches below apply either way.
        if (ContainLabel) {
            if (!Show) ui->SetSpeaker("", LabelPosition::Left);
            if (ui->GetDialogueLabel()) ui->GetDialogueLabel()->gameObject()->SetActive(Show);
        }
        if (ui->gLogUI) ui->gLogUI->SetActive(LogUIShow);
        if (ui->obj_SkipBtn) ui->obj_SkipBtn->SetActive(SkipUIShow);
        ui->ConversationObjectOn(Show, ContainLabel ? -1 : 5);
    }
    Finish_Node();
}

void SetActiveUnHideClickNode::Read(const SocketJSONObject& f) {
    enable = Bool(f, "enable", false);
}

void SetActiveUnHideClickNode::Run_Node() {
    Node::Run_Node();
    if (UIManager* ui = UIManager::ui_manager)
        if (ui->obj_UnHideClick) ui->obj_UnHideClick->SetActive(enable);
    Finish_Node();
}

void SetAutoplayNode::Read(const SocketJSONObject& f) {
    set_autoplay_to = Bool(f, "set_autoplay_to", true);
}

void SetAutoplayNode::Run_Node() {
    VNSceneManager* m = VNSceneManager::scene_manager;
    // Writes the flag directly instead of toggling, so running the node twice gives the same
    // result and the player's stored choice is not overwritten.
    if (Autoplay* a = m ? m->GetComponent<Autoplay>() : nullptr)
        a->auto_playing = set_autoplay_to;
    else
        Debug::LogError("Could not find Auutoplay script. Make sure it is attached to the VNSceneManager object.");
    Finish_Node();
}

// ---- the auto-play component -------------------------------------------------------------------

void Autoplay::Start() {
    // The sprite must be remembered before the toggle below, which may replace it; SwapSprites
    // needs it to switch back.
    if (autoplay_image) normal_sprite = autoplay_image->spriteName();
    if (use_player_prefs && engine::PlayerPrefs::GetInt("AutoPlay", 0) != 0) ToggleAutoPlay();
}

void Autoplay::ToggleAutoPlay() {
    // Flipped first, because saving writes the new value of the flag.
    auto_playing = !auto_playing;
    Debug::Log(std::string("Auto play set: ") + (auto_playing ? "True" : "False"), DLogType::Log);
    SaveAutoPlayStatus();
    SwapSprites();
}

void Autoplay::SaveAutoPlayStatus() {
    if (!use_player_prefs) return;
    engine::PlayerPrefs::SetInt("AutoPlay", auto_playing ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void Autoplay::SwapSprites() {
    if (!autoplay_image) return;
    // The choice depends on the sprite now shown, not on auto_playing, so each call swaps to the
    // other one.
    autoplay_image->set_spriteName(autoplay_image->spriteName() == autoplay_on_image ? normal_sprite : autoplay_on_image);
}

void Autoplay::Update() {
    if (!auto_playing) return;
    ConversationManager* c = VNSceneManager::current_conversation;
    auto* line = c ? dynamic_cast<DialogueNode*>(c->Get_Current_Node()) : nullptr;
    // Nodes other than dialogue lines are never advanced by auto-play.
    if (!line) return;
    // Without a voice to play there is no voice to wait for, and the line gets half a second more.
    const std::string& pack = CFunc::Mirror.SelectVoice;
    isAudioMuted = pack.empty() || pack == "none";
    // With auto_play_delay at 2 seconds, a muted line waits 2.5 and a voiced one 2 after its clip
    // is done.
    cur_auto_play_delay = isAudioMuted ? auto_play_delay + 0.5f : auto_play_delay;
    const bool voiceDone = isAudioMuted || line->done_voice_clip;
    // The condition stays true frame after frame, so button_to_be_pressed keeps it from starting
    // more than one pending press.
    if (line->done_printing && voiceDone && !button_to_be_pressed) {
        cur_dialogue = engine::Ref<DialogueNode>(line);
        button_to_be_pressed = true;
        StartCoroutine(Delay_Button_Press());
    }
}

engine::Routine Autoplay::Delay_Button_Press() {
    co_await engine::WaitForSeconds{cur_auto_play_delay};
    button_to_be_pressed = false;
    ConversationManager* c = VNSceneManager::current_conversation;
    auto* line = c ? dynamic_cast<DialogueNode*>(c->Get_Current_Node()) : nullptr;
    // The player may have moved on during the delay. The press goes through only if the line that
    // started it is still current; otherwise it would skip a line not yet read.
    if (line && line == cur_dialogue.get()) c->Button_Pressed();
}

// ---- reading a template ------------------------------------------------------------------------

Node* AddFlowNode(engine::GameObject& go, std::string_view kind) {
    if (kind == "ChangeConversationNode") return go.AddComponent<ChangeConversationNode>();
    if (kind == "PerformActionsNode") return go.AddComponent<PerformActionsNode>();
    if (kind == "LoadSceneNode") return go.AddComponent<LoadSceneNode>();
    if (kind == "AnimatedUndoDialogueNode") return go.AddComponent<AnimatedUndoDialogueNode>();
    if (kind == "UIConversationShowNode") return go.AddComponent<UIConversationShowNode>();
    if (kind == "SetActiveUnHideClickNode") return go.AddComponent<SetActiveUnHideClickNode>();
    if (kind == "SetAutoplayNode") return go.AddComponent<SetAutoplayNode>();
    // For an unknown kind nothing is added to the object, and the caller must handle the null.
    return nullptr;
}

}  // namespace Story
