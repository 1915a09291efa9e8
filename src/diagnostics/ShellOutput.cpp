/*
 * Keeps the output lines in one list, created on first use, that all three functions share.
 */
#include "diagnostics/ShellOutput.h"

namespace ShellOutput {
namespace {

std::deque<std::string>& Kept() {
    static std::deque<std::string> lines;
    return lines;
}

}  // namespace

void Write(std::string_view text) {
    std::deque<std::string>& lines = Kept();
    lines.emplace_back(text);
    while (static_cast<int32_t>(lines.size()) > kMaxLines) lines.pop_front();
}

// The reference is to the live list, so a later Write or Clear changes it.
const std::deque<std::string>& Lines() {
    return Kept();
}

void Clear() {
    Kept().clear();
}

}  // namespace ShellOutput
