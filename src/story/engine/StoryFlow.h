// The story flow: the scene manager on the cut-scene screen loads a conversation template by key
// and starts it; the conversation steps through its nodes and, when the last one has finished,
// performs its end action (close the screen, start the next conversation, hand the lobby queue its
// next step, let the paused battle go on). Also the story screen's root (dialogue box, name plates,
// automatic mode, choices, log, title card, actors and background) through which nodes reach the
// widgets. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIScrollView.h"
#include "story/engine/StoryNodes.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class UILabel;
class UIProgressBar;
class UIWidget;
}
}  // namespace engine
class ShakeEffect;

namespace Story {
using GoRefS = engine::Ref<engine::GameObject>;

enum class EndConversationAction : int32_t {
    NextConversation = 0,
    EndConversation = 1,
    GameStart = 2,
    GameEnd = 3,
    CustomLobbyEvent = 50,
    // The tutorial's "next tutorial" shares this value and its effect.
    CustomBattleEndEvent = 60,
    None = 100,
};
std::string EndActionName(EndConversationAction action);

struct LogEntry {
    std::string Dialogue;
    std::string Speaker;
    std::string Voice;
    std::string Icon;
};

class ConversationManager : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<Node>> all_nodes;
    int32_t cur_node = 0;
    bool active = false;
    bool finished_conversation = false;
    bool destroy_when_finished = false;
    std::string start_conversation_when_done;
    EndConversationAction endConversationAction = EndConversationAction::EndConversation;
    Dialogue_Source dialougeSource = Dialogue_Source::Localized_Text_From_CSV;
    std::string skipDialouge;
    std::string titleKey, epKey, CutSceneKey;
    bool BgCamera = true;
    bool DarkBG = false;
    int32_t beforeCmSound = 51;
    float beforeVolumeBGM = 1.0f;

    void NodeSet();
    void Start_Conversation();
    void Start_Conversation_Partway_Through(int32_t index);
    // Starts at that node (from the beginning, logged, when the node is not one of this one's).
    void Start_At_Node(Node* node);
    // Ends this conversation without its end action and starts the conversation of `key` with it,
    // so that the chain ends as this one would have.
    void Hand_Over(const std::string& key);
    void Start_Node();
    void Start_Next_Node();
    void Go_Back_One_Node();
    Node* Get_Current_Node() const;
    void Button_Pressed();
    void Finish_Conversation();
    void Finish_Conversation_FirstTutoAll();
    void Reset_Conversation();
    void ResetNodes();
    // Resets the nodes and forgets the conversation that was to follow.
    void ResetConversation();
    std::vector<LogEntry> GetCurrentLogs() const;

private:
    void FinishCommon();
    void Close();
    void SetIngameBGM();
    void ResetIngameBGM();
    engine::Ref<Node> title_;
};

class VNSceneManager : public engine::MonoBehaviour {
public:
    static constexpr int32_t kLogCharacterLimit = 5000;

    engine::Ref<ConversationManager> starting_conversation;
    engine::Transform* conversationPos = nullptr;
    // Whoever builds the screen may start it with the story UI hidden, or without the saved
    // text speed.
    bool hide_UI_at_start = false;
    bool load_user_preferences = true;
    std::string conversation_log;
    bool fast_forwarding = false;

    static VNSceneManager* scene_manager;
    static ConversationManager* current_conversation;
    static bool Waiting_till_true;
    static bool verbose_debug_logs;
    static float text_scroll_speed;
    static int32_t text_size;

