/*
 * Turns a tap on the lobby's main character into a voice line, a balloon and a pose, and runs the
 * close-up view. Static initialisers register the balloon's and the overlay's templates;
 * UICharBalloon::Inst and UIZoom::SetActive instantiate them on demand, and each of the two
 * classes keeps its live object in a static reference. ScrollRotationOnClick drives the rest:
 * OnClick and AutoAniChange pick a line and share PlayPose, while OnZoomClick switches the mode
 * and brings overlay, camera and background effect in line with it. CFunc::ScreenState.IsCameraAni
 * is the shared state that says whether the view is zoomed.
 */
#include "screens/lobby/LobbyMainCharacter.h"

#include <cmath>

#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_ScreenFlags.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "flow/StageManager.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"
#include "engine/Input.h"
#include "screens/lobby/UILobbyCh.h"
#include "ui/framework/EscapeSender.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "story/stage/ActorLobbyParts.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/Anim_UV.h"

using engine::GameObject;

namespace {

void BuildCharBalloon(GameObject& root) {
    using engine::ui::Build;
    Build::Panel(root, 14);  // over the lobby HUD and its character row
    auto* b = root.AddComponent<UICharBalloon>();
    // The bubble beside the lobby character row, clear of the HUD's buttons.
    GameObject* bubble = Build::Child(&root, "Bubble");
    bubble->transform()->set_localPosition({393, -95, 0});
    Build::Sprite(bubble, "BG", "balloon", 190, 60, 0);
    b->Label_Word = Build::Label(bubble, "Label_Word", "", 15, 172);
    b->Label_Word->set_depth(1);
    b->Label_Word->set_color(engine::Color(0.12f, 0.12f, 0.18f, 1.0f));  // dark on the light bubble
}

// The bool exists for its initialiser alone: it registers the template while statics are set up,
// so that the first Inst finds it.
[[maybe_unused]] const bool kBalloonTemplate = [] {
    engine::Templates::Register("lobby/UICharBalloon", BuildCharBalloon);
    return true;
}();

// The zoom view's way back: its own camera (the interface root's camera hides with the root), a
// tap area over the whole screen and a small "X" in the top-right corner above it.
void BuildZoomOverlay(GameObject& root) {
    using engine::ui::Build;
    root.set_layer(UIZoom::kLayer);
    auto* z = root.AddComponent<UIZoom>();
    GameObject* camObj = GameObject::Create("cam_Zoom", root.transform());
    camObj->set_layer(UIZoom::kLayer);
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    // Half the visible height in world units, so the camera shows 2 units. A view 720 high fills
    // that exactly at a scale of 1/360; the scale itself is taken from the interface root in
    // UIZoom::SetActive.
    cam->orthographicSize = 1.0f;
    cam->nearClipPlane = -10.0f;
    cam->farClipPlane = 10.0f;
    cam->depth = 5.0f;
    cam->cullingMask = 1 << UIZoom::kLayer;
    camObj->AddComponent<engine::ui::UICamera>()->eventReceiverMask = 1 << UIZoom::kLayer;
    GameObject* view = GameObject::Create("View", root.transform());
    view->set_layer(UIZoom::kLayer);
    Build::Panel(*view, 800);
    Build::Button(view, "btn_Back", "", z, &UIZoom::ZoomOutClick, 1280, 720, 0);
    z->tex_Character = Build::Texture(view, "tex_Character", 480, 624, 1);
    Build::At(Build::Button(view, "btn_ZoomOut", "X", z, &UIZoom::ZoomOutClick, 60, 60, 2), {590, 310, 0});
    // Runs last, when the widgets exist: a child left on another layer would be neither drawn nor
    // touched through this overlay's camera, whose masks hold the one bit of kLayer.
    CFunc::ChangeLayerAllChild(view, UIZoom::kLayer, true, true);
}

[[maybe_unused]] const bool kZoomOverlayTemplate = [] {
    engine::Templates::Register(std::string(UIZoom::kTemplate), BuildZoomOverlay);
    return true;
}();

bool SceneLoading() {
    StageManager* stage = Managers::IsInstance() ? Managers::I()->GetComponent<StageManager>() : nullptr;
    return stage && stage->isSceneLoading;
}

}  // namespace

