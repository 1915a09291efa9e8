// The HP or AP figure of a unit icon, coloured by its value against the unit's reference (start
// AP, maximum HP), and the stat row of the unit information panel. Figures are 64-bit.
#pragma once

#include <cstdint>

#include "enums/UnitEnums.h"
#include "engine/Color.h"
#include "engine/Component.h"

namespace BattleCommon {
class BattleUnitInfo;
}
namespace engine {
class Animation;
}
namespace engine::ui {
class UILabel;
}

class UIBattleUnitStat : public engine::MonoBehaviour {
public:
    enum class StatColorChangeType : int32_t { None = 0, TwoColor = 1, ThreeColor = 2 };

    engine::ui::UILabel* StatLabel = nullptr;
    engine::GameObject* NormalBg = nullptr;
    engine::GameObject* ReduceBG = nullptr;
    EUtil::StatType StatType = EUtil::StatType::None;
    bool SetActiveZero = false;
    StatColorChangeType StatColorChange = StatColorChangeType::None;
    int64_t tempValue = -1;
    bool tempInit = false;
    const BattleCommon::BattleUnitInfo* targetUnit = nullptr;
    int64_t shown = 0;
    // The figure's count clip "Num_Count": the new figure is drawn at its event.
    engine::Animation* anim = nullptr;
    static constexpr const char* kCountClip = "Num_Count";

    static UIBattleUnitStat* Make(engine::GameObject& parent, EUtil::StatType type, StatColorChangeType colours);

    int64_t Value() const { return tempValue == -1 ? shown : tempValue; }
    void SetNumber(int64_t value, const BattleCommon::BattleUnitInfo* unit, bool animate, bool init);
    void SetNumberLabel();
    void SetColor(engine::Color color);
    void SetBg(bool reduced);
};

class UIListItem_Stat : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "ui/ListItem_Stat";
    engine::GameObject* ApObj = nullptr;
    engine::GameObject* RpObj = nullptr;
    engine::GameObject* DpObj = nullptr;
    engine::GameObject* HpObj = nullptr;
    engine::ui::UILabel* Number = nullptr;

    int64_t value() const { return value_; }
    void set_value(int64_t v);
    static UIListItem_Stat* Make(EUtil::StatType type, engine::GameObject* parent);

private:
    int64_t value_ = 0;
};
