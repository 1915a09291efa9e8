#include "story/engine/StoryFlow.h"

#include "story/engine/StoryAudio.h"

#include <algorithm>

#include "battle/client/ActionController.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "core/CFunc.h"
#include "sound/SoundManager.h"
#include "state/StageFlow.h"
#include "data/ResourceLoader.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/EventManager.h"
#include "state/StateLinks.h"
#include "story/engine/StoryTemplates.h"
#include "story/engine/StoryText.h"
#include "story/stage/ActorNodes.h"
#include "story/UICutScene.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace Story {

VNSceneManager* VNSceneManager::scene_manager = nullptr;
ConversationManager* VNSceneManager::current_conversation = nullptr;
bool VNSceneManager::Waiting_till_true = false;
bool VNSceneManager::verbose_debug_logs = true;
float VNSceneManager::text_scroll_speed = 0.02f;
int32_t VNSceneManager::text_size = 18;

std::string EndActionName(EndConversationAction action) {
    switch (action) {
        case EndConversationAction::NextConversation: return "NextConversation";
        case EndConversationAction::EndConversation: return "EndConversation";
        case EndConversationAction::GameStart: return "GameStart";
        case EndConversationAction::GameEnd: return "GameEnd";
        case EndConversationAction::CustomLobbyEvent: return "CustomLobbyEvent";
        case EndConversationAction::CustomBattleEndEvent: return "CustomBattleEndEvent";
        case EndConversationAction::None: return "None";
    }
    return std::to_string(static_cast<int32_t>(action));
}

namespace {

bool TutorialRunning() {
    const auto& h = UIFrameworkHooks::Get().isTutorial;
    return h && h();
}

void LetTheBattleGoOn() {
    auto* total = BattleClient::GameLogic_Total::Current();
    if (auto* client = total ? total->Client() : nullptr) client->ActionController().CustomStop(false);
}

void StartLobbyQueue(CustomEventActiveSceneType kind) {
    if (EventManager* events = qoDB::StateLinks::Events())
        events->StartEvent(true, kind);
    else
        Debug::LogError("[Finish_Conversation] no lobby step queue");
}

}  // namespace

// ---- the conversation --------------------------------------------------------------------------

void ConversationManager::NodeSet() {
    if (!all_nodes.empty()) return;
    // Depth first: a parent before its children, siblings in order; inactive subtrees are left out.
    std::vector<engine::GameObject*> stack{gameObject()};
    while (!stack.empty()) {
        engine::GameObject* go = stack.back();
        stack.pop_back();
        if (go != gameObject() && !go->activeSelf()) continue;
        for (Node* n : go->GetComponents<Node>()) all_nodes.emplace_back(n);
        engine::Transform* t = go->transform();
        for (int32_t i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i)->gameObject());
    }
}

void ConversationManager::Start_Conversation() {
    NodeSet();
    bool interrupted = false;
    if (ConversationManager* cur = VNSceneManager::current_conversation; cur && cur != this && cur->active) {
        cur->Reset_Conversation();
        interrupted = true;
    }
    SetIngameBGM();
    // Actors the conversation will enter are made in advance, hidden.
    for (const auto& n : all_nodes)
        if (auto* enter = dynamic_cast<EnterActorNode*>(n.get()); enter && !ActorManager::Is_Actor_On_Scene(enter->actor_name))
            if (Actor* a = ActorManager::Instantiate_Actor(enter->actor_name)) a->gameObject()->SetActive(false);
    VNSceneManager::current_conversation = this;
    // Here rather than in the scene manager: a tutorial step may start a conversation directly.
    if (UIManager* ui = UIManager::ui_manager) ui->ClearEffect();
    cur_node = 0;
    active = true;
    if (interrupted)
        for (const auto& n : all_nodes)
            if (auto* bg = dynamic_cast<SetBackground*>(n.get())) {
                bg->showType = BGShowType::FadieInOut;
                break;
            }
    if (titleKey.empty() || epKey.empty() || all_nodes.empty()) {
        if (!all_nodes.empty())
            Start_Node();
        else
            Finish_Conversation();
        return;
    }
    cur_node = -1;
    engine::GameObject* card = engine::GameObject::Create("EpisodeStart", transform());
    auto* node = card->AddComponent<EpisodeStartNode>();
    node->TitleKey = titleKey;
    node->EpisodeKey = epKey;
    title_ = engine::Ref<Node>(node);
    node->Run_Node();
}

