// UIHud_Lobby: the lobby's heads-up display over the lobby scene: the player's name, level,
// arena points, gold and gems, the story stage, the idle-reward timer, the badges of the fixed
// buttons and one content button (a LockComponent) per content it opens. It exists only while
// the lobby scene is set up; others find it with UIHud_Lobby::Get (CFunc.GetUIHudLobby).
//
// Buttons go to their content through the requests that open it.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ContentEnums.h"
#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/LegacyAnimation.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "ui/widgets/ContentLocks.h"
#include "state/NotifyManager.h"
#include "screens/lobby/UIListItem_Event_LimitShop.h"

namespace qoDB {
class AlertInfo;
class CollectEventShopInfo;
}
struct ExchangeData;
class UIFlowTextPanel;
class UILobby;
class CharClick;
class UIBalloon;
class UILobbyChSelect;

class qoPlaySound;

class UIHud_Lobby : public engine::MonoBehaviour, public LockEventDelegate {
public:
    static constexpr int32_t MAXTIME = 43200;  // the idle-reward cap, 12 hours
    static constexpr std::string_view kTemplate = "HUD_Lobby";

    // The HUD of the HUD root, none outside the lobby.
    static UIHud_Lobby* Get();
    // The HUD's sound source the lobby screens play their clicks on; none outside the lobby.
    static qoPlaySound* SoundSource();
    // The lobby scene's set-up: builds the HUD under the UI root (CFunc.UIHUD). Answers the
    // event queue's check-next flag (always true: no tutorial runs yet).
    static bool SetUpLobbyScene();
    // Connects the HUD refreshes that reply handlers call (each does nothing without the HUD).
    static void WireHooks();
    // The back key's lobby answers: the goods panel, the quit question, the level-up screen and
    // the dragged slot.
    static void WireBackKey();

