/*
 * Fills and builds the unit panels. The stat table's two entry points, one for the player's own
 * unit and one for a unit described by its arguments, each gather base stats and an equipment
 * bonus, revise both for real-time display when asked, and meet in one method that writes the
 * rows. The skill, class and summary panels look up their data and write straight to their labels.
 * The builders at the end create the objects and store references to them in the components, so a
 * panel has to be built before it can be filled.
 */
#include "screens/units/UnitInfoPanels.h"

#include <algorithm>
#include <cmath>

#include "base/CsFormat.h"
#include "battle/rules/BattleEnums.h"
#include "core/CFunc.h"
#include "data/SkillCommonData.h"
#include "data/qoLocalization.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "state/RealTimeBattleRecords.h"
#include "state/SkillDescText.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

// The trigger passes itself as the sender. Both lists stay empty until a screen binds them,
// usually through BindPress.
void UnitInfoPressTrigger::OnPress(bool isPressed) {
    engine::ui::EventDelegate::Execute(isPressed ? onPress : onRelease, this);
}

// ---- the stat table ----------------------------------------------------------------------------------------

std::string UnitInfoStatComponent::RateText(float value) {
    // The test is on the raw value and not on the rounded one, so 0.004 takes the first branch and
    // reads "0.00", while exactly 0 reads "0".
    return value > 0 ? base::CsFormat::Format("{0:f2}", value) : base::CsFormat::Format("{0}", value);
}

std::string UnitInfoStatComponent::RateBonusText(float value) {
    return value > 0 ? base::CsFormat::Format("+({0:f2})", value) : base::CsFormat::Format("+({0})", value);
}

std::string UnitInfoStatComponent::EffectBonusText(float value) {
    // Effect bonuses are stored as fractions, so a value of 0.125 is multiplied by 100 and reads
    // "+(12.50%)".
    return value > 0 ? base::CsFormat::Format("+({0:f2}%)", value * 100.0f) : base::CsFormat::Format("+({0})", value);
}

namespace {

// The real-time revision of the infinity tower for the own side, on whole attack and health.
void ReviseForRealTime(EUtil::UnitJobType job, qoDB::StatInfo& stat) {
    // The revision works on these two whole-number locals, and the result is read back from them.
    // The casts drop fractions first, so 1234.9 enters as 1234. Mind the order: the call takes
    // health before attack, while the StatInfo constructor takes attack before health.
    int64_t hp = static_cast<int64_t>(stat.hp);
    int32_t ap = static_cast<int32_t>(stat.ap);
    qoDB::EquipStatRT::SetRTStatRevision(GameMode::InfinityTower, true, job, false, hp, ap);
    stat = qoDB::StatInfo(static_cast<float>(ap), static_cast<float>(hp));
}

}  // namespace

void UnitInfoStatComponent::SetMyStatInfo(int32_t unitId, bool isBmodeShow) {
    // One lookup serves two purposes: its attack and health become the flat bonus, which may be
    // revised below, while bonusRT itself goes on unrevised because SetStatInfo reads only its
    // rates.
    const qoDB::StatInfoRT bonusRT = qoDB::EquipStatRT::GetEquipItemStatRT(unitId);
    qoDB::StatInfo bonus(bonusRT.ap, bonusRT.hp);
    const auto statRT = UnitDataBase::GetUnitStatRTDataByUnitID(unitId, false);
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    const auto job = static_cast<EUtil::UnitJobType>(row ? row->JobType : 0);
    qoDB::StatInfo own;
    if (isBmodeShow) {
        // A unit the player has no record of is shown at level 1 and grade 0.
        const auto record = UnitStat::GetUnitInfo_(unitId);
        const auto rt = UnitStat::GetStatValueRT(unitId, false, record ? record->SyncLevel() : 1,
                                                 record ? record->Grade : 0, 0);
        own = rt.value_or(qoDB::StatInfo{});
        // Base and bonus are revised in separate calls because the table shows them in separate
        // columns.
        ReviseForRealTime(job, own);
        ReviseForRealTime(job, bonus);
    } else if (const auto turn = UnitStat::GetStatValue(unitId, false)) {
        own = *turn;
    }
    // Where a lookup gave nothing, zeroed or default-constructed stats stand in, so the rows are
    // still written.
    SetStatInfo(own, statRT.value_or(UnitStatRTData{}), bonus, bonusRT);
}

