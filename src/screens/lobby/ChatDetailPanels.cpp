/*
 * Builds three hidden windows and fills them with the unit, equipment item or spell of a chat
 * link. An opening handler keeps a copy of the shared data, fills the window from the data tables
 * and then shows it. The Detail button later makes a fresh state object from that copy and hands
 * it to the full popup. Closing a window only hides it and keeps the copy, and opening one does
 * not hide the others; HideAll does that.
 */
#include "screens/spells/SpellOpeners.h"
#include "screens/lobby/ChatDetailPanels.h"

#include <cmath>

#include "base/CsFormat.h"
#include "data/CostumeDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "screens/equipment/EquipmentOpeners.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/EquipmentItem.h"
#include "state/OtherUsers.h"
#include "state/SkillDescText.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "state/UnitFormulas.h"
#include "screens/units/UnitOpeners.h"
#include "screens/shop/summon/SummonResultRows.h"
#include "state/ItemInfo.h"
#include "base/EnumNames.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {



// Rounds down rather than to the nearest: 133.9 gives "133". The cast comes after the floor, so
// the text has no decimal part.
std::string WholeNumber(float value) {
    return base::CsFormat::Format("{0}", static_cast<int64_t>(std::floor(value)));
}

// Each panel is its own window over the chat's rows: a background, its texts over it, a Detail
// button and a close button.
constexpr int32_t kWindowWidth = 480, kWindowHeight = 380, kOverRows = 710, kText = 2;

// The handlers are bound to p, so the component must exist before its windows are made. The
// background lies at depth 0 and the buttons at kText (2), which leaves depth 1 for a rarity frame
// between them. The close button lands at (205, 155), 35 units in from the top right corner.
GameObject* Panel(GameObject& root, const char* name, ChatDetailPanels* p, void (ChatDetailPanels::*detail)(),
                  void (ChatDetailPanels::*exit)()) {
    GameObject* go = Build::Panel(&root, name, kOverRows)->gameObject();
    UILayout::PopupFrame(go, "BG", "popup_bg", kWindowWidth, kWindowHeight, 0);
    Build::At(Build::Button(go, "btn_Detail", "Detail", p, detail, 160, 50, kText), {0, -140, 0});
    Build::At(Build::Button(go, "btn_Exit", "X", p, exit, 50, 50, kText), {kWindowWidth / 2 - 35, kWindowHeight / 2 - 35, 0});
    go->SetActive(false);
    return go;
}

engine::Ref<engine::ui::UILabel> Line(GameObject* panel, const char* name, float x, float y, int32_t fontSize = 20,
                                      int32_t width = 0) {
    auto* label = Build::At(Build::Label(panel, name, "", fontSize, width), {x, y, 0});
    // Raises the text to the same depth as the buttons; the name bars and the outline at depth 1
    // would otherwise compete with it.
    label->set_depth(kText);
    return label;
}

// A rarity frame: one sprite per grade, named "Rarity_<grade>", all hidden until a grade is set.
engine::Ref<GameObject> RarityFrame(GameObject* panel, const char* name, const char* spritePrefix, int32_t width,
                                    int32_t height, engine::Vector3 at, int32_t depth) {
    // The position is set on the holder, so the sprites under it need none of their own and
    // switching one on is enough to change the rarity. With the prefix "Outline_", the Rare child
    // is named "Rarity_Rare" and draws "Outline_Rare".
    GameObject* frame = Build::At(Build::Child(panel, name)->transform(), at)->gameObject();
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend,
                            EUtil::Rarity::Event})
        Build::Sprite(frame, "Rarity_" + base::EnumToString(r), spritePrefix + base::EnumToString(r), width, height, depth)
            ->gameObject()
            ->SetActive(false);
    return frame;
}

// A figure's caption on its left, the figure on its right.
void Caption(GameObject* panel, const char* name, const char* key, float y) {
    // The caption is looked up once, while the window is built. The Set methods later write only
    // the figure, a separate label at x 120 on the same y.
    Line(panel, name, -40, y)->set_text(qoLocalization::Get(key));
}

}  // namespace

