// Small widget steps the adventure screens share: show or hide, set a label, the toast of a text
// key, and destroying a node's children at once.
#pragma once

#include <string>
#include <string_view>

#include "base/CsFormat.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
}
}  // namespace engine

namespace AdventureUi {

void Show(engine::GameObject* go, bool on);
void SetText(engine::ui::UILabel* label, const std::string& text);
// The label component of an object, if any.
void SetText(engine::GameObject* go, const std::string& text);
// The short notice popup with the text of a key (UINotice_Popup).
void Toast(std::string_view key);
// Destroys every child of the node at once (rows rebuilt in the same frame).
void ClearChildren(engine::GameObject* go);

// String.Format over a text of the text store; a text that is no valid format is logged and shown
// as it stands.
template <class... Args>
std::string Format(const std::string& text, const Args&... args) {
    return qoLocalization::FormatOrText(text, args...);
}

}  // namespace AdventureUi