void UnitInfoStatComponent::SetOtherStatInfo(int32_t unitId, int32_t level, int32_t grade, bool isMonster,
                                             const qoDB::EquipmentItem* atk, const qoDB::EquipmentItem* dfs,
                                             const qoDB::EquipmentItem* acce1, const qoDB::EquipmentItem* acce2,
                                             int32_t aiId, bool isBmodeShow) {
    const auto base = isBmodeShow ? UnitStat::GetStatValueRT(unitId, isMonster, level, grade, aiId)
                                  : UnitStat::GetStatValue(unitId, isMonster, level, grade, aiId, 1.0f, 1.0f);
    qoDB::StatInfo own = base.value_or(qoDB::StatInfo{});
    // The weapon's and the armour's own stats in hundredths, whole; the accessories and the added
    // options are rates of the values so far.
    qoDB::StatInfo bonus;
    // The order of the three passes matters. The weapon's and armour's own stats come first,
    // because the accessories and the added options are both computed from the sum of those stats
    // and the unit's own.
    qoDB::StatInfoRT bonusRT;
    for (const qoDB::EquipmentItem* item : {atk, dfs})
        if (item) {
            const qoDB::StatInfo s = UnitStat::GetEquipItemStatFromEquipItem(item);
            // Each item is rounded down on its own before adding: 1250 gives 12.5 and adds 12, and
            // two such items add 24, not 25.
            bonus.ap += std::floor(s.ap / 100.0f);
            bonus.hp += std::floor(s.hp / 100.0f);
        }
    // These sums are frozen before the accessories, so rates don't compound. With an own attack of
    // 1000 and a weapon bonus of 12, both accessories and the added options work from 1012, even
    // after the first accessory has added its share.
    const float prevAP = bonus.ap + own.ap, prevHP = bonus.hp + own.hp;
    for (const qoDB::EquipmentItem* item : {acce1, acce2})
        if (item) {
            const qoDB::StatInfo s = UnitStat::GetEquipItemStatAcceRate(item, false, prevAP, prevHP);
            // Accessory shares keep their fractions here. They are cut only when the total is
            // turned into a whole number, in the revision or when the label is written.
            bonus.ap += s.ap;
            bonus.hp += s.hp;
        }
    // This needs a second loop over the same two items, since the frozen sums must already contain
    // both items' own stats.
    for (const qoDB::EquipmentItem* item : {atk, dfs})
        if (item) {
            const qoDB::StatInfo s = UnitStat::GetEquipAddOptionStat(item, prevAP, prevHP);
            bonus.ap += std::floor(s.ap);
            bonus.hp += std::floor(s.hp);
            // The same option also yields real-time rates. Only the attack and health of that
            // result are rounded down; the rates are added up with their fractions, as the table
            // prints them with two decimals.
            qoDB::StatInfoRT rt = qoDB::EquipStatRT::GetEquipAddOptionStatRT(item, prevAP, prevHP);
            rt.ap = std::floor(rt.ap);
            rt.hp = std::floor(rt.hp);
            bonusRT.AddStat(rt);
        }
    if (isBmodeShow) {
        std::optional<UnitMetaData> row;
        if (isMonster) {
            // A monster's job comes from the row inside its AI stat data, a unit's from the unit
            // table. If neither has a row, the job passed to the revision is 0.
            if (const auto stat = MonsterDataBase::I().GetAIUnitStatData(unitId)) row = stat->UnitData;
        } else {
            row = UnitDataBase::GetUnitMetaData(unitId);
        }
        const auto job = static_cast<EUtil::UnitJobType>(row ? row->JobType : 0);
        // The revision comes after all the sums, so the item rates above are taken from unrevised
        // stats.
        ReviseForRealTime(job, own);
        ReviseForRealTime(job, bonus);
    }
    const auto statRT = UnitDataBase::GetUnitStatRTDataByUnitID(unitId, isMonster);
    SetStatInfo(own, statRT.value_or(UnitStatRTData{}), bonus, bonusRT);
}

