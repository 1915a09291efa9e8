// How deep a template asset's entries nest (the conversation and tutorial templates of the
// "storyprefab" bundles nest entries under a member of their own). A reader refuses a template
// deeper than kMaxTemplateDepth before it makes anything: the objects are made by recursion, and
// the JSON reader keeps no values past SocketJSONObject::MAX_DEPTH, so a deeper tree would be
// cut short without a word.
#pragma once

#include <string_view>

#include "base/SocketJSONObject.h"

namespace TemplateDepth {

// Levels of entries a template may nest; the top list is level 1.
constexpr int kMaxTemplateDepth = 32;

// Whether the entries of list (objects, each nesting its own under childrenKey) go deeper than
// kMaxTemplateDepth levels. Looks no deeper than that.
bool TooDeep(const SocketJSONObject::Ptr& list, std::string_view childrenKey);

}  // namespace TemplateDepth
