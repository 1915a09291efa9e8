// The card-skill cut-in: a banner with the played card (name, description, rarity frame) sliding
// in on the left for the player's cards and on the right for the opponent's; one at a time.
#pragma once

#include <cstdint>
#include <string>

#include "battle/hud/BattlePanel.h"
#include "battle/rules/BattleEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Routine.h"

namespace BattleCommon {
class SkillCommonData;
}
namespace engine::ui {
class UILabel;
class UITexture;
}

// One cut-in: the card it shows. It slides in; 1.5 s after the slide ends its description
// hides and CFunc::ScreenState.isCutSceneActive clears.
class Item_CutScene : public engine::MonoBehaviour {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kDescHoldSeconds = 1.5f;

    engine::ui::UILabel* label_Name = nullptr;
    engine::ui::UILabel* label_Desc = nullptr;
    engine::ui::UILabel* Label_Skill_ActingPoint = nullptr;  // the card's action-point cost
    engine::GameObject* Desc = nullptr;                      // the description group
    engine::GameObject* obj_Imprinting = nullptr;
    // The card's pictures: the skill's icon, frame and type mark, its user's symbol.
    engine::ui::UITexture* Icon_Skill = nullptr;
    engine::ui::UITexture* Skill_Frame = nullptr;
    engine::ui::UITexture* Img_TypeIcon = nullptr;
    engine::ui::UITexture* Img_SymbolIcon = nullptr;
    engine::ui::UITexture* Img_CutScene = nullptr;
    engine::ui::UITexture* tex_Imprinting = nullptr;
    engine::GameObject* r = nullptr;  // the rarity frames ("Rarity_" + grade)
    EUtil::Rarity rarity = EUtil::Rarity::None;
    int32_t skillID = 0;

    void SetUserSkill_CutScene(const BattleCommon::SkillCommonData& skill, bool descOn);
    // The slide's end.
    void OnTweenFinished();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine TweenFinished();
};

class UIBattleCutScene : public BattlePanel<UIBattleCutScene> {
public:
    static constexpr BattlePanelTemplate Template{"battle", "UIBattleCutScene", BattlePanelParent::UIChild};
    static constexpr std::string_view kMyTemplate = "battle/Item_CutScene_MyTeam_Skill";
    static constexpr std::string_view kEnemyTemplate = "battle/Item_CutScene_Enemy_Skill";

    engine::GameObject* L = nullptr;
    engine::GameObject* R = nullptr;
    // The rarity frame each side's cut-in template carries (set before a copy is made).
    EUtil::Rarity myTeamRarity = EUtil::Rarity::None;
    EUtil::Rarity enemyRarity = EUtil::Rarity::None;
    engine::Ref<Item_CutScene> cutScene;

    // true makes the panel and Init; false destroys it.
    static void SetActive(bool bActive);
    void Init() {}
    void UserSkill_Start(const BattleCommon::SkillCommonData& skill, BattleCommon::TeamIndex team, bool descOn);
    void DestroyChild();

    // Whether the opponent of this mode is a player (its cards keep their own rarity) rather
    // than the AI (the rarity of the AI's skill set).
    static bool OpponentIsPlayer(GameMode mode);
};
