// The receiver of a character model's animation events: it turns the clips' named events (a
// blow lands, the attack ends, a weapon swing starts or stops, a skill ends) into calls on the
// owner the model belongs to: a lobby character (CharBody), a turn-battle unit (its owner sets
// onTurnHit) or a real-time unit (the CBody its parent object stands for). The real-time battle
// also calls the unit handlers here from its own unit logic (its order hooks); each does nothing
// when the model has no real-time unit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"

class CharBody;
class WeaponTrail;
namespace FreeBattle {
class CBody;
}

class CharAnimEvent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> tOwner;
    engine::Ref<CharBody> charBody;
    // The real-time unit (cleared when the battle lets the unit go).
    FreeBattle::CBody* cBody = nullptr;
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
    void OnSkillEnd();
    void DebuffCantMoveOrder();
    void MoveFinishOrder();
    void OnStun();
    void OnStunFinish();
    void OnHitBackFinish();
    // Blows of real-time units that their clips' hit events landed, since start-up.
    static int32_t& RealTimeClipHits();
    // Pending unit-skill groups of real-time units that their skill clips' events released.
    static int32_t& RealTimeSkillClipReleases();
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
