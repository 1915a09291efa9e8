#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/LoopStamp.h"
#include "engine/NamedCalls.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

class RuntimeTickTest : public EngineTest {};

// ---- changes made during a pass ------------------------------------------------------------

TEST_F(RuntimeTickTest, CallbackRemovingItselfAndAnotherAndAddingOneInOneTick) {
    Trace trace;
    int64_t a = 0, c = 0;
    a = Runtime::AddFrameCallback(FrameStage::Update, [&] {
        trace.push_back("a");
        Runtime::RemoveFrameCallback(a);
        Runtime::RemoveFrameCallback(c);
        Runtime::AddFrameCallback(FrameStage::Update, [&] { trace.push_back("d"); });
    });
    Runtime::AddFrameCallback(FrameStage::Update, [&] { trace.push_back("b"); });
    c = Runtime::AddFrameCallback(FrameStage::Update, [&] { trace.push_back("c"); });
    Frame();
    EXPECT_EQ(trace, (Trace{"a", "b"}));  // c removed before its turn, d waits for the next pass
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (Trace{"b", "d"}));
}

Trace* g_trace = nullptr;

class Named : public MonoBehaviour {
public:
    std::string label;
    Ref<GameObject> victim;
    bool spawn = false;
    void Update() override {
        g_trace->push_back(label);
        if (!spawn) return;
        spawn = false;
        set_enabled(false);
        if (victim) DestroyImmediate(victim.get());
        auto* added = GameObject::Create("Added")->AddComponent<Named>();
        added->label = "added";
    }
};

TEST_F(RuntimeTickTest, BehaviourDisablingItselfDestroyingAnotherAndAddingOneInUpdate) {
    Trace trace;
    g_trace = &trace;
    auto make = [](const char* label) {
        auto* n = GameObject::Create(label)->AddComponent<Named>();
        n->label = label;
        return n;
    };
    Named* first = make("first");
    make("second");
    Named* third = make("third");
    first->victim = third->gameObject();
    first->spawn = true;
    Frame();
    EXPECT_EQ(trace, (Trace{"first", "second"}));
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (Trace{"second", "added"}));
    g_trace = nullptr;
}

class Ticker : public MonoBehaviour {
public:
    int ticks = 0, tocks = 0, extra = 0;
    void Tick() {
        ++ticks;
        CancelInvoke("Tock");  // due in the same frame, after this one
        Invoke("Extra", 0.0f);
    }
    void Tock() { ++tocks; }
    void Extra() { ++extra; }
};
TOV_REGISTER_CALL(Ticker, Tick);
TOV_REGISTER_CALL(Ticker, Tock);
TOV_REGISTER_CALL(Ticker, Extra);

TEST_F(RuntimeTickTest, TimerCancellingAnotherAndAddingOneInItsPass) {
    auto* t = GameObject::Create("T")->AddComponent<Ticker>();
    t->Invoke("Tick", 0.01f);
    t->Invoke("Tock", 0.01f);
    EXPECT_TRUE(t->IsInvoking("Tock"));
    Frame();
    EXPECT_EQ(t->ticks, 1);
    EXPECT_EQ(t->tocks, 0);
    EXPECT_EQ(t->extra, 0);  // added during the pass: runs in the next one
    Frame();
    EXPECT_EQ(t->extra, 1);
    EXPECT_FALSE(t->IsInvoking());
}

// ---- timed calls -------------------------------------------------------------------------

class Metronome : public MonoBehaviour {
public:
    int beats = 0;
    void Beat() { ++beats; }
};
TOV_REGISTER_CALL(Metronome, Beat);

