// The shops: shop lists, buys with game currency, stock resets, package rewards and the two
// server halves of an in-app purchase (the purchase payload before the store's purchase, the
// receipt after it). One routine applies every completed purchase. Every reply takes the
// context of the oldest request of its event, so two buys in flight are each applied with
// their own shop and goods.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/ShopDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "core/NetUtil.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "platform/InappRecords.h"
#include "state/ItemInfo.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/User.h"
#include "state/qoTables.h"

// Sends shop requests and applies their replies to the player's state, the open shop screens and
// the store purchase. A sender that needs something back at reply time queues a context in State()
// before it sends, and the receiver takes the oldest one, so the order of each queue must follow
// the order of its requests. In-app purchases run in two rounds: the payload reply starts the
// store's purchase, then SendInappEffectuate reports the receipt and RecvInappEffectuate settles
// it at most once per transaction. Game currency buys and new in-app purchases meet in
// RecvShopBuyFunc, while rechecked purchases are granted in RecvInappEffectuate itself. Lost
// requests give up their contexts through the queues registered with PendingReplies.
TOV_SOCKET_EVENTS_FILE(Shop);

using namespace ContentRequests;
using namespace EconomyRequests;

namespace {

using K = Kind;

const Request kShopList{"shop:list", "SendShopList !!!!!", {{"type", K::Int}}};
// The senders pass values for slotId and groupId only, in this order; userId is a kind of its own
// and is not among their arguments.
const Request kShopBuy{"shop:buy", "SendShopBuy !!!!!",
                       {{"userId", K::UserId}, {"slotId", K::Int}, {"groupId", K::Int}}};
const Request kShopReset{"shop:reset", "SendShopReset !!!!!",
                         {{"userId", K::UserId}, {"groupId", K::Int}, {"seq", K::Int}}};
const Request kShopMonthly{"shop:monthlyPackageReward", "SendMonthlyPackageReward !!!!!",
                           {{"slotId", K::Int}, {"groupId", K::Int}}};
const Request kShopGrowth{"shop:growthPackageReward", "SendGrowthPackageReward !!!!!",
                          {{"slotId", K::Int}, {"groupId", K::Int}}};
// The spinner stays up from the payload request through the store's purchase dialogue.
const Request kShopPayload{"shop:payload", "SendPayload !!!!!",
                           {{"slotId", K::Int}, {"groupId", K::Int}, {"inAppCode", K::Text}},
                           false};
// SendInappEffectuate gives its seven values by position, so a field added or moved here must be
// moved there too. The key transasctionId is also the one NamedTransaction and the receipt reply
// look up, so its spelling has to stay the same in all three places.
const Request kShopEffectuate{"shop:effectuate", "SendEffectuate !!!!!",
                              {{"payId", K::Long},
                               {"purchaseToken", K::Text},
                               {"userPayload", K::Text},
                               {"transasctionId", K::Text},
                               {"purchaseTime", K::Long},
                               {"storeProductId", K::Text},
                               {"store", K::Text}}};

// This and the next constant are compared with BuyContext::nType, the target value the caller gave
// when the buy was sent. They are not item ids or product groups.
constexpr int32_t kLevelPass = 68;
constexpr int32_t kSeasonPass = 18;
constexpr int32_t kBattlePassItem = 80300005;
// The position in this array is the pass type: RecvShopBuyFunc uses the index both to find the
// pass to mark and to build the text key. Reordering the entries would mark the wrong pass as
// bought.
constexpr int32_t kLevelPassItems[] = {80300041, 80300042, 80300043};
// A result code of the receipt check. It is nonzero but no refusal, so it has to be tested before
// the general nonzero case.
constexpr int32_t kEffectuateGranted = 2764;
constexpr int32_t kCash = 1;


void Notice(const std::string& text) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// The flag is true for a bought season or level pass and false for other goods; the text is shown
// as given, so callers localize it first.
void PaymentNotice(const std::string& text, bool pass) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("text", std::string_view(text));
    arg->AddField("pass", pass);
    BattleContentHooks::Screen("UICashPaymentPopup.SetActive", arg);
}

