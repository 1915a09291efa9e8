/*
 * Builds three tutorial popups in code and runs the steps that present something: notices,
 * dialogue boxes, videos, conversations, banners, fades and changes to the overlay. Read fills a
 * step from its JSON fields and RunSequence carries it out. Many steps finish within that call,
 * through EndSequence or by moving their group on with NextSequence. Others stay current until a
 * button, a callback, a coroutine or a watchdog finishes them. A video step ends as soon as
 * playback is set up, and the video's end later releases a separate wait through
 * TutorialController::NextWaitSequence.
 */
#include "screens/tutorial/PresentationSteps.h"

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "screens/startup/startload/UIBundlePopup.h"
#include "data/CData.h"
#include "data/ReadDataManager.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "screens/spells/UIDirection_Spell.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIGuide.h"
#include "engine/Physics.h"
#include "story/engine/StoryFlow.h"
#include "net/SocketManager.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/missions/UI7Days_RewardPopup.h"
#include "screens/missions/UIContractAttendance.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "story/StreamVideo.h"
#include "tutorial/UITutorial.h"
#include "ui/framework/UICommonPopup.h"
#include "story/UICutScene.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPopups.h"
#include "tutorial/TutorialSteps.h"
#include "ui/framework/UI.h"

namespace Tutorial {

namespace {

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UILabel;

// Shared base for the panel depths: the start banner uses 8150, the summon banner 8140 and the
// dialogue 8130, which fixes their order when several are open.
constexpr int32_t kPresentDepth = 8150;

// Gives null both without a controller and without a running group, so callers have one test to
// make.
TutorialGroup* PresentingGroup() {
    TutorialController* c = TutorialController::Existing();
    return c ? c->CurrentTutorialGroup.get() : nullptr;
}

void PresentShow(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

void PresentText(const engine::Ref<UILabel>& label, const std::string& key) {
    if (UILabel* l = label.get()) l->set_text(qoLocalization::Get(key));
}

void BuildStartBanner(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kPresentDepth);
    auto* p = root.AddComponent<UITutorialStart>();
    // The blocker spans the whole 1280 by 720 area at depth 0, so touches beside the banner land
    // on it, while the button at depth 3 stays above it.
    Build::Collider(Build::Widget(root, "Blocker", 1280, 720, 0));
    Build::Sprite(root, "BG", "tutorial_start_bg", 800, 200, 1);
    Build::Label(root, "label_Start", qoLocalization::Get("Txt_Tutorial_Start"), 34, 760)->set_depth(2);
    Build::At(Build::Button(root, "btn_Next", "OK", p, &UITutorialStart::OnClick_Next, 180, 56, 3), {0, -70, 0});
}

void BuildSimpleDialogue(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kPresentDepth - 20);
    auto* p = root.AddComponent<UITutorial_DialoguePopup>();
    // The backdrop is kept as its own reference because the step shows, hides and tints it apart
    // from the box.
    p->BG = engine::Ref<GameObject>(Build::Sprite(root, "BG", "tutorial_dialogue_bg", 1280, 720, 0)->gameObject());
    // The two layouts are siblings under one root, so SetUI can swap them by switching one object
    // on and the other off.
    GameObject* a = Build::Child(root, "obj_TypeA");
    Build::Sprite(a, "Box", "tutorial_dialogue_box", 800, 220, 1);
    p->label_Title = engine::Ref<UILabel>(Build::At(Build::Label(a, "label_Title", "", 28, 760), {0, 70, 0}));
    p->label_TypeADesc = engine::Ref<UILabel>(Build::Label(a, "label_TypeADesc", "", 22, 760));
    p->obj_TypeA = engine::Ref<GameObject>(a);
    GameObject* b = Build::Child(root, "obj_TypeB");
    Build::Sprite(b, "Box", "tutorial_dialogue_box", 800, 220, 1);
    GameObject* left = Build::Child(b, "obj_CharLeft");
    p->tex_CharLeft = engine::Ref<GameObject>(Build::At(Build::Texture(left, "tex_CharLeft", 200, 200, 2), {-300, 0, 0})->gameObject());
    GameObject* right = Build::Child(b, "obj_CharRight");
    p->tex_CharRight = engine::Ref<GameObject>(Build::At(Build::Texture(right, "tex_CharRight", 200, 200, 2), {300, 0, 0})->gameObject());
    p->obj_CharLeft = engine::Ref<GameObject>(left);
    p->obj_CharRight = engine::Ref<GameObject>(right);
    p->label_TypeBDesc = engine::Ref<UILabel>(Build::Label(b, "label_TypeBDesc", "", 22, 520));
    p->obj_TypeB = engine::Ref<GameObject>(b);
    // Raises the texts to 3, above the boxes at 1 and the portraits at 2; the button below takes
    // 4.
    for (UILabel* l : {p->label_Title.get(), p->label_TypeADesc.get(), p->label_TypeBDesc.get()}) l->set_depth(3);
    // The button hangs on the root and not on a layout, so it stays usable whichever layout is
    // shown.
    Build::At(Build::Button(root, "btn_Next", ">", p, &UITutorial_DialoguePopup::OnClick_Next, 60, 60, 4), {360, -80, 0});
}

void BuildSummonBanner(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kPresentDepth - 10);
    auto* p = root.AddComponent<UICutScene_Summonpopup>();
    Build::Sprite(root, "BG", "tutorial_banner_bg", 900, 300, 1);
    p->label_Title = engine::Ref<UILabel>(Build::At(Build::Label(root, "label_Title", "", 30, 860), {0, 110, 0}));
    p->label_Title->set_depth(3);
    p->tex_Content = engine::Ref<GameObject>(Build::At(Build::Texture(root, "tex_Content", 820, 200, 2), {0, -20, 0})->gameObject());
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UITutorialStart, BuildStartBanner);
TOV_UI_POPUP_TEMPLATE(UICutScene_Summonpopup, BuildSummonBanner);
TOV_UI_POPUP_TEMPLATE(UITutorial_DialoguePopup, BuildSimpleDialogue);

