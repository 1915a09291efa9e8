// The text rules of a story line: how a line types out step by step with its formatting tags, where
// a centred line starts, the episode card's number, the story log's length limit. Lengths are
// counted in UTF-16 units, as the dialogue label counts them. Pure functions, any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace StoryText {

// What the dialogue label shows at each typing step, one wait after each. Words are split at every
// blank; a tag ("[b]", "[/b]", "[i]", "[color=..]", "[size=..]") takes a step of its own and the
// closing tags of the open tags are always appended, so the label never holds an unclosed tag. A
// '[' without its ']' in the same word types as a plain character; a backslash and the character
// after it make one step.
std::vector<std::string> TypeSteps(std::string_view text);

// The closing tag an opening tag pushes ("" when the tag is none of the four kinds).
std::string ClosingTagFor(std::string_view openingTag);

// The UTF-16 length of the longest line of the text once its tags are removed (lines split at the
// two-character sequence backslash-n).
int32_t LongestLineLength(std::string_view text);

// The local x that centres a line: -0.5 * length * (font size - k), k = 18 in English, 10 otherwise.
float CentredX(std::string_view text, int32_t fontSize, bool english);

// "EP 09" for 9, "EP10" for 10.
std::string EpisodeNumberText(int32_t number);

// Drops whole leading lines while the log is longer than the limit (UTF-16 units) and still holds a
// line break.
std::string TrimLog(std::string log, int32_t limit);

}  // namespace StoryText
