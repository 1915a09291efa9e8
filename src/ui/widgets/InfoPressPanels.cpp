/*
 * Builds and fills the info panels for a piece of equipment and for an item. Each Build makes a
 * hidden panel from the shared InfoPressPanel base and adds its own widgets; SetInfo then stores
 * the shared object and writes its texts and pictures. Equipment panels also create one ability
 * line per grade from a registered template. DisableClear lets go of the pictures and the stored
 * object, so SetInfo has to run again before the panel is next shown.
 */
#include "ui/widgets/InfoPressPanels.h"

#include <utility>

#include "base/CsFormat.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/Skill.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/framework/UIPopupBase.h"
#include "state/EquipmentTexts.h"
#include "engine/Templates.h"
#include "diagnostics/Debug.h"
#include "core/CFunc.h"
#include "base/EnumNames.h"

using engine::ui::Build;

namespace {

// The icon picture of a thing as the item icons draw it.
engine::TexturePtr InfoPressIcon(EUtil::ItemType type, int32_t id) {
    // The reference holds a path pattern and an icon name, which Format joins; an empty icon name
    // gives null without trying a load.
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(type, id);
    return ref.icon.empty() ? nullptr : UI::LoadTexture("icon", base::CsFormat::Format(ref.rootstr, ref.icon));
}

void InfoPressText(engine::ui::UILabel* label, const std::string& text) {
    // Text that is already shown is not set again, and a missing label is ignored.
    if (label && label->text() != text) label->set_text(text);
}

void InfoPressDrop(engine::ui::UITexture* tex) {
    // Clears the widget's hold on the picture, so a closed panel does not keep it in use.
    if (tex) tex->mainTexture = nullptr;
}

// A hidden panel with its icon and name; the caller adds its other lines.
engine::GameObject* InfoPressPanel(engine::GameObject* parent, const std::string& name, engine::ui::UITexture*& icon,
                                   engine::ui::UILabel*& label) {
    // The icon and label go back through the reference parameters, because each panel type keeps
    // them in its own fields. The root is returned inactive, and showing it is left to the caller.
    engine::GameObject* root = Build::Child(parent, name);
    Build::Sprite(root, "spr_Back", "tooltip_bg", 360, 200, 20);
    icon = Build::At(Build::Texture(root, "tex_Icon", 90, 90, 21), {-120, 30, 0});
    label = Build::At(Build::Label(root, "label_Name", "", 20, 220), {50, 60, 0});
    root->SetActive(false);
    return root;
}

}  // namespace

// ---- equipment ----

namespace {

void BuildAbilityLine(engine::GameObject& root) {
    auto* line = root.AddComponent<UIListItem_AltarEquipmentAbillity>();
    line->label_AddOptionName = Build::At(Build::Label(&root, "label_AddOptionName", "", 16, 200), {-60, 0, 0});
    line->label_AddOptionStat = Build::At(Build::Label(&root, "label_AddOptionStat", "", 16, 100), {110, 0, 0});
}

}  // namespace

// Registers the builder under kTemplate, the name EquipmentInfoPressCom::SetInfo instantiates its
// lines by.
TOV_UI_BUILTIN_TEMPLATE(ListItem_AltarEquipmentAbillity, UIListItem_AltarEquipmentAbillity::kTemplate,
                        BuildAbilityLine);

engine::Component* UIListItem_AltarEquipmentAbillity::CloneTo(engine::GameObject& target) const {
    return target.AddComponent<UIListItem_AltarEquipmentAbillity>(*this);
}

