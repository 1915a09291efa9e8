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

using engine::ui::Build;

namespace {

// The icon picture of a thing as the item icons draw it.
engine::TexturePtr InfoPressIcon(EUtil::ItemType type, int32_t id) {
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(type, id);
    return ref.icon.empty() ? nullptr : UI::LoadTexture("icon", base::CsFormat::Format(ref.rootstr, ref.icon));
}

void InfoPressText(engine::ui::UILabel* label, const std::string& text) {
    if (label && label->text() != text) label->set_text(text);
}

void InfoPressDrop(engine::ui::UITexture* tex) {
    if (tex) tex->mainTexture = nullptr;
}

// A hidden panel with its icon and name; the caller adds its other lines.
engine::GameObject* InfoPressPanel(engine::GameObject* parent, const std::string& name, engine::ui::UITexture*& icon,
                                   engine::ui::UILabel*& label) {
    engine::GameObject* root = Build::Child(parent, name);
    Build::Sprite(root, "spr_Back", "tooltip_bg", 360, 200, 20);
    icon = Build::At(Build::Texture(root, "tex_Icon", 90, 90, 21), {-120, 30, 0});
    label = Build::At(Build::Label(root, "label_Name", "", 20, 220), {50, 60, 0});
    root->SetActive(false);
    return root;
}

}  // namespace

// ---- equipment ----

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
    return p;
}

void EquipmentInfoPressCom::SetInfo(std::shared_ptr<qoDB::EquipmentItem> equipment) {
    item = std::move(equipment);
    if (!item) return;
    const auto row = EquipmentDataBase::I().GetEquipmentData(item->EquipmentID);
    InfoPressText(label_Name, row ? qoLocalization::Get(row->NameID) : std::to_string(item->EquipmentID));
    if (tex_Icon) tex_Icon->mainTexture = InfoPressIcon(EUtil::ItemType::EquipItem, item->EquipmentID);
}

void EquipmentInfoPressCom::DisableClear() {
    InfoPressDrop(tex_Icon);
    item = nullptr;
}

// ---- item ----

engine::Component* ItemInfoPressCom::CloneTo(engine::GameObject& target) const {
    return target.AddComponent<ItemInfoPressCom>(*this);
}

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
    item = std::move(info);
    if (!item) return;
    InfoPressText(label_Name, qoLocalization::GetItemName(item->ItemType, item->ItemID));
    InfoPressText(label_Desc, qoLocalization::GetItemDesc(item->ItemType, item->ItemID));
    if (tex_Icon) tex_Icon->mainTexture = InfoPressIcon(item->ItemType, item->ItemID);
}

void ItemInfoPressCom::DisableClear() {
    InfoPressDrop(tex_Icon);
    item = nullptr;
}
