#include "roads/player/HeadlessScript.h"

#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LoopStamp.h"
#include "engine/Runtime.h"
#include "engine/render/Screenshots.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/UIDriver.h"
#include "roads/kit/RoadKit.h"
#include "roads/player/Looks.h"

uint64_t HeadlessScript::NextSerial() {
    static uint64_t last = 0;
    return ++last;
}

HeadlessScript::HeadlessScript(Script script)
    : script_(std::move(script)), fired_(script_.rules.size(), 0), seenFrames_(script_.rules.size(), 0) {
    kinds_.reserve(script_.rules.size());
    for (const Rule& r : script_.rules)
        kinds_.push_back({r.maxTimes, static_cast<bool>(r.act), static_cast<bool>(r.when), static_cast<bool>(r.target),
                          static_cast<bool>(r.gate)});
}

// A road that stands still is stuck: no step for kStuckSeconds and no change on screen (a
// battle, a presentation or a screen that opens changes the scene tree). It logs its goal, the
// steps it could still take and what is on screen, and the run ends at once instead of waiting
// for its whole time.
void HeadlessScript::WatchStill() {
    const int64_t now = engine::Runtime::clock().NowMicros();
    const int32_t taken = steps();
    if (!linesLogged_) {
        linesLogged_ = std::make_shared<std::atomic<uint64_t>>(0);
        lineListener_ = engine::EngineLog::AddListener([lines = linesLogged_](const engine::LogMessage&) { ++*lines; });
    }
    // What is on screen is read again only when the tree changed since the last look.
    bool screensChanged = false;
    if (engine::detail::treeGeneration != movedTree_) {
        movedTree_ = engine::detail::treeGeneration;
        std::string screens = RoadKit::OnScreen();
        screensChanged = screens != movedScreens_;
        if (screensChanged) movedScreens_ = std::move(screens);
    }
    if (movedMicros_ < 0 || taken != movedSteps_ || screensChanged || engine::detail::intakeGeneration != movedIntake_ ||
        *linesLogged_ != movedLines_) {
        movedMicros_ = now;
        movedSteps_ = taken;
        movedIntake_ = engine::detail::intakeGeneration;
        movedLines_ = *linesLogged_;
        return;
    }
    if (now - movedMicros_ < engine::SecondsToMicros(kStuckSeconds)) return;
    stuck_ = true;
    // The road's next steps: the rules after the last one taken that have not fired yet (a
    // road lists its steps in their order, after the login's), else every one not fired yet.
    const size_t after = recentSteps_.empty() ? 0 : static_cast<size_t>(recentSteps_.back()) + 1;
    std::string open;
    size_t listed = 0;
    for (size_t from : {after, size_t{0}}) {
        for (size_t i = from; i < script_.rules.size(); ++i) {
            if (fired_[i] > 0) continue;
            if (listed++ < 8) open += (open.empty() ? "" : ", ") + script_.rules[i].name;
        }
        if (listed > 0) break;
    }
    if (listed > 8) open += ", ...";
    const std::string last = recentSteps_.empty() ? std::string("none") : script_.rules[static_cast<size_t>(recentSteps_.back())].name;
    engine::EngineLog::Write(engine::LogType::Error,
                             "script " + script_.name + ": stuck for " + std::to_string(kStuckSeconds) +
                                 " s, waiting for \"" + script_.goalText + "\"; last step: " + last +
                                 "; steps not taken yet: " + (open.empty() ? std::string("none") : open) +
                                 "; on screen: " + RoadKit::OnScreen());
}

bool HeadlessScript::Tick() {
    if (reached_) return true;
    if (stuck_) return false;
    // A script with rules and stages plays its own rules to their goal first, then the stages.
    if (!script_.stages.empty() && (script_.rules.empty() || rulesReached_)) return TickStages();
    bool reached = false;
    {
        RoadKit::LookTimer timer(lookCpuMicros_);
        ++looks_;
        reached = TickLook();
        if (!reached) WatchStill();
    }
    // The looks' own cost, for the road's CPU split (the benchmarks read it from the log).
    if (reached)
        RoadKit::Say(script_.name + ": the looks took " + std::to_string(lookCpuMicros_ / 1000) + " ms of CPU in " +
            std::to_string(looks_) + " looks");
    if (reached && !script_.stages.empty()) {
        rulesReached_ = true;
        UnregisterWake();
        ownOutcome_ = script_.outcome ? script_.outcome() : std::string();
        reached_ = false;
        return false;  // the stages begin at the next look
    }
    return reached;
}
