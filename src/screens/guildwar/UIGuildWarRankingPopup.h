// The guild war league: the ranking of one match group, the current season's or the previous
// one's, a page per group, with the time left in the war's phase; and the reward table by final
// rank with the reward for a battle win. Every ranking reply refills the open screen in place.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/GuildDataBase.h"
#include "data/ItemTables.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "state/GuildWarRecords.h"
#include "ui/framework/UIPopupBase.h"

class UIListItem_GuildWarRanking : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildWarRanking";
    engine::Ref<engine::ui::UISprite> spr_Rank;
    engine::Ref<engine::ui::UITexture> tex_Mark, tex_MarkBg;
    engine::Ref<engine::ui::UILabel> label_Rank, label_Name, label_League, label_Accrue, label_Today, label_PastPoint, label_WinPoint;
    engine::Ref<engine::GameObject> go_NowPoint, go_PastPoint;
    void Initialize(const qoDB::GuildBattleRanking& entry, bool isNow);
};

class UIListItem_GuildWarReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildWarReward";
    engine::Ref<engine::ui::UISprite> spr_Rank;
    engine::Ref<engine::ui::UILabel> label_Rank;
    engine::Ref<engine::GameObject> grid_Reward;
    void Initialize(const GuildWarRankData& row);
};

class UIListItem_GuildWarRewardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildWarRewardItem";
    engine::Ref<engine::ui::UISprite> spr_Icon;
    engine::Ref<engine::ui::UILabel> label_Amount;
    void Initialize(const ItemData& item);
};

class UIScrollView3;
class UIScrollView3Item;

class UIGuildWarRankingPopup : public UIPopupBase<UIGuildWarRankingPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarRankingPopup"};
    enum class RankingTab : int32_t { Now = 0, Before = 1 };
    static constexpr int64_t DaySeconds = 86400;

    std::vector<std::shared_ptr<qoDB::GuildBattleRanking>> guildBattleRanking;
    int32_t currentPage = 1, maxGroup = 1;
    RankingTab currentTab = RankingTab::Now;

    engine::Ref<engine::ui::UILabel> label_Page, label_RemainSeasonTime;
    engine::Ref<engine::ui::UIProgressBar> slider_SeasonTime;
    engine::Ref<engine::GameObject> grid_Ranking, btn_LeftArrow, btn_RightArrow, go_NoRanking, go_NotJoin;

    void Initialize(std::vector<std::shared_ptr<qoDB::GuildBattleRanking>> list, int32_t groups, RankingTab tab);
    void SetRemainTime();
    // The shown rows (the recycling list keeps spare rows hidden).
    std::vector<UIListItem_GuildWarRanking*> Rows() const;
    // The list: a recycling list whose rows sit in grid_Ranking.
    engine::Ref<UIScrollView3> scroll_Ranking;
    void OnUpdateItem(UIScrollView3Item* item);

    void OnClick_Toggle(int32_t index);
    void OnClick_TabNow() { OnClick_Toggle(0); }
    void OnClick_TabBefore() { OnClick_Toggle(1); }
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Info();
    void OnClick_Close();

    void Update() override;

private:
    void SendPage(int32_t group);
    float tick_ = 0;
};

class UIGuildWarRankingRewardPopup : public UIPopupBase<UIGuildWarRankingRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarRankingRewardPopup"};
    std::vector<GuildWarRankData> rewardList;
    engine::Ref<engine::ui::UIScrollView> scroll_Reward;  // the rank bands' list, scrolled back to its top when filled
    engine::Ref<engine::GameObject> grid_RankingReward, grid_WinReward;

    void Initialize();
    std::vector<UIListItem_GuildWarReward*> Rows() const;
    int32_t WinRewardCount() const;
    void OnClick_Close();

protected:
    void OnDisableAfter() override;
};

namespace GuildWarRanking {
// The rank band's text: a single rank, a range of ranks, or percentages from the fractions.
std::string RankBandText(const GuildWarRankData& row);
// The phase's time label and the slider's share of a day; a passed end shows zero.
struct Remain {
    std::string text;
    float slider = 0;
};
Remain RemainOf(qoDB::GuildBattleInfo::GuildBattleState state, int64_t secondsLeft);
}  // namespace GuildWarRanking
