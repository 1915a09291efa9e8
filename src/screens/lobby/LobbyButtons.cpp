/*
 * Drives small lobby widgets: a message bubble that is filled and then shown, presses passed on to
 * the lobby HUD or the stage manager, and a row holder built from a template. Each step checks its
 * target first, so a press or message with nothing to act on does nothing.
 */
#include "screens/lobby/LobbyButtons.h"

#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "engine/GameObject.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

void UILobbyButtonComponent::OnMessage(const std::string& text) {
    if (auto* l = label_Message.get()) l->set_text(text);
    if (engine::GameObject* bubble = obj_Message.get()) bubble->SetActive(true);
}

void UILobbyButtonComponent::OffMessage() {
    if (engine::GameObject* bubble = obj_Message.get()) bubble->SetActive(false);
}

void UILobbyButtonComponent::SetIcon(const std::string& name) {
    if (auto* tex = tex_Icon.get()) tex->mainTexture = UI::LoadTexture("icon", name);
}

void UILobbyButtonComponent::OnClick_LobbyButton() {
    if (Content != LobbyButtonContent::Contract) return;
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_Contract();
}

void UILobbyTestButton::OnClick_Test() {
    StageManager* stage = Managers::IsInstance() ? Managers::I()->GetComponent<StageManager>() : nullptr;
    if (stage) stage->OptionToTitle();
}

void UI_Lobby::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying an older copy after a newer
    // one's Awake leaves the newer one reachable.
    if (s_inst.get() == this) s_inst.reset();
}

void UI_Lobby::LoadUnitObjs() {
    // The resolved name is kept for later calls; a failed lookup leaves it empty, so the next call
    // tries again.
    if (listItem_Ch.empty()) listItem_Ch = UIFrameworkHooks::ResolveTemplate("listitem", kRowTemplate);
    UnitEquipDic.clear();
    if (listItem_Ch.empty()) return;
    for (int32_t key = 1; key <= 8; ++key) {
        engine::GameObject* row = engine::Object::Instantiate(listItem_Ch, UIChild.get());
        if (row) UnitEquipDic[key] = row;
    }
}
