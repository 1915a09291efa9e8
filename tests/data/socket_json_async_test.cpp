/*
 * Starts JSON parses on a two-thread worker pool and checks how each result gets back to the
 * thread that ticks the runtime. A test hands asyncCreate a continuation that captures locals by
 * reference, then ticks so that the continuation can run. The cases cover a plain parse, a vet
 * that changes or rejects the text, and an owner cancelled before the first tick. The runtime is
 * global state, so it is reset on both sides of each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "data/SocketJSONAsync.h"
#include "engine/Runtime.h"

namespace socket_json_async_test {

namespace {

using namespace std::chrono_literals;
using Result = engine::TaskResult<SocketJSONObject::Ptr>;

class SocketJSONAsyncTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::ResetForTests(); }
    void TearDown() override { engine::Runtime::ResetForTests(); }
    // Ticks on the calling thread until done() holds. The ten-second deadline turns a continuation
    // that does not come into a failed assertion instead of an endless loop.
    static void RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine::Runtime::Tick();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done());
    }
    engine::WorkerPool pool{2, "JsonPool"};
};

TEST_F(SocketJSONAsyncTest, TheParsedValueArrivesOnTheMainThreadAndPrintsBack) {
    std::optional<Result> got;
    bool onMain = false;
    ASSERT_TRUE(SocketJSONAsync::asyncCreate(
        R"({"a":1,"b":"x","c":[true,null]})",
        [&](Result r) {
            onMain = engine::Runtime::IsMainThread();
            got = std::move(r);
        },
        {}, {}, pool));
    RunUntil([&] { return got.has_value(); });
    EXPECT_TRUE(onMain);
    ASSERT_TRUE(got->ok());
    EXPECT_EQ((*got->value)->Print(), R"({"a":1,"b":"x","c":[true,null]})");
}

TEST_F(SocketJSONAsyncTest, TheVetShapesOrFailsTheParse) {
    struct Case {
        const char* text;
        SocketJSONAsync::Vet vet;
        const char* printed;  // null: the task fails with error
        const char* error;
    };
    // The first vet returns a view that starts one character into its input, so "#[1,2]" is parsed
    // as "[1,2]". The second throws, and the exception's text is expected back as the task's
    // error.
    const Case cases[] = {
        {"#[1,2]", [](std::string_view v) { return v.substr(1); }, "[1,2]", ""},
        {"[1,2]", [](std::string_view) -> std::string_view { throw std::runtime_error("not UTF-8"); }, nullptr,
         "not UTF-8"},
        {"", {}, "null", ""},  // an empty text is the NULL value, not a failure
    };
    for (const Case& c : cases) {
        std::optional<Result> got;
        SocketJSONAsync::asyncCreate(c.text, [&](Result r) { got = std::move(r); }, {}, c.vet, pool);
        RunUntil([&] { return got.has_value(); });
        if (c.printed) {
            ASSERT_TRUE(got->ok()) << c.text;
            EXPECT_EQ((*got->value)->Print(), c.printed) << c.text;
        } else {
            EXPECT_FALSE(got->ok()) << c.text;
            EXPECT_EQ(got->error, c.error) << c.text;
        }
    }
}

TEST_F(SocketJSONAsyncTest, ACancelledOwnerNeverSeesTheValue) {
    engine::CancellationSource owner;
    bool continued = false;
    SocketJSONAsync::asyncCreate("[1]", [&](Result) { continued = true; }, owner.token(), {}, pool);
    // Nothing has ticked since the start, so even a parse that is already finished must still be
    // dropped.
    owner.Cancel();
    pool.Shutdown();
    for (int i = 0; i < 20; ++i) engine::Runtime::Tick();
    EXPECT_FALSE(continued);
}

}  // namespace

}  // namespace socket_json_async_test
