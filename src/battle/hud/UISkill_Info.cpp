/*
 * Holds the HUD's skill explanations: the delayed popup with card and description, the unit
 * panel's skill card, the boss spell icons with their tooltips, and the buff icons. The popup and
 * the unit panel's card get battle descriptions from SkillDescOf, which rebuilds a skill for the
 * text writer and lets the battle rules supply its numbers. The popup opens in two steps:
 * SetActive fills it and starts a wait, then WaitAndOpen shows the body if no release came in
 * between. The small items are made by their own Make functions, then filled by their
 * initialisers.
 */
#include "battle/hud/UISkill_Info.h"

#include "battle/board/BossSkillSetComponent.h"
#include "battle/hud/HudSkillFace.h"
#include "battle/hud/Item_SkillCard.h"
#include "battle/hud/UIBattleOption.h"

#include "battle/client/GameLogic_Total.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "battle/rules/SkillValues.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "state/SkillDescText.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/UIExpandLabel.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

// The popup's delay is started and cancelled by this name as a string, so the registration and the
// strings must change together.
TOV_REGISTER_CALL(UISkill_Info, WaitAndOpen);

namespace {


void BuildSkillInfo(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 800);
    auto* info = root.AddComponent<UISkill_Info>();
    // All visible parts hang under body. Showing and hiding toggles body and leaves the root
    // alone, since the root carries the component whose delayed call has to run while nothing is
    // visible.
    info->body = UITools::AddChild(&root, "body");
    info->item_SkillCard = BattleClient::Item_SkillCard::Build(*info->body);
    info->item_SkillCard->gameObject()->set_name("item_SkillCard");
    info->item_SkillCard->transform()->set_localPosition({-230.0f, 0.0f, 0.0f});
    // The name label is the card's own, not a second one, so text written through either pointer
    // lands in the same place.
    info->label_SkillName = info->item_SkillCard->label_SkillName.get();
    // A border of the rarity's colour just outside the card's own frame.
    info->r = UITools::AddChild(info->item_SkillCard->gameObject(), "r");
    // The frames lie on top of each other and all start hidden; their parent r is what
    // SetSkillRarity is given for each skill.
    for (const char* name : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster",
                             "Rarity_Event"})
        Build::Sprite(*info->r, name, name, 190, 270, -1)->gameObject()->SetActive(false);
    // The description beside the card, on a frame that grows with the text.
    GameObject* desc = UITools::AddChild(info->body, "obj_Desc");
    desc->transform()->set_localPosition({110.0f, 0.0f, 0.0f});
    engine::ui::UISprite* frame = Build::Sprite(*desc, "sprite_InFrame", "popup_bg", 420, 120, 0);
    engine::ui::UILabel* label = Build::Label(*desc, "lbl_SkillDesc", "", 22, 380);
    // ShrinkContent keeps the height at 80 while the frame is measured. Sizing to the still empty
    // text at this point would change the height that Init reads: 120 for the frame against 80 for
    // the label leaves 40 of margin in all.
    label->set_overflowMethod(engine::ui::UILabel::Overflow::ShrinkContent);
    label->set_height(80);
    label->set_depth(1);
    auto* expand = label->gameObject()->AddComponent<UIExpandLabel>();
    expand->label = label;
    expand->sprite_InFrame = frame;
    // The frame's margin is taken at the label's designed height, before it sizes to a text.
    expand->Init();
    label->set_overflowMethod(engine::ui::UILabel::Overflow::ResizeHeight);
    info->lbl_SkillDesc = expand;
    info->body->SetActive(false);
}

TOV_BATTLE_PANEL_TEMPLATE(UISkill_Info, BuildSkillInfo);

std::string NameOf(const BattleCommon::SkillCommonData& skill) {
    return skill.skillData ? qoLocalization::Get(skill.skillData->NameID) : std::string();
}

// The battle state of the skill that carries the table state id, nested groups included.
const BattleCommon::AbStateCommonData* BattleStateOf(const BattleCommon::AbStateGroupCommonData* group, int32_t id,
                                                     int depth = 0) {
    // The depth limit allows the skill's own group and four levels below it, which also ends the
    // search if groups refer to each other in a circle.
    if (!group || depth > 4) return nullptr;
    for (const auto& state : group->abStateData) {
        if (!state) continue;
        if (state->ID() == id) return state.get();
        // The search goes down before it goes on: a state's nested group is looked through before
        // its next neighbour, and the first match is returned.
        if (const auto* inner = BattleStateOf(state->addOptionAbStateGroup.get(), id, depth + 1)) return inner;
    }
    return nullptr;
}

}  // namespace

