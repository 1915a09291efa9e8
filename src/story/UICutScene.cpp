/*
 * Builds the cut-scene screen in code and runs its story UI: the dialogue box, the choices, the
 * log, the title card and the automatic mode. BuildCutScene makes the object tree and fills the
 * references that UIManager works with. Button touches go on to VNSceneManager or are handled by
 * UIManager, which shows a SelectDialogueNode's choices and hands the answer back to that node.
 * The current node, reached through VNSceneManager's static pointers, and the isAuto flag are the
 * state that steers both lines and choices. PlayConversation opens the screen and starts a scene,
 * and WireHooks makes it reachable from the battle end, the escape key and the console.
 */
#include "story/UICutScene.h"

#include <algorithm>

#include "core/CFunc.h"
#include "state/StageFlow.h"
#include "enums/SystemEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Object.h"
#include "engine/NamedCalls.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "presentation/CameraShakes.h"
#include "story/StoryRows.h"
#include "state/MailNoticeRecords.h"
#include "story/cutscene/StoryBattle.h"
#include "story/engine/FlowNodes.h"
#include "story/engine/StoryAudio.h"
#include "story/engine/StoryFlow.h"
#include "story/engine/StoryLocalization.h"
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

// Height of the bottom bar (style 0). The text area and the name plates are placed from it, so a
// change moves them too.
constexpr float kBoxHeight = 190.0f;
// The narration band over the middle of the stage stays lower than a standing actor's arm, so the
// actors behind it still show above and below.
constexpr float kNarrationHeight = 160.0f;
// Panel depth of the whole screen. The log's clipping panel takes this plus one, 901, to draw
// after it.
constexpr int32_t kCutSceneRootDepth = 900;
// Widget depths in the panel are offsets from this: the un-hide area is at 18, the box's touch
// area at 19, the box at 20, the top buttons at 21, the choices from 25, the log from 29, the
// title card from 40 and the loading indicator at 50. A new widget needs a depth that fits between
// its neighbours.
constexpr int32_t kCutSceneBoxDepth = 20;

