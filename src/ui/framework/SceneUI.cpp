// SceneUI: camera, HUD and UI-attach operations.
#include "ui/framework/SceneUI.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_ScreenFlags.h"
#include "enums/BattleClientEnums.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/Bloom.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/InitSetting.h"
#include "ui/widgets/ClippedModel.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Both touch tests use this length, so a collider more than 200 units along the ray does not
// count.
constexpr float kTouchRayLength = 200.0f;
// 0x20000 + 0x8000 + 0x200 gives bits 17, 15 and 9; a collider on another layer is ignored by
// GetBlockTouch.
constexpr int32_t kBlockTouchMask = 0x28200;  // layers 9, 15 and 17
constexpr int32_t kSceneUILayer = 5;

// The remembered object, else the active scene object of that name (remembered when found).
GameObject* Lazy(Ref<GameObject>& slot, std::string_view name) {
    // The slot matters beyond speed: the search by name misses inactive objects, so one that was
    // hidden can be switched on again only through the remembered handle. A failed search leaves
    // the slot empty and is repeated on the next call.
    if (GameObject* g = slot.get()) return g;
    GameObject* found = GameObject::Find(name);
    if (found) slot = found;
    return found;
}

// A child of the UI root by name, remembered in slot while the root exists.
GameObject* RootChild(Ref<GameObject>& slot, std::string_view name) {
    // The slot is weak: when the child goes down with its root it reads null, and the child is
    // looked up again under the new root.
    if (GameObject* g = slot.get()) return g;
    UI* root = UI::Inst();
    if (!root) return nullptr;
    engine::Transform* t = root->transform()->Find(name);
    if (!t) return nullptr;
    slot = t->gameObject();
    return slot.get();
}

// Resets the position and leaves the object's own local rotation and scale alone, whereas
// TransformAttach resets all three. If either side is missing, obj stays where it was.
void ParentAtZero(GameObject* obj, GameObject* parent) {
    if (!obj || !parent) return;
    obj->transform()->SetParent(parent->transform(), false);
    obj->transform()->set_localPosition(engine::Vector3::zero());
}

// The battle's shaking camera rig ("Main CameraShake").
GameObject* CameraShakeRig() {
    return Lazy(CFunc::Scene.CamMainShake, "Main CameraShake");
}

// The name test is a case-sensitive substring match: "Main" accepts "Main Camera" but not "main".
// Cameras that are disabled or on inactive objects are passed over, so the answer can change after
// ChangeMainCamera and should be asked for again rather than kept.
engine::Camera* FirstActiveCameraNamed(std::string_view part) {
    GameObject* rig = CameraShakeRig();
    if (!rig) return nullptr;
    for (engine::Camera* cam : rig->GetComponentsInChildren<engine::Camera>(false)) {
        if (cam->isActiveAndEnabled() && cam->name().find(part) != std::string::npos) return cam;
    }
    return nullptr;
}

// Visits a parent before its children, inactive nodes included, but not t itself. The child count
// is read again at each step, so visit must not add, remove or reorder nodes.
void ForEachDescendant(engine::Transform* t, const std::function<void(engine::Transform*)>& visit) {
    for (int32_t i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        visit(child);
        ForEachDescendant(child, visit);
    }
}

// Returns null when the template does not resolve or cannot be instantiated; Scene.UIHUD then
// keeps its earlier value. Callers that go on to look up child nodes test for this first.
GameObject* CreateHud(std::string_view templateName) {
    const std::string resolved = UIFrameworkHooks::ResolveTemplate("ui", templateName);
    if (resolved.empty()) {
        Debug::LogError("CreateUIHUD: no template " + std::string(templateName));
        return nullptr;
    }
    GameObject* hud = engine::Object::Instantiate(resolved);
    if (!hud) return nullptr;
    // The instance takes the template's name because later lookups go by path:
    // UIHUDBattleSetActive searches for "HUD/UIBattle" under the root.
    hud->set_name(std::string(templateName));
    // Without a UI root the HUD is still created and remembered, but has no parent.
    if (UI* root = UI::Inst()) hud->transform()->SetParent(root->transform(), false);
    CFunc::Scene.UIHUD = hud;
    // Position and scale are relative to the parent, so they are set once the parent is in place.
    hud->transform()->set_localPosition(engine::Vector3::zero());
    hud->transform()->set_localScale(engine::Vector3::one());
    return hud;
}

}  // namespace

