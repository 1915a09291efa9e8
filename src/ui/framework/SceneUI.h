// SceneUI: the scene's cameras, HUD and UI root as the screens reach them: lazy lookups of
// named scene objects (remembered in CFunc's scene anchors), attaching a screen under the UI
// root, the per-scene HUD, showing and hiding the lobby's 3D scene, and the touch tests. It
// sits on the UI framework it drives; CFunc keeps only the anchors.
#pragma once

#include <cstdint>

#include "enums/EnumDecls.h"
#include "engine/Math.h"

namespace engine {
class Bloom;
class Camera;
class Component;
class GameObject;
class Transform;
struct RaycastHit;
}  // namespace engine

class TovGameOption;
class UI;

class SceneUI {
public:
    SceneUI() = delete;

    // Scene objects found by name once and remembered in CFunc's scene anchors; a lookup that
    // finds nothing remembers nothing and is tried again next time.

    // ---- Lazy lookups -----------------------------------------------------------------------------
    // The "Canvas" object's transform (the engine has no canvas component), or null.
    static engine::Component* GetCanvas();
    static engine::GameObject* UICamera();             // "UICamera"
    static engine::GameObject* MainCamera();           // "Main Camera"
    static engine::GameObject* CharCamera();           // "Char Camera"
    static engine::GameObject* GetBGEffect();          // "Bg_Effect"
    static TovGameOption* GetGameOpt();                // the option set on "GameOption"
    static engine::GameObject* GetCameraNode();        // "Camera_Node"
    static engine::GameObject* GetMyLeaderPoint();     // "LeaderSkillPoint_Mine"
    static engine::GameObject* GetEnemyLeaderPoint();  // "LeaderSkillPoint_Enermy"
    static engine::GameObject* GetCenterFxPoint();     // "Fx_Point_Center"
    static engine::GameObject* GetMyCardPoint() { return GetMyLeaderPoint(); }
    static engine::GameObject* GetEnemyCardPoint() { return GetEnemyLeaderPoint(); }
    // The first active camera below the battle's shaking camera rig whose object name
    // contains "Main" (or "Effect"); null when the rig or such a camera is missing.
    static engine::Camera* GetCurrentBattleMainCamera();
    static engine::Camera* EffectCamera1();
    // The bloom on the first active object tagged "MainCamera" that has one, or null.
    static engine::Bloom* IngameBloom();
    static UI* GetUI();
    // The character view's node below the main camera's animated unit; null without the camera,
    // its rig, the unit or the view.
    static engine::Transform* GetCharTransform();

    // ---- Attaching (local position 0 after parenting) ---------------------------------------------
    static void UIAttach(engine::GameObject* obj);
    // Under the UI root's "UIChild"; not moved when it cannot be found.
    static void UIChildAttach(engine::GameObject* obj);
    static void UIBoxDirectionAttach(engine::GameObject* obj);
    static void UITutorialAttach(engine::GameObject* obj);
    static void UIBattleAttach(engine::GameObject* obj);  // under "UI_Battle_Camera"
    // Also resets the local rotation and sets the local scale to 1.
    static void TransformAttach(engine::Transform* parent, engine::Transform* child);

    // ---- The per-scene HUD (templates "HUD", "HUD_Lobby", "HUD_Battle" of the category "ui") --------
    static void CreateUIHUD();
    static void CreateUIHUD_Lobby();
    static void CreateUIHUD_Battle();

    // ---- Showing and hiding ---------------------------------------------------------------------------
    // Also closes an open request spinner.
    static void UIChildSetActive(bool b);
    static void UIHUDBattleSetActive(bool b);
    static void LobbyMainSetActive(bool b);
    static void LobbyLeftSetActive(bool b);
    static void AllCameraSetActive(bool active);
    static void SetBGEffectActive(bool active);
    static void ChangeMainCamera(EUtil::IngameMainCameraType type);
    static void UIHudLobbySetActive(bool b) { (void)b; }
    static void LobbyMainZoomSetActive(bool isEye, bool isX) {
        (void)isEye;
        (void)isX;
    }

    // ---- The lobby's 3D scene behind full-screen screens -----------------------------------------------
    static void SetLobbyBattleNotBGPause(bool isCheck);
    static void SetLobbyBattlePause(bool isCheck);
    // Toggles the lobby camera between its normal and its zoomed view.
    static void SetCameraAni();

    // ---- Touch tests ------------------------------------------------------------------------------------
    // A ray from c through the screen position, at most 200 units, against layers 9, 15 and 17.
    static bool GetBlockTouch(engine::Camera* c, engine::Vector3 position, engine::RaycastHit& hit);
    // False when no camera draws layer 5; else a ray through (x, y), at most 200 units, layer 5 only.
    static bool IsUITouch(float x, float y);

    // ---- Shadows ----------------------------------------------------------------------------------------
    static void SetShadow(engine::GameObject* mesh, int32_t nUIForce);
    // The login family's state back to the start (tests).
};
