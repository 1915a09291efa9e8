// Summons: the product list, a summon paid with gold, gems or tickets, the premium-point
// exchange and the two steps of a confirmed summon (draw, redraw any number of times, take).
// The server draws and grants; the client spends the price named in the reply, applies the
// rewards and queues the presentation.
#include <memory>
#include <string>
#include <vector>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/ReadDataManager.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/RefusalText.h"
#include "net/EconomyRequests.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/CustomEvents.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/LobbyEvents.h"
#include "state/LoginSnapshot.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"

// Sends the summon requests and turns their replies into local rewards, spending and screens. What
// a reply handler needs but the server is not told, such as the product type, the currency or the
// redraw flag, is pushed onto a queue in State() before the request leaves, and the handler takes
// the oldest entry. Pushes and takes must therefore stay paired for each event, on refusals as
// well. A plain summon grants its rewards in one reply; a confirmed summon only shows cards on
// each draw and grants on the final take. Presentations run as GachaPlayEvent steps through the
// EventManager.
TOV_SOCKET_EVENTS_FILE(Summon);

using namespace ContentRequests;
using namespace EconomyRequests;

namespace {

using K = Kind;

// Has no fields: the product type stays on the client, in the summonList queue.
const Request kSummonList{"gacha:gachaproduct", "SendGetSummonList !!!!!", {}};
// The currency type of the product is not among the fields; it waits in the queue for the case of
// a refusal.
const Request kSummon{"gacha:getsummon", "SendGetSummon !!!!!", {{"productId", K::Int}, {"costType", K::Int}}};
const Request kSummonExchange{"gacha:exchangeSummonPoint", "SendExchangeSummonPoint !!!!!",
                              {{"productId", K::Int}, {"count", K::Int}}};
const Request kSummonConfirmed{"gacha:confirmedGacha", "SendConfirmedGacha !!!!!", {{"productId", K::Int}}};
const Request kSummonConfirmedGet{"gacha:confirmedGachaGet", "SendConfirmedGacha !!!!!", {{"productId", K::Int}}};

constexpr int32_t kWaitUISummon = 320;
// Signalled from two places: when a confirmed draw is refused, and when the take has granted its
// units.
constexpr int32_t kWaitConfirmedGachaGet = 310;
// The kind handed to GachaPlayEvent. A plain summon works it out from its first reward; a
// confirmed one passes kKindUnit.
constexpr int32_t kKindUnit = 0;
constexpr int32_t kKindSpell = 1;


// Does nothing when the screen is closed, so callers need no check of their own.
void CloseGacha() {
    if (BattleContentHooks::IsOpen("UIGacha")) BattleContentHooks::Screen("UIGacha.Close");
}

// Adds the step and starts the queue at once, with the same scene type on the step and in the
// start call. Without an EventManager the step is dropped and the rewards, applied elsewhere, are
// unaffected.
void QueuePresentation(std::shared_ptr<GachaPlayEvent> step) {
    step->ActiveSceneType = CustomEventActiveSceneType::Custom;
    if (EventManager* events = qoDB::StateLinks::Events()) {
        events->AddEvent(step);
        events->StartEvent(false, CustomEventActiveSceneType::Custom);
    }
}

// Packs the points for UISummonPopup.SetGachaPremiumPoint. A missing record becomes an empty
// object, so the field is present either way; progress is false after a summon and true after an
// exchange, where the gauge is animated.
JsonPtr PremiumArg(const JsonPtr& premium, bool progress) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("premium", premium ? premium : SocketJSONObject::obj());
    arg->AddField("progressUpdate", progress);
    return arg;
}

