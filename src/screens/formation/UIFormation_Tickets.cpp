// The formation's entry tickets (charge tickets converted, tickets bought with gems), the symbol
// dungeon's challenge conditions on the deck's spells, and the daily dungeon's revival. The
// charge reply ("lobby:ticketcharge") reaches the screen by the content calls registered here.
#include <algorithm>
#include <cstdint>
#include <string>

#include "flow/Managers.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/DungeonDataBase.h"
#include "data/ItemTables.h"
#include "data/SkillCommonData.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/UIBuild.h"
#include "data/RecordFields.h"
#include "diagnostics/Debug.h"
#include "state/BattlePowerExtraInfo.h"
#include "engine/ui/UIDriver.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/arena/UIHighArenaRewardPopup.h"
#include "screens/arena/UIRevivalPopup.h"
#include "base/CsFormat.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/UnitFormulas.h"
#include "screens/formation/UIFormation.h"
#include "state/DungeonRecords.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/qoTables.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "ui/framework/UICommon2Popup.h"

namespace {


// Shows a plain notice through the shared popup hook, with no callbacks and no notification type,
// so closing it triggers nothing on this screen.
void TicketsBox(EUtil::COMMONPOPUP_TYPE type, const std::string& text) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, type, text, EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Only the first "{0}" is replaced: "Buy {0}?" with "3" becomes "Buy 3?". A localized text without
// the placeholder comes back unchanged, so a translation that drops it loses the number but
// doesn't fail.
std::string WithArg(const char* key, const std::string& arg) {
    std::string text = qoLocalization::Get(key);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, arg);
    return text;
}

// The gems of `need` purchases from today's next one: the one ladder window the server charges
// (the price of today's next purchase taken `need` times under-priced every later step).
int32_t TicketPrice(int32_t ticketId, int32_t bought, int32_t need) {
    // The sum is taken in 64 bits and capped at INT32_MAX, because the popup takes a 32-bit price
    // and a plain cast of a larger total could turn into a negative or small one.
    const int64_t total = ItemListDatabase::I().TicketBuyTotal(ticketId, bought, need);
    return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

// The screen can be closed during the one-second wait, so the routine holds a Ref and asks it
// again afterwards instead of keeping a raw pointer. If the screen is gone, nothing starts.
engine::Routine StartAgain(engine::Ref<UIFormation> screen) {
    co_await engine::WaitForSeconds{1.0f};
    if (UIFormation* f = screen.get()) f->OnBattleStart();
}

}  // namespace

TOV_CONTENT_SCREEN("UIFormation", [] { return UIFormation::GetActive(); });
TOV_CONTENT_CALL("UIFormation.SetGoods", [](const SocketJSONObject::Ptr&) {
    if (UIFormation* f = UIFormation::GetInst()) f->SetGoods();
});
TOV_CONTENT_CALL("UIFormation.AfterChargeTicketStart", [](const SocketJSONObject::Ptr&) {
    if (UIFormation* f = UIFormation::GetInst()) f->AfterChargeTicketStart();
});
// The units are applied only while the formation is active. The two calls above ask just for an
// instance.
TOV_CONTENT_CALL("UIFormation.SetDailyDungeonUnitInfo", [](const SocketJSONObject::Ptr& units) {
    if (UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr) f->SetDailyDungeonUnitInfo(units);
});

