/*
 * Turns skill rows into textures, names and texts and writes them to the widgets a panel passes
 * in, skipping widgets that are null. The SetSkillInfo functions share SetSkillInfoCommon and
 * SetSkillDesc and differ in how they show the AP. UISkillIcon is a ready-made line of action
 * icon, count and description: Make builds its widgets and Set fills them from a row for one
 * battle mode. Textures are loaded through UI::LoadTexture, mostly from the "icon" group.
 */
#include "ui/widgets/SkillPanelWidgets.h"

#include "base/CsFormat.h"
#include "data/CostumeDataBase.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/SkillDescText.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIImageNumberFont.h"

namespace SkillPanelWidgets {

namespace {

// A given row wins and spares the lookup; the id is then not compared with it. The result is a
// copy, so it does not depend on the caller's row staying alive.
std::optional<SkillData> RowOf(int32_t skillId, const SkillData* row) {
    if (row) return *row;
    return SkillDataBase::I().GetSkillData(skillId);
}

// The two texts are only log prefixes, so the log tells which getter failed. A missing row is
// logged as an error, a missing texture as an ordinary message; both return null.
engine::TexturePtr SkillIcon(int32_t skillId, const SkillData* given, const char* noRowText, const char* noIconText) {
    const auto row = RowOf(skillId, given);
    if (!row) {
        Debug::LogError(noRowText + std::to_string(skillId));
        return nullptr;
    }
    engine::TexturePtr texture = UI::LoadTexture("icon", row->IconName);
    if (!texture) Debug::Log(ColorString::RedString(noIconText + row->IconName), DLogType::Log);
    return texture;
}

// A null texture leaves the present picture in place, unlike a direct assignment to mainTexture,
// which would clear it.
void SetTexture(engine::ui::UITexture* target, const engine::TexturePtr& texture) {
    if (target && texture) target->mainTexture = texture;
}

}  // namespace

engine::TexturePtr GetTextureLeaderSkill(int32_t skillId, const SkillData* row) {
    return SkillIcon(skillId, row, "CFun GetTextureSkill SkillData null = >", "CFun GetTextureSkill textureName =>");
}

engine::TexturePtr GetTextureUnitSkill(int32_t skillId, const SkillData* row) {
    return SkillIcon(skillId, row, "CFun GetTextureUnitSkill SkillData null = >",
                     "CFun GetTextureUnitSkill textureName = >");
}

// The name is empty for a selection type not listed here.
std::string GetSkillFrameName(const SkillData& row) {
    switch (static_cast<EUtil::SkillSelectType>(row.SelectType)) {
        case EUtil::SkillSelectType::Enemy: return "Frame_Card_Red";
        case EUtil::SkillSelectType::MyTeam: return "Frame_Card_Blue";
        case EUtil::SkillSelectType::Block: return "Frame_Card";
        default: return {};
    }
}

engine::TexturePtr GetTextureSkillFrame(const SkillData& row) {
    return UI::LoadTexture("image", "Card/" + GetSkillFrameName(row));
}

// For a skill not owned, each "Type" in the name becomes "Dis": "Icon_Type01" would give
// "Icon_Dis01". The search goes on 3 characters further, the length of "Dis", so it starts right
// after the replacement.
std::string GetSkillTypeIconName(const SkillData& row, bool isHave) {
    std::string name = row.TypeIconName;
    if (!isHave)
        for (size_t at = name.find("Type"); at != std::string::npos; at = name.find("Type", at + 3))
            name.replace(at, 4, "Dis");
    return name;
}

engine::TexturePtr GetTextureSkillType(const SkillData& row, bool isHave) {
    return UI::LoadTexture("icon", GetSkillTypeIconName(row, isHave));
}

engine::TexturePtr GetTurnActionTypeTexture(int32_t actionType) {
    const std::string name = SkillDescText::GetTurnActionTypeName(actionType);
    // An action type without a name gives null here, with no attempt to load a texture.
    return name.empty() ? nullptr : UI::LoadTexture("icon", name);
}

engine::TexturePtr GetSymbolIconTexture(int32_t id, bool dis) {
    // These two ids are treated as having no symbol and never reach the database.
    if (id == 0 || id == 1) return nullptr;
    const auto row = SymbolDataBase::I().GetSkillSymbolData(id);
    if (!row) return nullptr;
    return UI::LoadTexture("icon", dis ? base::CsFormat::Format("{0}_Dis", row->icon) : row->icon);
}

void SetSymbol(engine::ui::UITexture* tex, int32_t id, bool isHave) {
    if (!tex) return;
    // The flag is turned round, because GetSymbolIconTexture asks for the disabled look. An id
    // without a symbol keeps the picture shown before, as SetTexture ignores null.
    SetTexture(tex, GetSymbolIconTexture(id, !isHave));
}

engine::TexturePtr GetSkillIconTexture(const SkillData& row, int32_t /*type*/) {
    return UI::LoadTexture("icon", row.IconName);
}

// Collects the tooltips of a skill's states in the order met: each state's own first, then those
// of its added option group. That group is followed one level deep. A null skill or one without
// group data gives an empty list.
std::vector<SkillToolTipData> GetSkillToolTipDatas(const CommonModel::SkillCommonData* skill) {
    std::vector<SkillToolTipData> rows;
    // Skips null states and states without a tooltip row. A tooltip is a repeat only when ID,
    // name, description and icon all match, so rows sharing just an ID are both kept.
    const auto add = [&rows](const CommonModel::AbStateCommonData* state) {
        if (!state) return;
        const std::optional<SkillToolTipData> tip = SkillDataBase::I().GetSkillToolTipData(state->Data().SkillToolTip);
        if (!tip) return;
        for (const SkillToolTipData& r : rows)
            if (r.ID == tip->ID && r.Name == tip->Name && r.Desc == tip->Desc && r.Icon == tip->Icon) return;
        rows.push_back(*tip);
    };
    if (!skill || !skill->GroupData()) return rows;
    for (const auto& state : skill->GroupData()->AbStateData()) {
        if (!state) continue;
        add(state.get());
        if (const auto& extra = state->AddOptionAbStateGroup())
            for (const auto& s : extra->AbStateData()) add(s.get());
    }
    return rows;
}

void SetSkillInfoCommon(EUtil::SkillType type, const SkillData& data, engine::ui::UITexture* icon,
                        engine::ui::UILabel* name, engine::ui::UITexture* frame, engine::ui::UITexture* typeIcon) {
    // The row is passed along with its ID, so no second lookup is made. Skill types other than
    // these two leave the icon as it is.
    if (icon) {
        if (type == EUtil::SkillType::UnitSkill)
            SetTexture(icon, GetTextureUnitSkill(data.ID, &data));
        else if (type == EUtil::SkillType::LeaderSkill)
            SetTexture(icon, GetTextureLeaderSkill(data.ID, &data));
    }
    if (name) name->set_text(qoLocalization::Get(data.NameID));
    // Frame and type icon are assigned directly, so a failed load clears them, while the icon
    // above keeps its old picture.
    if (frame) frame->mainTexture = GetTextureSkillFrame(data);
    if (typeIcon) typeIcon->mainTexture = GetTextureSkillType(data, true);
}

void SetSkillDesc(engine::ui::UILabel* desc, const CommonModel::SkillCommonData& skill, bool isInGame) {
    if (!desc) return;
    desc->set_text(SkillDescText::GetSkillDesc(skill, isInGame, false, 0, {}, ::GameMode::None));
}

void SetSkillInfo(EUtil::SkillType type, const CommonModel::SkillCommonData& skill, engine::ui::UITexture* icon,
                  engine::ui::UILabel* name, engine::ui::UILabel* desc, engine::ui::UILabel* ap,
                  engine::ui::UITexture* frame, engine::ui::UITexture* typeIcon, bool isInGame) {
    SetSkillInfoCommon(type, skill.Data(), icon, name, frame, typeIcon);
    SetSkillDesc(desc, skill, isInGame);
    // Here the AP is plain label text; SetSkillInfoImgaeFont is the same panel with the AP drawn
    // as number sprites.
    if (ap) ap->set_text(std::to_string(skill.SkillAP()));
}

void SetSkillInfoImgaeFont(EUtil::SkillType type, const CommonModel::SkillCommonData& skill,
                           engine::ui::UITexture* icon, engine::ui::UILabel* name, engine::ui::UILabel* desc,
                           UIImageNumberFont* ap, engine::ui::UITexture* frame, engine::ui::UITexture* typeIcon,
                           bool isInGame) {
    SetSkillInfoCommon(type, skill.Data(), icon, name, frame, typeIcon);
    SetSkillDesc(desc, skill, isInGame);
    if (ap) ap->SetNumber(skill.SkillAP(), false, false, true, UIImageNumberFont::Sort::Center);
}

}  // namespace SkillPanelWidgets

