/*
 * Asks before a shop tab is reset, and uses the same window to tell a chat user that the block
 * list is full. IsStore selects between the two: the SetActive overloads set it, InitData draws
 * the matching widgets, and OnClick_Ok sends a reset request only in shop mode. The first drawing
 * happens in OnStartAfter; from then on built lets SetActive redraw directly.
 */
#include "screens/shop/normal/UIStoreResetPopup.h"

#include "ui/framework/HaveGoodsComponent.h"

#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "net/EconomyRequests.h"
#include "screens/shop/ShopUi.h"
#include "state/ShopRecords.h"
#include "ui/framework/EscapeSender.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Passed for both numbers of the block list text, so the notice tells of a full list, 50 of 50.
constexpr int32_t kBlockListMax = 50;

void BuildStoreReset(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 110);
    auto* p = root.AddComponent<UIStoreResetPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 640, 420, 0));  // under the popup's texts
    p->uTitle = Build::At(Build::Label(root, "uTitle", "", 30, 560), {0, 170, 0});
    // typeA and typeB stand at the same place, so InitData must show one and hide the other. typeB
    // has a second line for the number of resets left.
    p->typeA = Build::At(Build::Child(root, "typeA"), {0, 60, 0});
    p->uTypeADesc = Build::Label(p->typeA.get(), "uTypeADesc", "", 22, 560);
    p->typeB = Build::At(Build::Child(root, "typeB"), {0, 60, 0});
    p->uTypeBDesc = Build::Label(p->typeB.get(), "uTypeBDesc", "", 22, 560);
    p->uTypeBLimitCnt = Build::At(Build::Label(p->typeB.get(), "uTypeBLimitCnt", "", 20, 560), {0, -40, 0});
    p->ComHaveGoods = Build::At(Build::Child(root, "ComHaveGoods"), {0, -40, 0});
    p->haveGoods = HaveGoodsComponent::Make(p->ComHaveGoods.get(), 30, 20);
    // The held amount is centred: its icon stands clear of a seven-figure amount's left edge.
    if (auto* icon = p->haveGoods->spr_Goods.get()) icon->transform()->set_localPosition({-75, 0, 0});
    // Both OK buttons call OnClick_Ok, which tells the two uses apart by IsStore.
    p->gBtnCashOk = Build::At(Build::Button(root, "gBtnCashOk", "", p, &UIStoreResetPopup::OnClick_Ok, 240, 70, 3),
                              {-130, -140, 0})->gameObject();
    p->uResetIcon = Build::At(Build::Sprite(p->gBtnCashOk.get(), "uResetIcon", "", 30, 30, 4), {-60, 0, 0});
    p->uCost = Build::At(Build::Label(p->gBtnCashOk.get(), "uCost", "", 22, 120), {20, 0, 0});
    p->uCost->set_depth(4);  // over the button's face (3)
    // In the cost button's place: the popup shows one of the two (SetActive).
    p->gBtnOk = Build::At(Build::Button(root, "gBtnOk", "OK", p, &UIStoreResetPopup::OnClick_Ok, 240, 70, 3), {-130, -140, 0})
                    ->gameObject();
    p->gBtnOk->SetActive(false);
    Build::At(Build::Button(root, "btn_Exit", "Cancel", p, &UIStoreResetPopup::OnClick_Exit, 200, 70, 3), {150, -140, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIStoreResetPopup, BuildStoreReset);

void UIStoreResetPopup::SetActive(bool bActive, const std::shared_ptr<qoDB::Store>& item) {
    if (!bActive) return SetActive(false);
    UIStoreResetPopup* p = Inst();
    if (!p) return;
    // Set before InitData, which branches on it; an earlier chat notice may have left it false.
    p->IsStore = true;
    p->sItem = item;
    if (p->built) p->InitData();
}

void UIStoreResetPopup::SetActive(bool bActive, bool isStore) {
    if (!bActive) return SetActive(false);
    UIStoreResetPopup* p = Inst();
    if (!p) return;
    // sItem is left alone: a tab from an earlier opening may still be there, which is why
    // OnClick_Ok tests IsStore as well as sItem.
    p->IsStore = isStore;
    if (p->built) p->InitData();
}

void UIStoreResetPopup::OnStartAfter() {
    built = true;
    InitData();
}

void UIStoreResetPopup::InitData() {
    // The notice needs no tab, so it is drawn and left before sItem is read. Each mode hides the
    // other's button explicitly, because one instance can serve both uses in turn.
    if (!IsStore) {
        ShopUi::SetLabel(uTitle, qoLocalization::Get("Txt_Alarm"));
        engine::Show(ComHaveGoods, false);
        engine::Show(gBtnCashOk, false);
        engine::Show(gBtnOk, true);
        ShopUi::SetLabel(uTypeBDesc, qoLocalization::Get("Txt_Chatting_User_Ban_Max"));
        ShopUi::SetLabel(uTypeBLimitCnt, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Chatting_User_Ban"),
                                                                      kBlockListMax, kBlockListMax));
        engine::Show(typeA, false);
        engine::Show(typeB, true);
        return;
    }
    engine::Show(gBtnCashOk, true);
    engine::Show(gBtnOk, false);
    ShopUi::SetLabel(uTitle, qoLocalization::Get("Txt_List_Update"));
    if (!sItem) return;
    const qoDB::Store& s = *sItem;
    // Holding exactly the cost counts as enough: 100 held against a cost of 100 passes true.
    ShopUi::SetPriceColour(uCost, ShopUi::Held(s.resetItemId) >= s.resetItemCost);
    if (auto* icon = uResetIcon.get()) icon->set_spriteName(ShopUi::CurrencySprite(s.resetItemId));
    const std::string text =
        qoLocalization::FormatOrText(qoLocalization::Get("Txt_Shop_Reset_Count"), qoLocalization::Get(s.name));
    // A limit of -1 means unlimited resets, so the plain description is used. Otherwise the text
    // gets the resets left and the limit: with a limit of 5 and 2 used, 3 and 5.
    if (s.resetBuyLimit == -1) {
        ShopUi::SetLabel(uTypeADesc, text);
        engine::Show(typeA, true);
        engine::Show(typeB, false);
    } else {
        ShopUi::SetLabel(uTypeBDesc, text);
        ShopUi::SetLabel(uTypeBLimitCnt, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Shop_Reset_Count_Limit"),
                                                                      s.resetBuyLimit - s.resetCount, s.resetBuyLimit));
        engine::Show(typeB, true);
        engine::Show(typeA, false);
    }
    ShopUi::SetLabel(uCost, CFunc::T(s.resetItemCost, true));
    if (HaveGoodsComponent* held = haveGoods.get()) {
        // Turned on again here because the notice branch hides ComHaveGoods, the object this
        // component sits on.
        held->SetActive(true);
        held->SetGoods(EUtil::ItemType::Currency, s.resetItemId, ShopUi::Held(s.resetItemId));
    }
}

void UIStoreResetPopup::OnClick_Ok() {
    // In notice mode, or without a tab or a socket, nothing is sent and the press just closes the
    // popup.
    if (IsStore && sItem)
        if (SocketManager* m = ShopUi::Socket()) EconomyRequests::SendShopReset(*m, sItem->groupId, sItem->seq);
    Close();
}

void UIStoreResetPopup::OnClick_Exit() {
    Close();
}
