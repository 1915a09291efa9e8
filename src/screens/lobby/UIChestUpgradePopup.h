// UIChestUpgradePopup: the idle-reward chest's upgrade, over the idle-reward box. It lists the
// conditions of the next auto-battle level, compares the gains of the current and the next
// level in five slots and asks the server for the level-up ("autoReward:levelUp"); each
// level-up reply refreshes it in place until the last level, where the reply closes it.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/AutoBattleDataBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/LegacyAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

struct AutoBattleRewardData;
class SocketManager;

// One condition row of the next level.
class UIListItem_ChestUpgrade : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> go_Condition;
    engine::Ref<engine::ui::UILabel> label_Condition;
    void Init(bool fulfilled, const std::string& text);
};

// A before/after rate row of one idle-reward gain: its item icon, the rate now (or "new") and,
// when it rises, the rate after. The popup's own slots show its rates; no screen makes this row.
class UIListItem_AutoReward : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_Value, label_AfterValue;
    engine::Ref<engine::Transform> tr_CurrentItem;
    engine::Ref<engine::GameObject> obj_After;

    void Initialize(const std::optional<AutoBattleRewardData>& beforeData,
                    const std::optional<AutoBattleRewardData>& afterData, bool isUp);
    void SetUpBefore(const std::optional<AutoBattleRewardData>& beforeData);
    void SetUpAfter(const std::optional<AutoBattleRewardData>& afterData, bool isUp);
};

class UIChestUpgradePopup : public UIPopupBase<UIChestUpgradePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIChestUpgradePopup"};

    struct AutoReward {
        engine::Ref<engine::ui::UILabel> labelCurrent, labelNext;
        engine::Ref<engine::GameObject> fx, goUp;
        engine::Ref<engine::ui::UISprite> spr, spArrow, spArrow2;
        bool IsUp = false;
    };

    AutoReward autoRewardItem[5];
    engine::Ref<engine::Animation> aniCondition;
    engine::Ref<engine::ui::UIScrollView> sv_Condition;
    engine::Ref<engine::ui::UITable> table_Condition;
    engine::Ref<engine::ui::UILabel> label_currentLv, label_nextLv;
    engine::Ref<engine::GameObject> btnUpgrade, btnUpgradeDis;

    int32_t startLv = 0;
    int32_t beforeLv = 0;

    void Init();
    void SetConditionData();
    void SetReward();
    // After a level-up: the conditions again and the slot effects of the gains that rose.
    void ReInit();
    void SetAutoReward(int32_t slot, const AutoBattleRewardData& current, const AutoBattleRewardData& next);
    engine::Routine SetRewardFx();

    void OnClick_Upgrade();
    void OnClick_UpgradeDis();
    void Close();
    bool EscapeCloseEvent() override;
    void Tutorial_Upgrade();

    // The slot of a gain row (type and id), -1 for rows of other items.
    static int32_t SlotOf(const AutoBattleRewardData& row);
    static constexpr std::string_view kConditionClip = "ChestCondition";

protected:
    void OnDisableAfter() override;

private:
    engine::Coroutine routine_;
};

namespace AutoRewardRequests {
void SendAutoBattleLevelUp(SocketManager& m);
}  // namespace AutoRewardRequests
