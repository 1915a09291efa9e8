#include "story/UICutScene.h"

#include <algorithm>

#include "core/CFunc.h"
#include "core/Managers.h"
#include "core/StageManager.h"
#include "core/StageManager_BattleEnd.h"
#include "core/startload/StartLoading.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "diagnostics/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIGrid.h"
#include "presentation/CameraShakes.h"
#include "screens/arena/StoryRows.h"
#include "state/MailNoticeRecords.h"
#include "story/cutscene/StoryBattle.h"
#include "story/engine/StoryAudio.h"
#include "story/engine/StoryFlow.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using engine::ui::Pivot;
using engine::ui::UILabel;

namespace {

constexpr float kBoxHeight = 190.0f;
constexpr int32_t kCutSceneBoxDepth = 20;

void SetLabel(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

void BuildCutScene(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    auto* screen = root.AddComponent<UICutScene>();
    // The story covers the whole screen: nothing under it shows through.
    screen->IsFullScreenPopup = true;
    auto* ui = root.AddComponent<Story::UIManager>();
    auto* manager = root.AddComponent<Story::VNSceneManager>();
    root.AddComponent<Story::AudioManager>();

    // Back to front: the background planes, the actors, then the story UI. The planes sit on the
    // background camera and the actors on the character camera, so that their shakes move them.
    GameObject* bgCamera = Build::Child(root, "BGCamera");
    ui->BGCamera = Story::GoRefS(bgCamera);
    bgCamera->AddComponent<ShakeEffect>();
    GameObject* bg = Build::Child(bgCamera, "BG");
    ui->Bg_Back = Story::GoRefS(Build::Sprite(bg, "Bg_Back", "story_bg_back", 1280, 720, 0)->gameObject());
    ui->bgSub = Story::GoRefS(Build::Sprite(bg, "BG_Sub", "", 1280, 720, 1)->gameObject());
    ui->bgCurrent = Story::GoRefS(Build::Sprite(bg, "BG_Current", "", 1280, 720, 2)->gameObject());
    ui->bgSub->SetActive(false);
    ui->bgCurrent->SetActive(false);
    GameObject* chCamera = Build::Child(root, "ChCamera");
    ui->ChCamera = Story::GoRefS(chCamera);
    chCamera->AddComponent<ShakeEffect>();
    ui->tr_EffectBack = Build::Child(chCamera, "EffectBack")->transform();
    GameObject* actors = Build::Child(chCamera, "Actors");
    ui->actor_parent = actors->transform();
    ui->tr_EffectAbove = Build::Child(chCamera, "EffectAbove")->transform();
    const char* sides[] = {"EffectLeft", "EffectRight", "EffectCenter"};
    const float sideX[] = {-400.0f, 400.0f, 0.0f};
    engine::Transform** anchors[] = {&ui->tr_EffectLeft, &ui->tr_EffectRight, &ui->tr_EffectCenter};
    const char* slots[] = {"obj_ImageLeft", "obj_ImageRight", "obj_ImageCenter"};
    for (int i = 0; i < 3; ++i) {
        GameObject* anchor = Build::Child(chCamera, sides[i]);
        UILayout::Place(anchor, {sideX[i], 0, 0});
        *anchors[i] = anchor->transform();
        auto* picture = Build::Texture(chCamera, slots[i], 360, 360, 8);
        UILayout::Place(picture->gameObject(), {sideX[i], 60, 0});
        ui->objectImage[i] = Story::GoRefS(picture->gameObject());
        picture->gameObject()->SetActive(false);
    }
    ui->particlePos = Build::Child(chCamera, "ParticlePos")->transform();

    // Touches go no further than the story: the screens below wait until it ends.
    Build::Collider(Build::Widget(root, "Blocker", 1280, 720, 3));

    GameObject* panel = Build::Child(root, "UIStory");
    ui->UIStory = Story::GoRefS(panel);
    ui->UICamara = Story::GoRefS(panel);
    ui->entire_UI_panel = Story::GoRefS(panel);

    // The dialogue box across the bottom: a touch anywhere on it reaches the conversation.
    GameObject* box = UILayout::Bar(panel, "DialogueBox", Pivot::Bottom, kBoxHeight, "story_dialogue_bg", kCutSceneBoxDepth);
    ui->dialogueBox = Story::GoRefS(box);
    Build::Button(box, "Btn_Dialogue", "", ui, &Story::UIManager::OnClick_Dialogue, 1280,
                  static_cast<int32_t>(kBoxHeight), kCutSceneBoxDepth + 1);
    ui->lbl_Dialogue = Build::Label(box, "lbl_Dialogue", "", 28, 1100);
    ui->lbl_Dialogue->set_depth(kCutSceneBoxDepth + 3);
    UILayout::Anchor(ui->lbl_Dialogue, Pivot::TopLeft, {90, -30}, {}, {1280, kBoxHeight});
    ui->btnNext = Story::GoRefS(Build::Label(box, "BtnNext", "\xE2\x96\xBC", 24)->gameObject());
    UILayout::Anchor(ui->btnNext, Pivot::BottomRight, {-60, 24}, {}, {1280, kBoxHeight});
    // The name plates sit on the box's top edge, left, centre and right.
    const float plateY = kBoxHeight / 2 + 26;
    auto plate = [&](const char* name, float x, UILabel*& label) {
        GameObject* go = Build::Child(box, name);
        Build::Sprite(go, "BG", "story_nameplate", 260, 48, kCutSceneBoxDepth + 2);
        label = UILayout::FitLabel(Build::Label(go, "Label", "", 26), 240, 44);
        label->set_depth(kCutSceneBoxDepth + 3);
        UILayout::Place(go, {x, plateY, 0});
        go->SetActive(false);
    };
    plate("obj_LeftSpeaker", -460, ui->lbl_LeftSpeaker);
    plate("obj_CenterSpeaker", 0, ui->lbl_CenterSpeaker);
    plate("obj_RightSpeaker", 460, ui->lbl_RightSpeaker);

    // The buttons top right: automatic mode, log, skip.
    GameObject* buttons = UILayout::Bar(panel, "TopButtons", Pivot::Top, 80, "", kCutSceneBoxDepth);
    auto* autoBtn = Build::Button(buttons, "Btn_Auto", "Auto", ui, &Story::UIManager::AutoCutSceneClick, 130, 52,
                                  kCutSceneBoxDepth + 1);
    auto* logBtn = Build::Button(buttons, "Btn_Log", "Log", ui, &Story::UIManager::OnClick_Log, 130, 52, kCutSceneBoxDepth + 1);
    auto* skipBtn =
        Build::Button(buttons, "Btn_Skip", "Skip", ui, &Story::UIManager::OnClick_Skip, 130, 52, kCutSceneBoxDepth + 1);
    UILayout::Row({autoBtn, logBtn, skipBtn}, {400, 0, 0}, 150);
    ui->btnAuto = Story::GoRefS(autoBtn->gameObject());
    ui->gLogUI = Story::GoRefS(logBtn->gameObject());
    ui->obj_SkipBtn = Story::GoRefS(skipBtn->gameObject());
    ui->lbl_AutoState = autoBtn->gameObject()->GetComponentInChildren<UILabel>(true);

    // The choices in the middle, with the automatic mode's countdown above them.
    GameObject* select = Build::Child(panel, "UIStorySelect");
    ui->selectList = Story::GoRefS(select);
    Build::Sprite(select, "gBg", "story_select_bg", 1280, 720, kCutSceneBoxDepth + 5);
    ui->lbl_Timer = Build::At(Build::Label(select, "uTimeText", "", 26), {0, 200, 0});
    ui->lbl_Timer->set_depth(kCutSceneBoxDepth + 7);
    Build::Child(select, "grid_Select");
    select->SetActive(false);

    // The log over everything but the top buttons.
    GameObject* log = Build::Child(panel, "UIStoryLog");
    ui->logPanel = Story::GoRefS(log);
    Build::Sprite(log, "BG", "story_log_bg", 1100, 560, kCutSceneBoxDepth + 10);
    ui->logGrid = Story::GoRefS(Build::At(Build::Grid(log, "grid_Log", 1000, 70, 1), {0, 220, 0})->gameObject());
    Build::At(Build::Button(log, "Btn_LogExit", "X", ui, &Story::UIManager::OnClick_LogExit, 60, 60, kCutSceneBoxDepth + 12),
              {520, 250, 0});
    log->SetActive(false);

    // The episode title card.
    GameObject* card = Build::Child(root, "UICutSceneTitle");
    ui->titleCard = Story::GoRefS(card);
    Build::Sprite(card, "BG", "story_title_bg", 1280, 720, kCutSceneBoxDepth + 20);
    ui->lbl_Episode = Build::At(Build::Label(card, "Lbl_Episode", "", 36), {0, 50, 0});
    ui->lbl_Title = Build::At(Build::Label(card, "Lbl_Title", "", 44), {0, -20, 0});
    ui->lbl_Episode->set_depth(kCutSceneBoxDepth + 21);
    ui->lbl_Title->set_depth(kCutSceneBoxDepth + 21);
    card->SetActive(false);

    manager->conversationPos = Build::Child(root, "Conversations")->transform();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UICutScene, BuildCutScene);

void UICutScene::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    if (Story::VNSceneManager* m = Story::VNSceneManager::scene_manager) m->ResetSceneManager();
}

namespace Story {

// ---- the story screen --------------------------------------------------------------------------

UIManager* UIManager::ui_manager = nullptr;

void UIManager::Awake() {
    ui_manager = this;
    canvas_width = 1024.0f;
}

void UIManager::Start() {
    isAuto = CFunc::GetCutSceneAuto();
    Auto_Play();
}

void UIManager::OnDestroy() {
    if (ui_manager == this) ui_manager = nullptr;
}

void UIManager::ResetData() {
    ClearEffect();
    if (ui_manager == this) ui_manager = nullptr;
}

void UIManager::ClearEffect() {
    for (auto& [id, effect] : CutSceneEffect)
        if (GameObject* go = effect.get()) engine::Object::Destroy(go);
    CutSceneEffect.clear();
}

void UIManager::SetObjectgImage(bool active, ActorPosition pos, const std::string& imageName, bool useCustomScale,
                                Vector3 customScale) {
    const int index = pos == ActorPosition::RIght ? 1 : pos == ActorPosition::Center ? 2 : 0;
    GameObject* slot = objectImage[index].get();
    if (!slot) return;
    slot->SetActive(active);
    if (!active) return;
    if (auto* texture = slot->GetComponent<engine::ui::UITexture>()) texture->mainTexture = UI::LoadTexture("image", imageName);
    if (useCustomScale) slot->transform()->set_localScale(customScale);
}

namespace {

// Only a node of exactly the dialogue kind is pressed or re-read.
DialogueNode* ExactDialogue(Node* n) {
    return n && n->Kind() == "DialogueNode" ? static_cast<DialogueNode*>(n) : nullptr;
}

Node* CurrentNode() {
    ConversationManager* c = VNSceneManager::current_conversation;
    return c ? c->Get_Current_Node() : nullptr;
}

}  // namespace

void UIManager::Auto_Play() {
    SetLabel(lbl_AutoState, isAuto ? "Auto ON" : "Auto");
    Node* n = CurrentNode();
    if (isAuto) {
        if (DialogueNode* d = ExactDialogue(n))
            d->Button_Pressed();
        else if (n && n->Kind() == "SelectDialogueNode")
            LimitCheck_Select();
    } else if (DialogueNode* d = ExactDialogue(n)) {
        d->Check_Auto();
    }
}

void UIManager::AutoCutSceneClick() {
    isAuto = !isAuto;
    CFunc::SetCutSceneAuto(isAuto);
    Auto_Play();
}

void UIManager::BeforeAutoMode() {
    if (!isAuto) return;
    isBeforeAuto = true;
    AutoCutSceneClick();
}

void UIManager::AfterAutoMode() {
    if (!isBeforeAuto) return;
    isBeforeAuto = false;
    isAuto = false;
    AutoCutSceneClick();
}

void UIManager::SkipFinishAfterAutoMode() {
    if (!isBeforeAuto) return;
    isBeforeAuto = false;
    isAuto = true;
    CFunc::SetCutSceneAuto(true);
    SetLabel(lbl_AutoState, "Auto ON");
}

void UIManager::SetActiveUI() {
    if (UIStory) UIStory->SetActive(true);
    SetLabel(lbl_AutoState, isAuto ? "Auto ON" : "Auto");
}

void UIManager::ClearUI() {
    auto& actors = ActorManager::actors_on_scene();
    for (auto it = actors.rbegin(); it != actors.rend(); ++it)
        if (Actor* a = it->get()) {
            Debug::Log("Exit all: " + a->actor_name, DLogType::Log);
            a->Fade_Out(0.0f, 0.0f);
        }
}

void UIManager::SetBgChange(int32_t index) {
    bgIndex = index != 0 ? 1 : 0;
}

void UIManager::ShowDialogueBox(bool show) {
    if (dialogueBox) dialogueBox->SetActive(show);
}

void UIManager::SetDialogueText(const std::string& text) {
    ShowDialogueBox(true);
    SetLabel(lbl_Dialogue, text);
}

void UIManager::SetSpeaker(const std::string& name, LabelPosition position) {
    UILabel* plates[] = {lbl_LeftSpeaker, lbl_RightSpeaker, lbl_CenterSpeaker};
    UILabel* shown = name.empty()                            ? nullptr
                     : position == LabelPosition::Left   ? lbl_LeftSpeaker
                     : position == LabelPosition::Center ? lbl_CenterSpeaker
                                                         : lbl_RightSpeaker;
    for (UILabel* p : plates) {
        if (!p) continue;
        GameObject* plate = p->transform()->parent()->gameObject();
        plate->SetActive(p == shown);
        if (p == shown) p->set_text(name);
    }
}

void UIManager::SetActiveBtnNext(bool show) {
    ShowDialogueBox(true);
    if (btnNext) btnNext->SetActive(show);
}

void UIManager::ClearDialouge(bool clearSpeaker) {
    SetLabel(lbl_Dialogue, "");
    if (clearSpeaker) SetSpeaker("", LabelPosition::Left);
}

void UIManager::ShowChoices(SelectDialogueNode& node) {
    ClearChoices();
    if (!selectList) return;
    choiceNode = engine::Ref<SelectDialogueNode>(&node);
    selectList->SetActive(true);
    GameObject* grid = selectList->transform()->Find("grid_Select") ? selectList->transform()->Find("grid_Select")->gameObject()
                                                                     : selectList.get();
    const int32_t count = static_cast<int32_t>(node.Selects.size());
    for (int32_t i = 0; i < count; ++i) {
        UIListItem_Tuto_Selection* row =
            UIListItem_Tuto_Selection::Make(grid, i, node.Selects[static_cast<size_t>(i)].SelectKey);
        if (!row) continue;
        row->transform()->set_localPosition(
            {0, 60.0f * static_cast<float>(count - 1) / 2.0f - 80.0f * static_cast<float>(i) + 40, 0});
        choiceRows.emplace_back(row->gameObject());
    }
    choiceElapsed = 0.0f;
    choiceLimit = count == 1 ? 3.0f : 5.0f;
    choiceTaken = false;
    SetLabel(lbl_Timer, "");
}

void UIManager::LateUpdate() {
    if (choiceRows.empty() || !isAuto) {
        SetLabel(lbl_Timer, "");
        return;
    }
    choiceElapsed += engine::Time::deltaTime();
    if (choiceElapsed >= choiceLimit && !choiceTaken) {
        choiceTaken = true;
        LimitCheck_Select();
        return;
    }
    if (!choiceTaken) SetLabel(lbl_Timer, std::to_string(static_cast<int32_t>(choiceLimit - choiceElapsed) + 1));
}

void UIManager::LimitCheck_Select() {
    if (!choiceRows.empty() && choiceRows.front()) OnClick_Choice(choiceRows.front().get());
}

void UIManager::OnClick_Choice(GameObject* row) {
    if (!row || !choiceNode) return;
    choiceTaken = true;
    const int32_t index = std::atoi(row->name().c_str());
    engine::Ref<SelectDialogueNode> node = choiceNode;
    ClearChoices();
    if (node) node->OnClick_Select(index);
}

void UIManager::ClearChoices() {
    for (auto& r : choiceRows)
        if (r) engine::Object::Destroy(r.get());
    choiceRows.clear();
    choiceNode.reset();
    if (selectList) selectList->SetActive(false);
}

void UIManager::ShowLog(const std::vector<LogEntry>& entries) {
    GameObject* grid = logGrid.get();
    if (grid)
        for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(grid->transform()->GetChild(i)->gameObject());
    int32_t index = 0;
    for (const LogEntry& e : entries) {
        if (e.Dialogue.empty()) continue;
        qoDB::LogConversationInfo line;
        line.Index = index++;
        line.Speaker = e.Speaker;
        line.Dialogue = e.Dialogue;
        line.Voice = e.Voice;
        line.Icon = e.Icon;
        UIListItem_TutoLog::Make(grid, line);
    }
    if (grid)
        if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    if (logPanel) logPanel->SetActive(true);
}

bool UIManager::LogShowing() const {
    return logPanel && logPanel->activeSelf();
}

void UIManager::OnClick_LogExit() {
    if (logPanel) logPanel->SetActive(false);
    AfterAutoMode();
}

void UIManager::ShowTitleCard(const std::string& episode, const std::string& title) {
    if (bgCurrent) bgCurrent->SetActive(false);
    if (bgSub) bgSub->SetActive(false);
    SetLabel(lbl_Episode, episode);
    SetLabel(lbl_Title, title);
    if (titleCard) titleCard->SetActive(true);
}

void UIManager::HideTitleCard() {
    if (titleCard) titleCard->SetActive(false);
}

void UIManager::ShowBackground(const std::string& spriteName) {
    // The new picture goes on the second plane, which becomes the shown one.
    SwapBG();
    if (!bgCurrent) return;
    if (auto* s = bgCurrent->GetComponent<engine::ui::UISprite>()) s->set_spriteName(spriteName);
    bgCurrent->SetActive(true);
    bgCurrent->transform()->SetAsLastSibling();
    if (auto* w = bgCurrent->GetComponent<engine::ui::UIWidget>()) w->set_alpha(1.0f);
}

void UIManager::SwapBG() {
    std::swap(bgCurrent, bgSub);
}

void UIManager::OnClick_Dialogue() {
    if (VNSceneManager* m = VNSceneManager::scene_manager) m->Button_Pressed();
}

void UIManager::OnClick_Skip() {
    if (VNSceneManager* m = VNSceneManager::scene_manager) m->SkipOnClick();
}

void UIManager::OnClick_Log() {
    if (VNSceneManager* m = VNSceneManager::scene_manager) m->LogOnClick();
}

// ---- actors ------------------------------------------------------------------------------------

std::vector<engine::Ref<Actor>>& ActorManager::actors_on_scene() {
    static std::vector<engine::Ref<Actor>> actors;
    return actors;
}

Actor* ActorManager::Get_Actor(std::string_view name) {
    for (const auto& a : actors_on_scene())
        if (a && a->actor_name == name) return a.get();
    return nullptr;
}

bool ActorManager::Is_Actor_On_Scene(std::string_view name) {
    return Get_Actor(name) != nullptr;
}

Actor* ActorManager::Instantiate_Actor(const std::string& name) {
    UIManager* ui = UIManager::ui_manager;
    if (!ui || !ui->actor_parent || name.empty()) return nullptr;
    GameObject* go = Build::Child(ui->actor_parent->gameObject(), name);
    Build::Sprite(go, "Body", "story_actor_" + name, 360, 520, 10);
    auto* label = Build::At(Build::Label(go, "Name", name, 24), {0, -200, 0});
    label->set_depth(11);
    auto* a = go->AddComponent<Actor>();
    a->actor_name = name;
    actors_on_scene().emplace_back(a);
    return a;
}

void ActorManager::Darken_All_Actors_But(const Actor* speaker) {
    for (const auto& a : actors_on_scene())
        if (a && a.get() != speaker) a->Darken();
}

void ActorManager::Darken_All_Actors() {
    Darken_All_Actors_But(nullptr);
}

void ActorManager::Brighten_All_Actors() {
    for (const auto& a : actors_on_scene())
        if (a) a->Lighten();
}

void ActorManager::Bring_Actor_To_Front(Actor* actor) {
    if (actor) actor->transform()->SetAsLastSibling();
}

void ActorManager::Remove_AllActor() {
    for (const auto& a : actors_on_scene())
        if (a) engine::Object::Destroy(a->gameObject());
    actors_on_scene().clear();
}

void ActorManager::ResetData() {
    actors_on_scene().clear();
}

void Actor::Place() {
    const float half = UIManager::ui_manager ? UIManager::ui_manager->canvas_width / 2.0f : 512.0f;
    const float x = position == ActorPosition::Left ? -half * 0.6f : position == ActorPosition::RIght ? half * 0.6f : 0.0f;
    transform()->set_localPosition(Vector3(x, 60, 0));
}

void Actor::Apply() {
    const float shade = is_dark ? 0.5f : 1.0f;
    for (auto* w : gameObject()->GetComponentsInChildren<engine::ui::UIWidget>(true)) {
        engine::Color c = w->color();
        c.r = c.g = c.b = shade;
        c.a = alpha;
        w->set_color(c);
    }
}

void Actor::Lighten() {
    is_dark = false;
    Apply();
}

void Actor::Darken() {
    is_dark = true;
    Apply();
}

void Actor::Flip(bool flip) {
    flipped = flip;
    engine::Vector3 s = transform()->localScale();
    s.x = flip ? -std::abs(s.x) : std::abs(s.x);
    transform()->set_localScale(s);
}

void Actor::Fade_In(float wait, float duration) {
    StopAllCoroutines();
    if (wait <= 0.0f && duration <= 0.0f) {
        alpha = 1.0f;
        Apply();
        return;
    }
    if (gameObject()->activeInHierarchy()) StartCoroutine(Fade(0.0f, 1.0f, wait, duration));
}

void Actor::Fade_Out(float wait, float duration) {
    StopAllCoroutines();
    if ((wait <= 0.0f && duration <= 0.0f) || !gameObject()->activeInHierarchy()) {
        alpha = 0.0f;
        Apply();
        return;
    }
    StartCoroutine(Fade(1.0f, 0.0f, wait, duration));
}

engine::Routine Actor::Fade(float from, float to, float wait, float duration) {
    alpha = from;
    Apply();
    if (wait > 0.0f) co_await engine::WaitForSeconds{wait};
    const float step = duration / 100.0f;
    for (int32_t i = 1; i <= 100; ++i) {
        if (step > 0.0f) co_await engine::WaitForSeconds{step};
        alpha = from + (to - from) * static_cast<float>(i) / 100.0f;
        Apply();
        if (step <= 0.0f) break;
    }
    alpha = to;
    Apply();
}

// ---- the entry -----------------------------------------------------------------------------------

bool PlayConversation(const std::string& key, const std::string& titleKey, const std::string& epKey,
                      int32_t endAction, const std::string& next) {
    UICutScene::SetActive(true);
    VNSceneManager* m = UICutScene::GetInst() ? UICutScene::GetInst()->GetComponent<VNSceneManager>() : nullptr;
    if (!m) {
        Debug::LogError("[Story] the cut-scene screen could not be made; scene " + key + " is not played");
        return false;
    }
    m->Start_Conversation(key, titleKey, epKey, static_cast<EndConversationAction>(endAction));
    if (!next.empty()) m->SetNextCutScene(next);
    return true;
}

bool IsCutSceneOpen() {
    return UICutScene::GetActive();
}

bool LineShowing() {
    auto* line = dynamic_cast<DialogueNode*>(CurrentNode());
    return line && !line->isFinishDialouge;
}

bool LineWaitsForTouch() {
    auto* line = dynamic_cast<DialogueNode*>(CurrentNode());
    return line && line->done_printing && !line->directNext && !line->isFinishDialouge;
}

void WireHooks() {
    BattleEndLinks::Get().playConversation = [](const std::string& key, const std::string& title,
                                                const std::string& ep, int endAction) {
        (void)PlayConversation(key, title, ep, endAction);
    };
    UIFrameworkHooks::Get().cutSceneOpen = [] { return IsCutSceneOpen(); };
    EscapeSender::Neighbours& esc = EscapeSender::neighbours();
    esc.isPlayingCutScene = [] { return IsCutSceneOpen(); };
    esc.cutSceneActive = [] { return IsCutSceneOpen(); };
    esc.storyLogExit = [] {
        UIManager* ui = UIManager::ui_manager;
        if (!ui || !ui->LogShowing()) return false;
        ui->OnClick_LogExit();
        return true;
    };
    esc.storySkip = [] {
        VNSceneManager* m = VNSceneManager::scene_manager;
        if (!m) return false;
        m->SkipOnClick();
        return true;
    };
    // The first tutorial's skip on the download screen: its running story ends at once and its
    // staged battle is torn down before the title.
    StartLoadingHooks& start = StartLoadingHooks::Get();
    start.cutSceneActive = [] { return IsCutSceneOpen(); };
    start.skipFirstTutoAll = [] {
        if (VNSceneManager* m = VNSceneManager::scene_manager) m->SkipFirstTutoAll();
    };
    start.clearGameLogic = [] {
        if (StageManager* stage = Managers::IsInstance() ? Managers::CurrentStage() : nullptr) stage->ClearGameLogic();
    };
    RegisterStoryBattleScene();
    // The development console's "cut KEY".
    TovGameOption::hooks().playCutScene = [](const std::string& key) {
        (void)PlayConversation(key, "", "", static_cast<int32_t>(EndConversationAction::EndConversation));
    };
}

}  // namespace Story
