// The mayhem arena (slot mode 130): the player's tier and points with the gauge to the next tier,
// the hourly time reward and its claim, the season count-down, the season's and the week's buffs
// (one button a week), the mayhem deck, the paged season ranking and the paged battle records,
// both recycling lists. Opened by the "mayhemArena:info" reply; its start opens the mayhem
// formation, which starts the real-time battle. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ArenaDataBase.h"
#include "data/SkillDataBase.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/arena/ArenaTierGauge.h"
#include "screens/arena/ArenaHub.h"

namespace qoDB {
class MayhemArenaData;
class MayhemArenaTimeRewardData;
class FairArenaUserChacheData;
class MayhemRecordData;
class MayhemBattleUser;
class BattleUserUnit;
class TotalUserProfile;
}  // namespace qoDB
class UIScrollView3;
class UIScrollView3Item;
class UIGoodsComponent;

namespace MayhemUnits {
// The deck's units in the order they are shown: by board position, a unit without a position
// (0) after every placed one, ties kept in deck order.
std::vector<std::shared_ptr<qoDB::BattleUserUnit>> Ordered(std::vector<std::shared_ptr<qoDB::BattleUserUnit>> units);
}  // namespace MayhemUnits

// One buff of the season or of a week; tapping it shows its description.
class UIListItem_WeeklyBuff : public engine::MonoBehaviour {
public:
    SkillBuffData buff;
    ArenaGo obj_Dim, obj_Effect;
    engine::Ref<engine::ui::UITexture> tex_Icon;
    static UIListItem_WeeklyBuff* Make(engine::GameObject* parent, int32_t index);
    void Initialize(const SkillBuffData& data, bool dimmed);
    void OnClick_Info();
};

// One row of the season ranking.
class UIListItem_Mayhem_Ranking : public engine::MonoBehaviour {
public:
    static constexpr UIPopupAttribute Attribute{"listitem", "ListItem_Mayhem_Ranking"};
    static constexpr int32_t kUnitSlots = 10;
    ArenaLabel label_Rank, label_Name, label_GuildName, label_Point, label_BattlePower;
    engine::Ref<engine::ui::UISprite> spr_RankBadge;
    ArenaGo obj_My;
    std::vector<ArenaGo> units;  // the unit slots, each with a simple unit card
    void Initialize(const qoDB::FairArenaUserChacheData& entry, bool own);
};

// One side of a battle record: the player, the trophies and the deck's unit icons.
class MayhemRecordUserInfoComponent : public engine::MonoBehaviour {
public:
    ArenaLabel label_Name, label_GuildName, label_Point, label_BattlePower;
    engine::Ref<engine::ui::UIGrid> grid_Chs;
    std::shared_ptr<qoDB::MayhemBattleUser> user;
    std::shared_ptr<qoDB::TotalUserProfile> profile;
    void Initialize(const std::shared_ptr<qoDB::MayhemBattleUser>& battleUser,
                    const std::shared_ptr<qoDB::TotalUserProfile>& userProfile);
    // The side's profile: the own profile popup for the player, else the other player's view.
    void OnClick_Profile();
};

// One battle record: won or lost, when, the trophies, the two sides.
class UIListItem_Mayhem_Record : public engine::MonoBehaviour {
public:
    static constexpr UIPopupAttribute Attribute{"listitem", "ListItem_Mayhem_Record"};
    ArenaGo obj_Win, obj_Lose;
    ArenaLabel label_Time, label_Point;
    engine::Ref<MayhemRecordUserInfoComponent> left, right;
    void Initialize(const qoDB::MayhemRecordData& record);
};

