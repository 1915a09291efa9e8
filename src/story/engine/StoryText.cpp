/*
 * Computes how a story line types out and where it starts, working on strings alone and keeping
 * nothing between calls. The typing steps come from one pass that holds the text shown so far and
 * a stack of pending closing tags; a step is that text plus those closings. Line length is
 * measured on a copy without the tags, and the centring offset is derived from it.
 */
#include "story/engine/StoryText.h"

#include <algorithm>

#include "base/Utf16.h"

namespace StoryText {

namespace {

// The length in bytes of the UTF-8 character that starts at pos.
size_t CharBytes(std::string_view s, size_t pos) {
    // Judged by the lead byte alone, and capped at the bytes left so that a character cut off at
    // the end is not read past it. pos must be below s.size().
    const auto c = static_cast<unsigned char>(s[pos]);
    size_t n = 1;
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    return std::min(n, s.size() - pos);
}

// Innermost first: with [b] and then [i] open, the result is "[/i][/b]".
std::string OpenClosings(const std::vector<std::string>& stack) {
    std::string out;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) out += *it;
    return out;
}

}  // namespace

std::string ClosingTagFor(std::string_view tag) {
    if (tag.find("b]") != std::string_view::npos) return "[/b]";
    if (tag.find("i]") != std::string_view::npos) return "[/i]";
    if (tag.find("color") != std::string_view::npos) return "[/color]";
    if (tag.find("size") != std::string_view::npos) return "[/size]";
    return {};
}

std::vector<std::string> TypeSteps(std::string_view text) {
    std::vector<std::string> steps;
    std::vector<std::string> stack;  // closing tags of the open tags, innermost last
    std::string shown;
    size_t start = 0;
    // start may equal the size once: for empty text, or for the empty word after a trailing blank.
    // Such a word adds no step, so empty text gives no steps at all.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The blank joins the next word and takes no step of its own: "a b" gives "a" and then "a
        // b".
        if (!shown.empty()) shown += ' ';
        size_t i = 0;
        while (i < word.size()) {
            const char c = word[i];
            const size_t close = c == '[' ? word.find(']', i) : std::string_view::npos;
            if (c == '[' && close != std::string_view::npos) {
                const std::string_view tag = word.substr(i, close - i + 1);
                if (tag.size() > 1 && tag[1] == '/') {
                    // A written closing tag is replaced by the innermost pending one. With nothing
                    // open it is dropped, yet it still takes its step.
                    if (!stack.empty()) {
                        shown += stack.back();
                        stack.pop_back();
                    }
                } else {
                    shown += tag;
                    if (std::string closing = ClosingTagFor(tag); !closing.empty()) stack.push_back(std::move(closing));
                }
                i = close + 1;
            } else if (c == '\\' && i + 1 < word.size()) {
                // A backslash that ends its word has no partner and falls to the plain branch
                // below.
                shown += c;
                ++i;
                const size_t n = CharBytes(word, i);
                shown += word.substr(i, n);
                i += n;
            } else {
                const size_t n = CharBytes(word, i);
                shown += word.substr(i, n);
                i += n;
            }
            // "[b]a[/b]" gives "[b][/b]", "[b]a[/b]" and "[b]a[/b]" again: the last step only
            // moves the closing from the stack into shown.
            steps.push_back(shown + OpenClosings(stack));
        }
        start = end + 1;
    }
    return steps;
}

int32_t LongestLineLength(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') {
            const size_t close = text.find(']', i + 1);
            // "\[[^]]+\]": at least one character between the brackets.
            if (close != std::string_view::npos && close > i + 1) {
                i = close;
                continue;
            }
        }
        plain += text[i];
    }
    // The bottom bar's lines have their written breaks turned into line feeds by then: both break.
    int32_t longest = 0;
    size_t from = 0;
    while (true) {
        const size_t written = plain.find("\\n", from);
        const size_t feed = plain.find('\n', from);
        // npos is the largest size_t, so min picks the nearer break and gives npos only when
        // neither kind is left.
        const size_t at = std::min(written, feed);
        const std::string_view piece = std::string_view(plain).substr(from, at == std::string::npos ? std::string::npos : at - from);
        longest = std::max(longest, base::Utf16Length(piece));
        if (at == std::string::npos) break;
        from = at + (at == written ? 2 : 1);
    }
    return longest;
}

float CentredX(std::string_view text, int32_t fontSize, bool english) {
    // Ten units at size 28 give -0.5 * 10 * 10 = -50 in English and -0.5 * 10 * 18 = -90
    // otherwise.
    const int32_t k = english ? 18 : 10;
    return -0.5f * static_cast<float>(LongestLineLength(text)) * static_cast<float>(fontSize - k);
}

std::string EpisodeNumberText(int32_t number) {
    return number > 9 ? "EP" + std::to_string(number) : "EP 0" + std::to_string(number);
}

std::string TrimLog(std::string log, int32_t limit) {
    // With a limit of 5, "abc", "de" and "fg" on three lines count 9 units; dropping the first
    // line and its break leaves 5, which is kept. A last single line stays whole even when it is
    // over the limit.
    while (base::Utf16Length(log) > limit) {
        const size_t at = log.find('\n');
        if (at == std::string::npos) break;
        log.erase(0, at + 1);
    }
    return log;
}

}  // namespace StoryText