namespace battle_hud {

// The skill's description as the unit screens write it, with the calculated lines valued by the
// battle rules for the unit using it (none: the lines count it as an empty unit).
std::string SkillDescOf(const BattleCommon::SkillCommonData& skill, const BattleCommon::BattleUnitInfo* useUnit) {
    if (!skill.skillData) return {};
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    const GameMode mode = total ? total->Mode() : GameMode::None;
    // The text writer works on the common model, so the battle skill is rebuilt from its ID,
    // level, grade and engrave. Battle mode 0 maps to the turn mode and any other number to the
    // real one. A skill that cannot be rebuilt gets an empty description.
    const auto model = CommonModel::SkillCommonData::Create(
        skill.skillID, skill.level, skill.grade, skill.engrave,
        skill.battleMode == 0 ? qoDB::BattleMode::Turn : qoDB::BattleMode::Real);
    if (!model) return {};
    const BattleCommon::AbStateGroupCommonData* group = skill.groupCommonData.get();
    // The writer hands over a state of the rebuilt model, and the battle's own state with the same
    // ID supplies the number, or 0 when there is none. The lambda holds plain pointers to the
    // skill's group and the unit, so it must not be kept beyond this call.
    SkillDescText::BattleValue value = [group, useUnit](const CommonModel::AbStateCommonData& state) {
        const auto* battleState = BattleStateOf(group, state.Data().ID);
        return battleState ? static_cast<float>(GetSkillValueInBattle_T(*battleState, useUnit)) : 0.0f;
    };
    const int32_t unitId = useUnit && useUnit->CurrentInfo ? useUnit->CurrentInfo->UnitID : 0;
    return SkillDescText::GetSkillDesc(*model, true, false, unitId, value, mode);
}

// The same unit is passed in both unit places, with no further one and no team, so the number
// describes the unit by itself and not against a particular target.
int32_t GetSkillValueInBattle_T(const BattleCommon::AbStateCommonData& ab, const BattleCommon::BattleUnitInfo* useUnit) {
    return BattleCommon::GameLogic_Common::GetSkillValue(useUnit, ab, useUnit, nullptr, BattleCommon::TeamIndex::NoUse);
}

}  // namespace battle_hud

// ---- UISkill_Info ------------------------------------------------------------------------------

void UISkill_Info::SetActive(bool bActive, const BattleCommon::SkillCommonData* skill, bool isMySkill,
                             bool isDisplayInfo) {
    // The order matters: the flag is set and an earlier wait cancelled before the content changes,
    // so a second press starts a full new wait instead of opening on the first one's timer. A null
    // skill keeps the earlier content, which is enough for a release.
    UISkill_Info* panel = Inst();
    if (!panel) return;
    panel->_active = bActive;
    panel->CancelInvoke("WaitAndOpen");
    // Takes back any lift from TutorialAddPosY, so each call starts from the home position.
    panel->transform()->set_localPosition(engine::Vector3::zero());
    if (skill) {
        if (isDisplayInfo) panel->InitInfo(*skill);
        // Without isDisplayInfo the card is hidden and the description stands alone; the card's
        // earlier content is left in it.
        if (panel->item_SkillCard) Show(panel->item_SkillCard->gameObject(), isDisplayInfo);
        panel->InitDesc(*skill, isMySkill);
    }
    if (bActive)
        panel->Invoke("WaitAndOpen", kWaitTime);
    else
        panel->SetActiveFalse();
}

// The counterpart for skills that are not part of a running battle. It follows the same steps, but
// the description is written straight from the model, with unit ID 0, no battle valuation and the
// mode given by the caller.
void UISkill_Info::SetActive(bool bActive, const CommonModel::SkillCommonData* skill, bool isMySkill, bool isDisplayInfo,
                             ::GameMode mode) {
    (void)isMySkill;  // the description reads the same for either side
    UISkill_Info* panel = Inst();
    if (!panel) return;
    panel->_active = bActive;
    panel->CancelInvoke("WaitAndOpen");
    panel->transform()->set_localPosition(engine::Vector3::zero());
    if (skill) {
        // The card's whole face, as the turn battle's panel shows it, not its name alone.
        if (isDisplayInfo) {
            UnitIconWidgets::SetSkillRarity(panel->r, skill->Data().ID);
            const ::SkillData& row = skill->Data();
            if (panel->item_SkillCard) panel->item_SkillCard->InitSetting(row.ID, row.NameID, row.SkillAP, true);
            else if (panel->label_SkillName) panel->label_SkillName->set_text(qoLocalization::Get(skill->Data().NameID));
        }
        if (panel->item_SkillCard) Show(panel->item_SkillCard->gameObject(), isDisplayInfo);
        if (panel->lbl_SkillDesc) panel->lbl_SkillDesc->SetText(SkillDescText::GetSkillDesc(*skill, true, false, 0, {}, mode));
    }
    if (bActive)
        panel->Invoke("WaitAndOpen", kWaitTime);
    else
        panel->SetActiveFalse();
}

