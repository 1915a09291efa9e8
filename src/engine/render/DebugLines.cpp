/*
 * Keeps one shared list of timed strokes and hands them to the renderer through two board sources,
 * under and over the interface. Drawing a line drops expired ones, registers both sources and
 * appends the line.
 */
#include "engine/render/DebugLines.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/render/BoardShapes.h"

namespace engine::render {

namespace {

constexpr float kLineWidth = 2.0f;

std::vector<DebugLine>& Lines() {
    static std::vector<DebugLine> lines;
    return lines;
}

bool Expired(const DebugLine& line) {
    // Drawn in frame 100 at time 5.0 with duration 0, a line has until 5.0: it stays for all of
    // frame 100 and goes in a later frame, once the time is past 5.0.
    return line.frame != Time::frameCount() && Time::unscaledTime() > line.until;
}

void Prune() {
    auto& lines = Lines();
    lines.erase(std::remove_if(lines.begin(), lines.end(), Expired), lines.end());
}

// One source under the interface (depth-tested lines) and one over it.
class LineSource final : public BoardSource {
public:
    explicit LineSource(bool over) : over_(over) {}
    void CollectShapes(std::vector<BoardShape>& out) const override {
        Prune();
        for (const DebugLine& line : Lines()) {
            // Each line goes to one source: those with the depth test to the one under, the rest
            // to the one over.
            if (line.depthTest == over_) continue;
            BoardShape shape;
            shape.kind = BoardShape::Kind::Line;
            shape.corners[0] = line.start;
            shape.corners[1] = line.end;
            shape.radius = kLineWidth;
            shape.color = line.color;
            out.push_back(shape);
        }
    }
    bool overInterface() const override { return over_; }

private:
    bool over_;
};

LineSource& Under() {
    static LineSource source(false);
    return source;
}
LineSource& Over() {
    static LineSource source(true);
    return source;
}

void Show() {
    // Done for every new line because Clear takes both sources out; Add ignores one already
    // listed.
    BoardShapes::Add(&Under());
    BoardShapes::Add(&Over());
}

}  // namespace

void DebugLines::DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    Prune();
    Show();
    Lines().push_back({start, end, color, Time::unscaledTime() + std::max(0.0f, duration), Time::frameCount(),
                       depthTest});
}

void DebugLines::DrawRay(Vector3 start, Vector3 dir, Color color, float duration, bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
}

std::vector<DebugLine> DebugLines::Current() {
    Prune();
    return Lines();
}

void DebugLines::Clear() {
    Lines().clear();
    BoardShapes::Remove(&Under());
    BoardShapes::Remove(&Over());
}

}  // namespace engine::render