void UnitInfoStatComponent::SetStatInfo(const qoDB::StatInfo& unitStat, const UnitStatRTData& statRT,
                                        const qoDB::StatInfo& totalEquipStat,
                                        const qoDB::StatInfoRT& totalEquipStatRT) {
    const qoDB::StatInfoRT& b = totalEquipStatRT;
    for (const StatLabel& row : statLabel) {
        // The name is written before the switch, so a row whose type falls to the default case
        // still gets its translated name.
        engine::ui::SetText(row.statName, qoLocalization::Get(row.statNameKey));
        std::string unit, equip;
        switch (row.statType) {
            case UIStatType::AP:
            case UIStatType::HP: {
                const bool ap = row.statType == UIStatType::AP;
                // The cast drops the fraction, so 99.9 is shown as 99. The bonus is cut
                // separately: 99.9 with a bonus of 10.9 reads 99 and "+(10)".
                unit = CFunc::T(static_cast<int64_t>(ap ? unitStat.ap : unitStat.hp), true);
                equip = "+(" + CFunc::T(static_cast<int64_t>(ap ? totalEquipStat.ap : totalEquipStat.hp), true) + ")";
                break;
            }
            case UIStatType::ATK_SPD: unit = RateText(statRT.AttackSpeed); equip = RateBonusText(b.AttackSpeedUp()); break;
            case UIStatType::CRI_RATE: unit = RateText(statRT.CriticalRate); equip = RateBonusText(b.CriticalRateUp()); break;
            case UIStatType::CRI_DAM: unit = RateText(statRT.CriticalDamage); equip = RateBonusText(b.CriticalDamageUp()); break;
            case UIStatType::EVASION: unit = RateText(statRT.Evasion); equip = RateBonusText(b.EvasionUp()); break;
            case UIStatType::PENETRATION: unit = RateText(statRT.Penetration); equip = RateBonusText(b.PenetrationUp()); break;
            // This row and the similar ones below have no base figure in the table: the unit
            // column is a fixed "0" and only equipment contributes.
            case UIStatType::HIT_DAM_DOWN: unit = "0"; equip = EffectBonusText(b.HitDamageDown()); break;
            case UIStatType::CRI_DAM_DOWN: unit = "0"; equip = EffectBonusText(b.CriDamageDown()); break;
            case UIStatType::BUFF_EFFECT_UP: unit = "0"; equip = EffectBonusText(b.BuffEffectUp()); break;
            case UIStatType::DEBUFF_EFFECT_DOWN: unit = "0"; equip = EffectBonusText(b.DebuffEffectDown()); break;
            case UIStatType::RECOVERY_UP: unit = "0"; equip = EffectBonusText(b.RecoveryUp()); break;
            case UIStatType::MOVE_SPEED_UP:
                // Movement speed is printed as it is, without the two forced decimals of the other
                // base rates, but its bonus is a percentage.
                unit = base::CsFormat::Format("{0}", statRT.MoveSpeed);
                equip = EffectBonusText(b.MoveSpeedUp());
                break;
            default: continue;  // the rate rows of the bonus list keep their template text
        }
        engine::ui::SetText(row.unit, unit);
        engine::ui::SetText(row.equip, equip);
    }
}

// ---- the skill panel ---------------------------------------------------------------------------------------

void UnitInfoSkillComponent::SetSkillInfo(const CommonModel::SkillCommonData& skill, const SkillData& row, bool isUp) {
    // The null arguments leave out the parts this panel doesn't take from the shared helper. It
    // writes its two descriptions itself further down.
    SkillPanelWidgets::SetSkillInfo(EUtil::SkillType::UnitSkill, skill, tex_SkillIcon.get(), label_SkillName.get(),
                                    nullptr, nullptr, nullptr, nullptr, false);
    if (UISkillIcon* icon = ui_SkillIcon.get()) icon->Set(row, qoDB::BattleMode::Turn);
    if (engine::ui::UILabel* l = label_SkillLevel.get()) {
        // The level is told by the gauge sprite below, so this label is emptied and only its
        // colour follows isUp.
        l->set_text("");
        l->set_color(isUp ? cUp : cDown);
    }
    if (engine::ui::UISprite* g = gSkillLv.get()) {
        // Below level 1 the gauge is hidden and its sprite name left alone. Level 3 selects
        // "Icon_GradeGage_03".
        engine::Show(g->gameObject(), skill.Level() >= 1);
        if (skill.Level() >= 1) g->set_spriteName("Icon_GradeGage_0" + std::to_string(skill.Level()));
    }
    engine::ui::SetText(label_TurnSkillDesc, SkillDescText::GetSkillDesc(skill, false, false, 0, {}, GameMode::None));
    // The given skill supplies the turn description. The real-time text needs its own data,
    // created from the same id and level in the other mode; if that can't be created, the label is
    // left untouched.
    if (auto real = CommonModel::SkillCommonData::Create(skill.SkillID(), skill.Level(), 0, 0, qoDB::BattleMode::Real))
        engine::ui::SetText(label_RealSkillDesc, SkillDescText::GetSkillDesc(*real, false, false, 0, {}, GameMode::None));
}

