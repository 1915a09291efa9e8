// CFunc: camera, HUD and UI-attach operations.
#include <string>
#include <string_view>

#include "core/CFunc.h"
#include "core/enums/BattleClientEnums.h"
#include "diagnostics/Debug.h"
#include "diagnostics/TovGameOption.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UIPopupBase.h"

namespace {

using engine::GameObject;
using engine::Ref;

constexpr float kTouchRayLength = 200.0f;
constexpr int32_t kBlockTouchMask = 0x28200;  // layers 9, 15 and 17
constexpr int32_t kUILayer = 5;

// The remembered object, else the active scene object of that name (remembered when found).
GameObject* Lazy(Ref<GameObject>& slot, std::string_view name) {
    if (GameObject* g = slot.get()) return g;
    GameObject* found = GameObject::Find(name);
    if (found) slot = found;
    return found;
}

// A child of the UI root by name, remembered in slot while the root exists.
GameObject* RootChild(Ref<GameObject>& slot, std::string_view name) {
    if (GameObject* g = slot.get()) return g;
    UI* root = UI::Inst();
    if (!root) return nullptr;
    engine::Transform* t = root->transform()->Find(name);
    if (!t) return nullptr;
    slot = t->gameObject();
    return slot.get();
}

void ParentAtZero(GameObject* obj, GameObject* parent) {
    if (!obj || !parent) return;
    obj->transform()->SetParent(parent->transform(), false);
    obj->transform()->set_localPosition(engine::Vector3::zero());
}

// The battle's shaking camera rig ("Main CameraShake").
GameObject* CameraShakeRig() {
    return Lazy(CFunc::CamMainShake, "Main CameraShake");
}

engine::Camera* FirstActiveCameraNamed(std::string_view part) {
    GameObject* rig = CameraShakeRig();
    if (!rig) return nullptr;
    for (engine::Camera* cam : rig->GetComponentsInChildren<engine::Camera>(false)) {
        if (cam->isActiveAndEnabled() && cam->name().find(part) != std::string::npos) return cam;
    }
    return nullptr;
}

void ForEachDescendant(engine::Transform* t, const std::function<void(engine::Transform*)>& visit) {
    for (int32_t i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        visit(child);
        ForEachDescendant(child, visit);
    }
}

GameObject* CreateHud(std::string_view templateName) {
    const std::string resolved = UIFrameworkHooks::ResolveTemplate("ui", templateName);
    if (resolved.empty()) {
        Debug::LogError("CreateUIHUD: no template " + std::string(templateName));
        return nullptr;
    }
    GameObject* hud = engine::Object::Instantiate(resolved);
    if (!hud) return nullptr;
    hud->set_name(std::string(templateName));
    if (UI* root = UI::Inst()) hud->transform()->SetParent(root->transform(), false);
    CFunc::UIHUD = hud;
    hud->transform()->set_localPosition(engine::Vector3::zero());
    hud->transform()->set_localScale(engine::Vector3::one());
    return hud;
}

}  // namespace

// ---- Lazy lookups ------------------------------------------------------------------------------------

engine::Component* CFunc::GetCanvas() {
    if (engine::Component* c = cCan.get()) return c;
    GameObject* go = GameObject::Find("Canvas");
    if (!go) return nullptr;
    cCan = go->transform();
    return go->transform();
}

GameObject* CFunc::UICamera() {
    return Lazy(CamUI, "UICamera");
}
GameObject* CFunc::MainCamera() {
    return Lazy(CamMain, "Main Camera");
}
GameObject* CFunc::CharCamera() {
    return Lazy(CamChar, "Char Camera");
}
GameObject* CFunc::GetBGEffect() {
    return Lazy(Bg_Effect, "Bg_Effect");
}

TovGameOption* CFunc::GetGameOpt() {
    if (TovGameOption* o = fOpt.get()) return o;
    GameObject* go = GameObject::Find("GameOption");
    if (!go) return nullptr;
    fOpt = go->GetComponent<TovGameOption>();
    return fOpt.get();
}

GameObject* CFunc::GetCameraNode() {
    return Lazy(CameraNode, "Camera_Node");
}
GameObject* CFunc::GetMyLeaderPoint() {
    return Lazy(LeaderSkillPoint_Mine, "LeaderSkillPoint_Mine");
}
GameObject* CFunc::GetEnemyLeaderPoint() {
    return Lazy(LeaderSkillPoint_Enermy, "LeaderSkillPoint_Enermy");
}
GameObject* CFunc::GetCenterFxPoint() {
    return Lazy(FxPoint_Center, "Fx_Point_Center");
}

