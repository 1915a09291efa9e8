// UISliderBuyPopup: choose how many to buy with a count slider and see the total price before
// confirming. Kinds: entry and charge tickets (gems, a price that rises with each purchase of the
// day), guild donation coins (from the guild's donation pool) and an event currency (gems at a
// fixed unit price). The popup only chooses the count; the caller's callback sends the request.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/ItemEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/SliderBtnComponent.h"

enum class SliderBuyType : int32_t { Default = 0, Ticket = 1, GuildDonationCoin = 2, EventCurrency = 3 };

class UISliderBuyPopup : public UIPopupBase<UISliderBuyPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISliderBuyPopup"};
    // The world raid's charge ticket: its description counts its own row's exchange amount.
    static constexpr int32_t kWorldRaidChargeTicket = 8000008;

    engine::Ref<engine::ui::UILabel> label_Title, label_Desc, label_Currency, label_CurrentTT,
        label_SliderCount;
    engine::Ref<engine::ui::UISprite> spr_CurrencyIcon, spr_CurrencyTTIcon;
    engine::Ref<SliderBtnComponent> slider;
    std::function<void(int32_t count)> callback_Yes;
    bool enableConfirm = false;
    SliderBuyType buyType = SliderBuyType::Default;
    EUtil::CurrencyType currencyType = EUtil::CurrencyType::None;
    int32_t curBuyCount = 0;
    std::string descStr;
    int32_t currentTicketItem = -1;
    int32_t guildDonationCost = 0;
    int32_t guildDonaitonMaxDay = 0;
    std::string keyStr;
    int32_t eventCurrencyValue = 0;

    // args by kind: Ticket {ticket id}; GuildDonationCoin {price of one coin, upper figure shown};
    // EventCurrency {gem price of one unit}. A missing argument opens nothing (logged).
    static void InitUI(std::function<void(int32_t count)> callback_Ok, std::string_view title,
                       std::string_view desc, EUtil::CurrencyType currencyType, int32_t maxCount,
                       int32_t curBuyCount, SliderBuyType buyType, const std::vector<int32_t>& args);

    void ChangeSlider_Ticket();
    void ChangeSlider_Guild();
    void ChangeSlider_EventCurrency();
    void OnClick_Confirm();
    void OnClick_Exit();

    int32_t SelectCount() const;
};
