#include "data/TemplateCheck.h"

#include "base/Utf16.h"
#include "data/JsonCheck.h"
#include "data/TemplateDepth.h"

namespace TemplateCheck {

namespace {

constexpr std::string_view kChildren = "children";

bool TooLong(std::string_view text) {
    // A byte count below the limit needs no count of units.
    return text.size() > static_cast<size_t>(kMaxTextLength) && base::Utf16Length(text) > kMaxTextLength;
}

// The first text of value (or below it) longer than the limit: its length, or 0. Bounded like
// the parser's own depth, which keeps no values deeper.
int32_t LongText(const SocketJSONObject& value) {
    if (value.IsString()) return TooLong(value.str()) ? base::Utf16Length(value.str()) : 0;
    for (const auto& key : value.keys())
        if (TooLong(std::string_view(key))) return base::Utf16Length(std::string_view(key));
    for (const auto& child : value.list())
        if (child)
            if (int32_t n = LongText(*child)) return n;
    return 0;
}

// Why the entries of list, named where for the reason, are misshapen; empty when they are not.
// Called once the depth is known to be within the limit.
std::string Misshapen(const SocketJSONObject::Ptr& list, const std::string& where) {
    if (!list->IsArray()) return "\"" + where + "\" is not a list";
    size_t index = 0;
    for (const auto& entry : list->list()) {
        const std::string at = where + "[" + std::to_string(index++) + "]";
        if (!entry || !entry->IsObject()) return "the entry " + at + " is not an object";
        if (auto kind = entry->GetField("kind"); kind && !kind->IsString()) return "the kind of " + at + " is not a text";
        if (auto children = entry->GetField(kChildren))
            if (std::string why = Misshapen(children, at + "." + std::string(kChildren)); !why.empty()) return why;
    }
    return {};
}

}  // namespace

SocketJSONObject::Ptr Read(std::string_view text, std::string_view listKey, std::string* why) {
    auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return SocketJSONObject::Ptr();
    };
    // The depth first: a tree nested past the JSON reader's own depth is also no whole text, and
    // the depth is the better reason.
    auto tree = SocketJSONObject::Create(text);
    const auto list = tree && tree->IsObject() ? tree->GetField(listKey) : nullptr;
    if (list && TemplateDepth::TooDeep(list, kChildren))
        return refuse("nests its " + std::string(listKey) + " deeper than " +
                      std::to_string(TemplateDepth::kMaxTemplateDepth) + " levels");
    std::string malformed;
    if (!StrictJson::WellFormed(text, &malformed)) return refuse("is not whole (" + malformed + ")");
    if (!tree || !tree->IsObject()) return refuse("is not an object");
    if (!list) return refuse("has no \"" + std::string(listKey) + "\"");
    if (std::string shape = Misshapen(list, std::string(listKey)); !shape.empty()) return refuse(shape);
    if (int32_t n = LongText(*tree)) return refuse("holds a text of " + std::to_string(n) + " characters");
    return tree;
}

}  // namespace TemplateCheck
