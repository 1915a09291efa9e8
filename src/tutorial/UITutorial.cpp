/*
 * Builds the tutorial overlay's widgets in code and drives them for the running step.
 * BuildTutorialOverlay makes the whole tree once and leaves references to its pieces in the
 * UITutorial component; the other methods then only show, hide, move or relabel those pieces.
 * Touches in the click window go to the existing TutorialController, and the skip buttons act on
 * the controller's current group. Methods that show or move a piece check its reference first and
 * do nothing when it is gone.
 */
#include "tutorial/UITutorial.h"

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "tutorial/GuideDialogue.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UICommonPopup.h"

namespace Tutorial {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

constexpr int32_t kOverlayDepth = 6000;
constexpr int32_t kSkipDepth = 9000;

// The component is added before any button because the buttons take it as the receiver of their
// handlers. The hand, the emphasis and both skip controls start inactive; the blocker and the
// click window stay active, the window parked away from the centre.
void BuildTutorialOverlay(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kOverlayDepth);
    auto* ui = root.AddComponent<UITutorial>();
    // The blocker: no touch reaches the screens below while it is on.
    auto* blocker = Build::Widget(root, "BGCollider", 1280, 720, 0);
    Build::Collider(blocker);
    ui->BGCollider = engine::Ref<GameObject>(blocker->gameObject());
    // These two references are static, so building another overlay makes them point at the newer
    // one.
    RunningTutorial::overlay = engine::Ref<GameObject>(&root);
    RunningTutorial::blocker = ui->BGCollider;
    // The click window, placed by the steps over their target.
    auto* window = Build::Button(root, "ClickPos", "", ui, &UITutorial::OnClick_Window, 120, 120, 2);
    // Off the screen until a step lays it over its target, where the steps also put it back.
    Build::At(window, {1000, 1000, 0});
    // Both references name the same object: SetClickWindow moves it through clickPosSprite, and
    // OnClick_Window hands it to the controller as clickPosButton.
    ui->clickPosSprite = engine::Ref<GameObject>(window->gameObject());
    ui->clickPosButton = engine::Ref<GameObject>(window->gameObject());
    // The pointer with its balloon, and the emphasis shapes.
    GameObject* hand = Build::Child(root, "UITutorial_Alarm");
    // Above the guide's dialogue box, which may stand over the control the hand points at.
    Build::Sprite(hand, "Hand", "tutorial_hand", 80, 80, 70);
    GameObject* balloon = Build::Child(hand, "obj_Balloon");
    Build::Sprite(balloon, "BG", "tutorial_balloon", 320, 90, 71);
    // OnText finds this label by its name, so renaming it here alone would leave the balloon
    // without text.
    Build::Label(balloon, "label_Balloon", "", 22, 300)->set_depth(72);
    balloon->SetActive(false);
    hand->SetActive(false);
    ui->handAlarm = engine::Ref<GameObject>(hand);
    ui->balloon = engine::Ref<GameObject>(balloon);
    GameObject* emphasis = Build::Child(root, "UITutorial_Emphasis");
    // The order must follow Alarm from Hole on: SetActiveTutorialAlarm takes the enum value minus
    // one as the index, so Hole (1) is obj_Circle and SmallRectangle (4) is obj_RectangleSmall.
    const char* shapes[] = {"obj_Circle", "obj_Square", "obj_Rectangle", "obj_RectangleSmall"};
    for (int i = 0; i < 4; ++i) {
        // Twice the blocker's 1280 x 720 each way: centred and at scale one, a shape moved by up
        // to 640 sideways or 360 up or down still covers that area.
        auto* shape = Build::Texture(emphasis, shapes[i], 2560, 1440, 1);
        shape->gameObject()->SetActive(false);
        ui->shapes[i] = engine::Ref<GameObject>(shape->gameObject());
    }
    emphasis->SetActive(false);
    ui->emphasis = engine::Ref<GameObject>(emphasis);
    // The skip button on the right, below the battle bar's speed and camera angle controls and
    // the opponent's name under them.
    auto* skip = Build::Button(root, "UITutorialSkipButton", "Skip", ui, &UITutorial::OnClick_TutorialSkipBtn, 130, 52, 20);
    Build::At(skip, {560, 120, 0});
    // Above the tutorial's own popups, which open over the overlay.
    Build::Panel(skip->gameObject(), kSkipDepth);
    skip->gameObject()->SetActive(false);
    ui->UITutorialSkipButton = engine::Ref<GameObject>(skip->gameObject());
    // The second skip widget and its confirmation.
    GameObject* widget = Build::Child(root, "UITutorialSkip");
    Build::Panel(widget, kSkipDepth);
    Build::At(Build::Button(widget, "Btn_SkipDialogue", "Skip", ui, &UITutorial::OnClickSkipDialogue, 130, 52, 20),
              {560, 260, 0});
    GameObject* popup = Build::Child(widget, "SkipPopup");
    Build::Sprite(popup, "BG", "tutorial_skip_bg", 600, 300, 21);
    // SetActiveSkip reaches this label by the path "SkipPopup/SkipDetail", so the names of both
    // objects are part of the contract.
    Build::Label(popup, "SkipDetail", "", 24, 560)->set_depth(22);
    Build::At(Build::Button(popup, "Btn_Skip", "Skip", ui, &UITutorial::OnClickSkip, 160, 56, 23), {-120, -100, 0});
    Build::At(Build::Button(popup, "Btn_Continue", "Continue", ui, &UITutorial::OnClickContinue, 160, 56, 23),
              {120, -100, 0});
    // Switched off apart from its parent, so that turning the widget on shows just the skip button
    // and the question waits for a press.
    popup->SetActive(false);
    widget->SetActive(false);
    ui->skipWidget = engine::Ref<GameObject>(widget);
    ui->skipPopup = engine::Ref<GameObject>(popup);
}

