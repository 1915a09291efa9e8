// The layout helpers every built-in template places its widgets with, on the 1280x720 design
// size the UI root scales from (a screen's root sits at the screen's centre, y up). A template
// owns its layout: the renderer draws what the template placed and moves nothing.
//
//   auto frame = UILayout::PopupFrame(root, "BG", "popup_bg", 900, 560);
//   UILayout::Place(title, frame.title);                 // the title area's centre
//   UILayout::Column({row1, row2, row3}, frame.bodyTop, 60);
//   UILayout::Row({cancel, ok}, frame.buttons, 240);
//   UILayout::Anchor(gold, engine::ui::Pivot::TopRight, {-20, -20});  // 20 px in from the corner
//
// Rows and columns place the objects' centres at an even spacing, so they hold whatever text
// arrives later; FitLabel keeps a label's text inside its slot (shrinking it when it is wider).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

class UILayout {
public:
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 720.0f;

    // Something placed: an object, or the object of a component.
    struct Item {
        engine::GameObject* go;
        Item(engine::GameObject* g) : go(g) {}                                      // NOLINT: implicit on purpose
        Item(const engine::Component* c) : go(c ? c->gameObject() : nullptr) {}     // NOLINT
        template <class T>
        Item(const engine::Ref<T>& r) : Item(r.get()) {}  // NOLINT
    };

    // The point of an area: its centre plus the fractions of its size given by the pivot
    // (TopLeft: its top-left corner).
    static engine::Vector3 PointOf(engine::ui::Pivot where, engine::Vector2 areaCenter, engine::Vector2 areaSize);

    // Sets the local position (z kept at 0).
    static void Place(Item item, engine::Vector3 at);
    // Puts the widget's own pivot to `where` and places it at that point of the area (by
    // default the whole design screen around the parent's origin) moved by `offset`: a label
    // anchored TopLeft grows right and down from the corner whatever its text.
    static void Anchor(engine::ui::UIWidget* widget, engine::ui::Pivot where, engine::Vector2 offset = {},
                       engine::Vector2 areaCenter = {}, engine::Vector2 areaSize = {kWidth, kHeight});
    // An object without a widget, placed at the area's point.
    static void Anchor(Item item, engine::ui::Pivot where, engine::Vector2 offset = {},
                       engine::Vector2 areaCenter = {}, engine::Vector2 areaSize = {kWidth, kHeight});

    template <class T>
    static void Anchor(const engine::Ref<T>& ref, engine::ui::Pivot where, engine::Vector2 offset = {},
                       engine::Vector2 areaCenter = {}, engine::Vector2 areaSize = {kWidth, kHeight}) {
        Anchor(ref.get(), where, offset, areaCenter, areaSize);
    }

    // Centres along a line through `center`, `spacing` apart, the row centred on it.
    static void Row(std::initializer_list<Item> items, engine::Vector3 center, float spacing);
    // From `top` downwards, `spacing` apart (the first centre at `top`).
    static void Column(std::initializer_list<Item> items, engine::Vector3 top, float spacing);
    // Rows and columns from the top-left cell's centre, filled row by row.
    static void Grid(std::initializer_list<Item> items, engine::Vector3 firstCell, int32_t perRow, float spacingX,
                     float spacingY);

    // A label held inside a slot that wide: one line that shrinks to fit (its size is fixed).
    static engine::ui::UILabel* FitLabel(engine::ui::UILabel* label, int32_t width, int32_t height = 0);

    // A bar across the screen at the top (Top) or the bottom (Bottom) of the design screen,
    // `height` tall: an object at the bar's centre with a background sprite "BG" (none when
    // spriteName is empty). Its contents go in a Row at its origin.
    static engine::GameObject* Bar(engine::ui::BuildParent parent, std::string name, engine::ui::Pivot edge,
                                   float height, std::string spriteName = {}, int32_t depth = 0);

    // A gauge drawn as a player sees one: a slider whose empty bar ("goods_bar") has the fill
    // ("gauge_fill") over it.
    static engine::ui::UISlider* Gauge(engine::ui::BuildParent parent, std::string name, int32_t width, int32_t height,
                                       int32_t depth = 1);

    // The areas of a popup window centred on its parent: a background sprite of that size, the
    // title's centre near its top, the body's top and size between, and the button row's centre
    // near its bottom.
    struct Frame {
        engine::ui::UISprite* background = nullptr;
        engine::Vector3 title;
        engine::Vector3 bodyTop;
        engine::Vector2 bodySize;
        engine::Vector3 buttons;
    };
    static constexpr float kFrameTitle = 70.0f;    // the title band's height
    static constexpr float kFrameButtons = 100.0f;  // the button band's height
    static Frame PopupFrame(engine::ui::BuildParent parent, std::string name, std::string spriteName, int32_t width,
                            int32_t height, int32_t depth = 0);
    // A backdrop over the whole design screen that dims what lies under a window (drawn
    // under the window: give it a depth below the window's background).
    static engine::ui::UISprite* Dim(engine::ui::BuildParent parent, int32_t depth = -1);
    // A popup's dim with its window ("BG", "popup_bg") of that size over it, both under the
    // popup's content: what a popup opened over another screen stands on.
    static Frame DimmedWindow(engine::ui::BuildParent parent, int32_t width, int32_t height);
    // The same areas for a window of that size without making a background.
    static Frame FrameAreas(int32_t width, int32_t height);
};
