// The crafting screen's recipe list: the recipes with how often each was crafted, handed to the
// crafting screen by name with the tab the request asked for.
#include <cstdint>
#include <deque>
#include <string>

#include "core/CFunc.h"
#include "data/EquipmentDataBase.h"
#include "enums/ItemEnums.h"
#include "net/ContentRequests.h"
#include "net/ManufactureRequests.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/DispatchRecords.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

// Runs the crafting screen's two requests, the recipe list and the crafting itself. The list
// request leaves its tab in Category(), where the reply picks it up. A craft request queues a
// CraftContext with its materials, and each reply takes the oldest one, so replies are matched to
// requests purely by order. The craft reply then grants the rewards, removes the materials from
// the state and updates the screens by name.
TOV_SOCKET_EVENTS_FILE(Manufacture);

using namespace ContentRequests;

namespace {

const Request kManufactureInfo{"lobby:manufactureinfo", "SendManufactureInfo !!!!!", {{"userId", Kind::UserId}}};
// The field list is empty because SendSetmanufacture builds its nested payload by hand and sends
// it with SendPayload.
const Request kSetManufacture{"lobby:setmanufacture", "SendSetmanufacture !!!!!", {}};
constexpr int32_t kWaitManufactureCheck = 280;
constexpr int32_t kWaitEquipMaking = 430;

// What a craft reply is applied with: the recipe for the redraw, the category for the result
// screen, and the materials of each craft to remove.
struct CraftContext {
    int32_t recipeId = 0;
    EUtil::ManufactureCategory category{};
    std::vector<ManufactureRequests::CraftRecord> crafts;
};
// Requests push at the back and replies pop at the front; any other use would pair a reply with
// the wrong materials. The local static is built on first use, so it is valid whatever the order
// of static initialisation.
std::deque<CraftContext>& Crafts() {
    static std::deque<CraftContext> q;
    return q;
}

// The tab of the latest list request, AttackWeapon until one is made.
EUtil::ManufactureCategory& Category() {
    static EUtil::ManufactureCategory c = EUtil::ManufactureCategory::AttackWeapon;
    return c;
}

// Every recipe is read (a recipe without a table row fails the reply) before the screen hears of
// the list; an absent list or the text "null" is an empty one.
void RecvManufactureInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kManufactureInfo, [&](const JsonPtr& data) {
        auto list = SocketJSONObject::arr();
        const JsonPtr count = Opt(data, "count");
        if (count && !(count->IsString() && count->str() == "null")) {
            // The parsed record serves only as a check; the screen receives the original element,
            // and one that yields no record is left out.
            for (const auto& el : List(data, "count"))
                if (qoDB::ManufactureInfo::GetManufactureInfo(el)) list->Add(el);
        }
        SocketRequestsDetail::WaitAction(kWaitManufactureCheck);
        auto arg = SocketJSONObject::obj();
        arg->AddField("count", list);
        arg->AddField("category", static_cast<int32_t>(Category()));
        BattleContentHooks::Screen("UIMakingPopup.InitUI", arg);
        // AttackWeapon needs no toggle call. The others are sent as an index one below the
        // category value, so a category of value 3 toggles index 2.
        if (Category() != EUtil::ManufactureCategory::AttackWeapon) {
            auto tab = SocketJSONObject::obj();
            tab->AddField("index", static_cast<int32_t>(Category()) - 1);
            BattleContentHooks::Screen("UIMakingPopup.ClickTotalToggle", tab);
        }
    });
}

