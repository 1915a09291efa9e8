// The guild raid's season rewards: the table of overall rank bands with their rewards, each with
// the member rank bands that belong to it; and, after an ended season's rewards were claimed, the
// guild's and the member's reward with their rank texts.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/GuildDataBase.h"
#include "data/ItemTables.h"
#include "data/WorldRaidDataBase.h"
#include "engine/Ref.h"
#include "state/ItemInfo.h"
#include "state/RaidRankingRecords.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

// One band of the guild ranking's season rewards: its rank or share of the ranking, and the items.
struct GuildRaidReward {
    int32_t ranking = 0;
    float percent = 0.0f;
    std::vector<std::shared_ptr<qoDB::ItemInfo>> rewardItems;
};

class UIListItem_GuildSeasonReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplateEntire = "listitem/ListItem_GuildSeasonReward1";
    static constexpr const char* kTemplatePersonal = "listitem/ListItem_GuildSeasonReward3";
    static constexpr int32_t kSlots = 4;
    struct SeasonRewardItem {
        engine::Ref<engine::ui::UISprite> icon;
        engine::Ref<engine::ui::UILabel> count;
    };
    engine::Ref<engine::ui::UILabel> label_name;
    engine::Ref<engine::ui::UITexture> text_leaderIcon;
    SeasonRewardItem seasonRewardItem[kSlots];
    GuildRaidEntireRankData guildRaidEntireRankData;

    void InitInfo(const GuildRaidEntireRankData& band);
    void InitInfo(const GuildRaidPersonalRankData& band);
    // The world raid's reward table lists its ranking rows with this row too; they have no
    // member bands, so the personal-reward button is hidden.
    void InitInfo(const WorldRaidRewardData& row);
    // A raid stage's boss: its name and small picture (the stage's AI team's first unit).
    void InitInfo(const GuildRaidStageData& stage);
    void SetName(const std::string& text);
    void SetReward(const std::vector<ItemData>& rewards);
    int32_t ShownSlots() const;
    void OnClick_PersonalReward();
};

class UIGuildSeasonRewardPopup : public UIPopupBase<UIGuildSeasonRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildSeasonRewardPopup"};
    engine::Ref<engine::GameObject> grid;

    void Initialize();
    // One row per overall band, in table order.
    void SetRewardList();
    std::vector<UIListItem_GuildSeasonReward*> Rows() const;
    void OnClick_Exit();
};

class UIGuildSeasonRewardPersonalPopup : public UIPopupBase<UIGuildSeasonRewardPersonalPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildSeasonRewardPersonalPopup"};
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::ui::UILabel> label_rank;
    std::vector<GuildRaidPersonalRankData> rankDatas;

    void Initialize(int32_t entireBandId, const std::string& bandText);
    std::vector<UIListItem_GuildSeasonReward*> Rows() const;
    void OnClick_Exit();
};

class UIGuildRaidSeasonRewardPopup : public UIPopupBase<UIGuildRaidSeasonRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildRaidSeasonRewardPopup"};
    static constexpr int32_t kSlots = 4;
    struct UIRewardItemInfo {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::ui::UISprite> icon;
        engine::Ref<engine::ui::UILabel> count;
    };
    engine::Ref<engine::GameObject> obj_TotalGuildRankingInfo, obj_MyGuildRankingInfo;
    UIRewardItemInfo TotalGuildRankingReward[kSlots], MyGuildRankingReward[kSlots];
    engine::Ref<engine::ui::UILabel> label_TotalRanking, label_MyRanking;
    engine::Ref<engine::ui::UISprite> spr_TotalRankingBG, spr_MyRankingBG;

    void Initialize(const std::map<int32_t, GuildRaidReward>& rewards);
    // The guild's panel and the player's panel: the reward slots and the rank badge and text.
    void SetTotalRewardInfo(const GuildRaidReward& reward);
    void SetMyRankingRewardInfo(const GuildRaidReward& reward);
    void OnClick_Exit();
};

// One row of the raid's kill rewards: the boss, its level and the rewards of killing it.
class ListItem_GuildRaidReward : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSlots = 4;
    struct KillRewardInfo {
        int32_t stageId = 0, monsterId = 0, lv = 0;
        std::vector<ItemData> itemData;
    };
    using GuildRaidRewardItem = UIGuildRaidSeasonRewardPopup::UIRewardItemInfo;
    engine::Ref<engine::ui::UILabel> label_Lv, label_bossName;
    engine::Ref<engine::ui::UITexture> spr_bossIcon;
    GuildRaidRewardItem item[kSlots];

    void InitInfo(const KillRewardInfo& info);
};

// The raid's kill rewards by boss, one row each; confirm and exit both close it and then run the
// given action. No screen opens it.
class UIGuildRaidAtrtackRewardPopup : public UIPopupBase<UIGuildRaidAtrtackRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildRaidAtrtackRewardPopup"};
    engine::Ref<engine::GameObject> grid;
    std::vector<ListItem_GuildRaidReward::KillRewardInfo> killRewardData;
    std::function<void()> CallBack;

    // Each entry a row: its stage, boss, first level and rewards.
    void Initialize(const std::vector<std::shared_ptr<qoDB::GuildRaidSupperssRewardInfo>>& rewards, std::function<void()> onClose);
    std::vector<ListItem_GuildRaidReward*> Rows() const;
    void OnClick_Confirm();
    void OnClick_Exit();
};

namespace GuildSeasonRewards {
// An overall band's text with the given keys for one rank, a range and percentages.
std::string EntireBandText(const GuildRaidEntireRankData& band, const char* valueKey, const char* rangeKey, const char* percentKey);
// The rank text of a claimed reward: the rank up to 100, else the percentile band of the table
// (for the guild's reward only) or the plain percentage.
std::string ClaimedRankText(int32_t ranking, float percent, bool lookUpBand);
}  // namespace GuildSeasonRewards
