// Equipment growth (reinforce, elevate, smelt, compose, the older upgrade), equipping and
// swapping, breaking items down, the inventory list and its extension. Each reply reads its data
// whole before it moves anything; a refused one leaves the lists and slots as they were.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"

// Sends the equipment requests and applies their replies to the player's tables, then redraws
// whichever screens are open. A Send function that needs something back at reply time pushes a
// context on a queue in State(), and the matching Recv function takes the oldest one, so contexts
// pair with replies in sending order. Inside Reply, the data is parsed first, then item lists and
// counts change, then unit slots, and the screens come last because they draw from those tables.
// UpdateEquipItem is the shared step that moves items between the inventory and worn lists for
// equipping, taking off and breaking.
TOV_SOCKET_EVENTS_FILE(Equipment);

using namespace ContentRequests;
using namespace EconomyRequests;

namespace {

using K = Kind;
using Equip = qoDB::EquipmentItem;

// The values handed to Send fill these fields in the order listed, so the two must change
// together. A UserId field takes no value from the caller: kEquipList is sent with none. The set,
// break and multi requests list no fields because their payloads are built by hand and go through
// SendPayload.
const Request kEquipReinforce{"lobby:equipreinforce", "SendEquipReinforce !!!!!",
                              {{"id", K::Long}, {"source", K::Long}, {"type", K::Int}, {"count", K::Int}}};
const Request kEquipCompose{"lobby:equipCompose", "SendEquipCompose !!!!!", {{"sourceIds", K::Json}}};
const Request kEquipUpgrade{"game:equipupgrade", "SendEquipUpgrade !!!!!",
                            {{"userId", K::UserId}, {"equipId", K::Long}, {"itemId", K::Int}}};
const Request kEquipSet{"unit:setequip", "SendSetEquip !!!!!", {}};
const Request kEquipSwap{"unit:swapequip", "SendSwapEquip !!!!!", {{"swap", K::Json}}};
const Request kEquipBreak{"game:breakquip", "SendBreakEquip !!!!!", {}};
const Request kEquipList{"lobby:equiplist", "SendEquipList !!!!!", {{"userId", K::UserId}}};
const Request kEquipExtend{"inventory:extend", "SendInvenExtend !!!!!", {}};
const Request kEquipInventory{"game:inventory", "SendInventory !!!!!", {{"userId", K::UserId}}};
const Request kEquipMulti{"unit:setEquipMulti", "SendSetEquipMulti !!!!!", {}, false};

constexpr int32_t kWaitEquipReinforce = 470;
constexpr int32_t kWaitEquip = 200;
constexpr int32_t kWaitInventoryEnter = 410;
// The item whose count the older upgrade lowers by the reply's "ucount".
constexpr int32_t kReinforceItem = 7400001;


// Does nothing while the screen is closed, so a reply can name every screen it may affect without
// knowing which one the player is on.
void IfOpenEquip(std::string_view screen, std::string_view call, const JsonPtr& arg = nullptr) {
    if (BattleContentHooks::IsOpen(screen)) BattleContentHooks::Screen(call, arg);
}

// The hook may be unset, which counts as no tutorial.
bool TutorialOn() {
    const auto& h = SocketRequestHooks::Get().isActTutorial;
    return h && h();
}

// "updateInfos" is optional: without it the list is empty and SetTotals then changes nothing.
Items Totals(const JsonPtr& data) {
    JsonPtr u = Opt(data, "updateInfos");
    return u ? qoDB::ItemInfo::GetItemInfosReward(u) : Items{};
}

// Takes counts as they stand after the operation, not differences, so it runs after any step that
// adds to the same counts. Null entries are skipped.
void SetTotals(const Items& items) {
    qoTables* t = RPro::LT();
    if (!t) return;
    for (const auto& i : items)
        if (i) t->LocalSetItemCount(*i);
}

// For replies that make no sense without their item: a record that does not parse throws here,
// before the caller has touched a list. RecvEquipReinforce does not use it, since its item may be
// absent.
EquipPtr ReadItem(const JsonPtr& data, std::string_view key) {
    EquipPtr item = Equip::GetEquipmentItem(Req(data, key));
    if (!item) throw qoDB::RecordParseError("\"" + std::string(key) + "\" does not read");
    return item;
}

// Only "updateData" varies between callers; the other two fields are fixed for equipment changes.
JsonPtr UnitScreensArg(bool updateData) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("updateData", updateData);
    arg->AddField("unitUpEffect", false);
    arg->AddField("reinforceType", 1);
    return arg;
}

