/*
 * Fills one row of a spell list from the spell's data and the player's record, and reports taps to
 * the imprinting popup. InitInfo splits the row into its owned and not-owned parts, then works out
 * the growth arrow, the red dot and the selection state. The selection lives in
 * UISpellImprintingPopup: a tap only sends it the spell's id, and a row reads the popup's selected
 * and neighbouring ids when it is filled. SetSelectValue turns the result into frame, scale and
 * depth.
 */
#include "screens/spells/UIListItem_SpellList.h"

#include <memory>
#include <string>

#include "base/CsFormat.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/spells/UISpellImprintingPopup.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

constexpr int32_t kSpellRowWidth = 300;
constexpr int32_t kSpellRowHeight = 110;
// Pieces needed to obtain a spell. The gauge, its text, the obj_GetPossible mark and the red dot
// all use it, so they change together.
constexpr int32_t kSpellRowPieces = 20;

void SpellRowShow(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

void BuildSpellRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_SpellList>(root);
    Build::Sprite(root, "BG", "ListItem_BG", kSpellRowWidth, kSpellRowHeight, 0);  // under the row's own texts
    // Collider and button sit on the root itself, so the whole 300 by 110 row takes the tap and
    // not just the icon.
    Build::Collider(&root)->size = engine::Vector3(kSpellRowWidth, kSpellRowHeight, 1);
    root.AddComponent<engine::ui::UIButton>()->onClick.push_back({row, &UIListItem_SpellList::OnClick_ListItem});
    row->obj_Select = Hidden(Build::Sprite(root, "obj_Select", "Frame_Select", kSpellRowWidth + 6, kSpellRowHeight + 6, 2)
                                 ->gameObject());
    row->tex_Icon = Build::At(Build::Texture(root, "tex_Icon", 90, 90, 3), {-100, 0, 0});
    row->tr_TutoClickPos = Build::At(Build::Child(root, "tr_TutoClickPos")->transform(), {-100, 0, 0})->gameObject();
    row->rarityObjs = Build::At(Build::Child(root, "rarityObjs")->transform(), {-100, 0, 0})->gameObject();
    // r + 7 drops "Rarity_", so "Rarity_Rare" gets the sprite "Frame_Spell_Rare". The frames stay
    // hidden until InitInfo hands them to SetRarity.
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend"})
        Hidden(Build::Sprite(row->rarityObjs.get(), r, std::string("Frame_Spell_") + (r + 7), 96, 96, 4)->gameObject());
    row->obj_Engrave = Build::At(Build::Child(root, "obj_Engrave")->transform(), {-140, 40, 0})->gameObject();
    row->tex_Engrave = Build::Texture(row->obj_Engrave.get(), "tex_Engrave", 24, 24, 5);
    row->label_Name = Build::At(Build::Label(root, "label_Name", "", 18), {40, 30, 0});
    row->gHave = Build::Child(root, "gHave");
    row->label_Level = Build::At(Build::Label(row->gHave.get(), "label_Level", "", 16), {40, -10, 0});
    row->gNotHave = Hidden(Build::Child(root, "gNotHave"));
    row->obj_Lock = Hidden(Build::Sprite(root, "obj_Lock", "Icon_Lock", 30, 30, 5)->gameObject());
    row->obj_PieceGauge = Hidden(Build::At(Build::Child(root, "obj_PieceGauge")->transform(), {40, -30, 0})->gameObject());
    row->slider_Piece = Build::ProgressBar(row->obj_PieceGauge.get(), "slider_Piece", 140, 12, 4);
    row->label_Piece = Build::Label(row->obj_PieceGauge.get(), "label_Piece", "", 14);
    row->obj_GetPossible = Hidden(Build::Child(root, "obj_GetPossible"));
    row->label_AP = Build::At(Build::Label(root, "label_AP", "", 16), {-60, 40, 0});
    row->obj_Symbol = Build::At(Build::Child(root, "obj_Symbol")->transform(), {120, 30, 0})->gameObject();
    row->tex_Symbol = Build::Texture(row->obj_Symbol.get(), "tex_Symbol", 30, 30, 5);
    row->Reddot = Hidden(Build::Sprite(root, "Reddot", "Icon_Reddot", 16, 16, 6)->gameObject());
    row->gLvupArrow = Hidden(Build::Child(root, "gLvupArrow"));
    row->lvUpgrade = Build::Child(row->gLvupArrow.get(), "lvUpgrade");
    row->engraveUpgrade = Build::Child(row->gLvupArrow.get(), "engraveUpgrade");
}

