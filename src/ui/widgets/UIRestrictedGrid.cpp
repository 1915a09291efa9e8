/*
 * Works out one cell size along the grid's arrangement and has the grid lay out with it.
 */
#include "ui/widgets/UIRestrictedGrid.h"

#include "engine/GameObject.h"

void UIRestrictedGrid::Reposition() {
    engine::ui::UIGrid* grid = uiGrid.get();
    if (!grid) return;
    const bool horizontal = grid->arrangement == engine::ui::UIGrid::Arrangement::Horizontal;
    const float natural = horizontal ? _widthSize : _heightSize;
    const int32_t n = _numComponent;
    // With a limit of 300 and a natural size of 100, three cells keep 100 and four get 75.
    const float cell =
        n > 0 && limitSize < natural * static_cast<float>(n) ? limitSize / static_cast<float>(n) : natural;
    grid->cellWidth = horizontal ? cell : 0.0f;
    grid->cellHeight = horizontal ? 0.0f : cell;
    // A coroutine needs an active object, hence the direct call otherwise.
    if (gameObject()->activeInHierarchy())
        StartCoroutine(RepositionLater());
    else
        grid->Reposition();
}

engine::Routine UIRestrictedGrid::RepositionLater() {
    co_await engine::WaitForSeconds{1.0};
    if (engine::ui::UIGrid* grid = uiGrid.get()) grid->Reposition();
}
