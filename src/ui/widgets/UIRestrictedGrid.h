// Shrinks a grid's cells so that a number of them fits a length limit: each cell keeps its
// natural size until the cells would overflow the limit, then they share the limit evenly.
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"

class UIRestrictedGrid : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIRestrictedGrid>(*this);
    }
    engine::Ref<engine::ui::UIGrid> uiGrid;
    float limitSize = 0.0f;
    float _widthSize = 0.0f;
    float _heightSize = 0.0f;
    int32_t _numComponent = 0;
    int32_t testInput = 0;

    void SetSize(float widthSize, float heightSize) {
        _widthSize = widthSize;
        _heightSize = heightSize;
    }
    void SetCount(int32_t count) { _numComponent = count; }
    // Sets the cell size; the grid lays its children out one second (game time) later while
    // active, at once otherwise.
    void Reposition();

private:
    engine::Routine RepositionLater();
};
