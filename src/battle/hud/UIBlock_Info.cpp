/*
 * Fills and places the card that describes a special block, and puts a trap's number over its
 * block. The template builder lays down a table of 25 places; SetActive shows the card and passes
 * the block's id through UiInit to SetPosition, which looks the place up there. UITrapNum instead
 * works its place out from the block's own position, through two cameras.
 */
#include "battle/hud/UIBlock_Info.h"

#include "engine/Camera.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Ids run from 1, left to right and then downwards: id 7 has column 6 % 5 = 1 and row 6 / 5 = 1,
// so it stands at (-200, 150). The division has to happen in integers, before the cast, to give
// whole rows.
void BuildBlockInfo(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 600);
    auto* info = root.AddComponent<UIBlock_Info>();
    // A framed card: the name on top, the description (up to three lines) under it.
    Build::Sprite(root, "sprite_Frame", "popup_bg", 340, 170, -1);
    info->label_SkillName = Build::At(Build::Label(root, "label_SkillName", "", 26, 300), {0.0f, 55.0f, 0.0f});
    info->label_SkillDesc = Build::At(Build::Label(root, "label_SkillDesc", "", 22, 300), {0.0f, -20.0f, 0.0f});
    // A 5 × 5 board: one place per block, row by row.
    for (int32_t id = 1; id <= 25; ++id)
        info->position.push_back({-400.0f + 200.0f * static_cast<float>((id - 1) % 5),
                                  300.0f - 150.0f * static_cast<float>((id - 1) / 5)});
}

TOV_BATTLE_PANEL_TEMPLATE(UIBlock_Info, BuildBlockInfo);

}  // namespace

void UIBlock_Info::SetActive(bool active, int32_t blockID, const std::string& name, const std::string& desc) {
    // Hiding ends quietly when there is no panel, and ignores the id and the texts.
    UIBlock_Info* info = active ? Inst() : GetInst();
    if (!info) return;
    GameObject* go = info->gameObject();
    if (go->activeSelf() != active) go->SetActive(active);
    if (active) info->UiInit(blockID, name, desc);
}

void UIBlock_Info::UiInit(int32_t blockID, const std::string& name, const std::string& desc) {
    if (label_SkillName) label_SkillName->set_text(name);
    if (label_SkillDesc) label_SkillDesc->set_text(desc);
    SetPosition(blockID);
}

void UIBlock_Info::SetPosition(int32_t blockID) {
    // The scale is reset even for an id that has no place.
    transform()->set_localScale(engine::Vector3::one());
    // A block id outside the template's places leaves the pop-up where it is.
    if (blockID < 1 || static_cast<std::size_t>(blockID) > position.size()) return;
    const engine::Vector2 p = position[static_cast<std::size_t>(blockID - 1)];
    transform()->set_localPosition({p.x, p.y, 0.0f});
}

void UIBattleTrapInfo::SetActive(bool active) {
    UIBattleTrapInfo* cur = GetInst();
    if (cur && cur->gameObject()->activeSelf() != active) cur->gameObject()->SetActive(active);
}

void UITrapNum::UiInit(const std::string& text, GameObject* block) {
    if (lbl_TrapNum) lbl_TrapNum->set_text(text);
    transform()->set_localScale(engine::Vector3::one());
    // Without a block or one of the cameras, the text is still set and the number stays where it
    // was.
    if (!block) return;
    engine::Camera* from = engine::ui::UITools::FindCameraForLayer(block->layer());
    engine::Camera* to = engine::ui::UITools::FindCameraForLayer(gameObject()->layer());
    if (!from || !to) return;
    // Viewport coordinates are relative to a camera's view, so they carry the block's place on
    // screen from one camera to the other; the resulting depth is then replaced with 0.5.
    const engine::Vector3 viewport = from->WorldToViewportPoint(block->transform()->position());
    engine::Vector3 world = to->ViewportToWorldPoint(viewport);
    world.z = 0.5f;
    transform()->set_position(world);
}