void UISkill_Info::WaitAndOpen() {
    // A release within the wait has cleared _active: nothing opens.
    if (_active) Show(body, true);
}

// Clearing _active matters as much as hiding the body: a direct caller, such as the selected
// unit's panel, does not cancel the pending wait, and WaitAndOpen then finds the flag down and
// opens nothing.
void UISkill_Info::SetActiveFalse() {
    _active = false;
    Show(body, false);
}

// The card writes the name itself when it is there; the label is written directly when the card is
// missing. The rarity border is set in both cases.
void UISkill_Info::InitInfo(const BattleCommon::SkillCommonData& skill) {
    UnitIconWidgets::SetSkillRarity(r, skill.skillID);
    if (item_SkillCard) item_SkillCard->InitSetting(skill, true);
    else if (label_SkillName) label_SkillName->set_text(NameOf(skill));
}

void UISkill_Info::InitDesc(const BattleCommon::SkillCommonData& skill, bool) {
    if (!lbl_SkillDesc) return;
    // Each description starts from the label's designed height and font size, then grows.
    if (engine::ui::UILabel* label = lbl_SkillDesc->label.get()) {
        // The height and font size may still be those of the previous skill's text, and a long
        // description would otherwise influence the next one.
        label->set_height(80);
        if (lbl_SkillDesc->OriginFontSize > 0) label->set_fontSize(lbl_SkillDesc->OriginFontSize);
    }
    // No unit is passed, so the numbers are those of an empty unit, unlike the unit panel's card,
    // which passes its own.
    lbl_SkillDesc->SetText(battle_hud::SkillDescOf(skill, nullptr));
}

// Adds to the current position, so calls accumulate: two lifts of 30 end at 60. A negative value
// lowers the popup again, and the next SetActive returns it to zero.
void UISkill_Info::TutorialAddPosY(float addPosY) {
    const engine::Vector3 p = transform()->localPosition();
    transform()->set_localPosition({p.x, p.y + addPosY, p.z});
}

void UISkill_Info::ClassDepthChange(bool isChange) {
    // The highlight layer is a sorting layer here: the stand-in has no camera of its own for it.
    auto* panel = gameObject()->GetComponent<engine::ui::UIPanel>();
    if (!panel) panel = gameObject()->AddComponent<engine::ui::UIPanel>();
    panel->sortingLayerName = isChange ? "UIPopupUpUP" : "UIPopupBase";
}

bool UISkill_Info::Shown() const {
    // False during the wait after a press, since the body appears when WaitAndOpen runs.
    return body && body->activeSelf();
}

// ---- UIBattleSkillInfo ---------------------------------------------------------------------------

UIBattleSkillInfo* UIBattleSkillInfo::Make(GameObject& parent) {
    // The card is returned visible and at the parent's origin; placing and hiding it is left to
    // the caller.
    GameObject* root = UITools::AddChild(&parent, "Skill_Info");
    auto* info = root->AddComponent<UIBattleSkillInfo>();
    // A framed card of its own, drawn over the board: the icon on the left, the name over the
    // text on the right, the trigger under them.
    Build::Panel(*root, 600);
    Build::Sprite(*root, "sprite_Frame", "popup_bg", 440, 200, -1);
    info->label_SkillName = Build::At(Build::Label(*root, "label_SkillName", "", 24, 300), {45.0f, 70.0f, 0.0f});
    info->label_SkillStep = Build::At(Build::Label(*root, "label_SkillStep", "", 20, 100), {-165.0f, -45.0f, 0.0f});
    info->label_UnitDesc = Build::At(Build::Label(*root, "label_UnitDesc", "", 20, 300), {45.0f, 10.0f, 0.0f});
    info->gGrade = UITools::AddChild(root, "gGrade");
    info->texture_SkillIcon = Build::At(Build::Texture(*root, "texture_SkillIcon", 80, 80, 1), {-165.0f, 20.0f, 0.0f});
    info->SkillIcon = UISkillIcon::Make(*root);
    Build::At(info->SkillIcon->transform(), {45.0f, -70.0f, 0.0f});
    return info;
}

