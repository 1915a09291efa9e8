// The binding table: every server event the client understands and the handler it goes to.
// A reply is matched to its request only through this table (requests carry no id). Each
// family operation binds its own slice, in table order; SockWebOn binds the connection events
// first and then every family.
#include <array>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "net/SocketManager.h"

using SocketIO::SocketIOComponent;

namespace {

// clang-format off
#define B(family, event, handler) \
    SocketManager::EventBinding { family, event, #handler, &SocketManager::handler }

const std::array kBindings = {
    // SockWebOn_Account
    B("SockWebOn_Account", "account:login", RecvLogin),
    B("SockWebOn_Account", "account:loginRe", RecvLoginRe),
    B("SockWebOn_Account", "account:leave", RecvLeaveMember),
    B("SockWebOn_Account", "lobby:getProfile", RecvGetProfile),
    B("SockWebOn_Account", "lobby:portraitChange", RecvPortraitChange),
    B("SockWebOn_Account", "nickname:change", RecvNicknameChange),
    B("SockWebOn_Account", "game:savetuto", RecvSaveTuto),
    B("SockWebOn_Account", "game:savetutoByNicknameChange", RecvSaveTutoByNicknameChange),
    B("SockWebOn_Account", "lobby:saveOptionPush", RecvSaveOptionPush),
    // SockWebOn_Lobby
    B("SockWebOn_Lobby", "lobby:setlobby", RecvLobby),
    B("SockWebOn_Lobby", "lobby:refreshDayNfy", RecvRefreshDayNfy),
    B("SockWebOn_Lobby", "contents:info", RecvContentsInfo),
    B("SockWebOn_Lobby", "contents:arena", RecvContentsArena),
    B("SockWebOn_Lobby", "lobby:alertNfy", NotifyAlertUpdate),
    B("SockWebOn_Lobby", "nickname:req", RecvReqRandomNickName),
    B("SockWebOn_Lobby", "lobby:reviewInfo", RecvReviewInfo),
    B("SockWebOn_Lobby", "lobby:reviewSave", RecvReviewSave),
    // SockWebOn_Gacha
    B("SockWebOn_Gacha", "gacha:gachaproduct", RecvGetSummonList),
    B("SockWebOn_Gacha", "gacha:getsummon", RecvGetSummon),
    B("SockWebOn_Gacha", "gacha:confirmedGacha", RecvConfrimedGacha),
    B("SockWebOn_Gacha", "gacha:confirmedGachaGet", RecvConfrimedGachaGet),
    B("SockWebOn_Gacha", "gacha:exchangeSummonPoint", RecvExchangeSummonPoint),
    // SockWebOn_Notice
    B("SockWebOn_Notice", "lobby:setNotice", RecvNotice),
    // SockWebOn_Attendance
    B("SockWebOn_Attendance", "lobby:setAttendance", RecvAttendance),
    // SockWebOn_Guild
    B("SockWebOn_Guild", "guild:nameCheck", RecvGuildNameCheck),
    B("SockWebOn_Guild", "guild:searchByName", RecvGuildSearchByName),
    B("SockWebOn_Guild", "guild:searchByMasterName", RecvGuildSearchByMasterName),
    B("SockWebOn_Guild", "guild:create", RecvGuildCreate),
    B("SockWebOn_Guild", "guild:info", RecvGuildInfo),
    B("SockWebOn_Guild", "guild:recommend", RecvGuildRecommend),
    B("SockWebOn_Guild", "guild:join", RecvGuideJoin),
    B("SockWebOn_Guild", "guild:joinAccept", RecvGuildJoinAccept),
    B("SockWebOn_Guild", "guild:joinReject", RecvGuildJoinReject),
    B("SockWebOn_Guild", "guild:joinCancel", RecvGuildJoinCancel),
    B("SockWebOn_Guild", "guild:markChange", RecvGuildMarkChange),
    B("SockWebOn_Guild", "guild:settingChange", RecvGuildSettingChange),
    B("SockWebOn_Guild", "guild:leave", RecvGuildLeave),
    B("SockWebOn_Guild", "guild:dismiss", RecvGuildDismiss),
    B("SockWebOn_Guild", "guild:dismissNfy", RecvGuildDismissNfy),
    B("SockWebOn_Guild", "guild:memberTypeChange", RecvGuildMemberTypeChange),
    B("SockWebOn_Guild", "lobby:myGuildJoinWaiting", RecvMyGuildJoinWaiting),
    B("SockWebOn_Guild", "guild:attendance", RecvGuildAttendance),
    B("SockWebOn_Guild", "lobby:userSearchByName", RecvUserSearchByName),
    B("SockWebOn_Guild", "guild:userRecommend", RecvGuildUserRecommend),
    B("SockWebOn_Guild", "guild:invite", RecvGuildInvite),
    B("SockWebOn_Guild", "guild:inviteList", RecvGuildInviteList),
    B("SockWebOn_Guild", "guild:inviteDelete", RecvGuildInviteDelete),
    B("SockWebOn_Guild", "guild:inviteMailAccept", RecvGuildInviteMailAccept),
    B("SockWebOn_Guild", "guild:inviteMailReject", RecvGuildInviteMailReject),
    B("SockWebOn_Guild", "guild:history", RecvGuildHistory),
    B("SockWebOn_Guild", "guild:joinAcceptNfy", RecvJoinAcceptNfy),
    B("SockWebOn_Guild", "guild:attendanceExtraInfo", RecvAttendanceExtraInfo),
    B("SockWebOn_Guild", "guild:attendanceExtraReward", RecvAttendanceExtraReward),
    B("SockWebOn_Guild", "guild:attendanceExtraConfirm", RecvAttendanceExtraConfirm),
    B("SockWebOn_Guild", "guild:slotMachineStart", RecvSlotMachineStart),
    B("SockWebOn_Guild", "guild:donation", RecvGuildDonation),
    B("SockWebOn_Guild", "guild:donationReset", RecvGuildDonationReset),
    B("SockWebOn_Guild", "guild:infoView", RecvGuildInfoView),
    // SockWebOn_WeeklyBattle
    B("SockWebOn_WeeklyBattle", "weeklyBattle:info", RecvWeeklyBattleInfo),
    B("SockWebOn_WeeklyBattle", "weeklyBattle:start", RecvWeeklyBattleStart),
    B("SockWebOn_WeeklyBattle", "weeklyBattle:end", RecvWeeklyBattleEnd),
    B("SockWebOn_WeeklyBattle", "weeklyBattle:starReward", RecvWeeklyBattleStarReward),
    B("SockWebOn_WeeklyBattle", "weeklyBattle:sweep", RecvWeeklyBattleSweep),
    // SockWebOn_Mail
    B("SockWebOn_Mail", "mail:list", RecvMailList),
    B("SockWebOn_Mail", "mail:get", RecvGetMail),
    B("SockWebOn_Mail", "mail:gets", RecvGetMails),
    B("SockWebOn_Mail", "mail:delete", RecvDeleteMail),
    B("SockWebOn_Mail", "mail:deleteAll", RecvDeleteAllMail),
    B("SockWebOn_Mail", "mail:nfy", NotifyMail),
    B("SockWebOn_Mail", "mail:getAd", RecvMailGetAd),
    // SockWebOn_SeasonPass
    B("SockWebOn_SeasonPass", "seasonPass:battlePointNfy", RecvBattlePointNfy),
    B("SockWebOn_SeasonPass", "seasonPass:roaylPointNfy", RecvRoaylPointNfy),
    B("SockWebOn_SeasonPass", "seasonPass:refreshNfy", RecvSeasonNfy),
    B("SockWebOn_SeasonPass", "seasonPass:buyBattlePoint", RecvBuyBattlePoint),
    B("SockWebOn_SeasonPass", "seasonPass:buyRoyalPoint", RecvBuyRoyalPoint),
    B("SockWebOn_SeasonPass", "seasonPass:battleReward", RecvBattleReward),
    B("SockWebOn_SeasonPass", "seasonPass:royalReward", RecvRoyalReward),
    B("SockWebOn_SeasonPass", "seasonPass:battleRewardAll", RecvBattleRewardAll),
    B("SockWebOn_SeasonPass", "seasonPass:royalRewardAll", RecvRoyalRewardAll),
    B("SockWebOn_SeasonPass", "seasonPass:battleBoxAll", RecvBattleBoxAll),
    B("SockWebOn_SeasonPass", "seasonPass:royalBoxAll", RecvRoyalBoxAll),
    B("SockWebOn_SeasonPass", "levelPass:reward", RecvLevelPassReward),
    B("SockWebOn_SeasonPass", "levelPass:rewardAll", RecvLevelPassRewardAll),
    // SockWebOn_GuildBattle
    B("SockWebOn_GuildBattle", "guildBattle:infoRe", RecvGuildBattleInfo),
    B("SockWebOn_GuildBattle", "guildBattle:ranking", RecvGuildBattleRanking),
    B("SockWebOn_GuildBattle", "guildBattle:prevRanking", RecvGuildBattlePreRanking),
    B("SockWebOn_GuildBattle", "guildBattle:buyBuff", RecvGuildBattleBuyBuff),
    B("SockWebOn_GuildBattle", "guildBattle:campList", RecvGuildBattleCampList),
    B("SockWebOn_GuildBattle", "guildBattle:campSet", RecvGuildBattleCampSet),
    B("SockWebOn_GuildBattle", "guildBattle:campSetAuto", RecvGuildBattleCampSetAuto),
    B("SockWebOn_GuildBattle", "guildBattle:leaderJoinAccept", RecvGuildBattleJoin),
    B("SockWebOn_GuildBattle", "guildBattle:memberJoinAccept", RecvGuildBattleMemberJoin),
    B("SockWebOn_GuildBattle", "guildBattle:memberDeckDetail", RecvGuildBattleMemberDeckDetail),
    B("SockWebOn_GuildBattle", "guildBattle:combatStatus", RecvGuildBattleCombatStatus),
    B("SockWebOn_GuildBattle", "guildBattle:combatStatusHistory", RecvGuildBattleCombatStatusHistory),
    B("SockWebOn_GuildBattle", "guildBattle:combatStatusMemberHistory", RecvGuildBattleCombatStatusMemberHistory),
    B("SockWebOn_GuildBattle", "guildBattle:combatEnter", RecvGuildBattleCombatEnter),
    B("SockWebOn_GuildBattle", "guildBattle:combatDetail", RecvGuildBattleCombatDetail),
    B("SockWebOn_GuildBattle", "guildBattle:combatSetFocus", RecvGuildBattleCombatSetFocus),
    B("SockWebOn_GuildBattle", "guildBattle:start", RecvGuildBattleStart),
    B("SockWebOn_GuildBattle", "guildBattle:end", RecvGuildBattleEnd),
    B("SockWebOn_GuildBattle", "guildBattle:attackStartNfy", RecvGuildBattleAttackStartNfy),
    B("SockWebOn_GuildBattle", "guildBattle:attackEndNfy", RecvGuildBattleAttackEndNfy),
    B("SockWebOn_GuildBattle", "guildBattle:setFocusNfy", RecvGuildBattleSetFocusNfy),
    B("SockWebOn_GuildBattle", "guildBattle:allRegenNfy", RecvGuildBattleAllRegenNfy),
    B("SockWebOn_GuildBattle", "guildBattle:campUpdateNfy", RecvGuildBattleCampUpdateNfy),
    // SockWebOn_GuildRaid
    B("SockWebOn_GuildRaid", "guildRaid:start", RecvGuildRaidStart),
    B("SockWebOn_GuildRaid", "guildRaid:end", RecvGuildRaidEnd),
    B("SockWebOn_GuildRaid", "guildRaid:guildRanking", RecvGuildRaidRanking),
    B("SockWebOn_GuildRaid", "guildRaid:memberRanking", RecvGuildRaidMemberRanking),
    B("SockWebOn_GuildRaid", "guildRaid:info", RecvGuildRaidInfo),
    B("SockWebOn_GuildRaid", "guildRaid:seasonInfo", RecvGuildRaidSeasonInfo),
    B("SockWebOn_GuildRaid", "guildRaid:guildReward", RecvGuildTotalReward),
    B("SockWebOn_GuildRaid", "guildRaid:memberReward", RecvGuildRaidMemberReward),
    B("SockWebOn_GuildRaid", "guildRaid:donationOpen", RecvGuildRaidDonationOpen),
    // SockWebOn_Mission
    B("SockWebOn_Mission", "dailyMission:resetNfy", NotifyResetNfy),
    B("SockWebOn_Mission", "dailyMission:update", NotifyUpdate),
    B("SockWebOn_Mission", "dailyMission:reward", RecvDailyMissionReward),
    B("SockWebOn_Mission", "dailyMission:rewardAll", RecvDailyMissionAllReward),
    B("SockWebOn_Mission", "dailyMission:pointReward", RecvDailyMissionPointReward),
    B("SockWebOn_Mission", "weeklyMission:resetNfy", NotifyWeeklyResetNfy),
    B("SockWebOn_Mission", "weeklyMission:update", NotifyWeeklyUpdate),
    B("SockWebOn_Mission", "weeklyMission:reward", RecvWeeklyMissionReward),
    B("SockWebOn_Mission", "weeklyMission:rewardAll", RecvWeeklyMissionAllReward),
    B("SockWebOn_Mission", "weeklyMission:pointReward", RecvWeeklyMissionPointReward),
    B("SockWebOn_Mission", "monthlyMission:resetNfy", NotifyMonthlyResetNfy),
    B("SockWebOn_Mission", "gemMission:updateNfy", NotifyGemMissionUpdate),
    B("SockWebOn_Mission", "gemMission:reward", RecvGemMissionReward),
    B("SockWebOn_Mission", "gemMission:rewardAll", RecvGemMissionAllReward),
    B("SockWebOn_Mission", "achievementMission:update", NotifyAchievementUpdate),
    B("SockWebOn_Mission", "achievementMission:reward", RecvAchievementMissionReward),
    B("SockWebOn_Mission", "achievementMission:rewardAll", RecvAchievementAllReward),
    B("SockWebOn_Mission", "guideMission:update", NotifyGuideMissionUpdate),
    B("SockWebOn_Mission", "guideMission:reward", RecvGuideMissionReward),
    B("SockWebOn_Mission", "guideMission:rewardAll", RecvGuideMissionRewardAll),
    B("SockWebOn_Mission", "guideMission:dayChangeNfy", RecvGuideMissionDayChangeNfy),
    B("SockWebOn_Mission", "quest:updateNfy", NotifyQuestUpdate),
    B("SockWebOn_Mission", "quest:chapterNfy", NotifyQuestChapterUpdate),
    B("SockWebOn_Mission", "quest:reward", RecvQuestMissionReward),
    // SockWebOn_Shop
    B("SockWebOn_Shop", "shop:list", RecvShopList),
    B("SockWebOn_Shop", "shop:buy", RecvShopBuy),
    B("SockWebOn_Shop", "shop:reset", RecvShopReset),
    B("SockWebOn_Shop", "shop:monthlyPackageReward", RecvMonthlyPackageReward),
    B("SockWebOn_Shop", "shop:growthPackageReward", RecvGrowthPackageReward),
    B("SockWebOn_Shop", "shop:payload", RecvInappPayload),
    B("SockWebOn_Shop", "shop:effectuate", RecvInappEffectuate),
    // SockWebOn_Chat
    B("SockWebOn_Chat", "chat:join", RecvChatJoin),
    B("SockWebOn_Chat", "chat:share", RecvChaShare),
    B("SockWebOn_Chat", "chat:move", RecvChatMove),
    B("SockWebOn_Chat", "chat:message", RecvChatMessage),
    B("SockWebOn_Chat", "lobby:maintenanceNfy", RecvMaintenanceNfy),
    B("SockWebOn_Chat", "chat:blockList", RecvChatBlockList),
    B("SockWebOn_Chat", "chat:blockAdd", RecvChatBlockUserAdd),
    B("SockWebOn_Chat", "chat:blockDelete", RecvChatBlockUserDelete),
    B("SockWebOn_Chat", "chat:privateInfo", RecvPrivateChatInfo),
    B("SockWebOn_Chat", "chat:searchName", RecvPrivateChatSearch),
    B("SockWebOn_Chat", "chat:privateRemove", RecvPrivateChatRemove),
    // SockWebOn_Collection
    B("SockWebOn_Collection", "lobby:collectionInfo", RecvCollectionInfo),
    B("SockWebOn_Collection", "lobby:checkcollection", RecvCheckCollection),
    B("SockWebOn_Collection", "battle:collectBattleEnd", RecvCollectBattleEnd),
    B("SockWebOn_Collection", "collection:info", RecvCollectionClearInfo),
    B("SockWebOn_Collection", "collection:reward", RecvCollectionReward),
    B("SockWebOn_Collection", "collection:battleEnd", RecvCollectionBattleEnd),
    // SockWebOn_DailyBattle
    B("SockWebOn_DailyBattle", "dailyBattle:infoRe", RecvDailyInfo),
    B("SockWebOn_DailyBattle", "dailyBattle:battleEndRe", RecvDailyBattleEnd),
    B("SockWebOn_DailyBattle", "dailyBattle:boxRewardRe", RecvDailyBattleBoxReward),
    B("SockWebOn_DailyBattle", "dailyBattle:progressRewardRe", RecvDailyBattleProgressReward),
    B("SockWebOn_DailyBattle", "dailyBattle:resurrectionRe", RecvDailyBattleResurrection),
    B("SockWebOn_DailyBattle", "dailyBattle:battleSweep", RecvDailyBattleSweep),
    // SockWebOn_Item
    B("SockWebOn_Item", "game:inventory", RecvInventory),
    B("SockWebOn_Item", "unit:setequip", RecvSetEquip),
    B("SockWebOn_Item", "unit:swapequip", RecvSwapEquip),
    B("SockWebOn_Item", "unit:setEquipMulti", RecvSetEquipMulti),
    B("SockWebOn_Item", "lobby:equiplist", RecvEquipList),
    B("SockWebOn_Item", "game:breakquip", RecvBreakEquip),
    B("SockWebOn_Item", "inventory:extend", RecvInvenExtend),
    // SockWebOn_Slot
    B("SockWebOn_Slot", "game:slotchange", RecvChangeSlot),
    B("SockWebOn_Slot", "lobby:saveUnitDeck", RecvSaveUnitDeck_New),
    B("SockWebOn_Slot", "deck:list", RecvDeckList),
    B("SockWebOn_Slot", "deck:save", RecvDeckSave),
    // SockWebOn_Upgrade
    B("SockWebOn_Upgrade", "game:equipupgrade", RecvEquipUpgrade),
    B("SockWebOn_Upgrade", "lobby:unitupgrade", RecvUnitUpgrade),
    B("SockWebOn_Upgrade", "lobby:skillupgrade", RecvSkillUpGrade),
    B("SockWebOn_Upgrade", "lobby:equipreinforce", RecvEquipReinforce),
    B("SockWebOn_Upgrade", "lobby:unitreinforce", RecvUnitReinforce),
    B("SockWebOn_Upgrade", "lobby:skillreinforce", RecvSkillReinforce),
    B("SockWebOn_Upgrade", "lobby:globalPieceExchange", RecvGlobalPieceExchange),
    B("SockWebOn_Upgrade", "lobby:equipCompose", RecvEquipCompose),
    // SockWebOn_Charstory
    B("SockWebOn_Charstory", "charStory:info", RecvCharStoryInfo),
    B("SockWebOn_Charstory", "charStory:unsetNew", RecvCharStoryUnsetNew),
    B("SockWebOn_Charstory", "charStory:battleEnd", RecvCharStoryBattleEnd),
    B("SockWebOn_Charstory", "charStory:reward", RecvCharStoryReward),
    // SockWebOn_Friend
    B("SockWebOn_Friend", "friend:memberList", RecvFriendMemberList),
    B("SockWebOn_Friend", "friend:hopeList", RecvFriendHopeList),
    B("SockWebOn_Friend", "friend:inviteList", RecvFriendInvateList),
    B("SockWebOn_Friend", "friend:confirm", RecvFriendConfirm),
    B("SockWebOn_Friend", "friend:memberDelete", RecvFriendDelete),
    B("SockWebOn_Friend", "friend:pointSend", RecvFriendPointSend),
    B("SockWebOn_Friend", "friend:pointTake", RecvFriendPointReceive),
    B("SockWebOn_Friend", "friend:request", RecvFriendRequest),
    B("SockWebOn_Friend", "friend:search", RecvFriendSearch),
    B("SockWebOn_Friend", "friend:confirmAllDeny", RecvFriendConfirmAllDeny),
    B("SockWebOn_Friend", "friend:pointAll", RecvFriendPointAll),
    // SockWebOn_Dual
    B("SockWebOn_Dual", "dual:join", RecvDualJoin),
    B("SockWebOn_Dual", "dual:match", RecvDualMatch),
    B("SockWebOn_Dual", "dual:battlestart", RecvDualStart),
    B("SockWebOn_Dual", "dual:cancel", RecvDualCancel),
    B("SockWebOn_Dual", "dual:battleready", RecvDualReady),
    B("SockWebOn_Dual", "dual:battlepause", RecvDualPause),
    B("SockWebOn_Dual", "dual:battlemessage", RecvDualMessage),
    B("SockWebOn_Dual", "dual:surrender", RecvDualSurrender),
    B("SockWebOn_Dual", "dual:battlefinish", RecvDualFinish),
    B("SockWebOn_Dual", "dual:battleresult", RecvDualResult),
    B("SockWebOn_Dual", "dual:check", RecvDualCheck),
    B("SockWebOn_Dual", "dual:continue", RecvDualContinue),
    B("SockWebOn_Dual", "dual:battlesync", RecvDualBattleSync),
    B("SockWebOn_Dual", "dual:battlestatus", RecvDualBattleStatus),
    B("SockWebOn_Dual", "dual:battlechat", RecvDualBattleChat),
    // SockWebOn_ConfirmGacha
    B("SockWebOn_ConfirmGacha", "contractAttendance:start", RecvContractAttendanceStart),
    B("SockWebOn_ConfirmGacha", "contractAttendance:restore", RecvContractAttendanceRestore),
    B("SockWebOn_ConfirmGacha", "contractAttendance:cancel", RecvContractAttendanceCancel),
    // SockWebOn_Colosseum
    B("SockWebOn_Colosseum", "colosseum:infoRe", RecvColosseumInfoRe),
    B("SockWebOn_Colosseum", "colosseum:refreshRe", RecvRefreshBattleUserRe),
    B("SockWebOn_Colosseum", "colosseum:rank", RecvAsyncPvPRankSlotInfo),
    B("SockWebOn_Colosseum", "colosseum:record", RecvColloseumRecord),
    B("SockWebOn_Colosseum", "colosseum:start", RecvAsyncpvpBattleStart),
    B("SockWebOn_Colosseum", "colosseum:endRe", RecvAsyncpvpBattleEndRe),
    // SockWebOn_Manufacture
    B("SockWebOn_Manufacture", "lobby:manufactureinfo", RecvManufactureInfo),
    B("SockWebOn_Manufacture", "lobby:setmanufacture", RecvSetmanufacture),
    // SockWebOn_FairArena
    B("SockWebOn_FairArena", "fairArena:info", RecvFairArenaInfo),
    B("SockWebOn_FairArena", "fairArena:reward", RecvFairArenaReward),
    B("SockWebOn_FairArena", "fairArena:start", RecvFairArenaStart),
    B("SockWebOn_FairArena", "fairArena:record", RecvFairArenaRecord),
    // SockWebOn_PremiumArena
    B("SockWebOn_PremiumArena", "premiumArena:info", RecvPremiumArenaInfo),
    B("SockWebOn_PremiumArena", "premiumArena:ranking", RecvPremiumArenaRanking),
    B("SockWebOn_PremiumArena", "premiumArena:reward", RecvPremiumArenaReward),
    B("SockWebOn_PremiumArena", "premiumArena:record", RecvPremiumArenaRecord),
    B("SockWebOn_PremiumArena", "premiumArena:bestRecord", RecvPremiumArenaRecordBest),
    B("SockWebOn_PremiumArena", "premiumArena:customRecord", RecvPremiumArenaRecord_Custom),
    // SockWebOn_TowerBattle
    B("SockWebOn_TowerBattle", "towerBattle:info", RecvTowerBattleInfo),
    B("SockWebOn_TowerBattle", "towerBattle:end", RecvTowerBattleEnd),
    // SockWebOn_Ticket
    B("SockWebOn_Ticket", "lobby:ticketlist", RecvTicketList),
    B("SockWebOn_Ticket", "lobby:ticketcharge", RecvTicketCharge),
    // SockWebOn_MainStory
    B("SockWebOn_MainStory", "game:battleEnd", RecvBattleEnd),
    B("SockWebOn_MainStory", "game:battleEndRepeat", RecvBattleEndRepeat),
    B("SockWebOn_MainStory", "game:battleEndSweep", RecvBattleEndSweep),
    B("SockWebOn_MainStory", "hard:battleInfo", RecvHardBattleInfo),
    B("SockWebOn_MainStory", "hard:progressStarReward", RecvHardBattleGetReward),
    B("SockWebOn_MainStory", "hard:battleEndRepeat", RecvHardBattleEndRepeat),
    B("SockWebOn_MainStory", "hard:battleEndSweep", RecvHardBattleSweep),
    B("SockWebOn_MainStory", "hard:battleEnd", RecvHardBattleEnd),
    // SockWebOn_Costume
    B("SockWebOn_Costume", "unit:setcostume", RecvSetCostume),
    // SockWebOn_Album
    B("SockWebOn_Album", "lobby:albuminfo", RecvAlbumInfo),
    B("SockWebOn_Album", "lobby:albumUpdateNfy", RecvAlbumUpdateNfy),
    // SockWebOn_Box
    B("SockWebOn_Box", "lobby:boxOpen", RecvBoxOpen),
    B("SockWebOn_Box", "lobby:timeBoxOpen", RecvTimeBoxOpen),
    B("SockWebOn_Box", "lobby:confirmBoxOpen", RecvConfirmBoxOpen),
    // SockWebOn_LobbyBattleReward
    B("SockWebOn_LobbyBattleReward", "autoReward:list", RecvAutoBattleRewardList),
    B("SockWebOn_LobbyBattleReward", "autoReward:get", RecvAutoBattleRewardGoods),
    B("SockWebOn_LobbyBattleReward", "autoReward:levelUp", RecvAutoBattleLevelUp),
    // SockWebOn_Ranking
    B("SockWebOn_Ranking", "worldRanking:info", RecvRankingInfo),
    B("SockWebOn_Ranking", "worldRanking:guildPoint", RecvGuildRanking),
    B("SockWebOn_Ranking", "worldRanking:guildBattle", RecvGuildBattleWorldRanking),
    B("SockWebOn_Ranking", "worldRanking:normalBattlePower", RecvNormalBattlePower),
    B("SockWebOn_Ranking", "worldRanking:normalReward", RecvNormalReward),
    B("SockWebOn_Ranking", "worldRanking:normalStage", RecvNormalStage),
    B("SockWebOn_Ranking", "worldRanking:normalStageAchieve", RecvNormalStageAchieve),
    B("SockWebOn_Ranking", "worldRanking:towerBattlePower", RecvTowerBattlePower),
    B("SockWebOn_Ranking", "worldRanking:towerReward", RecvTowerReward),
    B("SockWebOn_Ranking", "worldRanking:towerStage", RecvTowerStage),
    B("SockWebOn_Ranking", "worldRanking:towerStageAchieve", RecvTowerStageAchieve),
    B("SockWebOn_Ranking", "honorRanking:achieveList", RecvAchieveList),
    B("SockWebOn_Ranking", "honorRanking:arenaList", RecvArenaList),
    B("SockWebOn_Ranking", "honorRanking:worldRaidList", RecvWorldRaidList),
    B("SockWebOn_Ranking", "honorRanking:guildBattle", RecvGuildBattleList),
    B("SockWebOn_Ranking", "worldRanking:colosseum", RecvColosseumRankList),
    B("SockWebOn_Ranking", "worldRanking:premiumArena", RecvPremiumArenaRankList),
    B("SockWebOn_Ranking", "worldRanking:mayhemArena", RecvMayhemArenaRankList),
    B("SockWebOn_Ranking", "worldRanking:worldRaid", RecvWorldRaidRankList),
    B("SockWebOn_Ranking", "honorRanking:reward", RecvRankReward),
    B("SockWebOn_Ranking", "worldRanking:symbolDungeon", RecvSymbolDungeonRanking),
    B("SockWebOn_Ranking", "worldRanking:symbolDungeonAchieve", RecvSymbolDungeonAchieve),
    B("SockWebOn_Ranking", "worldRanking:symbolDungeonReward", RecvSymbolDungeonReward),
    // SockWebOn_Altar
    B("SockWebOn_Altar", "lobby:unitCombineRe", RecvUnitSyntheticRe),
    B("SockWebOn_Altar", "lobby:unitConvert", RecvUnitChange),
    B("SockWebOn_Altar", "lobby:unitExtract", RecvUnitExtract),
    B("SockWebOn_Altar", "lobby:unitAlchemy", RecvUnitAlchemy),
    B("SockWebOn_Altar", "lobby:unitCombineReTutorial", RecvUnitSynthetic_Tutorial),
    B("SockWebOn_Altar", "lobby:unitAlchemyTutorial", RecvUnitAlchemy_Tutorial),
    // SockWebOn_AltarSpell
    B("SockWebOn_AltarSpell", "lobby:skillCombineRe", RecvSkillSyntheticRe),
    B("SockWebOn_AltarSpell", "lobby:skillConvert", RecvSkillDisassemble),
    B("SockWebOn_AltarSpell", "lobby:skillExtract", RecvSkillExtract),
    // SockWebOn_Popup
    B("SockWebOn_Popup", "popup:add", RecvConditionPopupAdd),
    B("SockWebOn_Popup", "shop:popUpList", RecvConditionPopupList),
    // SockWebOn_Event
    B("SockWebOn_Event", "event:refresh", RecvEventInfo),
    B("SockWebOn_Event", "event:firstPaymentNfy", RecvFirstPaymentNfy),
    B("SockWebOn_Event", "event:firstPaymentGet", RecvFirstPaymentGet),
    B("SockWebOn_Event", "event:onTimeGet", RecvOnTimeGet),
    B("SockWebOn_Event", "event:onTimeRefresh", RecvOnTimeRefresh),
    B("SockWebOn_Event", "event:missionGet", RecvGetMissionEvent),
    B("SockWebOn_Event", "event:timeMissionGet", RecvGetSpecialTimeMissionEvent),
    B("SockWebOn_Event", "repeatMission:updateNfy", RecvRepeatMissionUpdateNfy),
    B("SockWebOn_Event", "repeatMission:reward", RecvGetRepeatMissionReward),
    B("SockWebOn_Event", "monopoly:info", RecvBlueMarbleInfo),
    B("SockWebOn_Event", "monopoly:move", RecvBlueMarbleMove),
    B("SockWebOn_Event", "monopoly:bonus", RecvBlueMarbleBonus),
    B("SockWebOn_Event", "monopoly:refresh", RecvBlueMarbleRefresh),
    B("SockWebOn_Event", "slimeTower:info", RecvSlimeTowerInfo),
    B("SockWebOn_Event", "slimeTower:end", RecvSlimeTowerEnd),
    B("SockWebOn_Event", "slimeTower:reward", RecvSlimeTowerReward),
    B("SockWebOn_Event", "slimeTower:ranking", RecvSlimeTowerRanking),
    B("SockWebOn_Event", "eventCurrency:list", RecvEventCurrencyList),
    B("SockWebOn_Event", "eventCurrency:buy", RecvEventCurrencyBuy),
    B("SockWebOn_Event", "bingo:info", RecvBingoInfo),
    B("SockWebOn_Event", "bingo:openAuto", RecvBingoOpenAuto),
    B("SockWebOn_Event", "bingo:nextStage", RecvBingoNextStage),
    B("SockWebOn_Event", "bingo:gaugeReward", RecvBingoGaugeReward),
    B("SockWebOn_Event", "roadMap:open", RecvRoadMapOpen),
    B("SockWebOn_Event", "roadMap:info", RecvRoadMapInfo),
    // SockWebOn_Dispatch
    B("SockWebOn_Dispatch", "dispatch:info", RecvDispatchInfo),
    B("SockWebOn_Dispatch", "dispatch:refresh", RecvDispatchRefresh),
    B("SockWebOn_Dispatch", "dispatch:start", RecvDispatchStart),
    B("SockWebOn_Dispatch", "dispatch:finish", RecvDispatchFinish),
    B("SockWebOn_Dispatch", "dispatch:units", RecvDispatchUnits),
    B("SockWebOn_Dispatch", "dispatch:finishAll", RecvDispatchFinishAll),
    B("SockWebOn_Dispatch", "dispatch:cancel", RecvDispatchCancel),
    B("SockWebOn_Dispatch", "dispatch:finishPay", RecvDispatchFinishPay),
    // SockWebOn_CharRanking
    B("SockWebOn_CharRanking", "unitBoard:list", RecvCharRankingList),
    B("SockWebOn_CharRanking", "unitBoard:rank", RecvCharRankingRank),
    B("SockWebOn_CharRanking", "unitBoard:star", RecvCharRankingStar),
    B("SockWebOn_CharRanking", "unitBoard:add", RecvCharRankingAdd),
    B("SockWebOn_CharRanking", "unitBoard:like", RecvCharRankingLike),
    B("SockWebOn_CharRanking", "unitBoard:unLike", RecvCharRankingUnLike),
    // SockWebOn_KingdomReward
    B("SockWebOn_KingdomReward", "kingdomReward:list", RecvGetKingdomRewardList),
    B("SockWebOn_KingdomReward", "kingdomReward:get", RecvGetKingdomReward),
    // SockWebOn_Exchange
    B("SockWebOn_Exchange", "collectExchange:updateNfy", RecvExchangeUpdateNfy),
    B("SockWebOn_Exchange", "collectExchange:reward", RecvExchangeReward),
    B("SockWebOn_Exchange", "collectExchange:rewardAll", RecvExchangeRewardAll),
    B("SockWebOn_Exchange", "collectExchange:stackReward", RecvExchangeStackReward),
    B("SockWebOn_Exchange", "collectExchange:shopBuy", RecvExchangeShopBuy),
    B("SockWebOn_Exchange", "collectExchange:shopSell", RecvExchangeShopSell),
    B("SockWebOn_Exchange", "roulette:reward", RecvRouletteReward),
    B("SockWebOn_Exchange", "roulette:progressReward", RecvRouletteProgressReward),
    B("SockWebOn_Exchange", "treasureHunt:setReward", RecvSetReward),
    B("SockWebOn_Exchange", "treasureHunt:openSlot", RecvOpenSlot),
    B("SockWebOn_Exchange", "treasureHunt:openSlots", RecvOpenSlotsAuto),
    B("SockWebOn_Exchange", "treasureHunt:reset", RecvTreasureReset),
    B("SockWebOn_Exchange", "treasureHunt:nextStage", RecvNextStage),
    // SockWebOn_KngithsBond
    B("SockWebOn_KngithsBond", "unitLink:buySlot", RecvKBBuySlot),
    B("SockWebOn_KngithsBond", "unitLink:info", RecvKBInfo),
    B("SockWebOn_KngithsBond", "unitLink:setSlot", RecvKBSetSlot),
    B("SockWebOn_KngithsBond", "unitLink:unsetSlot", RecvKBUnSetSlot),
    B("SockWebOn_KngithsBond", "unitLink:unlockSlot", RecvKBUnLockSlot),
    B("SockWebOn_KngithsBond", "unitLink:update", RecvKBUpdate),
    // SockWebOn_MayhemArena
    B("SockWebOn_MayhemArena", "mayhemArena:info", RecvMayhemArenaInfo),
    B("SockWebOn_MayhemArena", "mayhemArena:ranking", RecvMayhemRankInfo),
    B("SockWebOn_MayhemArena", "mayhemArena:battleRecord", RecvMayhemBattleRecord),
    B("SockWebOn_MayhemArena", "mayhemArena:timeRewardGet", RecvMayhemTimeReward),
    B("SockWebOn_MayhemArena", "mayhemArena:battleStart", RecvMayhemBattleStart),
    B("SockWebOn_MayhemArena", "mayhemArena:battleEnd", RecvMayhemBattleEnd),
    // SockWebOn_NoSpellArena
    B("SockWebOn_NoSpellArena", "nospellArena:info", RecvNoSpellArenaInfo),
    B("SockWebOn_NoSpellArena", "nospellArena:reward", RecvNoSpellArenaReward),
    B("SockWebOn_NoSpellArena", "nospellArena:start", RecvNoSpellArenaStart),
    // SockWebOn_RelationArena
    B("SockWebOn_RelationArena", "customArena:create", RecvRelationMakeRoom),
    B("SockWebOn_RelationArena", "customArena:join", RecvRelationJoinRoom),
    B("SockWebOn_RelationArena", "customArena:exit", RecvRelationCancelRoom),
    B("SockWebOn_RelationArena", "customArena:search", RecvRelationRefreshMember),
    B("SockWebOn_RelationArena", "customArena:invite", RecvRelationInvite),
    B("SockWebOn_RelationArena", "customArena:inviteAccept", RecvRelationInviteAccept),
    B("SockWebOn_RelationArena", "customArena:inviteNfy", RecvRelationInviteNfy),
    B("SockWebOn_RelationArena", "customArena:enter", RecvRelationEnter),
    B("SockWebOn_RelationArena", "customArena:readyNfy", RecvRelationReadyNfy),
    B("SockWebOn_RelationArena", "customArena:enterConfirm", RecvRelationEnterConfirm),
    B("SockWebOn_RelationArena", "customArena:blockAdd", RecvRelationBlockAdd),
    B("SockWebOn_RelationArena", "customArena:readyCancel", RecvRelationMatchReadyCancel),
    B("SockWebOn_RelationArena", "customArena:readyCancelNfy", RecvRelationMatchReadyCancelNfy),
    // SockWebOn_WorldRaid
    B("SockWebOn_WorldRaid", "worldRaid:info", RecvWorldRaidInfo),
    B("SockWebOn_WorldRaid", "worldRaid:ranking", RecvWorldRaidRanking),
    B("SockWebOn_WorldRaid", "worldRaid:reward", RecvWorldRaidReward),
    B("SockWebOn_WorldRaid", "worldRaid:start", RecvWorldRaidStart),
    B("SockWebOn_WorldRaid", "worldRaid:end", RecvWorldRaidEnd),
    B("SockWebOn_WorldRaid", "worldRaid:killNfy", RecvWorldRaidKillNotify),
    // SockWebOn_SymbolDungeon
    B("SockWebOn_SymbolDungeon", "symbolDungeon:start", RecvSymbolDungeonStart),
    B("SockWebOn_SymbolDungeon", "symbolDungeon:end", RecvSymbolDungeonEnd),
    // SockWebOn_WithOru
    B("SockWebOn_WithOru", "oru:cancel", RecvOruCancel),
    B("SockWebOn_WithOru", "oru:create", RecvOruCreate),
    B("SockWebOn_WithOru", "oru:info", RecvOruInfo),
    B("SockWebOn_WithOru", "oru:ranking", RecvOruRanking),
    B("SockWebOn_WithOru", "oru:search", RecvOruSearch),
    // SockWebOn_Test
    B("SockWebOn_Test", "test:reward", RecvTestReward),
};
// clang-format on

#undef B

}  // namespace

std::span<const SocketManager::EventBinding> SocketManager::EventBindings() {
    return kBindings;
}

void SocketManager::Bind(SocketIOComponent* s, std::string_view ev, Handler handler) {
    // The client may outlive this manager for a moment at teardown; a dead manager gets nothing.
    engine::Ref<SocketManager> self(this);
    const bool roadRead = IsResentRoadRead(ev);
    s->On(ev, SocketIO::SocketHandler([self, handler, roadRead](const SocketIOEvent& e) {
              SocketManager* m = self.get();
              if (!m) return;
              if (roadRead)
                  std::erase_if(m->unansweredRoadReads, [&e](const SavedEmit& u) { return u.ev == e.name; });
              (m->*handler)(e);
          }));
}

void SocketManager::BindFamily(SocketIOComponent* s, std::string_view family) {
    if (!s) return;
    for (const auto& b : kBindings) {
        if (b.family == family) Bind(s, b.event, b.handler);
    }
}

// clang-format off
#define FAMILY(name) \
    void SocketManager::name(SocketIOComponent* s) { BindFamily(s, #name); }
FAMILY(SockWebOn_Account)
FAMILY(SockWebOn_Lobby)
FAMILY(SockWebOn_Gacha)
FAMILY(SockWebOn_Notice)
FAMILY(SockWebOn_Attendance)
FAMILY(SockWebOn_Guild)
FAMILY(SockWebOn_WeeklyBattle)
FAMILY(SockWebOn_Mail)
FAMILY(SockWebOn_SeasonPass)
FAMILY(SockWebOn_GuildBattle)
FAMILY(SockWebOn_GuildRaid)
FAMILY(SockWebOn_Mission)
FAMILY(SockWebOn_Shop)
FAMILY(SockWebOn_Chat)
FAMILY(SockWebOn_Collection)
FAMILY(SockWebOn_DailyBattle)
FAMILY(SockWebOn_Item)
FAMILY(SockWebOn_Slot)
FAMILY(SockWebOn_Upgrade)
FAMILY(SockWebOn_Charstory)
FAMILY(SockWebOn_Friend)
FAMILY(SockWebOn_Dual)
FAMILY(SockWebOn_ConfirmGacha)
FAMILY(SockWebOn_Colosseum)
FAMILY(SockWebOn_Manufacture)
FAMILY(SockWebOn_FairArena)
FAMILY(SockWebOn_PremiumArena)
FAMILY(SockWebOn_TowerBattle)
FAMILY(SockWebOn_Ticket)
FAMILY(SockWebOn_MainStory)
FAMILY(SockWebOn_Costume)
FAMILY(SockWebOn_Album)
FAMILY(SockWebOn_Box)
FAMILY(SockWebOn_LobbyBattleReward)
FAMILY(SockWebOn_Ranking)
FAMILY(SockWebOn_Altar)
FAMILY(SockWebOn_AltarSpell)
FAMILY(SockWebOn_Popup)
FAMILY(SockWebOn_Event)
FAMILY(SockWebOn_Dispatch)
FAMILY(SockWebOn_CharRanking)
FAMILY(SockWebOn_KingdomReward)
FAMILY(SockWebOn_Exchange)
FAMILY(SockWebOn_KngithsBond)
FAMILY(SockWebOn_MayhemArena)
FAMILY(SockWebOn_NoSpellArena)
FAMILY(SockWebOn_RelationArena)
FAMILY(SockWebOn_WorldRaid)
FAMILY(SockWebOn_SymbolDungeon)
FAMILY(SockWebOn_WithOru)
FAMILY(SockWebOn_Test)
#undef FAMILY
// clang-format on

void SocketManager::SockWebOn() {
    SocketIOComponent* s = gameObject() ? gameObject()->GetComponent<SocketIOComponent>() : nullptr;
    socket = s;
    if (!s) {
        engine::EngineLog::Write(engine::LogType::Error,
                                 "SockWebOn: no socket client on the managers object");
        return;
    }
    s->SetReconnectCount(reconnect_);
    // Binding twice never doubles a handler.
    s->ClearHandlers();
    Bind(s, "connect", &SocketManager::Connect);
    Bind(s, "disconnect", &SocketManager::Disconnect);
    // "error" arrives on a WebSocket thread: its handler must not touch the manager.
    s->On("error", SocketIO::SocketHandler([](const SocketIOEvent& e) { SocketError(e); }));
    Bind(s, "account:reConnect", &SocketManager::ReConnect);
    Bind(s, "lobby:getLastBattleEnd", &SocketManager::RecvLastBattleEnd);
    SockWebOn_Account(s);
    SockWebOn_Lobby(s);
    SockWebOn_Gacha(s);
    SockWebOn_Notice(s);
    SockWebOn_Attendance(s);
    SockWebOn_Guild(s);
    SockWebOn_WeeklyBattle(s);
    SockWebOn_Mail(s);
    SockWebOn_SeasonPass(s);
    SockWebOn_GuildBattle(s);
    SockWebOn_GuildRaid(s);
    SockWebOn_Mission(s);
    SockWebOn_Shop(s);
    SockWebOn_Chat(s);
    SockWebOn_Collection(s);
    SockWebOn_DailyBattle(s);
    SockWebOn_Item(s);
    SockWebOn_Slot(s);
    SockWebOn_Upgrade(s);
    SockWebOn_Charstory(s);
    SockWebOn_Friend(s);
    SockWebOn_Dual(s);
    SockWebOn_ConfirmGacha(s);
    SockWebOn_Colosseum(s);
    SockWebOn_Manufacture(s);
    SockWebOn_FairArena(s);
    SockWebOn_PremiumArena(s);
    SockWebOn_TowerBattle(s);
    SockWebOn_Ticket(s);
    SockWebOn_MainStory(s);
    SockWebOn_Costume(s);
    SockWebOn_Album(s);
    SockWebOn_Box(s);
    SockWebOn_LobbyBattleReward(s);
    SockWebOn_Ranking(s);
    SockWebOn_Altar(s);
    SockWebOn_AltarSpell(s);
    SockWebOn_Popup(s);
    SockWebOn_Event(s);
    SockWebOn_Dispatch(s);
    SockWebOn_CharRanking(s);
    SockWebOn_KingdomReward(s);
    SockWebOn_Exchange(s);
    SockWebOn_KngithsBond(s);
    SockWebOn_MayhemArena(s);
    SockWebOn_NoSpellArena(s);
    SockWebOn_RelationArena(s);
    SockWebOn_WorldRaid(s);
    SockWebOn_SymbolDungeon(s);
    SockWebOn_WithOru(s);
    SockWebOn_Test(s);
}
