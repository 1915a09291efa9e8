// What the UI framework needs of the subsystems above it (the app root, the scene flow, the
// asset loader, tutorials, sound, the lobby and a few screens), as one set of hooks that each
// owner sets at start-up. The framework sits below those subsystems, so it reaches them only
// through these; an unset hook answers the neutral value noted beside it (false, none, empty)
// or does nothing, which is also how the framework behaves before Managers exists.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"

namespace engine {
class GameObject;
}

struct UIFrameworkHooks {
    // ---- App root and scene flow ---------------------------------------------------------------
    std::function<bool()> managersExists;                // Managers.I exists (false)
    std::function<bool()> stageManagerExists;            // Managers holds its StageManager (false)
    std::function<EUtil::SceneType()> currentSceneType;  // StageManager's current scene type (None)
    std::function<bool()> isSceneLoading;                // StageManager.isSceneLoading (false)
    std::function<void()> gotoTitle;                     // StageManager.GotoTitle
    std::function<void()> socketIODestroy;               // SocketManager.SocketIODestroy
    // The start-up text of a key for the current language (Managers.GetFirstDirectLocalizeList).
    std::function<std::string(std::string_view key)> firstDirectLocalize;

    // ---- Assets ----------------------------------------------------------------------------------
    // The engine template that ResourceLoader.Load gives for an asset category and name, or "".
    // Unset: the template registered in code as "<category>/<name>", else the one the asset
    // loader (ResourceLoader.Load) finds in the bundles.
    std::function<std::string(std::string_view category, std::string_view name)> resolveTemplate;

    // ---- Tutorials ---------------------------------------------------------------------------------
    std::function<bool()> isTutorial;       // TutorialController.IsTutorial (false)
    std::function<bool()> isActTutorial;    // TutorialController.IsActTutorial (false)

    // ---- Story ---------------------------------------------------------------------------------------
    std::function<bool()> cutSceneOpen;  // the cut-scene screen UICutScene is open (false)

    // ---- Sound ---------------------------------------------------------------------------------------
    std::function<void()> volumeReset;  // CFunc.VolumeReset

    // ---- Lobby ----------------------------------------------------------------------------------------
    std::function<void(EUtil::UserContents content)> beforeUIContentGo;  // CFunc.BeforeUIContentGo
    std::function<void(bool b)> lobbyLeftSetActive;  // UIDown.ActiveLeft, when UIDown exists
    // The lobby camera zoom's parts: the main camera's object, the render-texture character view
    // below its animated unit (UICamCustomRoot) and the LobbyMain move time. Null parts: no zoom.
    struct LobbyCameraRig {
        engine::GameObject* camera = nullptr;
        engine::GameObject* charView = nullptr;
        float moveTime = 0.0f;
    };
    std::function<LobbyCameraRig()> lobbyCameraRig;

    // ---- Battle HUD -----------------------------------------------------------------------------------
    // The unit tag node and battle node objects of the battle HUD component (UIHud_Battle) on hud.
    struct BattleHudNodes {
        engine::GameObject* uiTag = nullptr;
        engine::GameObject* uiBattle = nullptr;
    };
    std::function<BattleHudNodes(engine::GameObject* hud)> battleHudNodes;

    static UIFrameworkHooks& Get();
    // Every hook unset. Tests only.
    static void ResetForTests();

    // The hooks' answers with their neutral values.
    static bool ManagersExists();
    static bool StageManagerExists();
    static EUtil::SceneType CurrentSceneType();
    static bool IsSceneLoading();
    static bool IsTutorial();
    static bool IsActTutorial();
    static std::string ResolveTemplate(std::string_view category, std::string_view name);
};
