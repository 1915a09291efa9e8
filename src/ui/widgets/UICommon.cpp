#include "ui/widgets/UICommon.h"

#include "base/CSharpMath.h"
#include "base/EnumNames.h"
#include "core/HookRegistry.h"
#include "core/enums/ContentEnums.h"
#include "core/enums/ItemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "state/EquipmentItem.h"
#include "ui/framework/UI.h"

namespace {

using Hooks = UICommon::Neighbours;
using ItemInfoPtr = std::shared_ptr<qoDB::ItemInfo>;

std::vector<UICommon::ItemRow> Group(int32_t rewardGroupId) {
    const Hooks& n = UICommon::neighbours();
    return n.itemGroup ? n.itemGroup(rewardGroupId) : std::vector<UICommon::ItemRow>{};
}

// The icon's info of a row, or none (logged) for an item kind the game does not know.
ItemInfoPtr InfoOf(const UICommon::ItemRow& row, int32_t rewardGroupId) {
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
    if (row.ItemType == EUtil::ItemType::EquipItem) {
        info->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
        info->EquipmentItem->EquipmentID = row.ItemID;
        info->EquipmentItem->ID = row.ID;
    }
    return info;
}

engine::GameObject* MakeIcon(engine::Transform* parent, ItemInfoPtr info, bool isName) {
    const Hooks& n = UICommon::neighbours();
    if (!parent || !info || !n.makeIcon) return nullptr;
    return n.makeIcon(parent, std::move(info), isName);
}

void Gray(engine::GameObject* icon, bool isScrollView) {
    const Hooks& n = UICommon::neighbours();
    if (icon && n.setGray) n.setGray(icon, isScrollView);
}

void ToFront(engine::GameObject* icon) {
    if (icon) icon->transform()->SetAsFirstSibling();
}

}  // namespace

UICommon::Neighbours& UICommon::neighbours() {
    static Neighbours n;
    return n;
}

EUtil::EventDropBattleType UICommon::DropType(GameMode mode, bool isStoryNormalMode) {
    using T = EUtil::EventDropBattleType;
    switch (mode) {
        case GameMode::StoryPvE:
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
            return T::None;
    }
}

void UICommon::SetReward(engine::ui::UIGrid* grid, int32_t rewardGroupId, bool isGetReward, bool isName,
                         bool isScrollView) {
    if (!grid) return;
    Util::UI::DestoryChildren(grid->transform());
    std::vector<engine::Ref<engine::GameObject>> made;
    for (const ItemRow& row : Group(rewardGroupId)) {
        if (engine::GameObject* icon = MakeIcon(grid->transform(), InfoOf(row, rewardGroupId), isName))
            made.emplace_back(icon);
    }
    grid->Reposition();
    if (isGetReward)
        for (const auto& icon : made) Gray(icon.get(), isScrollView);
}

void UICommon::SetReward(engine::Transform* tr, int32_t rewardGroupId, bool isGetReward, bool getCheckMark,
                         bool isScrollView) {
    if (!tr) return;
    Util::UI::DestoryChildren(tr);
    const Hooks& n = neighbours();
    for (const ItemRow& row : Group(rewardGroupId)) {
        engine::GameObject* icon = MakeIcon(tr, InfoOf(row, rewardGroupId), false);
        if (!icon || !isGetReward) continue;
        Gray(icon, isScrollView);
        if (getCheckMark && n.showEventCheck) n.showEventCheck(icon);
    }
}

void UICommon::SetReward(engine::ui::UISprite* sprIcon, engine::ui::UILabel* amount, int32_t rewardGroupId) {
    const std::vector<ItemRow> rows = Group(rewardGroupId);
    if (rows.empty()) return;
    const ItemRow& first = rows.front();
    const Hooks& n = neighbours();
    if (sprIcon && n.getItemSprite)
        sprIcon->set_spriteName(n.getItemSprite(first.ItemType, first.ItemID, first.Amount));
    if (amount) amount->set_text(std::to_string(first.Amount));
}

