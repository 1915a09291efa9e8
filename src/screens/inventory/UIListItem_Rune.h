// A rune's row: its picture, grade marker and enchant level ("+N" from 1 on).
//
// Main thread only.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "state/ItemInfo.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UITexture;
class UIButton;
}  // namespace ui
}  // namespace engine

class UIListItem_Rune : public engine::MonoBehaviour {
public:
    engine::ui::UITexture* texture_Rune = nullptr;
    engine::ui::UILabel* label_Rune_Stat = nullptr;
    std::vector<engine::GameObject*> grade;  // one marker per grade, from grade 1
    engine::GameObject* equip = nullptr;
    engine::GameObject* lack = nullptr;
    engine::GameObject* buyComplete = nullptr;
    engine::ui::UIButton* btn_Rune = nullptr;
    qoDB::Rune runeInfo;

    // A row with its parts under parent, five grade markers.
    static UIListItem_Rune* Build(engine::GameObject* parent, const std::string& objectName);
    void SetRuneInfo(const qoDB::Rune& info);

    engine::Component* CloneTo(engine::GameObject& target) const override;
};
