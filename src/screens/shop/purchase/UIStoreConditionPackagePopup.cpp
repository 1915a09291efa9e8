/*
 * Shows one condition offer and starts its purchase. InitUI opens the popup, Initialize pairs the
 * offer record with its table row, and SetDataInfo writes both into the widgets. The buy button
 * then takes one of three roads: a shortcut to another screen, a shop request over the socket, or
 * an in-app payment. The purchase count comes back through a named call and refreshes only the
 * count and the sold-out mark. Both the record and the row must be set before the offer is drawn
 * or bought.
 */
#include "screens/shop/purchase/UIStoreConditionPackagePopup.h"

#include <string>
#include <utility>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "data/ReplayDownload.h"
#include "data/ShopDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Object.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "core/NetUtil.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/purchase/ConditionOffers.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "state/ShopRecords.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UITweenRefresh.h"

using engine::GameObject;
using engine::ui::Build;
using TV = EUtil::ItemAcquisitionTargetValue;

namespace {

void BuildConditionPackage(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 112);
    auto* p = root.AddComponent<UIStoreConditionPackagePopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 900, 560, 0));  // under the popup's texts
    // The banner above, the package's contents under it, the time and purchases left, then the
    // price with its currency on the buy button.
    p->uName = Build::At(Build::Label(root, "uName", "", 28, 600), {0, 245, 0});
    p->uBanner = Build::At(Build::Texture(root, "uBanner", 560, 160, 2), {0, 130, 0});
    p->uGrid = Build::At(Build::Grid(root, "uGrid", 140, 130, 5), {0, -5, 0});
    p->uRemainTime = Build::At(Build::Label(root, "uRemainTime", "", 20, 300), {-250, -120, 0});
    p->uBuyLimitNum = Build::At(Build::Label(root, "uBuyLimitNum", "", 20, 300), {250, -120, 0});
    // The button has no caption of its own. The currency icon and the price are its children, so
    // their positions are measured from the button's centre, and SetDataInfo moves the price
    // according to whether the icon is shown.
    GameObject* buy = Build::At(Build::Button(root, "btn_Buy", "", p, &UIStoreConditionPackagePopup::OnClick_Buy, 260, 80, 3),
                                {0, -195, 0})->gameObject();
    p->uPriceIcon = Build::At(Build::Sprite(buy, "uPriceIcon", "", 36, 36, 4), {-70, 0, 0});
    p->uPrice = Build::At(Build::Label(buy, "uPrice", "", 26, 160), {20, 0, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIStoreConditionPackagePopup::OnClick_Exit, 70, 70, 3),
              {420, 250, 0});
    p->gSoldOut = Build::At(Build::Sprite(root, "gSoldOut", "sold_out", 400, 120, 6), {0, 130, 0})->gameObject();
    auto* today = Build::At(Build::Button(root, "gTodayCheck", qoLocalization::Get("Txt_Today_NoShow"), p,
                                          &UIStoreConditionPackagePopup::OnClick_CheckDayView, 260, 50, 3),
                            {-300, -235, 0});
    p->gTodayCheck = today->gameObject();
    // The mark is a child of the not-today button, so hiding the button for offers without a day
    // notice hides the mark as well.
    p->gTodayMark = Build::Sprite(today->gameObject(), "check", "check", 30, 30, 4)->gameObject();
    Build::At(Build::Button(root, "btn_RefundTerms", qoLocalization::Get("Txt_Refund_Terms"), p,
                            &UIStoreConditionPackagePopup::OnClick_RefundTerms, 200, 44, 3),
              {320, -235, 0});
    p->gBtn = Build::At(Build::Button(root, "gBtn", "", p, &UIStoreConditionPackagePopup::OnClick_GuildGetInfo, 60, 60, 3),
                        {400, -170, 0})->gameObject();
    auto* balloon = Build::At(Build::Sprite(root, "gWordBalloon", "balloon", 300, 80, 6), {300, -130, 0});
    p->gWordBalloon = balloon->gameObject();
    // The fade component is given its label here, inside the balloon, and the balloon starts
    // hidden until a guild reward tip is asked for.
    balloon->gameObject()->AddComponent<UIFade>()->uLabel = Build::Label(balloon->gameObject(), "label", "", 16, 280);
    p->gWordBalloon->SetActive(false);
    p->gLabelTL = Build::At(Build::Sprite(root, "gLabelTL", "label_frame", 160, 50, 3), {-340, 245, 0})->gameObject();
    auto* newTag = Build::Label(p->gLabelTL.get(), "gNew", "NEW", 20, 150);
    auto* lastTag = Build::Label(p->gLabelTL.get(), "gLast", "LAST", 20, 150);
    newTag->set_depth(4);  // over their frame
    lastTag->set_depth(4);
    p->gNew = newTag->gameObject();
    p->gLast = lastTag->gameObject();
    p->gLastChance = Build::At(Build::Label(root, "gLastChance", qoLocalization::Get("Txt_Last_Chance"), 20, 180), {0, -120, 0})->gameObject();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIStoreConditionPackagePopup, BuildConditionPackage);

