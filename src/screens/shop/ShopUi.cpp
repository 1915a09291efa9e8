/*
 * Gives the shop screens common helpers for reading the wallet, writing labels, starting a
 * purchase and building small widgets. Wallet figures come from the tables behind RPro::LT(), and
 * the sprites and the jump to the shop go through hooks in UICommon2Popup::neighbours() that may
 * be unset. BuyChosen tests neither the price nor the limit, so those rules hold only if
 * PassesBuyChecks has run before it. The one value kept here between calls is the publisher's web
 * address.
 */
#include "screens/shop/ShopUi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "platform/SDKManager.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/EconomyRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/ShopRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommon2Popup.h"
#include "screens/shop/purchase/ConditionOffers.h"
#include "data/ItemTables.h"
#include "engine/ui/UIBuild.h"
#include "base/CSharpMath.h"
#include "engine/GameObject.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/UITweenRefresh.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"

namespace ShopUi {

// Missing tables or user data give 0, so a caller cannot tell "not loaded yet" from an empty
// wallet.
int64_t Held(int32_t currencyType) {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(static_cast<EUtil::CurrencyType>(currencyType))
                            : 0;
}

bool CanPay(int32_t priceType, int64_t price) {
    return UnitFormulas::GetCurrencyAmountCheck(priceType, price);
}

// buycount is the limit and buy the purchases made: 3 of 3 is reached, 2 of 3 is not, and a
// buycount of 0 means no limit however large buy grows.
bool LimitReached(const qoDB::StoreItem& item) {
    return item.buycount > 0 && item.buy >= item.buycount;
}

bool InappSwitchOn() {
    // The setting is stored as a float, so it is rounded before the comparison: 0.9999 still
    // counts as on, where a plain cast would cut it to 0.
    const float v = ConfigDataBase::I().GetConfigData("OPTION_SHOP_INAPP_ONOFF");
    return static_cast<int32_t>(std::lround(v)) == 1;
}

std::string CurrencySprite(int32_t currencyType) {
    // The hook is tested before the call because the widgets that fill it may not be wired yet.
    const auto& hook = UICommon2Popup::neighbours().itemSprite;
    return hook ? hook(EUtil::ItemType::Currency, currencyType, 0) : std::string();
}

// Money is tested first because its text comes from the slot id as well as the price, so a money
// slot never reads as free. An ad slot shows its watch text only while its price is below 1; with
// a price of 5 it shows 5.
std::string PriceText(const qoDB::StoreItem& item) {
    if (item.priceType == kPriceIap) return InappPurchase::InappPriceText(item.price, item.slotId);
    if (item.price < 1) return qoLocalization::Get(item.priceType == kPriceAd ? "Txt_AD_Shop_Watch" : "Txt_Free");
    return CFunc::T(item.price, true);
}

std::string HeldText(int32_t currencyType) {
    return CFunc::T(Held(currencyType), true);
}

void Toast(std::string_view key) {
    UINotice_Popup::SetActive(true, qoLocalization::Get(key));
}

// Comparing first spares the label a rewrite when a screen refreshes with the same text. A label
// that is gone is skipped.
void SetLabel(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (engine::ui::UILabel* l = label.get(); l && l->text() != text) l->set_text(text);
}

void SetPriceColour(const engine::Ref<engine::ui::UILabel>& label, bool affordable) {
    if (engine::ui::UILabel* l = label.get()) l->set_color(affordable ? engine::Color::white() : engine::Color::red());
}

SocketManager* Socket() {
    return Managers::CurrentSocket();
}

// The instance is tested before Managers::I() is used. Without one, or when it holds no SDK
// manager, the scene is searched, and that can still give null, so callers must check the result.
SDKManager* Sdk() {
    SDKManager* sdk = Managers::IsInstance() ? Managers::I()->SDKMgr() : nullptr;
    return sdk ? sdk : engine::Object::FindObjectOfType<SDKManager>();
}

void CurrencyLackOffer(int32_t currencyType) {
    ConditionOffers::SetCurrencyConditionPopup(static_cast<int32_t>(EUtil::ItemType::Currency), currencyType);
}

void PriceLacking(int32_t priceType) {
    using V = EUtil::ItemAcquisitionTargetValue;
    // An unset hook drops only the go-to-shop step. For currencies other than gold and gems there
    // is no such step either, and the offer at the end is the whole answer.
    const auto& go = UICommon2Popup::neighbours().storeGo;
    if (go && priceType == static_cast<int32_t>(EUtil::CurrencyType::Gold))
        go(EUtil::ItemAcquisitionTargetUI::Shop, V::Gold);
    else if (go && priceType == static_cast<int32_t>(EUtil::CurrencyType::Gem))
        go(EUtil::ItemAcquisitionTargetUI::Shop, V::Gem);
    CurrencyLackOffer(priceType);
}

void InappOffNotice() {
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                             qoLocalization::Get("Txt_Error_InApp_Co_Test"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

engine::Routine NotInappLogicFunc() {
    co_await engine::WaitForEndOfFrame{};
    InappOffNotice();
}

void ConfirmBuy(const qoDB::StoreItem& item, std::function<void()> yes, std::function<void()> no) {
    // The slot's name is a text key, so it is looked up before it goes into the question.
    const std::string text =
        qoLocalization::FormatOrText(qoLocalization::Get("Txt_Shop_Buy_Confirm_Buy"), qoLocalization::Get(item.name));
    UICommonPopup::SetActive(true, std::move(yes), std::move(no), EUtil::COMMONPOPUP_TYPE::YESNO, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// The price is tested before the limit, so a slot that fails both reports only the shortage and
// the player sees one toast.
bool PassesBuyChecks(const qoDB::StoreItem& item) {
    if (!CanPay(item.priceType, item.price)) {
        Toast("Txt_Shop_Buy_Error_Shortage_Goods");
        CurrencyLackOffer(item.priceType);
        return false;
    }
    if (LimitReached(item)) {
        Toast("Txt_Shop_Buy_Error_Buy_Count");
        return false;
    }
    return true;
}

void BuyChosen(const qoDB::StoreItem& item, EUtil::ItemAcquisitionTargetValue target) {
    // The switch stops money slots only; a slot priced in a game currency goes on to the request
    // below.
    if (!InappSwitchOn() && item.priceType == kPriceIap) return InappOffNotice();
    if (item.priceType == kPriceIap) {
        // A refused product id is only logged. Either way a money slot ends here and is never sent
        // as an ordinary shop buy.
        if (!InappPurchase::CheckInappPayload(item.slotId, item.shopProductId, static_cast<int32_t>(target)))
            Debug::Log("Not Inapp Id", DLogType::Log);
        return;
    }
    // Without a current socket no request goes out, and the caller gets no sign of it.
    if (SocketManager* m = Socket()) EconomyRequests::SendShopBuy(*m, item.slotId, item.shopProductId, static_cast<int32_t>(target));
}

std::shared_ptr<qoDB::Store> FindTab(const std::vector<std::shared_ptr<qoDB::Store>>& tabs,
                                     EUtil::ItemAcquisitionTargetValue value) {
    // Entries may be null and are skipped.
    for (const auto& s : tabs)
        if (s && s->targetValue == value) return s;
    return nullptr;
}

engine::GameObject* BuildTopBar(engine::GameObject& root, engine::Ref<engine::ui::UISprite>& uG,
                                engine::Ref<engine::ui::UILabel>& uL, engine::Ref<engine::GameObject>& gAddValue,
                                engine::Ref<engine::ui::UISprite>& uG2, engine::Ref<engine::ui::UILabel>& uL2) {
    using engine::ui::Build;
    // Both currency pairs keep the same spacing, the amount 90 to the right of its sprite: 200 and
    // 290 on the bar, 0 and 90 inside gAddValue. Because the second pair hangs under its own node,
    // a screen can move or hide it as one.
    engine::GameObject* top = Build::At(Build::Child(root, "gTop"), {0, 320, 0});
    Build::Sprite(top, "TopBar", "top_bar", 1280, 80, 1);
    uG = Build::At(Build::Sprite(top, "uG", "", 40, 40, 2), {200, 0, 0});
    uL = Build::At(Build::Label(top, "uL", "", 24, 140), {290, 0, 0});
    // Set above the sprites' depth of 2, which in turn lie above the bar's 1.
    uL->set_depth(3);
    gAddValue = Build::At(Build::Child(top, "gAddValue"), {380, 0, 0});
    uG2 = Build::Sprite(gAddValue.get(), "uG2", "", 40, 40, 2);
    uL2 = Build::At(Build::Label(gAddValue.get(), "uL2", "", 24, 140), {90, 0, 0});
    uL2->set_depth(3);
    return top;
}

void ShowHeld(const engine::Ref<engine::ui::UISprite>& icon, const engine::Ref<engine::ui::UILabel>& label,
              int32_t currencyType) {
    if (engine::ui::UISprite* s = icon.get()) s->set_spriteName(CurrencySprite(currencyType));
    SetLabel(label, HeldText(currencyType));
}

void GuildRewardTip(int32_t guildRewardGroupId, engine::GameObject* balloon) {
    // Leaving while the balloon is active keeps repeated presses from restarting a running fade.
    if (!balloon || balloon->activeSelf() || guildRewardGroupId < 1) return;
    const auto items = ItemDataBase::I().GetItemData(guildRewardGroupId);
    if (items.empty()) return;
    const ItemData& first = items.front();
    // Switched on only once an item is known, so an empty group never shows a blank balloon, and
    // before Init, so the fade starts on an active object.
    balloon->SetActive(true);
    if (auto* fade = balloon->GetComponent<UIFade>())
        fade->Init(qoLocalization::FormatOrText(qoLocalization::Get("Txt_GuildReward_ShopTip"),
                                                qoLocalization::GetItemName(first.ItemType, first.ItemID),
                                                CFunc::T(first.Amount, true)));
}

engine::GameObject* WordBalloon(engine::GameObject* parent, float y) {
    using engine::ui::Build;
    auto* b = Build::At(Build::Sprite(parent, "gWordBalloon", "balloon", 260, 70, 10), {0, y, 0});
    b->gameObject()->AddComponent<UIFade>()->uLabel = Build::Label(b->gameObject(), "label", "", 16, 240);
    // It must start hidden: GuildRewardTip takes an active balloon for one already showing and
    // does nothing.
    b->gameObject()->SetActive(false);
    return b->gameObject();
}

engine::GameObject* ItemCell(engine::GameObject* parent, const std::string& name, int32_t itemType, int32_t itemId,
                             int64_t amount) {
    // Leaves showName at its default, so the cell shows the item's name. A null parent gives null
    // here too.
    UIListItem_Item* icon = ItemIcon(parent, name, itemType, itemId, amount);
    return icon ? icon->gameObject() : nullptr;
}

UIListItem_Item* ItemIcon(engine::GameObject* parent, const std::string& name, int32_t itemType, int32_t itemId,
                          int64_t amount, bool showName) {
    if (!parent) return nullptr;
    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = static_cast<EUtil::ItemType>(itemType);
    info->ItemID = itemId;
    // Negative amounts become 0 and amounts beyond the 32-bit range are held at its end: -5 gives
    // 0, and 3000000000 gives 2147483647 instead of wrapping to a negative count.
    info->FreeAmount = base::ClampToInt32(std::max<int64_t>(amount, 0));
    // An equipment reward carries its equipment record, whose id is the item id.
    if (info->ItemType == EUtil::ItemType::EquipItem) {
        info->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
        info->EquipmentItem->EquipmentID = itemId;
    }
    return UIListItem_Item::Make(parent->transform(), std::move(info), showName, name);
}

// Reads the icon's data and not its labels, so it also works for an icon made without its name.
std::string ItemIconText(const engine::GameObject* cell) {
    const UIListItem_Item* icon = cell ? cell->GetComponent<UIListItem_Item>() : nullptr;
    if (!icon || !icon->Data()) return {};
    const qoDB::ItemInfo& item = *icon->Data();
    return qoLocalization::GetItemName(item.ItemType, item.ItemID) + " x" + std::to_string(item.Count());
}

// Returns a reference to the one stored string: assigning through it changes the address for every
// later call, and TermsPageAddress reads it afresh each time.
std::string& PublisherWebAddress() {
    static std::string address = "https://publisher.example.invalid/";
    return address;
}

std::string TermsPageAddress() {
    // Works on a copy, so the added slash does not alter the stored setting. An empty address gets
    // no slash, which leaves a bare relative path.
    std::string address = PublisherWebAddress();
    if (!address.empty() && address.back() != '/') address += '/';
    return address + "www/mobile/global/terms";
}

void OpenRefundTerms() {
    if (CFunc::CheckUserLanguage(CFunc::GetSystemLanguage()) != engine::SystemLanguage::Korean) return;
    LobbyNavigation::OpenLink(TermsPageAddress() + "?anchor=tos16");
}

void OpenProbabilityPage() {
    // A missing configuration ends quietly, while a loaded one without the address is logged as an
    // error.
    if (!ConfigDataBase::HasInstance()) return;
    const std::string address = ConfigDataBase::I().GetConfigStringData("WEB_LINK_ZEL_NAVER_PERCENTAGE");
    if (address.empty()) {
        Debug::LogError("OpenProbabilityPage: no address in WEB_LINK_ZEL_NAVER_PERCENTAGE");
        return;
    }
    LobbyNavigation::OpenLink(address);
}

}  // namespace ShopUi
