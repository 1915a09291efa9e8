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

class LobbyMoreBtnSetting : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<LockComponent>> Btns;  // the menu's buttons in template order
    std::vector<engine::Vector2> Pos;              // the slots, in order

    void Start() override;
};