void UIBattleSkillInfo::SetSkillInfo(const BattleCommon::SkillCommonData* skill, const BattleCommon::BattleUnitInfo* unit,
                                     const std::string& rarityName) {
    // A null skill leaves the card with what it showed before.
    if (!skill) return;
    if (label_UnitDesc) label_UnitDesc->set_text(battle_hud::SkillDescOf(*skill, unit));
    if (label_SkillName) label_SkillName->set_text(NameOf(*skill));
    if (label_SkillStep) label_SkillStep->set_text("");
    // The rarity name becomes a frame name: "None", as the unit panel passes it, gives
    // "Grade_Frame_None".
    uUnitRarity = "Grade_Frame_" + rarityName;
    // The unit is optional. Without it, or without its current info, the grade is 0 and the grade
    // mark is hidden.
    const int32_t grade = unit && unit->CurrentInfo ? unit->CurrentInfo->Grade : 0;
    Show(gGrade, grade >= 1);
    skillIcon = skill->skillData ? skill->skillData->ID : 0;
    skillIconName = battle_hud::SkillPicturesOf(skillIcon).icon;
    battle_hud::ShowPicture(texture_SkillIcon, "icon", skillIconName);
    // Has to follow ShowPicture, because the missing texture is what tells that the icon was not
    // found.
    if (texture_SkillIcon && !texture_SkillIcon->mainTexture)
        Debug::Log("<color=red>textureName = >" + skillIconName + "</color>", DLogType::Log);
    if (SkillIcon)
        if (const auto row = SkillDataBase::I().GetSkillData(skill->skillID)) SkillIcon->Set(*row, qoDB::BattleMode::Turn);
}

// ---- UIListItem_BossSpell ------------------------------------------------------------------------

UIListItem_BossSpell* UIListItem_BossSpell::Make(GameObject* parent, const BattleCommon::UnitSkillInfo* skill) {
    GameObject* root = UITools::AddChild(parent, "ListItem_BossSpell");
    auto* item = root->AddComponent<UIListItem_BossSpell>();
    item->obj_Passive = UITools::AddChild(root, "obj_Passive");
    item->obj_Active = UITools::AddChild(root, "obj_Active");
    item->label_ActiveCount = Build::Label(*root, "label_ActiveCount", "", 20, 60);
    item->tex_Icon = Build::Texture(*root, "tex_Icon", 80, 80, 1);
    // The count reads on the icon's lower corner, over it.
    item->label_ActiveCount->set_depth(3);
    item->label_ActiveCount->transform()->set_localPosition({28.0f, -28.0f, 0.0f});
    auto* trigger = root->AddComponent<UIPressTrigger>();
    trigger->onPress.push_back({item, &UIListItem_BossSpell::TooltipOn});
    trigger->onRelease.push_back({item, &UIListItem_BossSpell::TooltipOff});
    // Filled last, because Initialize writes into the marks, the label and the texture created
    // above.
    item->Initialize(skill);
    return item;
}

// Keeps the pointer itself, not only what it shows, because TooltipOn uses it to recognise the
// spell. A null skill gives the active mark, an empty count and the picture for ID 0.
void UIListItem_BossSpell::Initialize(const BattleCommon::UnitSkillInfo* s) {
    skill = s;
    const BattleCommon::SkillCommonData* row = s ? s->Skill.get() : nullptr;
    const bool passive = row && row->ActionTypeComponent() == BattleCommon::Skill::ActionTypeComponent::Passive;
    Show(obj_Passive, passive);
    Show(obj_Active, !passive);
    if (label_ActiveCount) label_ActiveCount->set_text(row ? std::to_string(row->ActionValue()) : std::string());
    iconName = battle_hud::SkillPicturesOf(row && row->skillData ? row->skillData->ID : 0).icon;
    battle_hud::ShowPicture(tex_Icon, "icon", iconName);
}

namespace {
// Null when the battle has no option bar, or when the bar has no boss skill set; both tooltip
// handlers then do nothing.
BattleClient::Board::BossSkillSetComponent* BossPanel() {
    BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
    return bar ? bar->BossSkillSetCom.get() : nullptr;
}
}  // namespace