// The world position is set first, and addPos is then added to the local position that results.
// The offset is therefore in the parent's units, unaffected by the object's own turn and scale: a
// target landing at local (100, 50, 0) with addPos (0, 20, 0) ends at (100, 70, 0).
void PlaceAlarm(GameObject* go, Vector3 movePos, Vector3 rotation, Vector3 scale, Vector3 addPos) {
    go->transform()->set_position(movePos);
    go->transform()->set_localEulerAngles(rotation);
    go->transform()->set_localScale(scale);
    go->transform()->set_localPosition(go->transform()->localPosition() + addPos);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UITutorial, BuildTutorialOverlay);

void UITutorial::Create() {
    GameObject* obj = engine::Templates::Instantiate("ui/UITutorial");
    if (!obj) return;
    obj->set_name("UITutorial");
    SceneUI::UITutorialAttach(obj);
    // Reset after the attach, so that position and scale are relative to the parent the overlay
    // has by then.
    obj->transform()->set_localPosition(Vector3::zero());
    obj->transform()->set_localScale(Vector3::one());
}

// clickBound starts false, so an overlay forwards touches from its start. Code that wants the
// forwarding off has to clear it after this has run.
void UITutorial::OnStartAfter() {
    if (!clickBound) SetClickPressEvent(true);
}

void UITutorial::SetClickPressEvent(bool on) {
    // Bound when the overlay is made, whether or not a group runs yet: an overlay opened before
    // its group (the lobby's set-up) still forwards its touches once the group is there.
    clickBound = on;
}

// The button reports one finished click, which is replayed as press, release and click in that
// order. The controller therefore never learns how long the finger was held.
void UITutorial::OnClick_Window() {
    if (!clickBound) return;
    if (TutorialController* c = TutorialController::Existing()) {
        c->OnPress(clickPosButton.get(), true);
        c->OnPress(clickPosButton.get(), false);
        c->OnClick(clickPosButton.get());
    }
}

