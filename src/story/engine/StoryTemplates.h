// Conversation templates are data: a text asset of the "storyprefab" bundles (the built-in assets
// while the first tutorial runs) holding a node tree, read into objects with node components in
// tree order. A template:
//
//   {"endConversationAction": 1, "skipDialouge": "Txt_CutScene_Skip", "dialougeSource": 1,
//    "nodes": [{"kind": "DialogueNode", "name": "Line_01", "textbox_title": "Aria",
//               "text": "Hello", "children": [...]}, ...]}
//
// Each entry's "kind" names its node kind; its other members are the kind's authored fields.
#pragma once

#include <string>
#include <string_view>

#include "base/SocketJSONObject.h"

namespace engine {
class Transform;
}

namespace Story {

class ConversationManager;

namespace StoryTemplates {

// The conversation of `key` made under `parent`, or null (logged) when there is no template or it
// cannot be read.
ConversationManager* Instantiate(const std::string& key, engine::Transform* parent);

// The conversation read from a template's tree; null (logged) when the text is no template.
ConversationManager* Build(std::string_view templateText, const std::string& name, engine::Transform* parent);

}  // namespace StoryTemplates
}  // namespace Story
