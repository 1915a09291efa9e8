// The table-file pipeline against a real HTTP server on loopback.
#include "data/ReadDataManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "enums/UnitEnums.h"
#include "data/DataTestSupport.h"
#include "data/SerializeManager.h"
#include "engine/device/PlayerPrefs.h"
#include "support/LoopbackHttpServer.h"
#include "support/StorageFaults.h"

namespace readdatamanager_test {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The two config bodies differ only in their value, 5 or 9, so the number read back from
// ConfigDataBase tells which download was loaded.
const char* kConfig = R"({"configClient":[{"config":"ONETIME_BOX_OPEN_MAX","value":5}]})";
const char* kConfig2 = R"({"configClient":[{"config":"ONETIME_BOX_OPEN_MAX","value":9}]})";
// Type 1 and rarity 4 are the keys of the row; the tests read it back as type 1 with
// Rarity::Legend.
const char* kInfo = R"({"ratioInfoTotal":[{"id":1,"type":1,"rarity":4,"ratiostr":"3%"}]})";

// Fixture that turns the manager's hooks into recorders: bundle steps and progress calls are
// counted, popups are listed and their retry is kept. A test passes a list to RecvInit, runs
// frames until a condition holds, then compares server hits, device copies, stored tags and loaded
// tables. Hits and bundle steps add up across NewManager calls within one test.
class PipelineTest : public DataWorldTest {
protected:
    void SetUp() override {
        DataWorldTest::SetUp();
        // Registrations and keys belong to the classes and not to a manager, so they would outlive
        // a test if they were not cleared here.
        ReadDataManager::ResetRegistrationsForTests();
        SerializeManager::ResetKeysForTests();
        auto& h = ReadDataManager::hooks();
        // Must give the same path that Serve and ServeHandler register, or no request finds its
        // body.
        h.initDataUrl = [this](std::string_view name) { return server_.Url("/data/" + std::string(name)); };
        h.onInitDataLoaded = [this] { ++bundleSteps_; };
        // The retry is stored and not called, so the test decides when the player presses the
        // button. Both popups write to retry_, and the latest one wins.
        h.showNetworkPopup = [this](const std::string& desc, std::function<void()> ok) {
            popups_.push_back(desc);
            retry_ = std::move(ok);
        };
        h.showStoragePopup = [this](bool full, std::function<void()> retry) {
            storagePopups_.push_back(full);
            retry_ = std::move(retry);
        };
        h.downloadProgress = [this](float p) {
            EXPECT_GE(p, 0.0f);
            EXPECT_LE(p, 1.0f);
            ++progressCalls_;
        };
        NewManager();
        Serve("configClient", kConfig);
        Serve("info", kInfo);
        Serve("TextCommon", ReadFixture("TextCommon.json"));
        Serve("TextStory", ReadFixture("TextStory.json"));
        Serve("unit", R"({"unitMeta":[]})");  // listed, parsed, handed to nobody
    }
    void TearDown() override {
        // A test that stopped early may have left a handler in WaitForRelease. Its connection
        // thread has to be let go before the server can be taken down.
        server_.Release();
        DataWorldTest::TearDown();
        ReadDataManager::ResetRegistrationsForTests();
    }

    // A fresh manager, as a new run of the client has.
    void NewManager() {
        // The old manager goes first, so two of them never work on the same copies and tags. Files
        // on the device, stored tags and loaded tables stay as they are, as they would between two
        // starts, except that singletons stay loaded until a test resets them.
        if (manager_) engine::Object::DestroyImmediate(manager_->gameObject());
        manager_ = engine::GameObject::Create("Managers")->AddComponent<ReadDataManager>();
    }

    // What the server answers for a file; a handler may replace the plain body.
    void Serve(const std::string& name, std::string body) {
        {
            // The handler reads bodies_ on a server thread. The inner block gives the lock back
            // before the handler is registered.
            std::lock_guard lock(mutex_);
            bodies_[name] = std::move(body);
        }
        // Registering a path again replaces its handler, which is how a test swaps a broken or
        // waiting answer for a good one. The body is looked up when the request arrives, not when
        // Serve is called.
        server_.Get("/data/" + name, [this, name](const testhttp::Request&, testhttp::Reply& reply) {
            std::string body;
            {
                std::lock_guard lock(mutex_);
                // Copied under the lock, so that the sending below does not hold it.
                body = bodies_[name];
            }
            reply.Send(200, body);
        });
    }
    void ServeHandler(const std::string& name, testhttp::LoopbackHttpServer::Handler handler) {
        server_.Get("/data/" + name, std::move(handler));
    }