// Redraws the screens that show units and what they wear. The caller's flag reaches the unit list
// only; the unit info popup is always given false.
void RefreshWearers(bool updateData) {
    IfOpenEquip("UIUnitListPopup", "UIUnitListPopup.ReInitialize", UnitScreensArg(updateData));
    IfOpenEquip("UIChInfoShowPopup", "UIChInfoShowPopup.ReInitialize", UnitScreensArg(false));
    IfOpenEquip("UIFormation", "UIFormation.SetCurrentDeck");
    IfOpenEquip("UIFormation", "UIFormation.SetBattlePower");
    IfOpenEquip("UIFormationMayhem", "UIFormationMayhem.RefreshUnitSlot");
    IfOpenEquip("UIFormationMayhem", "UIFormationMayhem.SetFormationSlot");
}

// One extra integer travels under a key the caller picks, such as "successType" or "arrows", so a
// single builder serves several screens. A null item gives zero ids.
JsonPtr ItemArg(const EquipPtr& item, int32_t extra, std::string_view extraKey) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("id", item ? item->ID : 0);
    arg->AddField("equipmentId", item ? item->EquipmentID : 0);
    arg->AddField(extraKey, extra);
    return arg;
}

// Reports a grown item to the condition popup. Type 1 is a level-up and carries the table row's
// Level; type 2 is an upgrade and carries the item's own grade, so type 2 on a grade 4 item
// reports UpgradeEquipment with 4. Other types stay Custom with the row's Level. An item without a
// table row reports nothing.
void SetGetEquipCondition(int32_t type, const Equip& item) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(item.EquipmentID);
    if (!row) return;
    CustomEventType stepType = CustomEventType::Custom;
    int32_t value = row->Level;
    if (type == 1) stepType = CustomEventType::LevelUpEquipment;
    if (type == 2) {
        stepType = CustomEventType::UpgradeEquipment;
        value = item.grade;
    }
    auto step = std::make_shared<UnitSkillLevelUpEvent>(stepType, row->OriginalID, value);
    step->ActiveSceneType = CustomEventActiveSceneType::Custom;
    if (const auto& h = SocketRequestHooks::Get().setGetUnitSkillConditionPopup)
        h(step, EUtil::SendGetUnitSkill_Source::None);
}

void RecvEquipReinforce(SocketManager& m, const SocketIOEvent& e) {
    // Taken outside the Reply callback, so the queue advances even when the callback does not run.
    // Left behind, this type would be paired with the next reinforce reply. The other queued
    // replies do the same.
    const int32_t type = TakeOldestOrEmpty(State().SendEquipReinforceType, "RecvEquipReinforce");
    Reply(m, e, kEquipReinforce, [&](const JsonPtr& data) {
        const int32_t success = Int(data, "successType");
        EquipPtr item = Equip::GetEquipmentItem(Opt(data, "equipment"));
        // Read before UpdateEquipmentItem, so a bad totals record cannot leave the item changed
        // and the counts old.
        const Items totals = Totals(data);
        qoTables* t = RPro::LT();
        if (item && t) t->UpdateEquipmentItem(item);
        SetTotals(totals);
        if (item) IfOpenEquip("UIEquipment", "UIEquipment.RecvUpgradePacket", ItemArg(item, success, "successType"));
        IfOpenEquip("UIInventory_Popup_Pax", "UIInventory_Popup_Pax.ReInitialize");
        if (item) IfOpenEquip("UIItemInfoPopup", "UIItemInfoPopup.ReInitialize", ItemArg(item, 1, "fromReply"));
        // Only a successType of 1 asks the unit list to update its data; with other results it is
        // redrawn as it was.
        RefreshWearers(success == 1);
        if (item) SetGetEquipCondition(type, *item);
        HudCurrency();
        SocketRequestsDetail::WaitAction(kWaitEquipReinforce);
    });
}

