// The daily dungeon's reward pieces: the box reward popup (choose one treasure of an opened box)
// with its cards, the box marker of a stage, and the three-step progress gauge that the daily
// dungeon (progress rewards) and the weekly dungeon (star rewards) share. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ArenaDataBase.h"
#include "data/DungeonDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/DungeonRecords.h"
#include "ui/framework/UIPopupBase.h"

using PveRewardGo = engine::Ref<engine::GameObject>;

class UIListItem_Item;

namespace qoDB {
class Unitinfo;
}

// The owned units a treasure applies to, in the treasure popup's order.
namespace DailyTreasureUnits {
using Units = std::vector<std::shared_ptr<qoDB::Unitinfo>>;
// Effective level, then the unit's rarity, then its id, each higher first; a level or id of 0
// ties with anything; units equal on every key keep the owned list's order.
bool Before(const qoDB::Unitinfo& left, const qoDB::Unitinfo& right);
// Stat-ups: the owned units of the job (all for job 0). Revival: the owned units of the job whose
// carried HP is below full. Items: none.
Units List(const DailyDungeonRewardGroupData& card, const Units& owned, const qoDB::DailyDungeonInfo& run);
}  // namespace DailyTreasureUnits

// One treasure card.
class UIListItem_DailyDungeonReward : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> uName, uDesc, uItemAmount;
    engine::Ref<engine::ui::UISprite> uRarity, uItemGrade, uSkillGrade;
    engine::Ref<engine::ui::UITexture> uItemIcon, uSkillIcon, uClassIcon;
    PveRewardGo goSelect, goItem, goSkill, goClass, uInfoButton, button;
    DailyDungeonRewardGroupData RewardGroupData;
    int32_t unitJobType = 0;

    void Initialize(const std::shared_ptr<qoDB::DailyDungeonInfo>& info, const DailyDungeonRewardGroupData& data);
    void OnClick_Reward(bool isSelect);
    // Opens the unit popup with the owned units the treasure applies to.
    void OnClick_Info();
    // Left against right (1, 0 or -1) when both are non-zero; a 0 ties with everything.
    static int32_t ComparerGrade(int32_t left, int32_t right);
    static int32_t ComparerUnitID(int32_t left, int32_t right);
    std::shared_ptr<qoDB::DailyDungeonInfo> _dailyDungeonInfo;
};

// The units a treasure would apply to: a count over the owned units and an empty marker.
class UIDailyDungeonRewardUnitPopup : public UIPopupBase<UIDailyDungeonRewardUnitPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIDailyDungeonRewardUnitPopup"};
    engine::Ref<engine::ui::UILabel> label_Title, label_Desc, label_UnitCount;
    PveRewardGo obj_EmptyUnit, grid_Units;
    DailyTreasureUnits::Units unitinfos;
    // The run's unit states (health, skill gauge) the cards show; none for a unit with no state.
    std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> dailyUnitInfos;

    // One unit card per listed unit, with its state in the run when it has one.
    void Initialize(std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> dailyUnits, DailyTreasureUnits::Units units);
    void SetLabel(const std::string& title, const std::string& desc, int32_t unitInfoCount, int32_t totalCount);
    void OnClick_Exit();
};

class UIDailyDungeonRewardPopup : public UIPopupBase<UIDailyDungeonRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIDailyDungeonRewardPopup"};
    int32_t selectRewardIndex = 0;
    int32_t currentSeq = 0;
    std::vector<engine::Ref<UIListItem_DailyDungeonReward>> dailyDungeonRewards;
    // The treasure rows the cards show, one per card at most.
    std::vector<DailyDungeonRewardGroupData> rows;
    PveRewardGo btn_GetReward;

    // False (logged, nothing shown) for a stage index outside the run.
    bool Initialize(const std::shared_ptr<qoDB::DailyDungeonInfo>& info, int32_t stageIndex);
    void OnClick_Reward(int32_t index);
    void OnClick_GetReward();
    void OnClick_Close();
};

// A stage's box marker: closed, claimable or opened, with the kind of treasure taken.
class DungeonProgressRewardComponent : public engine::MonoBehaviour {
public:
    PveRewardGo obj_Close, obj_AbleReceive, obj_Open, btn_Receive, obj_APUp, obj_HPUp, obj_Resurrection;
    int32_t seq = 0;

    void Initialize(EUtil::RewardGetState state, int32_t seq, EUtil::DailyDungeonRewardType rewardType);
    void SetReceive(bool active);
    void OnClick_Enter();
};

// The three-step gauge.
class DungeonProgressComponent : public engine::MonoBehaviour {
public:
    // The gauge built under the parent at that place: its progress text and three steps, each a
    // count and a reward anchor.
    static DungeonProgressComponent* Make(engine::GameObject* parent, engine::Vector3 at);
    engine::Ref<engine::ui::UILabel> label_Progress;
    float progress = 0;  // the bar, 0..1
    std::vector<engine::Ref<engine::ui::UILabel>> labels_ProgressCount;
    std::vector<PveRewardGo> items_Point;
    // Per step: 0 closed, 1 claimable, 2 claimed (the daily gauge) or taken (the weekly one).
    std::vector<int32_t> stepStates;

    void DailyBattleInit(const qoDB::DailyDungeonInfo& info);
    // Claims the step whose reward icon holds the pressed button.
    void ClickEnterItem_DailyDungeon(engine::GameObject* pressed);
    // The weekly star rewards: nStar of 15 with steps at 5, 10 and 15; onClaim(step) claims one.
    void WeeklyBattleInit(int32_t nDay, int32_t nStar, const qoDB::WeeklyDungeonTotalInfo& info,
                          EUtil::WeeklyDungeonDifficulty diff, std::function<void(int32_t step)> onClaim);

    // The premium arena's daily destroy rewards: destroyCount of Condition_3, a step claimable once
    // the destroys reach it and it lies above the rewarded level. A zero condition is read as a
    // step that is never reached (the bar stays empty), not divided by.
    void DailyDestroyInfo(const ArenaDailyReward& info, int32_t destroyCount, int32_t dailyReward);
    void ClickEnterItem_DailyDestroyInfo(engine::GameObject* pressed);

private:
    // The step's reward group drawn under its anchor (greyed when received, with the received
    // mark when asked); the first icon made, named after the step, or none.
    UIListItem_Item* SetStepReward(size_t step, int32_t rewardGroupId, bool received, bool checkMark,
                                   const std::string& name);
    // A claimable step: its notice shown, its button claims.
    static void OfferStep(UIListItem_Item& icon, std::function<void(engine::GameObject* pressed)> claim);
};