TEST_F(RuntimeTickTest, RepeatingCallDoesNotDriftOverAThousandPeriods) {
    auto* m = GameObject::Create("M")->AddComponent<Metronome>();
    m->InvokeRepeating("Beat", 0.1f, 0.1f);
    // Uneven frame steps from 1 ms to 300 ms, adding up to exactly 100 s.
    const int64_t total = 100'000'000;
    int64_t elapsed = 0;
    uint32_t seed = 12345;
    bool checkedBeforeEnd = false;
    while (elapsed < total) {
        seed = seed * 1664525u + 1013904223u;
        int64_t step = 1000 + static_cast<int64_t>(seed % 299'001u);
        if (!checkedBeforeEnd && elapsed + step >= total) {
            // Stop just short of the end: the last period is not due yet.
            step = total - elapsed - 1;
            clock().AdvanceMicros(step);
            Runtime::Tick();
            elapsed += step;
            EXPECT_EQ(m->beats, 999);
            checkedBeforeEnd = true;
            continue;
        }
        step = std::min(step, total - elapsed);
        clock().AdvanceMicros(step);
        Runtime::Tick();
        elapsed += step;
    }
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 100.0);
    EXPECT_EQ(m->beats, 1000);
}

TEST_F(RuntimeTickTest, LongFrameMakesEveryDueCallAndTimeScaleZeroHoldsThem) {
    auto* m = GameObject::Create("M")->AddComponent<Metronome>();
    m->InvokeRepeating("Beat", 0.0f, 0.05f);
    Frame(0.3);  // due at 0, 0.05, ... 0.3
    EXPECT_EQ(m->beats, 7);
    Time::set_timeScale(0.0f);
    RunFrames(10);
    EXPECT_EQ(m->beats, 7);
    Time::set_timeScale(1.0f);
    m->CancelInvoke("Beat");
    RunFrames(10);
    EXPECT_EQ(m->beats, 7);
}

TEST_F(RuntimeTickTest, InvokeOfUnknownOrBadRepeatRateLogsAndSchedulesNothing) {
    auto* m = GameObject::Create("M")->AddComponent<Metronome>();
    m->Invoke("Missing", 0.1f);
    EXPECT_TRUE(
        Logged(LogType::Error, "Trying to Invoke method: engine::(anonymous namespace)::Metronome.Missing"));
    m->InvokeRepeating("Beat", 0.0f, 0.0f);
    EXPECT_TRUE(Logged(LogType::Error, "repeat rate"));
    EXPECT_FALSE(m->IsInvoking());
    RunFrames(3);
    EXPECT_EQ(m->beats, 0);
}

TEST_F(RuntimeTickTest, DestroyingTheOwnerCancelsItsTimedCalls) {
    auto* m = GameObject::Create("M")->AddComponent<Metronome>();
    m->InvokeRepeating("Beat", 0.0f, 0.02f);
    Frame();
    EXPECT_EQ(m->beats, 2);  // due at 0 and 0.02
    Object::DestroyImmediate(m->gameObject());
    RunFrames(3);  // would fire on a freed owner if not cancelled (ASan)
}

// ---- errors --------------------------------------------------------------------------------

class Thrower : public MonoBehaviour {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::logic_error("bad state");
    }
};

class Quiet : public MonoBehaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(RuntimeTickTest, ExceptionInUpdateIsLoggedAndTheFrameAndNextFrameGoOn) {
    auto* t = GameObject::Create("Boom")->AddComponent<Thrower>();
    auto* q = GameObject::Create("Calm")->AddComponent<Quiet>();
    Runtime::PostToMainThread([] { throw 42; });
    Frame();
    EXPECT_EQ(t->updates, 1);
    EXPECT_EQ(q->updates, 1);
    EXPECT_EQ(CountLogs(LogType::Exception, "std::logic_error: bad state"), 1);
    EXPECT_EQ(CountLogs(LogType::Exception, "int"), 1);
    Frame();
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(q->updates, 2);
}

// ---- time ------------------------------------------------------------------------------------

class FixedCounter : public MonoBehaviour {
public:
    int steps = 0;
    float fixedDelta = 0;
    bool inFixed = false;
    void FixedUpdate() override {
        ++steps;
        fixedDelta = Time::deltaTime();
        inFixed = Time::inFixedTimeStep();
    }
};