// The first name is the screen tested, the second the full call made on it; a closed screen gets
// no call, and the state already written is what it has to show later.
void IfOpen(std::string_view screen, std::string_view call, const JsonPtr& arg = nullptr) {
    if (BattleContentHooks::IsOpen(screen)) BattleContentHooks::Screen(call, arg);
}

JsonPtr IntArg(std::string_view key, int32_t v) {
    auto o = SocketJSONObject::obj();
    o->AddField(key, v);
    return o;
}

// The first-payment flag: a purchase of a priced product group sets it.
void FirstPaymentCheck(BuyContext& buy) {
    // A group of -1 means there is nothing to check. Groups with no row or a price below 1 leave
    // the flag as it is.
    if (buy.buyGid != -1) {
        const auto row = ShopDataBase::I().GetShopProductGroupIdData(buy.buyGid);
        if (row && row->price >= 1)
            if (qoTables* t = RPro::LT()) t->firstPaymentComplete = 1;
    }
    // Cleared so that one purchase counts once. A season pass bought with the cash shop open comes
    // here twice in RecvShopBuyFunc: the first call may set the flag, the second finds -1 and only
    // refreshes the lobby button.
    buy.buyGid = -1;
    BattleContentHooks::Screen("UIHud_Lobby.SetFirstGemBtnCheck");
}

void ShowResult(const Items& items) {
    // Without a hook the popup is opened by name and gets no item list.
    if (const auto& h = SocketRequestHooks::Get().openStoreResultItems)
        h(items, nullptr);
    else
        BattleContentHooks::Screen("UIStoreResultPopup.SetActive");
}

// The refused buy's message, then the common error handling.
std::string BuyRefusalText(int32_t code) {
    // Codes 2 and 3 have their own words; every other code falls to the general text. The caller
    // has already ruled out 0.
    if (code == 3) return qoLocalization::Get("Txt_Shop_Buy_Error_Buy_Count");
    if (code == 2) return qoLocalization::Get("Txt_Shop_Buy_Error_Shortage_Goods");
    return qoLocalization::Get("Err_Popup_Gems_Buy_Fail");
}

void RecvShopList(SocketManager& m, const SocketIOEvent& e) {
    // Taken before the result is looked at, so a refused reply also uses up its context and the
    // next reply still meets its own.
    const ShopListContext ctx = TakeOldestOrEmpty(State().shopList, "RecvShopList");
    Reply(m, e, kShopList, [&](const JsonPtr& data) {
        auto arg = SocketJSONObject::obj();
        arg->AddField("targetValue", ctx.targetValue);
        arg->AddField("beforeUi", ctx.beforeUi);
        // The call type sent with the request picks the screen. Type 1 hands the whole data to the
        // cash shop, which gets an empty object if there is none; other types hand only shopList
        // to the normal shop, as an empty array if it is absent.
        if (ctx.callType == kCash) {
            arg->AddField("data", data ? data : SocketJSONObject::obj());
            BattleContentHooks::Screen("UIStore_Cash.SetActive", arg);
        } else {
            JsonPtr list = Opt(data, "shopList");
            arg->AddField("shopList", list ? list : SocketJSONObject::arr());
            BattleContentHooks::Screen("UIStore.SetActive", arg);
        }
    });
}

void RecvShopBuy(SocketManager& m, const SocketIOEvent& e) {
    // Not const, because RecvShopBuyFunc clears the product group in it once the first payment has
    // been checked.
    BuyContext ctx = TakeOldestOrEmpty(State().shopBuy, "RecvShopBuy");
    SocketRequestsDetail::LogReply(m, e);
    const auto code = SocketManager::ResultCode(e);
    // Any refusal shows this note. Codes 2 and 3 then stop below with the spinner taken down by
    // hand; another code, such as 5, shows the general text and goes on to Succeeded for the
    // common error handling.
    if (code && *code != 0) SocketRequestsDetail::Toast(BuyRefusalText(*code));
    // The limit reached and the goods sold out are told by that note alone: the common error box
    // would say the same a second time over it.
    if (code && (*code == 2 || *code == 3)) {
        SocketHooks::LoadingPopup(false);
        return;
    }
    if (!SocketRequestsDetail::Succeeded(m, e)) return;
    try {
        RecvShopBuyFunc(m, SocketRequestsDetail::Data(e), ctx);
    } catch (const std::exception& ex) {
        SocketRequestsDetail::BadReply(m, ex);
    }
}

