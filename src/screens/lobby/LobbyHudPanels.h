// The lobby more-menu's button layout: the menu's content buttons laid into its slots in order;
// the sponsor-code button is used only on a world that offers it.
//
// Main thread only.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/widgets/ContentLocks.h"

class UIHud_Lobby;
namespace engine {
class GameObject;
}

class LobbyMoreBtnSetting : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<LockComponent>> Btns;  // the menu's buttons in template order
    std::vector<engine::Vector2> Pos;              // the slots, in order

    void Start() override;
};

// The more-menu's slide (the clip "MoreMenu" on an animation beside the menu) and its own
// column of buttons, built into the HUD's template (LobbyMoreMenu.cpp).
void BuildMoreMenuExtras(UIHud_Lobby& hud, engine::GameObject* buttons, engine::GameObject* more);
