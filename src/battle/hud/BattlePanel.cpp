#include "battle/hud/BattlePanel.h"

#include "ui/framework/UI.h"

namespace battle_hud {

engine::GameObject* MakePanel(const BattlePanelTemplate& t) {
    const std::string resolved = UIFrameworkHooks::ResolveTemplate(t.category, t.name);
    if (resolved.empty()) {
        Debug::LogError("[BattlePanel] template not found: " + std::string(t.category) + "/" + std::string(t.name));
        return nullptr;
    }
    engine::GameObject* obj = engine::Templates::Instantiate(resolved);
    if (!obj) return nullptr;
    obj->set_name(std::string(t.name));
    if (t.parent == BattlePanelParent::BattleCamera) {
        SceneUI::UIBattleAttach(obj);
        // A scene without a battle camera node: the card hangs under the HUD's battle node, drawn
        // with the units' icons it opens beside.
        UI* ui = UI::Inst();
        if (!obj->transform()->parent() && ui && ui->tUIBattle)
            obj->transform()->SetParent(ui->tUIBattle->transform(), false);
        // The real-time battle has neither: the panel goes under the UI root's child node, as the
        // other panels do (left at the scene root it would be drawn at world scale, over everything).
        if (!obj->transform()->parent()) SceneUI::UIChildAttach(obj);
    } else {
        SceneUI::UIChildAttach(obj);
    }
    obj->transform()->set_localPosition(engine::Vector3::zero());
    obj->transform()->set_localScale(engine::Vector3::one());
    return obj;
}

}  // namespace battle_hud
