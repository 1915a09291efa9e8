// What the battle board gives the renderer: its blocks, units and effects as simple shapes,
// collected every frame from the same models the battle's commands move, and drawn under
// every interface panel (or over them all, when the source asks). A source registers itself while it is shown and removes itself when
// it goes (a source that is gone is never called: remove it in its destructor).
//
// Positions are world points seen through the source's camera (Camera::main() when it names
// none); a source without any camera gives screen pixels (x right, y up from the bottom).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {
class Camera;
namespace ui {
class UIPanel;
}
}  // namespace engine

namespace engine::render {

struct BoardShape {
    enum class Kind : int32_t {
        Block = 0,   // a tile: the quad of `corners`
        Unit = 1,    // a disc of `radius` pixels at `position`, with `label` under it
        Effect = 2,  // a ring of `radius` pixels at `position`
        Line = 3,    // a stroke of `radius` pixels' width from `corners[0]` to `corners[1]`
    };
    Kind kind = Kind::Block;
    Vector3 corners[4];  // Block: in order around the tile
    Vector3 position;    // Unit, Effect
    float radius = 16.0f;
    Color color = Color::white();
    std::string label;
};

class BoardSource {
public:
    virtual ~BoardSource() = default;
    // Appends this frame's shapes, back to front.
    virtual void CollectShapes(std::vector<BoardShape>& out) const = 0;
    // The camera the shapes are seen through; nullptr: Camera::main().
    virtual Camera* camera() const { return nullptr; }
    // Drawn over every interface panel instead of under them (a cut-in's art over the HUD).
    virtual bool overInterface() const { return false; }
    // Drawn with this panel instead (right after it and the panels drawn with it, under every
    // panel above them): a model shown inside a screen. nullptr: under or over the interface.
    virtual const ui::UIPanel* panel() const { return nullptr; }
};

class BoardShapes {
public:
    static void Add(BoardSource* source);
    static void Remove(BoardSource* source);
    // Sources in the order they were added.
    static const std::vector<BoardSource*>& sources();
};

}  // namespace engine::render
