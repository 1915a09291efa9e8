// The development console over real HTTP on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "devtools/Console.h"
#include "diagnostics/ConsoleClient.h"
#include "diagnostics/Debug.h"
#include "diagnostics/DiagnosticsSettings.h"
#include "devtools/IJsonSerializable.h"
#include "devtools/LogServer.h"
#include "devtools/Shell.h"
#include "core/TovGameOption.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/ImmediateGui.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "support/CFuncStateFixture.h"

namespace console_server_test {

namespace {

namespace fs = std::filesystem;

// A port held by the test: a socket listening on 127.0.0.1.
class TakenPort {
public:
    // Binding fails when another socket already listens on the port, and ok() then tells the test
    // that the port is not its own. A failed socket() ends the same way, since bind refuses the
    // descriptor -1.
    explicit TakenPort(int port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ok_ = bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd_, 4) == 0;
    }
    ~TakenPort() { close(fd_); }
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

// The probe closes its socket on return, so the port is free again for the caller. The answer
// holds only for that moment: another process may take the port afterwards.
bool PortFree(int port) {
    TakenPort probe(port);
    return probe.ok();
}

// The first of count consecutive free ports in a high range.
int FreeRange(int count) {
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Bases run from 40000 to 59999, so even the last port of a range of ten, 60008 at most,
        // is a valid port number. The random start keeps test processes running side by side from
        // probing the same ports in the same order.
        const int base = 40000 + static_cast<int>(random() % 20000);
        bool all = true;
        for (int i = 0; i < count && all; ++i) all = PortFree(base + i);
        if (all) return base;
    }
    // No range was found in 200 attempts. Callers compare the result with 0 before they use it as
    // a port.
    return 0;
}

// Gives each test fresh settings, log store and shell, and a small web folder in place of the
// shipped one. A test creates the option object first, then starts a console and talks to it over
// HTTP while frames run.
class ConsoleServerTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        DiagnosticsSettings::ResetForTests();
        Console::ResetForTests();
        Shell::ResetForTests();
        engine::ImmediateGui::ResetForTests();
        web_ = dataFolder() / "content";
        fs::create_directories(web_ / "Logger");
        std::ofstream(web_ / "Logger/index.html") << "<html>console</html>";
        // Lies beside the Logger folder, not in it. The tests search replies for its text,
        // "outside", to notice a file served from beyond the web folder.
        std::ofstream(web_ / "secret.js") << "outside";
        engine::DataPaths::SetStreamingAssetsPath(web_);
    }
    void TearDown() override {
        CFuncStateFixture::TearDown();
        DiagnosticsSettings::ResetForTests();
    }

    // Call this before StartConsole: the server looks at the option when it starts, and with
    // isDebug false it does not listen at all.
    TovGameOption* Option(bool isDebug = true) {
        auto* option = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
        option->isDebug = isDebug;
        option->debugLog = true;
        return option;
    }

    // The port candidate must be set before the component is added, because the server is already
    // listening, or has given up, when AddComponent returns. Callers read Port() straight away,
    // without running a frame.
    LogServer* StartConsole(int basePort) {
        DiagnosticsSettings::Get().consolePortCandidate = basePort;
        return engine::GameObject::Create("LoggerServer")->AddComponent<LogServer>();
    }

    // A console on a free high port.
    LogServer* StartConsole() {
        const int base = FreeRange(1);
        EXPECT_NE(base, 0);
        LogServer* server = StartConsole(base);
        EXPECT_EQ(server->Port(), base);
        return server;
    }

    std::string Url(const LogServer* server, std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(server->Port()) + std::string(path);
    }

    // A request with the run's token, as the console's page sends it.
    ConsoleReply Get(const LogServer* server, std::string_view path, std::string method = "GET",
                     std::vector<std::string> headers = {}) {
        // Added after the caller's own headers, so a test can send a different Host and still
        // carry a valid token.
        headers.push_back("X-Console-Token: " + LogServer::Token());
        return Bare(server, path, std::move(method), std::move(headers));
    }
    // The same without the token.
    ConsoleReply Bare(const LogServer* server, std::string_view path, std::string method = "GET",
                      std::vector<std::string> headers = {}) {
        // Frames keep running during the request, since a route answered on the main thread would
        // otherwise wait until the client times out.
        return ConsoleRequestWhileFraming([] { Frame(); }, Url(server, path), std::move(method),
                                          std::move(headers));
    }

    fs::path web_;
};