void RecvEquipCompose(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kEquipCompose, [&](const JsonPtr& data) {
        EquipPtr item = ReadItem(data, "equipment");
        const Items totals = Totals(data);
        // The new item is wrapped as a reward of amount 1 so that it enters the tables by the same
        // path as other rewards. ItemID holds the table id and ID the id of this one item.
        auto entry = std::make_shared<qoDB::ItemInfo>();
        entry->ItemType = EUtil::ItemType::EquipItem;
        entry->ItemID = item->EquipmentID;
        entry->ID = item->ID;
        entry->FreeAmount = 1;
        entry->EquipmentItem = item;
        if (qoTables* t = RPro::LT()) t->LocalGetRewardsNone(0, 0, {entry}, EUtil::UIRewardStartType::None);
        // The reply's totals are set after the reward is added, so they have the last word on
        // counts.
        SetTotals(totals);
        IfOpenEquip("UIEquipment", "UIEquipment.RecvUpgradePacket", ItemArg(item, 0, "successType"));
        IfOpenEquip("UIInventory_Popup_Pax", "UIInventory_Popup_Pax.ReInitialize");
        IfOpenEquip("UIItemInfoPopup", "UIItemInfoPopup.Close");
        RefreshWearers(false);
        HudCurrency();
    });
}

void RecvEquipUpgrade(SocketManager& m, const SocketIOEvent& e) {
    const EquipUpgradeContext ctx = TakeOldestOrEmpty(State().equipUpgrade, "RecvEquipUpgrade");
    Reply(m, e, kEquipUpgrade, [&](const JsonPtr& data) {
        const int32_t freeGold = Int(data, "free_gold");
        const int32_t paidGold = Int(data, "paid_gold");
        const int32_t used = Int(data, "ucount");
        EquipPtr item = ReadItem(data, "updateEquipment");
        qoTables* t = RPro::LT();
        if (!t) return;
        // The reply gives the gold spent, not the balance left, hence the minus signs: a free_gold
        // of 300 adds -300. Widening to 64 bits before negating keeps even the lowest 32-bit value
        // from overflowing.
        if (t->Userinfo) t->Userinfo->AddCurrency(EUtil::CurrencyType::Gold, -int64_t{freeGold}, -int64_t{paidGold});
        t->LocalUseItem(kReinforceItem, used);
        // The old record leaves before the new one enters; the other way round, the removal could
        // match the item just added.
        t->RemoveInventory(ctx.itemId, ctx.equipId);
        t->AddInventory(item);
        IfOpenEquip("UIItemInfoPopup", "UIItemInfoPopup.Initialize", ItemArg(item, 0, "arrows"));
        RefreshWearers(true);
        IfOpenEquip("UIInventory_Popup_Pax", "UIInventory_Popup_Pax.ReInitialize");
    });
}

// A unit's part of a reply, kept raw so that reading can finish before ApplyUnitSlots changes a
// unit.
struct UnitSlots {
    int32_t unitId = 0;
    JsonPtr raw;
};

std::vector<UnitSlots> ReadUnits(const JsonPtr& data) {
    std::vector<UnitSlots> out;
    for (const auto& u : List(data, "units")) out.push_back({Int(u, "unitId"), u});
    return out;
}

// Runs after the item lists have been moved or their wearers reset. A unit that is not found is
// logged and skipped, and the remaining units are still applied.
void ApplyUnitSlots(const std::vector<UnitSlots>& units) {
    qoTables* t = RPro::LT();
    if (!t) return;
    for (const auto& u : units) {
        auto unit = t->GetUnit(u.unitId);
        if (!unit || !u.raw) {
            Debug::LogWarning("equipment reply: unit " + std::to_string(u.unitId) + " is not owned; skipped");
            continue;
        }
        // Cleared first so that slot ids from before the move do not linger beside those the
        // reply's record brings.
        unit->userEquipSlotID.Clear();
        unit->SetEquipSlot(*u.raw, nullptr);
        // Its power counted the items it wore before.
        t->ResetUnitAutoEquipSaveBattlePower(u.unitId);
    }
}

// With the inventory popup open, the item popup is redrawn in place; otherwise it closes. Text is
// taken by value because it may be replaced below, and an empty one shows no toast.
void AfterEquipMove(std::string text, bool withNotice) {
    if (BattleContentHooks::IsOpen("UIInventory_Popup_Pax")) {
        BattleContentHooks::Screen("UIInventory_Popup_Pax.ReInitialize");
        IfOpenEquip("UIItemInfoPopup", "UIItemInfoPopup.ReInitialize");
        BattleContentHooks::Screen("UIItemEquipPopup.Close");
        // Over the inventory, an equip reply shows this notice in place of its stat message. A
        // swap passes false and keeps its own text.
        if (withNotice) text = qoLocalization::Get("Txt_Alarm_Equip_Removal");
    } else {
        IfOpenEquip("UIItemEquipPopup", "UIItemEquipPopup.Close");
        IfOpenEquip("UIItemInfoPopup", "UIItemInfoPopup.Close");
    }
    IfOpenEquip("UIChInfoShowPopup", "UIChInfoShowPopup.ReInitialize", UnitScreensArg(false));
    IfOpenEquip("UIUnitListPopup", "UIUnitListPopup.ReInitialize", UnitScreensArg(true));
    if (!text.empty()) SocketRequestsDetail::Toast(text);
}

