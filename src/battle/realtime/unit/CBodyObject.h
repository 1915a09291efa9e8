// The component on a real-time unit's object in the scene: it names the unit the object stands
// for, so the model's animation-event receiver (CharAnimEvent, on the model below it) finds it.
// The unit lives in the battle; the link is cleared when the unit goes first.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace FreeBattle {

class CBody;

class CBodyObject : public engine::MonoBehaviour {
public:
    CBody* body = nullptr;
};

// The node of a unit's object in the scene (null for a unit without one, as headless), and the
// unit whose object is the node or one of its ancestors (null when none is).
engine::Transform* NodeOf(const CBody* unit);
CBody* UnitOf(engine::Transform* node);

}  // namespace FreeBattle
