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

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "story/engine/StoryNodes.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class UILabel;
}
}  // namespace engine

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
    DialogueSource dialougeSource = DialogueSource::Localized_Text_From_CSV;
    std::string skipDialouge;
    std::string titleKey, epKey, CutSceneKey;
    bool BgCamera = true;
    bool DarkBG = false;
    int32_t beforeCmSound = 51;
    float beforeVolumeBGM = 1.0f;

    void NodeSet();
    void Start_Conversation();
    void Start_Conversation_Partway_Through(int32_t index);
    void Start_Node();
    void Start_Next_Node();
    void Go_Back_One_Node();
    Node* Get_Current_Node() const;
    void Button_Pressed();
    void Finish_Conversation();
    void Finish_Conversation_FirstTutoAll();
    void Reset_Conversation();
    void ResetNodes();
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
    void SkipOnClick();
    void Skip();
    void NoSkip();
    void SkipFirstTutoAll();
    void LogOnClick();
    void Show_UI(bool show);
    void Text_Scroll_Speed_Change(float speed);
    void Add_To_Log(const std::string& heading, const std::string& text);
    void SetConversationLog(std::string text);
    void ResetSceneManager();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Start_Scene();
};

class Actor;

// The story screen's root: the one way from nodes to its widgets.
class UIManager : public engine::MonoBehaviour {
public:
    static UIManager* ui_manager;

    GoRefS UIStory, entire_UI_panel, dialogueBox, btnNext, btnAuto, obj_SkipBtn, gLogUI;
    GoRefS titleCard, selectList, logPanel, bgCurrent, bgSub;
    engine::ui::UILabel* lbl_Dialogue = nullptr;
    engine::ui::UILabel* lbl_LeftSpeaker = nullptr;
    engine::ui::UILabel* lbl_RightSpeaker = nullptr;
    engine::ui::UILabel* lbl_CenterSpeaker = nullptr;
    engine::ui::UILabel* lbl_Episode = nullptr;
    engine::ui::UILabel* lbl_Title = nullptr;
    GoRefS logGrid;  // the log's rows (ListItem_TutoLog)
    engine::ui::UILabel* lbl_AutoState = nullptr;
    engine::ui::UILabel* lbl_Timer = nullptr;
    engine::Transform* actor_parent = nullptr;
    // The stage: the background and character cameras (the planes and actors move with them),
    // the story UI's camera, the backing image and the three picture slots (left, right, centre).
    GoRefS BGCamera, ChCamera, UICamara, Bg_Back;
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

    // Dialogue box.
    void SetBgChange(int32_t index);
    void SetDialogueText(const std::string& text);
    void SetSpeaker(const std::string& name, LabelPosition position);
    void SetActiveBtnNext(bool show);
    void ClearDialouge(bool clearSpeaker);
    void ShowDialogueBox(bool show);

    // Choices and log.
    void ShowChoices(SelectDialogueNode& node);
    void LimitCheck_Select();
    void OnClick_Choice(engine::GameObject* row);
    void ClearChoices();
    bool ChoicesShowing() const { return !choiceRows.empty(); }
    void ShowLog(const std::vector<LogEntry>& entries);
    void OnClick_LogExit();
    bool LogShowing() const;

    // Title card and background.
    void ShowTitleCard(const std::string& episode, const std::string& title);
    void HideTitleCard();
    void ShowBackground(const std::string& spriteName);
    void SwapBG();

    // Widget bindings.
    void OnClick_Dialogue();
    void OnClick_Skip();
    void OnClick_Log();
};

// One actor on the story stage: an object under the actor layer that shows the actor's name.
class Actor : public engine::MonoBehaviour {
public:
    std::string actor_name;
    ActorPosition position = ActorPosition::Left;
    bool is_dark = false;
    bool flipped = false;
    float alpha = 1.0f;
    void Lighten();
    void Darken();
    void Flip(bool flip);
    void Fade_In(float wait, float duration);
    void Fade_Out(float wait, float duration);
    void Place();

private:
    engine::Routine Fade(float from, float to, float wait, float duration);
    void Apply();
};

// The actors of the story stage, by name. Actors are held weakly: a destroyed actor tests as gone.
class ActorManager {
public:
    static std::vector<engine::Ref<Actor>>& actors_on_scene();
    static Actor* Get_Actor(std::string_view name);
    static bool Is_Actor_On_Scene(std::string_view name);
    static Actor* Instantiate_Actor(const std::string& name);
    static void Darken_All_Actors_But(const Actor* speaker);
    static void Darken_All_Actors();
    static void Brighten_All_Actors();
    static void Bring_Actor_To_Front(Actor* actor);
    static void Remove_AllActor();
    static void ResetData();
};

}  // namespace Story
