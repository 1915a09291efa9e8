/*
 * Draws a unit's AP or HP figure in a colour that tells how it stands against a reference, and
 * builds the row that shows one stat's mark and number. SetNumber stores the value in tempValue,
 * then either draws at once or plays the count clip, whose event calls SetNumberLabel halfway
 * through. Value() reads tempValue, so it already gives the new figure while the label may still
 * show the old one. The row is a template that is registered here and instantiated by
 * UIListItem_Stat::Make.
 */
#include "battle/hud/UIBattleUnitStat.h"

#include "battle/rules/BattleUnitInfo.h"
#include "engine/LegacyAnimation.h"
#include "engine/NamedCalls.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"

// The clip's event names its method by the string "SetNumberLabel"; this registration makes the
// method callable by that name, so the two must stay in step.
TOV_REGISTER_CALL(UIBattleUnitStat, SetNumberLabel);

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

namespace {


// Figures are printed without their sign: -30 gives "30".
std::string StatUnsigned(int64_t v) {
    return std::to_string(v < 0 ? -v : v);
}

void BuildStatRow(GameObject& root) {
    auto* row = root.AddComponent<UIListItem_Stat>();
    row->ApObj = UITools::AddChild(&root, "ApObj");
    row->RpObj = UITools::AddChild(&root, "RpObj");
    row->DpObj = UITools::AddChild(&root, "DpObj");
    row->HpObj = UITools::AddChild(&root, "HpObj");
    // Each kind's mark left of the figure, which reads from the mark rightwards.
    const std::pair<GameObject*, const char*> marks[] = {
        {row->ApObj, "Icon_AP"}, {row->RpObj, "Icon_RP"}, {row->DpObj, "Icon_DP"}, {row->HpObj, "Icon_HP"}};
    for (const auto& [obj, sprite] : marks) Build::At(Build::Sprite(*obj, "Icon", sprite, 28, 28, 2), {-44, 0, 0});
    row->Number = Build::At(Build::Label(root, "Number", "", 22, 120), {-24, 0, 0});
    row->Number->set_pivot(engine::ui::Pivot::Left);
    row->Number->alignment = engine::ui::UILabel::Alignment::Left;
}

// The constant exists for its initialiser, which registers the builder during static
// initialisation so that Make can find the template by name.
[[maybe_unused]] const bool kStatRow = [] {
    engine::Templates::Register(std::string(UIListItem_Stat::kTemplate), BuildStatRow);
    return true;
}();

}  // namespace

UIBattleUnitStat* UIBattleUnitStat::Make(GameObject& parent, EUtil::StatType type, StatColorChangeType colours) {
    GameObject* root = UITools::AddChild(&parent, type == EUtil::StatType::AP ? "AP" : "HP");
    auto* stat = root->AddComponent<UIBattleUnitStat>();
    stat->StatType = type;
    stat->StatColorChange = colours;
    // The figure reads rightwards from the node, so that it starts after its mark.
    stat->StatLabel = Build::Label(*root, "StatLabel", "", 18, 120);
    stat->StatLabel->set_pivot(engine::ui::Pivot::Left);
    stat->StatLabel->alignment = engine::ui::UILabel::Alignment::Left;
    // A dark outline keeps the white, yellow or red figure readable on the tag's light kind colours.
    stat->StatLabel->effectStyle = engine::ui::UILabel::Effect::Outline;
    stat->StatLabel->effectColor = engine::Color::black();
    stat->NormalBg = UITools::AddChild(root, "NormalBg");
    stat->ReduceBG = UITools::AddChild(root, "ReduceBG");
    stat->ReduceBG->SetActive(false);
    stat->anim = root->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = kCountClip;
    clip->length = 0.4f;
    clip->events.push_back({0.2f, "SetNumberLabel", {}});
    stat->anim->AddClip(clip);
    return stat;
}

