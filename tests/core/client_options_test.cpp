// The client's command line: what it takes, and what makes it refuse to run.
#include <gtest/gtest.h>

#include "core/ClientOptions.h"

namespace client_options_test {

namespace {

TEST(ClientOptionsTest, WellFormedOptionsAreTaken) {
    std::vector<std::string> problems;
    const ClientOptions o =
        ClientOptions::Parse({"--headless", "--seconds", "2.5", "--frames", "0", "--local-servers",
                              "http://127.0.0.1:4000/", "--script", "guest-login", "--data-dir", "/tmp/x",
                              "--server-type", "-3", "--debug-log", "--user-id", ""},
                             problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.localServers, "http://127.0.0.1:4000/");
    EXPECT_EQ(o.script, "guest-login");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.launch.serverType, -3);
    EXPECT_EQ(o.launch.debugLog, 1);
    EXPECT_TRUE(o.launch.present);
    EXPECT_TRUE(o.headless);
    EXPECT_FALSE(o.window);
    EXPECT_TRUE(o.screenshotDir.empty());
}

TEST(ClientOptionsTest, TheWindowAndScreenshotsAreChosenOnTheCommandLine) {
    std::vector<std::string> problems;
    ClientOptions o = ClientOptions::Parse({"--window", "--screenshot", "/tmp/shots"}, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(o.window);
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.screenshotDir, "/tmp/shots");
    // The later of the two modes holds.
    o = ClientOptions::Parse({"--window", "--headless"}, problems);
    EXPECT_FALSE(o.window);
    EXPECT_TRUE(o.headless);
}

TEST(ClientOptionsTest, EachMalformedOrUnknownOptionIsOneProblem) {
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"--seconds", "-1"}, "--seconds takes a number of seconds, not '-1'"},
        {{"--seconds", "abc"}, "--seconds takes a number of seconds, not 'abc'"},
        {{"--seconds", "nan"}, "--seconds takes a number of seconds, not 'nan'"},
        {{"--seconds", "1e999"}, "--seconds takes a number of seconds, not '1e999'"},
        {{"--seconds", "5s"}, "--seconds takes a number of seconds, not '5s'"},
        {{"--frames", "abc"}, "--frames takes a whole number, not 'abc'"},
        {{"--frames", "-1"}, "--frames takes a whole number, not '-1'"},
        {{"--frames", "1.5"}, "--frames takes a whole number, not '1.5'"},
        {{"--server-type", "overflow"}, "--server-type takes a whole number, not 'overflow'"},
        {{"--server-type", "2147483648"}, "--server-type takes a whole number, not '2147483648'"},
        {{"--local-servers", "ftp://x"}, "--local-servers takes an http(s) address, not 'ftp://x'"},
        {{"--local-servers", ""}, "--local-servers takes an http(s) address, not ''"},
        {{"--local-servers", "http://"}, "--local-servers takes an http(s) address, not 'http://'"},
        {{"--data-dir", ""}, "--data-dir takes a folder, not an empty text"},
        {{"--screenshot", ""}, "--screenshot takes a folder, not an empty text"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--script", "walk-away"}, "--script takes a built-in script (guest-login, guest-login-lobby-tutorial, battle-road, battle-road-mouse, daily-road, economy-road, shop-road), not 'walk-away'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"seconds"}, "unknown option 'seconds'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::vector<std::string> problems;
        const ClientOptions o = ClientOptions::Parse(c.args, problems);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], c.problem);
        EXPECT_FALSE(o.seconds);
        EXPECT_FALSE(o.frames);
        EXPECT_TRUE(o.localServers.empty());
    }
}

TEST(ClientOptionsTest, TheUsageErrorNamesEveryProblemThenTheUsage) {
    std::vector<std::string> problems;
    ClientOptions::Parse({"--frames", "abc", "--what"}, problems);
    const std::string text = ClientOptions::UsageError(problems);
    EXPECT_EQ(text.rfind("client: --frames takes a whole number, not 'abc'\nclient: unknown option '--what'\n"
                         "usage: client [options]\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(ClientOptions::kUsageExitCode, 2);
}

}  // namespace

}  // namespace client_options_test
