#include "engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

class EngineLogTest : public ::testing::Test {
protected:
    void SetUp() override { EngineLog::SetEchoToStdout(false); }
    void TearDown() override {
        for (int h : handles_) EngineLog::RemoveListener(h);
        EngineLog::SetEchoToStdout(true);
    }
    int Listen(EngineLog::Listener listener) {
        int h = EngineLog::AddListener(std::move(listener));
        handles_.push_back(h);
        return h;
    }

    std::vector<int> handles_;
};

TEST_F(EngineLogTest, TypeNames) {
    struct Case {
        LogType type;
        std::string_view name;
    };
    for (const Case& c : {Case{LogType::Error, "Error"}, Case{LogType::Assert, "Assert"},
                          Case{LogType::Warning, "Warning"}, Case{LogType::Log, "Log"},
                          Case{LogType::Exception, "Exception"}, Case{static_cast<LogType>(9), "Unknown"}})
        EXPECT_EQ(LogTypeName(c.type), c.name);
}

TEST_F(EngineLogTest, ListenersGetTextTypeAndTraceButNotContext) {
    std::vector<LogMessage> seen;
    Listen([&](const LogMessage& m) { seen.push_back(m); });
    EngineLog::Write(LogType::Warning, "low memory", "Managers", "at Frame()\n");
    EngineLog::Write(LogType::Log, "");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].condition, "low memory");
    EXPECT_EQ(seen[0].stackTrace, "at Frame()\n");
    EXPECT_EQ(seen[0].type, LogType::Warning);
    EXPECT_EQ(seen[1].condition, "");
    EXPECT_EQ(seen[1].type, LogType::Log);
}

TEST_F(EngineLogTest, StdoutFormAndSwitch) {
    EngineLog::SetEchoToStdout(true);
    ::testing::internal::CaptureStdout();
    EngineLog::Write(LogType::Log, "plain");
    EngineLog::Write(LogType::Error, "broken", "Title");
    EngineLog::Write(LogType::Exception, "thrown", {}, "frame 1\nframe 2");
    EngineLog::SetEchoToStdout(false);
    EngineLog::Write(LogType::Log, "hidden");
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "plain\nError: broken [Title]\nException: thrown\nframe 1\nframe 2\n");
}

TEST_F(EngineLogTest, ThreadsNeverMixLinesOnStdout) {
    EngineLog::SetEchoToStdout(true);
    std::atomic<int> heard{0};
    Listen([&](const LogMessage&) { heard.fetch_add(1); });
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    ::testing::internal::CaptureStdout();
    {
        std::vector<std::jthread> writers;
        for (int t = 0; t < kThreads; ++t)
            writers.emplace_back([t] {
                for (int i = 0; i < kLines; ++i)
                    EngineLog::Write(LogType::Log, "thread " + std::to_string(t) + " line " +
                                                       std::to_string(i) + " " +
                                                       std::string(64, static_cast<char>('a' + t)));
            });
    }
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(heard.load(), kThreads * kLines);
    std::istringstream lines(out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
        ASSERT_EQ(line, "thread " + std::to_string(t) + " line " + std::to_string(i) + " " +
                            std::string(64, static_cast<char>('a' + t)));
    }
    EXPECT_EQ(count, kThreads * kLines);
}

TEST_F(EngineLogTest, ListenerMayRemoveItselfAddAnotherAndWrite) {
    std::vector<std::string> order;
    int self = 0;
    self = Listen([&](const LogMessage& m) {
        order.push_back("self:" + m.condition);
        EngineLog::RemoveListener(self);
        Listen([&](const LogMessage& n) { order.push_back("added:" + n.condition); });
        EngineLog::Write(LogType::Log, "from inside");
    });
    EngineLog::Write(LogType::Log, "first");
    EngineLog::Write(LogType::Log, "second");
    // The added listener sees lines from the next write on, the nested one included.
    EXPECT_EQ(order, (std::vector<std::string>{"self:first", "added:from inside", "added:second"}));
}

TEST_F(EngineLogTest, ListenerThatAlwaysWritesStops) {
    int calls = 0;
    Listen([&](const LogMessage&) {
        ++calls;
        EngineLog::Write(LogType::Log, "again");
    });
    EngineLog::Write(LogType::Log, "start");
    EXPECT_GT(calls, 1);
    EXPECT_LT(calls, 10);
}

TEST_F(EngineLogTest, ThrowingListenerDoesNotStopOthers) {
    int heard = 0;
    Listen([](const LogMessage&) { throw std::runtime_error("listener failed"); });
    Listen([&](const LogMessage&) { ++heard; });
    EXPECT_NO_THROW(EngineLog::Write(LogType::Log, "x"));
    EXPECT_EQ(heard, 1);
}

TEST_F(EngineLogTest, RemovedListenerIsNeverCalledAgain) {
    int heard = 0;
    int h = Listen([&](const LogMessage&) { ++heard; });
    EngineLog::Write(LogType::Log, "a");
    EngineLog::RemoveListener(h);
    EngineLog::RemoveListener(h);      // twice is harmless
    EngineLog::RemoveListener(12345);  // unknown too
    EngineLog::Write(LogType::Log, "b");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(EngineLog::AddListener(nullptr), 0);
}

// The owner of a listener may go as soon as RemoveListener returns, even while another
// thread is inside the listener at that moment.
TEST_F(EngineLogTest, RemoveWaitsForCallsOnOtherThreads) {
    std::atomic<bool> inside{false};
    std::atomic<bool> removerStarted{false};
    std::atomic<bool> removeReturned{false};
    std::atomic<bool> returnedEarly{false};
    int h = EngineLog::AddListener([&](const LogMessage&) {
        inside = true;
        while (!removerStarted) std::this_thread::yield();
        // Give a faulty RemoveListener the chance to return while we are still here.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        if (removeReturned) returnedEarly = true;
    });
    std::jthread writer([] { EngineLog::Write(LogType::Log, "slow"); });
    while (!inside) std::this_thread::yield();
    std::jthread remover([&] {
        removerStarted = true;
        EngineLog::RemoveListener(h);
        removeReturned = true;
    });
    writer.join();
    remover.join();
    EXPECT_TRUE(removeReturned);
    EXPECT_FALSE(returnedEarly);
}

TEST_F(EngineLogTest, BreakAndClearDoNothing) {
    int heard = 0;
    Listen([&](const LogMessage&) { ++heard; });
    EngineLog::Break();
    EngineLog::ClearDeveloperConsole();
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace engine
