#pragma once

#include <cstdint>

namespace engine::detail {
// Counts the engine's runs of game code on the main thread: each frame, frame callback, routine
// resumption, arrival drain and destruction pass (a callback that acts on input only, such as a
// GUI drawer, counts itself on the frames it has input). Two readings that agree (with treeGeneration)
// saw the same game, as long as only the engine's loop ran the thread between them.
inline uint64_t workGeneration = 0;
// True while Runtime::RunUntil asks its done condition between frames: then nothing but the
// engine's own runs (counted above) has touched the game since the frame before.
inline bool loopAsksDone = false;
}  // namespace engine::detail