void RecvSetEquip(SocketManager& m, const SocketIOEvent& e) {
    const EquipInfos infos = TakeOldestOrEmpty(State().setEquip, "RecvSetEquip");
    Reply(m, e, kEquipSet, [&](const JsonPtr& data) {
        const auto units = ReadUnits(data);
        // The message must be worked out before the move: SendEquipItemCheck looks for items to
        // put on in the inventory and items to take off among the worn ones. After UpdateEquipItem
        // each would sit in the opposite list and not be found.
        const std::string text = SendEquipItemCheck(infos);
        UpdateEquipItem(infos);
        ApplyUnitSlots(units);
        AfterEquipMove(text, true);
        if (TutorialOn()) SocketRequestsDetail::WaitAction(kWaitEquip);
        IfOpenEquip("UIFormation", "UIFormation.SetCurrentDeck");
        IfOpenEquip("UIFormation", "UIFormation.SetBattlePower");
    });
}

// The worn items given look their wearer up again.
void ResetEquipItemUnit(const EquipPtr& a, const EquipPtr& b) {
    // A null argument matches nothing, so a swap with one empty side resets just the other item.
    qoTables* t = RPro::LT();
    if (!t || !t->EquipItems) return;
    for (const auto& worn : *t->EquipItems)
        if (worn && ((a && worn->ID == a->ID) || (b && worn->ID == b->ID))) worn->ResetEquipUnitId();
}

void RecvSwapEquip(SocketManager& m, const SocketIOEvent& e) {
    const SwapContext ctx = TakeOldestOrEmpty(State().swapEquip, "RecvSwapEquip");
    Reply(m, e, kEquipSwap, [&](const JsonPtr& data) {
        const auto units = ReadUnits(data);
        // Both items stay in the worn list during a swap and only their wearers change, so
        // UpdateEquipItem is not needed here.
        ResetEquipItemUnit(ctx.prev1, ctx.prev2);
        ApplyUnitSlots(units);
        AfterEquipMove(qoLocalization::Get("Txt_Switch_Done"), false);
        IfOpenEquip("UIFormation", "UIFormation.SetCurrentDeck");
        IfOpenEquip("UIFormation", "UIFormation.SetBattlePower");
    });
}

void RecvSetEquipMulti(SocketManager& m, const SocketIOEvent& e) {
    const EquipMultiContext ctx = TakeOldestOrEmpty(State().setEquipMulti, "RecvSetEquipMulti");
    Reply(m, e, kEquipMulti, [&](const JsonPtr& data) {
        const auto units = ReadUnits(data);
        SocketHooks::LoadingPopup(false);
        // List moves come before the swaps because ResetEquipItemUnit searches only the worn list;
        // an item just put on is there by then. Slots follow once both are done.
        UpdateEquipItem(ctx.infos);
        for (const auto& [a, b] : ctx.swaps) ResetEquipItemUnit(a, b);
        ApplyUnitSlots(units);
    });
}

void RecvEquipList(SocketManager& m, const SocketIOEvent& e) {
    const EquipListContext ctx = TakeOldestOrEmpty(State().equipList, "RecvEquipList");
    Reply(m, e, kEquipList, [&](const JsonPtr& data) {
        JsonPtr list = Opt(data, "userEquipments");
        // A missing list counts as an empty one and still replaces what is held, while a value of
        // another type throws before UpdateEquipList runs.
        if (list && !list->IsArray()) throw qoDB::RecordParseError("\"userEquipments\" is not an array");
        m.UpdateEquipList(list ? list : SocketJSONObject::arr());
        if (!ctx.afterReinforce) {
            // Called without the open check, since this reply is what brings the inventory up. A
            // list fetched after a reinforce skips it and only refreshes the data.
            auto arg = SocketJSONObject::obj();
            arg->AddField("sortType", ctx.sortType);
            BattleContentHooks::Screen("UIInventory_Popup_Pax.SetActive", arg);
        }
        SocketRequestsDetail::WaitAction(kWaitInventoryEnter);
    });
}