void RecvShopReset(SocketManager& m, const SocketIOEvent& e) {
    // No context is taken here: SendShopReset queues none, as the reply carries what the shop
    // screens need.
    SocketRequestsDetail::LogReply(m, e);
    const auto code = SocketManager::ResultCode(e);
    if (code && *code != 0)
        SocketRequestsDetail::Toast(qoLocalization::Get(*code == 2 ? "Txt_Shop_Buy_Error_Shortage_Goods"
                                                                     : "Err_Popup_Gems_Buy_Fail"));
    if (!SocketRequestsDetail::Succeeded(m, e)) return;
    try {
        const JsonPtr data = SocketRequestsDetail::Data(e);
        // pType tells whether the reply carries a balance. With it, free is read as a required
        // field and paid falls back to 0; without it the currency is left alone.
        const bool pack = Opt(data, "pType") != nullptr;
        const int32_t pType = pack ? Int(data, "pType") : 0;
        const int32_t free = pack ? Int(data, "free") : 0;
        const int32_t paid = pack ? Int(data, "paid", 0) : 0;
        auto arg = SocketJSONObject::obj();
        arg->AddField("resetCount", Int(data, "resetCount"));
        arg->AddField("resetItemCost", Int(data, "resetItemCost"));
        JsonPtr list = Opt(data, "resetlist");
        arg->AddField("resetList", list ? list : SocketJSONObject::arr());
        // Applied only after the counts and the list have been read, so a field that fails to read
        // leaves the balance as it was.
        if (pack)
            if (qoTables* t = RPro::LT(); t && t->Userinfo)
                t->Userinfo->SetCurrency(static_cast<EUtil::CurrencyType>(pType), free, paid);
        HudCurrency();
        IfOpen("UIStore", "UIStore.ShopResetAfter", arg);
        IfOpen("UIStore_Cash", "UIStore_Cash.ShopResetAfter", arg);
        SocketHooks::LoadingPopup(false);
    } catch (const std::exception& ex) {
        SocketRequestsDetail::BadReply(m, ex);
    }
}

void RecvMonthlyPackageReward(SocketManager& m, const SocketIOEvent& e) {
    // The context itself is not used, but it must still be taken: left in the queue, it would be
    // handed to the next monthly reply.
    TakeOldestOrEmpty(State().monthlyPackage, "RecvMonthlyPackageReward");
    Reply(m, e, kShopMonthly, [&](const JsonPtr& data) {
        Int(data, "slotId");
        Int(data, "groupId");
        const int32_t day = Int(data, "day");
        IfOpen("UIStore_Cash", "UIStore_Cash.RewardAfter", IntArg("day", day));
        Notice(qoLocalization::Get("Lab_Reward_Notice"));
    });
}

void RecvGrowthPackageReward(SocketManager& m, const SocketIOEvent& e) {
    // Only the goods name is used from the context; the reply does not supply it for the notice.
    const BuyContext ctx = TakeOldestOrEmpty(State().growthPackage, "RecvGrowthPackageReward");
    Reply(m, e, kShopGrowth, [&](const JsonPtr& data) {
        Int(data, "slotId");
        Int(data, "groupId");
        const int32_t seq = Int(data, "seq");
        IfOpen("UIStore_Cash", "UIStore_Cash.RewardAfter", IntArg("seq", seq));
        PaymentNotice(ctx.goodsName, false);
    });
}

