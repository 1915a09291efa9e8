/*
 * Builds and runs a popup that shows summon points against a premium reward's threshold. The
 * builder lays out the widgets and stores them on the component; Initialize then keeps the gacha
 * data and fills texts, progress bars, reward and button state from it. A press on the get button
 * checks the points again from that same data before a request goes out over the socket. Nothing
 * here deducts points or redraws the popup after sending.
 */
#include "screens/shop/summon/UIPremiumRewardlPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/shop/ShopUi.h"
#include "state/SummonRecords.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildPremiumReward(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 110);
    // The component is added before the widgets because the button callbacks are bound to it and
    // its fields receive the references.
    auto* p = root.AddComponent<UIPremiumRewardlPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 800, 480, 0));  // under the popup's texts
    p->label_Title = Build::At(Build::Label(root, "label_Title", "", 28, 700), {0, 200, 0});
    p->label_Desc = Build::At(Build::Label(root, "label_Desc", "", 20, 700), {0, 150, 0});
    p->label_CurPoint = Build::At(Build::Label(root, "label_CurPoint", "", 22, 200), {-300, 60, 0});
    // The points collected under their caption; the threshold under the star it lights.
    Build::At(Build::Label(root, "Caption_label_CurPoint", qoLocalization::Get("Txt_Gacha_Premium_Caption_Points"), 16, 200),
              {-300, 92, 0})
        ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    // Bars are appended from left to right, and SetProgressInfo relies on that order: index i
    // stands for the i-th threshold span. Centres lie 120 apart, so i = 0 sits at x = -240 and i =
    // 2 at x = 0.
    for (int32_t i = 0; i < UIPremiumRewardlPopup::kSegments; ++i)
        p->progressCom.emplace_back(
            Build::At(Build::Slider(root, "progress_" + std::to_string(i), 110, 20, 2), {-240.0f + 120.0f * i, 0, 0}));
    // The dim star stays in place, and the lit one covers it from one depth higher once it is
    // shown.
    Build::At(Build::Sprite(root, "starObj", "Icon_Star_Dis", 40, 40, 2), {300, 60, 0});
    p->starIcon = Build::At(Build::Sprite(root, "starIcon", "Icon_Star", 40, 40, 3), {300, 60, 0})->gameObject();
    p->starPoint = Build::At(Build::Label(root, "starPoint", "", 20, 120), {300, 20, 0});
    p->label_Name = Build::At(Build::Label(root, "label_Name", "", 20, 300), {300, -40, 0});
    p->btn_GetReward = Build::At(Build::Button(root, "btn_GetReward", "Get", p, &UIPremiumRewardlPopup::OnClick_GetReward, 220, 70, 3),
                                 {0, -170, 0})->gameObject();
    // Shares its position with btn_GetReward; SetButtonInfo decides which of the two is visible.
    p->btn_GetReward_Dis = Build::At(Build::Button(root, "btn_GetReward_Dis", "Get", p,
                                                   &UIPremiumRewardlPopup::OnClick_GetRewardDis, 220, 70, 3),
                                     {0, -170, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIPremiumRewardlPopup::OnClick_Exit, 60, 60, 3), {370, 210, 0});
    p->starIcon->SetActive(false);
    p->goods_Reward = UIListItem_Goods::Make(Build::At(Build::Child(root, "tr_Reward"), {-300, -80, 0}));
    if (p->goods_Reward) p->goods_Reward->gameObject()->SetActive(false);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIPremiumRewardlPopup, BuildPremiumReward);

// Keeps shared ownership of the data, since the click handler reads points and product from it
// later. Null data ends the call before any label is filled.
void UIPremiumRewardlPopup::Initialize(std::shared_ptr<qoDB::Gacha> info) {
    gachaInfo = std::move(info);
    if (!gachaInfo) return;
    SetTextInfo(gachaInfo->type);
    ShopUi::SetLabel(label_CurPoint, CFunc::T(gachaInfo->gachaPremium ? gachaInfo->gachaPremium->point : 0));
    SetProgressInfo();
}

