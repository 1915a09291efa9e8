// The spell panel shown while a spell card is held (the spell altar's list and slots): the
// spell's icon, name, action-point cost, the symbol that owns it and its turn and real-time
// descriptions. Reads the tables only. Main thread only.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class UILabel;
class UITexture;
}  // namespace engine::ui
namespace CommonModel {
class SkillCommonData;
}
struct SkillData;
class UIImageNumberFont;

class SkillInfoPressCom : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> tex_SkillIcon, tex_Symbol;
    engine::Ref<engine::ui::UILabel> label_SkillName, label_TurnSkillDesc, label_RealSkillDesc;
    engine::Ref<UIImageNumberFont> label_SkillAPPoint;
    engine::Ref<engine::GameObject> obj_Symbol;

    // The panel under parent, hidden.
    static SkillInfoPressCom* Build(engine::GameObject* parent, const std::string& name);
    void SetSkillInfo(const CommonModel::SkillCommonData& skill, const SkillData& data);
    void OnClick_Close();
    // Drops the icon when the host closes.
    void DisableClear();
};
