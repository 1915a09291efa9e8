// Shared fixture of the connection tests: a fresh engine world with CFunc's state reset, the
// debug log on (so gated lines are captured), the connection hooks recording every call, and
// a managers-like object carrying the socket manager (and, when asked, the socket client).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/CsDateTime.h"
#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "core/NetUtil.h"
#include "net/SocketHooks.h"
#include "net/SocketIOComponent.h"
#include "net/SocketManager.h"
#include "support/CFuncStateFixture.h"
#include "ui/framework/UICommon2Popup.h"

// Tests set the plain fields below to choose what the hooks answer, run frames, and then read
// calls and popups for what the connection code did. The hooks read those fields each time they
// are called, so a change takes effect at once, even in the middle of a connection.
class NetTest : public CFuncStateFixture {
protected:
    // One popup as a test sees it. The two functions are its answers, so a test presses a button
    // by calling one. The title is filled only for the two-line box.
    struct Popup {
        std::string kind;  // "notice", "yes" (Common2Box: "common2")
        std::string title;
        std::string desc;
        std::function<void()> ok;
        std::function<void()> no;
    };

    void SetUp() override {
        CFuncStateFixture::SetUp();
        // Kept before a test can point the client at another server; TearDown puts it back.
        savedUrl_ = NetUtil::mpUrl;
        auto* option = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
        option->debugLog = true;
        CFunc::PlayerObjectIDSource = [this] { return userId; };
        auto& h = SocketHooks::Get();
        h.playerSessionID = [this] { return sessionId; };
        // Clearing also sets the id to 0, so later questions about the player's id see the cleared
        // value, not just a record of the call.
        h.clearPlayerObjectID = [this] {
            calls.push_back("clearObjectID");
            userId = 0;
        };
        // Records have the form name:flag:details, for example "enter:1:" followed by the text.
        h.enterPopup = [this](bool active, const std::string& desc) {
            calls.push_back(std::string("enter:") + (active ? "1:" : "0:") + desc);
        };
        h.networkAlarmPopup = [this](bool active) {
            calls.push_back(std::string("alarm:") + (active ? "1" : "0"));
        };
        // The wait is cut to whole seconds, so 2.5 is recorded as "connecting:1:2". The third
        // argument is not recorded.
        h.connectingPopup = [this](bool active, float wait, int32_t) {
            calls.push_back(std::string("connecting:") + (active ? "1:" : "0:") +
                            std::to_string(static_cast<int>(wait)));
        };
        h.titleActive = [this] { return titleActive; };
        h.titleServerStart = [this] { calls.push_back("titleStart"); };
        h.currentSceneType = [this] { return scene; };
        h.gotoTitle = [this] { calls.push_back("gotoTitle"); };
        h.resetBattleZone = [this] { calls.push_back("resetBattleZone"); };
        h.queueGoToLobbyBattle = [this] { calls.push_back("lobbyBattle"); };
        h.battleClientExists = [this] { return battleClient; };
        h.sendUpdateGame = [this] { calls.push_back("sendUpdateGame"); };
        h.isServerPvP = [] { return false; };
        h.clientGameEnded = [this] { return gameEnded; };
        h.relationArenaMemberType = [this] { return arenaMemberType; };
        h.updateRelationInfo = [this](int32_t status, base::DateTime end) {
            calls.push_back("updateRelation:" + std::to_string(status) + ":" +
                            end.ToString("yyyy-MM-dd HH:mm:ss"));
        };
        // Hiding records only "loading:0"; the wait is added only when the popup is shown.
        h.loadingPopup = [this](bool show, float wait) {
            calls.push_back(std::string("loading:") +
                            (show ? "1:" + std::to_string(static_cast<int>(wait)) : "0"));
        };
        // These popups go into their own list and not into calls, since their answers must stay
        // callable. Any type other than NOTICE is recorded as "yes".
        h.commonPopup = [this](bool, std::function<void()> ok, std::function<void()> no,
                               EUtil::COMMONPOPUP_TYPE type, const std::string& desc,
                               EUtil::COMMONPOPUP_NOTI_TYPE) {
            popups.push_back({type == EUtil::COMMONPOPUP_TYPE::NOTICE ? "notice" : "yes", "", desc, ok, no});
        };
        managers = engine::GameObject::Create("Managers");
        // The socket client is left out here, because a test may want to set it up first through
        // AttachSocket.
        manager = managers->AddComponent<SocketManager>();
    }

