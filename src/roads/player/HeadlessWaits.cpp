#include "roads/player/HeadlessScript.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LoopStamp.h"
#include "engine/Runtime.h"
#include "engine/render/Screenshots.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/UIDriver.h"
#include "roads/kit/RoadKit.h"
#include "roads/player/Looks.h"

void HeadlessScript::WakeAfterAnswer() {
    *touched_ = true;
}

void HeadlessScript::RegisterWake() {
    if (wakeRegistered_) return;
    wakeRegistered_ = true;
    auto lookedAfterArrival = std::make_shared<bool>(false);
    // The look is the player's at the drawn frame: a frame that answered a touch, or drew a
    // button the next look will touch (or the goal), is followed by that look at once; so is a
    // frame that took one of the window mouse's posted events while more wait (one lands a frame).
    // It runs after the frame's last step, so the loop's look that follows meets the same game
    // (nothing of the engine ran between) and takes what it found instead of looking again.
    wakeCallback_ = engine::detail::AddFrameEndCheck([weak = std::weak_ptr<bool>(touched_), lookedAfterArrival, this] {
        const auto touched = weak.lock();
        if (!touched) return;
        RoadKit::LookTimer timer(lookCpuMicros_);
        const bool mouse = engine::render::WindowHost::mousePending();
        // Asked again only once the screens or what came in changed since it last found nothing
        // (and at least every kWholeLookFrames, for what changes in neither: a button's place, a
        // count of the frames' own): an unchanged game gives the same answer, and the loop's look
        // that follows takes it as the check's own.
        const WakeKey key{engine::detail::treeGeneration, engine::detail::intakeGeneration};
        bool ready = false;
        if (!*touched && !mouse) {
            if (lastEmptyWake_ && *lastEmptyWake_ == key && ++unchangedChecks_ < kWholeLookFrames &&
                !WatchedChanged()) {
                if (lastEmptyKept_) {
                    emptyLook_.valid = true;
                    emptyLook_.work = engine::detail::workGeneration;
                }
            } else {
                unchangedChecks_ = 0;
                ready = TargetReady();
                lastEmptyKept_ = emptyLook_.valid;
                if (ready) lastEmptyWake_.reset();
                else lastEmptyWake_ = key;
            }
        } else {
            lastEmptyWake_.reset();
        }
        if (*touched || mouse || ready) engine::Runtime::WakeMainLoop();
        *touched = mouse;  // the frame that takes the last event answers it: its look follows too
        *lookedAfterArrival = false;
    });
    // A reply handled between frames may have put up what the next look touches: the player looks
    // once after it (once a frame at most, so a flood of pushes costs one look a frame).
    wakeDrain_ = engine::Runtime::AddArrivalDrain([weak = std::weak_ptr<bool>(touched_), looked = lookedAfterArrival, this] {
        const auto touched = weak.lock();
        if (!touched || *looked) return;
        *looked = true;
        RoadKit::LookTimer timer(lookCpuMicros_);
        if (TargetReady()) engine::Runtime::WakeMainLoop();
    });
}

void HeadlessScript::UnregisterWake() {
    if (wakeCallback_) engine::detail::RemoveFrameEndCheck(wakeCallback_);
    if (wakeDrain_) engine::Runtime::RemoveArrivalDrain(wakeDrain_);
    wakeCallback_ = wakeDrain_ = 0;
}