// True means the battle may start now. False means the start stops here, either because the tables
// are missing or because a charge request, a notice or a purchase popup has taken over. The checks
// run from cheapest to dearest for the player: tickets in hand, then charge tickets, then gems.
bool UIFormation::CheckStartTickets() {
    if (!isTicketMode) return true;
    const qoTables* t = RPro::LT();
    if (!t) return false;
    const int32_t need = TicketNeed();
    const int32_t have = t->GetUserTicketAmount(ticketId);
    if (have >= need) return true;
    // Only the shortfall is converted. With need 5, have 3 and 4 charge tickets, 3 + 4 covers 5
    // and the request asks for 2. The start is still refused for now; AfterChargeTicketStart calls
    // OnBattleStart again later.
    if (have + t->GetUserTicketAmount(chargeTicketId) >= need) {
        UseChargeTicketPlayCount(need - have);
        return false;
    }
    const int32_t limit = ItemListDatabase::I().TicketBuyLimit(ticketId);
    const int32_t bought = t->GetUserTicketBuyCount(ticketId);
    // The purchase limit is used up, so no popup can help and the player only gets the notice.
    if (limit - bought <= 0) {
        TicketsBox(EUtil::COMMONPOPUP_TYPE::NONE, qoLocalization::Get(notEnoughKey));
        return false;
    }
    const char* titleKey = Mode() == ::GameMode::WeeklyDungeon   ? "Txt_WeeklyDungeon_Entrance"
                           : Mode() == ::GameMode::CharacterPve  ? "Txt_CharacterStory_Entrance"
                           : Mode() == ::GameMode::AsyncPvpAttack || Mode() == ::GameMode::AsyncPvpDefence
                               ? "Txt_Colosseum_Entrance"
                               : "Txt_Adventure_Entrance";
    // The popup callbacks run later, when the screen may already be gone, so they capture a Ref
    // and check it rather than capturing `this`.
    engine::Ref<UIFormation> self(this);
    // With need 1, limit 5 and 4 bought, one purchase is left and a slider would have nothing to
    // choose, so a simple question is shown. Testing need > 0 first keeps the division from
    // dividing by zero.
    if (need > 0 && (limit - bought) / need == 1) {
        UICommon2Popup::InitUI([self] { if (UIFormation* f = self.get()) f->UseGemChargePlayCount(); },
                               qoLocalization::Get(titleKey),
                               WithArg("Txt_Ticket_Purchase_Question", std::to_string(need)), EUtil::CurrencyType::Gem,
                               TicketPrice(ticketId, bought, need), nullptr);
    } else {
        // The slider runs up to the purchases still left and is given the number already bought as
        // well. The amount chosen arrives in BuyPlayCount.
        UISliderBuyPopup::InitUI([self](int32_t n) { if (UIFormation* f = self.get()) f->BuyPlayCount(n); },
                                 qoLocalization::Get(titleKey),
                                 qoLocalization::Get("Txt_Ticket_Purchase_Question_None_Count"), EUtil::CurrencyType::Gem,
                                 limit - bought, bought, SliderBuyType::Ticket, {ticketId});
    }
    return false;
}

// Measures the current slot's spells for one condition. Type 1 counts spells of at least rarity
// value1, type 2 counts spells of at least level value1, and type 3 adds up the levels and ignores
// value1. For levels 5, 7 and 2, type 2 with value1 5 gives 2, while type 3 gives 14. Any other
// type gives 0, as does a missing slot.
int32_t UIFormation::GetValueByType(int32_t type, int32_t value1) const {
    if (!currentSlot) return 0;
    const qoTables* t = RPro::LT();
    int32_t count = 0, levels = 0;
    for (const auto& s : currentSlot->Skills) {
        if (!s) continue;
        // The slot's entry only supplies the id; level and rarity come from the player's own skill
        // record. Empty places and spells without such a record count for nothing.
        auto skill = t ? t->GetMySkill(s->SkillID) : nullptr;
        if (!skill) continue;
        const int32_t rarity = skill->Data ? static_cast<int32_t>(skill->Data->Data().Rarity) : 0;
        if (type == 1 && rarity >= value1) ++count;
        if (type == 2 && skill->Level >= value1) ++count;
        levels += skill->Level;
    }
    if (type == 1 || type == 2) return count;
    if (type == 3) return levels;
    return 0;
}

// Passes at once outside the symbol dungeon or when its data is absent. Otherwise the first unmet
// row ends the check; one is enough, since the panel it opens lists every row with its own
// progress.
bool UIFormation::CheckSymbolDungeonConditions() {
    if (Mode() != ::GameMode::SymbolDungeon || !info || !info->Extra || !info->Extra->SymbolDungeonData) return true;
    for (const auto& row : BattleDataBase::I().GetChallengeConditionData(info->Extra->SymbolDungeonData->ChallangeCondition)) {
        // A condition is met at its aim (Value2), as its panel marks it; Value1 is what it counts
        // (a rarity, a level), not how many.
        if (GetValueByType(row.Type, row.Value1) < row.Value2) {
            // The conditions' panel shows what the deck lacks.
            OnClick_ConditonDescBtn();
            return false;
        }
    }
    return true;
}