    // Loads the template of `key` (a key without a template logs and finishes an empty conversation,
    // so its end action still runs) and starts it on the next frame.
    void Start_Conversation(const std::string& key, const std::string& titleKey, const std::string& epKey,
                            EndConversationAction endAction);
    void SetNextCutScene(const std::string& key);
    void Button_Pressed();
    // Back one node: the node before the current one runs again.
    void Back_Button_Pressed();
    void Fast_Forward() { fast_forwarding = true; }
    void Stop_Fast_Forward() { fast_forwarding = false; }
    void SkipOnClick();
    void Skip();
    void NoSkip();
    void SkipFirstTutoAll();
    void LogOnClick();
    void Show_UI(bool show);
    void Text_Scroll_Speed_Change(float speed);
    // The dialogue's font size, kept in the setting "TextSize".
    void Text_Size_Change(float size);
    // The dialogue keeps its size whatever the toggle says.
    void Text_Autosize_Change(bool toggle) { (void)toggle; }
    void Show_BgChange(int32_t index);
    void Add_To_Log(const std::string& heading, const std::string& text);
    const std::string& Conversation_log() const { return conversation_log; }
    // Keeps the log within kLogCharacterLimit by dropping its oldest lines.
    void Conversation_log(std::string text);
    void ResetSceneManager();
    // A story started by a tutorial skips through the skip prompt; this button does nothing.
    void OnClickTutorialSkip() {}
    // A button check for the story screen's builders.
    void OnClickTest();
    // The lines take their texts from the conversation's own source; nothing is looked up here.
    std::string Get_Localized_Dialogue_Entry(const std::string& key) const {
        (void)key;
        return {};
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Start_Scene();
};

class Actor;

// The episode title card: its two labels over a backdrop.
class UICutSceneTitle : public engine::MonoBehaviour {
public:
    engine::ui::UILabel* Lbl_Episode = nullptr;
    engine::ui::UILabel* Lbl_Title = nullptr;
    GoRefS BG;

    // Writes both labels and shows the card.
    void UiInit(const std::string& episode, const std::string& title);
    // Hides the card five seconds later.
    engine::Routine WaitAndHide();
    void OnFinishTween() {}
    void ResetUI() {}
};

// One style of the dialogue box: its three name plates, its text label and its next marker.
class UIStoryDialogue_Component : public engine::MonoBehaviour {
public:
    GoRefS obj_LeftSpeaker, obj_RightSpeaker, obj_CenterSpeaker;
    engine::ui::UILabel* lbl_LeftSpeaker = nullptr;
    engine::ui::UILabel* lbl_RightSpeaker = nullptr;
    engine::ui::UILabel* lbl_CenterSpeaker = nullptr;
    engine::ui::UILabel* lbl_Dialogue = nullptr;
    GoRefS BtnNext, BtnNextEmpty, CurBtnNext;
    void Awake() override { CurBtnNext = BtnNext; }
};

// The dialogue box: style 0 (the bar across the bottom) or style 1 (the narration box), the
// skip button and the log button.
class UIStoryDialogue : public engine::MonoBehaviour {
public:
    engine::Ref<UIStoryDialogue_Component> Component1, Component2, CurrentComponent;
    int32_t BgIndex = 0;
    GoRefS BtnSkip, gLogUI;

    void Awake() override;
    void SetBgChange(int32_t index);
    void SetDialogue(const std::string& text);
    void SetDialogueTextSize(int32_t size, bool useDefault);
    void SetSpeaker(const std::string& name, LabelPosition position);
    int32_t GetComponentType() const { return BgIndex; }
    // The box's labels take their texts from the lines; nothing is localized here.
    void SetLocalizeLabel() {}
    engine::ui::UILabel* lbl_Dialogue() const;
    engine::GameObject* BtnNext() const;
};

// The story screen's root: the one way from nodes to its widgets.
class UIManager : public engine::MonoBehaviour {
public:
    static UIManager* ui_manager;
    // The automatic-mode button's clip, played while the mode is on.
    static constexpr const char* kAutoClip = "AutoDialougue";

