// What the guild war has decided: the guild's record of matches with its tally, the members'
// attack records on request, the result of one match (the previous one or the current one) and
// a season's end. The hub and the war lobby show their pending results one at a time; closing a
// result asks for the next.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/GuildWarRecords.h"
#include "ui/framework/UIPopupBase.h"

class UIListItem_GuildWarHistory : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildWarHistory";
    engine::Ref<engine::GameObject> go_Win, go_Draw, go_Lose, go_Battle, go_Lock;
    engine::Ref<engine::ui::UITexture> tex_MyMark, tex_MyMarkBg, tex_EnemyMark, tex_EnemyMarkBg;
    engine::Ref<engine::ui::UILabel> label_MatchNo, label_Date, label_MyName, label_MyScore, label_EnemyName, label_EnemyScore;
    void Initialize(const qoDB::GuildBattleMatchHistoryData& entry, const std::string& matchId);
};

class UIListItem_GuildWarMemberHistory : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildWarMemberHistory";
    engine::Ref<engine::ui::UISprite> spr_Rank;
    engine::Ref<engine::ui::UITexture> tex_Portrait;
    engine::Ref<engine::ui::UILabel> label_Rank, label_Name, label_AttackCount, label_Score;
    void Initialize(const qoDB::GuildBattleMatchMemberHistory& member);
};

class UIScrollView3;
class UIScrollView3Item;

class UIGuildWarHistoryPopup : public UIPopupBase<UIGuildWarHistoryPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarHistoryPopup"};
    std::string matchId;
    std::shared_ptr<qoDB::GuildBattleMatchHistory> guildBattleMatchHistory;
    std::vector<std::shared_ptr<qoDB::GuildBattleMatchMemberHistory>> memeberList;

    engine::Ref<engine::ui::UITexture> tex_Mark, tex_MarkBg;
    engine::Ref<engine::ui::UILabel> label_Name, label_Win, label_Draw, label_Lose, label_Score;
    engine::Ref<engine::GameObject> grid_GuildRecord, grid_MemberRecord, myHistory;
    // The two recycling lists whose rows sit in the grids above.
    engine::Ref<UIScrollView3> scroll_GuildRecord, scroll_MemberRecord;
    void ShowTab(bool guild);
    void OnUpdateGuildRecord(UIScrollView3Item* item);
    void OnUpdateMemberRecord(UIScrollView3Item* item);

    void Initialize(std::shared_ptr<qoDB::GuildBattleMatchHistory> history, const std::string& currentMatchId);
    void OnAfter_MemberRecord(std::vector<std::shared_ptr<qoDB::GuildBattleMatchMemberHistory>> list);
    int32_t GuildRowCount() const;
    int32_t MemberRowCount() const;
    std::string ScoreText() const;

    void OnClick_MemberRecord();
    void OnClick_Close();
};

class UIGuildWarResultPopup : public UIPopupBase<UIGuildWarResultPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarResultPopup"};
    struct Side {
        engine::Ref<engine::ui::UITexture> tex_Mark, tex_MarkBg;
        engine::Ref<engine::ui::UILabel> label_Name, label_Point, label_Score;
        engine::Ref<engine::GameObject> go_Up, grid_Reward;
    };
    engine::Ref<engine::ui::UILabel> label_Season;
    engine::Ref<engine::GameObject> go_Win, go_Draw, go_Lose, go_NoGame;
    Side mySide, enemySide;
    // Which guild the own side shows, for the road's log.
    int64_t shownGuildId = 0;

    void InitializeBefore(const qoDB::GuildBattleMatchFinishResultData& result);
    void InitializeCurrent(const qoDB::GuildBattleMatchFinishResultData& result);
    void OnClick_Exit();

protected:
    void OnDestroyAfter() override;

private:
    void SetResult(const qoDB::GuildBattleMatchFinishResultData& result);
    bool closedByPlayer_ = false;
};

class UIGuildWarSeasonEndPopup : public UIPopupBase<UIGuildWarSeasonEndPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarSeasonEndPopup"};
    engine::Ref<engine::ui::UITexture> tex_Mark, tex_MarkBg;
    engine::Ref<engine::ui::UILabel> label_Rank, label_Point;
    engine::Ref<engine::GameObject> grid_Reward;

    void Initialize(const qoDB::GuildBattleMatchFinishSeasonData& season);
    void OnClick_Close();

protected:
    void OnDisableAfter() override;

private:
    bool closedByPlayer_ = false;
};

// A medal count and a reward list; nothing in the client opens it yet.
class UIGuildWarHollyTowerResultPopup : public UIPopupBase<UIGuildWarHollyTowerResultPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarHollyTowerResultPopup"};
    static constexpr int32_t kMedals = 3;
    engine::Ref<engine::GameObject> obj_Medal[kMedals];
    engine::Ref<engine::GameObject> grid_Reward;

    // The first `point` medals shown, the others hidden; one reward icon per reward.
    void Initialize(int32_t point, const std::optional<qoDB::RewardList>& rewards);
    void OnClick_Exit();
};

namespace GuildWarHistory {
struct Tally {
    int32_t wins = 0, draws = 0, losses = 0, score = 0;
};
// The labels' numbers: wins and losses from the counters, the score 3 a battle win and 1 a draw
// counted over the matches (default wins add none).
Tally TallyOf(const qoDB::GuildBattleMatchHistory& history);

// Shows the next pending result of one of the lists (previous matches, then the season's end,
// then the current match), taking it off its list; false when all are empty.
bool ShowNext(std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>>& pre,
              std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishSeasonData>>& season,
              std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>>& cur);
}  // namespace GuildWarHistory