// The base opens the popup and ties it to the step before the offer is handed over, because
// Initialize runs on the instance that GetInst returns.
void UIStoreConditionPackagePopup::InitUI(std::shared_ptr<qoDB::ConditionPopupInfo> data,
                                          std::weak_ptr<CustomEvent> step) {
    UILobbyEventPopupBase::SetActive(true, std::move(step));
    if (UIStoreConditionPackagePopup* p = GetInst()) p->Initialize(std::move(data));
}

// Takes a share of the offer record, not a copy, so a purchase count written later by
// RecvPackageBuy is seen by other holders of the same record. The not-today choice starts unticked
// for each offer.
void UIStoreConditionPackagePopup::Initialize(std::shared_ptr<qoDB::ConditionPopupInfo> data) {
    _data = std::move(data);
    _noShowToday = false;
    _row = _data ? ShopDataBase::I().GetConditionPopupData(_data->ID, _data->Seq) : nullptr;
    // SetDataInfo dereferences both pointers without a check, so it must not run when either is
    // missing. The popup stays open in that case, and the buy handlers test the pointers again and
    // do nothing.
    if (!_data || !_row) {
        Debug::LogError("UIStoreConditionPackagePopup: no table row for offer " +
                        std::to_string(_data ? _data->ID : 0));
        return;
    }
    SetDataInfo();
}

// The parts are joined as they stand, with no separator added after the content root or the
// country path, so any slash needed there must already be part of those strings.
std::string UIStoreConditionPackagePopup::BannerAddress(const std::string& banner) {
    return NetUtil::szCDNUrl + "event/" + NetUtil::GetCountryPath() + banner;
}

// The first number is what is left, not what was bought: 2 bought out of 5 passes 3 and 5 to the
// text.
std::string UIStoreConditionPackagePopup::BuyLimitText(int32_t bought, int32_t total) {
    return qoLocalization::FormatOrText(qoLocalization::Get("Txt_Shop_Buy_Count"), total - bought, total);
}

// Decides both what the button says and what it does. Without a table row the answer is false.
bool UIStoreConditionPackagePopup::IsShortcut() const {
    return _row && _row->TargetUI == EUtil::ItemAcquisitionTargetUI::Shop;
}

