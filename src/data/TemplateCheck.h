// The reading of a template asset of the "storyprefab" bundles (a conversation's or a tutorial's):
// a JSON object whose entries (objects, each naming its kind in "kind") lie in a list under a
// member of the template and nest their own under "children". A template that is damaged is
// refused whole before anything is made of it, with the reason: played in part, a cut or
// misshapen template would hold its screen with steps missing (a tutorial "with no step" never
// ends the way its saves expect).
#pragma once

#include <string>
#include <string_view>

#include "base/SocketJSONObject.h"

namespace TemplateCheck {

// The longest text a template holds (a name, a kind, a key or a line written in the template),
// in UTF-16 units. Templates name their texts by key; a longer one is damage.
constexpr int32_t kMaxTextLength = 2000;

// The tree of a template text, or null with the reason in *why: the text must be one whole JSON
// object; its member listKey a list of entries; each entry an object whose "kind", when given,
// is a text and whose "children", when given, are a list of entries too; no text (member names
// included) longer than kMaxTextLength; entries nested no deeper than
// TemplateDepth::kMaxTemplateDepth.
SocketJSONObject::Ptr Read(std::string_view text, std::string_view listKey, std::string* why);

}  // namespace TemplateCheck