// Fills the line with the option at this index. Unknown equipment, an index outside the option
// list or a code without an option row returns false before either label is touched, and the
// caller then discards the line.
bool UIListItem_AltarEquipmentAbillity::SetInfo(const qoDB::EquipmentItem& equipItem, int32_t index) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(equipItem.EquipmentID);
    if (!row || index < 0 || static_cast<size_t>(index) >= equipItem.option.size()) return false;
    const int32_t code = equipItem.option[static_cast<size_t>(index)];
    Debug::Log(base::CsFormat::Format("AltarEquipmentAbillity option {0} : {1}", index, code), DLogType::Log);
    // The index is passed along with the code, so the lookup depends on the option's position as
    // well as its value.
    const auto option = EquipmentDataBase::I().GetEquipmentOption(*row, code, index);
    if (!option) return false;
    std::string name, value;
    EquipmentTexts::GetEquipmentOptionText(*option, false, name, value);
    InfoPressText(label_AddOptionName, name);
    InfoPressText(label_AddOptionStat, value);
    return true;
}

engine::Component* EquipmentInfoPressCom::CloneTo(engine::GameObject& target) const {
    return target.AddComponent<EquipmentInfoPressCom>(*this);
}

EquipmentInfoPressCom* EquipmentInfoPressCom::Build(engine::GameObject* parent, const std::string& name) {
    engine::ui::UITexture* icon = nullptr;
    engine::ui::UILabel* label = nullptr;
    engine::GameObject* root = InfoPressPanel(parent, name, icon, label);
    auto* p = root->AddComponent<EquipmentInfoPressCom>();
    p->tex_Icon = icon;
    p->label_Name = label;
    p->rarityObj = Build::At(Build::Child(root, "rarityObj")->transform(), {-120, 30, 0})->gameObject();
    // One frame per listed rarity, all created hidden under rarityObj. Child and sprite names both
    // come from the enum name, so Hero gives "Rarity_Hero" drawing "Frame_Hero"; renaming an enum
    // value changes both.
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend,
                            EUtil::Rarity::Event})
        Build::Sprite(p->rarityObj, "Rarity_" + base::EnumToString(r), "Frame_" + base::EnumToString(r), 96, 96, 22)
            ->gameObject()
            ->SetActive(false);
    p->spr_Grade = Build::At(Build::Sprite(root, "spr_Grade", "", 90, 18, 22), {-120, -30, 0});
    p->tex_Job = Build::At(Build::Texture(root, "tex_Job", 28, 28, 22), {-30, 30, 0});
    p->label_Job = Build::At(Build::Label(root, "label_Job", "", 16, 120), {50, 30, 0});
    p->label_AP = Build::At(Build::Label(root, "label_AP", "", 16, 100), {0, 0, 0});
    p->label_HP = Build::At(Build::Label(root, "label_HP", "", 16, 100), {110, 0, 0});
    // The grid sits inside obj_AddAbility, so switching that one object hides the whole ability
    // block.
    p->obj_AddAbility = Build::At(Build::Child(root, "obj_AddAbility")->transform(), {0, -40, 0})->gameObject();
    p->grid_Ability = Build::Child(p->obj_AddAbility, "grid_Ability");
    return p;
}

