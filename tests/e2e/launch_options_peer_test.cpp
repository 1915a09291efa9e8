// The client executable refuses a command line it cannot take, before anything starts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ClientProcess.h"

namespace launch_options_peer_test {

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

TEST(LaunchOptionsTest, ABadOptionPrintsTheUsageOnStandardErrorAndExitsWithTwo) {
    const fs::path dataDir = fs::temp_directory_path() / ("tov-options-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    // 5,000 characters in names of 99.
    std::string longPath;
    while (longPath.size() < 5000) longPath += "/" + std::string(99, 'p');
    const std::vector<std::vector<std::string>> cases = {
        {"--seconds", "-1"},
        {"--seconds", "abc"},
        {"--frames", "abc"},
        {"--server-type", "overflow"},
        {"--local-servers", "ftp://x"},
        {"--local-servers", ""},
        {"--no-such-option"},
        {"--help", "--frames"},
        {"--screenshot", "/dev/null"},
        {"--user-id", ""},
        {"--local-servers", "http://127.0.0.1:99999/"},
        // Names and paths longer than the system takes.
        {"--data-dir", (fs::temp_directory_path() / std::string(300, 'n')).string()},
        {"--screenshot", longPath},
        {"--screenshot", std::string(5000, 'p')},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        // Standard output goes away, so what is read is standard error alone.
        std::string line = "exec " + Quoted(TOV_CLIENT_PATH) + " --data-dir " + Quoted(dataDir.string());
        for (const auto& a : args) line += " " + Quoted(a);
        line += " 2>&1 >/dev/null";
        ClientProcess client("/bin/sh", {"-c", line});
        ASSERT_TRUE(client.started());
        EXPECT_EQ(client.Wait(std::chrono::seconds(20)), 2);
        const std::string err = client.Output();
        // One line for the one problem.
        size_t lines = 0;
        for (size_t at = err.find("client: "); at != std::string::npos; at = err.find("client: ", at + 1)) ++lines;
        EXPECT_EQ(lines, 1u) << err;
        EXPECT_NE(err.find("usage: client [options]"), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(dataDir)) << "the settings store was opened";
    }
}

}  // namespace

}  // namespace launch_options_peer_test