    // ---- widgets (set by the template) ----
    engine::Ref<engine::ui::UILabel> uName, uLevel, uExp, uArenaPoint, uGold, uGem, StageNum;
    engine::Ref<qoPlaySound> tSound;
    engine::Ref<engine::ui::UITexture> uPortraitTex;
    // The idle-reward box: the box, its lock, its full mark and its click glow (on the lobby's box
    // button), and the goods piles that stand for the reward tiers while the lobby scene holds
    // none of its own (one per auto-battle row, shown tier by tier as the idle minutes grow).
    engine::Ref<engine::GameObject> gBox, gLock, gMax, gVFX_CLick;
    std::vector<engine::Ref<engine::GameObject>> boxGoods;
    // The experience bar under the level and the mark shown at the top level in place of a number.
    engine::Ref<engine::ui::UISlider> uExpProgress;
    engine::Ref<engine::GameObject> obj_MaxExp;
    engine::Ref<engine::GameObject> obj_SubStoryLock;  // optional: the arena button's story lock
    engine::Ref<engine::GameObject> GuildWarBeforeWeek, GuildWarActive;
    engine::Ref<engine::ui::UILabel> GuildWarMsg;
    engine::Ref<engine::GameObject> RankReddot, FriendsReddot, HamburgerReddot, StoreReddot, StoreCashReddot,
        MailReddot;
    LockComponents Locks;
    // The grid the content buttons stand in: a hidden event button leaves no hole, so after each
    // event check the grid lays the shown ones out again.
    engine::Ref<engine::ui::UIGrid> grid_EventLocks;
    void RepositionEventLocks();
    // The black backdrop over the lobby behind the summon and new-spell presentations.
    engine::Ref<engine::GameObject> obj_BlackBack;
    void SetActiveBack(bool active);
    // The red dots of the badge model (NotifyManager), on the content buttons they stand for.
    NotifyObjects Reddots;
    // The dot of the first entry of Reddots at that position; null when none.
    engine::GameObject* GetReddots(Notify::NotiPosition notiPos) const;
    // The ticker over the top of the lobby, its chat effect, and the reward fly-in beside the HUD.
    engine::Ref<UIFlowTextPanel> ufPanel;
    engine::Ref<engine::GameObject> Chat_VFX;
    // The spell-obtained effect and its balloon on the units button, lit when a new-spell
    // presentation's animation ends and put out when the player opens the units.
    engine::Ref<engine::GameObject> obj_FxSpellGet, obj_FxSpellGetBalloon;
    void SetSpellGetEffect(bool enable);
    engine::Ref<UILobby> uiLobby;
    // The lobby character: its touch handler, its speech balloon and its selector.
    engine::Ref<CharClick> c_Click;
    engine::Ref<UIBalloon> c_Bolloon;
    engine::Ref<UILobbyChSelect> chSelect;
    // The characters row beside the HUD: its portraits (gCharGrid), the button that folds it
    // (gRightBtn, after the last portrait) and the one that opens it again (gLeftBtn). The
    // player's choice is kept on the device under "lobbyUnits" (1 folded, 0 open).
    engine::Ref<engine::GameObject> gLeftBtn, gRightBtn, gCharGrid;
    static constexpr float kCharCell = 98.0f;  // a portrait's step along the row
    static constexpr float kCharEnd = 37.0f;   // the fold button's offset past a portrait
    // Lays the row out by CFunc.IsLobbyCharOpen.
    void SetChList();
    void OnClick_LeftBtn();   // opens the row
    void OnClick_RightBtn();  // folds it
    void SetChat_VFX();
    // Hot time: the dungeon and arena buttons and their countdowns in the last hour.
    engine::Ref<engine::GameObject> obj_HotTime, obj_RemainHotTime, obj_HotTimeArena, obj_RemainHotTimeArena;
    engine::Ref<engine::ui::UILabel> label_RemainHotTime, label_RemainHotTimeArena;
    int32_t nTotalHotTime = 0, nTotalHotTimeArena = 0;
    // The contract button's message and badge, and the icon it shows.
    engine::Ref<engine::ui::UILabel> label_ContractMessage;
    engine::Ref<engine::GameObject> ContractReddot;
    std::string contractIcon;
    engine::Ref<engine::ui::UITexture> tex_ContractIcon;  // the contract unit's icon on its button
    // Season and level passes.
    engine::Ref<engine::GameObject> gSeasonPassNoti, gSeasonPassLock, gSeasonPassActivate, gLevelPassNoti;
    // The stage block: the adventure and world-map buttons, the next-chapter button, the story's
    // end mark, and the next chapter's title shown for 3 s when the world map moves on.
    engine::Ref<engine::GameObject> obj_Adventure, obj_WorldMap, obj_NextChapter, obj_NextChapterOpen,
        obj_AdventureComplete, NextChapterTitle;
    engine::Ref<engine::ui::UITexture> NextChapterNum;
    // The guide-mission banner: its message box, claimable mark, arrow toggles and badge; the day
    // and category the guide-quest popup opens on (-1 without a banner mission).
    engine::Ref<engine::GameObject> obj_GuildeMission, obj_GuideQuestMessage, obj_GuideReceiveable, GuideMissionReddot;
    engine::Ref<engine::ui::UILabel> label_GuideQuestMessage;
    engine::Ref<engine::ui::UIToggle> toggle_GuideMissionArrow, toggle_GuideMissionArrowOff;
    // The banner's picture, one per guide category the player has reached.
    struct GuideTextureInfo {
        int32_t missionCategory = 0;
        std::string texFileName;  // an "icon" asset
    };
    engine::Ref<engine::ui::UITexture> tex_GuideIcon;
    std::vector<GuideTextureInfo> guideTextureInfos;
    void SetGuideIcon();
    int32_t textMessageSize = 0;  // the banners' character limit (0: 20)
    int32_t guideMission_dayCategory = 1, guideMission_guideCategory = 1;
    // The chaptered quest's banner.
    engine::Ref<engine::GameObject> MIssionOfGodReddot, obj_MissionOfGodReceiveable;
    engine::Ref<engine::ui::UILabel> label_MissionOfGodMessage;
    engine::Ref<engine::ui::UIToggle> toggle_MissionOfGodArrow, toggle_MissionOfGodArrowOff;
    // The world raid's button: its open effect, its active part with the phase bar and label, the
    // boss portrait; the effect plays at most once a local day per raid row and player.
    engine::Ref<engine::GameObject> obj_BtnWorldRaid, obj_WorldRaidOpenEffect, obj_WorldRaidActive;
    engine::Ref<engine::ui::UISlider> uWorldRaidPer;
    engine::Ref<engine::ui::UILabel> uWorldRaid_Condition_Label;
    engine::Ref<engine::ui::UITexture> uWorldRaidPortrait;
    bool isFirstRaidCheckEffect = false;
    // The pointing hand over the adventure button, the adventure button's collection badge and
    // the summon story's icon.
    engine::Ref<engine::GameObject> obj_Guide, OutDoorReddot;
    // The stage block's current-position icon: the portrait of the lobby's chosen character.
    engine::Ref<engine::ui::UITexture> uPostion_NowTex;
    engine::Ref<engine::ui::UITexture> tex_StoryEventIcon;
    // The limited offer's countdown, on its event button.
    // The limited-offer button's countdown.
    engine::Ref<UIListItem_Event_LimitShop> limitShop;
    // The more-menu (shown and hidden by its button) and the legacy animation holding its slide,
    // the clip "MoreMenu" (played backwards to close).
    engine::Ref<engine::GameObject> objMoreMenu;
    engine::Ref<engine::Animation> hAni;
    static constexpr std::string_view kMoreMenuClip = "MoreMenu";
    // The more-menu's own buttons beside its content buttons: the character stories (and their
    // lock face while the content is closed), the collection, the arena selector (whose lock
    // face is obj_SubStoryLock) and the community page.
    engine::Ref<engine::GameObject> obj_CharStory, obj_CharStoryLock, obj_Collection, obj_Arena, obj_Cafe;
    // The stories' and the arena's faces by their contents' locks (each time the menu opens).
    void SetMoreMenuFaces();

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
    // The player's portrait (Userinfo.Portrait) into uPortraitTex.
    void ChangePortrait();
    void UpdateArenaPoint();
    void UpdateLevel(int32_t exp);
    // The top level's look: a full bar and the mark, no number.
    void MaxExpSet(int32_t curLevel, int32_t curShowExp);
    void SetEXP(int32_t setEXP);
    void RollingExpMax(int32_t finExp);
    void SetLevelUp(int32_t level, int32_t maxExp);
    // One segment of the experience roll: the number and the bar land at finExp of staticValue.
    void RollingEXP(int32_t startExp, int32_t finExp, int32_t staticValue);
    void UpdateCurreny();
    void UpdateGoldCurrency(bool play);
    void UpdateGemCurrency(bool play);
    void SetStage();
    void SendTicketList();
    void SetResetTime(base::DateTime eventTime);
    void CheckTimeResource(int32_t nTime);
    // Hands the box's goods piles to the lobby scene when it holds none, and shows the box's lock
    // while the idle reward is closed.
    void BoxPosition();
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