    GoRefS UIStory, entire_UI_panel, dialogueBox, btnNext, btnAuto, obj_SkipBtn, gLogUI;
    GoRefS titleCard, selectList, logPanel, bgCurrent, bgSub;
    // The dialogue box; the labels and the next marker below are those of its current style.
    engine::Ref<UIStoryDialogue> storyDialogue;
    engine::ui::UILabel* lbl_Dialogue = nullptr;
    engine::ui::UILabel* lbl_LeftSpeaker = nullptr;
    engine::ui::UILabel* lbl_RightSpeaker = nullptr;
    engine::ui::UILabel* lbl_CenterSpeaker = nullptr;
    GoRefS logGrid;  // the log's rows (ListItem_TutoLog)
    engine::Ref<engine::ui::UIScrollView> sv_Log;
    engine::Vector3 vPos;  // where the log was scrolled to
    engine::Coroutine logPos;
    engine::ui::UILabel* lbl_AutoState = nullptr;
    engine::ui::UILabel* lbl_Timer = nullptr;
    // The choices' countdown: its group (shown only in the automatic mode) and its bar.
    GoRefS choiceTimer;
    engine::ui::UIProgressBar* timerBar = nullptr;
    engine::Transform* actor_parent = nullptr;
    // The stage: the background and character cameras (the planes and actors move with them),
    // the story UI's camera, the backing image and the three picture slots (left, right, centre).
    GoRefS BGCamera, ChCamera, UICamara, Bg_Back;
    // The shakes of the background and character cameras.
    engine::Ref<ShakeEffect> BGCamera_Shake, ChCamera_Shake;
    engine::Ref<UICutSceneTitle> cutSceneTitle;
    GoRefS objectImage[3];
    // Effects: the layers behind and above the actors, the three side anchors, the particle
    // anchor, and the effects later nodes name by id.
    engine::Transform* tr_EffectBack = nullptr;
    engine::Transform* tr_EffectAbove = nullptr;
    engine::Transform* tr_EffectLeft = nullptr;
    engine::Transform* tr_EffectCenter = nullptr;
    engine::Transform* tr_EffectRight = nullptr;
    engine::Transform* particlePos = nullptr;
    std::map<int32_t, GoRefS> CutSceneEffect;
    // The touch area that shows a hidden dialogue box again, the box's backdrop pieces and their
    // opposites, and the loading indicator of a scene load.
    GoRefS obj_UnHideClick;
    std::vector<GoRefS> objs_ConversationBg, objs_ConversationBgOn;
    GoRefS loading_icon;
    engine::ui::UILabel* loading_text = nullptr;
    float canvas_width = 1024.0f;
    bool isAuto = true;
    bool isBeforeAuto = false;
    bool isHidePossible = true;
    int32_t bgIndex = 0;

    // The choice list.
    engine::Ref<SelectDialogueNode> choiceNode;
    std::vector<GoRefS> choiceRows;
    float choiceElapsed = 0.0f;
    float choiceLimit = 0.0f;
    bool choiceTaken = false;
    engine::Coroutine choiceExit;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Auto_Play();
    void AutoCutSceneClick();
    void BeforeAutoMode();
    void AfterAutoMode();
    void SkipFinishAfterAutoMode();
    void SetActiveUI();
    void ClearUI();
    // Destroys every effect registered by id.
    void ClearEffect();
    // Shows or hides the picture slot of a side, with an "image" texture and an optional scale.
    void SetObjectgImage(bool active, ActorPosition pos, const std::string& imageName, bool useCustomScale,
                         engine::Vector3 customScale);
    void ResetData();
    // Fades a picture's alpha in (0 to 1) or out over the seconds; out, it may destroy the picture.
    engine::Routine Fade_In_Image(engine::ui::UIWidget* sprite, float seconds);
    engine::Routine Fade_Out_Image(engine::ui::UIWidget* sprite, float seconds, bool destroyAfter);
    // The language of the texts changed: the current line looks its texts up again.
    void Set_Language(const std::string& language);
    void Apply_Localization_Change();
    // The story screen's own texts are fixed; no text is looked up for it.
    std::string Get_Localized_UI_Entry(const std::string& key) const {
        (void)key;
        return {};
    }
    // Every backdrop piece but the one at `except` shown or hidden, their opposites the other way.
    void ConversationObjectOn(bool show, int32_t except = -1);
    // A touch on the shown box hides it (style 1 only, not while the title card runs) and pauses
    // the automatic mode; a touch on the un-hide area shows it again and resumes.
    void HideOnClick();
    void HideOffClick();
    bool IsHidePossible() const { return isHidePossible; }

