#include "screens/pve/PveUi.h"

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"

namespace PveUi {

void MessageBox(std::string_view key) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, qoLocalization::Get(key),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

std::vector<ItemData> RewardGroup(int32_t rewardGroupId) {
    return ItemDataBase::I().GetItemData(rewardGroupId);
}

void FillRewards(engine::GameObject* grid, const std::vector<ItemData>& items, bool received) {
    if (!grid) return;
    AdventureUi::ClearChildren(grid);
    int index = 0;
    for (const ItemData& item : items) {
        std::string text = std::to_string(static_cast<int32_t>(item.ItemType)) + ":" + std::to_string(item.ItemID) +
                           " x" + std::to_string(item.Amount);
        if (received) text += " (received)";
        engine::ui::Build::Label(grid, "Reward_" + std::to_string(index++), text, 18);
    }
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

void PlaceAt(engine::GameObject* marker, engine::GameObject* target) {
    if (!marker || !target) return;
    marker->transform()->SetParent(target->transform(), false);
    marker->transform()->set_localPosition(engine::Vector3(0, 0, 0));
}

}  // namespace PveUi
