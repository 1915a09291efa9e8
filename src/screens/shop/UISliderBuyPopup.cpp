/*
 * Builds the count popup's template, fills it for one kind of purchase, and reprices it whenever
 * the slider moves. InitUI stores the kind's figures before it starts the slider, because the
 * ChangeSlider method of that kind reads them. Each of those methods writes the count, the price
 * and enableConfirm, and OnClick_Confirm then uses enableConfirm to choose between the caller's
 * callback and the answer for a lacking currency. A new kind therefore needs its argument count,
 * its branch in both switches of InitUI and its own change method.
 */
#include "screens/shop/UISliderBuyPopup.h"

#include <string>
#include <utility>

#include "core/CFunc.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "state/GuildRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UICommon.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Makes the template only: the labels start empty and get their texts from InitUI and the change
// methods, so a label added here also needs a writer there.
void BuildSliderBuy(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 110);
    auto* p = root.AddComponent<UISliderBuyPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    // The oversized collider lies behind the window and catches presses beside it, which would
    // otherwise reach the screen underneath.
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 800, 520, 0));  // under the popup's texts
    p->label_Title = Build::At(Build::Label(root, "label_Title", "", 30, 700), {0, 210, 0});
    p->label_Desc = Build::At(Build::Label(root, "label_Desc", "", 24, 700), {0, 120, 0});
    p->spr_CurrencyTTIcon =
        Build::At(Build::Sprite(root, "spr_CurrencyTTIcon", "", 40, 40, 2), {220, 210, 0});
    p->label_CurrentTT = Build::At(Build::Label(root, "label_CurrentTT", "", 22), {300, 210, 0});
    GameObject* sliderNode = Build::Child(root, "slider");
    sliderNode->transform()->set_localPosition(engine::Vector3(0.0f, 20.0f, 0.0f));
    p->slider = sliderNode->AddComponent<SliderBtnComponent>();
    p->slider->minCount = 1;  // the template's own minimum, which the ticket kind keeps
    p->slider->Slider = Build::Slider(sliderNode, "Slider", 360, 30, 2);
    p->slider->addButton = Build::At(Build::Button(sliderNode, "btn_Plus", "+", 60, 60, 3), {230, 0, 0});
    p->slider->minusButton = Build::At(Build::Button(sliderNode, "btn_Minus", "-", 60, 60, 3), {-230, 0, 0});
    // The screen is a copy of this template: the copy's Awake binds the bar and the buttons once
    // (bound here too, each press moved the count by two).
    p->label_SliderCount = Build::At(Build::Label(sliderNode, "label_SliderCount", "", 22), {0, -50, 0});
    p->spr_CurrencyIcon = Build::At(Build::Sprite(root, "spr_CurrencyIcon", "", 40, 40, 2), {-60, -100, 0});
    // Edged dark: a price the wallet cannot pay reads in its red on the window.
    p->label_Currency = Build::At(Build::OverPicture(Build::Label(root, "label_Currency", "", 26)), {20, -100, 0});
    Build::At(Build::Button(root, "btn_Confirm", "OK", p, &UISliderBuyPopup::OnClick_Confirm, 220, 70, 2),
              {-130, -190, 0});
    Build::At(Build::Button(root, "btn_Exit", "Cancel", p, &UISliderBuyPopup::OnClick_Exit, 220, 70, 2),
              {130, -190, 0});
}

TOV_UI_POPUP_TEMPLATE(UISliderBuyPopup, BuildSliderBuy);

// Gives 0 while the user data is missing, so any price above 0 then counts as not affordable.
int64_t CurrencyHeld(EUtil::CurrencyType type) {
    const qoTables* lt = RPro::LT();
    return lt && lt->Userinfo ? lt->Userinfo->GetCurrencyTotalCount(type) : 0;
}

// Each link is tested because a player may have no guild or no loaded guild base; both read as 0
// coins.
int64_t GuildCoinsHeld() {
    const qoTables* lt = RPro::LT();
    return lt && lt->MyGuild && lt->MyGuild->gBase ? lt->MyGuild->gBase->donation : 0;
}

// Labels are only rewritten when their text changes.
void SetChangedText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (engine::ui::UILabel* l = label.get(); l && l->text() != text) l->set_text(text);
}

void SetPriceColour(const engine::Ref<engine::ui::UILabel>& label, bool affordable) {
    if (engine::ui::UILabel* l = label.get())
        l->set_color(affordable ? engine::Color::white() : engine::Color::red());
}

std::string CurrencySprite(EUtil::CurrencyType type) {
    const auto& hook = UICommon2Popup::neighbours().itemSprite;
    return hook ? hook(EUtil::ItemType::Currency, static_cast<int32_t>(type), 0) : std::string();
}

}  // namespace

