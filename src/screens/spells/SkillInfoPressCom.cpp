/*
 * Builds a spell panel once, hidden, and refills it for whichever spell is asked for. Build
 * creates the widgets and stores them in the component's references, and SetSkillInfo writes a
 * spell into them. SetSkillInfo doesn't activate the panel, so showing it is left to the caller,
 * while OnClick_Close hides it with its contents kept.
 */
#include "screens/spells/SkillInfoPressCom.h"

#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "state/SkillDescText.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIImageNumberFont.h"


SkillInfoPressCom* SkillInfoPressCom::Build(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = LobbyUi::Hidden(engine::ui::Build::Child(parent, name));
    auto* p = go->AddComponent<SkillInfoPressCom>();
    engine::ui::Build::Sprite(go, "BG", "popup_bg", 360, 300, 40);
    p->tex_SkillIcon = engine::ui::Build::At(engine::ui::Build::Texture(go, "tex_SkillIcon", 90, 90, 41), {-120, 90, 0});
    p->label_SkillName = engine::ui::Build::At(engine::ui::Build::Label(go, "label_SkillName", "", 18), {40, 120, 0});
    engine::GameObject* ap = engine::ui::Build::At(engine::ui::Build::Child(go, "label_SkillAPPoint")->transform(), {40, 90, 0})->gameObject();
    auto* font = ap->AddComponent<UIImageNumberFont>();
    // Three digit sprites match MaxNumber: 999 is the largest number they can spell.
    for (int32_t i = 0; i < 3; ++i)
        font->spr_Number.emplace_back(engine::ui::Build::Sprite(ap, "num_" + std::to_string(i), {}, 16, 20, 42));
    font->MaxNumber = 999;
    font->SpriteKey = "Skill_Num_";
    p->label_SkillAPPoint = font;
    p->obj_Symbol = engine::ui::Build::At(engine::ui::Build::Child(go, "obj_Symbol")->transform(), {120, 90, 0})->gameObject();
    p->tex_Symbol = engine::ui::Build::Texture(p->obj_Symbol.get(), "tex_Symbol", 28, 28, 42);
    p->label_TurnSkillDesc = engine::ui::Build::At(engine::ui::Build::Label(go, "label_TurnSkillDesc", "", 14), {0, 20, 0});
    p->label_RealSkillDesc = engine::ui::Build::At(engine::ui::Build::Label(go, "label_RealSkillDesc", "", 14), {0, -70, 0});
    // The texts read over the panel's window.
    for (engine::ui::UILabel* l : {p->label_SkillName.get(), p->label_TurnSkillDesc.get(), p->label_RealSkillDesc.get()})
        l->set_depth(42);
    return p;
}

// Safe to repeat on one panel for different spells, since the symbol and both descriptions are
// overwritten even when the new spell has none.
void SkillInfoPressCom::SetSkillInfo(const CommonModel::SkillCommonData& skill, const SkillData& data) {
    // The shared filler is given just the icon and the name; the cost, symbol and descriptions are
    // written below.
    SkillPanelWidgets::SetSkillInfo(EUtil::SkillType::UnitSkill, skill, tex_SkillIcon.get(), label_SkillName.get(),
                                    nullptr, nullptr, nullptr, nullptr, false);
    if (UIImageNumberFont* ap = label_SkillAPPoint.get()) ap->SetNumber(data.SkillAP, false, false, true);
    if (engine::ui::UITexture* t = tex_Symbol.get()) {
        // The owner's symbol comes from the table row found by ID, not from data itself. With no
        // row the icon is null.
        const SkillData* row = SkillDataBase::I().FindSkillData(data.ID);
        engine::TexturePtr icon = row ? SkillPanelWidgets::GetSymbolIconTexture(row->UseUnitID, false) : nullptr;
        t->mainTexture = icon;
        // Hidden without an icon, so the previous spell's symbol doesn't linger.
        t->gameObject()->SetActive(icon != nullptr);
    }
    // The same spell is created twice, with equal level, grade and engraving, once for each battle
    // mode, because its description depends on the mode. If a mode yields no spell, its text stays
    // empty and blanks the label.
    std::string turn, real;
    if (auto s = CommonModel::SkillCommonData::Create(skill.SkillID(), skill.Level(), skill.Grade(), skill.Engrave(),
                                                      qoDB::BattleMode::Turn))
        turn = SkillDescText::GetSkillDesc(*s);
    if (auto s = CommonModel::SkillCommonData::Create(skill.SkillID(), skill.Level(), skill.Grade(), skill.Engrave(),
                                                      qoDB::BattleMode::Real))
        real = SkillDescText::GetSkillDesc(*s);
    engine::ui::SetText(label_TurnSkillDesc, turn);
    engine::ui::SetText(label_RealSkillDesc, real);
}

void SkillInfoPressCom::OnClick_Close() {
    gameObject()->SetActive(false);
}

// Releases the panel's hold on the spell icon alone; the other widgets keep their contents until
// the next SetSkillInfo.
void SkillInfoPressCom::DisableClear() {
    if (engine::ui::UITexture* t = tex_SkillIcon.get()) t->mainTexture = nullptr;
}