// The answer to a lack of goods: the shop of the product's currency.
void OnYesStore(int32_t currencyType) {
    // Runs when the player answers the popup, long after the reply was handled, so the manager is
    // looked up again instead of being captured.
    if (SocketManager* m = SocketManager::Current()) {
        // Gems and gold each lead to their own shop list. Any other currency, tickets included,
        // sends nothing and just closes the summon screen.
        if (currencyType == static_cast<int32_t>(EUtil::CurrencyType::Gem)) SendShopList(*m, 1, 6, 1000);
        if (currencyType == static_cast<int32_t>(EUtil::CurrencyType::Gold)) SendShopList(*m, 2, 7, 1000);
    }
    CloseGacha();
}

// Refused lists asked again in a row while a tutorial waits for the summon screen.
int32_t& TutorialListRetries() {
    // Static, so the count outlives the single reply; an accepted list sets it back to 0.
    static int32_t retries = 0;
    return retries;
}
// Two further requests at most: the first refusal raises the count to 1, the second to 2, and a
// third finds 2 < 2 false and goes to Reply like any refusal. The count then stays at 2 until a
// list is accepted.
constexpr int32_t kTutorialListRetries = 2;

// An unset hook counts as no tutorial running.
bool TutorialRuns() {
    const auto& running = SocketRequestHooks::Get().currentTutorialId;
    return running && running().has_value();
}

void RecvGetSummonList(SocketManager& m, const SocketIOEvent& e) {
    // Taken before the result is looked at, so that a refused reply also uses up its entry and the
    // next reply gets its own type.
    const int32_t type = TakeOldestOrEmpty(State().summonList, "RecvGetSummonList");
    const auto code = SocketManager::ResultCode(e);
    if (code && *code != 0 && TutorialRuns() && TutorialListRetries() < kTutorialListRetries) {
        // A tutorial's step waits for the summon screen, which only the list opens, and its
        // overlay covers a message box: the refusal is told by a toast and the list asked again,
        // or the tutorial would wait for good.
        ++TutorialListRetries();
        // This path returns before Reply, so it has to log the reply and close the loading popup
        // itself.
        SocketRequestsDetail::LogReply(m, e);
        SocketHooks::LoadingPopup(false);
        SocketRequestsDetail::Toast(RefusalText(std::to_string(*code)));
        Debug::Log("the summon list was refused (" + std::to_string(*code) + ") during a tutorial: asked again",
                   DLogType::NETWORK);
        // Queues the type anew, since the entry for this request was taken above.
        SendGetSummonList(m, type);
        return;
    }
    if (code && *code == 0) TutorialListRetries() = 0;
    Reply(m, e, kSummonList, [&](const JsonPtr& data) {
        std::optional<qoDB::LoginSnapshot::ActiveTargets> targets;
        // Parsed before the screen opens, applied after it. Without activeTargets the optional
        // stays empty and the three tables at the end are left as they are.
        if (Opt(data, "activeTargets")) targets = qoDB::LoginSnapshot::ReadActiveTargets(data);
        SocketRequestsDetail::WaitAction(kWaitUISummon);
        auto arg = SocketJSONObject::obj();
        arg->AddField("data", data ? data : SocketJSONObject::obj());
        // The screen scrolls to this product type once it is open.
        arg->AddField("productType", type);
        BattleContentHooks::Screen("UISummonPopup.SetActive", arg);
        if (targets)
            if (ReadDataManager* read = ReadDataManager::Current())
                for (std::string_view file : {"unitUpdate", "skillUpdate", "costumeUpdate"})
                    read->IniserInitDataTable(file, *targets);
    });
}

// Spends the price the reply names: 1 gold, 2 gems, 3 and up tickets of that item.
void SpendPrice(qoTables& t, int32_t currentType, int32_t price) {
    // A type of 0 or less spends nothing. Type 2 at price 300 takes 300 gems and refreshes the
    // display; type 5 at price 1 takes one SummonTicket item with id 5 and leaves the currencies
    // alone.
    if (currentType == 1 || currentType == 2) {
        if (t.Userinfo) t.Userinfo->UseCurrency(static_cast<EUtil::CurrencyType>(currentType), price);
        HudCurrency();
    } else if (currentType >= 3) {
        t.LocalUseItem(EUtil::ItemType::SummonTicket, currentType, price);
    }
}

