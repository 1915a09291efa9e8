// What the settings store says when it cannot use its file: what happened, in its own words.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/device/PlayerPrefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr) return {};
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    std::fclose(f);
    return out;
}

class PlayerPrefsFailureLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetEchoToStdout(false);
        PlayerPrefs::Close();
        std::string pattern = (fs::temp_directory_path() / "prefs_lines_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "prefs.db";
        listener_ = EngineLog::AddListener([this](const LogMessage& m) {
            if (m.type != LogType::Error) return;
            std::lock_guard lock(mutex_);
            errors_.push_back(m.condition);
        });
    }
    void TearDown() override {
        EngineLog::RemoveListener(listener_);
        PlayerPrefs::Close();
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
        EngineLog::SetEchoToStdout(true);
    }
    std::vector<std::string> Errors() {
        std::lock_guard lock(mutex_);
        return errors_;
    }

    fs::path dir_, file_;
    int listener_ = 0;
    std::mutex mutex_;
    std::vector<std::string> errors_;
};

// A store the process may read but not write is read: the settings serve, changes last for the
// run, the file is not touched, and the store says it saves nothing.
TEST_F(PlayerPrefsFailureLinesTest, AReadOnlyStoreIsReadAndSavesNothing) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("kept", 7);
    PlayerPrefs::Close();
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    // The store is opened by a thread whose file access is that of an ordinary user, so the
    // permissions hold even for the administrator; only that thread's credentials change.
    const std::string before = ReadAll(file_);
    bool opened = false, readable = false, refused = false;
    int32_t kept = 0;
    std::thread user([&] {
        if (::geteuid() == 0) ::syscall(SYS_setfsuid, 65534);
        // open() checks with the thread's file-system identity (access() would use the real one).
        const int reading = ::open(file_.c_str(), O_RDONLY);
        const int writing = ::open(file_.c_str(), O_RDWR);
        readable = reading >= 0 && writing < 0;
        if (reading >= 0) ::close(reading);
        if (writing >= 0) ::close(writing);
        if (!readable) return;
        opened = PlayerPrefs::Open(file_);
        kept = PlayerPrefs::GetInt("kept");
        refused = PlayerPrefs::SaveRefused();
        PlayerPrefs::SetInt("kept", 8);
        PlayerPrefs::SetString("new", "only in memory");
        PlayerPrefs::Save();
        PlayerPrefs::Close();
    });
    user.join();
    if (!readable) GTEST_SKIP() << "the file cannot be made read-only for this process";
    EXPECT_TRUE(opened);
    EXPECT_EQ(kept, 7);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(PlayerPrefs::SaveRefused());  // after Close
    EXPECT_EQ(ReadAll(file_), before);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(" is read-only; its settings are read, and changes last for this run only"),
              std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[0].find("not an error"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace engine
