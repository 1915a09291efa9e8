/*
 * Shows progress toward the next growth step in two ways that use the same five state names.
 * UIListItem_Upgrade binds an existing row by child name, looks up the item's spell or unit and
 * its upgrade row, derives the state from pieces, level and material, and then writes the labels.
 * UIUpgradeSlider builds its own objects in Make and draws the counts and state its caller passes
 * in. In both, the numeric value of upGradeType picks the object to show, so the order in which
 * upGrades is filled must follow the enum.
 */
#include "screens/units/UIListItem_Upgrade.h"

#include <string>

#include "enums/ItemEnums.h"
#include "data/UnitDataBase.h"
#include "base/CsFormat.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/LegacyAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/widgets/RollingComponent.h"

namespace {

// Passes a null parent through, so lookups can be nested: when "UpGrade01" is missing, the search
// for its bar ends in null too.
engine::GameObject* ChildOf(engine::GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

template <typename T>
T* ComponentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

// The fraction of the needed pieces that is held: 30 of 50 is 0.6, and a need of 0 gives 0 instead
// of a division by zero. It is not capped at 1, so callers apply it only in the lacking states.
float Share(int32_t piece, int32_t need) {
    return need != 0 ? static_cast<float>(piece) / static_cast<float>(need) : 0.0f;
}

}  // namespace

void UIListItem_Upgrade::Init() {
    engine::GameObject* root = gameObject();
    label_Upgrade_Count = ComponentOf<engine::ui::UILabel>(ChildOf(root, "Label_Upgrade_Count"));
    label_Upgrade_CountPer = ComponentOf<engine::ui::UILabel>(ChildOf(root, "Label_Upgrade_Per"));
    slider_Upgrade_01 = ComponentOf<engine::ui::UIProgressBar>(ChildOf(ChildOf(root, "UpGrade01"), "Progress_Piece"));
    slider_Upgrade_04 = ComponentOf<engine::ui::UIProgressBar>(ChildOf(ChildOf(root, "Box01"), "Progress_Piece"));
    // SetUpGrade runs Init on each call, so the list is emptied first. A child that is not found
    // still takes its place as an empty reference, which keeps the later indexes right.
    upGrades.clear();
    for (const char* name : {"UpGrade01", "UpGrade02", "UpGrade03", "Box01", "Box02"}) upGrades.emplace_back(ChildOf(root, name));
}

void UIListItem_Upgrade::SetUpGrade(const qoDB::ItemInfo& item) {
    Init();
    const qoTables* t = RPro::LT();
    int32_t piece = 0, need = 0;
    auto bar = [](const engine::Ref<engine::ui::UIProgressBar>& s, float v) {
        if (engine::ui::UIProgressBar* b = s.get()) b->set_value(v);
    };
    if (item.ItemType == EUtil::ItemType::SkillPiece) {
        _dSkill = SkillDataBase::I().GetSkillData(item.ItemID);
        skillInfo = t ? t->GetMySkill(item.ItemID) : nullptr;
        if (!skillInfo) {
            // Without a record of the spell, a local one at level 0 takes the item's own count as
            // its pieces, so a stack of 12 reads as 12 held.
            skillInfo = std::make_shared<qoDB::Skill>();
            skillInfo->SkillID = item.ItemID;
            skillInfo->Level = 0;
            skillInfo->Piece = static_cast<int32_t>(item.Count());
        }
        if (!_dSkill) return;
        const int32_t maxLv = SkillDataBase::I().FinalMaxLevelFromEngraveData(_dSkill->Rarity);
        // The first argument is 2 for a spell at its top level and 1 otherwise. When no row is
        // found need is 0, so a count from 0 up takes the full state.
        const auto row = SkillDataBase::I().GetSkillUpGradeData(skillInfo->Level == maxLv ? 2 : 1, _dSkill->UpgradeId,
                                                                skillInfo->Level);
        piece = skillInfo->Piece;
        need = row ? row->PieceCount : 0;
        if (skillInfo->Level == maxLv) {
            upGradeType = piece < need ? EUtil::UpGradeType::Level_Max_Piece_Lack : EUtil::UpGradeType::Level_Max_Piece_Full;
            if (piece < need) bar(slider_Upgrade_04, Share(piece, need));
        } else {
            // Spells have no material test: 20 pieces of 20 is Piece_Full_Material_Full at once.
            upGradeType = piece < need ? EUtil::UpGradeType::Piece_Lack : EUtil::UpGradeType::Piece_Full_Material_Full;
            if (piece < need) bar(slider_Upgrade_01, Share(piece, need));
        }
    } else if (item.ItemType == EUtil::ItemType::UnitPiece) {
        chInfo = t ? t->GetUnit(item.ItemID) : nullptr;
        if (!chInfo) {
            chInfo = std::make_shared<qoDB::Unitinfo>();
            chInfo->UnitID = item.ItemID;
        }
        const int32_t level = chInfo->SyncLevel();
        const auto unitRow = UnitDataBase::GetUnitMetaData(item.ItemID);
        std::optional<UnitUpgradeData> row;
        // The table is held for the walk: the list it hands out may be its only owner.
        const auto upgrades = UnitDataBase::I().UnitUpgradeDatabase();
        // Takes the first row whose ID and grade both fit; without one, row stays empty and both
        // need and held become 0.
        if (unitRow && upgrades)
            for (const UnitUpgradeData& r : *upgrades)
                if (r.ID == unitRow->nGradeAbilityID && static_cast<int32_t>(r.Grade) == level) {
                    row = r;
                    break;
                }
        const int64_t held = row && t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, row->UpItemId) : 0;
        piece = chInfo->Piece();
        need = row ? row->PieceNum : 0;
        if (level > 4) {
            upGradeType = piece < need ? EUtil::UpGradeType::Level_Max_Piece_Lack : EUtil::UpGradeType::Level_Max_Piece_Full;
            if (piece < need) bar(slider_Upgrade_04, Share(piece, need));
        } else if (piece < need) {
            upGradeType = EUtil::UpGradeType::Piece_Lack;
            bar(slider_Upgrade_01, Share(piece, need));
        } else if (chInfo->Level != 0) {
            // The condition is the whole of row && held < UpItemNum, so a missing row counts as
            // enough material. With 3 items held of 5 the state is Piece_Full_Material_Lack.
            upGradeType = row && held < row->UpItemNum ? EUtil::UpGradeType::Piece_Full_Material_Lack
                                                       : EUtil::UpGradeType::Piece_Full_Material_Full;
        } else {
            // At Level 0 enough pieces are all it takes; the material is not looked at.
            upGradeType = EUtil::UpGradeType::Piece_Full_Material_Full;
        }
    } else {
        // Other item types leave the labels and states as they were; only the binding in Init has
        // run.
        return;
    }
    const auto index = static_cast<int32_t>(upGradeType);
    if (index >= 0 && static_cast<size_t>(index) < upGrades.size())
        if (engine::GameObject* shown = upGrades[static_cast<size_t>(index)].get()) shown->SetActive(true);
    engine::ui::UILabel* count = label_Upgrade_Count.get();
    if (count) count->set_text(std::to_string(piece));
    if (engine::ui::UILabel* per = label_Upgrade_CountPer.get()) per->set_text("/" + std::to_string(need));
    if (RollingNumbers* rolling = count ? count->gameObject()->GetComponent<RollingNumbers>() : nullptr)
        rolling->MoveToTime(0, piece, "");
}

