// The lobby character's pose change (apart: the skeletal runtime's names meet the legacy
// animation's in the skirmish's headers).
#include "engine/GameObject.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/LobbyEffects.h"
#include "ui/widgets/Anim_UV.h"

using engine::GameObject;

void CharClick::ChangeChEmotion(std::string_view animationName) {
    currentPose = std::string(LobbyPoseFor(animationName));
    GameObject* spine = objSpine.get();
    if (!spine) return;
    engine::Ref<CharClick> self = this;
    AnimationUtil::ChangeChEmotion(
        spine, currentPose, "Pose_idle",
        [self](engine::TrackEntry* entry) {
            CharClick* me = self.get();
            if (!me || !entry || entry->animationName == "Pose_idle") return;
            me->currentPose = "Pose_idle";
            if (GameObject* s = me->objSpine.get()) AnimationUtil::ChangeChEmotion(s, "Pose_idle", "Pose_Touch", {}, true);
        },
        currentPose != "Pose_Touch");
}