TEST_F(ConsoleServerTest, WithThePortsTakenItListensOnTheNextFreeOneAndShowsItsAddress) {
    const int base = FreeRange(3);
    ASSERT_NE(base, 0);
    // Two of the three free ports are held, so the server has to fail on base and base + 1 before
    // it reaches base + 2. Each failure leaves one "Cannot use Port" line and one exception in the
    // log, hence the counts of 2.
    TakenPort first(base), second(base + 1);
    ASSERT_TRUE(first.ok() && second.ok());
    Option();
    LogServer* server = StartConsole(base);
    EXPECT_EQ(server->Port(), base + 2);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Cannot use Port"), 2);
    EXPECT_EQ(CountLogs(engine::LogType::Exception, "Address already in use"), 2);
    EXPECT_TRUE(
        Logged(engine::LogType::Log, "Starting Logger Server on 127.0.0.1:" + std::to_string(base + 2)));

    // The address label is drawn inside a frame, so the list of GUI commands is read only after
    // one has run.
    Frame();
    bool labelled = false;
    for (const auto& c : engine::ImmediateGui::Commands())
        labelled |=
            c.text == "[DevCenter]127.0.0.1:" + std::to_string(base + 2) && c.rect.x == 10 && c.rect.y == 350;
    EXPECT_TRUE(labelled);
    EXPECT_EQ(Get(server, "/console/fetch").status, 200);
}

TEST_F(ConsoleServerTest, TheConsolesOwnPortsFollowTheSameRule) {
    for (int port : {55055, 55056, 55057})
        if (!PortFree(port)) GTEST_SKIP() << "port " << port << " is in use on this machine";
    TakenPort first(55055), second(55056);
    ASSERT_TRUE(first.ok() && second.ok());
    Option();
    // This test sets no candidate of its own, so the server starts from the default port. That is
    // why the ports are fixed numbers here, and why the test is skipped when one of them is in
    // use.
    DiagnosticsSettings::ResetForTests();
    LogServer* server = engine::GameObject::Create("LoggerServer")->AddComponent<LogServer>();
    EXPECT_EQ(server->PortCandidata(), 55055);
    EXPECT_EQ(server->Port(), 55057);
}

TEST_F(ConsoleServerTest, AllTenPortsTakenLeavesNoConsole) {
    const int base = FreeRange(10);
    ASSERT_NE(base, 0);
    // Held by pointer because TakenPort's destructor closes its descriptor: the vector can grow by
    // moving pointers while the sockets stay open.
    std::vector<std::unique_ptr<TakenPort>> taken;
    // Holds base to base + 9, the whole run of ports the server tries. With a tenth port free it
    // would listen there instead of reporting -1.
    for (int i = 0; i < 10; ++i) taken.push_back(std::make_unique<TakenPort>(base + i));
    Option();
    LogServer* server = StartConsole(base);
    EXPECT_EQ(server->Port(), -1);
    EXPECT_FALSE(server->IsListening());
    EXPECT_TRUE(Logged(engine::LogType::Log, "Cannot execute Logger server"));
}

TEST_F(ConsoleServerTest, ThereIsNoConsoleWithoutDebuggingAndOnlyOneWithIt) {
    Option(false);
    LogServer* server = StartConsole(FreeRange(1));
    EXPECT_EQ(server->Port(), -1);
    EXPECT_TRUE(Logged(engine::LogType::Error, "runs only with debugging on"));
    // The server that refused to start is removed, so the next part begins without an earlier
    // console component. The same option object is then switched to debugging.
    engine::Object::DestroyImmediate(server->gameObject());

    TovGameOption::Inst()->isDebug = true;
    LogServer* live = StartConsole();
    // The reference turns false once its object is destroyed. A second console removes the whole
    // game object it was added to, and the first stays the instance.
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
    second->AddComponent<LogServer>();
    EXPECT_FALSE(second);
    EXPECT_EQ(LogServer::Instance(), live);
}

