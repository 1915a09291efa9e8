// The frame loop. One process-wide world (objects, scenes, routines, timers, time)
// that Runtime drives, one frame per Tick:
//
//   1. frame time (Time), then pending scene loads and activations
//   2. the input hook
//   3. tasks posted from other threads (PostToMainThread)
//   4. Start of behaviours enabled since the last frame
//   5. fixed steps (each: FixedUpdate, then WaitForFixedUpdate routines)
//   6. Start again (for those enabled in a fixed step), Update, Update callbacks
//   7. timed calls (Invoke), then routines (NextFrame, WaitForSeconds, ...)
//   8. LateUpdate, LateUpdate callbacks
//   9. WaitForEndOfFrame routines
//  10. objects and components given to Destroy during the frame
//  11. a requested quit: OnApplicationQuit everywhere, then the loop ends
//
// Every list the loop walks is safe against changes made while it is walked: a
// callback may add or remove callbacks, timers, routines and objects, itself
// included. Additions wait for the next pass; removals take effect at once (a
// removed entry is not called) and are swept after the pass.
//
// An exception thrown by a hook, callback, routine or posted task is caught at the
// loop, logged with its type (LogType::Exception) and the frame goes on. All of it
// runs on the main thread: the thread that last called Init or ResetForTests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Clock.h"

namespace engine {

enum class FrameStage { Update, LateUpdate };

class Runtime {
public:
    // Starts a fresh world on clock, destroying the previous one's objects first
    // (their OnDisable and OnDestroy run). The calling thread becomes the main thread.
    // Without a call, the first use makes a world on the real clock.
    static void Init(std::unique_ptr<Clock> clock);
    // A fresh world on a manual clock at 0 with every engine setting at its default
    // (time scale, fixed step, target frame rate, quit and pause state, listeners,
    // posted tasks). Registered templates, scenes and calls by name stay.
    static void ResetForTests();
    // Ends the world at program exit: OnApplicationQuit if not yet sent, then every
    // object is destroyed.
    static void Shutdown();

    static Clock& clock();
    // The clock when it is a ManualClock, else nullptr.
    static ManualClock* manualClock();

    // Runs one frame.
    static void Tick();
    // Tests and benchmarks: n frames, advancing the manual clock by dt seconds before
    // each. Asserts that the clock is manual.
    static void RunFrames(int32_t n, double dt);

    // The program's main loop: frames paced to Application::targetFrameRate (the
    // clock sleeps the rest of each frame, cut short by WakeMainLoop, by a scene load the
    // next frame moves on or has just carried out, and by a timed wait or call of at least
    // a frame period falling due, which gets a frame at its own time) until done answers
    // true or a quit ends the loop. An arrival (WakeForArrival) met in the sleep runs the
    // arrival drains at once and the sleep goes on to the frame's time. done is checked before
    // each frame and after each drain between frames, and may be empty.
    static void RunUntil(const std::function<bool()>& done);
    static void RunForFrames(int32_t frames);
    static void RunForSeconds(double seconds);

    // Ends the loop at the end of the current frame (or of the next one when called
    // between frames), after OnApplicationQuit on every behaviour.
    static void RequestQuit();
    static bool quitRequested();
    // True once the quit has been carried out.
    static bool hasQuit();

    // The application going to or coming back from the background: calls
    // OnApplicationPause(paused) on every behaviour when the state changes.
    static void SetPaused(bool paused);
    // True while an enabled behaviour made this frame after the start pass (in an update, a
    // routine or a late update) has not had its Start yet: it starts in the next frame, so a
    // picture drawn now shows it before its own set-up.
    static bool startPending();
    static bool paused();

    // Called at the start of each frame, to feed input.
    static void SetInputHook(std::function<void()> hook);

    // Per-frame callbacks that are not behaviours (engine models advancing with the
    // clock). Answers an id for removal; ids are never 0.
    static int64_t AddFrameCallback(FrameStage stage, std::function<void()> callback);
    static void RemoveFrameCallback(int64_t id);

    // Any thread: runs task on the main thread at step 3 of the next frame (a task posted
    // by a task waits for the frame after); from another thread it wakes the main loop.
    static void PostToMainThread(std::function<void()> task);
    // Any thread: something arrived for the main thread (a task, a network reply): the
    // main loop starts its next frame at once instead of waiting out the frame period.
    // A wake before the frame's step 3 is taken by that frame; the first wake after it
    // counts, later ones cost a lock.
    static void WakeMainLoop();
    // Arrivals handled between frames (the game server's replies and pushes): their handlers run
    // on the main thread as soon as they come, while the frames (Update, animation, drawing)
    // keep their period, so a flood of them costs its handlers and no frames.
    // Main thread: a drain the paced loop runs when an arrival wakes it between frames (never
    // inside a frame: a frame's own steps take what arrived before them). Ids are never 0.
    static int64_t AddArrivalDrain(std::function<void()> drain);
    static void RemoveArrivalDrain(int64_t id);
    // Any thread: something arrived for the drains. The first call after a drain counts, later
    // ones cost an atomic read.
    static void WakeForArrival();
    // Any thread: a socket whose incoming data ends in WakeForArrival (the game server's). The
    // paced loop's wait sleeps on its readiness too, and when it sees the bytes it waits the short
    // rest of the read awake instead of sleeping until the reader wakes it. It sees them only
    // when the reader is still busy: an idle reader takes them first, and the kernel then
    // reports nothing (AwaitArrival covers a reply that is due). Unwatch before the socket is
    // closed.
    static void WatchArrivals(int fd);
    static void UnwatchArrivals(int fd);
    // Main thread: an answer is due shortly (a request just left for a near server). Until the
    // first arrival, or micros at most, the paced loop's wait stays awake, so the reader's
    // hand-over costs neither a wake-up write nor a sleeping wake-up. The socket's readiness
    // alone cannot do it: the reader takes the bytes before the sleeping loop looks at them.
    static void AwaitArrival(int64_t micros);
    static bool IsMainThread();

    // True while Tick runs.
    static bool inFrame();
};

}  // namespace engine
