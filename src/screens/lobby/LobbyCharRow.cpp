// The lobby characters row: folded and opened by its two buttons, the choice kept on the device.
#include "core/CFunc.h"
#include "core/CFunc_ScreenFlags.h"
#include "core/LocalSettingKeys.h"
#include "engine/GameObject.h"
#include "screens/lobby/UIHud_Lobby.h"

using engine::Show;

namespace {

int32_t ActiveChildren(engine::GameObject* go) {
    int32_t n = 0;
    if (!go) return n;
    engine::Transform* t = go->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->activeSelf()) ++n;
    return n;
}

void PlaceRightBtn(engine::GameObject* button, int32_t cells) {
    if (!button) return;
    engine::Vector3 at = button->transform()->localPosition();
    at.x = static_cast<float>(cells) * UIHud_Lobby::kCharCell + UIHud_Lobby::kCharEnd;
    button->transform()->set_localPosition(at);
}

}  // namespace

void UIHud_Lobby::SetChList() {
    if (CFunc::ScreenState.IsLobbyCharOpen) {
        PlaceRightBtn(gRightBtn.get(), ActiveChildren(gCharGrid.get()) - 1);
        Show(gLeftBtn.get(), false);
        Show(gRightBtn.get(), true);
        Show(gCharGrid.get(), true);
    } else {
        Show(gLeftBtn.get(), true);
        Show(gRightBtn.get(), false);
        Show(gCharGrid.get(), false);
    }
}

// The stand-in template has no "CharChange" slide: the row folds and opens by the routines alone.
void UIHud_Lobby::OnClick_RightBtn() {
    StartCoroutine(OnClick_RightBtnDetail());
    CFunc::SetLocalMemoryInt(LocalSettingKeys::lobbyUnits, 1);
}

void UIHud_Lobby::OnClick_LeftBtn() {
    StartCoroutine(OnClick_LeftBtnDetail());
    CFunc::SetLocalMemoryInt(LocalSettingKeys::lobbyUnits, 0);
}

engine::Routine UIHud_Lobby::OnClick_RightBtnDetail() {
    Show(gRightBtn.get(), false);
    CFunc::ScreenState.IsLobbyCharOpen = false;
    co_await engine::WaitForSeconds{0.1};
    Show(gCharGrid.get(), false);
    Show(gLeftBtn.get(), true);
}

engine::Routine UIHud_Lobby::OnClick_LeftBtnDetail() {
    Show(gLeftBtn.get(), false);
    Show(gCharGrid.get(), true);
    CFunc::ScreenState.IsLobbyCharOpen = true;
    co_await engine::WaitForSeconds{0.2};
    // Past the last portrait (the set-up's SetChList puts it one cell nearer).
    PlaceRightBtn(gRightBtn.get(), ActiveChildren(gCharGrid.get()));
    Show(gRightBtn.get(), true);
}
