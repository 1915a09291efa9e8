#include "screens/pve/PveUi.h"

#include "core/Managers.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "state/ItemInfo.h"
#include "ui/widgets/UIListItem_Item.h"

namespace PveUi {

void MessageBox(std::string_view key) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, qoLocalization::Get(key),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

std::string EnemyName(int32_t unitId) {
    if (MonsterDataBase::HasInstance())
        if (const auto monster = MonsterDataBase::I().GetAIUnitStatData(unitId)) return qoLocalization::Get(monster->UnitData.NameID);
    const auto meta = UnitDataBase::GetUnitMetaData(unitId);
    return meta ? qoLocalization::Get(meta->NameID) : std::string();
}

std::vector<ItemData> RewardGroup(int32_t rewardGroupId) {
    return ItemDataBase::I().GetItemData(rewardGroupId);
}

void FillRewards(engine::GameObject* grid, const std::vector<ItemData>& items, bool received) {
    if (!grid) return;
    AdventureUi::ClearChildren(grid);
    int index = 0;
    for (const ItemData& item : items) {
        auto info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = item.ItemType;
        info->ItemID = item.ItemID;
        info->FreeAmount = item.Amount;
        UIListItem_Item* icon = UIListItem_Item::Make(grid->transform(), std::move(info), false,
                                                      "Reward_" + std::to_string(index++));
        if (received) icon->SetGray();
    }
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

void PlaceAt(engine::GameObject* marker, engine::GameObject* target) {
    if (!marker || !target) return;
    marker->transform()->SetParent(target->transform(), false);
    marker->transform()->set_localPosition(engine::Vector3(0, 0, 0));
}

}  // namespace PveUi
