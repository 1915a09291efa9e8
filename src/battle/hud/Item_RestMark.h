// The unit-skill rest mark: an icon for what the skill counts and the number still needed, or the
// skill-ready mark; with Item_TurnStandBy, a short pop-up number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/rules/BattleEnums.h"
#include "engine/Component.h"

namespace engine::ui {
class UILabel;
class UITexture;
}

class Item_TurnStandBy : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "ui/fx_Turn_Standby";
    static constexpr float kStandByTime = 1.0f;
    engine::ui::UILabel* lbl_Turn = nullptr;
    engine::GameObject* activeObject = nullptr;

    void Set(const std::string& text);
    void DeActive();
};

class Item_RestMark : public engine::MonoBehaviour {
public:
    using Kind = BattleCommon::Skill::ActionTypeComponent;

    engine::GameObject* SkillReady = nullptr;
    Item_TurnStandBy* standby = nullptr;
    int32_t curValue = 0;
    int32_t maxValue = 2147483647;
    engine::GameObject* Obj_Turn = nullptr;
    engine::ui::UITexture* Tex_Turn = nullptr;
    // The icon Tex_Turn shows (its texture's name); empty for none.
    std::string texTurnName;
    engine::ui::UILabel* Label_Turn = nullptr;
    engine::GameObject* vfx_TurnNumScale = nullptr;

    int32_t CurValue() const { return curValue; }
    // The icon of a counter kind ("" for Stat and anything unknown).
    static std::string_view IconOf(Kind kind);
    // Builds a mark with its widgets under parent.
    static Item_RestMark* Make(engine::GameObject& parent);

    void Init(Kind kind, int32_t restNum, bool init, int32_t maxNum);
    void SkillReadyOn();
    void SkillReadyOff(int32_t kind);
    int32_t GetCurrentRestNum(int32_t) const { return curValue; }
    void PlayTurnEffect();
    void PlayTurnEffect2() { PlayTurnEffect(); }
    void PlayChangeNumberAct(int32_t before, int32_t current);
    void OnDisable() override;
};