// ---- the screens -------------------------------------------------------------------------------

void UITutorialStart::OnClick_Next() {
    // The step that opened the banner ended at once, so the press does not finish that step: it
    // releases a wait for this action.
    TutorialController::NextWaitSequence(WaitAction::UITutorialStart);
    SetActive(false);
}

// Shows the layout that matches the type; a type that is neither of the two hides both. In the
// character layout an empty icon name leaves the portrait's texture as it was.
void UITutorial_DialoguePopup::SetUI(const TutorialDialogeData& data) {
    const bool message = data.type == DialogeType::typeOnlyMessage;
    const bool character = data.type == DialogeType::typeCharacter;
    PresentShow(obj_TypeA, message);
    PresentShow(obj_TypeB, character);
    if (character) {
        const bool leftSide = data.charPosition == TypeB_CharPosition::Left;
        PresentShow(obj_CharLeft, leftSide);
        PresentShow(obj_CharRight, data.charPosition == TypeB_CharPosition::Right);
        PresentText(label_TypeBDesc, data.descStr);
        if (!data.charIconName.empty()) {
            GameObject* target = (leftSide ? tex_CharLeft : tex_CharRight).get();
            if (auto* t = target ? target->GetComponent<engine::ui::UITexture>() : nullptr)
                t->mainTexture = UI::LoadTexture("icon", data.charIconName);
        }
    } else if (message) {
        PresentText(label_Title, data.titleStr);
        PresentText(label_TypeADesc, data.descStr);
    }
}

void UITutorial_DialoguePopup::OnClick_Next() {
    TutorialGroup* g = PresentingGroup();
    // The popup keeps no link to its step and asks the running group for the current one. A press
    // while another kind of step is current fails the cast and does nothing, which matters when
    // the box stays open over later steps.
    if (auto* step = g ? dynamic_cast<SimpleDialogeSequence*>(g->CurrentSequence()) : nullptr) step->OnClickNext();
}