TEST_F(RuntimeTickTest, TimeValuesAndFixedStepsAccumulate) {
    auto* f = GameObject::Create("F")->AddComponent<FixedCounter>();
    Frame(0.05);
    EXPECT_EQ(f->steps, 2);  // 0.02, 0.04
    Frame(0.05);
    EXPECT_EQ(f->steps, 5);  // 0.06, 0.08, 0.10
    EXPECT_FLOAT_EQ(f->fixedDelta, 0.02f);
    EXPECT_TRUE(f->inFixed);
    EXPECT_FALSE(Time::inFixedTimeStep());
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);

    Time::set_timeScale(2.0f);
    Frame(0.05);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.15f);
    EXPECT_EQ(f->steps, 10);

    // A long stall: deltaTime is clamped and fixed steps are bounded.
    Time::set_timeScale(1.0f);
    int before = f->steps;
    Frame(10.0);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 10.0f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 10.15f, 1e-4f);
    EXPECT_EQ(f->steps - before, 16);

    Time::set_timeScale(-1.0f);
    EXPECT_TRUE(Logged(LogType::Error, "timeScale is out of range"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// ---- threads -------------------------------------------------------------------------------

TEST_F(RuntimeTickTest, TasksPostedFromWorkersRunOnTheMainThreadAtTheNextFrame) {
    int ran = 0;
    bool allOnMain = true;
    bool workerIsMain = true;
    std::thread worker([&] {
        workerIsMain = Runtime::IsMainThread();
        for (int i = 0; i < 100; ++i) {
            Runtime::PostToMainThread([&] {
                ++ran;
                allOnMain &= Runtime::IsMainThread();
            });
        }
    });
    worker.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(Runtime::IsMainThread());
    EXPECT_EQ(ran, 0);
    Runtime::PostToMainThread([&] { Runtime::PostToMainThread([&] { ran += 1000; }); });
    Frame();
    EXPECT_EQ(ran, 100);
    EXPECT_TRUE(allOnMain);
    Frame();
    EXPECT_EQ(ran, 1100);  // posted by a task: the frame after
}

// ---- application -----------------------------------------------------------------------------

class AppWatcher : public MonoBehaviour {
public:
    Trace* trace = nullptr;
    int quitAtFrame = 0;
    void Update() override {
        if (Time::frameCount() == quitAtFrame) Application::Quit();
    }
    void OnApplicationPause(bool paused) override { trace->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { trace->push_back("quit"); }
};

TEST_F(RuntimeTickTest, QuitRunsOnApplicationQuitAndEndsTheMainLoop) {
    Trace trace;
    auto* w = GameObject::Create("W")->AddComponent<AppWatcher>();
    w->trace = &trace;
    w->quitAtFrame = 5;
    auto* idle = GameObject::Create("Idle")->AddComponent<AppWatcher>();
    idle->trace = &trace;
    idle->set_enabled(false);  // disabled behaviours hear it too
    Application::AddQuittingListener([&] { trace.push_back("listener"); });
    Application::set_targetFrameRate(50);
    Runtime::RunUntil({});
    EXPECT_TRUE(Runtime::hasQuit());
    EXPECT_EQ(Time::frameCount(), 5);
    EXPECT_EQ(trace, (Trace{"quit", "quit", "listener"}));
    // Paced at 50 frames per second on the manual clock: the 5th frame began at 0.08 s.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.08f, 1e-6f);
}

TEST_F(RuntimeTickTest, MainLoopRunsForFramesAtTheDefaultRate) {
    Runtime::RunForFrames(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.1f, 1e-5f);  // 30 per second by default
    Application::set_targetFrameRate(50);
    Runtime::RunForSeconds(1.0);
    EXPECT_EQ(Time::frameCount(), 53);
}

class Waker : public MonoBehaviour {
public:
    void Update() override {
        if (Time::frameCount() == 2) Runtime::WakeMainLoop();
        if (Time::frameCount() == 3) Runtime::PostToMainThread([] {});  // the main thread's own: paced
        if (Time::frameCount() == 5) {
            std::thread worker([] { Runtime::PostToMainThread([] { Application::Quit(); }); });
            worker.join();
        }
    }
};

TEST_F(RuntimeTickTest, AWakeAfterTheDrainStartsTheNextFrameAtOnceAndOneBeforeItIsTaken) {
    std::vector<float> starts;
    Runtime::SetInputHook([&] {
        starts.push_back(Time::realtimeSinceStartup());
        if (Time::frameCount() == 4) Runtime::WakeMainLoop();  // before this frame's drain
    });
    GameObject::Create("W")->AddComponent<Waker>();
    Application::set_targetFrameRate(50);
    Runtime::RunUntil({});
    // Frame 3 follows frame 2's wake without the 20 ms wait; frame 3's own post waits for the
    // paced frame 4; frame 4's wake was taken by frame 4; the task a worker posts in frame 5
    // starts frame 6 at once and runs there.
    ASSERT_EQ(starts.size(), 6u);
    const std::vector<float> expected{0.0f, 0.02f, 0.02f, 0.04f, 0.06f, 0.06f};
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], expected[i], 1e-6f) << "frame " << i + 1;
    EXPECT_EQ(Time::frameCount(), 6);
}

// What arrives for the drains from another thread (a burst, here) is handed to them on the main
// thread between frames, once per wake, with no frame of its own: the frames keep their pace, and
// the loop's done is asked after each drain.
TEST_F(RuntimeTickTest, ArrivalsAreDrainedBetweenFramesWithoutAFrameOfTheirOwn) {
    struct Drained {
        int32_t afterFrame;
        bool inFrame;
        bool mainThread;
    };
    std::vector<Drained> drained;
    const int64_t id = Runtime::AddArrivalDrain(
        [&] { drained.push_back({Time::frameCount(), Runtime::inFrame(), Runtime::IsMainThread()}); });
    std::vector<float> starts;
    Runtime::SetInputHook([&] { starts.push_back(Time::realtimeSinceStartup()); });
    Runtime::AddFrameCallback(FrameStage::Update, [] {
        if (Time::frameCount() < 2) return;
        std::thread worker([] {
            for (int i = 0; i < 5; ++i) Runtime::WakeForArrival();
        });
        worker.join();
    });
    Application::set_targetFrameRate(50);
    Runtime::RunUntil([&] { return drained.size() >= 2; });
    ASSERT_EQ(drained.size(), 2u);
    for (size_t i = 0; i < drained.size(); ++i) {
        EXPECT_EQ(drained[i].afterFrame, static_cast<int32_t>(i) + 2);
        EXPECT_FALSE(drained[i].inFrame);
        EXPECT_TRUE(drained[i].mainThread);
    }
    // The loop ended right after the second drain; the frames kept their 20 ms.
    ASSERT_EQ(starts.size(), 3u);
    const std::vector<float> expected{0.0f, 0.02f, 0.04f};
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], expected[i], 1e-6f) << "frame " << i + 1;
    // A removed drain is not run again.
    Runtime::RemoveArrivalDrain(id);
    Runtime::WakeForArrival();
    Runtime::RunForFrames(2);
    EXPECT_EQ(drained.size(), 2u);
}

