/*
 * Holds one program-wide list of sources in the order they were added; the pointers are not owned.
 */
#include "engine/render/BoardShapes.h"

#include <algorithm>

namespace engine::render {

namespace {
std::vector<BoardSource*>& Sources() {
    static std::vector<BoardSource*> sources;
    return sources;
}
}  // namespace

void BoardShapes::Add(BoardSource* source) {
    auto& s = Sources();
    // Null or an already listed source changes nothing, so callers may add repeatedly.
    if (source && std::find(s.begin(), s.end(), source) == s.end()) s.push_back(source);
}

void BoardShapes::Remove(BoardSource* source) {
    auto& s = Sources();
    s.erase(std::remove(s.begin(), s.end(), source), s.end());
}

const std::vector<BoardSource*>& BoardShapes::sources() {
    return Sources();
}

}  // namespace engine::render