// ---- the steps ---------------------------------------------------------------------------------

void UITutorialStartSequence::RunSequence() {
    Action = TutorialAction::UITutorialStart;
    TutorialSequence::RunSequence();
    UITutorialStart::SetActive(true);
    EndSequence();
}

void UIDialogePopupSequence::Read(const SocketJSONObject& f) {
    descKey = Fields::Text(f, "descKey");
}

void UIDialogePopupSequence::RunSequence() {
    TutorialSequence::RunSequence();
    UIDialoguePopup* notice = UIDialoguePopup::Inst();
    // With no notice there is nothing that could call back, so the step ends here instead of
    // holding the tutorial.
    if (!notice) return EndSequence();
    if (descKey.empty()) {
        // No callback is set on this path, so the watchdog is what keeps the step from waiting for
        // good.
        StartWatchdog(kUnboundLimit, "the notice has no text and is bound to no step");
        return;
    }
    // The notice may finish after the step object is gone. The callback therefore holds a
    // reference that it tests, not a bare pointer.
    engine::Ref<UIDialogePopupSequence> self(this);
    notice->SetInfo(qoLocalization::Get(descKey), this, [self] {
        if (UIDialogePopupSequence* s = self.get()) s->PopupAnimationEnd();
    });
}

void UIDialogePopupSequence::PopupAnimationEnd() {
    EndSequence();
}

void SimpleDialogeSequence::Read(const SocketJSONObject& f) {
    // Without an infos object the step keeps the values it already has; inside one, a missing type
    // or charPosition reads as 1.
    if (auto e = f.GetField("infos"); e && e->IsObject()) {
        infos.type = static_cast<UITutorial_DialoguePopup::DialogeType>(Fields::Int(*e, "type", 1));
        infos.charPosition = static_cast<UITutorial_DialoguePopup::TypeB_CharPosition>(Fields::Int(*e, "charPosition", 1));
        infos.charIconName = Fields::Text(*e, "charIconName");
        infos.titleStr = Fields::Text(*e, "titleStr");
        infos.descStr = Fields::Text(*e, "descStr");
    }
    CustomPosition = Fields::Vector(f, "CustomPosition", {});
    directNextSeq = Fields::Bool(f, "directNextSeq", false);
    bgColorEnable = Fields::Bool(f, "bgColorEnable", true);
    // The present colours serve as the defaults, so data that leaves them out changes nothing.
    enableColor = Fields::Colour(f, "enableColor", enableColor);
    disableColor = Fields::Colour(f, "disableColor", disableColor);
}

void SimpleDialogeSequence::RunSequence() {
    TutorialSequence::RunSequence();
    UITutorial_DialoguePopup* box = UITutorial_DialoguePopup::Inst();
    if (!box) return EndSequence();
    // A DisableSimpleDialogSequence may have hidden the box earlier, so it is switched on again
    // before it is placed and filled.
    box->gameObject()->SetActive(true);
    box->transform()->set_localPosition(CustomPosition);
    box->SetUI(infos);
    // The step ends at once but the box stays up, without its full-screen backdrop, while later
    // steps run. Otherwise the step stays current until the box's button reaches it through
    // OnClickNext.
    if (directNextSeq) {
        PresentShow(box->BG, false);
        EndSequence();
        return;
    }
    PresentShow(box->BG, true);
    // The flag picks between two tints and does not hide the backdrop, which is on in both cases.
    if (GameObject* bg = box->BG.get())
        if (auto* sprite = bg->GetComponent<engine::ui::UISprite>()) sprite->set_color(bgColorEnable ? enableColor : disableColor);
}

void DisableSimpleDialogSequence::RunSequence() {
    TutorialSequence::RunSequence();
    UITutorial_DialoguePopup::SetActive(false);
    EndSequence();
}

void HelpCloseSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // Moves the group on itself instead of going through EndSequence; with no group this does
    // nothing.
    if (TutorialGroup* g = Group()) g->NextSequence();
}

void PlayVideoSequence::Read(const SocketJSONObject& f) {
    videoFileName = Fields::Text(f, "videoFileName");
    isShowSkip = Fields::Bool(f, "isShowSkip", false);
    isSkipBtnOn = Fields::Bool(f, "isSkipBtnOn", false);
}

void PlayVideoSequence::RunSequence() {
    TutorialSequence::RunSequence();
    StreamVideo* video = StreamVideo::Get();
    // The key is written by VideoEndCallBack, so a video that has ended once is passed over when
    // isShowSkip is set. With a videoFileName of "Intro" the key is "vPlay_Intro" and the file
    // opened below is "Intro.mp4".
    if (CFunc::GetLocalMemoryBool("vPlay_" + videoFileName) && isShowSkip) {
        if (video) video->SkipBtn(false);
        EndSequence();
        VideoEndCallBack();
        return;
    }
    if (!video) {
        // No video player: the tutorial goes on as if the video had been watched.
        Debug::LogWarning("[Tutorial] no video player for " + videoFileName);
        // The step ends before the callback runs, the same order as with a played video, so the
        // wait for the video's end is released after this step is over.
        EndSequence();
        VideoEndCallBack();
        return;
    }
    CFunc::SetVideoOpen(videoFileName + ".mp4", 0);
    engine::Ref<PlayVideoSequence> self(this);
    video->SetEndCallBack([self] {
        if (PlayVideoSequence* s = self.get()) s->VideoEndCallBack();
    });
    if (isSkipBtnOn) video->SkipBtn(true);
    // Ends while the video is still playing. Holding the tutorial until the end is the task of a
    // step that waits for WaitAction::ViedeoEnd.
    EndSequence();
}

// Common end of the played, passed-over and playerless paths. All three store the key, so a video
// that had no player also counts as watched next time.
void PlayVideoSequence::VideoEndCallBack() {
    CFunc::SetLocalMemoryBool("vPlay_" + videoFileName, true);
    if (StreamVideo* video = StreamVideo::Get()) video->SetVideoOff();
    TutorialController::NextWaitSequence(WaitAction::ViedeoEnd);
}

// Leaves the introduction in one of two ways. If the stage has finished its bundle step, the video
// is put away and the title scene is requested. If not, Title.mp4 is prepared, the bundle popup
// takes touches again, and a coroutine starts the video once it is ready.
void ReVideoSequnece::RunSequence() {
    TutorialSequence::RunSequence();
    CloseAllPopups();
    // The marks are written before the branch, so they hold whichever way the step leaves.
    CFunc::SetLocalMemoryBool(CData::StartTutoLocalKey, true);
    Debug::Log("analytics event af_PVStart2", DLogType::Log);
    ReadDataManager::isFirstTutorial = false;
    StageManager* stage = Managers::CurrentStage();
    if (stage && stage->bBundleLoadedStep) {
        if (UIBundlePopup::GetActive())
            if (UIBundlePopup* p = UIBundlePopup::GetInst()) {
                p->SetColiderEnable(false);
                p->SetUIClose();
            }
        // As the video's close button with the introduction played: the title scene comes next,
        // from whichever scene the introduction ended in.
        if (StreamVideo* video = StreamVideo::Get()) {
            // Cleared before the video is turned off, so a callback left by an earlier video step
            // cannot run and release a wait during the scene change.
            video->SetEndCallBack(nullptr);
            video->SetVideoOff();
            video->SkipBtn(true);
        }
        EndSequence();
        stage->Next(EUtil::SceneType::Title, CFunc::StartSceneName, 0);
        return;
    }
    if (StreamVideo* video = StreamVideo::Get()) {
        video->SetReady("Title.mp4");
        video->SkipBtn(false);
    }
    if (UIBundlePopup::GetActive())
        if (UIBundlePopup* p = UIBundlePopup::GetInst()) p->SetColiderEnable(true);
    StartCoroutine(SetVideoReadyOpen());
}