// The rewards are read whole before the state changes; each sent material leaves once.
void RecvSetmanufacture(SocketManager& m, const SocketIOEvent& e) {
    CraftContext ctx;
    // Taken before Reply looks at the result, so a refused reply uses up its context too and the
    // next reply still meets its own. With an empty queue the defaults stay: recipe 0 and no
    // crafts, so no material is removed.
    if (!Crafts().empty()) {
        ctx = std::move(Crafts().front());
        Crafts().pop_front();
    }
    Reply(m, e, kSetManufacture, [&](const JsonPtr& data) {
        if (data && !data->IsArray()) throw qoDB::RecordParseError("\"data\" is not an array");
        const auto rewards = qoDB::ItemInfo::GetItemInfos(data, false);
        // A crafted piece made for one unit offers that piece's condition popup.
        for (const auto& r : rewards) {
            if (!r || r->ItemType != EUtil::ItemType::EquipItem) continue;
            const auto row = EquipmentDataBase::I().GetEquipmentData(r->ItemID);
            if (!row || row->UnitCondition == 0) continue;
            auto arg = SocketJSONObject::obj();
            arg->AddField("equipId", r->ItemID);
            BattleContentHooks::Screen("CFunc.SetGetEquipConditionPopup", arg);
        }
        qoTables* t = RPro::LT();
        // Without a player state nothing is granted or removed, but the screens below are still
        // called.
        if (t) {
            t->LocalGetRewardsDirect(0, 0, rewards, EUtil::UIRewardStartType::None);
            // Equipment leaves by its own id, since each piece is a separate inventory entry; the
            // rest leaves by amount. Two crafts that each list 3 of an item call LocalUseItem
            // twice with 3, taking 6.
            for (const auto& craft : ctx.crafts)
                for (const auto& mat : craft) {
                    if (mat.type == EUtil::ItemType::EquipItem)
                        t->RemoveInventory(mat.ownId, mat.itemId);
                    else if (mat.type == EUtil::ItemType::Currency) {
                        // A currency material is paid from the wallet, not the item list.
                        if (t->Userinfo) t->Userinfo->UseCurrency(static_cast<EUtil::CurrencyType>(mat.itemId), mat.amount);
                    } else
                        t->LocalUseItem(mat.type, mat.itemId, mat.amount);
                }
        }
        HudCurrency();
        // With no reward, or a null first one, no result screen opens; the code below reads its
        // type and ids from the first entry.
        if (rewards.empty() || !rewards.front()) {
            SocketRequestsDetail::WaitAction(kWaitEquipMaking);
        } else {
            // One result screen stands for the whole batch: type and ids come from the first
            // reward, the amount from all of them. Three pieces with a ShowAmount of 1 are shown
            // as 3.
            int64_t total = 0;
            for (const auto& r : rewards)
                if (r) total += r->ItemType == EUtil::ItemType::Currency ? r->FreeAmount : r->ShowAmount;
            auto arg = SocketJSONObject::obj();
            arg->AddField("itemType", static_cast<int32_t>(rewards.front()->ItemType));
            arg->AddField("itemId", rewards.front()->ItemID);
            arg->AddField("id", rewards.front()->ID);
            arg->AddField("amount", total);
            arg->AddField("category", static_cast<int32_t>(ctx.category));
            BattleContentHooks::Screen("UIDirection_Itemnew.Initialize", arg);
        }
        if (BattleContentHooks::IsOpen("UIMakingPopup")) {
            auto arg = SocketJSONObject::obj();
            arg->AddField("id", ctx.recipeId);
            // The number of crafts sent, not the number of pieces received.
            arg->AddField("count", static_cast<int32_t>(ctx.crafts.size()));
            BattleContentHooks::Screen("UIMakingPopup.ReInitialize", arg);
        }
    });
}

// The contexts this file's replies take, dropped with a request that is lost (net/PendingReplies.h).
[[maybe_unused]] const bool kCraftRepliesKept = [] {
    // The initialiser exists to run this registration once during static initialisation; the bool
    // carries no information.
    PendingReplies::RegisterQueue(
        kSetManufacture.event, []() -> auto& { return Crafts(); });
    return true;
}();

}  // namespace

TOV_SOCKET_EVENT_FN("lobby:manufactureinfo", RecvManufactureInfo);
TOV_SOCKET_EVENT_FN("lobby:setmanufacture", RecvSetmanufacture);

namespace ManufactureRequests {

// The tab is stored before sending so that the reply finds it.
void SendManufactureInfo(SocketManager& m, EUtil::ManufactureCategory category) {
    Category() = category;
    Send(m, kManufactureInfo);
}

// Builds one entry per craft, all with the same recipe id. Only equipment ids go to the server;
// the other materials travel in the context alone. A craft using one equipment piece and 5 of an
// item therefore sends one "equiplist" element.
void SendSetmanufacture(SocketManager& m, int32_t recipeId, EUtil::ManufactureCategory category,
                        const std::vector<CraftRecord>& crafts) {
    auto list = SocketJSONObject::arr();
    for (const auto& craft : crafts) {
        auto equips = SocketJSONObject::arr();
        for (const auto& mat : craft) {
            if (mat.type != EUtil::ItemType::EquipItem) continue;
            auto o = SocketJSONObject::obj();
            o->AddField("id", mat.ownId);
            equips->Add(o);
        }
        auto entry = SocketJSONObject::obj();
        entry->AddField("userId", CFunc::PlayerObjectID());
        entry->AddField("id", recipeId);
        entry->AddField("equiplist", equips);
        list->Add(entry);
    }
    auto payload = SocketJSONObject::obj();
    payload->AddField("manufacturelist", list);
    // Pushed exactly once per request and ahead of the send, which keeps the queue in step with
    // the replies. The context holds its own copy of the crafts, so the caller's vector may go
    // away.
    Crafts().push_back({recipeId, category, crafts});
    SendPayload(m, kSetManufacture, payload);
}

}  // namespace ManufactureRequests
