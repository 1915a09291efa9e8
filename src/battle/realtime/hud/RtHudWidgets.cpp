/*
 * Small helpers shared by the battle's HUD panels. Showing an object or setting a text tolerates a
 * dead reference, so callers need no tests of their own. The state strip first merges equal icons
 * into counts and then fills a fixed row of slots, and the rarity helpers build a frame of hidden
 * sprites and hand them to UnitIconWidgets.
 */
#include "battle/realtime/hud/RtHudWidgets.h"

#include <algorithm>

#include "battle/hud/HudSkillFace.h"
#include "engine/ui/UIBuild.h"
#include "ui/widgets/UIStatus.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace FreeBattle {

void RtHudShow(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

void RtHudText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (auto* l = label.get()) l->set_text(text);
}

// Merges by icon name in order of first appearance: A, B, A gives A 2 and B 1. A shield seen first
// starts at its own count, so 3 followed by the same icon gives 4.
void RtCountStateIcons(std::vector<std::pair<std::string, int32_t>>& counts, const std::vector<RtStateIcon>& states) {
    counts.clear();
    for (const RtStateIcon& s : states) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == s.icon; });
        if (it != counts.end())
            ++it->second;
        else
            counts.emplace_back(s.icon, s.shield ? s.shieldCount : 1);
    }
}

void RtStateStripShow(std::vector<std::pair<std::string, int32_t>>& counts,
                      const std::vector<engine::Ref<engine::ui::UITexture>>& slots,
                      const std::vector<engine::Ref<engine::ui::UILabel>>& labels,
                      const std::vector<RtStateIcon>& states, bool capAtNine) {
    RtCountStateIcons(counts, states);
    size_t slot = 0;
    for (const auto& [icon, count] : counts) {
        // Icons beyond the last slot are dropped.
        if (slot >= slots.size()) break;
        // A state without an icon uses up no slot, so the row has no gaps.
        if (icon.empty()) continue;
        if (auto* tex = slots[slot].get()) {
            battle_hud::ShowPicture(tex, "icon", icon);
            tex->gameObject()->SetActive(true);
        }
        if (slot < labels.size()) {
            std::string text;
            // A single state shows no number. With capAtNine a count of 12 reads 9.
            if (count >= 2) text = std::to_string(capAtNine ? std::min(count, 9) : count);
            RtHudText(labels[slot], text);
        }
        ++slot;
    }
    // Hides the slots left over from an earlier, longer list.
    for (; slot < slots.size(); ++slot)
        if (auto* tex = slots[slot].get()) tex->gameObject()->SetActive(false);
}

namespace {

std::vector<GameObject*> FrameObjs(Rarity* frame) {
    std::vector<GameObject*> objs;
    if (!frame) return objs;
    for (const auto& o : frame->RarityObjs)
        if (GameObject* g = o.get()) objs.push_back(g);
    return objs;
}

}  // namespace

Rarity* RtMakeRarityFrame(GameObject* parent, int32_t width, int32_t height, int32_t depth) {
    GameObject* root = Build::Child(parent, "rarity_frame");
    auto* frame = root->AddComponent<Rarity>();
    for (const char* name : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster",
                             "Rarity_Event", "Rarity_Dis"}) {
        auto* sprite = Build::Sprite(root, name, name, width, height, depth);
        frame->RarityObjs.emplace_back(sprite->gameObject());
        // All grades start hidden, so the frame shows nothing until a rarity is set.
        sprite->gameObject()->SetActive(false);
    }
    return frame;
}

void RtSetRarity(Rarity* frame, EUtil::Rarity grade) {
    UnitIconWidgets::SetRarity(FrameObjs(frame), grade);
}

void RtSetRarityDis(Rarity* frame) {
    UnitIconWidgets::SetRarityDis(FrameObjs(frame));
}

// The battle is const, yet the unit found in it is changed. Returns false when that team has no
// such unit.
bool RtTellAlwaysAction(const FreeBattleManager& battle, int32_t originId, bool myTeam) {
    CBody* body = battle.FCharMgr.GetCBody(originId, myTeam);
    if (!body) return false;
    body->skill.AddActionValue(RtAction::Always, 1);
    return true;
}

}  // namespace FreeBattle
