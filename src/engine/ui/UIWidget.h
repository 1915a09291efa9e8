// The drawable rectangles of the widget toolkit. A widget is a rectangle of whole
// virtual pixels on its object's transform, placed by its pivot, with a depth (higher
// is drawn above lower within a panel), a colour and an alpha. UIRect is what widgets
// and panels share: an alpha that multiplies down the hierarchy (a widget's final alpha
// is its own times that of the nearest widget or panel above it, and so on up).
//
// Nothing is drawn; the model keeps what drawing and touch tests need.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine::ui {

class UIPanel;

// The nine anchor points of a rectangle.
enum class Pivot : int32_t {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

// The pivot as fractions of the rectangle from its bottom-left: TopLeft (0, 1),
// Center (0.5, 0.5), BottomRight (1, 0).
Vector2 GetPivotOffset(Pivot pivot);

class UIRect : public Behaviour {
public:
    virtual float alpha() const = 0;
    virtual void set_alpha(float value) = 0;
    // alpha times the final alpha of the nearest UIRect on an ancestor (1 at the top).
    float finalAlpha() const;
    // The nearest UIRect on an ancestor object (not this object), or nullptr.
    UIRect* parentRect() const;

protected:
    UIRect() = default;
    UIRect(const UIRect& other) = default;
};

class UIWidget : public UIRect {
public:
    UIWidget() = default;
    UIWidget(const UIWidget& other) = default;
    Component* CloneTo(GameObject& target) const override;

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // Values below 0 count as 0. A size change resizes the box collider when
    // autoResizeBoxCollider is set.
    virtual void set_width(int32_t value);
    virtual void set_height(int32_t value);
    void SetDimensions(int32_t w, int32_t h);
    Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    int32_t depth() const { return depth_; }
    void set_depth(int32_t value) { depth_ = value; }

    Pivot pivot() const { return pivot_; }
    void set_pivot(Pivot value);
    Vector2 pivotOffset() const { return GetPivotOffset(pivot_); }

    Color color() const { return color_; }
    void set_color(Color value) { color_ = value; }
    float alpha() const override { return color_.a; }
    void set_alpha(float value) override { color_.a = value; }

    // The part of the widget drawn, as fractions (x-min, y-min, x-max, y-max); (0, 0, 1, 1).
    Vector4 drawRegion{0.0f, 0.0f, 1.0f, 1.0f};
    // Keeps a BoxCollider on the same object the size of the rectangle.
    bool autoResizeBoxCollider = false;

    // (x-min, y-min, x-max, y-max) of the rectangle in the object's local space.
    Vector4 localRect() const;
    // Corners in local and world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    Vector3 localCenter() const;
    Vector3 worldCenter() const;

    // The panel that draws it: the nearest UIPanel on this object or an ancestor.
    UIPanel* panel() const;
    // Active and enabled, final alpha above 0.001, and inside the clip region of every
    // clipping panel above it (its centre is tested).
    bool isVisible() const;

    // Sizes the box collider of the object (adding none) to the rectangle.
    void ResizeCollider();
    // Sets the natural size of the content (sprite, texture, text); the base does nothing.
    virtual void MakePixelPerfect() {}

    void Awake() override;

protected:
    virtual void OnDimensionsChanged() {}

private:
    int32_t width_ = 100;
    int32_t height_ = 100;
    int32_t depth_ = 0;
    Pivot pivot_ = Pivot::Center;
    Color color_ = Color::white();
};

// A sprite sheet: named pictures with their sizes.
struct UIAtlas {
    struct Sprite {
        std::string name;
        int32_t width = 0;
        int32_t height = 0;
        int32_t borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    };
    std::string name;
    std::vector<Sprite> sprites;

    const Sprite* GetSprite(std::string_view spriteName) const;
};
using UIAtlasPtr = std::shared_ptr<UIAtlas>;

// A bitmap font; only its name and native size matter to the text model (UILabel).
struct UIFont {
    std::string name;
    int32_t defaultSize = 20;
};
using UIFontPtr = std::shared_ptr<UIFont>;

class UISprite : public UIWidget {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4 };
    enum class FillDirection : int32_t {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    enum class Flip : int32_t { Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3 };

    UISprite() = default;
    UISprite(const UISprite& other) = default;
    Component* CloneTo(GameObject& target) const override;

    UIAtlasPtr atlas;
    const std::string& spriteName() const { return spriteName_; }
    void set_spriteName(std::string value) { spriteName_ = std::move(value); }
    // The atlas holds a sprite of that name.
    bool isValid() const;

    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float value);  // clamped to [0, 1]
    bool invert = false;
    Flip flip = Flip::Nothing;

    // The atlas sprite's size.
    void MakePixelPerfect() override;

private:
    std::string spriteName_;
    float fillAmount_ = 1.0f;
};

class UITexture : public UIWidget {
public:
    UITexture() = default;
    UITexture(const UITexture& other) = default;
    Component* CloneTo(GameObject& target) const override;

    TexturePtr mainTexture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // The texture's size.
    void MakePixelPerfect() override;
};

}  // namespace engine::ui