TEST_F(ConsoleServerTest, FetchReturnsTheNewestHundredAndNothingPastTheLastSeen) {
    Option();
    LogServer* server = StartConsole();
    // Starting the server writes log lines of its own. Clearing the store afterwards makes the
    // numbering begin at 1, so of 150 messages the newest hundred are 51 to 150.
    Console::ResetForTests();
    for (int i = 1; i <= 150; ++i) Debug::LogError("message " + std::to_string(i));
    const auto& kept = Console::Instance().Entries();
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.front().uid, 51);
    EXPECT_EQ(kept.back().uid, 150);

    ConsoleReply all = Get(server, "/console/fetch");
    EXPECT_EQ(all.status, 200);
    EXPECT_TRUE(all.HasHeader("Content-Type: application/json"));
    // rfind with position 0 tests only the start of the body. The text is cut just before the
    // time, which differs from run to run.
    EXPECT_EQ(all.body.rfind("[{\"l\":\"[Error] message 51\",\"t\":\"Error\",\"tm\":\"", 0), 0u) << all.body;
    EXPECT_NE(all.body.find(",\"s\":\"\",\"id\":150}]"), std::string::npos);

    // Asking with the newest number, 150, leaves nothing to send and gives an empty array. Asking
    // from 148 must give at least one entry.
    const int32_t newest = Console::Instance().Entries().back().uid;
    EXPECT_EQ(Get(server, "/console/fetch?last=" + std::to_string(newest)).body, "[]");
    ConsoleReply some = Get(server, "/console/fetch?last=" + std::to_string(newest - 2));
    EXPECT_EQ(some.body.rfind("[{", 0), 0u);
    // A last that is no number, or a huge one, counts as 0.
    EXPECT_EQ(Get(server, "/console/fetch?last=abc").body.size() > 2, true);
    // Far more digits than an integer holds: the overflow must not turn into an error reply.
    EXPECT_EQ(Get(server, "/console/fetch?last=" + std::string(5000, '9')).status, 200);
}

TEST(ConsoleJsonTest, MessagesAreEscapedForTheConsolePage) {
    // A carriage return is left out rather than escaped, so "c\rd" comes out as "cd", while the
    // tab, the line feed and the quote get a backslash.
    EXPECT_EQ(JsonString("a\tb\nc\rd\"e").ToJson(),
              "\"a\\tb\\nc"
              "d\\\"e\"");
    EXPECT_EQ(JsonString("back\\slash\b\f").ToJson(), "\"back\\\\slash\\b\\f\"");
    // Other control characters would make the whole fetch unreadable as JSON.
    EXPECT_EQ(JsonString(std::string("x\x01y\x1b", 4)).ToJson(), "\"x\\u0001y\\u001b\"");
    EXPECT_EQ(JsonString("한글").ToJson(), "\"한글\"");
    JsonObject o;
    // Setting a key again does not replace the first value: both pairs are written, in the order
    // they were set. Callers must keep keys unique themselves.
    o.Set("k", 1);
    o.Set("k", std::string("v"));
    JsonArray a;
    EXPECT_EQ(a.ToJson(), "[]");
    a.Add(std::make_shared<JsonObject>(o));
    a.Add(std::make_shared<JsonInt>(-5));
    EXPECT_EQ(a.ToJson(), "[{\"k\":1,\"k\":\"v\"},-5]");
}

TEST_F(ConsoleServerTest, LogTypesSurviveIntoTheStore) {
    Option();
    StartConsole();
    Console::ResetForTests();
    Debug::Log("n", DLogType::NETWORK);
    // A bracketed word that names no log type leaves the line at the plain Log level, and so does
    // a closing bracket with no opening one before it.
    engine::EngineLog::Write(engine::LogType::Log, "[Nope] x");
    engine::EngineLog::Write(engine::LogType::Log, "]odd");
    engine::EngineLog::Write(engine::LogType::Warning, "w");
    engine::EngineLog::Write(engine::LogType::Log, "tab\tlf\ncr\rquote\"");
    const auto& e = Console::Instance().Entries();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].level, DLogType::NETWORK);
    EXPECT_EQ(e[1].level, DLogType::Log);
    EXPECT_EQ(e[2].level, DLogType::Log);
    EXPECT_EQ(e[3].level, DLogType::Warning);
    EXPECT_NE(e[0].json->ToJson().find("\"t\":\"NETWORK\""), std::string::npos);
    // The same escaping as for JsonString, seen through the whole path from the engine's log to
    // the stored entry; the carriage return is gone here too.
    EXPECT_EQ(e[4].json->ToJson().rfind("{\"l\":\"tab\\tlf\\ncrquote\\\"\",\"t\":\"Log\",", 0), 0u);
}

