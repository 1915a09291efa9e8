// SceneMoveHelpMgr: adds a scene on top of the current one in the development scenes. A scene
// singleton (Ins). A change asked for while another runs is dropped.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"

class SceneMoveHelpMgr : public engine::MonoBehaviour {
public:
    static SceneMoveHelpMgr* Ins();

    bool NowLoadingNextScene = false;

    // Loads the scene additively, deactivates the roots of the scene that was active and makes
    // the new one active.
    void OnAddActiveScene(std::string_view sceneName);
    void OnGotoLobby();

private:
    engine::Routine AddActiveScene(std::string sceneName);
    engine::Routine GotoLobby();
};
