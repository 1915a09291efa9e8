// UIHud_Lobby: the lobby's heads-up display over the lobby scene: the player's name, level,
// arena points, gold and gems, the story stage, the idle-reward timer, the badges of the fixed
// buttons and one content button (a LockComponent) per content it opens. It exists only while
// the lobby scene is set up; others find it with UIHud_Lobby::Get (CFunc.GetUIHudLobby).
//
// Buttons go to their content through the requests that open it; a content whose screen or
// request is not built yet logs "<button>: <what> is not built yet" and opens nothing
// (LobbyNavigation::NotBuilt).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "core/enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "screens/lobby/ContentLocks.h"
#include "state/NotifyManager.h"

namespace qoDB {
class AlertInfo;
}
class UIFlowTextPanel;
class UILobby;
class CharClick;
class UIBalloon;
class UILobbyChSelect;

class UIHud_Lobby : public engine::MonoBehaviour, public LockEventDelegate {
public:
    static constexpr int32_t MAXTIME = 43200;  // the idle-reward cap, 12 hours
    static constexpr std::string_view kTemplate = "HUD_Lobby";

    // The HUD of the HUD root, none outside the lobby.
    static UIHud_Lobby* Get();
    // The lobby scene's set-up: builds the HUD under the UI root (CFunc.UIHUD). Answers the
    // event queue's check-next flag (always true: no tutorial runs yet).
    static bool SetUpLobbyScene();
    // Connects the HUD refreshes that reply handlers call (each does nothing without the HUD).
    static void WireHooks();

    // ---- widgets (set by the template) ----
    engine::Ref<engine::ui::UILabel> uName, uLevel, uExp, uArenaPoint, uGold, uGem, StageNum;
    engine::Ref<engine::GameObject> gBox, gMax;
    engine::Ref<engine::GameObject> obj_SubStoryLock;  // optional: the arena button's story lock
    engine::Ref<engine::GameObject> GuildWarBeforeWeek, GuildWarActive;
    engine::Ref<engine::ui::UILabel> GuildWarMsg;
    engine::Ref<engine::GameObject> RankReddot, FriendsReddot, HamburgerReddot, StoreReddot, StoreCashReddot,
        MailReddot;
    LockComponents Locks;
    // The red dots of the badge model (NotifyManager), on the content buttons they stand for.
    NotifyObjects Reddots;
    // The ticker over the top of the lobby, its chat effect, and the reward fly-in beside the HUD.
    engine::Ref<UIFlowTextPanel> ufPanel;
    engine::Ref<engine::GameObject> Chat_VFX;
    engine::Ref<UILobby> uiLobby;
    // The lobby character: its touch handler, its speech balloon and its selector.
    engine::Ref<CharClick> c_Click;
    engine::Ref<UIBalloon> c_Bolloon;
    engine::Ref<UILobbyChSelect> chSelect;
    void SetChat_VFX();

    // ---- state ----
    int32_t nTotalTime = 0;  // idle-reward seconds since the last collection, at most MAXTIME
    int32_t nWorldRaidTime = 0;
    int32_t nChatWaitTime = 60;
    bool IsChatNotInput = false;
    std::string szBlock;
    int32_t nGuildChatWaitTime = 60;
    bool IsGuildChatNotInput = false;
    std::string szGuildBlock;
    // Set once the HUD's start has filled it.
    bool IsSet() const { return isSet_; }

    // ---- refresh operations ----
    void SetLobby();
    void SetUserInfo();
    void UpdateArenaPoint();
    void UpdateLevel(int32_t exp);
    void UpdateCurreny();
    void UpdateGoldCurrency(bool play);
    void UpdateGemCurrency(bool play);
    void SetStage();
    void SendTicketList();
    void SetResetTime(base::DateTime eventTime);
    void CheckTimeResource(int32_t nTime);
    void BoxMax(bool isCheck);
    void OnTimer();
    // The guild war's state objects and message.
    void SetGuildWar();
    // A 60-second block of chat sending after messages sent too fast; the counts run down once a
    // second and the block ends with the HUD.
    void ChatNotInput();
    void GuildChatNotInput();
    void OnChatTimer();
    void OnGuildChatTimer();

