/*
 * Builds the widget trees of the summon result rows in code and fills them from a draw entry or a
 * spell table row. Each Make creates a child object, adds the row component and its parts, and
 * only then calls the fill method, because the fill methods pass over widgets that do not exist
 * yet. The unit pieces row extends the unit row's parts and its fill, while the two spell rows
 * share only the gauge helper. The fill methods look up the item's id in the unit or spell tables,
 * and an id without a row leaves its name and icon blank.
 */
#include "screens/shop/summon/SummonResultRows.h"

#include <string>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "enums/UnitEnums.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "screens/lobby/LobbyUi.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/qoTables.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/UIListItem_Item.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/ItemInfo.h"
#include "state/SummonRecords.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIUpgradeComponent.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

engine::Component* UIListItem_Ch_Summon::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_Ch_Summon>(*this);
}

// Makes only the parts that both unit rows share. Both Make functions call it before Initialize,
// and the pieces row adds its count and gauge afterwards.
void UIListItem_Ch_Summon::BuildParts(GameObject& root) {
    texture_BG = Build::Texture(root, "texture_BG", 140, 160, 1);
    texture_Ch_Icon = Build::Texture(root, "texture_Ch_Icon", 130, 150, 2);
    rarity = Build::At(Build::Child(root, "rarity"), {0, 60, 0});
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend,
                            EUtil::Rarity::Event}) {
        GameObject* mark = Build::Child(rarity, "Rarity_" + base::EnumToString(r));
        // Every grade mark starts hidden, so a row whose unit is not found shows no grade at all.
        mark->SetActive(false);
    }
    label_chName = Build::At(Build::Label(root, "label_chName", "", 18, 140), {0, -70, 0});
    obj_New = Build::At(Build::Sprite(root, "obj_New", "new_mark", 40, 24, 4), {-50, 60, 0})->gameObject();
    obj_New->SetActive(false);
    tr_MileagePos = Build::At(Build::Child(root, "tr_MileagePos"), {0, -100, 0});
}

UIListItem_Ch_Summon* UIListItem_Ch_Summon::Make(const qoDB::GachaItemInfo& entry, int32_t, bool, GameObject& parent) {
    GameObject* root = Build::Child(parent, "ListItem_Ch_Summon");
    auto* row = root->AddComponent<UIListItem_Ch_Summon>();
    row->BuildParts(*root);
    row->Initialize(entry);
    return row;
}

// The backdrop is set before the lookup, so even an entry with no item (looked up as id 0) or with
// an unknown unit keeps its background and lacks only grade, name and portrait.
void UIListItem_Ch_Summon::Initialize(const qoDB::GachaItemInfo& entry) {
    if (texture_BG) texture_BG->mainTexture = UI::LoadTexture("image", "bg_story_castle");
    const int32_t unitId = entry.Item ? entry.Item->ItemID : 0;
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    if (!row) return;
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity), row->Rarity);
    if (label_chName) label_chName->set_text(qoLocalization::Get(row->NameID));
    if (texture_Ch_Icon)
        texture_Ch_Icon->mainTexture =
            UI::LoadTexture("icon", UnitFormulas::GetUnitIconString(unitId, EUtil::CostumeCheck::NotCheck, 0, false, "_L"));
}

// The widgets drop their textures first, while this row still holds the pointers to them; clearing
// the pointers first would leave the textures referenced. The pieces row inherits this.
void UIListItem_Ch_Summon::OnDestroy() {
    if (texture_BG) texture_BG->mainTexture = nullptr;
    if (texture_Ch_Icon) texture_Ch_Icon->mainTexture = nullptr;
    texture_BG = nullptr;
    texture_Ch_Icon = nullptr;
}

// Names its own type, so that a clone of a pieces row is again a pieces row and not the plain unit
// row the inherited version would add.
engine::Component* UIListItem_Ch_Summon_Piece::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_Ch_Summon_Piece>(*this);
}

UIListItem_Ch_Summon_Piece* UIListItem_Ch_Summon_Piece::Make(const qoDB::GachaItemInfo& entry, int32_t, bool,
                                                             GameObject& parent) {
    GameObject* root = Build::Child(parent, "ListItem_Ch_Summon_Piece");
    auto* row = root->AddComponent<UIListItem_Ch_Summon_Piece>();
    row->BuildParts(*root);
    row->label_Count = Build::At(Build::Label(*root, "label_Count", "", 18, 100), {40, -40, 0});
    row->label_Count->set_depth(LobbyUi::kCardTextDepth);  // read over the portrait and its backdrop
    row->obj_Upgrade = Build::Child(*root, "obj_Upgrade");
    row->obj_Upgrade->SetActive(false);
    row->com_Slider = UIUpgradeComponent::Make(*root);
    row->com_Slider->transform()->set_localPosition({0, -92, 0});
    // Initialize is not virtual: it must be called through the pieces type, as here. Through a
    // UIListItem_Ch_Summon pointer only the unit's part would be filled, without count and gauge.
    row->Initialize(entry);
    return row;
}

