// A fixture for the social screens against the local servers: the connection fixture with the UI
// root, the popup manager, the managers singleton with its chat store, a player, and the local
// game server started and connected.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "flow/Managers.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "engine/SceneManager.h"
#include "engine/device/PlayerPrefs.h"
#include "net/ChatManager.h"
#include "net/NetTestSupport.h"
#include "core/NetUtil.h"
#include "net/SocketRequests.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/NodePeer.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "core/CFunc_LinkFlags.h"
#include "support/LocalServersFixture.h"

class SocialPeerTest : public WithLocalServers<NetTest> {
protected:
    static constexpr int64_t kUser = 700001;

    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        engine::Object::DontDestroyOnLoad(managers);
        engine::SceneManager::RegisterScene("Lobby", [] {});
        auto& ui = UIFrameworkHooks::Get();
        ui.managersExists = [] { return true; };
        ui.stageManagerExists = [] { return true; };
        engine::SceneManager::LoadScene("Lobby");
        Frame();
        engine::Object::Instantiate(UI::kTemplatePath);
        managers->AddComponent<PopupManager>()->Initialize();
        chat = managers->AddComponent<ChatManager>();
        managers->AddComponent<Managers>();
        ASSERT_TRUE(Managers::I());
        ASSERT_TRUE(Managers::I()->ChatMgr());
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = kUser;
        t->Userinfo->ObjectID = kUser;
        t->Userinfo->NickName = "Tester";
        // The friend limits of the client configuration.
        ConfigDataBase::ResetInstanceForTests();
        ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"configClient": [
            {"config": "friendMemberMax", "value": 30}, {"config": "friendDeleteCount", "value": 5},
            {"config": "friendSendPoint", "value": 10}, {"config": "friendSendMaxPoint", "value": 30},
            {"config": "friendReceivePoint", "value": 10}, {"config": "friendReceiveMaxPoint", "value": 30},
            {"config": "friendMaxPoint", "value": 100}]})"));
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
        Frame();
    }

    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        Frame();
        qoDB::mgr::ResetForTests();
        ConfigDataBase::ResetInstanceForTests();
        if (tableTexts) {
            LocalDataBase::ResetInstanceForTests();
            TextStore::ResetForTests();
        }
        engine::PlayerPrefs::Close();
        NetTest::TearDown();
    }

    // The local servers' text table, in English, for this test: the codes they refuse with read
    // as the player reads them.
    void LoadTableTexts() {
        std::ifstream in(std::filesystem::path(TOV_PEERS_DIR) / "fixtures/tables/TextCommon.json");
        std::stringstream text;
        text << in.rdbuf();
        auto common = SocketJSONObject::Create(text.str());
        ASSERT_TRUE(common && common->GetField("TextCommon"));
        tableTexts = true;
        LocalDataBase::I().LocalDataTable(common->GetField("TextCommon"), true, "TextCommon");
        qoLocalization::InitLanguageSet();
        qoLocalization::ChangeLanguageSet(engine::SystemLanguage::English);
    }

    // How many reports of a kind the server wrote; waits for them, the report stream can lag
    // the reply.
    int Reports(const std::string& ev, int atLeast) {
        auto count = [&] {
            int n = 0;
            for (const auto& e : servers->Events()) n += e.ev == ev ? 1 : 0;
            return n;
        };
        PumpUntil([&] { return count() >= atLeast; });
        return count();
    }

    ChatManager* chat = nullptr;
    qoTables* t = nullptr;
    bool tableTexts = false;
    std::vector<std::string> toasts;
};