// Takes a world position, so the target may sit under another parent. The size is cut to whole
// units: 120.9 becomes 120.
void UITutorial::SetClickWindow(Vector3 worldPos, engine::Vector2 size) {
    GameObject* w = clickPosSprite.get();
    if (!w) return;
    w->transform()->set_position(worldPos);
    if (auto* widget = w->GetComponent<engine::ui::UIWidget>()) {
        widget->set_width(static_cast<int32_t>(size.x));
        widget->set_height(static_cast<int32_t>(size.y));
    }
}

// The hand and the emphasis are independent: showing one leaves the other as it was. The balloon
// arguments count only for the hand and bgAlpha only for a shape; when hiding, everything after
// alarm is ignored.
void UITutorial::SetActiveTutorialAlarm(bool bActive, Alarm alarm, Vector3 movePos, Vector3 rotation, Vector3 scale,
                                        const std::string& plusStr, Vector3 plusStrPos, int32_t alarmPos, Vector3 addPos,
                                        float bgAlpha) {
    if (!bActive) {
        if (GameObject* go = GetTutorialAlarm(alarm)) go->SetActive(false);
        return;
    }
    if (alarm != Alarm::Hand) {
        GameObject* e = emphasis.get();
        if (!e) return;
        e->SetActive(true);
        const int shape = static_cast<int>(alarm) - 1;
        // The emphasis object is shared by the four shapes, so the three not asked for are
        // switched off; otherwise a shape from an earlier step would stay beside the new one.
        for (int i = 0; i < 4; ++i)
            if (GameObject* s = shapes[i].get()) {
                s->SetActive(i == shape);
                if (i == shape)
                    if (auto* w = s->GetComponent<engine::ui::UIWidget>()) w->set_alpha(bgAlpha);
            }
        PlaceAlarm(e, movePos, rotation, scale, addPos);
        return;
    }
    GameObject* hand = handAlarm.get();
    if (!hand) return;
    hand->SetActive(true);
    PlaceAlarm(hand, movePos, rotation, scale, addPos);
    if (plusStr.empty()) {
        // The hand is reused from step to step, so an earlier step's balloon has to be hidden when
        // this one has no text.
        engine::Show(balloon.get(), false);
        return;
    }
    // The balloon is the hand's child and inherits its turn: with the hand at (0, 0, 90), the
    // balloon's own (0, 0, -90) cancels it.
    OnText(plusStr, plusStrPos, alarmPos, rotation * -1.0f);
}

// pos is local to the hand. alarmPos is merely stored in alarmPosition and does not affect the
// placement here.
void UITutorial::OnText(const std::string& text, Vector3 pos, int32_t alarmPos, Vector3 rotation) {
    GameObject* b = balloon.get();
    if (!b) return;
    alarmPosition = alarmPos;
    b->transform()->set_localPosition(pos);
    b->SetActive(true);
    if (engine::Transform* label = b->transform()->Find("label_Balloon"))
        if (auto* l = label->gameObject()->GetComponent<engine::ui::UILabel>()) l->set_text(qoLocalization::Get(text));
    // The caller passes the pointer's turn negated, so the text stands upright whatever the turn.
    b->transform()->set_localEulerAngles(rotation);
}

GameObject* UITutorial::GetTutorialAlarm(Alarm alarm) const {
    return alarm == Alarm::Hand ? handAlarm.get() : emphasis.get();
}

// False as well while a parent is off. For a value other than Hand it tells that the emphasis is
// up, not which shape it shows.
bool UITutorial::IsActiveTutorialAlarm(Alarm alarm) const {
    const GameObject* go = GetTutorialAlarm(alarm);
    return go && go->activeInHierarchy();
}

void UITutorial::HideAlarms() {
    SetActiveTutorialAlarm(false, Alarm::Hand, {}, {}, Vector3::one(), "", {}, -1, {}, 0.6f);
    // Hole stands for all four shapes here, because hiding any of them switches off their common
    // parent.
    SetActiveTutorialAlarm(false, Alarm::Hole, {}, {}, Vector3::one(), "", {}, -1, {}, 0.6f);
    HideTutorialDialogue();
}

