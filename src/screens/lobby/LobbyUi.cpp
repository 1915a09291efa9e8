#include "screens/lobby/LobbyUi.h"

#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace LobbyUi {

qoDB::User* Player() {
    qoTables* t = RPro::LT();
    return t ? t->Userinfo.get() : nullptr;
}

int32_t AutoBattleLevel() {
    qoDB::User* u = Player();
    return u ? u->AutoBattleLevel : 0;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get(); g && g->activeSelf() != on) g->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (engine::ui::UILabel* l = label.get()) l->set_text(text);
}

}  // namespace LobbyUi
