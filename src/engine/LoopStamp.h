#pragma once

#include <cstdint>
#include <functional>

namespace engine::detail {
// Counts the engine's runs of game code on the main thread: each frame, frame callback, routine
// resumption, arrival drain and destruction pass (a callback that acts on input only, such as a
// GUI drawer, counts itself on the frames it has input). Two readings that agree (with treeGeneration)
// saw the same game, as long as only the engine's loop ran the thread between them.
inline uint64_t workGeneration = 0;
// Counts what the game took in from outside the main thread: tasks handed over by other threads
// (HTTP results) and the game server's replies and pushes given to their handlers. With
// treeGeneration it tells a watcher of the screens whether anything it reads may have changed.
inline uint64_t intakeGeneration = 0;
// True while Runtime::RunUntil asks its done condition between frames: then nothing but the
// engine's own runs (counted above) has touched the game since the frame before.
inline bool loopAsksDone = false;
// Main thread: a check run after the frame's last step (its destructions), each frame: it meets the
// game as the loop's next look between frames does, with nothing counted above between them. Ids
// are never 0; removing one after the world has ended does nothing.
int64_t AddFrameEndCheck(std::function<void()> check);
void RemoveFrameEndCheck(int64_t id);
}  // namespace engine::detail