// ---- the balloon ---------------------------------------------------------------------------------------------

UICharBalloon* UICharBalloon::Inst() {
    if (UICharBalloon* b = s_inst.get()) return b;
    GameObject* go = engine::Object::Instantiate("lobby/UICharBalloon");
    if (!go) return nullptr;
    go->set_name("UICharBalloon");
    SceneUI::UIChildAttach(go);
    // Built apart from the interface: it draws on the layer of the node it is put under.
    if (engine::Transform* parent = go->transform()->parent())
        engine::ui::UITools::SetLayer(go, parent->gameObject()->layer());
    go->transform()->set_localPosition(engine::Vector3::zero());
    go->transform()->set_localScale(engine::Vector3::one());
    s_inst = go->GetComponent<UICharBalloon>();
    return s_inst.get();
}

void UICharBalloon::SetActive(bool active) {
    if (active) {
        Inst();
        return;
    }
    if (UICharBalloon* b = s_inst.get()) {
        // Deactivating first takes the bubble off the screen without waiting for Destroy. It also
        // runs OnDisable, which empties s_inst, so the rest of the block works through the local
        // pointer.
        b->gameObject()->SetActive(false);
        engine::Object::Destroy(b->gameObject());
    }
    s_inst.reset();
}

bool UICharBalloon::GetActive() {
    UICharBalloon* b = s_inst.get();
    return b && b->gameObject()->activeInHierarchy();
}

void UICharBalloon::OnDisable() {
    // The comparison matters when a balloon is disabled after a newer one has taken its place: it
    // must not clear the reference to its successor.
    if (s_inst.get() == this) s_inst.reset();
}

void UICharBalloon::SetBalLoonActive(int32_t unitId, const std::string& text, float soundLength) {
    if (unitId == 0) return;
    if (auto* l = Label_Word.get()) l->set_text(text);
    // Rounded to the nearest whole second, halves to the even one.
    if (soundLength > static_cast<float>(showTime)) showTime = static_cast<int32_t>(std::nearbyint(soundLength));
    if (!gameObject()->activeInHierarchy()) return;
    // A second line on the same balloon restarts the countdown; the older routine would otherwise
    // close it too early.
    if (!life_.done()) StopCoroutine(life_);
    life_ = StartCoroutine(StartLifeTime(showTime));
}

// Counts down in one-second steps, with the seconds left readable in remainTime: 4 means four
// waits. The closing call destroys the balloon this routine runs on, so no work may follow it. A
// value below 1 closes the balloon at once.
engine::Routine UICharBalloon::StartLifeTime(int32_t seconds) {
    remainTime = seconds;
    while (remainTime >= 1) {
        co_await engine::WaitForSeconds{1.0};
        --remainTime;
    }
    SetActive(false);
}

// ---- the zoom -------------------------------------------------------------------------------------------------

void Zoom::Set(engine::Camera* cam) {
    // A null camera is stored too, which makes the next ResetZoom do nothing; the saved size and
    // position then keep their former values.
    camera = cam;
    if (!cam) return;
    originOrtho = cam->orthographicSize;
    originPosition = transform()->position();
}

void Zoom::ResetZoom() {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    cam->orthographicSize = originOrtho;
    transform()->set_position(originPosition);
    camera.reset();
}