TEST_F(ConsoleServerTest, WebFilesAreServedAndNothingOutsideTheirFolder) {
    Option();
    LogServer* server = StartConsole();
    // The bare root stands for index.html in the Logger folder.
    ConsoleReply index = Get(server, "/");
    EXPECT_EQ(index.status, 200);
    EXPECT_EQ(index.body, "<html>console</html>");
    EXPECT_TRUE(index.HasHeader("Content-Type: text/html"));
    // The same file through the download route comes back as an attachment of raw bytes, so a
    // browser saves it instead of showing it.
    ConsoleReply download = Get(server, "/download/index.html");
    EXPECT_EQ(download.body, "<html>console</html>");
    EXPECT_TRUE(download.HasHeader("Content-Type: application/octet-stream"));
    EXPECT_TRUE(download.HasHeader("Content-disposition: attachment; filename=index.html"));
    EXPECT_EQ(Get(server, "/", "HEAD").status, 200);

    // The ways out of the folder are tried plain, with encoded dots and with an encoded slash,
    // since a check made before decoding would miss the last two. A missing file, an unknown route
    // and a very long name get the same 404.
    for (const std::string& path : std::vector<std::string>{
             "/missing.css", "/%2e%2e/secret.js", "/../secret.js", "/download/..%2Fsecret.js",
             "/unknown/path", "/" + std::string(3000, 'a') + ".js"}) {
        ConsoleReply r = Get(server, path);
        EXPECT_EQ(r.status, 404) << path;
        EXPECT_EQ(r.body.find("outside"), std::string::npos) << path;
    }
    // Running a command is tied to POST. A GET finds no route, and the empty shell output shows
    // that the command did not run.
    ConsoleReply got = Get(server, "/shell/run?command=help");
    EXPECT_EQ(got.status, 404);
    EXPECT_EQ(got.body, "Not Found");
    EXPECT_EQ(Shell::Instance().Output(), "");
}

TEST_F(ConsoleServerTest, TheShippedPageIsServedAtTheRootAndCallsTheConsolesRoutes) {
    // Replaces the small folder made in SetUp with the real content, so a change to the shipped
    // page is tested here.
    engine::DataPaths::SetStreamingAssetsPath(TOV_CONTENT_DIR);
    Option();
    LogServer* server = StartConsole();
    ConsoleReply page = Get(server, "/");
    ASSERT_EQ(page.status, 200);
    EXPECT_TRUE(page.HasHeader("Content-Type: text/html"));
    // One file: on every address a second web file would need the token in its own address.
    EXPECT_EQ(page.body.find("<script src"), std::string::npos);
    EXPECT_EQ(page.body.find("<link"), std::string::npos);
    // The quotes are part of the searched text: each route must stand in the page as a complete
    // string literal, not merely as part of a longer one.
    for (const char* call :
         {"\"/console/fetch\"", "\"/shell/out\"", "\"/shell/run\"", "\"/shell/commandHistory\"",
          "\"/shell/complete\"", "\"X-Console-Token\"", "\"POST\""})
        EXPECT_NE(page.body.find(call), std::string::npos) << call;
    // Log lines are shown as text, never parsed as mark-up.
    EXPECT_EQ(page.body.find("innerHTML"), std::string::npos);
}

TEST_F(ConsoleServerTest, ControlCharactersLinksOutOfTheFolderAndNonFilesAreRefused) {
    std::ofstream(web_ / "Logger/notes.txt") << "notes";
    std::ofstream(web_ / "Logger/page.css") << "body{}";
    // This link leads from inside the web folder back to its parent, so "/up/secret.js" has no
    // ".." in it and still names a file outside. The check has to follow links, not just read the
    // path.
    fs::create_directory_symlink(web_, web_ / "Logger/up");
    fs::create_symlink(web_ / "secret.js", web_ / "Logger/link.js");
    fs::create_symlink(web_ / "Logger/page.css", web_ / "Logger/inside.css");
    fs::create_directory(web_ / "Logger/folder.js");
    // Opening a pipe for reading waits until someone writes to it, so a server that opened this
    // one would hang a thread. Its name ends in .js so that the ending alone does not rule it out.
    ASSERT_EQ(::mkfifo((web_ / "Logger/pipe.js").c_str(), 0600), 0);
    Option();
    LogServer* server = StartConsole();
    const struct {
        const char* path;
        int status;
    } refused[] = {
        {"/notes.txt%00.js", 400},
        {"/download/notes.txt%00.js", 400},
        {"/page.css%0a.js", 400},
        {"/page%01.css", 400},
        {"/link.js", 404},
        {"/up/secret.js", 404},
        {"/folder.js", 404},
        {"/pipe.js", 404},
        {"/download/up/secret.js", 404},
    };
    // Control characters are refused with 400 as a malformed request; the other paths are well
    // formed and get 404. With "%00" a path handled as a C string would end at "notes.txt", so the
    // bodies are searched for that file's text as well.
    for (const auto& c : refused) {
        ConsoleReply r = Get(server, c.path);
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body.find("outside"), std::string::npos) << c.path;
        EXPECT_EQ(r.body.find("notes"), std::string::npos) << c.path;
    }
    // A link that stays inside the folder is served as the file it names.
    EXPECT_EQ(Get(server, "/inside.css").body, "body{}");
    EXPECT_EQ(Get(server, "/page.css").body, "body{}");
}

