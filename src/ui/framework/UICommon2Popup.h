// UICommon2Popup: the cost confirmation. It shows a price with the currency's (or ticket's) icon
// and how much the player holds, marks a price the player cannot pay in red, and sends the
// player to the shop instead of confirming when gold or gems are short.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "enums/ItemEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIPopupBase.h"

class UICommon2Popup : public UIPopupBase<UICommon2Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommon2Popup"};

    // The player state, the item icons and the shop belong to other subsystems.
    struct Neighbours {
        // Free and paid together; unset: the player state's User.GetCurrencyTotalCount (0 before login).
        std::function<int64_t(EUtil::CurrencyType type)> currencyTotal;
        // CFunc.GetItemSprite (item type, id, amount): the icon sprite name, "" when unknown.
        std::function<std::string(EUtil::ItemType type, int32_t id, int32_t amount)> itemSprite;
        // UIStoreGoPopup.SetActive(true, target screen, target value).
        std::function<void(EUtil::ItemAcquisitionTargetUI ui, EUtil::ItemAcquisitionTargetValue value)>
            storeGo;
    };
    static Neighbours& neighbours();

    engine::Ref<engine::ui::UILabel> label_Title, label_Desc, label_Currency;
    engine::Ref<engine::ui::UISprite> spr_CurrencyIcon;
    engine::Ref<engine::GameObject> btn_Ok;       // the plain confirm button
    engine::Ref<engine::GameObject> btn_OK_Paid;  // the confirm button that checks the price
    engine::Ref<engine::GameObject> ComHaveGoods;  // the held-goods line (HaveGoodsComponent)
    engine::Ref<engine::ui::UISprite> spr_Goods;    // its icon and amount
    engine::Ref<engine::ui::UILabel> label_GoodsNum;
    PopupCallback callback_Yes;
    PopupCallback callback_Close;
    bool enableConfirm = false;
    EUtil::CurrencyType currencyType = EUtil::CurrencyType::None;

    // A currency price; empty title or text keep the template's.
    static void InitUI(PopupCallback callback_Ok, std::string_view title, std::string_view desc,
                       EUtil::CurrencyType type, int32_t currencyCount, PopupCallback callback_Close);
    // A ticket price: confirming is always allowed.
    static void InitUI(PopupCallback callback_Ok, std::string_view title, std::string_view desc,
                       EUtil::TicketItem ticketType, int32_t currencyCount, PopupCallback callback_Close);

    // Re-prices the open box.
    void ChangeCost(EUtil::CurrencyType type, int32_t cost);

    void OnClick_OK();
    void OnClick_Confirm();
    void OnClick_Exit();
    bool EscapeCloseEvent() override;

private:
    static UICommon2Popup* Open(PopupCallback callback_Ok, std::string_view title, std::string_view desc,
                                PopupCallback callback_Close);
    void SetPrice(int32_t cost);
};
