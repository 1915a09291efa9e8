// The option bar's boss panel, filled from the board's first enemy unit.
#include "battle/board/BoardPresenter.h"
#include "battle/board/BossSkillSetComponent.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

using engine::GameObject;

namespace BattleClient {

// Finds the board model of the enemy side's first unit by its OriginID, hands it to the panel,
// then rebuilds the spell rows from the panel's BossSpells. Without a panel, client, battle state,
// board or model it returns before changing anything.
void UIBattleOption::SetBossSkills() {
    Board::BossSkillSetComponent* panel = BossSkillSetCom.get();
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    BoardPresenter* board = BoardPresenter::Current();
    if (!panel || !client || !client->BattleInfoDirect || !board) return;
    const auto enemies = client->BattleInfoDirect->GetUnits(BattleCommon::GameLogic_Common::GetReverseTeamIndex(client->MyTeamIndex()));
    // front() on an empty list is undefined, so no enemies gives null and the check below ends the
    // call.
    Board::Model_Unit* unit = enemies.empty() ? nullptr : board->GetUnitModel(enemies.front()->OriginID);
    if (!unit) return;
    panel->gameObject()->SetActive(true);
    panel->InitBossSkillSetComponent(unit);
    panel->DisableUI();
    GameObject* grid = grid_BossSpell.get();
    if (!grid) return;
    // Clears earlier rows so a repeated call doesn't stack them; counting down keeps the remaining
    // indices valid if a child leaves at once.
    for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(grid->transform()->GetChild(i)->gameObject());
    for (std::size_t i = 0; i < panel->BossSpells.size(); ++i) {
        UIListItem_BossSpell* item = UIListItem_BossSpell::Make(grid, panel->BossSpells[i].get());
        // Rows step down by 90: index 0 sits at y 0, index 2 at −180.
        item->transform()->set_localPosition({0.0f, -90.0f * static_cast<float>(i), 0.0f});
    }
}

}  // namespace BattleClient
