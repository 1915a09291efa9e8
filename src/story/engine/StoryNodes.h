// The node kinds of a story conversation. A conversation template is a tree of objects whose nodes
// run one at a time in tree order; each node decides when it has finished, and its finish starts
// the next node. Every kind carries an explicit kind tag: the automatic mode and the language
// change act only on a node of exactly the dialogue kind, not on kinds derived from it.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/SocketJSONObject.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

enum class DialogueAddProperty : int32_t;  // core/CFunc.h

namespace Story {

class ConversationManager;

// Reading a node's authored fields: the fallback when the field is absent or of another type.
namespace NodeFields {
std::string Text(const SocketJSONObject& f, std::string_view name, std::string fallback = {});
float Float(const SocketJSONObject& f, std::string_view name, float fallback);
bool Bool(const SocketJSONObject& f, std::string_view name, bool fallback);
int32_t Int(const SocketJSONObject& f, std::string_view name, int32_t fallback);
// A 3-vector authored as [x, y, z] or {"x":, "y":, "z":}.
engine::Vector3 Vec3(const SocketJSONObject& f, std::string_view name, engine::Vector3 fallback);
}  // namespace NodeFields

class Node : public engine::MonoBehaviour {
public:
    bool go_to_next_node = true;
    bool executed_from_load = false;
    bool isFinish = false;

    // The kind tag, as the template names it.
    virtual std::string_view Kind() const = 0;
    // Reads the authored fields of the template's node entry.
    virtual void Read(const SocketJSONObject& fields) { (void)fields; }

    virtual void Run_Node();
    virtual void Finish_Node();
    virtual void Button_Pressed() {}
    virtual void Stop_Node() { StopAllCoroutines(); }
    virtual void Reset_Node() {}
    // Makes the node ready to run and finish again (going back one node).
    virtual void Rewind() { isFinish = false; }

    // The conversation on this object or its ancestors.
    ConversationManager* Conversation() const;
};

// The minimal node: finishes at once. Also what an unknown kind in a template becomes.
class NodeTemplate : public Node {
public:
    std::string_view Kind() const override { return "NodeTemplate"; }
    void Run_Node() override;
    void Finish_Node() override;
};

enum class Dialogue_Source : int32_t { Text_From_Editor = 0, Localized_Text_From_CSV = 1 };
enum class LabelPosition : int32_t { Left = 0, Right = 1, Center = 2, Actor = 3 };

class DialogueNode : public Node {
public:
    std::string actor;
    std::string textbox_title;
    Dialogue_Source speaker_name_from = Dialogue_Source::Text_From_Editor;
    Dialogue_Source dialogue_from = Dialogue_Source::Text_From_Editor;
    std::string localized_key;
    std::string text;
    // What the text's placeholders are filled with ({0}, {1}, ...).
    std::vector<DialogueAddProperty> addDialouges;
    std::string talkingVoiceString;
    bool darken_all_other_characters = true;
    bool bring_speaker_to_front = true;
    bool clear_text_after = false;
    bool isTextAnimate = true;
    bool customDialougSpeed = false;
    float dialoug_speed = 0.0f;
    int32_t defaultDialoug_speed = 2;
    LabelPosition labelPosition = LabelPosition::Actor;
    int32_t BgIndex = 0;
    float Limit_AutoTime = 3.0f;
    // The clip length of the line's voice (seconds), or 0 for none; the device plays the clip.
    float voiceLength = 0.0f;
    static constexpr int32_t kDefaultTextSize = 34;
    bool textSizeChamge = false;
    int32_t textSize = kDefaultTextSize;
    int32_t CharEmotion = -1;  // EUtil::CharEmotion; none (-1) keeps the speaker's pose
    std::string SpecialEmotionKey;

    // Run state.
    bool done_printing = false;
    bool directNext = false;
    float directNextWaitTime = 0.0f;
    bool alreadyDirectNext = false;
    bool isVoiceCheck = false;
    bool isFinishDialouge = false;
    bool IsFinishDialogue() const { return isFinishDialouge; }
    bool done_voice_clip = false;
    std::string localized_key_;