    // Dialogue box.
    void SetBgChange(int32_t index);
    void SetDialogueText(const std::string& text);
    void SetSpeaker(const std::string& name, LabelPosition position);
    void SetActiveBtnNext(bool show);
    // The dialogue's font size: `size`, or the game's default size.
    void SetDialogueFontSize(int32_t size, bool useDefault);
    void ClearDialouge(bool clearSpeaker);
    // The label the current style's text is written in.
    engine::ui::UILabel* GetDialogueLabel() const { return lbl_Dialogue; }
    void ShowDialogueBox(bool show);

    // Choices and log.
    void ShowChoices(SelectDialogueNode& node);
    void LimitCheck_Select();
    // An answer: the rows' buttons go off, the rows play their exit (SelectExitProc, then
    // ClearChoices) and the choice node moves on at once.
    void OnClick_Choice(engine::GameObject* row);
    engine::Routine SelectExitProc(GoRefS chosen);
    void ClearChoices();
    // The choices wait for an answer (rows that are leaving do not count).
    bool ChoicesShowing() const { return !choiceRows.empty() && choiceNode; }
    // Fills the log with the lines that have text and scrolls it to the newest (SetPos, and again
    // two frames later by SetPosProc).
    void Initailze(const std::vector<LogEntry>& entries);
    void SetPos();
    engine::Routine SetPosProc();
    void OnClick_LogExit();
    bool LogShowing() const;

    // Title card and background.
    void ShowTitleCard(const std::string& episode, const std::string& title);
    void HideTitleCard();
    void SwapBG();

    // Widget bindings.
    void OnClick_Dialogue();
    void OnClick_Skip();
    void OnClick_Log();
};

// One actor on the story stage: a copy of the character's template under a side anchor of the
// actor layer, with its art (the first child, turned by Flip), a tint (normal or dark), an alpha
// that fades, a pose and a drawing order. The tint and alpha go to every widget of the art.
class Actor : public engine::MonoBehaviour {
public:
    std::string actor_name;
    ActorPosition position = ActorPosition::Left;
    bool remove_when_out_of_sight = false;
    engine::Vector3 desired_position;
    std::string beforeAnimation = "idle";
    GoRefS child;
    engine::Vector3 original_scale = engine::Vector3::one();
    bool is_moving = false;
    float moveTime = 2.0f;
    engine::Color darken{0.25f, 0.25f, 0.25f, 1.0f};
    engine::Vector3 moveStartPos;
    bool goDark = false;
    float curSec = 0.0f;
    int32_t order = 0;
    // The tint and alpha now shown.
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Its object goes at the end of the frame: a new entry of its name must not reuse it.
    bool destroyQueued = false;

    void Awake() override;
    void Update() override;

