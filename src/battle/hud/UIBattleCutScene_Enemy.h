// The enemy's unit-skill cut-in (the same design as the player's, with the figure in full
// colour), made from "battle/UIBattleCutscene_Enemy".
#pragma once

#include "battle/hud/UIBattleCutScene_Mine.h"

namespace BattleClient {

class UIBattleCutScene_Enemy : public UIBattleCutSceneBase<UIBattleCutScene_Enemy> {
public:
    static constexpr bool kMine = false;
    static UIBattleCutScene_Enemy* Create();
};

}  // namespace BattleClient