void UICommon::AddRewards(engine::ui::UIGrid* grid, const std::vector<ItemInfoPtr>& items, bool isGetReward,
                          bool isScrollView) {
    if (!grid) return;
    std::vector<engine::Ref<engine::GameObject>> made;
    for (const ItemInfoPtr& info : items) {
        if (info && !base::EnumIsDefined(info->ItemType)) {
            Debug::LogError("[UICommon] unknown item type " +
                            std::to_string(static_cast<int32_t>(info->ItemType)));
            continue;
        }
        if (engine::GameObject* icon = MakeIcon(grid->transform(), info, false)) made.emplace_back(icon);
    }
    grid->Reposition();
    if (isGetReward)
        for (const auto& icon : made) Gray(icon.get(), isScrollView);
}

void UICommon::AddCollectionRewards(engine::ui::UIGrid* grid, GameMode mode, bool isStoryNormalMode,
                                    bool isGetReward, bool isScrollView) {
    const EUtil::EventDropBattleType type = DropType(mode, isStoryNormalMode);
    AddHotTimeRewards(grid, type, isGetReward, isScrollView);
    AddCollectionRewards(grid, type, isGetReward, isScrollView);
}

void UICommon::AddHotTimeRewards(engine::ui::UIGrid* grid, EUtil::EventDropBattleType type, bool isGetReward,
                                 bool isScrollView) {
    if (!grid) return;
    const Hooks& n = neighbours();
    const std::optional<int32_t> eventId = n.hotTimeActive ? n.hotTimeActive(type) : std::nullopt;
    if (!eventId) return;
    const std::optional<HotTimeRow> row = n.hotTimeRow ? n.hotTimeRow(*eventId) : std::nullopt;
    if (!row) {
        Debug::LogError("[UICommon] no hot-time row for event " + std::to_string(*eventId));
        return;
    }
    if (row->AddRate >= 1.0f) {
        std::vector<ItemInfoPtr> bonuses;
        engine::Transform* t = grid->transform();
        for (int32_t i = 0; i < t->childCount(); ++i) {
            ItemInfoPtr shown = n.iconInfo ? n.iconInfo(t->GetChild(i)->gameObject()) : nullptr;
            if (!shown || shown->ItemType != row->ItemType || shown->ItemID != row->ItemId) continue;
            auto bonus = std::make_shared<qoDB::ItemInfo>();
            bonus->ItemType = row->ItemType;
            bonus->ItemID = row->ItemId;
            bonus->FreeAmount = base::CastToInt32(row->AddRate / 100.0f * static_cast<float>(shown->Count()));
            bonus->IsHotTime = true;
            bonuses.push_back(std::move(bonus));
        }
        for (const ItemInfoPtr& bonus : bonuses) ToFront(MakeIcon(t, bonus, false));
    }
    if (row->RewardGroupId >= 0) {
        for (const ItemRow& item : Group(row->RewardGroupId)) {
            ItemInfoPtr info = InfoOf(item, row->RewardGroupId);
            if (!info) continue;
            info->IsHotTime = true;
            engine::GameObject* icon = MakeIcon(grid->transform(), info, false);
            ToFront(icon);
            if (isGetReward) Gray(icon, isScrollView);
        }
    }
    grid->Reposition();
}

void UICommon::AddCollectionRewards(engine::ui::UIGrid* grid, EUtil::EventDropBattleType type,
                                    bool isGetReward, bool isScrollView) {
    if (!grid || type == EUtil::EventDropBattleType::None) return;
    const Hooks& n = neighbours();
    const std::optional<std::vector<int32_t>> groups =
        n.collectEventDropRewardID ? n.collectEventDropRewardID(type) : std::nullopt;
    if (!groups) return;
    for (int32_t groupId : *groups) {
        for (const ItemRow& row : Group(groupId)) {
            engine::GameObject* icon = MakeIcon(grid->transform(), InfoOf(row, groupId), false);
            ToFront(icon);
            if (isGetReward) Gray(icon, isScrollView);
        }
    }
    grid->Reposition();
}

TOV_HOOK_STRUCT("UICommon::Neighbours", UICommon::neighbours(),
                itemGroup, hotTimeActive, hotTimeRow, collectEventDropRewardID, getItemSprite,
                makeIcon, iconInfo, setGray, showEventCheck);
