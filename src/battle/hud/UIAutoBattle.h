// The auto-battle unit panel: a row per unit of both sides with its HP bar, filled when the turn
// battle starts and following every HP change. HP values are 64-bit (raid bosses exceed 32 bits).
#pragma once

#include <cstdint>
#include <vector>

#include "battle/hud/BattlePanel.h"
#include "engine/Routine.h"

namespace BattleCommon {
class BattleUnitInfo;
}
namespace engine::ui {
class UIGrid;
class UIProgressBar;
class UITexture;
}

// One unit's row: its portrait in its rarity frame and its HP bar (0..1), greyed once the unit
// is dead.
class UIListItem_Auto_Ch : public engine::MonoBehaviour {
public:
    engine::ui::UITexture* tex_Ch = nullptr;
    // Holds one "Rarity_<grade>" frame per grade; the unit's grade shows.
    engine::GameObject* rarity = nullptr;
    engine::ui::UIProgressBar* rolling_Hp = nullptr;
    int64_t unitGameID = 0;
    int32_t unitID = 0;
    int32_t costumeID = 0;
    bool isMonster = false;
    bool isMine = false;
    float hpValue = 1.0f;
    bool dead = false;
    const BattleCommon::BattleUnitInfo* unit = nullptr;

    static UIListItem_Auto_Ch* Make(bool mine, engine::GameObject* grid);
    // Takes the unit and shows its portrait (costume first) and grade; a monster's grade is its
    // AI stat row's.
    void SetUnit(int64_t originID, int32_t unitID, int32_t costumeID, bool monster);
    void SetHp(int64_t beforeHp, int64_t hp, int64_t maxHp, bool slerp);
    // While the row is pressed the unit information panel shows its unit.
    void OnRowPress();
    void OnRowRelease();

private:
    // The bar at the value, the portrait greyed while dead.
    void ShowHp(float value, bool isDead);
    engine::Routine Roll(float from, float to, bool deadAtEnd);
    engine::Coroutine rolling;
};

class UIAutoBattle : public BattlePanel<UIAutoBattle> {
public:
    static constexpr BattlePanelTemplate Template{"ui", "UIAutoBattle", BattlePanelParent::UIChild};

    engine::GameObject* grid_My = nullptr;
    engine::GameObject* grid_Enemy = nullptr;
    engine::GameObject* obj_Total = nullptr;
    std::vector<UIListItem_Auto_Ch*> list;

    // The turn battle's units of both sides (the animated state's).
    void Initialize(const std::vector<BattleCommon::BattleUnitInfo*>& my,
                    const std::vector<BattleCommon::BattleUnitInfo*>& enemy);
    void SetActiveObject(bool on);
    void SetHP(int64_t unitGameID, int64_t beforeHp, int64_t hp, int64_t maxHp, bool slerp);
};
