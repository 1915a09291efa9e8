// A scriptable stand-in for the publisher's platform SDK facade, reached through HostBridge
// as the host class kClassName. It answers the facade methods the client calls the way the
// SDK does: synchronously with the method's own result, and later with text answers to the
// scene object "Varroplex" ("id|method|param" to OnEvent, or numbered parts
// "id|method|index|count|part" to OnEvent2 when the script asks for parts), global answers on
// the id "main". Parameters are JSON texts with "response_code" and "value".
//
// Tests and the demo script it: which calls fail (and with which response code), the account
// a login gives, the store's prices, the purchases that were paid but not finished, the
// publisher-policy answer, and the part length. Every call is recorded with its arguments,
// and local alarms are kept as the device would keep them.
//
// Main thread only. The answers pass through HostBridge::SendMessage, so they arrive at the
// next frame at the earliest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/HostBridge.h"

namespace engine {

class SdkStandIn final : public JavaObject {
public:
    static constexpr std::string_view kClassName = "tov.host.sdk.VXFacade";
    // The host's player class and its static field holding the running activity.
    static constexpr std::string_view kPlayerClassName = "tov.host.GamePlayer";
    static constexpr std::string_view kActivityField = "currentActivity";
    static constexpr std::string_view kAnswerObject = "Varroplex";

    struct RecordedCall {
        std::string method;
        std::vector<JavaValue> args;
    };
    // A purchase the store charged; unfinished until finishPurchase names it.
    struct Purchase {
        int64_t payId = 0;
        int64_t purchasedTime = 0;
        std::string userPayload;
        std::string purchaseToken;
        std::string transactionId;
        std::string storeProductId;
        bool isTokenFinish = false;
    };
    struct Alarm {
        int32_t id = 0;
        int64_t intervalMs = 0;
        std::string json;
    };
    struct Script {
        // Facade methods whose answer is a failure ("...Fail" with failCode).
        std::set<std::string, std::less<>> failing;
        int32_t failCode = 300;
        // The account a login answers.
        std::string accessToken = "standin-access-token";
        std::string memberId = "standin-member-1";
        std::string conflictMemberId;
        std::string nickname = "standin";
        // Store product code -> localized price, for both the old and the current map.
        std::vector<std::pair<std::string, std::string>> prices;
        std::string currencySymbol = "$";
        std::string currencyCode = "USD";
        std::string storeNation = "US";
        // Paid but not finished; announced at start-up when the properties ask for it.
        std::vector<Purchase> unfinished;
        bool publisherPolicyAgreed = false;
        // Answers whose parameter is longer than this go in parts; 0 never.
        size_t partLength = 0;
    };

    // Registers the host classes (the facade and the player class with its activity field);
    // every new facade object is the shared stand-in.
    static void Install();
    static SdkStandIn& Shared();

    std::string className() const override { return std::string(kClassName); }
    JavaValue Call(std::string_view method, const std::vector<JavaValue>& args) override;

    Script& script() { return script_; }
    const std::vector<RecordedCall>& calls() const { return calls_; }
    std::vector<RecordedCall> CallsOf(std::string_view method) const;
    int CountCalls(std::string_view method) const;
    void ClearCalls() { calls_.clear(); }
    const std::vector<Alarm>& alarms() const { return alarms_; }
    // The last property text handed to setProperties.
    const std::string& properties() const { return properties_; }
    // Facade objects made so far.
    int32_t instances() const { return instances_; }

    // Sends a global answer on "main" as the SDK does on its own.
    void RaiseGlobal(std::string_view method, std::string_view param);
    // Sends an answer as given (for tests of malformed answers).
    void SendRaw(std::string_view message, bool inParts);

    // Script, records and alarms back to the start.
    void Reset();

    // Keeps the unfinished purchases in `file` as a device's store does, so a purchase charged in
    // a run that ended before it was finished is still unfinished in the next run: the file's
    // purchases join the script's, and every change the store makes is written back.
    void KeepPurchasesIn(const std::filesystem::path& file);
    // KeepPurchasesIn found the file of an earlier run (this device has used its store before).
    bool KeptFromEarlierRun() const { return keptFromEarlierRun_; }
    // The pay id the next purchase gets. Ids start from the clock, so they differ between runs
    // as a store's order ids do.
    int64_t NextPayId() const { return nextPayId_; }

private:
    void Answer(std::string_view id, std::string_view method, std::string_view param);
    bool Fails(std::string_view method) const { return script_.failing.count(method) > 0; }
    std::string FailParam() const;
    std::string LoginParam() const;
    std::string PriceParam() const;
    std::string UnfinishedParam() const;
    std::string PurchaseParam(const Purchase& p) const;
    void Finish(const std::string& transactionId, bool byToken, const std::string& token);
    void SavePurchases() const;

    static int64_t FirstPayId();

    Script script_;
    std::vector<RecordedCall> calls_;
    std::vector<Alarm> alarms_;
    std::string properties_;
    int64_t nextPayId_ = FirstPayId();
    std::filesystem::path purchasesFile_;
    bool keptFromEarlierRun_ = false;
    int32_t instances_ = 0;
    bool pushAllow_ = true;
    bool localPushAllow_ = true;
    bool adTerms_ = false;
    bool adNight_ = false;
};

}  // namespace engine
