// What a reward icon shows, as one line for the tests of the lists that hold icons: the item's
// name (its kind and id when the tables name none), "x" and the count label, then the marks
// that are on ("hot time", "event", "received" for a greyed icon).
#pragma once

#include <string>

#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "state/ItemInfo.h"
#include "ui/widgets/UIListItem_Item.h"

inline std::string RewardIconText(const engine::GameObject* icon) {
    const UIListItem_Item* item = icon ? icon->GetComponent<UIListItem_Item>() : nullptr;
    if (!item || !item->Data()) return "?";
    const auto& info = *item->Data();
    std::string text = qoLocalization::GetItemName(info.ItemType, info.ItemID);
    if (text.empty()) text = std::to_string(static_cast<int32_t>(info.ItemType)) + ":" + std::to_string(info.ItemID);
    const std::string count = item->CountText();
    if (!count.empty()) text += " x" + count;
    if (item->obj_HotTime && item->obj_HotTime->activeSelf()) text += " (hot time)";
    if (item->EventInfo && item->EventInfo->activeSelf()) text += " (event)";
    const auto* picture = item->isSkillCh ? item->tex_IconSkillCh : item->texture_Icon;
    if (picture && picture->color() == engine::Color(0.5f, 0.5f, 0.5f, 1.0f)) text += " (received)";
    return text;
}