    // The open two-line confirm box (UICommon2Popup) as a popup record: its title, its text, its
    // confirm and its close answers.
    static std::optional<Popup> Common2Box() {
        // No open box gives an empty result, which a test can tell from a box with empty text.
        UICommon2Popup* box = UICommon2Popup::GetInst();
        if (!box) return std::nullopt;
        // A label that is not set reads as an empty string.
        auto text = [](const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : std::string(); };
        return Popup{"common2", text(box->label_Title), text(box->label_Desc), box->callback_Yes,
                     box->callback_Close};
    }
    // Destroys the box at once instead of at the end of a frame, and does nothing when none is
    // open.
    static void CloseCommon2Box() {
        if (UICommon2Popup* box = UICommon2Popup::GetInst())
            engine::Object::DestroyImmediate(box->gameObject());
    }

    void TearDown() override {
        // The box goes first, while the engine world it lives in still stands.
        CloseCommon2Box();
        CFuncStateFixture::TearDown();
        NetUtil::mpUrl = savedUrl_;
        // The transport settings are shared by all socket clients, so a test's changes are put
        // back to the defaults here.
        SocketIO::SocketIOComponent::TransportSettings() = {};
    }

    // The socket client as Managers.SocketStart attaches it, bound by SockWebOn. Start (and so
    // the connection) follows on the next frame.
    SocketIO::SocketIOComponent* AttachSocket(
        const std::function<void(SocketIO::SocketIOComponent&)>& tune = {}) {
        auto* s = managers->AddComponent<SocketIO::SocketIOComponent>();
        // Tuning comes before the client is bound and before its Start, so the connection is
        // opened with the tuned values.
        if (tune) tune(*s);
        manager->SockWebOn();
        return s;
    }

    // Runs frames until pred holds or the real-time bound passes (the workers run in real time).
    bool PumpUntil(const std::function<bool()>& pred,
                   std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        for (;;) {
            // At least one frame runs even if the condition already holds. The condition is
            // checked before the deadline, so success in the last frame still counts.
            Frame();
            if (pred()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            // Gives the worker threads real time to make progress between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Captured lines equal to line, as written directly or through Debug::Log with this type.
    int CountLines(std::string_view line, DLogType type = DLogType::Log) const {
        const std::string gated = Debug::Prefix(type) + std::string(line);
        int n = 0;
        // A message counts once whichever of the two forms it matches; the whole line must be
        // equal, not just a part.
        for (const auto& m : logs()) n += m.condition == line || m.condition == gated ? 1 : 0;
        return n;
    }

    // Counts calls by how they begin: "enter:" takes in both showing and hiding, "enter:1:" only
    // showing.
    int CountCalls(std::string_view prefix) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Needs the full record, details included, unlike CountCalls.
    bool Called(std::string_view call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }

    // Builds a server event from JSON text, so a handler can be given a reply without a
    // connection.
    static SocketIOEvent Reply(std::string name, std::string_view json) {
        return SocketIOEvent(std::move(name), SocketJSONObject::Create(json));
    }

    int64_t userId = 0;
    std::string sessionId = "session-secret-1";
    bool titleActive = false;
    bool battleClient = false;
    bool gameEnded = false;
    int32_t arenaMemberType = 0;
    EUtil::SceneType scene = EUtil::SceneType::Lobby;
    // Kept in the order the hooks were called, so a test can check sequence as well as presence.
    std::vector<std::string> calls;
    std::vector<Popup> popups;
    engine::GameObject* managers = nullptr;
    SocketManager* manager = nullptr;

private:
    std::string savedUrl_;
};
