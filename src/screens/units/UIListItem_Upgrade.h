// A list row that shows how far a unit or spell is from its next growth step: the held and
// needed pieces, a bar and one state object per EUtil::UpGradeType; and the same display for a
// state its owner has already worked out (UIUpgradeSlider). Main thread only.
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

// The growth display of a given state: the pieces held of those needed and the state's object,
// with its bar for the two lacking states. Looks nothing up.
class UIUpgradeSlider : public engine::MonoBehaviour {
public:
    // Indexed by the EUtil::UpGradeType value.
    std::vector<engine::Ref<engine::GameObject>> upGrades;
    engine::Ref<engine::ui::UIProgressBar> slider_Upgrade_01, slider_Upgrade_04;
    // Without the "needed" label the count label shows both numbers.
    engine::Ref<engine::ui::UILabel> label_Upgrade_CountPer, label_Upgrade_Count;

    // The display's template under parent: the count labels, then "UpGrade01" to "UpGrade03",
    // "Box01", "Box02" (a bar "Progress_Piece" in "UpGrade01" and "Box01"), all hidden.
    static UIUpgradeSlider* Make(engine::GameObject* parent, bool withNeededLabel = true);
    void SetUpGrade(int32_t needPieceCount, int32_t curPieceCount, EUtil::UpGradeType upGradeType);
};
