/*
 * Builds and runs a ticket counter with its owned and limit figures, charge-ticket count, refill
 * countdown and two info panels. Make creates the widgets; Init then binds them to the ticket ids,
 * draws the figures and starts a coroutine that reads the ticket record about once a second. When
 * the refill moment has passed, that coroutine asks for the ticket list at growing intervals until
 * the record moves on. Buying runs from a limit check through a slider popup to a charge request.
 * The counts are read from the player state at each redraw and are not changed here.
 */
#include "screens/adventure/UIGoodsComponent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "net/BattleContentRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"

// Invoke and CancelInvoke below name this method by a string, so it is registered under that name;
// a rename has to change those strings too.
TOV_REGISTER_CALL(UIGoodsComponent, SetChargeTimeClose);

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::ui::Build;

namespace {

constexpr float kChargeTimeShown = 10.0f;  // seconds the recharge time stays up after a tap

// Missing player state reads as owning none.
int32_t Owned(int32_t ticket) {
    const qoTables* t = RPro::LT();
    return t ? t->GetUserTicketAmount(ticket) : 0;
}
// Nothing is returned while the tables are not loaded or hold no such ticket; callers then work
// with a limit of 0.
std::optional<TicketData> Row(int32_t ticket) {
    return ItemListDatabase::HasInstance() ? ItemListDatabase::I().GetTicketData(ticket) : std::nullopt;
}
// A display row without a name or description key has no text to look up (a charge ticket's row
// often names only its picture): its label stays empty.
std::string TextOf(const std::string& key) {
    return key.empty() ? std::string() : qoLocalization::Get(key);
}

std::optional<ExtraItemData> Display(EUtil::ItemType type, int32_t id) {
    return ExtraItemDataBase::HasInstance() ? ExtraItemDataBase::I().GetData(type, id) : std::nullopt;
}
engine::GameObject* Text(engine::GameObject* parent, const char* name, engine::Vector3 at) {
    return Build::At(Build::Label(parent, name, "", 18), at)->gameObject();
}

}  // namespace