// Takes null, because the labels of a missing box style or of an unbuilt part are passed in
// unchecked.
void SetLabel(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Some child names are part of the contract: SetBgChange looks up "Btn_Hide" and ShowChoices looks
// up "grid_Select", so renaming either here breaks that lookup without an error.
void BuildCutScene(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kCutSceneRootDepth);
    auto* screen = root.AddComponent<UICutScene>();
    // The story covers the whole screen: nothing under it shows through.
    screen->IsFullScreenPopup = true;
    auto* ui = root.AddComponent<Story::UIManager>();
    auto* manager = root.AddComponent<Story::VNSceneManager>();
    root.AddComponent<Story::AudioManager>();
    root.AddComponent<Story::LocalizationManager>();

    // Back to front: the background planes, the actors, then the story UI. The planes sit on the
    // background camera and the actors on the character camera, so that their shakes move them.
    GameObject* bgCamera = Build::Child(root, "BGCamera");
    ui->BGCamera = Story::GoRefS(bgCamera);
    ui->BGCamera_Shake = engine::Ref<ShakeEffect>(bgCamera->AddComponent<ShakeEffect>());
    GameObject* bg = Build::Child(bgCamera, "BG");
    ui->Bg_Back = Story::GoRefS(Build::Sprite(bg, "Bg_Back", "story_bg_back", 1280, 720, 0)->gameObject());
    ui->bgSub = Story::GoRefS(Build::Sprite(bg, "BG_Sub", "", 1280, 720, 1)->gameObject());
    ui->bgCurrent = Story::GoRefS(Build::Sprite(bg, "BG_Current", "", 1280, 720, 2)->gameObject());
    // Both picture planes start without a sprite, so they stay hidden until a scene gives them
    // one.
    ui->bgSub->SetActive(false);
    ui->bgCurrent->SetActive(false);
    GameObject* chCamera = Build::Child(root, "ChCamera");
    ui->ChCamera = Story::GoRefS(chCamera);
    ui->ChCamera_Shake = engine::Ref<ShakeEffect>(chCamera->AddComponent<ShakeEffect>());
    ui->tr_EffectBack = Build::Child(chCamera, "EffectBack")->transform();
    GameObject* actors = Build::Child(chCamera, "Actors");
    ui->actor_parent = actors->transform();
    // The side anchors the actors stand under: left, centre and right of the stage.
    auto* actorManager = actors->AddComponent<Story::ActorManager>();
    // The two arrays are read by the same index, in the order left, centre, right: i = 1 places
    // offscreen_center at x = 0.
    const std::pair<const char*, float> anchorsAt[] = {{"offscreen_left", -330.0f}, {"offscreen_center", 0.0f},
                                                       {"offscreen_right", 330.0f}};
    engine::Transform** anchorOf[] = {&actorManager->offscreen_left, &actorManager->offscreen_center,
                                      &actorManager->offscreen_right};
    for (int i = 0; i < 3; ++i) {
        GameObject* anchor = Build::Child(actors, anchorsAt[i].first);
        UILayout::Place(anchor, {anchorsAt[i].second, 0, 0});
        *anchorOf[i] = anchor->transform();
    }
    ui->tr_EffectAbove = Build::Child(chCamera, "EffectAbove")->transform();
    // These four arrays share one index in the order left, right, centre, unlike the actor anchors
    // above. SetObjectgImage relies on it: objectImage[1] is the right slot at x = 400 and
    // objectImage[2] the centre one at x = 0.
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
    // Three references name the same panel object, so hiding through one hides what the other two
    // show.
    ui->UIStory = Story::GoRefS(panel);
    ui->UICamara = Story::GoRefS(panel);
    ui->entire_UI_panel = Story::GoRefS(panel);

    // The dialogue box: a touch anywhere on it reaches the conversation. Style 0 is the bar across
    // the bottom, style 1 the narration box over the middle of the stage; each has its own label,
    // name plates and next marker.
    GameObject* box = Build::Child(panel, "DialogueBox");
    ui->dialogueBox = Story::GoRefS(box);
    auto* dialogue = box->AddComponent<Story::UIStoryDialogue>();
    ui->storyDialogue = engine::Ref<Story::UIStoryDialogue>(dialogue);
    // The whole stage takes the touch while the box shows (either style).
    Build::Button(box, "Btn_Dialogue", "", ui, &Story::UIManager::OnClick_Dialogue, 1280, 720, kCutSceneBoxDepth - 1);
    // Builds one box style and returns its component. Both styles have the same parts, so
    // UIManager can switch between them just by pointing at the other component.
    auto style = [&](const char* name, const char* sprite, float height, Pivot edge) {
        GameObject* bar = UILayout::Bar(box, name, edge, height, sprite, kCutSceneBoxDepth);
        // The narration bar sits 40 above the middle of the stage; the bottom bar stays where its
        // edge puts it.
        if (edge == Pivot::Center) UILayout::Place(bar, {0, 40, 0});
        auto* c = bar->AddComponent<Story::UIStoryDialogue_Component>();
        c->lbl_Dialogue = Build::Label(bar, "lbl_Dialogue", "", 28, 1100);
        c->lbl_Dialogue->set_depth(kCutSceneBoxDepth + 3);
        UILayout::Anchor(c->lbl_Dialogue, Pivot::TopLeft, {90, -30}, {}, {1280, height});
        auto* next = Build::Label(bar, "BtnNext", "\xE2\x96\xBC", 24);
        next->set_depth(kCutSceneBoxDepth + 3);
        c->BtnNext = Story::GoRefS(next->gameObject());
        UILayout::Anchor(c->BtnNext, Pivot::BottomRight, {-60, 24}, {}, {1280, height});
        // The marker in use starts as the style's own. UIManager and UIStoryDialogue read
        // CurBtnNext, not BtnNext.
        c->CurBtnNext = c->BtnNext;
        // The name plates sit on the box's top edge, left, centre and right.
        const float plateY = height / 2 + 26;
        // The plate's y is half the bar's height plus 26: 190 / 2 + 26 = 121 for the bottom bar
        // and 160 / 2 + 26 = 106 for the narration bar. Plates start hidden, and SetSpeaker shows
        // the one it needs.
        auto plate = [&](const char* plateName, float x, UILabel*& label, Story::GoRefS& obj) {
            GameObject* go = Build::Child(bar, plateName);
            Build::Sprite(go, "BG", "story_nameplate", 260, 48, kCutSceneBoxDepth + 2);
            label = UILayout::FitLabel(Build::Label(go, "Label", "", 26), 240, 44);
            label->set_depth(kCutSceneBoxDepth + 3);
            UILayout::Place(go, {x, plateY, 0});
            go->SetActive(false);
            obj = Story::GoRefS(go);
        };
        plate("obj_LeftSpeaker", -460, c->lbl_LeftSpeaker, c->obj_LeftSpeaker);
        plate("obj_CenterSpeaker", 0, c->lbl_CenterSpeaker, c->obj_CenterSpeaker);
        plate("obj_RightSpeaker", 460, c->lbl_RightSpeaker, c->obj_RightSpeaker);
        return c;
    };
    dialogue->Component1 = engine::Ref<Story::UIStoryDialogue_Component>(
        style("Style0", "story_dialogue_bg", kBoxHeight, Pivot::Bottom));
    dialogue->Component2 = engine::Ref<Story::UIStoryDialogue_Component>(
        style("Style1", "story_dialogue_bg_narration", kNarrationHeight, Pivot::Center));
    dialogue->Component2->gameObject()->SetActive(false);
    dialogue->CurrentComponent = dialogue->Component1;
    // Must come after storyDialogue and CurrentComponent are set, because it copies the current
    // style's labels into the UIManager. The button row does not exist yet, so this call cannot
    // reach the Hide button, which is switched off by hand further down.
    ui->SetBgChange(0);
    // Behind the box, the touch area that shows a hidden box again.
    GameObject* unHide = Build::Button(panel, "obj_UnHideClick", "", ui, &Story::UIManager::HideOffClick, 1280, 720,
                                       kCutSceneBoxDepth - 2)
                             ->gameObject();
    ui->obj_UnHideClick = Story::GoRefS(unHide);
    // The loading indicator of a scene load.
    ui->loading_icon = Story::GoRefS(Build::Sprite(panel, "loading_icon", "story_loading", 64, 64, kCutSceneBoxDepth + 30)->gameObject());
    UILayout::Place(ui->loading_icon.get(), {560, -300, 0});
    ui->loading_icon->SetActive(false);
    ui->loading_text = Build::At(Build::Label(panel, "loading_text", "", 24), {420, -300, 0});
    ui->loading_text->set_depth(kCutSceneBoxDepth + 30);
    ui->loading_text->gameObject()->SetActive(false);

    // The buttons top right: automatic mode, log, skip.
    GameObject* buttons = UILayout::Bar(panel, "TopButtons", Pivot::Top, 80, "", kCutSceneBoxDepth);
    auto* autoBtn = Build::Button(buttons, "Btn_Auto", "Auto", ui, &Story::UIManager::AutoCutSceneClick, 130, 52,
                                  kCutSceneBoxDepth + 1);
    auto* logBtn = Build::Button(buttons, "Btn_Log", "Log", ui, &Story::UIManager::OnClick_Log, 130, 52, kCutSceneBoxDepth + 1);
    auto* skipBtn =
        Build::Button(buttons, "Btn_Skip", "Skip", ui, &Story::UIManager::OnClick_Skip, 130, 52, kCutSceneBoxDepth + 1);
    auto* hideBtn = Build::Button(buttons, "Btn_Hide", "Hide", ui, &Story::UIManager::HideOnClick, 130, 52,
                                  kCutSceneBoxDepth + 1);
    UILayout::Row({hideBtn, autoBtn, logBtn, skipBtn}, {325, 0, 0}, 150);
    // Hiding works on the second box style only: the button shows with that style (SetBgChange).
    hideBtn->gameObject()->SetActive(false);
    ui->btnAuto = Story::GoRefS(autoBtn->gameObject());
    // The button's own clip runs for as long as the automatic mode is on.
    {
        // The clip holds only a name, a length and a loop mode. Auto_Play starts it by the name
        // kAutoClip, so the two must stay the same.
        auto* anim = autoBtn->gameObject()->AddComponent<engine::Animation>();
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = Story::UIManager::kAutoClip;
        clip->length = 1.0f;
        clip->wrapMode = engine::WrapMode::Loop;
        anim->AddClip(clip);
    }
    ui->gLogUI = Story::GoRefS(logBtn->gameObject());
    ui->obj_SkipBtn = Story::GoRefS(skipBtn->gameObject());
    // The dialogue component gets the same log and skip buttons as the UIManager, not copies of
    // its own.
    dialogue->gLogUI = ui->gLogUI;
    dialogue->BtnSkip = ui->obj_SkipBtn;
    // The conversation's backdrop pieces: the box and the button row.
    ui->objs_ConversationBg = {ui->dialogueBox, Story::GoRefS(buttons)};
    // The second auto-press, its state kept in the settings.
    auto* autoplay = root.AddComponent<Story::Autoplay>();
    autoplay->use_player_prefs = true;
    // This is the Auto button's own caption, which is switched between "Auto" and "Auto ON".
    ui->lbl_AutoState = autoBtn->gameObject()->GetComponentInChildren<UILabel>(true);

    // The choices in the middle, with the automatic mode's countdown above them.
    GameObject* select = Build::Child(panel, "UIStorySelect");
    ui->selectList = Story::GoRefS(select);
    Build::Sprite(select, "gBg", "story_select_bg", 1280, 720, kCutSceneBoxDepth + 5);
    // The countdown over the choices in the automatic mode: the seconds left and a bar that fills.
    GameObject* timer = Build::Child(select, "gTimer");
    ui->choiceTimer = Story::GoRefS(timer);
    ui->lbl_Timer = Build::At(Build::Label(timer, "uTimeText", "", 26), {0, 215, 0});
    ui->lbl_Timer->set_depth(kCutSceneBoxDepth + 7);
    ui->timerBar = Build::At(Build::ProgressBar(timer, "uTimerBar", 300, 12, kCutSceneBoxDepth + 6), {0, 185, 0});
    timer->SetActive(false);
    // A plain object without a grid component: ShowChoices works out the position of each row
    // itself.
    Build::Child(select, "grid_Select");
    select->SetActive(false);

    // The log over the whole story UI, on a dim that keeps touches off the box and buttons below.
    GameObject* log = Build::Child(panel, "UIStoryLog");
    ui->logPanel = Story::GoRefS(log);
    Build::Collider(UILayout::Dim(log, kCutSceneBoxDepth + 9));
    Build::Sprite(log, "BG", "story_log_bg", 1100, 560, kCutSceneBoxDepth + 10);
    // Its rows draw on their own clipping panel, which must come after the screen's own.
    ui->sv_Log = engine::Ref<engine::ui::UIScrollView>(Build::ScrollView(log, "sv_Log", 1000, 460,
                                                                          engine::ui::UIScrollView::Movement::Vertical,
                                                                          kCutSceneRootDepth + 1));
    ui->logGrid = Story::GoRefS(Build::At(Build::Grid(ui->sv_Log.get(), "grid_Log", 1000, 70, 1), {0, 195, 0})->gameObject());
    Build::At(Build::Button(log, "Btn_LogExit", "X", ui, &Story::UIManager::OnClick_LogExit, 60, 60, kCutSceneBoxDepth + 12),
              {520, 250, 0});
    log->SetActive(false);

    // The episode title card.
    GameObject* card = Build::Child(root, "UICutSceneTitle");
    ui->titleCard = Story::GoRefS(card);
    auto* title = card->AddComponent<Story::UICutSceneTitle>();
    ui->cutSceneTitle = engine::Ref<Story::UICutSceneTitle>(title);
    title->BG = Story::GoRefS(Build::Sprite(card, "BG", "story_title_bg", 1280, 720, kCutSceneBoxDepth + 20)->gameObject());
    title->Lbl_Episode = Build::At(Build::Label(card, "Lbl_Episode", "", 36), {0, 50, 0});
    title->Lbl_Title = Build::At(Build::Label(card, "Lbl_Title", "", 44), {0, -20, 0});
    title->Lbl_Episode->set_depth(kCutSceneBoxDepth + 21);
    title->Lbl_Title->set_depth(kCutSceneBoxDepth + 21);
    card->SetActive(false);

    // The parent under which the scene manager keeps its conversations, apart from the visible
    // parts of the screen.
    manager->conversationPos = Build::Child(root, "Conversations")->transform();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UICutScene, BuildCutScene);