engine::Routine ReVideoSequnece::SetVideoReadyOpen() {
    for (;;) {
        // The player is fetched again on each pass because it may go away between frames. If it
        // does, the loop stops and the step still ends, just without playback.
        StreamVideo* video = StreamVideo::Get();
        if (!video || video->IsReady()) break;
        Debug::Log("not ready", DLogType::Log);
        co_await engine::NextFrame{};
    }
    EndSequence();
    Debug::Log("on", DLogType::Log);
    if (StreamVideo* video = StreamVideo::Get()) {
        // Reset before playing, so the end of an earlier video is not taken for the end of this
        // one.
        video->reachEnd = false;
        video->Play();
    }
}

void FadeInSequence::Read(const SocketJSONObject& f) {
    time = Fields::Float(f, "time", 0.5f);
}

void FadeInSequence::RunSequence() {
    TutorialSequence::RunSequence();
    StartCoroutine(Fade());
}

engine::Routine FadeInSequence::Fade() {
    // The step ends when the fade has finished, or at once when there is no UI to fade.
    if (UI* ui = UI::Inst()) co_await ui->FadeIn(time);
    EndSequence();
}

void StartConversationSequence::Read(const SocketJSONObject& f) {
    // The field is named ConversationManager here, while StoryCutSceneSequence fills the same
    // member from ConversationKey. Data written for one kind does not fit the other.
    ConversationKey = Fields::Text(f, "ConversationManager");
}

void StartConversationSequence::RunSequence() {
    Action = TutorialAction::StartConverSation;
    TutorialSequence::RunSequence();
    Play();
}

// Shared with StoryCutSceneSequence. An empty key is caught before the player is asked, and a
// conversation that cannot start ends the step, since WaitFinish would have nothing to wait for.
void StartConversationSequence::Play() {
    // During a tutorial the conversation's end closes the screen whatever its end action.
    if (ConversationKey.empty() || !Story::PlayConversation(ConversationKey, "", "", endAction)) {
        Debug::LogWarning("[Tutorial] the conversation \"" + ConversationKey + "\" cannot be played");
        EndSequence();
        return;
    }
    StartCoroutine(WaitFinish());
}

// The first test comes before any wait, so a conversation that has already closed ends the step
// without losing a frame.
engine::Routine StartConversationSequence::WaitFinish() {
    while (Story::IsCutSceneOpen()) co_await engine::NextFrame{};
    EndSequence();
}

void PopupOnSeqeuce::Read(const SocketJSONObject& f) {
    // A missing field reads as 1 here but as 0 in PopupOffSeqeuce, so data should name the popup
    // in both.
    onPopup = static_cast<OffPopup>(Fields::Int(f, "onPopup", 1));
}

void PopupOnSeqeuce::RunSequence() {
    TutorialSequence::RunSequence();
    const qoTables* t = RPro::LT();
    // Missing tables or user info count as not reviewed, so the player is asked in that case.
    const bool reviewed = t && t->Userinfo && t->Userinfo->IsInAppReview;
    switch (onPopup) {
        case OffPopup::Review:
            if (reviewed) {
                // No review popup will open and close for this player, so the wait for its closing
                // is released here; otherwise the tutorial would stay on that wait.
                TutorialController::NextWaitSequence(WaitAction::CloseReveiw);
                break;
            }
            ContractReview::Ask();
            break;
        case OffPopup::Review_ContractAtfer:
            // The contract popup that is open asks when the last of them closes.
            ContractReview::AskAfterContractPopups();
            break;
        case OffPopup::GuideQuest:
            break;
    }
    EndSequence();
}

void PopupOffSeqeuce::Read(const SocketJSONObject& f) {
    offPopup = static_cast<OffPopup>(Fields::Int(f, "offPopup", 0));
}

