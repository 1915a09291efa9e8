// A fixture for the mail box against the local game server (tests/peers/game/mail.js): the
// connection fixture with the UI root, the popup manager, the managers singleton with its ads
// manager, a player, the mail-ad table of the servers' fixtures, and the mail hooks wired.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/CFunc_LinkFlags.h"
#include "flow/Managers.h"
#include "data/ConfigDataBase.h"
#include "data/MailAdDataBase.h"
#include "engine/SceneManager.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/host/AdsStandIn.h"
#include "net/NetTestSupport.h"
#include "core/NetUtil.h"
#include "net/SocketRequests.h"
#include "platform/SDKManager.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/LocalServersFixture.h"
#include "support/NodePeer.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

// Builds a running client around the local game server so a test can open the mail box from a real
// reply. SetUp loads a lobby scene, adds the managers and fills the player and mail-ad tables;
// TearDown clears the ad, table and prefs state that outlives one test. Open asks for the list and
// pumps until rows appear, Ids reads the rows' order, and Reports counts what the server recorded.
// Toasts, notices and error texts land in vectors instead of on screen.
class MailBoxPeerTest : public WithLocalServers<NetTest> {
protected:
    static constexpr int64_t kUser = 700001;

    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        engine::AdsStandIn::Shared().Reset();
        // Marked before the scene load below, which would otherwise destroy the object that
        // carries the managers.
        engine::Object::DontDestroyOnLoad(managers);
        engine::SceneManager::RegisterScene("Lobby", [] {});
        auto& ui = UIFrameworkHooks::Get();
        ui.managersExists = [] { return true; };
        ui.stageManagerExists = [] { return true; };
        engine::SceneManager::LoadScene("Lobby");
        Frame();
        engine::Object::Instantiate(UI::kTemplatePath);
        managers->AddComponent<PopupManager>()->Initialize();
        auto& sdk = SDKManager::hooks();
        sdk.showTitledNotice = [this](const std::string& title, const std::string&, SDKManager::Action onClose) {
            notices.push_back(title);
            // The close action is kept, not run, so a test decides when the notice is dismissed.
            noticeClose = std::move(onClose);
        };
        sdk.showErrorBox = [this](const std::string& text) { notices.push_back(text); };
        managers->AddComponent<SDKManager>();
        managers->AddComponent<Managers>();
        // A fatal failure here makes gtest skip the test body, though TearDown still runs.
        ASSERT_TRUE(Managers::I() && Managers::I()->SDKMgr());
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = kUser;
        t->Userinfo->ObjectID = kUser;
        t->Userinfo->InventoryCount = 30;
        std::ifstream in(std::string(TOV_PEERS_DIR) + "/fixtures/tables/mailAd.json");
        std::stringstream text;
        text << in.rdbuf();
        MailAdDataBase::ResetInstanceForTests();
        MailAdDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
        MailAdDataBase::Register();  // the ads manager reads the rows' limits
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
        UIMailBox_Popup::WireHooks();
        Frame();
    }

    void TearDown() override {
        // Logs are printed only for a failed test, before the teardown steps can add their own.
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        Frame();
        engine::AdsStandIn::Shared().Reset();
        MailAdDataBase::ResetInstanceForTests();
        qoDB::mgr::ResetForTests();
        engine::PlayerPrefs::Close();
        NetTest::TearDown();
    }

    // The box opened from the server's list.
    UIMailBox_Popup* Open() {
        manager->SendMailList();
        // Needs at least one row, so an empty list from the server ends in nullptr even if the box
        // is open.
        if (!PumpUntil([] { return UIMailBox_Popup::GetActive() && !UIMailBox_Popup::GetInst()->Rows().empty(); }))
            return nullptr;
        return UIMailBox_Popup::GetInst();
    }

    static std::vector<int32_t> Ids(const UIMailBox_Popup& p) {
        std::vector<int32_t> ids;
        // A missing row or record gives 0, keeping positions aligned: mails 5, none, 7 become {5,
        // 0, 7}.
        for (const auto& r : p.Rows()) ids.push_back(r && r->Data() ? r->Data()->ID : 0);
        return ids;
    }

    // How many reports the server wrote that carry the text; waits for them, the report stream
    // can lag the reply.
    int Reports(const std::string& ev, const std::string& what, int atLeast) {
        auto count = [&] {
            int n = 0;
            // An empty what counts each report of the kind ev, whatever its text.
            for (const auto& e : servers->Events()) n += e.ev == ev && (what.empty() || e.Text("what") == what) ? 1 : 0;
            return n;
        };
        PumpUntil([&] { return count() >= atLeast; });
        // Counted afresh after the wait, so the result can be below atLeast on a timeout or above
        // it when extra reports came.
        return count();
    }

    qoTables* t = nullptr;
    std::vector<std::string> toasts;
    std::vector<std::string> notices;
    // Set by titled notices alone; an error box adds to notices but leaves this unchanged.
    SDKManager::Action noticeClose;
};