UIGoodsComponent* UIGoodsComponent::Make(engine::GameObject* parent) {
    if (!parent) return nullptr;
    engine::GameObject* go = Build::Child(parent, "com_UIGoods");
    auto* c = go->AddComponent<UIGoodsComponent>();
    // The counter's figures are dark: they sit on a light plate (its buttons right of it).
    Build::At(Build::Sprite(go, "bg_Goods", "goods_bar", 226, 40, 1), {-52, 0, 0});
    // A tap on the counter shows the recharge time.
    Build::Button(go, "btn_ChargeTime", "", c, &UIGoodsComponent::OnClick_ChargeTime, 120, 30, 3);
    // The count stands on the plate, not in the tap area: a button holding a text wears a dark
    // face, and the dark figures would not read on it.
    c->label_Ticket = GoRef(Build::Label(go, "label_Ticket", "", 18)->gameObject());
    c->label_ChargeTicket = GoRef(Text(go, "label_ChargeTicket", {-110, 0, 0}));
    // Both counts are raised to the same depth so that they draw in front of the plate.
    for (engine::GameObject* l : {c->label_Ticket.get(), c->label_ChargeTicket.get()})
        l->GetComponent<engine::ui::UILabel>()->set_depth(5);
    c->icon_Ticket = Build::At(Build::Sprite(go, "icon_Ticket", "", 30, 30, 4), {-45, 0, 0});
    // A tap on the charge ticket tells what it is.
    auto* chargeTap = Build::At(Build::Button(go, "btn_TicketChargeInfo", "", c, &UIGoodsComponent::OnClick_TicketChargeInfo,
                                              30, 30, 3),
                                {-145, 0, 0});
    // A child of the tap button, so it takes the button's place at -145 and needs no position of
    // its own.
    c->icon_ChargeTicket = Build::Sprite(chargeTap->gameObject(), "icon_ChargeTicket", "", 30, 30, 4);
    c->btn_PlayCnt = Build::At(Build::Button(go, "btn_PlayCnt", "+", c, &UIGoodsComponent::OnClick_PlayCnt, 30, 30, 3),
                               {80, 0, 0});
    Build::At(Build::Button(go, "btn_TicketInfo", "?", c, &UIGoodsComponent::OnClick_TicketInfo, 30, 30, 3),
              {115, 0, 0});
    c->obj_TicketChargeTime = GoRef(Build::Child(go, "obj_TicketChargeTime"));
    c->obj_TicketChargeTime->transform()->set_localPosition({0, -30, 0});
    c->label_TicketChargeTime = GoRef(Text(c->obj_TicketChargeTime.get(), "label_TicketChargeTime", {}));
    // Starts hidden; Init opens it through OnClick_ChargeTime when the count is below the limit.
    c->obj_TicketChargeTime->SetActive(false);
    c->obj_TicketInfo = GoRef(Build::Child(go, "obj_TicketInfo"));
    c->obj_TicketInfo->transform()->set_localPosition({0, -70, 0});
    c->icon_TicketInfo = Build::At(Build::Sprite(c->obj_TicketInfo.get(), "icon_TicketInfo", "", 40, 40, 4), {-130, 0, 0});
    c->label_TicketInfoTitle = GoRef(Text(c->obj_TicketInfo.get(), "label_TicketInfoTitle", {0, 10, 0}));
    c->label_TicketInfoDesc = GoRef(Text(c->obj_TicketInfo.get(), "label_TicketInfoDesc", {0, -15, 0}));
    Build::At(Build::Button(c->obj_TicketInfo.get(), "btn_Close", "x", c, &UIGoodsComponent::OnClose_TicketInfo, 30,
                            30, 3),
              {140, 10, 0});
    c->obj_TicketInfo->SetActive(false);
    c->obj_TicketChargeInfo = GoRef(Build::Child(go, "obj_TicketChargeInfo"));
    c->obj_TicketChargeInfo->transform()->set_localPosition({0, -70, 0});
    c->icon_TicketChargeInfo =
        Build::At(Build::Sprite(c->obj_TicketChargeInfo.get(), "icon_TicketChargeInfo", "", 40, 40, 4), {-130, 0, 0});
    c->label_TicketChargeInfoTitle = GoRef(Text(c->obj_TicketChargeInfo.get(), "label_TicketChargeInfoTitle", {0, 10, 0}));
    c->label_TicketChargeInfoDesc = GoRef(Text(c->obj_TicketChargeInfo.get(), "label_TicketChargeInfoDesc", {0, -15, 0}));
    Build::At(Build::Button(c->obj_TicketChargeInfo.get(), "btn_Close", "x", c, &UIGoodsComponent::OnClose_TicketChargeInfo,
                            30, 30, 3),
              {140, 10, 0});
    c->obj_TicketChargeInfo->SetActive(false);
    return c;
}

// An unknown ticket has a limit of 0, which every count reaches, so a tap then opens no recharge
// time.
int32_t UIGoodsComponent::Limit() const {
    const auto row = Row(TicketID);
    return row ? row->limitAmount : 0;
}

void UIGoodsComponent::Init(int32_t ticketID, int32_t chargeTicketID, TicketItem item, bool showChargeTime) {
    TicketID = ticketID;
    ChargeTicketID = chargeTicketID;
    ticketItem = item;
    ShowChargeTime = showChargeTime;
    if (engine::GameObject* go = label_Ticket.get())
        if (auto* l = go->GetComponent<engine::ui::UILabel>()) l->set_color(engine::Color::white());
    // The picture and texts are looked up by the item argument, while the counts and the limit go
    // by TicketID, so the caller has to pass a matching pair.
    if (const auto d = Display(EUtil::ItemType::Ticket, static_cast<int32_t>(item))) {
        for (auto* icon : {icon_Ticket.get(), icon_TicketInfo.get()})
            if (icon) icon->set_spriteName(d->spriteName);
        SetText(label_TicketInfoTitle.get(), TextOf(d->nameKey));
        SetText(label_TicketInfoDesc.get(), TextOf(d->descKey));
    }
    if (const auto d = Display(EUtil::ItemType::ChargeTicket, chargeTicketID); d && icon_ChargeTicket) {
        for (auto* icon : {icon_ChargeTicket.get(), icon_TicketChargeInfo.get()})
            if (icon) icon->set_spriteName(d->spriteName);
        SetText(label_TicketChargeInfoTitle.get(), TextOf(d->nameKey));
        SetText(label_TicketChargeInfoDesc.get(), TextOf(d->descKey));
    }
    // Needs the ids assigned above, since the counts and the limit are read through them.
    UpdateCharge();
    // Borrows the tap handler for the first showing: 3 of 5 tickets shows the time for ten
    // seconds, 0 of 5 shows it without starting a timer, and 5 of 5 leaves it alone.
    OnClick_ChargeTime();
    // Init may run again on the same counter; without this stop two countdowns would run side by
    // side.
    if (currentProc) StopCoroutine(currentProc);
    currentProc = {};
    // A coroutine needs an active object to run on, so a counter initialised while hidden draws
    // its figures but starts no countdown.
    if (gameObject() && gameObject()->activeInHierarchy()) currentProc = StartCoroutine(ChargeCountdown());
}

