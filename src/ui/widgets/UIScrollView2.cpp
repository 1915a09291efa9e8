/*
 * Shows a long list with a limited window of row objects that are reused while scrolling. Init
 * measures the whole list with two hidden template copies, builds the rows and lets the callback
 * fill each one for its index. When the content moves, UpdateCurrentPosition carries a line of
 * rows to the other end, renumbers and refills the window, and places the rows by index. The items
 * vector owns the nodes in index order, and the weak Prev and Next links must be kept in step with
 * it. UIDraggablePanel2 uses the same parts with a window sized from the visible cells.
 */
#include "ui/widgets/UIScrollView2.h"

#include <algorithm>
#include <string>

#include "base/CSharpMath.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"

namespace {

// Mathf.Clamp: the lower bound is tested first, so an upper bound below it wins.
int32_t ClampInt(int32_t v, int32_t lo, int32_t hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

// The row's component gets its back link only when the index changes, so Target must be set first.
// The link is weak and needs the node to be held by a shared_ptr.
void UIListItem::SetIndex(int32_t index) {
    if (index == Index) return;
    Index = index;
    if (engine::GameObject* go = Target.get()) {
        if (auto* back = go->GetComponent<cUIScrollListBase>()) back->ListItem = weak_from_this();
    }
}

// Copies the settings and the template but no rows, callback or measuring copies, so a clone's
// items list is empty until Init runs on it.
UIScrollView2::UIScrollView2(const UIScrollView2& other)
    : engine::ui::UIScrollView(other),
      cellWidth(other.cellWidth),
      cellHeight(other.cellHeight),
      firstHeight(other.firstHeight),
      firstWidth(other.firstWidth),
      lineCount(other.lineCount),
      MaxCount(other.MaxCount),
      listItemScale(other.listItemScale),
      TemplateObject(other.TemplateObject),
      MakePlus(other.MakePlus) {}

// ---- geometry -----------------------------------------------------------------------------------------

engine::Vector4 UIScrollView2::clip() const {
    engine::ui::UIPanel* p = panel();
    // Rows are placed in the content's own space, which the clip offset does not move.
    return p ? p->baseClipRegion : engine::Vector4{};
}

float UIScrollView2::clipSoftnessY() const {
    engine::ui::UIPanel* p = panel();
    return p ? p->clipSoftness.y : 0.0f;
}

engine::Vector2 UIScrollView2::CellOrigin() const {
    engine::Vector4 c = clip();
    // Centre of the top left cell: a clip of 600 by 800 around 0,0 with cells of 200 by 100 gives
    // -200, 350. Softness lifts it by half its value.
    return {c.x - (c.z - cellWidth) / 2.0f, c.y + (c.w - cellHeight + clipSoftnessY()) / 2.0f};
}

// Across the scroll direction lineCount fixes the number of cells. Along it a partly visible cell
// counts as a whole one: a clip width of 500 with cells of 200 gives 3.
int32_t UIScrollView2::maxCol() const {
    if (vertical()) return lineCount;
    return cellWidth > 0.0f ? base::CeilToInt(clip().z / cellWidth) : 0;
}

int32_t UIScrollView2::maxRow() const {
    if (vertical()) return cellHeight > 0.0f ? base::CeilToInt(clip().w / cellHeight) : 0;
    return lineCount;
}

// ---- building -----------------------------------------------------------------------------------------

void UIScrollView2::ApplyItemScale(engine::GameObject* go) const {
    if (!go || listItemScale == engine::Vector3::one()) return;
    // The collider is resized by the x factor on every axis, because the row's own scale stays as
    // it is and only tagged objects below it are scaled.
    if (auto* box = go->GetComponent<engine::BoxCollider>()) box->size = box->size * listItemScale.x;
    for (int32_t i = 0; i < go->transform()->childCount(); ++i) {
        engine::GameObject* child = go->transform()->GetChild(i)->gameObject();
        for (UIScaleTag* tagged : child->GetComponentsInChildren<UIScaleTag>(true))
            tagged->transform()->set_localScale(listItemScale);
    }
}

void UIScrollView2::Callback(UIListItem* item, int32_t index) {
    if (callbackMethod) callbackMethod(item, index);
}

void UIScrollView2::Link(const UIListItemPtr& prev, const UIListItemPtr& next) {
    if (prev) prev->Next = next;
    if (next) next->Prev = prev;
}

// Joins the neighbours and clears the node's own links; taking it out of items is left to the
// caller.
void UIScrollView2::Unlink(const UIListItemPtr& node) {
    UIListItemPtr prev = node->Prev.lock();
    UIListItemPtr next = node->Next.lock();
    if (prev) prev->Next = next;
    if (next) next->Prev = prev;
    node->Prev.reset();
    node->Next.reset();
}

void UIScrollView2::Init(int32_t count, ChangeIndexDelegate callback, engine::GameObject* templateObject) {
    // The geometry below reads the panel's clip, so the panel has to be there first.
    if (!panel()) Awake();
    TemplateObject = templateObject;
    callbackMethod = std::move(callback);
    itemCount = count;
    // MakePlus reserves room for one extra cell at the end; no row is built for it here.
    SetTemplate(MakePlus ? count + 1 : count);
    RemoveAll();
    // Twice the visible cells, 48 for 3 columns and 8 rows; RemoveItem reuses no row while
    // itemCount is below it.
    minShowCount = maxCol() * 2 * maxRow();
    BuildWindow(std::min(count, MaxCount));
}

void UIScrollView2::BuildWindow(int32_t rows) {
    engine::GameObject* templateObject = TemplateObject.get();
    if (!templateObject) return;
    // A callback may destroy this view, so the loop and the final placing check this reference.
    engine::Ref<UIScrollView2> self(this);
    for (int32_t i = 0; i < rows && self; ++i) {
        engine::GameObject* go = engine::ui::UITools::AddChild(gameObject(), templateObject);
        if (!go) break;
        ApplyItemScale(go);
        if (!go->GetComponent<engine::ui::UIDragScrollView>())
            go->AddComponent<engine::ui::UIDragScrollView>()->scrollView = this;
        auto node = std::make_shared<UIListItem>();
        node->Target = go;
        node->SetIndex(i);
        UIListItemPtr previous = items.empty() ? nullptr : items.back();
        items.push_back(node);
        Link(previous, node);
        Callback(node.get(), i);
    }
    if (self) UpdatePosition2();
}

void UIScrollView2::RemoveAll() {
    // The list is emptied before the first object is destroyed, so code run by the destruction
    // finds no half-removed rows.
    auto rows = std::move(items);
    items.clear();
    for (const auto& node : rows) {
        node->Prev.reset();
        node->Next.reset();
        if (engine::GameObject* go = node->Target.get()) engine::Object::DestroyImmediate(go);
    }
}

// Two inactive copies of the template mark the first and last cell, which gives the content's
// extent without a row for each item. Copies already made are kept and only moved.
void UIScrollView2::SetTemplate(int32_t count) {
    auto makeCopy = [this](engine::Ref<engine::GameObject>& slot, const char* name) {
        if (slot || !TemplateObject) return;
        engine::GameObject* go = engine::ui::UITools::AddChild(gameObject(), TemplateObject.get());
        if (!go) return;
        go->SetActive(false);
        ApplyItemScale(go);
        go->set_name(name);
        slot = go;
    };
    makeCopy(firstTemplate, "first rect");
    makeCopy(lastTemplate, "last rect");

    const engine::Vector2 o = CellOrigin();
    // Zero-based number of the last line: 10 items in lines of 3 give 3. A vertical list puts the
    // last copy in that line's final column even if the line is not full, so the whole width is
    // covered.
    const int32_t lines = lineCount != 0 ? (count - 1) / lineCount : 0;
    if (horizontal() || vertical()) {
        if (firstTemplate) firstTemplate->transform()->set_localPosition({o.x, o.y, 0.0f});
        if (lastTemplate) {
            if (horizontal())
                lastTemplate->transform()->set_localPosition(
                    {o.x + cellWidth * static_cast<float>(lines), 0.0f, 0.0f});
            else
                lastTemplate->transform()->set_localPosition(
                    {o.x + cellWidth * static_cast<float>(lineCount - 1),
                     o.y - cellHeight * static_cast<float>(lines), 0.0f});
        }
    }
    SetBounds(CalculateRelativeWidgetBounds2());
    SpringIntoView();
}

void UIScrollView2::SpringIntoView() {
    engine::ui::UIPanel* p = panel();
    if (!p) return;
    const engine::Bounds b = bounds_;
    const engine::Vector3 offset =
        p->CalculateConstrainOffset({b.min().x, b.min().y}, {b.max().x, b.max().y});
    engine::ui::SpringPanel* spring =
        engine::ui::SpringPanel::Begin(gameObject(), transform()->localPosition() + offset, 13.0f);
    if (!spring) return;
    // The spring may outlive the view, so its callback holds a Ref and not a bare pointer.
    engine::Ref<UIScrollView2> self(this);
    spring->onFinished = [self] {
        if (UIScrollView2* s = self.get()) s->UpdateCurrentPosition();
    };
}

engine::Bounds UIScrollView2::CalculateRelativeWidgetBounds2() const {
    engine::GameObject* first = firstTemplate.get();
    engine::GameObject* last = lastTemplate.get();
    if (!first || !last) return {};
    // Inactive widgets are counted because both copies are inactive; a template without widgets
    // gives empty bounds.
    if (first->GetComponentsInChildren<engine::ui::UIWidget>(true).empty() ||
        last->GetComponentsInChildren<engine::ui::UIWidget>(true).empty())
        return {};
    engine::Bounds b =
        engine::ui::UITools::CalculateRelativeWidgetBounds(transform(), first->transform(), true);
    engine::Bounds l =
        engine::ui::UITools::CalculateRelativeWidgetBounds(transform(), last->transform(), true);
    b.Encapsulate(l.min());
    b.Encapsulate(l.max());
    return b;
}

engine::Bounds UIScrollView2::bounds() {
    if (!calculatedBounds_) {
        calculatedBounds_ = true;
        bounds_ = CalculateRelativeWidgetBounds2();
    }
    return bounds_;
}

// ---- placing and re-anchoring -------------------------------------------------------------------------

void UIScrollView2::UpdatePosition2() {
    if (PlacesScrollBars()) UpdatePosition();
    const engine::Vector2 o = CellOrigin();
    const int32_t per = lineCount != 0 ? lineCount : 1;
    for (const auto& node : std::vector<UIListItemPtr>(items)) {
        engine::GameObject* go = node->Target.get();
        if (!go) continue;
        const int32_t i = node->Index;
        int32_t row, col;
        if (vertical()) {
            // Index 7 with three per line is row 2, column 1; a horizontal list swaps the two.
            row = i / per;
            col = i - per * (i / per);
        } else {
            col = i / per;
            row = i - per * (i / per);
        }
        go->transform()->set_localPosition({o.x + firstWidth + cellWidth * static_cast<float>(col),
                                            o.y + firstHeight - cellHeight * static_cast<float>(row), 0.0f});
        go->set_name("item index:" + std::to_string(i));
    }
}

void UIScrollView2::UpdateCurrentPosition() {
    if (items.empty()) return;
    // The content's movement from its start with the sign turned: content moved up by 250 gives y
    // = -250.
    const engine::Vector3 o = firstPosition - transform()->localPosition();
    const engine::Vector4 c = clip();
    const auto window = static_cast<int32_t>(items.size());
    auto toTail = [&](int32_t tailIndex) {
        UIListItem* tail = tailItem();
        // The head will get tailIndex - window + 1, and this test keeps that above 0. One line is
        // moved even after a long jump, since the renumbering gives each row its right index
        // anyway.
        if (tail && tail->Index != tailIndex && tailIndex >= window) {
            HeadToTail();
            SetIndexTailtoHead(tailIndex);
            UpdatePosition2();
        }
    };
    auto toHead = [&](int32_t headIndex) {
        UIListItem* head = headItem();
        // The mirrored limit: with this head the tail cannot pass itemCount - 1.
        if (head && head->Index != headIndex && headIndex <= itemCount - window) {
            TailToHead();
            SetIndexHeadtoTail(headIndex);
            UpdatePosition2();
        }
    };
    if (vertical() && cellHeight > 0.0f) {
        if (o.y <= prevPosition.y) {
            // Last index in view: a clip height of 800, cells of 100, three columns and y = -250
            // give 11 lines and index 32, cut to the last item.
            toTail(ClampInt(base::CeilToInt((c.w - o.y) / cellHeight) * maxCol() - 1, 0, itemCount - 1));
        } else {
            const int32_t lines = base::CastToInt32(-o.y / cellHeight);
            // First index in view: y = -250 with cells of 100 is 2 full lines, so index 6 with
            // three columns. With fewer items than columns ClampInt returns a negative upper
            // bound, hence the outer max.
            toHead(std::max(0, ClampInt(maxCol() * lines, 0, itemCount - maxCol())));
        }
    } else if (horizontal() && cellWidth > 0.0f) {
        if (o.x <= prevPosition.x) {
            toTail(ClampInt(base::CeilToInt((o.x + c.z) / cellWidth) * maxRow() - 1, 0, itemCount - 1));
        } else {
            const int32_t lines = base::CastToInt32(o.x / cellWidth);
            toHead(std::max(0, ClampInt(maxRow() * lines, 0, itemCount - maxRow())));
        }
    }
    // The next call tells the scroll direction from this.
    prevPosition = o;
}

// Moves one line, row by row from the end, so the line keeps its order. The indices are stale
// afterwards, and SetIndexHeadtoTail must follow.
void UIScrollView2::TailToHead() {
    const int32_t n = vertical() ? maxCol() : maxRow();
    for (int32_t k = 0; k < n; ++k) {
        if (items.size() <= 1) return;
        UIListItemPtr tail = items.back();
        Unlink(tail);
        items.pop_back();
        Link(tail, items.front());
        items.insert(items.begin(), tail);
    }
}

void UIScrollView2::HeadToTail() {
    const int32_t n = vertical() ? maxCol() : maxRow();
    for (int32_t k = 0; k < n; ++k) {
        if (items.size() <= 1) return;
        UIListItemPtr head = items.front();
        // Unlink comes first because it clears both links, one of which Link then sets anew.
        Unlink(head);
        items.erase(items.begin());
        Link(items.back(), head);
        items.push_back(head);
    }
}

void UIScrollView2::SetIndexHeadtoTail(int32_t headIndex) {
    // The callback may change items, so the loop runs over a copy, which also keeps the nodes
    // alive. It is called for an unchanged index too, so the whole window is refilled.
    const auto rows = items;
    for (size_t k = 0; k < rows.size(); ++k) {
        const int32_t index = headIndex + static_cast<int32_t>(k);
        rows[k]->SetIndex(index);
        Callback(rows[k].get(), index);
    }
}

void UIScrollView2::SetIndexTailtoHead(int32_t tailIndex) {
    const auto rows = items;
    // Counts down from the last row: a tail index of 32 with 30 rows makes the head 3.
    int32_t index = tailIndex;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it, --index) {
        (*it)->SetIndex(index);
        Callback(it->get(), index);
    }
}

void UIScrollView2::RemoveItem(UIListItem* item) {
    auto found =
        std::find_if(items.begin(), items.end(), [item](const UIListItemPtr& p) { return p.get() == item; });
    if (found == items.end()) return;
    UIListItemPtr node = *found;
    // Read before Unlink, which clears it.
    UIListItemPtr next = node->Next.lock();
    Unlink(node);
    int32_t index = node->Index;
    // Each later row takes the index of the one before it: removing 4 from 4, 5, 6 turns 5 into 4
    // and 6 into 5.
    for (UIListItemPtr n = next; n; n = n->Next.lock()) {
        const int32_t old = n->Index;
        n->SetIndex(index);
        Callback(n.get(), index);
        index = old;
    }
    const UIListItemPtr oldTail = items.back();
    items.erase(std::find(items.begin(), items.end(), node));

    auto destroyRow = [&node] {
        if (engine::GameObject* go = node->Target.get()) engine::Object::DestroyImmediate(go);
        node->Target.reset();
    };
    // itemCount is not changed in this method, so the branches go by the value it already has. A
    // short list gives up the row object.
    if (itemCount < minShowCount) {
        destroyRow();
    } else if (node != oldTail && !items.empty() && items.back()->Index < itemCount - 1) {
        // More items follow the tail, so the freed row becomes the new tail: after a tail of 48 it
        // shows 49.
        UIListItemPtr tail = items.back();
        Link(tail, node);
        node->SetIndex(tail->Index + 1);
        items.push_back(node);
        Callback(node.get(), node->Index);
    } else if (items.empty()) {
        // The only row stays, with its index, and is not refilled.
        items.push_back(node);
    } else if (items.front()->Index <= 0) {
        // No data item before the head to show: the row goes rather than show index −1.
        destroyRow();
    } else {
        // Nothing can follow at the tail, so the row shows the item before the head, and the
        // content is sprung back within its bounds.
        UIListItemPtr head = items.front();
        Link(node, head);
        node->SetIndex(head->Index - 1);
        items.insert(items.begin(), node);
        Callback(node.get(), node->Index);
        SpringIntoView();
    }
    UpdatePosition2();
}

// ---- overrides ----------------------------------------------------------------------------------------

void UIScrollView2::Start() {
    engine::ui::UIScrollView::Start();
    // Later offsets are measured from here; it is read after the base start, so a shift made there
    // counts as zero.
    firstPosition = transform()->localPosition();
    prevPosition = firstPosition;
}

void UIScrollView2::SetDragAmount(float x, float y, bool updateScrollbars) {
    engine::ui::UIScrollView::SetDragAmount(x, y, updateScrollbars);
    // The base has moved the content by now, so the window is chosen from the new position.
    UpdateCurrentPosition();
}

void UIScrollView2::MoveRelative(engine::Vector3 relative) {
    engine::ui::UIScrollView::MoveRelative(relative);
    UpdateCurrentPosition();
}

void UIDraggablePanel2::Init(engine::GameObject* templateObject, int32_t count, ChangeIndexDelegate callback) {
    // The axis comes first because SetTemplate and the row and column counts depend on it. Awake
    // is not called here, so the panel must already be there.
    movement = Arrangement == ArrangementType::Horizontal ? Movement::Horizontal : Movement::Vertical;
    TemplateObject = templateObject;
    callbackMethod = std::move(callback);
    itemCount = count;
    SetTemplate(count);
    RemoveAll();
    // The visible cells plus one line.
    minShowCount = Arrangement == ArrangementType::Horizontal ? maxRow() * (maxCol() + 1) : maxCol() * (maxRow() + 1);
    // MaxCount plays no part: 3 columns and 8 visible rows give at most 27 rows.
    BuildWindow(std::min(count, minShowCount));
}

void UIDraggablePanel2::Start() {
    // The content's first position stays the origin.
    engine::ui::UIScrollView::Start();
}

void UIDraggablePanel2::SetDragAmount(float x, float y, bool updateScrollbars) {
    engine::ui::UIScrollView::SetDragAmount(x, y, updateScrollbars);
    // Numbers the window from 0 again and refills it, where UIScrollView2 would choose it from the
    // position.
    SetIndexHeadtoTail(0);
    UpdatePosition2();
}

// Builds the list with a callback that fills nothing, so the rows show the template as it is.
void UIScrollView2Test::Start() {
    static const UIScrollView2::ChangeIndexDelegate kNothing = [](UIListItem*, int32_t) {};
    if (pView) pView->Init(count, kNothing, rowTemplate.get());
}
