// UIStoreResultPopup: the reward result popup. It lists what a reply just gave, one row per
// reward, in one of three layouts by the count, and when it closes it lets the lobby's step
// queue go on (or ends the lobby step it was opened for) and reports the tutorial's
// save-reward wait. It keeps its own copy of the list it is given.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "enums/EnumDecls.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Math.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class ItemInfo;
class InGameReward;
}
class CustomEvent;

class UIListItem_Item;

class UIStoreResultPopup : public UIPopupBase<UIStoreResultPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStoreResultPopup"};
    enum class UIRewardType : int32_t { ItemInfo = 0, IngameReward = 1 };
    using Items = std::vector<std::shared_ptr<qoDB::ItemInfo>>;
    using Rewards = std::vector<std::shared_ptr<qoDB::InGameReward>>;

    // Its panel depth over the lobby; it goes higher when a higher screen is open.
    static constexpr int32_t kBaseDepth = 120;
    static constexpr float kCellHeight = 120.0f;
    const engine::Vector3 vFiveDown{0.0f, -190.0f, 0.0f};
    const engine::Vector3 vFiveUp{0.0f, -80.0f, 0.0f};

    UIRewardType rewardType = UIRewardType::ItemInfo;
    Items GoosRewards;
    Rewards IngameRewards;
    std::shared_ptr<CustomEvent> Ev;
    // Runs once when the popup closes (the unfinished-purchase retry's next purchase).
    std::function<void()> onClose;
    engine::Ref<engine::ui::UIGrid> gridItem;
    engine::Ref<engine::GameObject> tPoint;
    std::array<engine::Ref<engine::GameObject>, 3> gLines;
    std::vector<engine::Ref<engine::GameObject>> rows;
    bool built = false;

    static void SetActive(bool bActive) { UIPopupBase<UIStoreResultPopup>::SetActive(bActive); }
    static void SetActive(bool bActive, const Items& reList, std::shared_ptr<CustomEvent> ev);
    static void SetActive(bool bActive, const Rewards& reList, std::shared_ptr<CustomEvent> ev);

    // The result popup of the reward replies, the unfinished-purchase retry and the dispatch and
    // quest rewards.
    static void WireHooks();

    // The order of the item kind: event currencies, then special rewards, then item type.
    static void SortRewards(Items& items);
    // Which line decoration (0, 1, 2) and anchor a count of rewards takes.
    static int32_t LineIndex(int32_t count);
    // Whether the grid takes touches, and its collider's centre, for a count.
    static bool GridColliderOn(int32_t count);

    void OnCloseClick();
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    void BuildRows();
    void Layout(int32_t count);
    // An empty icon row under the grid, its tap wired.
    UIListItem_Item* AddRow();
    // A tapped reward: the equipment's read-only detail, or the goods' description when it has one.
    void ClickEnterItem_ListItem(UIListItem_Item* row);
};