void RecvInappPayload(SocketManager& m, const SocketIOEvent& e) {
    const int32_t target = TakeOldestOrEmpty(State().payload, "RecvInappPayload");
    Reply(m, e, kShopPayload, [&](const JsonPtr& data) {
        JsonPtr payload = Req(data, "payload");
        JsonPtr code = Req(data, "inAppCode");
        // Both texts go to the store's purchase, so a reply with another kind of value ends here,
        // before the target is stored or a purchase begins.
        if (!payload->IsString() || !code->IsString())
            throw qoDB::RecordParseError("\"payload\" and \"inAppCode\" must be texts");
        auto arg = SocketJSONObject::obj();
        arg->AddField("inAppCode", code->str());
        arg->AddField("payload", payload->str());
        arg->AddField("slotId", Int(data, "slotId"));
        arg->AddField("groupId", Int(data, "groupId"));
        // Stored before the purchase starts because SendInappEffectuate reads it as the buy's
        // nType. It is a single value, not a queue, and holds the target of the latest payload
        // reply.
        State().inappTargetValue = target;
        // The store's purchase starts here; the spinner stays up until the receipt's reply.
        BattleContentHooks::Screen("CFunc.KivaInappPurchase", arg);
    });
}

JsonPtr FinishArg(const std::string& transaction, int64_t payId, int32_t type, const JsonPtr& items,
                  int32_t productGroupId) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("transaction_id", std::string_view(transaction));
    arg->AddField("pay_id", payId);
    arg->AddField("type", type);
    // Absent for a purchase granted before: nothing was received this time.
    if (items) arg->AddField("items", items);
    arg->AddField("productGroupId", productGroupId);
    return arg;
}

std::string TextOf(const JsonPtr& data, std::string_view key) {
    JsonPtr v = Req(data, key);
    // A transaction that comes as a number is turned into its printed text, so it can be compared
    // with the text ids in the context and in settledTransactions.
    return v->IsString() ? std::string(v->str()) : v->Print();
}

