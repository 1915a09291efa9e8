// HaveGoodsComponent: one "you hold" line, an item's icon and the amount the player holds, under a
// price (the shop's reset popup, the two-button price box, the nickname change popup).
#pragma once

#include <cstdint>

#include "enums/ItemEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

class HaveGoodsComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> obj_Goods;
    engine::Ref<engine::ui::UISprite> spr_Goods;
    engine::Ref<engine::ui::UILabel> label_GoodsNum;

    // The line on go: the icon left of the amount, obj_Goods being go itself.
    static HaveGoodsComponent* Make(engine::GameObject* go, int32_t iconSize = 36, int32_t fontSize = 22);
    void SetActive(bool active);
    // The item's icon (the item icons' sprite of type, id and amount) and the amount with separators.
    void SetGoods(EUtil::ItemType itemType, int32_t id, int64_t amount);
};
