// The log upload against a real FTP server on loopback (Debian's pyftpdlib).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "enums/SystemEnums.h"
#include "diagnostics/DiagnosticsSettings.h"
#include "diagnostics/FtpPeer.h"
#include "devtools/ScreenLog.h"
#include "devtools/TOVFtp.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "support/CFuncStateFixture.h"

namespace log_upload_test {

namespace {

namespace fs = std::filesystem;

// The server and the client share this login, and the tests also search the logs for the password.
constexpr const char* kUser = "tester";
constexpr const char* kPassword = "s3cret-pass";

// Reads bytes unchanged. A file that cannot be opened gives an empty text, so callers check that
// it exists where the difference matters.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any earlier content; the stream closes on return, so the file is complete for the next
// call.
void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class LogUploadTest : public CFuncStateFixture {
protected:
    // The skip returns from this function only, before serverRoot_ is set, so a derived SetUp has
    // to ask IsSkipped() before it goes on. The three folders are made up front as targets for the
    // uploads. The settings are shared by all tests and so are reset here and again in TearDown.
    void SetUp() override {
        CFuncStateFixture::SetUp();
        if (!FtpPeer::Available())
            GTEST_SKIP() << "no FTP server: install the Debian package python3-pyftpdlib (scripts/setup)";
        serverRoot_ = dataFolder() / "ftp-root";
        fs::create_directories(serverRoot_ / "wexa/log/alpha");
        fs::create_directories(serverRoot_ / "wexa/log/real");
        fs::create_directories(serverRoot_ / "wexa/log/dev");
        DiagnosticsSettings::ResetForTests();
    }
    void TearDown() override {
        // The server goes first, so that it no longer serves a folder below dataFolder() when the
        // base tears down. After a skip there is no peer, and the reset does nothing.
        peer_.reset();
        DiagnosticsSettings::ResetForTests();
        CFuncStateFixture::TearDown();
    }

    // Replaces a running server, if there is one. A failed start is recorded as fatal but leaves
    // only this helper, so the caller continues.
    void StartServer(std::string mode = "normal") {
        peer_.emplace(serverRoot_, kUser, kPassword, std::move(mode));
        ASSERT_TRUE(peer_->started()) << "the FTP server did not start";
    }

    // Needs StartServer first, because the address is read from the running peer. After a restart
    // it must be called again.
    void UseServer(std::string password = kPassword) {
        DiagnosticsSettings& s = DiagnosticsSettings::Get();
        s.logServerHost = peer_->Url();
        s.logServerUser = kUser;
        s.logServerPassword = std::move(password);
    }

    // Turns both debug flags on, without which the upload is refused. The caller destroys the
    // object when it needs another option later in the same test.
    TovGameOption* Option(EUtil::ServerType type) {
        auto* option = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
        option->isDebug = true;
        option->debugLog = true;
        option->sType = type;
        return option;
    }

    // Runs frames until the upload has reported; the worker needs real time for the transfer.
    std::optional<bool> Upload(ScreenLog* capture, fs::path* written = nullptr) {
        // Empty means that nothing has been reported, so a timeout returns neither true nor false
        // and fails a comparison with either.
        std::optional<bool> result;
        fs::path path = capture->SaveFile([&](bool ok) { result = ok; });
        if (written) *written = path;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // A refusal that is reported inside SaveFile ends the wait before the first frame.
        // Otherwise each round runs a frame and then sleeps, up to 30 seconds in all.
        while (!result && std::chrono::steady_clock::now() < until) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return result;
    }

    // Counts over everything logged since the last ClearLogs, so tests that expect an exact number
    // clear first.
    int LogsContaining(std::string_view part) const {
        int n = 0;
        for (const auto& m : logs())
            if (m.condition.find(part) != std::string::npos) ++n;
        return n;
    }

    fs::path serverRoot_;
    std::optional<FtpPeer> peer_;
};

TEST_F(LogUploadTest, TheSavedLogArrivesInTheFolderOfTheServerType) {
    StartServer();
    UseServer();
    struct Case {
        EUtil::ServerType type;
        const char* folder;
    };
    for (const Case& c :
         {Case{EUtil::ServerType::gDevelop, "wexa/log/alpha"},
          Case{EUtil::ServerType::gLocal, "wexa/log/real"}, Case{EUtil::ServerType::gDq, "wexa/log/dev"}}) {
        SCOPED_TRACE(c.folder);
        // The success line is expected exactly once per pass, so the lines of the previous pass
        // must go.
        ClearLogs();
        TovGameOption* option = Option(c.type);
        CFunc::PlayerObjectIDSource = [] { return int64_t{42}; };
        auto* capture = engine::GameObject::Create("Managers")->AddComponent<ScreenLog>();
        // The folder name in the message ties the arrived file to this pass.
        engine::EngineLog::Write(engine::LogType::Warning, std::string("captured for ") + c.folder);
        fs::path local;
        ASSERT_EQ(Upload(capture, &local), std::optional<bool>(true));
        // The upload keeps the local file name, so the remote path is the type's folder plus that
        // name.
        const fs::path arrived = serverRoot_ / c.folder / local.filename();
        ASSERT_TRUE(fs::exists(arrived)) << arrived;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(local.filename().string().rfind("42_", 0), 0u);
        EXPECT_EQ(ReadFile(arrived), ReadFile(local));
        EXPECT_NE(ReadFile(arrived).find(std::string("[Warning]:captured for ") + c.folder),
                  std::string::npos);
        EXPECT_EQ(LogsContaining("upload Success !!  FileName : " + local.string()), 1);
        EXPECT_EQ(LogsContaining(kPassword), 0);  // the login never reaches a log
        // Both objects go before the next pass, so that its own ScreenLog and option are the only
        // ones from this loop.
        engine::Object::DestroyImmediate(capture->gameObject());
        engine::Object::DestroyImmediate(option->gameObject());
    }
}

TEST_F(LogUploadTest, ARefusedLoginOrADroppedConnectionReportsFailureAndTheGameGoesOn) {
    for (const char* mode : {"wrong-password", "drop"}) {
        SCOPED_TRACE(mode);
        // Each pass breaks one thing: first a normal server gets a wrong password, then a right
        // password meets a server in drop mode.
        const bool drop = std::string(mode) == "drop";
        StartServer(drop ? "drop" : "normal");
        UseServer(drop ? kPassword : "not-the-password");
        TovGameOption* option = Option(EUtil::ServerType::gDevelop);
        auto* capture = engine::GameObject::Create("Managers")->AddComponent<ScreenLog>();
        ClearLogs();
        // The failure has to be reported; running into the time limit would give an empty result
        // and fail here.
        EXPECT_EQ(Upload(capture), std::optional<bool>(false));
        EXPECT_EQ(LogsContaining("upload Success"), 0);
        EXPECT_GE(LogsContaining("TOVFtp upload failed"), 1);
        EXPECT_EQ(LogsContaining("not-the-password"), 0);
        Frame();  // frames go on
        engine::Object::DestroyImmediate(capture->gameObject());
        engine::Object::DestroyImmediate(option->gameObject());
        peer_.reset();
    }
}

TEST_F(LogUploadTest, TheUploadIsRefusedWithoutDebuggingOrALogServer) {
    // No server is started and the settings are fresh, so both refusals come from local checks.
    // Debugging is asked for first; once the option exists, the same capture gets as far as the
    // missing log server.
    auto* capture = engine::GameObject::Create("Managers")->AddComponent<ScreenLog>();
    EXPECT_EQ(Upload(capture), std::optional<bool>(false));
    EXPECT_EQ(LogsContaining("only with debugging on"), 1);
    Option(EUtil::ServerType::gDevelop);
    EXPECT_EQ(Upload(capture), std::optional<bool>(false));
    EXPECT_EQ(LogsContaining("no log server is set"), 1);
}

class TOVFtpTest : public LogUploadTest {
protected:
    void SetUp() override {
        LogUploadTest::SetUp();
        // A skip in the base SetUp does not stop this one, and without a server program
        // StartServer would fail the test instead of skipping it.
        if (IsSkipped()) return;
        StartServer();
    }
    // Reads the address from the peer, so a server must be running.
    TOVFtp Client() { return TOVFtp(peer_->Url(), kUser, kPassword); }
};

TEST_F(TOVFtpTest, ListsEndWithAnEmptyPartAndAnEmptyFolderGivesOneEmptyText) {
    fs::create_directories(serverRoot_ / "two");
    fs::create_directories(serverRoot_ / "none");
    WriteFile(serverRoot_ / "two/a", "1");
    WriteFile(serverRoot_ / "two/b", "22");
    TOVFtp ftp = Client();
    std::vector<std::string> names = ftp.directoryListSimple("two");
    // The last element is left out of the sort because an empty text would move to the front. The
    // others are sorted so that the server's order does not matter.
    std::sort(names.begin(), names.end() - 1);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", ""}));
    // An empty folder and a missing one return the same value; only the logged error tells them
    // apart.
    EXPECT_EQ(ftp.directoryListSimple("none"), std::vector<std::string>{""});
    const std::vector<std::string> detailed = ftp.directoryListDetailed("two");
    ASSERT_EQ(detailed.size(), 3u);
    // A detailed line holds more than the name, so just the name with a space before it is looked
    // for.
    EXPECT_NE(detailed[0].find(" a"), std::string::npos);
    EXPECT_EQ(detailed.back(), "");
    // A folder that is not there: logged, one empty text.
    EXPECT_EQ(ftp.directoryListSimple("missing"), std::vector<std::string>{""});
    EXPECT_GE(CountLogs(engine::LogType::Error, "TOVFtp directoryListSimple failed"), 1);
}

TEST_F(TOVFtpTest, FileOperationsReachTheServer) {
    TOVFtp ftp = Client();
    const fs::path local = dataFolder() / "local.txt";
    // 5000 bytes plus "end" make the 5003 that getFileSize later returns as text. The different
    // tail shows up a transfer that loses its last part.
    WriteFile(local, std::string(5000, 'x') + "end");  // more than two chunks

    ASSERT_TRUE(ftp.createDirectory("made"));
    EXPECT_TRUE(fs::is_directory(serverRoot_ / "made"));
    // The space in the remote name must survive every command that carries the path.
    ASSERT_TRUE(ftp.upload("made/file one.txt", local));
    EXPECT_EQ(ReadFile(serverRoot_ / "made/file one.txt"), ReadFile(local));
    EXPECT_EQ(ftp.getFileSize("made/file one.txt"), "5003");
    // The value depends on when the file arrived, so only its length is checked.
    EXPECT_EQ(ftp.getFileCreatedDateTime("made/file one.txt").size(), 14u);

    ASSERT_TRUE(ftp.rename("made/file one.txt", "made/renamed.txt"));
    EXPECT_TRUE(fs::exists(serverRoot_ / "made/renamed.txt"));
    const fs::path back = dataFolder() / "back.txt";
    ASSERT_TRUE(ftp.download("made/renamed.txt", back));
    EXPECT_EQ(ReadFile(back), ReadFile(local));
    ASSERT_TRUE(ftp.deleteFile("made/renamed.txt"));
    EXPECT_FALSE(fs::exists(serverRoot_ / "made/renamed.txt"));

    // Failures are logged values; a refused RETR leaves no local file.
    EXPECT_FALSE(ftp.download("made/absent.txt", dataFolder() / "absent.txt"));
    EXPECT_FALSE(fs::exists(dataFolder() / "absent.txt"));
    // A failed size query gives an empty text, which stays distinct from the "0" of an empty file.
    EXPECT_EQ(ftp.getFileSize("made/absent.txt"), "");
    EXPECT_FALSE(ftp.deleteFile("made/absent.txt"));
    EXPECT_FALSE(ftp.upload("made/x.txt", dataFolder() / "no-such-local-file"));
}

TEST_F(TOVFtpTest, APathWithALineBreakIsRefusedBeforeAnyCommandIsSent) {
    TOVFtp ftp = Client();
    // FTP ends a command at the line break, so the rest of such a path would be read as a command
    // of its own.
    EXPECT_FALSE(ftp.deleteFile("a.txt\r\nRMD wexa"));
    EXPECT_FALSE(ftp.createDirectory("x\nDELE y"));
    EXPECT_EQ(ftp.getFileSize("a\r\nb"), "");
    EXPECT_TRUE(fs::is_directory(serverRoot_ / "wexa"));
    // One error for each of the three calls; the second has a bare line feed, which is enough to
    // be refused.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "control character"), 3);
}

}  // namespace

}  // namespace log_upload_test