ChatDetailPanels* ChatDetailPanels::Build(GameObject& root) {
    auto* p = root.AddComponent<ChatDetailPanels>();
    using P = ChatDetailPanels;
    GameObject* ch = Panel(root, "gChInfo", p, &P::OnClick_DetailChInfo, &P::OnClick_ChExit);
    p->gChInfo = ch;
    // Eight units smaller than the window both ways (472 by 372), so the outline runs four units
    // inside the background's edge.
    p->obj_ChOutlineRarity = RarityFrame(ch, "obj_ChOutlineRarity", "Outline_", kWindowWidth - 8, kWindowHeight - 8, {0, 0, 0}, 1);
    p->tex_ChIcon = Build::At(Build::Texture(ch, "tex_ChIcon", 120, 120, kText), {-150, 70, 0});
    // The portrait is stacked in three layers: picture at depth 2, frame at 3, job sprite at 4.
    // The frame is 124 wide against the picture's 120 and shares its centre, so it reaches two
    // units past each side.
    p->obj_ChIconRarity = RarityFrame(ch, "obj_ChIconRarity", "Frame_", 124, 124, {-150, 70, 0}, kText + 1);
    p->spr_ChJob = Build::At(Build::Sprite(ch, "spr_ChJob", "", 36, 36, kText + 2), {-195, 115, 0});
    p->label_ChMission = Line(ch, "label_ChMission", -150, -5, 16);
    p->label_ChName = Line(ch, "label_ChName", 60, 130, 24);
    Caption(ch, "label_ChAtkCaption", "Txt_Stat_AP", 70);
    p->label_ChAtk = Line(ch, "label_ChAtk", 120, 70);
    Caption(ch, "label_ChHpCaption", "Txt_Stat_HP", 30);
    p->label_ChHp = Line(ch, "label_ChHp", 120, 30);
    p->label_ChDesc = Line(ch, "label_ChDesc", 0, -50, 18, kWindowWidth - 60);
    GameObject* item = Panel(root, "gItemInfo", p, &P::OnClick_ItemInfoDetail, &P::OnClick_ItemExit);
    p->gItemInfo = item;
    p->obj_ItemNameRarity = RarityFrame(item, "obj_ItemNameRarity", "NameBar_", 320, 40, {0, 120, 0}, 1);
    p->label_ItemName = Line(item, "label_ItemName", 0, 120, 24);
    p->item_Icon = UIListItem_Item::Build(item->transform(), "item_Icon");
    UILayout::Place(p->item_Icon->gameObject(), {-150, 30, 0});
    Caption(item, "label_ItemAtkCaption", "Txt_Stat_AP", 50);
    p->label_ItemAtk = Line(item, "label_ItemAtk", 120, 50);
    Caption(item, "label_ItemHpCaption", "Txt_Stat_HP", 10);
    p->label_ItemHp = Line(item, "label_ItemHp", 120, 10);
    GameObject* spell = Panel(root, "gSpellInfo", p, &P::OnClick_SpellInfoDetail, &P::OnClick_SpellExit);
    p->gSpellInfo = spell;
    p->obj_SpellRarity = RarityFrame(spell, "obj_SpellRarity", "NameBar_", 320, 40, {0, 120, 0}, 1);
    p->label_SpellName = Line(spell, "label_SpellName", 0, 120, 24);
    p->obj_SpellCard = Build::At(Build::Child(spell, "obj_SpellCard")->transform(), {-150, 40, 0})->gameObject();
    // The scale sits on the holder, not on a card: SetSpellInfo replaces the card for each spell,
    // and every new one takes the 0.7 from its parent.
    p->obj_SpellCard->transform()->set_localScale({0.7f, 0.7f, 1});
    p->tex_SpellSymbol = Build::At(Build::Texture(spell, "tex_SpellSymbol", 30, 30, kText), {-30, 60, 0});
    p->label_SpellSymbol = Line(spell, "label_SpellSymbol", 60, 60);
    p->tex_SpellType = Build::At(Build::Texture(spell, "tex_SpellType", 30, 30, kText), {-30, 20, 0});
    p->label_SpellType = Line(spell, "label_SpellType", 60, 20);
    p->label_SpellDesc = Line(spell, "label_SpellDesc", 0, -50, 18, kWindowWidth - 60);
    return p;
}

void ChatDetailPanels::HideAll() {
    Show(gChInfo, false);
    Show(gItemInfo, false);
    Show(gSpellInfo, false);
}

// ---- the unit ------------------------------------------------------------------------------------------------

void ChatDetailPanels::OnClick_ChannelUnit(const GET_UNIT& unit) {
    // Kept as a copy because the Detail button is pressed later, when the caller's reference may
    // no longer be valid.
    selectUnit = unit;
    SetChStat(unit);
    Show(gChInfo, true);
}

