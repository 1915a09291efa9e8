// A card face in the skill information panel.
#pragma once

#include <cstdint>
#include <string>

#include "battle/hud/HudSkillFace.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace BattleCommon {
class SkillCommonData;
}

namespace BattleClient {

class Item_SkillCard : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_SkillName;
    engine::Ref<engine::ui::UILabel> label_SkillAP;
    engine::Ref<engine::ui::UITexture> texture_Frame, texutre_TypeIcon, texture_SymbolIcon, texture_Skill;
    engine::Ref<engine::GameObject> obj_Imprinting;
    engine::Ref<engine::ui::UITexture> tex_Imprinting;
    // The names of the face's pictures.
    battle_hud::SkillPictures pictures;
    // Whether the face was filled for the battle (in-game) look.
    bool InGame = false;

    static Item_SkillCard* Build(engine::GameObject& parent);
    void InitSetting(const BattleCommon::SkillCommonData& skill, bool inGame);
    // The face of a spell by its table id, name key and cost (the real-time hand's cards).
    void InitSetting(int32_t skillId, const std::string& nameId, int32_t skillAP, bool inGame);
};

// A test component of the card clips: plays "Test_<n>" and stops it at its end (or half-way).
class CardControl : public engine::MonoBehaviour {
public:
    enum class Direction : int32_t { Reverse = -1, Toggle = 0, Forward = 1 };

    bool isAniPlay = false;
    int32_t CarCount = 0;
    int32_t AnimNum = 0;
    engine::Ref<engine::Animation> tAnimTests;
    Direction Dir = Direction::Forward;
    bool isHalf = false;

    void SetupPlay(int32_t number, int32_t count, bool half, Direction direction);
    void AnimEndType(int32_t number);
    void LateUpdate() override;
};

}  // namespace BattleClient