void UIZoom::ZoomOutClick() {
    // OnZoomClick toggles, so a call outside the zoomed state would zoom in instead of out; the
    // second test prevents that.
    if (CFunc::Link.IsUINotTouch || !CFunc::ScreenState.IsCameraAni) return;
    isActive = false;
    // With the character present, OnZoomClick does the whole way back, including the removal of
    // this overlay, so this object may already be disabled when the call returns.
    if (ScrollRotationOnClick* click = CFunc::Scene.Click.get()) {
        click->OnZoomClick();
    } else {
        // The main character went away while zoomed (its unit changed): the way back must
        // still bring the interface back.
        SceneUI::SetCameraAni();
        SceneUI::SetBGEffectActive(true);
        SetActive(false);
    }
    CFunc::SetMultiTouch(false);
}

void UIZoom::OnEnable() {
    s_inst = this;
    ZoomInClick();
}

void UIZoom::OnDisable() {
    if (s_inst.get() == this) s_inst.reset();
}

void UIZoom::LateUpdate() {
    if (!isActive || CFunc::Link.IsUINotTouch) return;
    const auto& keyHook = EscapeSender::neighbours().backKeyDown;
    if (keyHook ? keyHook() : engine::Input::GetKeyDown(engine::KeyCode::Escape)) ZoomOutClick();
}

void UIZoom::SetActive(bool active) {
    if (active) {
        if (s_inst) return;
        GameObject* go = engine::Object::Instantiate(std::string(kTemplate));
        if (!go) return;
        go->set_name("UIZoom");
        go->transform()->set_localPosition(engine::Vector3::zero());
        // The overlay's widgets take the interface root's scale, so its camera shows them and
        // their touches at their pixel places.
        if (!engine::ui::UIRoot::list().empty())
            if (engine::Transform* view = go->transform()->Find("View"))
                view->set_localScale(engine::ui::UIRoot::list().front()->transform()->localScale());
        s_inst = go->GetComponent<UIZoom>();
        UIZoom* z = s_inst.get();
        // The row comes first and GetInst is the fallback. Without either, or without a main unit,
        // the overlay still opens, just with no picture assigned.
        UILobbyCh* lobbyCh = UILobbyCh::Row() ? UILobbyCh::Row() : UILobbyCh::GetInst();
        const qoDB::Unitinfo* unit = lobbyCh ? lobbyCh->mainUnit.get() : nullptr;
        if (z && unit) {
            z->unitID = unit->UnitID;
            if (engine::ui::UITexture* picture = z->tex_Character.get())
                picture->mainTexture =
                    UnitIconWidgets::GetUnitIcon(unit->UnitID, EUtil::CostumeCheck::IdCheck, unit->costumeID, false, "_L");
        }
        return;
    }
    if (UIZoom* z = s_inst.get()) {
        z->gameObject()->SetActive(false);
        engine::Object::Destroy(z->gameObject());
    }
    s_inst.reset();
}

bool UIZoom::GetActive() {
    UIZoom* z = s_inst.get();
    return z && z->gameObject()->activeInHierarchy();
}

// ---- the main character's touch -------------------------------------------------------------------------------

void ScrollRotationOnClick::OnClick() {
    if (ClieckCheck || SceneLoading()) return;
    Debug::Log("ScrollRotationOnClick  OnClick", DLogType::Log);
    // The old balloon goes before Inst is called below, so the new line gets a fresh object whose
    // showTime starts at its default and not at a length left by the previous line.
    UICharBalloon::SetActive(false);
    SoundManager::VoiceLine line;
    if (const auto& lineOf = SoundManager::hooks().unitVoiceLine)
        if (auto found = lineOf(UnitID, EUtil::DialogueType::Wait)) line = *found;
    // The line speaks through the scene's own voice source, and its length keeps the balloon up.
    qoVoiceSound* voice = nullptr;
    if (GameObject* main = CFunc::Scene.LobbyMain.get())
        if (LobbyMain* lobbyMain = main->GetComponent<LobbyMain>()) voice = lobbyMain->tVoiceSound.get();
    const float length = CFunc::SetEventVoice(line.soundName, voice);
    if (!CFunc::ScreenState.IsCameraAni)
        if (UICharBalloon* b = UICharBalloon::Inst()) b->SetBalLoonActive(UnitID, line.story, length);
    // Leaving before PlayPose keeps ClieckCheck false, so the next tap is accepted straight away.
    if (line.animation.empty() || line.animation == "idle") return;
    aniName = line.animation;
    PlayPose();
}