// The current engrave step caps the level, and a skill at that cap is refused before its upgrade
// is looked up. Below the cap, the upgrade must report no obstacle.
bool SpellRowLevelUp(const qoDB::Skill& skill, const SkillData& row) {
    if (skill.Level >= SkillDataBase::I().GetSkillEngraveMaxLevel(skill.Engrave, row.Rarity)) return false;
    return UnitFormulas::GetSkillUpgradeData(skill.SkillID, skill.Level).ImpossiblePopupType() ==
           EUtil::UpgradeImpossibleType::None;
}

bool SpellRowEngrave(const qoDB::Skill& skill, const SkillData& row) {
    const auto engrave = SkillDataBase::I().GetSkillEngraveData(skill.Engrave, row.Rarity);
    // A cost of -1 for gold or pieces marks a step that cannot be taken. Exact amounts are enough:
    // for a step of 10 pieces and 500 gold, 10 and 500 pass while 9 pieces fail, whatever the
    // gold.
    if (!engrave || engrave->gold == -1 || engrave->pieceNum == -1 || skill.Piece < engrave->pieceNum) return false;
    const qoTables* t = RPro::LT();
    // Without tables or user info the gold counts as 0, so only a step that costs none could still
    // pass.
    const int64_t gold = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
    return gold >= engrave->gold;
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_SpellList, UIListItem_SpellList::kTemplate, BuildSpellRow);

// Returns nullptr, with an error logged, when the template or its row component is missing; a null
// parent is allowed.
UIListItem_SpellList* UIListItem_SpellList::Make(GameObject* parent, const SkillData& row, int32_t index) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* item = go ? go->GetComponent<UIListItem_SpellList>() : nullptr;
    if (!item) {
        Debug::LogError(std::string("UIListItem_SpellList: no row template ") + kTemplate);
        return nullptr;
    }
    item->InitInfo(row, index);
    return item;
}

