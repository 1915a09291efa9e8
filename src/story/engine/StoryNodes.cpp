/*
 * Reads the nodes of a conversation template and plays them: spoken lines, choices, waits, title
 * cards, box and UI switches, and background changes. AddNodeOfKind adds the component for a
 * template entry and lets it read its fields; later Run_Node starts the node's work, often as a
 * coroutine or a named delayed call, and Finish_Node reports to the nearest ConversationManager
 * above it, which starts the next node. Nodes reach the widgets through the shared UIManager
 * pointer, which may be null, so it is tested at each use and fetched again after a wait.
 * Overrides of Finish_Node do their own clean-up first and call Node::Finish_Node last, because
 * that call can start the next node before it returns.
 */
#include "story/engine/StoryNodes.h"

#include <algorithm>
#include <cmath>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/HookRegistry.h"
#include "data/CData.h"
#include "sound/SoundManager.h"
#include "data/ResourceLoader.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "net/ContentRequests.h"
#include "story/engine/FlowNodes.h"
#include "story/engine/StoryAudio.h"
#include "story/engine/StoryFlow.h"
#include "story/engine/StoryText.h"
#include "story/stage/ActorNodes.h"
#include "story/stage/BackgroundNodes.h"
#include "story/stage/StageNodes.h"

namespace Story {

namespace NodeFields {

// A missing field and a field of another type both give the fallback, so a number written where
// text is expected is not converted.
std::string Text(const SocketJSONObject& f, std::string_view name, std::string fallback) {
    auto v = f.GetField(name);
    return v && v->IsString() ? std::string(v->str()) : fallback;
}

// Numbers only: the string "1.5" gives the fallback, not 1.5.
float Float(const SocketJSONObject& f, std::string_view name, float fallback) {
    auto v = f.GetField(name);
    return v && v->type() == SocketJSONObject::Type::NUMBER ? static_cast<float>(v->n()) : fallback;
}

// Accepts a number as well as a true boolean: 0 reads as false, and 1 or -2 as true. A string
// gives the fallback.
bool Bool(const SocketJSONObject& f, std::string_view name, bool fallback) {
    auto v = f.GetField(name);
    if (!v) return fallback;
    if (v->type() == SocketJSONObject::Type::BOOL) return v->b();
    if (v->type() == SocketJSONObject::Type::NUMBER) return v->n() != 0;
    return fallback;
}

int32_t Int(const SocketJSONObject& f, std::string_view name, int32_t fallback) {
    return f.GetFieldInt(name, fallback);
}

// Accepts an array or an object and keeps the fallback for each part that is absent or not a
// number. With the fallback (1, 1, 1), the array [5] gives (5, 1, 1) and the object {"y": 2} gives
// (1, 2, 1).
engine::Vector3 Vec3(const SocketJSONObject& f, std::string_view name, engine::Vector3 fallback) {
    auto v = f.GetField(name);
    if (!v) return fallback;
    engine::Vector3 out = fallback;
    if (v->type() == SocketJSONObject::Type::ARRAY) {
        const auto& list = v->list();
        float* parts[] = {&out.x, &out.y, &out.z};
        // Entries past the third are ignored, and a null or non-numeric entry leaves its part at
        // the fallback.
        for (size_t i = 0; i < list.size() && i < 3; ++i)
            if (list[i] && list[i]->type() == SocketJSONObject::Type::NUMBER) *parts[i] = static_cast<float>(list[i]->n());
    } else if (v->type() == SocketJSONObject::Type::OBJECT) {
        out = {Float(*v, "x", fallback.x), Float(*v, "y", fallback.y), Float(*v, "z", fallback.z)};
    }
    return out;
}

}  // namespace NodeFields

namespace {

using NodeFields::Text;
using NodeFields::Float;
using NodeFields::Bool;
using NodeFields::Int;

// Null when there is no story screen. Coroutines ask again after each wait instead of keeping the
// pointer, as the screen can go while they are suspended.
UIManager* Screen() {
    return UIManager::ui_manager;
}

void StopTypingSound() {
    if (AudioManager* a = AudioManager::audio_manager) a->StopTyping();
}

// The line's voice from the chosen voice pack; none when the player has switched voices off.
engine::AudioClipPtr StoryVoiceClip(const std::string& name) {
    const std::string& pack = CFunc::Mirror.SelectVoice;
    // The pack is asked first, so a voice it does not hold gives null; the line then plays
    // silently and is timed by its authored length, if it has one.
    if (name.empty() || pack.empty() || pack == "none" || !ResourceLoader::Has(pack, name)) return nullptr;
    return SoundManager::LoadClip(pack, name);
}

}  // namespace

// ---- the base ----------------------------------------------------------------------------------

ConversationManager* Node::Conversation() const {
    // The search starts at the node's own object and goes up, so the nearest conversation wins.
    // Null when no ancestor carries one; Finish_Node then ends the node without starting another.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<ConversationManager>()) return c;
    return nullptr;
}

// The base only logs. An override does its work after this call and has to see to it that
// Finish_Node is reached, or the conversation stays at this node.
void Node::Run_Node() {
    Debug::Log(ColorString::BlueString("[Tutorial] Conversation name : " + gameObject()->name()), DLogType::CONTENT);
}

void Node::Finish_Node() {
    if (isFinish) return;
    // Set before the next node starts, so a second call arriving during that start returns at once
    // and the conversation cannot advance twice for one node.
    isFinish = true;
    // A node executed from a load finishes without advancing. The mark holds for a single finish
    // and is cleared below.
    if (go_to_next_node && !executed_from_load)
        if (ConversationManager* c = Conversation()) c->Start_Next_Node();
    executed_from_load = false;
}

// A plain node has nothing to wait for, so it finishes within its own Run_Node.
void NodeTemplate::Run_Node() {
    Finish_Node();
}

void NodeTemplate::Finish_Node() {
    StopAllCoroutines();
    Node::Finish_Node();
}

void TutorialNode::Run_Node() {
    // Tutorial kinds are logged and passed over, so a template that contains them still runs on to
    // its next node.
    Node::Run_Node();
    Debug::Log("[Story] " + kind + " has no tutorial step to wait for here; it finishes", DLogType::Log);
    Finish_Node();
}

// ---- dialogue ----------------------------------------------------------------------------------

void DialogueNode::Read(const SocketJSONObject& f) {
    // The fallbacks here are what a template gets when it leaves a field out: for example the line
    // is typed, other characters darken, and the automatic wait is 3 seconds.
    actor = Text(f, "actor");
    textbox_title = Text(f, "textbox_title");
    speaker_name_from = static_cast<Dialogue_Source>(Int(f, "speaker_name_from", 0));
    dialogue_from = static_cast<Dialogue_Source>(Int(f, "dialogue_from", 0));
    localized_key = Text(f, "localized_key");
    text = Text(f, "text");
    // Entries are appended, so this expects an empty list; AddNodeOfKind calls Read once, on the
    // component it has just added. Entries that are not numbers are skipped.
    if (auto list = f.GetField("addDialouges"); list && list->IsArray())
        for (const auto& e : list->list())
            if (e && e->IsNumber()) addDialouges.push_back(static_cast<DialogueAddProperty>(static_cast<int32_t>(e->n())));
    talkingVoiceString = Text(f, "talkingVoiceString");
    voiceLength = Float(f, "voiceLength", 0.0f);
    darken_all_other_characters = Bool(f, "darken_all_other_characters", true);
    bring_speaker_to_front = Bool(f, "bring_speaker_to_front", true);
    clear_text_after = Bool(f, "clear_text_after", false);
    isTextAnimate = Bool(f, "isTextAnimate", true);
    customDialougSpeed = Bool(f, "customDialougSpeed", false);
    dialoug_speed = Float(f, "dialoug_speed", 0.0f);
    defaultDialoug_speed = Int(f, "defaultDialoug_speed", 2);
    labelPosition = static_cast<LabelPosition>(Int(f, "labelPosition", 3));
    BgIndex = Int(f, "BgIndex", 0);
    Limit_AutoTime = Float(f, "Limit_AutoTime", 3.0f);
    textSizeChamge = Bool(f, "textSizeChamge", false);
    textSize = Int(f, "textSize", kDefaultTextSize);
    CharEmotion = Int(f, "CharEmotion", -1);
    SpecialEmotionKey = Text(f, "SpecialEmotionKey");
}

// The second argument asks for the game's default size, so textSize counts only when
// textSizeChamge is set.
void DialogueNode::TextSizeSet() {
    if (UIManager* ui = Screen()) ui->SetDialogueFontSize(textSize, !textSizeChamge);
}

// Without clearing these marks a line that is run again could not end: Finish_Node returns at once
// while isFinishDialouge is set.
void DialogueNode::Rewind() {
    Node::Rewind();
    isFinishDialouge = false;
    alreadyDirectNext = false;
    done_printing = false;
}

// Takes over the player's automatic mode. Switched off, it also cancels a pending AutoFinish, so
// the line then stays until it is pressed.
void DialogueNode::Check_Auto() {
    if (CFunc::GetCutSceneAuto()) {
        directNextWaitTime = Limit_AutoTime;
        directNext = true;
    } else {
        CancelInvoke("AutoFinish");
        directNextWaitTime = 0.0f;
        directNext = false;
    }
}

void DialogueNode::Run_Node() {
    Node::Run_Node();
    // Comes before the voice part, which replaces the wait set here with one that fits the voice.
    Check_Auto();
    UIManager* ui = Screen();
    if (VNSceneManager* m = VNSceneManager::scene_manager) m->Show_UI(true);
    if (ui) {
        ui->SetBgChange(BgIndex);
        ui->SetActiveBtnNext(false);
    }
    // The voice: its clip's length (or the authored length) sets the automatic wait.
    if (engine::AudioClipPtr clip = StoryVoiceClip(talkingVoiceString)) {
        // The real clip length wins over the authored one, which stays in use when no clip could
        // be had.
        if (clip->length > 0.0f) voiceLength = clip->length;
        if (AudioManager* a = AudioManager::audio_manager) {
            a->StopAllTalkingSound();
            a->PlayTalkingVoice(clip);
        }
    }
    // Needs a voice name and a length, not a clip: with voices switched off, an authored length of
    // 4 still counts as a voiced line and gives an automatic wait of 5 seconds. The extra second
    // is a pause after the voice ends.
    if (!talkingVoiceString.empty() && voiceLength > 0.0f) {
        isVoiceCheck = true;
        directNextWaitTime = voiceLength + 1.0f;
        Invoke("VoiceClipEnded", voiceLength);
    } else if (!talkingVoiceString.empty()) {
        // The voice is named but its length is unknown, so the line is timed like an unvoiced one.
        directNextWaitTime = Limit_AutoTime;
    }
    // A line without a voice has none to wait for.
    if (!isVoiceCheck) done_voice_clip = true;
    // PlaceLabel looks up a fixed line start under this key.
    localized_key_ = localized_key;
    if (ui) {
        ui->SetActiveUI();
        ui->ClearDialouge(false);
    }
    // Null for a line without an actor and for one whose actor is not found; the line is still
    // shown, without the pose and the lightening.
    Actor* speaker = actor.empty() ? nullptr : ActorManager::Get_Actor(actor);
    if (speaker && labelPosition == LabelPosition::Actor)
        labelPosition = speaker->position == ActorPosition::RIght    ? LabelPosition::Right
                        : speaker->position == ActorPosition::Center ? LabelPosition::Center
                                                                     : LabelPosition::Left;
    // An emotion of -1 together with an empty special key means no pose was asked for, and the
    // actor keeps the one it has.
    if (speaker && (!SpecialEmotionKey.empty() || CharEmotion != -1))
        PlayPose(*speaker, PoseOf(CharEmotion, SpecialEmotionKey), "Pose_idle");
    // The side was to follow the actor but there is none to follow, so the name goes to the left
    // plate. This must be settled before GetLocalizedText, which passes the position to
    // SetSpeaker.
    if (labelPosition == LabelPosition::Actor) labelPosition = LabelPosition::Left;
    GetLocalizedText();
    // Before the typing starts, because SetStringPos reads the label's font size to centre the
    // line.
    TextSizeSet();
    if (isTextAnimate)
        StartCoroutine(Animate_Text(text));
    else if (ui)
        ui->SetDialogueText(text);
    // Darkening comes before the speaker is lightened, and the general layer order before the
    // speaker is brought to the front, so the speaker's own settings are the last ones applied.
    if (darken_all_other_characters) ActorManager::Darken_All_Actors_But(ActorManager::NameKey(actor));
    ActorManager::SetLayerOrder_AllActors(ActorManager::NameKey(actor));
    if (speaker) {
        speaker->Lighten();
        if (bring_speaker_to_front) ActorManager::Bring_Actor_To_Front(speaker);
    }
}

// Writes the speaker's name and puts the final line into the text field. Nothing is shown yet: the
// caller types or sets the text afterwards.
void DialogueNode::GetLocalizedText(bool force) {
    (void)force;
    std::string speaker;
    if (!textbox_title.empty())
        speaker = speaker_name_from == Dialogue_Source::Localized_Text_From_CSV ? qoLocalization::Get(textbox_title)
                                                                                : textbox_title;
    UIManager* ui = Screen();
    if (ui) ui->SetSpeaker(speaker, labelPosition);
    // The text field is overwritten below, so the authored text is kept from the first call on,
    // and later calls start from it.
    if (!editorTextKept_) {
        editorText_ = text;
        editorTextKept_ = true;
    }
    if (dialogue_from == Dialogue_Source::Localized_Text_From_CSV) {
        if (localized_key.empty()) {
            // Without a key the text field stays as it was and the placeholder step below is
            // skipped; the speaker's name has already been set.
            Debug::LogError("Localized key is null. Please enter a key");
            return;
        }
        // Line breaks inside a key would make the lookup miss, so "Line_01\r" is looked up, and
        // from here on stored, as "Line_01".
        std::string key;
        for (char c : localized_key)
            if (c != '\r' && c != '\n') key += c;
        localized_key = key;
        text = qoLocalization::Get(key);
    } else {
        // From the authored text each time, so a line run again is not filled and coloured twice.
        text = editorText_;
    }
    // The bar across the bottom fills the placeholders and turns written escapes into characters;
    // the narration box shows the text as it is.
    if (ui && ui->storyDialogue && ui->storyDialogue->BgIndex == 0) {
        CFunc::GetCutSceneTextLocalize(addDialouges, text, false);
        // The story's brown text colour is for a light box: this bar is dark, so its label keeps
        // its own light colour and the wrapper goes again.
        static constexpr std::string_view kClose = "[-]";
        // Matches a colour tag of 8 characters at the start and the 3 of the close tag at the end.
        // "[5A3C28]Hello[-]" has 16 characters, so the 5 from index 8 remain: "Hello". Colour tags
        // inside the line are left alone.
        if (text.size() >= 8 + kClose.size() && text[0] == '[' && text[7] == ']' && text.ends_with(kClose))
            text = text.substr(8, text.size() - 8 - kClose.size());
    }
}

// Takes the line by value, so the coroutine has its own copy even if the text field is looked up
// again while it types.
engine::Routine DialogueNode::Animate_Text(std::string full) {
    done_printing = false;
    if (!Screen()) co_return;
    if (AudioManager* a = AudioManager::audio_manager) a->PlayTyping();
    PlaceLabel(full);
    // A voiced line starts its automatic wait together with the typing, as the voice is already
    // playing. A line without a voice starts it after the last step, so its reading time counts
    // from the full text.
    if (isVoiceCheck && directNext) DirectNext();
    for (const std::string& step : StoryText::TypeSteps(full)) {
        if (done_printing) break;
        UIManager* ui = Screen();
        if (!ui) co_return;
        ui->SetDialogueText(step);
        // The custom speed is in steps per second: 20 waits 0.05 seconds after each step. The
        // default speed 1 waits a whole second and 2 or more one frame. A speed of 0 in either
        // mode waits nothing, so the whole line appears at once.
        if (customDialougSpeed) {
            if (dialoug_speed > 0.0f) co_await engine::WaitForSeconds{1.0 / dialoug_speed};
        } else if (defaultDialoug_speed == 1) {
            co_await engine::WaitForSeconds{1.0};
        } else if (defaultDialoug_speed >= 2) {
            co_await engine::NextFrame{};
        }
    }
    done_printing = true;
    StopTypingSound();
    if (!isVoiceCheck && directNext) DirectNext();
    if (UIManager* ui = Screen()) ui->SetActiveBtnNext(true);
}

// The start of a monologue line with a fixed place, or NaN for any other key. NaN is the mark for
// "none" because every number is a possible position; test it with isnan, since it compares
// unequal even to itself.
float DialogueNode::FixedLabelX(std::string_view key) {
    static constexpr std::pair<std::string_view, float> kMonologues[] = {
        {"Monologue_01_001", -435.0f}, {"Monologue_01_002", -310.0f}, {"Monologue_02_001", -120.0f},
        {"Monologue_02_002", -430.0f}, {"Monologue_02_003", -425.0f}, {"Monologue_02_004", -400.0f},
        {"Monologue_02_005", -330.0f}, {"Monologue_02_006", -440.0f}};
    for (const auto& [name, x] : kMonologues)
        if (name == key) return x;
    return std::nanf("");
}

// Chooses where the line starts. With the backdrop shown it is centred. Without it a listed
// monologue takes its fixed start ("Monologue_01_001" begins at -435), another line in the
// narration box is centred, and another line in the bottom bar starts at -170.
void DialogueNode::PlaceLabel(const std::string& full) {
    UIManager* ui = Screen();
    if (!ui || !ui->GetDialogueLabel()) return;
    const bool backdropShown = !ui->objs_ConversationBg.empty() && ui->objs_ConversationBg.front() &&
                               ui->objs_ConversationBg.front()->activeSelf();
    float x = backdropShown ? std::nanf("") : FixedLabelX(localized_key_);
    if (!backdropShown && std::isnan(x)) {
        if (ui->storyDialogue && ui->storyDialogue->BgIndex != 0) {
            SetStringPos(full);
            return;
        }
        x = -170.0f;
    }
    // Only reached with the backdrop shown: the block above has replaced or handled the other NaN
    // cases.
    if (std::isnan(x)) {
        SetStringPos(full);
        return;
    }
    // The label keeps its height in its box: only the line start moves.
    engine::Transform* t = ui->GetDialogueLabel()->transform();
    const engine::Vector3 at = t->localPosition();
    t->set_localPosition({x, at.y, at.z});
}

void DialogueNode::SetStringPos(const std::string& full) {
    UIManager* ui = Screen();
    if (!ui || !ui->GetDialogueLabel()) return;
    engine::ui::UILabel* label = ui->GetDialogueLabel();
    const bool english = CFunc::Mirror.Selectlanguage == engine::SystemLanguage::English;
    // Centring uses the whole line and not the part typed so far, so the start does not move while
    // the text grows.
    float x = StoryText::CentredX(full, label->fontSize(), english);
    // A line wider than the box starts at the box's left edge, not off the screen.
    x = std::max(x, -0.5f * static_cast<float>(label->width()));
    engine::Transform* t = label->transform();
    const engine::Vector3 at = t->localPosition();
    t->set_localPosition({x, at.y, at.z});
}

// Shows the last typing step instead of the raw text, so a line cut short looks the same as one
// typed to its end. A text without steps empties the label.
void DialogueNode::ShowWholeText() {
    if (UIManager* ui = Screen()) {
        const auto steps = StoryText::TypeSteps(text);
        ui->SetDialogueText(steps.empty() ? std::string() : steps.back());
    }
}

void DialogueNode::DirectNext() {
    // Tells Button_Pressed that the automatic wait has begun, so the next press finishes the line
    // instead of starting a second wait.
    alreadyDirectNext = true;
    if (directNextWaitTime > 0.0f)
        Invoke("AutoFinish", directNextWaitTime);
    else
        Finish_Node();
}

// In automatic mode a press completes the line and starts its wait, or finishes it when the wait
// has already begun. A typed voiced line starts that wait with its typing, so one press can end it
// halfway. In manual mode the first press completes the line and the second finishes it.
void DialogueNode::Button_Pressed() {
    UIManager* ui = Screen();
    StopTypingSound();
    if (directNext && !alreadyDirectNext) {
        done_printing = true;
        // Stopping the coroutine also drops its last steps, so the next marker, the full text and
        // the automatic wait are dealt with here.
        StopAllCoroutines();
        if (ui) ui->SetActiveBtnNext(true);
        ShowWholeText();
        DirectNext();
    } else if (directNext) {
        Finish_Node();
    } else if (!done_printing) {
        done_printing = true;
        StopAllCoroutines();
        if (ui) ui->SetActiveBtnNext(true);
        ShowWholeText();
    } else {
        Finish_Node();
    }
}

void DialogueNode::Finish_Node() {
    if (isFinishDialouge) return;
    UIManager* ui = Screen();
    // A line does not finish behind the open log. The call is dropped before the finish mark is
    // set, so a later press or call can still end the line.
    if (ui && ui->LogShowing()) return;
    isFinishDialouge = true;
    if (AudioManager* a = AudioManager::audio_manager) a->StopAllTalkingSound();
    StopAllCoroutines();
    StopTypingSound();
    // Drops the pending AutoFinish and VoiceClipEnded, which would otherwise fire after the
    // conversation has moved on.
    CancelInvoke();
    ShowWholeText();
    if (clear_text_after && ui) ui->ClearDialouge(true);
    done_printing = false;
    done_voice_clip = false;
    // Last, because the next node may start inside this call and write to the same box; clearing
    // the text or stopping the sounds afterwards would hit that node's line.
    Node::Finish_Node();
}

void DialogueNode::Stop_Node() {
    Node::Stop_Node();
    // A line left behind (skipped, interrupted, gone back from) does not go on speaking.
    if (AudioManager* a = AudioManager::audio_manager) a->StopAllTalkingSound();
    StopTypingSound();
    // Unlike Finish_Node this leaves the text alone and does not advance; it cancels the timers so
    // that the abandoned line cannot finish later.
    CancelInvoke();
}

void DialogueNode::Reset_Node() {
    // Run_Node only ever sets this mark, so without the reset a line that has lost its voice would
    // still be timed as a voiced one.
    isVoiceCheck = false;
}

// Invoke finds these methods by their names, so a method that is renamed must be changed here and
// in the strings passed to Invoke and CancelInvoke.
TOV_REGISTER_CALL(DialogueNode, AutoFinish);
TOV_REGISTER_CALL(DialogueNode, VoiceClipEnded);

// ---- choices -----------------------------------------------------------------------------------

void SelectDialogueNode::Read(const SocketJSONObject& f) {
    IsFirstDialogHand = Bool(f, "IsFirstDialogHand", false);
    if (auto list = f.GetField("Selects"); list && list->type() == SocketJSONObject::Type::ARRAY)
        for (const auto& s : list->list())
            if (s) Selects.push_back({Text(*s, "SelectKey"), Text(*s, "NextDialogueKey")});
}

void SelectDialogueNode::Run_Node() {
    // With a screen the node stays open until an answer calls OnClick_Select. Without one nobody
    // could answer, so it finishes at once.
    Node::Run_Node();
    if (UIManager* ui = Screen())
        ui->ShowChoices(*this);
    else
        Finish_Node();
}

void SelectDialogueNode::OnClick_Select(int32_t index) {
    // An index outside the list, such as -1, picks nothing and leaves the answering line as
    // authored, but the node still finishes.
    if (index >= 0 && index < static_cast<int32_t>(Selects.size())) {
        selected = index;
        // Must come before Finish_Node, which may already run the line that this call fills in.
        SetDialogue(Selects[static_cast<size_t>(index)]);
    }
    Finish_Node();
}

// Fills the first DialogueNode found on this object or below it, inactive ones included. With none
// there, the choice changes no line.
void SelectDialogueNode::SetDialogue(const SelectComponent& choice) {
    // The answering line shares one key for its text and its voice.
    if (auto* line = gameObject()->GetComponentInChildren<DialogueNode>(true)) {
        line->localized_key = choice.NextDialogueKey;
        line->talkingVoiceString = choice.NextDialogueKey;
    }
}

// ---- flow and screen nodes ---------------------------------------------------------------------

WaitNode::Presentations& WaitNode::presentations() {
    // One set shared by all wait nodes, created at the first call, so it is ready whenever a hook
    // is registered.
    static Presentations p;
    return p;
}

TOV_HOOK_STRUCT("WaitNode::Presentations", WaitNode::presentations(), unitGrowth, spellGrowth);

void WaitNode::Read(const SocketJSONObject& f) {
    waiting_for = static_cast<Wait_Until>(Int(f, "waiting_for", 0));
    wait_for_seconds = Float(f, "wait_for_seconds", 1.0f);
    value = Text(f, "value");
}

void WaitNode::Run_Node() {
    Node::Run_Node();
    // The flag is shared by all conversations; clearing it here keeps an earlier "true" from
    // ending this wait before it has begun.
    VNSceneManager::Waiting_till_true = false;
    switch (waiting_for) {
        case Wait_Until::Time:
            StartCoroutine(WaitTime(wait_for_seconds));
            return;
        case Wait_Until::Bool_is_True:
            StartCoroutine(WaitFlag());
            return;
        case Wait_Until::OneFrame:
            // Zero seconds means the next frame in WaitTime, which is exactly this kind.
            StartCoroutine(WaitTime(0.0f));
            return;
        case Wait_Until::Value: {
            // A growth presentation opens and is waited for; any other value waits nothing.
            const auto& open = value == "Direction_Ch"      ? presentations().unitGrowth
                               : value == "Direction_Skill" ? presentations().spellGrowth
                                                            : std::function<float()>{};
            // The hook opens the presentation and returns the seconds to wait: 2.5 holds the node
            // that long. With no hook set, or another value, the node finishes on the next frame.
            StartCoroutine(WaitTime(open ? open() : 0.0f));
            return;
        }
    }
    Debug::LogWarning("[WaitNode] unknown wait kind " + std::to_string(static_cast<int32_t>(waiting_for)) +
                      "; the node finishes");
    // The known kinds have returned above, so this is reached only with a number outside the enum;
    // finishing keeps the conversation from stopping here.
    Finish_Node();
}

engine::Routine WaitNode::WaitTime(float seconds) {
    if (seconds > 0.0f)
        co_await engine::WaitForSeconds{seconds};
    else
        co_await engine::NextFrame{};
    Finish_Node();
}

engine::Routine WaitNode::WaitFlag() {
    engine::WaitUntil flag{[] { return VNSceneManager::Waiting_till_true; }};
    co_await flag;
    Finish_Node();
}

void WaitNode::Button_Pressed() {
    // Only the flag kind answers a press. The press just sets the flag, and WaitFlag then finishes
    // the node; timed waits cannot be cut short this way.
    if (waiting_for == Wait_Until::Bool_is_True && !isFinish) VNSceneManager::Waiting_till_true = true;
}

void WaitNode::Finish_Node() {
    // Leaves the shared flag cleared for whichever node waits on it next.
    VNSceneManager::Waiting_till_true = false;
    Node::Finish_Node();
}

void EpisodeStartNode::Read(const SocketJSONObject& f) {
    EpisodeNumber = Int(f, "EpisodeNumber", 0);
    TitleKey = Text(f, "TitleKey");
    EpisodeKey = Text(f, "EpisodeKey");
}

std::string EpisodeStartNode::EpisodeText() const {
    // A written key wins; without one the text is made from the episode number.
    return EpisodeKey.empty() ? StoryText::EpisodeNumberText(EpisodeNumber) : qoLocalization::Get(EpisodeKey);
}

void EpisodeStartNode::Run_Node() {
    Node::Run_Node();
    if (UIManager* ui = Screen()) {
        // The box must not be hidden while the card runs. ShowCard gives the permission back, so a
        // path that ends the card early has to do the same.
        ui->isHidePossible = false;
        ui->ShowTitleCard(EpisodeText(), qoLocalization::Get(TitleKey));
    }
    StartCoroutine(ShowCard());
}

engine::Routine EpisodeStartNode::ShowCard() {
    co_await engine::WaitForSeconds{CData::EpisodeStartWaitTime};
    if (UIManager* ui = Screen()) {
        ui->HideTitleCard();
        ui->isHidePossible = true;
    }
    // The qualified call goes straight to the base and so past any override of Finish_Node.
    Node::Finish_Node();
}

void ClearTextNode::Run_Node() {
    if (UIManager* ui = Screen()) ui->ClearDialouge(true);
    Finish_Node();
}

void ShowDiaglougeNode::Read(const SocketJSONObject& f) {
    Active = Bool(f, "Active", true);
    WaitTime = Float(f, "WaitTime", 0.0f);
}

void ShowDiaglougeNode::Run_Node() {
    if (UIManager* ui = Screen()) ui->ShowDialogueBox(Active);
    // Without a positive wait the node finishes in the same call, and the next node can start in
    // this very frame.
    if (WaitTime > 0.0f)
        StartCoroutine(Hold(WaitTime));
    else
        Finish_Node();
}

engine::Routine ShowDiaglougeNode::Hold(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Finish_Node();
}

void HideShowUINode::Read(const SocketJSONObject& f) {
    Make_UI_Visible = Bool(f, "Make_UI_Visible", true);
}

void HideShowUINode::Run_Node() {
    if (VNSceneManager* m = VNSceneManager::scene_manager) m->Show_UI(Make_UI_Visible);
    Finish_Node();
}

void SetTextScrollSpeedNode::Read(const SocketJSONObject& f) {
    new_text_scroll_speed = Float(f, "new_text_scroll_speed", 0.02f);
}

void SetTextScrollSpeedNode::Run_Node() {
    // A shared static, so the new speed stays after this node and its conversation have ended.
    VNSceneManager::text_scroll_speed = new_text_scroll_speed;
    Finish_Node();
}

// ---- background --------------------------------------------------------------------------------

void SetBackground::Read(const SocketJSONObject& f) {
    spriteName = Text(f, "spriteName");
    sprite = Text(f, "sprite");
    totalFadeTime = Float(f, "totalFadeTime", 1.0f);
    showType = static_cast<BGShowType>(Int(f, "showType", 0));
    DisableDialouge = Bool(f, "DisableDialouge", true);
    EnableDialougeWhenEnd = Bool(f, "EnableDialougeWhenEnd", true);
}

void SetBackground::Run_Node() {
    Node::Run_Node();
    UIManager* ui = Screen();
    // Without a background plane there is nothing to draw on. Finish_Node still runs, so the
    // dialogue box comes back if the template asks for that.
    if (!ui || !ui->bgCurrent) {
        Finish_Node();
        return;
    }
    ui->bgCurrent->SetActive(true);
    ui->SetActiveUI();
    // When both fields are given, spriteName replaces sprite.
    if (!spriteName.empty()) sprite = spriteName;
    auto* plane = ui->bgCurrent->GetComponent<engine::ui::UISprite>();
    // The first background of a conversation: the box starts empty and hidden.
    if (plane && plane->spriteName().empty()) {
        ui->ShowDialogueBox(false);
        ui->SetSpeaker("", LabelPosition::Left);
        ui->SetDialogueText("");
        ui->ShowDialogueBox(false);
        if (ui->obj_SkipBtn) ui->obj_SkipBtn->SetActive(false);
        if (ui->btnNext) ui->btnNext->SetActive(false);
    }
    // Hides the box only for the change; Finish_Node shows it again when EnableDialougeWhenEnd is
    // set. With the first flag true and the second false, the box stays hidden for the nodes that
    // follow.
    if (DisableDialouge) ui->ShowDialogueBox(false);
    StartCoroutine(Show());
}

engine::Routine SetBackground::Show() {
    // The two fading types finish the node themselves at their end; the others go through SetBG
    // below and finish at once.
    if (showType == BGShowType::FadieInOut) {
        co_await FadeInOut();
        co_return;
    }
    if (showType == BGShowType::CrossFade) {
        co_await CrossFade();
        co_return;
    }
    // A black screen left over from before fades away.
    const bool covered = UI::Inst() && UI::Inst()->obj_FadeScreen && UI::Inst()->obj_FadeScreen->activeInHierarchy();
    // Runs on the UI object and not on this node: SetBG finishes the node right after, and its
    // StopAllCoroutines would cut the fade off.
    if (covered) UI::Inst()->StartCoroutine(UI::Inst()->FadeOut(0.5f));
    if (showType != BGShowType::Direct && showType != BGShowType::FadeIn)
        // A show type this client does not know would hold the story with the box hidden.
        Debug::LogWarning("[SetBackground] " + gameObject()->name() + ": unknown show type " +
                          std::to_string(static_cast<int32_t>(showType)) + "; the picture shows directly");
    SetBG();
}

// Leaves the plane alone when it already shows the picture, as after a cross fade, but finishes
// the node in each case.
void SetBackground::SetBG() {
    if (UIManager* ui = Screen(); ui && ui->bgCurrent)
        if (auto* plane = ui->bgCurrent->GetComponent<engine::ui::UISprite>(); plane && plane->spriteName() != sprite)
            plane->set_spriteName(sprite);
    Finish_Node();
}

engine::Routine SetBackground::FadeInOut() {
    UI* root = UI::Inst();
    // The picture is changed while the screen is covered, so the change itself is not seen. Both
    // halves take the full time: a totalFadeTime of 1 lasts 2 seconds. Without a UI root the
    // picture changes directly.
    if (root) co_await root->FadeIn(totalFadeTime);
    if (UIManager* ui = Screen(); ui && ui->bgCurrent)
        if (auto* plane = ui->bgCurrent->GetComponent<engine::ui::UISprite>()) plane->set_spriteName(sprite);
    if ((root = UI::Inst())) co_await root->FadeOut(totalFadeTime);
    // Puts the plane back to untinted and opaque, in case an earlier effect left it otherwise.
    if (UIManager* ui = Screen(); ui && ui->bgCurrent)
        if (auto* w = ui->bgCurrent->GetComponent<engine::ui::UIWidget>()) w->set_color({1.0f, 1.0f, 1.0f, 1.0f});
    Finish_Node();
}

engine::Routine SetBackground::Fade(engine::GameObject* target, float overTime, float startAlpha, float endAlpha) {
    // The reference tells when the target is destroyed. The widget pointer cannot tell, so the
    // loop tests the reference before it touches the widget.
    engine::Ref<engine::GameObject> t(target);
    auto* w = target ? target->GetComponent<engine::ui::UIWidget>() : nullptr;
    if (!w) co_return;
    w->set_alpha(startAlpha);
    float v = 0.0f;
    while (t && std::fabs(w->alpha() - endAlpha) > 1e-5f) {
        v += static_cast<float>(engine::Time::deltaTime());
        // The clamp makes the last step land on the end alpha, which ends the loop. Fading from 1
        // to 0 over 1 second, 0.25 seconds counted gives an alpha of 0.75; a time of 0 reaches the
        // end on the first pass.
        const float k = overTime > 0.0f ? std::clamp(v / overTime, 0.0f, 1.0f) : 1.0f;
        w->set_alpha(startAlpha + (endAlpha - startAlpha) * k);
        co_await engine::WaitForSeconds{overTime / 100.0f};
    }
}

engine::Routine SetBackground::CrossFade() {
    // The shown picture fades out while the second plane, with the new one, fades in over it; the
    // planes then swap, so the next change fades on the other plane.
    UIManager* ui = Screen();
    if (!ui || !ui->bgSub) co_return;
    engine::GameObject* old = ui->bgCurrent.get();
    engine::GameObject* next = ui->bgSub.get();
    // Started without being awaited, so it runs alongside the fade-in awaited below.
    if (old) StartCoroutine(Fade(old, totalFadeTime, 1.0f, 0.0f));
    // Set before the plane is activated, or it would first appear with the picture it held before.
    if (auto* plane = next->GetComponent<engine::ui::UISprite>()) plane->set_spriteName(sprite);
    next->SetActive(true);
    next->transform()->SetAsLastSibling();
    co_await Fade(next, totalFadeTime, 0.0f, 1.0f);
    if ((ui = Screen())) {
        // The swap comes before SetBG, so that SetBG finds the new picture on the current plane
        // and the line below hides the old one.
        ui->SwapBG();
        if (ui->bgSub) ui->bgSub->SetActive(false);
    }
    SetBG();
}

void SetBackground::Finish_Node() {
    // Ends a fade that is still running, so it cannot change the plane after the next node has
    // started.
    StopAllCoroutines();
    if (EnableDialougeWhenEnd)
        if (UIManager* ui = Screen()) {
            ui->ShowDialogueBox(true);
            if (ui->obj_SkipBtn) ui->obj_SkipBtn->SetActive(true);
            if (ui->btnNext) ui->btnNext->SetActive(true);
        }
    // Called after the box is shown again, so a following node that hides the box has the last
    // word.
    Node::Finish_Node();
}

// ---- reading a template ------------------------------------------------------------------------

Node* AddNodeOfKind(engine::GameObject& go, std::string_view kind, const SocketJSONObject& fields) {
    // The kinds known here are tried first, then each family's function in turn; a null from one
    // of them passes the kind on to the next. A kind that two of them knew would go to the earlier
    // one.
    Node* node = nullptr;
    if (kind == "DialogueNode") node = go.AddComponent<DialogueNode>();
    else if (kind == "SelectDialogueNode") node = go.AddComponent<SelectDialogueNode>();
    else if (kind == "WaitNode") node = go.AddComponent<WaitNode>();
    else if (kind == "EpisodeStartNode") node = go.AddComponent<EpisodeStartNode>();
    else if (kind == "ClearTextNode") node = go.AddComponent<ClearTextNode>();
    else if (kind == "ShowDiaglougeNode") node = go.AddComponent<ShowDiaglougeNode>();
    else if (kind == "HideShowUINode") node = go.AddComponent<HideShowUINode>();
    else if (kind == "SetTextScrollSpeedNode") node = go.AddComponent<SetTextScrollSpeedNode>();
    else if (kind == "SetBackground") node = go.AddComponent<SetBackground>();
    // An entry with no kind is a plain node of the tree (a group of its children).
    else if (kind == "NodeTemplate" || kind.empty()) node = go.AddComponent<NodeTemplate>();
    else if (Node* audio = AddAudioNode(go, kind)) node = audio;
    else if (Node* stage = AddStageNode(go, kind)) node = stage;
    else if (Node* flow = AddFlowNode(go, kind)) node = flow;
    else if (Node* actorNode = AddActorNode(go, kind)) node = actorNode;
    else if (Node* background = AddBackgroundNode(go, kind)) node = background;
    else if (kind == "SetActiveOnAwake") {
        auto* on = go.AddComponent<SetActiveOnAwake>();
        if (auto v = fields.GetField("object_to_activate"); v && v->IsString()) on->object_to_activate = std::string(v->str());
        // This component is not a node and has no place in the sequence, so the result is null and
        // callers must allow for it.
        return nullptr;
    } else if (kind == "TutorialNode" || kind == "TutorialAiNode") {
        auto* t = go.AddComponent<TutorialNode>();
        t->kind = std::string(kind);
        node = t;
    } else {
        Debug::LogError("[Story] node kind \"" + std::string(kind) + "\" of " + go.name() +
                        " is not played here; it finishes at once");
        // The plain node keeps the entry's place in the sequence and finishes at once, so an
        // unknown kind costs its effect but not the rest of the conversation.
        node = go.AddComponent<NodeTemplate>();
    }
    // Each node reads its fields here, right after it is added and before anything runs it.
    node->Read(fields);
    return node;
}

}  // namespace Story