void UIStoreConditionPackagePopup::SetDataInfo() {
    const ConditionPopupData& row = *_row;
    ShopUi::SetLabel(uName, qoLocalization::Get(row.Name));
    if (!row.Banner.empty() && uBanner.get()) {
        // A file kept on the device is shown without a fetch; a failed fetch only logs.
        if (ReplayDownload* download = engine::Object::FindObjectOfType<ReplayDownload>())
            download->DownLoadPng(BannerAddress(row.Banner), true, uBanner);
        else
            Debug::LogError("UIStoreConditionPackagePopup: no downloader for " + BannerAddress(row.Banner));
    }
    // Kept as its own step because RecvPackageBuy repeats just this part after a purchase.
    SetBuyCount();
    ShopUi::SetLabel(uRemainTime, CFunc::TimeString_RemainTime(_data->EndDtm));
    SetContents();
    // Money is marked by a special currency value shared with the shop code. OnBuy makes the same
    // comparison, so the two must agree or the shown price and the payment road would differ.
    const bool money = _data->CurrencyType == static_cast<EUtil::CurrencyType>(ShopUi::kPriceIap);
    // The icon is only for a package with a game currency price of at least 1. A price of 0
    // therefore has no icon, and its label is centred like that of a money price or a shortcut.
    const bool icon = !IsShortcut() && !money && _data->Price >= 1;
    if (IsShortcut()) {
        ShopUi::SetLabel(uPrice, qoLocalization::Get("Txt_Shortcut"));
    } else if (money) {
        ShopUi::SetLabel(uPrice, InappPurchase::InappPriceText(_data->Price, row.ShopSlotItemId));
    } else {
        // A package priced in game currency shows that price with its currency, not a money label.
        ShopUi::SetLabel(uPrice, CFunc::T(_data->Price));
    }
    if (engine::ui::UISprite* spr = uPriceIcon.get()) {
        spr->set_spriteName(icon ? ShopUi::CurrencySprite(static_cast<int32_t>(_data->CurrencyType)) : std::string());
        spr->gameObject()->SetActive(icon);
    }
    // Without its currency icon the price stands in the button's middle.
    if (engine::ui::UILabel* l = uPrice.get()) l->transform()->set_localPosition({icon ? 20.0f : 0.0f, 0, 0});
    engine::Show(gTodayCheck, row.IsDayNotice);
    engine::Show(gTodayMark, _noShowToday);
    engine::Show(gBtn, row.guildRewardGroupId > 0);
    engine::Show(gWordBalloon, false);
    // The new and last tags are children of the gLabelTL frame, so case 0 needs to hide only the
    // frame and the separate last-chance text. Any other value leaves these objects as they were.
    switch (row.label) {
        case 2:
            engine::Show(gLabelTL, true);
            engine::Show(gNew, false);
            engine::Show(gLast, true);
            engine::Show(gLastChance, true);
            break;
        case 1:
            engine::Show(gLabelTL, true);
            engine::Show(gNew, true);
            engine::Show(gLast, false);
            engine::Show(gLastChance, false);
            break;
        case 0:
            engine::Show(gLabelTL, false);
            engine::Show(gLastChance, false);
            break;
        default:
            break;
    }
}

void UIStoreConditionPackagePopup::SetContents() {
    engine::ui::UIGrid* g = uGrid.get();
    if (!g) return;
    const auto product = ShopDataBase::I().GetShopProductGroupIdData(_row->ShopProductGroupID);
    // The cells come from the reward group of the row's product. With no product, or a group id
    // below 1, old cells are removed and the grid is hidden, so a former offer's contents do not
    // remain.
    if (!product || product->rewardGroupId < 1) {
        Util::UI::DestoryChildren(g->transform());
        engine::Show(g->gameObject(), false);
        return;
    }
    engine::Show(g->gameObject(), true);
    UICommon::SetReward(g, product->rewardGroupId, false, true, false);
    // The row of contents stands centred under the banner.
    const float cells = static_cast<float>(g->gameObject()->children().size());
    // Moves the grid left by half the distance between its first and last cell. With a cell width
    // of 140, three cells give x -140, four give -210 and a single cell stays at 0. This must
    // follow SetReward, which makes the cells being counted.
    g->transform()->set_localPosition({-(cells - 1.0f) * g->cellWidth / 2.0f, -5.0f, 0});
}

// The offer is sold out once the bought count reaches the allowed one, so 3 of 3 shows the mark
// and 2 of 3 does not. An allowed count of 0 shows it at once.
void UIStoreConditionPackagePopup::SetBuyCount() {
    ShopUi::SetLabel(uBuyLimitNum, BuyLimitText(_data->UserBuyCount, _data->TotalBuyCount));
    engine::Show(gSoldOut, _data->UserBuyCount >= _data->TotalBuyCount);
}

