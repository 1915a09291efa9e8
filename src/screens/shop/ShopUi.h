// What the shop screens and their popups share: the player's currencies against a price, the
// limit of a slot, the in-app switch, price and currency texts, the socket, and the
// currency-lack offer request.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "enums/ItemEnums.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace qoDB {
class StoreItem;
class Store;
}
class SocketManager;
class SDKManager;
class UIListItem_Item;

namespace ShopUi {

inline constexpr int32_t kPriceIap = 3;
inline constexpr int32_t kPriceAd = 16;

// Free plus paid of a currency; 0 before the login.
int64_t Held(int32_t currencyType);
// CFunc.GetCurrencyAmountCheck: money prices always pass.
bool CanPay(int32_t priceType, int64_t price);
// A slot with a limit (buycount > 0) is sold out once bought that often.
bool LimitReached(const qoDB::StoreItem& item);
// The configuration value "OPTION_SHOP_INAPP_ONOFF" is 1.
bool InappSwitchOn();
// The sprite of a currency (empty before the item widgets are wired).
std::string CurrencySprite(int32_t currencyType);
// The price text of a slot: the store price for money, "Txt_AD_Shop_Watch" for a free ad slot,
// "Txt_Free" for another free slot, else the price in the short form.
std::string PriceText(const qoDB::StoreItem& item);
// The total of a currency in the short "K" form, for the top bars.
std::string HeldText(int32_t currencyType);
void Toast(std::string_view key);
void SetLabel(const engine::Ref<engine::ui::UILabel>& label, const std::string& text);
void SetPriceColour(const engine::Ref<engine::ui::UILabel>& label, bool affordable);
SocketManager* Socket();
// The ads manager (the next allowed ad moment); none in a bare test scene.
SDKManager* Sdk();
// The condition offer of a currency the player lacks, when the shop table has one.
void CurrencyLackOffer(int32_t currencyType);
// A single slot's price the player lacks: the go-to-shop popup for gold or gems, then the
// currency offer of the price's currency.
void PriceLacking(int32_t priceType);
// The message box "Txt_Error_InApp_Co_Test" with a yes button.
void InappOffNotice();
// The same at the end of the frame, for a screen to run as its own routine: a purchase answered
// from a confirmation shows it once that box has gone.
engine::Routine NotInappLogicFunc();
// The yes/no question "Txt_Shop_Buy_Confirm_Buy" with the slot's name.
void ConfirmBuy(const qoDB::StoreItem& item, std::function<void()> yes, std::function<void()> no);
// The question above answered by a shop screen's OnBuy and OnCancel (while the screen lives).
template <class Screen>
void AskToBuy(Screen* screen, const qoDB::StoreItem& item) {
    engine::Ref<Screen> self(screen);
    ConfirmBuy(
        item,
        [self] {
            if (Screen* p = self.get()) p->OnBuy();
        },
        [self] {
            if (Screen* p = self.get()) p->OnCancel();
        });
}
// The checks before a package is bought from a shop screen: short of the price, a toast
// "Txt_Shop_Buy_Error_Shortage_Goods" and the currency-lack offer; at the limit, a toast
// "Txt_Shop_Buy_Error_Buy_Count". True when the slot passed both.
bool PassesBuyChecks(const qoDB::StoreItem& item);
// A chosen slot bought from a shop screen: a money slot enters the purchase road (not while the
// in-app switch is off), any other is sent as "shop:buy".
void BuyChosen(const qoDB::StoreItem& item, EUtil::ItemAcquisitionTargetValue target);
// The first tab of a target value, or none.
std::shared_ptr<qoDB::Store> FindTab(const std::vector<std::shared_ptr<qoDB::Store>>& tabs,
                                     EUtil::ItemAcquisitionTargetValue value);
// The shops' top bar under root: its background, the first currency (uG, uL) and the second under
// gAddValue (uG2, uL2), each amount drawn over its sprite. The bar, for the screen's own buttons.
engine::GameObject* BuildTopBar(engine::GameObject& root, engine::Ref<engine::ui::UISprite>& uG,
                                engine::Ref<engine::ui::UILabel>& uL, engine::Ref<engine::GameObject>& gAddValue,
                                engine::Ref<engine::ui::UISprite>& uG2, engine::Ref<engine::ui::UILabel>& uL2);
// A currency of the top bar: its sprite and the player's total in the short form.
void ShowHeld(const engine::Ref<engine::ui::UISprite>& icon, const engine::Ref<engine::ui::UILabel>& label,
              int32_t currencyType);
// The guild reward tip of a slot: the first item of the reward group with its amount, faded in
// on the balloon (which carries a UIFade). Nothing while the balloon shows, for a group below 1
// or a group without items.
void GuildRewardTip(int32_t guildRewardGroupId, engine::GameObject* balloon);
// The hidden balloon GuildRewardTip fades its text in on, y above the row's centre.
engine::GameObject* WordBalloon(engine::GameObject* parent, float y);
// One reward cell under a parent: the item icon (UIListItem_Item) of the item with its amount and
// name; an equipment item carries its equipment record. ItemCell gives the icon's object.
engine::GameObject* ItemCell(engine::GameObject* parent, const std::string& name, int32_t itemType, int32_t itemId,
                             int64_t amount);
UIListItem_Item* ItemIcon(engine::GameObject* parent, const std::string& name, int32_t itemType, int32_t itemId,
                          int64_t amount, bool showName = true);
// "<item name> x<amount>" of a cell made by ItemCell ("" for anything else), for logs and checks.
std::string ItemIconText(const engine::GameObject* cell);

// The publisher's web address (a deployment setting; ends with "/"), whose terms page holds the
// refund terms.
std::string& PublisherWebAddress();
// The publisher's terms page.
std::string TermsPageAddress();
// The refund terms: only while the game language is Korean, the publisher's terms page at its
// refund section; other languages nothing.
void OpenRefundTerms();
// The probability page: the address of the configuration text "WEB_LINK_ZEL_NAVER_PERCENTAGE".
void OpenProbabilityPage();

}  // namespace ShopUi