void UIListItem_Ch_Summon_Piece::Initialize(const qoDB::GachaItemInfo& entry) {
    // The base returns early for an unknown unit, but only from itself: the count and the gauge
    // below are filled all the same.
    UIListItem_Ch_Summon::Initialize(entry);
    // A ShowAmount of 30 reads "x30".
    if (label_Count) label_Count->set_text(base::CsFormat::Format("x{0}", entry.ShowAmount));
    if (com_Slider && entry.Item)
        com_Slider->Set(entry.Item->ItemID, entry.BeforeCount, static_cast<int32_t>(entry.Item->Count()));
}

// ---- spells ----

namespace {
// A spell row's piece gauge, between the spell's name and its count.
UIUpgradeComponent* UpgradeGauge(GameObject& root) {
    // The row's name stands at y -70 and its count at -112, so -92 puts the gauge about halfway
    // between them. Moving either label means moving the gauge as well.
    UIUpgradeComponent* gauge = UIUpgradeComponent::Make(root);
    gauge->gameObject()->set_name("com_Upgrade");
    gauge->transform()->set_localPosition({0, -92, 0});
    return gauge;
}
}  // namespace

engine::Component* UIListItem_Spell_Summon::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_Spell_Summon>(*this);
}

UIListItem_Spell_Summon* UIListItem_Spell_Summon::Make(const qoDB::GachaItemInfo& entry, GameObject& parent) {
    UIListItem_Spell_Summon* row = MakeEmpty(parent);
    row->InitInfo(entry);
    return row;
}

UIListItem_Spell_Summon* UIListItem_Spell_Summon::Make(GameObject& parent, const SkillData& spell, int32_t level,
                                                       int32_t grade, int32_t engrave) {
    UIListItem_Spell_Summon* row = MakeEmpty(parent);
    // MakeEmpty leaves these three parts switched on and the InitInfo called below does not touch
    // them, so they have to be hidden here.
    row->lbl_Num->gameObject()->SetActive(false);
    row->com_Upgrade->gameObject()->SetActive(false);
    row->obj_New->SetActive(false);
    row->InitInfo(spell, level, grade, engrave);
    return row;
}

// Gives both Make functions the same set of parts. The row it returns is still blank, and the
// caller must run one of the InitInfo versions on it.
UIListItem_Spell_Summon* UIListItem_Spell_Summon::MakeEmpty(GameObject& parent) {
    GameObject* root = Build::Child(parent, "ListItem_Spell_Summon");
    auto* row = root->AddComponent<UIListItem_Spell_Summon>();
    row->texture_Skill_Icon = Build::Texture(root, "texture_Skill_Icon", 120, 120, 2);
    row->texture_Skill_TypeIcon = Build::At(Build::Texture(root, "texture_Skill_TypeIcon", 30, 30, 3), {-45, 45, 0});
    row->tex_Symbol = Build::At(Build::Texture(root, "tex_Symbol", 30, 30, 3), {45, 45, 0});
    row->rarityScrollView = Build::Child(root, "rarityScrollView");
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend,
                            EUtil::Rarity::Event}) {
        GameObject* mark = Build::Child(row->rarityScrollView, "Rarity_" + base::EnumToString(r));
        mark->SetActive(false);
    }
    row->label_SkillName = Build::At(Build::Label(root, "label_SkillName", "", 18, 140), {0, -70, 0});
    GameObject* cost = Build::At(Build::Child(root, "label_Skill_aPoint"), {-45, -40, 0});
    row->label_Skill_aPoint = cost->AddComponent<UIImageNumberFont>();
    // The cost and level sit on the icon's lower corners: drawn above it.
    for (int32_t i = 0; i < 2; ++i)
        row->label_Skill_aPoint->spr_Number.emplace_back(Build::Sprite(cost, "num_" + std::to_string(i), {}, 16, 20, 4));
    // The limit matches the two digit sprites added above: 99 is the largest number two digits can
    // show. A third digit needs both changed.
    row->label_Skill_aPoint->MaxNumber = 99;
    row->label_Skill_aPoint->SpriteKey = "Skill_Num_";
    row->lbl_Level = Build::At(Build::Label(root, "lbl_Level", "", 16, 60), {45, -40, 0});
    row->lbl_Num = Build::At(Build::Label(root, "lbl_Num", "", 16, 60), {0, -112, 0});
    row->com_Upgrade = UpgradeGauge(*root);
    // The same depth as the cost digits, over the icon at 2 and the corner marks at 3.
    row->lbl_Level->set_depth(4);
    row->obj_New = Build::At(Build::Sprite(root, "obj_New", "new_mark", 40, 24, 4), {-50, 60, 0})->gameObject();
    row->tr_MileagePos = Build::At(Build::Child(root, "tr_MileagePos"), {0, -110, 0});
    return row;
}

