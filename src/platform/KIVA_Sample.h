// The SDK wrapper's developer test panel: one scene component whose buttons call the operations of
// the SDK bridge (VXPlugController) with test inputs and show every answer in a log panel. Nothing
// in the game opens it; a developer drops it into a scene of their own.
//
// Operations that need inputs are armed first (the *Delegate handlers show the parameter panel and
// remember the operation in its slot); the parameter panel's OK then runs the first armed slot with
// the inputs the panel holds at that moment. A little working state (purchased transactions with
// their pay ids, the last account conflict, registered alarm ids, two toggled flags and a nation
// index) lets one answer feed the next call.
//
// Token values in answers (members whose key contains "token" or "secret") are masked wherever the
// panel logs or shows an answer; everything else passes as received.
//
// The controls are a plain widget set of the panel's own (panel, button, text input, toggle,
// dropdown, label), drawn through the engine's immediate-mode GUI while the component is enabled;
// tests and scripts set and read them directly.
//
// Main thread only. The push client's dependency check answers on a later frame; a panel destroyed
// before that subscribes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/VXPlugController.h"

class KIVA_Sample : public engine::MonoBehaviour {
public:
    // ---- the plain widget set ---------------------------------------------------------------
    struct Panel {
        bool active = true;
        void SetActive(bool value) { active = value; }
    };
    struct Text {
        std::string text;
    };
    struct Button {
        Text label;  // the label of its first child
    };
    struct InputField {
        std::string text;
        std::string placeholder;
    };
    struct Toggle {
        bool isOn = false;
    };
    struct Dropdown {
        std::vector<std::string> options;
        int32_t value = 0;
        void ClearOptions() {
            options.clear();
            value = 0;
        }
        void AddOptions(const std::vector<std::string>& more) {
            options.insert(options.end(), more.begin(), more.end());
        }
        // The selected entry's text; empty when there is no entry at the index.
        std::string Selected() const;
    };

    // ---- controls ------------------------------------------------------------------------------
    Panel ParameterPanel;
    Panel LogPanel;
    Button LogPanelButton;
    InputField InputParameter, InputParameter2;
    Dropdown Parameters;
    Toggle IS_DSA, SHARED_UDID, USEAnalytics, useRetry;
    Toggle Androiduseimei;            // present, not read
    Dropdown TargetServer, LogLevel;  // present, not read
    Text LogText;

    // ---- test lists ------------------------------------------------------------------------------
    std::vector<std::string> list;
    std::vector<std::string> productList;
    std::vector<std::string> getPriceAndroidproductList;
    std::vector<std::string> AndroidproductList;
    std::vector<std::string> languageList{"KO", "EN", "ZH", "JA"};
    std::vector<std::string> nationList{"KR", "US", "JP", "TW"};
    std::vector<std::string> iosProviderList{"GOOGLE", "FB", "APPLE", "GAMECENTER", "GUEST"};
    std::vector<std::string> aosProviderList{"GOOGLE", "FB", "PLAYGAME", "GUEST"};
    std::vector<std::string> leaveDelayList{"0", "1", "2", "3", "4", "5", "6", "7"};

    // ---- working state ---------------------------------------------------------------------------
    std::vector<std::string> transaction_list;
    std::map<std::string, std::string> payid_list;
    std::string conflict_provider, conflict_provider_user_srl;
    std::string link_conflict_memberId, link_conflict_provider_sns, link_conflict_provider_sns_srl;
    std::vector<std::string> alarmIdList;
    bool PushAgree = false;
    bool PublisherAgree = false;
    int32_t nation_enum = 0;

    // A stopwatch in milliseconds on the engine's real-time clock.
    class Stopwatch {
    public:
        void Start();
        void Stop();
        void Reset();
        int64_t ElapsedMilliseconds() const;
        bool IsRunning() const { return running_; }

    private:
        double startedAt_ = 0;
        double accumulated_ = 0;
        bool running_ = false;
    };
    Stopwatch watch;

    // The pending-operation slots, in the order OK tests them.
    enum class Slot : int32_t {
        LoginProviderSNSFunc,
        LoginByFirebaseAuthFunc,
        LinkSNSWithFirebaseAuthFunc,
        UnlinkSNSFromAuthFunc,
        LeaveMemberFunc,
        checkPublicyFunc,
        ConflictCheckFunc,
        SwapMemberGuestToSNSFunc,
        FirebaseExitMemberForSwapFunc,
        openCustomerCenterFunc,
        openTermsAndPolicyFunc,
        purchaseFunc,
        purchaseFunc_2,
        finishPurchaseFunc,
        registerAlramFunc,
        calcelAlramFunc,
        setPushGroupFunc,
        Count
    };
    static std::string_view SlotName(Slot slot);
    bool IsArmed(Slot slot) const;

    KIVA_Sample();

    void Start() override;
    void OnDestroy() override;

    // ---- arming handlers (the parameter panel's OK runs them) -----------------------------------
    void OpenCustomerCenterDelegate();
    void CheckPublisherPolicyDelegate();
    void OpenTermAndPolicyDelegate();
    void LoginByProviderSNSDelegate();
    void ConflictCheckDelegate();
    void SwapMemberGuestToSNSDelegate();
    void LoginByFirebaseAuthDelegate();
    void LinkSNSWithFirebaseAuthDelegate();
    void FirebaseExitMemberForSwapDelegate();
    void UnlinkSNSFromAuthhDelegate();
    void LeaveMemberDelegate();
    void PurchaseDelegate();
    void PurchaseDelegate2();
    void FinishPurchaseDelegate();
    void SetPushGroupDelegate();
    void RegisterAlramDelegate();
    void CancelAlarmDelegate();

