/*
 * Builds a skill card face out of textures and labels, and drives a test player for the card's
 * clips. A card is made by Build, which leaves its texts blank, and filled by InitSetting, which
 * may be called again to show another skill. CardControl works apart from the card: SetupPlay
 * starts a clip and raises isAniPlay, and LateUpdate watches the clip's time and stops it at its
 * end point.
 */
#include "battle/hud/Item_SkillCard.h"

#include <cmath>
#include <string>

#include "battle/hud/HudSkillFace.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/SkillModels.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"

using engine::GameObject;
using engine::ui::Build;

namespace BattleClient {

Item_SkillCard* Item_SkillCard::Build(GameObject& parent) {
    GameObject* root = Build::Child(parent, "Item_SkillCard");
    auto* item = root->AddComponent<Item_SkillCard>();
    // A 180 × 260 card: the cost and the type in the top corners, the art in the middle, the
    // name along the bottom.
    item->texture_Frame = Build::Texture(root, "texture_Frame", 180, 260, 0);
    // Depths layer the face: frame 0, art 1, icons 2 and labels 3, so the texts stay on top where
    // they overlap the pictures.
    item->texture_Skill = Build::Texture(root, "texture_Skill", 150, 150, 1);
    item->texture_Skill->transform()->set_localPosition({0.0f, 10.0f, 0.0f});
    // The cost stands on the card's frame: outlined, so it reads over any frame colour.
    item->label_SkillAP = Build::OverPicture(Build::Label(root, "label_SkillAP", "", 24));
    item->label_SkillAP->set_depth(3);
    item->label_SkillAP->transform()->set_localPosition({-65.0f, 105.0f, 0.0f});
    item->texutre_TypeIcon = Build::Texture(root, "texutre_TypeIcon", 36, 36, 2);
    item->texutre_TypeIcon->transform()->set_localPosition({65.0f, 105.0f, 0.0f});
    item->texture_SymbolIcon = Build::Texture(root, "texture_SymbolIcon", 36, 36, 2);
    item->texture_SymbolIcon->transform()->set_localPosition({65.0f, -60.0f, 0.0f});
    item->label_SkillName = Build::Label(root, "label_SkillName", "", 20, 170);
    item->label_SkillName->set_depth(3);
    item->label_SkillName->transform()->set_localPosition({0.0f, -100.0f, 0.0f});
    item->obj_Imprinting = Build::Child(root, "obj_Imprinting");
    return item;
}

void Item_SkillCard::InitSetting(const BattleCommon::SkillCommonData& skill, bool inGame) {
    // A skill without table data is passed on as id 0, which blanks the name and cost instead of
    // reading through the null pointer.
    if (!skill.skillData) return InitSetting(0, std::string(), 0, inGame);
    InitSetting(skill.skillData->ID, skill.skillData->NameID, skill.skillData->SkillAP, inGame);
}

void Item_SkillCard::InitSetting(int32_t skillId, const std::string& nameId, int32_t skillAP, bool inGame) {
    InGame = inGame;
    if (auto* name = label_SkillName.get()) name->set_text(skillId ? qoLocalization::Get(nameId) : std::string());
    if (auto* cost = label_SkillAP.get()) cost->set_text(skillId ? std::to_string(skillAP) : "");
    // The lookup also runs for id 0, so pictures is replaced on each call and doesn't keep the
    // previous skill's names.
    pictures = battle_hud::SkillPicturesOf(skillId);
    battle_hud::ShowSkillPictures(pictures, texture_Skill.get(), texture_Frame.get(), texutre_TypeIcon.get());
    if (GameObject* mark = obj_Imprinting.get()) mark->SetActive(false);
}

void CardControl::SetupPlay(int32_t number, int32_t count, bool, Direction direction) {
    const std::string clip = "Test_" + std::to_string(number);
    Debug::Log("SetupPlay => " + clip, DLogType::Log);
    // Recorded before the clip is looked up, so AnimEndType sees these values even when no clip
    // starts.
    CarCount = count;
    AnimNum = number;
    Dir = direction;
    engine::Animation* anim = tAnimTests.get();
    if (!anim) return;
    engine::AnimationState* state = (*anim)[clip];
    if (!state) return;
    // The absolute value drops the sign left by an earlier play: a speed of -1.5 becomes 1.5 for
    // Forward and stays -1.5 for Reverse.
    state->speed = std::fabs(state->speed) * static_cast<float>(static_cast<int32_t>(direction));
    Debug::Log(std::to_string(state->length()) + " " + std::to_string(static_cast<int32_t>(direction)) + " " + clip,
               DLogType::Log);
    isAniPlay = true;
    anim->Play(clip);
    // A reversed clip has to start from its end; from time 0 it would pass its stopping point
    // almost at once.
    if (direction == Direction::Reverse) state->time = state->length();
    if (direction == Direction::Forward) state->time = 0;
}

void CardControl::AnimEndType(int32_t number) {
    Debug::Log("!!!!!" + std::to_string(number), DLogType::Log);
    // Clip 1 of a pair leads on to clip 3. The test reads the recorded AnimNum, not the argument,
    // and SetupPlay sets AnimNum to 3, so the chain doesn't repeat.
    if (AnimNum == 1 && CarCount == 2) SetupPlay(3, 2, false, Direction::Forward);
}

void CardControl::LateUpdate() {
    engine::Animation* anim = tAnimTests.get();
    if (engine::Time::unscaledDeltaTime() == 0 || !isAniPlay || !anim || !anim->isPlaying()) return;
    engine::AnimationState* state = (*anim)[anim->currentClip()];
    if (!state) return;
    const float end = isHalf ? state->length() / 2 : state->length();
    const bool forward = state->speed >= 0;
    // For a clip of length 2 with isHalf, both directions stop around 1: forward at 1 or more,
    // reverse below 1. Without isHalf, forward stops at 2 and reverse below 0.
    const bool done = forward ? state->time >= end : (isHalf ? state->time < end : state->time < 0);
    if (done) {
        anim->Stop();
        isAniPlay = false;
    }
}

}  // namespace BattleClient
