/*
 * Drives ReplayDownload against a local HTTP server: replay files, downloaded images, and the
 * choice between title and first tutorial. The helpers build a replay body from the inside out,
 * encoding battle messages, escaping them into one JSON string and gzipping that. The fixture's
 * hooks record into its own members what the code under test asks of the game, and the tests step
 * frames until the awaited record appears. Language, tutorial flag and hooks are static, so what
 * one test leaves in them can reach the next unless it is set back.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/SocketJSONObject.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleMessageParser.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "enums/SystemEnums.h"
#include "data/CData.h"
#include "data/ReadDataManager.h"
#include "data/ReplayDownload.h"
#include "core/TovGameOption.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/host/JsonText.h"
#include "engine/ui/UIWidget.h"
#include "core/NetUtil.h"
#include "support/CFuncStateFixture.h"
#include "support/LoopbackHttpServer.h"

namespace replay_test {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using namespace BattleCommon;

namespace {

// Packs the text in a single deflate call. That works only because the output buffer is sized for
// the worst case beforehand; with a smaller one Z_FINISH would stop early and the result would be
// a truncated stream.
std::string Gzip(const std::string& text) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // zlib wrapper.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, text.size()) + 32, '\0');
    // next_in may be declared without const, hence the cast; deflate only reads the input. The
    // stream borrows both buffers, so neither string may be resized before deflate has returned.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // The string still has its worst-case length here; total_out is the number of bytes really
    // written. It must be read before the stream is ended.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The to-client messages of a short battle: the game start naming the users' teams, then one update.
std::string MessagesText(int64_t firstUser, TeamIndex firstTeam, int64_t secondUser, TeamIndex secondTeam) {
    BattleMessageParser parser(std::make_shared<BattleDataBase>(std::make_shared<BattleContext>()));
    auto delta = std::make_shared<ChangeGameData>();
    // Users starts out unset, so it gets a vector of two before its elements are reached through
    // the dereference.
    delta->Users = std::vector<ChangeUserInfo>(2);
    (*delta->Users)[0].UserID = firstUser;
    (*delta->Users)[0].TeamIndex = firstTeam;
    (*delta->Users)[1].UserID = secondUser;
    (*delta->Users)[1].TeamIndex = secondTeam;
    TC_GameStart start;
    start.Actions = ActionList{std::make_shared<Action_Move>(0, 0, delta)};
    TC_UpdateGame update;
    // Joins the two encoded messages into a JSON list by hand, which is why the tests expect a
    // count of 2. The game start must come first, as the first replay test looks for it at the
    // front.
    return "[" + parser.EncodeToClient(start) + "," + parser.EncodeToClient(update) + "]";
}

// As the content server stores it: the list's text as one JSON string.
std::string AsJsonString(const std::string& text) {
    return "\"" + engine::JsonText::Escape(text) + "\"";
}

// Sets user ids and battle areas but no team index, so a team seen on the result later was put
// there by the replay's game start. The flag marks only the enemy as a dummy.
std::shared_ptr<GameStartInfo> StartInfo(int64_t my, int64_t enemy, bool dummy = false) {
    auto info = std::make_shared<GameStartInfo>();
    auto m = std::make_shared<BattleUserStartInfo>();
    m->UserID = my;
    m->BattleArea = BattleArea::My;
    auto e = std::make_shared<BattleUserStartInfo>();
    e->UserID = enemy;
    e->BattleArea = BattleArea::Enemy;
    e->IsDummy = dummy;
    info->UserInfo = {m, e};
    return info;
}

}  // namespace

// Fixture holding the server, the component under test and the record of hook calls. Tests
// register a server path, start the work, then wait with RunUntil for a hook or field to show the
// result.
class ReplayTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        option_ = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
        option_->debugLog = true;
        ReadDataManager::isFirstTutorial = false;
        // hooks() returns a reference to shared state, so these assignments replace whatever was
        // installed before. The lambdas capture this fixture and write to its members, so each
        // test installs its own set before the component is created.
        auto& h = ReplayDownload::hooks();
        h.showLoadingPopup = [this](float) { calls_.push_back("spinner"); };
        h.hideLoadingPopup = [this] { calls_.push_back("hideSpinner"); };
        // Keeps the text and drops the popup's callback, so nothing is ever confirmed or retried
        // from a popup in these tests.
        h.showNetworkPopup = [this](const std::string& desc, std::function<void()>) {
            popups_.push_back(desc);
        };
        // Returns the key itself, so a test can compare a popup with its text key and needs no
        // string table.
        h.localize = [](const std::string& key) { return key; };
        h.gameStartPvPInfo = [this](GameMode, const ReplayDownload::StartInfoPtr& info,
                                    const ReplayDownload::ExtraPtr&) { started_ = info; };
        // Reads the member at every call, so a test can flip parsed_ between frames to mimic the
        // tables finishing.
        h.isAllParsed = [this] { return parsed_; };
        h.IsVideoReady = [] { return true; };
        // Stores the callback instead of playing a video; the test decides when the video ends by
        // calling videoEnd_.
        h.SetVideoEndCallBack = [this](std::function<void()> cb) { videoEnd_ = std::move(cb); };
        h.setVideoReadyOpen = [this] { calls_.push_back("videoOpen"); };
        h.videoSkipBtnOn = [this] { calls_.push_back("skipOn"); };
        h.stageNext = [this](EUtil::SceneType, const std::string& scene, int32_t) {
            calls_.push_back("next:" + scene);
        };
        // Two intro tutorials with ids 1 and 2. With no progress stored the next one is 1, and
        // with both stored as done there is none.
        h.introTutorialList = [] { return std::vector<int32_t>{1, 2}; };
        h.startTutorial = [this](int32_t id) { calls_.push_back("tutorial:" + std::to_string(id)); };
        h.analytics = [this](const std::string& name, const auto&) { calls_.push_back(name); };
        replay_ = engine::GameObject::Create("Managers")->AddComponent<ReplayDownload>();
    }
    void TearDown() override {
        CFuncStateFixture::TearDown();
        ReadDataManager::isFirstTutorial = false;
        NetUtil::szLang.clear();
    }
    // Steps frames until the condition holds or 15 seconds pass. The short sleep gives the server
    // time to answer between frames. The condition is checked once more at the end, so a timeout
    // is reported as a failure; the assertion leaves only this helper, and the calling test goes
    // on.
    void RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(done());
    }
    bool Called(const std::string& c) const {
        return std::find(calls_.begin(), calls_.end(), c) != calls_.end();
    }

    testhttp::LoopbackHttpServer server_;
    TovGameOption* option_ = nullptr;
    ReplayDownload* replay_ = nullptr;
    std::vector<std::string> calls_;
    std::vector<std::string> popups_;
    ReplayDownload::StartInfoPtr started_;
    std::function<void()> videoEnd_;
    // Answer given by the isAllParsed hook; false until a test sets it.
    bool parsed_ = false;
};

// ---- replays -----------------------------------------------------------------------------------

TEST_F(ReplayTest, AReplayFileStartsTheBattleWithTheTeamsOfItsGameStart) {
    // The file names user 20 before user 10, while the start info has 10 as my side. Teams must
    // therefore be matched by user id: 10 gets First and 20 gets Second, where matching by
    // position would swap them.
    const std::string file = Gzip(AsJsonString(MessagesText(20, TeamIndex::Second, 10, TeamIndex::First)));
    server_.Get("/cdn/replay/arena/r1",
                [file](const testhttp::Request&, testhttp::Reply& r) { r.Send(200, file); });
    auto info = StartInfo(10, 20);
    replay_->DownLoadReplayData(server_.Url("/cdn/replay/arena/r1"), info, nullptr);
    RunUntil([&] { return started_ != nullptr; });
    ASSERT_TRUE(info->ReplayData);
    ASSERT_EQ(info->ReplayData->Messages.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<TC_GameStart>(info->ReplayData->Messages.front()), nullptr);
    EXPECT_EQ(info->My()->TeamIndex, TeamIndex::First);
    EXPECT_EQ(info->Enemy()->TeamIndex, TeamIndex::Second);
    EXPECT_TRUE(Called("spinner"));
    EXPECT_TRUE(Called("hideSpinner"));
    EXPECT_TRUE(popups_.empty());
}

TEST_F(ReplayTest, AReplayFileWithAByteOrderMarkReadsInTheEncodingItNames) {
    const std::string text = AsJsonString(MessagesText(20, TeamIndex::Second, 10, TeamIndex::First));
    std::string utf16 = "\xFF\xFE";  // UTF-16, little end first; the text is ASCII
    // Each ASCII character is followed by a zero byte, so the opening quote 0x22 becomes 22 00.
    // The braces build a two-character string; a plain literal would end at the zero.
    for (char c : text) utf16 += std::string{c, '\0'};
    const std::pair<const char*, std::string> files[] = {{"utf8", "\xEF\xBB\xBF" + text}, {"utf16", utf16}};
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string body = Gzip(bytes);
        server_.Get(std::string("/cdn/replay/arena/") + name,
                    [body](const testhttp::Request&, testhttp::Reply& r) { r.Send(200, body); });
        // Cleared so that the second pass waits for its own battle start and not the one left by
        // the first file.
        started_ = nullptr;
        auto info = StartInfo(10, 20);
        replay_->DownLoadReplayData(server_.Url(std::string("/cdn/replay/arena/") + name), info, nullptr);
        // Also stops on a popup, so a file that can't be read fails at the next check and doesn't
        // use up the whole time limit.
        RunUntil([&] { return started_ != nullptr || !popups_.empty(); });
        EXPECT_TRUE(popups_.empty());
        ASSERT_TRUE(info->ReplayData);
        EXPECT_EQ(info->ReplayData->Messages.size(), 2u);
    }
}

TEST_F(ReplayTest, TeamIndexesFollowTheGameStartWhateverTheyStartedAs) {
    // Here user 10 is on Second and user 20 on First, the reverse of the first replay test. Code
    // that always gave my side the same team would fail one of the two.
    auto messages =
        SocketJSONObject::Create(std::string_view(MessagesText(10, TeamIndex::Second, 20, TeamIndex::First)));
    auto info = StartInfo(10, 20);
    std::string why;
    ASSERT_TRUE(ReplayDownload::BuildReplay(*messages, *info, &why)) << why;
    EXPECT_EQ(info->My()->TeamIndex, TeamIndex::Second);
    EXPECT_EQ(info->Enemy()->TeamIndex, TeamIndex::First);
}

TEST_F(ReplayTest, TheOuterStringIsDecodedSoEmptyStringsAndEscapesSurvive) {
    const std::string inner = R"([{"a":"","b":"say \"hi\"","c":"back\\slash"}])";
    std::string why;
    // Only the outer string is decoded here. The values inside keep their own escapes, which is
    // why b and c go through Unescape below before they are compared.
    auto list = ReplayDownload::ReplayMessages(AsJsonString(inner), false, &why);
    ASSERT_TRUE(list) << why;
    auto first = (*list)[0];
    ASSERT_TRUE(first && first->IsObject());
    EXPECT_EQ(first->GetField("a")->str(), "");
    EXPECT_EQ(engine::JsonText::Unescape(first->GetField("b")->str()), "say \"hi\"");
    EXPECT_EQ(engine::JsonText::Unescape(first->GetField("c")->str()), "back\\slash");

    auto plain = ReplayDownload::ReplayMessages(inner, false, &why);  // a list stored as is reads too
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Count(), 1);
}

TEST_F(ReplayTest, ADummyMatchTakesTheMessagesOfTheFirstElement) {
    const std::string messages = MessagesText(10, TeamIndex::First, 20, TeamIndex::Second);
    std::string why;
    // The extra brackets make a list whose first element is the message list, the shape read when
    // the second argument is true. The result is that inner list, so its count is 2 and not 1.
    auto list = ReplayDownload::ReplayMessages(AsJsonString("[" + messages + "]"), true, &why);
    ASSERT_TRUE(list) << why;
    EXPECT_EQ(list->Count(), 2);
    EXPECT_FALSE(
        ReplayDownload::ReplayMessages(AsJsonString(messages), true, &why));  // first element not a list
}

TEST_F(ReplayTest, AnUnreadableReplayEndsInThePopupAndStartsNoBattle) {
    // Four ways to fail after a successful answer: bytes that don't unpack, an object where a list
    // is due, a list whose one element is no usable message, and a list with no messages. They are
    // served under bad/0 to bad/3 in this order.
    const std::string bodies[] = {"not gzip at all", Gzip("{\"not\":\"a list\"}"), Gzip("[{\"type\":1}]"),
                                  Gzip("[]")};
    int n = 0;
    for (const std::string& body : bodies) {
        const std::string path = "/cdn/replay/bad/" + std::to_string(n++);
        server_.Get(path, [body](const testhttp::Request&, testhttp::Reply& r) { r.Send(200, body); });
        popups_.clear();
        // Cleared in each round, since RunUntil would otherwise stop at once on the hideSpinner of
        // the round before.
        calls_.clear();
        replay_->DownLoadReplayData(server_.Url(path), StartInfo(1, 2), nullptr);
        // Hiding the spinner is the end of the attempt whichever way it went, so the popup is
        // already recorded when this returns.
        RunUntil([&] { return Called("hideSpinner"); });
        EXPECT_EQ(popups_, std::vector<std::string>{"Txt_Replay_NotDownload"}) << path;
        EXPECT_EQ(started_, nullptr) << path;
    }
    server_.Get("/cdn/replay/gone", [](const testhttp::Request&, testhttp::Reply& r) { r.Send(404, "no"); });
    popups_.clear();
    calls_.clear();
    replay_->DownLoadReplayData(server_.Url("/cdn/replay/gone"), StartInfo(1, 2), nullptr);
    RunUntil([&] { return Called("hideSpinner"); });
    EXPECT_EQ(popups_.size(), 1u);
    // A file the server no longer gives is the player's notice, logged but not as a fault.
    const std::string gone = "ReplayData Down Error-> " + server_.Url("/cdn/replay/gone");
    EXPECT_TRUE(Logged(engine::LogType::Log, gone));
    EXPECT_FALSE(Logged(engine::LogType::Error, gone));
    // The unreadable bodies above are faults of what the server sent: error lines.
    EXPECT_TRUE(Logged(engine::LogType::Error, "ReplayData Down Error-> " + server_.Url("/cdn/replay/bad/0")));
}

// ---- images --------------------------------------------------------------------------------------

TEST_F(ReplayTest, ImageFileNamesCarryTheLanguageBeforeTheExtension) {
    NetUtil::szLang = "Korean";
    // The dot inside the stem is dropped and the language suffix goes before the last extension:
    // event.main.png becomes eventmain, then _ko, then .png. English adds no suffix.
    EXPECT_EQ(ReplayDownload::LocalImageName("https://cdn.invalid/banner/event.main.png"),
              "eventmain_ko.png");
    NetUtil::szLang = "English";
    EXPECT_EQ(ReplayDownload::LocalImageName("https://cdn.invalid/banner/event.png"), "event.png");
    EXPECT_EQ(ReplayDownload::LocalImageName("https://cdn.invalid/banner/..%2Fx.png"), "");
}

TEST_F(ReplayTest, AnImageIsFetchedOnceStoredAndShown) {
    // Each piece is given its length because the bytes hold zeros that would end a plain literal.
    // Only the signature and the start of the header are real: width 0x40 is 64 and height 0x20 is
    // 32, both big-endian, and those are the sizes expected below.
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\rIHDR", 8) +
                      std::string("\0\0\0\x40\0\0\0\x20", 8) + "rest";
    server_.Get("/img/banner.png", [this, png](const testhttp::Request&, testhttp::Reply& r) {
        // Holds the answer back until Release, so the first download is certain to be still
        // running when the same address is asked for again.
        server_.WaitForRelease();
        r.Send(200, png);
    });
    NetUtil::szLang = "Korean";
    auto* widget = engine::GameObject::Create("tex")->AddComponent<engine::ui::UITexture>();
    replay_->DownLoadPng(server_.Url("/img/banner.png"), true, widget);
    replay_->DownLoadPng(server_.Url("/img/banner.png"), true, widget);  // under way: returns at once
    EXPECT_EQ(replay_->fileDownloadPngs.size(), 1u);
    server_.Release();
    RunUntil([&] { return widget->mainTexture != nullptr; });
    EXPECT_EQ(widget->mainTexture->width, 64);
    EXPECT_EQ(widget->mainTexture->height, 32);
    const fs::path kept = engine::DataPaths::persistentDataPath() / "banner_ko.png";
    EXPECT_TRUE(fs::is_regular_file(kept));
    // Known by its name, drawn from the kept file (no bundle holds a downloaded picture).
    EXPECT_EQ(widget->mainTexture->name, "banner.png");
    EXPECT_EQ(widget->mainTexture->Source(), kept.string());
    // The texture can be set before the coroutine has ended, so the list of running downloads is
    // awaited separately.
    RunUntil([&] { return replay_->fileDownloadPngs.empty(); });
    EXPECT_EQ(server_.Hits("/img/banner.png"), 1);

    auto* second = engine::GameObject::Create("tex2")->AddComponent<engine::ui::UITexture>();
    replay_->DownLoadPng(server_.Url("/img/banner.png"), true, second);  // from the device copy
    // No frame is run between the call and this check: a picture already on the device is set
    // within the call itself.
    ASSERT_NE(second->mainTexture, nullptr);
    EXPECT_EQ(second->mainTexture->Source(), kept.string());
    EXPECT_EQ(server_.Hits("/img/banner.png"), 1);
}

TEST_F(ReplayTest, AFailedImageCanBeAskedForAgain) {
    server_.Get("/img/none.png", [](const testhttp::Request&, testhttp::Reply& r) { r.Send(404, ""); });
    replay_->DownLoadPng(server_.Url("/img/none.png"), true, nullptr);
    // Waits for the error line first, which shows the request has failed, and then for the entry
    // to leave the list. While it stays there, a new request for this address would return at
    // once.
    RunUntil([&] { return Logged(engine::LogType::Error, "Image Down Error-> "); });
    RunUntil([&] { return replay_->fileDownloadPngs.empty(); });
}

TEST_F(ReplayTest, AStoppedImageDownloadCanBeAskedForAgain) {
    server_.Get("/img/slow.png", [this](const testhttp::Request&, testhttp::Reply& r) {
        server_.WaitForRelease();
        r.Send(404, "");
    });
    engine::Coroutine run = replay_->DownLoadPng(server_.Url("/img/slow.png"), true, nullptr);
    EXPECT_EQ(replay_->fileDownloadPngs.size(), 1u);
    replay_->StopCoroutine(run);
    // Checked without running a frame: stopping the coroutine must remove the entry itself, as the
    // code after its wait will no longer run.
    EXPECT_TRUE(replay_->fileDownloadPngs.empty());
    // Lets the server's handler, still waiting at this point, return before the test ends.
    server_.Release();
}

TEST_F(ReplayTest, AnAnswerThatIsNoPictureIsNotKeptAndIsFetchedAgain) {
    server_.Get("/img/page.png", [](const testhttp::Request&, testhttp::Reply& r) { r.Send(200, "<html>busy</html>"); });
    // English adds no suffix, so the file looked for below is plainly page.png.
    NetUtil::szLang = "English";
    replay_->DownLoadPng(server_.Url("/img/page.png"), true, nullptr);
    RunUntil([&] { return replay_->fileDownloadPngs.empty() && server_.Hits("/img/page.png") == 1; });
    EXPECT_FALSE(fs::exists(engine::DataPaths::persistentDataPath() / "page.png"));
    replay_->DownLoadPng(server_.Url("/img/page.png"), true, nullptr);
    // A second hit shows that the HTML answer was not taken as a stored picture, though it came
    // with status 200.
    RunUntil([&] { return server_.Hits("/img/page.png") == 2; });
}

// ---- title and first tutorial -----------------------------------------------------------------------

TEST_F(ReplayTest, TheFirstTutorialWaitsForBothTheVideoEndAndTheTables) {
    // Runs both orders, video end before tables and tables before video end. In each, three frames
    // with only one condition met must start nothing.
    for (bool videoFirst : {true, false}) {
        calls_.clear();
        // Stored progress is wiped along with the flags, so that the second order starts as a
        // first run too and tutorial 1 is again the next.
        engine::PlayerPrefs::DeleteAll();
        ReadDataManager::isFirstTutorial = false;
        parsed_ = false;
        replay_->SetTitleVideoOpen(false);
        Frame();
        EXPECT_TRUE(replay_->isTitleOpen);
        EXPECT_TRUE(Called("videoOpen"));
        ASSERT_TRUE(videoEnd_);
        if (videoFirst) {
            videoEnd_();
            RunFrames(3);
            EXPECT_FALSE(Called("tutorial:1"));
            parsed_ = true;
        } else {
            parsed_ = true;
            RunFrames(3);
            EXPECT_FALSE(Called("tutorial:1"));
            videoEnd_();
        }
        RunFrames(2);
        EXPECT_TRUE(Called("tutorial:1")) << videoFirst;
        EXPECT_TRUE(Called("af_SynopStart"));
        EXPECT_TRUE(ReadDataManager::isFirstTutorial);
    }
}

TEST_F(ReplayTest, WithEveryIntroTutorialDoneOnlyTheSkipButtonAndTheSetting) {
    // Progress is stored per tutorial under the common key followed by the id. Ids 1 and 2 are all
    // that the hook lists, so the search for the next one answers -1.
    CFunc::SetLocalMemoryBool(std::string(CData::IntroTutoLocalKey) + "1", true);
    CFunc::SetLocalMemoryBool(std::string(CData::IntroTutoLocalKey) + "2", true);
    EXPECT_EQ(replay_->GetNextIntroTutorialId(), -1);
    replay_->FirstTutorialStart();
    EXPECT_TRUE(Called("skipOn"));
    EXPECT_FALSE(ReadDataManager::isFirstTutorial);
    EXPECT_TRUE(CFunc::GetLocalMemoryBool(CData::StartTutoLocalKey));
}

TEST_F(ReplayTest, APlayedFirstTutorialGoesToTheTitleWithoutTheIntroVideo) {
    // With the first tutorial stored as played and the intro video turned off, the call with false
    // goes straight to the title. The call with true opens the video in spite of both settings.
    CFunc::SetLocalMemoryBool(CData::StartTutoLocalKey, true);
    CFunc::SetLocalMemoryBool(LocalSettingKeys::IntroVideoView, false);
    replay_->SetTitleVideoOpen(false);
    EXPECT_TRUE(Called("next:Title"));
    calls_.clear();
    replay_->SetTitleVideoOpen(true);
    Frame();
    EXPECT_TRUE(Called("videoOpen"));
    EXPECT_FALSE(Called("next:Title"));
}

}  // namespace replay_test
