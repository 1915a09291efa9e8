// SDKManager: the rewarded video ads, a component of the Managers object. It loads and shows
// one ad per request behind the request spinner, runs the caller's reward action on the main
// thread once the reward is earned (or, when no ad could fill the request, after a notice),
// and keeps the client's pacing records: when a shop ad or ad mail may be used again, and the
// server's reward count per ad mail. The reward itself is always granted by the game server,
// through the request the caller's action sends.
//
// Main thread only; the ad SDK's callbacks reach the screens through its main-thread queue,
// drained in Update.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/CsDateTime.h"
#include "engine/Component.h"
#include "engine/host/AdsStandIn.h"

class SDKManager : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    struct MailAdsInfo {
        int32_t adsId = 0;
        int32_t showCount = 0;  // rewards received in the current period, as the server counts them
        base::DateTime resetTime;
    };

    // The screens and tables the ads reach; unset ones log and do nothing (tests set them).
    struct Hooks {
        std::function<void(float limitSeconds)> showSpinner;
        std::function<void()> hideSpinner;
        // The titled notice (no balloon); onClose runs when it closes.
        std::function<void(const std::string& title, const std::string& desc, Action onClose)>
            showTitledNotice;
        // The message box of kind YES (it closes the spinner).
        std::function<void(const std::string& text)> showErrorBox;
        // A number of the client configuration table; -1 when absent (unset: ConfigDataBase).
        std::function<float(std::string_view key)> configValue;
        // The mail-ad table's resetValue of an ad id; absent without a row.
        std::function<std::optional<int32_t>(int32_t adsId)> mailAdResetValue;
        // Local time now.
        std::function<base::DateTime()> now;
    };
    static Hooks& hooks();

    // The app root's SDK manager, set by the app root as it takes its managers; null while no app
    // root runs. The rooms below the app root reach it here.
    static SDKManager* Current();
    static void SetCurrent(SDKManager* manager);

    void Start() override;
    void Update() override;

    void ShowRewardedAd(Action finAction);
    int32_t AdShowStanbyTime();
    base::DateTime NextAdsTime() const { return nextAdsTime; }
    void SetNextAdsTime();
    void SetMailAdsReceive(int32_t adsId, base::DateTime resetTime, int32_t showCount);
    bool GetMailAdsRecievePossible(int32_t adsId) const;
    base::DateTime GetMailAdsResetTime(int32_t adsId) const;

    void RequestAndLoadRewardedAd(Action finAction, std::function<void(Action)> loadAction);
    void FinishLoadRewardedAd(Action finAction);
    void FailDispather(const std::string& message, int32_t errCode, Action finAction);
    void SucessDispatcher(const std::string& message, Action finAction);

    // The rewarded ad unit, a deployment setting of the ad network.
    static constexpr const char* kRewardedAdUnitId = "rewarded-dev-unit";
    static constexpr int32_t kNoFillErrorCode = 3;

private:
    engine::AdsStandIn::AdPtr rewardedAd;
    int32_t adShowStanbyTime = -1;
    base::DateTime nextAdsTime;  // the earliest date-time at creation
    std::map<int32_t, MailAdsInfo> mailAdsReceive;
};
