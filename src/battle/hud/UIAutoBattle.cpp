/*
 * Shows the units of both sides as portrait rows with HP bars in an auto battle. Initialize makes
 * a row for each usable unit, fills it and keeps it in list; SetHP later finds a row there by the
 * unit's game id and passes the change on. A row either jumps to the new ratio or rolls to it in a
 * coroutine, and both ways end in ShowHp, which sets the bar and the portrait's colour together.
 * Pressing a row opens the shared unit information panel, and releasing it closes the panel.
 */
#include "battle/hud/UIAutoBattle.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/EnumNames.h"
#include "battle/hud/HudSkillFace.h"
#include "battle/hud/UIUnit_Info.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "state/UnitFormulas.h"
#include "ui/widgets/UnitIconWidgets.h"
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
    // A maximum of zero or less gives an empty bar and avoids the division. The division is done
    // in double because HP is 64-bit, and the clamp keeps overkill or excess HP within the bar:
    // 7500 of 10000 gives 0.75, -200 of 10000 gives 0.
    if (maxHp <= 0) return 0.0f;
    return static_cast<float>(std::clamp(static_cast<double>(hp) / static_cast<double>(maxHp), 0.0, 1.0));
}

}  // namespace

UIListItem_Auto_Ch* UIListItem_Auto_Ch::Make(bool mine, GameObject* grid) {
    GameObject* go = UITools::AddChild(grid, mine ? "ListItem_Auto_Ch_My" : "ListItem_Auto_Ch_Enemy");
    auto* row = go->AddComponent<UIListItem_Auto_Ch>();
    row->isMine = mine;
    // The frame rims the portrait from behind; the bar runs under both.
    row->rarity = Build::Child(go, "rarity");
    // Each grade's frame is built hidden; SetUnit later picks the one to show through SetRarity. A
    // grade missing from this list would have no frame to show.
    for (EUtil::Rarity grade : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend,
                                EUtil::Rarity::Monster}) {
        const std::string name = "Rarity_" + base::EnumToString(grade);
        Build::Sprite(row->rarity, name, "Grade_Frame_" + base::EnumToString(grade), 76, 76, 0)
            ->gameObject()
            ->SetActive(false);
    }
    row->tex_Ch = Build::Texture(go, "tex_Ch", 68, 68, 1);
    row->rolling_Hp = Build::At(Build::ProgressBar(go, "rolling_Hp", 72, 10, 2), {0, -44, 0});
    row->ShowHp(1.0f, false);
    auto* touch = go->AddComponent<UIPressTrigger>();
    // Press and release are bound as a pair, since the information panel stays up only while the
    // row is held.
    touch->onPress.push_back({row, &UIListItem_Auto_Ch::OnRowPress});
    touch->onRelease.push_back({row, &UIListItem_Auto_Ch::OnRowRelease});
    return row;
}

void UIListItem_Auto_Ch::SetUnit(int64_t originID, int32_t unit_ID, int32_t costume, bool monster) {
    unitGameID = originID;
    unitID = unit_ID;
    costumeID = costume;
    isMonster = monster;
    battle_hud::ShowPicture(tex_Ch, "icon",
                            UnitFormulas::GetUnitIconString(unitID, EUtil::CostumeCheck::IdCheck, costumeID, isMonster, "_S"));
    // Stays empty when the monster database isn't loaded or has no row for the id; the grade then
    // falls back to None.
    std::optional<UnitMetaData> meta;
    if (!isMonster) {
        meta = UnitDataBase::GetUnitMetaData(unitID);
    } else if (MonsterDataBase::HasInstance()) {
        if (const auto row = MonsterDataBase::I().GetAIUnitStatData(unitID)) meta = row->UnitData;
    }
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity), meta ? meta->Rarity : EUtil::Rarity::None);
}

void UIListItem_Auto_Ch::ShowHp(float value, bool isDead) {
    hpValue = value;
    dead = isDead;
    if (rolling_Hp) rolling_Hp->set_value(value);
    if (tex_Ch) tex_Ch->set_color(isDead ? engine::Color(0.35f, 0.35f, 0.35f, 1.0f) : engine::Color::white());
}

