/*
 * Resolves skill and unit rows into texture names and a rarity, and puts textures on widgets. The
 * usual path is SkillPicturesOf for the names, then ShowSkillPictures, which sends each name
 * through ShowPicture. Nothing is cached here, so each call looks its row up again.
 */
#include "battle/hud/HudSkillFace.h"
#include "data/UnitDataBase.h"
#include "data/MonsterDataBase.h"
#include "battle/rules/BattleUnitInfo.h"

#include <optional>

#include "data/SkillDataBase.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"

namespace battle_hud {

std::string SkillFrameName(int32_t selectType) {
    switch (static_cast<BattleCommon::Skill::SelectType>(selectType)) {
        case BattleCommon::Skill::SelectType::Enemy:
            return "Frame_Card_Red";
        case BattleCommon::Skill::SelectType::MyTeam:
            return "Frame_Card_Blue";
        case BattleCommon::Skill::SelectType::Block:
            return "Frame_Card";
        default:
            return {};
    }
}

SkillPictures SkillPicturesOf(int32_t skillID) {
    if (skillID == 0) return {};
    const std::optional<SkillData> row = SkillDataBase::I().GetSkillData(skillID);
    if (!row) return {};
    return {row->IconName, SkillFrameName(row->SelectType), row->TypeIconName};
}

// The texture is assigned even for an empty name, so a reused widget does not keep the previous
// skill's picture.
void ShowPicture(engine::ui::UITexture* widget, std::string_view category, const std::string& name) {
    if (widget) widget->mainTexture = UI::LoadTexture(category, name);
}

void ShowSkillPictures(const SkillPictures& pictures, engine::ui::UITexture* icon, engine::ui::UITexture* frame,
                       engine::ui::UITexture* typeIcon) {
    ShowPicture(icon, "icon", pictures.icon);
    // An empty frame name stays empty rather than becoming the bare path "Card/"; an Enemy skill
    // gives "Card/Frame_Card_Red".
    ShowPicture(frame, "image", pictures.frame.empty() ? std::string() : "Card/" + pictures.frame);
    ShowPicture(typeIcon, "icon", pictures.typeIcon);
}

EUtil::Rarity UnitRarity(const BattleCommon::UnitCommonInfo& info) {
    std::optional<UnitMetaData> meta;
    if (!info.IsMonster) {
        meta = UnitDataBase::GetUnitMetaData(info.UnitData.ID);
    } else if (MonsterDataBase::HasInstance()) {
        if (const auto monster = MonsterDataBase::I().GetAIUnitStatData(info.UnitData.ID)) meta = monster->UnitData;
    }
    return meta ? meta->Rarity : EUtil::Rarity::None;
}

}  // namespace battle_hud
