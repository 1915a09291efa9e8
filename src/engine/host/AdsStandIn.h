// A stand-in for the rewarded-video advertising SDK: initialisation, loading and showing one
// rewarded ad with load, show-failure and reward callbacks, and the SDK's main-thread queue
// (actions queued from its callbacks run at the next drain, once per frame).
//
// By default a load is answered at once with an ad and a show rewards at once, so the demo
// runs end to end. Tests script a load error code (3 = no fill), an empty answer or a show
// failure, or hold the answers and give them with AnswerLoad / EarnReward / FailShow.
//
// Main thread only, except Enqueue, which may be called from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AdsStandIn {
public:
    // One loaded rewarded ad; destroyed when its holder drops it.
    struct RewardedAd {
        int32_t id = 0;
        bool destroyed = false;
        std::function<void(int32_t errorCode)> onShowFailed;
    };
    using AdPtr = std::shared_ptr<RewardedAd>;
    // An error code (load failed) or, with none, the ad (null: answered without an ad).
    using LoadCallback = std::function<void(std::optional<int32_t> errorCode, AdPtr ad)>;

    struct Script {
        bool holdAnswers = false;          // answers wait for AnswerLoad / EarnReward / FailShow
        std::optional<int32_t> loadError;  // a load answers this error code
        bool loadWithoutAd = false;        // a load answers neither error nor ad
        std::optional<int32_t> showError;  // a show fails with this code instead of rewarding
    };

    static AdsStandIn& Shared();

    void Initialize(bool pauseAppWhileShown, bool sameAppKey);
    bool initialized() const { return initialized_; }

    void Load(const std::string& adUnitId, LoadCallback callback);
    void Show(const AdPtr& ad, std::function<void()> onReward);
    void Destroy(const AdPtr& ad);

    // The held answers (holdAnswers). Each returns false when nothing waits.
    bool AnswerLoad(std::optional<int32_t> errorCode, bool withAd = true);
    bool EarnReward();
    bool FailShow(int32_t errorCode);

    // The SDK's main-thread queue.
    void Enqueue(std::function<void()> action);
    void DrainMainThreadQueue();

    Script& script() { return script_; }
    int32_t loads() const { return loads_; }
    int32_t shows() const { return shows_; }
    int32_t destroyed() const { return destroyed_; }
    void Reset();

private:
    Script script_;
    bool initialized_ = false;
    int32_t loads_ = 0, shows_ = 0, destroyed_ = 0, nextId_ = 1;
    LoadCallback pendingLoad_;
    AdPtr shownAd_;
    std::function<void()> pendingReward_;
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
