#include "engine/Device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/DataPaths.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetEchoToStdout(false);
        std::string pattern = (fs::temp_directory_path() / "device_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        DataPaths::ResetForTests();
        DataPaths::SetPersistentDataPath(dir_ / "data");
        Device::ResetForTests();
        listener_ = EngineLog::AddListener([this](const LogMessage& m) { lines_.push_back(m); });
    }
    void TearDown() override {
        EngineLog::RemoveListener(listener_);
        Device::ResetForTests();
        DataPaths::ResetForTests();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        EngineLog::SetEchoToStdout(true);
    }

    fs::path dir_;
    int listener_ = 0;
    std::vector<LogMessage> lines_;
};

TEST_F(DeviceTest, DefaultsAndSettersAndReset) {
    EXPECT_EQ(Device::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_GT(Device::systemMemorySize(), 0);
    EXPECT_FALSE(Device::deviceModel().empty());

    Device::SetPlatform(RuntimePlatform::Android);
    Device::SetInternetReachability(NetworkReachability::NotReachable);
    Device::SetSystemMemorySize(3072);
    Device::SetDeviceModel("iPad13,8");
    Device::SetDeviceUniqueIdentifier("fixed");
    Device::SetSystemLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(Device::platform(), RuntimePlatform::Android);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Device::systemMemorySize(), 3072);
    EXPECT_EQ(Device::deviceModel(), "iPad13,8");
    EXPECT_EQ(Device::deviceUniqueIdentifier(), "fixed");
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Japanese);

    Device::ResetForTests();
    EXPECT_EQ(Device::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_NE(Device::systemMemorySize(), 3072);
    EXPECT_NE(Device::deviceModel(), "iPad13,8");
    EXPECT_NE(Device::deviceUniqueIdentifier(), "fixed");
}

TEST_F(DeviceTest, LanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    for (const Case& c : {
             Case{"ko_KR.UTF-8", SystemLanguage::Korean},
             Case{"ja_JP", SystemLanguage::Japanese},
             Case{"en_US.UTF-8", SystemLanguage::English},
             Case{"EN_gb", SystemLanguage::English},
             Case{"de-DE", SystemLanguage::German},
             Case{"", SystemLanguage::English},
             Case{"C", SystemLanguage::English},
             Case{"C.UTF-8", SystemLanguage::English},
             Case{"POSIX", SystemLanguage::English},
             Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
             Case{"zh_HK", SystemLanguage::ChineseTraditional},
             Case{"zh_CN.GB18030", SystemLanguage::ChineseSimplified},
             Case{"zh", SystemLanguage::ChineseSimplified},
             Case{"pt_BR", SystemLanguage::Portuguese},
             Case{"nb_NO.UTF-8", SystemLanguage::Norwegian},
             Case{"sr_RS@latin", SystemLanguage::SerboCroatian},
             Case{"he_IL", SystemLanguage::Hebrew},
             Case{"vi", SystemLanguage::Vietnamese},
             Case{"xx_YY", SystemLanguage::Unknown},
             Case{"eo", SystemLanguage::Unknown},
         }) {
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
    }
}

TEST_F(DeviceTest, LanguageFromEnvironment) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        SystemLanguage language;
    };
    for (const Case& c : {
             Case{nullptr, nullptr, nullptr, SystemLanguage::English},
             Case{nullptr, nullptr, "ko_KR.UTF-8", SystemLanguage::Korean},
             Case{"fr_FR.UTF-8", nullptr, "ko_KR.UTF-8", SystemLanguage::French},
             Case{"", "ja_JP.UTF-8", "ko_KR.UTF-8", SystemLanguage::Japanese},
             Case{nullptr, nullptr, "C", SystemLanguage::English},
         }) {
        ScopedEnv all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
        Device::ResetForTests();
        EXPECT_EQ(Device::systemLanguage(), c.language) << (c.lang ? c.lang : "(unset)");
    }
}

