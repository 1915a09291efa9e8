// Small goods widgets: a goods cell (an item's icon, name and amount), a mileage amount cell and
// the mileage change effect. The summon screens place them: the premium reward popup shows its
// reward as a goods cell, a summon result the mileage the pull earned, and the summon screen's
// mileage counter the change effect when a pull adds mileage. Main thread only.
#pragma once

#include <cstdint>

#include "enums/ItemEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

class UIListItem_Goods : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Goods";

    engine::Ref<engine::ui::UITexture> tex_Item, tex_Frame;
    engine::Ref<engine::ui::UILabel> label_Name, label_Amount;
    engine::Ref<engine::GameObject> collider_GotoGacha;
    int32_t _itemID = 0;
    int64_t _amount = 0;
    EUtil::ItemType _goodsType = EUtil::ItemType::None;

    // A cell of the template under parent at its place (none when the template is missing).
    static UIListItem_Goods* Make(engine::GameObject* parent);
    // The item's texture, its name and "X" with the amount.
    void InitInfo(EUtil::ItemType type, int32_t itemId, int64_t amount);
    // The cell is for looking: a tap does nothing.
    void OnClickGotoGacha() {}
};

class UIListItem_Mileage : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/Mileage";

    engine::Ref<engine::ui::UILabel> label_Mileage;

    // Under parent, keeping the template's own place, at scale 1.
    static UIListItem_Mileage* Make(engine::GameObject* parent, int32_t mileageCount);
    // "x {0}": the count after a blank.
    void InitInfo(int32_t mileageCount);
};

class MileageChangeEffect : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "direction/VFX_MileageChange";
    static constexpr float kShownSeconds = 3.0f;

    engine::Ref<engine::ui::UILabel> label_Mileage;

    // Under parent at its origin, at scale 1; it removes itself after it has shown for a while.
    static MileageChangeEffect* Make(engine::GameObject* parent, int32_t mileage);
    // "x{0}": the amount without a blank.
    void SetMileage(int32_t mileage);
    void Start() override;

private:
    engine::Routine Fade();
};
