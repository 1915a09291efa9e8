// The tier reward ladder of an arena: every tier of its table with its point range, promotion
// reward and season reward, listed from the top tier down, with the player's own tier on top and
// the best tier reached marked. The colosseum opens it with its tier table. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "screens/arena/ArenaHub.h"

namespace EUtil {
enum class GameModeRewardType : int32_t;
}
class UIScrollView3;
class UIScrollView3Item;

// What one tier row shows.
struct ArenaRewardInfo {
    int32_t id = 0;
    std::string tierIcon, numberIcon, tierTitle;
    int32_t minPoint = 0, maxPoint = 0, rewardGroupId = 0, seasonRewardGroupId = 0;
    bool topRank = false;
    int32_t isTop = 0, topMin = 0;
};

// A tier table row as a tier row shows it (the colosseum's, the fair arena's, the arena's and the
// mayhem arena's tables share these columns).
template <class Row>
ArenaRewardInfo ArenaRewardInfoOf(const Row& r) {
    ArenaRewardInfo a;
    a.id = r.ID;
    a.tierIcon = r.TierIcon;
    a.numberIcon = r.NumberIcon;
    a.tierTitle = r.TierTitle;
    a.minPoint = r.MinPoint;
    a.maxPoint = r.MaxPoint;
    a.rewardGroupId = r.TierPromotionRewardGroupID;
    a.seasonRewardGroupId = r.SeasonRewardGroupID;
    a.topRank = r.TopRank > 0;
    a.isTop = r.IsTop;
    a.topMin = r.TopRank;
    return a;
}

class UIListItem_ArenaReward : public engine::MonoBehaviour {
public:
    static constexpr UIPopupAttribute Attribute{"listitem", "ListItem_ArenaReward"};
    ArenaLabel label_GradeName, label_Tier, label_Point, label_RewardAmount, label_SeasonRewardAmount,
        label_SeasonRewardAmount2;
    engine::Ref<engine::ui::UITexture> tex_TierIcon;
    engine::Ref<engine::ui::UISprite> spr_Reward, spr_SeasonReward, spr_SeasonReward2;
    ArenaGo obj_My, obj_BestTier, obj_SeasonReward, obj_SeasonReward2;
    engine::Vector3 vOnePos{59, -21.2f, 0};  // the season reward with one item
    engine::Vector3 vOriPos{59, 0, 0};       // the season reward with two

    static UIListItem_ArenaReward* Make(const ArenaRewardInfo& info, bool my, engine::GameObject* parent);
    void Initialize(const ArenaRewardInfo& info, bool my, bool isBest);
    // The point label of a tier: its lowest points, with the rank text of a ranked tier.
    static std::string PointText(const ArenaRewardInfo& info);
};

class UIArenaRewardPopup : public UIPopupBase<UIArenaRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIArenaRewardPopup"};
    ArenaGo grid_MyTier;
    engine::Ref<UIScrollView3> sv_TierReward;
    int32_t bestTier = 0;
    EUtil::GameModeRewardType gType{};
    // The tier table's rows at opening, in table order.
    std::vector<ArenaRewardInfo> tiers;

    static void InitUI(EUtil::GameModeRewardType type, int32_t currentPoint, int32_t best, int32_t currentTier);
    void Initialize(int32_t currentPoint, int32_t currentTier);
    void OnItemUpdate(UIScrollView3Item* item);
    void OnClick_Exit();
};