// ---- Lazy lookups ------------------------------------------------------------------------------------

engine::Component* SceneUI::GetCanvas() {
    if (engine::Component* c = CFunc::Scene.cCan.get()) return c;
    GameObject* go = GameObject::Find("Canvas");
    if (!go) return nullptr;
    // The slot holds the object's transform, not a canvas component, so what the caller gets as a
    // Component is a Transform.
    CFunc::Scene.cCan = go->transform();
    return go->transform();
}

GameObject* SceneUI::UICamera() {
    return Lazy(CFunc::Scene.CamUI, "UICamera");
}
GameObject* SceneUI::MainCamera() {
    return Lazy(CFunc::Scene.CamMain, "Main Camera");
}
GameObject* SceneUI::CharCamera() {
    return Lazy(CFunc::Scene.CamChar, "Char Camera");
}
GameObject* SceneUI::GetBGEffect() {
    return Lazy(CFunc::Scene.Bg_Effect, "Bg_Effect");
}

TovGameOption* SceneUI::GetGameOpt() {
    if (TovGameOption* o = CFunc::Scene.fOpt.get()) return o;
    GameObject* go = GameObject::Find("GameOption");
    if (!go) return nullptr;
    // If the object lacks the component, the slot stays null and the next call searches again.
    CFunc::Scene.fOpt = go->GetComponent<TovGameOption>();
    return CFunc::Scene.fOpt.get();
}

GameObject* SceneUI::GetCameraNode() {
    return Lazy(CFunc::Scene.CameraNode, "Camera_Node");
}
GameObject* SceneUI::GetMyLeaderPoint() {
    return Lazy(CFunc::Scene.LeaderSkillPoint_Mine, "LeaderSkillPoint_Mine");
}
GameObject* SceneUI::GetEnemyLeaderPoint() {
    return Lazy(CFunc::Scene.LeaderSkillPoint_Enermy, "LeaderSkillPoint_Enermy");
}
GameObject* SceneUI::GetCenterFxPoint() {
    return Lazy(CFunc::Scene.FxPoint_Center, "Fx_Point_Center");
}

engine::Camera* SceneUI::GetCurrentBattleMainCamera() {
    return FirstActiveCameraNamed("Main");
}
engine::Camera* SceneUI::EffectCamera1() {
    return FirstActiveCameraNamed("Effect");
}
// Goes through the scenes depth first and returns the first Bloom on an active object tagged
// MainCamera; a tagged object without one does not end the search. The result is not remembered,
// so a caller that needs it often pays for the walk each time.
engine::Bloom* SceneUI::IngameBloom() {
    for (int32_t i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            if (!root->activeSelf()) continue;
            std::vector<engine::Transform*> nodes{root->transform()};
            while (!nodes.empty()) {
                engine::Transform* t = nodes.back();
                nodes.pop_back();
                GameObject* go = t->gameObject();
                // Skipping here drops the whole sub-tree, because the node's children have not
                // been pushed yet.
                if (!go->activeSelf()) continue;
                if (go->CompareTag("MainCamera"))
                    if (auto* bloom = go->GetComponent<engine::Bloom>()) return bloom;
                // Pushed last to first so that child 0 is popped first: with children A, B and C,
                // A and its descendants are tested before B, and B's before C.
                for (int32_t c = t->childCount() - 1; c >= 0; --c) nodes.push_back(t->GetChild(c));
            }
        }
    return nullptr;
}
UI* SceneUI::GetUI() {
    return UI::Inst();
}

// ---- Attaching ------------------------------------------------------------------------------------------

void SceneUI::UIAttach(GameObject* obj) {
    if (UI* root = UI::Inst()) ParentAtZero(obj, root->gameObject());
}

void SceneUI::UIChildAttach(GameObject* obj) {
    ParentAtZero(obj, RootChild(CFunc::Scene.UIChild, "UIChild"));
}

void SceneUI::UIBoxDirectionAttach(GameObject* obj) {
    ParentAtZero(obj, RootChild(CFunc::Scene.UIBoxDirection, "UIBoxDirection"));
}

void SceneUI::UITutorialAttach(GameObject* obj) {
    ParentAtZero(obj, RootChild(CFunc::Scene.UITutorialTR, "UITutorialTR"));
}

void SceneUI::UIBattleAttach(GameObject* obj) {
    ParentAtZero(obj, Lazy(CFunc::Scene.tUIBattle, "UI_Battle_Camera"));
}

