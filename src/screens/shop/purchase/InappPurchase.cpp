/*
 * Carries an in-app purchase through its client steps and reports it to analytics.
 * CheckInappPayload asks the server for a payload, KivaInappPurchase opens the store with it, the
 * store's answer is sent on as a receipt, and KivaFinishPurchase closes the purchase with the
 * store. Pending watches these steps through the store flag here and the request state of
 * EconomyRequests. Trouble takes one of two ways: a refusal shows an error message, while an
 * unclear outcome starts a new check of the unfinished purchases through the AuthManager. Purchase
 * and spend counters are kept in PlayerPrefs under per-player keys. The socket layer enters
 * through the calls registered by name at the end.
 */
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/shop/ShopOpeners.h"

#include <utility>

#include "base/SocketJSONObject.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/ShopDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/host/AnalyticsStandIn.h"
#include "engine/ui/UILabel.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/SocketHooks.h"
#include "platform/AuthManager.h"
#include "platform/InappRecords.h"
#include "platform/VXPlugController.h"
#include "screens/shop/ShopUi.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"

namespace InappPurchase {

namespace {

// The kind of purchase: 0 goes out with the receipt of a new one, and 1 makes KivaFinishPurchase
// take the retry path.
constexpr int32_t kPurchase = 0;
constexpr int32_t kRetry = 1;
// Counting stops here, a little past the last reported milestone, the tenth purchase.
constexpr int32_t kCountCap = 12;
// Spend totals above this are not stored; it lies above the last threshold, 100000.
constexpr int32_t kSpendCap = 109999;

// The store's purchase dialogue is open (between the SDK call and its answer).
bool& StorePurchaseOpen() {
    // One flag for the whole run: KivaInappPurchase sets it, and each way the store can answer or
    // refuse must clear it, or Pending would stay true and block later purchases.
    static bool open = false;
    return open;
}

::AuthManager* Auth() {
    // The Managers object is asked first; the search through the scene is the fallback. Both can
    // come up empty, so callers check for null.
    if (Managers::IsInstance())
        if (::AuthManager* a = Managers::I()->AuthManager()) return a;
    return engine::Object::FindObjectOfType<::AuthManager>();
}

const qoDB::InappPriceLocalizationInfo* Prices() {
    ::AuthManager* a = Auth();
    // Points into the AuthManager's own record, so use it at once and do not keep it. Null means
    // the store's prices have not arrived.
    return a && a->InappPriceLocalization ? &*a->InappPriceLocalization : nullptr;
}

void Track(std::string_view name, engine::AnalyticsStandIn::Params params) {
    engine::AnalyticsStandIn::Shared().TrackEvent(name, std::move(params));
}

void PurchaseAnalytics(int64_t payId, int32_t productGroupId) {
    // These stay "-1", with an empty currency, when the group is negative; without store prices
    // the price turns empty and the revenue stays "-1".
    std::string price = "-1", revenue = "-1", currency;
    if (productGroupId >= 0) {
        const ShopDataBase& shop = ShopDataBase::I();
        // The table price of the group: the store's old-price entry of its code.
        price = GetInappPriceLocalization(shop.GetInappCodeFromProductId(productGroupId), true);
        if (const auto* p = Prices()) {
            currency = p->price_currency_code.value_or("");
            revenue = GetInappPriceLocalization(shop.GetInappCodeFromProductId(productGroupId), false);
        }
    }
    const engine::AnalyticsStandIn::Params params{
        {"af_param_1", std::to_string(payId) + "_" + price}, {"af_revenue", revenue}, {"af_currency", currency}};
    Track("af_purchase", params);
    const std::string key = CounterKey("purchaseCnt");
    // n is the count before this purchase, so the tests below are one lower than the event names:
    // n == 2 is the third purchase, n == 4 the fifth and n == 9 the tenth.
    const int32_t n = engine::PlayerPrefs::GetInt(key, 0);
    // From the twelfth purchase on the count stands still; the general af_purchase event above is
    // still sent.
    if (n >= kCountCap) return;
    if (n == 0) {
        Track("af_purchase_1", params);
        engine::PlayerPrefs::SetInt(key, 1);
        return;
    }
    engine::PlayerPrefs::SetInt(key, n + 1);
    if (n == 2) Track("af_purchase_3", params);
    if (n == 4) Track("af_purchase_5", params);
    if (n == 9) Track("af_purchase_10", params);
}

// The unfinished purchases are asked for again (the store answers them as at lobby entry), with
// the message of why.
void CheckUnfinishedAgain(const char* textKey) {
    // The loading screen is closed first, so the message is not left behind it.
    SocketHooks::LoadingPopup(false);
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get(textKey),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    // A verify still in flight would meet its own retry: the check waits for the next lobby entry.
    if (!EconomyRequests::State().effectuate.empty()) return;
    if (::AuthManager* a = Auth()) {
        // The flag is cleared and a new round opened before the retry call, so that the check can
        // run again within the same session.
        a->InitRetryInapp = false;
        a->NewRetryRound();
        a->KivaRetryUnfinishedPurchase();
    }
}

// A success without the purchase record: the player may have been charged. The unfinished
// purchases are asked for again, so a charged one is finished now rather than at the next login.
void PendingPurchase() { CheckUnfinishedAgain("Txt_PaymentError_PayAgain"); }

}  // namespace

std::string CounterKey(const std::string& base) {
    // Without a known member the plain base is the key; with member ID 42, "purchaseCnt" becomes
    // "purchaseCnt|42", so accounts on one device count apart.
    const qoTables* t = RPro::LT();
    if (!t || !t->Userinfo || t->Userinfo->MemberID.empty()) return base;
    return base + "|" + t->Userinfo->MemberID;
}

FailInfo ParseFailInfo(const std::string& text) {
    std::string error;
    // The parse result is returned when there is one; otherwise the empty record leads
    // PurchaseErrorText to its default message.
    if (auto info = qoDB::FinishPurcasheFailInfo::Get(text, &error)) return *info;
    Debug::LogError("the store's refusal is unreadable: " + error);
    return {};
}

bool Pending() {
    const auto& st = EconomyRequests::State();
    // The three parts follow the steps of a purchase: the store dialogue, a payload request and a
    // receipt request. One open step is enough.
    return StorePurchaseOpen() || !st.payload.empty() || !st.effectuate.empty();
}

void LobbyEntry() {
    if (Pending()) {
        Debug::Log("a purchase is in flight: the unfinished purchases wait for the next lobby entry", DLogType::Log);
        return;
    }
    // Without an AuthManager the lobby entry asks for nothing.
    if (::AuthManager* a = Auth()) a->GetInappPriceLocalizations();
}

bool CheckInappPayload(int32_t slotId, int32_t groupId, int32_t targetValue) {
    const std::string code = ShopDataBase::I().GetInappCodeFromProductId(slotId);
    // Checked before Pending, so a row without a store code gives false even while another
    // purchase runs.
    if (code.empty()) return false;
    if (Pending()) {
        Debug::Log("a purchase is in flight: the new one is not started", DLogType::Log);
        return true;
    }
    // The code found for the slot travels with the request, together with the group and target
    // value.
    if (SocketManager* m = ShopUi::Socket()) EconomyRequests::SendInappPayload(*m, slotId, groupId, code, targetValue);
    return true;
}

void KivaInappPurchase(const std::string& inappCode, const std::string& payload, int32_t slotId, int32_t groupId) {
    (void)slotId;
    // Set before the store is called, because the answer may arrive inside that call and must find
    // the flag to clear.
    StorePurchaseOpen() = true;
    // The group is captured by value, since the answer can come after this function has returned;
    // the receipt needs it.
    auto success = [groupId](const std::string& text) {
        StorePurchaseOpen() = false;
        // The answer holds the purchase token: only its arrival is logged.
        Debug::Log("Purchase Success answer arrived", DLogType::Log);
        auto answer = SocketJSONObject::Create(std::string_view(text));
        // An answer that is not an object with a "value" field counts as unclear, not as a
        // refusal: the player may have paid, so the unfinished purchases are checked.
        auto value = answer && answer->IsObject() && answer->HasField("value") ? answer->GetField("value") : nullptr;
        if (!value) return PendingPurchase();
        std::string error;
        auto product = qoDB::InappProduct::Get(value, &error);
        if (!product) {
            Debug::LogError("the store's purchase record is unreadable: " + error);
            return PendingPurchase();
        }
        if (SocketManager* m = ShopUi::Socket())
            EconomyRequests::SendInappEffectuate(*m, *product, kPurchase, groupId);
    };
    // A refusal goes straight to the message box; no receipt is sent.
    auto fail = [](const std::string& text) {
        StorePurchaseOpen() = false;
        KivaPurchaseError(ParseFailInfo(text));
    };
    // The second test keeps the error from showing twice: if the fail handler already ran inside
    // the call, it cleared the flag and showed its own message.
    if (!VXPlugController::Instance()->Purchase(inappCode, payload, MakeVXHandler(success, fail)) &&
        StorePurchaseOpen()) {
        // Refused before any answer: nothing was charged.
        StorePurchaseOpen() = false;
        KivaPurchaseError({});
    }
}

// Three ways to close a purchase: a retried one by its token, a retried one by its transaction ID,
// or a new one by its transaction ID.
void KivaFinishPurchase(const std::string& transactionId, int64_t payId, int32_t type,
                        const std::optional<Items>& items, int32_t productGroupId) {
    const std::string payText = std::to_string(payId);
    VXPlugController* bridge = VXPlugController::Instance();
    if (type == kRetry) {
        ::AuthManager* auth = Auth();
        // Clears what an earlier retry left, so only the branch with items below leaves a record
        // behind.
        if (auth) auth->RetryPurchaseInfo.reset();
        const auto product = auth ? auth->GetRetryProduct(transactionId) : std::nullopt;
        // The token way ends the round here and keeps no retry record; the items are not looked
        // at.
        if (auth && product && auth->GetRetryProductIsTokenFinish(transactionId)) {
            bridge->FinishPurchaseWithToken(product->purchase_token, payText);
            auth->StopRetryRound();
        } else {
            // Without items (granted before) nothing is recorded, so the retry shows nothing and
            // sends no next purchase: those still unfinished wait for the next lobby entry.
            if (auth && items)
                auth->RetryPurchaseInfo = std::make_shared<qoDB::RetryPurchaseInfo>(transactionId, payId, *items);
            else if (auth)
                auth->StopRetryRound();
            // The record is stored, or the round stopped, before the store and the AuthManager are
            // told, so both calls run with the retry state already settled.
            bridge->FinishPurchase(transactionId, payText);
            if (auth) auth->KivaFinishPurchase(transactionId);
        }
    } else {
        bridge->FinishPurchase(transactionId, payText);
    }
    // Reached by new and retried purchases alike, so both raise the purchase count.
    PurchaseAnalytics(payId, productGroupId);
}

bool RetryCheckOpen() {
    // Without an AuthManager no check can be running, so the answer is false.
    const ::AuthManager* a = Auth();
    return a && a->RetryRoundOpen();
}

void RetryVerifyUnsettled() {
    if (::AuthManager* a = Auth()) a->StopRetryRound();
}

void RecheckUnfinishedPurchases() {
    Debug::Log("a purchase's verify was lost with the link: the unfinished purchases are checked again",
               DLogType::Log);
    // Nothing was paid twice: the purchase made before the link was lost is being completed.
    CheckUnfinishedAgain("Txt_Purchase_Completing");
}

std::string PurchaseErrorText(const FailInfo& info, bool developerServer) {
    static const std::pair<const char*, const char*> kKeys[] = {
        {"20000", "Txt_PayCancel"},           {"20001", "Txt_Item_NotPurchase"},
        {"20002", "Txt_Wrong_Product"},       {"20010", "Txt_GooglePlay_UpdateError"},
        {"20011", "Txt_AppError_NotPayment"}, {"20012", "Txt_GooglePlay_ItemError"},
        {"20013", "Txt_PaymentError_PayAgain"}, {"20014", "Txt_PayError"},
        {"20015", "Txt_limit_Excess"},        {"20016", "Txt_OldBuy_NotPayment"},
        {"20017", "Txt_GooglePlay_PayError"}, {"20018", "Txt_Duplicate_Payment"},
        {"20021", "Txt_GooglePlay_ItemError"},
    };
    // The message for codes not in the table, including the empty code of an unreadable refusal.
    std::string key = "Txt_PayError";
    for (const auto& [code, k] : kKeys)
        if (info.result_code == code) key = k;
    // The code is shown to each player: "20000" gives the Txt_PayCancel text, then "Error Code
    // [20000]" on the next line.
    std::string text = qoLocalization::Get(key) + "\n" + "Error Code [" + info.result_code + "]";
    if (developerServer) text += "\nError Msg [" + info.result_msg + "]";
    return text;
}

void KivaPurchaseError(const FailInfo& info) {
    const TovGameOption* opt = TovGameOption::Inst();
    // Only these two server types add the store's own message text; without game options it is
    // left out.
    const bool dev = opt && (opt->sType == EUtil::ServerType::gDevelop || opt->sType == EUtil::ServerType::gDq);
    SocketHooks::LoadingPopup(false);
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, PurchaseErrorText(info, dev),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

std::string GetInappPriceLocalization(const std::string& inappCode, bool isOld) {
    const auto* p = Prices();
    // Covers slots without a store code as well as prices that have not arrived; callers take the
    // empty text as "no price".
    if (!p || inappCode.empty()) return {};
    return p->GetInappPrice(inappCode, isOld);
}

std::string InappPriceText(int32_t price, int32_t slotId) {
    // Asks for the old-price entry, the same one PurchaseAnalytics reports as the price.
    const std::string shown =
        GetInappPriceLocalization(ShopDataBase::I().GetInappCodeFromProductId(slotId), true);
    if (!shown.empty()) return shown;
    return qoLocalization::Get("Txt_won") + " " + CFunc::T(price);
}

void SetInappPrice(engine::ui::UILabel* label, int32_t price, int32_t slotId) {
    if (label) label->set_text(InappPriceText(price, slotId));
}

void SetLog(int32_t price) {
    const std::string key = CounterKey("purchasePrice");
    // Added in 64 bits, so a large price cannot overflow before the cap is tested; a sum under the
    // cap fits the 32-bit store.
    const int64_t sum = static_cast<int64_t>(price) + engine::PlayerPrefs::GetInt(key, 0);
    if (sum > kSpendCap) return;
    engine::PlayerPrefs::SetInt(key, static_cast<int32_t>(sum));
    // One purchase can cross several thresholds: 9000 stored plus 45000 makes 54000, which sends
    // the 10k and the 50k event and leaves 100k for later.
    for (const auto& [threshold, name] : {std::pair<int32_t, const char*>{10000, "af_purchase_10k"},
                                          {50000, "af_purchase_50k"},
                                          {100000, "af_purchase_100k"}}) {
        // Each threshold has its own per-player key, such as "purchasePrice10000", apart from the
        // sum's key, and once it holds 1 the event is not sent again.
        const std::string flag = CounterKey("purchasePrice" + std::to_string(threshold));
        if (sum < threshold || engine::PlayerPrefs::GetInt(flag, 0) == 1) continue;
        Track(name, {{"af_param_1", std::to_string(threshold)}});
        engine::PlayerPrefs::SetInt(flag, 1);
    }
}

}  // namespace InappPurchase

// ---- the socket layer's calls by name ----

namespace {

// A missing field and one of another type both read as empty text, so the receivers below need no
// checks of their own.
std::string ArgText(const SocketJSONObject::Ptr& a, std::string_view key) {
    if (!a || !a->HasField(key)) return {};
    auto v = a->GetField(key);
    return v && v->IsString() ? std::string(v->str()) : std::string();
}

int64_t ArgLong(const SocketJSONObject::Ptr& a, std::string_view key) {
    if (!a || !a->HasField(key)) return 0;
    auto v = a->GetField(key);
    // A value that is not an exact integer reads as 0, the same as a missing field.
    return v ? v->ExactInteger().value_or(0) : 0;
}

std::optional<InappPurchase::Items> ArgItems(const SocketJSONObject::Ptr& a) {
    auto list = a && a->HasField("items") ? a->GetField("items") : nullptr;
    // No array means no items at all, which stops the retry round in KivaFinishPurchase. An empty
    // array still counts as items given, so a retry record is made for it.
    if (!list || !list->IsArray()) return std::nullopt;
    return qoDB::ItemInfo::GetItemInfos(list, false);
}

}  // namespace

TOV_CONTENT_CALL("CFunc.KivaInappPurchase", [](const SocketJSONObject::Ptr& a) {
    InappPurchase::KivaInappPurchase(ArgText(a, "inAppCode"), ArgText(a, "payload"),
                                     static_cast<int32_t>(ArgLong(a, "slotId")),
                                     static_cast<int32_t>(ArgLong(a, "groupId")));
});
TOV_CONTENT_CALL("CFunc.KivaFinishPurchase", [](const SocketJSONObject::Ptr& a) {
    // A missing "type" reads as 0 and is handled as a new purchase, not a retry.
    InappPurchase::KivaFinishPurchase(ArgText(a, "transaction_id"), ArgLong(a, "pay_id"),
                                      static_cast<int32_t>(ArgLong(a, "type")),
                                      ArgItems(a),
                                      static_cast<int32_t>(ArgLong(a, "productGroupId")));
});
TOV_CONTENT_CALL("CFunc.RecheckUnfinishedPurchases",
                 [](const SocketJSONObject::Ptr&) { InappPurchase::RecheckUnfinishedPurchases(); });
TOV_CONTENT_CALL("CFunc.RetryVerifyUnsettled",
                 [](const SocketJSONObject::Ptr&) { InappPurchase::RetryVerifyUnsettled(); });
// Lets the socket layer show its own refusals in the same message box as the store's; missing
// fields stay empty.
TOV_CONTENT_CALL("CFunc.KivaPurchaseError", [](const SocketJSONObject::Ptr& a) {
    InappPurchase::FailInfo info;
    info.result_code = ArgText(a, "result_code");
    info.result_msg = ArgText(a, "result_msg");
    InappPurchase::KivaPurchaseError(info);
});

// A plain function outside the namespace, so the lobby can call it without this module's header.
void InappPurchaseLobbyEntry() { InappPurchase::LobbyEntry(); }