class UIArena_Mayhem : public UIPopupBase<UIArena_Mayhem> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIArena_Mayhem"};
    static constexpr int32_t kWeeks = 4;
    static constexpr int32_t kRankPage = 10;
    static constexpr int32_t kEnterTicket = 8000107;
    static constexpr int32_t kChargeTicket = 8000007;

    // The point gauge: its text, its bar (value over maximum) and the bar's background.
    using Gauge = ArenaRows::TierGauge;
    static Gauge GaugeOf(const qoDB::MayhemArenaData& my, const MayhemTierData& tier, const MayhemTierData* next);
    // The hourly and total time reward texts.
    static std::string HourlyText(const MayhemTimeRewardData& row);
    static std::string TotalText(const qoDB::MayhemArenaTimeRewardData& reward);

    std::shared_ptr<qoDB::MayhemArenaData> arenaData;
    int32_t _curTabIndex = 0;  // 0 the season, 1 the ranking, 2 the records
    std::optional<std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>>> _rankDatas;
    std::shared_ptr<qoDB::FairArenaUserChacheData> _myRank;
    std::optional<std::vector<std::shared_ptr<qoDB::MayhemRecordData>>> _recordDatas;
    int32_t seasonRemainTime = 0;
    bool seasonRunning = false;
    int32_t currentRankPage = 1;
    int32_t currentRecordPage = 1;
    bool IsOpenFormation = false;
    bool IsAddRecordItem = false;
    std::optional<SkillBuffData> currentBuffInfo;
    int32_t shownWeek = 0;

    ArenaLabel label_Tier, label_TierTitle, label_Point, label_TotalRanking, label_Win, label_Lose, label_Gauge,
        label_NextTier, label_TimeRewardHour, label_TimeRewardTotal, label_SeasonLeft, label_DeckPower,
        label_BuffName, label_BuffDesc, label_Gem;
    engine::Ref<engine::ui::UISprite> spr_GaugeBG;
    engine::Ref<engine::ui::UITexture> tex_Tier, tex_NextTier;
    engine::Ref<engine::ui::UIProgressBar> progress_Point, slider_Season;
    ArenaGo obj_Box, obj_BoxOff, btn_Reward, btn_RewardOff, obj_TimeRewardInfo, obj_BuffInfo, obj_HotTime;
    ArenaGo obj_Info, obj_Ranking, obj_Record, obj_NoList, grid_SeasonBuff, grid_WeeklyBuff, grid_Units, grid_MyRank;
    std::vector<ArenaGo> button_weeks;  // each week's button; its "On" child marks the shown week
    engine::Ref<UIScrollView3> list_Ranking, list_Record;
    engine::Ref<UIGoodsComponent> com_Goods;

    static void InitUI(std::shared_ptr<qoDB::MayhemArenaData> data);
    void Initialize(std::shared_ptr<qoDB::MayhemArenaData> data);
    void ReInitialize(std::shared_ptr<qoDB::MayhemArenaData> data);
    void SetMyInfo();
    void SetTimeReward(std::shared_ptr<qoDB::MayhemArenaTimeRewardData> reward);
    void SetSeasonInfo();
    void SetGoods();
    void SetArenaRanks(std::shared_ptr<qoDB::FairArenaUserChacheData> mine,
                       std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> page, int32_t pageNo);
    void SetArenaRecord(std::vector<std::shared_ptr<qoDB::MayhemRecordData>> records, int32_t pageNo);
    void OnRankItemUpdate(UIScrollView3Item* item);
    void OnRecordItemUpdate(UIScrollView3Item* item);
    void SeasonTimer();
    // The season and week rows' buffs of one kind (1 season, 2 weekly).
    std::vector<SkillBuffData> BuffsOf(int32_t week, int32_t kind) const;

    void OnClick_Toggle(int32_t index);
    void OnClick_TabInfo() { OnClick_Toggle(0); }
    void OnClick_TabRanking() { OnClick_Toggle(1); }
    void OnClick_TabRecord() { OnClick_Toggle(2); }
    void OnClick_WeekToggle(int32_t week);
    void OnClick_Week1() { OnClick_WeekToggle(1); }
    void OnClick_Week2() { OnClick_WeekToggle(2); }
    void OnClick_Week3() { OnClick_WeekToggle(3); }
    void OnClick_Week4() { OnClick_WeekToggle(4); }
    void OnClick_BuffInfo(const SkillBuffData& buff);
    void OnClose_CloseBuffInfo();
    void OnClick_Ticket();
    void OnClick_Reward();
    void OnClick_RewardInfo();
    void OnClick_TimeRewardInfo();
    void OnClose_TimeRewardInfo();
    void OnClick_BattleStart();
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    void ShowPart(int32_t tab, bool empty);
    void FillWeekly(int32_t week);
};
