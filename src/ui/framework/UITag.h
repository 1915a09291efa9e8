// The UI root's unit tag node: its lists of the floating battle unit icons and of the unit cards
// of the canvas. Main thread only.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class UITag : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UITag>(*this);
    }

    std::vector<engine::Ref<engine::GameObject>> TagList;
    std::vector<engine::Ref<engine::GameObject>> CardList;
};