// ---- UISkillIcon -------------------------------------------------------------------------------------------

engine::Component* UISkillIcon::CloneTo(engine::GameObject& target) const {
    return target.AddComponent<UISkillIcon>(*this);
}

// Creates the object under parent together with its widgets and returns the component unfilled;
// Set must follow to give it content.
UISkillIcon* UISkillIcon::Make(engine::GameObject& parent) {
    using engine::ui::Build;
    engine::GameObject* root = Build::Child(&parent, "UISkillIcon");
    auto* icon = root->AddComponent<UISkillIcon>();
    // The action's icon with its count on it stands left of the description, which wraps clear of it.
    icon->tex_actionType = Build::At(Build::Texture(root, "tex_actionType", 40, 40, 1), {-125, 0, 0});
    icon->label_actionDesc = Build::At(Build::Label(root, "label_actionDesc", "", 18, 260), {30, 0, 0});
    engine::GameObject* number = Build::At(Build::Child(root, "uiNumber")->transform(), {-125, 0, 0})->gameObject();
    auto* font = number->AddComponent<UIImageNumberFont>();
    // Three digit sprites match the MaxNumber of 999 below; raising that limit needs more sprites
    // here.
    for (int32_t i = 0; i < 3; ++i)
        font->spr_Number.emplace_back(Build::Sprite(number, "num_" + std::to_string(i), {}, 16, 20, 2));
    font->MaxNumber = 999;
    font->SpriteKey = "Skill_Num_";
    icon->uiNumber = font;
    return icon;
}

