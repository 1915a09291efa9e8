/*
 * Fills reward grids with item icons: the rows of a reward group become item infos, the infos
 * become icons, and received rewards are greyed. The SetReward calls for a grid or transform
 * replace what is there, while the Add calls extend it, so a screen lays out its base rewards
 * first and then adds event rewards in front of them. Table and icon access goes through small
 * functions that ask the shared Neighbours struct for a replacement first.
 */
#include "ui/widgets/UICommon.h"

#include "base/CSharpMath.h"
#include "base/EnumNames.h"
#include "core/HookRegistry.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/CollectExchangeDataBase.h"
#include "data/EventDataBase.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "state/EquipmentItem.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIListItem_Item.h"

namespace {

using CommonNeighbours = UICommon::Neighbours;
using ItemInfoPtr = std::shared_ptr<qoDB::ItemInfo>;

// The table lookups below are the real ones; a set hook takes their place (tests).
std::vector<UICommon::ItemRow> Group(int32_t rewardGroupId) {
    const CommonNeighbours& n = UICommon::neighbours();
    if (n.itemGroup) return n.itemGroup(rewardGroupId);
    std::vector<UICommon::ItemRow> rows;
    // Without the table the group counts as empty, so callers show no icons instead of failing.
    if (!ItemDataBase::HasInstance()) return rows;
    for (const ItemData& item : ItemDataBase::I().GetItemData(rewardGroupId))
        rows.push_back({item.ID, item.ItemType, item.ItemID, item.Amount});
    return rows;
}

std::optional<int32_t> HotTimeActive(EUtil::EventDropBattleType type) {
    const CommonNeighbours& n = UICommon::neighbours();
    if (n.hotTimeActive) return n.hotTimeActive(type);
    const qoTables* t = RPro::LT();
    // Missing tables, an inactive event and an active one without a record all end as nullopt,
    // which callers read as nothing to add.
    if (!t || !t->IsHotTimeActive(type)) return std::nullopt;
    const auto hot = t->GetHotTimeActive(type);
    return hot ? std::optional<int32_t>(hot->Id) : std::nullopt;
}

std::optional<UICommon::HotTimeRow> HotTimeRowOf(int32_t eventId) {
    const CommonNeighbours& n = UICommon::neighbours();
    if (n.hotTimeRow) return n.hotTimeRow(eventId);
    if (!EventDataBase::HasInstance()) return std::nullopt;
    const EventHotTimeData row = EventDataBase::I().GetEventHotTimeData(eventId);
    if (row.ID == 0) return std::nullopt;  // the all-zero row: no such event
    return UICommon::HotTimeRow{static_cast<float>(row.AddRate), row.ItemType, row.ItemId, row.RewardGroupId};
}

// The reward groups of the collect events of the type the player has completed.
std::optional<std::vector<int32_t>> CollectEventDropGroups(EUtil::EventDropBattleType type) {
    const CommonNeighbours& n = UICommon::neighbours();
    if (n.collectEventDropRewardID) return n.collectEventDropRewardID(type);
    const qoTables* t = RPro::LT();
    if (!t || !CollectExchangeDataBase::HasInstance()) return std::nullopt;
    const auto drops = CollectExchangeDataBase::I().CollectEventDropRewardID(type);
    if (!drops) return std::nullopt;
    std::vector<int32_t> groups;
    for (const CollectEventDropData& drop : *drops)
        if (t->IsAllCollectEvent(drop.seasonId)) groups.push_back(drop.rewardGroupId);
    // An empty list is turned into nullopt, so the caller has one case to test for when no event
    // is completed.
    if (groups.empty()) return std::nullopt;
    return groups;
}

// The icon's info of a row, or none (logged) for an item kind the game does not know.
ItemInfoPtr InfoOf(const UICommon::ItemRow& row, int32_t rewardGroupId) {
    // The type is a number from table data and may lie outside the enum. The null returned here
    // passes through MakeIcon as no icon, so one bad row does not stop the rest of the group.
    if (!base::EnumIsDefined(row.ItemType)) {
        Debug::LogError("[UICommon] unknown item type " + std::to_string(static_cast<int32_t>(row.ItemType)) +
                        " in reward group " + std::to_string(rewardGroupId) + ", row " +
                        std::to_string(row.ID));
        return nullptr;
    }
    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = row.ItemType;
    info->ItemID = row.ItemID;
    info->FreeAmount = row.Amount;
    // Equipment needs its own record besides the item fields: EquipmentID takes the row's item id,
    // while ID takes the id of the reward row itself.
    if (row.ItemType == EUtil::ItemType::EquipItem) {
        info->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
        info->EquipmentItem->EquipmentID = row.ItemID;
        info->EquipmentItem->ID = row.ID;
    }
    return info;
}

}  // namespace

engine::GameObject* UICommon::MakeIcon(engine::Transform* parent, ItemInfoPtr info, bool isName) {
    const CommonNeighbours& n = UICommon::neighbours();
    // Accepting a null info lets callers hand over the result of InfoOf unchecked; they must then
    // expect a null icon.
    if (!parent || !info) return nullptr;
    if (n.makeIcon) return n.makeIcon(parent, std::move(info), isName);
    return UIListItem_Item::Make(parent, std::move(info), isName)->gameObject();
}

