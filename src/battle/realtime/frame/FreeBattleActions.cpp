#include "battle/realtime/frame/FreeBattleActions.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "presentation/EffectCom.h"

namespace FreeBattle {

namespace {

struct Entry {
    const char* hit;
    float start;
    float duration;
    EUtil::EffectAttachNode node;
};

struct Action {
    const char* name;
    std::vector<Entry> entries;
};

// The sample units' attack effects ("{action}_1"): each plays within the 0.2 s the battle gives
// an attack effect, so the show ends with the hit it stands for.
const std::vector<Action>& Actions() {
    using N = EUtil::EffectAttachNode;
    static const std::vector<Action> actions = {
        {"Fx_Attack_1100101_1", {{"Fx_Hit_Slash", 0.0f, 0.2f, N::None_Middle}}},
        {"Fx_Attack_1100201_1", {{"Fx_Hit_Slash", 0.0f, 0.15f, N::None_Middle}, {"Fx_Hit_Spark", 0.05f, 0.15f, N::None_Top}}},
        {"Fx_Attack_1900101_1", {{"Fx_Hit_Spark", 0.0f, 0.2f, N::None_Down}}},
    };
    return actions;
}

const char* const kHits[] = {"Fx_Hit_Slash", "Fx_Hit_Spark"};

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
                sub.eAttach = EUtil::EffectAttach::Behavior_Unit;
                sub.eAttachNode = e.node;
                sub.StartTime = e.start;
                sub.DurationTime = e.duration;
                player->SubEffectList.push_back(std::move(sub));
            }
        });
    }
    for (const char* h : kHits) engine::Templates::Register(TemplateOf(h), [](engine::GameObject&) {});
}

}  // namespace FreeBattle