void ConversationManager::Start_Conversation_Partway_Through(int32_t index) {
    NodeSet();
    VNSceneManager::current_conversation = this;
    cur_node = index;
    active = true;
    if (all_nodes.empty())
        Finish_Conversation();
    else
        Start_Node();
}

void ConversationManager::Start_At_Node(Node* node) {
    NodeSet();
    for (size_t i = 0; i < all_nodes.size(); ++i)
        if (all_nodes[i].get() == node) return Start_Conversation_Partway_Through(static_cast<int32_t>(i));
    Debug::LogError("Node " + (node ? node->gameObject()->name() : std::string("(none)")) +
                    " not found in Start_At_Node. Starting conversation at beginning");
    Start_Conversation_Partway_Through(0);
}

void ConversationManager::Hand_Over(const std::string& key) {
    // The key may be a field of one of this conversation's nodes, which the reset below clears.
    const std::string target = key;
    const EndConversationAction action = endConversationAction;
    const std::string next = start_conversation_when_done;
    const std::string seenKey = CutSceneKey;
    if (finished_conversation) return;
    FinishCommon();
    ResetIngameBGM();
    ResetNodes();
    VNSceneManager* m = VNSceneManager::scene_manager;
    if (!m) return;
    m->Start_Conversation(target, "", "", action);
    if (ConversationManager* c = m->starting_conversation.get()) {
        c->start_conversation_when_done = next;
        c->CutSceneKey = seenKey;
    }
}

void ConversationManager::Start_Node() {
    if (cur_node >= 0 && cur_node < static_cast<int32_t>(all_nodes.size()))
        if (Node* n = all_nodes[static_cast<size_t>(cur_node)].get()) n->Run_Node();
}

void ConversationManager::Start_Next_Node() {
    if (!active) return;
    ++cur_node;
    if (cur_node < static_cast<int32_t>(all_nodes.size()))
        Start_Node();
    else
        Finish_Conversation();
}

void ConversationManager::Go_Back_One_Node() {
    if (!active || cur_node <= 0) return;
    if (UIManager* ui = UIManager::ui_manager) ui->ClearDialouge(true);
    if (Node* n = Get_Current_Node()) n->Stop_Node();
    --cur_node;
    // The node runs again and may finish again: without this it would hold the story for good.
    if (Node* n = Get_Current_Node()) n->Rewind();
    Start_Node();
}

Node* ConversationManager::Get_Current_Node() const {
    if (cur_node < 0 || cur_node >= static_cast<int32_t>(all_nodes.size())) return nullptr;
    return all_nodes[static_cast<size_t>(cur_node)].get();
}

void ConversationManager::Button_Pressed() {
    if (!active) return;
    if (Node* n = Get_Current_Node()) n->Button_Pressed();
}

void ConversationManager::Reset_Conversation() {
    for (const auto& n : all_nodes)
        if (n) n->Stop_Node();
    if (title_) title_->Stop_Node();
    active = false;
    cur_node = 0;
}

void ConversationManager::ResetNodes() {
    for (const auto& n : all_nodes)
        if (n) n->Reset_Node();
    all_nodes.clear();
}

void ConversationManager::ResetConversation() {
    ResetNodes();
    start_conversation_when_done.clear();
}

void ConversationManager::FinishCommon() {
    Debug::Log("[Finish_Conversation] Action : " + EndActionName(endConversationAction), DLogType::Log);
    finished_conversation = true;
    for (const auto& n : all_nodes)
        if (n) n->Stop_Node();
    if (title_) title_->Stop_Node();
    active = false;
    if (VNSceneManager::current_conversation == this) VNSceneManager::current_conversation = nullptr;
    if (UIManager* ui = UIManager::ui_manager) ui->ClearUI();
    ActorManager::Remove_AllActor();
    if (destroy_when_finished) engine::Object::Destroy(gameObject());
}

void ConversationManager::Close() {
    SceneUI::AllCameraSetActive(true);
    ResetNodes();
    UICutScene::SetActive(false);
}

