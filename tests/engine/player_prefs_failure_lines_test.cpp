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
#include "support/StorageFaults.h"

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

// A folder in the store's place is kept aside as a damaged file is, so a fresh store keeps the
// settings from then on; where it cannot be moved the session runs on memory and says so.
TEST_F(PlayerPrefsFailureLinesTest, AFolderInTheStoresPlaceIsKeptAside) {
    fs::create_directory(file_);
    {
        std::FILE* f = std::fopen((file_ / "inside.txt").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("kept", f);
        std::fclose(f);
    }
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_FALSE(PlayerPrefs::SaveRefused());
    PlayerPrefs::SetInt("Clause", 1);
    PlayerPrefs::Close();
    fs::path aside;
    for (const auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0) aside = e.path();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadAll(aside / "inside.txt"), "kept");
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file_.string() + " is a folder; it is kept as " + aside.string()), std::string::npos)
        << errors[0];
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("Clause"), 1);
    PlayerPrefs::Close();

    // A folder that cannot be renamed (its parent refuses changes) stays as it is.
    fs::remove(file_);
    fs::create_directory(file_);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    bool opened = true, refused = false, renamable = true;
    std::thread user([&] {
        test_storage::ScopedUnprivilegedFiles nobody;
        const std::string probe = (dir_ / "probe").string();
        renamable = ::mkdir(probe.c_str(), 0700) == 0;
        if (renamable) return;
        opened = PlayerPrefs::Open(file_);
        refused = PlayerPrefs::SaveRefused();
        PlayerPrefs::Close();
    });
    user.join();
    if (renamable) GTEST_SKIP() << "the folder cannot be made to refuse changes for this process";
    EXPECT_FALSE(opened);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(fs::is_directory(file_));
    errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("it is a folder and cannot be moved aside"), std::string::npos) << errors[1];
}

// A store in write-ahead mode needs room for its side files even to be read. On a disk that has
// none (a file-size limit stands in for it, binding root too) the store is read as it stands:
// the settings serve, the player is told they are not saved, and the file is not touched.
TEST_F(PlayerPrefsFailureLinesTest, AStoreWithNoRoomIsReadAndSavesNothing) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("Clause", 1);
    PlayerPrefs::SetString("name", "kept");
    PlayerPrefs::Close();
    ASSERT_FALSE(fs::exists(file_.string() + "-shm"));
    ASSERT_FALSE(fs::exists(file_.string() + "-wal"));
    const std::string before = ReadAll(file_);
    {
        test_storage::ScopedFileSizeLimit full(1024);
        EXPECT_TRUE(PlayerPrefs::Open(file_));
        EXPECT_TRUE(PlayerPrefs::SaveRefused());
        EXPECT_EQ(PlayerPrefs::GetInt("Clause"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "kept");
        PlayerPrefs::SetInt("Clause", 2);
        EXPECT_EQ(PlayerPrefs::GetInt("Clause"), 2);
        PlayerPrefs::Save();
        PlayerPrefs::Close();
    }
    EXPECT_EQ(ReadAll(file_), before);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file_.string() +
                             " cannot be written: the disk is full; its settings are read, and changes last for "
                             "this run only"),
              std::string::npos)
        << errors[0];
    // With room again the store is written as before, its settings whole.
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_FALSE(PlayerPrefs::SaveRefused());
    EXPECT_EQ(PlayerPrefs::GetInt("Clause"), 1);
}

}  // namespace
}  // namespace engine
