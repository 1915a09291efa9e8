#include "battle/hud/UIAutoBattle.h"

#include <algorithm>

#include "battle/hud/UIUnit_Info.h"
#include "battle/rules/BattleUnitInfo.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITools.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

namespace {

void BuildAutoBattle(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 250);
    auto* panel = root.AddComponent<UIAutoBattle>();
    panel->obj_Total = UITools::AddChild(&root, "obj_Total");
    panel->grid_My = UITools::AddChild(panel->obj_Total, "grid_My");
    panel->grid_My->AddComponent<engine::ui::UIGrid>();
    panel->grid_Enemy = UITools::AddChild(panel->obj_Total, "grid_Enemy");
    panel->grid_Enemy->AddComponent<engine::ui::UIGrid>();
}

TOV_BATTLE_PANEL_TEMPLATE(UIAutoBattle, BuildAutoBattle);

float Ratio(int64_t hp, int64_t maxHp) {
    if (maxHp <= 0) return 0.0f;
    return static_cast<float>(std::clamp(static_cast<double>(hp) / static_cast<double>(maxHp), 0.0, 1.0));
}

}  // namespace

UIListItem_Auto_Ch* UIListItem_Auto_Ch::Make(bool mine, GameObject* grid) {
    GameObject* go = UITools::AddChild(grid, mine ? "ListItem_Auto_Ch_My" : "ListItem_Auto_Ch_Enemy");
    auto* row = go->AddComponent<UIListItem_Auto_Ch>();
    row->isMine = mine;
    auto* touch = go->AddComponent<UIPressTrigger>();
    touch->onPress.push_back({row, &UIListItem_Auto_Ch::OnRowPress});
    touch->onRelease.push_back({row, &UIListItem_Auto_Ch::OnRowRelease});
    return row;
}

void UIListItem_Auto_Ch::OnRowPress() {
    if (!unit) return;
    UIUnit_Info::SetActive(true, unit, false);
    if (UIUnit_Info* info = UIUnit_Info::GetInst()) {
        info->transform()->set_localPosition(engine::Vector3::zero());
        info->OnPopup = true;
    }
}

void UIListItem_Auto_Ch::OnRowRelease() {
    UIUnit_Info* info = UIUnit_Info::GetInst();
    if (!info) return;
    info->OnPopup = false;
    UIUnit_Info::SetActive(false, unit, false);
}

void UIListItem_Auto_Ch::SetHp(int64_t beforeHp, int64_t hp, int64_t maxHp, bool slerp) {
    if (rolling) StopCoroutine(rolling);
    rolling = {};
    const float to = Ratio(hp, maxHp);
    if (slerp && gameObject()->activeInHierarchy()) {
        rolling = StartCoroutine(Roll(Ratio(beforeHp, maxHp), to, hp <= 0));
        return;
    }
    hpValue = to;
    dead = hp <= 0;
}

engine::Routine UIListItem_Auto_Ch::Roll(float from, float to, bool deadAtEnd) {
    constexpr float kRollTime = 0.5f;
    float t = 0;
    hpValue = from;
    while (t < kRollTime) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        hpValue = from + (to - from) * std::min(t / kRollTime, 1.0f);
    }
    hpValue = to;
    dead = deadAtEnd;
}

void UIAutoBattle::Initialize(const std::vector<BattleCommon::BattleUnitInfo*>& my,
                              const std::vector<BattleCommon::BattleUnitInfo*>& enemy) {
    auto fill = [this](const std::vector<BattleCommon::BattleUnitInfo*>& units, bool mine, GameObject* grid) {
        for (const BattleCommon::BattleUnitInfo* unit : units) {
            if (!unit || !unit->CurrentInfo) continue;
            UIListItem_Auto_Ch* row = UIListItem_Auto_Ch::Make(mine, grid);
            const BattleCommon::UnitCommonInfo& info = *unit->CurrentInfo;
            row->unitGameID = unit->OriginID;
            row->unit = unit;
            row->unitID = info.UnitID;
            row->costumeID = info.CostumeID;
            row->isMonster = info.IsMonster;
            row->SetHp(0, info.Stat().HP(), info.Stat().MaxHP(), false);
            list.push_back(row);
        }
    };
    fill(my, true, grid_My);
    fill(enemy, false, grid_Enemy);
    for (GameObject* grid : {grid_My, grid_Enemy})
        if (grid)
            if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->repositionNow = true;
}

void UIAutoBattle::SetActiveObject(bool on) {
    if (obj_Total && obj_Total->activeSelf() != on) obj_Total->SetActive(on);
}

void UIAutoBattle::SetHP(int64_t unitGameID, int64_t beforeHp, int64_t hp, int64_t maxHp, bool slerp) {
    for (UIListItem_Auto_Ch* row : list) {
        if (row && row->unitGameID == unitGameID) {
            row->SetHp(beforeHp, hp, maxHp, slerp);
            return;
        }
    }
}