void RecvInvenExtend(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kEquipExtend, [&](const JsonPtr& data) {
        const int32_t gemFree = Int(data, "gemFree");
        const int32_t gemPaid = Int(data, "gemPaid");
        const int32_t extend = Int(data, "inventoryExtend");
        qoTables* t = RPro::LT();
        if (!t || !t->Userinfo) return;
        // Unlike the gold in the older upgrade, these are the balances after payment, so they are
        // set and not subtracted.
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, gemFree, gemPaid);
        t->Userinfo->InventoryExtend = extend;
        // Computes the slot count from InventoryExtend, so it must follow the assignment above and
        // precede the popup's redraw.
        CFunc::SettingInvenSlot(*t->Userinfo);
        SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE,
                                 qoLocalization::Get("Txt_Confirm_Inventory_Extend"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        IfOpenEquip("UIInventory_Popup_Pax", "UIInventory_Popup_Pax.SlotExtendAfter");
        HudCurrency();
    });
}

void RecvBreakEquip(SocketManager& m, const SocketIOEvent& e) {
    const EquipInfos infos = TakeOldestOrEmpty(State().breakEquip, "RecvBreakEquip");
    Reply(m, e, kEquipBreak, [&](const JsonPtr& data) {
        const Items rewards = ItemInfos(data, "reward");
        // The sum for the message counts UpgradeItem rewards alone: two of 30 and 20 beside
        // another type of 500 give 50. All the rewards are still granted below.
        int64_t total = 0;
        for (const auto& r : rewards)
            if (r && r->ItemType == EUtil::ItemType::UpgradeItem) total += r->Count();
        State().lastBreak = infos;
        // The records were flagged as breaks when sent, so this drops the items from the inventory
        // without moving them to the worn list.
        UpdateEquipItem(infos);
        if (qoTables* t = RPro::LT()) t->LocalGetRewardsDirect(0, 0, rewards, EUtil::UIRewardStartType::DontPlay);
        const std::string text = base::CsFormat::Format(qoLocalization::Get("Item_Break_Reward_Popup_Desc"), total);
        if (BattleContentHooks::IsOpen("UIItemInfoPopup")) {
            if (BattleContentHooks::IsOpen("UIEquipment")) {
                BattleContentHooks::Screen("UIItemInfoPopup.CloseIfBroken");
            } else {
                // Runs while the item popup is still up, before the next call closes it.
                BattleContentHooks::Screen("UIItemInfoPopup.AddInventoryBreakitem");
                BattleContentHooks::Screen("UIItemInfoPopup.Close");
            }
        }
        auto arg = SocketJSONObject::obj();
        arg->AddField("text", std::string_view(text));
        if (BattleContentHooks::IsOpen("UIGetReinforcePopup")) {
            // The break popup over the workshop's reinforce tab plays its own presentation; the
            // workshop stays on that tab, redrawn with the stones gained.
            BattleContentHooks::Screen("UIGetReinforcePopup.ReInitialize", arg);
            IfOpenEquip("UIEquipment", "UIEquipment.ReinforceRedraw");
        } else {
            IfOpenEquip("UIEquipment", "UIEquipment.RecvBreakPacket", arg);
        }
        // The text lets the inventory play its break presentation before it redraws.
        IfOpenEquip("UIInventory_Popup_Pax", "UIInventory_Popup_Pax.ReInitialize", arg);
        IfOpenEquip("UIInventory", "UIInventory.ItemSell_Success", arg);
    });
}

// The callback is empty: the reply still passes through Reply, but nothing from its data is
// applied.
void RecvInventory(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kEquipInventory, [](const JsonPtr&) {});
}

// The attack and health an item adds to a unit of the given own stats, each part floored.
int32_t ItemGain(const Equip* item, const qoDB::StatInfo& own) {
    if (!item) return 0;
    const qoDB::StatInfo base = UnitStat::GetEquipItemStatFromEquipItem(item);
    // Base stats are held in hundredths: 1250 attack and 3399 health count as 12 and 33, so 45
    // before added options. The options are then worked out on the unit's own stats plus these
    // floored values, and floored separately.
    const float ap = std::floor(base.ap / 100.0f);
    const float hp = std::floor(base.hp / 100.0f);
    const qoDB::StatInfo added = UnitStat::GetEquipAddOptionStat(item, own.ap + ap, own.hp + hp);
    return static_cast<int32_t>(ap + hp + std::floor(added.ap) + std::floor(added.hp));
}