    void SetHotTime();
    void OnRemainHotTime();
    void OnRemainHotTimeArena();
    void SetContract();
    void UpdateHUDSeasonPass();
    // The level pass has no HUD button of its own: nothing to refresh.
    void UpdateHUDLevelPass() {}
    void IsNotSeasonPass();
    void HUDSeasonUpdateNoti();
    void Click_CloseMoreOption();
    void StartNextChapter();
    // The hand points at the adventure until the configured stage is cleared (never in a tutorial).
    void SetGuide();
    // Shows the hand at the adventure while "HANDGUIDE_ENDSTAGE" is beyond the cleared stage.
    void SetGuideOn();
    void SetGuideOff();
    void SetGuideAdventureOn();
    void UpdatePVEIcon(const engine::TexturePtr& tex);
    // The adventure button's collection badge: on while it is open and a collection can be
    // claimed (kept once on), off while the adventure is locked.
    void SetOutDoorReddotAddCollecion();
    // The summon-story button: shown while an event character story runs whose unit icon loads.
    void SetSummonStoryEventCheck();
    void SetHUDWorldRaid();
    void SetWorldRaid(int32_t remainTime);
    // The limited-offer button: shown with its once-a-second countdown while an offer runs, hidden
    // when it runs out (the offer list reply and the offer push call it).
    void SetLimitShopIcon(bool enable, base::DateTime endTime);
    // The guide mission to show: the first claimable one, else the one in progress, else the
    // first not started; isAllComplete when every candidate is done.
    struct GuidePick {
        int32_t missionGroupId = 0;
        bool isComplete = false;
        bool isAllComplete = false;
        EUtil::MissionType missionType = EUtil::MissionType::GuideQuest;
    };
    GuidePick ShowGuideMission() const;
    void NotServerGuideMission();
    void OnGuidMissionMessage(int32_t missionGroupId, bool receivePossible, EUtil::MissionType missionType);
    void OnClick_GuildToggle(engine::GameObject* g);
    void SetMissionOfGod();
    void OnClick_MissionOfGodToggle(engine::GameObject* g);
    void CloseNextChapterTitle();

