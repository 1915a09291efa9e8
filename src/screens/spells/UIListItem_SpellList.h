// One row of the spell collection's list: icon, name, level or piece gauge, engrave badge, cost,
// symbol, red dot, growth arrow and the three-step look of the selected row and its neighbours.
// Its template "listitem/ListItem_SpellList" is registered here. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "data/SkillDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class UILabel;
class UIProgressBar;
class UITexture;
}  // namespace engine::ui

class UIListItem_SpellList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_SpellList";
    enum class SelectValue : int32_t { None = 0, Near = 1, Select = 2 };

    SelectValue selectValue = SelectValue::None;
    std::array<float, 3> staticScaleValue{0.9f, 0.95f, 1.05f};
    std::optional<SkillData> skillData;

    engine::Ref<engine::GameObject> obj_Select, rarityObjs, obj_Engrave, gHave, gNotHave, Reddot, gLvupArrow, lvUpgrade,
        engraveUpgrade, obj_Lock, obj_PieceGauge, obj_GetPossible, obj_Symbol;
    // The point the tutorial's hand taps on the row: the spell's picture.
    engine::Ref<engine::GameObject> tr_TutoClickPos;
    engine::GameObject* tr_TutoPos() const { return tr_TutoClickPos.get(); }
    engine::Ref<engine::ui::UITexture> tex_Icon, tex_Symbol, tex_Engrave;
    engine::Ref<engine::ui::UILabel> label_Level, label_Name, label_Piece, label_AP;
    engine::Ref<engine::ui::UIProgressBar> slider_Piece;

    static UIListItem_SpellList* Make(engine::GameObject* parent, const SkillData& row, int32_t index);
    void InitInfo(const SkillData& row, int32_t index);
    void SetSelectValue(SelectValue value);
    void SetSelect(bool on);
    void SetScale(float value);
    int32_t SkillID() const { return skillData ? skillData->ID : 0; }
    // The row's click: the collection selects the spell.
    void OnClick_ListItem();

    bool Shows(const engine::Ref<engine::GameObject>& go) const;
};