// Both the item's own id and its table id must match. An absent list gives null, the same as no
// match.
EquipPtr FindIn(const std::optional<qoTables::List<Equip>>& list, const SendEquipInfo& r) {
    if (!list) return nullptr;
    for (const auto& i : *list)
        if (i && i->ID == r.ID && i->EquipmentID == r.ItemID) return i;
    return nullptr;
}

// The record is an item being broken: its flag says so, whatever price it sells for.
bool IsBreak(const SendEquipInfo& r) {
    return r.Break;
}

// The contexts this file's replies take, dropped with a request that is lost (net/PendingReplies.h).
[[maybe_unused]] const bool kEquipmentRepliesKept = [] {
    // Runs once during static initialisation; the constant exists only for that effect. Each queue
    // read by a Recv function above has an entry, and a new queue needs one too, or a lost request
    // would leave its context to be paired with a later reply. The "auto&" return matters: without
    // it the lambda would hand back a copy of the queue.
    PendingReplies::RegisterQueue(
        kEquipReinforce.event, []() -> auto& { return State().SendEquipReinforceType; });
    PendingReplies::RegisterQueue(
        kEquipUpgrade.event, []() -> auto& { return State().equipUpgrade; });
    PendingReplies::RegisterQueue(
        kEquipSet.event, []() -> auto& { return State().setEquip; });
    PendingReplies::RegisterQueue(
        kEquipSwap.event, []() -> auto& { return State().swapEquip; });
    PendingReplies::RegisterQueue(
        kEquipBreak.event, []() -> auto& { return State().breakEquip; });
    PendingReplies::RegisterQueue(
        kEquipList.event, []() -> auto& { return State().equipList; });
    PendingReplies::RegisterQueue(
        kEquipMulti.event, []() -> auto& { return State().setEquipMulti; });
    return true;
}();

}  // namespace

// These names must match the events in the request table above letter for letter, "game:breakquip"
// included.
TOV_SOCKET_EVENT_FN("game:inventory", RecvInventory);
TOV_SOCKET_EVENT_FN("unit:setequip", RecvSetEquip);
TOV_SOCKET_EVENT_FN("unit:swapequip", RecvSwapEquip);
TOV_SOCKET_EVENT_FN("unit:setEquipMulti", RecvSetEquipMulti);
TOV_SOCKET_EVENT_FN("lobby:equiplist", RecvEquipList);
TOV_SOCKET_EVENT_FN("game:breakquip", RecvBreakEquip);
TOV_SOCKET_EVENT_FN("inventory:extend", RecvInvenExtend);
TOV_SOCKET_EVENT_FN("game:equipupgrade", RecvEquipUpgrade);
TOV_SOCKET_EVENT_FN("lobby:equipreinforce", RecvEquipReinforce);
TOV_SOCKET_EVENT_FN("lobby:equipCompose", RecvEquipCompose);