void PopupOffSeqeuce::RunSequence() {
    TutorialSequence::RunSequence();
    // GuideQuest is the one popup this step can close. Another value is logged as an error, and
    // the step still ends so the tutorial can go on.
    if (offPopup == OffPopup::GuideQuest) {
        // Closing it also ends the lobby step that opened it.
        if (UI7Days_RewardPopup::GetActive()) UI7Days_RewardPopup::SetActive(false);
    } else {
        Debug::LogError("[PopupOffSeqeuce] unknown popup " + std::to_string(static_cast<int32_t>(offPopup)));
    }
    EndSequence();
}

void UIGuideOnSequence::Read(const SocketJSONObject& f) {
    isStop = Fields::Bool(f, "isStop", false);
}

// The two directions are not mirror images: isStop hides the guide and stops it, while clearing it
// just lifts the stop and does not show the guide again.
void UIGuideOnSequence::RunSequence() {
    TutorialSequence::RunSequence();
    BattleClient::UIGuide* guide = BattleClient::UIGuide::GetInst();
    if (isStop) {
        BattleClient::UIGuide::SetActive(false);
        if (guide) guide->SetStop(true);
    } else if (guide) {
        guide->SetStop(false);
    }
    if (TutorialGroup* g = Group()) g->NextSequence();
}

void DirectNickNamePopupSequence::RunSequence() {
    TutorialSequence::RunSequence();
    if (UIUserInfoPopup::GetActive())
        if (UIUserInfoPopup* profile = UIUserInfoPopup::GetInst()) {
            // Goes through the profile popup's own button handler, so the name popup opens as it
            // would from a touch. The step ends below without waiting for the dice.
            profile->OnClick_NickNameChange();
            StartCoroutine(WaitClickDice());
        }
    EndSequence();
}

engine::Routine DirectNickNamePopupSequence::WaitClickDice() {
    // Gives the name popup a frame to open before its dice is pressed; the tests after it cover a
    // popup that did not open or has closed again.
    co_await engine::NextFrame{};
    if (UINicknameChangePopup::GetActive())
        if (UINicknameChangePopup* names = UINicknameChangePopup::GetInst()) names->OnClick_Dice();
}

void UITutorialChangeLayer::Read(const SocketJSONObject& f) {
    layer = Fields::Int(f, "layer", 0);
}

// Changes an overlay that is open now; with none open the step ends and the layer is not kept for
// later.
void UITutorialChangeLayer::RunSequence() {
    Action = TutorialAction::ChangeLayer;
    TutorialSequence::RunSequence();
    if (UITutorial::GetActive())
        if (UITutorial* overlay = UITutorial::GetInst()) CFunc::ChangeLayerAllChild(overlay->gameObject(), layer, false, false);
    EndSequence();
}

// ---- cut-scenes --------------------------------------------------------------------------------

void UICutScene_Summonpopup::Init(const std::string& titleKey, const std::string& image) {
    gameObject()->SetActive(true);
    if (!titleKey.empty()) PresentText(label_Title, titleKey);
    if (!image.empty())
        if (GameObject* tex = tex_Content.get())
            if (auto* t = tex->GetComponent<engine::ui::UITexture>()) t->mainTexture = UI::LoadTexture("image", image);
}

void BannerActiveSequence::Read(const SocketJSONObject& f) {
    Active = Fields::Bool(f, "Active", false);
    Title = Fields::Text(f, "Title");
    Image = Fields::Text(f, "Image");
}

void BannerActiveSequence::RunSequence() {
    TutorialSequence::RunSequence();
    if (Active) {
        // The banner outlives the step and stays up until something hides it, such as a later step
        // of this kind with Active false.
        if (UICutScene_Summonpopup* banner = UICutScene_Summonpopup::Inst()) banner->Init(Title, Image);
    } else {
        UICutScene_Summonpopup::SetActive(false);
    }
    EndSequence();
}