// On the real clock, a socket whose data its reader hands over as arrivals (the game server's)
// is watched by the paced wait: the arrival it brings is drained between frames, and data that
// brings none (a ping the reader answers itself) starts no frame of its own.
TEST_F(RuntimeTickTest, AWatchedSocketsArrivalIsDrainedBetweenFramesAndItsOtherDataStartsNoFrame) {
    Runtime::Init(std::make_unique<RealClock>());
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    Runtime::WatchArrivals(fds[0]);
    std::vector<int32_t> drainedAfter;
    Runtime::AddArrivalDrain([&] {
        EXPECT_FALSE(Runtime::inFrame());
        drainedAfter.push_back(Time::frameCount());
    });
    std::thread reader([fd = fds[0]] {
        char c = 0;
        while (::read(fd, &c, 1) == 1 && c != 'q') {
            if (c == 'a') Runtime::WakeForArrival();
        }
    });
    auto send = [&](char c) { ASSERT_EQ(::write(fds[1], &c, 1), 1); };
    std::vector<float> starts;
    Runtime::SetInputHook([&] { starts.push_back(Time::realtimeSinceStartup()); });
    Runtime::AddFrameCallback(FrameStage::Update, [&] {
        if (Time::frameCount() == 1) send('p');
        if (Time::frameCount() == 2) send('a');
    });
    Application::set_targetFrameRate(20);
    Runtime::RunUntil([&] { return Time::frameCount() >= 3; });
    send('q');
    reader.join();
    Runtime::UnwatchArrivals(fds[0]);
    ::close(fds[0]);
    ::close(fds[1]);
    EXPECT_EQ(drainedAfter, std::vector<int32_t>{2});
    ASSERT_EQ(starts.size(), 3u);
    // Each frame waited out its 50 ms (a frame the data started would come sooner).
    EXPECT_GE(starts[1] - starts[0], 0.045f);
    EXPECT_GE(starts[2] - starts[1], 0.045f);
}