    // ---- the armed operations --------------------------------------------------------------------
    bool OpenCustomerCenter(const std::string& nation_cd, const std::string& type_cd);
    bool CheckPublisherPolicy(const std::string& nation_cd, const std::string& unused);
    bool OpenTermAndPolicy(const std::string& nation_cd, const std::string& anchor);
    bool LoginbyProviderSNS(const std::string& provider, const std::string& provider_user_srl);
    bool ConflictCheck(const std::string& provider, const std::string& provider_user_srl);
    bool SwapMemberGuestToSNS(const std::string& provider, const std::string& provider_user_srl);
    bool LoginByFirebaseAuth(const std::string& provider);
    bool LinkSNSWithFirebaseAuth(const std::string& provider);
    bool FirebaseMemberForSwap(const std::string& memberId);
    bool UnlinkSNSFromAuth(const std::string& provider);
    // False (an error line, no call) when the text is no decimal 32-bit integer.
    bool LeaveNowMember(const std::string& delayDays);
    bool Purchase(const std::string& storeProductId, const std::string& userPayload);
    bool Purchase2(const std::string& storeProductId);
    // False (an error line, no call) when no pay id is recorded for the transaction.
    bool FinishPurchase(const std::string& purchaseId, const std::string& unused);
    bool SetPushGroup(const std::string& pushGroup, const std::string& nation_cd);
    // False (an error line, no call) when the id or the time is no decimal number.
    bool RegisterAlarm(const std::string& id, const std::string& time);
    bool CancelAlarm(const std::string& id);

    // ---- operations run at once ---------------------------------------------------------------------
    void Init();
    void OpenPersonalPolicy();
    void SendELK();
    void SendDownloadLog();
    void GetAdvertisingID();
    void CheckNetworkStatus();
    void LogTrackingEvent();
    void CheckInspection();
    void Request();
    void LoginByPlayIdGuest();
    void LoginByPlayIdGuestCache();
    void LogoutGooglePlay();
    void LogoutProviderSNS();
    void LogoutByFirebaseAuth();
    void AutoLoginWithFirebaseAuth();
    void GetPriceLocalization();
    void GetPriceLocalizationInTime();
    void RetryUnfinishedPurchase();
    void GetPushGroup();
    void SetPublisherPolicy();
    void SetAdvertisePolicy();
    void SetAdvertisePolicyJudge();
    void SetAdvertisePolicyLocal();
    void SaveLocalPushAllow();
    void CancelAllAlarm();
    void IsLocalPushAllow();
    void IsAdvertiesTerm();
    void IsAdvertiseNightTerm();
    void setPushAllow() {}
    void IsPushAllow() {}
    void FCMTest();
    void LogPanelClose();
    void ParameterPanelOK();
    void ParemterPanelClose();
    void OnRetryPurchaseDelegate(const std::string& answer);

    // ---- bridge events ------------------------------------------------------------------------------
    void OnViewClose(const std::string& msg);
    void OnViewError(const std::string& msg);
    void OnCheckInspection(const std::string& msg);
    void OnRetryUnfinishedPurchaseStart(const std::string& msg);
    void OnRetryUnfinishedPurchaseEnd(const std::string& msg);
    void OnFinishPurchase(const std::string& msg);
    void OnReceiveNotification(const std::string& msg);
    void OnCredentialStatus(const std::string& msg);
    // ---- push-messaging client events ------------------------------------------------------------------
    void OnMessageReceived(const std::string& from);
    void OnTokenReceived(const std::string& token);

    void LogPanelOpen(const std::string& text, bool isSuccess);

    // The answer text with token values masked; all other text unchanged.
    static std::string MaskTokens(std::string_view text);

    // The test values the panel sends.
    static constexpr std::string_view kRequestIp = "203.0.113.7";
    static constexpr std::string_view kAppleAuthCodeDummy = "apple-auth-code-dummy";
    static constexpr std::string_view kAlarmMessage =
        R"({"type":"game","title":"title","content":"content"  , "payload":"payload"})";
    static constexpr std::string_view kDownloadLogJson =
        R"({"edge_host":"test", "time":"9.378", "cache_hit_count":"10", "cache_miss_count":"5", )"
        R"("failed_count":"20", "failed_file":"7"})";
    static constexpr std::string_view kElkJson = R"({"app_id":"5033","member_id":"0","time":"0"})";

private:
    enum class Timed { None, GuestLogin, Purchase, Price };
    void Arm(Slot slot, std::function<bool()> run);
    void PrepareInputs(std::string_view placeholder1, std::string_view placeholder2);
    void FillChoices(const std::vector<std::string>& choices);
    void ClearParameterInputs();
    // The answer handler pair of step "answers of operations with a callback".
    VXEventHandlerPtr Handler(std::string label, Timed timed = Timed::None);
    void AnswerSuccess(const std::string& label, Timed timed, const std::string& answer);
    void AnswerFail(const std::string& label, const std::string& answer);
    void StopWatchAndLog(Timed timed);
    void OnPurchaseSuccess(std::string answer);
    void OnConflictCheckSuccess(const std::string& answer);
    void OnLinkFail(const std::string& answer);
    void FinishRetried(const std::string& transactionId, const std::string& payId);
    engine::Routine UploadFcmTest();
    void OnGUI();

    std::function<bool()> slots_[static_cast<int32_t>(Slot::Count)];
    engine::Ref<VXPlugController> bridgeRef_;
    std::vector<std::pair<VXEvent*, int32_t>> bridgeEvents_;
    int32_t messageHandle_ = 0;
    int32_t tokenHandle_ = 0;
    int64_t drawer_ = 0;
    InputField* focused_ = nullptr;
};
