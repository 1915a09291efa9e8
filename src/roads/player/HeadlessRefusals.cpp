#include "roads/player/HeadlessScript.h"

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LoopStamp.h"
#include "engine/Runtime.h"
#include "engine/render/Screenshots.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/UIDriver.h"
#include "net/SocketManager.h"
#include "roads/kit/RoadKit.h"
#include "roads/player/Looks.h"

namespace {

// The buttons that answer a message box: a refusal's notice, the enter popup, the warning box.
constexpr std::string_view kScriptRefusalAnswers[] = {"UICommonPopup/oneConfirm/btn_Ok", "UIEnterPopup/btn_Ok",
                                                "UICommon2Popup/btn_Ok"};

bool ScriptAnswersMessage(const std::string& path) {
    for (std::string_view a : kScriptRefusalAnswers)
        if (path == a) return true;
    return false;
}

}  // namespace

void HeadlessScript::NoteFiring(size_t rule, const std::string& path) {
    if (refusalsAnswered_ < 0) refusalsAnswered_ = SocketManager::RefusalsReceived();
    if (!ScriptAnswersMessage(path)) {
        if (recentSteps_.size() == kStepsKept) recentSteps_.erase(recentSteps_.begin());
        recentSteps_.push_back(static_cast<int32_t>(rule));
        stalled_ = false;  // the road went on
        retryDepth_ = 0;
        if (script_.beforeStep) script_.beforeStep();
        return;
    }
    // The road's own rule answered a message: when a refusal came since the last answer, the
    // road is watched for standing still; another message was the steps' answer (a later
    // refusal is not theirs).
    if (SocketManager::RefusalsReceived() == refusalsAnswered_) {
        if (!stalled_) recentSteps_.clear();  // a second box of the same refusal keeps them
        return;
    }
    refusalsAnswered_ = SocketManager::RefusalsReceived();
    refusalWait_ = 0;
    stalled_ = true;
    stallLooks_ = 0;
}

bool HeadlessScript::AnswerRefusal() {
    if (refusalsAnswered_ < 0) refusalsAnswered_ = SocketManager::RefusalsReceived();
    if (SocketManager::RefusalsReceived() == refusalsAnswered_) {
        refusalWait_ = 0;
        // The refusal answered, the road stands still: its step is taken again.
        if (stalled_ && ++stallLooks_ >= kStallLooks) {
            stallLooks_ = 0;
            stalled_ = RetryAfterRefusal();
        }
        return false;
    }
    engine::GameObject* button = nullptr;
    std::string path;
    for (std::string_view a : kScriptRefusalAnswers) {
        if ((button = engine::ui::UIDriver::FindShowing(a)) && RoadKit::Touchable(button)) {
            path = std::string(a);
            break;
        }
        button = nullptr;
    }
    if (++refusalWait_ < kRefusalPatience) return false;
    if (!button) {
        // A refusal without a message box (or one the road closed without a button): answered.
        refusalWait_ = 0;
        refusalsAnswered_ = SocketManager::RefusalsReceived();
        stalled_ = true;
        stallLooks_ = 0;
        return false;
    }
    refusalWait_ = 0;
    refusalsAnswered_ = SocketManager::RefusalsReceived();
    RoadKit::LookPause pause(lookCpuMicros_);
    RoadKit::Say(script_.name + ": refusal: ok (" + path + ") " + RoadKit::ScreenTexts(path.substr(0, path.find('/'))));
    if (engine::render::WindowHost::isOpen()) {
        const auto px = engine::render::WindowHost::WindowPointOf(engine::ui::UIDriver::ScreenPointOf(button));
        engine::render::WindowHost::PostClick(px.x, px.y);
    } else {
        engine::ui::UIDriver::Click(button);
    }
    WakeAfterAnswer();
    stalled_ = true;
    stallLooks_ = 0;
    return true;
}

bool HeadlessScript::RetryAfterRefusal() {
    // The last step first; when the road still stands still (its button is gone with the
    // refusal: a confirmation's), the one before it too, and so on. A step taken again does not
    // use up one of its rule's firings.
    if (retryDepth_ >= recentSteps_.size()) return false;
    // A request refused again after the road took it again is refused for good: the road's own
    // answer to that stands.
    if (SocketManager::RefusalsOf(SocketManager::LastRefused()) > 1) return false;
    ++retryDepth_;
    const size_t i = static_cast<size_t>(recentSteps_[recentSteps_.size() - retryDepth_]);
    if (retries_.size() < script_.rules.size()) retries_.resize(script_.rules.size(), 0);
    if (i >= script_.rules.size() || retries_[i] >= kRetriesPerRule) return false;
    ++retries_[i];
    if (fired_[i] > 0) --fired_[i];
    if (script_.retried) script_.retried(retryDepth_ - 1);
    RoadKit::Say(script_.name + ": " + script_.rules[i].name + " taken again after the refusal");
    return true;
}