    // True when the actor has art to tint and fade (a skeletal animation under it).
    bool HasSkeleton() const;
    void Fade_In(float beforeWait, float fadeSeconds);
    void Fade_Out(float beforeWait, float fadeSeconds);
    void Move(float seconds, engine::Vector3 startPos, engine::Vector3 desirePos);
    // A new move time starts the move's clock again.
    void MoveTime(float seconds);
    void ResetMove();
    engine::Vector3 MoveStartPos() const { return moveStartPos; }
    void Slide_Out(float slideSpeed, engine::Vector3 outPos);
    void Darken();
    void Lighten();
    void ChangeColor(engine::Color c);
    bool GoColorCheck(engine::Color to) const;
    void SetOrder(int32_t sortingOrder);
    void Flip(bool bFlip, bool bMultiCh = false);
    // Poses are set by the nodes on the art's animation; a named animation asks nothing here.
    void Play_Animation(const std::string& animation_name) { (void)animation_name; }
    void FlipMultiChDepth();
    bool Flipped() const;
    // No tint change or fade is under way: the actor shows its tint, opaque or gone.
    bool AtRest() const;
    void ResetData();

private:
    engine::Routine Fade(float beforeWait, float fadeSeconds, float startAlpha, float endAlpha);
    engine::Routine ColorLerp(engine::Color beforeColor, engine::Color toColor, float seconds);
    engine::Routine Fade_Out_Coroutine(float overTime);
    void SetAlpha(float a);
    void Apply();
    engine::Ref<engine::Behaviour> tween_;
};

// The actors of the story stage: made by name from character templates, looked up by name (the
// text after the last "/"), laid out by side and handled as a group. The lists are shared (one
// stage at a time); the manager component on the actor layer carries the side anchors. Actors are
// held weakly: a destroyed actor tests as gone.
class ActorManager : public engine::MonoBehaviour {
public:
    static constexpr float kCreatedOffStage = -1000.0f;
    static float space_per_actor_in_CENTER;
    static bool use_inactive_actors;
    static float side_width;
    static ActorManager* actor_manager;

    engine::Transform* offscreen_left = nullptr;
    engine::Transform* offscreen_right = nullptr;
    engine::Transform* offscreen_center = nullptr;

    static std::vector<engine::Ref<Actor>>& actors_on_scene();
    static std::vector<engine::Ref<Actor>>& exiting_actors();
    static std::vector<engine::Ref<Actor>>& left_actors();
    static std::vector<engine::Ref<Actor>>& right_actors();
    static std::vector<engine::Ref<Actor>>& center_actors();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The lookup key of a name: the text after its last "/".
    static std::string NameKey(std::string_view name);
    static Actor* Get_Actor(std::string_view name);
    // The actor exists and its object carries that name.
    static bool Name_Match(std::string_view actor_name, const Actor* current_actor);
    static bool Is_Actor_On_Scene(std::string_view name);
    static Actor* Instantiate_Actor(const std::string& name,
                                    engine::Vector3 startPosition = {0.0f, kCreatedOffStage, 0.0f},
                                    engine::Vector3 destPosition = {0.0f, kCreatedOffStage, 0.0f},
                                    engine::Vector3 charScale = engine::Vector3::one());
    // The side anchor an actor of that side stands under (the right one for any other side).
    static engine::Transform* Anchor(ActorPosition side);
    static void Darken_All_Actors_But(std::string_view name);
    static void Darken_All_Actors_But(const Actor* speaker);
    static void Darken_All_Actors();
    static void Brighten_All_Actors();
    static void SetLayerOrder_AllActors(std::string_view name);
    static void Bring_Actor_To_Front(Actor* actor);
    static void Bring_Actor_To_Back(Actor* actor);
    static void Remove_Actor_From_Positions_Lists(Actor* actor);
    static void Move_Actor_Inwards(Actor* actor);
    static void Move_Actor_Outwards(Actor* actor);
    static void Add_Actor_To(Actor* actor);
    static engine::Vector3 Closest_Side_To_Exit(const Actor* actor);
    // Puts the actor at the off-stage anchor of its side (the right one for any side but the
    // left), on the stage's ground line.
    void Slide_Start_Position(Actor* actor, ActorPosition position) const;
    // Logs the actors of each side list, one line each.
    void Print_Out_Actors_On_Sides() const;
    static void Reevaluate_All_Actor_Positions();
    static void Set_Side_Positions(std::vector<engine::Ref<Actor>>& actors, float room, float offset);
    static void Remove_Actor(std::string_view name);
    static void Remove_Actor(Actor* actor, bool directDestroy);
    static void Remove_AllActor();
    static void ResetData();
};

// The built-in stand-in character template ("story/ActorFigure"): the character's standing picture
// ("story_actor_<key>"), with the pose animations the nodes name. Characters
// without a shipped template use it during the first tutorial, whose built-in assets hold none.
inline constexpr std::string_view kActorFigureTemplate = "story/ActorFigure";

}  // namespace Story