// Builds one line of the conditions panel. The count is wrapped in colour tags, red below the aim
// and green from the aim on: a count of 2 against Value2 3 ends in "(2/3)" with the 2 in red.
std::string UIFormation::GetStringByType(const ChallengeConditionData& row, int32_t conCount) {
    const std::string count = base::CsFormat::Format(
        conCount < row.Value2 ? "[c][FF0000]{0}[-][/c]" : "[c][00FF00]{0}[-][/c]", conCount);
    // For type 1, Value1 is a rarity, so its display name goes into the text; for the other types
    // the number itself is inserted.
    const std::string desc =
        row.Type == 1
            ? base::CsFormat::Format(qoLocalization::Get(row.Desc),
                                     UnitFormulas::GetRarityString(static_cast<EUtil::Rarity>(row.Value1)), row.Value2)
            : base::CsFormat::Format(qoLocalization::Get(row.Desc), row.Value1, row.Value2);
    return base::CsFormat::Format("{0} ({1}/{2})", desc, count, row.Value2);
}

// Rebuilds the list on each opening, so the counts follow the deck as it is now. In other modes
// the list is left alone and only the popup is shown.
void UIFormation::OnClick_ConditonDescBtn() {
    const auto& dungeon = info && info->Extra ? info->Extra->SymbolDungeonData : std::nullopt;
    if (Mode() == ::GameMode::SymbolDungeon) {
        engine::GameObject* grid = grid_ConditionDesc.get();
        if (grid) {
            grid->SetActive(true);
            // The loop ends only because DestroyImmediate takes the child out at once. A deferred
            // destroy would leave childCount unchanged and the loop would never finish.
            while (grid->transform()->childCount() > 0)
                engine::Object::DestroyImmediate(grid->transform()->GetChild(0)->gameObject());
        }
        if (label_ConditionEmpty.get()) label_ConditionEmpty->SetActive(false);
        const auto rows = dungeon ? BattleDataBase::I().GetChallengeConditionData(dungeon->ChallangeCondition)
                                  : std::vector<ChallengeConditionData>{};
        // No dungeon data and no conditions look the same to the player: the grid is hidden and
        // the "none" label takes its place.
        if (rows.empty()) {
            if (grid) grid->SetActive(false);
            if (engine::GameObject* empty = label_ConditionEmpty.get()) {
                empty->SetActive(true);
                if (auto* l = empty->GetComponent<engine::ui::UILabel>()) l->set_text(qoLocalization::Get("Txt_None_Condition"));
            }
        }
        for (const auto& row : rows) {
            const int32_t conCount = GetValueByType(row.Type, row.Value1);
            engine::GameObject* item = grid ? engine::Object::Instantiate("listitem/ListItem_ConditionDesc") : nullptr;
            if (!item) continue;
            item->transform()->SetParent(grid->transform(), false);
            item->transform()->set_localPosition(engine::Vector3(0, 0, 0));
            item->transform()->set_localScale(engine::Vector3(1, 1, 1));
            // The met flag uses the same comparison with Value2 as CheckSymbolDungeonConditions,
            // so the panel and the start check agree. Change both together.
            if (auto* c = item->GetComponent<UIListItem_ConditionDesc>())
                c->Initialize(GetStringByType(row, conCount), conCount >= row.Value2);
        }
        // The layout runs once, after all rows have been attached, so that it places every one of
        // them.
        if (auto* g = grid ? grid->GetComponent<engine::ui::UIGrid>() : nullptr) g->Reposition();
    }
    if (popup_ConditionDesc.get()) popup_ConditionDesc->SetActive(true);
}

void UIFormation::OnClick_GuildWarTicketInfo() {
    if (obj_GuildWarTicketInfo.get()) obj_GuildWarTicketInfo->SetActive(true);
}

void UIFormation::OnClick_GuildWarTicketInfoClose() {
    if (obj_GuildWarTicketInfo.get()) obj_GuildWarTicketInfo->SetActive(false);
}

void UIFormation::OnClick_ConditonDescClose() {
    if (popup_ConditionDesc.get()) popup_ConditionDesc->SetActive(false);
}

void UIFormation::UseChargeTicket() {
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketCharge(*s, chargeTicketId, 1, 1, true);
}

// Here buyCount is the shortfall worked out in CheckStartTickets. The request names the charge
// ticket, whereas the gem purchases below name the entry ticket itself. Without a socket nothing
// is sent.
void UIFormation::UseChargeTicketPlayCount(int32_t buyCount) {
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketCharge(*s, chargeTicketId, 1, buyCount, true);
}

void UIFormation::UseGemChargePlayCount() {
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketCharge(*s, ticketId, 2, 1, false);
}

// A slider result of zero or less is dropped here, so no empty purchase reaches the server.
void UIFormation::BuyPlayCount(int32_t count) {
    if (count < 1) return;
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketCharge(*s, ticketId, 2, count, false);
}

