/*
 * Builds and fills a hidden card describing one unit, from a record handed to it. Build creates
 * the widgets once and keeps references to those that change; SetInfo can then be called again and
 * again to rewrite them for another unit, and DisableClear lets go of the two pictures. Nothing
 * here makes the panel visible, so showing and hiding it is up to the caller. The figures are
 * worked out from the record's id, synced level and grade through the data tables, and the record
 * itself is only read.
 */
#include "screens/units/UnitInfoPressCom.h"

#include <string>

#include "core/CFunc.h"
#include "data/SkillCommonData.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "screens/lobby/LobbyUi.h"
#include "state/SkillDescText.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "ui/widgets/UnitIconWidgets.h"


UnitInfoPressCom* UnitInfoPressCom::Build(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = LobbyUi::Hidden(engine::ui::Build::Child(parent, name));
    auto* p = go->AddComponent<UnitInfoPressCom>();
    engine::ui::Build::Sprite(go, "BG", "popup_bg", 360, 300, 40);
    p->tex_CharIcon = engine::ui::Build::At(engine::ui::Build::Texture(go, "tex_CharIcon", 90, 90, 41), {-120, 90, 0});
    p->rarityObj = engine::ui::Build::At(engine::ui::Build::Child(go, "rarity")->transform(), {-120, 90, 0})->gameObject();
    // All four frames start hidden, and SetInfo picks one by rarity. Adding 7 to the pointer skips
    // "Rarity_", so "Rarity_Hero" uses the sprite "Frame_Ch_Hero"; a new name needs the same
    // seven-character prefix.
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend"})
        LobbyUi::Hidden(engine::ui::Build::Sprite(p->rarityObj.get(), r, std::string("Frame_Ch_") + (r + 7), 96, 96, 42)->gameObject());
    p->label_CharName = engine::ui::Build::At(engine::ui::Build::Label(go, "label_CharName", "", 18), {40, 120, 0});
    p->tex_Job = engine::ui::Build::At(engine::ui::Build::Texture(go, "tex_Job", 28, 28), {0, 90, 0});
    p->label_Job = engine::ui::Build::At(engine::ui::Build::Label(go, "label_Job", "", 16), {60, 90, 0});
    p->label_AP = engine::ui::Build::At(engine::ui::Build::Label(go, "label_AP", "", 16), {0, 60, 0});
    p->label_HP = engine::ui::Build::At(engine::ui::Build::Label(go, "label_HP", "", 16), {100, 60, 0});
    p->label_BattlePower = engine::ui::Build::At(engine::ui::Build::Label(go, "label_BattlePower", "", 16), {60, 30, 0});
    p->label_TurnSkillDesc = engine::ui::Build::At(engine::ui::Build::Label(go, "label_TurnSkillDesc", "", 14), {0, -30, 0});
    p->label_RealSkillDesc = engine::ui::Build::At(engine::ui::Build::Label(go, "label_RealSkillDesc", "", 14), {0, -90, 0});
    return p;
}

void UnitInfoPressCom::SetInfo(const qoDB::Unitinfo& unitInfo) {
    const auto row = UnitDataBase::GetUnitMetaData(unitInfo.UnitID);
    // An id without a table row leaves the card untouched, still showing whichever unit it
    // described before.
    if (!row) return;
    UnitIconWidgets::SetPortraitIcon(tex_CharIcon.get(), unitInfo.UnitID, false);
    engine::ui::SetText(label_CharName, qoLocalization::Get(row->NameID));
    const auto job = static_cast<EUtil::UnitJobType>(row->JobType);
    engine::ui::SetText(label_Job, CFunc::GetJobString(job));
    if (engine::ui::UITexture* t = tex_Job.get()) t->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(job, false));
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarityObj.get()), row->Rarity);
    const int32_t level = unitInfo.SyncLevel() > 0 ? unitInfo.SyncLevel() : 1;
    // The casts drop the fraction, so 120.9 is shown as 120. Without a stat result both labels
    // keep their earlier text.
    if (const auto stat = UnitStat::GetStatValue(unitInfo.UnitID, false, level, unitInfo.Grade, 0, 1.0f, 1.0f)) {
        engine::ui::SetText(label_AP, std::to_string(static_cast<int64_t>(stat->AP())));
        engine::ui::SetText(label_HP, std::to_string(static_cast<int64_t>(stat->HP())));
    }
    // The power of a fresh record at that level and grade, so the panel never touches the player's.
    qoDB::Unitinfo fresh;
    fresh.UnitID = unitInfo.UnitID;
    // Takes the level chosen above, not the record's own Level field, so the power matches the
    // attack and health beside it.
    fresh.Level = level;
    fresh.Grade = unitInfo.Grade;
    engine::ui::SetText(label_BattlePower, CFunc::T(fresh.PowerPoint(false, true, 0, nullptr), true));
    // Both texts start empty and are written in either case, so a mode whose skill data cannot be
    // created blanks its label instead of keeping the last unit's description.
    std::string turn, real;
    if (auto s = CommonModel::SkillCommonData::Create(row->nSkill, unitInfo.Grade, 0, 0, qoDB::BattleMode::Turn))
        turn = SkillDescText::GetSkillDesc(*s);
    if (auto s = CommonModel::SkillCommonData::Create(row->nSkill, unitInfo.Grade, 0, 0, qoDB::BattleMode::Real))
        real = SkillDescText::GetSkillDesc(*s);
    engine::ui::SetText(label_TurnSkillDesc, turn);
    engine::ui::SetText(label_RealSkillDesc, real);
}

void UnitInfoPressCom::DisableClear() {
    // Only the pictures go; the labels and the rarity frame stay as they are until the next
    // SetInfo.
    if (engine::ui::UITexture* t = tex_CharIcon.get()) t->mainTexture = nullptr;
    if (engine::ui::UITexture* t = tex_Job.get()) t->mainTexture = nullptr;
}
