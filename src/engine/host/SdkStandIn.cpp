#include "engine/host/SdkStandIn.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <system_error>

#include "base/SocketJSONObject.h"
#include "engine/Log.h"

namespace engine {

namespace {

using Json = SocketJSONObject;

std::string_view ResponseName(int32_t code) {
    switch (code) {
        case 0:
            return "SUCCESS";
        case 100:
            return "TIMEOUT";
        case 200:
            return "HTTP_STATUS_FAIL";
        case 300:
            return "LOGIC_FAIL";
        case 400:
            return "MARKET_FAIL";
        case 500:
            return "USER_CANCEL";
        case 900:
            return "PERMISSION_REQUIRED";
        default:
            return "UNKNOWN";
    }
}

std::string Arg(const std::vector<JavaValue>& args, size_t i) {
    return i < args.size() ? JavaAsString(args[i]) : "";
}

std::string Success(const Json::Ptr& value) {
    auto o = Json::obj();
    o->AddField("response_code", 0);
    if (value) o->AddField("value", value);
    return o->Print();
}

// Methods that carry a callback id first, and the answer name their success goes by.
struct IdCall {
    std::string_view method;
    std::string_view answer;
};
constexpr IdCall kIdCalls[] = {
    {"loginByFirebaseAuth", "onLogin"},
    {"autoLoginWithFirebaseAuth", "onLogin"},
    {"loginByGamePlayIdGuest", "onLogin"},
    {"loginByGamePlayIdGuest_WBX", "onLogin"},
    {"loginByGlobalGuest", "onLogin"},
    {"loginByGamePlayIdGuestCache", "onLogin"},
    {"LoginByProviderSNS", "onLogin"},
    {"swapMemberGuestToSNS", "onLogin"},
    {"linkSNSWithFirebaseAuth", "onLink"},
    {"logoutByFirebaseAuth", "onLogout"},
    {"logoutWithGooglePlay", "onLogout"},
    {"unlinkSNSFromAuth", "onUnlink"},
    {"firebaseMemberForSwap", "onSwap"},
    {"leaveMember", "onLeave"},
    {"ConflictCheck", "onConflict"},
    {"checkOldMember", "onGetMember"},
    {"checkPublisherPolicy", "onCheckPublisherPolicy"},
    {"checkSubscriptionStatus", "onCheckSubscriptionStatus"},
    {"setPushGroup", "onPushGroup"},
    {"getPushGroup", "onPushGroup"},
    {"grantPermissions", "onGrantPermissions"},
    {"retryUnfinishedPurchase", "onRetryUnfinishedPurchase"},
};

}  // namespace

void SdkStandIn::Install() {
    HostBridge::RegisterClass(std::string(kClassName), [] {
        // One facade for the process; the stand-in shares its script with the tests.
        static const std::shared_ptr<SdkStandIn> shared(&Shared(), [](SdkStandIn*) {});
        ++Shared().instances_;
        return shared;
    });
    HostBridge::RegisterClass(std::string(kPlayerClassName), [] { return JavaObjectPtr{}; });
    HostBridge::SetStaticField(kPlayerClassName, kActivityField, std::string("activity"));
}

SdkStandIn& SdkStandIn::Shared() {
    static SdkStandIn instance;
    return instance;
}

std::vector<SdkStandIn::RecordedCall> SdkStandIn::CallsOf(std::string_view method) const {
    std::vector<RecordedCall> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

int SdkStandIn::CountCalls(std::string_view method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const auto& c) { return c.method == method; }));
}

void SdkStandIn::Reset() {
    script_ = Script{};
    calls_.clear();
    alarms_.clear();
    properties_.clear();
    nextPayId_ = FirstPayId();
    purchasesFile_.clear();
    keptFromEarlierRun_ = false;
    instances_ = 0;
    pushAllow_ = localPushAllow_ = true;
    adTerms_ = adNight_ = false;
}

int64_t SdkStandIn::FirstPayId() {
    // Milliseconds of the clock, times 1000, plus a random part: two runs on one server set never
    // share an id, and the ids stay below 2^53 (exact in the servers' JSON numbers).
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    std::random_device device;
    return static_cast<int64_t>(ms) * 1000 + static_cast<int64_t>(device() % 1000);
}

