/*
 * Routes the connection's calls to the systems around it through one shared set of optional
 * callbacks. A wrapper runs its callback when one is set; otherwise it gives a neutral answer,
 * does nothing, or takes a built-in path such as the prompts, the lobby step queue or the friendly
 * arena code. The callback is looked up on every call, so one that is set or cleared later counts
 * from the next call on.
 */
#include "net/SocketHooks.h"

#include <memory>
#include <utility>

#include "core/HookRegistry.h"
#include "core/Prompts.h"
#include "net/SocketManager.h"
#include "enums/SystemEnums.h"
#include "net/BattleContentRequests.h"
#include "diagnostics/Debug.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/StateLinks.h"
#include "state/RelationArenaStateChecker.h"
#include "enums/UiEnums.h"

SocketHooks& SocketHooks::Get() {
    static SocketHooks hooks;
    return hooks;
}

// Assigning a fresh struct destroys the stored callbacks, so this must not run from inside one of
// them.
void SocketHooks::ResetForTests() {
    Get() = SocketHooks{};
}

// Calling an empty std::function throws, which is why the wrappers test the hook before they use
// it.
std::string SocketHooks::PlayerSessionID() {
    auto& h = Get().playerSessionID;
    return h ? h() : std::string();
}
void SocketHooks::ClearPlayerObjectID() {
    if (auto& h = Get().clearPlayerObjectID) h();
}
void SocketHooks::EnterPopup(bool active, const std::string& desc) {
    // The return matters although both sides are void: it keeps the prompt below from being shown
    // as well.
    if (auto& h = Get().enterPopup) return h(active, desc);
    Prompts::EnterPopup(active, desc);
}
void SocketHooks::NetworkAlarmPopup(bool active) {
    if (auto& h = Get().networkAlarmPopup) return h(active);
    Prompts::NetworkAlarmPopup(active);
}
void SocketHooks::ConnectingPopup(bool active, float waitTime, int32_t showWaitTime) {
    if (auto& h = Get().connectingPopup) return h(active, waitTime, showWaitTime);
    Prompts::ConnectingPopup(active, waitTime, showWaitTime);
}
bool SocketHooks::TitleActive() {
    auto& h = Get().titleActive;
    return h ? h() : false;
}
void SocketHooks::TitleServerStart() {
    if (auto& h = Get().titleServerStart) h();
}
EUtil::SceneType SocketHooks::CurrentSceneType() {
    auto& h = Get().currentSceneType;
    return h ? h() : EUtil::SceneType::None;
}
void SocketHooks::GotoTitle() {
    if (auto& h = Get().gotoTitle) h();
}
void SocketHooks::ResetBattleZone() {
    if (auto& h = Get().resetBattleZone) h();
}
void SocketHooks::QueueGoToLobbyBattle() {
    if (auto& h = Get().queueGoToLobbyBattle) return h();
    // The battle is over for the player: the lobby step asks for the lobby and leaves the scene.
    EventManager* events = qoDB::StateLinks::Events();
    if (!events) {
        Debug::LogError("QueueGoToLobbyBattle: no lobby step queue; the player stays in the battle scene");
        return;
    }
    // Removing before adding keeps a repeated call from piling up lobby steps; the queue is
    // started last, when the step is in it.
    events->RemoveEvent(CustomEventType::GoToLobbyVBattle);
    events->AddEvent(std::make_shared<GoToLobbyBattleEvent>());
    events->StartEvent(false, CustomEventActiveSceneType::EndBattle);
}
bool SocketHooks::BattleClientExists() {
    auto& h = Get().battleClientExists;
    return h ? h() : false;
}
void SocketHooks::SendUpdateGame() {
    if (auto& h = Get().sendUpdateGame) h();
}
bool SocketHooks::IsServerPvP() {
    auto& h = Get().isServerPvP;
    return h ? h() : false;
}
bool SocketHooks::ClientGameEnded() {
    auto& h = Get().clientGameEnded;
    return h ? h() : false;
}
// Three answers are possible: true, false, or no value when the hook is unset or has none to give.
// A caller has to tell the last from false.
std::optional<bool> SocketHooks::FreeBattleSendEnd() {
    auto& h = Get().freeBattleSendEnd;
    return h ? h() : std::nullopt;
}
int32_t SocketHooks::RelationArenaMemberType() {
    auto& h = Get().relationArenaMemberType;
    return h ? h() : RelationArenaStateChecker::MemberType;
}
void SocketHooks::UpdateRelationInfo(int32_t status, base::DateTime endTime) {
    if (auto& h = Get().updateRelationInfo) {
        // The fallback passes on the status alone; endTime reaches only a hook. With no current
        // socket manager the call does nothing.
        h(status, endTime);
    } else if (SocketManager* m = SocketManager::Current()) {
        BattleContent::UpdateRelationInfo(*m, status);
    }
}

void SocketHooks::LoadingPopup(bool show, float waitTime) {
    if (auto& h = Get().loadingPopup) return h(show, waitTime);
    Prompts::LoadingPopup(show, waitTime, false, 0);
}

void SocketHooks::CommonPopup(bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type,
                              const std::string& desc, EUtil::COMMONPOPUP_NOTI_TYPE notiType) {
    // The callbacks are moved into the hook here, and the return keeps the emptied ones from
    // reaching the prompt below.
    if (auto& h = Get().commonPopup) return h(show, std::move(ok), std::move(no), type, desc, notiType);
    Prompts::CommonPopup(show, std::move(ok), std::move(no), type, desc, notiType);
}

// Names every hook of the struct one by one, so a hook added to SocketHooks has to be added here
// too.
TOV_HOOK_STRUCT("SocketHooks", SocketHooks::Get(),
                playerSessionID, clearPlayerObjectID, enterPopup, networkAlarmPopup,
                connectingPopup, titleActive, titleServerStart, currentSceneType, gotoTitle,
                resetBattleZone, queueGoToLobbyBattle, battleClientExists, sendUpdateGame,
                isServerPvP, clientGameEnded, freeBattleSendEnd, relationArenaMemberType,
                updateRelationInfo, loadingPopup, commonPopup);
