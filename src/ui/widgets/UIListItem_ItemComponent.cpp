/*
 * Builds square item cells entirely in code and fills them with a picture, an amount, a grade
 * frame or a skill cost. Each Make adds a named child under the parent, puts the component on it
 * and then runs the build steps, which layer up: the plain parts first, the grade frames on top of
 * those, then the extras of the unit, equipment or skill cell. The setters only fill in or switch
 * parts that the build step created, so a cell has to be built before it is filled.
 */
#include "ui/widgets/UIListItem_ItemComponent.h"

#include "core/CFunc.h"
#include "data/SkillDataBase.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/UnitFormulas.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

constexpr int32_t kCellSize = 90;

// Makes a child that starts switched off, so a new cell shows none of its optional parts until a
// setter turns one on.
GameObject* ItemCellHidden(GameObject* parent, const std::string& name) {
    GameObject* go = Build::Child(parent, name);
    go->SetActive(false);
    return go;
}

// Accepts null, which lets callers switch a part without first checking that the cell has it.
void ItemCellShow(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// The component gets its own new object and is added without any parts. The caller must run
// BuildParts or BuildFrames next, because until then the part references are not filled.
template <class C>
C* ItemCellRoot(GameObject& parent, const std::string& name) {
    GameObject* root = Build::Child(&parent, name);
    return root->AddComponent<C>();
}

}  // namespace

// ---- plain cell ------------------------------------------------------------------------------

engine::Component* UIListItem_ItemComponent::CloneTo(GameObject& target) const {
    // Each cell type overrides this with its own type; an inherited version would put the base
    // component on the target and lose the derived cell's parts and methods.
    return target.AddComponent<UIListItem_ItemComponent>(*this);
}

// The picture is 80 by 80 in a 90 cell, which leaves a 5 unit border on each side where a grade
// frame stays visible. The last arguments set the layering: button 0, frames 1, picture 2, small
// marks 3.
void UIListItem_ItemComponent::BuildParts(GameObject& root) {
    button = Build::Button(root, "button", "", this, &UIListItem_ItemComponent::OnFrameClick, kCellSize, kCellSize, 0)
                 ->gameObject();
    texture = Build::Texture(root, "texture", kCellSize - 10, kCellSize - 10, 2);
    boxRewardIcon = Build::Sprite(root, "boxRewardIcon", {}, 30, 30, 3);
    boxRewardIcon->gameObject()->SetActive(false);
    amountObj = Build::At(Build::Child(&root, "amountObj"), {0, -32, 0});
    amountLabel = Build::Label(amountObj.get(), "amountLabel", "", 16, kCellSize);
    amountObj->SetActive(false);
}

UIListItem_ItemComponent* UIListItem_ItemComponent::Make(GameObject& parent, const std::string& name) {
    auto* cell = ItemCellRoot<UIListItem_ItemComponent>(parent, name);
    cell->BuildParts(*cell->gameObject());
    return cell;
}

// The id, type and amount are stored before any part is checked, so they are right even on a cell
// without an amount label. A null picture keeps the one already showing.
void UIListItem_ItemComponent::UiInit(int32_t amount, int32_t itemID, engine::TexturePtr uITexture,
                                      const std::optional<std::string>& desc, EUtil::ItemType type) {
    ItemID = itemID;
    ItemType = type;
    Amount = amount;
    if (texture && uITexture) texture->mainTexture = std::move(uITexture);
    if (!amountLabel || !amountObj) return;
    // A single item shows no number: an amount of 1, 0 or below hides the label, while 2 shows it.
    // This also holds when desc is given, so a custom text appears only with an amount above 1.
    const bool shown = amount > 1;
    amountObj->SetActive(shown);
    amountLabel->gameObject()->SetActive(shown);
    amountLabel->set_text(desc ? *desc : CFunc::T(amount, true));
}

