// The colosseum (asynchronous PvP): the player's tier, points, ranking and win rates, the season
// countdown, the entry tickets with their recharge, both decks, and three tabs: the opponents
// (each challenged through the formation of the attack deck), the ranking (paged by 20) and the
// defence records (a lost defence may be avenged in its window). Opened and refreshed by the
// "colosseum:infoRe" reply; the other colosseum replies reach it by name. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/arena/ArenaTierGauge.h"
#include "screens/arena/ArenaHub.h"

class ListItem_Ch_S_SS_Nopanel;
class UIScrollView3;
class UIScrollView3Item;
struct ColosseumTierData;

namespace qoDB {
class AsyncBattleData;
class AsyncEnemyUserSimpleData;
class BattleUserUnit;
class ColosseumDataRe;
class ColosseumRecorData;
class FairArenaUserChacheData;
}  // namespace qoDB

class UIListItem_ArenaBattle : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::AsyncEnemyUserSimpleData> _data;
    ArenaLabel label_UserName, label_ArenaPoint;
    engine::Ref<engine::ui::UITexture> tex_Symbol;
    ArenaGo grid_ChS, btn_Challenge, obj_Win, obj_Lose, obj_HotTime;
    std::vector<engine::Ref<ListItem_Ch_S_SS_Nopanel>> chs;  // the deck's unit cards, in deck order

    static UIListItem_ArenaBattle* Make(const std::shared_ptr<qoDB::AsyncEnemyUserSimpleData>& data,
                                        engine::GameObject* parent, int32_t index);
    void Initialize(const std::shared_ptr<qoDB::AsyncEnemyUserSimpleData>& data);
    void OnClick_Battle();
};

class UIListItem_ArenaTowerRecord : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::ColosseumRecorData> recordData;
    ArenaLabel label_UserName, label_BattlePower, label_ArenaPoint, label_RevengeTime, label_WinResultPoint,
        label_WinTime, label_LoseResultPoint, label_LoseTime, label_RevengePoint, label_RevengeResultPoint;
    engine::Ref<engine::ui::UITexture> tex_Symbol;
    ArenaGo grid_Char, btn_Revenge, obj_Win, obj_Lose, obj_ImpossibleRevenge, obj_RevengeTrophy;
    std::string prevBeforeStr, prevRemainStr;
    int32_t addRevengeTime = 0;

    void SetInfo(const std::shared_ptr<qoDB::ColosseumRecorData>& record);
    void Timer(int32_t addTime);
    void OnClick_Revenge();
    // The attacker's profile ("lobby:getProfile"), the own form when the attacker is the player.
    void OnClick_UserProfile();
};

// One ranking row: a colosseum entry (the player's own row too) or a premium arena entry (the
// ranking list's rows): rank medal, name, points, symbol, guild and up to five of the deck's units.
class UIListItem_ArenaRanking : public engine::MonoBehaviour {
public:
    static constexpr UIPopupAttribute Attribute{"listitem", "ListItem_ArenaRanking"};
    static constexpr int32_t kUnitSlots = 5;
    ArenaLabel label_Rank, label_UserName, label_GuildName, label_ArenaPoint, label_ColArenaPoint;
    engine::Ref<engine::ui::UITexture> tex_Rank, tex_Symbol, tex_GuildIcon, tex_GuildBG;
    ArenaGo obj_My, obj_Colosseum, obj_HighGrade;
    std::vector<ArenaGo> units;  // the unit slots, each with a simple unit card
    int64_t userId = 0;
    bool _my = false;
    bool premium = false;

    // "Icon_GoldRank", "Icon_SilverRank", "Icon_BronzeRank" for the first three, "Icon_NoRank" otherwise.
    static const char* MedalIcon(int32_t rank);
    void SetColosseum(const qoDB::AsyncEnemyUserSimpleData& entry, bool own);
    void SetPremium(const qoDB::FairArenaUserChacheData& entry);
    // What both forms show: the own-row mark, the name, the point, the symbol and the medal.
    void SetDataForm(bool my, const std::string& name, const std::string& point, int32_t symbolId,
                     const std::string& rankIcon, const std::string& rankStr);
    // Every slot hidden, then one shown and filled per unit while slots last.
    void SetUnitDeck(const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& deck, bool my);
    // A colosseum row opens that player's profile (the own form for the player); a premium row's
    // press goes to the ranking list popup.
    void OnClick_User();
};