void StoryCutSceneSequence::Read(const SocketJSONObject& f) {
    ConversationKey = Fields::Text(f, "ConversationKey");
    // Set in code and not read from the data; Play hands it to Story::PlayConversation.
    endAction = 60;
}

void StoryCutSceneSequence::RunSequence() {
    Action = TutorialAction::StartConverSation;
    TutorialSequence::RunSequence();
    TutorialGroup* g = Group();
    // Runs before the conversation opens: closes skip notices that are still up and disables the
    // skip buttons of the battle options and the overlay, so a skip is not offered while the scene
    // plays.
    if (g && g->SkipPopupInfo) {
        UISkipNoticePopup::SetActive(false);
        UICommonPopup::SetActive(false);
        if (BattleClient::UIBattleOption::GetActive())
            if (auto* option = BattleClient::UIBattleOption::GetInst()) option->SetEnableTutoSkipBtn(false);
        if (UITutorial::GetActive()) UITutorial::GetInst()->SetEnableSkipBtn(false);
    }
    Play();
}

void UICutSceneBoxColliderActiveSequence::Read(const SocketJSONObject& f) {
    bActive = Fields::Bool(f, "bActive", true);
}

void UICutSceneBoxColliderActiveSequence::RunSequence() {
    TutorialSequence::RunSequence();
    if (UITutorial::GetActive()) {
        UITutorial* overlay = UITutorial::GetInst();
        // The background collider is switched as a whole object, but the click window loses just
        // its collider, so the window's picture stays as it is.
        PresentShow(overlay->BGCollider, bActive);
        if (GameObject* window = overlay->clickPosSprite.get())
            if (auto* collider = window->GetComponent<engine::BoxCollider>()) collider->set_enabled(bActive);
    }
    if (TutorialGroup* g = Group()) g->NextSequence();
}

namespace {

// Same switch as in the step above, shared by the two ends of ShowGetSymbolSequence: off when the
// presentation opens, on again in Next.
void PresentOverlayColliders(bool on) {
    if (!UITutorial::GetActive()) return;
    UITutorial* overlay = UITutorial::GetInst();
    PresentShow(overlay->BGCollider, on);
    if (GameObject* window = overlay->clickPosSprite.get())
        if (auto* collider = window->GetComponent<engine::BoxCollider>()) collider->set_enabled(on);
}

}  // namespace

void ShowGetSymbolSequence::Read(const SocketJSONObject& f) {
    DirectTouchEnable = Fields::Bool(f, "DirectTouchEnable", false);
    SymbolID = Fields::Int(f, "SymbolID", 0);
    // Emptied first, so reading again replaces the list instead of adding to it. Entries that are
    // not numbers are dropped and fractions are cut: [101, "x", 102.7] becomes 101 and 102.
    SkillID.clear();
    if (auto list = f.GetField("SkillID"); list && list->IsArray())
        for (const auto& e : list->list())
            if (e && e->IsNumber()) SkillID.push_back(static_cast<int32_t>(e->n()));
}

void ShowGetSymbolSequence::RunSequence() {
    // The presentation takes the touches: the overlay lets them through until it closes.
    PresentOverlayColliders(false);
    UIDirection_Spell::InitUI(SymbolID, SkillID, DirectTouchEnable);
    Debug::Log("[ShowGetSymbolSequence] symbol " + std::to_string(SymbolID) + " with " + std::to_string(SkillID.size()) +
                   " spells",
               DLogType::CONTENT);
    TutorialSequence::RunSequence();
    // Without its presentation nothing would close it.
    if (!UIDirection_Spell::GetActive()) Next();
}

// The colliders come back before the group moves on, so the next step starts with an overlay that
// takes touches and can still change that itself.
void ShowGetSymbolSequence::Next() {
    PresentOverlayColliders(true);
    if (TutorialGroup* g = Group()) g->NextSequence();
}