// Buys tickets ahead of need: unlike CheckStartTickets, it doesn't look at how many are held, only
// at whether purchases remain under the limit.
void UIFormation::OnClick_PlayCnt() {
    const qoTables* t = RPro::LT();
    if (!t || !isTicketMode) return;
    const int32_t limit = ItemListDatabase::I().TicketBuyLimit(ticketId);
    const int32_t bought = t->GetUserTicketBuyCount(ticketId);
    if (bought >= limit) {
        TicketsBox(EUtil::COMMONPOPUP_TYPE::NONE, qoLocalization::Get("Lab_Buy_Limit"));
        return;
    }
    engine::Ref<UIFormation> self(this);
    UISliderBuyPopup::InitUI([self](int32_t n) { if (UIFormation* f = self.get()) f->BuyPlayCount(n); },
                             qoLocalization::Get("Txt_Ticket_Recharge"),
                             qoLocalization::Get("Txt_Ticket_Recharge_Jam_Question"), EUtil::CurrencyType::Gem,
                             limit - bought, bought, SliderBuyType::Ticket, {ticketId});
}

void UIFormation::AfterChargeTicketStart() {
    // The mark shows the charge ticket that was used up.
    if (const auto row = ExtraItemDataBase::HasInstance()
                             ? ExtraItemDataBase::I().GetData(EUtil::ItemType::ChargeTicket, chargeTicketId)
                             : std::nullopt) {
        if (auto* sprite = spr_ChargeTicketUse.get()) sprite->set_spriteName(row->spriteName);
        if (engine::GameObject* mark = obj_ChargeTicketUse.get()) mark->SetActive(true);
    }
    StartCoroutine(StartAgain(engine::Ref<UIFormation>(this)));
}

void UIFormation::OnClick_Resurrection() {
    const auto daily = info && info->Extra ? info->Extra->DailyDungeonInfo : nullptr;
    // A revival is refused only when daily data exists and says that all units are at full HP.
    // Without daily data the popup opens with an empty unit list.
    if (daily && daily->MyAllUnitFullHP()) {
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Noneed_Ressurrection"));
        return;
    }
    UIRevivalPopup::Open(daily ? daily->MyHpDecreaseUnits() : std::vector<std::shared_ptr<qoDB::DailyUnitInfo>>{},
                         static_cast<int32_t>(ShownDeckUnits().size()));
}

void UIFormation::OnClickResurrection() {
    if (SocketManager* socket = Managers::CurrentSocket()) BattleContent::SendDailyBattleResurrection(*socket);
}

// Applies the units after a revival: parse, play the effect, store, then refresh. A null `units`
// keeps the stored list but still plays the effect, shows the toast and refreshes. An empty array
// does replace the list, with an empty one.
void UIFormation::SetDailyDungeonUnitInfo(const SocketJSONObject::Ptr& units) {
    const auto daily = info && info->Extra ? info->Extra->DailyDungeonInfo : nullptr;
    // The reply is read whole before anything changes: a bad entry keeps the run as it was.
    std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> read;
    if (units) {
        try {
            // The throw lands in the catch below, so a wrong shape and a bad entry end the same
            // way: logged, with no effect, toast or change.
            if (!units->IsArray()) throw qoDB::RecordParseError("\"units\" is no array");
            for (const auto& u : units->list())
                if (u) read.push_back(qoDB::DailyUnitRecords::ReadUnit(*u));
        } catch (const std::exception& e) {
            Debug::LogError(std::string("UIFormation.SetDailyDungeonUnitInfo: ") + e.what());
            return;
        }
    }
    // This loop runs before the new units are stored and the list is refreshed, so the effect goes
    // to the cards that were dead when the reply came.
    for (const auto& ref : myFieldDeck) {
        auto* card = ref.get() ? ref->GetComponent<UIListItem_Ch_S>() : nullptr;
        if (!card || !card->IsDeath()) continue;
        // The effect hangs on the card's "Scale" child if there is one, otherwise on the card's
        // body.
        engine::GameObject* at = engine::ui::UIDriver::Find(card->Body(), "Scale");
        engine::ui::Build::Child(at ? at : card->Body(), "VFX_Revival");
    }
    SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Ressurrection"));
    if (daily && units) daily->UserUnits = std::move(read);
    // Both refreshes come after the new units are stored, so that they don't work from the old
    // ones.
    SetChListStat();
    SetBattlePower();
}
