// The mayhem arena's tier table: every mayhem tier from the top down with its lowest points, its
// promotion reward, its season reward and its hourly time reward, the player's tier pinned above
// the list and the best tier reached marked. Opened by the mayhem arena's reward button. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "data/ArenaDataBase.h"
#include "screens/arena/UIArenaRewardPopup.h"

class UIScrollView3;
class UIScrollView3Item;

class UIListItem_ArenaMayhemReward : public engine::MonoBehaviour {
public:
    static constexpr UIPopupAttribute Attribute{"listitem", "ListItem_ArenaMayhemReward"};
    ArenaLabel label_GradeName, label_Tier, label_Point, label_RewardAmount, label_SeasonRewardAmount,
        label_TimeRewardAmount;
    engine::Ref<engine::ui::UITexture> tex_TierIcon;
    engine::Ref<engine::ui::UISprite> spr_Reward, spr_SeasonReward, spr_TimeReward;
    ArenaGo obj_My, obj_BestTier;

    static UIListItem_ArenaMayhemReward* Make(const ArenaRewardInfo& info, bool my, engine::GameObject* parent,
                                              int32_t timeRewardGroup);
    void Initialize(const ArenaRewardInfo& info, bool my, bool isBest, int32_t timeRewardGroup);
};

class UIArenaMayhemRewardPopup : public UIPopupBase<UIArenaMayhemRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIArenaMayhemRewardPopup"};
    ArenaGo grid_MyTier;
    engine::Ref<UIScrollView3> sv_TierReward;
    int32_t bestTier = 0;
    EUtil::GameModeRewardType gType{};
    // The tier table's rows at opening, in table order.
    std::vector<MayhemTierData> tiers;

    static ArenaRewardInfo InfoOf(const MayhemTierData& row);
    static void InitUI(EUtil::GameModeRewardType type, int32_t currentPoint, int32_t best, int32_t currentTier);
    void Initialize(int32_t currentTier);
    void OnItemUpdate(UIScrollView3Item* item);
    void OnClick_Exit();
};