void SdkStandIn::KeepPurchasesIn(const std::filesystem::path& file) {
    purchasesFile_ = file;
    std::ifstream in(file, std::ios::binary);
    if (!in) return;  // no purchase kept yet
    keptFromEarlierRun_ = true;
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    const std::string body = text.str();
    auto list = Json::Create(std::string_view(body), -2, false, /*strict=*/true);
    std::vector<Purchase> kept;
    // The parser forgives a text cut short: a list must also end as one.
    const size_t last = body.find_last_not_of(" \t\r\n");
    bool readable = list && list->IsArray() && last != std::string::npos && body[last] == ']';
    if (readable) {
        for (const auto& e : list->list()) {
            if (!e || !e->IsObject() || !e->HasField("transaction_id") || !e->HasField("pay_id")) {
                readable = false;
                break;
            }
            auto text = [&](std::string_view key) {
                const auto v = e->GetField(key);
                if (!v) return std::string();
                return v->IsString() ? std::string(v->str()) : v->Print();
            };
            auto number = [&](std::string_view key, int64_t& out) {
                const std::string t = text(key);
                char* end = nullptr;
                out = std::strtoll(t.c_str(), &end, 10);
                return !t.empty() && end && *end == '\0';
            };
            Purchase p;
            if (!number("pay_id", p.payId) || !number("purchased_time", p.purchasedTime)) {
                readable = false;
                break;
            }
            p.userPayload = text("user_payload");
            p.purchaseToken = text("purchase_token");
            p.transactionId = text("transaction_id");
            p.storeProductId = text("store_product_id");
            p.isTokenFinish = text("is_token_finish") == "true";
            kept.push_back(std::move(p));
        }
    }
    if (!readable) {
        // Kept aside, not overwritten: the purchases in it are not lost.
        std::filesystem::path aside = file;
        aside += ".unreadable";
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        EngineLog::Write(LogType::Error, "SdkStandIn: the kept purchases in " + file.string() +
                                             " are unreadable; the file is kept as " + aside.string());
        return;
    }
    for (auto& p : kept) {
        const bool known = std::any_of(script_.unfinished.begin(), script_.unfinished.end(),
                                       [&](const Purchase& q) { return q.transactionId == p.transactionId; });
        if (!known) script_.unfinished.push_back(std::move(p));
    }
}

