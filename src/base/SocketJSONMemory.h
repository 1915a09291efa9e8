// The size of a parsed JSON tree, for measuring it against other parsers' trees.
#pragma once

#include <cstddef>

class SocketJSONObject;

namespace socket_json_detail {
// Bytes of the blocks taken by the parse this value belongs to (its values, child and key lists
// and texts); 0 for a value made by the program.
size_t ParsedBytes(const SocketJSONObject& value);
}  // namespace socket_json_detail
