/*
 * Drives the bundle download from the received list to bundles opened from the cache, against a
 * loopback HTTP server and a cache folder of the test's own. List() hands a server reply to
 * WebApiManager, which fills BundleDownload's list; CheckAsset adds up what is missing,
 * TotalAssetBundleLoad fetches it, and a hook reports the finished step. Hooks record progress,
 * popups and steps in the fixture's members, which the tests read while RunUntil pumps frames. The
 * order matters: the list must be received before a check or a download, and StartStep must follow
 * List.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "base/SocketJSONObject.h"
#include "core/CFunc_SettingMirrors.h"
#include "enums/UiEnums.h"
#include "data/BundleDownload.h"
#include "data/ResourceLoader.h"
#include "data/qoLocalization.h"
#include "core/TovGameOption.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleCache.h"
#include "engine/DataPaths.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDriver.h"
#include "core/NetUtil.h"
#include "net/WebApiManager.h"
#include "support/CFuncStateFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/StorageFaults.h"
#include "ui/framework/UINetworkPopup.h"

namespace bundle_test {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Builds a sound container with one template and one text asset. The text holds the bundle's name,
// so a loaded asset tells which bundle it came from, and a longer version makes a longer
// container, which the size tests use.
std::string Bundle(const std::string& name, const std::string& version) {
    engine::BundleContainer c;
    c.name = name;
    c.version = version;
    c.assets.push_back({engine::BundleAsset::Kind::Template, "HUD_Lobby", "UI/HUD_Lobby", ""});
    c.assets.push_back({engine::BundleAsset::Kind::Text, "greeting.txt", "", "hello " + name});
    return c.Write();
}

// The listed size of that bundle: the length of its container.
int Size(const std::string& name, const std::string& version) {
    // Name and version are both part of the length, so the listed size matches only if Serve gets
    // a bundle built from the same pair.
    return static_cast<int>(Bundle(name, version).size());
}

// Presses the OK of the open network popup.
void PressNetworkOk() {
    UINetworkPopup* box = UINetworkPopup::GetInst();
    ASSERT_NE(box, nullptr);
    // This is the button of the one-button layout. A popup with two choices has its buttons under
    // twoConfirm and is pressed by its own path in the storage test.
    engine::GameObject* ok = engine::ui::UIDriver::Find(box->gameObject(), "oneConfirm/btn_Ok");
    ASSERT_NE(ok, nullptr);
    box->OnBtnClick(ok);
}

}  // namespace

class BundleTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        NetUtil::ResetServerAddressesForTests();
        auto* option = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
        option->debugLog = true;
        // The cache root lies in the test's data folder, so stored bundles can be checked as plain
        // files.
        engine::AssetBundleCache::SetRoot(dataFolder() / "bundles");
        engine::AssetBundle::ResetForTests();
        ResourceLoader::ResetForTests();

        auto& h = BundleDownload::hooks();
        h.loadingPopupOpen = [] { return true; };
        h.setProgressTextValue = [this](int32_t cur, int32_t total) {
            progress_.push_back(std::to_string(cur) + "/" + std::to_string(total));
        };
        h.setTotalProgress = [](float) {};
        // The OK callback is kept and not run, so the download waits until a test calls sizeOk_.
        h.openAssetPopup = [this](int64_t total, std::function<void()> ok) {
            sizePopups_.push_back(total);
            sizeOk_ = std::move(ok);
        };
        h.onReloadInitData = [this] { reloads_++; };
        h.setClauseStep = [this] { clauseSteps_++; };
        h.getLangSetting = [this] { bundleLoadedSteps_++; };
        h.setTitleVideoOpen = [this](bool force) { titles_.push_back(force); };
        h.analytics = [this](const std::string& name, const auto&) { events_.push_back(name); };
        h.resourcesDataTable = [this](const SocketJSONObject::Ptr& doc) { catalogue_ = doc; };

        // Both components sit on one object. A list received by the WebApiManager ends up in the
        // BundleDownload, which is why tests call the first and read the second.
        auto* managers = engine::GameObject::Create("Managers");
        api_ = managers->AddComponent<WebApiManager>();
        bundles_ = managers->AddComponent<BundleDownload>();
        bundles_->Initialize();
        // This has to be set before List, because the bundle addresses are built from it when the
        // list is received.
        NetUtil::szCDNBundleUrl = server_.Url("/bundle/");
        server_.Get("/res/ResourceFile-aos-3", [](const testhttp::Request&, testhttp::Reply& r) {
            r.Send(200, R"({"ui\\HUD_Lobby.prefab":"ui\\HUD_Lobby.prefab"})");
        });
    }
    void TearDown() override {
        CFuncStateFixture::TearDown();
        engine::AssetBundle::ResetForTests();
        engine::AssetBundleCache::ResetForTests();
        ResourceLoader::ResetForTests();
        NetUtil::ResetServerAddressesForTests();
    }

    void Serve(const std::string& segment, std::string body) {
        // Serving the same segment again replaces the earlier answer; the restart tests rely on
        // this to turn a failing address into a good one. The handler holds its own copy of the
        // body.
        server_.Get("/bundle/" + segment,
                    [body](const testhttp::Request&, testhttp::Reply& r) { r.Send(200, body); });
    }
    // The bundle list of a server-information reply; each entry is name, version and size.
    void List(std::vector<std::tuple<std::string, std::string, int>> entries, bool withCatalogue = true) {
        // The size goes in as text, as in the bad lists further down, so the reader has to parse
        // it as a number.
        auto list = SocketJSONObject::arr();
        for (const auto& [name, version, size] : entries) {
            auto e = SocketJSONObject::obj();
            e->AddField("name", std::string_view(name));
            e->AddField("os", "aos");
            e->AddField("version", std::string_view(version));
            e->AddField("filesize", std::string_view(std::to_string(size)));
            list->Add(e);
        }
        if (withCatalogue) {
            // The catalogue travels in the same list as the bundles, last here, and with an extra
            // field that the reader must put up with.
            auto e = SocketJSONObject::Create(std::string_view(
                R"({"name":"ResourceFile","os":"aos","version":"3","filesize":"10","extra":1})"));
            list->Add(e);
        }
        api_->bundleSocketJSon = list;
        api_->RecvBundle();
    }
    void RunUntil(const std::function<bool()>& done) {
        // The work moves on with the frames, so waiting means pumping them. After 15 seconds the
        // assertion fails, but it leaves only this helper: the calling test goes on to its next
        // line.
        auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done());
    }
    // The catalogue route is served from the bundle address's host under /res/.
    void StartStep() {
        // RecvBundle sets szResourceFile to an address under /bundle/, so this must come after
        // List or it would be overwritten.
        api_->szResourceFile = server_.Url("/res/ResourceFile-aos-3");
        api_->SetBundleDownLoad();
    }
    bool Cached(const std::string& segment) const {
        // A cached bundle is keyed by its full address and the hash of its segment. A test that
        // stores a copy itself must use the same pair, or the copy is not found.
        return engine::AssetBundleCache::IsVersionCached(NetUtil::szCDNBundleUrl + segment,
                                                         engine::Hash128::Parse(segment));
    }

    testhttp::LoopbackHttpServer server_;
    WebApiManager* api_ = nullptr;
    BundleDownload* bundles_ = nullptr;
    std::vector<std::string> progress_;
    std::vector<int64_t> sizePopups_;
    std::function<void()> sizeOk_;
    int reloads_ = 0;
    int clauseSteps_ = 0;
    int bundleLoadedSteps_ = 0;
    std::vector<bool> titles_;
    std::vector<std::string> events_;
    SocketJSONObject::Ptr catalogue_;
};

TEST_F(BundleTest, RoomBundleFlagsCountTheLoadedOnesOfTheListedNamesOnly) {
    bundles_->AssetRoomBundleNames = {"room_a", "room_b", "room_c"};
    bundles_->InitRoomBundle();
    bundles_->_loadedBundleRoomDataDic["room_b"] = true;
    bundles_->InitRoomBundle();  // a name already there keeps its flag
    EXPECT_TRUE(bundles_->_loadedBundleRoomDataDic["room_b"]);
    ASSERT_EQ(bundles_->_loadedBundleRoomDataDic.size(), 3u);
    progress_.clear();
    // A name outside AssetRoomBundleNames must neither add an entry nor change the total of 3.
    bundles_->SetLoadedBundleRoomData("room_x", true);  // not listed: ignored, nothing shown
    EXPECT_EQ(bundles_->_loadedBundleRoomDataDic.count("room_x"), 0u);
    EXPECT_TRUE(progress_.empty());
    // Here room_b is already loaded, so adding room_a shows 2/3; clearing room_b then shows 1/3.
    // The count is taken from the flags and can go down.
    bundles_->SetLoadedBundleRoomData("room_a", true);
    bundles_->SetLoadedBundleRoomData("room_b", false);
    EXPECT_EQ(progress_, (std::vector<std::string>{"2/3", "1/3"}));
    // With the popup closed only the display is skipped; the flag is still set.
    BundleDownload::hooks().loadingPopupOpen = [] { return false; };
    bundles_->SetLoadedBundleRoomData("room_c", true);
    EXPECT_EQ(progress_.size(), 2u) << "no popup, nothing shown";
    EXPECT_TRUE(bundles_->_loadedBundleRoomDataDic["room_c"]);
}

TEST_F(BundleTest, TheListBuildsNameOsVersionAddressesAndKeepsTheCatalogueApart) {
    List({{"ui", "12", 100}, {"voicekr_1", "4", 50}});
    ASSERT_EQ(bundles_->LoadMainDateList.size(), 2u);
    EXPECT_EQ(bundles_->LoadMainDateList[0].szType, "ui");
    EXPECT_EQ(bundles_->LoadMainDateList[0].urlPath, server_.Url("/bundle/ui-aos-12"));
    EXPECT_EQ(bundles_->LoadMainDateList[0].fileSize, 100);
    // The catalogue is among the names but not in LoadMainDateList, so it is never downloaded or
    // counted as a bundle.
    EXPECT_EQ(bundles_->AssetBundleNames, (std::vector<std::string>{"ui", "voicekr_1", "ResourceFile"}));
    EXPECT_EQ(api_->szResourceFile, server_.Url("/bundle/ResourceFile-aos-3"));
    EXPECT_EQ(clauseSteps_, 1);
}

TEST_F(BundleTest, ABadListIsRefusedWholeAndTheStepWaits) {
    // A good list comes first, so each bad one has something it could wrongly replace.
    List({{"ui", "12", 100}});
    // In order: a version with path parts, an empty version, a size with a trailing letter, no
    // size, a size too large for 32 bits, and an object where an array is expected.
    const std::vector<std::string> bad = {
        R"([{"name":"ui","os":"aos","version":"../13","filesize":"1"}])",
        R"([{"name":"ui","os":"aos","version":"","filesize":"1"}])",
        R"([{"name":"ui","os":"aos","version":"13","filesize":"1x"}])",
        R"([{"name":"ui","os":"aos","version":"13"}])",
        R"([{"name":"ui","os":"aos","version":"13","filesize":"99999999999"}])",
        R"({"name":"ui"})",
    };
    for (const auto& text : bad) {
        api_->bundleSocketJSon = SocketJSONObject::Create(std::string_view(text));
        api_->RecvBundle();
        EXPECT_TRUE(UINetworkPopup::GetActive()) << text;
        // The popup is removed after each case. Only one can be open at a time, so a leftover
        // would make the next check pass without a new popup.
        if (UINetworkPopup* box = UINetworkPopup::GetInst())
            engine::Object::DestroyImmediate(box->gameObject());
        // The old entry stays, and the step count stays at the 1 of the good list: a refused list
        // does not move the start-up on.
        ASSERT_EQ(bundles_->LoadMainDateList.size(), 1u) << text;
        EXPECT_EQ(bundles_->LoadMainDateList[0].urlPath, server_.Url("/bundle/ui-aos-12")) << text;
        EXPECT_EQ(clauseSteps_, 1) << text;
        EXPECT_TRUE(Logged(engine::LogType::Error, "RecvBundle")) << text;
    }
}

TEST_F(BundleTest, VoiceAndBannerChoicesDecideWhatIsCounted) {
    // Each size is a different power of ten, so the digits of a sum show which bundles were
    // counted.
    List({{"ui", "1", 1},
          {"voicekr_1", "1", 10},
          {"voicejp_1", "1", 100},
          {"bannerkr_origin", "1", 1000},
          {"banneren_origin", "1", 10000}});
    CFunc::Mirror.Selectlanguage = engine::SystemLanguage::English;
    CFunc::Mirror.SelectVoice = "none";
    // No voice and the English banner: 1 + 10000 = 10001, from two bundles.
    EXPECT_EQ(bundles_->CheckAsset(), 10001);
    EXPECT_EQ(bundles_->DownLoadCnt, 2);
    CFunc::Mirror.SelectVoice = "voicejp";
    // The chosen voice adds its 100, and the other voice stays out: 1 + 100 + 10000 = 10101.
    EXPECT_EQ(bundles_->CheckAsset(), 10101);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Select Voice  : voicejp | Not Load Voice: voicekr_1"));
    CFunc::Mirror.Selectlanguage = engine::SystemLanguage::French;  // no banner of its own: all of them
    // The voice is still voicejp, so both banners join in: 1 + 100 + 1000 + 10000 = 11101.
    EXPECT_EQ(bundles_->CheckAsset(), 11101);
    // With a name given, only bundles matching it count, even though this voice is not the chosen
    // one.
    EXPECT_EQ(bundles_->CheckAsset("voicekr"), 10);
}

TEST_F(BundleTest, MissingBundlesAreConfirmedDownloadedIntoTheCacheAndTheStepSet) {
    // With no voice chosen, voicekr_1 is listed but must stay out of the size, the progress total
    // and the requests.
    CFunc::Mirror.SelectVoice = "none";
    List({{"ui", "12", Size("ui", "12")}, {"lobby", "5", Size("lobby", "5")}, {"voicekr_1", "1", 10}});
    Serve("ui-aos-12", Bundle("ui", "12"));
    Serve("lobby-aos-5", Bundle("lobby", "5"));
    StartStep();
    // The size popup opens only after the catalogue request has ended, so the catalogue can be
    // checked right after this wait.
    RunUntil([&] { return !sizePopups_.empty(); });
    ASSERT_TRUE(catalogue_);
    EXPECT_EQ(sizePopups_, std::vector<int64_t>{Size("ui", "12") + Size("lobby", "5")});
    // The title step waits for the player's OK; nothing is opened while the size popup is
    // unanswered.
    EXPECT_TRUE(titles_.empty());
    sizeOk_();
    EXPECT_EQ(titles_, std::vector<bool>{true});
    RunUntil([&] { return bundleLoadedSteps_ == 1; });

    EXPECT_EQ(progress_, (std::vector<std::string>{"1/2", "2/2"}));
    // The cache layout is root, segment, hash of the segment, then the data file. Other tests
    // damage or look for files by this same path.
    const fs::path file =
        dataFolder() / "bundles" / "ui-aos-12" / engine::Hash128::Parse("ui-aos-12").ToString() / "__data";
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_TRUE(Cached("lobby-aos-5"));
    EXPECT_FALSE(Cached("voicekr_1-aos-1"));
    EXPECT_EQ(server_.Hits("/bundle/voicekr_1-aos-1"), 0);
    EXPECT_TRUE(bundles_->_loadedBundleDataDic["ui"]);
    EXPECT_FALSE(bundles_->IsBundleDownloadFirst());
    EXPECT_EQ(events_, (std::vector<std::string>{"af_resourcedownload_start", "af_resourcedownload_finish"}));
}

// The catalogue is kept beside its tag: a later start asks with the tag and takes the kept copy
// when the server answers 304; without the copy it asks for the whole catalogue again.
TEST_F(BundleTest, TheCatalogueIsAskedByTheTagOfItsKeptCopyAndAnUnchangedOneIsReadFromTheCopy) {
    ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
    // The server's handler runs on another thread than the test, so the list of tags is guarded.
    std::mutex mutex;
    std::vector<std::string> asked;  // the If-None-Match of each request
    server_.Get("/res/ResourceFile-aos-3", [&](const testhttp::Request& q, testhttp::Reply& r) {
        const std::string tag = q.Header("If-None-Match");
        {
            std::lock_guard lock(mutex);
            asked.push_back(tag);
        }
        // A 304 has no body, so a catalogue that arrives after one can only have been read from
        // the kept copy.
        if (tag == "\"v1\"") r.Send(304, "", {{"ETag", "\"v1\""}});
        else r.Send(200, R"({"ui\\HUD_Lobby.prefab":"ui\\HUD_Lobby.prefab"})", {{"ETag", "\"v1\""}});
    });
    const std::string url = server_.Url("/res/ResourceFile-aos-3");
    const fs::path copy = engine::DataPaths::persistentDataPath() / "ResourceFile.catalogue";
    auto fetch = [&] {
        // Dropping the previous catalogue first makes the wait below end on the new one and not at
        // once on the old.
        catalogue_.reset();
        bundles_->DownResourceData(url);
        RunUntil([&] { return catalogue_ != nullptr; });
        ASSERT_TRUE(catalogue_->HasField("ui\\HUD_Lobby.prefab"));
    };
    fetch();
    EXPECT_TRUE(fs::is_regular_file(copy));
    fetch();
    // The tag alone is of no use without the copy: a 304 would leave nothing to read. The third
    // request must therefore carry no tag.
    fs::remove(copy);
    fetch();
    EXPECT_FALSE(UINetworkPopup::GetActive());
    std::lock_guard lock(mutex);
    EXPECT_EQ(asked, (std::vector<std::string>{"", "\"v1\"", ""}));
    engine::PlayerPrefs::Close();
}

TEST_F(BundleTest, AFailedCatalogueOffersTheReloadAndTheStepGoesOnWithoutIt) {
    List({{"ui", "12", Size("ui", "12")}});
    api_->szResourceFile = server_.Url("/res/missing");
    api_->SetBundleDownLoad();
    RunUntil([&] { return !sizePopups_.empty(); });  // on to the size check all the same
    EXPECT_FALSE(catalogue_);
    ASSERT_TRUE(UINetworkPopup::GetActive());
    EXPECT_EQ(UINetworkPopup::GetInst()->popupDesc, qoLocalization::Get("Txt_FailLoadGameInfo"));
    PressNetworkOk();
    EXPECT_EQ(reloads_, 1);
}

TEST_F(BundleTest, AllCachedSkipsTheSizePopupAndStillSetsTheStep) {
    List({{"ui", "12", Size("ui", "12")}});
    // Stored under the same address and hash that a download would use, so the check takes it for
    // an earlier download.
    ASSERT_TRUE(engine::AssetBundleCache::Store(NetUtil::szCDNBundleUrl + "ui-aos-12",
                                                engine::Hash128::Parse("ui-aos-12"), Bundle("ui", "12"),
                                                nullptr));
    StartStep();
    RunUntil([&] { return bundleLoadedSteps_ == 1; });
    EXPECT_TRUE(sizePopups_.empty());
    // The title step is still reached without a size popup, but with false, where a confirmed
    // download passes true.
    EXPECT_EQ(titles_, std::vector<bool>{false});
    EXPECT_EQ(server_.Hits("/bundle/ui-aos-12"), 0);
}

TEST_F(BundleTest, AnErrorOffersOneRestartThatFetchesOnlyWhatIsMissing) {
    List({{"a", "1", Size("a", "1")}, {"b", "1", Size("b", "1")}, {"c", "1", Size("c", "1")}});
    Serve("a-aos-1", Bundle("a", "1"));
    Serve("c-aos-1", Bundle("c", "1"));
    // The middle bundle fails, so there is one fetched before the error and one still to come
    // after it.
    server_.Get("/bundle/b-aos-1", [](const testhttp::Request&, testhttp::Reply& r) { r.Send(404, "gone"); });
    bundles_->CheckAsset();
    bundles_->TotalAssetBundleLoad();
    RunUntil([&] { return UINetworkPopup::GetActive(); });
    EXPECT_TRUE(Logged(engine::LogType::Error, "urlPath : " + server_.Url("/bundle/b-aos-1")));
    EXPECT_TRUE(Logged(engine::LogType::Error, "oP.webRequest Error !!! : "));
    EXPECT_TRUE(bundles_->IsBundleDownloadFirst());
    EXPECT_EQ(bundleLoadedSteps_, 0);

    // The address now answers properly, so the restart can get past the point where it failed.
    Serve("b-aos-1", Bundle("b", "1"));
    progress_.clear();
    PressNetworkOk();
    RunUntil([&] { return bundleLoadedSteps_ == 1; });
    EXPECT_EQ(server_.Hits("/bundle/a-aos-1"), 1);
    // Bundle a counts as done from the first run, so b shows 2/3 and c 3/3. Starting again from
    // zero would show 1/3 first, and a would be hit twice.
    EXPECT_EQ(progress_, (std::vector<std::string>{"2/3", "3/3"}));  // goes on from what was fetched
}

// A bundle that cannot be stored for want of room (a file-size limit stands in for the full
// disk, binding root too) is no network problem: the player is told the storage is full, with
// Retry and Quit; nothing short is left in the cache, and a retry with room finishes the step.
TEST_F(BundleTest, AFullStorageIsToldAsSuchAndARetryWithRoomFinishes) {
    List({{"a", "1", Size("a", "1")}, {"b", "1", Size("b", "1")}});
    Serve("a-aos-1", Bundle("a", "1"));
    Serve("b-aos-1", Bundle("b", "1"));
    bundles_->CheckAsset();
    {
        // Sixteen bytes are fewer than any of these containers needs, so the first write fails.
        // The wait is inside the scope to keep the limit on during the download; the scope ends
        // before Retry is pressed.
        test_storage::ScopedFileSizeLimit limit(16);
        bundles_->TotalAssetBundleLoad();
        RunUntil([&] { return UINetworkPopup::GetActive(); });
    }
    UINetworkPopup* box = UINetworkPopup::GetInst();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->popupDesc, UINetworkPopup::kStorageFullKey);  // no start-up texts in this world
    EXPECT_EQ(box->popupType, EUtil::COMMONPOPUP_TYPE::YESNO);
    auto caption = [&](const char* button) {
        engine::GameObject* b = engine::ui::UIDriver::Find(box->gameObject(), button);
        auto* label = b ? b->GetComponentInChildren<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : std::string("<none>");
    };
    EXPECT_EQ(caption("twoConfirm/btn_Ok"), "Retry");
    EXPECT_EQ(caption("twoConfirm/btn_No"), "Quit");
    EXPECT_FALSE(Cached("a-aos-1"));
    for (const auto& e : fs::recursive_directory_iterator(dataFolder() / "bundles"))
        EXPECT_FALSE(e.is_regular_file()) << e.path();
    EXPECT_EQ(bundleLoadedSteps_, 0);

    box->OnBtnClick(engine::ui::UIDriver::Find(box->gameObject(), "twoConfirm/btn_Ok"));
    RunUntil([&] { return bundleLoadedSteps_ == 1; });
    EXPECT_TRUE(Cached("a-aos-1"));
    EXPECT_TRUE(Cached("b-aos-1"));
}

// A cached copy is trusted only when it is sound: the listed size and a readable container.
TEST_F(BundleTest, ADamagedCachedCopyIsDeletedCountedAndFetchedAgain) {
    const std::string good = Bundle("ui", "12");
    const std::string segment = "ui-aos-12";
    const fs::path file =
        dataFolder() / "bundles" / segment / engine::Hash128::Parse(segment).ToString() / "__data";
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    // The cases separate the two checks. Random bytes of the right size pass the size check and
    // fail as a container; the container of version "12-other" is readable but longer than listed.
    // The folder shows that something other than a file is cleared away too.
    const std::vector<Case> cases = {
        {"truncated",
         [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << good.substr(0, good.size() / 2); }},
        {"random bytes of the right size",
         [&] {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(good.size(), '\x5a');
         }},
        {"a sound container of another size",
         [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << Bundle("ui", "12-other"); }},
        {"a folder in its place",
         [&] {
             fs::remove(file);
             fs::create_directories(file / "inner");
         }},
    };
    List({{"ui", "12", Size("ui", "12")}});
    Serve(segment, good);
    int fetches = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from a sound copy, so the damage is the only reason for the warning
        // and the new download.
        ASSERT_TRUE(engine::AssetBundleCache::Store(NetUtil::szCDNBundleUrl + segment,
                                                    engine::Hash128::Parse(segment), good, nullptr));
        EXPECT_EQ(bundles_->CheckAsset(), 0);  // a sound copy is not fetched
        c.damage();
        // The check itself deletes the damaged copy and counts its full size, so the file is gone
        // before a download starts.
        EXPECT_EQ(bundles_->CheckAsset(), Size("ui", "12"));
        EXPECT_TRUE(Logged(engine::LogType::Warning, "Cached bundle ui is damaged"));
        EXPECT_FALSE(fs::exists(file));
        // The step counter and the server's hits run on over the cases, so each round expects
        // exactly one more of both.
        const int before = bundleLoadedSteps_;
        bundles_->TotalAssetBundleLoad();
        RunUntil([&] { return bundleLoadedSteps_ == before + 1; });
        EXPECT_EQ(server_.Hits("/bundle/" + segment), ++fetches);
        EXPECT_EQ(fs::file_size(file), good.size());
    }
}

TEST_F(BundleTest, ADownloadOfAnotherSizeThanListedFailsAndTheRestartFetchesItRight) {
    List({{"ui", "12", Size("ui", "12")}});
    // This container is sound and has the right name, but its longer version makes it longer than
    // the listed size. Only the size comparison can refuse it.
    Serve("ui-aos-12", Bundle("ui", "12-longer-version"));
    bundles_->TotalAssetBundleLoad();
    RunUntil([&] { return UINetworkPopup::GetActive(); });
    EXPECT_TRUE(Logged(engine::LogType::Error, "the list says " + std::to_string(Size("ui", "12"))));
    EXPECT_FALSE(Cached("ui-aos-12"));
    EXPECT_EQ(bundleLoadedSteps_, 0);

    Serve("ui-aos-12", Bundle("ui", "12"));
    PressNetworkOk();
    RunUntil([&] { return bundleLoadedSteps_ == 1; });
    EXPECT_TRUE(Cached("ui-aos-12"));
}

TEST_F(BundleTest, NoSecondNetworkPopupWhileOneIsOpen) {
    List({{"b", "1", Size("b", "1")}});
    server_.Get("/bundle/b-aos-1", [](const testhttp::Request&, testhttp::Reply& r) { r.Send(500, "x"); });
    int otherAnswers = 0;
    // Another popup is already open when the download fails, so the error can be logged but not
    // shown.
    UINetworkPopup::SetActive(
        true, [&] { ++otherAnswers; }, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "other");
    bundles_->TotalAssetBundleLoad();
    RunUntil([&] { return Logged(engine::LogType::Error, "oP.webRequest Error"); });
    EXPECT_EQ(engine::Object::FindObjectsOfType<UINetworkPopup>().size(), 1u);
    // The press must reach the first popup's callback; had the download replaced it, otherAnswers
    // would stay 0.
    PressNetworkOk();
    EXPECT_EQ(otherAnswers, 1);  // the open popup kept its own answer
}

TEST_F(BundleTest, ANewVersionReplacesOnlyItsOwnOldFolder) {
    List({{"ui", "12", Size("ui", "12")}});
    Serve("ui-aos-12", Bundle("ui", "12"));
    // The first is an older version of ui itself. The other two contain "ui" at the end or the
    // start of a longer name, so clearing old folders by a loose name match would delete them.
    for (std::string seg : {"ui-aos-11", "bigui-aos-3", "uix-aos-2"}) {
        ASSERT_TRUE(engine::AssetBundleCache::Store(NetUtil::szCDNBundleUrl + seg,
                                                    engine::Hash128::Parse(seg), Bundle("x", "1"), nullptr));
    }
    bundles_->CheckAsset();
    bundles_->TotalAssetBundleLoad();
    RunUntil([&] { return bundleLoadedSteps_ == 1; });
    EXPECT_FALSE(fs::exists(dataFolder() / "bundles" / "ui-aos-11"));
    EXPECT_TRUE(fs::exists(dataFolder() / "bundles" / "bigui-aos-3"));
    EXPECT_TRUE(fs::exists(dataFolder() / "bundles" / "uix-aos-2"));
    EXPECT_TRUE(Cached("ui-aos-12"));
}

TEST_F(BundleTest, AForeignDownloadIsNotCached) {
    List({{"ui", "12", 1}});
    // The server answers with success, but the body is a web page and not a container, so the
    // status alone must not be enough to cache it.
    Serve("ui-aos-12", "<html>captive portal</html>");
    bundles_->TotalAssetBundleLoad();
    RunUntil([&] { return UINetworkPopup::GetActive(); });
    EXPECT_FALSE(Cached("ui-aos-12"));
    // The partial file must be gone as well as the finished one.
    EXPECT_FALSE(fs::exists(dataFolder() / "bundles" / "ui-aos-12" /
                            engine::Hash128::Parse("ui-aos-12").ToString() / "__data.part"));
}

TEST_F(BundleTest, PauseDuringTheFirstDownloadOffersARestartOnResume) {
    List({{"a", "1", Size("a", "1")}});
    Serve("a-aos-1", Bundle("a", "1"));
    server_.Get("/bundle/a-aos-1", [this](const testhttp::Request&, testhttp::Reply& r) {
        // The reply is held back until Release, so the pause is certain to fall in the middle of
        // the download.
        server_.WaitForRelease();
        r.Send(200, Bundle("a", "1"));
    });
    bundles_->TotalAssetBundleLoad();
    // One frame lets the download get going before the pause.
    Frame();
    bundles_->HandleApplicationPause(true);
    bundles_->HandleApplicationPause(false);
    ASSERT_TRUE(UIBundlePausePopup::GetActive());
    bundles_->HandleApplicationPause(false);  // still one popup
    EXPECT_EQ(engine::Object::FindObjectsOfType<UIBundlePausePopup>().size(), 1u);
    // A player sees its message and the one OK of a notice, and can press it.
    engine::GameObject* box = UIBundlePausePopup::GetInst()->gameObject();
    EXPECT_FALSE(engine::ui::UIDriver::LabelText(box, "desc").empty());
    EXPECT_TRUE(engine::ui::UIDriver::Find(box, "oneConfirm")->activeSelf());
    EXPECT_FALSE(engine::ui::UIDriver::Find(box, "twoConfirm")->activeSelf());

    server_.Release();
    // The plain route replaces the one that waits, so the restarted request is answered at once.
    Serve("a-aos-1", Bundle("a", "1"));
    auto* ok = engine::ui::UIDriver::Find(box, "oneConfirm/btn_Ok")->GetComponent<engine::ui::UIButton>();
    ASSERT_NE(ok, nullptr);
    // The press goes through the button component, as a player's would, so the button's wiring is
    // tested along with the restart.
    engine::ui::PressWithin(*ok);
    RunUntil([&] { return bundleLoadedSteps_ == 1; });
    EXPECT_FALSE(UIBundlePausePopup::GetActive());
    EXPECT_TRUE(Cached("a-aos-1"));
}

TEST_F(BundleTest, CachedBundlesOpenByNameLoadAssetsAndUnload) {
    // The listed size of 1 does not match the container stored below, and LoadBundle opens it all
    // the same: this path does not compare sizes, as CheckAsset does.
    List({{"ui", "12", 1}});
    EXPECT_EQ(bundles_->LoadBundle("ui"), nullptr);  // listed, not cached: logged
    EXPECT_TRUE(Logged(engine::LogType::Error, "LoadBundle"));
    EXPECT_EQ(bundles_->LoadBundle("nothing"), nullptr);
    ASSERT_TRUE(engine::AssetBundleCache::Store(NetUtil::szCDNBundleUrl + "ui-aos-12",
                                                engine::Hash128::Parse("ui-aos-12"), Bundle("ui", "12"),
                                                nullptr));
    engine::AssetBundle* b = bundles_->LoadBundle("ui");
    ASSERT_NE(b, nullptr);
    // A second call gives the bundle that is already open, not another instance.
    EXPECT_EQ(bundles_->LoadBundle("ui"), b);
    auto text = bundles_->Load("ui", "greeting.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes, "hello ui");
    // An unknown asset name and an empty one both give null, so callers have to test the result.
    EXPECT_EQ(bundles_->Load("ui", "missing"), nullptr);
    EXPECT_EQ(bundles_->Load("ui", ""), nullptr);

    bundles_->InstallAsBundleSource();
    // Unloading closes the bundle but leaves the cached file, which is why the Load below can open
    // it again.
    bundles_->UnLoadBundle("ui");
    EXPECT_EQ(engine::AssetBundle::Find("ui"), nullptr);
    auto tmpl = bundles_->Load("ui", "HUD_Lobby");  // opened again from the cache
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->templateName, "UI/HUD_Lobby");
    // The conversion must carry over both the kind and the template name, as a template asset has
    // no bytes here to fall back on.
    auto game = BundleDownload::ToGameAsset(*tmpl);
    EXPECT_EQ(game->kind, GameAsset::Kind::Template);
    EXPECT_EQ(game->templateName, "UI/HUD_Lobby");
}

}  // namespace bundle_test