void SceneUI::TransformAttach(engine::Transform* parent, engine::Transform* child) {
    if (!parent || !child) return;
    child->SetParent(parent, false);
    child->set_localPosition(engine::Vector3::zero());
    child->set_localRotation(engine::Quaternion::identity());
    child->set_localScale(engine::Vector3::one());
}

// ---- HUD
// ---------------------------------------------------------------------------------------------------

void SceneUI::CreateUIHUD() {
    CreateHud("HUD");
}

void SceneUI::CreateUIHUD_Lobby() {
    GameObject* hud = CreateHud("HUD_Lobby");
    if (!hud) return;
    // If the HUD has no UILobby child, the remembered lobby node is left as it was.
    if (engine::Transform* lobby = hud->transform()->Find("UILobby")) CFunc::Scene.UIHUDLobby = lobby->gameObject();
}

void SceneUI::CreateUIHUD_Battle() {
    GameObject* hud = CreateHud("HUD_Battle");
    if (!hud) return;
    UI* root = UI::Inst();
    const auto& nodesHook = UIFrameworkHooks::Get().battleHudNodes;
    if (root && nodesHook) {
        const UIFrameworkHooks::BattleHudNodes nodes = nodesHook(hud);
        // Fills empty fields only: a node already set on the root wins over the one from the new
        // HUD.
        if (!root->tUITag && nodes.uiTag) root->tUITag = nodes.uiTag;
        if (!root->tUIBattle && nodes.uiBattle) root->tUIBattle = nodes.uiBattle;
    }
    // Storing the node here spares UIHUDBattleSetActive its own search, whose path expects a HUD
    // named "HUD" rather than "HUD_Battle".
    if (engine::Transform* battle = hud->transform()->Find("UIBattle"))
        CFunc::Scene.UIHUDBattle = battle->gameObject();
}

// ---- Showing and hiding
// ---------------------------------------------------------------------------------------

void SceneUI::UIChildSetActive(bool b) {
    if (!UI::Inst()) return;
    if (GameObject* child = RootChild(CFunc::Scene.UIChild, "UIChild")) child->SetActive(b);
    // Closes an active loading popup whichever way the child is switched, so showing the child
    // dismisses it just as hiding does.
    if (UILoadingPopup::GetActive()) UILoadingPopup::SetActive(false, 30.0f, false, 0);
}

void SceneUI::UIHUDBattleSetActive(bool b) {
    UI* root = UI::Inst();
    if (!root) return;
    // Runs while no battle node is remembered. The message box's text list and first label are
    // picked up in the same step, each only if its path exists.
    if (!CFunc::Scene.UIHUDBattle) {
        if (engine::Transform* battle = root->transform()->Find("HUD/UIBattle")) {
            CFunc::Scene.UIHUDBattle = battle->gameObject();
            if (engine::Transform* list = battle->Find("MsgBox/UITextList"))
                CFunc::Scene.UIHUDBattleTextList = list->gameObject();
            if (engine::Transform* label = battle->Find("MsgBox/Label"))
                CFunc::Scene.UIHUDBattleFirstLabel = label->gameObject();
        }
    }
    if (GameObject* battle = CFunc::Scene.UIHUDBattle.get()) battle->SetActive(b);
}

void SceneUI::LobbyMainSetActive(bool b) {
    if (!UI::Inst()) return;
    // Remembering LobbyMain is what makes hiding it reversible: once it is inactive, a search by
    // name would no longer find it.
    GameObject* main = Lazy(CFunc::Scene.LobbyMain, "LobbyMain");
    if (main && !CFunc::Scene.LobbyMainCh) {
        if (engine::Transform* ch = main->transform()->Find("Char_001"))
            CFunc::Scene.LobbyMainCh = ch->gameObject();
    }
    if (main) main->SetActive(b);
}

void SceneUI::LobbyLeftSetActive(bool b) {
    if (const auto& hook = UIFrameworkHooks::Get().lobbyLeftSetActive) hook(b);
}

void SceneUI::AllCameraSetActive(bool active) {
    // The list is built before the loop starts, so all three lookups are done before the first
    // switch. Turning one camera off cannot hide another from its search.
    for (GameObject* cam : {UICamera(), MainCamera(), CharCamera()})
        if (cam) cam->SetActive(active);
}

