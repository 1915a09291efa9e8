/*
 * Writes a tree of JSON values as text in one pass. The caller hands AppendJson a string, and
 * arrays and objects pass that same string on to their children, so nothing is built apart and
 * joined later. Text already in the string is kept.
 */
#include "devtools/IJsonSerializable.h"

void JsonString::Filter(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (char c : text) {
        switch (c) {
            case '\r':
                break;
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast
                // they would count as control characters instead of being copied unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 15];
                    out += kHex[c & 15];
                } else {
                    out += c;
                }
        }
    }
}

void JsonString::AppendJson(std::string& builder) const {
    builder += '"';
    Filter(val, builder);
    builder += '"';
}

void JsonInt::AppendJson(std::string& builder) const {
    builder += std::to_string(val);
}

void JsonArray::AppendJson(std::string& builder) const {
    builder += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        // No comma before the first element, so an empty list gives [].
        if (i) builder += ',';
        list[i]->AppendJson(builder);
    }
    builder += ']';
}

void JsonObject::AppendJson(std::string& builder) const {
    builder += '{';
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i) builder += ',';
        builder += '"';
        builder += pairs[i].first;
        builder += "\":";
        pairs[i].second->AppendJson(builder);
    }
    builder += '}';
}
