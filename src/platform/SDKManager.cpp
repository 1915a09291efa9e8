/*
 * Runs a rewarded ad from request to reward and keeps the waiting times between ads.
 * ShowRewardedAd drops the previous ad and raises the spinner, RequestAndLoadRewardedAd loads a
 * new one, and FinishLoadRewardedAd shows it. The outcome goes to SucessDispatcher or
 * FailDispather, which only queue their work; Update drains that queue, and there the caller's
 * action runs. Screens, configuration and clock are reached through the shared hooks.
 */
#include "platform/SDKManager.h"

#include <utility>

#include "base/CSharpMath.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "data/CData.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "data/MailAdDataBase.h"

namespace {

engine::AdsStandIn& Ads() {
    return engine::AdsStandIn::Shared();
}

// The hook comes first so that a test can fix the clock that SetNextAdsTime counts from.
base::DateTime LocalNow() {
    auto& h = SDKManager::hooks();
    return h.now ? h.now() : CFunc::Now();
}

}  // namespace

// Built at the first call, so code that fills hooks during static initialisation finds a
// constructed object whatever the order of the source files.
SDKManager::Hooks& SDKManager::hooks() {
    static Hooks h;
    return h;
}

namespace {
engine::Ref<SDKManager>& RunningSDKManager() {
    static engine::Ref<SDKManager> current;
    return current;
}
}  // namespace

SDKManager* SDKManager::Current() {
    return RunningSDKManager().get();
}

void SDKManager::SetCurrent(SDKManager* manager) {
    RunningSDKManager() = manager;
}

void SDKManager::Start() {
    // The initialisation result is not used.
    Ads().Initialize(/*pauseAppWhileShown=*/true, /*sameAppKey=*/true);
}

// Outcomes queued by the two dispatchers wait until this runs, so no reward action or error box
// appears without it.
void SDKManager::Update() {
    Ads().DrainMainThreadQueue();
}

// finAction is the caller's reward step. It is handed along the whole chain and dropped when an ad
// fails for a reason other than no fill.
void SDKManager::ShowRewardedAd(Action finAction) {
    // The development failure test: the no-ad notice stands in for the video, and its
    // confirmation goes on as a watched one would.
    if (CData::G_AdsFailTest && TovGameOption::isDebugLog() && hooks().showTitledNotice) {
        // finAction is moved away here, so the branch has to return rather than fall through to
        // the real request.
        hooks().showTitledNotice(qoLocalization::Get("Txt_Ad_Common_Title"), qoLocalization::Get("Txt_Ad_Common_Desc"),
                                 std::move(finAction));
        return;
    }
    // The old ad is released before the new request, so a failed load cannot leave
    // FinishLoadRewardedAd an ad from an earlier one.
    if (rewardedAd) {
        Ads().Destroy(rewardedAd);
        rewardedAd.reset();
    }
    // Raised before the load starts, so that even an immediate outcome finds a spinner to close.
    if (hooks().showSpinner) hooks().showSpinner(30.0f);
    // The lambda holds a bare `this`; RequestAndLoadRewardedAd calls it only after its own Ref has
    // shown that the manager still exists.
    RequestAndLoadRewardedAd(std::move(finAction),
                             [this](Action fin) { FinishLoadRewardedAd(std::move(fin)); });
}

void SDKManager::RequestAndLoadRewardedAd(Action finAction, std::function<void(Action)> loadAction) {
    engine::Ref<SDKManager> self(this);
    Ads().Load(kRewardedAdUnitId,
               [self, finAction = std::move(finAction), loadAction = std::move(loadAction)](
                   std::optional<int32_t> error, engine::AdsStandIn::AdPtr ad) {
                   SDKManager* me = self.get();
                   if (!me) return;  // the manager went away while the ad loaded
                   if (error) {
                       me->FailDispather("rewarded ad failed to load", *error, finAction);
                       return;
                   }
                   if (!ad) {
                       // Code 0 differs from kNoFillErrorCode, so this case ends in the error box
                       // and gives no reward.
                       me->FailDispather("rewarded ad loaded without an ad", 0, finAction);
                       return;
                   }
                   // Stored before loadAction runs, because FinishLoadRewardedAd takes the ad from
                   // this member. The failure callback is likewise attached first, so a show that
                   // fails at once is still reported.
                   me->rewardedAd = ad;
                   ad->onShowFailed = [self, finAction](int32_t code) {
                       if (SDKManager* m = self.get())
                           m->FailDispather("rewarded ad failed to show", code, finAction);
                   };
                   if (loadAction) loadAction(finAction);
               });
}

