// The unit card shown while a unit entry of a list is held (the unit altar's list and slots): its
// portrait, name, job, rarity, attack and health at its level, battle power and the turn and
// real-time descriptions of its skill. Reads the tables only. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class UILabel;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class Unitinfo;
}

class UnitInfoPressCom : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_CharName, label_Job, label_AP, label_HP, label_BattlePower,
        label_TurnSkillDesc, label_RealSkillDesc;
    engine::Ref<engine::ui::UITexture> tex_CharIcon, tex_Job;
    engine::Ref<engine::GameObject> rarityObj;

    // The panel under parent, hidden.
    static UnitInfoPressCom* Build(engine::GameObject* parent, const std::string& name);
    // A level-0 record shows the level-1 values.
    void SetInfo(const qoDB::Unitinfo& unitInfo);
    // Forgets the textures when the host closes.
    void DisableClear();
};