void ConversationManager::Finish_Conversation() {
    if (finished_conversation) return;
    FinishCommon();
    ResetIngameBGM();
    if (TutorialRunning()) {
        LetTheBattleGoOn();
        Close();
        return;
    }
    switch (endConversationAction) {
        case EndConversationAction::NextConversation: {
            const std::string next = start_conversation_when_done;
            if (next.empty()) return Close();
            ResetNodes();
            if (VNSceneManager* m = VNSceneManager::scene_manager)
                m->Start_Conversation(next, "", "", EndConversationAction::EndConversation);
            return;
        }
        case EndConversationAction::EndConversation:
        case EndConversationAction::GameEnd:
            return Close();
        case EndConversationAction::GameStart:
            CFunc::SetCutSceneSkipLocalSave(CutSceneKey, true);
            LetTheBattleGoOn();
            return Close();
        case EndConversationAction::CustomLobbyEvent:
            StartLobbyQueue(CustomEventActiveSceneType::Custom);
            return Close();
        case EndConversationAction::CustomBattleEndEvent:
            // The screen stays: the lobby steps that follow the battle take over.
            ResetNodes();
            StartLobbyQueue(CustomEventActiveSceneType::EndBattle);
            return;
        case EndConversationAction::None:
            break;
    }
    ResetNodes();
}

void ConversationManager::Finish_Conversation_FirstTutoAll() {
    if (finished_conversation) return;
    FinishCommon();
}

void ConversationManager::SetIngameBGM() {
    if (SoundManager* sound = SoundManager::Current()) {
        sound->Stop_Music();
        beforeCmSound = static_cast<int32_t>(sound->CurrentPlaySound());
        beforeVolumeBGM = sound->MusicVolume();
    }
}

void ConversationManager::ResetIngameBGM() {
    if (SoundManager* sound = SoundManager::Current()) {
        sound->MusicVolume(beforeVolumeBGM);
        if (beforeCmSound != 51) sound->BgmSoundPlay(static_cast<CM_SOUND>(beforeCmSound));
    }
}

std::vector<LogEntry> ConversationManager::GetCurrentLogs() const {
    std::vector<LogEntry> out;
    const int32_t last = std::min(cur_node, static_cast<int32_t>(all_nodes.size()) - 1);
    for (int32_t i = 0; i <= last; ++i) {
        Node* n = all_nodes[static_cast<size_t>(i)].get();
        if (auto* d = dynamic_cast<DialogueNode*>(n)) {
            std::string icon = d->actor;
            for (size_t at; (at = icon.find("Sp_")) != std::string::npos;) icon.erase(at, 3);
            out.push_back({d->text, d->textbox_title, d->talkingVoiceString, icon.empty() ? "" : "Icon_" + icon + "_S"});
        } else if (auto* s = dynamic_cast<SelectDialogueNode*>(n); s && s->selected >= 0) {
            out.push_back({qoLocalization::Get(s->Selects[static_cast<size_t>(s->selected)].SelectKey),
                           qoLocalization::Get("Dat_Me"), "", "Icon_God_S"});
        }
    }
    return out;
}

// ---- the scene manager -------------------------------------------------------------------------

void VNSceneManager::Awake() {
    scene_manager = this;
    // The story plays at its own pace, whatever speed (or pause) the scene under it was left at.
    engine::Time::set_timeScale(1.0f);
}

void VNSceneManager::Start() {
    Show_UI(!hide_UI_at_start);
    if (load_user_preferences)
        Text_Scroll_Speed_Change(engine::PlayerPrefs::GetFloat("TextScrollSpeed", 0.02f));
}

void VNSceneManager::OnDestroy() {
    ResetSceneManager();
}

void VNSceneManager::Start_Conversation(const std::string& key, const std::string& titleKey,
                                        const std::string& epKey, EndConversationAction endAction) {
    engine::Transform* parent = conversationPos ? conversationPos : transform();
    ConversationManager* c = StoryTemplates::Instantiate(key, parent);
    if (!c) {
        // A key without a template: its end action runs as for a conversation without nodes.
        engine::GameObject* empty = engine::GameObject::Create(key.empty() ? "Conversation" : key, parent);
        c = empty->AddComponent<ConversationManager>();
    }
    starting_conversation = engine::Ref<ConversationManager>(c);
    StageFlow* stage = StageFlow::Current();
    if (!stage || stage->CurrentSceneType() != EUtil::SceneType::BattleZone)
        c->endConversationAction = EndConversationAction::EndConversation;
    if (endAction != EndConversationAction::None) c->endConversationAction = endAction;
    if (UIManager* ui = UIManager::ui_manager) {
        if (!c->BgCamera && ui->BGCamera) ui->BGCamera->SetActive(false);
        if (c->DarkBG && ui->Bg_Back) ui->Bg_Back->SetActive(false);
    }
    c->titleKey = titleKey;
    c->epKey = epKey;
    c->CutSceneKey = key;
    StartCoroutine(Start_Scene());
}

engine::Routine VNSceneManager::Start_Scene() {
    co_await engine::NextFrame{};
    if (ConversationManager* c = starting_conversation.get())
        c->Start_Conversation();
    else
        Debug::Log("Starting_conversation is null, please set this in the VNSceneManager", DLogType::Log);
}

