// The engine's debug lines: strokes between world points that the development views show, kept
// for a duration (0: the frame they were drawn in). A line with the depth test is drawn with the
// board, under the interface; one without is drawn over everything. They are seen through the
// main camera (screen pixels when there is none), as the board's shapes are.
#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine::render {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color = Color::white();
    float until = 0.0f;  // unscaled time it stays until
    int32_t frame = 0;   // the frame it was drawn in
    bool depthTest = true;
};

class DebugLines {
public:
    static void DrawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0.0f,
                         bool depthTest = true);
    // From start along dir, dir's own length.
    static void DrawRay(Vector3 start, Vector3 dir, Color color = Color::white(), float duration = 0.0f,
                        bool depthTest = true);
    // The lines still shown this frame.
    static std::vector<DebugLine> Current();
    // Drops every line and leaves the drawing (until the next line).
    static void Clear();
};

}  // namespace engine::render
