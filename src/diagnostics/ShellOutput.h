// The development shell's output: the lines the console page polls. Anything may append one (the
// shell's commands, the battle AI's trace); it sits below the shell so that what writes to it
// needs none of the development tools. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace ShellOutput {

constexpr int32_t kMaxLines = 100;

// One output entry (it may hold line breaks); the oldest goes beyond kMaxLines.
void Write(std::string_view text);
// Oldest first.
const std::deque<std::string>& Lines();
void Clear();

}  // namespace ShellOutput
