// What the game-server connection needs of the subsystems around it (the app root's popups and
// title screen, the stage manager, the player state, the lobby's step queue, the battle
// clients, the friendly arena and the common message boxes), as one set of hooks their owners
// set at start-up. The connection sits below most of them, so it reaches them only through
// these. An unset hook answers the neutral value noted beside it or does nothing; the popup,
// message box and spinner hooks fall back to the prompts (core/Prompts.h; tests set them to
// record).
//
// Main thread only, except where a hook says otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/CsDateTime.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"

struct SocketHooks {
    using Callback = std::function<void()>;

    // ---- Player state (qoTables.Userinfo) -----------------------------------------------------
    // Whether the player is logged in is CFunc::PlayerObjectID() != 0.
    std::function<std::string()> playerSessionID;  // Userinfo.SessionID ("")
    std::function<void()> clearPlayerObjectID;     // Userinfo.ObjectID = 0 when the player state exists

    // ---- Popups of the connection (default: the prompts') and the title screen ----------------
    std::function<void(bool active, const std::string& desc)> enterPopup;  // UIEnterPopup.SetActive
    std::function<void(bool active)> networkAlarmPopup;                    // UINetworkAlramPopup.SetActive
    // UINetworkConnectingAlramPopup.SetActive(active, waitTime, showWaitTime)
    std::function<void(bool active, float waitTime, int32_t showWaitTime)> connectingPopup;
    std::function<bool()> titleActive;       // UITitle.GetActive (false)
    std::function<void()> titleServerStart;  // UITitle.OnTouchMyServerStart on the title instance

    // ---- Stage manager ---------------------------------------------------------------------------
    std::function<EUtil::SceneType()> currentSceneType;  // StageManager.currentSceneType (None)
    std::function<void()> gotoTitle;                     // StageManager.GotoTitle
    std::function<void()> resetBattleZone;               // StageManager.ResetBattleZone

    // ---- Lobby steps ---------------------------------------------------------------------------------
    // A test seam; unset, the lobby step queue does it: RemoveEvent(GoToLobbyVBattle),
    // AddEvent(new GoToLobbyBattleEvent), StartEvent(false, EndBattle).
    std::function<void()> queueGoToLobbyBattle;

    // ---- Battle clients -----------------------------------------------------------------------------
    std::function<bool()> battleClientExists;  // GameLogic_Total.IsInstance (false)
    std::function<void()> sendUpdateGame;      // GameLogic_Total.SendUpdateGame
    std::function<bool()> isServerPvP;         // GameLogic_Total.IsServerPvP (false)
    std::function<bool()> clientGameEnded;     // GameLogic_Total.client.IsGameEnd (false)
    // CFunc.GetFcMgr()'s sendEnd; absent while there is no real-time battle manager.
    std::function<std::optional<bool>()> freeBattleSendEnd;

    // ---- Friendly arena (RelationArenaStateChecker) --------------------------------------------
    // MemberType: 0 None, 1 MakeRoom, 2 Join (unset: RelationArenaStateChecker's)
    std::function<int32_t()> relationArenaMemberType;
    // Unset: the friendly-room state is brought in line through the managers' socket manager.
    std::function<void(int32_t status, base::DateTime endTime)> updateRelationInfo;

    // ---- Common boxes (default: the prompts') -------------------------------------------------
    std::function<void(bool show, float waitTime)>
        loadingPopup;  // UILoadingPopup.SetActive(show, wait, false, 0)
    std::function<void(bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type,
                       const std::string& desc,
                       EUtil::COMMONPOPUP_NOTI_TYPE notiType)>
        commonPopup;  // UICommonPopup.SetActive

    static SocketHooks& Get();
    // Every hook unset. Tests only.
    static void ResetForTests();

    // Calls with the neutral answers.
    static std::string PlayerSessionID();
    static void ClearPlayerObjectID();
    static void EnterPopup(bool active, const std::string& desc);
    static void NetworkAlarmPopup(bool active);
    static void ConnectingPopup(bool active, float waitTime, int32_t showWaitTime);
    static bool TitleActive();
    static void TitleServerStart();
    static EUtil::SceneType CurrentSceneType();
    static void GotoTitle();
    static void ResetBattleZone();
    static void QueueGoToLobbyBattle();
    static bool BattleClientExists();
    static void SendUpdateGame();
    static bool IsServerPvP();
    static bool ClientGameEnded();
    static std::optional<bool> FreeBattleSendEnd();
    static int32_t RelationArenaMemberType();
    static void UpdateRelationInfo(int32_t status, base::DateTime endTime);
    static void LoadingPopup(bool show, float waitTime = 30.0f);
    static void CommonPopup(bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type,
                            const std::string& desc, EUtil::COMMONPOPUP_NOTI_TYPE notiType);
};
