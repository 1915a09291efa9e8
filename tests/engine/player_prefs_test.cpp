/*
 * Drives the process-wide settings store through its static calls, both in memory and over a
 * database file in a temporary folder, and checks the values, the log lines and the files left
 * behind. The fixture closes the store around each test so no state carries over, and gathers log
 * messages through a listener into a list guarded by a mutex. Tests usually write through the
 * store, close and reopen it so that the next read comes from disk, and compare. Free helpers go
 * around the store: they plant or read raw bytes and run SQL over a separate connection.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/device/PlayerPrefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Answers an empty string for a path that is missing, is a folder or lies below a plain file, so a
// test can compare before and after even where nothing ever existed.
std::string ReadBytes(const fs::path& file) {
    if (!fs::is_regular_file(file)) return {};
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content. The stream is flushed and closed when it leaves scope, so the bytes
// are in the file before the caller opens the store on it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on the file with a connection of its own; answers the first column of the
// first row, or the error text.
std::string Query(const fs::path& file, const char* sql) {
    // A statement that yields no row leaves the answer empty. Callers use that to tell a
    // successful INSERT or CREATE from one that failed with an error text.
    sqlite3* db = nullptr;
    std::string answer;
    // Without the create flag a missing file is reported as "open failed" instead of being made by
    // the query itself.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        answer = "open failed";
    } else {
        sqlite3_stmt* stmt = nullptr;
        // The tail pointer is null, so only the first statement of the text runs; anything after
        // it is ignored.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            answer = sqlite3_errmsg(db);
        } else {
            int rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                // The text belongs to the statement and is gone once that is finalized, so it is
                // copied into the answer here. An SQL null reads as an empty string.
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                answer = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            } else if (rc != SQLITE_DONE) {
                answer = sqlite3_errmsg(db);
            }
        }
        // Finalizing has to come before closing, because sqlite3_close refuses while a statement
        // is outstanding. After a failed prepare the pointer is null, which finalize accepts.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return answer;
}

// A test starts with the store closed, which means the memory store serves; a test that needs the
// file calls Open itself.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetEchoToStdout(false);
        PlayerPrefs::Close();
        // mkdtemp writes the real name over the six X characters, so the pattern must be a
        // writable string, and it holds the folder's path afterwards.
        std::string pattern = (fs::temp_directory_path() / "prefs_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "prefs.db";
        // The lock is needed because a message may be logged on another thread while the test
        // reads the list. The callback captures the fixture, so it must be removed before the
        // fixture goes away.
        listener_ = EngineLog::AddListener([this](const LogMessage& m) {
            std::lock_guard lock(linesMutex_);
            lines_.push_back(m);
        });
    }
    void TearDown() override {
        // The order matters: the listener goes first so nothing more is written into the fixture,
        // then the store lets go of its file, and only then is the folder deleted.
        EngineLog::RemoveListener(listener_);
        PlayerPrefs::Close();
        // With an error code the removal reports failure quietly instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
        EngineLog::SetEchoToStdout(true);
    }
    // Returns a copy, so the caller can inspect the lines without the lock, and later messages do
    // not change what it holds.
    std::vector<LogMessage> Lines(LogType type) {
        std::lock_guard lock(linesMutex_);
        std::vector<LogMessage> out;
        for (const auto& m : lines_)
            if (m.type == type) out.push_back(m);
        return out;
    }
    void ClearLines() {
        std::lock_guard lock(linesMutex_);
        lines_.clear();
    }
    // Closing drops the values held in memory, so what is read afterwards must have come from the
    // file. A failed open ends only this helper; the calling test records the failure and runs on.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file_));
    }

    fs::path dir_;
    fs::path file_;
    int listener_ = 0;
    std::mutex linesMutex_;
    std::vector<LogMessage> lines_;
};

// Open is not called here, so these reads and writes are served by the memory store.
TEST_F(PlayerPrefsTest, MemoryStoreKindsAndDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", -5), -5);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    EXPECT_EQ(PlayerPrefs::GetString("absent", "def"), "def");
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));

    PlayerPrefs::SetInt("i", std::numeric_limits<int32_t>::min());
    PlayerPrefs::SetFloat("f", 0.75f);
    PlayerPrefs::SetString("s", "hello");
    // The default of 1 differs from the stored value, so a lost key could not pass as a correct
    // read.
    EXPECT_EQ(PlayerPrefs::GetInt("i", 1), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "hello");

    // Another kind replaces the key.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
    // The key holds text now, so an int read answers the caller's default, 9. Such a read logs a
    // warning, which is why only errors are required to be absent below.
    EXPECT_EQ(PlayerPrefs::GetInt("i", 9), 9);
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

TEST_F(PlayerPrefsTest, WrongKindReadLogsOnceAndKeepsValue) {
    struct Case {
        const char* written;
        const char* asked;
    };
    // These are all six ordered pairs of two different kinds out of three.
    for (const Case& c : {Case{"int", "float"}, Case{"int", "string"}, Case{"float", "int"},
                          Case{"float", "string"}, Case{"string", "int"}, Case{"string", "float"}}) {
        SCOPED_TRACE(std::string(c.written) + " read as " + c.asked);
        // Each case starts without the previous case's value, and the log is emptied so that the
        // count of warnings below belongs to this case's single read.
        PlayerPrefs::DeleteAll();
        ClearLines();
        std::string w = c.written, a = c.asked;
        if (w == "int") PlayerPrefs::SetInt("Secretish", 314159);
        if (w == "float") PlayerPrefs::SetFloat("Secretish", 314159.0f);
        if (w == "string") PlayerPrefs::SetString("Secretish", "314159");
        if (a == "int") {
            EXPECT_EQ(PlayerPrefs::GetInt("Secretish", 7), 7);
        } else if (a == "float") {
            EXPECT_EQ(PlayerPrefs::GetFloat("Secretish", 7.0f), 7.0f);
        } else {
            EXPECT_EQ(PlayerPrefs::GetString("Secretish", "7"), "7");
        }

        auto warnings = Lines(LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // The warning has to name the key, the stored kind and the kind asked for.
        const std::string& line = warnings[0].condition;
        EXPECT_NE(line.find("\"Secretish\""), std::string::npos) << line;
        EXPECT_NE(line.find(w), std::string::npos) << line;
        EXPECT_NE(line.find(a), std::string::npos) << line;
        // The stored value must stay out of the log. All three kinds are written with the same
        // digits, so one search covers them.
        EXPECT_EQ(line.find("314159"), std::string::npos) << line;
        EXPECT_TRUE(PlayerPrefs::HasKey("Secretish"));
    }
    // The last case stored text and read it as a float; the text is still there, so a read of the
    // wrong kind changes nothing.
    EXPECT_EQ(PlayerPrefs::GetString("Secretish"), "314159");
}

// A log listener that reads a setting must not deadlock on the store's own warning.
TEST_F(PlayerPrefsTest, ListenerMayUseTheStoreWhileItLogs) {
    int reads = 0;
    // Reading an absent key logs nothing, so the nested read does not call the listener again and
    // the count ends at 1. The check on the counter keeps the nesting to one level in any case.
    int h = EngineLog::AddListener([&](const LogMessage&) {
        if (reads++ == 0) PlayerPrefs::GetInt("other");
    });
    PlayerPrefs::SetString("k", "v");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 3), 3);
    EngineLog::RemoveListener(h);
    EXPECT_EQ(reads, 1);
}

TEST_F(PlayerPrefsTest, PersistsAcrossCloseAndOpen) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("UserLanguage", 23);
    PlayerPrefs::SetFloat("BGMVolume", 0.3f);
    PlayerPrefs::SetString("memKey", "play_638400000000000000");
    PlayerPrefs::SetInt("Vibration", 1);
    // The second set of the same key must win. It is read back with a default of 5, so the 0 can
    // only come from the file.
    PlayerPrefs::SetInt("Vibration", 0);
    PlayerPrefs::Save();
    PlayerPrefs::Close();

    // After Close a fresh memory store serves.
    EXPECT_FALSE(PlayerPrefs::HasKey("UserLanguage"));
    // This goes to the memory store and must not be carried into the file by the next Open.
    PlayerPrefs::SetInt("memoryOnly", 1);

    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("UserLanguage"), 23);
    EXPECT_EQ(PlayerPrefs::GetFloat("BGMVolume"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("memKey"), "play_638400000000000000");
    EXPECT_EQ(PlayerPrefs::GetInt("Vibration", 5), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("memoryOnly"));
    // The journal mode is recorded in the database file, so a separate connection sees the mode
    // the store chose.
    EXPECT_EQ(Query(file_, "PRAGMA journal_mode"), "wal");
    EXPECT_TRUE(Lines(LogType::Error).empty());
    EXPECT_TRUE(Lines(LogType::Warning).empty());
}

TEST_F(PlayerPrefsTest, FloatsAndTextsComeBackExactly) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::bit_cast<float>(0x7fc01234u)};
    // The explicit length of 10 keeps the zero byte and what follows it; built from the bare
    // literal, the string would end after "nul".
    const std::vector<std::string> texts = {"",
                                            "it's \"quoted\" and 'single'",
                                            std::string("nul\0inside", 10),
                                            "한국어 日本語",
                                            "\xff\xfe not utf-8",
                                            "'); DELETE FROM prefs; --",
                                            std::string(100000, 'x')};
    for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < texts.size(); ++i) PlayerPrefs::SetString("s" + std::to_string(i), texts[i]);
    Reopen();
    // Compared as bits, because a NaN is never equal to itself and -0.0 equals 0.0: a plain
    // comparison would fail on the first and miss a lost sign on the second.
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i), 1.0f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << i;
    for (size_t i = 0; i < texts.size(); ++i) {
        // HasKey tells a stored empty text from a missing key, and the non-empty default below
        // does the same for the value.
        EXPECT_TRUE(PlayerPrefs::HasKey("s" + std::to_string(i))) << i;
        EXPECT_EQ(PlayerPrefs::GetString("s" + std::to_string(i), "default"), texts[i]) << i;
    }
}

TEST_F(PlayerPrefsTest, DeleteKeyDeleteAllAndHasKeyPersist) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("c", "3");
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist must leave the others alone, as the checks after the
    // reopen show.
    PlayerPrefs::DeleteKey("never set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    // The store has to accept and keep new values after everything was deleted, not just come back
    // empty.
    PlayerPrefs::SetInt("after", 4);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 4);
}

TEST_F(PlayerPrefsTest, HostileKeysArePlainKeys) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    // The last two keys differ only after a zero byte. If keys were cut there, both sets would
    // land on one key, and key 6 would read 107 instead of 106.
    const std::vector<std::string> keys = {"a'); DROP TABLE prefs;--",
                                           "\" OR 1=1 --",
                                           "?1",
                                           "%_*",
                                           "",
                                           "line\nbreak",
                                           std::string("nul\0key", 7),
                                           std::string("nul\0kez", 7)};
    for (size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int32_t>(i) + 100);
    Reopen();
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt(keys[i], -1), static_cast<int>(i) + 100) << i;
    // Deleting the key that contains SQL must remove just its own row: key 1 still reads 101, and
    // 7 of the 8 rows remain.
    PlayerPrefs::DeleteKey(keys[0]);
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey(keys[0]));
    EXPECT_EQ(PlayerPrefs::GetInt(keys[1], -1), 101);
    PlayerPrefs::Close();
    EXPECT_EQ(Query(file_, "SELECT count(*) FROM prefs"), std::to_string(keys.size() - 1));
}

TEST_F(PlayerPrefsTest, UnopenablePathsFallBackToMemory) {
    WriteBytes(dir_ / "notes.txt", std::string(8192, 'n'));
    struct Case {
        const char* name;
        fs::path path;
    };
    for (const Case& c :
         {Case{"missing folder", dir_ / "missing" / "prefs.db"}, Case{"below a file", dir_ / "notes.txt" / "prefs.db"}}) {
        SCOPED_TRACE(c.name);
        ClearLines();
        // Neither path can exist, so this is empty, and the comparison further down shows that
        // falling back to memory created no file there.
        std::string before = ReadBytes(c.path);
        EXPECT_FALSE(PlayerPrefs::Open(c.path));
        EXPECT_TRUE(PlayerPrefs::SaveRefused());
        auto errors = Lines(LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].condition.find(c.path.string()), std::string::npos) << errors[0].condition;
        // Saving is refused, yet sets and reads still work for the session.
        PlayerPrefs::SetInt("works", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("works"), 1);
        EXPECT_EQ(ReadBytes(c.path), before);
        PlayerPrefs::Close();
    }
    // Open must not create missing parent folders on its own.
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// The database's limit on a path is far below the system's: the longest store path it takes opens
// and keeps its settings, one character more is said to be too long before anything is opened.
TEST_F(PlayerPrefsTest, TheLongestStorePathTheDatabaseTakesOpensAndOneMoreIsRefused) {
    const size_t limit = static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
    // A folder of nested names whose store file ends the path exactly at the limit, journal included.
    const size_t fileLength = limit - std::strlen("-journal");
    fs::path folder = dir_;
    const std::string name = "prefs.db";
    // The folder's share of the path, less one separator and the file name. With a limit of 512
    // the file path may have 504 characters, since "-journal" takes 8, and the folder 504 - 1 - 8
    // = 495.
    const size_t target = fileLength - 1 - name.size();
    while (folder.native().size() < target) {
        // Each name adds itself and a separator; none is left a single character short.
        const size_t left = target - folder.native().size();
        // A name of n characters lengthens the path by n + 1. With 202 left, taking 200 would
        // leave 1, which has room for a separator but no name; taking 199 leaves 2, which a
        // one-character name fills exactly.
        size_t take = std::min<size_t>(left - 1, 200);
        if (left - 1 - take == 1) --take;
        folder /= std::string(take, 'f');
    }
    ASSERT_EQ((folder / name).native().size(), fileLength);
    fs::create_directories(folder);
    const fs::path longest = folder / name;
    EXPECT_EQ(PlayerPrefs::PathLengthProblem(longest), "");
    ASSERT_TRUE(PlayerPrefs::Open(longest)) << (Lines(LogType::Error).empty() ? "" : Lines(LogType::Error)[0].condition);
    PlayerPrefs::SetInt("kept", 7);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(longest));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7);
    PlayerPrefs::Close();

    // One more character in the name puts the journal's path at limit + 1, the figure the message
    // must give. The length is judged without opening the store.
    const fs::path over = folder / ("x" + name);
    EXPECT_EQ(PlayerPrefs::PathLengthProblem(over),
              "is too long for the settings store: its files there would have paths of " + std::to_string(limit + 1) +
                  " characters, and the store allows " + std::to_string(limit));
}

// The one file of the folder whose name starts with the store's and holds ".damaged-".
fs::path AsideOf(const fs::path& file) {
    fs::path found;
    for (const auto& e : fs::directory_iterator(file.parent_path())) {
        const std::string name = e.path().filename().string();
        // Side files are moved along under the same prefix, so they are skipped to leave just the
        // database itself. An empty path is returned when nothing was set aside.
        if (name.rfind(file.filename().string() + ".damaged-", 0) == 0 &&
            name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos &&
            name.find("-pending") == std::string::npos) {
            EXPECT_TRUE(found.empty()) << "two stores aside: " << found << ", " << e.path();
            found = e.path();
        }
    }
    return found;
}

// A damaged store, or a file of random bytes in its place, is kept aside for a bug report under a
// dated name, and a fresh store is made that keeps the settings from then on.
TEST_F(PlayerPrefsTest, ADamagedStoreIsKeptAsideAndAFreshOneMade) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    // 200 texts of 100 bytes fill well over three pages of 4096 bytes, so the page overwritten
    // below lies inside the file and holds table data.
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    PlayerPrefs::Close();
    ASSERT_FALSE(fs::exists(dir_ / "prefs.db-wal"));  // checkpointed on close: all in the main file
    // Scribble over the second page (the table's root) keeping the header readable.
    std::string scribbled = ReadBytes(file_);
    ASSERT_GT(scribbled.size(), 3u * 4096);
    for (size_t i = 4096; i < 2 * 4096; ++i) scribbled[i] = static_cast<char>(0xA5);
    std::string random(8192, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 bits(78);
    for (char& c : random) c = static_cast<char>(bits());

    for (const std::string& bytes : {scribbled, random}) {
        SCOPED_TRACE(bytes == random ? "random bytes" : "a scribbled page");
        // Clears the previous round's store and the copy it set aside; otherwise AsideOf would
        // find two.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        WriteBytes(file_, bytes);
        // Planted to show that pending changes travel with the damaged store instead of being
        // applied to the fresh one.
        WriteBytes(dir_ / "prefs.db-pending", "old pending changes");
        ClearLines();

        ASSERT_TRUE(PlayerPrefs::Open(file_));
        EXPECT_FALSE(PlayerPrefs::SaveRefused());
        const fs::path aside = AsideOf(file_);
        ASSERT_FALSE(aside.empty());
        // prefs.db.damaged-yyyyMMdd-HHmmss
        EXPECT_EQ(aside.filename().string().size(), std::string("prefs.db.damaged-20260101-000000").size());
        EXPECT_EQ(ReadBytes(aside), bytes);
        EXPECT_EQ(ReadBytes(aside.string() + "-pending"), "old pending changes");
        auto errors = Lines(LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].condition.find("is damaged; it is kept as " + aside.string()), std::string::npos)
            << errors[0].condition;

        // The fresh store starts empty and keeps what is set.
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
        PlayerPrefs::SetInt("Clause", 1);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("Clause"), 1);
        PlayerPrefs::Close();
        // Checked again after the fresh store was written and reopened, to show that the kept copy
        // is no longer touched.
        EXPECT_EQ(ReadBytes(aside), bytes);
    }
}

// Another program's database in the store's place (its tables, none of ours) is kept aside as a
// damaged one is, untouched and with one line, and a fresh store is made.
TEST_F(PlayerPrefsTest, AnotherProgramsDatabaseIsKeptAsideUntouched) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine');", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Taken after the other connection has closed, so the file holds everything that was written
    // to it.
    const std::string before = ReadBytes(file_);
    ClearLines();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_FALSE(PlayerPrefs::SaveRefused());
    fs::path aside;
    for (const auto& e : fs::directory_iterator(dir_)) {
        // AsideOf looks only for damaged stores, so the search is done here. The exact length, 17
        // characters of prefix and 15 of date and time, leaves out side files with longer names.
        const std::string name = e.path().filename().string();
        // prefs.db.foreign-yyyyMMdd-HHmmss (its side files have more)
        if (name.rfind("prefs.db.foreign-", 0) == 0 && name.size() == std::string("prefs.db.foreign-20260101-000000").size())
            aside = e.path();
    }
    ASSERT_FALSE(aside.empty());
    // Compared before the query further down opens this copy with a read-write connection.
    EXPECT_EQ(ReadBytes(aside), before);
    EXPECT_TRUE(AsideOf(file_).empty());
    auto errors = Lines(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].condition.find(file_.string() + " is another program's database (it holds no settings table); it "
                                                        "is kept as " + aside.string() + " and a new settings store is made"),
              std::string::npos)
        << errors[0].condition;
    PlayerPrefs::SetInt("Clause", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Clause"), 1);
    PlayerPrefs::Close();
    EXPECT_EQ(Query(file_, "SELECT count(*) FROM sqlite_master WHERE name = 'notes'"), "0");
    EXPECT_EQ(Query(aside, "SELECT text FROM notes"), "mine");
    // A store of ours with a table of its own beside ours stays ours.
    ASSERT_EQ(Query(file_, "CREATE TABLE extra (x)"), "");
    ClearLines();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("Clause"), 1);
    // The settings table is what marks the store as ours; an additional table beside it must not
    // get it set aside.
    EXPECT_TRUE(Lines(LogType::Error).empty());
    PlayerPrefs::Close();
}

TEST_F(PlayerPrefsTest, UnreadableRowIsIgnoredAndKept) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("good", 5);
    PlayerPrefs::Close();
    // Both rows are planted behind the store's back with kind 0: one holds text, the other
    // 9999999999, which is above the int32 maximum of 2147483647.
    EXPECT_EQ(Query(file_,
                    "INSERT INTO prefs (key, kind, value) VALUES ('odd', 0, 'text'), ('big', 0, 9999999999)"),
              "");

    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
    EXPECT_FALSE(PlayerPrefs::HasKey("big"));
    EXPECT_EQ(Lines(LogType::Warning).size(), 2u);
    PlayerPrefs::Close();
    // The good row and both skipped ones are still there, so the store ignores what it cannot read
    // without deleting it.
    EXPECT_EQ(Query(file_, "SELECT count(*) FROM prefs"), "3");
}

TEST_F(PlayerPrefsTest, ThreadsWriteAndReadTogether) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    constexpr int kThreads = 4;
    constexpr int kWrites = 20;
    {
        // Leaving this block destroys the jthreads, which joins them, so all 80 sets are done
        // before the store is reopened.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([t] {
                for (int i = 0; i < kWrites; ++i) {
                    std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
                    PlayerPrefs::SetInt(key, t * 1000 + i);
                    // Thread 0 may be writing this very key at the time; the read is there for the
                    // overlap, and its result is not checked.
                    PlayerPrefs::GetInt("t0_0");
                    PlayerPrefs::HasKey(key);
                }
            });
    }
    Reopen();
    // Each value names its writer: thread 2's write 5 must read back as 2005, so a mix-up between
    // threads would show.
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(PlayerPrefs::GetInt("t" + std::to_string(t) + "_" + std::to_string(i), -1),
                      t * 1000 + i);
}

// Sets reach the database file from the store's worker; Save waits for them.
TEST_F(PlayerPrefsTest, SaveCommitsEverySetToTheFile) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("n" + std::to_string(i), i);
    PlayerPrefs::DeleteKey("n0");
    PlayerPrefs::SetString("last", "written");
    PlayerPrefs::Save();
    // The store is still open, so the separate connection sees only what Save has committed. 50
    // numbers less the deleted "n0" plus "last" make 50 rows.
    EXPECT_EQ(Query(file_, "SELECT count(*) FROM prefs"), "50");
    EXPECT_EQ(Query(file_, "SELECT value FROM prefs WHERE key = 'last'"), "written");
    EXPECT_EQ(Query(file_, "SELECT value FROM prefs WHERE key = 'n49'"), "49");
    PlayerPrefs::Close();
    // A clean close leaves no pending changes behind.
    EXPECT_FALSE(fs::exists(fs::path(file_.string() + "-pending")));
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

// Bytes that are not whole records (a write cut short by a kill) are dropped; the rest stays.
TEST_F(PlayerPrefsTest, DamagedPendingChangesAreDropped) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("kept", 7);
    PlayerPrefs::Close();
    for (const std::string& junk :
         {std::string("\x05"), std::string(64, '\xA5'), std::string("\x10\0\0\0short", 9)}) {
        // Written while the store is closed, so the next Open finds the bytes waiting.
        WriteBytes(fs::path(file_.string() + "-pending"), junk);
        ASSERT_TRUE(PlayerPrefs::Open(file_));
        EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7);
        // A set made after the junk was met must survive a reopen too, so leftover bytes cannot
        // spoil later changes.
        PlayerPrefs::SetInt("after", 8);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 8);
        PlayerPrefs::Close();
    }
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

// A child process sets keys one by one and reports each completed set; it is killed at a
// different moment each round. Every reported set must be in the file, which stays valid.
TEST_F(PlayerPrefsTest, EveryCompletedSetSurvivesKill) {
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PlayerPrefs::Close();  // the child must not inherit an open connection
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Each side closes the pipe end it does not use. The parent's read can report the end
            // only when no writer is left, and without that its last loop would wait forever.
            close(fds[0]);
            // _exit skips the exit handlers and buffers inherited from the test process. The codes
            // 2 and 3 tell a failed open from a failed report when the parent prints them.
            if (!PlayerPrefs::Open(file_)) _exit(2);
            for (int32_t i = 0; i < 1000000; ++i) {
                // The value carries the round, since the file stays from one round to the next: k5
                // in round 3 must be 3000005, so a value left by an earlier round would fail the
                // check. The report is written only after SetInt has returned.
                PlayerPrefs::SetInt("k" + std::to_string(i), round * 1000000 + i);
                if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
            }
            _exit(0);
        }
        close(fds[1]);
        // Round 0 kills the child before any set completes, perhaps while it opens the file.
        const int wanted = (round * 7) % 31;
        int acknowledged = 0;
        int32_t done = -1;
        while (acknowledged < wanted && read(fds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done))
            acknowledged = done + 1;
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting first makes sure that the child is gone, so the loop below drains a finished
        // pipe and then ends.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
        // Reports written just before the kill count as well.
        while (read(fds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done)) acknowledged = done + 1;
        close(fds[0]);
        EXPECT_GE(acknowledged, wanted);

        // In round 0 the child may die before the file exists. The integrity check runs before the
        // store opens the file again, so it sees the database as the kill left it.
        if (fs::exists(file_)) {
            EXPECT_EQ(Query(file_, "PRAGMA integrity_check"), "ok");
        }
        ASSERT_TRUE(PlayerPrefs::Open(file_));
        for (int i = 0; i < acknowledged; ++i)
            ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(i), -1), round * 1000000 + i) << "key k" << i;
    }
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

}  // namespace
}  // namespace engine
