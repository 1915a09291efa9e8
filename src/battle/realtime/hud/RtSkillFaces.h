// Two small faces of the real-time HUD: a skill card's face (the hand's slots and the played-card
// presentation) and one unit skill in a unit row (the trigger icon with the events still missing,
// the loading gauge and the cool-time). Main thread only.
#pragma once

#include <cstdint>

#include "battle/rules/BattleEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

class CoolTimeComponent;
class Item_RestMark;
class Rarity;
class RollingComponent;
class UIImageNumberFont;
struct SkillData;
namespace CommonModel {
class SkillCommonData;
}

namespace FreeBattle {

class SkillCardComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> tex_Icon, tex_Symbol;
    engine::Ref<Rarity> rarity;
    engine::Ref<UIImageNumberFont> label_Ap;
    engine::Ref<engine::ui::UILabel> label_SkillName, label_Level, label_Desc;
    engine::Ref<engine::GameObject> obj_Lock, obj_Fx, obj_Level;
    int32_t ID = 0;

    // The face of the skill: icon, name, cost, type icon and frame; the level badge and the short
    // description where the face has them (the description for the battle's mode).
    void Initialize(const CommonModel::SkillCommonData& skill, ::GameMode mode);
    // Builds a face with every part under the parent.
    static SkillCardComponent* Make(engine::GameObject* parent, bool withLevelAndDesc);
};

class UnitSkillUsableComponent : public engine::MonoBehaviour {
public:
    using Kind = BattleCommon::Skill::ActionTypeComponent;
    engine::Ref<Item_RestMark> itemRestMark;
    engine::Ref<RollingComponent> com_rollingSkillUse;
    engine::Ref<CoolTimeComponent> com_coolTime;
    Kind _com = Kind::Stat;
    int32_t gaugePlays = 0;  // how often the loading gauge rolled

    void Initialize(const SkillData& skillData);
    void PlayStart(float time);
    void UpdateState(float delta);
    void SetRestMark(int32_t count, int32_t maxCount);
    void SetRestMarkGauge(int32_t count, int32_t maxCount);
    void SetDie();
    void SetRevival();
    static UnitSkillUsableComponent* Make(engine::GameObject* parent);
};

}  // namespace FreeBattle