engine::Camera* CFunc::GetCurrentBattleMainCamera() {
    return FirstActiveCameraNamed("Main");
}
engine::Camera* CFunc::EffectCamera1() {
    return FirstActiveCameraNamed("Effect");
}
UI* CFunc::GetUI() {
    return UI::Inst();
}

// ---- Attaching ------------------------------------------------------------------------------------------

void CFunc::UIAttach(GameObject* obj) {
    if (UI* root = UI::Inst()) ParentAtZero(obj, root->gameObject());
}

void CFunc::UIChildAttach(GameObject* obj) {
    ParentAtZero(obj, RootChild(UIChild, "UIChild"));
}

void CFunc::UIBoxDirectionAttach(GameObject* obj) {
    ParentAtZero(obj, RootChild(UIBoxDirection, "UIBoxDirection"));
}

void CFunc::UITutorialAttach(GameObject* obj) {
    ParentAtZero(obj, RootChild(UITutorialTR, "UITutorialTR"));
}

void CFunc::UIBattleAttach(GameObject* obj) {
    ParentAtZero(obj, Lazy(tUIBattle, "UI_Battle_Camera"));
}

void CFunc::TransformAttach(engine::Transform* parent, engine::Transform* child) {
    if (!parent || !child) return;
    child->SetParent(parent, false);
    child->set_localPosition(engine::Vector3::zero());
    child->set_localRotation(engine::Quaternion::identity());
    child->set_localScale(engine::Vector3::one());
}

// ---- HUD
// ---------------------------------------------------------------------------------------------------

void CFunc::CreateUIHUD() {
    CreateHud("HUD");
}

void CFunc::CreateUIHUD_Lobby() {
    GameObject* hud = CreateHud("HUD_Lobby");
    if (!hud) return;
    if (engine::Transform* lobby = hud->transform()->Find("UILobby")) UIHUDLobby = lobby->gameObject();
}

void CFunc::CreateUIHUD_Battle() {
    GameObject* hud = CreateHud("HUD_Battle");
    if (!hud) return;
    UI* root = UI::Inst();
    const auto& nodesHook = UIFrameworkHooks::Get().battleHudNodes;
    if (root && nodesHook) {
        const UIFrameworkHooks::BattleHudNodes nodes = nodesHook(hud);
        if (!root->tUITag && nodes.uiTag) root->tUITag = nodes.uiTag;
        if (!root->tUIBattle && nodes.uiBattle) root->tUIBattle = nodes.uiBattle;
    }
    if (engine::Transform* battle = hud->transform()->Find("UIBattle")) UIHUDBattle = battle->gameObject();
}

// ---- Showing and hiding
// ---------------------------------------------------------------------------------------

void CFunc::UIChildSetActive(bool b) {
    if (!UI::Inst()) return;
    if (GameObject* child = RootChild(UIChild, "UIChild")) child->SetActive(b);
    if (UILoadingPopup::GetActive()) UILoadingPopup::SetActive(false, 30.0f, false, 0);
}

void CFunc::UIHUDBattleSetActive(bool b) {
    UI* root = UI::Inst();
    if (!root) return;
    if (!UIHUDBattle) {
        if (engine::Transform* battle = root->transform()->Find("HUD/UIBattle")) {
            UIHUDBattle = battle->gameObject();
            if (engine::Transform* list = battle->Find("MsgBox/UITextList"))
                UIHUDBattleTextList = list->gameObject();
            if (engine::Transform* label = battle->Find("MsgBox/Label"))
                UIHUDBattleFirstLabel = label->gameObject();
        }
    }
    if (GameObject* battle = UIHUDBattle.get()) battle->SetActive(b);
}

void CFunc::LobbyMainSetActive(bool b) {
    if (!UI::Inst()) return;
    GameObject* main = Lazy(LobbyMain, "LobbyMain");
    if (main && !LobbyMainCh) {
        if (engine::Transform* ch = main->transform()->Find("Char_001")) LobbyMainCh = ch->gameObject();
    }
    if (main) main->SetActive(b);
}

void CFunc::LobbyLeftSetActive(bool b) {
    if (const auto& hook = UIFrameworkHooks::Get().lobbyLeftSetActive) hook(b);
}

void CFunc::AllCameraSetActive(bool active) {
    for (GameObject* cam : {UICamera(), MainCamera(), CharCamera()})
        if (cam) cam->SetActive(active);
}

void CFunc::SetBGEffectActive(bool active) {
    if (GameObject* fx = GetBGEffect()) fx->SetActive(active);
}