void UIGoodsComponent::SetGem() {
    const qoTables* t = RPro::LT();
    const int64_t gems = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0;
    if (engine::ui::UILabel* l = label_Gem.get()) l->set_text(CFunc::T(gems, true));
}

void UIGoodsComponent::UpdateCharge() {
    const int32_t owned = Owned(TicketID);
    const int32_t limit = Limit();
    // Only a count above the limit turns green, such as 7 of 5; 5 of 5 stays dark. The "[-]" after
    // the count ends its colour, so the limit behind it keeps the dark one.
    const char* colour = owned > limit ? "[24FF00]" : "[2E2825]";
    SetText(label_Ticket.get(), std::string(colour) + std::to_string(owned) + "[-][2E2825]/" + std::to_string(limit) +
                                    "[-]");
    if (owned == 0) {
        Show(obj_TicketChargeTime.get(), ShowChargeTime);
        // SetTicketChargeTime raises this flag when the refill is due on an empty record. Using it
        // up here starts the closing timer, and each further overdue tick raises it again, so the
        // closing moment keeps moving back while the record stays old.
        if (IsZeroTicket) {
            IsZeroTicket = false;
            CancelInvoke("SetChargeTimeClose");
            Invoke("SetChargeTimeClose", kChargeTimeShown);
        }
    }
    // The charge-ticket count wears the colour worked out for the main ticket, not one based on
    // its own amount.
    if (label_ChargeTicket)
        SetText(label_ChargeTicket.get(), std::string("[2E2825]") + colour + CFunc::T(Owned(ChargeTicketID)) + "[-]");
}

void UIGoodsComponent::OnClick_ChargeTime() {
    const int32_t owned = Owned(TicketID);
    // At or above the limit there is no refill to wait for, so the tap does nothing.
    if (owned >= Limit()) return;
    Show(obj_TicketChargeTime.get(), ShowChargeTime);
    // With no ticket left the time stays up instead of closing by itself. Otherwise the pending
    // close is dropped first, so each tap gets its full ten seconds; without that, a tap 8 seconds
    // after the last one would be closed 2 seconds later.
    if (owned > 0) {
        CancelInvoke("SetChargeTimeClose");
        Invoke("SetChargeTimeClose", kChargeTimeShown);
    }
}

void UIGoodsComponent::SetChargeTimeClose() {
    Show(obj_TicketChargeTime.get(), false);
}