void UIListItem_Auto_Ch::OnRowPress() {
    // A row whose unit was never set has nothing to show.
    if (!unit) return;
    UIUnit_Info::SetActive(true, unit, false);
    // Fetched after SetActive and checked again, as there may still be no panel instance to place.
    if (UIUnit_Info* info = UIUnit_Info::GetInst()) {
        info->transform()->set_localPosition(engine::Vector3::zero());
        info->OnPopup = true;
    }
}

void UIListItem_Auto_Ch::OnRowRelease() {
    UIUnit_Info* info = UIUnit_Info::GetInst();
    if (!info) return;
    info->OnPopup = false;
    // The hide call passes the same unit as the press did, after OnPopup has been cleared.
    UIUnit_Info::SetActive(false, unit, false);
}

void UIListItem_Auto_Ch::SetHp(int64_t beforeHp, int64_t hp, int64_t maxHp, bool slerp) {
    // An older roll must end first, or two coroutines would write the same bar in turn. The new
    // roll starts from beforeHp, not from where the bar had got to.
    if (rolling) StopCoroutine(rolling);
    rolling = {};
    const float to = Ratio(hp, maxHp);
    // A coroutine needs an active object to run on, so a row in a hidden panel takes its final
    // value at once.
    if (slerp && gameObject()->activeInHierarchy()) {
        rolling = StartCoroutine(Roll(Ratio(beforeHp, maxHp), to, hp <= 0));
        return;
    }
    ShowHp(to, hp <= 0);
}

engine::Routine UIListItem_Auto_Ch::Roll(float from, float to, bool deadAtEnd) {
    constexpr float kRollTime = 0.5f;
    float t = 0;
    // The dead flag keeps its old value during the roll, so a killed unit's portrait turns grey
    // only when the bar has run out.
    ShowHp(from, dead);
    while (t < kRollTime) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        // Linear from start to end, with the share capped at 1 so that a long frame can't
        // overshoot. Rolling from 0.8 to 0.4, the bar stands at 0.6 after 0.25 seconds.
        ShowHp(from + (to - from) * std::min(t / kRollTime, 1.0f), dead);
    }
    ShowHp(to, deadAtEnd);
}

void UIAutoBattle::Initialize(const std::vector<BattleCommon::BattleUnitInfo*>& my,
                              const std::vector<BattleCommon::BattleUnitInfo*>& enemy) {
    auto fill = [this](const std::vector<BattleCommon::BattleUnitInfo*>& units, bool mine, GameObject* grid) {
        for (const BattleCommon::BattleUnitInfo* unit : units) {
            // Empty slots and units without current info get no row, so list can be shorter than
            // the two inputs together.
            if (!unit || !unit->CurrentInfo) continue;
            UIListItem_Auto_Ch* row = UIListItem_Auto_Ch::Make(mine, grid);
            const BattleCommon::UnitCommonInfo& info = *unit->CurrentInfo;
            // The row borrows this pointer for the press panel, so the unit must outlive the row
            // or the row's use of it.
            row->unit = unit;
            row->SetUnit(unit->OriginID, info.UnitID, info.CostumeID, info.IsMonster);
            // The earlier HP of 0 is not used here: without a roll the bar goes straight to the
            // current ratio.
            row->SetHp(0, info.Stat().HP(), info.Stat().MaxHP(), false);
            list.push_back(row);
        }
    };
    fill(my, true, grid_My);
    fill(enemy, false, grid_Enemy);
    // The new rows have no positions of their own; the flag asks each grid to lay them out.
    for (GameObject* grid : {grid_My, grid_Enemy})
        if (grid)
            if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->repositionNow = true;
}

void UIAutoBattle::SetActiveObject(bool on) {
    if (obj_Total && obj_Total->activeSelf() != on) obj_Total->SetActive(on);
}

void UIAutoBattle::SetHP(int64_t unitGameID, int64_t beforeHp, int64_t hp, int64_t maxHp, bool slerp) {
    for (UIListItem_Auto_Ch* row : list) {
        // Ids are taken as unique: the first match gets the change, and an id without a row is
        // ignored.
        if (row && row->unitGameID == unitGameID) {
            row->SetHp(beforeHp, hp, maxHp, slerp);
            return;
        }
    }
}
