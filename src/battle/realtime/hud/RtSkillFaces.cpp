/*
 * Builds two HUD faces in code and writes skill data into them. Each Make creates the child
 * objects, adds the component and keeps references to the parts. Initialize then fills the parts
 * from one skill. For the unit skill it must run before SetRestMark, which reuses the action kind
 * stored in _com. Later calls move only the cool-time, the rest mark and the gauge, and skip a
 * part whose reference is empty.
 */
#include "battle/realtime/hud/RtSkillFaces.h"

#include <string>
#include <vector>

#include "battle/hud/Item_RestMark.h"
#include "battle/rules/GameLogic_Common.h"
#include "data/SkillCommonData.h"
#include "engine/ui/UIBuild.h"
#include "state/SkillDescText.h"
#include "ui/widgets/CoolTimeComponent.h"
#include "ui/widgets/RollingComponent.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/UIStatus.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace FreeBattle {

// ---- the card face ------------------------------------------------------------------------------

SkillCardComponent* SkillCardComponent::Make(GameObject* parent, bool withLevelAndDesc) {
    GameObject* root = Build::Child(parent, "com_Card");
    auto* face = root->AddComponent<SkillCardComponent>();
    face->tex_Icon = Build::Texture(root, "tex_Icon", 80, 80, 2);
    face->tex_Symbol = Build::At(Build::Texture(root, "tex_Symbol", 24, 24, 3), {34, 52, 0});
    face->label_SkillName = Build::At(Build::Label(root, "label_SkillName", "", 16), {0, -50, 0});
    GameObject* ap = Build::Child(root, "label_Ap");
    ap->transform()->set_localPosition({-38, 52, 0});
    auto* font = ap->AddComponent<UIImageNumberFont>();
    // Two digit sprites are enough because MaxNumber is 99; a higher limit needs another sprite
    // here.
    for (int32_t i = 0; i < 2; ++i)
        font->spr_Number.emplace_back(Build::Sprite(ap, "num_" + std::to_string(i), {}, 14, 18, 4));
    font->MaxNumber = 99;
    font->SpriteKey = "Skill_Num_";
    face->label_Ap = font;
    GameObject* frame = Build::Child(root, "rarity");
    auto* rarity = frame->AddComponent<Rarity>();
    // RarityObjs keeps this order from the lowest grade up, and Initialize passes the frames on in
    // the same order, so a new grade must go in at its place.
    for (const char* name : {"Rarity_Normal", "Rarity_Rare", "Rarity_Epic", "Rarity_Legend"})
        rarity->RarityObjs.emplace_back(Build::Sprite(frame, name, name, 100, 130, 1)->gameObject());
    face->rarity = rarity;
    face->obj_Lock = Build::Child(root, "obj_Lock");
    face->obj_Lock->SetActive(false);
    face->obj_Fx = Build::Child(root, "obj_Fx");
    // Without the flag these references stay empty, and Initialize leaves out the level and the
    // description by testing them.
    if (withLevelAndDesc) {
        // The level sits on the icon's lower corner, drawn over it.
        face->obj_Level = Build::Child(root, "obj_Level");
        face->obj_Level->transform()->set_localPosition({30, -30, 0});
        face->label_Level = Build::OverPicture(Build::Label(face->obj_Level.get(), "label_Level", "", 14));
        face->label_Level->set_depth(5);
        face->label_Desc = Build::At(Build::Label(root, "label_Desc", "", 14, 220), {0, -90, 0});
    }
    return face;
}

// Can be called again to show another skill on the same face: the texts, the frame and ID are
// written over, while obj_Lock and obj_Fx keep their state.
void SkillCardComponent::Initialize(const CommonModel::SkillCommonData& skill, ::GameMode mode) {
    SkillPanelWidgets::SetSkillInfoImgaeFont(EUtil::SkillType::LeaderSkill, skill, tex_Icon.get(), label_SkillName.get(),
                                             nullptr, label_Ap.get(), nullptr, tex_Symbol.get(), false);
    if (Rarity* r = rarity.get()) {
        std::vector<GameObject*> objs;
        for (const auto& o : r->RarityObjs)
            if (GameObject* g = o.get()) objs.push_back(g);
        UnitIconWidgets::SetRarity(objs, skill.Data().Rarity);
    }
    ID = skill.Data().ID;
    if (obj_Level.get())
        if (auto* l = label_Level.get()) l->set_text(std::to_string(skill.Level()));
    if (auto* d = label_Desc.get()) d->set_text(SkillDescText::GetSkillDescSimple(skill, false, mode));
}

// ---- the unit skill -----------------------------------------------------------------------------

