/*
 * Computes positions on the 1280 x 720 design screen and writes them to the objects' transforms.
 * The placing helpers end in Place, which skips an empty item, and Anchor finds its point through
 * PointOf. FrameAreas does the arithmetic for popup windows; PopupFrame adds the background sprite
 * to it, and DimmedWindow puts a dark backdrop under that.
 */
#include "ui/framework/UILayout.h"
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <utility>

using engine::Vector2;
using engine::Vector3;
using engine::ui::Pivot;

Vector3 UILayout::PointOf(Pivot where, Vector2 areaCenter, Vector2 areaSize) {
    const Vector2 f = engine::ui::GetPivotOffset(where);  // (0, 0) bottom-left .. (1, 1) top-right
    // Shifting the fraction by 0.5 measures it from the centre: TopRight on the default area gives
    // (0.5 * 1280, 0.5 * 720) = (640, 360).
    return {areaCenter.x + (f.x - 0.5f) * areaSize.x, areaCenter.y + (f.y - 0.5f) * areaSize.y, 0.0f};
}

void UILayout::Place(Item item, Vector3 at) {
    if (item.go) item.go->transform()->set_localPosition({at.x, at.y, 0.0f});
}

void UILayout::Anchor(engine::ui::UIWidget* widget, Pivot where, Vector2 offset, Vector2 areaCenter,
                      Vector2 areaSize) {
    if (!widget) return;
    // The pivot matches the anchor point, so an offset of (-20, -20) at TopRight puts the widget's
    // own top-right corner at (620, 340).
    widget->set_pivot(where);
    // Wrapping the widget in an Item selects the overload below; passing the bare pointer would
    // call this one again.
    Anchor(Item(widget), where, offset, areaCenter, areaSize);
}

void UILayout::Anchor(Item item, Pivot where, Vector2 offset, Vector2 areaCenter, Vector2 areaSize) {
    const Vector3 p = PointOf(where, areaCenter, areaSize);
    Place(item, {p.x + offset.x, p.y + offset.y, 0.0f});
}

void UILayout::Row(std::initializer_list<Item> items, Vector3 center, float spacing) {
    // Three items 240 apart around x = 0 start at -240 and go on to 0 and 240. An empty item still
    // takes its slot and leaves a gap.
    const float first = center.x - spacing * static_cast<float>(items.size() - 1) / 2.0f;
    int32_t i = 0;
    for (const Item& item : items) Place(item, {first + spacing * static_cast<float>(i++), center.y, 0.0f});
}

void UILayout::Column(std::initializer_list<Item> items, Vector3 top, float spacing) {
    int32_t i = 0;
    for (const Item& item : items) Place(item, {top.x, top.y - spacing * static_cast<float>(i++), 0.0f});
}

void UILayout::Grid(std::initializer_list<Item> items, Vector3 firstCell, int32_t perRow, float spacingX,
                    float spacingY) {
    // Keeps the division and remainder below from dividing by zero.
    perRow = std::max(1, perRow);
    int32_t i = 0;
    for (const Item& item : items) {
        // With 3 per row, the fifth item (i = 4) lands in column 1, row 1, counted from 0.
        const int32_t col = i % perRow, row = i / perRow;
        Place(item, {firstCell.x + spacingX * static_cast<float>(col), firstCell.y - spacingY * static_cast<float>(row),
                     0.0f});
        ++i;
    }
}

engine::ui::UILabel* UILayout::FitLabel(engine::ui::UILabel* label, int32_t width, int32_t height) {
    if (!label) return label;
    label->set_overflowMethod(engine::ui::UILabel::Overflow::ShrinkContent);
    label->set_maxLineCount(1);
    // A height of 0 or less derives the slot from the font: size 26 gives 34.
    label->SetDimensions(width, height > 0 ? height : label->fontSize() + 8);
    return label;
}

engine::ui::UISlider* UILayout::Gauge(engine::ui::BuildParent parent, std::string name, int32_t width, int32_t height,
                                      int32_t depth) {
    engine::ui::UISlider* slider = engine::ui::Build::Slider(parent, std::move(name), width, height, depth);
    // The cast gives null for a missing widget or one that is not a sprite, and its look is then
    // left alone.
    if (auto* bg = dynamic_cast<engine::ui::UISprite*>(slider->backgroundWidget.get())) bg->set_spriteName("goods_bar");
    if (auto* fg = dynamic_cast<engine::ui::UISprite*>(slider->foregroundWidget.get())) fg->set_spriteName("gauge_fill");
    return slider;
}

engine::GameObject* UILayout::Bar(engine::ui::BuildParent parent, std::string name, Pivot edge, float height,
                                  std::string spriteName, int32_t depth) {
    engine::GameObject* bar = engine::ui::Build::Child(parent, std::move(name));
    // An 80 tall bar at Top has its centre at (720 - 80) / 2 = 320 and so reaches the edge at 360.
    // Any edge other than Top counts as the bottom.
    const float y = edge == Pivot::Top ? (kHeight - height) / 2.0f : -(kHeight - height) / 2.0f;
    Place(bar, {0.0f, y, 0.0f});
    if (!spriteName.empty())
        engine::ui::Build::Sprite(bar, "BG", std::move(spriteName), static_cast<int32_t>(kWidth),
                                  static_cast<int32_t>(height), depth);
    return bar;
}

UILayout::Frame UILayout::FrameAreas(int32_t width, int32_t height) {
    Frame f;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // For a 900 x 560 window the title centre is at y = 245, the body starts at 210 and measures
    // 840 x 390, and the buttons sit at -230. The body height stops at 0 for windows shorter than
    // both bands together.
    f.title = {0.0f, h / 2.0f - kFrameTitle / 2.0f, 0.0f};
    f.bodyTop = {0.0f, h / 2.0f - kFrameTitle, 0.0f};
    f.bodySize = {w - 60.0f, std::max(0.0f, h - kFrameTitle - kFrameButtons)};
    f.buttons = {0.0f, -h / 2.0f + kFrameButtons / 2.0f, 0.0f};
    return f;
}

engine::ui::UISprite* UILayout::Dim(engine::ui::BuildParent parent, int32_t depth) {
    engine::ui::UISprite* dim = engine::ui::Build::Sprite(parent, "Dim", "popup_dim", static_cast<int32_t>(kWidth),
                                                          static_cast<int32_t>(kHeight), depth);
    dim->set_color(engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
    return dim;
}

UILayout::Frame UILayout::DimmedWindow(engine::ui::BuildParent parent, int32_t width, int32_t height) {
    // Depth -1 keeps the backdrop under the window, which is drawn at 0.
    Dim(parent, -1);
    return PopupFrame(parent, "BG", "popup_bg", width, height, 0);
}

UILayout::Frame UILayout::PopupFrame(engine::ui::BuildParent parent, std::string name, std::string spriteName,
                                     int32_t width, int32_t height, int32_t depth) {
    Frame f = FrameAreas(width, height);
    // FrameAreas leaves background null; it is filled in here.
    f.background = engine::ui::Build::Sprite(parent, std::move(name), std::move(spriteName), width, height, depth);
    return f;
}