    // Builds the file list in the shape RecvInit expects, an array of objects with a name and a
    // tag. The order is kept, and tests use it to index InitDataInfos.
    static SocketJSONObject::Ptr List(std::initializer_list<std::pair<const char*, const char*>> files) {
        auto list = SocketJSONObject::arr();
        for (auto [name, etag] : files) {
            auto e = SocketJSONObject::obj();
            e->AddField("fileName", name);
            e->AddField("ETag", etag);
            e->AddField("size", 10);  // other members are ignored
            list->Add(e);
        }
        return list;
    }
    // Only the tag of configClient can be varied, so a second start with "c2" has exactly one
    // changed file. The info file is second, hence InitDataInfos[1] elsewhere.
    static SocketJSONObject::Ptr StandardList(const char* configTag = "c1") {
        return List({{"configClient", configTag},
                     {"info", "i1"},
                     {"TextCommon", "t1"},
                     {"TextStory", "s1"},
                     {"unit", "u1"}});
    }

    // Frames until done answers true (the transfers and parses run on real threads).
    void RunUntil(const std::function<bool()>& done) {
        // The limit is on real time, as the transfers do not follow the frame count. It only
        // bounds a failing run; a passing one leaves as soon as done answers true.
        auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        // A fatal assertion leaves only this function, so after a timeout the calling test still
        // runs its next lines.
        ASSERT_TRUE(done());
    }
    // A few more frames, for what should not happen.
    void Settle() {
        // Thirty frames with a pause of 1 ms each give worker threads at least 30 ms to deliver
        // something unwanted.
        for (int k = 0; k < 30; ++k) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
    }
    // Also true for an empty list, so it says nothing before RecvInit has filled InitDataInfos.
    bool AllLoaded() const {
        return std::all_of(manager_->InitDataInfos.begin(), manager_->InitDataInfos.end(),
                           [](const InitDataInfo& i) { return i.isLoaded && i.isParsed; });
    }
    void LoadStandard(const char* configTag = "c1") {
        manager_->RecvInit(StandardList(configTag));
        // On a second start in the same test bundleSteps_ is already above zero, so there it is
        // AllLoaded that holds the wait.
        RunUntil([&] { return bundleSteps_ > 0 && AllLoaded(); });
    }
    static std::string ReadCopy(const std::string& name) {
        // Opened in binary mode because the copies are compared byte by byte. A missing file reads
        // as an empty string.
        std::ifstream in(ReadDataManager::DeviceCopyPath(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void WriteCopy(const std::string& name, const std::string& bytes) {
        std::ofstream(ReadDataManager::DeviceCopyPath(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string Tag(const std::string& name) {
        // The default makes a tag that was never stored, or was deleted, differ from any tag the
        // lists use.
        return engine::PlayerPrefs::GetString("initData_" + name, "<none>");
    }

    // Before the server: its connection threads read them until it is gone.
    std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    testhttp::LoopbackHttpServer server_;
    ReadDataManager* manager_ = nullptr;
    // Counts onInitDataLoaded, the signal that the listed files are in and the start may go on.
    int bundleSteps_ = 0;
    int progressCalls_ = 0;
    std::vector<std::string> popups_;
    std::function<void()> retry_;
    // One entry per storage popup, true when it reported a full storage.
    std::vector<bool> storagePopups_;
};

TEST_F(PipelineTest, AFirstStartDownloadsStoresAndDispatchesEveryFile) {
    LoadStandard();
    EXPECT_EQ(bundleSteps_, 1);
    EXPECT_TRUE(manager_->isAllParsed);
    EXPECT_TRUE(popups_.empty());
    EXPECT_GT(progressCalls_, 0);
    for (const char* name : {"configClient", "info", "TextCommon", "TextStory", "unit"}) {
        EXPECT_EQ(server_.Hits("/data/" + std::string(name)), 1) << name;
        // Comparing with a fresh E128 works because the same text always enciphers to the same
        // bytes.
        EXPECT_EQ(ReadCopy(name), SerializeManager::E128(bodies_[name])) << name;
        EXPECT_EQ(SerializeManager::D128(ReadCopy(name)), bodies_[name]) << name;
    }
    EXPECT_EQ(Tag("configClient"), "c1");
    EXPECT_EQ(Tag("unit"), "u1");
    EXPECT_EQ(ConfigDataBase::I().GetConfigData("ONETIME_BOX_OPEN_MAX"), 5.0f);
    EXPECT_EQ(InfoDataBase::I().GetTotalRatioStr(1, EUtil::Rarity::Legend), "3%");
    EXPECT_EQ(qoLocalization::Get("Txt_Hello"), "Hello");
    // One count for each of the two text files; the language is set only once, when the second is
    // in.
    EXPECT_EQ(manager_->textinitCount, 2);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[Log] Text Setting"), 1);
    EXPECT_TRUE(Logged(engine::LogType::Log, "[Log] Parse End"));
    EXPECT_TRUE(Logged(engine::LogType::Log,
                       "RecvInitData new File not HasKey~ path : " + server_.Url("/data/info")));
}

TEST_F(PipelineTest, ASecondStartWithUnchangedTagsReadsOnlyTheCopies) {
    LoadStandard();
    // Emptied so that the 5 checked below must come from the device copy and cannot be left over
    // from the first start.
    ConfigDataBase::ResetInstanceForTests();
    NewManager();
    LoadStandard();
    EXPECT_EQ(bundleSteps_, 2);  // once per list
    EXPECT_EQ(server_.Hits("/data/configClient"), 1);
    EXPECT_EQ(server_.Hits("/data/TextStory"), 1);
    EXPECT_EQ(ConfigDataBase::I().GetConfigData("ONETIME_BOX_OPEN_MAX"), 5.0f);
}

TEST_F(PipelineTest, AChangedTagWithIdenticalContentKeepsTheCopyAndStoresTheTag) {
    LoadStandard();
    const fs::path copy = ReadDataManager::DeviceCopyPath("configClient");
    // Ten days back, far enough that even a rewrite with the same bytes would show in the file
    // time.
    const auto old = fs::file_time_type::clock::now() - 240h;
    fs::last_write_time(copy, old);
    const std::string before = ReadCopy("configClient");

    NewManager();
    LoadStandard("c2");
    // The new tag alone causes the second download; only then can the content be found to be the
    // same.
    EXPECT_EQ(server_.Hits("/data/configClient"), 2);
    EXPECT_EQ(fs::last_write_time(copy), old);  // never rewritten
    EXPECT_EQ(ReadCopy("configClient"), before);
    EXPECT_EQ(Tag("configClient"), "c2");
    EXPECT_EQ(ConfigDataBase::I().GetConfigData("ONETIME_BOX_OPEN_MAX"), 5.0f);

    NewManager();
    LoadStandard("c2");
    EXPECT_EQ(server_.Hits("/data/configClient"), 2);  // the next start trusts the copy
}

TEST_F(PipelineTest, AChangedTagWithNewContentReplacesTheCopy) {
    LoadStandard();
    Serve("configClient", kConfig2);
    NewManager();
    LoadStandard("c2");
    EXPECT_EQ(SerializeManager::D128(ReadCopy("configClient")), kConfig2);
    // Nothing under the .part name may stay behind once the new copy is in place.
    EXPECT_FALSE(fs::exists(ReadDataManager::DeviceCopyPath("configClient").string() + ".part"));
    EXPECT_EQ(Tag("configClient"), "c2");
    EXPECT_EQ(ConfigDataBase::I().GetConfigData("ONETIME_BOX_OPEN_MAX"), 9.0f);
}

TEST_F(PipelineTest, AMatchingTagWithoutItsCopyDownloadsAgain) {
    LoadStandard();
    fs::remove(ReadDataManager::DeviceCopyPath("info"));
    NewManager();
    LoadStandard();
    // A matching tag counts only together with its copy. Here info is fetched again, while
    // configClient, which still has both, stays at one hit.
    EXPECT_EQ(server_.Hits("/data/info"), 2);
    EXPECT_EQ(server_.Hits("/data/configClient"), 1);
    EXPECT_TRUE(Logged(engine::LogType::Log, "RecvInitData Local File not Exist~ File : info"));
    EXPECT_TRUE(fs::exists(ReadDataManager::DeviceCopyPath("info")));
}

TEST_F(PipelineTest, ADownloadErrorOffersTheRetryAndTheRetryFinishesTheStart) {
    struct Case {
        const char* name;
        testhttp::LoopbackHttpServer::Handler broken;
        const char* logged;
    };
    // The dropped case breaks off a reply announced as 5000 bytes, and such a short body must
    // count as an error and not as a file. Its reason text is not fixed, so only the leading dots
    // are expected.
    const Case cases[] = {
        {"404", [](const testhttp::Request&, testhttp::Reply& r) { r.Send(404, "gone"); },
         "..HTTP/1.1 404 Not Found"},
        {"dropped", [](const testhttp::Request&, testhttp::Reply& r) { r.SendPartial(5000, "{\"ratioInfo"); },
         ".."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without copy and tag each case meets info as on a first start, and resetting the
        // counters lets it count its own steps and popups.
        fs::remove(ReadDataManager::DeviceCopyPath("info"));
        engine::PlayerPrefs::DeleteKey("initData_info");
        bundleSteps_ = 0;
        popups_.clear();
        ServeHandler("info", c.broken);
        NewManager();
        manager_->RecvInit(StandardList());
        RunUntil([&] { return !popups_.empty() && manager_->failedFiles().count("info") == 1; });
        // Leaves time for a second popup or an early bundle step to appear, so the exact counts
        // below mean something.
        Settle();
        EXPECT_EQ(bundleSteps_, 0);  // the start waits for the missing file
        EXPECT_EQ(popups_.size(), 1u);
        EXPECT_EQ(popups_[0], "Txt_FailLoadGameInfo");
        EXPECT_FALSE(manager_->InitDataInfos[1].isLoaded);
        EXPECT_TRUE(Logged(engine::LogType::Error,
                           "InitData Down Error-> " + server_.Url("/data/info") + std::string(c.logged)));
        EXPECT_FALSE(fs::exists(ReadDataManager::DeviceCopyPath("info")));
        EXPECT_EQ(Tag("info"), "<none>");

        // The good answer must be in place before the retry runs, as the retry asks the same path
        // again.
        Serve("info", kInfo);
        retry_();
        RunUntil([&] { return bundleSteps_ == 1; });
        EXPECT_TRUE(AllLoaded());
        EXPECT_TRUE(manager_->failedFiles().empty());
        EXPECT_EQ(Tag("info"), "i1");
    }
}

TEST_F(PipelineTest, ACorruptedCopyIsDroppedAndDownloadedAgain) {
    LoadStandard();
    // The entries are worked out here, while the copy on the device is still whole.
    const std::string damaged[] = {
        ReadCopy("configClient").substr(0, 30),                                   // not whole Base64 blocks
        std::string(ReadCopy("configClient")).replace(4, 4, "AAAA"),              // garbage inside the JSON
        SerializeManager::E128(R"({"configClient":[{"config":"A","value":1}])"),  // a truncated document
        // Strings the strict check must refuse, past the first eight bytes of the string.
        SerializeManager::E128("{\"configClient\":[{\"config\":\"A long name\x01 here\",\"value\":1}]}"),
        SerializeManager::E128(R"({"configClient":[{"config":"A long name \q","value":1}]})"),
        SerializeManager::E128(R"({"configClient":[{"config":"A long name that never ends)"),
        "plain text, never enciphered",
        // Well-formed JSON whose text is not UTF-8 (a garbled block whose stray bytes fell
        // inside a string): a bad lead byte, a lone continuation byte, an overlong form, a
        // surrogate, a sequence cut short by the closing quote.
        SerializeManager::E128("{\"configClient\":[{\"config\":\"A long name \xC3\x28\",\"value\":1}]}"),
        SerializeManager::E128("{\"configClient\":[{\"config\":\"A long name \x80\",\"value\":1}]}"),
        SerializeManager::E128("{\"configClient\":[{\"config\":\"A long name \xC0\xAF\",\"value\":1}]}"),
        SerializeManager::E128("{\"configClient\":[{\"config\":\"A long name \xED\xA0\x80\",\"value\":1}]}"),
        SerializeManager::E128("{\"configClient\":[{\"config\":\"A long name \xF0\x9F\x98\",\"value\":1}]}"),
    };
    // LoadStandard made the first request. Each round adds one through its retry, so the first
    // round expects 2.
    int hits = 1;
    for (const std::string& bytes : damaged) {
        // The stored tag still matches the list, so the manager reads this copy instead of asking
        // the server, and the damage is met while loading.
        WriteCopy("configClient", bytes);
        ConfigDataBase::ResetInstanceForTests();
        popups_.clear();
        NewManager();
        manager_->RecvInit(StandardList());
        RunUntil([&] { return !popups_.empty(); });
        EXPECT_TRUE(Logged(engine::LogType::Error, "InitData Load Error-> configClient.."));
        // Copy and tag are dropped together; a tag left behind would vouch for a file that is
        // gone.
        EXPECT_FALSE(fs::exists(ReadDataManager::DeviceCopyPath("configClient")));
        EXPECT_EQ(Tag("configClient"), "<none>");
        EXPECT_EQ(ConfigDataBase::I().GetConfigData("A"), -1.0f);  // nothing of the damaged copy loaded

        retry_();
        RunUntil([&] { return AllLoaded(); });
        EXPECT_EQ(server_.Hits("/data/configClient"), ++hits);
        EXPECT_EQ(ConfigDataBase::I().GetConfigData("ONETIME_BOX_OPEN_MAX"), 5.0f);
        EXPECT_EQ(Tag("configClient"), "c1");
        // Without this the next round could find its expected error among the messages of this
        // one.
        ClearLogs();
    }
}

// Copies that cannot be stored for want of room (a file-size limit stands in for the full disk,
// binding root too) tell the player the storage is full, not that the network failed; nothing
// short is kept, and the retry with room stores and loads them.
TEST_F(PipelineTest, CopiesThatCannotBeStoredTellTheStorageIsFullAndTheRetryStoresThem) {
    {
        // Eight bytes are fewer than any of the five enciphered files needs, so every copy fails
        // partway. The limit ends with the block, which gives the retry its room.
        test_storage::ScopedFileSizeLimit limit(8);
        manager_->RecvInit(StandardList());
        RunUntil([&] { return manager_->failedFiles().size() == 5; });
    }
    // The downloads themselves worked, so the network popup must stay silent.
    EXPECT_TRUE(popups_.empty());
    ASSERT_FALSE(storagePopups_.empty());
    EXPECT_TRUE(std::all_of(storagePopups_.begin(), storagePopups_.end(), [](bool full) { return full; }));
    EXPECT_EQ(bundleSteps_, 0);
    for (const char* name : {"configClient", "info", "TextCommon", "TextStory", "unit"}) {
        EXPECT_FALSE(fs::exists(ReadDataManager::DeviceCopyPath(name))) << name;
        EXPECT_FALSE(fs::exists(ReadDataManager::DeviceCopyPath(name).string() + ".part")) << name;
        EXPECT_EQ(Tag(name), "<none>") << name;
    }

    retry_();
    RunUntil([&] { return bundleSteps_ == 1 && AllLoaded(); });
    EXPECT_EQ(SerializeManager::D128(ReadCopy("configClient")), kConfig);
    EXPECT_EQ(Tag("configClient"), "c1");
}

TEST_F(PipelineTest, ACopyWithEscapesAndNonAsciiTextLoads) {
    LoadStandard();
    // The counterpart to the refused strings above: valid escapes and UTF-8 sequences of two,
    // three and four bytes, up to the highest code point, must pass the strict check. The literals
    // are raw, so the escapes reach the JSON as written.
    WriteCopy("configClient", SerializeManager::E128(
                                  R"({"configClient":[{"config":"Ünïcödé \"q\" \\ \u00e9 name","value":7},)"
                                  R"({"config":"한글 ข 😀 􏿿","value":8}]})"));
    ConfigDataBase::ResetInstanceForTests();
    NewManager();
    manager_->RecvInit(StandardList());
    RunUntil([&] { return AllLoaded(); });
    EXPECT_TRUE(manager_->failedFiles().empty());
    // Cells keep their escapes as written, as the JSON value does.
    EXPECT_EQ(ConfigDataBase::I().GetConfigData(R"(Ünïcödé \"q\" \\ \u00e9 name)"), 7.0f);
    EXPECT_EQ(ConfigDataBase::I().GetConfigData("한글 ข 😀 \U0010FFFF"), 8.0f);
}

TEST_F(PipelineTest, SomethingElseInPlaceOfACopyTakesTheDropAndDownloadRoad) {
    LoadStandard();
    const fs::path copy = ReadDataManager::DeviceCopyPath("configClient");
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
        bool canDrop;  // a folder with files in it is left alone
    };
    // Opening a FIFO to read waits for a writer, so the kind of file has to be known before it is
    // opened. The last folder holds a file, and a plain remove does not delete a folder that is
    // not empty.
    const Case cases[] = {
        {"empty folder", [&] { fs::create_directory(copy); }, "a folder stands in place of the file", true},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(copy.c_str(), 0600), 0); }, "not a regular file", true},
        {"folder with a file",
         [&] {
             fs::create_directory(copy);
             std::ofstream(copy / "keep") << "x";
         },
         "a folder stands in place of the file", false},
    };
    int hits = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears whatever the previous round left, be it a good copy or the folder that could not
        // be dropped.
        fs::remove_all(copy);
        c.make();
        ConfigDataBase::ResetInstanceForTests();
        popups_.clear();
        ClearLogs();
        NewManager();
        manager_->RecvInit(StandardList());  // neither throws nor blocks
        RunUntil([&] { return !popups_.empty(); });
        EXPECT_TRUE(Logged(engine::LogType::Error, "InitData Load Error-> configClient.."));
        EXPECT_TRUE(Logged(engine::LogType::Error, c.reason));
        EXPECT_EQ(Tag("configClient"), "<none>");
        EXPECT_EQ(fs::exists(copy), !c.canDrop);
        // Each start that finished made one download of configClient and one bundle step, so hits
        // serves for both: 1 in the first round, 2 in the second after the first retry.
        EXPECT_EQ(bundleSteps_, hits);  // the start waits for the file

        retry_();
        RunUntil([&] { return AllLoaded(); });
        EXPECT_EQ(server_.Hits("/data/configClient"), ++hits);
        // Holds in the undroppable case too: the table is loaded from the downloaded bytes even
        // though no copy can be stored.
        EXPECT_EQ(ConfigDataBase::I().GetConfigData("ONETIME_BOX_OPEN_MAX"), 5.0f);
        if (c.canDrop) {
            EXPECT_EQ(SerializeManager::D128(ReadCopy("configClient")), kConfig);
            EXPECT_EQ(Tag("configClient"), "c1");
        } else {
            // No copy could be written: the next start downloads again instead of trusting one.
            EXPECT_TRUE(Logged(engine::LogType::Error, "configClient  InitData Save Error :"));
            EXPECT_EQ(Tag("configClient"), "<none>");
        }
    }
    fs::remove_all(copy);

