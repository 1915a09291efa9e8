#include "roads/player/HeadlessScript.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LoopStamp.h"
#include "engine/Runtime.h"
#include "engine/render/Screenshots.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/UIDriver.h"
#include "roads/kit/RoadKit.h"
#include "roads/player/Looks.h"

bool HeadlessScript::TargetReady() const {
    emptyLook_.valid = false;
    readyLook_.valid = false;
    // Handed over: the own goal still holds, but the stage playing now is what the loop waits on.
    if (reached_ || rulesReached_) return false;
    const bool window = engine::render::WindowHost::isOpen();
    if (window && engine::render::WindowHost::mousePending()) return false;
    const uint64_t tree = engine::detail::treeGeneration;
    const uint64_t work = engine::detail::workGeneration;
    if (script_.goal && script_.goal()) return true;
    if (script_.unavailable && !script_.unavailable().empty()) return true;
    const RoadKit::ShowingTargets showing(script_, kinds_, fired_, serial_);
    emptyLook_.shown.assign(script_.rules.size(), 0);
    watchedTargets_.resize(script_.rules.size());
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        if (kinds_[i].target) watchedTargets_[i] = showing.Count(i) > 0 ? showing.Of(i)[0] : std::string();
    }
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        // Steps without a button are looked at by the look only (their conditions may count).
        if (fired_[i] >= kinds_[i].maxTimes || kinds_[i].act) continue;
        for (size_t k = 0; k < showing.Count(i); ++k) {
            engine::GameObject* target = showing.FindOf(i, k);
            if (!target) continue;
            if (seenFrames_[i] + 1 >= kSettleFrames && RoadKit::Touchable(target)) {
                if (!window && tree == engine::detail::treeGeneration && work == engine::detail::workGeneration)
                    readyLook_ = {true, tree, work, target};
                return true;
            }
            emptyLook_.shown[i] = 1;
            break;
        }
    }
    // Nothing to touch: the loop's own look after the frame meets the same screens unless the
    // engine ran something since (a window's mouse lands between looks: not kept there).
    if (!window && tree == engine::detail::treeGeneration && work == engine::detail::workGeneration) {
        emptyLook_.valid = true;
        emptyLook_.tree = tree;
        emptyLook_.work = work;
    }
    return false;
}

// What the last whole wake check read besides the screens: the goal (it did not hold then) and
// the rules' worked-out targets. Either changing means the check is asked again.
bool HeadlessScript::WatchedChanged() const {
    if (script_.goal && script_.goal()) return true;
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        if (!kinds_[i].target || fired_[i] >= kinds_[i].maxTimes || kinds_[i].act) continue;
        if (i >= watchedTargets_.size() || script_.rules[i].target() != watchedTargets_[i]) return true;
    }
    return false;
}

// TickLook after an empty look of the same screens: the buttons' rules count as there (none
// touchable), the steps without a button are looked at as TickLook does.
bool HeadlessScript::TickStepsOnly() {
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        if (fired_[i] >= kinds_[i].maxTimes) continue;
        if (!kinds_[i].act) {
            // As TickLook: a covered or unsettled button waits, one not shown starts again.
            if (emptyLook_.shown[i]) ++seenFrames_[i];
            else seenFrames_[i] = 0;
            continue;
        }
        if (TakeStep(i)) return false;
    }
    AnswerRefusal();
    return false;
}

bool HeadlessScript::TakeStep(size_t i) {
    const Rule& rule = script_.rules[i];
    if (!kinds_[i].when || !rule.when()) {
        seenFrames_[i] = 0;
        return false;
    }
    if (++seenFrames_[i] < kSettleFrames) return false;
    seenFrames_[i] = 0;
    ++fired_[i];
    NoteFiring(i, std::string());
    RoadKit::LookPause pause(lookCpuMicros_);
    RoadKit::Say(script_.name + ": " + rule.name);
    rule.act();
    WakeAfterAnswer();
    return true;
}

bool HeadlessScript::TickLook() {
    RegisterWake();
    // In a window every touch is the window's mouse: the screens answer once it has landed.
    const bool window = engine::render::WindowHost::isOpen();
    if (window && engine::render::WindowHost::mousePending()) return false;
    // The frame's end look found neither the goal nor a button to touch, and the engine has run
    // nothing since (asked by its loop between frames: no other caller touched the game): only
    // the steps without a button are left to look at.
    const bool keptEmpty = emptyLook_.valid && engine::detail::loopAsksDone &&
                           emptyLook_.tree == engine::detail::treeGeneration &&
                           emptyLook_.work == engine::detail::workGeneration;
    emptyLook_.valid = false;
    if (keptEmpty) return TickStepsOnly();
    // Likewise the button the frame's end look found touchable.
    const engine::GameObject* const readyTarget =
        readyLook_.valid && engine::detail::loopAsksDone && readyLook_.tree == engine::detail::treeGeneration &&
                readyLook_.work == engine::detail::workGeneration
            ? readyLook_.target
            : nullptr;
    readyLook_.valid = false;
    if (script_.unavailable) {
        if (const std::string why = script_.unavailable(); !why.empty()) {
            reached_ = true;
            unavailableWhy_ = why;
            RoadKit::LookPause pause(lookCpuMicros_);
            RoadKit::Say(script_.name + ": " + why + ": not available on this world");
            return true;
        }
    }
    if (script_.goal && script_.goal()) {
        reached_ = true;
        RoadKit::LookPause pause(lookCpuMicros_);
        RoadKit::Say(script_.name + ": " + script_.goalText);
        if (script_.goalReport) RoadKit::Say(script_.name + ": " + script_.goalReport());
        return true;
    }
    const RoadKit::ShowingTargets showing(script_, kinds_, fired_, serial_);
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        if (fired_[i] >= kinds_[i].maxTimes) continue;
        const Rule& rule = script_.rules[i];
        if (kinds_[i].act) {
            if (TakeStep(i)) return false;
            continue;
        }
        engine::GameObject* target = nullptr;
        std::string path;
        for (size_t k = 0; k < showing.Count(i); ++k) {
            if ((target = showing.FindOf(i, k))) {
                path = showing.Of(i)[k];
                break;
            }
        }
        if (!target) {
            seenFrames_[i] = 0;
            continue;
        }
        if (++seenFrames_[i] < kSettleFrames) continue;
        // Only what a player could touch: the topmost object under the button's centre must be
        // the button or a part of it. A covered button (a popup or a spinner over it) waits.
        if (target != readyTarget && !RoadKit::Touchable(target)) continue;
        seenFrames_[i] = 0;
        const std::string says = RoadKit::ScreenTexts(path.substr(0, path.find('/')));
        ++fired_[i];
        NoteFiring(i, path);
        RoadKit::LookPause pause(lookCpuMicros_);
        if (script_.beforeClick) script_.beforeClick(rule.name);
        RoadKit::Say(script_.name + ": " + rule.name + " (" + path + ")" + (says.empty() ? "" : " " + says));
        engine::render::Screenshots::CaptureTouch(rule.name);  // with --screenshot: the screen as touched
        if (window) {
            const auto px = engine::render::WindowHost::WindowPointOf(engine::ui::UIDriver::ScreenPointOf(target));
            engine::render::WindowHost::PostClick(px.x, px.y);
        } else if (!engine::ui::UIDriver::Click(target)) {
            RoadKit::Say(script_.name + ": the touch of " + path + " reached something else");
        }
        WakeAfterAnswer();
        // One click a frame: the screens answer before the next look.
        return false;
    }
    AnswerRefusal();
    return false;
}