void UIGoodsComponent::SetTicketChargeTime() {
    const qoTables* t = RPro::LT();
    if (!t || !t->TicketInfo) return;
    std::shared_ptr<qoDB::UserTicketInfo> found;
    // Without a record for this ticket the label and its visibility stay as they were.
    if (!t->TicketInfo->TryGetValue(TicketID, found) || !found) return;
    const qoDB::UserTicketInfo& record = *found;
    const auto row = Row(TicketID);
    const int32_t limit = row ? row->limitAmount : 0;
    // A full count ends the countdown, and so does a ticket without a table row, since its limit
    // is 0.
    if (record.amount >= limit) return Show(obj_TicketChargeTime.get(), false);
    // The refill is due the row's resetTime, in seconds, after the time in the record. A record of
    // 12:00:00 with 1800 is due at 12:30:00, so at 12:10:00 there are 1200 seconds left. The
    // record's time has to be on the same clock as LocalNow.
    const double left =
        (record.resetTime.AddSeconds(row ? row->resetTime : 0) - qoDB::StateServices::LocalNow()).TotalSeconds();
    // Cutting towards zero turns -0.4 into 0, so the overdue branch starts one full second after
    // the refill moment, not at the first fraction.
    const auto seconds = static_cast<int64_t>(std::trunc(left));
    if (seconds < 0) {
        // The refill moment has passed on an old record: ask again until the reply moves it,
        // one request at a time and further apart while the record stays old.
        IsZeroTicket = record.amount == 0;
        const base::DateTime now = qoDB::StateServices::LocalNow();
        // A wait of 0 means nothing has been asked for this refill yet, so the first request goes
        // out at once.
        if (staleWaitSeconds_ == 0 || now >= staleNextAsk_) {
            if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketList(*s);
            // The waits run 2, 4, 8, 16, 32 and then 60 seconds. They grow even when there is no
            // socket and nothing was sent.
            staleWaitSeconds_ = staleWaitSeconds_ == 0 ? 2 : std::min(staleWaitSeconds_ * 2, 60);
            staleNextAsk_ = now.AddSeconds(staleWaitSeconds_);
        }
        // Comes after the flag is set above, because UpdateCharge reads it to time the closing.
        UpdateCharge();
        return;
    }
    // The record is current again, so the wait is cleared; otherwise the next refill could be
    // asked for up to a minute late.
    staleWaitSeconds_ = 0;
    // Rows with resetType 1 get the word FULL ahead of the time, others show the time alone.
    const std::string head = row && row->resetType == 1 ? "[i][FFBD00]FULL[/i][-] [FFE3B4]" : "[FFE3B4]";
    SetText(label_TicketChargeTime.get(),
            head + CFunc::TimeString_TotalSecond_ColonForm_HourAndMinutesAndSecond(seconds) + "[-]");
}

// Refreshes before the first wait, so the label is filled without a second's delay. The loop has
// no end of its own; Init and OnDisable stop it through currentProc.
engine::Routine UIGoodsComponent::ChargeCountdown() {
    for (;;) {
        SetTicketChargeTime();
        co_await engine::WaitForSeconds{1.0};
    }
}

void UIGoodsComponent::OnClick_PlayCnt() {
    const int32_t limit = ItemListDatabase::HasInstance() ? ItemListDatabase::I().TicketBuyLimit(TicketID) : 0;
    const qoTables* t = RPro::LT();
    const int32_t bought = t ? t->GetUserTicketBuyCount(TicketID) : 0;
    // Without loaded tables the limit is 0, so this branch is taken and no purchase is offered.
    // With a limit of 5 and 2 already bought, the slider popup below receives 3 as the number
    // still open.
    if (bought >= limit) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, qoLocalization::Get("Lab_Buy_Limit"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    // The popup can outlive the counter. The reference tests false once the counter is destroyed,
    // and the confirmed purchase is then dropped instead of calling into a dead object.
    engine::Ref<UIGoodsComponent> self(this);
    UISliderBuyPopup::InitUI(
        [self](int32_t count) {
            if (self) self->BuyPlayCount(count);
        },
        "Txt_Ticket_Recharge", "Txt_Ticket_Recharge_Jam_Question", EUtil::CurrencyType::Gem, limit - bought, bought,
        SliderBuyType::Ticket, {TicketID});
}

void UIGoodsComponent::BuyPlayCount(int32_t count) {
    // Only the request is sent here; the counter shows a new amount once the player state holds it
    // and the figures are redrawn.
    SocketManager* s = Managers::CurrentSocket();
    if (!s) return Debug::LogError("UIGoodsComponent: no socket manager; \"lobby:ticketcharge\" not sent");
    BattleContent::SendTicketCharge(*s, TicketID, 2, count, false);
}

// The two panels share one place: one shows at a time.
void UIGoodsComponent::OnClick_TicketInfo() {
    Show(obj_TicketChargeInfo.get(), false);
    Show(obj_TicketInfo.get(), true);
}
void UIGoodsComponent::OnClose_TicketInfo() {
    Show(obj_TicketInfo.get(), false);
}
void UIGoodsComponent::OnClick_TicketChargeInfo() {
    Show(obj_TicketInfo.get(), false);
    Show(obj_TicketChargeInfo.get(), true);
}
void UIGoodsComponent::OnClose_TicketChargeInfo() {
    Show(obj_TicketChargeInfo.get(), false);
}

void UIGoodsComponent::OnDisable() {
    if (currentProc) StopCoroutine(currentProc);
    // Clearing the handle keeps the next Init from stopping a routine that has already ended.
    currentProc = {};
}
