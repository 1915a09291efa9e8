/*
 * Turns each row's distance from the panel's centre into a closeness of at most 1, which sets both
 * its scale and its draw depth every frame. InitData gathers the rows and their resting scales
 * into two lists matched by index, and LateUpdate reads them until Delete empties them. Rows added
 * later are not seen until InitData runs again. UIScaleCenterSample follows the same path with
 * sprite depths and gathers its rows once, in Start.
 */
#include "ui/widgets/UIScaleOnCenter.h"

#include <cmath>

#include "base/CSharpMath.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "ui/widgets/UIScrollView2.h"

namespace {

void SetPanelDepth(engine::GameObject* go, int32_t depth) {
    if (!go) return;
    if (auto* p = go->GetComponent<engine::ui::UIPanel>()) p->set_depth(depth);
}

engine::GameObject* DepthHigh(engine::Transform* row) {
    engine::Transform* t = row ? row->Find("Depth_High") : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void UIScaleOnCenter::Start() {
    InitData();
}

// Needs a scroll view above and a grid or UIScrollView2 on this object; without them the component
// removes itself.
void UIScaleOnCenter::InitData() {
    if (!mDrag) mDrag = GetComponentInParent<engine::ui::UIScrollView>();
    if (!mDrag) {
        Debug::LogWarning("UIScaleOnCenter requires UIScrollView on a parent object in order to work", this);
        Destroy(this);
        return;
    }
    grid = GetComponent<engine::ui::UIGrid>();
    mDrag2 = GetComponent<UIScrollView2>();
    if (!grid && !mDrag2) {
        Debug::LogWarning("UIScaleOnCenter requires UIGrid object in order to work", this);
        Destroy(this);
        return;
    }
    const auto involved = static_cast<float>(childsInvolved);
    if (grid) {
        scrollViewIsHorizontal = grid->arrangement == engine::ui::UIGrid::Arrangement::Horizontal;
        // Distance at which the effect ends: a cell of 200 with two involved gives 400.
        maxOffset = (scrollViewIsHorizontal ? grid->cellWidth : grid->cellHeight) * involved;
    } else {
        scrollViewIsHorizontal = mDrag2->movement == engine::ui::UIScrollView::Movement::Horizontal;
        maxOffset = (scrollViewIsHorizontal ? mDrag2->cellWidth : mDrag2->cellHeight) * involved;
    }
    items.clear();
    startingScale.clear();
    for (int32_t i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        // A child without a mark still adds an empty entry, so both lists keep the same indices.
        // The mark must sit directly under the child, because LateUpdate applies this child's
        // scale to the mark's parent.
        items.emplace_back(child->gameObject()->GetComponentInChildren<UIScaleOnCenterCom>());
        // This becomes the resting scale, so rows should have their natural size here.
        startingScale.push_back(child->localScale());
    }
    deleted_ = false;
}

void UIScaleOnCenter::Delete() {
    items.clear();
    startingScale.clear();
    deleted_ = true;
}

void UIScaleOnCenter::LateUpdate() {
    if (deleted_ || !mDrag || (!grid && !mDrag2)) return;
    engine::ui::UIPanel* panel = mDrag->panel();
    if (!panel) return;
    const engine::Vector3 panelPos = panel->transform()->localPosition();
    for (size_t i = 0; i < items.size() && i < startingScale.size(); ++i) {
        UIScaleOnCenterCom* item = items[i].get();
        if (!item) continue;
        engine::Transform* row = item->transform()->parent();
        if (!row) continue;
        engine::Transform* above = row->parent();
        // A row held under this root is drawn above the others, whose depths end at 713, and keeps
        // the scale it had.
        if (above && above->gameObject()->name() == "DragAndDropRoot") {
            SetPanelDepth(item->gameObject(), 800);
            SetPanelDepth(DepthHigh(row), 801);
            continue;
        }
        const engine::Vector3 local = row->localPosition();
        // The panel carries its rows, so the sum is the row's offset from the centre: a panel at
        // -400 and a row at 400 give 0.
        const float v = (scrollViewIsHorizontal ? panelPos.x : panelPos.y) + static_cast<float>(PlusWidth) +
                        (scrollViewIsHorizontal ? local.x : local.y);
        // With maxOffset 400, a row 80 away gets 0.8, depth 710 and 0.8 of the increase; at the
        // centre the depth is 712, and from 400 on it drops to 600.
        const float c = 1.0f - std::fabs(v) / maxOffset;
        if (c > 0.0f) {
            const int32_t depth = base::RoundToInt(c * 10.0f) + 702;
            SetPanelDepth(item->gameObject(), depth);
            // One higher, so that the Depth_High part draws over its own row.
            SetPanelDepth(DepthHigh(row), depth + 1);
            row->set_localScale(startingScale[i] + scaleIncreaseBy * c);
        } else {
            SetPanelDepth(item->gameObject(), 600);
            SetPanelDepth(DepthHigh(row), 601);
            row->set_localScale(startingScale[i]);
        }
    }
}

void UIScaleCenterSample::Start() {
    if (!mDrag) mDrag = GetComponentInParent<engine::ui::UIScrollView>();
    if (!mDrag) {
        Debug::LogWarning("UIScaleCenterSample requires UIScrollView on a parent object in order to work",
                          this);
        Destroy(this);
        return;
    }
    auto* grid = GetComponent<engine::ui::UIGrid>();
    if (!grid) {
        Debug::LogWarning("UIScaleCenterSample requires UIGrid object in order to work", this);
        Destroy(this);
        return;
    }
    scrollViewIsHorizontal = grid->arrangement == engine::ui::UIGrid::Arrangement::Horizontal;
    maxOffset =
        (scrollViewIsHorizontal ? grid->cellWidth : grid->cellHeight) * static_cast<float>(childsInvolved);
    for (int32_t i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        items.emplace_back(child->gameObject()->GetComponentInChildren<engine::ui::UISprite>());
        startingScale.push_back(child->localScale());
    }
    ready_ = true;
}

void UIScaleCenterSample::LateUpdate() {
    // ready_ stays false when Start gave up, so a component waiting to be destroyed does nothing.
    if (!ready_ || !mDrag || !mDrag->panel()) return;
    const engine::Vector3 panelPos = mDrag->panel()->transform()->localPosition();
    for (size_t i = 0; i < items.size() && i < startingScale.size(); ++i) {
        engine::ui::UISprite* sprite = items[i].get();
        if (!sprite) continue;
        engine::Transform* parent = sprite->transform()->parent();
        if (!parent) continue;
        // The horizontal offset has a fixed shift of 125 where UIScaleOnCenter adds PlusWidth.
        const float v = scrollViewIsHorizontal ? panelPos.x + 125.0f + parent->localPosition().x
                                               : panelPos.y + parent->localPosition().y;
        const float c = 1.0f - std::fabs(v) / maxOffset;
        if (c > 0.0f) {
            // Depth runs from 0 to 10 and is set on the sprite itself, not on a panel.
            sprite->set_depth(base::RoundToInt(c * 10.0f));
            parent->set_localScale(startingScale[i] + scaleIncreaseBy * c);
        } else {
            sprite->set_depth(0);
            parent->set_localScale(startingScale[i]);
        }
    }
}
