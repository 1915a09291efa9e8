// Headless driving of screens: find widgets by path, click, drag, type, read labels, and
// dump a widget tree as text. Clicks and drags go through the same entry points as real
// touches (UICamera::ProcessPress/Move/Release at the target's centre, with hit testing),
// so a disabled or covered button does not fire; they run at once, inside or outside a
// frame. Paths are names joined by "/" below the given root, inactive objects included.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine::ui {

class UIInput;

class UIDriver {
public:
    // The finger the driver uses.
    static constexpr int32_t kTouchId = 0;

    // The object at path below root ("" is root itself); nullptr when none. Without a root,
    // the first name of the path is a root object of a loaded scene.
    static GameObject* Find(GameObject* root, std::string_view path);
    static GameObject* Find(std::string_view path);
    // "Name" or "Name/child/path": the first object called Name that is active in the
    // hierarchy, anywhere in the loaded scenes, then the path below it; nullptr unless that
    // object is active in the hierarchy too.
    static GameObject* FindShowing(std::string_view target);
    // FindShowing's first step for many names in one walk of the loaded scenes: for each name,
    // the first object so called that is active in the hierarchy (nullptr where none).
    static std::vector<GameObject*> FindActiveEach(std::span<const std::string_view> names);
    // The same answer into out (its room kept from one call to the next). namesKey, when not 0,
    // is the caller's word that names are those of its last call with that key: they are then
    // not compared again to know the last answer holds.
    static void FindActiveEach(std::span<const std::string_view> names, std::vector<GameObject*>& out,
                               uint64_t namesKey = 0);

private:
    static GameObject* FindShowingNow(std::string_view target);

public:

    // The screen point of the centre of go's collider (else its widget, else its position),
    // through the camera that draws its layer.
    static Vector2 ScreenPointOf(const GameObject* go);

    // A press and a release at the centre of target. True when the press reached target
    // (the topmost hit was target or an object below it); the touch happens either way.
    static bool Click(GameObject* target);
    static bool Click(GameObject* root, std::string_view path);
    static bool Click(std::string_view path) { return Click(nullptr, path); }
    // A press and a release at a screen point; answers the object that was pressed.
    static GameObject* ClickAt(Vector2 screenPos);
    // Press at target's centre, `steps` equal moves adding up to delta (screen pixels), release.
    static bool Drag(GameObject* target, Vector2 delta, int32_t steps = 8);
    static GameObject* DragAt(Vector2 from, Vector2 delta, int32_t steps = 8);

    // Focuses the input (by a click when it can be hit, else directly) and types text into
    // it; with submit, then presses return. False when go has no UIInput.
    static bool Type(GameObject* go, std::string_view text, bool submit = false);
    static bool Type(UIInput* input, std::string_view text, bool submit = false);

    // The text of the label at path (or on root when path is ""): "" and an error line when
    // there is none.
    static std::string LabelText(GameObject* root, std::string_view path);
    static std::string LabelText(std::string_view path) { return LabelText(nullptr, path); }

    // One line per object, indented two blanks per level: its name, then " (inactive)" when
    // it is not active itself, the text of its label in quotes (mark-up kept, line breaks as
    // \n), "[disabled]" for a button that is not enabled, "[on]"/"[off]" for a toggle, and an
    // input's value as "<value>".
    static std::string DumpTree(const GameObject* root);
    // Every root object of the loaded scenes.
    static std::string DumpScene();
    // The root objects of the loaded scenes (the kept scene included), as the searches walk them.
    static std::vector<GameObject*> Roots();

    // The back key goes down in the next frame and up in the one after.
    static void PressBack();
};

}  // namespace engine::ui
