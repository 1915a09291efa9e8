// A list row that shows how far a unit or spell is from its next growth step: the held and
// needed pieces, a bar and one state object per EUtil::UpGradeType. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "enums/UnitEnums.h"
#include "data/SkillDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UIProgressBar;
}  // namespace ui
}  // namespace engine

namespace qoDB {
class ItemInfo;
class Skill;
class Unitinfo;
}  // namespace qoDB

class UIListItem_Upgrade : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_Upgrade_Count, label_Upgrade_CountPer;
    engine::Ref<engine::ui::UIProgressBar> slider_Upgrade_01, slider_Upgrade_04;
    // Indexed by the EUtil::UpGradeType value.
    std::vector<engine::Ref<engine::GameObject>> upGrades;
    EUtil::UpGradeType upGradeType = EUtil::UpGradeType::None;
    std::shared_ptr<qoDB::Unitinfo> chInfo;
    std::shared_ptr<qoDB::Skill> skillInfo;
    std::optional<SkillData> _dSkill;

    // Binds the row's children by name.
    void Init();
    // The state of a unit piece (item type 2) or spell piece (3); other items show nothing.
    void SetUpGrade(const qoDB::ItemInfo& item);
    // After a second the row's animation stops.
    engine::Routine StopCountNumberLoopAni();
};
