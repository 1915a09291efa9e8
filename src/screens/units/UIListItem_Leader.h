// The leader icon card ("listitem/ListItem_Leader"): a leader's icon with its level star, the
// not-owned and arena locks, the in-deck mark and its piece progress with the upgrade state.
// Nothing in the game lists leaders on it yet; it is kept ready for a leader list. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enums/UnitEnums.h"
#include "data/UnitDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UIProgressBar;
class UITexture;
}  // namespace ui
}  // namespace engine

namespace qoDB {
class Unitinfo;
}

class UIListItem_Leader : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Leader";

    engine::Ref<engine::ui::UITexture> texture_Leader_Icon;
    // The level stars, indexed by level.
    std::vector<engine::Ref<engine::GameObject>> grades;
    engine::Ref<engine::GameObject> upGrade, lock_Arena, lock_NotHas, equip, btn_Info;
    engine::Ref<engine::ui::UILabel> label_Upgrade_Count, label_Leader_Arena;
    engine::Ref<engine::ui::UIProgressBar> slider_Upgrade_01, slider_Upgrade_04;
    // The state objects, indexed by EUtil::UpGradeType.
    std::vector<engine::Ref<engine::GameObject>> upGrades;

    // A card of the template under parent, filled from the record.
    static UIListItem_Leader* Make(engine::GameObject* parent, const std::shared_ptr<qoDB::Unitinfo>& leader);

    void InitInfo(const std::shared_ptr<qoDB::Unitinfo>& leader);
    void LeaderInfo_OnClick() {}

    bool equipDeck = false;
    EUtil::UpGradeType UpgradeState() const { return upGradeType; }
    int32_t UnitID() const { return _tCharacter ? _tCharacter->ID : 0; }

private:
    void Init();
    void SetLeaderIcon();
    void SetLeaderGrade();
    void SetArenaGrade();
    void SetUpGrade();

    std::shared_ptr<qoDB::Unitinfo> leaderInfo;
    std::optional<UnitMetaData> _tCharacter;
    std::optional<UnitUpgradeData> _tUpgrade;
    EUtil::UpGradeType upGradeType = EUtil::UpGradeType::None;
};
