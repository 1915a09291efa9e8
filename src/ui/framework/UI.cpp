/*
 * Builds the UI root in code and then runs it as one long-lived object. The builders create the
 * cameras, the nodes screens hang under, the fade cover and the video object; Awake registers the
 * first root, and Start picks up the child node and the fonts. UISetting then puts the root into
 * the state a scene needs. Game features outside the framework are reached through the hooks in
 * neighbours(), and each hook is tested before it is called, so an unset one just skips its step.
 * Scene objects shared with other code sit in CFunc::Scene.
 */
#include "ui/framework/UI.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/HookRegistry.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/Fonts.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIPopupBase.h"

engine::Ref<UI> UI::s_inst;
engine::ui::UIFontPtr UI::KoFont;
engine::ui::UIFontPtr UI::ThaiFont;
engine::ui::UIFontPtr UI::JpFont;
engine::ui::UIFontPtr UI::SelectFont;
engine::Ref<engine::GameObject> UI::UIChild;

namespace {

constexpr int32_t kRootUILayer = 5;
// The cover is built on kRootUILayer and moves to this layer with the first FadeIn.
constexpr int32_t kFadeLayer = 11;

// Accepts null. Counting down from the last child keeps the remaining indexes valid whether a
// child leaves the list at once or later.
void DestroyChildrenOf(engine::GameObject* node) {
    if (!node) return;
    engine::Transform* t = node->transform();
    for (int32_t i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

// The root template: cameras, the nodes screens hang under, the fade cover and the back-key sender.
void BuildUIRoot(engine::GameObject& root) {
    using namespace engine;
    root.set_layer(kRootUILayer);
    // First, so that a duplicate root is gone before its other parts wake.
    UI* ui = root.AddComponent<UI>();
    auto* uiRoot = root.AddComponent<ui::UIRoot>();
    uiRoot->scalingStyle = ui::UIRoot::Scaling::Constrained;
    uiRoot->manualWidth = 1280;
    uiRoot->manualHeight = 720;
    root.AddComponent<ui::UIPanel>();

    // Shared set-up for the three cameras: an orthographic view two units high that sees 10 units
    // to either side of its own plane and draws layer 5 only. The depth sets the drawing order,
    // with higher values drawn later.
    auto camera = [&root](std::string name, float depth) {
        GameObject* go = GameObject::Create(std::move(name), root.transform());
        go->set_layer(kRootUILayer);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 1.0f;
        cam->nearClipPlane = -10.0f;
        cam->farClipPlane = 10.0f;
        cam->depth = depth;
        cam->cullingMask = 1 << kRootUILayer;
        return go;
    };
    GameObject* uiCam = camera("UICamera", 2.0f);
    uiCam->AddComponent<ui::UICamera>();
    // Starts switched off; UISetting turns it on for the scenes that want it.
    GameObject* touchCam = camera("TouchCamera", 3.0f);
    touchCam->SetActive(false);
    GameObject* lateCam = camera("UICamera_Late", 4.0f);
    lateCam->set_layer(UI::kLatePopupLayer);
    // Both masks are narrowed to the late layer, so this camera alone of the three draws late
    // popups, and its UICamera takes events for them only. At depth 4 it comes after the two
    // cameras above.
    lateCam->GetComponent<Camera>()->cullingMask = 1 << UI::kLatePopupLayer;
    lateCam->AddComponent<ui::UICamera>()->eventReceiverMask = 1 << UI::kLatePopupLayer;

    // UI::Start finds "UIChild" by this exact name, so the two must change together.
    for (const char* node : {"UIChild", "UIBoxDirection", "UITutorialTR"}) {
        GameObject::Create(node, root.transform())->set_layer(kRootUILayer);
    }

    // Panel depth 9000 puts the cover above the video's 7000, and 4000 by 4000 is well beyond the
    // root's 1280 by 720. It starts clear and inactive; Fade activates it.
    GameObject* fade = GameObject::Create("FadeScreen", root.transform());
    fade->set_layer(kRootUILayer);
    auto* fadePanel = fade->AddComponent<ui::UIPanel>();
    fadePanel->set_depth(9000);
    auto* cover = fade->AddComponent<ui::UISprite>();
    cover->SetDimensions(4000, 4000);
    cover->set_color(Color::clear());
    fade->SetActive(false);

    // The video object: the full-screen player and its skip button, hidden until a video plays.
    GameObject* video = GameObject::Create("VideoObj", root.transform());
    video->set_layer(kRootUILayer);
    video->AddComponent<ui::UIPanel>()->set_depth(7000);
    ui::Build::Texture(video, "Texture", 1280, 720);
    // The skip button shows only when the road offers it.
    auto* skip = ui::Build::Button(video, "SkipBtn", "Skip");
    // In the bottom-right corner, clear of the picture's middle and of any toast over it.
    UILayout::Anchor(skip->gameObject(), ui::Pivot::BottomRight, {-110.0f, 60.0f});
    skip->gameObject()->SetActive(false);
    video->SetActive(false);
    ui->VideoObj = video;

    // The title screen's effect: shown, and hidden while a start-up popup stands over the title.
    GameObject* titleFx = GameObject::Create("TitleOffEffect", root.transform());
    titleFx->set_layer(kRootUILayer);
    ui->titleOffEffect = titleFx;

    root.AddComponent<EscapeSender>();
    // Update, the depth setters and the fades work through these handles and do nothing while
    // theirs is empty.
    ui->UI_Camera = uiCam->GetComponent<Camera>();
    ui->Touch_camera = touchCam->GetComponent<Camera>();
    ui->obj_FadeScreen = fade;
    ui->tex_FadeScreen = cover;
}

// The touch effect: a short-lived marker that removes itself.
class UITouchEffect : public engine::MonoBehaviour {
public:
    // The delay runs separately for each instance, so quick taps may show several markers at once,
    // each gone half a second after its own start.
    void Start() override { engine::Object::Destroy(gameObject(), 0.5f); }
};

void BuildTouchEffect(engine::GameObject& root) {
    root.set_layer(kRootUILayer);
    root.AddComponent<UITouchEffect>();
}

// The touch effect's path is the same key that UI::Start checks with Templates::Has before it lets
// touches spawn anything.
TOV_UI_BUILTIN_TEMPLATE(UIRoot, std::string(UI::kTemplatePath), BuildUIRoot);
TOV_UI_BUILTIN_TEMPLATE(TouchEffect, std::string(UI::kTouchEffectPath), BuildTouchEffect);

}  // namespace

void CFunc::TitleVfxEnable(bool isEnable) {
    if (UI* ui = UI::Inst())
        if (engine::GameObject* fx = ui->titleOffEffect.get()) fx->SetActive(isEnable);
}

UI::Neighbours& UI::neighbours() {
    // A function-local static is built on first use, so hooks can be filled in during static
    // initialisation without depending on the order of source files.
    static Neighbours n;
    return n;
}

// ---- Life ------------------------------------------------------------------------------------------

void UI::Awake() {
    // Only the first root registers itself. A later one marks itself before it is destroyed,
    // because OnDestroy reads the flag and must leave the first root's registration alone.
    if (s_inst && s_inst.get() != this) {
        duplicate_ = true;
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    s_inst = this;
    CFunc::Scene.tUI = gameObject();
    // The root outlives scene changes, which is how a root created later can meet this one.
    engine::Object::DontDestroyOnLoad(gameObject());
}

void UI::OnDestroy() {
    if (duplicate_) return;
    if (s_inst.get() == this) s_inst.reset();
}

void UI::Start() {
    // The order matters: FontSelect chooses among the fonts FontLoad has filled, and it leaves the
    // labels alone while UIHud is null. If the touch template is missing, gTouchObj keeps its
    // value, and an empty one makes Update skip touch effects.
    if (engine::Transform* child = transform()->Find("UIChild")) UIChild = child->gameObject();
    UIHud = UIChild;
    if (engine::Templates::Has(kTouchEffectPath)) gTouchObj = std::string(kTouchEffectPath);
    FontLoad();
    FontSelect();
}

void UI::Update() {
    using engine::Input;
    // Mouse and touch are joined with "or", so a press reported as both still gives one effect.
    // Where there is a touch, its position wins over the mouse's.
    const bool down = Input::GetMouseButtonDown(0) ||
                      (Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began);
    if (!down || !Touch_camera || gTouchObj.empty()) return;
    const engine::Vector3 pointer =
        Input::touchCount() > 0
            ? engine::Vector3(Input::GetTouch(0).position.x, Input::GetTouch(0).position.y, 0.0f)
            : Input::mousePosition();
    // The z value is the distance from the camera used by ScreenToWorldPoint. A press at (640,
    // 360) becomes (640, 360, 2), which lies inside the camera's clip range of -10 to 10.
    _touchPosition = engine::Vector3(pointer.x, pointer.y, 2.0f);
    engine::GameObject* fx = engine::Object::Instantiate(gTouchObj);
    if (!fx) return;
    fx->transform()->set_position(Touch_camera->ScreenToWorldPoint(_touchPosition));
    gTouch = fx;
}

// ---- Fonts ------------------------------------------------------------------------------------------

void UI::FontLoad() {
    struct Slot {
        engine::ui::UIFontPtr* font;
        std::string_view path;
        std::string_view label;
    };
    for (const Slot& s : {Slot{&KoFont, "Fonts/NotoSansCJKsc-Bold", "Ko Font : "},
                          Slot{&ThaiFont, "Fonts/NotoSansThai-Bold", "Thai Font : "},
                          Slot{&JpFont, "Fonts/NotoSansCJKjp-Bold", "Jp Font : "}}) {
        // The fonts are static and outlive a single root, so a filled slot is not loaded again. A
        // load that failed leaves its slot null and is retried on the next call.
        if (*s.font) continue;
        *s.font = Fonts::LoadBuiltIn(s.path);
        if (*s.font) Debug::Log(std::string(s.label) + (*s.font)->name, DLogType::Log);
    }
}

void UI::FontSelect() {
    // Every language other than Japanese and Thai ends up with KoFont. 42 stands in when no choice
    // has been stored.
    const int32_t language = CFunc::GetLocalMemoryInt("UserLanguage", 42);
    if (language == static_cast<int32_t>(engine::SystemLanguage::Japanese))
        SelectFont = JpFont;
    else if (language == static_cast<int32_t>(engine::SystemLanguage::Thai))
        SelectFont = ThaiFont;
    else
        SelectFont = KoFont;
    // SelectFont is already assigned here; leaving early skips only the change to the existing
    // labels.
    if (!SelectFont || !UIHud) return;
    Fonts::ApplyBelowChildren(*gameObject(), SelectFont);
}

// ---- Clearing ----------------------------------------------------------------------------------------

void UI::DeleteUIHud() {
    if (engine::GameObject* hud = CFunc::Scene.UIHUD.get()) {
        Debug::Log("DeleteUIHud", DLogType::Log);
        // Destroyed at once rather than at the end of the frame, and the anchor is emptied, so
        // code running later in the same frame does not pick up the old HUD.
        engine::Object::DestroyImmediate(hud);
        CFunc::Scene.UIHUD.reset();
    }
}

void UI::DeleteUIChild() {
    if (UIChild) DestroyChildrenOf(UIChild.get());
}

void UI::DeleteChild() {
    // Has the same result as DeleteUIChild, because the helper itself accepts null.
    DestroyChildrenOf(UIChild.get());
}

void UI::DeleteUIBoxDirectionChild() {
    DestroyChildrenOf(CFunc::Scene.UIBoxDirection.get());
}

void UI::DeleteUITutorialTRChild() {
    DestroyChildrenOf(CFunc::Scene.UITutorialTR.get());
}

// ---- Per-scene set-up ------------------------------------------------------------------------------------

void UI::UISetting(EUtil::SceneType eType) {
    using ST = EUtil::SceneType;
    // Every scene starts from one baseline: battle HUD hidden, scene HUD shown, touch camera and
    // multi-touch off. The cases below state only their differences, so a type without a case
    // keeps the baseline. Room, for example, turns multi-touch and the touch camera on and hides
    // the HUD.
    const Neighbours& n = neighbours();
    Debug::Log("UISetting Start~! " + std::string(base::EnumName(eType)), DLogType::Log);
    SceneUI::UIHUDBattleSetActive(false);
    Show(CFunc::Scene.UIHUD, true);
    auto touchCamera = [this](bool on) {
        // Switches the camera's whole object, matching the way BuildUIRoot turned it off.
        if (engine::Camera* cam = Touch_camera.get()) cam->gameObject()->SetActive(on);
    };
    touchCamera(false);
    engine::Input::set_multiTouchEnabled(false);

    switch (eType) {
        case ST::Loading:
        case ST::MiniGame:
            touchCamera(true);
            break;
        case ST::Title:
            if (n.titleSetActive) n.titleSetActive(true);
            touchCamera(true);
            break;
        case ST::Lobby:
            if (UIFrameworkHooks::IsTutorial()) {
                Debug::Log("UISetting Start :: Tuto EUtil.SceneType.Lobby 01", DLogType::Log);
                // This branch leaves the touch camera off and does not touch UIChild; what the
                // tutorial lobby shows is up to the tutorialLobbyShown hook.
                TutorialLobbySet();
                Debug::Log("UISetting Start :: Tuto EUtil.SceneType.Lobby 02", DLogType::Log);
            } else {
                Debug::Log("UISetting Start :: EUtil.SceneType.Lobby 01", DLogType::Log);
                if (n.titleSetActive) n.titleSetActive(false);
                SceneUI::UIChildSetActive(true);
                touchCamera(true);
                Debug::Log("UISetting Start :: EUtil.SceneType.Lobby 04", DLogType::Log);
            }
            // Locks and red dots are refreshed after either branch, so the tutorial lobby gets
            // them too.
            if (n.lobbyLocksApply) n.lobbyLocksApply();
            RedDot_Check();
            Debug::Log("UISetting Start :: EUtil.SceneType.Lobby 05", DLogType::Log);
            break;
        case ST::BattleZone:
            if (n.battleStartUISetting) n.battleStartUISetting();
            break;
        case ST::FreeBattleZone:
        case ST::CutScene:
            if (n.sceneBgmPlay) n.sceneBgmPlay();
            break;
        case ST::Room:
            engine::Input::set_multiTouchEnabled(true);
            Show(CFunc::Scene.UIHUD, false);
            touchCamera(true);
            break;
        case ST::Request:
            Show(CFunc::Scene.UIHUD, false);
            break;
        default:
            break;
    }
}

void UI::TutorialLobbySet() {
    const Neighbours& n = neighbours();
    // The title is hidden before the checks, so that happens even when the scene is not a tutorial
    // lobby. The hook runs only when both conditions hold at the time of the call.
    if (n.titleSetActive) n.titleSetActive(false);
    if (UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::Lobby && UIFrameworkHooks::IsTutorial()) {
        if (n.tutorialLobbyShown) n.tutorialLobbyShown();
    }
}

void UI::RedDot_Check() {
    if (neighbours().missionRedDot) neighbours().missionRedDot();
}

engine::Routine UI::FadeInFinishedUISetting() {
    if (CFunc::Link.IsFadeInFinished) co_return;
    Debug::Log("UISetting FadeInFinishedUISetting : " +
                   std::string(base::EnumName(UIFrameworkHooks::CurrentSceneType())),
               DLogType::Log);
    // Set before the wait, so a second call during the 0.6 seconds ends at the test above and the
    // background is not switched twice. This routine never clears the flag.
    CFunc::Link.IsFadeInFinished = true;
    co_await engine::WaitForSeconds{0.6};
    if (neighbours().lobbyUIBackground)
        neighbours().lobbyUIBackground(false);
    else
        CFunc::SetLobbyUIBackground(false);
}

// ---- Cameras ----------------------------------------------------------------------------------------------

void UI::SetCameraDepth() {
    // Raises both cameras by 2 and keeps the touch camera one step above the UI camera.
    if (engine::Camera* c = UI_Camera.get()) c->depth = 4.0f;
    if (engine::Camera* c = Touch_camera.get()) c->depth = 5.0f;
}

void UI::ResetCameraDepth() {
    // These are the depths BuildUIRoot gave the two cameras, so a change there belongs here as
    // well.
    if (engine::Camera* c = UI_Camera.get()) c->depth = 2.0f;
    if (engine::Camera* c = Touch_camera.get()) c->depth = 3.0f;
}

// ---- Fades
// ---------------------------------------------------------------------------------------------------

engine::Routine UI::Fade(float time, engine::Color startColor, engine::Color endColor) {
    if (!tex_FadeScreen || !obj_FadeScreen) co_return;
    // The cover stays active when the routine ends; only FadeOut hides it again.
    obj_FadeScreen->SetActive(true);
    tex_FadeScreen->set_color(startColor);
    float elapsed = 0.0f;
    // The fade is cut into steps of a hundredth of its time: 2 seconds gives waits of 0.02. A time
    // of zero or less gives no wait and jumps to the end colour in the first pass.
    const double step = time > 0.0f ? static_cast<double>(time) / 100.0 : 0.0;
    // The cover is tested again on each pass because it may be destroyed while the routine waits.
    // If the start and end colours are equal, the loop does not run at all.
    while (tex_FadeScreen && tex_FadeScreen->color() != endColor) {
        elapsed += engine::Time::deltaTime();
        const float t = time > 0.0f ? std::min(elapsed / time, 1.0f) : 1.0f;
        // With time 2 and elapsed 0.5, t is 0.25. At t = 1 the end colour itself is assigned,
        // because a rounding difference in an interpolated value would keep the loop's comparison
        // from ever matching.
        tex_FadeScreen->set_color(t >= 1.0f ? endColor : engine::Color::Lerp(startColor, endColor, t));
        co_await engine::WaitForSeconds{step};
    }
}

engine::Coroutine UI::StartFade(float time, engine::Color startColor, engine::Color endColor) {
    // Two fades running together would overwrite each other's colour, so the earlier one is
    // stopped. The handle is returned so that a caller can wait for its own fade and later tell
    // whether it is still the current one.
    if (FadeCorutine) StopCoroutine(FadeCorutine);
    FadeCorutine = StartCoroutine(Fade(time, startColor, endColor));
    return FadeCorutine;
}

engine::Routine UI::FadeIn(float time) {
    if (engine::GameObject* cover = obj_FadeScreen.get()) engine::ui::UITools::SetLayer(cover, kFadeLayer);
    // "In" refers to the cover: it goes from clear to black and stays up, hiding the scene until a
    // FadeOut.
    engine::Coroutine mine = StartFade(time, engine::Color::clear(), engine::Color::black());
    co_await mine;
}

engine::Routine UI::FadeOut(float time) {
    engine::Coroutine mine = StartFade(time, engine::Color::black(), engine::Color::clear());
    co_await mine;
    // A fade-in that took over meanwhile keeps the cover up.
    if (!(FadeCorutine == mine)) co_return;
    if (engine::GameObject* cover = obj_FadeScreen.get()) cover->SetActive(false);
}

// ---- Reward fly-ins
// -------------------------------------------------------------------------------------------

engine::GameObject* UI::SpawnFlyIn(std::string_view templateName) {
    // Common first step of the reward effects. An unresolved template or a failed instantiation
    // gives null, and callers then skip the rest. Attaching sets the local position to 0, so the
    // callers set the scale and hand over positions afterwards.
    const std::string resolved = UIFrameworkHooks::ResolveTemplate("direction", templateName);
    if (resolved.empty()) return nullptr;
    engine::GameObject* fx = UIPopupBase_::InstantiateNamed(resolved, templateName);
    if (fx) SceneUI::UIChildAttach(fx);
    return fx;
}

void UI::GetFlyStar(engine::Vector3 vStartPos) {
    // Reuses the coin effect; only the UnitSkill type passed to the hook tells it apart from a
    // coin.
    engine::GameObject* fx = SpawnFlyIn("fx_GetCoin");
    if (!fx) return;
    fx->transform()->set_localScale(engine::Vector3::one());
    if (const auto& setup = neighbours().flyInSetup)
        setup(fx, EUtil::GetUIType::UnitSkill, vStartPos, kRootUILayer);
}

void UI::GetJ(EUtil::GetUIType gType, GameMode eGameMode) {
    (void)eGameMode;
    using G = EUtil::GetUIType;
    std::string_view name;
    switch (gType) {
        case G::Box:
            name = "fx_GetBox";
            break;
        case G::Coin:
            name = "fx_GetCoin";
            break;
        case G::Exp:
            name = "fx_GetExp";
            break;
        case G::Gem:
            name = "fx_GetGem";
            break;
        case G::Medal:
            name = "fx_GetMedal";
            break;
        case G::Money:
            name = "fx_GetMoney";
            break;
        default:
            // A type without an effect leaves before anything is spawned, so RewardIndex does not
            // move either.
            return;
    }
    engine::GameObject* fx = SpawnFlyIn(name);
    if (!fx) return;
    fx->transform()->set_localScale(engine::Vector3::one());
    // Gives successive rewards different start points. The index is raised before use, so 3
    // becomes 4 and point 4 is asked for. It stops at 8, and all later rewards then share that
    // point.
    RewardIndex = std::min(RewardIndex + 1, 8);
    const Neighbours& n = neighbours();
    const std::optional<engine::Vector3> start =
        n.lobbyRewardPoint ? n.lobbyRewardPoint(RewardIndex) : std::nullopt;
    if (n.flyInSetup) n.flyInSetup(fx, gType, start.value_or(engine::Vector3::zero()), kRootUILayer);
}

void UI::GetJInven(EUtil::GetUIType gType, int32_t uID, EUtil::UIRewardStartType sType, GameMode eGameMode) {
    (void)gType;
    (void)eGameMode;
    std::string_view name;
    engine::Vector3 autoOffset;
    // Only these two items have a fly-in; other ids are ignored. Their offsets lie 0.6 apart in x,
    // so in auto battle the two effects do not share one offset; for other start types the offset
    // is zero.
    if (uID == 7100001) {
        name = "fx_GetEUpGrade01";
        autoOffset = engine::Vector3(-0.2f, 0.5f, 0.0f);
    } else if (uID == 7100002) {
        name = "fx_GetEUpGrade02";
        autoOffset = engine::Vector3(0.4f, 0.5f, 0.0f);
    } else {
        return;
    }
    engine::GameObject* fx = SpawnFlyIn(name);
    if (!fx) return;
    fx->transform()->set_localScale(vUpgradeItemSize);
    const bool autoBattle = sType == EUtil::UIRewardStartType::AutoBattleReward;
    const Neighbours& n = neighbours();
    const std::optional<engine::Vector3> target =
        n.lobbyUpgradeTarget ? n.lobbyUpgradeTarget(autoBattle) : std::nullopt;
    if (n.objFlyInSetup)
        n.objFlyInSetup(fx, autoBattle ? autoOffset : engine::Vector3::zero(), sType,
                        target.value_or(engine::Vector3::zero()), kRootUILayer, false);
}

void UI::GetJEquipInven(int32_t equipID, EUtil::UIRewardStartType sType, GameMode eGameMode) {
    (void)eGameMode;
    engine::GameObject* fx = SpawnFlyIn("fx_GetItem");
    if (!fx) return;
    fx->transform()->set_localScale(engine::Vector3::one());
    const Neighbours& n = neighbours();
    // The icon is filled before the effect is handed to objFlyInSetup, so it already shows the
    // right item by then.
    if (n.equipIconFill) n.equipIconFill(fx, equipID);
    const bool autoBattle = sType == EUtil::UIRewardStartType::AutoBattleReward;
    const std::optional<engine::Vector3> target =
        n.lobbyUpgradeTarget ? n.lobbyUpgradeTarget(autoBattle) : std::nullopt;
    if (n.objFlyInSetup)
        n.objFlyInSetup(fx, engine::Vector3::zero(), sType, target.value_or(engine::Vector3::zero()),
                        kRootUILayer, true);
}

// ---- Battle unit tags
// ---------------------------------------------------------------------------------------------

UITag* UI::Tags() const {
    // Looked up on each call rather than kept, so a missing tag node simply gives null.
    engine::GameObject* node = tUITag.get();
    return node ? node->GetComponent<UITag>() : nullptr;
}

engine::GameObject* UI::AddUITag(std::string_view unitCanvasPath,
                                 const std::function<void(engine::GameObject* icon)>& bindUnit) {
    engine::GameObject* node = tUITag.get();
    if (!node) return nullptr;
    const std::string resolved = UIFrameworkHooks::ResolveTemplate("battle", "UI_Icon_Char");
    engine::GameObject* icon = UIPopupBase_::InstantiateNamed(resolved, unitCanvasPath);
    if (!icon) return nullptr;
    icon->transform()->SetParent(node->transform(), false);
    icon->transform()->set_localPosition(engine::Vector3::zero());
    icon->transform()->set_localScale(engine::Vector3::one());
    // bindUnit is outside code and may destroy the icon. The reference notices that where the raw
    // pointer would dangle; such an icon is neither listed nor returned.
    engine::Ref<engine::GameObject> ref(icon);
    if (bindUnit) bindUnit(icon);
    if (!ref) return nullptr;
    if (UITag* tags = Tags()) tags->TagList.emplace_back(icon);
    return icon;
}

void UI::DeleteUnitUITag(std::string_view name) {
    engine::GameObject* node = tUITag.get();
    if (!node) return;
    engine::Transform* t = node->transform()->Find(name);
    if (!t) return;
    // The hook runs before Destroy, while the icon is still whole. The TagList entry is not
    // removed here; the methods that walk the list skip entries whose object is gone.
    if (const auto& del = neighbours().unitIconDelete) del(t->gameObject());
    engine::Object::Destroy(t->gameObject());
}

void UI::AllDeleteUnitUITag() {
    if (engine::GameObject* node = tUITag.get()) DestroyChildrenOf(node);
    engine::Component* canvas = SceneUI::GetCanvas();
    // Without a canvas the method ends here, with the icons already cleared and CardList left as
    // it was.
    if (!canvas) return;
    engine::Transform* ct = canvas->transform();
    // Matches are collected first because DestroyImmediate shortens the child list at once, and
    // destroying inside the index loop would skip the next sibling. Without the isCanvasUnitInfo
    // hook nothing is collected.
    std::vector<engine::Ref<engine::GameObject>> unitInfos;
    const auto& isUnitInfo = neighbours().isCanvasUnitInfo;
    for (int32_t i = 0; i < ct->childCount(); ++i) {
        engine::GameObject* child = ct->GetChild(i)->gameObject();
        if (isUnitInfo && isUnitInfo(child)) unitInfos.emplace_back(child);
    }
    for (auto& r : unitInfos)
        if (engine::GameObject* g = r.get()) engine::Object::DestroyImmediate(g);
    if (UITag* tags = Tags()) tags->CardList.clear();
}

void UI::DeleteCanvasChTag(std::string_view name) {
    engine::Component* canvas = SceneUI::GetCanvas();
    if (!canvas) return;
    engine::Transform* ct = canvas->transform();
    for (int32_t i = 0; i < ct->childCount(); ++i) {
        engine::GameObject* child = ct->GetChild(i)->gameObject();
        if (child->name() == name) {
            engine::Object::Destroy(child);
            // Stops at the first match, so a second child of the same name would stay.
            return;
        }
    }
}

void UI::UICanvasSort(std::string_view name) {
    UITag* tags = Tags();
    if (!tags) return;
    for (const auto& card : tags->CardList) {
        if (engine::GameObject* g = card.get()) g->transform()->SetSiblingIndex(g->name() == name ? 10 : 1);
    }
}

engine::Vector3 UI::GetUnitTagPosition(std::string_view name) {
    if (UITag* tags = Tags()) {
        for (const auto& icon : tags->TagList) {
            if (engine::GameObject* g = icon.get(); g && g->name() == name) return g->transform()->position();
        }
    }
    // Zero also stands for "not found", so a caller cannot tell a missing icon from one at the
    // origin.
    return engine::Vector3::zero();
}

void UI::UnitUITagVisible(std::string_view name, bool isVisible) {
    UITag* tags = Tags();
    if (!tags) return;
    for (auto* list : {&tags->TagList, &tags->CardList}) {
        for (const auto& entry : *list) {
            if (engine::GameObject* g = entry.get(); g && g->name() == name) {
                g->SetActive(isVisible);
                // Leaves only the inner loop: the first match in TagList and the first in CardList
                // are both switched, but no further entries of the same name.
                break;
            }
        }
    }
}

void UI::UIBattleReset() {
    const Neighbours& n = neighbours();
    if (n.battleCardReset) n.battleCardReset();
    DestroyChildrenOf(CFunc::Scene.UIHUDBattleTextList.get());
    if (engine::GameObject* first = CFunc::Scene.UIHUDBattleFirstLabel.get()) {
        // The label is emptied rather than destroyed, so its anchor stays usable for the next
        // battle.
        if (auto* label = first->GetComponent<engine::ui::UILabel>()) label->set_text("");
    }
    if (n.battleDamageRoot) DestroyChildrenOf(n.battleDamageRoot());
}

void UI::UILobbyNewMarkSetting() {
    const Neighbours& n = neighbours();
    // Leaving here also skips the store below, so a new season is not used up while nothing can
    // show its mark.
    if (!n.rankNewMark) return;
    const int32_t season = n.arenaSeasonId ? n.arenaSeasonId() : 0;
    // With 3 stored and season 4 running, the mark follows the menu state and 4 is stored. The
    // next call compares 4 with 4 and clears the mark. The season is stored even if the menu is
    // closed.
    if (CFunc::GetLocalMemoryInt("RankNewMark", 0) < season) {
        n.rankNewMark(n.rankingMenuOpen && n.rankingMenuOpen());
        CFunc::SetLocalMemoryInt("RankNewMark", season);
    } else {
        n.rankNewMark(false);
    }
}

// ---- Further operations
// ----------------------------------------------------------------------------------------

void UI::SetNightPushIds(int32_t pushId, int32_t nTime) {
    const auto when = std::chrono::system_clock::now() + std::chrono::seconds(nTime);
    const std::time_t tt = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&tt, &local);
    // Both ends are included, by whole hours: 21:59 still counts as day, 22:00 and 09:59 do not. A
    // push set at 20:30 for 3600 seconds later falls at 21:30 and stores 1; set at 21:30 it falls
    // at 22:30 and stores 0.
    const bool day = local.tm_hour >= 10 && local.tm_hour <= 21;
    CFunc::SetLocalMemoryInt(base::CsFormat::Format("NightPush_{0}", pushId), day ? 1 : 0);
}

void UI::ImDone() {
    SceneUI::LobbyMainZoomSetActive(true, true);
    gameObject()->SetActive(false);
    CFunc::Link.IsUINotTouch = false;
    // Removes just the tween component, not the object carrying it. Destroy may take effect later
    // in the frame, so the anchor is emptied right after.
    if (engine::Component* tween = CFunc::Scene.tweenAlpha.get()) engine::Object::Destroy(tween);
    CFunc::Scene.tweenAlpha.reset();
}

engine::TexturePtr UI::LoadTexture(std::string_view category, std::string_view name) {
    // This also catches the empty name that Util's Entry returns for a number outside its table,
    // which so becomes a null texture.
    if (name.empty()) return nullptr;
    // When the hook is set its answer is final; a null from it does not fall through to the
    // loader.
    if (const auto& hook = neighbours().loadTexture) return hook(category, name);
    // Nothing is drawn on this platform: a texture is its asset's name.
    GameAssetPtr asset = ResourceLoader::Load(category, name);
    if (!asset) return nullptr;
    auto texture = std::make_shared<engine::Texture>();
    texture->name = asset->name.empty() ? std::string(name) : asset->name;
    return texture;
}

// ---- Util::UI
// ----------------------------------------------------------------------------------------------------

namespace Util {

void UI::DestoryChildren(engine::Transform* node) {
    if (!node) return;
    // Works in two passes: schedule every child for destruction, then detach those that still
    // exist. Detaching empties the node at once, so a caller can refill it in the same frame
    // without the old children being counted.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (int32_t i = node->childCount() - 1; i >= 0; --i)
        children.emplace_back(node->GetChild(i)->gameObject());
    for (auto& c : children)
        if (engine::GameObject* g = c.get()) engine::Object::Destroy(g);
    for (auto& c : children)
        if (engine::GameObject* g = c.get()) g->transform()->SetParent(nullptr, false);
}

void UI::DestoryChildrenForCashing(engine::Transform* node,
                                   std::vector<engine::Ref<engine::GameObject>>& list) {
    // Destroys nothing itself: it appends the current children to the list, which is not cleared
    // first. DestoryObj can remove them later, for instance once new content stands in their
    // place.
    if (!node) return;
    for (int32_t i = 0; i < node->childCount(); ++i) list.emplace_back(node->GetChild(i)->gameObject());
}

void UI::DestoryObj(std::vector<engine::Ref<engine::GameObject>>& list) {
    // Entries whose object is already gone are skipped. The list keeps its entries, so a caller
    // that reuses it has to clear it.
    for (auto& r : list) {
        if (engine::GameObject* g = r.get()) {
            g->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(g);
        }
    }
}

namespace {

template <size_t N>
std::string_view Entry(const std::array<std::string_view, N>& table, int32_t num,
                       std::string_view tableName) {
    // For a table of 5, numbers 0 to 4 are valid; -1 or 5 logs an error and gives an empty view,
    // which the sound getters return as an empty string.
    if (num < 0 || static_cast<size_t>(num) >= N) {
        Debug::LogError("Util.UI." + std::string(tableName) + ": no entry " + std::to_string(num));
        return {};
    }
    return table[static_cast<size_t>(num)];
}

}  // namespace

engine::TexturePtr UI::GetUserIcon(int32_t num) {
    // The leading :: is needed because inside Util the plain name UI means Util::UI, not the root
    // class.
    return ::UI::LoadTexture("image", Entry(icons, num, "icons"));
}
engine::TexturePtr UI::GetArenaIcon(int32_t num) {
    return ::UI::LoadTexture("icon", Entry(Arenaicons, num, "Arenaicons"));
}
engine::TexturePtr UI::GetEmoticon(int32_t num) {
    return ::UI::LoadTexture("icon", Entry(Emotionicons, num, "Emotionicons"));
}
engine::TexturePtr UI::GetEmoticon(std::string_view resourcePath) {
    return ::UI::LoadTexture("icon", resourcePath);
}
std::string UI::GetEmoticonSound(int32_t num) {
    return std::string(Entry(EmotionSounds, num, "EmotionSounds"));
}
std::string UI::GetTitleSound(int32_t num) {
    return std::string(Entry(TitleSounds, num, "TitleSounds"));
}
std::string UI::GetTitleBtnSound(int32_t num) {
    return std::string(Entry(TitleBtnSounds, num, "TitleBtnSounds"));
}

}  // namespace Util

// Holds the hooks that the methods above test and call; a new member of Neighbours has to be named
// here as well to be part of the set.
TOV_HOOK_STRUCT("UI::Neighbours", UI::neighbours(),
                titleSetActive, battleStartUISetting, sceneBgmPlay, tutorialLobbyShown,
                lobbyLocksApply, missionRedDot, lobbyUIBackground, loadTexture, lobbyRewardPoint,
                lobbyUpgradeTarget, flyInSetup, objFlyInSetup, equipIconFill, unitIconDelete,
                isCanvasUnitInfo, battleCardReset, battleDamageRoot, arenaSeasonId,
                rankingMenuOpen, rankNewMark);