    // ---- badges ----
    void SetRankReddot();
    void SetFriendReddot();
    // The chat button's badge: unread whispers or channel lines that came while the chat was closed.
    void ChatReddot(bool on);
    engine::Ref<engine::GameObject> ChatsReddot;
    // Recomputes the chat badge from the private conversations: one whose newest message came
    // from the partner after the player last had it open lights it.
    void SetChatReddot();
    void SetMailReddot();
    void SetStoreReddot();
    void SetStoreCashReddot();
    void SetHambugerReddot();
    // The summon button's badge from the server's summon count (kept without one or while the
    // summon is closed); the gem missions'; the units button's (switched on, never off: an
    // obtainable unit or a spell of 20 pieces not yet learned); the dispatch button's.
    void SetSummonReddot();
    void SetGemReddot();
    void SetManagerReddot();
    void SetTimerReddot(EUtil::RemainTimerType type, bool enable);
    void SetDispatchReddot();
    // Raises the knights-bond badge of the badge model while an empty sync slot has not been seen
    // (once enough legend units are owned); never clears it.
    void SetKnightsBondReddot();
    // The crafting badge: the badge model's check of recipes that can be made and are not seen.
    void SetManufactureReddot();
    void RefreshAlertReddots();
    // Redraws the dots of the badge model (NotifyManager.Show of the lobby).
    void ShowNotifyReddots();
    // The events button's red dot: a claimable first-payment reward, an on-time gift, a reached
    // event mission, any of the event checks below or a special-time mission.
    void SetEventReddot();
    // The same red dot from the collect, exchange, roulette, treasure, board-game, repeat-mission
    // and slime-tower checks only (after an event-coin update).
    void CollectEventReddot();
    // The collect-event button (shown while a collect record or shop exists) and its badge.
    void UpdateCollectEvent();
    // The event checks (pure reads of the player state and the event tables). Without a season
    // every record counts, with one only that season's.
    static bool IsCollectReddot(std::optional<int32_t> seasonId = std::nullopt);
    static bool IsCollectShopReddot(std::optional<int32_t> seasonId = std::nullopt);
    static bool IsWordCollectShopReddot();
    static bool IsRouletteReddot();
    static bool IsBlueMarbleEventReddot();
    static bool IsRepeatMissionReddot();
    static bool IsBingoGameEventReddot();
    static bool IsRoadMapEventReddot();
    // Free plus paid amount of the shop record's first coin of that currency, 0 without one.
    static int32_t GetEventPoint(const qoDB::CollectEventShopInfo& cInfo, int32_t pointId);
    // The sum of the exchange's needs of that currency, 0 without a row.
    static int32_t GetNeedPoint(const std::optional<ExchangeData>& sData, int32_t nID);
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
    // Asks for the player's open limited offers; the reply shows or hides their button.
    void SetLimitShopCheck();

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
    void OnClick_HotTime();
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
    void OnClick_ArenaLock();
    void OnClick_CharcterStory();
    void OnClick_CharacterStoryLock();
    void OnClick_Collection();
    // The community page in the device browser (https only; its address is a deployment setting).
    void OnCafe();
    // The background behind the HUD's panels: a tap there does nothing.
    void CloseBg() {}
    // The currency line's shop shortcuts: gold in the shop (behind its lock), gems in the cash shop.
    void StoreGold();
    void StoreGem();
    // A button of a content still to come: the toast's "coming soon" text.
    void ContentsAfter();
    void onBoxClick();
    // The reward box during the idle-reward tutorial (LobbyTutorialBox.cpp): the tutorial's preview.
    void OnClick_TutorialBox();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine OnClick_LeftBtnDetail();
    engine::Routine OnClick_RightBtnDetail();
    // Hides the more-menu once its closing slide of fTime seconds has played, unless it was
    // opened again meanwhile.
    engine::Routine CloseMore(float fTime);
    int32_t moreMenuOpenCount_ = 0;
    void StartChatBlock(std::string& text, int32_t& wait, bool& blocked, const char* timer);
    void TickChatBlock(int32_t& wait, bool& blocked, const char* timer);

    void BindNotifyReddots();
    void TickHotTime(int32_t& seconds, engine::ui::UILabel* label, engine::GameObject* button,
                     engine::GameObject* remain, const char* timer);
    bool AnyCollectEventReddot() const;

    bool isSet_ = false;
    std::vector<NotifyObject> notifyDots_;
};
