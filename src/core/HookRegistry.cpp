// Every hook struct of the client: the function objects through which a subsystem reaches one
// above it or one not built yet (docs/architecture.md, "Seams"). The list lets tests put every
// hook back to unset between tests in one call, and a debug run name, once at start-up, each
// hook nobody set. A struct that loses its last hook leaves this list.
#include "core/HookRegistry.h"

#include "core/CFunc.h"
#include "core/Managers.h"
#include "core/SceneFade.h"
#include "core/SoundManager.h"
#include "core/StageManager.h"
#include "core/StageManager_BattleEnd.h"
#include "core/TimeManager.h"
#include "core/account/AccountScreens.h"
#include "core/sFade.h"
#include "core/startload/StartLoading.h"
#include "core/title/TitleLogin.h"
#include "core/title/UITitle.h"
#include "data/BundleDownload.h"
#include "data/ReadDataManager.h"
#include "data/ReplayDownload.h"
#include "data/qoLocalization.h"
#include "diagnostics/ShellCommand.h"
#include "diagnostics/TovGameOption.h"
#include "diagnostics/UISemiCutScene.h"
#include "net/ChatManager.h"
#include "net/ContentRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketManager_Deck.h"
#include "net/SocketRequests.h"
#include "net/WebApiManager.h"
#include "platform/AuthManager.h"
#include "platform/SDKManager.h"
#include "screens/formation/FormationLinks.h"
#include "screens/lobby/ContentLocks.h"
#include "state/ArenaOpponents.h"
#include "state/ContentTables.h"
#include "state/EventRecords.h"
#include "state/RaidRankingRecords.h"
#include "state/StateLinks.h"
#include "state/StateServices.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIGameEndAskPopup.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UIGet.h"
#include "ui/widgets/UIRenderTargetManager.h"
#include "ui/widgets/UIVideoPopup.h"
#include "engine/Log.h"