void UICutCameraSequence::Read(const SocketJSONObject& f) {
    bgCameraActive = Fields::Bool(f, "bgCameraActive", false);
}

void UICutCameraSequence::RunSequence() {
    Action = TutorialAction::UICameraActive;
    TutorialSequence::RunSequence();
    // Without a story UI there is no camera to switch, and the group moves on all the same.
    if (Story::UIManager* story = Story::UIManager::ui_manager) PresentShow(story->BGCamera, bgCameraActive);
    if (TutorialGroup* g = Group()) g->NextSequence();
}

void UICutSceneActiveSequence::Read(const SocketJSONObject& f) {
    bActive = Fields::Bool(f, "bActive", false);
}

void UICutSceneActiveSequence::RunSequence() {
    Action = TutorialAction::UICutSceneActive;
    TutorialSequence::RunSequence();
    // The step opens nothing itself, so the time limit bounds how long it can hold the tutorial
    // when Nextsequence is not started.
    StartWatchdog(kLimit, "nothing moves a cut-scene switch on");
}

// Moves on a frame later, so the group does not change steps inside the caller's own call. The
// group is looked up after the wait because it may be gone by then.
engine::Routine UICutSceneActiveSequence::Nextsequence() {
    co_await engine::NextFrame{};
    if (TutorialGroup* g = Group()) g->NextSequence();
}

// The names are matched letter for letter, including spellings such as PopupOnSeqeuce and
// ReVideoSequnece. Changing one here without changing the data would make that kind give null.
TutorialSequence* AddPresentationStepOfKind(engine::GameObject& go, std::string_view kind) {
    if (kind == "BannerActiveSequence") return go.AddComponent<BannerActiveSequence>();
    if (kind == "StoryCutSceneSequence") return go.AddComponent<StoryCutSceneSequence>();
    if (kind == "UICutSceneBoxColliderActiveSequence") return go.AddComponent<UICutSceneBoxColliderActiveSequence>();
    if (kind == "UICutCameraSequence") return go.AddComponent<UICutCameraSequence>();
    if (kind == "ShowGetSymbolSequence") return go.AddComponent<ShowGetSymbolSequence>();
    if (kind == "UICutSceneActiveSequence") return go.AddComponent<UICutSceneActiveSequence>();
    if (kind == "PopupOnSeqeuce") return go.AddComponent<PopupOnSeqeuce>();
    if (kind == "PopupOffSeqeuce") return go.AddComponent<PopupOffSeqeuce>();
    if (kind == "UIGuideOnSequence") return go.AddComponent<UIGuideOnSequence>();
    if (kind == "DirectNickNamePopupSequence") return go.AddComponent<DirectNickNamePopupSequence>();
    if (kind == "UITutorialChangeLayer") return go.AddComponent<UITutorialChangeLayer>();
    if (kind == "UITutorialStartSequence") return go.AddComponent<UITutorialStartSequence>();
    if (kind == "UIDialogePopupSequence") return go.AddComponent<UIDialogePopupSequence>();
    if (kind == "SimpleDialogeSequence") return go.AddComponent<SimpleDialogeSequence>();
    if (kind == "DisableSimpleDialogSequence") return go.AddComponent<DisableSimpleDialogSequence>();
    if (kind == "HelpCloseSequence") return go.AddComponent<HelpCloseSequence>();
    if (kind == "PlayVideoSequence") return go.AddComponent<PlayVideoSequence>();
    if (kind == "ReVideoSequnece") return go.AddComponent<ReVideoSequnece>();
    if (kind == "FadeInSequence") return go.AddComponent<FadeInSequence>();
    if (kind == "StartConversationSequence") return go.AddComponent<StartConversationSequence>();
    return nullptr;
}

// Registers the function above as a source of step kinds. A new step class also needs its own line
// there, or its name adds nothing.
TOV_TUTORIAL_STEP_KINDS(&AddPresentationStepOfKind);

}  // namespace Tutorial
