// A panel draws the widgets below it (down to the next panel), with its own alpha, depth
// and sorting, and can clip them to a region. A scrolling panel moves its transform and
// shifts its clip offset the other way, so the region stays where it is on screen while
// the content moves (see UIScrollView).
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

class UIPanel : public UIRect {
public:
    enum class Clipping : int32_t { None = 0, TextureMask = 1, SoftClip = 3, ConstrainButDontClip = 4 };

    UIPanel();
    UIPanel(const UIPanel& other);
    ~UIPanel() override;
    Component* CloneTo(GameObject& target) const override;

    float alpha() const override { return alpha_; }
    void set_alpha(float value) override;  // clamped to [0, 1]

    // Drawing and touch order: sorting layer first, then sorting order, then depth (all higher
    // on top), then the later enabled; within a panel, the widgets by their own depth.
    int32_t depth() const { return depth_; }
    // A panel given its own depth stops following (see followsOuterPanel).
    void set_depth(int32_t value);
    int32_t sortingOrder = 0;
    // One of SortingLayers(); empty (or a name not among them) draws on the interface's base layer.
    std::string sortingLayerName;

    struct SortKey {
        int32_t layer = 0;
        int32_t order = 0;
        int32_t depth = 0;
        auto operator<=>(const SortKey&) const = default;
    };
    // A panel inside a part that is dropped into lists of any depth (a card) follows the panel
    // around it until it is given its own layer, order or depth: it draws and takes touches as
    // part of that panel, its widgets among that panel's by depth. Pin makes the followed
    // values its own.
    bool followsOuterPanel = false;
    // The panel this one draws as part of: itself, or the first one out that does not follow.
    const UIPanel* drawnWith() const;
    SortKey sortKey() const;
    void Pin();

    // The sorting layers, lowest first.
    static const std::vector<std::string_view>& SortingLayers();
    // The rank of a layer name among them; an unknown name is logged once and ranks as an empty one.
    static int32_t SortingLayerRank(std::string_view name);
    // Enabled later draws later among panels of equal key.
    int64_t enableSerial() const { return enableSerial_; }

    Clipping clipping = Clipping::None;
    // Centre (x, y) and size (z, w) of the clip region in the panel's local space.
    Vector4 baseClipRegion{0.0f, 0.0f, 300.0f, 200.0f};
    Vector2 clipOffset;
    Vector2 clipSoftness{4.0f, 4.0f};
    // Constraints keep content inside the soft border as well.
    bool softBorderPadding = true;

    bool hasClipping() const { return clipping == Clipping::SoftClip || clipping == Clipping::TextureMask; }
    // The clip region moved by the clip offset; without clipping, the screen's area in the
    // panel's local space.
    Vector4 finalClipRegion() const;
    float width() const { return finalClipRegion().z; }
    float height() const { return finalClipRegion().w; }
    Vector2 GetViewSize() const;
    // Corners of finalClipRegion: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

    // Inside the clip region (always true without clipping).
    bool IsVisible(Vector3 worldPoint) const;
    bool IsVisible(const UIWidget& widget) const;

    // The offset that moves a box (local min and max) inside the clip region (less the
    // soft border): a box larger than the region is moved to cover it, a smaller one to lie
    // in it.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;

    // The nearest panel on t's object or an ancestor.
    static UIPanel* Find(const Transform* t);
    // The enabled panels, in the order they were enabled.
    static const std::vector<UIPanel*>& list();

    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1.0f;
    int32_t depth_ = 0;
    int32_t registryIndex_ = -1;
    int64_t enableSerial_ = 0;
};

}  // namespace engine::ui
