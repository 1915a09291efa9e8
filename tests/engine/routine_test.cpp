/*
 * Checks when routines started on a behaviour resume, in which frame and at which point of it, and
 * how they end. Small routines append stamped entries to a trace or write through pointers into
 * the test's locals, while the test steps frames by hand and compares the result. Because whole
 * traces are compared, an extra, missing or reordered resume fails the test. Those locals have to
 * outlive any routine that can still write to them.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <memory>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Stamps the entry with the frame count at the time of the call. Anything run before the first
// Frame() is therefore marked @0.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount());
}

// Records its own callbacks in the trace the routines write to, which shows where in a frame a
// routine resumed. With a null trace it is just a silent owner.
class Host : public MonoBehaviour {
public:
    Trace* trace = nullptr;
    void FixedUpdate() override {
        if (trace) trace->push_back(At("FixedUpdate"));
    }
    void Update() override {
        if (trace) trace->push_back(At("Update"));
    }
    void LateUpdate() override {
        if (trace) trace->push_back(At("LateUpdate"));
    }
};

class RoutineTest : public EngineTest {
protected:
    Host* MakeHost(Trace* trace = nullptr) {
        Host* h = GameObject::Create("Host")->AddComponent<Host>();
        h->trace = trace;
        return h;
    }
};

// Makes n steps, one per frame, and reaches "end" a frame after the last step. Started in frame 1
// with n = 2, it gives step@1, step@2, end@3.
Routine Steps(Trace* trace, int n) {
    for (int i = 0; i < n; ++i) {
        trace->push_back(At("step"));
        co_await NextFrame{};
    }
    trace->push_back(At("end"));
}

TEST_F(RoutineTest, RunsAtOnceToTheFirstAwaitThenOncePerFrameAfterUpdate) {
    Trace trace;
    Host* host = MakeHost(&trace);
    Frame();  // frame 1: Host starts
    trace.clear();
    Coroutine c = host->StartCoroutine(Steps(&trace, 2));
    // Checked before another frame runs: StartCoroutine itself runs the body up to its first
    // co_await.
    EXPECT_EQ(trace, (Trace{"step@1"}));
    EXPECT_FALSE(c.done());
    Frame();
    Frame();
    EXPECT_EQ(trace, (Trace{"step@1", "FixedUpdate@2", "Update@2", "step@2", "LateUpdate@2", "FixedUpdate@3",
                            "Update@3", "end@3", "LateUpdate@3"}));
    EXPECT_TRUE(c.done());
}

// The target is written only after the wait ends, so a caller can tell from an untouched initial
// value that the routine never resumed.
Routine WaitScaled(double seconds, int* resumedAt) {
    co_await WaitForSeconds{seconds};
    *resumedAt = Time::frameCount();
}

Routine WaitReal(double seconds, int* resumedAt) {
    co_await WaitForSecondsRealtime{seconds};
    *resumedAt = Time::frameCount();
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    struct Case {
        float timeScale;
        int scaledFrame;  // 0: never within 200 frames
        int realFrame;
    };
    // Frames of 0.02 s; both waits are 1 s.
    const Case cases[] = {{1.0f, 50, 50}, {2.0f, 25, 50}, {0.0f, 0, 50}, {0.5f, 100, 50}};
    for (const Case& c : cases) {
        // Expected frames are counted from zero in each case; without the reset the second case
        // would begin at frame 200.
        Runtime::ResetForTests();
        Time::set_timeScale(c.timeScale);
        Host* host = MakeHost();
        int scaled = 0, real = 0;
        // At scale 2 each 0.02 s frame adds 0.04 s of scaled time, so 1 s takes 25 frames. At 0.5
        // it adds 0.01 s and takes 100, and at 0 the wait gets no nearer its end.
        host->StartCoroutine(WaitScaled(1.0, &scaled));
        host->StartCoroutine(WaitReal(1.0, &real));
        RunFrames(200);
        EXPECT_EQ(scaled, c.scaledFrame) << "time scale " << c.timeScale;
        EXPECT_EQ(real, c.realFrame) << "time scale " << c.timeScale;
    }
}

TEST_F(RoutineTest, ZeroSecondWaitStillWaitsAFrame) {
    Host* host = MakeHost();
    Frame();
    // Started in frame 1, a wait that finished inline would store 1; -1 shows that it is still
    // pending.
    int at = -1;
    host->StartCoroutine(WaitScaled(0.0, &at));
    EXPECT_EQ(at, -1);
    Frame();
    EXPECT_EQ(at, 2);
}

Routine Conditions(bool* flag, Trace* trace) {
    co_await WaitUntil{[] { return true; }};  // already true: no wait
    trace->push_back(At("until-now"));
    // The lambda copies the pointer, not the bool, so each check reads the flag's current value.
    co_await WaitUntil{[flag] { return *flag; }};
    trace->push_back(At("until"));
    co_await WaitWhile{[flag] { return *flag; }};
    trace->push_back(At("while"));
}

// A predicate that owns something (a shared_ptr) is named before the co_await; the
// wait then neither frees it twice nor leaks it (checked under the sanitizers).
Routine OwningPredicate(std::shared_ptr<int> counter, bool* done) {
    auto reached = [counter] { return *counter >= 3; };
    co_await WaitUntil{reached};
    auto below = [counter] { return *counter < 5; };
    co_await WaitWhile{below};
    *done = true;
}

TEST_F(RoutineTest, PredicatesThatOwnTheirCapturesAreKeptAndFreedOnce) {
    auto counter = std::make_shared<int>(0);
    bool done = false;
    MakeHost()->StartCoroutine(OwningPredicate(counter, &done));
    // The count rises before each frame, so the first wait ends at 3 in frame 3 and the second at
    // 5 in frame 5. The limit of 6 only keeps a stuck routine from looping forever.
    for (int i = 0; i < 6 && !done; ++i) {
        ++*counter;
        Frame();
    }
    EXPECT_TRUE(done);
    // Only the test's own pointer is left: the routine's parameter, both lambdas and any copies
    // held by the waits have released theirs.
    EXPECT_EQ(counter.use_count(), 1);
}

class FlagSetter : public MonoBehaviour {
public:
    bool* flag = nullptr;
    int setAt = 0, clearAt = 0;
    void Update() override {
        if (Time::frameCount() == setAt) *flag = true;
        if (Time::frameCount() == clearAt) *flag = false;
    }
};

TEST_F(RoutineTest, WaitUntilAndWaitWhileAreCheckedAfterUpdate) {
    bool flag = false;
    Trace trace;
    auto* setter = GameObject::Create("Setter")->AddComponent<FlagSetter>();
    setter->flag = &flag;
    setter->setAt = 3;
    setter->clearAt = 6;
    MakeHost()->StartCoroutine(Conditions(&flag, &trace));
    RunFrames(8);
    // The flag changes in Update of frames 3 and 6 and the waits end in those same frames. A check
    // made before Update would give 4 and 7.
    EXPECT_EQ(trace, (Trace{"until-now@0", "until@3", "while@6"}));
}

Routine EndAndFixed(Trace* trace) {
    co_await WaitForEndOfFrame{};
    trace->push_back(At("end-of-frame"));
    co_await WaitForEndOfFrame{};  // from the end of a frame: the next one's
    trace->push_back(At("end-of-frame"));
    co_await WaitForFixedUpdate{};
    trace->push_back(At("fixed"));
}

TEST_F(RoutineTest, EndOfFrameAndFixedUpdateWaits) {
    Trace trace;
    Host* host = MakeHost(&trace);
    Frame();
    trace.clear();
    host->StartCoroutine(EndAndFixed(&trace));
    Frame();
    Frame();
    Frame();
    // The fixed wait resumes after the FixedUpdate callbacks but ahead of Update in frame 4.
    EXPECT_EQ(trace, (Trace{"FixedUpdate@2", "Update@2", "LateUpdate@2", "end-of-frame@2", "FixedUpdate@3",
                            "Update@3", "LateUpdate@3", "end-of-frame@3", "FixedUpdate@4", "fixed@4",
                            "Update@4", "LateUpdate@4"}));
}

Routine Child(Trace* trace, bool fail) {
    trace->push_back(At("child-begin"));
    co_await NextFrame{};
    // Thrown after a suspension, so the exception has to travel through a resumed child to the
    // waiting parent, not just out of a direct call.
    if (fail) throw std::runtime_error("child failed");
    trace->push_back(At("child-end"));
}

Routine Parent(Trace* trace) {
    co_await Child(trace, false);
    trace->push_back(At("after-child"));
    try {
        co_await Child(trace, true);
    } catch (const std::runtime_error& e) {
        trace->push_back(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInlineAndPassesItsException) {
    Trace trace;
    Host* host = MakeHost();
    host->StartCoroutine(Parent(&trace));
    RunFrames(3);
    // Neither entering nor leaving a child costs a frame: the first child's end, the parent's next
    // line and the second child's start all fall in frame 1.
    EXPECT_EQ(trace, (Trace{"child-begin@0", "child-end@1", "after-child@1", "child-begin@1",
                            "caught child failed"}));
}

// Takes the handle of a routine already running on its own, whereas Parent awaits one that has not
// been started.
Routine WaitFor(Coroutine other, Trace* trace) {
    co_await other;
    trace->push_back(At("other-done"));
}

TEST_F(RoutineTest, AwaitingAStartedRoutineResumesInTheFrameItEndsOrIsStopped) {
    Trace trace;
    Host* host = MakeHost();
    Coroutine steps = host->StartCoroutine(Steps(&trace, 2));
    host->StartCoroutine(WaitFor(steps, &trace));
    RunFrames(3);
    EXPECT_EQ(trace, (Trace{"step@0", "step@1", "end@2", "other-done@2"}));

    trace.clear();
    Coroutine longOne = host->StartCoroutine(Steps(&trace, 100));
    host->StartCoroutine(WaitFor(longOne, &trace));
    Frame();
    host->StopCoroutine(longOne);
    EXPECT_TRUE(longOne.done());
    Frame();
    // Being stopped counts as finished, so the waiter is released. The stop comes between frames 4
    // and 5, hence other-done@5.
    EXPECT_EQ(trace, (Trace{"step@3", "step@4", "other-done@5"}));
}

// Lives inside a routine's frame, so its destructor counts the times such a frame is destroyed. It
// writes through the pointer, which must still be valid then.
struct Sentinel {
    int* destroyed;
    ~Sentinel() { ++*destroyed; }
};

// Has no exit of its own, so a rise in the destroyed count means the routine was ended from
// outside.
Routine Forever(int* resumes, int* destroyed) {
    Sentinel s{destroyed};
    for (;;) {
        co_await NextFrame{};
        ++*resumes;
    }
}

TEST_F(RoutineTest, RoutineOfADestroyedOwnerNeverResumesAndItsFrameIsFreed) {
    int resumes = 0, destroyed = 0;
    Host* host = MakeHost();
    host->StartCoroutine(Forever(&resumes, &destroyed));
    RunFrames(2);
    EXPECT_EQ(resumes, 2);
    Object::DestroyImmediate(host->gameObject());
    EXPECT_EQ(destroyed, 1);
    RunFrames(3);
    EXPECT_EQ(resumes, 2);

    // Deferred destruction: the frame of the call still runs it, then never again.
    host = MakeHost();
    resumes = destroyed = 0;
    host->StartCoroutine(Forever(&resumes, &destroyed));
    Object::Destroy(host->gameObject());
    RunFrames(3);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    int resumes = 0, destroyed = 0;
    Host* host = MakeHost();
    host->StartCoroutine(Forever(&resumes, &destroyed));
    host->set_enabled(false);
    RunFrames(2);
    EXPECT_EQ(resumes, 2);  // as in the original engine: a disabled behaviour's routines go on
    host->gameObject()->SetActive(false);
    // Deactivation frees the routine's frame within the SetActive call, before another frame runs.
    EXPECT_EQ(destroyed, 1);
    RunFrames(2);
    EXPECT_EQ(resumes, 2);

    Coroutine refused = host->StartCoroutine(Forever(&resumes, &destroyed));
    EXPECT_FALSE(refused);
    EXPECT_EQ(destroyed, 1);  // the refused routine never ran, so never made its Sentinel
    EXPECT_TRUE(Logged(LogType::Error, "is inactive"));
}

// Stops its owner's routines while it is itself the one running, so the body carries on to the
// co_await and is dropped there.
Routine StopsItself(Host* host, Trace* trace) {
    trace->push_back("before");
    host->StopAllCoroutines();
    trace->push_back("runs-to-next-await");
    co_await NextFrame{};
    trace->push_back("never");
}

TEST_F(RoutineTest, StoppingTheRunningRoutineEndsItAtItsNextAwait) {
    Trace trace;
    Host* host = MakeHost();
    Coroutine c = host->StartCoroutine(StopsItself(host, &trace));
    // Already done with no frame run: the stop and the co_await that ends the routine both happen
    // inside StartCoroutine.
    EXPECT_TRUE(c.done());
    RunFrames(2);
    EXPECT_EQ(trace, (Trace{"before", "runs-to-next-await"}));
}

Routine Throws(int* resumes) {
    // Puts the throw in a later frame's resume, outside the StartCoroutine call.
    co_await NextFrame{};
    ++*resumes;
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedWithItsTypeAndEndsOnlyThatRoutine) {
    int throwing = 0, resumes = 0, destroyed = 0;
    Host* host = MakeHost();
    Coroutine bad = host->StartCoroutine(Throws(&throwing));
    host->StartCoroutine(Forever(&resumes, &destroyed));
    RunFrames(3);
    EXPECT_TRUE(bad.done());
    EXPECT_EQ(throwing, 1);
    // One resume in each of the three frames, including frame 1, where the other routine threw.
    EXPECT_EQ(resumes, 3);
    EXPECT_EQ(CountLogs(LogType::Exception, "std::runtime_error: boom"), 1);
    Object::DestroyImmediate(host->gameObject());  // before the counters go out of scope
}

}  // namespace
}  // namespace engine
