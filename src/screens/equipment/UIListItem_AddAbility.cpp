/*
 * Builds the option row's widgets in code, registers that builder as a template, and turns an
 * item's options into visible rows. MakeRows creates a fixed set of hidden rows from the template.
 * SetEquipAddOptionUI later merges the item's options into kinds, writes one kind into each row
 * through InitInfo_Simple2 and switches the rows on or off. Rows are reused between items, so each
 * pass sets the visibility of every non-null row again.
 */
#include "screens/equipment/UIListItem_AddAbility.h"

#include <string>

#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "state/EquipmentItem.h"
#include "state/EquipmentTexts.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildAddAbilityRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_AddAbility>(root);
    row->spr_AddStatIcon = Build::At(Build::Sprite(&root, "spr_AddStatIcon", "Icon_AddStat", 24, 24, 3), {-170, 0, 0});
    row->label_Index = Build::At(Build::Label(root, "label_Index", "", 16), {-200, 0, 0});
    row->label_AddStatDesc = Build::At(Build::Label(root, "label_AddStatDesc", "", 18, 220), {-40, 0, 0});
    row->label_AddStatNum = Build::At(Build::Label(root, "label_AddStatNum", "", 18), {130, 0, 0});
    row->label_AddStatMax = Build::At(Build::Label(root, "label_AddStatMax", "MAX", 16), {190, 0, 0});
    LobbyUi::Hidden(row->label_AddStatMax->gameObject());
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_AddAbility, UIListItem_AddAbility::kTemplate, BuildAddAbilityRow);

std::vector<UIListItem_AddAbility*> UIListItem_AddAbility::MakeRows(GameObject* parent, int32_t count) {
    std::vector<UIListItem_AddAbility*> rows;
    // A null parent or a count of zero or less gives an empty list.
    for (int32_t i = 0; parent && i < count; ++i) {
        GameObject* go = engine::Templates::Instantiate(kTemplate, parent->transform());
        auto* row = go ? go->GetComponent<UIListItem_AddAbility>() : nullptr;
        if (!row) {
            Debug::LogError(std::string("UIListItem_AddAbility: no row template ") + kTemplate);
            // Later rows would use the same template, so the loop stops here; the list can be
            // shorter than count.
            break;
        }
        go->set_name("ListItem_AddAbility_" + std::to_string(i));
        // Rows stack downwards 30 units apart: row 0 at y 0, row 2 at y -60.
        go->transform()->set_localPosition(engine::Vector3(0, static_cast<float>(-30 * i), 0));
        go->SetActive(false);
        rows.push_back(row);
    }
    return rows;
}

void UIListItem_AddAbility::InitInfo_Simple2(int32_t /*equipmentID*/, EUtil::EquipAddStatType optionType,
                                             float optionValue, bool isPercent, int32_t optionIndex, bool /*ismax*/) {
    std::string desc, value;
    EquipmentTexts::GetEquipmentOptionText(optionType, optionValue, isPercent, false, desc, value);
    engine::ui::SetText(label_AddStatDesc, desc);
    engine::ui::SetText(label_AddStatNum, value);
    if (label_AddStatMax) engine::Show(label_AddStatMax->gameObject(), false);
    // The index is written as passed, so the first row reads 0.
    if (label_Index) engine::ui::SetText(label_Index, std::to_string(optionIndex));
}

void UIListItem_AddAbility::SetEquipAddOptionUI(const qoDB::EquipmentItem& equipItem,
                                                const std::vector<UIListItem_AddAbility*>& rows, bool isMax,
                                                engine::ui::UILabel* label_NotAddAbility) {
    const auto kinds = EquipmentTexts::SumOptions(equipItem, true);
    // With 4 rows and 2 kinds, rows 0 and 1 are filled and shown, while 2 and 3 are hidden and
    // keep their old texts.
    for (size_t i = 0; i < rows.size(); ++i) {
        UIListItem_AddAbility* row = rows[i];
        // A null entry still uses up its index: the kind at that position is not moved to the next
        // row.
        if (!row) continue;
        const bool shown = i < kinds.size();
        if (shown)
            row->InitInfo_Simple2(equipItem.EquipmentID, kinds[i].type, kinds[i].value, kinds[i].isPercent,
                                  static_cast<int32_t>(i), isMax);
        engine::Show(row->gameObject(), shown);
    }
    if (!label_NotAddAbility) return;
    // Tests the item's own option list, not the merged kinds.
    const bool none = equipItem.option.empty();
    engine::Show(label_NotAddAbility->gameObject(), none);
    if (none) {
        const auto row = EquipmentDataBase::I().GetEquipmentData(equipItem.EquipmentID);
        // A row without a description leaves the line empty.
        label_NotAddAbility->set_text(row && !row->DescID.empty() ? qoLocalization::Get(row->DescID) : std::string());
    }
}
