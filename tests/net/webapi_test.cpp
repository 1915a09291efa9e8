/*
 * Checks how WebApiManager sends its requests and acts on the replies, using an HTTP server on
 * loopback or reply texts handed straight to its Recv methods. The fixture replaces the manager's
 * hooks with recorders, so a test reads the outcome from calls_, the popups, the log and the
 * static state in NetUtil and CFunc::Login. Requests finish only while frames run, which RunUntil
 * takes care of. Tests that send to the login server call AcceptInfo first, because the login
 * address counts only once a server information reply was accepted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "base/SocketJSONObject.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "core/LocalSettingKeys.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "core/TovGameOption.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "core/NetUtil.h"
#include "net/WebApiManager.h"
#include "platform/VXPlugController.h"
#include "state/LoginRecords.h"
#include "support/CFuncStateFixture.h"
#include "support/LoopbackHttpServer.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINetworkPopup.h"

namespace webapi_test {

using namespace std::chrono_literals;

namespace {

// Expects a hexadecimal digit of either case and does not check it: 'F' becomes 'f' - 'a' + 10 =
// 15.
int Hex(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
}

// "%2F" becomes 2 * 16 + 15 = 47, a slash, and "+" becomes a space. A percent sign with fewer than
// two characters behind it is kept as it is.
std::string PercentDecode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out.push_back(static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2])));
            i += 2;
        } else {
            out.push_back(s[i] == '+' ? ' ' : s[i]);
        }
    }
    return out;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

// Splits before decoding, so an encoded "&" or "=" inside a value does not cut it. Order and
// repeated names are kept, which lets tests compare whole requests: "a=1&b" gives a with "1" and b
// with an empty value. An empty body gives no fields.
Fields FormDecode(const std::string& body) {
    Fields out;
    size_t from = 0;
    while (from <= body.size() && !body.empty()) {
        size_t amp = body.find('&', from);
        std::string pair = body.substr(from, amp == std::string::npos ? std::string::npos : amp - from);
        size_t eq = pair.find('=');
        out.emplace_back(PercentDecode(pair.substr(0, eq)),
                         eq == std::string::npos ? "" : PercentDecode(pair.substr(eq + 1)));
        if (amp == std::string::npos) break;
        from = amp + 1;
    }
    return out;
}

// Builds one entry of a world list as JSON text. The user argument goes in unquoted, so it must
// itself be JSON: "null" or the result of User. World 2 gets the wid "w2", the value tests look
// for.
std::string World(int id, bool recommand, const std::string& user, const std::string& uuid = "m1",
                  bool guest = true) {
    return R"({"uuid":")" + uuid + R"(","guest":)" + (guest ? "true" : "false") + R"(,"world":{"id":)" +
           std::to_string(id) + R"(,"wid":"w)" + std::to_string(id) + R"(","name":"World_)" +
           std::to_string(id) + R"(","recommand":)" + (recommand ? "true" : "false") +
           R"(,"state":0,"banner":-1,"traffic":1,"options":["ORU","NOPE","None","0"]},"user":)" + user + "}";
}

// Only the id and the login time vary, since the choice of a world depends on the login time.
std::string User(int64_t id, const std::string& login) {
    return R"({"userId":)" + std::to_string(id) +
           R"(,"name":"u","exp":10,"portrait":1,"online":true,"loginDatetime":")" + login +
           R"(","guildName":"","guildmarkIcon":1,"guildmarkBackground":2})";
}

}  // namespace

// Fixture that points the manager at the loopback server and records what it does. The server's
// handlers run beside the test, so their records are kept under mutex_; hooks and popups are used
// without a lock.
class WebApiTest : public CFuncStateFixture {
protected:
    // Holds copies of a box's text and button callbacks, so a test can press a button after the
    // box is destroyed.
    struct Popup {
        std::string kind;
        EUtil::COMMONPOPUP_TYPE type;
        std::string desc;
        std::function<void()> ok;
        std::function<void()> no;
    };

    void SetUp() override {
        CFuncStateFixture::SetUp();
        NetUtil::ResetServerAddressesForTests();
        // Kept so that TearDown can put the real base addresses back.
        savedQa_ = NetUtil::metaQaBaseUrl;
        savedLive_ = NetUtil::metaLiveBaseUrl;
        NetUtil::metaQaBaseUrl = server_.Url("/meta/");
        NetUtil::metaLiveBaseUrl = server_.Url("/live/");
        option_ = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
        option_->debugLog = true;
        engine::HostBridge::ResetForTests();
        engine::SdkStandIn::Shared().Reset();
        engine::SdkStandIn::Install();
        VXPlugController::ResetForTests();

        // The hooks are shared by all managers and the recorders capture this fixture. Calls are
        // noted as text with their arguments, so "login:2:2" is a login of type 2 whose
        // AfterLoginSuccess is 2.
        auto& h = WebApiManager::hooks();
        h.directLocalize = [] { return "network failed"; };
        // Marks the key instead of translating it, so a test can see which text was asked for.
        h.localize = [](const std::string& key) { return "L:" + key; };
        h.gotoStartLoading = [this] { calls_.push_back("gotoStartLoading"); };
        h.setVideoReady = [this](const std::string& f) { calls_.push_back("videoReady:" + f); };
        h.recvInit = [this](const SocketJSONObject::Ptr& files) { files_ = files; };
        h.afterAuth = [this](const std::string& s) { calls_.push_back("afterAuth:" + s); };
        h.loginInfoReset = [this] { calls_.push_back("loginInfoReset"); };
        h.vxLoginTypeProc = [this](int32_t type, auto info) {
            calls_.push_back("login:" + std::to_string(type) + ":" +
                             std::to_string(static_cast<int>(info->AfterLoginSuccess)));
        };
        h.onLogoutProc = [this] { calls_.push_back("logout"); };
        h.afterMemberOut = [this] { calls_.push_back("memberOut"); };
        h.afterMemberOutApple = [this] { calls_.push_back("memberOutApple"); };
        // Reads the member at the time of the call, so a test can leave the title halfway through.
        h.titleActive = [this] { return titleActive_; };
        h.titleAfterServerList = [this] { calls_.push_back("afterServerList"); };
        h.titleLoginProcessFail = [this] { calls_.push_back("loginProcessFail"); };
        h.openSelectServerPopup = [this] { calls_.push_back("selectServer"); };
        h.titleAccountOnDuplicateLogin = [this](int32_t, bool) { calls_.push_back("duplicate"); };
        // Reads the first entry of both lists, so the manager must open this popup only with lists
        // that are not empty.
        h.openLinkAccountPopup = [this](const auto& loaded, const auto& current) {
            calls_.push_back("link:" + loaded.front()->UUID + ":" + current.front()->UUID);
        };

        api_ = engine::GameObject::Create("Managers")->AddComponent<WebApiManager>();
        api_->Initialize();
        // Shorter than the 15 seconds of RunUntil, so a stuck request ends through the manager's
        // own failure path first.
        api_->requestTimeout = 5000ms;
        CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
        // The same member id appears in the world list request and in the key of the first
        // selection setting.
        CFunc::Login.AccessLoginInfo->MemberID = "m1";
        CFunc::Login.AccessLoginInfo->AccessToken = "ACCESS-TOKEN-SECRET";
    }
    void TearDown() override {
        VXPlugController::ResetForTests();
        CFuncStateFixture::TearDown();
        NetUtil::ResetServerAddressesForTests();
        // Done after the reset, so that the kept values are the ones that remain.
        NetUtil::metaQaBaseUrl = savedQa_;
        NetUtil::metaLiveBaseUrl = savedLive_;
    }

    // Serves a POST on path with a reply and records each request's form fields.
    void ServePost(const std::string& path, int status, std::string reply) {
        server_.On("POST", path,
                   [this, path, status, reply](const testhttp::Request& req, testhttp::Reply& r) {
                       {
                           // Recorded before the reply is sent, so a test that has seen the
                           // reply's effect finds the request in LastPost. The lock ends before
                           // the sending.
                           std::lock_guard lock(mutex_);
                           posted_[path].push_back(FormDecode(req.body));
                       }
                       r.Send(status, reply);
                   });
    }
    // Gives an empty list when the path was never posted to, so it can serve as a RunUntil
    // condition.
    Fields LastPost(const std::string& path) {
        std::lock_guard lock(mutex_);
        auto& list = posted_[path];
        return list.empty() ? Fields{} : list.back();
    }
    // Runs frames until the condition holds or 15 seconds have passed. The condition is called
    // repeatedly and once more at the end, so it must bear being asked again, as Popups does by
    // keeping what it took.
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
    // The popups opened so far: the network popup (UINetworkPopup) and the message box
    // (UICommonPopup) as each shows itself, taken (and closed) when looked at.
    std::vector<Popup>& Popups() {
        if (UINetworkPopup* box = UINetworkPopup::GetInst()) {
            popups_.push_back(
                {"network", box->popupType, box->popupDesc, box->callback_Yes, box->callback_No});
            // Destroyed only after its fields are copied; the next look then finds no box and does
            // not record the same one twice.
            engine::Object::DestroyImmediate(box->gameObject());
        }
        if (UICommonPopup* box = UICommonPopup::GetInst()) {
            // The box shows its text in its default colour: the record keeps the plain text.
            std::string desc = box->popupDesc;
            // The colour wrapper is 8 characters in front and "[-]" behind, 11 together:
            // "[FFFFFF]abc[-]" has 14, and substr(8, 3) leaves "abc".
            if (desc.size() > 11 && desc.rfind("[-]") == desc.size() - 3 && desc[0] == '[')
                desc = desc.substr(8, desc.size() - 11);
            popups_.push_back({"common", box->popupType, desc, box->callback_Yes, box->callback_No});
            engine::Object::DestroyImmediate(box->gameObject());
        }
        return popups_;
    }
    void ClearPopups() {
        // Takes boxes that are still open first; otherwise one of them would turn up in the next
        // look.
        Popups();
        popups_.clear();
    }
    bool LogHas(std::string_view part) const {
        for (const auto& m : logs())
            if (m.condition.find(part) != std::string::npos) return true;
        return false;
    }

    // The web addresses share one scheme and the game address has its own, so a test can make
    // either of them insecure. "cdn" has no trailing slash while "data" and "bundle" have one,
    // which shows that the missing slash is added.
    std::string InfoReply(const std::string& scheme = "http", const std::string& socketScheme = "ws") const {
        const std::string host = "127.0.0.1:" + std::to_string(server_.port());
        return R"({"version":"1.2.3","url":{"cdn":")" + scheme + "://" + host + R"(/cdn","data":")" + scheme +
               "://" + host + R"(/data/","game":")" + socketScheme + "://" + host + R"(/socket","login":")" +
               scheme + "://" + host + R"(/login/","bundle":")" + scheme + "://" + host +
               R"(/bundle/"},"files":[{"fileName":"info","ETag":"e1"}],"bundles":[]})";
    }
    // Accepts a server information reply so that the login addresses are known.
    void AcceptInfo() {
        ServePost("/meta/v2/info", 200, InfoReply());
        api_->InitInfoPost();
        // files_ is set by the recvInit hook, which is called only for an accepted reply.
        RunUntil([&] { return files_ != nullptr; });
    }

    testhttp::LoopbackHttpServer server_;
    std::mutex mutex_;
    // Every request per path in order of arrival, written by the server's handlers; take mutex_
    // before touching it.
    std::map<std::string, std::vector<Fields>> posted_;
    WebApiManager* api_ = nullptr;
    TovGameOption* option_ = nullptr;
    std::vector<Popup> popups_;
    std::vector<std::string> calls_;
    SocketJSONObject::Ptr files_;
    bool titleActive_ = true;
    std::string savedQa_, savedLive_;
};

// ---- server information -----------------------------------------------------------------------------

TEST_F(WebApiTest, InformationReplySetsTheAddressesAndStartsTheTables) {
    AcceptInfo();
    const std::string base = "http://127.0.0.1:" + std::to_string(server_.port());
    const Fields sent = LastPost("/meta/v2/info");
    // Compares names, values and order, so an extra field would fail as well.
    EXPECT_EQ(sent, (Fields{{"version", NetUtil::ServerVersion}, {"os", "aos"}}));
    EXPECT_EQ(NetUtil::szCDNUrl, base + "/cdn/");
    EXPECT_EQ(NetUtil::szCDNDataUrl, base + "/data/");
    EXPECT_EQ(NetUtil::szCDNBundleUrl, base + "/bundle/");
    // The login addresses are made from the reply's "login" base and a path of their own. The
    // world list address below stays relative and is joined to the meta base when it is used.
    EXPECT_EQ(NetUtil::szAuthUrl, base + "/login/v1/auth");
    EXPECT_EQ(NetUtil::szCompareUrl, base + "/login/v3/compare");
    EXPECT_EQ(NetUtil::szSwapMemberUrl, base + "/login/v3/swap");
    EXPECT_EQ(NetUtil::szDeleteMemberUrl, base + "/login/v1/leave");
    EXPECT_EQ(NetUtil::szWorldListUrl, "v2/worldList");
    EXPECT_EQ(NetUtil::mpUrl, "ws://127.0.0.1:" + std::to_string(server_.port()) + "/socket");
    ASSERT_TRUE(files_ && files_->IsArray());
    EXPECT_EQ(files_->Count(), 1);
    ASSERT_TRUE(api_->bundleSocketJSon);
    EXPECT_TRUE(Called("videoReady:Title.mp4"));
    EXPECT_TRUE(api_->IsDone);
    // With IsDone true and no current type, the manager is ready for its next request.
    EXPECT_EQ(api_->CurrentSendType, EUtil::PacketType::None);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(WebApiTest, CustomServerOptionTakesTheGameServerOfItsType) {
    option_->isCustomServerConnect = true;
    option_->sType = EUtil::ServerType::gDq;
    const std::string saved = NetUtil::mpDQUrl;
    // With the custom option on, the address kept for the server type wins over the reply's "game"
    // address.
    NetUtil::mpDQUrl = "wss://dq.invalid/socket";
    api_->RecvInitInfos(InfoReply());
    EXPECT_EQ(NetUtil::mpUrl, "wss://dq.invalid/socket");
    NetUtil::mpDQUrl = saved;
}

TEST_F(WebApiTest, ProductionServersMustReportSecureAddresses) {
    option_->sType = EUtil::ServerType::gLive;
    // The socket is secure here but the web addresses are not. The reply is refused as a whole, so
    // neither the CDN nor the login address is set and the tables do not start.
    api_->RecvInitInfos(InfoReply("http", "wss"));
    EXPECT_TRUE(NetUtil::szAuthUrl.empty());
    EXPECT_TRUE(NetUtil::szCDNUrl.empty());
    EXPECT_EQ(files_, nullptr);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0].kind, "network");

    ClearPopups();
    // The reverse case: an insecure game address alone is enough for refusal.
    api_->RecvInitInfos(InfoReply("https", "ws"));
    EXPECT_TRUE(NetUtil::mpUrl.empty());
    EXPECT_EQ(Popups().size(), 1u);

    ClearPopups();
    api_->RecvInitInfos(InfoReply("https", "wss"));
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(NetUtil::szAuthUrl.rfind("https://", 0), 0u);
}

TEST_F(WebApiTest, AnInformationReplyWithMissingMembersIsRefusedWhole) {
    const std::string good = InfoReply();
    // In order: no addresses at all, text that is not JSON, a missing login address, a login
    // address that is a number, and no file list. In the later cases the other addresses are fine,
    // so an empty szCDNUrl shows that nothing is stored before everything is checked.
    const std::string cases[] = {
        R"({"version":"1"})",
        R"(not json)",
        R"({"url":{"cdn":"http://a","data":"http://a","game":"ws://a","bundle":"http://a"},"files":[],"bundles":[]})",
        R"({"url":{"cdn":"http://a","data":"http://a","game":"ws://a","login":5,"bundle":"http://a"},"files":[],"bundles":[]})",
        R"({"url":{"cdn":"http://a","data":"http://a","game":"ws://a","login":"http://a/","bundle":"http://a"},"bundles":[]})",
    };
    for (const auto& text : cases) {
        ClearPopups();
        calls_.clear();
        // Shown beforehand so that the check below proves the refusal takes it away.
        UILoadingPopup::SetActive(true, 30.0f, false, 0);
        api_->RecvInitInfos(text);
        EXPECT_EQ(Popups().size(), 1u) << text;
        EXPECT_TRUE(NetUtil::szAuthUrl.empty()) << text;
        EXPECT_TRUE(NetUtil::szCDNUrl.empty()) << text;
        EXPECT_EQ(files_, nullptr) << text;
        EXPECT_FALSE(UILoadingPopup::GetActive()) << text;
        EXPECT_TRUE(Logged(engine::LogType::Error, "RecvInitInfos")) << text;
    }
}

// ---- transport failures ----------------------------------------------------------------------------------

TEST_F(WebApiTest, AFailedRequestOpensTheNetworkPopupWhoseButtonsReturnToStartLoading) {
    ServePost("/meta/v2/info", 500, "oops");
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    api_->InitInfoPost();
    // Popups closes the box as it takes it and keeps the record, so the lines below read the same
    // entry again.
    RunUntil([&] { return !Popups().empty(); });
    EXPECT_EQ(Popups()[0].kind, "network");
    EXPECT_EQ(Popups()[0].type, EUtil::COMMONPOPUP_TYPE::NOTICE);
    EXPECT_EQ(Popups()[0].desc, "network failed");
    EXPECT_FALSE(UILoadingPopup::GetActive());
    EXPECT_TRUE(Logged(engine::LogType::Error, "HTTP/1.1 500"));
    // Both buttons carry the same action, hence the two calls counted below.
    Popups()[0].ok();
    Popups()[0].no();
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "gotoStartLoading"), 2);
    EXPECT_TRUE(api_->IsDone);
}

TEST_F(WebApiTest, ARequestThatNeverCompletesEndsAtItsTimeOut) {
    server_.On("POST", "/meta/v2/info", [this](const testhttp::Request&, testhttp::Reply& r) {
        // Holds the reply back, so that only the client's time-out can end the request.
        server_.WaitForRelease();
        r.Send(200, "{}");
    });
    api_->requestTimeout = 300ms;
    api_->InitInfoPost();
    EXPECT_FALSE(api_->IsDone);
    RunUntil([&] { return !Popups().empty(); });
    EXPECT_EQ(Popups()[0].kind, "network");
    EXPECT_TRUE(api_->IsDone);
    // Lets the held handler finish, so the server is not left with a waiting request.
    server_.Release();
}

TEST_F(WebApiTest, AFailedBuildRecordOpensNoPopup) {
    option_->isDebug = true;
    ServePost("/meta/v1/buildSave", 500, "no");
    NetUtil::szBuildSaveUrl = "v1/buildSave";
    api_->SendBuildSave();
    // IsDone is also the end of a failed request; the extra frames after it give a late popup the
    // chance to appear.
    RunUntil([&] { return api_->IsDone; });
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(LastPost("/meta/v1/buildSave").size(), 4u);
}

TEST_F(WebApiTest, RepliesOfKindsWithoutAHandlerAreDropped) {
    // RecvInitInfos would accept this very text, so the empty files_ shows that Recevier did not
    // pass it on.
    api_->Recevier(EUtil::PacketType::InitData, InfoReply(), "");
    api_->Recevier(EUtil::PacketType::BuildSave, "{}", "");
    EXPECT_EQ(files_, nullptr);
    EXPECT_TRUE(Popups().empty());
}

// ---- world list ------------------------------------------------------------------------------------------

TEST_F(WebApiTest, AGameServerHandedInIsTakenOnlyAsASecureSocketAndThenTheVersionIsPosted) {
    // The live type sends to the live base address, which is why the version is served under
    // /live/.
    option_->sType = EUtil::ServerType::gLive;
    NetUtil::mpUrl = "wss://before.invalid/socket";
    ServePost("/live/v1/version", 200, R"({"res":0})");
    api_->GetCDNInitData("ws://plain.invalid/socket");
    EXPECT_EQ(NetUtil::mpUrl, "wss://before.invalid/socket") << "an unsecured address is refused";
    api_->GetCDNInitData("wss://cdn.invalid/socket");
    EXPECT_EQ(NetUtil::mpUrl, "wss://cdn.invalid/socket");
    RunUntil([&] { return !LastPost("/live/v1/version").empty(); });
    EXPECT_EQ(LastPost("/live/v1/version"), (Fields{{"version", NetUtil::ServerVersion}}));
    // Waits for the reply as well, since the server records the request before the client has its
    // answer.
    RunUntil([&] { return api_->IsDone; });
    EXPECT_TRUE(Popups().empty()) << "the answer is not used";
}

TEST_F(WebApiTest, WorldListRequestCarriesTheAccountAndDevice) {
    AcceptInfo();
    // Given in lower case and expected in upper case in the "ud" field.
    engine::Device::SetDeviceUniqueIdentifier("abcdef0123");
    option_->IsWebOpen = true;
    ServePost("/meta/v2/worldList", 200, "[" + World(1, true, "null") + "]");
    api_->WorldList();
    // Status 1 is set when a list is accepted, so it serves as the sign that the reply was
    // handled.
    RunUntil([&] { return CFunc::Login.Maintenance_Status == 1; });
    EXPECT_EQ(LastPost("/meta/v2/worldList"), (Fields{{"version", NetUtil::ServerVersion},
                                                      {"os", "aos"},
                                                      {"uuid", "m1"},
                                                      {"ma", "0"},
                                                      {"s", "1"},
                                                      {"ud", "ABCDEF0123"},
                                                      {"ds", WebApiManager::BuildIdentifier}}));
    ASSERT_EQ(CFunc::Login.WorldInfoUsers.size(), 1u);
    // World lists four option texts, of which only "ORU" is kept; the others are left out and do
    // not spoil the entry.
    EXPECT_EQ(CFunc::Login.WorldInfoUsers[0]->World->options,
              std::vector<qoDB::WORLD_INFO_OPTION>{qoDB::WORLD_INFO_OPTION::ORU});
}

TEST_F(WebApiTest, WorldChoiceFollowsTheUsersAndTheFirstSelection) {
    struct Case {
        const char* name;
        std::string reply;
        bool firstSelection;
        std::string chosen;  // wid, "" for none, "popup" for the selection popup
    };
    const std::string early = User(1, "2024-01-01 10:00:00");
    const std::string late = User(2, "2024-02-01 10:00:00");
    // A single world with a user is taken at once. With two, the first selection asks the player,
    // and later the latest login wins: February beats January, and equal times leave the earlier
    // entry. Without users the recommended world is taken, or none.
    const Case cases[] = {
        {"one user, first selection", "[" + World(1, true, "null") + "," + World(2, false, early) + "]", true,
         "w2"},
        {"two users, first selection", "[" + World(1, false, early) + "," + World(2, false, late) + "]", true,
         "popup"},
        {"two users, latest login", "[" + World(1, false, early) + "," + World(2, false, late) + "]", false,
         "w2"},
        {"two users, equal times", "[" + World(1, false, early) + "," + World(2, false, early) + "]", false,
         "w1"},
        {"no users, recommended", "[" + World(1, false, "null") + "," + World(2, true, "null") + "]", true,
         "w2"},
        {"no users, none recommended", "[" + World(1, false, "null") + "]", true, ""},
    };
    for (const Case& c : cases) {
        calls_.clear();
        // The choice and the calls are cleared for each case, since a value left from the case
        // before could pass for a result.
        CFunc::Login.SelectServer = nullptr;
        // The setting is stored per member, so its key ends in the member id.
        CFunc::SetLocalMemoryBool(std::string(LocalSettingKeys::FirstServerSelect_) + "m1", c.firstSelection);
        api_->RecvWorldList(c.reply);
        EXPECT_EQ(CFunc::Login.Maintenance_Status, 1) << c.name;
        if (c.chosen == "popup") {
            EXPECT_TRUE(Called("selectServer")) << c.name;
            EXPECT_FALSE(Called("afterServerList")) << c.name;
            EXPECT_EQ(CFunc::Login.SelectServer, nullptr) << c.name;
        } else {
            EXPECT_TRUE(Called("afterServerList")) << c.name;
            // An empty wid stands for no choice; the title goes on through afterServerList even
            // then.
            EXPECT_EQ(CFunc::Login.SelectServer ? CFunc::Login.SelectServer->World->WID : "", c.chosen) << c.name;
        }
    }
}

TEST_F(WebApiTest, MaintenanceStatusesShowTheirMessages) {
    engine::PlayerPrefs::SetInt(LocalSettingKeys::UserLanguage,
                                static_cast<int32_t>(engine::SystemLanguage::Korean));
    // The second text holds a doubled backslash (two escaped ones): it shows as one.
    const std::string down = R"({"res":1,"data":{"status":-1,"desc":["ko text","C:\\\\dir\\x"]}})";
    api_->RecvWorldList(down);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0].type, EUtil::COMMONPOPUP_TYPE::YES);
    // The texts are ordered by language: Korean takes the first, English the second.
    EXPECT_EQ(Popups()[0].desc, "ko text");
    EXPECT_EQ(CFunc::Login.Maintenance_Status, -1);
    EXPECT_TRUE(Called("loginProcessFail"));

    engine::PlayerPrefs::SetInt(LocalSettingKeys::UserLanguage,
                                static_cast<int32_t>(engine::SystemLanguage::English));
    ClearPopups();
    api_->RecvWorldList(down);
    // In the reply four backslashes decode to two, which are shown as one; the later pair decodes
    // to one and stays one.
    EXPECT_EQ(Popups().at(0).desc, "C:\\dir\\x");

    ClearPopups();
    // Empties the device's record, so the comparison below sees the store address alone.
    engine::Device::ClearRecordedCalls();
    api_->RecvWorldList(R"({"res":1,"data":{"status":2}})");
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0].desc, "L:Err_Popup_Ver_Update");
    Popups()[0].ok();
    const std::vector<engine::DeviceCall> opened{{"OpenURL", "L:AOS_GOOGLE_PLAY_URL"}};
    EXPECT_EQ(engine::Device::RecordedCalls(), opened);

    ClearPopups();
    // A result code other than 1 shows the text stored under its own number.
    api_->RecvWorldList(R"({"res":7,"data":{}})");
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0].desc, "L:7");
}

TEST_F(WebApiTest, AWorldListOfNeitherFormChangesNothing) {
    // A good list first, so that the checks below can tell "kept" from "empty".
    api_->RecvWorldList("[" + World(1, true, "null") + "]");
    ASSERT_EQ(CFunc::Login.WorldInfoUsers.size(), 1u);
    // An object without a result code, a bare number, an entry without its members, and a complete
    // world whose user lacks an id. The last shows that one bad entry refuses the whole list.
    for (std::string bad :
         {std::string(R"({"worlds":[]})"), std::string("42"), std::string(R"([{"uuid":"x"}])"),
          "[" + World(2, true, R"({"name":"no id"})") + "]"}) {
        ClearPopups();
        api_->RecvWorldList(bad);
        EXPECT_EQ(Popups().size(), 1u) << bad;
        ASSERT_EQ(CFunc::Login.WorldInfoUsers.size(), 1u) << bad;
        EXPECT_EQ(CFunc::Login.WorldInfoUsers[0]->World->WID, "w1") << bad;
    }
}

// ---- login server ----------------------------------------------------------------------------------------

TEST_F(WebApiTest, TheAccessTokenGoesOnlyToAConfirmedLoginAddress) {
    NetUtil::szAuthUrl = server_.Url("/login/v1/auth");  // set by no accepted reply
    ServePost("/login/v1/auth", 200, R"({"res":0,"data":{"sessionId":"SESSION-1"}})");
    api_->Auth(CFunc::Login.AccessLoginInfo);
    // Gives a request time to go out, so the zero hits are not merely early.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(server_.Hits("/login/v1/auth"), 0);
    ASSERT_EQ(Popups().size(), 1u);

    ClearPopups();
    AcceptInfo();
    api_->Auth(CFunc::Login.AccessLoginInfo);
    RunUntil([&] { return Called("afterAuth:SESSION-1"); });
    EXPECT_EQ(LastPost("/login/v1/auth"), (Fields{{"token", "ACCESS-TOKEN-SECRET"}, {"os", "aos"}}));
    // The loading display stays up after success because the login goes on from afterAuth.
    EXPECT_TRUE(UILoadingPopup::GetActive());
    // Neither the token sent nor the session received may be written to the log.
    EXPECT_FALSE(LogHas("ACCESS-TOKEN-SECRET"));
    EXPECT_FALSE(LogHas("SESSION-1"));
}

TEST_F(WebApiTest, LoginServerCodesShowTheirTextAndRestoreTheLogin) {
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    api_->RecvAuth(R"({"res":1204,"data":{}})");
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0].kind, "common");
    EXPECT_EQ(Popups()[0].type, EUtil::COMMONPOPUP_TYPE::NOTICE);
    EXPECT_EQ(Popups()[0].desc, "L:1204");
    EXPECT_FALSE(UILoadingPopup::GetActive());
    EXPECT_TRUE(Called("loginInfoReset"));

    calls_.clear();
    // For this reply a missing code is a failure even though a session id is there; the reply to
    // leaving treats it as success.
    api_->RecvAuth(R"({"data":{"sessionId":"x"}})");  // no result code
    EXPECT_TRUE(Called("loginInfoReset"));
    EXPECT_FALSE(Called("afterAuth:x"));
}

TEST_F(WebApiTest, CompareWithTheGuestMemberBeforeSwapsToKeepIt) {
    AcceptInfo();
    ServePost("/login/v3/swap", 200, R"({"res":0,"data":{"sessionId":"s"}})");
    // Names the two members: "m1" is the one used before, "m2" the other. The comparison's reply
    // is then handed in directly.
    api_->Compare("m1", "m2");
    api_->RecvCompareV3(R"({"res":0,"data":{"compair":{"before":[)" +
                        World(1, false, User(5, "2024-01-01"), "m1") + R"(],"after":[]}}})");
    RunUntil([&] { return Called("logout"); });
    // The "before" list holds the guest m1 and nothing stands against it, so m1 is kept as the
    // target and m2 is the source.
    EXPECT_EQ(LastPost("/login/v3/swap"), (Fields{{"source", "m2"}, {"target", "m1"}, {"os", "aos"}}));
    EXPECT_EQ(CFunc::Login.AccessLoginInfo->MemberID, "m2");  // the deleted member logs in next
}

TEST_F(WebApiTest, CompareListsDecideTheNextStep) {
    const std::string m1 = World(1, false, User(5, "2024-01-01"), "m1", true);
    const std::string m2 = World(2, false, User(6, "2024-01-01"), "m2", false);
    const std::string m2guest = World(2, false, User(6, "2024-01-01"), "m2", true);
    // The member the lists are compared with; the outcomes below depend on whether an entry is
    // this member and whether it is a guest.
    api_->Compare_memberId = "m1";
    CFunc::Login.TargetLoginType = EUtil::LoginType::Google;

    // No lists means there is nothing to merge, so the login goes on with the chosen type.
    api_->RecvCompareV3(R"({"res":0,"data":{}})");
    EXPECT_TRUE(Called("login:2:2"));

    // A member that is no guest on the "after" side alone is reported as a duplicate login.
    api_->RecvCompareV3(R"({"res":0,"data":{"compair":{"before":[],"after":[)" + m2 + "]}}}");
    EXPECT_TRUE(Called("duplicate"));

    // Entries on both sides let the player choose: the "before" list is passed as loaded and the
    // "after" list as current.
    api_->RecvCompareV3(R"({"res":0,"data":{"compair":{"before":[)" + m2guest + "],\"after\":[" + m1 +
                        "]}}}");
    EXPECT_TRUE(Called("link:m2:m1"));

    // The first reply already recorded "login:2:2"; without the clear the last check would pass on
    // that entry.
    calls_.clear();
    const std::string m1user = World(1, false, User(5, "2024-01-01"), "m1", false);
    api_->RecvCompareV3(R"({"res":0,"data":{"compair":{"before":[)" + m1user + "],\"after\":[" + m2 + "]}}}");
    EXPECT_TRUE(Called("login:2:2"));
}

TEST_F(WebApiTest, SwapReplyWithTheDeleteFlagMakesTheDeletedMemberCurrent) {
    api_->SwapMember_deleteMember = "del";
    api_->SwapMember_targetMember = "keep";
    // The flag decides who logs in next: true takes the deleted member, false the target, as the
    // second reply shows.
    api_->SwapMember_deleteNextLogin = true;
    api_->RecvSwap(R"({"res":0,"data":{"sessionId":"s"}})");
    EXPECT_EQ(CFunc::Login.AccessLoginInfo->MemberID, "del");
    EXPECT_TRUE(Called("logout"));
    api_->SwapMember_deleteNextLogin = false;
    api_->RecvSwap(R"({"res":0,"data":{}})");
    EXPECT_EQ(CFunc::Login.AccessLoginInfo->MemberID, "keep");
}

TEST_F(WebApiTest, LeaveReplyWithoutResultCodeIsASuccess) {
    api_->LeaveMember_Apple = false;
    // An empty object counts as success: the consent setting is withdrawn, the SDK is told and the
    // member is signed out.
    api_->RecvDeleteMember("{}");
    EXPECT_EQ(CFunc::GetLocalMemoryString(LocalSettingKeys::Clause), "false");
    EXPECT_TRUE(Called("memberOut"));
    auto policy = engine::SdkStandIn::Shared().CallsOf("setPublisherPolicy");
    ASSERT_EQ(policy.size(), 1u);
    // The fallback is true, so an argument of the wrong kind would fail the check instead of
    // passing as false.
    EXPECT_FALSE(engine::JavaAsBool(policy[0].args.at(0), true));

    calls_.clear();
    api_->LeaveMember_Apple = true;
    api_->RecvDeleteMember(R"({"res":0})");
    EXPECT_TRUE(Called("memberOutApple"));

    calls_.clear();
    // A code other than 0 restores the login and must not reach either sign-out path.
    api_->RecvDeleteMember(R"({"res":9})");
    EXPECT_TRUE(Called("loginInfoReset"));
    EXPECT_FALSE(Called("memberOutApple"));
}

TEST_F(WebApiTest, TheCultureMemberChoosesTheNumberFormat) {
    struct Case {
        const char* member;  // the member's JSON text, or nullptr for none
        bool invariant;
    };
    // Only a missing member or the JSON value true chooses the invariant format. The text "true"
    // and the number 1 do not count as true.
    const Case cases[] = {
        {nullptr, true}, {"true", true}, {"false", false}, {R"("true")", false}, {"1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member ? c.member : "absent");
        std::string reply = InfoReply();
        // Position 1 is right behind the opening brace, so the text becomes
        // {"culture":true,"version":... and stays valid JSON.
        if (c.member) reply.insert(1, std::string(R"("culture":)") + c.member + ",");
        // Starts from the opposite value, so a reply that changes nothing fails in every case.
        WebApiManager::InvariantNumberFormat = !c.invariant;
        files_ = nullptr;
        api_->RecvInitInfos(reply);
        ASSERT_TRUE(files_);  // the reply was accepted
        EXPECT_EQ(WebApiManager::InvariantNumberFormat, c.invariant);
        EXPECT_TRUE(LogHas(c.invariant ? "Number format : invariant" : "Number format : device"));
    }
    // A static setting; it is put back for the tests that follow.
    WebApiManager::InvariantNumberFormat = true;
}

TEST_F(WebApiTest, ALoginRefusedOnTheTitleLeadsBackToTheTitle) {
    titleActive_ = true;
    // The code and its text are the same in both halves; only titleActive_ decides whether the box
    // gets an action for its button.
    api_->RecvAuth(R"({"res":9101,"data":{}})");
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0].desc, "L:9101");
    EXPECT_TRUE(Popups()[0].ok);  // opens the title again, whose login runs anew

    ClearPopups();
    titleActive_ = false;  // elsewhere (the options' account link) the box only informs
    api_->RecvAuth(R"({"res":9101,"data":{}})");
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_FALSE(Popups()[0].ok);
}

}  // namespace webapi_test
