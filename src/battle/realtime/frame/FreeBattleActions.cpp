#include "battle/realtime/frame/FreeBattleActions.h"

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "presentation/EffectCom.h"

namespace FreeBattle {

namespace {

using N = EUtil::EffectAttachNode;
using T = EUtil::EffectType;

struct Entry {
    const char* hit;
    float start;
    float duration;
    N node;
    T type = T::Not_Projecttile;
};

struct Action {
    const char* name;
    std::vector<Entry> entries;
};

// The sample units' attack effects ("{action}_1") and the sample skill steps' effects (the first
// unit's skill, the world boss's breath, the fields). The
// second unit's attack ends in a shot, whose start lands the blow; the others' blows land on the
// attack's own delay. A step's rows are tied to no entry: they apply when its first entry ends.
const std::vector<Action>& Actions() {
    static const std::vector<Action> actions = {
        {"Fx_Attack_1100101_1", {{"Fx_Hit_Slash", 0.0f, 0.2f, N::None_Middle}}},
        {"Fx_Attack_1100201_1",
         {{"Fx_Hit_Slash", 0.0f, 0.15f, N::None_Middle}, {"Fx_Hit_Spark", 0.1f, 0.15f, N::None_Top, T::Projecttile}}},
        {"Fx_Attack_1900101_1", {{"Fx_Hit_Spark", 0.0f, 0.2f, N::None_Down}}},
        {"Fx_WorldBoss_Breath", {{"Fx_Hit_Breath", 0.1f, 0.5f, N::None_Top}, {"Fx_Hit_Spark", 0.3f, 0.3f, N::None_Middle}}},
        {"Fx_Field_9000005", {{"Fx_Hit_Field", 0.0f, 0.6f, N::None_Down}}},
        {"Fx_Field_2595", {{"Fx_Hit_Field", 0.0f, 0.6f, N::None_Down}}},
        {"Fx_Skill_1100102", {{"Fx_Hit_Slash", 0.0f, 0.3f, N::None_Middle}, {"Fx_Hit_Spark", 0.15f, 0.3f, N::None_Top}}},
    };
    return actions;
}

const char* const kHits[] = {"Fx_Hit_Slash", "Fx_Hit_Spark", "Fx_Hit_Breath", "Fx_Hit_Field"};

std::string TemplateOf(const std::string& name) {
    return "action/" + name;
}

}  // namespace

void RegisterFreeBattleActions() {
    for (const Action& a : Actions()) {
        engine::Templates::Register(TemplateOf(a.name), [entries = a.entries](engine::GameObject& root) {
            auto* player = root.AddComponent<EffectCom>();
            for (const Entry& e : entries) {
                EffectComSub sub;
                sub.EffectName = e.hit;
                sub.effectType = e.type;
                sub.eAttach = EUtil::EffectAttach::Behavior_Unit;
                sub.eProjectTileEndAttach = EUtil::EffectAttach::Behavior_Unit;
                sub.eAttachNode = e.node;
                sub.StartTime = e.start;
                sub.DurationTime = e.duration;
                player->SubEffectList.push_back(std::move(sub));
            }
        });
    }
    // A hit the effects build as authored art keeps its look; the rest are empty stand-ins.
    for (const char* h : kHits)
        if (!engine::Templates::Has(TemplateOf(h))) engine::Templates::Register(TemplateOf(h), [](engine::GameObject&) {});
}

std::optional<float> SampleActionLastShot(const std::string& name) {
    for (const Action& a : Actions()) {
        if (name != a.name) continue;
        if (a.entries.empty() || a.entries.back().type != T::Projecttile) return std::nullopt;
        return a.entries.back().start;
    }
    return std::nullopt;
}

}  // namespace FreeBattle