engine::Routine UIListItem_Upgrade::StopCountNumberLoopAni() {
    co_await engine::WaitForSeconds{1.0f};
    if (auto* animation = gameObject()->GetComponent<engine::Animation>()) animation->set_enabled(false);
}

UIUpgradeSlider* UIUpgradeSlider::Make(engine::GameObject* parent, bool withNeededLabel) {
    using engine::ui::Build;
    engine::GameObject* root = Build::Child(parent, "UIUpgradeSlider");
    auto* w = root->AddComponent<UIUpgradeSlider>();
    // The states' bars and marks lie under the numbers.
    for (const char* name : {"UpGrade01", "UpGrade02", "UpGrade03", "Box01", "Box02"}) {
        engine::GameObject* state = Build::Child(root, name);
        const std::string n = name;
        engine::ui::UIProgressBar* bar = Build::ProgressBar(state, "Progress_Piece", 160);
        // Only the bars of the two lacking states are kept, since SetUpGrade moves no others.
        if (n == "UpGrade01")
            w->slider_Upgrade_01 = bar;
        else if (n == "Box01")
            w->slider_Upgrade_04 = bar;
        else
            bar->set_value(1.0f);  // pieces enough: the bar stands full
        state->SetActive(false);
        w->upGrades.emplace_back(state);
    }
    // Alone, the count label sits at the centre and later holds both numbers; with the second
    // label it moves 14 to the left to make room.
    w->label_Upgrade_Count = Build::At(Build::OverPicture(Build::Label(root, "Label_Upgrade_Count", "", 16)),
                                       {withNeededLabel ? -14.0f : 0.0f, 0, 0});
    w->label_Upgrade_Count->set_depth(4);
    if (withNeededLabel) {
        w->label_Upgrade_CountPer = Build::At(Build::OverPicture(Build::Label(root, "Label_Upgrade_Per", "", 16)), {18, 0, 0});
        w->label_Upgrade_CountPer->set_depth(4);
    }
    return w;
}

void UIUpgradeSlider::SetUpGrade(int32_t needPieceCount, int32_t curPieceCount, EUtil::UpGradeType upGradeType) {
    const std::string need = base::CsFormat::Format("{0:#,##0}", needPieceCount);
    // The presence of the second label decides the format. For 350 of 1200 the pair reads "350"
    // and "/1,200", the single label "350/1,200"; only the needed number gets a thousands
    // separator.
    if (engine::ui::UILabel* per = label_Upgrade_CountPer.get()) {
        per->set_text("/" + need);
        if (engine::ui::UILabel* count = label_Upgrade_Count.get()) count->set_text(std::to_string(curPieceCount));
    } else if (engine::ui::UILabel* count = label_Upgrade_Count.get()) {
        count->set_text(std::to_string(curPieceCount) + "/" + need);
    }
    // All states are hidden before one is shown, so repeated calls can move the display from one
    // state to another.
    for (const auto& state : upGrades)
        if (engine::GameObject* go = state.get()) go->SetActive(false);
    const float share = Share(curPieceCount, needPieceCount);
    if (upGradeType == EUtil::UpGradeType::Level_Max_Piece_Lack) {
        if (engine::ui::UIProgressBar* b = slider_Upgrade_04.get()) b->set_value(share);
    } else if (upGradeType == EUtil::UpGradeType::Piece_Lack) {
        if (engine::ui::UIProgressBar* b = slider_Upgrade_01.get()) b->set_value(share);
    }
    const auto index = static_cast<int32_t>(upGradeType);
    if (index >= 0 && static_cast<size_t>(index) < upGrades.size())
        if (engine::GameObject* shown = upGrades[static_cast<size_t>(index)].get()) shown->SetActive(true);
}
