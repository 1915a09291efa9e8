// The level pass: three passes (tabs) of ten steps, each step tied to an account level with a
// free reward (upper cell) and a paid one (lower cell), the paid one claimable once that pass is
// bought with real money. The tabs of passes Two and Three carry a lock mark until the account
// level reaches the maxLv of the pass before. The client decides which steps are reached from the
// account level and the tables; the server grants the rewards and the purchases.
//
// Opened by the lobby's level pass buttons; the replies redraw it by name
// ("UILevelPassPopup.selectItemChange", ".InitData", ".ReFreshItem"). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/SeasonPassDataBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/pass/UISeasonPassPopup.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/RollingComponent.h"
#include "ui/framework/UIPopupBase.h"

class qoTables;
namespace qoDB {
class LevelPass;
}

class UIListItem_LevelPassItem_001 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_LevelPassItem_001";

    engine::Ref<engine::ui::UILabel> uLevel, topLabel, downLabel;
    engine::Ref<engine::GameObject> topNotice, topAlready, downNotice, downAlready, gLock_Cash, gLeftProgress, gRightProgress,
        LevelupEffect, topGrey, downGrey;
    engine::Ref<UIListItem_PassItem> topItem, downItem;  // the free and the paid reward
    engine::Ref<engine::GameObject> gLastReward;  // the paid reward is one the pass highlights

    int32_t nIndex = -1, ProgressLevel = -1, ProgressIndex = -1, bType = 0;
    std::shared_ptr<qoDB::LevelPass> LPass;
    std::optional<AccountPassLevelGroupData> AccountLevelData;
    PassRewardState topState = PassRewardState::Disable, downState = PassRewardState::Disable;

    void Initialize(const std::optional<AccountPassLevelGroupData>& row, int32_t type, int32_t progressLevel, int32_t progressIndex,
                    int32_t index);
    void Refresh();
    void ResetData() { Refresh(); }
    void SelectItem_OnClick_Top();
    void SelectItem_OnClick_Down();
};

class UILevelPassPopup : public UIPopupBase<UILevelPassPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UILevelPassPopup"};
    static constexpr int32_t kPassShopGroup = 28;
    static constexpr int32_t kLevelPassTarget = 68;  // the acquisition target of the level pass

    engine::Ref<engine::GameObject> sg_grid, ubtnPassBuy, ubtnPassBuy_Lock, ubtnPassBuy_Dis, ubtnReceiveAll, ubtnReceiveAll_Dis, gBtn,
        gWordBalloon;
    engine::Ref<engine::ui::UILabel> uLevel, uExp, uPassPriceLabel, uPassPriveLockLabel, uGemCnt, labelWordBalloon;
    // The exp bar, and the highlighted rewards on top: one slot per step the pass names, each
    // with its effect; a tap moves the list to its step.
    engine::Ref<RollingSliders> slider_Exp;
    static constexpr int32_t kRewardSlots = 4;
    engine::Ref<engine::GameObject> tReward[kRewardSlots], tEffect[kRewardSlots];
    engine::Ref<engine::GameObject> TabLock[2], gLevelPassNotices[3];

    int32_t bType = 0;
    int32_t _curTabIndex = -1;
    std::optional<AccountPassData> AccountData;
    std::vector<AccountPassLevelGroupData> AccountLevelGroupDatas;
    std::shared_ptr<qoDB::LevelPass> currentLevelPass;
    int32_t CurrentLevel = -1, CurrentTypeProgressLevel = -1, CurrentTypeProgressIndex = -1;
    engine::Ref<UIListItem_LevelPassItem_001> selectItem;

    // true opens the screen on a pass (0, 1 or 2); false closes it.
    static void SetActive(bool active, int32_t passType);

    // ---- the rules ----
    // The step reached at a level: 0 below the first step, the last step above the last one,
    // else the step the level stands in.
    static int32_t ProgressIndexOf(int32_t passLevelGroup, int32_t level);
    // The player's record of a pass type.
    static std::shared_ptr<qoDB::LevelPass> PassOf(int32_t passType);

    void InitData();
    void InitRewardData(int32_t type);
    void SetType();
    void IsAllRewardCheck(int32_t level);
    void SetTitleReward();
    void OnClick_RewardPosition(UIChildInfo* slot);
    // Moves the step list to the row of that index (shown second, so a step's id shows that step).
    void FocusOn(int32_t index);
    int32_t Focused() const { return focused_; }
    // The step a shown highlighted slot names, or -1.
    int32_t HighlightedStep(int32_t slot) const;
    void UpdateCurrency();
    void selectItemChange();
    void ReFreshItem();

    void OnClick_Exit();
    void OnClick_Toggle(engine::GameObject* tab);
    void OnClick_RewardAll();
    void OnClick_Buy();
    void OnBuyPass();
    void OnClick_GuildGetInfo();
    void OnClick_BuyDis() {}
    const std::vector<engine::Ref<UIListItem_LevelPassItem_001>>& Rows() const { return _rows; }
    int32_t Builds() const { return _builds; }

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void TapOpen();
    // The id of the first step at or above the account level, or -1.
    int32_t StartStep() const;
    engine::Routine RefreshLater();
    int32_t focused_ = -1;
    std::vector<engine::Ref<UIListItem_LevelPassItem_001>> _rows;
    int32_t _builds = 0;
};
