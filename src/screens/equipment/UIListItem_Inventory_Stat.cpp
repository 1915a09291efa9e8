/*
 * Builds rows that each show one stat of an equipment item, plain or compared with another item.
 * SetEquipItemStatObj is the way in: it clears a grid, looks up the item and makes a row for each
 * stat that is not zero. Each row's SetStatInfo picks the icon and the layout and, when comparing,
 * passes both raw values to SetCompareEquipStat for the difference. Values stay whole hundredths
 * until they are turned into text.
 */
#include "screens/equipment/UIListItem_Inventory_Stat.h"

#include <string>

#include "base/CsFormat.h"
#include "data/EquipmentDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Each name serves as both node name and sprite name. The order has to follow StatType, because
// SetStatInfo finds the icon by position.
constexpr const char* kStatIcons[] = {"Icon_AP", "Icon_HP", "Icon_DP", "Icon_RP"};

void BuildStatRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_Inventory_Stat>(root);
    // All icons are stacked on one spot and hidden; SetStatInfo shows the one that matches the
    // stat.
    for (const char* icon : kStatIcons)
        row->statIcons.emplace_back(
            LobbyUi::Hidden(Build::At(Build::Sprite(&root, icon, icon, 20, 20, 3), {-60, 0, 0})->gameObject())
                ->GetComponent<engine::ui::UISprite>());
    row->obj_Normal = Build::Child(&root, "obj_Normal");
    row->label_Value = Build::Label(row->obj_Normal.get(), "label_Value", "", 16);
    row->obj_Compare = LobbyUi::Hidden(Build::Child(&root, "obj_Compare"));
    row->label_CompareValue = Build::At(Build::Label(row->obj_Compare.get(), "label_CompareValue", "", 16), {-15, 0, 0});
    row->label_Plus = Build::At(Build::Label(row->obj_Compare.get(), "label_Plus", "", 14), {40, 0, 0});
    row->label_Plus->set_color(engine::Color(0.3f, 1.0f, 0.3f, 1.0f));
    // Shares its place with label_Plus, as only one of the two is shown at a time.
    row->label_Minus = Build::At(Build::Label(row->obj_Compare.get(), "label_Minus", "", 14), {40, 0, 0});
    row->label_Minus->set_color(engine::Color(1.0f, 0.3f, 0.3f, 1.0f));
}

// A stat type outside the four gives 0, which SetEquipItemStatObj treats as a stat the item lacks.
int32_t StatOf(const EquipmentData& row, EUtil::StatType type) {
    switch (type) {
        case EUtil::StatType::AP: return row.AP;
        case EUtil::StatType::HP: return row.HP;
        case EUtil::StatType::DP: return row.DP;
        case EUtil::StatType::RP: return row.RP;
        default: return 0;
    }
}

// The division is done in float, so the fraction is kept: 1250 gives 12.5.
std::string Hundredths(int32_t value) {
    return base::CsFormat::Format("{0}", static_cast<float>(value) / 100.0f);
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_Inventory_Stat, UIListItem_Inventory_Stat::kTemplate, BuildStatRow);

UIListItem_Inventory_Stat* UIListItem_Inventory_Stat::Make(GameObject* parent) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* row = go ? go->GetComponent<UIListItem_Inventory_Stat>() : nullptr;
    if (!row) Debug::LogError(std::string("UIListItem_Inventory_Stat: no row template ") + kTemplate);
    return row;
}

void UIListItem_Inventory_Stat::SetStatInfo(int32_t statValue, EUtil::StatType statType, bool isCompare,
                                            int32_t compareEquipId) {
    // Icons and difference labels are hidden first, so that a second call on the same row does not
    // leave the earlier stat's icon or sign showing.
    for (auto& icon : statIcons)
        if (icon) engine::Show(icon->gameObject(), false);
    for (auto* label : {label_Plus.get(), label_Minus.get()})
        if (label) engine::Show(label->gameObject(), false);
    engine::Show(obj_Normal, !isCompare);
    engine::Show(obj_Compare, isCompare);
    // Stat type 1 is index 0. A type of 0 becomes -1, which wraps to a huge size_t, so the single
    // bound test below rejects values at both ends.
    const auto at = static_cast<size_t>(static_cast<int32_t>(statType) - 1);
    if (at < statIcons.size() && statIcons[at]) engine::Show(statIcons[at]->gameObject(), true);
    const std::string value = Hundredths(statValue);
    engine::ui::SetText(label_Value, value);
    engine::ui::SetText(label_CompareValue, value);
    if (!isCompare) return;
    const auto other = EquipmentDataBase::I().GetEquipmentData(compareEquipId);
    // A missing comparison row counts as 0, so the whole value appears as a gain: 1500 against no
    // row shows (+15).
    SetCompareEquipStat(statValue, other ? StatOf(*other, statType) : 0);
}

void UIListItem_Inventory_Stat::SetCompareEquipStat(int32_t statA, int32_t statB) {
    // Equal stats take the plus label and read (+0). A negative number brings its own sign, so the
    // second format adds none: 1000 against 1250 gives -2.5 and shows (-2.5).
    const float d = static_cast<float>(statA - statB) / 100.0f;
    engine::ui::UILabel* shown = d >= 0 ? label_Plus.get() : label_Minus.get();
    if (!shown) return;
    engine::Show(shown->gameObject(), true);
    shown->set_text(base::CsFormat::Format(d >= 0 ? "(+{0})" : "({0})", d));
}

namespace EquipStatRows {

void SetEquipItemStatObj(int32_t equipmentId, GameObject* grid, bool isCompare, int32_t compareEquipId) {
    if (!grid) return;
    // The grid is emptied before the lookup, so an unknown id does not leave the previous item's
    // stats standing.
    Util::UI::DestoryChildren(grid->transform());
    const auto row = EquipmentDataBase::I().GetEquipmentData(equipmentId);
    if (!row) {
        Debug::Log("<color=orange>equipData null equipmentId : " + std::to_string(equipmentId) + "</color>",
                   DLogType::UI);
        return;
    }
    for (EUtil::StatType type : {EUtil::StatType::AP, EUtil::StatType::HP, EUtil::StatType::DP, EUtil::StatType::RP}) {
        const int32_t value = StatOf(*row, type);
        if (value == 0) continue;
        if (UIListItem_Inventory_Stat* stat = UIListItem_Inventory_Stat::Make(grid))
            stat->SetStatInfo(value, type, isCompare, compareEquipId);
    }
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

}  // namespace EquipStatRows