// Can be called again on the same icon, since the picture and the number are switched on as well
// as off each time.
void UISkillIcon::Set(const SkillData& data, qoDB::BattleMode battleMode) {
    const bool turn = battleMode == qoDB::BattleMode::Turn;
    if (label_actionDesc) label_actionDesc->set_text(SkillDescText::GetUnitSkillTurnDesc(data.ID, battleMode));
    const int32_t actionType = SkillDescText::ShownActionType(data, battleMode);
    const engine::TexturePtr texture = SkillPanelWidgets::GetTurnActionTypeTexture(actionType);
    if (tex_actionType) {
        tex_actionType->mainTexture = texture;
        // An action type without a picture hides the whole widget rather than leaving an empty
        // one.
        tex_actionType->gameObject()->SetActive(texture != nullptr);
    }
    if (!uiNumber) return;
    // Passive and stat actions carry no count, so their number is hidden and not set. The others
    // show ActionValue in turn battles and ActionValueRT in any other mode.
    const bool counted = actionType != SkillDescText::kPassive && actionType != SkillDescText::kStat;
    uiNumber->gameObject()->SetActive(counted);
    if (counted)
        uiNumber->SetNumber(turn ? data.ActionValue : data.ActionValueRT, false, false, true,
                            UIImageNumberFont::Sort::Center);
}
