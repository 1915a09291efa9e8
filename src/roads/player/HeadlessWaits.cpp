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
        const bool mouse = engine::render::WindowHost::mousePending();
        bool ready = false;
        {
            RoadKit::LookTimer timer(lookCpuMicros_);
            ready = !*touched && !mouse && TargetReady();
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
        bool ready = false;
        {
            RoadKit::LookTimer timer(lookCpuMicros_);
            ready = TargetReady();
        }
        if (ready) engine::Runtime::WakeMainLoop();
    });
}

void HeadlessScript::UnregisterWake() {
    if (wakeCallback_) engine::detail::RemoveFrameEndCheck(wakeCallback_);
    if (wakeDrain_) engine::Runtime::RemoveArrivalDrain(wakeDrain_);
    wakeCallback_ = wakeDrain_ = 0;
}
