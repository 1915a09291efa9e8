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
#include "engine/PlayerPrefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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

TEST_F(PlayerPrefsFailureLinesTest, AReadOnlyFileIsCalledReadOnlyAndNothingMore) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("kept", 7);
    PlayerPrefs::Close();
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    // The store is opened by a thread whose file access is that of an ordinary user, so the
    // permissions hold even for the administrator; only that thread's credentials change.
    bool opened = true, readable = false;
    std::thread user([&] {
        if (::geteuid() == 0) ::syscall(SYS_setfsuid, 65534);
        // open() checks with the thread's file-system identity (access() would use the real one).
        const int reading = ::open(file_.c_str(), O_RDONLY);
        const int writing = ::open(file_.c_str(), O_RDWR);
        readable = reading >= 0 && writing < 0;
        if (reading >= 0) ::close(reading);
        if (writing >= 0) ::close(writing);
        if (readable) opened = PlayerPrefs::Open(file_);
    });
    user.join();
    if (!readable) GTEST_SKIP() << "the file cannot be made read-only for this process";
    EXPECT_FALSE(opened);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(": it is read-only; the file is left as it is"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("not an error"), std::string::npos) << errors[0];
}

TEST_F(PlayerPrefsFailureLinesTest, AFileThatIsNoDatabaseIsCalledSo) {
    {
        std::FILE* f = std::fopen(file_.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string text(8192, 'n');
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    EXPECT_FALSE(PlayerPrefs::Open(file_));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(": it is not a settings database (file is not a database)"), std::string::npos)
        << errors[0];
}

}  // namespace
}  // namespace engine