ItemInfoPtr UICommon::IconInfo(engine::GameObject* icon) {
    const CommonNeighbours& n = UICommon::neighbours();
    if (n.iconInfo) return n.iconInfo(icon);
    const UIListItem_Item* item = icon ? icon->GetComponent<UIListItem_Item>() : nullptr;
    // Null for an object that is not an item icon, so a walk over a grid's children can skip
    // foreign ones.
    return item ? item->Data() : nullptr;
}

void UICommon::SetGray(engine::GameObject* icon, bool isScrollView) {
    const CommonNeighbours& n = UICommon::neighbours();
    if (!icon) return;
    if (n.setGray) {
        n.setGray(icon, isScrollView);
    } else if (auto* item = icon->GetComponent<UIListItem_Item>()) {
        if (isScrollView)
            item->SetGrayScrollView();
        else
            item->SetGray();
    }
}

namespace {

void ToFront(engine::GameObject* icon) {
    // Icons moved one after another end up in reverse order: A, then B, gives B, A.
    if (icon) icon->transform()->SetAsFirstSibling();
}

}  // namespace

UICommon::Neighbours& UICommon::neighbours() {
    // One instance for the whole program, built on first use, so it is ready even for code that
    // runs during static initialisation.
    static Neighbours n;
    return n;
}

EUtil::EventDropBattleType UICommon::DropType(GameMode mode, bool isStoryNormalMode) {
    using T = EUtil::EventDropBattleType;
    switch (mode) {
        case GameMode::StoryPvE:
            // The normal-mode flag matters for story battles only; the other modes ignore it.
            return isStoryNormalMode ? T::Story : T::StoryHard;
        case GameMode::DailyDungeon:
            return T::DailyDungeon;
        case GameMode::WeeklyDungeon:
            return T::WeeklyDungeon;
        case GameMode::CharacterPve:
            return T::ChStory;
        case GameMode::AsyncPvpAttack:
            return T::Collosseum;
        case GameMode::InfinityTower:
            return T::InfinityTower;
        case GameMode::GuildRaid:
            return T::GuildRaid;
        case GameMode::MayHemArena:
            return T::MayhemArena;
        case GameMode::WorldRaid:
            return T::WorldRaid;
        default:
            // Modes without a drop type get None, for which the collection rewards add nothing.
            return T::None;
    }
}

void UICommon::SetReward(engine::ui::UIGrid* grid, int32_t rewardGroupId, bool isGetReward, bool isName,
                         bool isScrollView) {
    if (!grid) return;
    Util::UI::DestoryChildren(grid->transform());
    std::vector<engine::Ref<engine::GameObject>> made;
    for (const ItemRow& row : Group(rewardGroupId)) {
        // A row that yields no icon is left out of the list, so made holds only icons that exist.
        if (engine::GameObject* icon = MakeIcon(grid->transform(), InfoOf(row, rewardGroupId), isName))
            made.emplace_back(icon);
    }
    // The layout is done once, after the last icon is in, and before the greying.
    grid->Reposition();
    if (isGetReward)
        for (const auto& icon : made) SetGray(icon.get(), isScrollView);
}

// This form is for a plain parent without a grid, so nothing is repositioned here. The check mark
// needs both flags: getCheckMark has no effect on a reward that is not yet received.
void UICommon::SetReward(engine::Transform* tr, int32_t rewardGroupId, bool isGetReward, bool getCheckMark,
                         bool isScrollView) {
    if (!tr) return;
    Util::UI::DestoryChildren(tr);
    const CommonNeighbours& n = neighbours();
    for (const ItemRow& row : Group(rewardGroupId)) {
        engine::GameObject* icon = MakeIcon(tr, InfoOf(row, rewardGroupId), false);
        if (!icon || !isGetReward) continue;
        SetGray(icon, isScrollView);
        if (!getCheckMark) continue;
        if (n.showEventCheck)
            n.showEventCheck(icon);
        else if (auto* item = icon->GetComponent<UIListItem_Item>())
            item->ShowEventCheck();
    }
}

void UICommon::SetReward(engine::ui::UISprite* sprIcon, engine::ui::UILabel* amount, int32_t rewardGroupId) {
    const std::vector<ItemRow> rows = Group(rewardGroupId);
    // An empty group leaves sprite and label as they were. Of a larger group only the first row is
    // shown.
    if (rows.empty()) return;
    const ItemRow& first = rows.front();
    const CommonNeighbours& n = neighbours();
    if (sprIcon && n.getItemSprite)
        sprIcon->set_spriteName(n.getItemSprite(first.ItemType, first.ItemID, first.Amount));
    if (amount) amount->set_text(std::to_string(first.Amount));
}