    // A delta file's copy: dropped with its tag, the others still apply.
    ReadDataManager::RegisterDeltaReceiver(
        "unitUpdate", [](const SocketJSONObject::Ptr&, const ReadDataManager::ActiveTargets&) { FAIL(); });
    const fs::path delta = ReadDataManager::DeviceCopyPath("unitUpdate");
    ASSERT_EQ(::mkfifo(delta.c_str(), 0600), 0);
    // The tag is set by hand, as no list named this file, so that its removal can be seen below.
    engine::PlayerPrefs::SetString("initData_unitUpdate", "d1");
    manager_->IniserInitDataTable(std::string_view("unitUpdate"), {});
    EXPECT_TRUE(
        Logged(engine::LogType::Error, "InitData Update Error-> unitUpdate..the file is not a regular file"));
    EXPECT_FALSE(fs::exists(delta));
    EXPECT_EQ(Tag("unitUpdate"), "<none>");
}

TEST_F(PipelineTest, ADownloadThatFailsToLoadKeepsThePreviousTable) {
    LoadStandard();
    // The first row is complete and carries 7, the second has no value. Reading 5 afterwards shows
    // that no row of a failing file gets in, not even the good one before it.
    Serve("configClient", R"({"configClient":[{"config":"ONETIME_BOX_OPEN_MAX","value":7},{"config":"B"}]})");
    NewManager();
    manager_->RecvInit(StandardList("c2"));
    RunUntil([&] { return !popups_.empty(); });
    // ConfigDataBase is deliberately not reset in this test; the 5 is the table of the first
    // start.
    EXPECT_EQ(ConfigDataBase::I().GetConfigData("ONETIME_BOX_OPEN_MAX"), 5.0f);
    EXPECT_FALSE(fs::exists(ReadDataManager::DeviceCopyPath("configClient")));
    EXPECT_EQ(Tag("configClient"), "<none>");
    EXPECT_TRUE(Logged(engine::LogType::Error, "column value is absent"));

    Serve("configClient", kConfig2);
    retry_();
    RunUntil([&] { return AllLoaded(); });
    EXPECT_EQ(ConfigDataBase::I().GetConfigData("ONETIME_BOX_OPEN_MAX"), 9.0f);
    EXPECT_EQ(Tag("configClient"), "c2");
}

TEST_F(PipelineTest, TheBundleStepStartsOnceAfterTheLastFileWhateverTheOrder) {
    // The first listed file arrives last.
    ServeHandler("configClient", [this](const testhttp::Request&, testhttp::Reply& r) {
        server_.WaitForRelease();
        r.Send(200, kConfig);
    });
    manager_->RecvInit(StandardList());
    // Waits for the other four files and not for the bundle step, which must not come yet.
    RunUntil([&] {
        return std::count_if(manager_->InitDataInfos.begin(), manager_->InitDataInfos.end(),
                             [](const InitDataInfo& i) { return i.isLoaded; }) == 4;
    });
    Settle();
    EXPECT_EQ(bundleSteps_, 0);
    EXPECT_FALSE(manager_->isAllParsed);
    server_.Release();
    RunUntil([&] { return bundleSteps_ > 0; });
    // Gives a second bundle step the time to show up before the count is checked.
    Settle();
    EXPECT_EQ(bundleSteps_, 1);
    EXPECT_TRUE(manager_->isAllParsed);
}

TEST_F(PipelineTest, ANewListDropsTheLateResultsOfTheOldOne) {
    ServeHandler("configClient", [this](const testhttp::Request&, testhttp::Reply& r) {
        server_.WaitForRelease();
        r.Send(200, kConfig2);
    });
    manager_->RecvInit(List({{"configClient", "old"}}));
    // Lets the request of the old list reach the waiting handler before Serve replaces it.
    Settle();
    Serve("configClient", kConfig);
    manager_->RecvInit(List({{"configClient", "new"}, {"info", "i1"}}));
    RunUntil([&] { return bundleSteps_ == 1; });
    // Only now does the old request get its answer, with the value 9. Neither that value nor the
    // tag "old" may replace what the new list brought.
    server_.Release();
    Settle();
    EXPECT_EQ(bundleSteps_, 1);
    EXPECT_EQ(ConfigDataBase::I().GetConfigData("ONETIME_BOX_OPEN_MAX"), 5.0f);
    EXPECT_EQ(Tag("configClient"), "new");
}

TEST_F(PipelineTest, TheLanguageIsSetOnceBothTextFilesAreIn) {
    // The stored choice is read when the texts are in, so it has to be set before RecvInit.
    engine::PlayerPrefs::SetInt("UserLanguage", 22);  // Japanese
    manager_->RecvInit(List({{"TextCommon", "t1"}, {"info", "i1"}}));
    RunUntil([&] { return bundleSteps_ == 1; });
    // With only one of the two text files listed the start still completes, but no language is
    // set.
    EXPECT_FALSE(manager_->isTextSet);
    EXPECT_FALSE(Logged(engine::LogType::Log, "Text Setting"));

    NewManager();
    manager_->RecvInit(List({{"TextCommon", "t1"}, {"TextStory", "s1"}}));
    RunUntil([&] { return bundleSteps_ == 2; });
    EXPECT_TRUE(manager_->isTextSet);
    EXPECT_EQ(qoLocalization::Get("Txt_Hello"), "こんにちは");

    // A language the game does not offer becomes English.
    engine::PlayerPrefs::SetInt("UserLanguage", 14);
    // The texts are already installed, so calling this directly repeats only the choice of
    // language.
    manager_->LangSettting();
    EXPECT_EQ(qoLocalization::Get("Txt_Hello"), "Hello");
}

TEST_F(PipelineTest, UnsafeNamesAreRefusedAndRepeatedNamesStillFinish) {
    manager_->RecvInit(
        List({{"../escape", "x"}, {"/etc/passwd", "x"}, {".hidden", "x"}, {"info", "i1"}, {"info", "i1"}}));
    RunUntil([&] { return bundleSteps_ == 1; });
    // Three of the five names are refused, for a parent step, an absolute path and a leading dot.
    // The repeated info keeps both its entries, and both must finish or the start would go on
    // waiting.
    ASSERT_EQ(manager_->InitDataInfos.size(), 2u);
    EXPECT_TRUE(AllLoaded());
    EXPECT_TRUE(
        Logged(engine::LogType::Error, "refused a file name that is not a plain file name : ../escape"));
    // Joined to the data folder, "../escape" would have landed in the folder above it.
    EXPECT_FALSE(fs::exists(dataFolder().parent_path() / "escape"));

    NewManager();
    manager_->RecvInit(List({}));  // an empty list goes straight on
    // Checked without running a frame: with nothing to wait for, the bundle step happens inside
    // RecvInit.
    EXPECT_EQ(bundleSteps_, 2);
}

TEST_F(PipelineTest, DeltaFilesApplyFromTheirCopiesOnRequest) {
    Serve("unitUpdate", R"({"unitUpdate":[{"id":10}]})");
    manager_->RecvInit(List({{"unitUpdate", "d1"}}));
    // During the start the delta file is only downloaded and stored. It is applied later, when
    // IniserInitDataTable asks for it.
    RunUntil([&] { return bundleSteps_ == 1; });

    std::vector<std::string> applied;
    size_t targetCount = 0;
    for (const char* name : {"unitUpdate", "skillUpdate", "costumeUpdate"}) {
        ReadDataManager::RegisterDeltaReceiver(
            name, [&, name](const SocketJSONObject::Ptr& doc, const ReadDataManager::ActiveTargets& targets) {
                applied.push_back(std::string(name) + ":" + doc->GetField(name)->ToString());
                targetCount = targets.size();
            });
    }
    // Two default entries are enough, since the receiver only checks that the list arrives with
    // its size.
    ReadDataManager::ActiveTargets targets(2);
    for (const char* name : {"unitUpdate", "skillUpdate", "costumeUpdate"})
        manager_->IniserInitDataTable(std::string_view(name), targets);
    ASSERT_EQ(applied.size(), 1u);  // only the delta whose copy exists
    EXPECT_EQ(applied[0], "unitUpdate:[{\"id\":10}]");
    EXPECT_EQ(targetCount, 2u);

    WriteCopy("skillUpdate", "damaged");
    manager_->IniserInitDataTable(std::string_view("skillUpdate"), targets);
    // The receiver is not called for a damaged copy, so the count stays at the one delta applied
    // before.
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_TRUE(Logged(engine::LogType::Error, "InitData Update Error-> skillUpdate"));
}

TEST_F(PipelineTest, ADestroyedManagerGetsNoLateResults) {
    ServeHandler("configClient", [this](const testhttp::Request&, testhttp::Reply& r) {
        server_.WaitForRelease();
        r.Send(200, kConfig);
    });
    manager_->RecvInit(List({{"configClient", "c1"}}));
    Settle();
    // The request is still held by the server at this point, so its answer arrives after the
    // manager is gone.
    engine::Object::DestroyImmediate(manager_->gameObject());
    manager_ = nullptr;
    server_.Release();
    Settle();
    EXPECT_EQ(bundleSteps_, 0);
    // ConfigDataBase answers -1 for a name it does not hold, so the late body was not loaded.
    EXPECT_EQ(ConfigDataBase::I().GetConfigData("ONETIME_BOX_OPEN_MAX"), -1.0f);
}

}  // namespace

}  // namespace readdatamanager_test