void UIListItem_ItemComponent::SetTextureDIs() {
    // The stand-in renderer has no grey shaders: a grey tint stands for one.
    if (texture) texture->set_color(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

// ---- cell with a grade frame ------------------------------------------------------------------

engine::Component* UIListitem_ItemComponentRarity::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListitem_ItemComponentRarity>(*this);
}

// Runs BuildParts itself, so a Make that calls this must not call BuildParts too, or the cell
// would get a second button, picture and amount.
void UIListitem_ItemComponentRarity::BuildFrames(GameObject& root) {
    BuildParts(root);
    GameObject* frames = Build::Child(&root, "Rarity");
    Normal = ItemCellHidden(frames, "Normal");
    Rare = ItemCellHidden(frames, "Rare");
    Hero = ItemCellHidden(frames, "Hero");
    Legend = ItemCellHidden(frames, "Legend");
    Npc = ItemCellHidden(frames, "Npc");
    Monster = ItemCellHidden(frames, "Monster");
    // Each frame is the grade's frame picture around the cell.
    const std::pair<GameObject*, EUtil::Rarity> grades[] = {
        {Normal.get(), EUtil::Rarity::Normal}, {Rare.get(), EUtil::Rarity::Rare},     {Hero.get(), EUtil::Rarity::Hero},
        {Legend.get(), EUtil::Rarity::Legend}, {Npc.get(), EUtil::Rarity::Normal}, {Monster.get(), EUtil::Rarity::Monster}};
    // Npc is paired with the Normal grade, so it wears the same frame picture as Normal but
    // remains a separate object that can be switched by itself.
    for (const auto& [obj, grade] : grades)
        Build::Sprite(obj, "frame", UnitFormulas::GetRaritySpriteName(grade), kCellSize, kCellSize, 1);
    sprite_Frame = Build::Sprite(root, "sprite_Frame", {}, kCellSize, kCellSize, 1);
    eventFrame = ItemCellHidden(&root, "eventFrame");
}

UIListitem_ItemComponentRarity* UIListitem_ItemComponentRarity::Make(GameObject& parent, const std::string& name) {
    auto* cell = ItemCellRoot<UIListitem_ItemComponentRarity>(parent, name);
    cell->BuildFrames(*cell->gameObject());
    return cell;
}

// Covers the six grade and npc frames only; sprite_Frame and eventFrame keep their state.
void UIListitem_ItemComponentRarity::HideFrames() {
    for (const auto* frame : {&Normal, &Rare, &Hero, &Legend, &Npc, &Monster}) ItemCellShow(frame->get(), false);
}

// Hiding everything first means at most one frame shows, also when a cell is reused: going from
// Rare to Hero leaves only Hero. A grade without a case here, such as Monster, ends with no frame.
void UIListitem_ItemComponentRarity::UiRaritySet(EUtil::Rarity rarity) {
    HideFrames();
    switch (rarity) {
        case EUtil::Rarity::Normal: ItemCellShow(Normal.get(), true); break;
        case EUtil::Rarity::Rare: ItemCellShow(Rare.get(), true); break;
        case EUtil::Rarity::Hero: ItemCellShow(Hero.get(), true); break;
        case EUtil::Rarity::Legend: ItemCellShow(Legend.get(), true); break;
        default: break;
    }
}

void UIListitem_ItemComponentRarity::UiRarityNpcSet(EUtil::NpcType type) {
    // A template missing a frame loses only that frame, not the cell.
    HideFrames();
    // A type that is neither of these two leaves the cell without a frame.
    if (type == EUtil::NpcType::Monster) ItemCellShow(Monster.get(), true);
    if (type == EUtil::NpcType::Npc) ItemCellShow(Npc.get(), true);
}

// ---- unit, equipment and spell cells -------------------------------------------------------------

engine::Component* UIListItem_ItemComponent_Ch::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_ItemComponent_Ch>(*this);
}