void SdkStandIn::SavePurchases() const {
    if (purchasesFile_.empty()) return;
    auto list = Json::arr();
    for (const auto& p : script_.unfinished) list->Add(Json::Create(std::string_view(PurchaseParam(p))));
    // Written beside and renamed over: a run killed while writing leaves the old list whole.
    std::filesystem::path temp = purchasesFile_;
    temp += ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << list->Print();
        out.flush();
        if (!out) {
            EngineLog::Write(LogType::Error, "SdkStandIn: cannot write " + temp.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, purchasesFile_, ec);
    if (ec) EngineLog::Write(LogType::Error, "SdkStandIn: cannot keep the purchases: " + ec.message());
}

void SdkStandIn::RaiseGlobal(std::string_view method, std::string_view param) {
    Answer("main", method, param);
}

void SdkStandIn::SendRaw(std::string_view message, bool inParts) {
    HostBridge::SendMessage(std::string(kAnswerObject), inParts ? "OnEvent2" : "OnEvent",
                            std::string(message));
}

void SdkStandIn::Answer(std::string_view id, std::string_view method, std::string_view param) {
    std::string head = std::string(id) + "|" + std::string(method) + "|";
    if (script_.partLength == 0 || param.size() <= script_.partLength) {
        SendRaw(head + std::string(param), false);
        return;
    }
    const size_t n = script_.partLength;
    const size_t count = (param.size() + n - 1) / n;
    // Last part first: the client must collect parts in any order.
    for (size_t k = count; k-- > 0;) {
        std::string part(param.substr(k * n, n));
        SendRaw(head + std::to_string(k + 1) + "|" + std::to_string(count) + "|" + part, true);
    }
}

std::string SdkStandIn::FailParam() const {
    auto o = Json::obj();
    o->AddField("response_code", script_.failCode);
    o->AddField("result_msg", ResponseName(script_.failCode));
    return o->Print();
}

std::string SdkStandIn::LoginParam() const {
    auto member = Json::obj();
    member->AddField("member_id", script_.memberId);
    member->AddField("conflict_member_id", script_.conflictMemberId);
    member->AddField("nickname", script_.nickname);
    auto fb = Json::obj();
    for (const char* k : {"facebook_list", "google_list", "pg_google_list", "apple_list", "gc_apple_list"})
        fb->AddField(k, Json::arr());
    auto value = Json::obj();
    value->AddField("access_token", script_.accessToken);
    value->AddField("member", member);
    value->AddField("firebase_info", fb);
    return Success(value);
}

std::string SdkStandIn::PriceParam() const {
    auto value = Json::obj();
    value->AddField("price_currency_symbol", script_.currencySymbol);
    value->AddField("price_currency_code", script_.currencyCode);
    value->AddField("store_nation", script_.storeNation);
    auto old = Json::obj();
    auto now = Json::obj();
    for (const auto& [code, price] : script_.prices) {
        old->AddField(code, price);
        now->AddField(code, price);
    }
    value->AddField("price_old", old);
    value->AddField("price", now);
    return Success(value);
}

std::string SdkStandIn::PurchaseParam(const Purchase& p) const {
    auto o = Json::obj();
    o->AddField("pay_id", std::to_string(p.payId));
    o->AddField("purchased_time", p.purchasedTime);
    o->AddField("user_payload", p.userPayload);
    o->AddField("purchase_token", p.purchaseToken);
    o->AddField("transaction_id", p.transactionId);
    o->AddField("store_product_id", p.storeProductId);
    o->AddField("is_token_finish", p.isTokenFinish ? "true" : "false");
    return o->Print();
}

std::string SdkStandIn::UnfinishedParam() const {
    auto list = Json::arr();
    for (const auto& p : script_.unfinished) list->Add(Json::Create(std::string_view(PurchaseParam(p))));
    return Success(list);
}

void SdkStandIn::Finish(const std::string& key, bool byToken, const std::string& payId) {
    auto it = std::find_if(script_.unfinished.begin(), script_.unfinished.end(), [&](const Purchase& p) {
        return (byToken ? p.purchaseToken : p.transactionId) == key && std::to_string(p.payId) == payId;
    });
    std::string transactionId = it != script_.unfinished.end() ? it->transactionId : (byToken ? "" : key);
    auto value = Json::obj();
    if (it == script_.unfinished.end() || Fails(byToken ? "finishPurchaseWithToken" : "finishPurchase")) {
        auto o = Json::obj();
        o->AddField("response_code", 300);
        value->AddField("fail_transaction_id", transactionId);
        value->AddField("result_msg", "LOGIC_FAIL");
        o->AddField("value", value);
        Answer("main", "onFinishPurchase", o->Print());
        return;
    }
    script_.unfinished.erase(it);
    SavePurchases();
    value->AddField("finish_transaction_id", transactionId);
    value->AddField("result_msg", "finished");
    Answer("main", "onFinishPurchase", Success(value));
}

JavaValue SdkStandIn::Call(std::string_view method, const std::vector<JavaValue>& args) {
    calls_.push_back({std::string(method), args});

    for (const IdCall& c : kIdCalls) {
        if (c.method != method) continue;
        const std::string id = Arg(args, 0);
        if (Fails(method)) {
            Answer(id, std::string(c.answer) + "Fail", FailParam());
            return method == "loginByGamePlayIdGuestCache" ? JavaValue{std::string()} : JavaValue{};
        }
        std::string param;
        if (c.answer == "onLogin" || c.answer == "onLink") {
            param = LoginParam();
        } else if (c.answer == "onCheckPublisherPolicy") {
            auto v = Json::obj();
            v->AddField("agree", script_.publisherPolicyAgreed);
            param = Success(v);
        } else if (c.answer == "onRetryUnfinishedPurchase") {
            param = UnfinishedParam();
        } else if (c.answer == "onCheckSubscriptionStatus") {
            param = Success(Json::arr());
        } else {
            param = Success(nullptr);
        }
        Answer(id, c.answer, param);
        // The SDK answers the cached guest's member id at once (the token comes with the callback).
        if (method == "loginByGamePlayIdGuestCache") return script_.memberId;
        return {};
    }

    if (method == "initialize") return {};
    if (method == "setProperties") {
        properties_ = Arg(args, 0);
        Json props(std::string_view{properties_});
        auto retry = props.GetField("use_retry_unfinished_purchase_onlogin");
        if (retry && retry->IsBool() && retry->b() && !script_.unfinished.empty()) {
            auto value = Json::obj();
            value->AddField("unfinish_count", static_cast<int32_t>(script_.unfinished.size()));
            auto ids = Json::arr();
            for (const auto& p : script_.unfinished) ids->Add(std::string_view(p.transactionId));
            value->AddField("unfinish_transactions", ids);
            Answer("main", "onUnfinishPurchaseCount", Success(value));
        }
        return {};
    }
    if (method == "purchase" || method == "purchaseSub") {
        const std::string product = Arg(args, 0);
        if (Fails(method)) {
            auto o = Json::obj();
            o->AddField("response_code", script_.failCode);
            auto value = Json::obj();
            value->AddField("result_code", std::to_string(script_.failCode));
            auto params = Json::obj();
            params->AddField("store_product_id", product);
            value->AddField("error_params", params);
            o->AddField("value", value);
            Answer("main", "onPurchaseFail", o->Print());
            return true;
        }
        Purchase p;
        p.payId = nextPayId_++;
        p.purchasedTime = 1700000000000;
        p.storeProductId = product;
        for (const auto& a : args)
            if (const auto* s = std::get_if<std::string>(&a); s && p.userPayload.empty() && *s != product)
                p.userPayload = *s;
        p.transactionId = "GPA." + std::to_string(p.payId);
        p.purchaseToken = "token-" + std::to_string(p.payId);
        script_.unfinished.push_back(p);
        SavePurchases();
        Answer("main", "onPurchase", Success(Json::Create(std::string_view(PurchaseParam(p)))));
        return true;
    }
    if (method == "getPriceLocalization" || method == "getPriceLocalizationSubs") {
        Answer("main", Fails(method) ? "onPriceLocalizationFail" : "onPriceLocalization",
               Fails(method) ? FailParam() : PriceParam());
        return {};
    }
    if (method == "getPriceLocalizationCache") {
        const std::string id = Arg(args, 2);
        Answer(id, Fails(method) ? "onPriceLocalizationCacheFail" : "onPriceLocalizationCache",
               Fails(method) ? FailParam() : PriceParam());
        return {};
    }
    if (method == "finishPurchase") {
        Finish(Arg(args, 0), false, Arg(args, 1));
        return {};
    }
    if (method == "finishPurchaseWithToken") {
        Finish(Arg(args, 0), true, Arg(args, 1));
        return {};
    }
    if (method == "setPublisherPolicy") {
        script_.publisherPolicyAgreed = args.empty() ? false : JavaAsBool(args[0]);
        return {};
    }
    if (method == "registerAlarm") {
        Alarm a{args.size() > 0 ? JavaAsInt(args[0]) : 0, 0, Arg(args, 2)};
        if (args.size() > 1)
            if (const auto* l = std::get_if<int64_t>(&args[1])) a.intervalMs = *l;
        std::erase_if(alarms_, [&](const Alarm& x) { return x.id == a.id; });
        alarms_.push_back(a);
        return {};
    }
    if (method == "cancelAlarm") {
        const int32_t id = args.empty() ? 0 : JavaAsInt(args[0]);
        std::erase_if(alarms_, [&](const Alarm& x) { return x.id == id; });
        return {};
    }
    if (method == "cancelAllAlarm") {
        alarms_.clear();
        return {};
    }
    if (method == "checkInspection") {
        auto v = Json::obj();
        v->AddField("inspection", false);
        Answer("main", "onInspection", Success(v));
        return {};
    }
    if (method == "isPushAllow") return pushAllow_;
    if (method == "setPushAllow") {
        pushAllow_ = !args.empty() && JavaAsBool(args[0]);
        return {};
    }
    if (method == "isLocalPushAllow") return localPushAllow_;
    if (method == "setLocalPushAllow") {
        localPushAllow_ = !args.empty() && JavaAsBool(args[0]);
        return {};
    }
    if (method == "setAdvertisePolicy" || method == "setAdvertisePolicyLocal") {
        adTerms_ = args.size() > 0 && JavaAsBool(args[0]);
        adNight_ = args.size() > 1 && JavaAsBool(args[1]);
        return {};
    }
    if (method == "isAdvertiseTerm") return adTerms_;
    if (method == "isAdvertiseNightTerm") return adNight_;
    if (method == "isPrivacyPolicy" || method == "isMobileService") return true;
    if (method == "hasPermission") return true;
    if (method == "checkNetworkStatus") return int32_t{1};
    if (method == "getAdvertisingID") return std::string("00000000-0000-0000-0000-000000000000");
    if (method == "openCustomerCenter") return true;
    if (method == "request") {
        const std::string id = Arg(args, 5);
        Answer(id, Fails(method) ? "onRequestFail" : "onRequest",
               Fails(method) ? FailParam() : Success(Json::obj()));
        return {};
    }
    static constexpr std::string_view kQuiet[] = {"openTermsAndPolicy",
                                                  "openPrivacyPolicy",
                                                  "openPersonalPolicy",
                                                  "registerpromotion",
                                                  "unregisterpromotion",
                                                  "logTrackingEvent",
                                                  "sendelk",
                                                  "sendDownloadLog",
                                                  "setUserIdAndProperties",
                                                  "eventTracking",
                                                  "LogoutByProviderSNS",
                                                  "vibrateDevice",
                                                  "vibrateCancel",
                                                  "openMergeToVarroID"};
    if (std::find(std::begin(kQuiet), std::end(kQuiet), method) != std::end(kQuiet)) return {};
    EngineLog::Write(LogType::Error, "SdkStandIn: no facade method " + std::string(method));
    return {};
}

}  // namespace engine