// Resets the scene manager, then unloads bundles by name. Names containing "storyprefab" go at
// every close; names containing "action" go only when resetBundle is set and the current scene is
// the lobby. Without a stage the scene does not count as the lobby, so the action bundles stay.
void UICutScene::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    if (Story::VNSceneManager* m = Story::VNSceneManager::scene_manager) m->ResetSceneManager();
    // The effects and the conversation templates are loaded again from the cache when next asked.
    const StageFlow* stage = StageFlow::Current();
    const bool lobby = stage && stage->CurrentSceneType() == EUtil::SceneType::Lobby;
    for (engine::AssetBundle* bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
        const std::string& name = bundle->name();
        const bool effects = resetBundle && lobby && name.find("action") != std::string::npos;
        if (!effects && name.find("storyprefab") == std::string::npos) continue;
        Debug::Log("ConversationManager Unload !!!!!!!" + name, DLogType::Log);
        bundle->Unload(true);
    }
}

namespace Story {

// ---- the story screen --------------------------------------------------------------------------

UIManager* UIManager::ui_manager = nullptr;

// The newest screen takes over the static pointer that the nodes and hooks use.
void UIManager::Awake() {
    ui_manager = this;
    canvas_width = 1024.0f;
}

// Takes the player's saved choice, then lets Auto_Play bring the caption, the button clip and the
// current node into line with it.
void UIManager::Start() {
    isAuto = CFunc::GetCutSceneAuto();
    Auto_Play();
}

// Cleared only while it still points here, so a screen destroyed late does not wipe out the
// pointer of the one that replaced it.
void UIManager::OnDestroy() {
    if (ui_manager == this) ui_manager = nullptr;
}

void UIManager::ResetData() {
    ClearEffect();
    if (ui_manager == this) ui_manager = nullptr;
}

// An effect may already have been destroyed elsewhere, so each Ref is tested. The map is emptied
// in any case.
void UIManager::ClearEffect() {
    for (auto& [id, effect] : CutSceneEffect)
        if (GameObject* go = effect.get()) engine::Object::Destroy(go);
    CutSceneEffect.clear();
}

// Shows or hides the picture slot of one side. Hiding leaves the picture and the scale alone, and
// without useCustomScale a shown slot keeps the scale it already has.
void UIManager::SetObjectgImage(bool active, ActorPosition pos, const std::string& imageName, bool useCustomScale,
                                Vector3 customScale) {
    // Only the three sides have a picture slot.
    if (pos != ActorPosition::Left && pos != ActorPosition::RIght && pos != ActorPosition::Center) return;
    // The index follows the build order: left 0, right 1, centre 2.
    const int index = pos == ActorPosition::RIght ? 1 : pos == ActorPosition::Center ? 2 : 0;
    GameObject* slot = objectImage[index].get();
    if (!slot) return;
    slot->SetActive(active);
    if (!active) return;
    if (auto* texture = slot->GetComponent<engine::ui::UITexture>()) texture->mainTexture = UI::LoadTexture("image", imageName);
    if (useCustomScale) slot->transform()->set_localScale(customScale);
}

// ---- the dialogue box ----------------------------------------------------------------------------

void UIStoryDialogue::Awake() {
    // Puts the parts in the state that BgIndex 0 stands for: Component1 visible and current,
    // Component2 hidden.
    if (Component1) Component1->gameObject()->SetActive(true);
    if (Component2) Component2->gameObject()->SetActive(false);
    CurrentComponent = Component1;
    BgIndex = 0;
}

// Every index other than 0 means the second style: 3 becomes BgIndex 1 and shows Component2. Go
// through UIManager::SetBgChange instead of calling this alone, since the UIManager keeps its own
// pointers to the current labels and they would go on naming the old style.
void UIStoryDialogue::SetBgChange(int32_t index) {
    Debug::Log("Dialog BG Change Index : " + ColorString::BlueString(std::to_string(index)), DLogType::Log);
    BgIndex = index != 0 ? 1 : 0;
    if (Component1) Component1->gameObject()->SetActive(BgIndex == 0);
    if (Component2) Component2->gameObject()->SetActive(BgIndex == 1);
    CurrentComponent = BgIndex == 1 ? Component2 : Component1;
}

// Reads through CurrentComponent at each call, so the result follows a change of style. It is null
// when there is no current component.
UILabel* UIStoryDialogue::lbl_Dialogue() const {
    return CurrentComponent ? CurrentComponent->lbl_Dialogue : nullptr;
}

GameObject* UIStoryDialogue::BtnNext() const {
    return CurrentComponent ? CurrentComponent->CurBtnNext.get() : nullptr;
}

void UIStoryDialogue::SetDialogue(const std::string& text) {
    SetLabel(lbl_Dialogue(), text);
}

// With useDefault the given size is ignored, which is why ClearDialouge can pass 0.
void UIStoryDialogue::SetDialogueTextSize(int32_t size, bool useDefault) {
    if (UILabel* l = lbl_Dialogue()) l->set_fontSize(useDefault ? DialogueNode::kDefaultTextSize : size);
}

// Shows one plate and hides the other two. An empty name gives -1, which matches no plate, so all
// three go; a position that is neither Left nor Center falls to the right plate. Hidden plates
// keep their old text, which is replaced when they are next used.
void UIStoryDialogue::SetSpeaker(const std::string& name, LabelPosition position) {
    UIStoryDialogue_Component* c = CurrentComponent.get();
    if (!c) return;
    GameObject* plates[] = {c->obj_LeftSpeaker.get(), c->obj_CenterSpeaker.get(), c->obj_RightSpeaker.get()};
    UILabel* labels[] = {c->lbl_LeftSpeaker, c->lbl_CenterSpeaker, c->lbl_RightSpeaker};
    const int shown = name.empty()                          ? -1
                      : position == LabelPosition::Left   ? 0
                      : position == LabelPosition::Center ? 1
                                                          : 2;
    for (int i = 0; i < 3; ++i) {
        if (plates[i]) plates[i]->SetActive(i == shown);
        if (i == shown) SetLabel(labels[i], name);
    }
}

namespace {

// Only a node of exactly the dialogue kind is pressed or re-read.
DialogueNode* ExactDialogue(Node* n) {
    // The kind is compared by its exact name, so the static_cast is right. A derived dialogue node
    // with another kind gives null here, while LineShowing and LineWaitsForTouch accept it through
    // dynamic_cast.
    return n && n->Kind() == "DialogueNode" ? static_cast<DialogueNode*>(n) : nullptr;
}

// Null both when no conversation runs and when the conversation has no current node; callers test
// the result.
Node* CurrentNode() {
    ConversationManager* c = VNSceneManager::current_conversation;
    return c ? c->Get_Current_Node() : nullptr;
}

}  // namespace

// Applies isAuto to the whole screen without changing or saving it. Turning it on presses the
// current dialogue node at once, or answers a waiting choice with the first row; turning it off
// lets the dialogue node check the mode again. A node of another kind is left alone.
void UIManager::Auto_Play() {
    SetLabel(lbl_AutoState, isAuto ? "Auto ON" : "Auto");
    if (GameObject* button = btnAuto.get()) {
        if (auto* anim = button->GetComponent<engine::Animation>()) {
            if (isAuto)
                anim->Play(kAutoClip);
            else
                anim->Stop();
        }
    }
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

// Flips the mode, saves it and applies it. BeforeAutoMode and AfterAutoMode go through here too,
// so their changes also reach the saved setting.
void UIManager::AutoCutSceneClick() {
    isAuto = !isAuto;
    CFunc::SetCutSceneAuto(isAuto);
    Auto_Play();
}

// Pauses the automatic mode and remembers in isBeforeAuto that it was on. When it was off nothing
// is remembered, so the matching AfterAutoMode does nothing.
void UIManager::BeforeAutoMode() {
    if (!isAuto) return;
    isBeforeAuto = true;
    AutoCutSceneClick();
}

void UIManager::AfterAutoMode() {
    if (!isBeforeAuto) return;
    isBeforeAuto = false;
    // Set to false first so that the flip in AutoCutSceneClick always ends on true, even if the
    // mode was switched on again during the pause.
    isAuto = false;
    AutoCutSceneClick();
}

// Restores the paused mode like AfterAutoMode, but without Auto_Play, so the current node is not
// pressed while a skip is finishing.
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

// Changes the box style for the whole screen. Entry 1 of objs_ConversationBg is the top button
// row, whose Hide button shows only with style 1.
void UIManager::SetBgChange(int32_t index) {
    bgIndex = index != 0 ? 1 : 0;
    if (objs_ConversationBg.size() > 1 && objs_ConversationBg[1])
        if (engine::Transform* hide = objs_ConversationBg[1]->transform()->Find("Btn_Hide"))
            hide->gameObject()->SetActive(bgIndex == 1);
    UIStoryDialogue* d = storyDialogue.get();
    if (!d) return;
    d->SetBgChange(index);
    if (UIStoryDialogue_Component* c = d->CurrentComponent.get()) {
        // SetDialogueText and SetActiveBtnNext write through these pointers, so they must be
        // renewed with every change of style or the text would go to the hidden box.
        lbl_Dialogue = c->lbl_Dialogue;
        lbl_LeftSpeaker = c->lbl_LeftSpeaker;
        lbl_RightSpeaker = c->lbl_RightSpeaker;
        lbl_CenterSpeaker = c->lbl_CenterSpeaker;
        btnNext = c->CurBtnNext;
    }
}

// Sets every backdrop piece but the one at index except; a negative index spares none. With show
// false and except 1, the dialogue box goes and the button row stays as it was. The pieces in
// objs_ConversationBgOn get the opposite state.
void UIManager::ConversationObjectOn(bool show, int32_t except) {
    for (size_t i = 0; i < objs_ConversationBg.size(); ++i)
        if (static_cast<int32_t>(i) != except && objs_ConversationBg[i]) objs_ConversationBg[i]->SetActive(show);
    for (auto& o : objs_ConversationBgOn)
        if (o) o->SetActive(!show);
}

// Works only with style 1 and a visible box. The automatic mode is paused as well, because the
// next line would bring the box back through SetDialogueText.
void UIManager::HideOnClick() {
    if (!isHidePossible || !dialogueBox || !dialogueBox->activeSelf() || bgIndex != 1) return;
    dialogueBox->SetActive(false);
    BeforeAutoMode();
}

// The reverse of HideOnClick, with the box test turned round: a touch on the area behind the box
// does nothing while the box is visible.
void UIManager::HideOffClick() {
    if (!isHidePossible || !dialogueBox || dialogueBox->activeSelf() || bgIndex != 1) return;
    dialogueBox->SetActive(true);
    AfterAutoMode();
}

void UIManager::SetDialogueFontSize(int32_t size, bool useDefault) {
    ShowDialogueBox(true);
    if (storyDialogue) storyDialogue->SetDialogueTextSize(size, useDefault);
}

// Raises the alpha from 0 to 1 over the given seconds: with 0.5 seconds, 0.2 elapsed gives 0.4.
// The Ref is tested after each frame because the widget may be destroyed during the wait. A
// duration of zero skips the loop, and with it the division, and ends at full alpha.
engine::Routine UIManager::Fade_In_Image(engine::ui::UIWidget* sprite, float seconds) {
    engine::Ref<engine::ui::UIWidget> w(sprite);
    float elapsed = 0.0f;
    if (w) w->set_alpha(0.0f);
    while (w && elapsed < seconds) {
        co_await engine::NextFrame{};
        if (!w) co_return;
        elapsed += engine::Time::deltaTime();
        w->set_alpha(std::clamp(elapsed / seconds, 0.0f, 1.0f));
    }
    if (w) w->set_alpha(1.0f);
}

// The mirror of Fade_In_Image: with 0.5 seconds, 0.2 elapsed gives 0.6. With destroyAfter the
// widget's whole object is destroyed once the alpha has reached 0.
engine::Routine UIManager::Fade_Out_Image(engine::ui::UIWidget* sprite, float seconds, bool destroyAfter) {
    engine::Ref<engine::ui::UIWidget> w(sprite);
    float elapsed = 0.0f;
    if (w) w->set_alpha(1.0f);
    while (w && elapsed < seconds) {
        co_await engine::NextFrame{};
        if (!w) co_return;
        elapsed += engine::Time::deltaTime();
        w->set_alpha(1.0f - std::clamp(elapsed / seconds, 0.0f, 1.0f));
    }
    if (!w) co_return;
    w->set_alpha(0.0f);
    if (destroyAfter) engine::Object::Destroy(w->gameObject());
}

// Keeps no language of its own; it logs the name and has the line on screen read its text again.
void UIManager::Set_Language(const std::string& language) {
    Debug::Log("[Story] language " + language, DLogType::Log);
    Apply_Localization_Change();
}

// Only a current node of exactly the dialogue kind is read again. Choices already on screen keep
// their text.
void UIManager::Apply_Localization_Change() {
    if (DialogueNode* d = ExactDialogue(CurrentNode())) d->GetLocalizedText(true);
}

void UIManager::ShowDialogueBox(bool show) {
    if (dialogueBox) dialogueBox->SetActive(show);
}

// Also brings back a box that was hidden, so a new line is never written out of sight.
void UIManager::SetDialogueText(const std::string& text) {
    ShowDialogueBox(true);
    SetLabel(lbl_Dialogue, text);
}

void UIManager::SetSpeaker(const std::string& name, LabelPosition position) {
    if (storyDialogue) storyDialogue->SetSpeaker(name, position);
}

// The box is shown even when the marker is being switched off.
void UIManager::SetActiveBtnNext(bool show) {
    ShowDialogueBox(true);
    if (btnNext) btnNext->SetActive(show);
}

// Empties the text and returns the font to its default size, so a line's special size does not
// carry over. An empty speaker name hides all the plates, whatever position is passed.
void UIManager::ClearDialouge(bool clearSpeaker) {
    SetLabel(lbl_Dialogue, "");
    if (storyDialogue) storyDialogue->SetDialogueTextSize(0, true);
    if (clearSpeaker) SetSpeaker("", LabelPosition::Left);
}

// Builds one row for each answer and starts the countdown afresh. ClearChoices comes first to stop
// an exit still running from the last question; otherwise its last step would remove the new rows.
void UIManager::ShowChoices(SelectDialogueNode& node) {
    ClearChoices();
    if (!selectList) return;
    choiceNode = engine::Ref<SelectDialogueNode>(&node);
    selectList->SetActive(true);
    // If the "grid_Select" child is missing, the rows go straight under the list object.
    GameObject* grid = selectList->transform()->Find("grid_Select") ? selectList->transform()->Find("grid_Select")->gameObject()
                                                                     : selectList.get();
    const int32_t count = static_cast<int32_t>(node.Selects.size());
    for (int32_t i = 0; i < count; ++i) {
        UIListItem_Tuto_Selection* row =
            UIListItem_Tuto_Selection::Make(grid, i, node.Selects[static_cast<size_t>(i)].SelectKey);
        // A row that could not be made leaves a gap, but the others keep their own answer index.
        if (!row) continue;
        // The pointing hand shows the player the first answer, where the template asks for it.
        row->SetHandEnable(i == 0 && node.IsFirstDialogHand);
        // The first row starts at 30 * (count - 1) + 40 and each next one is 80 lower. Three
        // answers stand at 100, 20 and -60; a single one stands at 40.
        row->transform()->set_localPosition(
            {0, 60.0f * static_cast<float>(count - 1) / 2.0f - 80.0f * static_cast<float>(i) + 40, 0});
        choiceRows.emplace_back(row->gameObject());
    }
    choiceElapsed = 0.0f;
    // Seconds before the automatic mode answers: 3 when there is nothing to choose between,
    // otherwise 5.
    choiceLimit = count == 1 ? 3.0f : 5.0f;
    choiceTaken = false;
    SetLabel(lbl_Timer, "");
    if (timerBar) timerBar->set_value(0.0f);
    if (choiceTimer) choiceTimer->SetActive(isAuto);
}

// Runs the countdown, which advances only while choices are shown and the automatic mode is on.
// With the mode off, the timer is hidden and its text emptied, but the elapsed time is kept.
void UIManager::LateUpdate() {
    if (choiceTimer) choiceTimer->SetActive(!choiceRows.empty() && isAuto);
    if (choiceRows.empty() || !isAuto) {
        SetLabel(lbl_Timer, "");
        return;
    }
    choiceElapsed += engine::Time::deltaTime();
    if (choiceElapsed >= choiceLimit && !choiceTaken) {
        // Set before the answer is sent, so the following frames do not answer again while the
        // rows play their exit.
        choiceTaken = true;
        LimitCheck_Select();
        return;
    }
    if (!choiceTaken) {
        // Cutting off the fraction and adding one counts whole seconds down to 1: with a limit of
        // 5, 0.3 elapsed gives 4 + 1 = 5 and 4.5 elapsed gives 0 + 1 = 1. The bar fills the other
        // way, from 0 towards 1.
        SetLabel(lbl_Timer, std::to_string(static_cast<int32_t>(choiceLimit - choiceElapsed) + 1));
        if (timerBar) timerBar->set_value(choiceElapsed / choiceLimit);
    }
}

// Answers with the first row. A row without the selection component is answered directly through
// OnClick_Choice.
void UIManager::LimitCheck_Select() {
    // As the player's touch would: the row shows its selected mark before the answer goes.
    if (choiceRows.empty() || !choiceRows.front()) return;
    if (auto* row = choiceRows.front()->GetComponent<UIListItem_Tuto_Selection>())
        row->OnClick_Select();
    else
        OnClick_Choice(choiceRows.front().get());
}

// Takes one answer for the question on screen. With no choiceNode, meaning nothing was asked or an
// answer is already in, the touch is ignored.
void UIManager::OnClick_Choice(GameObject* row) {
    if (!row || !choiceNode) return;
    choiceTaken = true;
    // The answer's index is read from the row object's name, so that name must begin with the
    // number. A name without one gives 0, the first answer.
    const int32_t index = std::atoi(row->name().c_str());
    // Held in a local because choiceNode is reset next to refuse further answers, while the node
    // is still needed at the end.
    engine::Ref<SelectDialogueNode> node = choiceNode;
    // The rows stay for their exit; no second answer is taken meanwhile.
    choiceNode.reset();
    for (auto& r : choiceRows)
        if (r)
            if (auto* button = r->GetComponentInChildren<engine::ui::UIButton>(true)) button->set_isEnabled(false);
    StopCoroutine(choiceExit);
    // The exit starts before the node hears the answer. If the node asks another question at once,
    // ShowChoices then stops this exit and clears its rows; in the opposite order the exit would
    // run over the new ones.
    choiceExit = StartCoroutine(SelectExitProc(GoRefS(row)));
    if (node) node->OnClick_Select(index);
}

// Steps are 0.2 seconds apart. With three rows and the first chosen, the third leaves at 0, the
// second at 0.2 and the chosen one at 0.4; everything is cleared at 0.6.
engine::Routine UIManager::SelectExitProc(GoRefS chosen) {
    // The other rows leave one by one from the last; the chosen one leaves after them.
    for (size_t i = choiceRows.size(); i-- > 0;) {
        // Stops the staggered part as soon as a row or the chosen one has been destroyed, and goes
        // on to the final clean-up.
        if (!choiceRows[i] || !chosen) break;
        if (choiceRows[i] == chosen) continue;
        if (auto* item = choiceRows[i]->GetComponent<UIListItem_Tuto_Selection>()) engine::Show(item->Anim_Exit.get(), true);
        co_await engine::WaitForSeconds{0.2f};
    }
    if (chosen)
        if (auto* item = chosen->GetComponent<UIListItem_Tuto_Selection>()) engine::Show(item->Anim_Exit.get(), true);
    co_await engine::WaitForSeconds{0.2f};
    // The handle is dropped first because ClearChoices stops whatever choiceExit holds, which
    // would be this running coroutine.
    choiceExit = {};
    ClearChoices();
}

// Returns the choices to their empty state, whether or not an exit is running. It may be called
// with no rows, as ShowChoices does for the first question.
void UIManager::ClearChoices() {
    StopCoroutine(choiceExit);
    choiceExit = {};
    for (auto& r : choiceRows)
        if (r) engine::Object::Destroy(r.get());
    choiceRows.clear();
    choiceNode.reset();
    if (choiceTimer) choiceTimer->SetActive(false);
    if (selectList) selectList->SetActive(false);
}

// Opens the log and rebuilds its rows from the entries, then places it twice: at once, and again
// after the labels have settled.
void UIManager::Initailze(const std::vector<LogEntry>& entries) {
    if (logPanel) logPanel->SetActive(true);
    GameObject* grid = logGrid.get();
    // Old rows are removed immediately, so the grid does not lay them out together with the new
    // ones. The loop runs from the last child because each removal shifts the ones after it.
    if (grid)
        for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(grid->transform()->GetChild(i)->gameObject());
    int32_t index = 0;
    for (const LogEntry& e : entries) {
        if (e.Dialogue.empty()) continue;
        qoDB::LogConversationInfo line;
        // Counts only the lines that get a row: of the texts "A", "" and "B", A gets 0 and B gets
        // 1.
        line.Index = index++;
        line.Speaker = e.Speaker;
        line.Dialogue = e.Dialogue;
        line.Voice = e.Voice;
        line.Icon = e.Icon;
        UIListItem_TutoLog::Make(grid, line);
    }
    if (grid)
        if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    if (sv_Log) {
        sv_Log->InvalidateBounds();
        sv_Log->ResetPosition();
    }
    SetPos();
    // The rows' labels settle their heights in the next layout passes; place the log again then.
    StopCoroutine(logPos);
    logPos = StartCoroutine(SetPosProc());
}

// Moves the log to its newest line. When the rows fit into the panel it returns and the log stays
// at the top, where Initailze has reset it.
void UIManager::SetPos() {
    if (!sv_Log || !sv_Log->panel()) return;
    sv_Log->InvalidateBounds();
    const engine::Bounds b = sv_Log->bounds();
    const float panelHeight = sv_Log->panel()->height();
    // Only a log taller than its panel scrolls, and then to its newest line.
    if (b.size().y <= panelHeight) return;
    // The offset is the part that does not fit: rows 700 high in a panel of 460 give 240.
    vPos = {sv_Log->transform()->localPosition().x, b.size().y - panelHeight, 0.0f};
    sv_Log->SetDragAmount(0.0f, 1.0f, false);
}

// Waits two frames for the layout. The handle is dropped before placing, so it no longer names a
// finished coroutine.
engine::Routine UIManager::SetPosProc() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    logPos = {};
    SetPos();
}

bool UIManager::LogShowing() const {
    return logPanel && logPanel->activeSelf();
}

// The automatic mode comes back only if BeforeAutoMode had paused it.
void UIManager::OnClick_LogExit() {
    if (logPanel) logPanel->SetActive(false);
    AfterAutoMode();
}

// Both picture planes are hidden, so no picture of the last scene stays up with the card.
void UIManager::ShowTitleCard(const std::string& episode, const std::string& title) {
    if (bgCurrent) bgCurrent->SetActive(false);
    if (bgSub) bgSub->SetActive(false);
    if (UICutSceneTitle* card = cutSceneTitle.get()) card->UiInit(episode, title);
}

// The texts are set before the card is shown, so it does not appear with those of the last
// episode.
void UICutSceneTitle::UiInit(const std::string& episode, const std::string& title) {
    SetLabel(Lbl_Episode, episode);
    SetLabel(Lbl_Title, title);
    gameObject()->SetActive(true);
}

// Hides the card after five seconds. HideTitleCard can take it away earlier, and hiding it again
// then changes nothing.
engine::Routine UICutSceneTitle::WaitAndHide() {
    co_await engine::WaitForSeconds{5.0f};
    gameObject()->SetActive(false);
}

void UIManager::HideTitleCard() {
    if (titleCard) titleCard->SetActive(false);
}

// Exchanges the references only; neither object is shown, hidden or redrawn. After an odd number
// of swaps bgCurrent names the object built as "BG_Sub", so use the references and not the object
// names.
void UIManager::SwapBG() {
    std::swap(bgCurrent, bgSub);
}

// This and the two handlers below pass the touch on to the scene manager, and do nothing when
// there is none.
void UIManager::OnClick_Dialogue() {
    if (VNSceneManager* m = VNSceneManager::scene_manager) m->Button_Pressed();
}

void UIManager::OnClick_Skip() {
    if (VNSceneManager* m = VNSceneManager::scene_manager) m->SkipOnClick();
}

void UIManager::OnClick_Log() {
    if (VNSceneManager* m = VNSceneManager::scene_manager) m->LogOnClick();
}

// These methods can be called by name, so renaming one also means changing the places that give
// its name as a string.
TOV_REGISTER_CALL(UICutSceneTitle, WaitAndHide);
TOV_REGISTER_CALL(UIManager, AutoCutSceneClick);
TOV_REGISTER_CALL(UIManager, HideOnClick);
TOV_REGISTER_CALL(UIManager, HideOffClick);
TOV_REGISTER_CALL(UIManager, OnClick_Log);
TOV_REGISTER_CALL(UIManager, SetActiveUI);

// ---- the entry -----------------------------------------------------------------------------------

bool PlayConversation(const std::string& key, const std::string& titleKey, const std::string& epKey,
                      int32_t endAction, const std::string& next) {
    // The screen must be opened before GetInst is asked, since opening it is what makes the
    // instance.
    UICutScene::SetActive(true);
    VNSceneManager* m = UICutScene::GetInst() ? UICutScene::GetInst()->GetComponent<VNSceneManager>() : nullptr;
    if (!m) {
        Debug::LogError("[Story] the cut-scene screen could not be made; scene " + key + " is not played");
        return false;
    }
    // endAction arrives as a plain number and is cast without a range check, so callers must pass
    // a value of EndConversationAction.
    m->Start_Conversation(key, titleKey, epKey, static_cast<EndConversationAction>(endAction));
    // The follow-up scene is given after the start. An empty key sets none.
    if (!next.empty()) m->SetNextCutScene(next);
    return true;
}

bool IsCutSceneOpen() {
    return UICutScene::GetActive();
}

// True from the moment a dialogue node is current until it reports itself finished, including
// while its text is still printing.
bool LineShowing() {
    auto* line = dynamic_cast<DialogueNode*>(CurrentNode());
    return line && !line->IsFinishDialogue();
}

// Actors that are gone or hidden count as at rest, and so does an empty stage.
bool ActorsAtRest() {
    for (const auto& a : ActorManager::actors_on_scene())
        if (a && a->gameObject()->activeInHierarchy() && !a->AtRest()) return false;
    return true;
}

// Narrower than LineShowing: the text must be fully printed and the node must not be one that goes
// on by itself.
bool LineWaitsForTouch() {
    auto* line = dynamic_cast<DialogueNode*>(CurrentNode());
    return line && line->done_printing && !line->directNext && !line->IsFinishDialogue();
}

// Fills the hook tables of the battle end, the UI framework, the escape key and the console. The
// hooks look up the current managers at call time, so they can be set before a story screen
// exists.
void WireHooks() {
    BattleEndLinks::Get().playConversation = [](const std::string& key, const std::string& title,
                                                const std::string& ep, int endAction) {
        (void)PlayConversation(key, title, ep, endAction);
    };
    UIFrameworkHooks::Get().cutSceneOpen = [] { return IsCutSceneOpen(); };
    EscapeSender::Neighbours& esc = EscapeSender::neighbours();
    esc.isPlayingCutScene = [] { return IsCutSceneOpen(); };
    esc.cutSceneActive = [] { return IsCutSceneOpen(); };
    // Returns true only when an open log was closed; false tells the caller that the press was not
    // used here.
    esc.storyLogExit = [] {
        UIManager* ui = UIManager::ui_manager;
        if (!ui || !ui->LogShowing()) return false;
        ui->OnClick_LogExit();
        return true;
    };
    // Returns true whenever a scene manager exists, without looking at what SkipOnClick did with
    // the press.
    esc.storySkip = [] {
        VNSceneManager* m = VNSceneManager::scene_manager;
        if (!m) return false;
        m->SkipOnClick();
        return true;
    };
    RegisterStoryBattleScene();
    // The development console's "cut KEY".
    TovGameOption::hooks().playCutScene = [](const std::string& key) {
        (void)PlayConversation(key, "", "", static_cast<int32_t>(EndConversationAction::EndConversation));
    };
}

}  // namespace Story
