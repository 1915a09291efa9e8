// The receiver of a character model's animation events: it turns the clips' named events (a
// blow lands, the attack ends, a weapon swing starts or stops, a skill ends) into calls on the
// owner the model belongs to: a lobby character (CharBody), a turn-battle unit (its owner sets
// onTurnHit). A real-time unit has no model in its scene: the battle fires its clips' events
// itself at their set times (CBody::OnHit, OnAttackEnd, OnSkillFireEnd).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"

class CharBody;
class WeaponTrail;

class CharAnimEvent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> tOwner;
    engine::Ref<CharBody> charBody;
    engine::Ref<WeaponTrail> Left_Trail;
    engine::Ref<WeaponTrail> Right_Trail;
    // The turn battle's unit: lets its running attack command go on when the blow lands.
    std::function<void()> onTurnHit;
    // Counts of the delayed skill end (the real-time unit's; kept for its timing).
    int32_t skillEnds = 0;

    void OnHit();
    void OnAttackEnd();
    void OnHitEnd() {}
    void SkillEndProcess();
    void SkillEnd();
    void OnSkillFireEnd() { SkillEndProcess(); }
    void OnTrailStart();
    void OnTrailEnd();
    // The story battle's cut scene switches its action's effect at this event (group 6 only).
    void OnEffectFire();

    // The story battle's cut scene (set by the story engine).
    struct CutSceneLinks {
        // StoryBattleController.LastGroup while that controller exists; none otherwise.
        std::function<std::optional<int32_t>()> storyLastGroup;
        // The changeEffect object of the CutSceneAction component on the object (null: none).
        std::function<engine::GameObject*(engine::GameObject* action)> changeEffect;
    };
    static CutSceneLinks& cutSceneLinks();

    void Start() override;
};
