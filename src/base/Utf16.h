// Text is UTF-8 in this program, but the game counts and cuts characters as C# strings do:
// in UTF-16 code units. A character outside the Basic Multilingual Plane (most emoji) counts
// as two. These helpers give those counts and cuts on UTF-8 text.
//
// Invalid UTF-8 is read as .NET's decoder reads it: each maximal invalid subsequence becomes
// one U+FFFD (one code unit), so counts stay stable and output is always valid UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// C# string.Length of the text.
int32_t Utf16Length(std::string_view utf8);

// C# Substring(start, length) counted in UTF-16 code units. Where C# throws on a range outside
// the text, the range is clamped to the text (negative start or length count as 0). A cut that
// falls inside a surrogate pair drops that half character (C# would keep a lone surrogate, which
// UTF-8 cannot hold), so the result may be one unit shorter at either end.
std::string Utf16Substring(std::string_view utf8, int32_t start, int32_t length);
std::string Utf16Substring(std::string_view utf8, int32_t start);

// Ordinal C# IndexOf(value, startIndex) in code units: -1 when absent or when startIndex is
// outside [0, Length]; an empty value is found at startIndex.
int32_t Utf16IndexOf(std::string_view utf8, std::string_view value, int32_t startIndex = 0);

// Conversions. Invalid UTF-8 and unpaired surrogates become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Decodes the code point at `pos` and advances `pos` past it (past the maximal invalid
// subsequence for bad input, returning U+FFFD). `pos` must be < utf8.size().
char32_t DecodeUtf8(std::string_view utf8, std::size_t& pos);

// Appends the UTF-8 form of a code point (surrogates and values past U+10FFFF as U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace base
