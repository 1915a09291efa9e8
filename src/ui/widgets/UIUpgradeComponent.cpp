/*
 * Draws a gauge of collected pieces against the number needed. Set with a unit ID and SetSpell add
 * up the pieces, have UnitFormulas work out the state and the need, and pass them to the drawing
 * overload of Set, which shows at most one of three blocks. SetMax skips the formulas. Make leaves
 * the blocks hidden, so a new gauge shows nothing until one of these methods runs.
 */
#include "ui/widgets/UIUpgradeComponent.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

engine::Component* UIUpgradeComponent::CloneTo(engine::GameObject& target) const {
    return target.AddComponent<UIUpgradeComponent>(*this);
}

UIUpgradeComponent* UIUpgradeComponent::Make(engine::GameObject& parent) {
    using engine::ui::Build;
    engine::GameObject* root = Build::Child(&parent, "com_Slider");
    auto* gauge = root->AddComponent<UIUpgradeComponent>();
    gauge->obj_Lack = Build::Child(root, "obj_Lack");
    gauge->slider_Lack = Build::ProgressBar(gauge->obj_Lack, "slider_Lack", 120, 14, 3);
    gauge->label_Lack = Build::Label(gauge->obj_Lack, "label_Lack", "", 14);
    gauge->obj_Full = Build::Child(root, "obj_Full");
    gauge->slider_Full = Build::ProgressBar(gauge->obj_Full, "slider_Full", 120, 14, 3);
    gauge->label_Full = Build::Label(gauge->obj_Full, "label_Full", "", 14);
    // The count reads over its bar, not under the bar's backdrop: a dark outline keeps it
    // readable over the fill and the empty part alike.
    for (engine::ui::UILabel* count : {gauge->label_Lack, gauge->label_Full}) {
        count->set_depth(6);
        count->effectStyle = engine::ui::UILabel::Effect::Outline;
        count->effectColor = engine::Color::black();
    }
    gauge->obj_EnableGet = Build::Sprite(root, "obj_EnableGet", "Icon_Getable", 60, 24, 4)->gameObject();
    for (engine::GameObject* block : {gauge->obj_Lack, gauge->obj_Full, gauge->obj_EnableGet}) block->SetActive(false);
    return gauge;
}

// A need below 1 is written as Max: 7 and 0 give "7/Max", 7 and 10 give "7/10".
std::string UIUpgradeComponent::CountText(int32_t curPiece, int32_t needPiece) {
    if (needPiece < 1) return base::CsFormat::Format("{0}/Max", curPiece);
    return base::CsFormat::Format("{0}/{1}", curPiece, needPiece);
}

// The first test also keeps a zero need out of the division. The casts matter, since 3 of 4 must
// give 0.75 and integers would give 0. 15 of 10 is capped at a full bar, while CountText still
// writes "15/10".
float UIUpgradeComponent::Fill(int32_t curPiece, int32_t needPiece) {
    if (needPiece < 1) return 1.0f;
    return std::min(1.0f, static_cast<float>(curPiece) / static_cast<float>(needPiece));
}

void UIUpgradeComponent::Set(int32_t unitID, int32_t beforeCount, int32_t addCount) {
    const int32_t pieces = beforeCount + addCount;
    EUtil::UpGradeSimpleType type = EUtil::UpGradeSimpleType::None;
    int32_t need = 0;
    const auto unit = UnitStat::GetUnitInfo_(unitID);
    // An owned unit at level 1 or more is measured by its grade, any other by its level, with 0
    // for a unit that is not found or not owned. The lookup can come back empty, so unit is tested
    // before it is read.
    if (unit && unit->IsHave && unit->SyncLevel() >= 1)
        UnitFormulas::GetUnitElevateDataSimple(unitID, unit->Grade, pieces, type, need);
    else
        UnitFormulas::GetUnitUpgradeDataSimple(unitID, unit && unit->IsHave ? unit->SyncLevel() : 0, pieces, type, need);
    Set(type, pieces, need);
}

void UIUpgradeComponent::SetSpell(int32_t skillID, int32_t beforeCount, int32_t addCount) {
    const int32_t pieces = beforeCount + addCount;
    EUtil::UpGradeSimpleType type = EUtil::UpGradeSimpleType::None;
    int32_t need = 0;
    const qoTables* t = RPro::LT();
    // A missing table and a skill without an entry are treated alike: both count as level 0.
    const auto mine = t ? t->GetMySkill(skillID) : nullptr;
    UnitFormulas::GetSkillUpgradeDataSimple(skillID, mine ? mine->Level : 0, pieces, type, need);
    Set(type, pieces, need);
}

// Borrows the full block but writes a bare "Max", where the drawing Set would put the piece count
// in front.
void UIUpgradeComponent::SetMax() {
    for (engine::GameObject* block : {obj_Lack, obj_Full, obj_EnableGet})
        if (block) block->SetActive(false);
    if (obj_Full) obj_Full->SetActive(true);
    if (slider_Full) slider_Full->set_value(1.0f);
    if (label_Full) label_Full->set_text("Max");
}

void UIUpgradeComponent::Set(EUtil::UpGradeSimpleType type, int32_t curPiece, int32_t needPiece) {
    // All blocks go off first, so a gauge reused for another state does not keep its former block
    // visible.
    for (engine::GameObject* block : {obj_Lack, obj_Full, obj_EnableGet})
        if (block) block->SetActive(false);
    const std::string text = CountText(curPiece, needPiece);
    const float fill = Fill(curPiece, needPiece);
    // The three pointers are tested separately, so a gauge that lacks a part still draws the
    // others.
    auto draw = [&](engine::GameObject* block, engine::ui::UIProgressBar* bar, engine::ui::UILabel* label) {
        if (block) block->SetActive(true);
        if (bar) bar->set_value(fill);
        if (label) label->set_text(text);
    };
    switch (type) {
        case EUtil::UpGradeSimpleType::Piece_Lack: draw(obj_Lack, slider_Lack, label_Lack); break;
        case EUtil::UpGradeSimpleType::Piece_Full:
        case EUtil::UpGradeSimpleType::Level_Max: draw(obj_Full, slider_Full, label_Full); break;
        // This state shows its block alone, without bar or count. A type with no case of its own,
        // such as the initial None, leaves all three blocks hidden.
        case EUtil::UpGradeSimpleType::Piece_Full_EnableGet:
            if (obj_EnableGet) obj_EnableGet->SetActive(true);
            break;
        default: break;
    }
}