void UIBattleUnitStat::SetNumber(int64_t value, const BattleCommon::BattleUnitInfo* unit, bool animate, bool init) {
    // Once a unit is set, later calls do not replace it; they change only the value.
    if (!targetUnit) targetUnit = unit;
    tempInit = init;
    // -1 in tempValue means that no figure has been set yet. The comparison then uses shown, which
    // starts at 0, so a first animated 0 is drawn directly instead of playing the clip.
    const int64_t before = tempValue == -1 ? shown : tempValue;
    if (animate && anim && anim->GetClip(kCountClip) && value != before && !init) {
        // The clip's event draws the new figure (SetNumberLabel).
        tempValue = value;
        // Stopping first makes a running clip start over. If its event had not fired yet, the
        // figure in between is never drawn, because the event reads the latest tempValue.
        anim->Stop();
        anim->Play(kCountClip);
        return;
    }
    tempValue = value;
    SetNumberLabel();
}

void UIBattleUnitStat::SetNumberLabel() {
    if (tempValue == -1 || !targetUnit) return;
    // With SetActiveZero the whole node hides at 0 and below, and shows again once the value
    // reaches 1.
    Show(gameObject(), !(SetActiveZero && tempValue < 1));
    shown = tempValue;
    if (StatLabel) StatLabel->set_text(StatUnsigned(tempValue));
    int64_t reference = 0;
    const BattleCommon::UnitCommonInfo* from = nullptr;
    if (StatType == EUtil::StatType::AP) {
        // AP is measured against StartInfo on an init call and against StartAfterRevInfo
        // otherwise; a missing info makes the reference 0.
        from = tempInit ? targetUnit->StartInfo.get() : targetUnit->StartAfterRevInfo.get();
        reference = from ? from->Stat().AP() : 0;
    } else {
        from = targetUnit->CurrentInfo.get();
        reference = from ? from->Stat().MaxHP() : 0;
    }
    switch (StatColorChange) {
        case StatColorChangeType::TwoColor:
            SetColor(tempValue >= reference ? engine::Color::green() : engine::Color::white());
            break;
        case StatColorChangeType::ThreeColor:
            // With an AP reference of 5, a 6 is green, a 5 white and a 4 red. A type other than AP
            // and HP keeps its colour.
            if (StatType == EUtil::StatType::AP) {
                SetColor(tempValue > reference   ? engine::Color::green()
                         : tempValue == reference ? engine::Color::white()
                                                  : engine::Color::red());
            } else if (StatType == EUtil::StatType::HP) {
                // Halves compared without rounding: 2 × value against the maximum.
                if (tempValue >= reference) {
                    SetColor(engine::Color::white());
                    SetBg(false);
                } else if (tempValue * 2 > reference) {
                    // With a maximum of 101, 51 doubles to 102 and is yellow, while 50 doubles to
                    // 100 and falls to red with the reduced background.
                    SetColor(engine::Color::yellow());
                    SetBg(false);
                } else {
                    SetColor(engine::Color::red());
                    SetBg(true);
                }
            }
            break;
        case StatColorChangeType::None:
            break;
    }
}

void UIBattleUnitStat::SetColor(engine::Color color) {
    if (StatLabel) StatLabel->set_color(color);
}

void UIBattleUnitStat::SetBg(bool reduced) {
    // The backgrounds are swapped as a pair; with either one missing, neither is touched.
    if (!NormalBg || !ReduceBG) return;
    Show(ReduceBG, reduced);
    Show(NormalBg, !reduced);
}

void UIListItem_Stat::set_value(int64_t v) {
    // The value keeps its sign for value(), although the text drops it.
    value_ = v;
    if (Number) Number->set_text(StatUnsigned(v));
}

// Gives null when the template yields no node or the node has no row component, so callers must
// check. The number stays empty until set_value.
UIListItem_Stat* UIListItem_Stat::Make(EUtil::StatType type, GameObject* parent) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    UIListItem_Stat* row = go ? go->GetComponent<UIListItem_Stat>() : nullptr;
    if (!row) return nullptr;
    Show(row->ApObj, type == EUtil::StatType::AP);
    Show(row->HpObj, type == EUtil::StatType::HP);
    Show(row->DpObj, type == EUtil::StatType::DP);
    Show(row->RpObj, type == EUtil::StatType::RP);
    return row;
}
