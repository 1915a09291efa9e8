/*
 * Finds the shop product behind a pass, starts its purchase, lays translucent sprites over rewards
 * and moves a row grid to a chosen row. A pass screen resolves its product with PassProductOf and
 * hands the optional result to BuyPassProduct, which copes with an empty one. No state is kept
 * between calls: the tables and the grid are reached afresh each time.
 */
#include "screens/pass/PassScreen.h"

#include <algorithm>

#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "data/ShopDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "ui/framework/UICommonPopup.h"

std::optional<PassProduct> PassProductOf(int32_t shopGroup, int32_t slot) {
    if (!ShopDataBase::HasInstance()) return std::nullopt;
    const ShopDataBase& db = ShopDataBase::I();
    const auto shop = db.GetShopData(shopGroup);
    if (!shop) return std::nullopt;
    // The shop row gives the slot item id, that id and the slot number give the pass slot, and the
    // slot gives the product group, so the lookups must run in this order.
    const auto s = db.GetShopSeasonPassSlotData(shop->shopSlotItemId, slot);
    if (!s) return std::nullopt;
    const auto product = db.GetShopProductGroupIdData2(s->productGroupId);
    if (!product) return std::nullopt;
    return PassProduct{s->id, product->productGroupId, product->price, product->guildRewardGroupId};
}

void BuyPassProduct(const std::optional<PassProduct>& product, int32_t acquisitionTarget) {
    Debug::Log("OnBuyPass !!", DLogType::Log);
    const bool inapp = ConfigDataBase::HasInstance() && ConfigDataBase::I().GetConfigData("OPTION_SHOP_INAPP_ONOFF") == 1.0f;
    if (!inapp) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("Txt_Error_InApp_Co_Test"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    // The empty product is tested first, so its fields are not read; it ends in the same log line
    // as a refused payload.
    if (!product || !InappPurchase::CheckInappPayload(product->slotId, product->productGroupId, acquisitionTarget))
        Debug::Log("Not Inapp Id", DLogType::Log);
}

engine::GameObject* PassOverlay(engine::GameObject* parent, const std::string& name, const std::string& sprite, int32_t size,
                                int32_t depth) {
    auto* overlay = engine::ui::Build::Sprite(parent, name, sprite, size, size, depth);
    overlay->set_alpha(0.4f);
    return overlay->gameObject();
}

int32_t FocusPassGrid(engine::GameObject* grid, size_t rows, int32_t index, float first, float step, bool horizontal) {
    if (!grid) return -1;
    // The grid's place is the focus: a finger's drag of the list is undone first (its view back
    // at its start, no glide or spring left), or it would add to the new place.
    if (engine::Transform* parent = grid->transform()->parent())
        if (auto* sv = parent->gameObject()->GetComponent<engine::ui::UIScrollView>()) {
            sv->set_currentMomentum(engine::Vector3::zero());
            sv->DisableSpring();
            if (engine::ui::UIPanel* panel = sv->panel()) sv->MoveRelative({panel->clipOffset.x, panel->clipOffset.y, 0});
        }
    // The count is cast before the subtraction, so an empty list gives 0 and not a wrapped size.
    // The clamp then has a valid range and the grid rests at first.
    const int32_t last = std::max(0, static_cast<int32_t>(rows) - 1);
    const int32_t focused = std::clamp(index, 0, last);
    // With first -505, step -150 and index 2 the grid goes to -805; the other axes keep their
    // values.
    engine::Vector3 at = grid->transform()->localPosition();
    (horizontal ? at.x : at.y) = first + step * static_cast<float>(focused);
    grid->transform()->set_localPosition(at);
    return focused;
}