void UICommon::AddRewards(engine::ui::UIGrid* grid, const std::vector<ItemInfoPtr>& items, bool isGetReward,
                          bool isScrollView) {
    if (!grid) return;
    std::vector<engine::Ref<engine::GameObject>> made;
    for (const ItemInfoPtr& info : items) {
        // A null entry passes this test on purpose of the order: it must not be dereferenced, and
        // MakeIcon then returns no icon for it.
        if (info && !base::EnumIsDefined(info->ItemType)) {
            Debug::LogError("[UICommon] unknown item type " +
                            std::to_string(static_cast<int32_t>(info->ItemType)));
            continue;
        }
        if (engine::GameObject* icon = MakeIcon(grid->transform(), info, false)) made.emplace_back(icon);
    }
    grid->Reposition();
    if (isGetReward)
        for (const auto& icon : made) SetGray(icon.get(), isScrollView);
}

void UICommon::AddCollectionRewards(engine::ui::UIGrid* grid, GameMode mode, bool isStoryNormalMode,
                                    bool isGetReward, bool isScrollView) {
    const EUtil::EventDropBattleType type = DropType(mode, isStoryNormalMode);
    // Hot-time rewards come first because their bonuses are worked out from the icons already in
    // the grid; collection icons added earlier would be counted too. Since each step puts its
    // icons in front, the collection rewards end up leading the row.
    AddHotTimeRewards(grid, type, isGetReward, isScrollView);
    AddCollectionRewards(grid, type, isGetReward, isScrollView);
}

// Expects the base rewards to be in the grid already. An event can add two things: a percentage
// bonus on a matching item that is shown, and a reward group of its own.
void UICommon::AddHotTimeRewards(engine::ui::UIGrid* grid, EUtil::EventDropBattleType type, bool isGetReward,
                                 bool isScrollView) {
    if (!grid) return;
    const std::optional<int32_t> eventId = HotTimeActive(type);
    if (!eventId) return;
    const std::optional<HotTimeRow> row = HotTimeRowOf(*eventId);
    if (!row) {
        Debug::LogError("[UICommon] no hot-time row for event " + std::to_string(*eventId));
        return;
    }
    if (row->AddRate >= 1.0f) {
        // The bonuses are gathered first and turned into icons after the walk. An icon made inside
        // the loop would go to the front and shift the children, so the same item would come up
        // again, and the bonus itself would match as well.
        std::vector<ItemInfoPtr> bonuses;
        engine::Transform* t = grid->transform();
        for (int32_t i = 0; i < t->childCount(); ++i) {
            ItemInfoPtr shown = UICommon::IconInfo(t->GetChild(i)->gameObject());
            if (!shown || shown->ItemType != row->ItemType || shown->ItemID != row->ItemId) continue;
            auto bonus = std::make_shared<qoDB::ItemInfo>();
            bonus->ItemType = row->ItemType;
            bonus->ItemID = row->ItemId;
            // AddRate is a percentage of the amount shown: a rate of 50 on 30 pieces gives 0.5 ×
            // 30 = 15 extra. Rates below 1 never get here.
            bonus->FreeAmount = base::CastToInt32(row->AddRate / 100.0f * static_cast<float>(shown->Count()));
            bonus->IsHotTime = true;
            bonuses.push_back(std::move(bonus));
        }
        for (const ItemInfoPtr& bonus : bonuses) ToFront(MakeIcon(t, bonus, false));
    }
    // A negative id means the event has no group of its own; 0 is still looked up.
    if (row->RewardGroupId >= 0) {
        for (const ItemRow& item : Group(row->RewardGroupId)) {
            ItemInfoPtr info = InfoOf(item, row->RewardGroupId);
            // The check is needed here, before MakeIcon, because the flag is written into the info
            // first.
            if (!info) continue;
            info->IsHotTime = true;
            engine::GameObject* icon = MakeIcon(grid->transform(), info, false);
            ToFront(icon);
            if (isGetReward) SetGray(icon, isScrollView);
        }
    }
    grid->Reposition();
}

void UICommon::AddCollectionRewards(engine::ui::UIGrid* grid, EUtil::EventDropBattleType type,
                                    bool isGetReward, bool isScrollView) {
    if (!grid || type == EUtil::EventDropBattleType::None) return;
    const std::optional<std::vector<int32_t>> groups = CollectEventDropGroups(type);
    if (!groups) return;
    // Groups and their rows are each put in front in turn, so groups with rows 1, 2 and then 3
    // show as 3, 2, 1.
    for (int32_t groupId : *groups) {
        for (const ItemRow& row : Group(groupId)) {
            engine::GameObject* icon = MakeIcon(grid->transform(), InfoOf(row, groupId), false);
            ToFront(icon);
            if (isGetReward) SetGray(icon, isScrollView);
        }
    }
    // Changing the sibling order does not move the icons by itself; the grid has to lay them out
    // again.
    grid->Reposition();
}

TOV_HOOK_STRUCT("UICommon::Neighbours", UICommon::neighbours(),
                itemGroup, hotTimeActive, hotTimeRow, collectEventDropRewardID, getItemSprite,
                makeIcon, iconInfo, setGray, showEventCheck);