void CFunc::ChangeMainCamera(EUtil::IngameMainCameraType type) {
    GameObject* rig = CameraShakeRig();
    if (!rig) return;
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

void CFunc::SetLobbyBattleNotBGPause(bool isCheck) {
    IsLobbyBattlePause = isCheck;
}

void CFunc::SetLobbyBattlePause(bool isCheck) {
    IsLobbyBattlePause = isCheck;
    if (!g3DMap) {
        if (GameObject* map = GameObject::Find("Battle_3D")) {
            g3DMap = map;
            if (!BattleBG) {
                if (engine::Transform* bg = map->transform()->Find("ArenaBg")) BattleBG = bg->gameObject();
            }
        }
    }
    if (GameObject* map = g3DMap.get()) map->SetActive(!IsLobbyBattlePause);
}

void CFunc::SetCameraAni() {
    using engine::ui::TweenAlpha;
    using engine::ui::TweenPosition;
    using engine::ui::TweenScale;
    using engine::ui::UITweener;
    if (IsUINotTouch) return;
    IsCameraAni = !IsCameraAni;
    const auto& rigHook = UIFrameworkHooks::Get().lobbyCameraRig;
    if (!rigHook) return;
    const UIFrameworkHooks::LobbyCameraRig rig = rigHook();
    if (!rig.camera || !rig.charView) return;
    Lazy(LobbyMain, "LobbyMain");
    constexpr float kCharMoveTime = 0.25f;
    auto move = [](GameObject* go, float time, engine::Vector3 pos, UITweener::Method method) {
        if (TweenPosition* t = TweenPosition::Begin(go, time, pos)) t->method = method;
    };
    auto scale = [](GameObject* go, float time, engine::Vector3 s, UITweener::Method method) {
        if (TweenScale* t = TweenScale::Begin(go, time, s)) t->method = method;
    };
    UI* root = UI::Inst();
    if (IsCameraAni) {
        move(rig.camera, rig.moveTime, MainCameraPos2, UITweener::Method::EaseOut);
        move(rig.charView, kCharMoveTime, CharZoomInitPos, UITweener::Method::EaseOut);
        scale(rig.charView, kCharMoveTime, CharZoomInitScale, UITweener::Method::EaseOut);
        if (root) {
            GameObject* rootObj = root->gameObject();
            TweenAlpha* fade = rootObj->GetComponent<TweenAlpha>();
            if (!fade) fade = rootObj->AddComponent<TweenAlpha>();
            tweenAlpha = fade;
            fade = TweenAlpha::Begin(rootObj, 0.4f, 0.0f);
            if (fade) {
                fade->from = 1.0f;
                fade->method = UITweener::Method::EaseIn;
                Ref<UI> rootRef(root);
                fade->SetOnFinished([rootRef] {
                    if (UI* r = rootRef.get()) r->ImDone();
                });
            }
        }
        IsUINotTouch = true;
    } else {
        if (root) {
            root->gameObject()->SetActive(true);
            if (auto* panel = root->GetComponent<engine::ui::UIPanel>()) panel->set_alpha(1.0f);
        }
        move(rig.camera, rig.moveTime, MainCameraPos1, UITweener::Method::EaseIn);
        move(rig.charView, kCharMoveTime, CharInitPos, UITweener::Method::EaseIn);
        scale(rig.charView, kCharMoveTime, CharInitScale, UITweener::Method::EaseIn);
    }
}

// ---- Touch tests
// --------------------------------------------------------------------------------------------------

bool CFunc::GetBlockTouch(engine::Camera* c, engine::Vector3 position, engine::RaycastHit& hit) {
    if (!c) return false;
    return engine::Physics::Raycast(c->ScreenPointToRay(position), hit, kTouchRayLength, kBlockTouchMask);
}

bool CFunc::IsUITouch(float x, float y) {
    engine::Camera* cam = engine::ui::UITools::FindCameraForLayer(kUILayer);
    if (!cam) return false;
    engine::RaycastHit hit;
    return engine::Physics::Raycast(cam->ScreenPointToRay(engine::Vector3(x, y, 0.0f)), hit, kTouchRayLength,
                                    1 << kUILayer);
}

// ---- Shadows
// ------------------------------------------------------------------------------------------------------

void CFunc::SetShadow(GameObject* mesh, int32_t nUIForce) {
    if (!mesh) return;
    engine::Transform* plain = mesh->transform()->Find("Char_Shadow");
    engine::Transform* ingame = mesh->transform()->Find("Char_Shadow_Ingame");
    bool showPlain = false;
    bool showIngame = false;
    if (nUIForce == 1) {
        showPlain = true;
    } else if (nUIForce == 0) {
        const bool battleMap = engine::SceneManager::GetActiveScene().name() == InGameMapName_A;
        showPlain = !battleMap;
        showIngame = battleMap;
    }
    if (plain) plain->gameObject()->SetActive(showPlain);
    if (ingame) ingame->gameObject()->SetActive(showIngame);
}