// ---- the class ---------------------------------------------------------------------------------------------

void UnitInfoClassComponent::SetClassInfo(int32_t type) {
    // Types count from 1 and the vectors from 0: type 3 shows entry 2 and hides the rest, and type
    // 0 hides every marker.
    for (size_t i = 0; i < obj_AttackType.size(); ++i) engine::Show(obj_AttackType[i], type == static_cast<int32_t>(i) + 1);
    for (size_t i = 0; i < obj_MoveType.size(); ++i) engine::Show(obj_MoveType[i], type == static_cast<int32_t>(i) + 1);
    const auto meta = UnitDataBase::GetUnitAttackTypeMetaData(type);
    // Without a class row both texts are emptied, so nothing from the previously shown class
    // remains.
    engine::ui::SetText(label_AttackDesc, meta ? qoLocalization::Get(meta->attackDesc) : std::string());
    engine::ui::SetText(label_MoveDesc, meta ? qoLocalization::Get(meta->moveDesc) : std::string());
}

// ---- built panels ------------------------------------------------------------------------------------------

void UnitInfoComponent::Initialize(int32_t unitId) {
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    // The id is stored before the early return, so after a call with an unknown unit UnitID()
    // gives 0 while the labels keep what they showed.
    unitId_ = row ? unitId : 0;
    if (!row) return;
    engine::ui::SetText(label_Name, qoLocalization::Get(row->NameID));
    // A unit without a description id leaves this label unchanged.
    if (!row->DescID.empty()) engine::ui::SetText(label_AnotherName, qoLocalization::Get(row->DescID));
    // The summary always shows level 1 and grade 0, without equipment or costume.
    if (const auto stat = UnitStat::GetStatValue(unitId, false, 1, 0, 0, 1.0f, 1.0f)) {
        engine::ui::SetText(label_AP, base::CsFormat::Format("{0}", static_cast<int32_t>(stat->ap)));
        engine::ui::SetText(label_HP, base::CsFormat::Format("{0}", static_cast<int32_t>(stat->hp)));
    }
    // This summary counts no equipment, so the bonus labels are set to "(+0)" and hidden. The loop
    // copies the references, not the labels, so the panel's own labels change.
    for (const auto& plus : {label_AP_Plus, label_HP_Plus}) {
        engine::ui::SetText(plus, base::CsFormat::Format("(+{0})", 0));
        if (plus.get()) engine::Show(plus->gameObject(), false);
    }
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity_Grade.get()), row->Rarity);
    // The skill text is made for level 0 in turn mode, in line with a summary that doesn't depend
    // on the player's progress.
    if (auto skill = CommonModel::SkillCommonData::Create(row->nSkill, 0, 0, 0, qoDB::BattleMode::Turn))
        SkillPanelWidgets::SetSkillInfo(EUtil::SkillType::UnitSkill, *skill, uSkillIcon.get(), uSkillName.get(),
                                        uSkillDesc.get(), nullptr, nullptr, nullptr, false);
    if (UISkillIcon* icon = ui_SkillIcon.get())
        if (const auto skillRow = SkillDataBase::I().GetSkillData(row->nSkill)) icon->Set(*skillRow, qoDB::BattleMode::Turn);
    if (engine::ui::UITexture* tex = tex_JobIcon.get())
        tex->mainTexture =
            UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(static_cast<EUtil::UnitJobType>(row->JobType), false));
}