// Everything comes from the arguments and the table row. Unlike the entry version it does not ask
// for the player's own record, so it can show a spell at a level the player does not have.
void UIListItem_Spell_Summon::InitInfo(const SkillData& row, int32_t level, int32_t grade, int32_t engrave) {
    SkillPanelWidgets::SetSymbol(tex_Symbol, row.UseUnitID, true);
    UnitIconWidgets::SetSkillRarity(rarityScrollView, row.ID);
    ShowSpell(row.ID, level, grade, engrave);
    if (lbl_Level) lbl_Level->set_text(std::to_string(level));
}

// Combines the table data with level, grade and engraving into one spell object and draws from
// that. If none can be created the widgets keep what they showed before, which on a fresh row is
// nothing.
void UIListItem_Spell_Summon::ShowSpell(int32_t id, int32_t level, int32_t grade, int32_t engrave) {
    const auto spell = CommonModel::SkillCommonData::Create(id, level, grade, engrave, qoDB::BattleMode::Turn);
    if (!spell) return;
    SkillPanelWidgets::SetSkillInfoImgaeFont(EUtil::SkillType::LeaderSkill, *spell, texture_Skill_Icon, label_SkillName,
                                             nullptr, label_Skill_aPoint, nullptr, texture_Skill_TypeIcon, false);
}

void UIListItem_Spell_Summon::InitInfo(const qoDB::GachaItemInfo& entry) {
    const int32_t id = entry.Item ? entry.Item->ItemID : 0;
    const auto row = SkillDataBase::I().GetSkillData(id);
    // Set before the row check because MakeEmpty leaves the mark on: returning first would show an
    // unknown spell as new.
    if (obj_New) obj_New->SetActive(entry.IsNew);
    if (!row) return;
    const qoTables* t = RPro::LT();
    // Without tables or without a record of this spell, level, grade and engraving all fall back
    // to 0, and the level label reads "0".
    const auto mine = t ? t->GetMySkill(id) : nullptr;
    const int32_t level = mine ? mine->Level : 0;
    if (tex_Symbol) tex_Symbol->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(row->UseUnitID, false);
    // The grade comes from the draw's entry here, while the table row version looks it up by the
    // spell's id.
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarityScrollView), entry.Rarity);
    ShowSpell(id, level, mine ? mine->Grade : 0, mine ? mine->Engrave : 0);
    if (lbl_Level) lbl_Level->set_text(std::to_string(level));
    if (lbl_Num) lbl_Num->set_text(base::CsFormat::Format("X{0}", entry.ShowAmount));
    if (com_Upgrade) com_Upgrade->SetSpell(id, entry.BeforeCount, static_cast<int32_t>(entry.Item->Count()));
}

engine::Component* UIListItem_Spell_Summon_Piece::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_Spell_Summon_Piece>(*this);
}

UIListItem_Spell_Summon_Piece* UIListItem_Spell_Summon_Piece::Make(const qoDB::GachaItemInfo& entry, GameObject& parent) {
    GameObject* root = Build::Child(parent, "ListItem_Spell_Summon_Piece");
    auto* row = root->AddComponent<UIListItem_Spell_Summon_Piece>();
    row->label_SkillName = Build::At(Build::Label(root, "label_SkillName", "", 18, 140), {0, -70, 0});
    row->lbl_Num = Build::At(Build::Label(root, "lbl_Num", "", 16, 60), {0, -112, 0});
    row->com_Upgrade = UpgradeGauge(*root);
    row->obj_New = Build::At(Build::Sprite(root, "obj_New", "new_mark", 40, 24, 4), {-50, 60, 0})->gameObject();
    // Hidden from the start, since Initialize may return before it reaches the mark.
    row->obj_New->SetActive(false);
    row->tr_MileagePos = Build::At(Build::Child(root, "tr_MileagePos"), {0, -110, 0});
    row->Initialize(entry);
    return row;
}

void UIListItem_Spell_Summon_Piece::Initialize(const qoDB::GachaItemInfo& entry) {
    // Also guards entry.Item for the rest of the method, which reads it without further checks.
    if (!entry.Item || entry.Item->ItemType != EUtil::ItemType::SkillPiece) return;
    const auto row = SkillDataBase::I().GetSkillData(entry.Item->ItemID);
    // An unknown spell returns before anything is written, so the row stays blank and its new mark
    // hidden.
    if (!row) return;
    if (obj_New) obj_New->SetActive(entry.IsNew);
    if (lbl_Num) lbl_Num->set_text(base::CsFormat::Format("x{0}", entry.ShowAmount));
    if (label_SkillName) label_SkillName->set_text(qoLocalization::Get(row->NameID));
    if (com_Upgrade) com_Upgrade->SetSpell(entry.Item->ItemID, entry.BeforeCount, static_cast<int32_t>(entry.Item->Count()));
    // Built on the first successful fill and reused on later ones, so a second Initialize does not
    // stack another icon on the row.
    if (!item) item = UIListItem_Item::Build(transform(), "item");
    item->InitInfo(entry.Item, false);
    // The row's own count stands for the icon's.
    item->SetActiveFalseSkillNum();
}
