// The premium real-time arena (slot mode 90): the player's tier and points with the gauge to the
// next tier, the daily battle reward track, the season count-down, the top three of the season
// ranking with the player's own row, and the best and own battle records. Opened by the ranking
// reply that follows "premiumArena:info"; its start goes through the formation to the real-time
// matching. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ArenaDataBase.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/arena/ArenaTierGauge.h"
#include "screens/arena/ArenaHub.h"

namespace qoDB {
class MyPremiumArenaData;
class FairArenaUserChacheData;
class UserArenaRecordData;
}  // namespace qoDB
class DungeonProgressComponent;
class UIScrollView3;
class UIScrollView3Item;

// One panel of the ranking's top three; a tap on a filled one asks for that player's profile.
class BestRankUserUIComponent : public engine::MonoBehaviour {
public:
    ArenaLabel label_Rank, label_Name, label_BattlePower, label_Point;
    engine::Ref<engine::ui::UITexture> tex_Portrait;
    engine::Ref<engine::ui::UISprite> spr_RankBG;
    int64_t UserID = 0;  // 0 for an empty place
    void SetEntry(const qoDB::FairArenaUserChacheData* entry, int32_t position);
    // The two numbers in their short form, or "-" for an empty place.
    void SetBattleInfo(int64_t battlePower, int64_t point, bool isDefault);
    // The number and the ranking medal behind it, shown whatever the rank.
    void SetRankInfo(int32_t rank);
    void OnClick_UserProfile();
};

class UIArena_High : public UIPopupBase<UIArena_High> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIArena_High"};
    static constexpr int32_t kTopPanels = 3;

    struct MyRankInfo {
        ArenaLabel label_Name, label_RankNum, label_GuildName, label_BattlePower, label_Point;
        engine::Ref<engine::ui::UISprite> tex_RankBG;
        engine::Ref<engine::ui::UITexture> tex_Symbol, tex_GuildIcon, tex_GuildBG;
        // The player's own card: the portrait the player wears, in its frame.
        engine::Ref<engine::ui::UITexture> listItem_ChInfo;
    };
    // The point gauge: its text, its bar (value over maximum) and the bar's background.
    using Gauge = ArenaRows::TierGauge;
    static Gauge GaugeOf(const qoDB::MyPremiumArenaData& my, const ArenaData& tier, const ArenaData* next);
    // "Icon_GoldRank", "Icon_SilverRank", "Icon_BronzeRank" for the first three, else "Icon_NoRank".
    static std::string RankBadge(int32_t rank);

    std::shared_ptr<qoDB::MyPremiumArenaData> _data;
    std::shared_ptr<qoDB::FairArenaUserChacheData> _myRank;
    std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> _rankings;
    std::vector<std::shared_ptr<qoDB::UserArenaRecordData>> _replayDatas;
    int32_t _curTabIndex = 0;
    int32_t _curRankingPage = 1;
    int32_t seasonRemainTime = 0;
    bool seasonRunning = false;
    int32_t focusedRecordIndex = -1;  // the row the record list was last focused on

    ArenaLabel label_Tier, label_TierTitle, label_TotalRanking, label_Point, label_Win, label_Lose, label_Gauge,
        label_NextTier, label_Coin, label_SeasonLeft, label_SeasonLeft2;
    engine::Ref<engine::ui::UISprite> tex_Tier, tex_NextTier, spr_GaugeBG;
    engine::Ref<engine::ui::UIProgressBar> progress_Point, slider_Season, slider_Season2;
    engine::Ref<DungeonProgressComponent> com_DailyReward;
    MyRankInfo myRankingInfo;
    std::vector<engine::Ref<BestRankUserUIComponent>> Com_BeskRankUserUI;
    ArenaGo obj_Ranking, obj_Record, obj_NoRecord, obj_HotTime;
    engine::Ref<UIScrollView3> list_Records;  // the records, a recycling list of ListItem_ArenaRecord

    static void InitUI(std::shared_ptr<qoDB::MyPremiumArenaData> data,
                       std::shared_ptr<qoDB::FairArenaUserChacheData> mine,
                       std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> top);
    void Initialize(std::shared_ptr<qoDB::MyPremiumArenaData> data, std::shared_ptr<qoDB::FairArenaUserChacheData> mine,
                    std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> top);
    // After a daily reward claim: the player's panel again.
    void ReInitialize(std::shared_ptr<qoDB::MyPremiumArenaData> data);
    // A new ranking reply while open: the ranking tab filled again, and the content list's row of
    // the premium arena (when that list is open) with the tier and season.
    void ReInitialize(std::shared_ptr<qoDB::MyPremiumArenaData> data, std::shared_ptr<qoDB::FairArenaUserChacheData> mine,
                      std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> top);
    void SetMyInfo();
    void SetRanking(std::shared_ptr<qoDB::FairArenaUserChacheData> mine,
                    std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> top, int32_t page);
    void SetReplay(std::vector<std::shared_ptr<qoDB::UserArenaRecordData>> records);
    void OnMoveReplayItem(int64_t recordId);
    void FillRecord(UIScrollView3Item* item);
    void MainOnToggle(int32_t index);
    void SeasonTimer();

    void OnClick_Toggle(int32_t index);
    void OnClick_TabRanking() { OnClick_Toggle(0); }
    void OnClick_TabBest() { OnClick_Toggle(1); }
    void OnClick_TabMine() { OnClick_Toggle(2); }
    void OnClick_RewardInfo();
    void OnClick_ArenaShop();
    void OnClick_BattleReady();
    void OnClick_ShowMoreRanking();
    void OnClick_Tier() {}
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDisableAfter() override;
    void OnDestroyAfter() override;
};