class UIArena_Tower : public UIPopupBase<UIArena_Tower> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIArena_Tower"};
    static constexpr int32_t kEnterTicket = 8000102;
    static constexpr int32_t kChargeTicket = 8000002;
    static constexpr int32_t kRankPage = 20;

    std::shared_ptr<qoDB::AsyncBattleData> _data;
    int32_t _curTabIndex = 0;
    std::vector<std::shared_ptr<qoDB::AsyncEnemyUserSimpleData>> _rankDatas;
    bool rankLoaded = false;
    std::shared_ptr<qoDB::AsyncEnemyUserSimpleData> _myRankData;
    int32_t currentPage = 1;
    std::vector<std::shared_ptr<qoDB::ColosseumRecorData>> _recordDatas;
    int32_t seasonRemainTime = 0;
    int32_t refreshRemainTime = 0;
    std::string prevRefreshStr;
    int32_t recordCorutineAddTime = 0;
    bool seasonRunning = false;

    ArenaLabel label_Tier, label_TierTitle, label_PowerPoint, label_ArenaPoint, label_TotalRanking,
        label_TotalRankingWinCount, label_TotalRankingLoseCount, label_AttackWinRate, label_DfsWinRate,
        label_Gauge, label_NextTier, label_SeasonLeft, label_Ticket, label_ChargeTicket, label_Coin,
        label_TicketChargeTime, label_RefreshCash, label_AttackDeck, label_DefenceDeck;
    // The tier's icons under label_Tier and label_NextTier: their numbers read as the tier's.
    engine::Ref<engine::ui::UITexture> tex_Tier, tex_NextTier;
    engine::Ref<engine::ui::UISprite> spr_ArenaPointSliderBG;  // "Gage11", or "Gage12" when full
    engine::Ref<engine::ui::UIProgressBar> com_ArenaPoint, slider_SeasonLeft;
    ArenaGo obj_Opponents, obj_Ranking, obj_Records, grid_Opponents, grid_Records, grid_MyRank,
        obj_NotRecordText, btn_Refresh, btn_RefreshCash, obj_ChargeTime, obj_HotTime;
    // Where the tutorial points: the opponents' list and the defence deck's button.
    ArenaGo tr_DeckList, tr_defenseDeckBtn;
    // The two ticket help panels: the entry ticket's and the charge ticket's name and use.
    ArenaGo obj_TicketInfo, obj_TicketChargeInfo;
    ArenaLabel label_TicketInfoTitle, label_TicketInfoDesc, label_TicketChargeInfoTitle, label_TicketChargeInfoDesc;
    engine::Ref<UIScrollView3> list_Ranking;

    static void InitUI(std::shared_ptr<qoDB::AsyncBattleData> data);
    void ReInitialize(std::shared_ptr<qoDB::AsyncBattleData> data);
    void Initialize(std::shared_ptr<qoDB::AsyncBattleData> data);
    void SetMyInfo(const qoDB::ColosseumDataRe& my);
    void SetMyDeckInfo();
    void UpdateCharge(bool init);
    void SetArenaBattle(std::vector<std::shared_ptr<qoDB::AsyncEnemyUserSimpleData>> enemies);
    void SetRefreshInfo(int32_t cost, int32_t coolTime);
    void UpdateRefreshButton();
    void SetArenaRanks(const std::shared_ptr<qoDB::AsyncEnemyUserSimpleData>& my,
                       std::vector<std::shared_ptr<qoDB::AsyncEnemyUserSimpleData>> page, int32_t pageNo);
    void SetRecord(std::vector<std::shared_ptr<qoDB::ColosseumRecorData>> records);
    void FillRankRow(UIScrollView3Item* item);
    void OnTimer();
    // The gem refresh button's countdown, one step a second; at its end the free button returns.
    void SetRefreshTime();
    // The entry ticket's recharge, one step a second below its limit: the time to the next ticket,
    // and at that moment the ticket itself (the server gives it too; its next reply says so).
    void SetTicketChargeTime();
    void SeasonStep();

    // The point gauge: its label, value and background for the player's state and tier rows.
    using Gauge = ArenaRows::TierGauge;
    static Gauge GaugeOf(const qoDB::ColosseumDataRe& my, const ColosseumTierData* tier,
                         const ColosseumTierData* next);

    void OnClick_Toggle(int32_t index);
    void OnClick_TabOpponents() { OnClick_Toggle(0); }
    void OnClick_TabRanking() { OnClick_Toggle(1); }
    void OnClick_TabRecords() { OnClick_Toggle(2); }
    void OnClick_Refresh();
    void OnClick_RefreshCash();
    void OnClick_DefenceFormation();
    void OnClick_TierReward();
    // More entry tickets for gems, up to the day's purchase limit.
    void OnClick_Ticket();
    void OnClick_ArenaShop();
    // The recharge time, shown for 10 s while tickets are below their limit.
    void OnClick_ChargeTime();
    void SetChargeTimeClose();
    void OnClick_TicketInfo();
    void OnClose_TicketInfo();
    void OnClick_TicketChargeInfo();
    void OnClose_TicketChargeInfo();
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    void ShowPanel(int32_t tab);
    // Shows the recharge time and closes it 10 s on, replacing a close still pending.
    void ShowChargeTimeFor10s();
    // The defence deck's formation switched into team editing once it has opened.
    engine::Routine DefenceTeamEdit();
};