void UISliderBuyPopup::InitUI(std::function<void(int32_t count)> callback_Ok, std::string_view title,
                              std::string_view desc, EUtil::CurrencyType currencyType, int32_t maxCount,
                              int32_t curBuyCount, SliderBuyType buyType, const std::vector<int32_t>& args) {
    // The number of entries args must hold for the kind. Checking it before Inst() means a wrong
    // call opens nothing, and it makes the args[0] and args[1] reads below valid.
    const size_t needed = buyType == SliderBuyType::GuildDonationCoin ? 2
                          : buyType == SliderBuyType::Default         ? 0
                                                                      : 1;
    if (args.size() < needed) {
        Debug::LogError("UISliderBuyPopup: kind " + std::to_string(static_cast<int32_t>(buyType)) +
                        " needs its arguments; nothing opened");
        return;
    }
    UISliderBuyPopup* p = Inst();
    if (!p) return;
    const std::string icon = CurrencySprite(currencyType);
    p->buyType = buyType;
    if (engine::ui::UISprite* s = p->spr_CurrencyTTIcon.get()) s->set_spriteName(icon);
    p->currencyType = currencyType;
    // Kept as a format for the ticket and event kinds, whose change methods fill in the price and
    // the amount at every move. The guild kind writes its description once instead.
    p->descStr = std::string(desc);
    p->callback_Yes = std::move(callback_Ok);
    // An empty title leaves the label's present text in place.
    if (!title.empty()) SetChangedText(p->label_Title, std::string(title));
    if (engine::ui::UISprite* s = p->spr_CurrencyIcon.get()) s->set_spriteName(icon);
    SliderBtnComponent* slider = p->slider.get();
    // The slider callbacks hold this reference and test it at each call, so a slider move after
    // the popup has gone does nothing.
    engine::Ref<UISliderBuyPopup> self(p);
    switch (buyType) {
        case SliderBuyType::Ticket:
            SetChangedText(p->label_CurrentTT, CFunc::T(CurrencyHeld(currencyType), true));
            p->currentTicketItem = args[0];
            // The price of the next ticket depends on how many were bought before, so this must be
            // set before InitSlider can run the change step. The -1 passed below keeps the
            // template's minimum of 1, which the other kinds pass themselves.
            p->curBuyCount = curBuyCount;
            if (slider)
                slider->InitSlider(
                    [self] {
                        if (auto* q = self.get()) q->ChangeSlider_Ticket();
                    },
                    maxCount, -1, false, true);
            break;
        case SliderBuyType::GuildDonationCoin:
            if (!desc.empty()) SetChangedText(p->label_Desc, std::string(desc));
            SetChangedText(p->label_CurrentTT, CFunc::T(GuildCoinsHeld(), true));
            p->guildDonationCost = args[0];
            p->guildDonaitonMaxDay = args[1];
            // Looked up once here; ChangeSlider_Guild refills it with the count and the upper
            // figure.
            p->keyStr = qoLocalization::Get("Txt_Guild_Raid_Coin_Appointment");
            if (slider)
                slider->InitSlider(
                    [self] {
                        if (auto* q = self.get()) q->ChangeSlider_Guild();
                    },
                    maxCount, 1, false, true);
            break;
        case SliderBuyType::EventCurrency:
            p->eventCurrencyValue = args[0];
            // This kind shows and checks gems whatever currencyType was passed. That argument
            // still picks the icons here and the shop tab in OnClick_Confirm.
            SetChangedText(p->label_CurrentTT, CFunc::T(CurrencyHeld(EUtil::CurrencyType::Gem), true));
            if (slider)
                slider->InitSlider(
                    [self] {
                        if (auto* q = self.get()) q->ChangeSlider_EventCurrency();
                    },
                    maxCount, 1, false, true);
            break;
        case SliderBuyType::Default:
            // Leaves after the common part: this kind has no slider set-up and no change step.
            return;
    }
    // The slider runs the change step when its value moves; a refill at the same value runs it here.
    switch (buyType) {
        case SliderBuyType::Ticket:
            p->ChangeSlider_Ticket();
            break;
        case SliderBuyType::GuildDonationCoin:
            p->ChangeSlider_Guild();
            break;
        case SliderBuyType::EventCurrency:
            p->ChangeSlider_EventCurrency();
            break;
        case SliderBuyType::Default:
            break;
    }
}

int32_t UISliderBuyPopup::SelectCount() const {
    const SliderBtnComponent* s = slider.get();
    // A missing slider counts as 0, which OnClick_Confirm does not accept as a purchase.
    return s ? s->SelectCount() : 0;
}

