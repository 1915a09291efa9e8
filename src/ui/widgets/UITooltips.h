// The skill tooltip: a table of keyword explanations (name, description and icon per row) that
// unit and spell screens place next to a skill. Tapping it closes it; made without its
// collider it lets taps through to what lies below, rows included. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/SkillDataBase.h"
#include "engine/Component.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

// One keyword of a skill (SkillToolTipData: text keys of its name and explanation, and an icon
// name that may be empty) is the skill table's row.

class UIListItem_Tooltip : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIListItem_Tooltip>(*this);
    }

    engine::Ref<engine::ui::UILabel> label_Name;
    engine::Ref<engine::ui::UILabel> label_Desc;
    engine::Ref<engine::ui::UISprite> spr_Frame;
    engine::Ref<engine::ui::UITexture> tex_Icon;
    engine::Ref<engine::BoxCollider> col;

    // A row from the asset "ListItem_Tooltip" of the category "listitem" under parent; null
    // (logged) when the asset is missing.
    static UIListItem_Tooltip* Make(engine::Transform* parent, const SkillToolTipData& data, int32_t index);
    void Initialize(const SkillToolTipData& data, int32_t index);
};

class UITooltips : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UITooltips>(*this);
    }

    engine::Ref<engine::ui::UITable> table_Tooltip;
    engine::Ref<engine::BoxCollider> col_Tooltip;

    // A filled tooltip from the asset "UITooltips" of the category "ui" under parent; null
    // (logged) when the asset is missing.
    static UITooltips* Make(engine::Transform* parent, const std::vector<SkillToolTipData>& list,
                            engine::ui::Pivot pivot, engine::ui::Pivot cellAlignment,
                            engine::ui::UITable::Direction direction, bool colliderEnable);
    void Initialize(const std::vector<SkillToolTipData>& list, bool colEnable);
    // The skill tooltip button of a unit screen: an open tooltip closes and is forgotten; else
    // the rows open below-left of parent (bottom-right pivot, rows downward, tappable), nothing
    // when there are none.
    static void Toggle(engine::Ref<UITooltips>& open, engine::Transform* parent,
                       const std::vector<SkillToolTipData>& rows);
    // The tap on the tooltip: it closes (rows included).
    void OnClick() override;
};