void SDKManager::FinishLoadRewardedAd(Action finAction) {
    // With no usable ad the request ends quietly: the spinner closes and finAction does not run.
    if (!rewardedAd || rewardedAd->destroyed) {
        if (hooks().hideSpinner) hooks().hideSpinner();
        return;
    }
    engine::Ref<SDKManager> self(this);
    Ads().Show(rewardedAd, [self, finAction = std::move(finAction)] {
        if (SDKManager* me = self.get()) me->SucessDispatcher("rewarded ad earned", finAction);
    });
}

void SDKManager::SucessDispatcher(const std::string& message, Action finAction) {
    Debug::Log(message, DLogType::Log);
    // The queued step captures no manager, so it still runs if the manager goes away first. The
    // spinner is hidden before finAction, which may then raise one of its own.
    Ads().Enqueue([finAction = std::move(finAction)] {
        if (!finAction) return;
        if (hooks().hideSpinner) hooks().hideSpinner();
        finAction();
    });
}

// Code 3 leads to the notice and then finAction; another code, say 1, shows the error box and
// drops finAction. Show failures come through here too and are judged by the same code.
void SDKManager::FailDispather(const std::string& message, int32_t errCode, Action finAction) {
    Debug::Log(message + " code : " + std::to_string(errCode), DLogType::Log);
    Ads().Enqueue([errCode, finAction = std::move(finAction)] {
        if (errCode == kNoFillErrorCode) {
            // Nothing to watch is not the player's fault: the reward still comes once the notice closes.
            if (hooks().showTitledNotice)
                hooks().showTitledNotice(qoLocalization::Get("Txt_Ad_Common_Title"),
                                         qoLocalization::Get("Txt_Ad_Common_Desc"), finAction);
            else if (finAction)
                finAction();
        } else if (hooks().showErrorBox) {
            hooks().showErrorBox(qoLocalization::Get("Txt_Ad_Common_Error"));
        }
    });
}

// -1 marks a value not read yet, so the table is asked once and the result kept. An absent key
// also yields -1 and is therefore looked up again at the next call.
int32_t SDKManager::AdShowStanbyTime() {
    if (adShowStanbyTime == -1) {
        constexpr std::string_view key = "AD_SHOP_STANBY_TIME";
        const float value =
            hooks().configValue ? hooks().configValue(key) : ConfigDataBase::I().GetConfigData(key);
        // Convert.ToInt32 of a float: to the nearest, half to even.
        adShowStanbyTime = base::RoundToInt(value);
    }
    return adShowStanbyTime;
}

// Counts from the moment of the call: at 12:00:00 with a standby time of 30, the next ad time is
// 12:00:30.
void SDKManager::SetNextAdsTime() {
    nextAdsTime = LocalNow().AddSeconds(static_cast<double>(AdShowStanbyTime()));
}

// Replaces the record for this id, creating it if needed. showCount is the total so far, not an
// amount to add.
void SDKManager::SetMailAdsReceive(int32_t adsId, base::DateTime resetTime, int32_t showCount) {
    MailAdsInfo& info = mailAdsReceive[adsId];
    info.adsId = adsId;
    info.resetTime = resetTime;
    info.showCount = showCount;
}

// Refuses without a record, without the hook or without a table row. Otherwise the count must be
// below the limit: with a reset value of 3, a count of 2 passes and 3 does not. The reset time is
// not looked at here.
bool SDKManager::GetMailAdsRecievePossible(int32_t adsId) const {
    auto it = mailAdsReceive.find(adsId);
    if (it == mailAdsReceive.end()) return false;
    if (!hooks().mailAdResetValue) return false;
    const std::optional<int32_t> resetValue = hooks().mailAdResetValue(adsId);
    return resetValue && it->second.showCount < *resetValue;
}

// An unknown id gives the earliest date, which a comparison with the current time reads as already
// past.
base::DateTime SDKManager::GetMailAdsResetTime(int32_t adsId) const {
    auto it = mailAdsReceive.find(adsId);
    return it == mailAdsReceive.end() ? base::DateTime::MinValue() : it->second.resetTime;
}

TOV_HOOK_STRUCT("SDKManager::Hooks", SDKManager::hooks(),
                showSpinner, hideSpinner, showTitledNotice, showErrorBox, configValue,
                mailAdResetValue, now);

// The ad table's reset values, declared in its header and set by its Register.

void MailAdDataBase::FillAdHooks() {
    // The row is looked up at each call, not when the hook is set. A missing row becomes nullopt,
    // which GetMailAdsRecievePossible treats as a refusal.
    SDKManager::hooks().mailAdResetValue = [](int32_t adsId) -> std::optional<int32_t> {
        if (auto row = I().GetMailAdData(adsId)) return row->resetValue;
        return std::nullopt;
    };
}
