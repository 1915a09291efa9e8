// SocketManager: the one manager through which the client talks to the game server. It is a
// long-lived component of the managers object, split by feature: each feature has its request
// operations (Send...), its reply handlers (Recv..., Notify...) and one binding family
// (SockWebOn_...). This part holds the core:
// - Emit, the one road by which every request leaves, and the requests kept while the link is
//   down (sent again, in order, once "account:reConnect" succeeds);
// - the handlers of the client-raised "connect", "disconnect" and "error" and of the
//   reconnection reply, and the teardown of the socket client (SocketManager_Core.cpp);
// - SockWebOn and the table of every server event and its handler (SocketManager_Bindings.cpp);
// - ReConnectErrorCheck, the shared routing of non-zero result codes (SocketManager_Errors.cpp).
//
// No request carries an id: a reply is a server event of the request's name, matched through the
// binding table alone.
//
// Main thread only (SocketError, bound to "error", runs on a WebSocket thread and touches
// nothing). The reconnection count is shared with the socket client's keeper thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/SocketJSONObject.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "net/SocketIOComponent.h"
#include "net/SocketIOEvent.h"

class SocketManager : public engine::MonoBehaviour {
public:
    using BattleEndCallback = std::function<void(const SocketIOEvent&)>;
    using Handler = void (SocketManager::*)(const SocketIOEvent&);

    // One entry of the binding table.
    struct EventBinding {
        std::string_view family;  // the SockWebOn_ operation that binds it
        std::string_view event;
        std::string_view handlerName;
        Handler handler;
    };

    // A request emitted while the link was down, kept to be sent again.
    struct SavedEmit {
        std::string ev;
        SocketJSONObject::Ptr data;
        BattleEndCallback battleEnd;
    };
    // How many such requests are kept; a request beyond them is dropped with a log line.
    static constexpr size_t kMaxSavedEmits = 64;

    SocketManager();

    // ---- Core fields --------------------------------------------------------------------------------
    engine::Ref<SocketIO::SocketIOComponent> socket;  // taken from the managers object by SockWebOn
    BattleEndCallback lastBattleEnd;      // reply handler of the battle-end request still outstanding
    std::string BTstrLastEmit;            // its event name
    SocketJSONObject::Ptr BTLastEmitObj;  // its payload
    std::deque<SavedEmit> savedEmits;     // oldest first
    // The start-up road's reads ("chat:join", "dual:check", "lobby:setlobby") sent and not yet
    // answered, oldest first: a link lost before their reply sends them again after the
    // reconnection, so the road goes on.
    std::deque<SavedEmit> unansweredRoadReads;
    static bool IsResentRoadRead(std::string_view ev);

    // Attempts so far plus one; the keeper stops and posts the title notice at the maximum.
    int32_t isReConnectCount() const { return reconnect_->isReConnectCount.load(); }
    void isReConnectCount(int32_t value) { reconnect_->isReConnectCount = value; }
    int32_t isReConnectMaxCount() const { return reconnect_->isReConnectMaxCount.load(); }
    void isReConnectMaxCount(int32_t value) { reconnect_->isReConnectMaxCount = value; }
    const std::shared_ptr<SocketIO::SocketReconnectCount>& reconnectCount() const { return reconnect_; }

    bool IsLastBattleEnd() const { return static_cast<bool>(lastBattleEnd); }

    // ---- Request core (SocketManager_Core.cpp) -----------------------------------------------
    // Sends the request when the link is up as the main thread last saw it; otherwise keeps it
    // for after the reconnection (isSaveEmit) or drops it with a log line.
    void Emit(std::string_view ev, SocketJSONObject::Ptr data, BattleEndCallback battleEnd = nullptr,
              bool isSaveEmit = true);
    void Connect(const SocketIOEvent& e);
    void Disconnect(const SocketIOEvent& e);
    // Runs on a WebSocket thread; does nothing.
    static void SocketError(const SocketIOEvent& e);
    void SocketReConnect();
    void ReConnect(const SocketIOEvent& e);
    void SocketIODestroy();
    void Delete();

    // The reply's result code: its "res" as printed, read as a 32-bit integer; absent when the
    // reply has none or it is no integer.
    static std::optional<int32_t> ResultCode(const SocketIOEvent& e);
    static std::optional<int32_t> ResultCode(const SocketJSONObject::Ptr& envelope);

    // Lost battle results and the friendly-arena room, used by the reconnection.
    void SendGetLastBattleEnd();
    void RecvLastBattleEnd(const SocketIOEvent& e);
    void LastBattleEndError();
    bool SendRelationCancelRoom_IsAuto = false;
    bool SendRelationCancelRoom_ErrorNotWaitRoom = false;
    void SendRelationCancelRoom(bool isAuto, bool errorNotWaitRoom);

    // ---- Result codes (SocketManager_Errors.cpp) -------------------------------------------------
    void ReConnectErrorCheck(const SocketJSONObject::Ptr& envelope);
    std::string KickReson(const SocketJSONObject::Ptr& envelope) const;
    void CallBackCheck(std::string_view szError, std::function<void()>& callBackEv) const;
    // Stops the battle scene and queues the return to the lobby; made once, reused.
    const std::function<void()>& LobbyReturnCallback() const { return lobbyReturn_; }

    // ---- Bindings (SocketManager_Bindings.cpp) --------------------------------------------------
    void SockWebOn();
    // Every family binding in binding order (the five connection events are not in it).
    static std::span<const EventBinding> EventBindings();