namespace UnitInfoPanelsBuild {

UnitInfoStatComponent* StatPanel(GameObject* parent, const std::string& name) {
    GameObject* go = LobbyUi::Hidden(Build::Child(parent, name));
    auto* c = go->AddComponent<UnitInfoStatComponent>();
    using T = UnitInfoStatComponent::UIStatType;
    // Each key serves both as the row object's name and as the localization key that SetStatInfo
    // looks up. To add a row, add a pair whose type has its own case there; other types would get
    // a name but no figures.
    static constexpr std::pair<T, const char*> kRows[] = {
        {T::AP, "Txt_Stat_AP"}, {T::HP, "Txt_Stat_HP"}, {T::ATK_SPD, "Txt_Stat_AtkSpd"},
        {T::CRI_RATE, "Txt_Stat_CriRate"}, {T::CRI_DAM, "Txt_Stat_CriDam"}, {T::EVASION, "Txt_Stat_Evasion"},
        {T::PENETRATION, "Txt_Stat_Penetration"}, {T::HIT_DAM_DOWN, "Txt_Stat_HitDamDown"},
        {T::BUFF_EFFECT_UP, "Txt_Stat_BuffUp"}, {T::MOVE_SPEED_UP, "Txt_Stat_MoveSpeed"}};
    float y = 0;
    for (const auto& [type, key] : kRows) {
        GameObject* row = Build::At(Build::Child(go, key)->transform(), {0, y, 0})->gameObject();
        UnitInfoStatComponent::StatLabel l;
        l.statType = type;
        l.statNameKey = key;
        // The texts start empty and are filled by SetStatInfo. The name sits 80 to the left, the
        // base value in the middle and the bonus 70 to the right.
        l.statName = Build::At(Build::Label(row, "statName", "", 14), {-80, 0, 0});
        l.unit = Build::Label(row, "unit", "", 14);
        l.equip = Build::At(Build::Label(row, "equip", "", 14), {70, 0, 0});
        c->statLabel.push_back(l);
        // Rows go downwards in table order: the first is at 0, the second at -22 and the tenth at
        // -198.
        y -= 22;
    }
    return c;
}

UnitInfoSkillComponent* SkillPanel(GameObject* parent, const std::string& name) {
    GameObject* go = LobbyUi::Hidden(Build::Child(parent, name));
    auto* c = go->AddComponent<UnitInfoSkillComponent>();
    c->tex_SkillIcon = Build::At(Build::Texture(go, "tex_SkillIcon", 50, 50, 5), {-100, 0, 0});
    c->label_SkillName = Build::At(Build::Label(go, "label_SkillName", "", 16), {0, 30, 0});
    c->label_SkillLevel = Build::At(Build::Label(go, "label_SkillLevel", "", 14), {100, 30, 0});
    c->gSkillLv = Build::At(Build::Sprite(go, "gSkillLv", "", 60, 12, 6), {0, 10, 0});
    c->label_TurnSkillDesc = Build::At(Build::Label(go, "label_TurnSkillDesc", "", 14, 300), {0, -20, 0});
    c->label_RealSkillDesc = Build::At(Build::Label(go, "label_RealSkillDesc", "", 14, 300), {0, -70, 0});
    // The icon makes its own object under the panel, so it can be placed only after this call.
    c->ui_SkillIcon = UISkillIcon::Make(*go);
    Build::At(c->ui_SkillIcon->transform(), {0, -115, 0});
    return c;
}

UnitInfoComponent* SummaryPanel(GameObject* parent, const std::string& name) {
    GameObject* go = Build::Child(parent, name);
    auto* c = go->AddComponent<UnitInfoComponent>();
    c->rarity_Grade = Build::At(Build::Child(go, "rarity_Grade")->transform(), {-150, 40, 0})->gameObject();
    // Each name also gives the sprite: "Rarity_Rare" uses "Icon_Rarity_Rare". All of them start
    // hidden, so no rarity shows until Initialize sets one.
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster", "Rarity_Event"})
        LobbyUi::Hidden(Build::Sprite(c->rarity_Grade.get(), r, std::string("Icon_") + r, 60, 24, 5)->gameObject());
    c->tex_JobIcon = Build::At(Build::Texture(go, "tex_JobIcon", 32, 32, 5), {-90, 40, 0});
    c->label_Name = Build::At(Build::Label(go, "label_Name", "", 22, 300), {40, 40, 0});
    c->label_AnotherName = Build::At(Build::Label(go, "label_AnotherName", "", 16, 300), {40, 10, 0});
    // The attack and health figures each beside their icon: bare numbers say nothing.
    Build::At(Build::Sprite(go, "spr_AP", "Icon_AP", 20, 20, 5), {-152, -25, 0});
    Build::At(Build::Sprite(go, "spr_HP", "Icon_HP", 20, 20, 5), {-12, -25, 0});
    c->label_AP = Build::At(Build::Label(go, "label_AP", "", 16), {-120, -25, 0});
    c->label_AP_Plus = Build::At(Build::Label(go, "label_AP_Plus", "", 14), {-60, -25, 0});
    c->label_HP = Build::At(Build::Label(go, "label_HP", "", 16), {20, -25, 0});
    c->label_HP_Plus = Build::At(Build::Label(go, "label_HP_Plus", "", 14), {80, -25, 0});
    c->uSkillIcon = Build::At(Build::Texture(go, "uSkillIcon", 48, 48, 5), {-140, -75, 0});
    c->uSkillName = Build::At(Build::Label(go, "uSkillName", "", 16, 260), {20, -65, 0});
    c->uSkillDesc = Build::At(Build::Label(go, "uSkillDesc", "", 13, 300), {20, -100, 0});
    c->ui_SkillIcon = UISkillIcon::Make(*go);
    Build::At(c->ui_SkillIcon->transform(), {20, -140, 0});
    return c;
}

UnitInfoClassComponent* ClassPanel(GameObject* parent, const std::string& name) {
    GameObject* go = LobbyUi::Hidden(Build::Child(parent, name));
    auto* c = go->AddComponent<UnitInfoClassComponent>();
    // Names count from 1 but the entries land from index 0, so "obj_AttackType_1" is entry 0.
    // SetClassInfo relies on this order when it compares the type with index + 1.
    for (int32_t i = 1; i <= 5; ++i) {
        c->obj_AttackType.emplace_back(Build::Sprite(go, "obj_AttackType_" + std::to_string(i), "", 30, 30, 5)->gameObject());
        c->obj_MoveType.emplace_back(Build::Sprite(go, "obj_MoveType_" + std::to_string(i), "", 30, 30, 5)->gameObject());
    }
    c->label_AttackDesc = Build::At(Build::Label(go, "label_AttackDesc", "", 14, 280), {0, -30, 0});
    c->label_MoveDesc = Build::At(Build::Label(go, "label_MoveDesc", "", 14, 280), {0, -70, 0});
    return c;
}

UnitInfoPressTrigger* PressArea(GameObject* parent, const std::string& name, int32_t width, int32_t height) {
    auto* area = Build::Widget(parent, name, width, height, 3);
    // The collider goes on the same object as the trigger component, so a touch on this area
    // reaches OnPress.
    Build::Collider(area->gameObject());
    return area->gameObject()->AddComponent<UnitInfoPressTrigger>();
}

std::vector<engine::Ref<engine::ui::UIToggle>> BattleModeToggles(GameObject* parent, engine::Object* owner,
                                                                 std::function<void()> turn, std::function<void()> real,
                                                                 std::function<int32_t()> shown, engine::Vector3 at,
                                                                 float step) {
    constexpr int32_t kBattleModeGroup = 23;
    std::vector<engine::Ref<engine::ui::UIToggle>> toggles;
    // The order of this array ties each action to its toggle: entry 0 is the turn mode, which also
    // starts switched on, and entry 1 the real-time mode.
    const std::function<void()> actions[] = {std::move(turn), std::move(real)};
    for (int32_t i = 0; i < 2; ++i) {
        // Named by the battle they show the unit for: the turn battle (A) and the real-time one (B).
        const int32_t width = std::max(40, static_cast<int32_t>(step) - 4);
        auto* t = Build::Toggle(parent, i == 0 ? "toggle_ModeA" : "toggle_ModeB", kBattleModeGroup, i == 0, width, 40, 3);
        t->transform()->set_localPosition({at.x + step * static_cast<float>(i), at.y, at.z});
        Build::Label(t->gameObject(), "Label", i == 0 ? "Turn" : "Real\ntime", 12)->set_depth(5);
        t->onChange.push_back({owner, [t, i, action = actions[i], shown] {
                                   // The value test ignores the toggle that is being switched off.
                                   // The shown test lets a screen set its mode first and then move
                                   // the toggle to match without running the action again. With no
                                   // shown function, each switch-on reported here runs the action.
                                   if (t->value() && (!shown || shown() != i) && action) action();
                               }});
        toggles.emplace_back(t);
    }
    return toggles;
}

void SetBattleModeToggle(const std::vector<engine::Ref<engine::ui::UIToggle>>& toggles, size_t index) {
    // An index past the end, which includes any index into an empty list, is ignored.
    if (index < toggles.size())
        if (engine::ui::UIToggle* t = toggles[index].get()) t->Set(true);
}

void BindPress(UnitInfoPressTrigger* area, engine::Object* owner, std::function<void(bool)> onPress) {
    if (!area) return;
    // Both lists are emptied first, so binding the same area again replaces the old calls instead
    // of adding to them.
    area->onPress.clear();
    area->onRelease.clear();
    // Inside the lambdas onPress means the function argument, not the area's list of that name.
    // Each lambda holds its own copy of it, so the caller's function object needn't outlive this
    // call.
    area->onPress.push_back({owner, [onPress] { onPress(true); }});
    area->onRelease.push_back({owner, [onPress] { onPress(false); }});
}

}  // namespace UnitInfoPanelsBuild