// A callback set on the item takes the press over completely. Otherwise the tooltip goes to the
// boss panel, which is given the matching entry of its own list, so the item's plain pointer is
// first compared with each entry. A skill that is not in the list opens nothing.
void UIListItem_BossSpell::TooltipOn() {
    if (tooltip) {
        tooltip(true, skill);
        return;
    }
    BattleClient::Board::BossSkillSetComponent* panel = BossPanel();
    if (!panel) return;
    for (const auto& spell : panel->BossSpells)
        if (spell.get() == skill) panel->SetTooltipSkill(true, spell);
}

// Follows the same choice as the press, so whoever opened the tooltip is also told to close it.
void UIListItem_BossSpell::TooltipOff() {
    if (tooltip) {
        tooltip(false, nullptr);
        return;
    }
    if (BattleClient::Board::BossSkillSetComponent* panel = BossPanel()) panel->SetTooltipSkill(false, nullptr);
}

// ---- UIListItem_BuffInfo -------------------------------------------------------------------------

UIListItem_BuffInfo* UIListItem_BuffInfo::Make(GameObject& parent) {
    GameObject* root = UITools::AddChild(&parent, "ListItem_Buff");
    auto* item = root->AddComponent<UIListItem_BuffInfo>();
    item->texture_Buff = Build::Texture(*root, "texture_Buff", 40, 40, 1)->gameObject();
    // The turns left on the icon's corner, over it; the detail reads rightwards from the icon.
    item->lbl_LeftTurn = Build::At(Build::Label(*root, "lbl_LeftTurn", "", 18, 40), {18, -12, 0});
    item->lbl_LeftTurn->set_depth(2);
    item->BG_lbl = UITools::AddChild(root, "BG_lbl");
    item->lbl_Detal = Build::At(Build::Label(*root, "lbl_Detal", "", 20, 300), {28, 0, 0});
    item->lbl_Detal->set_pivot(engine::ui::Pivot::Left);
    item->lbl_Detal->alignment = engine::ui::UILabel::Alignment::Left;
    item->lbl_Detal->gameObject()->SetActive(false);
    return item;
}

// An empty result means that no icon is to be shown. That is the case for type Etc and for an
// empty name.
std::string UIListItem_BuffInfo::IconPath(const std::string& iconName, BattleCommon::Skill::BuffType type) {
    if (type == BattleCommon::Skill::BuffType::Etc || iconName.empty()) return {};
    std::string name = iconName;
    if (type == BattleCommon::Skill::BuffType::Debuff) {
        // For a debuff, "Buff_Atk" becomes "Icon_Buff_Info/Debuff_Atk". The search goes on 6
        // characters further, the length of "Debuff", so it starts behind the inserted word; the
        // capital B also keeps the new word from matching.
        for (std::size_t at = name.find("Buff"); at != std::string::npos; at = name.find("Buff", at + 6))
            name.replace(at, 4, "Debuff");
    }
    return "Icon_Buff_Info/" + name;
}

// Returns false before anything is touched when there is no icon path, so the caller can tell an
// effect without an icon from one that was filled in.
bool UIListItem_BuffInfo::UiInit(const std::string& iconName, BattleCommon::Skill::BuffType type,
                                 int32_t leftDuration, const std::string& detail, bool bShowLbl) {
    const std::string path = IconPath(iconName, type);
    if (path.empty()) return false;
    UiInit(path, leftDuration, detail, bShowLbl);
    return true;
}

void UIListItem_BuffInfo::UiInit(const std::string& texture, int32_t leftDuration, const std::string& detail,
                                 bool bShowLbl) {
    textureName = texture;
    if (auto* widget = texture_Buff ? texture_Buff->GetComponent<engine::ui::UITexture>() : nullptr) {
        widget->mainTexture = UI::LoadTexture("icon", texture);
        // A missing icon shows nothing.
        if (!widget->mainTexture) Debug::LogWarning("[UIListItem_BuffInfo] load texture is null    iconName : " + texture);
    }
    // At 29 turns the number and its background show; at 30 both are hidden and the label keeps
    // its old text unseen.
    const bool counted = leftDuration < kLasting;  // 30 turns or more count as lasting
    if (lbl_LeftTurn) {
        Show(lbl_LeftTurn->gameObject(), counted);
        if (counted) lbl_LeftTurn->set_text(std::to_string(leftDuration));
    }
    Show(BG_lbl, counted);
    // With bShowLbl false the detail label is left in its present state, which is hidden from Make
    // until a call asks for it.
    if (bShowLbl && lbl_Detal) {
        Show(lbl_Detal->gameObject(), true);
        lbl_Detal->set_text(detail);
    }
}