    // ---- Event families: each binds its feature's events, in order (SocketManager_Bindings.cpp) ----
    void SockWebOn_Account(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Lobby(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Gacha(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Notice(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Attendance(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Guild(SocketIO::SocketIOComponent* socket);
    void SockWebOn_WeeklyBattle(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Mail(SocketIO::SocketIOComponent* socket);
    void SockWebOn_SeasonPass(SocketIO::SocketIOComponent* socket);
    void SockWebOn_GuildBattle(SocketIO::SocketIOComponent* socket);
    void SockWebOn_GuildRaid(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Mission(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Shop(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Chat(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Collection(SocketIO::SocketIOComponent* socket);
    void SockWebOn_DailyBattle(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Item(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Slot(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Upgrade(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Charstory(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Friend(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Dual(SocketIO::SocketIOComponent* socket);
    void SockWebOn_ConfirmGacha(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Colosseum(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Manufacture(SocketIO::SocketIOComponent* socket);
    void SockWebOn_FairArena(SocketIO::SocketIOComponent* socket);
    void SockWebOn_PremiumArena(SocketIO::SocketIOComponent* socket);
    void SockWebOn_TowerBattle(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Ticket(SocketIO::SocketIOComponent* socket);
    void SockWebOn_MainStory(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Costume(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Album(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Box(SocketIO::SocketIOComponent* socket);
    void SockWebOn_LobbyBattleReward(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Ranking(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Altar(SocketIO::SocketIOComponent* socket);
    void SockWebOn_AltarSpell(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Popup(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Event(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Dispatch(SocketIO::SocketIOComponent* socket);
    void SockWebOn_CharRanking(SocketIO::SocketIOComponent* socket);
    void SockWebOn_KingdomReward(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Exchange(SocketIO::SocketIOComponent* socket);
    void SockWebOn_KngithsBond(SocketIO::SocketIOComponent* socket);
    void SockWebOn_MayhemArena(SocketIO::SocketIOComponent* socket);
    void SockWebOn_NoSpellArena(SocketIO::SocketIOComponent* socket);
    void SockWebOn_RelationArena(SocketIO::SocketIOComponent* socket);
    void SockWebOn_WorldRaid(SocketIO::SocketIOComponent* socket);
    void SockWebOn_SymbolDungeon(SocketIO::SocketIOComponent* socket);
    void SockWebOn_WithOru(SocketIO::SocketIOComponent* socket);
    void SockWebOn_Test(SocketIO::SocketIOComponent* socket);

    // ---- Reply and push handlers of the features, by family ------------------------------------
    // Each feature writes its handlers in its own source file; until then the handler in
    // SocketManager_Pending.cpp logs the event and does nothing else.
    // Account (server connection and lobby sync)
    void RecvLogin(const SocketIOEvent& e);
    void RecvLoginRe(const SocketIOEvent& e);
    void RecvLeaveMember(const SocketIOEvent& e);
    void RecvGetProfile(const SocketIOEvent& e);
    void RecvPortraitChange(const SocketIOEvent& e);
    void RecvNicknameChange(const SocketIOEvent& e);
    void RecvSaveTuto(const SocketIOEvent& e);
    void RecvSaveTutoByNicknameChange(const SocketIOEvent& e);
    void RecvSaveOptionPush(const SocketIOEvent& e);
    // Lobby (server connection and lobby sync)
    void RecvLobby(const SocketIOEvent& e);
    void RecvRefreshDayNfy(const SocketIOEvent& e);
    void RecvContentsInfo(const SocketIOEvent& e);
    void RecvContentsArena(const SocketIOEvent& e);
    void NotifyAlertUpdate(const SocketIOEvent& e);
    void RecvReqRandomNickName(const SocketIOEvent& e);
    void RecvReviewInfo(const SocketIOEvent& e);
    void RecvReviewSave(const SocketIOEvent& e);
    // Gacha (growth, economy, event and mission requests)
    void RecvGetSummonList(const SocketIOEvent& e);
    void RecvGetSummon(const SocketIOEvent& e);
    void RecvConfrimedGacha(const SocketIOEvent& e);
    void RecvConfrimedGachaGet(const SocketIOEvent& e);
    void RecvExchangeSummonPoint(const SocketIOEvent& e);
    // Notice (server connection and lobby sync)
    void RecvNotice(const SocketIOEvent& e);
    // Attendance (growth, economy, event and mission requests)
    void RecvAttendance(const SocketIOEvent& e);
    // Guild (growth and economy requests; guild requests)
    void RecvGuildNameCheck(const SocketIOEvent& e);
    void RecvGuildSearchByName(const SocketIOEvent& e);
    void RecvGuildSearchByMasterName(const SocketIOEvent& e);
    void RecvGuildCreate(const SocketIOEvent& e);
    void RecvGuildInfo(const SocketIOEvent& e);
    void RecvGuildRecommend(const SocketIOEvent& e);
    void RecvGuideJoin(const SocketIOEvent& e);
    void RecvGuildJoinAccept(const SocketIOEvent& e);
    void RecvGuildJoinReject(const SocketIOEvent& e);
    void RecvGuildJoinCancel(const SocketIOEvent& e);
    void RecvGuildMarkChange(const SocketIOEvent& e);
    void RecvGuildSettingChange(const SocketIOEvent& e);
    void RecvGuildLeave(const SocketIOEvent& e);
    void RecvGuildDismiss(const SocketIOEvent& e);
    void RecvGuildDismissNfy(const SocketIOEvent& e);
    void RecvGuildMemberTypeChange(const SocketIOEvent& e);
    void RecvMyGuildJoinWaiting(const SocketIOEvent& e);
    void RecvGuildAttendance(const SocketIOEvent& e);
    void RecvUserSearchByName(const SocketIOEvent& e);
    void RecvGuildUserRecommend(const SocketIOEvent& e);
    void RecvGuildInvite(const SocketIOEvent& e);
    void RecvGuildInviteList(const SocketIOEvent& e);
    void RecvGuildInviteDelete(const SocketIOEvent& e);
    void RecvGuildInviteMailAccept(const SocketIOEvent& e);
    void RecvGuildInviteMailReject(const SocketIOEvent& e);
    void RecvGuildHistory(const SocketIOEvent& e);
    void RecvJoinAcceptNfy(const SocketIOEvent& e);
    void RecvAttendanceExtraInfo(const SocketIOEvent& e);
    void RecvAttendanceExtraReward(const SocketIOEvent& e);
    void RecvAttendanceExtraConfirm(const SocketIOEvent& e);
    void RecvSlotMachineStart(const SocketIOEvent& e);
    void RecvGuildDonation(const SocketIOEvent& e);
    void RecvGuildDonationReset(const SocketIOEvent& e);
    void RecvGuildInfoView(const SocketIOEvent& e);
    // WeeklyBattle (battle, arena and ranking requests)
    void RecvWeeklyBattleInfo(const SocketIOEvent& e);
    void RecvWeeklyBattleStart(const SocketIOEvent& e);
    void RecvWeeklyBattleEnd(const SocketIOEvent& e);
    void RecvWeeklyBattleStarReward(const SocketIOEvent& e);
    void RecvWeeklyBattleSweep(const SocketIOEvent& e);
    // Mail (server connection and lobby sync)
    void RecvMailList(const SocketIOEvent& e);
    void RecvGetMail(const SocketIOEvent& e);
    void RecvGetMails(const SocketIOEvent& e);
    void RecvDeleteMail(const SocketIOEvent& e);
    void RecvDeleteAllMail(const SocketIOEvent& e);
    void NotifyMail(const SocketIOEvent& e);
    void RecvMailGetAd(const SocketIOEvent& e);
    // SeasonPass (growth, economy, event and mission requests)
    void RecvBattlePointNfy(const SocketIOEvent& e);
    void RecvRoaylPointNfy(const SocketIOEvent& e);
    void RecvSeasonNfy(const SocketIOEvent& e);
    void RecvBuyBattlePoint(const SocketIOEvent& e);
    void RecvBuyRoyalPoint(const SocketIOEvent& e);
    void RecvBattleReward(const SocketIOEvent& e);
    void RecvRoyalReward(const SocketIOEvent& e);
    void RecvBattleRewardAll(const SocketIOEvent& e);
    void RecvRoyalRewardAll(const SocketIOEvent& e);
    void RecvBattleBoxAll(const SocketIOEvent& e);
    void RecvRoyalBoxAll(const SocketIOEvent& e);
    void RecvLevelPassReward(const SocketIOEvent& e);
    void RecvLevelPassRewardAll(const SocketIOEvent& e);
    // GuildBattle (guild, friend and chat requests)
    void RecvGuildBattleInfo(const SocketIOEvent& e);
    void RecvGuildBattleRanking(const SocketIOEvent& e);
    void RecvGuildBattlePreRanking(const SocketIOEvent& e);
    void RecvGuildBattleBuyBuff(const SocketIOEvent& e);
    void RecvGuildBattleCampList(const SocketIOEvent& e);
    void RecvGuildBattleCampSet(const SocketIOEvent& e);
    void RecvGuildBattleCampSetAuto(const SocketIOEvent& e);
    void RecvGuildBattleJoin(const SocketIOEvent& e);
    void RecvGuildBattleMemberJoin(const SocketIOEvent& e);
    void RecvGuildBattleMemberDeckDetail(const SocketIOEvent& e);
    void RecvGuildBattleCombatStatus(const SocketIOEvent& e);
    void RecvGuildBattleCombatStatusHistory(const SocketIOEvent& e);
    void RecvGuildBattleCombatStatusMemberHistory(const SocketIOEvent& e);
    void RecvGuildBattleCombatEnter(const SocketIOEvent& e);
    void RecvGuildBattleCombatDetail(const SocketIOEvent& e);
    void RecvGuildBattleCombatSetFocus(const SocketIOEvent& e);
    void RecvGuildBattleStart(const SocketIOEvent& e);
    void RecvGuildBattleEnd(const SocketIOEvent& e);
    void RecvGuildBattleAttackStartNfy(const SocketIOEvent& e);
    void RecvGuildBattleAttackEndNfy(const SocketIOEvent& e);
    void RecvGuildBattleSetFocusNfy(const SocketIOEvent& e);
    void RecvGuildBattleAllRegenNfy(const SocketIOEvent& e);
    void RecvGuildBattleCampUpdateNfy(const SocketIOEvent& e);
    // GuildRaid (guild, friend and chat requests)
    void RecvGuildRaidStart(const SocketIOEvent& e);
    void RecvGuildRaidEnd(const SocketIOEvent& e);
    void RecvGuildRaidRanking(const SocketIOEvent& e);
    void RecvGuildRaidMemberRanking(const SocketIOEvent& e);
    void RecvGuildRaidInfo(const SocketIOEvent& e);
    void RecvGuildRaidSeasonInfo(const SocketIOEvent& e);
    void RecvGuildTotalReward(const SocketIOEvent& e);
    void RecvGuildRaidMemberReward(const SocketIOEvent& e);
    void RecvGuildRaidDonationOpen(const SocketIOEvent& e);
    // Mission (growth, economy, event and mission requests)
    void NotifyResetNfy(const SocketIOEvent& e);
    void NotifyUpdate(const SocketIOEvent& e);
    void RecvDailyMissionReward(const SocketIOEvent& e);
    void RecvDailyMissionAllReward(const SocketIOEvent& e);
    void RecvDailyMissionPointReward(const SocketIOEvent& e);
    void NotifyWeeklyResetNfy(const SocketIOEvent& e);
    void NotifyWeeklyUpdate(const SocketIOEvent& e);
    void RecvWeeklyMissionReward(const SocketIOEvent& e);
    void RecvWeeklyMissionAllReward(const SocketIOEvent& e);
    void RecvWeeklyMissionPointReward(const SocketIOEvent& e);
    void NotifyMonthlyResetNfy(const SocketIOEvent& e);
    void NotifyGemMissionUpdate(const SocketIOEvent& e);
    void RecvGemMissionReward(const SocketIOEvent& e);
    void RecvGemMissionAllReward(const SocketIOEvent& e);
    void NotifyAchievementUpdate(const SocketIOEvent& e);
    void RecvAchievementMissionReward(const SocketIOEvent& e);
    void RecvAchievementAllReward(const SocketIOEvent& e);
    void NotifyGuideMissionUpdate(const SocketIOEvent& e);
    void RecvGuideMissionReward(const SocketIOEvent& e);
    void RecvGuideMissionRewardAll(const SocketIOEvent& e);
    void RecvGuideMissionDayChangeNfy(const SocketIOEvent& e);
    void NotifyQuestUpdate(const SocketIOEvent& e);
    void NotifyQuestChapterUpdate(const SocketIOEvent& e);
    void RecvQuestMissionReward(const SocketIOEvent& e);
    // Shop (growth, economy, event and mission requests)
    void RecvShopList(const SocketIOEvent& e);
    void RecvShopBuy(const SocketIOEvent& e);
    void RecvShopReset(const SocketIOEvent& e);
    void RecvMonthlyPackageReward(const SocketIOEvent& e);
    void RecvGrowthPackageReward(const SocketIOEvent& e);
    void RecvInappPayload(const SocketIOEvent& e);
    void RecvInappEffectuate(const SocketIOEvent& e);
    // Chat (guild, friend and chat requests)
    void RecvChatJoin(const SocketIOEvent& e);
    void RecvChaShare(const SocketIOEvent& e);
    void RecvChatMove(const SocketIOEvent& e);
    void RecvChatMessage(const SocketIOEvent& e);
    void RecvMaintenanceNfy(const SocketIOEvent& e);
    void RecvChatBlockList(const SocketIOEvent& e);
    void RecvChatBlockUserAdd(const SocketIOEvent& e);
    void RecvChatBlockUserDelete(const SocketIOEvent& e);
    void RecvPrivateChatInfo(const SocketIOEvent& e);
    void RecvPrivateChatSearch(const SocketIOEvent& e);
    void RecvPrivateChatRemove(const SocketIOEvent& e);
    // Collection (growth, economy, event and mission requests)
    void RecvCollectionInfo(const SocketIOEvent& e);
    void RecvCheckCollection(const SocketIOEvent& e);
    void RecvCollectBattleEnd(const SocketIOEvent& e);
    void RecvCollectionClearInfo(const SocketIOEvent& e);
    void RecvCollectionReward(const SocketIOEvent& e);
    void RecvCollectionBattleEnd(const SocketIOEvent& e);
    // DailyBattle (battle, arena and ranking requests)
    void RecvDailyInfo(const SocketIOEvent& e);
    void RecvDailyBattleEnd(const SocketIOEvent& e);
    void RecvDailyBattleBoxReward(const SocketIOEvent& e);
    void RecvDailyBattleProgressReward(const SocketIOEvent& e);
    void RecvDailyBattleResurrection(const SocketIOEvent& e);
    void RecvDailyBattleSweep(const SocketIOEvent& e);
    // Item (growth, economy, event and mission requests)
    void RecvInventory(const SocketIOEvent& e);
    void RecvSetEquip(const SocketIOEvent& e);
    void RecvSwapEquip(const SocketIOEvent& e);
    void RecvSetEquipMulti(const SocketIOEvent& e);
    void RecvEquipList(const SocketIOEvent& e);
    void RecvBreakEquip(const SocketIOEvent& e);
    void RecvInvenExtend(const SocketIOEvent& e);
    // Slot (growth, economy, event and mission requests)
    void RecvChangeSlot(const SocketIOEvent& e);
    void RecvSaveUnitDeck_New(const SocketIOEvent& e);
    void RecvDeckList(const SocketIOEvent& e);
    void RecvDeckSave(const SocketIOEvent& e);
    // Upgrade (growth, economy, event and mission requests)
    void RecvEquipUpgrade(const SocketIOEvent& e);
    void RecvUnitUpgrade(const SocketIOEvent& e);
    void RecvSkillUpGrade(const SocketIOEvent& e);
    void RecvEquipReinforce(const SocketIOEvent& e);
    void RecvUnitReinforce(const SocketIOEvent& e);
    void RecvSkillReinforce(const SocketIOEvent& e);
    void RecvGlobalPieceExchange(const SocketIOEvent& e);
    void RecvEquipCompose(const SocketIOEvent& e);
    // Charstory (growth, economy, event and mission requests)
    void RecvCharStoryInfo(const SocketIOEvent& e);
    void RecvCharStoryUnsetNew(const SocketIOEvent& e);
    void RecvCharStoryBattleEnd(const SocketIOEvent& e);
    void RecvCharStoryReward(const SocketIOEvent& e);
    // Friend (guild, friend and chat requests)
    void RecvFriendMemberList(const SocketIOEvent& e);
    void RecvFriendHopeList(const SocketIOEvent& e);
    void RecvFriendInvateList(const SocketIOEvent& e);
    void RecvFriendConfirm(const SocketIOEvent& e);
    void RecvFriendDelete(const SocketIOEvent& e);
    void RecvFriendPointSend(const SocketIOEvent& e);
    void RecvFriendPointReceive(const SocketIOEvent& e);
    void RecvFriendRequest(const SocketIOEvent& e);
    void RecvFriendSearch(const SocketIOEvent& e);
    void RecvFriendConfirmAllDeny(const SocketIOEvent& e);
    void RecvFriendPointAll(const SocketIOEvent& e);
    // Dual (battle, arena and ranking requests)
    void RecvDualJoin(const SocketIOEvent& e);
    void RecvDualMatch(const SocketIOEvent& e);
    void RecvDualStart(const SocketIOEvent& e);
    void RecvDualCancel(const SocketIOEvent& e);
    void RecvDualReady(const SocketIOEvent& e);
    void RecvDualPause(const SocketIOEvent& e);
    void RecvDualMessage(const SocketIOEvent& e);
    void RecvDualSurrender(const SocketIOEvent& e);
    void RecvDualFinish(const SocketIOEvent& e);
    void RecvDualResult(const SocketIOEvent& e);
    void RecvDualCheck(const SocketIOEvent& e);
    void RecvDualContinue(const SocketIOEvent& e);
    void RecvDualBattleSync(const SocketIOEvent& e);
    void RecvDualBattleStatus(const SocketIOEvent& e);
    void RecvDualBattleChat(const SocketIOEvent& e);
    // ConfirmGacha (growth, economy, event and mission requests)
    void RecvContractAttendanceStart(const SocketIOEvent& e);
    void RecvContractAttendanceRestore(const SocketIOEvent& e);
    void RecvContractAttendanceCancel(const SocketIOEvent& e);
    // Colosseum (battle, arena and ranking requests)
    void RecvColosseumInfoRe(const SocketIOEvent& e);
    void RecvRefreshBattleUserRe(const SocketIOEvent& e);
    void RecvAsyncPvPRankSlotInfo(const SocketIOEvent& e);
    void RecvColloseumRecord(const SocketIOEvent& e);
    void RecvAsyncpvpBattleStart(const SocketIOEvent& e);
    void RecvAsyncpvpBattleEndRe(const SocketIOEvent& e);
    // Manufacture (growth, economy, event and mission requests)
    void RecvManufactureInfo(const SocketIOEvent& e);
    void RecvSetmanufacture(const SocketIOEvent& e);
    // FairArena (battle, arena and ranking requests)
    void RecvFairArenaInfo(const SocketIOEvent& e);
    void RecvFairArenaReward(const SocketIOEvent& e);
    void RecvFairArenaStart(const SocketIOEvent& e);
    void RecvFairArenaRecord(const SocketIOEvent& e);
    // PremiumArena (battle, arena and ranking requests)
    void RecvPremiumArenaInfo(const SocketIOEvent& e);
    void RecvPremiumArenaRanking(const SocketIOEvent& e);
    void RecvPremiumArenaReward(const SocketIOEvent& e);
    void RecvPremiumArenaRecord(const SocketIOEvent& e);
    void RecvPremiumArenaRecordBest(const SocketIOEvent& e);
    void RecvPremiumArenaRecord_Custom(const SocketIOEvent& e);
    // TowerBattle (battle, arena and ranking requests)
    void RecvTowerBattleInfo(const SocketIOEvent& e);
    void RecvTowerBattleEnd(const SocketIOEvent& e);
    // Ticket (battle, arena and ranking requests)
    void RecvTicketList(const SocketIOEvent& e);
    void RecvTicketCharge(const SocketIOEvent& e);
    // MainStory (battle, arena and ranking requests)
    void RecvBattleEnd(const SocketIOEvent& e);
    void RecvBattleEndRepeat(const SocketIOEvent& e);
    void RecvBattleEndSweep(const SocketIOEvent& e);
    void RecvHardBattleInfo(const SocketIOEvent& e);
    void RecvHardBattleGetReward(const SocketIOEvent& e);
    void RecvHardBattleEndRepeat(const SocketIOEvent& e);
    void RecvHardBattleSweep(const SocketIOEvent& e);
    void RecvHardBattleEnd(const SocketIOEvent& e);
    // Costume (growth, economy, event and mission requests)
    void RecvSetCostume(const SocketIOEvent& e);
    // Album (server connection and lobby sync)
    void RecvAlbumInfo(const SocketIOEvent& e);
    void RecvAlbumUpdateNfy(const SocketIOEvent& e);
    // Box (growth, economy, event and mission requests)
    void RecvBoxOpen(const SocketIOEvent& e);
    void RecvTimeBoxOpen(const SocketIOEvent& e);
    void RecvConfirmBoxOpen(const SocketIOEvent& e);
    // LobbyBattleReward (growth, economy, event and mission requests)
    void RecvAutoBattleRewardList(const SocketIOEvent& e);
    void RecvAutoBattleRewardGoods(const SocketIOEvent& e);
    void RecvAutoBattleLevelUp(const SocketIOEvent& e);
    // Ranking (battle, arena and ranking requests)
    void RecvRankingInfo(const SocketIOEvent& e);
    void RecvGuildRanking(const SocketIOEvent& e);
    void RecvGuildBattleWorldRanking(const SocketIOEvent& e);
    void RecvNormalBattlePower(const SocketIOEvent& e);
    void RecvNormalReward(const SocketIOEvent& e);
    void RecvNormalStage(const SocketIOEvent& e);
    void RecvNormalStageAchieve(const SocketIOEvent& e);
    void RecvTowerBattlePower(const SocketIOEvent& e);
    void RecvTowerReward(const SocketIOEvent& e);
    void RecvTowerStage(const SocketIOEvent& e);
    void RecvTowerStageAchieve(const SocketIOEvent& e);
    void RecvAchieveList(const SocketIOEvent& e);
    void RecvArenaList(const SocketIOEvent& e);
    void RecvWorldRaidList(const SocketIOEvent& e);
    void RecvGuildBattleList(const SocketIOEvent& e);
    void RecvColosseumRankList(const SocketIOEvent& e);
    void RecvPremiumArenaRankList(const SocketIOEvent& e);
    void RecvMayhemArenaRankList(const SocketIOEvent& e);
    void RecvWorldRaidRankList(const SocketIOEvent& e);
    void RecvRankReward(const SocketIOEvent& e);
    void RecvSymbolDungeonRanking(const SocketIOEvent& e);
    void RecvSymbolDungeonAchieve(const SocketIOEvent& e);
    void RecvSymbolDungeonReward(const SocketIOEvent& e);
    // Altar (growth, economy, event and mission requests)
    void RecvUnitSyntheticRe(const SocketIOEvent& e);
    void RecvUnitChange(const SocketIOEvent& e);
    void RecvUnitExtract(const SocketIOEvent& e);
    void RecvUnitAlchemy(const SocketIOEvent& e);
    void RecvUnitSynthetic_Tutorial(const SocketIOEvent& e);
    void RecvUnitAlchemy_Tutorial(const SocketIOEvent& e);
    // AltarSpell (growth, economy, event and mission requests)
    void RecvSkillSyntheticRe(const SocketIOEvent& e);
    void RecvSkillDisassemble(const SocketIOEvent& e);
    void RecvSkillExtract(const SocketIOEvent& e);
    // Popup (server connection and lobby sync)
    void RecvConditionPopupAdd(const SocketIOEvent& e);
    void RecvConditionPopupList(const SocketIOEvent& e);
    // Event (growth, economy, event and mission requests)
    void RecvEventInfo(const SocketIOEvent& e);
    void RecvFirstPaymentNfy(const SocketIOEvent& e);
    void RecvFirstPaymentGet(const SocketIOEvent& e);
    void RecvOnTimeGet(const SocketIOEvent& e);
    void RecvOnTimeRefresh(const SocketIOEvent& e);
    void RecvGetMissionEvent(const SocketIOEvent& e);
    void RecvGetSpecialTimeMissionEvent(const SocketIOEvent& e);
    void RecvRepeatMissionUpdateNfy(const SocketIOEvent& e);
    void RecvGetRepeatMissionReward(const SocketIOEvent& e);
    void RecvBlueMarbleInfo(const SocketIOEvent& e);
    void RecvBlueMarbleMove(const SocketIOEvent& e);
    void RecvBlueMarbleBonus(const SocketIOEvent& e);
    void RecvBlueMarbleRefresh(const SocketIOEvent& e);
    void RecvSlimeTowerInfo(const SocketIOEvent& e);
    void RecvSlimeTowerEnd(const SocketIOEvent& e);
    void RecvSlimeTowerReward(const SocketIOEvent& e);
    void RecvSlimeTowerRanking(const SocketIOEvent& e);
    void RecvEventCurrencyList(const SocketIOEvent& e);
    void RecvEventCurrencyBuy(const SocketIOEvent& e);
    void RecvBingoInfo(const SocketIOEvent& e);
    void RecvBingoOpenAuto(const SocketIOEvent& e);
    void RecvBingoNextStage(const SocketIOEvent& e);
    void RecvBingoGaugeReward(const SocketIOEvent& e);
    void RecvRoadMapOpen(const SocketIOEvent& e);
    void RecvRoadMapInfo(const SocketIOEvent& e);
    // Dispatch (growth, economy, event and mission requests)
    void RecvDispatchInfo(const SocketIOEvent& e);
    void RecvDispatchRefresh(const SocketIOEvent& e);
    void RecvDispatchStart(const SocketIOEvent& e);
    void RecvDispatchFinish(const SocketIOEvent& e);
    void RecvDispatchUnits(const SocketIOEvent& e);
    void RecvDispatchFinishAll(const SocketIOEvent& e);
    void RecvDispatchCancel(const SocketIOEvent& e);
    void RecvDispatchFinishPay(const SocketIOEvent& e);
    // CharRanking (growth, economy, event and mission requests)
    void RecvCharRankingList(const SocketIOEvent& e);
    void RecvCharRankingRank(const SocketIOEvent& e);
    void RecvCharRankingStar(const SocketIOEvent& e);
    void RecvCharRankingAdd(const SocketIOEvent& e);
    void RecvCharRankingLike(const SocketIOEvent& e);
    void RecvCharRankingUnLike(const SocketIOEvent& e);
    // KingdomReward (growth, economy, event and mission requests)
    void RecvGetKingdomRewardList(const SocketIOEvent& e);
    void RecvGetKingdomReward(const SocketIOEvent& e);
    // Exchange (growth, economy, event and mission requests)
    void RecvExchangeUpdateNfy(const SocketIOEvent& e);
    void RecvExchangeReward(const SocketIOEvent& e);
    void RecvExchangeRewardAll(const SocketIOEvent& e);
    void RecvExchangeStackReward(const SocketIOEvent& e);
    void RecvExchangeShopBuy(const SocketIOEvent& e);
    void RecvExchangeShopSell(const SocketIOEvent& e);
    void RecvRouletteReward(const SocketIOEvent& e);
    void RecvRouletteProgressReward(const SocketIOEvent& e);
    void RecvSetReward(const SocketIOEvent& e);
    void RecvOpenSlot(const SocketIOEvent& e);
    void RecvOpenSlotsAuto(const SocketIOEvent& e);
    void RecvTreasureReset(const SocketIOEvent& e);
    void RecvNextStage(const SocketIOEvent& e);
    // KngithsBond (growth, economy, event and mission requests)
    void RecvKBBuySlot(const SocketIOEvent& e);
    void RecvKBInfo(const SocketIOEvent& e);
    void RecvKBSetSlot(const SocketIOEvent& e);
    void RecvKBUnSetSlot(const SocketIOEvent& e);
    void RecvKBUnLockSlot(const SocketIOEvent& e);
    void RecvKBUpdate(const SocketIOEvent& e);
    // MayhemArena (battle, arena and ranking requests)
    void RecvMayhemArenaInfo(const SocketIOEvent& e);
    void RecvMayhemRankInfo(const SocketIOEvent& e);
    void RecvMayhemBattleRecord(const SocketIOEvent& e);
    void RecvMayhemTimeReward(const SocketIOEvent& e);
    void RecvMayhemBattleStart(const SocketIOEvent& e);
    void RecvMayhemBattleEnd(const SocketIOEvent& e);
    // NoSpellArena (battle, arena and ranking requests)
    void RecvNoSpellArenaInfo(const SocketIOEvent& e);
    void RecvNoSpellArenaReward(const SocketIOEvent& e);
    void RecvNoSpellArenaStart(const SocketIOEvent& e);
    // RelationArena (battle, arena and ranking requests)
    void RecvRelationMakeRoom(const SocketIOEvent& e);
    void RecvRelationJoinRoom(const SocketIOEvent& e);
    void RecvRelationCancelRoom(const SocketIOEvent& e);
    void RecvRelationRefreshMember(const SocketIOEvent& e);
    void RecvRelationInvite(const SocketIOEvent& e);
    void RecvRelationInviteAccept(const SocketIOEvent& e);
    void RecvRelationInviteNfy(const SocketIOEvent& e);
    void RecvRelationEnter(const SocketIOEvent& e);
    void RecvRelationReadyNfy(const SocketIOEvent& e);
    void RecvRelationEnterConfirm(const SocketIOEvent& e);
    void RecvRelationBlockAdd(const SocketIOEvent& e);
    void RecvRelationMatchReadyCancel(const SocketIOEvent& e);
    void RecvRelationMatchReadyCancelNfy(const SocketIOEvent& e);
    // WorldRaid (battle, arena and ranking requests)
    void RecvWorldRaidInfo(const SocketIOEvent& e);
    void RecvWorldRaidRanking(const SocketIOEvent& e);
    void RecvWorldRaidReward(const SocketIOEvent& e);
    void RecvWorldRaidStart(const SocketIOEvent& e);
    void RecvWorldRaidEnd(const SocketIOEvent& e);
    void RecvWorldRaidKillNotify(const SocketIOEvent& e);
    // SymbolDungeon (battle, arena and ranking requests)
    void RecvSymbolDungeonStart(const SocketIOEvent& e);
    void RecvSymbolDungeonEnd(const SocketIOEvent& e);
    // WithOru (battle, arena and ranking requests)
    void RecvOruCancel(const SocketIOEvent& e);
    void RecvOruCreate(const SocketIOEvent& e);
    void RecvOruInfo(const SocketIOEvent& e);
    void RecvOruRanking(const SocketIOEvent& e);
    void RecvOruSearch(const SocketIOEvent& e);
    // Test (battle, arena and ranking requests)
    void RecvTestReward(const SocketIOEvent& e);

    // ---- Requests and state of the features, one block per source file ----------------------------
    // ---- Login on the game server (SocketManager_Login.cpp) ----
    // What the login reply hands to the subsystems above the connection. Their owners set these
    // at start-up; an unset hook does nothing (or answers none).
    struct LoginHooks {
        // UITitle.AfterLogin(e, relogin), called only while the title screen is open.
        std::function<void(const SocketIOEvent& e, bool relogin)> afterLogin;
        // TutorialController.BackupUserData = e (the kept reply for the tutorial's re-login).
        std::function<void(const SocketIOEvent& e)> backupUserData;
        // MissionDataBase.GetGuideMissionFinData()'s missionGroupid; none without a final row.
        std::function<std::optional<int32_t>()> guideMissionFinGroupId;
    };
    static LoginHooks& loginHooks();

    bool isLogin = false;  // a login request is outstanding: the login requests do nothing

    // "account:loginRe" with the login server's session id; no spinner.
    void SendGameLoginRe(const std::string& userId, const std::string& name);
    // The snapshot parser of both login replies and of the tutorial's re-login on the kept reply.
    void RecvLoginCommon(const SocketIOEvent& e, bool relogin);
    void ReLogin_Tutorial(const SocketIOEvent& e);
    // Rebuilds equipment, inventory, items and piece counts; null does nothing, an unreadable
    // array changes nothing.
    void UpdateEquipList(const SocketJSONObject::Ptr& items);
    static void LoginSuccess(const std::string& message);
    static void LoginFail(const std::string& message);
    // The "pid" of the login request: the store the build is published to.
    static int32_t PublishMarketPid();
    // ---- end Login ----
    // ---- Lobby snapshot (SocketManager_Lobby.cpp) ----
    // What the lobby snapshot needs of subsystems above the connection; unset: the default noted.
    struct LobbyHooks {
        // The install-attribution analytics event (nothing).
        std::function<void(const std::string& eventName)> sendAnalytics;
        // StageManager.Next(Lobby, "Lobby", 0) and UICutScene.SetActive(false, true)
        // (default: the managers' stage manager, when there is one).
        std::function<void()> gotoLobby;
        // MissionDataBase's dailyMissionReset, weeklyMissionReset and monthlyMissionReset; an
        // absent one keeps its value.
        std::function<void(std::optional<base::DateTime> daily, std::optional<base::DateTime> weekly,
                           std::optional<base::DateTime> monthly)>
            missionResetTimes;
        std::function<void()> seasonPassLoadCreateData;                   // SeasonPassDataBase.LoadCreateData
        std::function<void(const SocketJSONObject::Ptr&)> dispatchCheck;  // SocketManager.DispatchCheck
        std::function<void()> firstPaymentNotiCheck;  // FirtPaymentNotiCheck, HUD refresh off
    };
    static LobbyHooks& lobbyHooks();

    // "lobby:setlobby" {"userId"}; no spinner, kept for resending.
    void SendLobby();
    // The analytics event of an attendance day (2..7 and 14).
    static void SetLog(int32_t lastDay);
    // ---- end Lobby ----
    // ---- Account and profile requests (SocketManager_Account.cpp) ----
    // The hooks of the account, mail, notice and contents requests to the screens around them
    // are SocketRequestHooks (net/SocketRequests.h).
    enum class SendUserType : int32_t { UserInfo = 0, UserInfoShow = 1 };
    // UIGuideBookPopup.GuideTabType: the guide book tab to open.
    enum class GuideTabType : int32_t { Unit = 0, Spell = 1, Item = 2 };

    bool LeaveMember_Apple = false;  // the leave follows the SDK's account removal (Apple sign-in)
    SendUserType SendUser_Type = SendUserType::UserInfo;
    bool SendUser_PortraitChange = false;
    int32_t SendSaveTuto_ID = 0;  // the tutorial being saved; 0 when none
    GuideTabType cType = GuideTabType::Unit;

    // "lobby:saveOptionPush" with the four push switches; no spinner.
    void SendSaveOptionPush();
    // "account:leave" {}; spinner.
    void SendLeaveMember(bool isApple);
    // "lobby:getProfile" {"userId", "mode"}; mode is an EUtil::BattleSlotMode; spinner.
    void SendGetProfile(int64_t userId, SendUserType type, int32_t mode, bool portraitChange);
    // "lobby:portraitChange" {"userId", "portrait"}; no spinner.
    void SendPortraitChange(int32_t portrait);
    // "nickname:change" {"userId", "nickname", "tutoIndex"}; spinner.
    void SendNicknameChange(const std::string& nickname);
    // "nickname:req" {}; no spinner.
    void SendReqRandomNickName();
    // "game:savetuto" / "game:savetutoByNicknameChange" {"userId", "index"}; spinner.
    void SendSaveTuto(int32_t nIndex);
    void SendSaveTutoByNicknameChange(int32_t nIndex);
    // "lobby:albuminfo" {"userId"}; opens the guide book on tType; spinner.
    void SendAlbumInfo(GuideTabType tType);
    // ---- end Account ----
    // ---- Mail requests (SocketManager_Mail.cpp) ----
    std::optional<int32_t> sendGetMail;  // the ID of the mail being received; none after its reply
    int32_t sendMailID = 0;              // the mail being deleted
    int32_t SendMailget_AdId = 0;        // the ad mail being claimed; kept until the next claim

    // Every mail request shows the spinner. category is an EUtil::MailCategory.
    void SendMailList();                       // "mail:list" {"userId"}
    void SendGetMail(int32_t mailId);          // "mail:get" {"userId", "id"}
    void SendGetMails(int32_t category);       // "mail:gets" {"userId", "category"}
    void SendDeleteMail(int32_t id);           // "mail:delete" {"userId", "id"}
    void SendDeleteAllMail(int32_t category);  // "mail:deleteAll" {"userId", "category"}
    void SendMailGetAd(int32_t adsId);         // "mail:getAd" {"adId"}
    // ---- end Mail ----
    // ---- Notices and condition popups (SocketManager_Notice.cpp) ----
    // An entry of the condition history (qoTables::HistoryCondition with its step type as a number).
    struct ConditionHistoryEntry {
        int32_t type = 0;
        int32_t id = 0;
        int32_t value = 0;
    };
    // The template step of the offer (a ConditionCompletePopupEvent: its scene kind and source)
    // and the history entry to remove once the server accepted it; neither is cleared.
    std::shared_ptr<class CustomEvent> SendConditionPopupAdd_ev;
    std::optional<ConditionHistoryEntry> SendConditionPopupAdd_removeCondition;

    void SendNotice();  // "lobby:setNotice" {"userId"}; spinner
    // "popup:add" {"id"}; spinner.
    void SendConditionPopupAdd(int32_t id, std::shared_ptr<class CustomEvent> ev,
                               std::optional<ConditionHistoryEntry> removeCondition);
    void SendConditionPopupList();  // "shop:popUpList" {}; no spinner
    // ---- end Notice ----
    // ---- Lobby contents lists, alerts and review prompt (SocketManager_Contents.cpp) ----
    // EUtil::UserContents values: the content to open once the list is shown (NoContents 1000:
    // none) and the content the player came from. Shared by both contents requests.
    int32_t SendContentsInfo_GoContents = 1000;
    int32_t SendContentsInfo_BeforeContents = 1000;

    void SendContentsInfo(int32_t goContents, int32_t beforeContent);   // "contents:info" {}
    void SendContentsArena(int32_t goContents, int32_t beforeContent);  // "contents:arena" {}
    void SendReviewInfo();                                              // "lobby:reviewInfo" {}
    void SendReviewSave();                                              // "lobby:reviewSave" {"review": 1}
    // After a won story battle: the review answer known locally decides (0: the stage-step
    // check, 1: nothing, unknown: ask the server).
    void CheckInAppReviewAfterStoryWin();
    // Queues the review prompt when the cleared story stage is a review stage not yet prompted.
    void SetInAppRevieStageStep();
    // ---- end Contents ----
    // ---- Chat join and real-time battle check (SocketManager_Chat.cpp, SocketManager_Dual.cpp) ----
    bool SendChatJoin_afterCheck = false;  // the chat-join reply is followed by "dual:check"
    // The unfinished real-time battle announced by "dual:check": its ticket (none when absent)
    // and its deck slot mode; and the mode of the battle being resumed. Modes are
    // EUtil::BattleSlotMode values.
    std::optional<std::string> dualCheck_TicketId;
    int32_t dualCheck_Mode = 0;
    int32_t SendDualContinue_Mode = 0;

    void SendChatJoin(bool afterCheck);  // "chat:join" {}; no spinner
    void SendDualCheck();                // "dual:check" {}; no spinner
    // "dual:continue" {"ticketId"}; no spinner. The mode is kept for the resumed battle's start.
    void SendDualContinue(const std::optional<std::string>& ticketId, int32_t mode);
    void SendDualSurrender();  // "dual:surrender" {}; spinner
    // The answers of the resume question: resume the kept battle, or give it up and go to the lobby.
    void StartDualContinue();
    void CancelDualContinue();
    // ---- end ChatDual ----

private:
    void BindFamily(SocketIO::SocketIOComponent* socket, std::string_view family);
    void Bind(SocketIO::SocketIOComponent* socket, std::string_view ev, Handler handler);
    // The body of a handler whose feature is not written yet: logs the event.
    void PendingHandler(std::string_view handler, const SocketIOEvent& e);
    void ShowNotice(const std::string& code, std::function<void()> callback);

    std::shared_ptr<SocketIO::SocketReconnectCount> reconnect_;
    std::function<void()> lobbyReturn_;
};
