// What a screen's tutorial targets file registers its targets with: the open popup of a class, a
// target that is a control of the open screen, the screen's own action for a target, and the
// registration that runs once when the program starts. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/GameObject.h"
#include "tutorial/TutorialFunc.h"

namespace Tutorial::ScreenTargets {

// The popup of class Screen while it is open, or nullptr.
template <class Screen>
Screen* Open() {
    return Screen::GetActive() ? Screen::GetInst() : nullptr;
}

// A target that `pick` takes from the open Screen; none while it is closed.
template <class Screen>
void Field(AlarmPosition pos, engine::GameObject* (*pick)(Screen&)) {
    TutorialFunc::RegisterTarget(pos, [pick](int32_t) -> engine::GameObject* {
        Screen* s = Open<Screen>();
        return s ? pick(*s) : nullptr;
    });
}

// The open Screen's first shown descendant of that name.
template <class Screen>
void Named(AlarmPosition pos, std::string_view name) {
    TutorialFunc::RegisterTarget(pos, [name](int32_t) -> engine::GameObject* {
        Screen* s = Open<Screen>();
        return s ? TutorialFunc::ShownChild(s->gameObject(), name) : nullptr;
    });
}

// The target's action, on the open Screen only.
template <class Screen>
void Action(AlarmPosition pos, void (*act)(Screen&)) {
    TutorialFunc::RegisterAction(pos, [act](int32_t) {
        if (Screen* s = Open<Screen>()) act(*s);
    });
}

// A file's registrations, run once when the program starts:
//   const Tutorial::ScreenTargets::Registration kTargets([] { ... });
struct Registration {
    explicit Registration(void (*registerAll)()) { registerAll(); }
};

}  // namespace Tutorial::ScreenTargets