TEST_F(ConsoleServerTest, TheStartLineSaysWhereTheConsoleListens) {
    Option();
    // Set before the console starts, because the listening address is chosen then.
    DiagnosticsSettings::Get().consoleListenAll = true;
    LogServer* server = StartConsole();
    ASSERT_GT(server->Port(), 0);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Starting Logger Server on " + server->Host() + ":" +
                                                 std::to_string(server->Port()) +
                                                 " (every address, 0.0.0.0)"));
    EXPECT_FALSE(Logged(engine::LogType::Log, "(this device only)"));
}

TEST_F(ConsoleServerTest, ShellRoutesRunOnTheMainThreadAndAFailingHandlerAnswers500) {
    Option();
    LogServer* server = StartConsole();
    // Fills both the output and the history that the next requests read, so it has to come first.
    EXPECT_EQ(Get(server, "/shell/run?command=" + UrlEncode("help"), "POST").status, 200);
    ConsoleReply out = Get(server, "/shell/out");
    EXPECT_TRUE(out.HasHeader("Content-Type: text/plain"));
    EXPECT_EQ(out.body.rfind("> help\nCommands:\n", 0), 0u);
    EXPECT_EQ(Get(server, "/shell/commandHistory?index=0").body, "help");
    // An index past the end of the history, or none at all, gives an empty text and not an error.
    // Only an index that is no number makes the handler fail, further down.
    EXPECT_EQ(Get(server, "/shell/commandHistory?index=7").body, "");
    EXPECT_EQ(Get(server, "/shell/commandHistory").body, "");
    // The completed name ends with a space, so an argument can be typed straight after it.
    EXPECT_EQ(Get(server, "/shell/complete?command=usesp").body, "usespellrt ");

    ConsoleReply bad = Get(server, "/shell/commandHistory?index=abc");
    EXPECT_EQ(bad.status, 500);
    EXPECT_EQ(bad.body, "Fatal error:\nInput string was not in a correct format.");
    EXPECT_TRUE(Logged(engine::LogType::Exception, "Input string was not in a correct format."));
    // The console goes on answering.
    EXPECT_EQ(Get(server, "/shell/commandHistory?index=0").status, 200);

    // A huge command line is just a long line.
    const std::string huge(6000, 'x');
    EXPECT_EQ(Get(server, "/shell/run?command=" + huge, "POST").status, 200);
    EXPECT_NE(Shell::Instance().Output().find("> " + huge), std::string::npos);
    // This runs on the main thread, so no frame can pass while it waits. The 414 therefore comes
    // from the listener thread, before the request reaches a handler.
    EXPECT_EQ(ConsoleGet(Url(server, "/shell/run?command=" + std::string(9000, 'y'))).status, 414);
}

TEST_F(ConsoleServerTest, AMainThreadRouteWaitsForTheNextFrame) {
    Option();
    LogServer* server = StartConsole();
    Shell::Log("hello");
    auto reply = std::async(std::launch::async, [&] {
        return ConsoleGet(Url(server, "/shell/out"), "GET", {"X-Console-Token: " + LogServer::Token()});
    });
    // No frame runs during these 300 ms, so a reply in that time would mean that the handler ran
    // off the main thread.
    EXPECT_NE(reply.wait_for(std::chrono::milliseconds(300)), std::future_status::ready);
    // Shorter than the client's own timeout of 40 seconds. If frames bring no answer, get() below
    // still returns, with an empty body that fails the comparison.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (reply.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < until)
        Frame();
    EXPECT_EQ(reply.get().body, "hello");
}

TEST_F(ConsoleServerTest, PausingStopsListeningAndResumingListensOnTheSamePort) {
    Option();
    LogServer* server = StartConsole();
    const int port = server->Port();
    engine::Runtime::SetPaused(true);
    EXPECT_FALSE(server->IsListening());
    // No frames are needed here: with the listening socket closed the connection is refused at
    // once, and the status stays 0.
    EXPECT_EQ(
        ConsoleGet(Url(server, "/console/fetch"), "GET", {"X-Console-Token: " + LogServer::Token()}).status,
        0);
    engine::Runtime::SetPaused(false);
    EXPECT_EQ(server->Port(), port);
    EXPECT_TRUE(server->IsListening());
    EXPECT_EQ(Get(server, "/console/fetch").status, 200);
}

