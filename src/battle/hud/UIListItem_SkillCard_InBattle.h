// The card widgets of the battle HUD: one card of the player's hand (its face, lock and
// highlight looks, drawing depths and named clips) and one face-down card of the enemy's hand
// (turned to show its face, with the enemy's versions of the clips).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/hud/HudSkillFace.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

class qoPlaySound;

namespace BattleCommon {
class CardSkillInfo;
class SkillCommonData;
}  // namespace BattleCommon

namespace BattleClient {

using CardAniType = UIBattleCardSlot::CardAniType;
using CardPosType = UIBattleCardSlot::PosType;
using CardDirection = UIBattleCardSlot::Direction;

// The name of a card direction for the log.
const char* DirectionName(CardDirection direction);
// Plays the named clip of the player in the direction: speed |speed| × direction, a reverse
// play from the clip's end, a toggle play from where it stands. False without such a clip.
bool PlayCardClip(engine::Animation& anim, const std::string& clip, CardDirection direction);

class UIListItem_SkillCard_InBattle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animation> tAnim;
    engine::Ref<engine::GameObject> Group;
    engine::Ref<engine::ui::UITexture> Skill_Icon;
    engine::Ref<engine::ui::UILabel> SkillName;
    engine::Ref<engine::ui::UILabel> LabelAPPoint;
    engine::Ref<engine::GameObject> tr_CardEffect;
    engine::Ref<engine::GameObject> CardSelectEffect;
    engine::Ref<engine::GameObject> CardVisibleEffect;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::ui::UIPanel> pPanel, pNoScrollViewPanel, Depth_HighPanel;
    engine::Ref<engine::ui::UIWidget> LockDepth;
    engine::Ref<engine::ui::UITexture> TypeIcon, SymbolIcon;
    // The names of the face's pictures.
    battle_hud::SkillPictures pictures;
    engine::Ref<engine::GameObject> obj_Imprinting;
    engine::Ref<engine::ui::UILabel> label_Level;
    engine::Ref<qoPlaySound> tSound;
    CardAniType eAnimNum = CardAniType::None;
    CardPosType pType = CardPosType::None;
    CardDirection Dir = CardDirection::Forward;
    engine::Ref<engine::BoxCollider> Collider;
    engine::Ref<engine::GameObject> SkillFront, SkillBack;
    bool isAniPlay = false;
    int32_t CardTotalCnt = 0;
    engine::Vector3 vScale{1.3f, 1.3f, 1.3f};
    engine::Vector3 vEffectScale{0.75f, 0.75f, 0.75f};

    // Makes a card under parent (the template "listitem/ListItem_SkillCard_InBattle").
    static UIListItem_SkillCard_InBattle* Build(engine::GameObject& parent);

    // The face: name, cost and level of the card's skill.
    void SetFace(const BattleCommon::SkillCommonData& skill);
    void SetDepth(int32_t depth);
    void SetCardLock(bool locked);
    void SetCardEffect(bool on);
    void SetFrontBack();
    void SetDragRot();
    static std::string GetAniTypeToString(CardAniType type);
    void StopAni();
    void SetupPlay(CardAniType type, int32_t handSize, CardDirection direction);
    void SetScale(bool on);
    void AnimEndEvent();
    void GetPlaySound();

    void Awake() override;
    void OnDisable() override;
};

class UIListItem_Skill_Back : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animation> tAnim;
    engine::Ref<engine::ui::UIPanel> pPanel;
    CardAniType eAnimNum = CardAniType::None;
    CardPosType pType = CardPosType::None;
    bool isAniPlay = false;
    CardDirection Dir = CardDirection::Forward;
    engine::Ref<UIListItem_SkillCard_InBattle> frontCard;
    std::shared_ptr<BattleCommon::CardSkillInfo> equipSkill;
    int32_t OriginID = 0;
    engine::Ref<engine::GameObject> backCard;
    engine::Ref<qoPlaySound> tSound;

    static UIListItem_Skill_Back* Build(engine::GameObject& parent);

    void OpenFront(const BattleCommon::CardSkillInfo* card);
    void SetDepth(int32_t depth);
    void SetDragRot();
    static std::string GetAniTypeToString(CardAniType type);
    void SetupPlay(CardAniType type, CardDirection direction);
    void EnemyAnimEndEvent();
    void GetPlaySound();

    void Awake() override;
};

}  // namespace BattleClient
