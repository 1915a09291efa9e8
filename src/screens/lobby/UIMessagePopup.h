// UIMessagePopup: the idle-reward box. It shows how long rewards have gathered, the gains of the
// player's auto-battle level in five slots and the gathered rewards, and collects them
// ("autoReward:get") with the two collection options. The list reply ("autoReward:list") opens
// it; the collect reply closes it.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

struct AutoBattleLvData;
struct AutoBattleRewardData;
class SocketManager;
namespace qoDB {
class ItemInfo;
}
namespace engine {
class BoxCollider;
}

// One condition of the next auto-battle level: whether the player meets it and its text.
struct ChestCondition {
    bool fulfilled = false;
    std::string text;
};
ChestCondition EvaluateChestCondition(const AutoBattleLvData& row);
// "{kingdom}-{stage}" of a normal story stage: the stage number is the id's decimal text from
// its sixth character on; an id of five digits or fewer has no stage number (0).
std::string StageClearLabel(int32_t kingdom, int32_t stageId);

class UIMessagePopup : public UIPopupBase<UIMessagePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIMessagePopup"};
    using Rewards = std::vector<std::shared_ptr<qoDB::ItemInfo>>;

    struct AutoReward {
        engine::Ref<engine::ui::UISprite> spr;
        engine::Ref<engine::ui::UILabel> label;
        engine::Ref<engine::GameObject> fx;
    };

    engine::Ref<engine::ui::UIScrollView> sView;
    engine::Ref<engine::ui::UIGrid> sGrid;
    AutoReward autoRewardItem[5];
    engine::Ref<engine::ui::UILabel> TimeLabel, LevelLabel;
    engine::Ref<engine::GameObject> fxLevel, btnUpgrade, btnUpgradeDis, btnUpgradeLock, btnConfirm, btnConfirmDis,
        nullNoti, filter;
    engine::Ref<engine::ui::UIToggle> filterNormal, filterRare;
    engine::Ref<engine::BoxCollider> boxC;

    int32_t nTime = 0;
    int32_t beforeLv = 0;
    bool isOneCheck = false;
    bool isLastLv = false;
    Rewards GoosRewards;

    // true opens the box (or takes the open one) with the seconds and rewards; false closes it.
    static void SetActive(bool active, int32_t seconds, Rewards rewards);
    using UIPopupBase<UIMessagePopup>::SetActive;

    void Init();
    void SetTime(int32_t seconds);
    void SetRewards();
    // Fills the five slots and the level; after an upgrade it lights the slots whose gain changed.
    engine::Routine SettingRewards();
    void SetButtons();
    void SetGetRewards();
    void SetListBoxC(int32_t count);
    void SetAutoRewardIcon(int32_t slot, const AutoBattleRewardData& row);
    // The collect reply: the box closes.
    void SetAfter();
    // The collect request failed: the box may collect again.
    void CollectFailed();
    // "+{0}/m" of the per-minute gain, "+{0}/d" of the per-day gain for the mystery powder.
    static std::string GainText(int32_t itemId, float perMinute);

    void OnCloseClick();
    void OnClick_GetReward();
    void OnClick_GetRewardDis();
    void OnClick_Upgrade();
    void OnClick_UpgradeLock();
    void OnClick_Option();
    void OnClose_Option();
    void OnClick_ConfirmFilter();

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    engine::Coroutine settingRewards_;
};

// The idle-reward requests and their replies.
namespace AutoRewardRequests {
void SendAutoBattleRewardList(SocketManager& m);
void SendAutoBattleRewardGoods(SocketManager& m, bool breakNormal, bool breakRare);
}  // namespace AutoRewardRequests