void UIListItem_SpellList::InitInfo(const SkillData& row, int32_t /*index: not used*/) {
    skillData = row;
    const qoTables* t = RPro::LT();
    std::shared_ptr<qoDB::Skill> record = t ? t->GetMySkill(row.ID) : nullptr;
    // A level-0 record stands in for a missing one, so the code below can read it without null
    // checks.
    if (!record) record = std::make_shared<qoDB::Skill>(row.ID, 0, 0, 0);
    // Having a record is not enough: a spell can collect pieces at level 0 and still count as not
    // owned.
    const bool owned = record->Level >= 1;
    SpellRowShow(gHave, owned);
    SpellRowShow(gNotHave, !owned);
    SpellRowShow(obj_Lock, !owned);
    if (label_Level.get()) label_Level->gameObject()->SetActive(owned);
    SpellRowShow(obj_PieceGauge, !owned);
    // Switched off first for every spell, so a refilled row does not keep the mark of the spell it
    // showed before.
    SpellRowShow(obj_GetPossible, false);
    if (!owned) {
        if (engine::ui::UIProgressBar* s = slider_Piece.get())
            s->set_value(static_cast<float>(record->Piece) / static_cast<float>(kSpellRowPieces));
        engine::ui::SetText(label_Piece, base::CsFormat::Format("{0}/{1}", record->Piece, kSpellRowPieces));
        SpellRowShow(obj_GetPossible, record->Piece >= kSpellRowPieces);
    }
    SkillPanelWidgets::SetSkillInfoCommon(EUtil::SkillType::LeaderSkill, row, tex_Icon.get(), label_Name.get(), nullptr,
                                          nullptr);
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarityObjs.get()), row.Rarity);
    UnitIconWidgets::SetSkillImprinting(obj_Engrave.get(), tex_Engrave.get(), record->Engrave, false);
    engine::ui::SetText(label_Level, "Lv." + std::to_string(record->Level));
    // The record's own data supplies the cost when it has any; otherwise the plain row does.
    engine::ui::SetText(label_AP, std::to_string(record->Data ? record->Data->SkillAP() : row.SkillAP));
    if (auto symbol = SkillPanelWidgets::GetSymbolIconTexture(row.UseUnitID, false); symbol && tex_Symbol.get())
        tex_Symbol->mainTexture = symbol;
    // Growth arrows only between the first and the final level; the row does not ask engraveOn.
    bool levelUp = false, engrave = false;
    const SkillDataBase& db = SkillDataBase::I();
    // At level 0 or at the final level both flags stay false, and neither cost check runs.
    if (record->Level >= 1 && record->Level < db.FinalMaxLevelFromEngraveData(row.Rarity)) {
        levelUp = SpellRowLevelUp(*record, row);
        engrave = SpellRowEngrave(*record, row);
    }
    const NotifyManager* notify = NotifyManager::Existing();
    // Two separate reasons light the dot: a pending new-skill notice for this id, or enough pieces
    // for a spell still at level 0. Without a NotifyManager only the second can.
    const bool dot = (notify && notify->IsDeleteConditionNoti(Notify::NotiDeleteCondition::Manage_TouchNewSkill, row.ID)) ||
                     (record->Level == 0 && record->Piece >= kSpellRowPieces);
    SpellRowShow(Reddot, dot);
    SpellRowShow(gLvupArrow, levelUp || engrave);
    // When both steps are possible the engrave arrow wins and the level arrow is hidden. With
    // neither, the parent is already hidden and the children are left as they are.
    if (lvUpgrade.get() && engraveUpgrade.get() && (levelUp || engrave)) {
        engraveUpgrade->SetActive(engrave);
        lvUpgrade->SetActive(!engrave);
    }
    SelectValue value = SelectValue::None;
    // Worked out on every fill, so a row built or refilled while the popup is open takes the right
    // look without a tap. The selected id is tested before the two neighbours; with no active
    // popup the value stays None.
    if (UISpellImprintingPopup::GetActive()) {
        const UISpellImprintingPopup* host = UISpellImprintingPopup::GetInst();
        if (host->selectSkillID == row.ID)
            value = SelectValue::Select;
        else if (host->nearID[0] == row.ID || host->nearID[1] == row.ID)
            value = SelectValue::Near;
    }
    SetSelectValue(value);
}

void UIListItem_SpellList::SetSelectValue(SelectValue value) {
    selectValue = value;
    SpellRowShow(obj_Select, value == SelectValue::Select);
    // The enum value is the index, so the scale table needs an entry for each value in the enum's
    // order.
    const float scale = staticScaleValue[static_cast<size_t>(value)];
    transform()->set_localScale(engine::Vector3(scale, scale, 1));
    for (GameObject* r : UnitIconWidgets::RarityObjsOf(rarityObjs.get()))
        if (auto* w = r->GetComponent<engine::ui::UIWidget>()) w->set_depth(value == SelectValue::Select ? 36 : 35);
}

// Switches the frame alone; selectValue, scale and depths keep what the last SetSelectValue gave
// them.
void UIListItem_SpellList::SetSelect(bool on) {
    SpellRowShow(obj_Select, on);
}

// Lasts until the next SetSelectValue, which writes the scale again from its table.
void UIListItem_SpellList::SetScale(float value) {
    transform()->set_localScale(engine::Vector3(value, value, 1));
}

// The row does not mark itself; it passes its id to the popup's SelectedSkill. With no active
// popup a tap only writes the spell's name to the log, and a row not yet filled ignores it.
void UIListItem_SpellList::OnClick_ListItem() {
    if (!skillData) return;
    Debug::Log(qoLocalization::Get(skillData->NameID), DLogType::Log);
    if (UISpellImprintingPopup::GetActive()) UISpellImprintingPopup::GetInst()->SelectedSkill(skillData->ID);
}

// Tests the object's own flag and not its parents', so a part inside a hidden group can still
// answer true. An empty reference gives false.
bool UIListItem_SpellList::Shows(const engine::Ref<GameObject>& go) const {
    return go.get() && go->activeSelf();
}