namespace {

struct HookStruct {
    const char* name;
    void (*reset)();
    void (*unset)(std::vector<std::string>& out);
};

// clang-format off
#define TOV_HOOK(member) \
    if (!h.member) out.push_back(std::string(kName) + "." #member)

// src/core/CFunc.h
constexpr HookStruct kHooks0 = {"TitleLogin::LoginLinks", [] { TitleLogin::loginLinks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "TitleLogin::LoginLinks";
    const auto& h = TitleLogin::loginLinks();
    TOV_HOOK(accountPopupOpen);
    TOV_HOOK(accountPopupInit);
    TOV_HOOK(accountPopupAfterLogOut);
    TOV_HOOK(accountPopupClose);
    TOV_HOOK(linkAccountPopupOpen);
    TOV_HOOK(linkAccountPopupAfterLogOut);
    TOV_HOOK(linkAccountPopupClose);
    TOV_HOOK(sendLeaveMember);
    TOV_HOOK(analytics);
}};
// src/core/Managers.h
constexpr HookStruct kHooks1 = {"Managers::Hooks", [] { Managers::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "Managers::Hooks";
    const auto& h = Managers::hooks();
    TOV_HOOK(openStartLoading);
    TOV_HOOK(applicationPause);
}};
// src/core/SceneFade.h
constexpr HookStruct kHooks2 = {"SceneFade::Hooks", [] { SceneFade::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "SceneFade::Hooks";
    const auto& h = SceneFade::hooks();
    TOV_HOOK(tutorialLoadingImageIndex);
}};
// src/core/SoundManager.h
constexpr HookStruct kHooks3 = {"SoundManager::Hooks", [] { SoundManager::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "SoundManager::Hooks";
    const auto& h = SoundManager::hooks();
    TOV_HOOK(unitVoiceLine);
    TOV_HOOK(formationShown);
    TOV_HOOK(showBalloon);
}};
// src/core/StageManager.h
constexpr HookStruct kHooks4 = {"StageManager::Hooks", [] { StageManager::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "StageManager::Hooks";
    const auto& h = StageManager::hooks();
    TOV_HOOK(rememberLobbyBeforeStoryBattle);
    TOV_HOOK(takeBattleDescriptorMode);
    TOV_HOOK(clearPreloadPackets);
    TOV_HOOK(isTutorial);
    TOV_HOOK(destroyFreeBattleUI);
    TOV_HOOK(destroyTutorialDialogue);
    TOV_HOOK(clearSceneCaches);
    TOV_HOOK(deleteLobbyMap);
    TOV_HOOK(buildBattleMap);
    TOV_HOOK(buildLobbyMap);
    TOV_HOOK(lobbyMapLoading);
    TOV_HOOK(setUpBattle);
    TOV_HOOK(setUpLobby);
    TOV_HOOK(lobbySetting);
    TOV_HOOK(battleSceneReady);
    TOV_HOOK(closeStartLoading);
    TOV_HOOK(videoSkipOff);
    TOV_HOOK(resetLoginState);
}};
// src/core/TimeManager.h
constexpr HookStruct kHooks5 = {"TimeManager::Hooks", [] { TimeManager::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "TimeManager::Hooks";
    const auto& h = TimeManager::hooks();
    TOV_HOOK(dispatchComplete);
    TOV_HOOK(showDispatchReddot);
}};
// src/core/account/AccountScreens.h
constexpr HookStruct kHooks6 = {"AccountScreenHooks", [] { AccountScreenHooks::Get() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "AccountScreenHooks";
    const auto& h = AccountScreenHooks::Get();
    TOV_HOOK(setPortraitIcon);
}};
// src/core/sFade.h
constexpr HookStruct kHooks7 = {"sFade::Hooks", [] { sFade::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "sFade::Hooks";
    const auto& h = sFade::hooks();
    TOV_HOOK(nextStoryKingdom);
    TOV_HOOK(lastClearTutorialID);
    TOV_HOOK(worldRaidStage);
}};
// src/core/startload/StartLoading.h
constexpr HookStruct kHooks8 = {"StartLoadingHooks", [] { StartLoadingHooks::Get() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "StartLoadingHooks";
    const auto& h = StartLoadingHooks::Get();
    TOV_HOOK(analytics);
    TOV_HOOK(verInfo);
    TOV_HOOK(isVideoPlay);
    TOV_HOOK(videoSkipBtnOn);
    TOV_HOOK(titleVfxEnable);
    TOV_HOOK(isStartTutorialReady);
    TOV_HOOK(openLanguagePopup);
    TOV_HOOK(openTermsAndPolicy);
    TOV_HOOK(openPersonalPolicy);
    TOV_HOOK(openPrivacyPolicy);
    TOV_HOOK(openCommunityArticle);
    TOV_HOOK(cutSceneActive);
    TOV_HOOK(skipFirstTutoAll);
    TOV_HOOK(clearGameLogic);
    TOV_HOOK(openStore);
}};
// src/core/title/UITitle.h
constexpr HookStruct kHooks9 = {"UITitle::Links", [] { UITitle::links() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "UITitle::Links";
    const auto& h = UITitle::links();
    TOV_HOOK(buildAccountPanel);
    TOV_HOOK(accountPanelInit);
    TOV_HOOK(accountPanelAfterLogOut);
    TOV_HOOK(openSelectServerPopup);
    TOV_HOOK(sendChatJoin);
    TOV_HOOK(verInfo);
    TOV_HOOK(videoPlayCloseV);
    TOV_HOOK(openURL);
}};
// src/data/BundleDownload.h
constexpr HookStruct kHooks10 = {"BundleDownload::Hooks", [] { BundleDownload::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "BundleDownload::Hooks";
    const auto& h = BundleDownload::hooks();
    TOV_HOOK(loadingPopupOpen);
    TOV_HOOK(setProgressTextValue);
    TOV_HOOK(setTotalProgress);
    TOV_HOOK(recreateLoadingPopup);
    TOV_HOOK(openAssetPopup);
    TOV_HOOK(hideLoadingPopup);
    TOV_HOOK(setClauseStep);
    TOV_HOOK(getLangSetting);
    TOV_HOOK(setTitleVideoOpen);
    TOV_HOOK(onReloadInitData);
    TOV_HOOK(gotoStartLoading);
    TOV_HOOK(resourcesDataTable);
    TOV_HOOK(analytics);
    TOV_HOOK(eventParam);
    TOV_HOOK(releaseMemory);
    TOV_HOOK(localize);
}};
// src/data/ReadDataManager.h
constexpr HookStruct kHooks11 = {"ReadDataManager::Hooks", [] { ReadDataManager::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "ReadDataManager::Hooks";
    const auto& h = ReadDataManager::hooks();
    TOV_HOOK(initDataUrl);
    TOV_HOOK(onInitDataLoaded);
    TOV_HOOK(showNetworkPopup);
    TOV_HOOK(onClauseStep);
    TOV_HOOK(downloadProgress);
}};
// src/data/ReplayDownload.h
constexpr HookStruct kHooks12 = {"ReplayDownload::Hooks", [] { ReplayDownload::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "ReplayDownload::Hooks";
    const auto& h = ReplayDownload::hooks();
    TOV_HOOK(showLoadingPopup);
    TOV_HOOK(hideLoadingPopup);
    TOV_HOOK(showNetworkPopup);
    TOV_HOOK(loadingPopupOpen);
    TOV_HOOK(setTotalProgress);
    TOV_HOOK(hideLoadingPopupInputBlocker);
    TOV_HOOK(localize);
    TOV_HOOK(onReloadInitData);
    TOV_HOOK(gameStartPvPInfo);
    TOV_HOOK(videoSkipBtnOn);
    TOV_HOOK(videoSkipBtnOff);
    TOV_HOOK(isVideoReady);
    TOV_HOOK(isVideoPlay);
    TOV_HOOK(clearVideoReachEnd);
    TOV_HOOK(setVideoReadyOpen);
    TOV_HOOK(setVideoEndCallBack);
    TOV_HOOK(setVideoClose);
    TOV_HOOK(readyAfterPlay);
    TOV_HOOK(setVideoSource);
    TOV_HOOK(stageNext);
    TOV_HOOK(isAllParsed);
    TOV_HOOK(introTutorialList);
    TOV_HOOK(startTutorial);
    TOV_HOOK(analytics);
}};
// src/data/qoLocalization.h
constexpr HookStruct kHooks13 = {"qoLocalization::ItemTables", [] { qoLocalization::itemTables() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "qoLocalization::ItemTables";
    const auto& h = qoLocalization::itemTables();
    TOV_HOOK(extraItem);
}};
// src/diagnostics/ShellCommand.h
constexpr HookStruct kHooks14 = {"ShellCommand::Hooks", [] { ShellCommand::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "ShellCommand::Hooks";
    const auto& h = ShellCommand::hooks();
    TOV_HOOK(turnBattle);
    TOV_HOOK(freeBattle);
    TOV_HOOK(sceneType);
    TOV_HOOK(setAdsFailTest);
    TOV_HOOK(setCharStoryTest);
    TOV_HOOK(setAIForMationDataUse);
    TOV_HOOK(setScuffleTest);
    TOV_HOOK(startTutorial);
    TOV_HOOK(isPremiumArenaOpen);
    TOV_HOOK(requestCustomReplay);
    TOV_HOOK(moveToContent);
    TOV_HOOK(startClientBattle);
}};
// src/diagnostics/TovGameOption.h
constexpr HookStruct kHooks15 = {"TovGameOption::Hooks", [] { TovGameOption::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "TovGameOption::Hooks";
    const auto& h = TovGameOption::hooks();
    TOV_HOOK(setLoggerServer);
    TOV_HOOK(cancelNightLocalPush);
    TOV_HOOK(playCutScene);
    TOV_HOOK(runShell);
    TOV_HOOK(startTutorial);
    TOV_HOOK(post);
}};
// src/diagnostics/UISemiCutScene.h
constexpr HookStruct kHooks16 = {"UISemiCutScene::Hooks", [] { UISemiCutScene::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "UISemiCutScene::Hooks";
    const auto& h = UISemiCutScene::hooks();
    TOV_HOOK(isFullAuto);
    TOV_HOOK(costumeMeshPath);
    TOV_HOOK(setCharHaveColor);
}};
// src/net/ChatManager.h
constexpr HookStruct kHooks17 = {"ChatManager::Hooks", [] { ChatManager::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "ChatManager::Hooks";
    const auto& h = ChatManager::hooks();
    TOV_HOOK(hudLobbyExists);
    TOV_HOOK(hudSetNotice);
    TOV_HOOK(hudAddNoti);
}};
// src/net/SocketHooks.h
constexpr HookStruct kHooks18 = {"SocketHooks", [] { SocketHooks::Get() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "SocketHooks";
    const auto& h = SocketHooks::Get();
    TOV_HOOK(playerSessionID);
    TOV_HOOK(clearPlayerObjectID);
    TOV_HOOK(enterPopup);
    TOV_HOOK(networkAlarmPopup);
    TOV_HOOK(connectingPopup);
    TOV_HOOK(titleActive);
    TOV_HOOK(titleServerStart);
    TOV_HOOK(currentSceneType);
    TOV_HOOK(gotoTitle);
    TOV_HOOK(resetBattleZone);
    TOV_HOOK(queueGoToLobbyBattle);
    TOV_HOOK(battleClientExists);
    TOV_HOOK(sendUpdateGame);
    TOV_HOOK(isServerPvP);
    TOV_HOOK(clientGameEnded);
    TOV_HOOK(freeBattleSendEnd);
    TOV_HOOK(relationArenaMemberType);
    TOV_HOOK(updateRelationInfo);
    TOV_HOOK(loadingPopup);
    TOV_HOOK(commonPopup);
}};
// src/net/SocketManager.h
constexpr HookStruct kHooks19 = {"SocketManager::LoginHooks", [] { SocketManager::loginHooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "SocketManager::LoginHooks";
    const auto& h = SocketManager::loginHooks();
    TOV_HOOK(afterLogin);
    TOV_HOOK(backupUserData);
    TOV_HOOK(guideMissionFinGroupId);
}};
// src/net/SocketManager.h
constexpr HookStruct kHooks20 = {"SocketManager::LobbyHooks", [] { SocketManager::lobbyHooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "SocketManager::LobbyHooks";
    const auto& h = SocketManager::lobbyHooks();
    TOV_HOOK(sendAnalytics);
    TOV_HOOK(gotoLobby);
    TOV_HOOK(missionResetTimes);
    TOV_HOOK(seasonPassLoadCreateData);
    TOV_HOOK(dispatchCheck);
    TOV_HOOK(firstPaymentNotiCheck);
}};
// src/net/SocketRequests.h
constexpr HookStruct kHooks21 = {"SocketRequestHooks", [] { SocketRequestHooks::Get() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "SocketRequestHooks";
    const auto& h = SocketRequestHooks::Get();
    TOV_HOOK(tutorialWaitAction);
    TOV_HOOK(tutorialNextSequence);
    TOV_HOOK(isActTutorial);
    TOV_HOOK(currentTutorialId);
    TOV_HOOK(toast);
    TOV_HOOK(analytics);
    TOV_HOOK(eventParam);
    TOV_HOOK(openStoreResultItems);
    TOV_HOOK(openStoreResultRewards);
    TOV_HOOK(setEventSortValueInsert);
    TOV_HOOK(setGetUnitSkillConditionPopup);
    TOV_HOOK(setPublisherPolicy);
    TOV_HOOK(hudChangePortrait);
    TOV_HOOK(hudUpdateCurrency);
    TOV_HOOK(hudSetUserInfo);
    TOV_HOOK(hudRefreshAlertReddots);
    TOV_HOOK(hudSetLimitShopIcon);
    TOV_HOOK(conditionPopupUnlocked);
    TOV_HOOK(userInfoShowProfile);
    TOV_HOOK(userInfoShowRecvChangeData);
    TOV_HOOK(openUserInfoShow);
    TOV_HOOK(userInfoProfile);
    TOV_HOOK(userInfoRecvChangeData);
    TOV_HOOK(openUserInfo);
    TOV_HOOK(userInfoPhotoChange);
    TOV_HOOK(userInfoSetNickName);
    TOV_HOOK(nicknamePopupClose);
    TOV_HOOK(nicknamePopupOnName);
    TOV_HOOK(hideSelectedChar);
    TOV_HOOK(openGuideBook);
    TOV_HOOK(collectionInfoUpdate);
    TOV_HOOK(openMailBox);
    TOV_HOOK(mailBoxReceive);
    TOV_HOOK(mailBoxAllReceive);
    TOV_HOOK(mailBoxDelete);
    TOV_HOOK(mailBoxAllDelete);
    TOV_HOOK(mailBoxRecvAdsMail);
    TOV_HOOK(setMailAdsReceive);
    TOV_HOOK(openNoticePopup);
    TOV_HOOK(gachaPendingEvent);
    TOV_HOOK(setGachaPendingEvent);
    TOV_HOOK(openContentsList);
    TOV_HOOK(pressContentsRow);
    TOV_HOOK(setContentsBeforeContents);
    TOV_HOOK(communityOtherRequestNotiCheck);
    TOV_HOOK(gotoLobby);
    TOV_HOOK(storeReview);
    TOV_HOOK(configValue);
}};
// src/net/WebApiManager.h
constexpr HookStruct kHooks22 = {"WebApiManager::Hooks", [] { WebApiManager::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "WebApiManager::Hooks";
    const auto& h = WebApiManager::hooks();
    TOV_HOOK(directLocalize);
    TOV_HOOK(localize);
    TOV_HOOK(gotoStartLoading);
    TOV_HOOK(setVideoObjEnable);
    TOV_HOOK(setVideoReady);
    TOV_HOOK(recvInit);
    TOV_HOOK(afterAuth);
    TOV_HOOK(loginInfoReset);
    TOV_HOOK(vxLoginTypeProc);
    TOV_HOOK(swapLogin);
    TOV_HOOK(onLogoutProc);
    TOV_HOOK(afterMemberOut);
    TOV_HOOK(afterMemberOutApple);
    TOV_HOOK(titleActive);
    TOV_HOOK(titleAfterServerList);
    TOV_HOOK(titleAfterMaintenance);
    TOV_HOOK(titleLoginProcessFail);
    TOV_HOOK(openSelectServerPopup);
    TOV_HOOK(optionsOpen);
    TOV_HOOK(openAccountRemoveCheckPopup);
    TOV_HOOK(titleAccountOnDuplicateLogin);
    TOV_HOOK(accountPopupOpen);
    TOV_HOOK(accountPopupOnDuplicateLogin);
    TOV_HOOK(accountPopupClose);
    TOV_HOOK(openLinkAccountPopup);
    TOV_HOOK(openLinkAccountPopupCompare);
}};
// src/platform/AuthManager.h
constexpr HookStruct kHooks23 = {"AuthManager::Hooks", [] { AuthManager::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "AuthManager::Hooks";
    const auto& h = AuthManager::hooks();
    TOV_HOOK(inappCodeList);
    TOV_HOOK(sendInappEffectuate);
    TOV_HOOK(showNotice);
    TOV_HOOK(showStoreResult);
    TOV_HOOK(hideLoadingPopup);
    TOV_HOOK(setSeasonPassPaid);
    TOV_HOOK(localize);
}};
// src/platform/SDKManager.h
constexpr HookStruct kHooks24 = {"SDKManager::Hooks", [] { SDKManager::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "SDKManager::Hooks";
    const auto& h = SDKManager::hooks();
    TOV_HOOK(showSpinner);
    TOV_HOOK(hideSpinner);
    TOV_HOOK(showTitledNotice);
    TOV_HOOK(showErrorBox);
    TOV_HOOK(configValue);
    TOV_HOOK(mailAdResetValue);
    TOV_HOOK(now);
}};
// src/state/ArenaOpponents.h
constexpr HookStruct kHooks25 = {"ArenaRecordServices::Hooks", [] { qoDB::ArenaRecordServices::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "ArenaRecordServices::Hooks";
    const auto& h = qoDB::ArenaRecordServices::hooks();
    TOV_HOOK(battleTables);
    TOV_HOOK(mySimpleDeck);
}};
// src/state/ContentTables.h
constexpr HookStruct kHooks26 = {"ContentTables::Hooks", [] { qoDB::ContentTables::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "ContentTables::Hooks";
    const auto& h = qoDB::ContentTables::hooks();
    TOV_HOOK(missionDatas);
    TOV_HOOK(missionGroupDatas);
    TOV_HOOK(ticketData);
    TOV_HOOK(shopData);
    TOV_HOOK(shopSlotData);
    TOV_HOOK(shopProductData);
    TOV_HOOK(conditionPopupData);
    TOV_HOOK(seasonPassData);
    TOV_HOOK(contractAttendanceData);
    TOV_HOOK(missionOfGodData);
    TOV_HOOK(manufactureDatas);
    TOV_HOOK(manufactureMaterialDatas);
    TOV_HOOK(onConditionPopup);
    TOV_HOOK(collectionClearableCount);
}};
// src/state/EventRecords.h
constexpr HookStruct kHooks27 = {"EventTables::Hooks", [] { qoDB::EventTables::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "EventTables::Hooks";
    const auto& h = qoDB::EventTables::hooks();
    TOV_HOOK(eventData);
    TOV_HOOK(eventHotTimeDatas);
    TOV_HOOK(contractAttendanceDatas);
    TOV_HOOK(mapStageDatas);
    TOV_HOOK(mapStageData);
    TOV_HOOK(nextMapIds);
}};
// src/state/RaidRankingRecords.h
constexpr HookStruct kHooks28 = {"GuildRaidServices::Hooks", [] { qoDB::GuildRaidServices::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "GuildRaidServices::Hooks";
    const auto& h = qoDB::GuildRaidServices::hooks();
    TOV_HOOK(guildLevelMemberMax);
    TOV_HOOK(refreshOpenFormation);
}};
// src/state/StateLinks.h
constexpr HookStruct kHooks29 = {"StateLinks::Hooks", [] { qoDB::StateLinks::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "StateLinks::Hooks";
    const auto& h = qoDB::StateLinks::hooks();
    TOV_HOOK(eventManager);
    TOV_HOOK(notifyManager);
    TOV_HOOK(setMissionReddot);
    TOV_HOOK(setGemMissionReddot);
    TOV_HOOK(worldMapNextStagePending);
    TOV_HOOK(checkWorldMapChange);
    TOV_HOOK(sendUnitUpgrade);
    TOV_HOOK(sendSkillUpGrade);
    TOV_HOOK(setLocalPush);
    TOV_HOOK(setLocalPushCancel);
    TOV_HOOK(setChNewNotice);
    TOV_HOOK(setGuildDonation);
}};
// src/state/StateServices.h
constexpr HookStruct kHooks30 = {"StateServices::Hooks", [] { qoDB::StateServices::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "StateServices::Hooks";
    const auto& h = qoDB::StateServices::hooks();
    TOV_HOOK(equipmentData);
    TOV_HOOK(equipmentOption);
    TOV_HOOK(equipmentPower);
    TOV_HOOK(equipmentElevatePower);
    TOV_HOOK(monsterStat);
    TOV_HOOK(monsterTeam);
    TOV_HOOK(monsterSkillRarity);
    TOV_HOOK(userLevel);
    TOV_HOOK(aiUnitCount);
    TOV_HOOK(conditionProductPrice);
    TOV_HOOK(gameStartTutorials);
    TOV_HOOK(inventoryCount);
    TOV_HOOK(inventoryScreenOpen);
    TOV_HOOK(settingInvenSlot);
    TOV_HOOK(tutorialStartIndex);
    TOV_HOOK(localNow);
}};
// src/ui/framework/EscapeSender.h
constexpr HookStruct kHooks31 = {"EscapeSender::Neighbours", [] { EscapeSender::neighbours() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "EscapeSender::Neighbours";
    const auto& h = EscapeSender::neighbours();
    TOV_HOOK(clausePopupOpen);
    TOV_HOOK(languagePopupOpen);
    TOV_HOOK(assetPopupButton);
    TOV_HOOK(languageScreenButton);
    TOV_HOOK(clauseSkip);
    TOV_HOOK(tutorialGuideExit);
    TOV_HOOK(skipNoticeCancel);
    TOV_HOOK(tutorialGuides);
    TOV_HOOK(tutorialGacha);
    TOV_HOOK(tutorialOverlayActive);
    TOV_HOOK(isPlayingCutScene);
    TOV_HOOK(cutSceneActive);
    TOV_HOOK(storyLogExit);
    TOV_HOOK(storySkip);
    TOV_HOOK(slimeTowerOpen);
    TOV_HOOK(eventOrSlotMachineOpen);
    TOV_HOOK(pvpMatchingPanel);
    TOV_HOOK(titleAccountPanel);
    TOV_HOOK(unitUpgradePresentationExists);
    TOV_HOOK(unitUpgradePresentationActive);
    TOV_HOOK(skillUpgradePresentationExists);
    TOV_HOOK(inventorySellModeExit);
    TOV_HOOK(battleResultExit);
    TOV_HOOK(isBattleMode);
    TOV_HOOK(battleKeepsKey);
    TOV_HOOK(battlePause);
    TOV_HOOK(battleLogHide);
    TOV_HOOK(lobbyGoodsInfoClose);
    TOV_HOOK(lobbyBottomBarExists);
    TOV_HOOK(isLevelUpScreen);
    TOV_HOOK(backKeyDown);
}};
// src/ui/framework/EscapeSender.h
constexpr HookStruct kHooks32 = {"EscapeSender::Checks", [] { EscapeSender::checks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "EscapeSender::Checks";
    const auto& h = EscapeSender::checks();
    TOV_HOOK(levelUpReward);
    TOV_HOOK(upGradeChClose);
    TOV_HOOK(upGradeSkillClose);
    TOV_HOOK(resetDraggedSlot);
}};
// src/ui/framework/PopupManager.h
constexpr HookStruct kHooks33 = {"PopupManager::Neighbours", [] { PopupManager::neighbours() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "PopupManager::Neighbours";
    const auto& h = PopupManager::neighbours();
    TOV_HOOK(beginnerMission);
    TOV_HOOK(arenaMode);
    TOV_HOOK(replay);
    TOV_HOOK(formation);
    TOV_HOOK(inventory);
    TOV_HOOK(gacha);
    TOV_HOOK(goToFormation);
}};
// src/ui/framework/UI.h
constexpr HookStruct kHooks34 = {"UI::Neighbours", [] { UI::neighbours() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "UI::Neighbours";
    const auto& h = UI::neighbours();
    TOV_HOOK(titleSetActive);
    TOV_HOOK(battleStartUISetting);
    TOV_HOOK(sceneBgmPlay);
    TOV_HOOK(tutorialLobbyShown);
    TOV_HOOK(lobbyLocksApply);
    TOV_HOOK(missionRedDot);
    TOV_HOOK(lobbyUIBackground);
    TOV_HOOK(loadTexture);
    TOV_HOOK(lobbyRewardPoint);
    TOV_HOOK(lobbyUpgradeTarget);
    TOV_HOOK(flyInSetup);
    TOV_HOOK(objFlyInSetup);
    TOV_HOOK(equipIconFill);
    TOV_HOOK(unitIconDelete);
    TOV_HOOK(isCanvasUnitInfo);
    TOV_HOOK(battleCardReset);
    TOV_HOOK(battleDamageRoot);
    TOV_HOOK(arenaSeasonId);
    TOV_HOOK(rankingMenuOpen);
    TOV_HOOK(rankNewMark);
}};
// src/ui/framework/UICommon2Popup.h
constexpr HookStruct kHooks35 = {"UICommon2Popup::Neighbours", [] { UICommon2Popup::neighbours() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "UICommon2Popup::Neighbours";
    const auto& h = UICommon2Popup::neighbours();
    TOV_HOOK(currencyTotal);
    TOV_HOOK(itemSprite);
    TOV_HOOK(haveGoods);
    TOV_HOOK(storeGo);
}};
// src/ui/framework/UIFrameworkHooks.h
constexpr HookStruct kHooks36 = {"UIFrameworkHooks", [] { UIFrameworkHooks::Get() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "UIFrameworkHooks";
    const auto& h = UIFrameworkHooks::Get();
    TOV_HOOK(managersExists);
    TOV_HOOK(stageManagerExists);
    TOV_HOOK(currentSceneType);
    TOV_HOOK(isSceneLoading);
    TOV_HOOK(gotoTitle);
    TOV_HOOK(socketIODestroy);
    TOV_HOOK(firstDirectLocalize);
    TOV_HOOK(resolveTemplate);
    TOV_HOOK(isTutorial);
    TOV_HOOK(isActTutorial);
    TOV_HOOK(cutSceneOpen);
    TOV_HOOK(volumeReset);
    TOV_HOOK(beforeUIContentGo);
    TOV_HOOK(lobbyLeftSetActive);
    TOV_HOOK(lobbyCameraRig);
    TOV_HOOK(battleHudNodes);
}};
// src/ui/framework/UIGameEndAskPopup.h
constexpr HookStruct kHooks37 = {"UIGameEndAskPopup::Neighbours", [] { UIGameEndAskPopup::neighbours() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "UIGameEndAskPopup::Neighbours";
    const auto& h = UIGameEndAskPopup::neighbours();
    TOV_HOOK(createCharacter);
    TOV_HOOK(playEmotion);
    TOV_HOOK(playVoice);
    TOV_HOOK(random);
}};
// src/ui/widgets/UICommon.h
constexpr HookStruct kHooks38 = {"UICommon::Neighbours", [] { UICommon::neighbours() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "UICommon::Neighbours";
    const auto& h = UICommon::neighbours();
    TOV_HOOK(itemGroup);
    TOV_HOOK(hotTimeActive);
    TOV_HOOK(hotTimeRow);
    TOV_HOOK(collectEventDropRewardID);
    TOV_HOOK(getItemSprite);
    TOV_HOOK(makeIcon);
    TOV_HOOK(iconInfo);
    TOV_HOOK(setGray);
    TOV_HOOK(showEventCheck);
}};
// src/ui/widgets/UIGet.h
constexpr HookStruct kHooks39 = {"UIGet2::Neighbours", [] { UIGet2::neighbours() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "UIGet2::Neighbours";
    const auto& h = UIGet2::neighbours();
    TOV_HOOK(lobbyPoint);
    TOV_HOOK(battlePoint);
    TOV_HOOK(battleOptionOpen);
    TOV_HOOK(battleOptionPoint);
    TOV_HOOK(actingTransform);
    TOV_HOOK(actingEffectEnd);
    TOV_HOOK(topBar);
    TOV_HOOK(topGoldLabel);
    TOV_HOOK(updateGoldCurrency);
    TOV_HOOK(updateGemCurrency);
}};
// src/ui/widgets/UIRenderTargetManager.h
constexpr HookStruct kHooks40 = {"UIRenderTargetManager::Neighbours", [] { UIRenderTargetManager::neighbours() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "UIRenderTargetManager::Neighbours";
    const auto& h = UIRenderTargetManager::neighbours();
    TOV_HOOK(loadUnitModel);
    TOV_HOOK(loadCostumeModel);
    TOV_HOOK(loadModel);
    TOV_HOOK(unloadUnusedAssets);
}};
// src/ui/widgets/UIVideoPopup.h
constexpr HookStruct kHooks41 = {"UIVideoPopup::Neighbours", [] { UIVideoPopup::neighbours() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "UIVideoPopup::Neighbours";
    const auto& h = UIVideoPopup::neighbours();
    TOV_HOOK(loadClip);
    TOV_HOOK(renderTexture);
    TOV_HOOK(setStart);
}};
// src/net/SocketManager_Deck.h
constexpr HookStruct kHooksFormationReplies = {"FormationReplyHooks", [] { FormationReplyHooks::Get() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "FormationReplyHooks";
    const auto& h = FormationReplyHooks::Get();
    TOV_HOOK(openFormation);
    TOV_HOOK(formationOpen);
    TOV_HOOK(closeFormation);
    TOV_HOOK(formationChangeSlot);
    TOV_HOOK(formationSaveError);
    TOV_HOOK(formationStartRefused);
    TOV_HOOK(symbolSave);
    TOV_HOOK(slotDeckAfterAction);
}};
// src/screens/formation/FormationLinks.h
constexpr HookStruct kHooksFormationLinks = {"FormationLinks", [] { FormationLinks::Get() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "FormationLinks";
    const auto& h = FormationLinks::Get();
    TOV_HOOK(gameStart);
    TOV_HOOK(sendStart);
    TOV_HOOK(arenaInfoRequest);
    TOV_HOOK(lastContentOpenParam);
}};
// src/net/ContentRequests.h
constexpr HookStruct kHooksBattleContent = {"BattleContentHooks", [] { BattleContentHooks::Get() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "BattleContentHooks";
    const auto& h = BattleContentHooks::Get();
    TOV_HOOK(screen);
    TOV_HOOK(isOpen);
    TOV_HOOK(afterGameEnd);
    TOV_HOOK(showEmoticon);
    TOV_HOOK(clientHoldsGameEnd);
    TOV_HOOK(levelConditionOffer);
}};
// src/screens/lobby/ContentLocks.h
constexpr HookStruct kHooksContentLocks = {"ContentLocks::Hooks", [] { ContentLocks::hooks() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "ContentLocks::Hooks";
    const auto& h = ContentLocks::hooks();
    TOV_HOOK(rows);
}};
// src/core/StageManager_BattleEnd.h
constexpr HookStruct kHooksBattleEnd = {"BattleEndLinks", [] { BattleEndLinks::Get() = {}; }, [](std::vector<std::string>& out) {
    constexpr const char* kName = "BattleEndLinks";
    const auto& h = BattleEndLinks::Get();
    TOV_HOOK(battleHudOff);
    TOV_HOOK(releaseBattleController);
    TOV_HOOK(battleBackground);
    TOV_HOOK(playConversation);
    TOV_HOOK(destroySceneEffects);
}};
#undef TOV_HOOK

constexpr HookStruct kAll[] = {kHooks0, kHooks1, kHooks2, kHooks3, kHooks4, kHooks5, kHooks6, kHooks7, kHooks8, kHooks9, kHooks10, kHooks11, kHooks12, kHooks13, kHooks14, kHooks15, kHooks16, kHooks17, kHooks18, kHooks19, kHooks20, kHooks21, kHooks22, kHooks23, kHooks24, kHooks25, kHooks26, kHooks27, kHooks28, kHooks29, kHooks30, kHooks31, kHooks32, kHooks33, kHooks34, kHooks35, kHooks36, kHooks37, kHooks38, kHooks39, kHooks40, kHooks41, kHooksFormationReplies, kHooksFormationLinks, kHooksBattleContent, kHooksContentLocks, kHooksBattleEnd};
// clang-format on

}  // namespace

void HookRegistry::ResetAll() {
    for (const HookStruct& s : kAll) s.reset();
}

std::vector<std::string> HookRegistry::Unset() {
    std::vector<std::string> out;
    for (const HookStruct& s : kAll) s.unset(out);
    return out;
}

size_t HookRegistry::StructCount() {
    return std::size(kAll);
}

void HookRegistry::LogUnset() {
    const std::vector<std::string> unset = Unset();
    if (unset.empty()) return;
    std::string line = "hooks still unset at start-up (" + std::to_string(unset.size()) + "):";
    for (const std::string& name : unset) line += " " + name;
    engine::EngineLog::Write(engine::LogType::Log, line);
}
