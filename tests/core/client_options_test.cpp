// The client's command line: what it takes, and what makes it refuse to run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/ClientOptions.h"

namespace client_options_test {

namespace {

// A fresh folder of the test's own below the system's temporary folder.
std::filesystem::path Scratch() {
    // The process id keeps test programs running side by side apart. Within one process the path
    // is the same on every call, and each call empties it, so paths from an earlier call must not
    // be relied on afterwards.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("client_options_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(ClientOptionsTest, WellFormedOptionsAreTaken) {
    // Scratch makes only its own folder, so neither "data" nor "deeper" exists when the options
    // are parsed.
    const std::string data = (Scratch() / "data" / "deeper").string();
    std::vector<std::string> problems;
    // The line mixes options with and without a value. "-3" is accepted as a value because only a
    // leading "--" marks an option, and 0 is a valid frame count.
    const ClientOptions o =
        ClientOptions::Parse({"--headless", "--seconds", "2.5", "--frames", "0", "--local-servers",
                              "http://127.0.0.1:4000/", "--script", "guest-login", "--data-dir", data,
                              "--server-type", "-3", "--debug-log", "--user-id", "u1", "--data-version", "7"},
                             problems);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.localServers, "http://127.0.0.1:4000/");
    EXPECT_EQ(o.script, "guest-login");
    EXPECT_EQ(o.dataDir, data);
    // A missing data folder is left for the client to make: the command line makes nothing.
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(o.launch.userId, "u1");
    EXPECT_EQ(o.launch.dataVersion, "7");
    EXPECT_EQ(o.launch.serverType, -3);
    // The option takes no value of its own; giving it reads back as 1.
    EXPECT_EQ(o.launch.debugLog, 1);
    EXPECT_TRUE(o.launch.present);
    EXPECT_TRUE(o.headless);
    EXPECT_FALSE(o.window);
    EXPECT_TRUE(o.screenshotDir.empty());
}

TEST(ClientOptionsTest, TheWindowAndScreenshotsAreChosenOnTheCommandLine) {
    // The folder is named but not created, and the option is still accepted.
    const std::string shots = (Scratch() / "shots").string();
    std::vector<std::string> problems;
    ClientOptions o = ClientOptions::Parse({"--window", "--screenshot", shots}, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(o.window);
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.screenshotDir, shots);
    // The later of the two modes holds.
    o = ClientOptions::Parse({"--window", "--headless"}, problems);
    EXPECT_FALSE(o.window);
    EXPECT_TRUE(o.headless);
}

TEST(ClientOptionsTest, EachMalformedOrUnknownOptionIsOneProblem) {
    // The argument lists cover text that is no number, a number followed by other text, nan, 1e999
    // (beyond a double), and 2147483648 (one past a 32-bit integer). Addresses fail on the scheme,
    // a missing host, an empty port, or a port such as 0 or 99999.
    const struct {
        std::vector<std::string> args;
        // Compared in full, so wording and quoting are part of the contract. The script message
        // lists the built-in names in order; adding, renaming or moving a script means changing
        // that text as well.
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
        {{"--local-servers", "http://127.0.0.1:99999/"},
         "--local-servers takes an http(s) address, not 'http://127.0.0.1:99999/'"},
        {{"--local-servers", "http://127.0.0.1:0/"},
         "--local-servers takes an http(s) address, not 'http://127.0.0.1:0/'"},
        {{"--local-servers", "http://127.0.0.1:/"},
         "--local-servers takes an http(s) address, not 'http://127.0.0.1:/'"},
        {{"--local-servers", "http://:80/"}, "--local-servers takes an http(s) address, not 'http://:80/'"},
        {{"--user-id", ""}, "--user-id takes a user id, not an empty text"},
        {{"--data-version", ""}, "--data-version takes a data version, not an empty text"},
        // A value never starts with "--": the next option is not taken as a value.
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--user-id", "--debug-log"}, "--user-id needs a value"},
        {{"--data-dir", "/dev/null"}, "--data-dir '/dev/null' names a file, not a folder"},
        {{"--data-dir", ""}, "--data-dir takes a folder, not an empty text"},
        {{"--screenshot", ""}, "--screenshot takes a folder, not an empty text"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--script", "walk-away"},
         "--script takes a built-in script (guest-login, guest-login-lobby-tutorial, battle-road, battle-road-mouse, daily-road, weekly-road, symbol-road, economy-road, tower-road, shop-road, mail-road, hard-road, story-road, event-road, tutorial-road, tutorial-skip-road, tutorial-next-stage-road, tutorial-lobby-road, guild-road, summon-road, unit-list-road, units-road, charstory-road, collection-road, level-up-road, pickup-spell-road, arena-road, nospell-arena-road, premium-arena-road, replay-road, mayhem-arena-road, friendly-room-road, equip-road, mission-road, inventory-road, minigame-road, bond-road, world-raid-road, ranking-road, altar-road, altar-tutorial-road, guild-war-road, mission-mail-road, guild-raid-road, growth-road, colosseum-road, missions-mail-road, console-road, friend-road, options-road, guild-members-road, sweep-road, shop-offers-road, lobby-extras-road, quest-road, dispatch-road, players-day, first-start, returning-start), not 'walk-away'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"seconds"}, "unknown option 'seconds'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::vector<std::string> problems;
        const ClientOptions o = ClientOptions::Parse(c.args, problems);
        // Exactly one problem also shows that an option refused as a value is not reported a
        // second time. The check has to stop the test, because the next line reads the first
        // element.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], c.problem);
        // A refused value must leave no trace in the result, so these fields read as if the option
        // had not been given.
        EXPECT_FALSE(o.seconds);
        EXPECT_FALSE(o.frames);
        EXPECT_TRUE(o.localServers.empty());
    }
}

// Folders the client cannot write into are refused before anything starts. A path below a file
// and the system's own folders bind every user, root too (the tests run as root in CI, where a
// folder's permission bits would not stop anything).
TEST(ClientOptionsTest, FoldersThatCannotHoldFilesAreUsageErrors) {
    const std::filesystem::path dir = Scratch();
    // An ordinary file serves twice: named directly as the folder, and as a parent that cannot
    // hold anything.
    const std::string file = (dir / "plain").string();
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before any parsing.
    std::ofstream(file) << "x";
    // Each of its names is allowed; the whole is not.
    std::string longPath = dir.string();
    while (longPath.size() < 5000) longPath += "/" + std::string(99, 'p');
    // The loop adds 100 characters at a time and may overshoot; trimming makes the length exactly
    // the 5000 that the message quotes.
    longPath.resize(5000);
    const struct {
        std::string option;
        std::string value;
        // Only the beginning of the message after the quoted value. Some endings vary from run to
        // run, since /proc/self leads to a folder named after the process, so those cases stop at
        // "(/proc/".
        std::string problem;
    } cases[] = {
        {"--data-dir", file, "names a file, not a folder"},
        {"--screenshot", file, "names a file, not a folder"},
        {"--data-dir", "/proc/self", "is a system folder (/proc/"},
        {"--data-dir", "/dev", "is a system folder (/dev)"},
        {"--data-dir", file + "/below/deeper", "lies below a file (" + file + ")"},
        {"--screenshot", "/proc/self/shots", "lies in a system folder (/proc/"},
        {"--data-dir", (dir / std::string(300, 'n')).string(),
         "has a name of 300 characters ('" + std::string(40, 'n') + "…'); the system allows 255"},
        {"--screenshot", (dir / std::string(256, 'n') / "shots").string(), "has a name of 256 characters"},
        {"--data-dir", longPath, "is 5000 characters long; the system allows 4095 for a path"},
        {"--data-dir", "relative/" + std::string(4100, 'r').replace(100, 1, "/"), "has a name of"},
        // Within the system's limits, beyond the settings store's.
        {"--data-dir", (dir / std::string(200, 'a') / std::string(200, 'b') / std::string(100, 'c')).string(),
         "is too long for the settings store: its files there would have paths of"},
    };
    // The name check comes before the length check. The relative path has 9 + 4100 = 4109
    // characters, over the 4095 limit, yet its 3999-character name is what gets reported. The
    // 5000-character path is built from 99-character names and so reaches the length check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option + " " + c.value);
        std::vector<std::string> problems;
        // The valid option placed after the bad one shows that parsing goes on past a problem.
        const ClientOptions o = ClientOptions::Parse({c.option, c.value, "--frames", "1"}, problems);
        ASSERT_EQ(problems.size(), 1u);
        // A long value is shown by its start.
        const std::string shown = c.value.size() > 160 ? c.value.substr(0, 160) + "…" : c.value;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The full message is printed on failure because the rest of it is not
        // compared.
        EXPECT_EQ(problems[0].rfind(c.option + " '" + shown + "' " + c.problem, 0), 0u) << problems[0];
        // A refused folder is not stored for either option, so a caller that ignored the problems
        // would find an empty path.
        EXPECT_TRUE(o.dataDir.empty());
        EXPECT_TRUE(o.screenshotDir.empty());
        EXPECT_EQ(o.frames, 1);  // the rest of the line is still read
    }
    EXPECT_FALSE(std::filesystem::exists(file + "/below"));
}

TEST(ClientOptionsTest, TheUsageErrorNamesEveryProblemThenTheUsage) {
    std::vector<std::string> problems;
    // The returned options are dropped; only the collected problems matter here.
    ClientOptions::Parse({"--frames", "abc", "--what"}, problems);
    const std::string text = ClientOptions::UsageError(problems);
    // Problems appear in command-line order, each on its own line behind "client: ", and the usage
    // text follows them.
    EXPECT_EQ(text.rfind("client: --frames takes a whole number, not 'abc'\nclient: unknown option '--what'\n"
                         "usage: client [options]\n",
                         0),
              0u)
        << text;
    // Scripts that start the client can tell a bad command line by this exit code, so it is pinned
    // as a number.
    EXPECT_EQ(ClientOptions::kUsageExitCode, 2);
}

}  // namespace

}  // namespace client_options_test