UIListItem_ItemComponent_Ch* UIListItem_ItemComponent_Ch::Make(GameObject& parent, const std::string& name) {
    auto* cell = ItemCellRoot<UIListItem_ItemComponent_Ch>(parent, name);
    cell->BuildFrames(*cell->gameObject());
    // The piece mark is visible from the start, in the upper left corner, and stays so until
    // UiCostumeSet(true) hides it.
    cell->obj_Piece = Build::At(Build::Sprite(*cell->gameObject(), "obj_Piece", "Icon_Piece", 24, 24, 3), {-30, 30, 0})
                          ->gameObject();
    return cell;
}

// The mark is the inverse of the flag: a costume hides it, and passing false brings it back on a
// reused cell.
void UIListItem_ItemComponent_Ch::UiCostumeSet(bool isCostume) {
    ItemCellShow(obj_Piece.get(), !isCostume);
}

engine::Component* UIListItem_ItemComponent_Equip::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_ItemComponent_Equip>(*this);
}

UIListItem_ItemComponent_Equip* UIListItem_ItemComponent_Equip::Make(GameObject& parent, const std::string& name) {
    auto* cell = ItemCellRoot<UIListItem_ItemComponent_Equip>(parent, name);
    cell->BuildFrames(*cell->gameObject());
    cell->tex_ItemIcon = Build::At(Build::Texture(*cell->gameObject(), "tex_ItemIcon", 24, 24, 3), {30, 30, 0});
    GameObject* badge = ItemCellHidden(cell->gameObject(), "obj_ItemLevel");
    badge->transform()->set_localPosition({28, -30, 0});
    cell->label_ItemLevel = Build::Label(badge, "label_ItemLevel", "", 16, 40);
    return cell;
}

// Lends the cell's picture and level label to the shared equipment filler through a panel that
// lives only for this call; the other panel fields keep their defaults.
void UIListItem_ItemComponent_Equip::SetEquip(int32_t id) {
    UnitIconWidgets::EquipPanel panel;
    panel.icon = texture.get();
    panel.level = label_ItemLevel.get();
    UnitIconWidgets::SetEquipItemInfo(panel, id);
}

engine::Component* UIListItem_ItemComponent_Skill::CloneTo(GameObject& target) const {
    return target.AddComponent<UIListItem_ItemComponent_Skill>(*this);
}

UIListItem_ItemComponent_Skill* UIListItem_ItemComponent_Skill::Make(GameObject& parent, const std::string& name) {
    auto* cell = ItemCellRoot<UIListItem_ItemComponent_Skill>(parent, name);
    cell->BuildFrames(*cell->gameObject());
    GameObject* cost = Build::At(Build::Child(cell->gameObject(), "label_Cost"), {-30, 30, 0});
    auto* font = cost->AddComponent<UIImageNumberFont>();
    // Two digit sprites match the MaxNumber of 99 below; raising that limit to three digits needs
    // a third sprite here.
    for (int32_t i = 0; i < 2; ++i) font->spr_Number.emplace_back(Build::Sprite(cost, "num_" + std::to_string(i), {}, 16, 20, 3));
    font->MaxNumber = 99;
    font->SpriteKey = "Skill_Num_";
    cell->label_Cost = font;
    return cell;
}

// An unknown skill id returns before anything is touched, so a reused cell keeps its previous
// picture and cost.
void UIListItem_ItemComponent_Skill::UiSkillInit(int32_t skillId) {
    const auto row = SkillDataBase::I().GetSkillData(skillId);
    if (!row) return;
    // The null arguments stand for parts this cell does not pass on; only the picture is handed
    // over, and the cost is set separately below.
    SkillPanelWidgets::SetSkillInfoCommon(EUtil::SkillType::LeaderSkill, *row, texture.get(), nullptr, nullptr, nullptr);
    if (label_Cost) label_Cost->SetNumber(row->SkillAP, false, false, true, UIImageNumberFont::Sort::Center);
}