TEST_F(ConsoleServerTest, ListeningOnEveryAddressNeedsTheRunsToken) {
    Option();
    DiagnosticsSettings::Get().consoleListenAll = true;
    LogServer* server = StartConsole();
    ASSERT_GT(server->Port(), 0);
    // Called without running frames, so the refusal is given before the request is handed to the
    // main thread.
    EXPECT_EQ(ConsoleGet(Url(server, "/console/fetch")).status, 403);
    EXPECT_EQ(ConsoleGet(Url(server, "/console/fetch?token=wrong")).status, 403);
    // The token is accepted in the address as well as in the header. A browser opening the printed
    // address can send it only this way.
    EXPECT_EQ(Bare(server, "/console/fetch?token=" + LogServer::Token()).status, 200);
    EXPECT_EQ(Get(server, "/console/fetch").status, 200);
    // On every address the web files need the token too.
    EXPECT_EQ(Bare(server, "/").status, 403);
    EXPECT_EQ(Get(server, "/").status, 200);
    // The developer reaches it by the device's address.
    EXPECT_EQ(
        Get(server, "/console/fetch", "GET", {"Host: 10.1.2.3:" + std::to_string(server->Port())}).status,
        200);
    // Get sends a valid token here, so it is the host name alone that is refused. A numeric
    // address passes when the console listens on every address, but a foreign name does not.
    EXPECT_EQ(
        Get(server, "/console/fetch", "GET", {"Host: rebound.example:" + std::to_string(server->Port())})
            .status,
        403);
    // The token is printed for the developer, never written to the log.
    for (const auto& m : logs()) EXPECT_EQ(m.condition.find(LogServer::Token()), std::string::npos);
}

// A page of another site in the developer's browser reaches the loopback console by a name of
// its own (DNS rebinding) or asks it by an image or a link: neither reads the log nor runs a
// command.
TEST_F(ConsoleServerTest, ForeignPagesNeitherReadTheLogNorRunCommands) {
    Option();
    // Capturing must begin before the console starts, because the address line is printed during
    // the start.
    testing::internal::CaptureStdout();
    LogServer* server = StartConsole();
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::string port = std::to_string(server->Port());
    // The address line with the token, printed once on standard output, never in the log.
    EXPECT_EQ(printed,
              "Development console: http://127.0.0.1:" + port + "/?token=" + LogServer::Token() + "\n");
    for (const auto& m : logs()) EXPECT_EQ(m.condition.find(LogServer::Token()), std::string::npos);

    const std::string token = "X-Console-Token: " + LogServer::Token();
    // Each refused case differs from a working request in one respect, so a wrong status points at
    // one rule. The page itself is served on loopback without a token, unlike on a console that
    // listens on every address.
    const struct {
        const char* what;
        std::string path;
        std::string method;
        std::vector<std::string> headers;
        long status;
    } cases[] = {
        {"a foreign host name", "/console/fetch", "GET", {token, "Host: rebound.example:" + port}, 403},
        {"the loopback address on another port", "/console/fetch", "GET", {token, "Host: 127.0.0.1:1"}, 403},
        {"a foreign name for the page", "/", "GET", {"Host: rebound.example:" + port}, 403},
        {"any address but loopback", "/console/fetch", "GET", {token, "Host: 10.1.2.3:" + port}, 403},
        {"the log without the token", "/console/fetch", "GET", {}, 403},
        {"the log with a wrong token", "/console/fetch?token=0123", "GET", {}, 403},
        {"the shell output without the token", "/shell/out", "GET", {}, 403},
        {"a command by an image request", "/shell/run?command=help", "GET", {token}, 404},
        {"a command posted without the token", "/shell/run?command=help", "POST", {}, 403},
        {"a command in another case without the token", "/SHELL/Run?command=help", "POST", {}, 403},
        // What the developer's page does.
        {"the page", "/", "GET", {}, 200},
        {"the page by name", "/", "GET", {"Host: localhost:" + port}, 200},
        {"the log with the token", "/console/fetch?token=" + LogServer::Token(), "GET", {}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Bare(server, c.path, c.method, c.headers).status, c.status);
    }
    // None of the refused commands left a trace in the shell. The next request sends the same
    // command with the token, which shows that the refusals did not come from the command itself.
    EXPECT_EQ(Shell::Instance().Output(), "");
    EXPECT_EQ(Bare(server, "/shell/run?command=help", "POST", {token}).status, 200);
    EXPECT_EQ(Shell::Instance().Output().rfind("> help\n", 0), 0u);
}