TEST_F(DeviceTest, UniqueIdentifierIsStablePerDataFolder) {
    std::string id = Device::deviceUniqueIdentifier();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_TRUE(fs::exists(dir_ / "data" / "device_id"));

    Device::ResetForTests();  // as a new run with the same folder
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);

    DataPaths::SetPersistentDataPath(dir_ / "other");
    Device::ResetForTests();
    std::string other = Device::deviceUniqueIdentifier();
    EXPECT_EQ(other.size(), 32u);
    EXPECT_NE(other, id);

    // A damaged file is replaced by a new identifier that then stays.
    { std::ofstream(dir_ / "other" / "device_id") << "not an id"; }
    Device::ResetForTests();
    std::string remade = Device::deviceUniqueIdentifier();
    EXPECT_EQ(remade.size(), 32u);
    Device::ResetForTests();
    EXPECT_EQ(Device::deviceUniqueIdentifier(), remade);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(DeviceTest, UniqueIdentifierWithoutWritableFolderLastsTheRun) {
    { std::ofstream(dir_ / "blocked") << "a file where the folder should be"; }
    DataPaths::SetPersistentDataPath(dir_ / "blocked");
    std::string id = Device::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
    ASSERT_FALSE(lines_.empty());
    bool warned = false;
    for (const auto& m : lines_)
        if (m.type == LogType::Warning && m.condition.find("device identifier") != std::string::npos)
            warned = true;
    EXPECT_TRUE(warned);
}

TEST_F(DeviceTest, ServicesAreRecorded) {
    Device::Vibrate();
    Device::SetClipboardText("ABC-123");
    Device::OpenURL("mailto:help@example.com?subject=a&body=b");
    Device::Vibrate();
    EXPECT_EQ(Device::vibrateCount(), 2);
    EXPECT_EQ(Device::clipboardText(), "ABC-123");
    EXPECT_EQ(Device::RecordedCalls(),
              (std::vector<DeviceCall>{{"Vibrate", ""},
                                       {"SetClipboard", "ABC-123"},
                                       {"OpenURL", "mailto:help@example.com?subject=a&body=b"},
                                       {"Vibrate", ""}}));
    Device::ClearRecordedCalls();
    EXPECT_TRUE(Device::RecordedCalls().empty());
    EXPECT_EQ(Device::clipboardText(), "ABC-123");

    Device::ResetForTests();
    EXPECT_EQ(Device::vibrateCount(), 0);
    EXPECT_EQ(Device::clipboardText(), "");
}

class DataPathsTest : public DeviceTest {};

TEST_F(DataPathsTest, PersistentDefaultFollowsXdgThenHome) {
    DataPaths::ResetForTests();
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir_ / "xdg").c_str());
        EXPECT_EQ(DataPaths::persistentDataPath(), dir_ / "xdg" / "tov-client");
        EXPECT_TRUE(fs::is_directory(dir_ / "xdg" / "tov-client"));
    }
    DataPaths::ResetForTests();
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", (dir_ / "home").c_str());
        EXPECT_EQ(DataPaths::persistentDataPath(), dir_ / "home" / ".local" / "share" / "tov-client");
        EXPECT_TRUE(fs::is_directory(dir_ / "home" / ".local" / "share" / "tov-client"));
        EXPECT_EQ(DataPaths::temporaryCachePath(),
                  dir_ / "home" / ".local" / "share" / "tov-client" / "cache");
        EXPECT_TRUE(fs::is_directory(dir_ / "home" / ".local" / "share" / "tov-client" / "cache"));
    }
    EXPECT_FALSE(fs::exists("relative"));
}

TEST_F(DataPathsTest, SettersAndDefaults) {
    DataPaths::SetPersistentDataPath(dir_ / "set");
    EXPECT_EQ(DataPaths::persistentDataPath(), dir_ / "set");
    EXPECT_EQ(DataPaths::temporaryCachePath(), dir_ / "set" / "cache");
    EXPECT_TRUE(fs::is_directory(dir_ / "set" / "cache"));

    EXPECT_EQ(DataPaths::streamingAssetsPath(), fs::path("content"));
    DataPaths::SetStreamingAssetsPath(dir_ / "content");
    EXPECT_EQ(DataPaths::streamingAssetsPath(), dir_ / "content");
    EXPECT_FALSE(fs::exists(dir_ / "content"));  // read-only content is never created

    EXPECT_FALSE(DataPaths::dataPath().empty());
    DataPaths::SetDataPath(dir_ / "app");
    EXPECT_EQ(DataPaths::dataPath(), dir_ / "app");

    DataPaths::ResetForTests();
    EXPECT_EQ(DataPaths::streamingAssetsPath(), fs::path("content"));
    EXPECT_NE(DataPaths::dataPath(), dir_ / "app");
}

TEST_F(DataPathsTest, UncreatableFolderIsLoggedOnce) {
    { std::ofstream(dir_ / "file") << "x"; }
    DataPaths::SetPersistentDataPath(dir_ / "file" / "sub");
    EXPECT_EQ(DataPaths::persistentDataPath(), dir_ / "file" / "sub");
    EXPECT_EQ(DataPaths::persistentDataPath(), dir_ / "file" / "sub");
    int errors = 0;
    for (const auto& m : lines_)
        if (m.type == LogType::Error) ++errors;
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace engine
