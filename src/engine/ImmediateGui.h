// The engine's immediate-mode drawing pass, for the development overlay and full-screen
// fades. A behaviour registers a drawing function (AddDrawer); once per frame, after
// LateUpdate, every drawer of an active and enabled behaviour runs and its calls (labels,
// buttons, boxes, textures) are recorded as draw commands. Nothing reaches pixels here:
// tests and a later drawing layer read the commands of the last frame drawn.
//
// Coordinates are screen pixels from the top-left corner, as the engine's immediate GUI has
// them. A button answers true in the frame the primary mouse button goes down inside it.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

class Behaviour;

struct GuiStyle {
    std::string font;  // the font's name; empty: the default font
    int32_t fontSize = 0;
    bool bold = false;
    TexturePtr background;  // the normal background
};

enum class ScaleMode : int32_t { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

struct GuiCommand {
    enum class Kind : int32_t { Label, Button, Box, Texture };
    Kind kind = Kind::Label;
    Rect rect;
    std::string text;
    TexturePtr image;  // the content image of a label, or the drawn texture
    GuiStyle style;
    ScaleMode scaleMode = ScaleMode::StretchToFill;
    int32_t depth = 0;
    Color color = Color::white();
};

class ImmediateGui {
public:
    // Drawers of a lower depth are drawn on top. Each drawer starts at depth 0.
    static int32_t depth();
    static void set_depth(int32_t value);
    // The tint of what follows; each drawer starts with white.
    static Color color();
    static void set_color(Color value);

    static void Label(Rect position, std::string_view text, const GuiStyle& style = {});
    static void Label(Rect position, TexturePtr image, const GuiStyle& style = {});
    static bool Button(Rect position, std::string_view text, const GuiStyle& style = {});
    static void Box(Rect position, std::string_view text, const GuiStyle& style = {});
    static void DrawTexture(Rect position, TexturePtr image, ScaleMode scaleMode = ScaleMode::StretchToFill);

    // Runs draw every frame after LateUpdate while owner is active and enabled; the drawer
    // goes with its owner. Answers an id for RemoveDrawer.
    static int64_t AddDrawer(Behaviour* owner, std::function<void()> draw);
    static void RemoveDrawer(int64_t id);

    // The commands recorded in the last frame that drew, in drawing-call order.
    static std::vector<GuiCommand> Commands();
    static int32_t commandFrame();

    // Drops the recorded commands. Tests only.
    static void ResetForTests();
};

}  // namespace engine