    // ---- badges ----
    void SetRankReddot();
    void SetFriendReddot();
    // The chat button's badge: unread whispers or channel lines that came while the chat was closed.
    void ChatReddot(bool on);
    engine::Ref<engine::GameObject> ChatsReddot;
    void SetMailReddot();
    void SetStoreReddot();
    void SetStoreCashReddot();
    void SetHambugerReddot();
    void RefreshAlertReddots();
    // Redraws the dots of the badge model (NotifyManager.Show of the lobby).
    void ShowNotifyReddots();
    // The events button's red dot: a claimable first-payment reward, an on-time gift, treasure
    // coins, slime-tower tickets or a special-time mission.
    void SetEventReddot();
    // receivePossibleCount: claimable special-time missions (added to); isShow: some mission is
    // left (or-ed into).
    void IsSpecialTimeMissionReddot(int32_t& receivePossibleCount, bool& isShow) const;
    bool IsTreasureEventReddot() const;
    bool IsSlimeTowerEventReddot() const;

    // ---- event buttons (shown only while their offer or event runs) ----
    void SetFirstPaymentBtnCheck();
    void SetFirstGemBtnCheck();
    void SetNoSpellArenaEventCheck();
    void SetFairArenaEventCheck();
    void SetSpecialTimeMissionEventCheck();

    // The server's badge count of a type (CFunc.GetReddotAlert), none without one; SetReddotAlert
    // sets the count of every entry of the type and never adds one.
    static qoDB::AlertInfo* GetReddotAlert(int32_t aType);
    static void SetReddotAlert(int32_t aType, int32_t nCnt);

    // ---- buttons ----
    void OnClick_LockContents(EUtil::UserContents contents) override;
    void OnClick_UnLockContents(EUtil::UserContents content) override;
    void OnClick_MyInfo();
    void OnClick_Gacha();
    void OnClick_Manufacture();
    void OnClick_OutDoor();
    void OnClick_MapOpen();
    void OnClick_MapOpenNext();
    void OnClick_OutDoor_PVP();
    void OnClick_FairArena();
    void OnClick_NoSpellArena();
    void OnClick_Manager();
    void OnClick_Shop();
    void OnClick_Shop_Cash();
    void OnClick_LimitShop();
    void OnClick_Event();
    void Enter_Guild(EUtil::UserContents beforeContents);
    void OnClick_Guild();
    void OnClick_SeasonPass();
    void OnClick_Altar();
    void OnClick_Inven();
    void OnClick_MailBox();
    void OnClick_MoreOption();
    void OnClick_Chat();
    void OnClick_Mission();
    void OnClick_GuideQuest();
    void OnClick_Contract();
    void OnClick_Album();
    void OnClick_Rank();
    void OnClick_Friend();
    void OnClick_CommonNotice();
    void OnClick_Options();
    void OnClick_FirstPurchase();
    void OnClick_Dispatch();
    void OnClick_CharRanking();
    void OnClick_MissionOfGod();
    void OnClick_CollectionEvent();
    void OnClick_EventStory();
    void OnClick_GemMission();
    void OnClick_WorldRaid();
    void OnClick_LevelPass(int32_t pType);
    void OnClick_WithOru();
    void OnClick_Arena();
    void StoreGold();
    void onBoxClick();
    // The reward box during the idle-reward tutorial (LobbyTutorialBox.cpp): the tutorial's preview.
    void OnClick_TutorialBox();

    void Start() override;
    void OnDestroy() override;

private:
    void StartChatBlock(std::string& text, int32_t& wait, bool& blocked, const char* timer);
    void TickChatBlock(int32_t& wait, bool& blocked, const char* timer);

    void BindNotifyReddots();

    bool isSet_ = false;
    std::vector<NotifyObject> notifyDots_;
};