// Clients that trickle a request in, a header line at a time, each hold a listener thread only
// until the whole-request deadline, and one address gets only a few threads: the console goes on
// answering while they trickle, and cuts every one of them off.
TEST_F(ConsoleServerTest, SlowClientsAreCutOffAndTheConsoleGoesOnAnswering) {
    Option();
    LogServer* server = StartConsole();
    // More than the library's pool has threads, whatever the machine.
    const int count = std::max(14, static_cast<int>(std::thread::hardware_concurrency()) + 2);
    std::vector<int> slow;
    // With 8 hardware threads there are 14 clients, with 32 there are 34. Connecting is enough to
    // occupy the server's queue; nothing is sent yet.
    for (int i = 0; i < count; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(server->Port()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        slow.push_back(fd);
    }
    // Both values are shared between the trickling thread and this one, which is why they are
    // atomic.
    std::atomic<bool> trickling{true};
    std::atomic<int> cutOff{0};
    std::thread trickle([&] {
        std::vector<bool> open(slow.size(), true);
        // Ends after a complete header line but without the blank line that closes the headers, so
        // the server has to go on waiting for the rest.
        const std::string start =
            "GET /console/fetch HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->Port()) +
            "\r\nX-Console-Token: " + LogServer::Token() + "\r\n";
        // MSG_NOSIGNAL matters because the server closes these sockets: a write to a closed one
        // would otherwise raise SIGPIPE and end the test process.
        for (int fd : slow) send(fd, start.data(), start.size(), MSG_NOSIGNAL);
        // A header line every 400 ms for at most 8 s: far past the deadline, never the blank line.
        for (int round = 0; round < 20 && cutOff < count; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            for (size_t i = 0; i < slow.size(); ++i) {
                if (!open[i]) continue;
                const std::string line = "X-Slow: " + std::to_string(round) + "\r\n";
                char reply[256];
                const bool sent = send(slow[i], line.data(), line.size(), MSG_NOSIGNAL) > 0;
                const ssize_t n = recv(slow[i], reply, sizeof reply, MSG_DONTWAIT);
                // A failed send, a read of 0 bytes or a real error means that the server has
                // closed the connection. EAGAIN only says that nothing has arrived yet, and a
                // reply with text in it leaves the socket open until a later round.
                if (!sent || n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                    // Marks the socket as finished so that it is counted once; otherwise cutOff
                    // could reach the count while some clients were still connected.
                    open[i] = false;
                    ++cutOff;
                }
            }
        }
        trickling = false;
    });

    // The developer's page polls the log meanwhile; it is answered while the slow ones trickle.
    bool answeredWhileTrickling = false;
    while (trickling) {
        const ConsoleReply r = Get(server, "/console/fetch");
        if (r.status == 200) {
            // Reads the flag again after the reply, so an answer that arrived only once the
            // trickling was over does not count.
            answeredWhileTrickling = trickling;
            break;
        }
        EXPECT_EQ(r.status, 503);  // every listener thread is busy for now
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    trickle.join();
    // Closed only after the join, because the trickling thread uses these descriptors until it
    // ends.
    for (int fd : slow) close(fd);
    EXPECT_TRUE(answeredWhileTrickling);
    EXPECT_EQ(cutOff, count);
}

// A raw connection to the console on loopback.
int Connect(int port) {
    // The caller owns the returned descriptor and closes it. On failure the socket is already
    // closed and the result is -1.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// On loopback every client has the same address. Slow clients that fill its cap and reconnect as
// soon as they are cut off shut out only other slow ones: a request sent whole is served.
TEST_F(ConsoleServerTest, SlowClientsOnLoopbackDoNotShutOutAWholeRequest) {
    Option();
    LogServer* server = StartConsole();
    const int port = server->Port();
    const std::string start = "GET /console/fetch HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                              "\r\nX-Console-Token: " + LogServer::Token() + "\r\n";
    std::atomic<bool> stop{false};
    std::atomic<int> reconnects{0};
    // Six clients, each sending a header line every 200 ms and never the blank line, reconnecting
    // at once when cut off.
    std::vector<std::thread> slow;
    for (int i = 0; i < 6; ++i) {
        slow.emplace_back([&] {
            while (!stop) {
                const int fd = Connect(port);
                // A client whose connection fails gives up for good instead of retrying in a tight
                // loop.
                if (fd < 0) return;
                bool open = send(fd, start.data(), start.size(), MSG_NOSIGNAL) > 0;
                while (open && !stop) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    char reply[256];
                    const ssize_t n = recv(fd, reply, sizeof reply, MSG_DONTWAIT);
                    // The recv result is taken before this send, so a connection the server has
                    // closed is noticed even when the send still succeeds.
                    open = send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL) > 0 &&
                           !(n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK));
                }
                close(fd);
                // Counts only the connections the server ended, not those closed because the test
                // is stopping.
                if (!stop) ++reconnects;
            }
        });
    }
    // Once the six hold the cap, another slow client is refused...
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int seventh = Connect(port);
    ASSERT_GE(seventh, 0);
    send(seventh, start.data(), start.size(), MSG_NOSIGNAL);
    std::string refused;
    char buffer[512];
    // Reads until the server closes the connection, so the refusal is collected whole even if it
    // arrives in pieces.
    for (ssize_t n; (n = recv(seventh, buffer, sizeof buffer, 0)) > 0;) refused.append(buffer, static_cast<size_t>(n));
    close(seventh);
    EXPECT_EQ(refused.rfind("HTTP/1.1 503", 0), 0u) << refused;
    // ...and whole requests are served, again and again, through the whole-request deadline and
    // the slow clients' reconnection.
    int served = 0;
    // Four seconds leave room for the slow clients to be cut off and to connect again while whole
    // requests go on. A pause of 200 ms between requests keeps the load small.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(4000);
    while (std::chrono::steady_clock::now() < until) {
        const ConsoleReply r = Get(server, "/console/fetch");
        EXPECT_EQ(r.status, 200);
        served += r.status == 200;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // Must be set before the joins, since the slow clients loop until they see it.
    stop = true;
    for (auto& t : slow) t.join();
    EXPECT_GT(served, 5);
    EXPECT_GE(reconnects, 6);  // the slow clients were cut off at the deadline and came back
}

TEST_F(ConsoleServerTest, TheConsoleTemplateMakesAListeningConsoleAndConnectsTheShell) {
    Option();
    DiagnosticsSettings::Get().consolePortCandidate = FreeRange(1);
    // Emptied first, so that a hook found afterwards can only come from the console made by the
    // template.
    TovGameOption::hooks().runShell = {};
    LogServer::RegisterTemplate();
    ASSERT_TRUE(engine::Templates::Has(LogServer::kTemplate));
    engine::GameObject* go = engine::Templates::Instantiate(LogServer::kTemplate);
    ASSERT_NE(go, nullptr);
    LogServer* server = go->GetComponent<LogServer>();
    ASSERT_NE(server, nullptr);
    EXPECT_TRUE(server->IsListening());
    EXPECT_TRUE(server->RegisterLogCallback);

    // Follows a command typed in the options through the hook into the shell, the same place the
    // HTTP route writes to.
    TovGameOption::Inst()->Shellline = "help";
    TovGameOption::Inst()->ShellCom();
    EXPECT_EQ(Shell::Instance().Output().rfind("> help\nCommands:", 0), 0u);
    // The hooks outlive this test's objects, so the one connected here is taken out again.
    TovGameOption::hooks().runShell = {};
}

TEST_F(ConsoleServerTest, MalformedRouteMarksAreLeftOutWithAnError) {
    // Three of the four marks are faulty, each in its own way: an empty pattern, a pattern that
    // does not compile and a missing handler. A faulty mark is logged under its first two names,
    // as in "T.Empty", and does not stop the marks after it from being added.
    auto table = LogServer::MakeRouteTable({
        {"T", "Empty", "", "(GET|HEAD)", true, [](RequestContext&) {}},
        {"T", "Broken", "^/(unclosed$", "(GET|HEAD)", true, [](RequestContext&) {}},
        {"T", "NoHandler", "^/x$", "(GET|HEAD)", true, {}},
        {"T", "Good", "^/good$", "(GET|HEAD)", true,
         [](RequestContext& c) { c.WriteString("ok", "text/plain"); }},
    });
    EXPECT_EQ(table.size(), 3u);  // the good route and the two file routes
    EXPECT_TRUE(Logged(engine::LogType::Error, "Method T.Empty needs a valid route regexp."));
    EXPECT_TRUE(Logged(engine::LogType::Error, "Method T.Broken needs a valid route regexp."));
    EXPECT_TRUE(
        Logged(engine::LogType::Error, "Method T.NoHandler takes the wrong arguments for a console route."));
}

}  // namespace

}  // namespace console_server_test