UnitSkillUsableComponent* UnitSkillUsableComponent::Make(GameObject* parent) {
    // The parts start without data. Initialize decides which of them a skill shows, so a new row
    // needs that call before it is of use.
    GameObject* root = Build::Child(parent, "com_UnitSkill");
    auto* com = root->AddComponent<UnitSkillUsableComponent>();
    com->itemRestMark = Item_RestMark::Make(*root);
    GameObject* gauge = Build::Child(root, "com_rollingSkillUse");
    gauge->transform()->set_localPosition({0, -16, 0});
    auto* roll = gauge->AddComponent<RollingComponent>();
    roll->Slider = Build::ProgressBar(gauge, "bar", 120, 6);
    com->com_rollingSkillUse = roll;
    GameObject* cool = Build::Child(root, "com_coolTime");
    auto* c = cool->AddComponent<CoolTimeComponent>();
    c->progressBar = Build::ProgressBar(cool, "bar", 40, 6);
    c->label_Time = Build::Label(cool, "label_Time", "", 12);
    c->Reverse = true;
    com->com_coolTime = c;
    return com;
}

// The action kind is worked out first because the rest mark's Init and SkillReadyOff both take it.
// The gauge is set to 0 of 1 and the cool-time disabled, so nothing of an earlier skill stays
// visible.
void UnitSkillUsableComponent::Initialize(const SkillData& skillData) {
    _com = BattleCommon::GameLogic_Common::GetActionTypeComponent(
        static_cast<BattleCommon::Skill::ActionType>(skillData.ActionTypeRT));
    Item_RestMark* mark = itemRestMark.get();
    if (mark) mark->Init(_com, 0, true, skillData.ActionValue);
    if (auto* roll = com_rollingSkillUse.get()) roll->SetValue(0, 1);
    if (auto* cool = com_coolTime.get()) cool->SetDisable();
    // Passive and Stat skills have no loading to show: their gauge is hidden and their mark is put
    // in the not-ready state. The gauge is switched on again for other types, so a reused row
    // recovers.
    const bool passive = skillData.ActionTypeRT == static_cast<int32_t>(BattleCommon::Skill::ActionType::Passive) ||
                         skillData.ActionTypeRT == static_cast<int32_t>(BattleCommon::Skill::ActionType::Stat);
    if (auto* roll = com_rollingSkillUse.get()) roll->gameObject()->SetActive(!passive);
    if (passive && mark) mark->SkillReadyOff(static_cast<int32_t>(_com));
}

void UnitSkillUsableComponent::PlayStart(float time) {
    if (auto* cool = com_coolTime.get()) cool->PlayStart(time, 0);
}

void UnitSkillUsableComponent::UpdateState(float delta) {
    if (auto* cool = com_coolTime.get()) cool->UpdateState(delta);
}

// `count` is the number of events still missing, so 0 means ready. Init runs first with the new
// numbers and the ready state is set after it, on each call.
void UnitSkillUsableComponent::SetRestMark(int32_t count, int32_t maxCount) {
    Item_RestMark* mark = itemRestMark.get();
    if (!mark) return;
    mark->Init(_com, count, false, maxCount);
    if (count == 0)
        mark->SkillReadyOn();
    else
        mark->SkillReadyOff(static_cast<int32_t>(_com));
}

void UnitSkillUsableComponent::SetRestMarkGauge(int32_t count, int32_t maxCount) {
    RollingComponent* roll = com_rollingSkillUse.get();
    if (!roll) return;
    // The gauge rolls one step up to the events already counted. With maxCount 5 and count 2 it
    // goes from 2 to 3 of 5. With count 0 the start is 6, one above the maximum, and it runs to 5,
    // which keeps the ready case apart from the ordinary steps.
    const int64_t start = count != 0 ? maxCount - count - 1 : maxCount + 1;
    // A repeated call with the same numbers must not restart the roll, so an equal start value
    // ends it here and gaugePlays stays as it is.
    if (roll->StartValue() == start) return;
    roll->Play(start, maxCount - count, maxCount, 0.5f);
    ++gaugePlays;
}

// Only the cool-time and the rest mark are hidden; the loading gauge is left alone. SetRevival
// shows the same two again without changing their values, so both methods must name the same
// parts.
void UnitSkillUsableComponent::SetDie() {
    if (auto* cool = com_coolTime.get()) cool->gameObject()->SetActive(false);
    if (auto* mark = itemRestMark.get()) mark->gameObject()->SetActive(false);
}

void UnitSkillUsableComponent::SetRevival() {
    if (auto* cool = com_coolTime.get()) cool->gameObject()->SetActive(true);
    if (auto* mark = itemRestMark.get()) mark->gameObject()->SetActive(true);
}

}  // namespace FreeBattle
