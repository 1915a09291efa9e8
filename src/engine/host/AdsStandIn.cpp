#include "engine/host/AdsStandIn.h"

#include <utility>

namespace engine {

AdsStandIn& AdsStandIn::Shared() {
    static AdsStandIn instance;
    return instance;
}

void AdsStandIn::Initialize(bool /*pauseAppWhileShown*/, bool /*sameAppKey*/) {
    initialized_ = true;
}

void AdsStandIn::Load(const std::string& /*adUnitId*/, LoadCallback callback) {
    ++loads_;
    pendingLoad_ = std::move(callback);
    if (!script_.holdAnswers) AnswerLoad(script_.loadError, !script_.loadWithoutAd);
}

bool AdsStandIn::AnswerLoad(std::optional<int32_t> errorCode, bool withAd) {
    if (!pendingLoad_) return false;
    LoadCallback callback = std::move(pendingLoad_);
    pendingLoad_ = nullptr;
    AdPtr ad;
    if (!errorCode && withAd) {
        ad = std::make_shared<RewardedAd>();
        ad->id = nextId_++;
    }
    callback(errorCode, ad);
    return true;
}

void AdsStandIn::Show(const AdPtr& ad, std::function<void()> onReward) {
    if (!ad || ad->destroyed) return;
    ++shows_;
    shownAd_ = ad;
    pendingReward_ = std::move(onReward);
    if (script_.holdAnswers) return;
    if (script_.showError)
        FailShow(*script_.showError);
    else
        EarnReward();
}

bool AdsStandIn::EarnReward() {
    if (!pendingReward_) return false;
    auto reward = std::move(pendingReward_);
    pendingReward_ = nullptr;
    shownAd_.reset();
    reward();
    return true;
}

bool AdsStandIn::FailShow(int32_t errorCode) {
    if (!shownAd_) return false;
    AdPtr ad = std::move(shownAd_);
    pendingReward_ = nullptr;
    if (ad->onShowFailed) ad->onShowFailed(errorCode);
    return true;
}

void AdsStandIn::Destroy(const AdPtr& ad) {
    if (!ad || ad->destroyed) return;
    ad->destroyed = true;
    ++destroyed_;
    if (ad == shownAd_) {  // a destroyed ad reports nothing more
        shownAd_.reset();
        pendingReward_ = nullptr;
    }
}

void AdsStandIn::Enqueue(std::function<void()> action) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(action));
}

void AdsStandIn::DrainMainThreadQueue() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(queueMutex_);
        ready.swap(queue_);
    }
    // Actions queued while these run wait for the next drain.
    for (auto& action : ready)
        if (action) action();
}

void AdsStandIn::Reset() {
    script_ = {};
    initialized_ = false;
    loads_ = shows_ = destroyed_ = 0;
    nextId_ = 1;
    pendingLoad_ = nullptr;
    shownAd_.reset();
    pendingReward_ = nullptr;
    std::lock_guard lock(queueMutex_);
    queue_.clear();
}

}  // namespace engine
