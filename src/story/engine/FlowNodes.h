// The flow and screen nodes beside the wait, the title card and the text nodes: hand the story
// to another conversation, load a scene, call authored actions, the auto-play switch, the
// un-hide click area, the dialogue box's pieces and buttons, and the undo marker. Also the
// auto-play component on the scene manager's object. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "story/engine/StoryNodes.h"

namespace engine::ui {
class UISprite;
}

namespace Story {

class DialogueNode;

// Hands the story over to the conversation of `conversation_to_start` (a template key) once the
// actors leaving the stage have left. The chain ends as the first conversation would have: the
// next conversation takes over its end action, so an action that closes the story screen runs
// once, at the end of the chain, and does not close the screen under the new conversation.
class ChangeConversationNode : public Node {
public:
    std::string conversation_to_start;
    std::string_view Kind() const override { return "ChangeConversationNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Reset_Node() override { conversation_to_start.clear(); }

private:
    engine::Routine HandOver();
};

// Authored callbacks, each a registered method of a behaviour on an object of the story screen
// (or of the scene), called as a button's click calls it.
class PerformActionsNode : public Node {
public:
    struct Action {
        std::string target;  // the object's path under the story screen, else its scene path
        std::string method;
    };
    std::vector<Action> Actions;
    std::string_view Kind() const override { return "PerformActionsNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Button_Pressed() override { Finish_Node(); }
    void Finish_Node() override;
    void Reset_Node() override { Actions.clear(); }
};

class LoadSceneNode : public Node {
public:
    std::string level_to_load;
    bool async_loading = false;
    std::string_view Kind() const override { return "LoadSceneNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Finish_Node() override;

private:
    engine::Routine Load_Level_Async();
};

class AnimatedUndoDialogueNode : public Node {
public:
    std::string beeps;
    std::string_view Kind() const override { return "AnimatedUndoDialogueNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Finish_Node() override;
    void Reset_Node() override { beeps.clear(); }

private:
    engine::Routine Undo();
};

class UIConversationShowNode : public Node {
public:
    bool Show = false;
    bool ContainLabel = false;
    bool LogUIShow = true;
    bool SkipUIShow = true;
    std::string_view Kind() const override { return "UIConversationShowNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

class SetActiveUnHideClickNode : public Node {
public:
    bool enable = false;
    std::string_view Kind() const override { return "SetActiveUnHideClickNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

class SetAutoplayNode : public Node {
public:
    bool set_autoplay_to = true;
    std::string_view Kind() const override { return "SetAutoplayNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

// A second, simpler auto-press beside the screen's automatic mode: while on, a dialogue line whose
// text is complete (and whose voice has ended, unless no voice plays) is pressed after a delay.
// With `use_player_prefs` its state is kept in the setting "AutoPlay".
class Autoplay : public engine::MonoBehaviour {
public:
    bool auto_playing = false;
    float auto_play_delay = 1.5f;
    float cur_auto_play_delay = 1.5f;
    bool use_player_prefs = false;
    bool button_to_be_pressed = false;
    bool isAudioMuted = false;
    engine::Ref<DialogueNode> cur_dialogue;
    // The button whose picture shows the state, and its two sprites.
    engine::ui::UISprite* autoplay_image = nullptr;
    std::string autoplay_on_image = "story_autoplay_on";
    std::string normal_sprite;

    void Start() override;
    void Update() override;
    void ToggleAutoPlay();
    void SaveAutoPlayStatus();
    void SwapSprites();

private:
    engine::Routine Delay_Button_Press();
};

// The flow kinds of a template entry, or nullptr for another kind.
Node* AddFlowNode(engine::GameObject& go, std::string_view kind);

}  // namespace Story