void UISliderBuyPopup::ChangeSlider_Ticket() {
    const SliderBtnComponent* s = slider.get();
    if (!s) return;
    const int32_t count = s->SelectCount();
    SetChangedText(label_SliderCount, std::to_string(count) + " / " + std::to_string(s->MaxCount()));
    // With no ticket set there is nothing to price, so only the count label has been refreshed and
    // enableConfirm keeps its value.
    if (currentTicketItem == -1) return;
    // Purchases curBuyCount + i - 1 for i from the minimum up to the chosen count: with the minimum
    // of 1 that is the window of count purchases from today's next one.
    const int32_t from = s->MinCount() < 1 ? 1 : s->MinCount();
    const ItemListDatabase& items = ItemListDatabase::I();
    // The arguments are the ticket, the first purchase index and the number of purchases. With
    // curBuyCount 2, a minimum of 1 and a count of 3 they are 2 and 3, so indexes 2, 3 and 4 are
    // added up. Multiplying one price by the count would be wrong, as each purchase may cost more
    // than the last.
    const int64_t price = items.TicketBuyTotal(currentTicketItem, curBuyCount + from - 1, count - from + 1);
    SetChangedText(label_Currency, CFunc::T(price, true));
    if (!descStr.empty()) {
        int32_t perTicket = 0;
        if (currentTicketItem == kWorldRaidChargeTicket) {
            // A ticket without a row leaves perTicket at 0, so the description then shows an
            // amount of 0.
            if (auto row = items.GetTicketData(currentTicketItem)) perTicket = row->exchangeAmount;
        } else {
            perTicket = items.GetTicketExChangeCount(currentTicketItem);
        }
        SetChangedText(label_Desc,
                qoLocalization::FormatOrText(descStr, price, static_cast<int64_t>(perTicket) * count));
    }
    // Holding exactly the price is enough. The flag drives both the colour and the confirm button,
    // so the two cannot disagree for this kind.
    enableConfirm = CurrencyHeld(currencyType) >= price;
    SetPriceColour(label_Currency, enableConfirm);
}

void UISliderBuyPopup::ChangeSlider_Guild() {
    const SliderBtnComponent* s = slider.get();
    if (!s) return;
    const int32_t count = s->SelectCount();
    SetChangedText(label_SliderCount, qoLocalization::FormatOrText(keyStr, count, guildDonaitonMaxDay));
    // Widened before multiplying, so a large count times a large cost does not overflow 32 bits.
    // At 500 a coin, 4 coins cost 2000; with 1500 held the price turns red, yet confirming still
    // works.
    const int64_t price = static_cast<int64_t>(count) * guildDonationCost;
    SetChangedText(label_Currency, CFunc::T(price, true));
    // The server decides on the guild's coins: the price only turns red.
    SetPriceColour(label_Currency, GuildCoinsHeld() >= price);
    enableConfirm = true;
}

void UISliderBuyPopup::ChangeSlider_EventCurrency() {
    const SliderBtnComponent* s = slider.get();
    if (!s) return;
    const int32_t count = s->SelectCount();
    SetChangedText(label_SliderCount, std::to_string(count) + " / " + std::to_string(s->MaxCount()));
    // Each unit costs the same here, unlike tickets: 3 units at 20 gems make 60, and confirming
    // needs at least 60 gems.
    const int64_t price = static_cast<int64_t>(count) * eventCurrencyValue;
    if (!descStr.empty()) SetChangedText(label_Desc, qoLocalization::FormatOrText(descStr, price, count));
    SetChangedText(label_Currency, CFunc::T(price, true));
    enableConfirm = CurrencyHeld(EUtil::CurrencyType::Gem) >= price;
    SetPriceColour(label_Currency, enableConfirm);
}

void UISliderBuyPopup::OnClick_Confirm() {
    const int32_t count = SelectCount();
    if (enableConfirm && count > 0) {
        // The callback may close this popup or open it again with another callback. The copy keeps
        // the running function alive, and the reference tells afterwards whether there is still a
        // popup to close.
        engine::Ref<UISliderBuyPopup> self(this);
        const auto callback = callback_Yes;
        if (callback) callback(count);
        if (UISliderBuyPopup* p = self.get()) p->Close();
        return;
    }
    using V = EUtil::ItemAcquisitionTargetValue;
    const auto& storeGo = UICommon2Popup::neighbours().storeGo;
    // Reached when the price is not covered or the count is 0. Gold and gems lead to their shop
    // tab, and this method leaves the popup open, so the choice is not lost by it.
    if ((currencyType == EUtil::CurrencyType::Gold || currencyType == EUtil::CurrencyType::Gem) && storeGo) {
        storeGo(EUtil::ItemAcquisitionTargetUI::Shop,
                currencyType == EUtil::CurrencyType::Gold ? V::Gold : V::Gem);
        return;
    }
    // The answer for other currencies, and for gold and gems while the shop hook is unset.
    UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Currency_NotEnough"));
}

void UISliderBuyPopup::OnClick_Exit() {
    Close();
}
