/*
 * Builds and fills widgets for the PvE screens: message boxes, enemy names, the boss model, reward
 * grids and markers. The functions work on the objects handed to them and keep no state here; the
 * longer FillRewards builds on the shorter one, which empties the grid first.
 */
#include "screens/pve/PveUi.h"

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/UnitModels.h"

namespace PveUi {

void MessageBox(std::string_view key) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, qoLocalization::Get(key),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

std::string EnemyName(int32_t unitId) {
    // A unit row is tried when the monster table is not loaded or has no row for the id, so an id
    // present in both takes the monster's name.
    if (MonsterDataBase::HasInstance())
        if (const auto monster = MonsterDataBase::I().GetAIUnitStatData(unitId)) return qoLocalization::Get(monster->UnitData.NameID);
    const auto meta = UnitDataBase::GetUnitMetaData(unitId);
    return meta ? qoLocalization::Get(meta->NameID) : std::string();
}

void SetBossMesh(engine::GameObject* pos, engine::Ref<engine::GameObject>& objMesh, int32_t monsterId) {
    // Both the children of pos and the held model are removed, as the held one may hang under
    // another parent. The reference is cleared before the row lookup, so the early returns leave
    // objMesh empty.
    if (pos) Util::UI::DestoryChildren(pos->transform());
    if (engine::GameObject* old = objMesh.get()) engine::Object::Destroy(old);
    objMesh.reset();
    const auto row = UnitFormulas::GetMonsterUnitModel(monsterId);
    if (!row) return;
    engine::GameObject* mesh = UnitModels::GetSkeletonMesh_(row->StoryID, pos, true, false, false, false, false, false, -1);
    if (!mesh) return;
    objMesh = mesh;
    CFunc::ChangeLayerAllChild(mesh, 5, false, true);
    UIFigureView::Show(mesh, 200.0f);
    const engine::Vector3 at = mesh->transform()->localPosition();
    // Only the depth is set to 0; x and y stay as they were read.
    mesh->transform()->set_localPosition({at.x, at.y, 0});
    // The boss stands in the tower's red light.
    for (engine::Renderer* r : mesh->GetComponentsInChildren<engine::Renderer>(true)) {
        if (!r) continue;
        r->sortingOrder = 32;
        r->sortingLayerName = "UIPartice";
        if (engine::MaterialPtr m = r->material()) m->SetVector("_Color", {1, 0.76f, 0.76f, 1});
    }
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
    // The grid is laid out once, after the last row is in.
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

void FillRewards(engine::GameObject* grid, const std::vector<ItemData>& items, bool received,
                 EUtil::EventDropBattleType extras, bool extrasReceived) {
    FillRewards(grid, items, received);
    auto* g = grid ? grid->GetComponent<engine::ui::UIGrid>() : nullptr;
    // The item rows are in place by now, and an object without a UIGrid keeps just those.
    if (!g) return;
    UICommon::AddHotTimeRewards(g, extras, extrasReceived, false);
    UICommon::AddCollectionRewards(g, extras, extrasReceived, false);
}

void PlaceAt(engine::GameObject* marker, engine::GameObject* target) {
    if (!marker || !target) return;
    // The parent changes without keeping the world position, so the marker follows the target's
    // scale and rotation; the next step moves it to the origin.
    marker->transform()->SetParent(target->transform(), false);
    marker->transform()->set_localPosition(engine::Vector3(0, 0, 0));
}

}  // namespace PveUi