void SceneUI::SetBGEffectActive(bool active) {
    if (GameObject* fx = GetBGEffect()) fx->SetActive(active);
}

void SceneUI::ChangeMainCamera(EUtil::IngameMainCameraType type) {
    GameObject* rig = CameraShakeRig();
    if (!rig) return;
    // The walk has to reach inactive nodes, since the camera to turn on is usually off at this
    // point. Type Camera_45 shows the node Camera_45 and type Camera_75 shows the node Camera_60;
    // another type leaves both off. A node named "Main Camera" below the rig is turned off for
    // every type.
    ForEachDescendant(rig->transform(), [type](engine::Transform* t) {
        const std::string& name = t->name();
        if (name == "Camera_45")
            t->gameObject()->SetActive(type == EUtil::IngameMainCameraType::Camera_45);
        else if (name == "Camera_60")
            t->gameObject()->SetActive(type == EUtil::IngameMainCameraType::Camera_75);
        else if (name == "Main Camera")
            t->gameObject()->SetActive(false);
    });
}

// ---- The lobby's 3D scene
// ---------------------------------------------------------------------------------------

void SceneUI::SetLobbyBattleNotBGPause(bool isCheck) {
    // Records the flag and leaves the map as it is; SetLobbyBattlePause writes the same flag and
    // also shows or hides the map.
    CFunc::Link.IsLobbyBattlePause = isCheck;
}

// Goes from the main camera to its UICamCustomRoot, on to the unit that one refers to, and to the
// InitSetting at or below it. A missing link anywhere gives null. The last search includes
// inactive objects, so a hidden model is found too.
engine::Transform* SceneUI::GetCharTransform() {
    GameObject* camera = MainCamera();
    auto* custom = camera ? camera->GetComponent<UICamCustomRoot>() : nullptr;
    GameObject* unit = custom ? custom->CameraAniUnit.get() : nullptr;
    auto* view = unit ? unit->GetComponentInChildren<InitSetting>(true) : nullptr;
    return view ? view->transform() : nullptr;
}

void SceneUI::SetLobbyBattlePause(bool isCheck) {
    CFunc::Link.IsLobbyBattlePause = isCheck;
    if (!CFunc::Scene.g3DMap) {
        // The map must be active the first time it is looked up. After that the slot reaches it
        // even while it is hidden, which is how the pause is undone.
        if (GameObject* map = GameObject::Find("Battle_3D")) {
            CFunc::Scene.g3DMap = map;
            if (!CFunc::Scene.BattleBG) {
                if (engine::Transform* bg = map->transform()->Find("ArenaBg"))
                    CFunc::Scene.BattleBG = bg->gameObject();
            }
        }
    }
    if (GameObject* map = CFunc::Scene.g3DMap.get()) map->SetActive(!CFunc::Link.IsLobbyBattlePause);
}