namespace EconomyRequests {

// Picks the toast for a set of equip changes, and must run before UpdateEquipItem. Nothing found
// gives an empty text, only putting on gives the plain equip text, and only taking off gives the
// stat-down text. Unequal numbers on each side are not compared and get the plain text. Breaks and
// items not found in the expected list are left out.
std::string SendEquipItemCheck(const EquipInfos& infos) {
    qoTables* t = RPro::LT();
    if (!t) return {};
    std::vector<EquipPtr> on, off;
    for (const auto& r : infos) {
        if (!r || IsBreak(*r)) continue;
        if (r->IsEquipMount) {
            if (auto i = FindIn(t->InventoryItems, *r)) on.push_back(i);
        } else if (auto i = FindIn(t->EquipItems, *r)) {
            off.push_back(i);
        }
    }
    if (off.empty()) return on.empty() ? std::string() : qoLocalization::Get("Txt_Equipment_equip");
    if (on.empty()) return qoLocalization::Get("Txt_Equipment_statDown");
    if (on.size() != off.size()) return qoLocalization::Get("Txt_Equipment_equip");
    // Every item on both sides is measured on the wearer of the first item taken off. Without that
    // unit there is no basis for a comparison; a unit without stats counts as all zeros.
    auto wearer = UnitStat::GetUnitInfo_(off.front()->GetUnitID());
    if (!wearer) return qoLocalization::Get("Txt_Equipment_equip");
    const qoDB::StatInfo own = UnitStat::GetStatValue(wearer->UnitID, wearer->IsMonster).value_or(qoDB::StatInfo{});
    int64_t gainOff = 0, gainOn = 0;
    // One index serves both lists, which the size check above allows. Only the sums matter, not
    // the pairing: 45 taken off against 52 put on reads as stats up.
    for (size_t i = 0; i < off.size(); ++i) {
        gainOff += ItemGain(off[i].get(), own);
        gainOn += ItemGain(on[i].get(), own);
    }
    if (gainOn == gainOff) return qoLocalization::Get("Txt_Equipment_equip");
    return qoLocalization::Get(gainOn > gainOff ? "Txt_Equipment_statUp" : "Txt_Equipment_statDown");
}

// Moves each item by its record: a break leaves the inventory for good, a mount goes from
// inventory to worn, and anything else goes from worn to inventory. UnitEquipItems holds the ids
// of worn items and must change along with the worn list. A record whose item is not in its source
// list does nothing, so a repeated one cannot duplicate an item.
void UpdateEquipItem(const EquipInfos& infos) {
    qoTables* t = RPro::LT();
    if (!t || !t->InventoryItems || !t->EquipItems) return;
    auto& inventory = *t->InventoryItems;
    auto& worn = *t->EquipItems;
    if (!t->UnitEquipItems) t->UnitEquipItems.emplace();
    auto take = [](qoTables::List<Equip>& list, const SendEquipInfo& r) -> EquipPtr {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it && (*it)->ID == r.ID && (*it)->EquipmentID == r.ItemID) {
                // The pointer is copied before the erase, which would otherwise drop the list's
                // hold on the item and leave the iterator invalid.
                EquipPtr item = *it;
                list.erase(it);
                return item;
            }
        return nullptr;
    };
    for (const auto& r : infos) {
        if (!r) continue;
        if (IsBreak(*r)) {
            // The returned item is ignored on purpose: taking it out is the whole break.
            take(inventory, *r);
        } else if (r->IsEquipMount) {
            if (EquipPtr item = take(inventory, *r)) {
                item->ResetEquipUnitId();
                t->UnitEquipItems->push_back(item->ID);
                worn.push_back(item);
            }
        } else if (EquipPtr item = take(worn, *r)) {
            std::erase(*t->UnitEquipItems, item->ID);
            item->ResetEquipUnitId();
            inventory.push_back(item);
        }
    }
}

void SendEquipReinforce(SocketManager& m, int64_t id, int32_t type, int64_t source, int32_t count) {
    State().SendEquipReinforceType.push_back(type);
    // The request wants source before type, the reverse of this function's parameters. The queued
    // type is not in the reply's reading, so RecvEquipReinforce relies on the queue for it.
    Send(m, kEquipReinforce, {id, source, int64_t{type}, int64_t{count}});
}

// Queues no context: RecvEquipCompose gets all it needs from the reply.
void SendEquipCompose(SocketManager& m, const std::vector<int64_t>& sourceIds) {
    auto list = SocketJSONObject::arr();
    for (int64_t id : sourceIds) list->Add(SocketJSONObject::Create(id));
    Send(m, kEquipCompose, {list});
}

void SendEquipUpgrade(SocketManager& m, int32_t equipId, int64_t uniqueId) {
    State().equipUpgrade.push_back({uniqueId, equipId});
    // The names shift on the wire: uniqueId goes out as "equipId" and equipId as "itemId".
    Send(m, kEquipUpgrade, {uniqueId, int64_t{equipId}});
}

void SendSetEquip(SocketManager& m, const EquipInfos& infos) {
    auto equips = SocketRequestsDetail::ObjectList(infos, [](const auto& r, SocketJSONObject& o) {
        const auto row = EquipmentDataBase::I().GetEquipmentData(r.ItemID);
        o.AddField("unitId", r.UnitID);
        // The slot comes from the item's table type, or None when the table has no such row.
        o.AddField("slot", static_cast<int32_t>(row ? row->Type : EUtil::EquipmentType::None));
        // Zero means the slot is to be emptied: item 9001 goes out as 9001 when put on and as 0
        // when taken off, leaving unitId and slot to say where.
        o.AddField("equipId", r.IsEquipMount ? r.ID : int64_t{0});
    });
    auto payload = SocketJSONObject::obj();
    payload->AddField("userId", CFunc::PlayerObjectID());
    payload->AddField("equips", equips);
    State().setEquip.push_back(infos);
    SendPayload(m, kEquipSet, payload);
}