// The number is the new count of purchases and replaces the stored one; it is not added to it.
void UIStoreConditionPackagePopup::RecvPackageBuy(int32_t buyCount) {
    if (!_data) return;
    _data->UserBuyCount = buyCount;
    SetBuyCount();
}

void UIStoreConditionPackagePopup::OnClick_Buy() {
    if (!_data || !_row) return;
    // A shortcut leaves for its target at once, with no confirmation, since nothing is bought
    // here.
    if (IsShortcut()) return LobbyNavigation::GoToItemAcquisition(_row->TargetUI, _row->TargetValue);
    // The confirmation may be answered after this popup has gone, so the callback holds an engine
    // reference and tests it instead of capturing a bare this pointer.
    engine::Ref<UIStoreConditionPackagePopup> self(this);
    const std::string text =
        qoLocalization::FormatOrText(qoLocalization::Get("Txt_Shop_Buy_Confirm_Buy"), qoLocalization::Get(_row->Name));
    UICommonPopup::SetActive(
        true,
        [self] {
            if (UIStoreConditionPackagePopup* p = self.get()) p->OnBuy();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, text, EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Runs after the player confirms. The record and row are tested again because time has passed
// since the click. The in-app switch matters only for money; game currency purchases skip it.
void UIStoreConditionPackagePopup::OnBuy() {
    if (!_data || !_row) return;
    const bool money = _data->CurrencyType == static_cast<EUtil::CurrencyType>(ShopUi::kPriceIap);
    if (money && !ShopUi::InappSwitchOn()) {
        // Shown once the confirmation that called here has gone.
        StartCoroutine(ShopUi::NotInappLogicFunc());
        return;
    }
    const int32_t target = static_cast<int32_t>(TV::Package);
    // Without a socket no request is sent and no message is shown. The count on screen does not
    // change here; it waits for RecvPackageBuy.
    if (!money) {
        // No affordability check: the server refuses an unpaid purchase.
        if (SocketManager* m = ShopUi::Socket())
            EconomyRequests::SendShopBuy(*m, _row->ShopSlotItemId, _row->ShopProductGroupID, target);
        return;
    }
    if (!InappPurchase::CheckInappPayload(_row->ShopSlotItemId, _row->ShopProductGroupID, target))
        Debug::Log("Not Inapp Id", DLogType::Log);
}

void UIStoreConditionPackagePopup::OnClick_Exit() {
    Close();
}

// The choice is stored at each click, under the offer's id, and not when the popup closes. A
// second click stores the opposite value.
void UIStoreConditionPackagePopup::OnClick_CheckDayView() {
    if (!_data) return;
    _noShowToday = !_noShowToday;
    engine::Show(gTodayMark, _noShowToday);
    ConditionOffers::SetConditionDayNoticeLocalMemory(_noShowToday, _data->ID);
}

void UIStoreConditionPackagePopup::OnClick_RefundTerms() {
    ShopUi::OpenRefundTerms();
}

// SetDataInfo shows this button only when the guild reward group id is above 0; the tip appears in
// the popup's own balloon.
void UIStoreConditionPackagePopup::OnClick_GuildGetInfo() {
    if (_row) ShopUi::GuildRewardTip(_row->guildRewardGroupId, gWordBalloon.get());
}

// ---- the socket layer's calls by name ----

TOV_CONTENT_SCREEN("UIStoreConditionPackagePopup", [] { return UIStoreConditionPackagePopup::GetActive(); });
// A reply may arrive after the popup was closed, so it is dropped unless the popup is active.
// Arguments that are not an object, or that lack the buy field, are read as a count of 0.
TOV_CONTENT_CALL("UIStoreConditionPackagePopup.RecvPackageBuy", [](const SocketJSONObject::Ptr& a) {
    if (!UIStoreConditionPackagePopup::GetActive()) return;
    UIStoreConditionPackagePopup::GetInst()->RecvPackageBuy(a && a->IsObject() ? a->GetFieldInt("buy", 0) : 0);
});
