// The cut-scene screen: the story screen (background, actors, dialogue box with its name plates,
// the automatic-mode, log and skip buttons top right, choices, log and title card) with the scene
// manager that plays conversations on it. Every story scene is played by opening it; closing it
// clears the story engine. Also the story engine's entry for its callers.
// Main thread only.
#pragma once

#include <string>

#include "ui/framework/UIPopupBase.h"

class UICutScene : public UIPopupBase<UICutScene> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UICutScene"};

    // The back key does not close the screen: it asks whether to skip (the escape dispatcher).
    bool EscapeCloseEvent() override { return false; }
    void OnDestroyAfter() override;

    // When the screen closes in the lobby, the "action" bundles its effects came from go too; a
    // scene played by key keeps them.
    bool resetBundle = true;
    void SetResetBundle(bool flag) { resetBundle = flag; }
};

namespace Story {

// Opens the cut-scene screen and starts the conversation of `key` with its title and episode keys
// and end action (100 keeps the template's own); `next` is the key the end action
// NextConversation starts. False when the screen cannot be made.
bool PlayConversation(const std::string& key, const std::string& titleKey, const std::string& epKey,
                      int32_t endAction, const std::string& next = {});

// The cut-scene screen is open.
bool IsCutSceneOpen();

// The current line is complete and waits for a touch (no automatic move is coming for it).
bool LineWaitsForTouch();

// A dialogue line is the current node (a touch reaches it).
bool LineShowing();

// Every actor on the stage shows its tint and is done fading.
bool ActorsAtRest();

// The story engine's answers to the layers below it (the stage manager's battle scenes, the back
// key, the UI framework).
void WireHooks();

}  // namespace Story