UICutScene_Ingame* UITutorial::UITutorialDialogue() {
    if (!uiTutorialDialogue) uiTutorialDialogue = engine::Ref<UICutScene_Ingame>(UICutScene_Ingame::Make(transform()));
    return uiTutorialDialogue.get();
}

engine::AudioSource* UITutorial::TalkingAudio() {
    if (!talkingAudio) {
        GameObject* holder = GameObject::Create("TalkingAudio", transform());
        auto* source = holder->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        talkingAudio = engine::Ref<engine::AudioSource>(source);
    }
    return talkingAudio.get();
}

// Uses the stored reference and not UITutorialDialogue(), which would make a box just to hide it.
void UITutorial::HideTutorialDialogue() {
    if (UICutScene_Ingame* box = uiTutorialDialogue.get()) {
        box->StopTyping();
        box->gameObject()->SetActive(false);
    }
}

void UITutorial::DestroyDialogue() {
    UICutScene_Ingame* box = uiTutorialDialogue.get();
    if (!box) return;
    box->StopTyping();
    engine::Object::Destroy(box->gameObject());
    // Cleared at once, so the next UITutorialDialogue() makes a new box however long the engine
    // takes to remove the old one.
    uiTutorialDialogue = {};
}

void UITutorial::SetEnableSkipBtn(bool on) {
    if (GameObject* b = UITutorialSkipButton.get()) b->SetActive(on);
}

void UITutorial::OnClick_TutorialSkipBtn() {
    TutorialController* c = TutorialController::Existing();
    TutorialGroup* g = c ? c->CurrentTutorialGroup.get() : nullptr;
    if (!g) return;
    const TutorialSkipPopupInfo info = g->SkipPopupInfo.value_or(TutorialSkipPopupInfo{});
    // The popup may outlive the overlay, so the callback holds a reference it can test and not a
    // bare this.
    engine::Ref<UITutorial> self(this);
    auto ok = [self] {
        if (UITutorial* ui = self.get()) ui->TutorialSkipOk();
    };
    // When the notice cannot open, control falls through to the plain yes/no popup, so the player
    // is still asked.
    if (info.skipPopupType == TutorialSkipPopupInfo::SkipPopupType::SkipNoticePopup && OpenSkipNotice(info, ok)) return;
    UICommonPopup::SetActive(true, ok, nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get(info.skipText),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// The group is looked up again when OK is pressed, since the one that was running when the popup
// opened may have ended. This jumps to the group's skip point, whereas OnClickSkip calls
// SkipTutorial.
void UITutorial::TutorialSkipOk() {
    TutorialController* c = TutorialController::Existing();
    if (TutorialGroup* g = c ? c->CurrentTutorialGroup.get() : nullptr) g->JumpSkipPointSequence();
}

// Either way the confirmation is closed, so the widget never reappears with an old question open.
// An empty detail keeps the text set by an earlier call.
void UITutorial::SetActiveSkip(bool bActive, const std::string& detail) {
    GameObject* w = skipWidget.get();
    if (!w) return;
    w->SetActive(bActive);
    if (GameObject* p = skipPopup.get()) p->SetActive(false);
    if (bActive && !detail.empty())
        if (engine::Transform* label = w->transform()->Find("SkipPopup/SkipDetail"))
            if (auto* l = label->gameObject()->GetComponent<engine::ui::UILabel>()) l->set_text(qoLocalization::Get(detail));
}

void UITutorial::OnClickSkipDialogue() {
    if (GameObject* p = skipPopup.get()) p->SetActive(true);
}

void UITutorial::OnClickSkip() {
    TutorialController* c = TutorialController::Existing();
    if (TutorialGroup* g = c ? c->CurrentTutorialGroup.get() : nullptr) g->SkipTutorial();
    // The confirmation closes even when no group is running to be skipped.
    if (GameObject* p = skipPopup.get()) p->SetActive(false);
}

void UITutorial::OnClickContinue() {
    if (GameObject* p = skipPopup.get()) p->SetActive(false);
}

}  // namespace Tutorial