// Stores the equipment and redraws everything from it. Passing null only clears the stored item:
// the widgets keep what they last showed.
void EquipmentInfoPressCom::SetInfo(std::shared_ptr<qoDB::EquipmentItem> equipment) {
    item = std::move(equipment);
    if (!item) return;
    UnitIconWidgets::EquipPanel panel;
    panel.icon = tex_Icon;
    panel.name = label_Name;
    panel.rarity = rarityObj;
    panel.job = tex_Job;
    UnitIconWidgets::SetEquipItemInfo(panel, item->EquipmentID);
    const auto row = EquipmentDataBase::I().GetEquipmentData(item->EquipmentID);
    // Equipment without a data row gets an empty job text, so the job of the previous item does
    // not linger.
    InfoPressText(label_Job, row ? CFunc::GetJobString(row->JobType) : std::string());
    if (spr_Grade) {
        // Grade 0 hides the star gauge, and the gauge is set only for a grade above 0.
        spr_Grade->gameObject()->SetActive(item->grade > 0);
        if (item->grade > 0) CFunc::SetStarGradeGauge(spr_Grade, item->grade);
    }
    const auto [ap, hp] = EquipStatTexts::Detail(*item);
    InfoPressText(label_AP, ap);
    InfoPressText(label_HP, hp);
    if (!grid_Ability) return;
    // Removes the lines of the previous item. It runs from the last child down because
    // DestroyImmediate takes a child out at once and would shift the indices of those after it.
    for (int32_t i = grid_Ability->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(grid_Ability->transform()->GetChild(i)->gameObject());
    // One line per elevation grade; a grade without its option is logged and left out, never read past.
    int32_t shown = 0;
    // Grade 3 asks for options 0, 1 and 2.
    for (int32_t i = 0; i < item->grade; ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(UIListItem_AltarEquipmentAbillity::kTemplate,
                                                                grid_Ability->transform());
        auto* line = go ? go->GetComponent<UIListItem_AltarEquipmentAbillity>() : nullptr;
        if (!line || !line->SetInfo(*item, i)) {
            Debug::LogWarning(base::CsFormat::Format("EquipmentInfoPressCom: equipment {0} has no option {1} of its grade {2}",
                                                     item->EquipmentID, i, item->grade));
            // Destroyed at once, so a rejected line is not left in the grid for AbilityLines to
            // find.
            if (go) engine::Object::DestroyImmediate(go);
            continue;
        }
        // Placed by the count of accepted lines, not by i, so a skipped option leaves no gap: if
        // option 1 of three fails, options 0 and 2 stand at 0 and -24.
        go->transform()->set_localPosition(engine::Vector3(0, static_cast<float>(-24 * shown), 0));
        ++shown;
    }
    // With no line accepted the whole block is hidden, even when the grade is above 0.
    if (obj_AddAbility) obj_AddAbility->SetActive(shown > 0);
}

// Reads the lines from the grid's children on each call, in child order. The pointers last only
// until the next SetInfo with an item, which destroys those lines.
std::vector<UIListItem_AltarEquipmentAbillity*> EquipmentInfoPressCom::AbilityLines() const {
    std::vector<UIListItem_AltarEquipmentAbillity*> lines;
    if (!grid_Ability) return lines;
    for (int32_t i = 0; i < grid_Ability->transform()->childCount(); ++i)
        if (auto* line = grid_Ability->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_AltarEquipmentAbillity>())
            lines.push_back(line);
    return lines;
}

// Drops both pictures and this panel's share of the equipment. Labels and ability lines stay until
// the next SetInfo rewrites them.
void EquipmentInfoPressCom::DisableClear() {
    InfoPressDrop(tex_Icon);
    InfoPressDrop(tex_Job);
    item = nullptr;
}

// ---- item ----

engine::Component* ItemInfoPressCom::CloneTo(engine::GameObject& target) const {
    return target.AddComponent<ItemInfoPressCom>(*this);
}

// Adds only a description under the shared icon and name; the panel stays hidden and empty until
// it is filled and shown.
ItemInfoPressCom* ItemInfoPressCom::Build(engine::GameObject* parent, const std::string& name) {
    engine::ui::UITexture* icon = nullptr;
    engine::ui::UILabel* label = nullptr;
    engine::GameObject* root = InfoPressPanel(parent, name, icon, label);
    auto* p = root->AddComponent<ItemInfoPressCom>();
    p->tex_Icon = icon;
    p->label_Name = label;
    p->label_Desc = Build::At(Build::Label(root, "label_Desc", "", 16, 320), {0, -50, 0});
    return p;
}

void ItemInfoPressCom::SetInfo(std::shared_ptr<qoDB::ItemInfo> info) {
    // As with equipment, null clears the stored item and leaves the widgets alone.
    item = std::move(info);
    if (!item) return;
    InfoPressText(label_Name, qoLocalization::GetItemName(item->ItemType, item->ItemID));
    InfoPressText(label_Desc, qoLocalization::GetItemDesc(item->ItemType, item->ItemID));
    // Assigned even when the result is null, so an item without an icon does not keep the picture
    // of the one before.
    if (tex_Icon) tex_Icon->mainTexture = InfoPressIcon(item->ItemType, item->ItemID);
}

void ItemInfoPressCom::DisableClear() {
    InfoPressDrop(tex_Icon);
    item = nullptr;
}