void SendSwapEquip(SocketManager& m, int32_t slot, int32_t unit1, int32_t unit2, EquipPtr prev1, EquipPtr prev2) {
    auto units = SocketJSONObject::arr();
    units->Add(SocketJSONObject::Create(unit1));
    units->Add(SocketJSONObject::Create(unit2));
    auto swap = SocketJSONObject::obj();
    swap->AddField("slot", slot);
    swap->AddField("units", units);
    // The two items are kept only for the reply, which resets their wearers; the request itself
    // names just the slot and the units.
    State().swapEquip.push_back({std::move(prev1), std::move(prev2)});
    Send(m, kEquipSwap, {swap});
}

void SendBreakEquip(SocketManager& m, const EquipInfos& infos) {
    auto equips = SocketRequestsDetail::ObjectList(infos, [](const auto& r, SocketJSONObject& o) {
        o.AddField("id", r.ID);
        o.AddField("itemId", r.ItemID);
        o.AddField("breakCount", r.BreakPoint);
    });
    auto payload = SocketJSONObject::obj();
    payload->AddField("userId", CFunc::PlayerObjectID());
    payload->AddField("equips", equips);
    // The flag goes on the list kept for the reply. Without it UpdateEquipItem would read these
    // records as items being put on or taken off.
    EquipInfos marked = infos;
    for (auto& r : marked)
        if (r) r->Break = true;
    State().breakEquip.push_back(std::move(marked));
    SendPayload(m, kEquipBreak, payload);
}

void SendEquipList(SocketManager& m, bool afterReinforce, int32_t sortType) {
    State().equipList.push_back({afterReinforce, sortType});
    Send(m, kEquipList);
}

void SendInvenExtend(SocketManager& m) {
    Send(m, kEquipExtend);
}

void SendInventory(SocketManager& m) {
    Send(m, kEquipInventory);
}

// Sends many equips and swaps in one request. Only sets and swaps go out; infos and swapItems stay
// behind for RecvSetEquipMulti, so the caller must make them describe the same moves.
void SendSetEquipMulti(SocketManager& m, const std::vector<qoDB::SetEquipModel>& sets,
                       const std::vector<qoDB::SwapEquipmodel>& swaps, const EquipInfos& infos,
                       const std::vector<std::pair<EquipPtr, EquipPtr>>& swapItems) {
    auto setList = SocketJSONObject::arr();
    for (const auto& s : sets) {
        auto o = SocketJSONObject::obj();
        o->AddField("id", s.id);
        o->AddField("unitId", s.unitId);
        o->AddField("equipId", s.equipId);
        o->AddField("slot", s.slot);
        setList->Add(o);
    }
    auto swapList = SocketJSONObject::arr();
    for (const auto& s : swaps) {
        auto units = SocketJSONObject::arr();
        units->Add(SocketJSONObject::Create(s.unit1));
        units->Add(SocketJSONObject::Create(s.unit2));
        auto o = SocketJSONObject::obj();
        o->AddField("units", units);
        o->AddField("slot", s.slot);
        swapList->Add(o);
    }
    auto payload = SocketJSONObject::obj();
    payload->AddField("sets", setList);
    payload->AddField("swaps", swapList);
    State().setEquipMulti.push_back({infos, swapItems});
    SendPayload(m, kEquipMulti, payload);
}

}  // namespace EconomyRequests

// Sets the inventory size from the configured start size plus the slots per extension.
// RecvInvenExtend calls it after a purchase.
void CFunc::SettingInvenSlot(qoDB::User& user) {
    auto config = [](std::string_view key) {
        // A negative config value counts as 0, so it cannot shrink the inventory; fractions are
        // cut off.
        const float v = ConfigDataBase::I().GetConfigData(key);
        return v < 0 ? 0 : static_cast<int32_t>(v);
    };
    // With a start size of 100, 10 slots per extension and 3 extensions, the count is 100 + 3 * 10
    // = 130.
    user.InventoryCount = config("INIT_INVENTORY_EXTEND") + user.InventoryExtend * config("ADD_SLOT_INVENTORY_EXTEND");
    Debug::Log("InvenSlot Count : " + std::to_string(user.InventoryCount), DLogType::Log);
}