    std::string_view Kind() const override { return "DialogueNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Button_Pressed() override;
    void Finish_Node() override;
    void Stop_Node() override;
    void Reset_Node() override;
    void Rewind() override;

    void Check_Auto();
    void DirectNext();
    void GetLocalizedText(bool force = false);
    void TextSizeSet();
    // The scheduled finish of the automatic mode (called by name).
    void AutoFinish() { Finish_Node(); }
    // The voice clip has ended (called by name).
    void VoiceClipEnded() { done_voice_clip = true; }
    // Centres the dialogue label on the longest line of the text (tags left out).
    void SetStringPos(const std::string& full);
    // The fixed line start of a monologue key, or NaN for any other key.
    static float FixedLabelX(std::string_view key);

private:
    // The authored text, kept apart from `text`, which holds it as shown.
    std::string editorText_;
    bool editorTextKept_ = false;
    engine::Routine Animate_Text(std::string full);
    // Where the line starts: centred on the text, or the fixed start of a monologue.
    void PlaceLabel(const std::string& full);
    void ShowWholeText();
};

// A choice: its rows show on the story screen; touches do nothing while they show.
class SelectDialogueNode : public Node {
public:
    struct SelectComponent {
        std::string SelectKey;
        std::string NextDialogueKey;
    };
    std::vector<SelectComponent> Selects;
    bool IsFirstDialogHand = false;
    int32_t selected = -1;  // the index chosen, -1 before the choice

    std::string_view Kind() const override { return "SelectDialogueNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void OnClick_Select(int32_t index);
    void SetDialogue(const SelectComponent& choice);
};

class WaitNode : public Node {
public:
    enum class Wait_Until : int32_t { Time = 0, Bool_is_True = 1, OneFrame = 2, Value = 3 };
    Wait_Until waiting_for = Wait_Until::Time;
    float wait_for_seconds = 1.0f;
    std::string value;
    // The time limit of a wait that could otherwise never end (an unknown kind).
    static constexpr float kStuckLimit = 0.0f;

    // The growth presentations a "Value" wait opens ("Direction_Ch", "Direction_Skill"); each
    // answers the seconds to wait.
    struct Presentations {
        std::function<float()> unitGrowth;
        std::function<float()> spellGrowth;
    };
    static Presentations& presentations();

    std::string_view Kind() const override { return "WaitNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    // A flag wait is released by the player's touch: it sets the shared flag it waits on.
    void Button_Pressed() override;
    void Finish_Node() override;

private:
    engine::Routine WaitTime(float seconds);
    engine::Routine WaitFlag();
};

class EpisodeStartNode : public Node {
public:
    int32_t EpisodeNumber = 0;
    std::string TitleKey;
    std::string EpisodeKey;

    std::string_view Kind() const override { return "EpisodeStartNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    // The card's episode text: the localized key, or the number as "EP 09" / "EP10".
    std::string EpisodeText() const;

private:
    engine::Routine ShowCard();
};

class ClearTextNode : public Node {
public:
    std::string_view Kind() const override { return "ClearTextNode"; }
    void Run_Node() override;
};

class ShowDiaglougeNode : public Node {
public:
    bool Active = true;
    float WaitTime = 0.0f;
    std::string_view Kind() const override { return "ShowDiaglougeNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;

private:
    engine::Routine Hold(float seconds);
};

class HideShowUINode : public Node {
public:
    bool Make_UI_Visible = true;
    std::string_view Kind() const override { return "HideShowUINode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

class SetTextScrollSpeedNode : public Node {
public:
    float new_text_scroll_speed = 0.02f;
    std::string_view Kind() const override { return "SetTextScrollSpeedNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

// Nodes that wait on a tutorial step outside the story: they finish with a log line so that a
// conversation holding one does not stall.
class TutorialNode : public Node {
public:
    std::string kind = "TutorialNode";
    std::string_view Kind() const override { return kind; }
    void Run_Node() override;
};

enum class ActorPosition : int32_t { Left = 0, RIght = 1, Center = 2, Custom = 3 };

enum class BGShowType : int32_t { Direct = 0, FadeIn = 1, FadieInOut = 2, CrossFade = 3 };

class SetBackground : public Node {
public:
    // The picture by name ("image" category); when empty, `sprite` as the template gives it.
    std::string spriteName;
    std::string sprite;
    float totalFadeTime = 1.0f;
    BGShowType showType = BGShowType::Direct;
    bool DisableDialouge = true;
    bool EnableDialougeWhenEnd = true;

    std::string_view Kind() const override { return "SetBackground"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Finish_Node() override;
    void Reset_Node() override { sprite.clear(); }

private:
    engine::Routine Show();
    engine::Routine FadeInOut();
    engine::Routine CrossFade();
    engine::Routine Fade(engine::GameObject* target, float overTime, float startAlpha, float endAlpha);
    // Puts the picture on the shown plane (when it differs) and finishes.
    void SetBG();
};

// Reads a template's node entry into a node component on `go`; an unknown kind logs and becomes a
// node that finishes at once. Returns the node made (none for a SetActiveOnAwake entry, which is no node).
Node* AddNodeOfKind(engine::GameObject& go, std::string_view kind, const SocketJSONObject& fields);

// The stage kinds (cameras, vibration, pictures, objects, effects, the battle start) of a
// template entry, or nullptr for another kind (story/stage/StageNodes).
Node* AddStageNode(engine::GameObject& go, std::string_view kind);

}  // namespace Story
