// The story intro's camera rig: as it flies into the authored trigger volumes, their names steer
// the intro ("col0".."col3" select that camera path, "endcol" moves the characters onto their
// battle positions); any other volume does nothing. The rig needs a collider and a rigid body
// for its contacts to be reported. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Triggers.h"

namespace Story {

class CutSceneAction;

class TriggerCheck : public engine::MonoBehaviour, public engine::TriggerReceiver {
public:
    engine::Ref<CutSceneAction> ac;
    engine::Ref<engine::BoxCollider> box;  // the rig's own volume

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Story
