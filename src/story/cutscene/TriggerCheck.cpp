/*
 * Turns the rig's contact with a named volume into the matching call on the intro's
 * CutSceneAction.
 */
#include "story/cutscene/TriggerCheck.h"

#include <string>

#include "engine/GameObject.h"
#include "story/cutscene/StoryBattle.h"

namespace Story {

void TriggerCheck::OnTriggerEnter(engine::Collider* other) {
    CutSceneAction* action = ac.get();
    if (!action || !other || !other->gameObject()) return;
    // Names are compared exactly, case included, so renaming a volume in the scene needs the same
    // change here.
    const std::string& volume = other->gameObject()->name();
    if (volume == "col0") action->SelectCamAni(0);
    else if (volume == "col1") action->SelectCamAni(1);
    else if (volume == "col2") action->SelectCamAni(2);
    else if (volume == "col3") action->SelectCamAni(3);
    else if (volume == "endcol") action->BattlePositionMove();
}

}  // namespace Story