// The transaction a verify answer names, when its data names one.
std::optional<std::string> NamedTransaction(const SocketIOEvent& e) {
    // Runs on refused answers too, whose data may be missing or of another shape, so an error
    // while reading counts as no name instead of ending the reply.
    try {
        const JsonPtr data = SocketRequestsDetail::Data(e);
        if (!data || !data->IsObject() || !Opt(data, "transasctionId")) return std::nullopt;
        return TextOf(data, "transasctionId");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A purchase the servers refused is said in words, with the code's own text where it has one;
// the codes with a way of their own (a sanction, the entry box, a logged repeat) keep it. The
// purchase stays unfinished in the store and is checked again at the next lobby entry.
void PurchaseRefused(SocketManager& m, const SocketIOEvent& e, int32_t code) {
    // The error lists and the localization table are both keyed by the code as decimal text. A
    // code in one of the three lists goes to ReConnectErrorCheck and gets no notice here.
    const std::string key = std::to_string(code);
    for (const auto* own : {&NetUtil::ErrDuplicateList, &NetUtil::ErrEnterPopupList, &NetUtil::ErrGoToTitleList})
        if (std::find(own->begin(), own->end(), key) != own->end()) return m.ReConnectErrorCheck(e.data);
    SocketHooks::LoadingPopup(false);
    std::string text = qoLocalization::Get("Txt_Purchase_Refused");
    if (qoLocalization::Contain(key)) text += "\n" + qoLocalization::Get(key);
    Notice(text);
}

// A verify's reply was lost (with the link, or its request dropped unsent).
bool& VerifyLost() {
    // Set by either drop function of the receipt queue and cleared when the link is back.
    static bool lost = false;
    return lost;
}

void RecvInappEffectuate(SocketManager& m, const SocketIOEvent& e) {
    SocketRequestsDetail::LogReply(m, e);
    auto& st = State();
    // Read before the result code, since repeats and answers for another purchase have to be
    // caught whether they report success or failure.
    const std::optional<std::string> named = NamedTransaction(e);
    // A verify is applied once: an answer for a settled transaction, or with no request waiting,
    // is a repeat and changes nothing (the waiting request of another purchase keeps its context).
    if (named && st.settledTransactions.count(*named)) {
        Debug::LogWarning("RecvInappEffectuate: the purchase " + *named + " was settled already: answer dropped");
        // A second request for it (sent again before the first was answered) is answered so.
        if (!st.effectuate.empty() && st.effectuate.front().transactionId == *named) {
            if (st.effectuate.front().type == 1) BattleContentHooks::Screen("CFunc.RetryVerifyUnsettled");
            // Removed only when the front request is for the same purchase. With A sent twice and
            // then B, the queue is A, A, B: the first answer settles A, the second removes the
            // other A, and B meets its own answer. If only B waits, a late answer for A leaves it
            // in place.
            st.effectuate.pop_front();
            SocketHooks::LoadingPopup(false);
        }
        return;
    }
    if (st.effectuate.empty()) {
        Debug::LogWarning("RecvInappEffectuate: a verify answer with no request waiting for it: dropped");
        return;
    }
    // Moved out before the pop, which destroys the element. From here on each way out has used up
    // the request, so a failed check needs a new request.
    EffectuateContext ctx = std::move(st.effectuate.front());
    st.effectuate.pop_front();
    const auto code = SocketManager::ResultCode(e);
    // Only a differing name stops the reply. An answer that names no transaction goes on, so that
    // a refusal without data still reaches its code below.
    if (named && *named != ctx.transactionId) {
        // Not the purchase this request sent: nothing is finished or applied; the purchase stays
        // unfinished in the store and is checked again at the next lobby entry.
        Debug::LogError("RecvInappEffectuate: the answer names the purchase " + *named + ", the request sent " +
                        ctx.transactionId + ": nothing applied");
        if (ctx.type == 1) BattleContentHooks::Screen("CFunc.RetryVerifyUnsettled");
        SocketHooks::LoadingPopup(false);
        Notice(qoLocalization::Get("Txt_Purchase_Next_Check"));
        return;
    }
    if (code && *code == kEffectuateGranted) {
        // Granted before: the store purchase is finished and nothing else changes.
        st.settledTransactions.insert(ctx.transactionId);
        // No items and a product group of -1: the finish call gets the ids from the context, as
        // this answer's data is not needed.
        BattleContentHooks::Screen("CFunc.KivaFinishPurchase",
                                   FinishArg(ctx.transactionId, ctx.payId, ctx.type, nullptr, -1));
        SocketHooks::LoadingPopup(false);
        return;
    }
    if (code && *code != 0) {
        // Type 1 is a recheck of an unfinished purchase. Each failing way out reports it as
        // unsettled before the error is shown; a purchase of type 0 makes no such call.
        if (ctx.type == 1) BattleContentHooks::Screen("CFunc.RetryVerifyUnsettled");
        PurchaseRefused(m, e, *code);
        return;
    }
    if (!SocketRequestsDetail::Succeeded(m, e)) {
        if (ctx.type == 1) BattleContentHooks::Screen("CFunc.RetryVerifyUnsettled");
        return;
    }
    try {
        const JsonPtr data = SocketRequestsDetail::Data(e);
        const int64_t payId = Long(data, "payId");
        const std::string transaction = TextOf(data, "transasctionId");
        Int(data, "slotId", 0);
        const int32_t groupId = Int(data, "groupId", 0);
        const auto row = ShopDataBase::I().GetShopProductGroupIdData(groupId);
        // The product group id comes from the shop table, not straight from the reply; a group
        // with no row gives -1.
        const int32_t productGroupId = row ? row->productGroupId : -1;
        if (ctx.type == 1) {
            const Items items = ItemInfos(data, "items");
            // Marked after the reply has been read but before the goods are given. A read that
            // throws above leaves the purchase open for a later check, while a repeated answer
            // after this line is dropped at the top.
            st.settledTransactions.insert(transaction);
            if (qoTables* t = RPro::LT()) {
                t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
                t->CheckGetUnitsAndSkillsDirectShow(items, 0, true);
            }
            // The goods may land on any screen (a check after a lost link runs in the cash shop):
            // the lobby HUD and an open cash shop's own bar show what the device now holds.
            HudCurrency();
            IfOpen("UIStore_Cash", "UIStore_Cash.TopValueChange");
            const JsonPtr given = Opt(data, "items");
            BattleContentHooks::Screen("CFunc.KivaFinishPurchase",
                                       FinishArg(transaction, payId, ctx.type, given ? given : SocketJSONObject::arr(),
                                                 productGroupId));
            return;
        }
        // Read whole before anything is applied: an unreadable reply applies nothing.
        ItemInfos(data, "items");
        st.settledTransactions.insert(transaction);
        // The store purchase is finished before its goods are applied.
        BattleContentHooks::Screen("CFunc.KivaFinishPurchase",
                                   FinishArg(transaction, payId, ctx.type, nullptr, productGroupId));
        RecvShopBuyFunc(m, data, ctx.buy);
    } catch (const std::exception& ex) {
        if (ctx.type == 1) BattleContentHooks::Screen("CFunc.RetryVerifyUnsettled");
        SocketRequestsDetail::BadReply(m, ex);
    }
}

// The contexts this file's replies take, dropped with a request that is lost (net/PendingReplies.h).
[[maybe_unused]] const bool kShopRepliesKept = [] {
    // The event names come from the requests defined above in this file, which are set up first;
    // this block must stay below them. shop:reset has no entry because it queues no context.
    PendingReplies::RegisterQueue(
        kShopList.event, []() -> auto& { return State().shopList; });
    PendingReplies::RegisterQueue(
        kShopBuy.event, []() -> auto& { return State().shopBuy; });
    PendingReplies::RegisterQueue(
        kShopMonthly.event, []() -> auto& { return State().monthlyPackage; });
    PendingReplies::RegisterQueue(
        kShopGrowth.event, []() -> auto& { return State().growthPackage; });
    PendingReplies::RegisterQueue(
        kShopPayload.event, []() -> auto& { return State().payload; });
    // A verify lost with the link is not sent again as it was: its purchase is still unfinished
    // in the store, so the unfinished purchases are checked again once the link is back.
    PendingReplies::Register(kShopEffectuate.event,
                             PendingReplies::Queue{[] { return State().effectuate.size(); },
                                                   [] {
                                                       auto& q = State().effectuate;
                                                       // With nothing queued no verify was lost, so the
                                                       // flag stays as it is and no recheck is asked for.
                                                       if (q.empty()) return;
                                                       q.pop_front();
                                                       VerifyLost() = true;
                                                   },
                                                   [] {
                                                       auto& q = State().effectuate;
                                                       if (q.empty()) return;
                                                       // Takes the newest entry, where the function above
                                                       // takes the oldest: SendInappEffectuate queues the
                                                       // context just before sending, so a request that
                                                       // never left owns the last one.
                                                       q.pop_back();
                                                       VerifyLost() = true;
                                                   }});
    PendingReplies::OnRelinked([] {
        // Reads and clears the flag in one step. Three verifies lost on one broken link lead to
        // one recheck, and the next relink without a loss does nothing.
        if (!std::exchange(VerifyLost(), false)) return;
        BattleContentHooks::Screen("CFunc.RecheckUnfinishedPurchases");
    });
    return true;
}();

}  // namespace

// Each name must match the event of its request above exactly, since the reply is found by that
// text.
TOV_SOCKET_EVENT_FN("shop:list", RecvShopList);
TOV_SOCKET_EVENT_FN("shop:buy", RecvShopBuy);
TOV_SOCKET_EVENT_FN("shop:reset", RecvShopReset);
TOV_SOCKET_EVENT_FN("shop:monthlyPackageReward", RecvMonthlyPackageReward);
TOV_SOCKET_EVENT_FN("shop:growthPackageReward", RecvGrowthPackageReward);
TOV_SOCKET_EVENT_FN("shop:payload", RecvInappPayload);
TOV_SOCKET_EVENT_FN("shop:effectuate", RecvInappEffectuate);

namespace EconomyRequests {

// Tells which targets have their goods sent by mail, so RecvShopBuyFunc shows a notice and adds
// nothing on the device. Both ranges include their ends: 31 and 38 are mail targets, 39 is not.
bool IsMailTarget(int32_t v) {
    return v == 4 || v == 5 || v == 16 || v == 17 || v == 19 || (v >= 31 && v <= 38) || (v >= 58 && v <= 61) ||
           v == 67 || v == 69 || v == 71 || v == 73;
}

// The first matching branch wins: level pass, season pass, a reply with a currency balance, mail
// target, then plain goods. A buy with nType 31 whose reply has pType is therefore applied at once
// and not announced as mail.
void RecvShopBuyFunc(SocketManager& m, const JsonPtr& data, BuyContext& buy) {
    // Everything is read before anything is applied.
    const int32_t buyCount = Int(data, "buy", 0);
    const bool hasItems = Opt(data, "items") != nullptr;
    const Items items = ItemInfos(data, "items");
    // Stays 0 when the reply has no items or an empty list. Only the first item decides which pass
    // was bought.
    int32_t firstItemId = 0;
    if (hasItems) {
        const auto list = List(data, "items");
        if (!list.empty()) firstItemId = Int(list.front(), "itemId");
    }
    const bool pack = Opt(data, "pType") != nullptr;
    const int32_t pType = pack ? Int(data, "pType") : 0;
    const int32_t free = pack ? Int(data, "free") : 0;
    const int32_t paid = pack ? Int(data, "paid", 0) : 0;

    qoTables* t = RPro::LT();
    if (buy.nType == kLevelPass) {
        for (int32_t tier = 0; tier < 3; ++tier) {
            // For 80300042 the loop matches at tier 1, shows Txt_AccountPass_Buy_02 and marks the
            // held pass of type 1. Text keys count from 1, pass types from 0.
            if (!hasItems || firstItemId != kLevelPassItems[tier]) continue;
            PaymentNotice(qoLocalization::Get("Txt_AccountPass_Buy_0" + std::to_string(tier + 1)), true);
            if (t && t->levelPass)
                for (const auto& p : *t->levelPass)
                    if (p && p->passType == tier) p->buy = 1;
        }
        IfOpen("UILevelPassPopup", "UILevelPassPopup.ReFreshItem");
        BattleContentHooks::Screen("UIHud_Lobby.UpdateHUDSeasonPass");
    } else if (buy.nType == kSeasonPass) {
        if (hasItems && firstItemId != 0) {
            // Any other nonzero item is taken as the royal pass.
            const bool battle = firstItemId == kBattlePassItem;
            PaymentNotice(qoLocalization::Get(battle ? "Txt_BattlePass_Buy" : "Txt_RoyalPass_Buy"), true);
            if (t && t->seasonPass) (battle ? t->seasonPass->battlePaid : t->seasonPass->royalPaid) = 1;
        }
        IfOpen("UISeasonPassPopup", "UISeasonPassPopup.ReFreshItem");
        BattleContentHooks::Screen("UIHud_Lobby.UpdateHUDSeasonPass");
        FirstPaymentCheck(buy);
    } else if (pack) {
        if (t && t->Userinfo) t->Userinfo->SetCurrency(static_cast<EUtil::CurrencyType>(pType), free, paid);
        if (t) {
            t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsDirectShow(items, 0, true);
        }
        // The result popup appears only when no box was opened from these items.
        if (!OpenFirstImmediateBox(m, items)) ShowResult(items);
    } else if (IsMailTarget(buy.nType)) {
        // The name is empty when the sending side found no shop row; the general mail text stands
        // in for it.
        if (buy.goodsName.empty())
            Notice(qoLocalization::Get("Txt_Buy_Complete_To_Mail"));
        else
            PaymentNotice(buy.goodsName, false);
    } else {
        if (t) t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
        ShowResult(items);
    }
    IfOpen("UISummonPopup", "UISummonPopup.SetSummonCurrency");
    // At most one of these screens is told, in this order. The purchase is already applied, so
    // with none of them open only the display call is skipped.
    if (BattleContentHooks::IsOpen("UIStore")) {
        BattleContentHooks::Screen("UIStore.BuyAfter", IntArg("buy", buyCount));
    } else if (BattleContentHooks::IsOpen("UIStore_Cash")) {
        BattleContentHooks::Screen("UIStore_Cash.BuyAfter", IntArg("buy", buyCount));
        FirstPaymentCheck(buy);
    } else if (BattleContentHooks::IsOpen("UIStoreConditionPackagePopup")) {
        BattleContentHooks::Screen("UIStoreConditionPackagePopup.RecvPackageBuy", IntArg("buy", buyCount));
    }
    HudCurrency();
    SocketHooks::LoadingPopup(false);
}

void SendShopList(SocketManager& m, int32_t callType, int32_t targetValue, int32_t beforeUi) {
    // Only the call type goes to the server. The other two values wait here and are given back to
    // the shop screen with the reply.
    State().shopList.push_back({callType, targetValue, beforeUi});
    Send(m, kShopList, {int64_t{callType}});
}

void SendShopBuy(SocketManager& m, int32_t slotId, int32_t shopProductId, int32_t productGroupId,
                 const std::string& name, int32_t targetValue) {
    // The product id is sent as groupId, while the product group stays on the device for the
    // first-payment check. The other overload uses one id for both and looks the name up in the
    // shop table.
    State().shopBuy.push_back({targetValue, name, productGroupId});
    Send(m, kShopBuy, {int64_t{slotId}, int64_t{shopProductId}});
}

void SendShopBuy(SocketManager& m, int32_t slotItemId, int32_t productGroupId, int32_t targetValue) {
    const auto row = ShopDataBase::I().GetShopProductGroupIdData(productGroupId);
    State().shopBuy.push_back({targetValue, row ? row->name : std::string(), productGroupId});
    Send(m, kShopBuy, {int64_t{slotItemId}, int64_t{productGroupId}});
}

void SendShopReset(SocketManager& m, int32_t groupId, int32_t seq) {
    Send(m, kShopReset, {int64_t{groupId}, int64_t{seq}});
}

void SendMonthlyPackageReward(SocketManager& m, int32_t slotId, int32_t productGroupId, int32_t targetValue) {
    State().monthlyPackage.push_back({targetValue, {}, -1});
    Send(m, kShopMonthly, {int64_t{slotId}, int64_t{productGroupId}});
}

void SendGrowthPackageReward(SocketManager& m, int32_t slotId, int32_t productGroupId, const std::string& name,
                             int32_t targetValue) {
    State().growthPackage.push_back({targetValue, name, -1});
    Send(m, kShopGrowth, {int64_t{slotId}, int64_t{productGroupId}});
}

void SendInappPayload(SocketManager& m, int32_t slotId, int32_t groupId, const std::string& inappCode,
                      int32_t targetValue) {
    SocketHooks::LoadingPopup(true, 30.0f);
    // The target travels from here to RecvInappPayload, into inappTargetValue and then into the
    // receipt's nType, where it picks the branch of RecvShopBuyFunc.
    State().payload.push_back(targetValue);
    Send(m, kShopPayload, {int64_t{slotId}, int64_t{groupId}, inappCode});
}

void SendInappEffectuate(SocketManager& m, const qoDB::InappProduct& product, int32_t type, int32_t groupId) {
    const auto row = ShopDataBase::I().GetShopProductGroupIdData(groupId);
    EffectuateContext ctx;
    ctx.type = type;
    ctx.buy.nType = State().inappTargetValue;
    ctx.buy.goodsName = row ? row->name : std::string();
    // The first-payment flag follows the product group of this purchase (none for a retry).
    ctx.buy.buyGid = type == 0 && row ? groupId : -1;
    // The key the answer is matched by: RecvInappEffectuate compares it with the transaction the
    // reply names.
    ctx.transactionId = product.transaction_id;
    ctx.payId = product.pay_id;
    // The context is moved from and must not be read after this; the values sent below come from
    // the product.
    State().effectuate.push_back(std::move(ctx));
    Send(m, kShopEffectuate,
         {product.pay_id, product.purchase_token, product.user_payload, product.transaction_id,
          product.purchased_time, product.store_product_id, std::string("aos")});
}

}  // namespace EconomyRequests