void ChatDetailPanels::SetChStat(const GET_UNIT& unit) {
    const auto row = UnitDataBase::GetUnitMetaData(unit.unitId);
    std::string icon = row ? row->Icon : std::string();
    // A costume's icon replaces the unit's own only if the costume has a row and that row names an
    // icon; otherwise the unit's icon stays.
    if (unit.costumeId > 0)
        if (const auto costume = CostumeDataBase::I().GetCostumeData(unit.costumeId); costume && !costume->Icon.empty())
            icon = costume->Icon;
    // Added after the choice, so that it applies to the unit's and the costume's icon alike:
    // "Knight" is loaded as "Knight_L".
    icon += "_L";
    engine::TexturePtr texture = UI::LoadTexture("icon", icon);
    if (!texture) Debug::Log("textureName = >" + icon, DLogType::Log);
    // Assigned even when the load failed: a null texture removes the picture of the unit shown
    // before, and the log line names the icon that was not found.
    if (auto* tex = tex_ChIcon.get()) tex->mainTexture = texture;
    // The picture comes before this check because a costume can supply it without a unit row. All
    // that follows reads the row.
    if (!row) return;
    SetText(label_ChName, qoLocalization::Get(row->NameID));
    std::string desc = qoLocalization::Get(row->DescID);
    if (unit.costumeId > 0)
        if (const auto costume = CostumeDataBase::I().GetCostumeData(unit.costumeId))
            desc = qoLocalization::Get(costume->Desc);
    if (!desc.empty()) SetText(label_ChDesc, desc);
    // Only the unit id of the link enters here; the other arguments are fixed. Two links to the
    // same unit therefore show the same attack and health, whatever level and grade were shared.
    if (const auto stat = UnitStat::GetStatValue(unit.unitId, false, 1, 0, 0, 1.0f, 1.0f)) {
        SetText(label_ChAtk, WholeNumber(stat->AP()));
        SetText(label_ChHp, WholeNumber(stat->HP()));
    }
    // The outline and the portrait frame both follow the rarity in the unit's row, not the shared
    // grade, so the two always agree.
    for (GameObject* frame : {obj_ChOutlineRarity.get(), obj_ChIconRarity.get()})
        if (frame) UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(frame), row->Rarity);
    if (auto* job = spr_ChJob.get()) job->set_spriteName(UnitFormulas::GetJobTypeSpriteName(static_cast<EUtil::UnitJobType>(row->JobType)));
    SetText(label_ChMission, UnitFormulas::GetChMainMission(unit.unitId));
}

void ChatDetailPanels::OnClick_DetailChInfo() {
    if (!selectUnit) return;
    // Another player's unit as shared: no items travel with it.
    auto unit = std::make_shared<qoDB::SimpleUnitData>(selectUnit->unitId, selectUnit->level, selectUnit->grade, false, nullptr,
                                                 nullptr, selectUnit->costumeId);
    // Set before the popup opens, so that it receives the unit already marked as not the player's
    // own. The list passed next to it holds just this one unit.
    unit->isMy = false;
    OpenOthersUnitInfo(unit, {unit});
}

void ChatDetailPanels::OnClick_ChExit() {
    Show(gChInfo, false);
}

// ---- the equipment item ------------------------------------------------------------------------------------------

void ChatDetailPanels::OnClick_ItemInfo(const GET_ITEM& item) {
    selectItem = item;
    SetItemInfo(item);
    Show(gItemInfo, true);
}

void ChatDetailPanels::SetItemInfo(const GET_ITEM& item) {
    // Name and rarity are resolved by type and id together, so they do not depend on the equipment
    // row that the figures below need.
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(item.itemType, item.itemId);
    SetText(label_ItemName, qoLocalization::Get(ref.name));
    if (GameObject* frame = obj_ItemNameRarity.get()) UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(frame), ref.rarity);
    // The icon shows the item as it was sent: an equipment item with its grade and options.
    auto info = std::make_shared<qoDB::ItemInfo>();
    // The row id fills both ID and ItemID, as the link's item id is the only id used here.
    info->ID = item.itemId;
    info->ItemID = item.itemId;
    info->ItemType = item.itemType;
    // Only equipment gets the nested record. Without shared options its option list stays as
    // constructed; the grade is set either way.
    if (item.itemType == EUtil::ItemType::EquipItem) {
        info->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
        info->EquipmentItem->EquipmentID = item.itemId;
        info->EquipmentItem->grade = item.grade;
        if (item.options) info->EquipmentItem->option = *item.options;
    }
    // The icon takes over info here, so it must not be read below this line; the figures use an
    // item of their own.
    if (UIListItem_Item* icon = item_Icon.get()) icon->InitInfo(std::move(info), false);
    const auto row = EquipmentDataBase::I().GetEquipmentData(item.itemId);
    if (!row) {
        Debug::Log("SetItemInfo equipData null equipmentId : " + std::to_string(item.itemId), DLogType::UI);
        return;
    }
    // Attack and defense equipment shows absolute values; the other types show percentages,
    // further down.
    if (row->Type == EUtil::EquipmentType::Attack || row->Type == EUtil::EquipmentType::Defense) {
        // The added options on a zero base leave only their fixed values.
        qoDB::EquipmentItem equip;
        equip.EquipmentID = item.itemId;
        equip.grade = item.grade;
        equip.option = item.options.value_or(std::vector<int32_t>{});
        const qoDB::StatInfo fixed = UnitStat::GetEquipAddOptionStat(&equip, 0.0f, 0.0f);
        // The table holds hundredths. A row value of 12345 with a fixed bonus of 10 makes 123.45 +
        // 10 = 133.45, shown as "133". The rounding comes after the sum, so fractions of both
        // parts count.
        SetText(label_ItemAtk, WholeNumber(row->GetAP() / 100.0f + fixed.AP()));
        SetText(label_ItemHp, WholeNumber(row->GetHP() / 100.0f + fixed.HP()));
        return;
    }
    // Rates are hundredths of a percent and keep their decimals: 1250 is shown as "12.5%". The
    // shared options do not enter these figures.
    SetText(label_ItemAtk, base::CsFormat::Format("{0}%", row->GetAPRate(false) / 100.0f));
    SetText(label_ItemHp, base::CsFormat::Format("{0}%", row->GetHPRate(false) / 100.0f));
}