// Each accepted call flips IsCameraAni and moves to the other view. On the way in, the camera goes
// to MainCameraPos2, the character to its zoom pose, and the UI fades out; on the way back, both
// return to their initial places and the UI reappears at once.
void SceneUI::SetCameraAni() {
    using engine::ui::TweenAlpha;
    using engine::ui::TweenPosition;
    using engine::ui::TweenScale;
    using engine::ui::UITweener;
    // The way in ends by setting this flag, so further calls do nothing until it is cleared. This
    // keeps a second tap from reversing a move that has just begun.
    if (CFunc::Link.IsUINotTouch) return;
    // Flipped before the rig is checked, so the state changes even when there is no rig to move.
    CFunc::ScreenState.IsCameraAni = !CFunc::ScreenState.IsCameraAni;
    const auto& rigHook = UIFrameworkHooks::Get().lobbyCameraRig;
    if (!rigHook) return;
    // The rig's move time comes from LobbyMain: look it up first.
    Lazy(CFunc::Scene.LobbyMain, "LobbyMain");
    const UIFrameworkHooks::LobbyCameraRig rig = rigHook();
    if (!rig.camera || !rig.charView) return;
    constexpr float kCharMoveTime = 0.25f;
    auto move = [](GameObject* go, float time, engine::Vector3 pos, UITweener::Method method) {
        if (TweenPosition* t = TweenPosition::Begin(go, time, pos)) t->method = method;
    };
    auto scale = [](GameObject* go, float time, engine::Vector3 s, UITweener::Method method) {
        if (TweenScale* t = TweenScale::Begin(go, time, s)) t->method = method;
    };
    UI* root = UI::Inst();
    if (CFunc::ScreenState.IsCameraAni) {
        move(rig.camera, rig.moveTime, CFunc::MainCameraPos2, UITweener::Method::EaseOut);
        move(rig.charView, kCharMoveTime, CFunc::CharZoomInitPos, UITweener::Method::EaseOut);
        scale(rig.charView, kCharMoveTime, CFunc::CharZoomInitScale, UITweener::Method::EaseOut);
        if (root) {
            GameObject* rootObj = root->gameObject();
            TweenAlpha* fade = rootObj->GetComponent<TweenAlpha>();
            if (!fade) fade = rootObj->AddComponent<TweenAlpha>();
            CFunc::Scene.tweenAlpha = fade;
            fade = TweenAlpha::Begin(rootObj, 0.4f, 0.0f);
            if (fade) {
                // Set after Begin, so the fade runs from full opacity down to 0 whatever alpha the
                // UI had at the start.
                fade->from = 1.0f;
                fade->method = UITweener::Method::EaseIn;
                // The root may be destroyed before the fade ends; the weak handle then reads null
                // and ImDone is not called on a dead object.
                Ref<UI> rootRef(root);
                fade->SetOnFinished([rootRef] {
                    if (UI* r = rootRef.get()) r->ImDone();
                });
            }
        }
        CFunc::Link.IsUINotTouch = true;
    } else {
        if (root) {
            // Activating the root is not enough, because the fade on the way in ended at alpha 0;
            // the panel's alpha is put back to 1 as well.
            root->gameObject()->SetActive(true);
            if (auto* panel = root->GetComponent<engine::ui::UIPanel>()) panel->set_alpha(1.0f);
        }
        move(rig.camera, rig.moveTime, CFunc::MainCameraPos1, UITweener::Method::EaseIn);
        move(rig.charView, kCharMoveTime, CFunc::CharInitPos, UITweener::Method::EaseIn);
        scale(rig.charView, kCharMoveTime, CFunc::CharInitScale, UITweener::Method::EaseIn);
    }
}

// ---- Touch tests
// --------------------------------------------------------------------------------------------------

bool SceneUI::GetBlockTouch(engine::Camera* c, engine::Vector3 position, engine::RaycastHit& hit) {
    // hit is an output and is meaningful only when the result is true; without a camera it is not
    // written at all.
    if (!c) return false;
    return engine::Physics::Raycast(c->ScreenPointToRay(position), hit, kTouchRayLength, kBlockTouchMask);
}

// x and y are screen coordinates. The mask holds the UI layer alone, 1 << 5 = 32, so colliders on
// other layers neither count as a touch nor block one. If no camera draws that layer, the answer
// is false.
bool SceneUI::IsUITouch(float x, float y) {
    engine::Camera* cam = engine::ui::UITools::FindCameraForLayer(kSceneUILayer);
    if (!cam) return false;
    engine::RaycastHit hit;
    return engine::Physics::Raycast(cam->ScreenPointToRay(engine::Vector3(x, y, 0.0f)), hit, kTouchRayLength,
                                    1 << kSceneUILayer);
}

// ---- Shadows
// ------------------------------------------------------------------------------------------------------

void SceneUI::SetShadow(GameObject* mesh, int32_t nUIForce) {
    if (!mesh) return;
    // The shadows sit anywhere below the model's root (a model's own sub-tree holds them).
    GameObject* plain = CFunc::FindObject(mesh, "Char_Shadow");
    GameObject* ingame = CFunc::FindObject(mesh, "Char_Shadow_Ingame");
    bool showPlain = false;
    bool showIngame = false;
    // 1 forces the plain shadow in any scene. 0 goes by the active scene: on InGameMapName_A the
    // in-game shadow shows and the plain one is hidden, elsewhere the reverse. Another value, such
    // as 2, matches neither branch and hides both.
    if (nUIForce == 1) {
        showPlain = true;
    } else if (nUIForce == 0) {
        const bool battleMap = engine::SceneManager::GetActiveScene().name() == CFunc::InGameMapName_A;
        showPlain = !battleMap;
        showIngame = battleMap;
    }
    // Each node is switched on its own, so a model that has only one of the two is handled as
    // well.
    if (plain) plain->SetActive(showPlain);
    if (ingame) ingame->SetActive(showIngame);
}