// Notes the real time at which each of its timed waits and calls ended.
class TimedWaiter : public MonoBehaviour {
public:
    std::vector<float> ends;
    Routine AfterSeconds(double seconds) {
        co_await WaitForSeconds{seconds};
        ends.push_back(Time::realtimeSinceStartup());
    }
    Routine AfterRealtime(double seconds) {
        co_await WaitForSecondsRealtime{seconds};
        ends.push_back(Time::realtimeSinceStartup());
    }
    Routine ShortWaitsInALoop(int count) {
        for (int i = 0; i < count; ++i) {
            co_await WaitForSeconds{0.0001};
            ends.push_back(Time::realtimeSinceStartup());
        }
    }
    void Beat() { ends.push_back(Time::realtimeSinceStartup()); }
};
TOV_REGISTER_CALL(TimedWaiter, Beat);

// The main loop gives a timed wait or call a frame at its own time instead of the next paced
// frame: at 50 frames a second, twice the speed, a scaled 0.05 s wait ends at 0.025 s and a
// 0.07 s call at 0.035 s, a real-time 0.05 s wait at 0.05 s.
TEST_F(RuntimeTickTest, TimedWaitsAndCallsEndAtTheirOwnTimeNotAtThePacedFrame) {
    auto* w = GameObject::Create("W")->AddComponent<TimedWaiter>();
    Application::set_targetFrameRate(50);
    Time::set_timeScale(2.0f);
    w->StartCoroutine(w->AfterSeconds(0.05));
    w->StartCoroutine(w->AfterRealtime(0.05));
    w->Invoke("Beat", 0.07f);
    Runtime::RunUntil([w] { return w->ends.size() == 3; });
    ASSERT_EQ(w->ends.size(), 3u);
    EXPECT_NEAR(w->ends[0], 0.025f, 1e-6f);
    EXPECT_NEAR(w->ends[1], 0.035f, 1e-6f);
    EXPECT_NEAR(w->ends[2], 0.05f, 1e-6f);
}

