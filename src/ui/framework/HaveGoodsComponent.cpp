/*
 * Builds an icon and amount pair on an existing object and fills it on request. Make creates the
 * parts and keeps references to them; SetGoods and SetActive later work through those references
 * and do nothing when the one they test first is gone.
 */
#include "ui/framework/HaveGoodsComponent.h"

#include <algorithm>
#include <climits>

#include "core/CFunc.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UICommon2Popup.h"

using engine::ui::Build;

HaveGoodsComponent* HaveGoodsComponent::Make(engine::GameObject* go, int32_t iconSize, int32_t fontSize) {
    if (!go) return nullptr;
    auto* c = go->AddComponent<HaveGoodsComponent>();
    c->obj_Goods = go;
    c->spr_Goods = Build::At(Build::Sprite(go, "spr_Goods", "", iconSize, iconSize, 2),
                             {-static_cast<float>(iconSize), 0, 0});
    // The amount starts just right of its icon, however many digits it has.
    c->label_GoodsNum = Build::Label(go, "label_GoodsNum", "", fontSize);
    c->label_GoodsNum->set_pivot(engine::ui::Pivot::Left);
    // Placed after the pivot change, so x is the text's left edge: for an icon size of 36 it is
    // -18 + 6 = -12, while the icon sits at -36.
    c->label_GoodsNum->transform()->set_localPosition(engine::Vector3(-static_cast<float>(iconSize) / 2 + 6, 0, 0));
    c->label_GoodsNum->set_depth(3);
    return c;
}

void HaveGoodsComponent::SetActive(bool active) {
    if (engine::GameObject* go = obj_Goods.get()) go->SetActive(active);
}

void HaveGoodsComponent::SetGoods(EUtil::ItemType itemType, int32_t id, int64_t amount) {
    engine::ui::UISprite* icon = spr_Goods.get();
    if (!icon) return;
    // The item icons belong to the item tables, reached through the framework's sprite hook.
    const auto& sprite = UICommon2Popup::neighbours().itemSprite;
    // The hook takes a 32-bit amount, so 3,000,000,000 is passed as 2,147,483,647 and a negative
    // as 0; the label below still shows the full value.
    icon->set_spriteName(sprite ? sprite(itemType, id, static_cast<int32_t>(std::clamp<int64_t>(amount, 0, INT32_MAX)))
                                : std::string());
    if (engine::ui::UILabel* label = label_GoodsNum.get()) label->set_text(CFunc::T(amount, true));
}
