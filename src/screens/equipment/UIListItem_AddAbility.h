// One row of an equipment item's added options: the option's icon, its name and value texts, and
// an optional index and maximum mark. SetEquipAddOptionUI fills a popup's fixed set of rows from an
// item, one row per option kind (repeated kinds merged). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui
namespace qoDB {
class EquipmentItem;
}

class UIListItem_AddAbility : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_AddAbility";

    engine::Ref<engine::ui::UISprite> spr_AddStatIcon;
    engine::Ref<engine::ui::UILabel> label_Index, label_AddStatDesc, label_AddStatNum, label_AddStatMax;

    // count rows of the template under parent, named "ListItem_AddAbility_<i>", hidden.
    static std::vector<UIListItem_AddAbility*> MakeRows(engine::GameObject* parent, int32_t count);

    // The option's name and value; the item and the maximum flag do not change the row.
    void InitInfo_Simple2(int32_t equipmentID, EUtil::EquipAddStatType optionType, float optionValue, bool isPercent,
                          int32_t optionIndex, bool ismax);

    // Row i shows the item's i-th option kind when there is one and is hidden otherwise (kinds past
    // the last row are not shown). The label, when given, shows the item row's description exactly
    // when the item has no options.
    static void SetEquipAddOptionUI(const qoDB::EquipmentItem& equipItem,
                                    const std::vector<UIListItem_AddAbility*>& rows, bool isMax,
                                    engine::ui::UILabel* label_NotAddAbility);
};
