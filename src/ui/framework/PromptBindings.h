// The UI framework's popups behind the prompts of the rooms below it (core/Prompts.h).
#pragma once

namespace PromptBindings {
// Every prompt to the framework's own popup; the app calls it where it wires the framework.
void Bind();
}  // namespace PromptBindings
