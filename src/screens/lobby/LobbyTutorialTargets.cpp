// The tutorial's target on the lobby HUD: the adventure button of the stage block.
#include "screens/lobby/UIHud_Lobby.h"
#include "tutorial/TutorialFunc.h"

namespace {

[[maybe_unused]] const bool kLobbyHudTutorialTargets = [] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::AdventureModeBtn, [](int32_t) -> engine::GameObject* {
        UIHud_Lobby* hud = UIHud_Lobby::Get();
        return hud ? hud->obj_Adventure.get() : nullptr;
    });
    return true;
}();

}  // namespace