void UIPremiumRewardlPopup::SetTextInfo(EUtil::GACHA_PRODUCT_TYPE type) {
    // A banner type without texts keeps the labels as they are.
    for (const auto& t : textInfos)
        if (t.type == type) {
            ShopUi::SetLabel(label_Title, qoLocalization::Get(t.titleKey));
            ShopUi::SetLabel(label_Desc, qoLocalization::Get(t.descKey));
            return;
        }
}

// Tolerates a missing gacha, premium or condition by falling back to 0 points or a 0 threshold. A
// threshold of 0 leaves the bars untouched and selects the disabled button.
void UIPremiumRewardlPopup::SetProgressInfo() {
    const auto& premium = gachaInfo ? gachaInfo->gachaPremium : nullptr;
    const auto& cond = premium ? premium->gachaPremiumCondition : nullptr;
    const int32_t p = premium ? premium->point : 0;
    const int32_t v = cond ? cond->value : 0;
    // The check also keeps the division below from dividing by zero.
    if (v > 0)
        for (size_t i = 0; i < progressCom.size(); ++i)
            if (engine::ui::UISlider* s = progressCom[i].get()) {
                // Each bar covers one threshold's worth of points. With v = 100 and p = 250, bars
                // 0 and 1 are full, bar 2 starts at 200 and is half full, and a bar starting at
                // 300 is hidden. At exactly p = 200, bar 2 is visible but empty.
                const int32_t from = static_cast<int32_t>(i) * v;
                s->gameObject()->SetActive(p >= from);
                s->set_value(std::clamp(static_cast<float>(p - from) / static_cast<float>(v), 0.0f, 1.0f));
            }
    if (v > 0 && p >= v) engine::Show(starIcon, true);
    ShopUi::SetLabel(starPoint, CFunc::T(v));
    if (cond) {
        // A reward may resolve to several items or none; only the first is named and drawn, and
        // with none the goods widget is hidden.
        const auto items = ItemDataBase::I().GetItemData(cond->reward);
        if (!items.empty())
            ShopUi::SetLabel(label_Name, qoLocalization::GetItemName(items.front().ItemType, items.front().ItemID));
        if (UIListItem_Goods* goods = goods_Reward.get()) {
            goods->gameObject()->SetActive(!items.empty());
            if (!items.empty()) goods->InitInfo(items.front().ItemType, items.front().ItemID, items.front().Amount);
        }
    }
    SetButtonInfo(v > 0 && p >= v);
}

void UIPremiumRewardlPopup::SetButtonInfo(bool possible) {
    engine::Show(btn_GetReward, possible);
    engine::Show(btn_GetReward_Dis, !possible);
}

void UIPremiumRewardlPopup::OnClick_GetReward() {
    const auto& premium = gachaInfo ? gachaInfo->gachaPremium : nullptr;
    const int32_t p = premium ? premium->point : 0;
    const int32_t v = premium && premium->gachaPremiumCondition ? premium->gachaPremiumCondition->value : 0;
    // Repeats the condition that enabled the button, so a press without enough points gives the
    // notice instead of a request.
    if (v <= 0 || p < v) return OnClick_GetRewardDis();
    // The request needs a product id, taken from the first product; without one the press does
    // nothing.
    if (gachaInfo->gachaProducts.empty() || !gachaInfo->gachaProducts.front()) return;
    if (SocketManager* m = ShopUi::Socket())
        EconomyRequests::SendExchangeSummonPoint(*m, gachaInfo->gachaProducts.front()->id, 1);
}

void UIPremiumRewardlPopup::OnClick_GetRewardDis() {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Gacha_Premium_Popup_No_Reward"));
}

void UIPremiumRewardlPopup::OnClick_Exit() {
    Close();
}

TOV_CONTENT_SCREEN("UIPremiumRewardlPopup", [] { return UIPremiumRewardlPopup::GetActive(); });
// GetActive is tested first, so the call does nothing while the popup is not active.
TOV_CONTENT_CALL("UIPremiumRewardlPopup.OnClick_Exit", [](const SocketJSONObject::Ptr&) {
    if (UIPremiumRewardlPopup::GetActive()) UIPremiumRewardlPopup::GetInst()->OnClick_Exit();
});
