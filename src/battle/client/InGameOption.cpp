/*
 * Keeps one options object alive across scenes and hands out its timings, falling back to built-in
 * defaults while none lives.
 */
#include "battle/client/InGameOption.h"

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace BattleClient {

const InGameTimings& TovInGameOption::Get() {
    static const InGameTimings defaults;
    const TovInGameOption* inst = s_inst.get();
    return inst ? static_cast<const InGameTimings&>(*inst) : defaults;
}

TovInGameOption* TovInGameOption::Ensure() {
    if (TovInGameOption* inst = s_inst.get()) return inst;
    engine::GameObject* go = engine::GameObject::Create("TovInGameOption");
    return go->AddComponent<TovInGameOption>();
}

// The first instance claims s_inst; a later one destroys its own object and returns before
// touching it, so references from Get stay with the first.
void TovInGameOption::Awake() {
    if (TovInGameOption* inst = s_inst.get(); inst && inst != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_inst = this;
    // The normal speed of the toggle is the battle's own normal speed.
    FastTimeScale = {DefaultTimeScale, FastTimeScale[1]};
    engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace BattleClient
