/*
 * Shows a long list through a small pool of rows: as the panel scrolls, the line that has left one
 * end is moved to the other and given new indexes. Awake finds the panel, whose size decides the
 * pool, so it must run before Initialize, which fixes the layout direction and builds the pool
 * through RebuildItems and ResetPosition. From then on Update runs Recycle, which compares the
 * panel's position with boundPositions and rotates items. The rotations rely on items being kept
 * in the order of the list. Rows with a new index pass through UpdateItem, which hides them or
 * hands them to the caller's handler.
 */
#include "ui/framework/UIScrollView3.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UITools.h"
#include "ui/framework/UIFrameworkHooks.h"

using engine::Ref;
using engine::Vector3;
using engine::ui::Pivot;
using engine::ui::UIScrollView;

namespace {

// Tells where v lies between a and b, held to 0..1. The ends may fall: from 0 to -600, a v of -300
// gives 0.5. Equal ends give 0 instead of a division by zero.
float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

// Mathf.Clamp: a value below min becomes min, otherwise one above max becomes max.
float ClampLowFirst(float v, float min, float max) {
    // The low test comes first and so decides when min is above max, a range std::clamp does not
    // allow: v 5 with min 10 and max 0 gives 10. ScrollTo can pass such a range for a list shorter
    // than the panel.
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

}  // namespace

// ---- UIScrollView3Item ------------------------------------------------------------------------------

void UIScrollView3Item::Initialize() {
    Object = gameObject();
    Transform = transform();
}

// ---- UIScrollView3bar ------------------------------------------------------------------------------------

void UIScrollView3bar::Draw(bool isVertical, float min, float max, float cur, float size) {
    engine::ui::UISprite* fg = Foreground.get();
    if (!fg) return;
    // The distance from min to max is the content that does not fit, so this is panel size over
    // content length. A panel of 400 with ends 0 and -600 gives 0.4 and leaves 0.6 for travel.
    const float thumb = size / (std::fabs(min - max) + size);
    const float rest = 1.0f - thumb;
    // While the ends differ, t1 and t2 add up to 1, which keeps end - start equal to thumb. With
    // ends 0 and -600 and cur -300 both are 0.5, and the thumb spans 0.3 to 0.7.
    const float t1 = InverseLerp(min, max, cur);
    const float t2 = InverseLerp(max, min, cur);
    float start = 0.0f;
    float end = 0.0f;
    // With falling ends the thumb starts at 0 when cur is min; with rising ends it starts at the 1
    // side instead, as a list sorted from the top needs.
    if (min > max) {
        start = rest * t1;
        end = 1.0f - rest * t2;
    } else {
        start = rest * t2;
        end = 1.0f - rest * t1;
    }
    drawRegion =
        isVertical ? engine::Vector4(0.0f, start, 1.0f, end) : engine::Vector4(start, 0.0f, end, 1.0f);
    fg->drawRegion = drawRegion;
}

// ---- UIScrollView3: set-up
// ------------------------------------------------------------------------------------

void UIScrollView3::Awake() {
    if (!ScrollView) ScrollView = GetComponent<UIScrollView>();
    UIScrollView* sv = ScrollView.get();
    if (!sv) {
        Debug::LogError(
            "InfiniteScroller - UIScrollView component not found! Please assign it in the inspector or "
            "attach it on "
            "the object where this component exists.");
        // The component can still be called until its destruction takes effect, so this flag makes
        // Initialize, RebuildItems, ResetPosition and Recycle return at once.
        broken_ = true;
        engine::Object::Destroy(this);
        return;
    }
    // Positions, bounds and sizes are followed along a single axis, so free movement cannot be
    // served.
    if (sv->movement != UIScrollView::Movement::Horizontal &&
        sv->movement != UIScrollView::Movement::Vertical) {
        Debug::LogError("InfiniteScroller - Only Horizontal or Vertical scrollview movements are allowed!");
        broken_ = true;
        engine::Object::Destroy(this);
        return;
    }
    // groupSize is a divisor in the layout, focus and scrollbar sums, so it must not stay at 0.
    if (groupSize < 1) {
        Debug::Log(
            "InfiniteScroller - groupSize must be equal to or greater than 1. Force-assigning groupSize to "
            "1.",
            DLogType::Log);
        groupSize = 1;
    }
    panel = sv->GetComponent<engine::ui::UIPanel>();
    if (engine::ui::UIPanel* p = panel.get()) panelTransform = p->transform();
    items.clear();
    firstItems.clear();
    lastItems.clear();
    boundPositions = {0.0f, 0.0f};
}

bool UIScrollView3::IsVertical() const {
    const UIScrollView* sv = ScrollView.get();
    return sv && sv->movement == UIScrollView::Movement::Vertical;
}

// True when later lines lie at lower coordinates: a vertical list pivoted at the top, or a
// horizontal one pivoted at the right. The panel then moves toward higher coordinates to reveal
// them. Centred pivots count as positive.
bool UIScrollView3::IsNegativeSortDirection() const {
    const UIScrollView* sv = ScrollView.get();
    if (!sv) return false;
    const Pivot p = sv->contentPivot;
    if (IsVertical()) return p == Pivot::TopLeft || p == Pivot::Top || p == Pivot::TopRight;
    return p == Pivot::TopRight || p == Pivot::Right || p == Pivot::BottomRight;
}

// Relies on the Pivot values running row by row, three to a row: value 5 is column 2 and row 1, so
// it gives 1.0 in a vertical list and 0.5 in a horizontal one.
float UIScrollView3::GetGroupSortOffset() const {
    const UIScrollView* sv = ScrollView.get();
    if (!sv) return 0.0f;
    const int32_t p = static_cast<int32_t>(sv->contentPivot);
    // Vertical lists look at the pivot's column, horizontal ones at its row.
    const int32_t part = IsVertical() ? p % 3 : p / 3;
    return part == 0 ? 0.0f : part == 1 ? 0.5f : 1.0f;
}

float UIScrollView3::GetPanelSize() const {
    const engine::ui::UIPanel* p = panel.get();
    if (!p) return 0.0f;
    return IsVertical() ? p->height() : p->width();
}

void UIScrollView3::Initialize(int32_t count, ItemUpdateHandler onUpdate) {
    if (broken_) return;
    // The direction and offset are stored here and not read again from the pivot by the layout, so
    // a pivot changed later has no effect until the next Initialize.
    isNegativeSortDir = IsNegativeSortDirection();
    groupSortOffset = GetGroupSortOffset();
    itemSizeToMoveDir = IsVertical() ? ItemSize.y : ItemSize.x;
    // The handler has to be in place before RebuildItems, which already calls it for the first
    // rows.
    OnItemUpdate = std::move(onUpdate);
    items.clear();
    firstItems.clear();
    lastItems.clear();
    if (count < 0) {
        Debug::LogError("UIScrollView3.Initialize: negative item count " + std::to_string(count) +
                        " taken as 0");
        count = 0;
    }
    totalSize = count;
    RebuildItems();
}

// The first template that resolves stays; later calls are ignored. A failed one leaves RowTemplate
// empty, so another call may try again. RebuildItems reads it, so it has to be set before the pool
// is built.
void UIScrollView3::SetPrefab(std::string_view bundleName, std::string_view templateName) {
    if (!RowTemplate.empty()) return;
    RowTemplate = UIFrameworkHooks::ResolveTemplate(bundleName, templateName);
    if (RowTemplate.empty())
        Debug::LogError("UIScrollView3: no row template " + std::string(bundleName) + "/" +
                        std::string(templateName));
}

// Goes through ResetPosition, so the list jumps back to its start.
void UIScrollView3::SetTotalSize(int32_t count) {
    totalSize = std::max(count, 0);
    RebuildItems();
}

// Changes the count without a rebuild, so the scroll position stays. Rows already shown keep their
// state until they are recycled or UpdateItems runs.
void UIScrollView3::AddTotalSize(int32_t addSize) {
    totalSize = std::max(totalSize + addSize, 0);
}

void UIScrollView3::MinusTotalSize(int32_t minusSize) {
    totalSize = std::max(totalSize - minusSize, 0);
}

void UIScrollView3::SetGroupSize(int32_t value) {
    if (value < 1) {
        Debug::LogWarning("InfiniteScroller.SetGroupSize - groupSize must be equal to or greater than 1!");
        return;
    }
    groupSize = value;
    RebuildItems();
}

void UIScrollView3::RebuildItems() {
    if (broken_) return;
    const float rowSize = IsVertical() ? ItemSize.y : ItemSize.x;
    // Written as a negated test so that a NaN size is refused along with 0 and negative ones,
    // before the division below.
    if (!(rowSize > 0.0f)) {
        Debug::LogError("UIScrollView3: the row size along the scroll axis must be above 0");
        return;
    }
    // A panel of 500 with rows of 120 needs 5 lines, plus 2 makes 7. A line is recycled only after
    // 1.5 rows of travel, and the two extra lines keep the far edge covered until then.
    const int32_t lines = static_cast<int32_t>(std::ceil(GetPanelSize() / rowSize)) + 2;
    const size_t needed = static_cast<size_t>(std::max(lines, 0)) * static_cast<size_t>(groupSize);
    items.reserve(needed);
    firstItems.reserve(static_cast<size_t>(groupSize));
    lastItems.reserve(static_cast<size_t>(groupSize));
    engine::GameObject* parent = gameObject();
    if (engine::ui::UIGrid* g = grid.get()) {
        parent = g->gameObject();
        // The grid only hosts the rows: its own layout would undo the list's.
        g->set_enabled(false);
    }
    // Existing rows are kept and just the shortfall is made, so the pool grows with a larger panel
    // or group but does not shrink.
    while (items.size() < needed) {
        UIScrollView3Item* row = nullptr;
        if (!RowTemplate.empty()) {
            engine::GameObject* obj = engine::ui::UITools::AddChildFromTemplate(parent, RowTemplate);
            row = obj ? obj->GetComponent<UIScrollView3Item>() : nullptr;
            if (obj && !row) {
                Debug::LogError("UIScrollView3: the row template " + RowTemplate +
                                " has no UIScrollView3Item");
                engine::Object::Destroy(obj);
            }
        } else if (Instantiator) {
            row = Instantiator();
        }
        if (!row) break;  // no way to make rows: the pool stays as it is
        row->Initialize();
        items.emplace_back(row);
    }
    // Surplus rows are switched off before ResetPosition calls the scroll view; UpdateItem, which
    // sets the same state, runs only after that call.
    for (size_t k = 0; k < items.size(); ++k) {
        if (UIScrollView3Item* row = items[k].get())
            row->gameObject()->SetActive(static_cast<int64_t>(k) < totalSize);
    }
    ResetPosition();
}

void UIScrollView3::ResetPosition() {
    if (broken_) return;
    const int32_t pool = static_cast<int32_t>(items.size());
    // Rounds up: 7 rows in groups of 3 make 3 lines. An empty pool gives 0 or 1 line, and the
    // check on k ends the latter at once.
    const int32_t lines = (pool - 1) / groupSize + 1;
    const float a = groupSortOffset == 1.0f ? -1.0f : 1.0f;
    const float b = isNegativeSortDir ? -1.0f : 1.0f;
    for (int32_t i = 0; i < lines; ++i) {
        for (int32_t j = 0; j < groupSize; ++j) {
            const int32_t k = i * groupSize + j;
            if (k >= pool) break;
            UIScrollView3Item* row = items[static_cast<size_t>(k)].get();
            if (!row) continue;
            // Slot k shows entry k again, whatever the row showed before, which matches the
            // boundIndex of 0 set further down.
            row->Index = k;
            Vector3 pos;
            if (IsVertical()) {
                // Centres a line on 0. Three columns 100 wide start at -100 and run to 100; with
                // an offset of 1.0 they start at 100 and run to -100.
                const float c =
                    ItemSize.x * static_cast<float>(groupSize - 1) * (groupSortOffset == 1.0f ? 0.5f : -0.5f);
                pos = Vector3(c + a * ItemSize.x * static_cast<float>(j),
                              b * ItemSize.y * static_cast<float>(i), 0.0f);
            } else {
                const float c =
                    ItemSize.y * static_cast<float>(groupSize - 1) * (groupSortOffset == 1.0f ? -0.5f : 0.5f);
                pos = Vector3(b * ItemSize.x * static_cast<float>(i),
                              c + a * ItemSize.y * static_cast<float>(j), 0.0f);
            }
            row->transform()->set_localPosition(pos);
        }
    }
    // The order matters: the rows are placed first, then the scroll view resets over them, and
    // only then is the panel's position read as the origin that bounds, focus and scrollbar
    // measure from.
    if (UIScrollView* sv = ScrollView.get()) sv->ResetPosition();
    if (engine::Transform* pt = panelTransform.get())
        originPosition = lastPosition = AxisOf(pt->localPosition());
    ResetBoundPositions();
    UpdateItems();
}

void UIScrollView3::UpdateItems() {
    for (size_t k = 0; k < items.size(); ++k) UpdateItem(items[k].get());
}

void UIScrollView3::UpdateItem(UIScrollView3Item* item) {
    if (!item) return;
    // A last line may be partly filled: with 10 entries in groups of 3 it holds indexes 9, 10 and
    // 11, and the last two are hidden. The handler therefore never gets an index outside the list.
    if (item->Index < 0 || item->Index >= totalSize) {
        item->gameObject()->SetActive(false);
        return;
    }
    item->gameObject()->SetActive(true);
    if (OnItemUpdate) OnItemUpdate(item);
}

// ---- Recycling
// --------------------------------------------------------------------------------------------------

void UIScrollView3::ResetBoundPositions() {
    // The bounds are panel positions, so they run against the rows. With rows of 100, a positive
    // list and origin 0 they are -50 and -150: passing the second moves a line to the end, and
    // rising above the first brings one back.
    const float s = (IsVertical() ? ItemSize.y : ItemSize.x) * (isNegativeSortDir ? 1.0f : -1.0f);
    boundPositions[0] = originPosition + 0.5f * s;
    boundPositions[1] = originPosition + 1.5f * s;
    boundIndex = 0;
}

// Shifts both bounds by one row, keeping them one row apart. boundIndex counts the lines moved
// from front to back so far, less those moved back.
void UIScrollView3::IncrementBoundPositions(float signDirection, bool increaseBoundIndex) {
    boundPositions[0] += itemSizeToMoveDir * signDirection;
    boundPositions[1] += itemSizeToMoveDir * signDirection;
    boundIndex += increaseBoundIndex ? 1 : -1;
}

// Moves the first line behind the last one. signDirection is the way the rows grow, the opposite
// of the sign given to IncrementBoundPositions.
void UIScrollView3::SetFirstItemToLast(float signDirection) {
    const size_t n = items.size();
    const size_t g = static_cast<size_t>(groupSize);
    if (n < g || g == 0) return;
    firstItems.clear();
    lastItems.clear();
    // Both end lines are saved before the shift, which overwrites the front slots and empties the
    // last ones.
    for (size_t j = 0; j < g; ++j) {
        firstItems.push_back(items[j]);
        lastItems.push_back(items[n - g + j]);
    }
    for (size_t k = 0; k + g < n; ++k) items[k] = std::move(items[k + g]);
    const float step = (IsVertical() ? ItemSize.y : ItemSize.x) * signDirection;
    for (size_t j = 0; j < g; ++j) {
        items[n - g + j] = firstItems[j];
        UIScrollView3Item* r = firstItems[j].get();
        UIScrollView3Item* l = lastItems[j].get();
        if (!r || !l) continue;
        // The new index and place come from the row at the same spot in the last line: after 18,
        // 19, 20 the moved rows become 21, 22, 23. Copying its position also keeps the column or
        // row across the scroll axis.
        r->Index = l->Index + groupSize;
        Vector3 pos = l->transform()->localPosition();
        if (IsVertical())
            pos.y += step;
        else
            pos.x += step;
        r->transform()->set_localPosition(pos);
        UpdateItem(r);
    }
    firstItems.clear();
    lastItems.clear();
}

// The mirror of SetFirstItemToLast: the last line goes before the first and takes its indexes less
// groupSize. Callers check boundIndex first, so the indexes do not fall below 0.
void UIScrollView3::SetLastItemToFirst(float signDirection) {
    const size_t n = items.size();
    const size_t g = static_cast<size_t>(groupSize);
    if (n < g || g == 0) return;
    firstItems.clear();
    lastItems.clear();
    for (size_t j = 0; j < g; ++j) {
        firstItems.push_back(items[j]);
        lastItems.push_back(items[n - g + j]);
    }
    // Runs downward so that each slot is read before it is overwritten. The unsigned k stops at g
    // - 1 without wrapping, as g is at least 1 here.
    for (size_t k = n - 1; k >= g; --k) items[k] = std::move(items[k - g]);
    const float step = (IsVertical() ? ItemSize.y : ItemSize.x) * signDirection;
    for (size_t j = 0; j < g; ++j) {
        items[j] = lastItems[j];
        UIScrollView3Item* r = lastItems[j].get();
        UIScrollView3Item* f = firstItems[j].get();
        if (!r || !f) continue;
        r->Index = f->Index - groupSize;
        Vector3 pos = f->transform()->localPosition();
        if (IsVertical())
            pos.y += step;
        else
            pos.x += step;
        r->transform()->set_localPosition(pos);
        UpdateItem(r);
    }
    firstItems.clear();
    lastItems.clear();
}

void UIScrollView3::Update() {
    Recycle();
}

void UIScrollView3::Recycle() {
    if (broken_) return;
    engine::Transform* pt = panelTransform.get();
    const int32_t pool = static_cast<int32_t>(items.size());
    // At 0 or below, the pool already has a row for each entry and nothing needs recycling.
    const int32_t d = totalSize - pool;
    if (d > 0 && pt && pool >= groupSize) {
        const float p = AxisOf(pt->localPosition());
        const float delta = p - lastPosition;
        if (delta != 0.0f) {
            // Forward means toward later entries: the panel moves down in value for a positive
            // list and up for a negative one.
            const bool forward = (delta < 0.0f && !isNegativeSortDir) || (delta > 0.0f && isNegativeSortDir);
            UIScrollView* sv = ScrollView.get();
            if (forward) {
                if (boundIndex < d) {
                    // Rows may be about to move, so the bounds the scroll view holds for its
                    // content would no longer fit.
                    if (sv) sv->InvalidateBounds();
                    if (!isNegativeSortDir) {
                        // A loop, because a fast drag can pass several rows in one frame. With
                        // rows of 100, a jump from 0 to -360 passes -150, -250 and -350, so three
                        // lines move and the bound rests at -450.
                        while (p < boundPositions[1] && boundIndex < d) {
                            IncrementBoundPositions(-1.0f, true);
                            SetFirstItemToLast(1.0f);
                        }
                    } else {
                        while (p > boundPositions[1] && boundIndex < d) {
                            IncrementBoundPositions(1.0f, true);
                            SetFirstItemToLast(-1.0f);
                        }
                    }
                }
            } else if (boundIndex >= 1) {
                if (sv) sv->InvalidateBounds();
                if (!isNegativeSortDir) {
                    // The limit of 0 stops the list at its first line, even when the panel is
                    // pulled beyond its start.
                    while (p > boundPositions[0] && boundIndex > 0) {
                        IncrementBoundPositions(1.0f, false);
                        SetLastItemToFirst(-1.0f);
                    }
                } else {
                    while (p < boundPositions[0] && boundIndex > 0) {
                        IncrementBoundPositions(-1.0f, false);
                        SetLastItemToFirst(1.0f);
                    }
                }
            }
        }
        lastPosition = p;
    }
    UpdateScrollbar();
}

// ---- Focus
// ----------------------------------------------------------------------------------------------------------

void UIScrollView3::FocusOnChild(int32_t index) {
    if (!Springer) return;
    // Stops a spring still running toward an older target; ScrollTo switches it on again with the
    // new one.
    Springer->set_enabled(false);
    const int32_t last = std::max((totalSize - 1) / groupSize, 0);
    const int32_t line = std::clamp(index / groupSize, 0, last);
    const float P = GetPanelSize();
    const float s = IsVertical() ? ItemSize.y : ItemSize.x;
    const float sign = isNegativeSortDir ? -1.0f : 1.0f;
    ScrollTo(originPosition + sign * (P / 2.0f - s * static_cast<float>(line) - s / 2.0f));
}

void UIScrollView3::FirstOnChild(int32_t index) {
    if (!Springer) return;
    Springer->set_enabled(false);
    // An empty list gives 0 here, so the clamp below keeps a valid range.
    const int32_t last = std::max((totalSize - 1) / groupSize, 0);
    const int32_t line = std::clamp(index / groupSize, 0, last);
    const float s = IsVertical() ? ItemSize.y : ItemSize.x;
    const float sign = isNegativeSortDir ? -1.0f : 1.0f;
    ScrollTo(originPosition - sign * s * static_cast<float>(line));
}

void UIScrollView3::ScrollTo(float target) {
    engine::ui::SpringPanel* spring = Springer.get();
    engine::Transform* pt = panelTransform.get();
    if (!spring || !pt) return;
    const float P = GetPanelSize();
    const float s = IsVertical() ? ItemSize.y : ItemSize.x;
    const float sign = isNegativeSortDir ? -1.0f : 1.0f;
    float softness = 0.0f;
    if (const engine::ui::UIPanel* p = panel.get())
        softness = IsVertical() ? p->clipSoftness.y : p->clipSoftness.x;
    const float far = originPosition + sign * (P - s * static_cast<float>(totalSize)) - softness;
    // The far end is the lower limit in a positive list and the upper one in a negative list, so
    // the arguments swap.
    const float clamped = isNegativeSortDir ? ClampLowFirst(target, originPosition, far)
                                            : ClampLowFirst(target, far, originPosition);
    // Starting from the current position leaves the other axis untouched by the spring.
    Vector3 pos = pt->localPosition();
    if (IsVertical())
        pos.y = clamped;
    else
        pos.x = clamped;
    spring->target = pos;
    spring->set_enabled(true);
}

void UIScrollView3::UpdateScrollbar() {
    UIScrollView3bar* bar = Scrollbar.get();
    if (!bar) return;
    const int32_t lines = (totalSize - 1) / groupSize + 1;
    const float content = itemSizeToMoveDir * static_cast<float>(lines);
    const float P = GetPanelSize();
    float end = originPosition;
    // The end is where the panel stands with the last line in view: a content of 1000 in a panel
    // of 400 gives 600 from the origin. When everything fits, the end stays at the origin and Draw
    // fills the whole bar.
    if (P < content) end = originPosition + (content - P) * (isNegativeSortDir ? 1.0f : -1.0f);
    const engine::Transform* pt = panelTransform.get();
    const float cur = pt ? AxisOf(pt->localPosition()) : 0.0f;
    bar->Draw(IsVertical(), originPosition, end, cur, P);
}