void VNSceneManager::SetNextCutScene(const std::string& key) {
    if (ConversationManager* c = starting_conversation.get()) c->start_conversation_when_done = key;
}

void VNSceneManager::Button_Pressed() {
    if (current_conversation) current_conversation->Button_Pressed();
}

void VNSceneManager::Back_Button_Pressed() {
    if (current_conversation) current_conversation->Go_Back_One_Node();
}

void VNSceneManager::SkipOnClick() {
    ConversationManager* c = current_conversation;
    if (!c) return;
    const std::string text =
        c->dialougeSource == Dialogue_Source::Localized_Text_From_CSV ? qoLocalization::Get(c->skipDialouge) : c->skipDialouge;
    engine::Ref<VNSceneManager> self(this);
    UICommonPopup::SetActive(
        true, [self] { if (self) self->Skip(); }, [self] { if (self) self->NoSkip(); }, EUtil::COMMONPOPUP_TYPE::YESNO,
        text, EUtil::COMMONPOPUP_NOTI_TYPE::CUTSCENE_SKIP);
    if (UIManager* ui = UIManager::ui_manager) ui->BeforeAutoMode();
}

void VNSceneManager::Skip() {
    UIManager* ui = UIManager::ui_manager;
    if (ui) ui->ClearChoices();
    // A background fade under way runs on the UI root, not on its node: stopped with the node it
    // would leave the screen black.
    if (UI* root = UI::Inst(); root && root->obj_FadeScreen && root->obj_FadeScreen->activeSelf()) {
        if (root->FadeCorutine) root->StopCoroutine(root->FadeCorutine);
        root->obj_FadeScreen->SetActive(false);
    }
    if (ui) ui->SkipFinishAfterAutoMode();
    if (current_conversation) current_conversation->Finish_Conversation();
}

void VNSceneManager::NoSkip() {
    if (UIManager* ui = UIManager::ui_manager) ui->AfterAutoMode();
}

void VNSceneManager::SkipFirstTutoAll() {
    if (UIManager* ui = UIManager::ui_manager) ui->ClearChoices();
    if (current_conversation) current_conversation->Finish_Conversation_FirstTutoAll();
}

void VNSceneManager::LogOnClick() {
    UIManager* ui = UIManager::ui_manager;
    if (!ui || ui->ChoicesShowing() || !current_conversation) return;
    ui->Initailze(current_conversation->GetCurrentLogs());
    ui->BeforeAutoMode();
}

void VNSceneManager::Show_UI(bool show) {
    if (UIManager* ui = UIManager::ui_manager)
        if (ui->entire_UI_panel) ui->entire_UI_panel->SetActive(show);
    if (!show) fast_forwarding = false;
}

void VNSceneManager::Text_Scroll_Speed_Change(float speed) {
    text_scroll_speed = speed;
    engine::PlayerPrefs::SetFloat("TextScrollSpeed", speed);
    engine::PlayerPrefs::Save();
}

void VNSceneManager::Text_Size_Change(float size) {
    text_size = static_cast<int32_t>(size);
    engine::PlayerPrefs::SetInt("TextSize", text_size);
    engine::PlayerPrefs::Save();
    if (UIManager* ui = UIManager::ui_manager)
        if (ui->GetDialogueLabel()) ui->GetDialogueLabel()->set_fontSize(text_size);
}

void VNSceneManager::OnClickTest() {
    Debug::Log("ONCLICK", DLogType::Log);
}

void VNSceneManager::Show_BgChange(int32_t index) {
    if (UIManager* ui = UIManager::ui_manager) ui->SetBgChange(index);
}

void VNSceneManager::Add_To_Log(const std::string& heading, const std::string& text) {
    std::string add = heading.empty() ? std::string() : "<b>" + heading + "</b>: ";
    Conversation_log(conversation_log + add + text + "\n");
}

void VNSceneManager::Conversation_log(std::string text) {
    conversation_log = StoryText::TrimLog(std::move(text), kLogCharacterLimit);
}

void VNSceneManager::ResetSceneManager() {
    Debug::Log("ResetSceneManager !!!!!!!", DLogType::Log);
    if (UIManager* ui = UIManager::ui_manager) ui->ResetData();
    if (AudioManager* audio = AudioManager::audio_manager) audio->ResetData();
    ActorManager::ResetData();
    if (scene_manager == this) scene_manager = nullptr;
    starting_conversation.reset();
    current_conversation = nullptr;
}

}  // namespace Story
