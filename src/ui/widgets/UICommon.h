// The reward previews of stage, mission, dungeon and tower screens: a reward group of the item
// table becomes reward icons under a grid (or a plain node), greyed when the reward was
// already received, and the extra rewards of a running hot-time event and of completed
// collect events for the previewed battle mode are added in front.
//
// The game keeps these operations in CFunc.UICommon; here they are the static class UICommon.
// The reward groups, hot-time and collect events are read from the item, event and collect
// tables and the player's events directly. The icon is the inventory's item list item;
// neighbours() left unset do the real thing, a set member takes its place (the icon maker, its
// item and grey, and tests). A row of an item kind the game
// does not know shows no icon and is logged. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "engine/Component.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/ItemInfo.h"

class UICommon {
public:
    // One row of a reward group (ItemDataBase.GetItemData).
    struct ItemRow {
        int32_t ID = 0;
        EUtil::ItemType ItemType = EUtil::ItemType::None;
        int32_t ItemID = 0;
        int32_t Amount = 0;
    };
    // The hot-time row of an event (EventDataBase.GetEventHotTimeData).
    struct HotTimeRow {
        float AddRate = 0.0f;  // percent
        EUtil::ItemType ItemType = EUtil::ItemType::None;
        int32_t ItemId = 0;
        int32_t RewardGroupId = -1;  // negative: none
    };
    struct Neighbours {
        std::function<std::vector<ItemRow>(int32_t rewardGroupId)> itemGroup;
        // The id of the player's running hot-time event of the drop type (qoTables.GetHotTimeActive).
        std::function<std::optional<int32_t>(EUtil::EventDropBattleType type)> hotTimeActive;
        std::function<std::optional<HotTimeRow>(int32_t eventId)> hotTimeRow;
        // CFunc.CollectEventDropRewardID: none when no collect event of the type is complete.
        std::function<std::optional<std::vector<int32_t>>(EUtil::EventDropBattleType type)>
            collectEventDropRewardID;
        // CFunc.GetItemSprite.
        std::function<std::string(EUtil::ItemType type, int32_t id, int32_t amount)> getItemSprite;
        // UIListItem_Item.Make: a new icon under parent; null when it cannot be made.
        std::function<engine::GameObject*(engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> info,
                                          bool isName)>
            makeIcon;
        // The icon's itemInfoData.
        std::function<std::shared_ptr<qoDB::ItemInfo>(engine::GameObject* icon)> iconInfo;
        // SetGrayScrollView (inScrollView) or SetGray.
        std::function<void(engine::GameObject* icon, bool inScrollView)> setGray;
        // Shows the icon's event information and check mark when it has the mark.
        std::function<void(engine::GameObject* icon)> showEventCheck;
    };
    static Neighbours& neighbours();

    // A reward icon of the item under parent (null when none can be made), its item, and its grey
    // for a received reward (inScrollView: the scroll view's grey).
    static engine::GameObject* MakeIcon(engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> info,
                                        bool isName);
    static std::shared_ptr<qoDB::ItemInfo> IconInfo(engine::GameObject* icon);
    static void SetGray(engine::GameObject* icon, bool inScrollView);

    // The drop type of the collect events of a battle mode.
    static EUtil::EventDropBattleType DropType(GameMode mode, bool isStoryNormalMode);

    static void SetReward(engine::ui::UIGrid* grid, int32_t rewardGroupId, bool isGetReward, bool isName,
                          bool isScrollView);
    static void SetReward(engine::Transform* tr, int32_t rewardGroupId, bool isGetReward, bool getCheckMark,
                          bool isScrollView);
    static void SetReward(engine::ui::UISprite* sprIcon, engine::ui::UILabel* amount, int32_t rewardGroupId);
    static void AddRewards(engine::ui::UIGrid* grid,
                           const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items, bool isGetReward,
                           bool isScrollView);
    static void AddCollectionRewards(engine::ui::UIGrid* grid, GameMode mode, bool isStoryNormalMode,
                                     bool isGetReward, bool isScrollView);
    static void AddHotTimeRewards(engine::ui::UIGrid* grid, EUtil::EventDropBattleType type, bool isGetReward,
                                  bool isScrollView);
    static void AddCollectionRewards(engine::ui::UIGrid* grid, EUtil::EventDropBattleType type,
                                     bool isGetReward, bool isScrollView);
};