// Both callers return early while ClieckCheck is set. That keeps aniName unchanged for as long as
// a pose runs, which OnAnimationEnd depends on when it compares names.
void ScrollRotationOnClick::PlayPose() {
    GameObject* parent = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    // The pose can outlive this component. The Ref then yields null and the callback does nothing,
    // where a captured raw pointer would dangle.
    engine::Ref<ScrollRotationOnClick> self = this;
    AnimationUtil::ChangeChEmotion(
        parent, aniName, "idle",
        [self](engine::TrackEntry* entry) {
            if (ScrollRotationOnClick* me = self.get(); me && entry) me->OnAnimationEnd(entry->animationName);
        },
        false);
    ClieckCheck = true;
}

void ScrollRotationOnClick::Mat(engine::MaterialPtr value) {
    m_mat = std::move(value);
    if (engine::Renderer* r = myrender.get()) r->sharedMaterial = m_mat;
}

void ScrollRotationOnClick::Awake() {
    myrender = GetComponent<engine::Renderer>();
    if (engine::Renderer* r = myrender.get()) m_mat = r->sharedMaterial;
    GameObject* parent = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    AnimationUtil::ChangeChEmotion(parent, "idle", "idle", {}, true);
}

void ScrollRotationOnClick::AutoAniChange() {
    if (ClieckCheck) return;
    SoundManager::VoiceLine line;
    if (const auto& lineOf = SoundManager::hooks().unitVoiceLine)
        if (auto found = lineOf(UnitID, EUtil::DialogueType::Wait)) line = *found;
    if (line.animation.empty() || line.animation == "idle") {
        aniName = "idle";
        return;
    }
    aniName = line.animation;
    PlayPose();
}

void ScrollRotationOnClick::OnAnimationEnd(const std::string& animationName) {
    // The end of a different animation is ignored: the character stays marked as reacting until
    // the pose named in aniName is over.
    if (animationName != aniName) return;
    GameObject* parent = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    AnimationUtil::ChangeChEmotion(parent, "idle", "idle", {}, true);
    ClieckCheck = false;
}

void ScrollRotationOnClick::OnZoomClick() {
    const bool before = CFunc::ScreenState.IsCameraAni;
    SceneUI::SetCameraAni();
    if (CFunc::ScreenState.IsCameraAni == before) return;  // a fade still runs: nothing changes
    GameObject* camObj = GameObject::Find("LobbyCharCamera");
    // The component is added to the camera's object once and reused for later zooms, since the
    // position it saves and restores is that of its own transform.
    if (!zoom && camObj) zoom = camObj->AddComponent<Zoom>();
    UIZoom::SetActive(CFunc::ScreenState.IsCameraAni);
    if (CFunc::ScreenState.IsCameraAni) {
        UICharBalloon::SetActive(false);
        if (Zoom* z = zoom.get()) z->Set(camObj ? camObj->GetComponent<engine::Camera>() : nullptr);
        SceneUI::SetBGEffectActive(false);
    } else {
        if (Zoom* z = zoom.get()) z->ResetZoom();
        SceneUI::SetBGEffectActive(true);
    }
}

namespace {
// A story actor loaded from a lobby character's model drops the lobby's touch reaction.
void StripTouchReaction(engine::GameObject& model) {
    for (auto* touch : model.GetComponentsInChildren<ScrollRotationOnClick>(true)) engine::Object::Destroy(touch);
}
[[maybe_unused]] const bool kActorStripSet = (Story::SetActorLobbyPartsStrip(&StripTouchReaction), true);
}  // namespace
