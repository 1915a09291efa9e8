// A fixture for the lobby: the UI framework's world, the event queue and the scene flow's
// stage manager on the managers object (the lobby scene set up), and a player.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "flow/StageManager.h"
#include "core/TovGameOption.h"
#include "state/EventManager.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/SourcePath.h"
#include "ui/UITestSupport.h"

// A step that notes its Show in a shared journal and, unless told otherwise, ends at once.
class NotingStep : public CustomEvent {
public:
    NotingStep(CustomEventType type, std::vector<std::string>& journal, std::string name,
               bool endsAtOnce = true)
        : journal_(journal), name_(std::move(name)), endsAtOnce_(endsAtOnce) {
        Type = type;
    }
    void Show() override {
        CustomEvent::Show();
        journal_.push_back(name_);
        if (endsAtOnce_) End();
    }

private:
    std::vector<std::string>& journal_;
    std::string name_;
    bool endsAtOnce_;
};

class LobbyTest : public UIFrameworkTest {
protected:
    // A table of the state fixtures (tests/state/fixtures).
    static SocketJSONObject::Ptr StateFixture(const char* name) {
        std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return SocketJSONObject::Create(text.str());
    }

    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The lobby's lines (the "not built" notes among them) are debug-log lines.
        TovGameOption::BuildValues options;
        options.debugLog = true;
        managers->AddComponent<TovGameOption>(options);
        stage = managers->AddComponent<StageManager>();
        events = managers->AddComponent<EventManager>();
        qoDB::StateLinks::hooks().eventManager = [this] { return events; };
        EnterLobbyScene();
        RPro::ins().InitMyData();
        t = RPro::LT();
        t->Userinfo = std::make_shared<qoDB::User>();
        t->Userinfo->NickName = "Tester";
        t->Userinfo->nextNormalStoryPvEId = 1010105;
    }
    void TearDown() override {
        events->GoTitleRemoveEventAll();
        qoDB::mgr::ResetForTests();
        UIFrameworkTest::TearDown();
    }

    void EnterLobbyScene() {
        stage->CurrentSceneType(EUtil::SceneType::Lobby);
        sceneType = EUtil::SceneType::Lobby;
    }
    void LeaveLobbyScene() {
        stage->CurrentSceneType(EUtil::SceneType::BattleZone);
        sceneType = EUtil::SceneType::BattleZone;
    }

    std::shared_ptr<NotingStep> Step(CustomEventType type, std::string name, bool endsAtOnce = true) {
        return std::make_shared<NotingStep>(type, journal, std::move(name), endsAtOnce);
    }
    void Queue(std::shared_ptr<CustomEvent> step) { events->AddEvent(std::move(step)); }
    std::vector<CustomEventType> Queued() const {
        std::vector<CustomEventType> types;
        for (const auto& e : events->totalEventList) types.push_back(e->Type);
        return types;
    }

    StageManager* stage = nullptr;
    EventManager* events = nullptr;
    qoTables* t = nullptr;
    std::vector<std::string> journal;
};