// Waits shorter than a frame period keep the frame rate's pace: in a loop each ends at the next
// paced frame (every 20 ms at 50 a second), as at the game's frame rate, and cannot spin the
// loop. A stopped clock (time scale 0) asks for no early frame at all.
TEST_F(RuntimeTickTest, WaitsShorterThanAFramePeriodEndAtThePacedFrames) {
    auto* w = GameObject::Create("W")->AddComponent<TimedWaiter>();
    Application::set_targetFrameRate(50);
    w->StartCoroutine(w->ShortWaitsInALoop(4));
    Runtime::RunUntil([w] { return w->ends.size() == 4; });
    ASSERT_EQ(w->ends.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(w->ends[i], 0.02f * static_cast<float>(i + 1), 1e-6f);

    Time::set_timeScale(0.0f);
    w->StartCoroutine(w->AfterSeconds(0.05));
    const int32_t frame = Time::frameCount();
    const float start = Time::realtimeSinceStartup();
    Runtime::RunUntil([frame] { return Time::frameCount() == frame + 3; });
    EXPECT_EQ(w->ends.size(), 4u);
    EXPECT_NEAR(Time::realtimeSinceStartup() - start, 0.06f, 1e-6f) << "paced frames only";
}

class StartNoter : public MonoBehaviour {
public:
    static inline std::vector<int32_t>* startFrames = nullptr;
    void Start() override {
        if (startFrames) startFrames->push_back(Time::frameCount());
    }
};

// A scene load with nothing to wait for runs on without a frame period: the load is carried out
// at the start of the next frame, which begins at once, and so does the frame after it, which
// starts what the scene made. A load held back by its caller (activation not allowed) reaches
// 0.9 at once and then waits in paced frames.
TEST_F(RuntimeTickTest, ASceneLoadGoesOnWithoutWaitingAFramePeriod) {
    std::vector<int32_t> startFrames;
    StartNoter::startFrames = &startFrames;
    SceneManager::RegisterScene("Test/Quick", [] { GameObject::Create("Made")->AddComponent<StartNoter>(); });
    Application::set_targetFrameRate(50);
    std::vector<float> frameStarts;
    std::shared_ptr<AsyncOperation> load;
    Runtime::SetInputHook([&] {
        frameStarts.push_back(Time::realtimeSinceStartup());
        if (Time::frameCount() == 2) load = SceneManager::LoadSceneAsync("Test/Quick");
    });
    Runtime::RunForFrames(5);
    StartNoter::startFrames = nullptr;
    ASSERT_TRUE(load && load->isDone());
    EXPECT_EQ(startFrames, (std::vector<int32_t>{3}));
    // Frame 2 asks (in its input step, after this frame's loads), frame 3 loads and starts.
    const std::vector<float> expected{0.0f, 0.02f, 0.02f, 0.02f, 0.04f};
    ASSERT_EQ(frameStarts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(frameStarts[i], expected[i], 1e-6f) << "frame " << i + 1;

    frameStarts.clear();
    std::shared_ptr<AsyncOperation> held = SceneManager::LoadSceneAsync("Test/Quick");
    held->set_allowSceneActivation(false);
    Runtime::RunForFrames(3);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_FALSE(held->isDone());
    ASSERT_EQ(frameStarts.size(), 3u);
    EXPECT_NEAR(frameStarts[2] - frameStarts[1], 0.02f, 1e-6f) << "a held load waits in paced frames";
}

class EndOfFrameMark : public MonoBehaviour {
public:
    Trace* trace = nullptr;
    Routine Mark() {
        co_await WaitForEndOfFrame{};
        trace->push_back("end of frame");
    }
};

// A frame-end check sees the frame whole (its late updates, end-of-frame routines and
// destructions done), and the loop's look between frames meets the game it saw: no engine work
// counted between them.
TEST_F(RuntimeTickTest, AFrameEndCheckRunsAfterTheFramesLastStepAndNothingRunsBeforeTheLoopsLook) {
    Trace trace;
    Ref<GameObject> doomed(GameObject::Create("Doomed"));
    Runtime::AddFrameCallback(FrameStage::Update, [&] {
        if (doomed) Object::Destroy(doomed.get());
    });
    Runtime::AddFrameCallback(FrameStage::LateUpdate, [&] { trace.push_back("late update"); });
    auto* mark = GameObject::Create("Mark")->AddComponent<EndOfFrameMark>();
    mark->trace = &trace;
    mark->StartCoroutine(mark->Mark());
    uint64_t seen = 0;
    const int64_t id = detail::AddFrameEndCheck([&] {
        trace.push_back(doomed ? "check, the object not yet destroyed" : "check");
        seen = detail::workGeneration;
    });
    int looks = 0;
    bool same = false;
    Runtime::RunUntil([&] {
        if (looks > 0) same = detail::workGeneration == seen;
        return looks++ == 1;
    });
    EXPECT_EQ(trace, (Trace{"late update", "end of frame", "check"}));
    EXPECT_TRUE(same);
    detail::RemoveFrameEndCheck(id);
    Frame();
    EXPECT_EQ(trace.back(), "late update");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "check"), 1);
}

TEST_F(RuntimeTickTest, PauseIsBroadcastOnlyWhenItChanges) {
    Trace trace;
    GameObject::Create("W")->AddComponent<AppWatcher>()->trace = &trace;
    std::vector<bool> heard;
    Application::AddPauseListener([&](bool p) { heard.push_back(p); });
    Runtime::SetPaused(true);
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    EXPECT_EQ(trace, (Trace{"pause", "resume"}));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Application::isPaused());
}

}  // namespace
}  // namespace engine
