// What other screens open of the equipment screens, declared without the screens' own headers: the
// lobby and the screens below it call these without including the equipment screens (whose sources
// include the screens they open), so no circle of includes runs through the folders. Each is
// defined in the opened screen's own source.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"

class ItemUIComponent;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace qoDB {
class EquipmentItem;
class ItemInfo;
}  // namespace qoDB

// The equipment workshop on a tab (UIEquipment::Open): 0 reinforce, 1 elevate, 2 break, 3 smelt,
// 4 compose; any other opens on reinforce.
void OpenEquipmentTab(int32_t tab);
// An equipment item's simple detail (UIItemInfoPopup_Simple::Open).
void OpenItemInfoSimple(std::shared_ptr<qoDB::EquipmentItem> item, bool isShare);
// An item's detail block (ItemUIComponent::Build) under the parent, held in the reference: its
// transform; and the block filled for an item.
engine::Transform* BuildItemDetailBlock(engine::Ref<ItemUIComponent>& into, engine::GameObject& parent,
                                        const std::string& name);
void InitItemDetailBlock(const engine::Ref<ItemUIComponent>& block, std::shared_ptr<qoDB::ItemInfo> item);