void ChatDetailPanels::OnClick_ItemInfoDetail() {
    // Nothing to open until an item link has been pressed. Each later press makes a new item, so
    // whatever the popup does to it leaves selectItem as it was shared.
    if (!selectItem) return;
    // The shared item as it was sent: its row, grade and options, worn by nobody.
    auto equip = std::make_shared<qoDB::EquipmentItem>();
    equip->EquipmentID = selectItem->itemId;
    equip->grade = selectItem->grade;
    equip->option = selectItem->options.value_or(std::vector<int32_t>{});
    equip->equipUnitId = 0;
    OpenItemInfoSimple(equip, false);
}

void ChatDetailPanels::OnClick_ItemExit() {
    Show(gItemInfo, false);
}

// ---- the spell -------------------------------------------------------------------------------------------------

void ChatDetailPanels::OnClick_SpellInfo(const GET_SKILL& spell) {
    selectSpell = spell;
    SetSpellInfo(spell);
    Show(gSpellInfo, true);
}

void ChatDetailPanels::SetSpellInfo(const GET_SKILL& spell) {
    const auto row = SkillDataBase::I().GetSkillData(spell.skillId);
    if (!row) return;
    if (GameObject* card = obj_SpellCard.get()) {
        // Make adds a card under the holder, so the former spell's card has to go first or the two
        // would lie on top of each other.
        Util::UI::DestoryChildren(card->transform());
        UIListItem_Spell_Summon::Make(*card, *row, spell.level, spell.grade, 0);
    }
    UnitIconWidgets::SetSkillRarity(obj_SpellRarity.get(), spell.skillId);
    SetText(label_SpellName, qoLocalization::Get(row->NameID));
    // The symbol is picked by the skill row's UseUnitID, not by the skill's own id.
    SetSkillSymbol(row->UseUnitID);
    SetSkillType(*row);
    // The spell as shared (its level, grade and engraving), described outside a battle.
    qoDB::SimpleSkillData shared(spell.skillId, spell.level, spell.grade, spell.engrave);
    // Without common data the description is set to empty text, so the former spell's description
    // does not stay under the new name.
    const auto common = shared.CommonData();
    SetText(label_SpellDesc, common ? SkillDescText::GetSkillDesc(*common) : std::string());
}

void ChatDetailPanels::SetSkillType(const SkillData& row) {
    std::string typeKey = row.TypeIconName;
    // The 5 is the length of "Icon_" and must change with it. "Icon_Fire" becomes the key
    // "Dat_Spell_Fire"; a name without that part is looked up as it stands.
    if (const size_t at = typeKey.find("Icon_"); at != std::string::npos) typeKey.replace(at, 5, "Dat_Spell_");
    if (auto* tex = tex_SpellType.get()) tex->mainTexture = SkillPanelWidgets::GetTextureSkillType(row, true);
    SetText(label_SpellType, qoLocalization::Get(typeKey));
}

void ChatDetailPanels::SetSkillSymbol(int32_t symbolId) {
    if (engine::TexturePtr symbol = SkillPanelWidgets::GetSymbolIconTexture(symbolId, false))
        if (auto* tex = tex_SpellSymbol.get()) tex->mainTexture = symbol;
    SetText(label_SpellSymbol, UnitFormulas::GetSymbolText(symbolId));
}

void ChatDetailPanels::OnClick_SpellInfoDetail() {
    if (!selectSpell) return;
    const GET_SKILL& s = *selectSpell;
    // Level, grade and engraving travel with the id, the same four values SetSpellInfo describes,
    // so popup and panel start from the same spell.
    OpenOthersSpellInfo(qoDB::SimpleSkillData(s.skillId, s.level, s.grade, s.engrave), {});
}

void ChatDetailPanels::OnClick_SpellExit() {
    Show(gSpellInfo, false);
}