// Checks the result by hand instead of through Reply, because a lack of goods needs its own yes/no
// popup leading to the shop.
void RecvGetSummon(SocketManager& m, const SocketIOEvent& e) {
    const SummonContext ctx = TakeOldestOrEmpty(State().summon, "RecvGetSummon");
    SocketRequestsDetail::LogReply(m, e);
    const auto code = SocketManager::ResultCode(e);
    if (!code || *code != 0) {
        // Called for its handling of the refusal; its result is not needed, as the code is already
        // known to be missing or nonzero.
        SocketRequestsDetail::Succeeded(m, e);
        SocketHooks::LoadingPopup(false);
        JsonPtr msg = Opt(SocketRequestsDetail::Data(e), "msg");
        if (msg && msg->IsString() && msg->str() == "Insufficient goods") {
            // Copied out so that the callback owns the value: ctx is gone by the time the player
            // answers.
            const int32_t currency = ctx.currencyType;
            SocketHooks::CommonPopup(true, [currency] { OnYesStore(currency); }, nullptr,
                                     EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Err_Popup_Goods_NotEnough"),
                                     EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        }
        return;
    }
    // Every field is read before the tables change. An exception from any step ends in BadReply,
    // which also covers the steps after the grant.
    try {
        const JsonPtr data = SocketRequestsDetail::Data(e);
        JsonPtr reward = Opt(data, "reward");
        const Items rewards = RewardItems(data, "reward");
        const Items mileage = RewardItems(data, "mileage");
        JsonPtr premium = Opt(data, "premiums");
        const int32_t currentType = Int(data, "currenttype");
        const int32_t price = Int(data, "price");
        // The first reward alone decides. A UnitPiece, an empty list or a null first entry gives
        // kKindUnit; any other item type gives kKindSpell, whatever follows it.
        const int32_t kind =
            !rewards.empty() && rewards.front() && rewards.front()->ItemType != EUtil::ItemType::UnitPiece ? kKindSpell
                                                                                                           : kKindUnit;
        qoTables* t = RPro::LT();
        if (t) {
            // Mileage and rewards are granted first; the unit and skill check then runs on the
            // rewards, without the mileage.
            t->LocalGetRewardsNone(0, 0, mileage, EUtil::UIRewardStartType::None);
            t->LocalGetRewardsNone(0, 0, rewards, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsCustom(rewards, 0, true, false, EUtil::SendGetUnitSkill_Source::Gacha);
        }
        CloseGacha();
        SocketHooks::LoadingPopup(false);
        // The presentation gets the raw reward JSON, not the parsed items, and an empty array when
        // the field is absent.
        QueuePresentation(std::make_shared<GachaPlayEvent>(ctx.productId, false, kind,
                                                           reward ? reward : SocketJSONObject::arr(), nullptr));
        // Type and price come from the reply and not from the request's costType, so the client
        // deducts what the server names.
        if (t) SpendPrice(*t, currentType, price);
        // The popup may have been closed while the reply was on its way; the points are set before
        // it is rebuilt.
        if (BattleContentHooks::IsOpen("UISummonPopup")) {
            BattleContentHooks::Screen("UISummonPopup.SetGachaPremiumPoint", PremiumArg(premium, false));
            BattleContentHooks::Screen("UISummonPopup.ReInitialize");
        }
    } catch (const std::exception& ex) {
        SocketRequestsDetail::BadReply(m, ex);
    }
}

void RecvExchangeSummonPoint(SocketManager& m, const SocketIOEvent& e) {
    // No queue entry is needed here: the reply holds all that the handler uses.
    Reply(m, e, kSummonExchange, [&](const JsonPtr& data) {
        const Items items = RewardItems(data, "reward");
        JsonPtr premium = Opt(data, "premium");
        if (qoTables* t = RPro::LT()) {
            t->LocalGetRewardsInsertCurrentLobbyEvent(0, 0, items, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkills(0, items, nullptr, true, true);
        }
        if (BattleContentHooks::IsOpen("UIPremiumRewardlPopup"))
            BattleContentHooks::Screen("UIPremiumRewardlPopup.OnClick_Exit");
        // The gauge moves, with its animation, once the player closes the result.
        auto step = std::make_shared<CallBackEvent>([premium] {
            if (BattleContentHooks::IsOpen("UISummonPopup"))
                BattleContentHooks::Screen("UISummonPopup.SetGachaPremiumPoint", PremiumArg(premium, true));
        });
        if (const auto& h = SocketRequestHooks::Get().openStoreResultItems)
            h(items, step);
        else
            BattleContentHooks::Screen("UIStoreResultPopup.SetActive");
    });
}

void RecvConfrimedGacha(SocketManager& m, const SocketIOEvent& e) {
    // Holds the product, the redraw flag and the comments, none of which is read from the reply.
    ConfirmedGachaContext ctx = TakeOldestOrEmpty(State().confirmedGacha, "RecvConfrimedGacha");
    SocketRequestsDetail::LogReply(m, e);
    const auto code = SocketManager::ResultCode(e);
    if (!code || *code != 0) {
        // A tutorial waiting for the draw goes on.
        SocketRequestsDetail::WaitAction(kWaitConfirmedGachaGet);
        SocketRequestsDetail::Succeeded(m, e);
        return;
    }
    // Here data is itself the list of cards, not an object with fields, hence the explicit shape
    // check. The cards are shown and nothing is granted; that is left to RecvConfrimedGachaGet.
    JsonPtr cards = SocketRequestsDetail::Data(e);
    if (!cards || !cards->IsArray()) {
        SocketRequestsDetail::BadReply(m, qoDB::RecordParseError("\"data\" is not an array"));
        return;
    }
    SocketHooks::LoadingPopup(false);
    // A redraw hands the new cards straight to UIGacha, closing it first if it is open. A first
    // draw goes through the event queue, like a plain summon.
    if (ctx.isReset) {
        CloseGacha();
        auto arg = SocketJSONObject::obj();
        arg->AddField("cards", cards);
        arg->AddField("productId", ctx.productId);
        arg->AddField("comments", ctx.comments ? ctx.comments : SocketJSONObject::arr());
        BattleContentHooks::Screen("UIGacha.GachaResetOn", arg);
    } else {
        QueuePresentation(std::make_shared<GachaPlayEvent>(ctx.productId, true, kKindUnit, cards, ctx.comments));
    }
    // Applies to first draws and redraws alike: the product list must not stay up over the cards.
    if (BattleContentHooks::IsOpen("UISummonPopup")) {
        BattleContentHooks::Screen("UISummonPopup.DestroyTutorialTableItem");
        BattleContentHooks::Screen("UISummonPopup.Hide");
    }
}

void RecvConfrimedGachaGet(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSummonConfirmedGet, [&](const JsonPtr& data) {
        // The items sit one level deeper than in the other replies, under reward and then items.
        const Items items = ItemInfos(Req(data, "reward"), "items");
        if (qoTables* t = RPro::LT()) {
            t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsCustom(items, 0, true, false, EUtil::SendGetUnitSkill_Source::ConfirmedGacha);
        }
        // Stays 0 when no unit is Legend. Null entries and ids without a unit row are passed over,
        // and the search ends at the first match: with rarities below Legend, Legend, Legend, the
        // second item's id is kept.
        int32_t legend = 0;
        for (const auto& i : items) {
            if (!i) continue;
            const auto row = UnitDataBase::GetUnitMetaData(i->ItemID);
            if (row && row->Rarity == EUtil::Rarity::Legend) {
                legend = i->ItemID;
                break;
            }
        }
        Debug::Log("RecvConfrimedGachaGet: first legend unit " + std::to_string(legend), DLogType::Log);
        // The tutorial that saves the summoned character points at that unit next.
        if (const auto& h = SocketRequestHooks::Get().setTutorialSubCustomParam)
            h(static_cast<int32_t>(EUtil::TutorialSubCustomCheck::ConfirmGachaCharSave), legend);
        // Released after the legend id is stored, so a tutorial that resumes on this signal finds
        // the id already set.
        SocketRequestsDetail::WaitAction(kWaitConfirmedGachaGet);
        auto back = SocketJSONObject::obj();
        back->AddField("active", false);
        BattleContentHooks::Screen("UIHud_Lobby.SetActiveBack", back);
        if (const auto& analytics = SocketRequestHooks::Get().analytics) {
            const auto& param = SocketRequestHooks::Get().eventParam;
            // A hook may supply the event parameter; CFunc provides it otherwise.
            analytics("af_Tutorial Summon_Finish", {{"af_param_1", param ? param() : CFunc::GetEventParam()}});
        }
    });
}

// The contexts this file's replies take, dropped with a request that is lost (net/PendingReplies.h).
[[maybe_unused]] const bool kSummonRepliesKept = [] {
    // Runs during static initialisation, through the constant's initialiser. The lambdas return
    // references and are passed uncalled, so each names the live queue and not a copy of it. A new
    // queue in this file needs an entry here, or a lost request would leave its context behind for
    // the next reply to take.
    PendingReplies::RegisterQueue(
        kSummonList.event, []() -> auto& { return State().summonList; });
    PendingReplies::RegisterQueue(
        kSummon.event, []() -> auto& { return State().summon; });
    PendingReplies::RegisterQueue(
        kSummonConfirmed.event, []() -> auto& { return State().confirmedGacha; });
    return true;
}();

}  // namespace

// Each name must match the event of the constant its handler passes on or takes a context for.
TOV_SOCKET_EVENT_FN("gacha:gachaproduct", RecvGetSummonList);
TOV_SOCKET_EVENT_FN("gacha:getsummon", RecvGetSummon);
TOV_SOCKET_EVENT_FN("gacha:confirmedGacha", RecvConfrimedGacha);
TOV_SOCKET_EVENT_FN("gacha:confirmedGachaGet", RecvConfrimedGachaGet);
TOV_SOCKET_EVENT_FN("gacha:exchangeSummonPoint", RecvExchangeSummonPoint);

namespace EconomyRequests {

// The type is queued before sending, so the entry is there whenever the reply arrives. The other
// queued senders below keep the same order.
void SendGetSummonList(SocketManager& m, int32_t productType) {
    State().summonList.push_back(productType);
    Send(m, kSummonList);
}

void SendGetSummon(SocketManager& m, int32_t currencyType, int32_t productId, int32_t costType) {
    State().summon.push_back({currencyType, productId});
    Send(m, kSummon, {int64_t{productId}, int64_t{costType}});
}

void SendExchangeSummonPoint(SocketManager& m, int32_t productId, int32_t count) {
    Send(m, kSummonExchange, {int64_t{productId}, int64_t{count}});
}

// Used for the first draw and for every redraw; only isReset, which stays on the client, tells
// them apart. The comments are moved into the queue and come back with the cards.
void SendConfirmedGacha(SocketManager& m, int32_t productId, bool isReset, JsonPtr comments) {
    State().confirmedGacha.push_back({productId, isReset, std::move(comments)});
    Send(m, kSummonConfirmed, {int64_t{productId}});
}

// The closing step of a confirmed summon, and the one whose reply adds the units to the tables. It
// queues no context, since its handler works from the reply alone.
void SendConfirmedGachaGet(SocketManager& m, int32_t productId) {
    Send(m, kSummonConfirmedGet, {int64_t{productId}});
}

}  // namespace EconomyRequests
