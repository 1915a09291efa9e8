// A program text in the escaped form JSON strings keep (without the quotes): quote, backslash
// and control characters escaped, everything else as it stands. SocketJSONObject keeps its
// strings so; the engine's JsonText answers the same.
#pragma once

#include <string>
#include <string_view>

std::string JsonEscape(std::string_view text);
