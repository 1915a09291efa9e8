// The opponent's panel of the turn battle: nickname, arena points in the arenas, the fair-arena
// channel icon, the first-attack mark, the opponent's connection state, the opponent's hand as
// card backs (fronts in replays) that fly in and close up as the hand changes, and the
// opponent's emoticons. The nickname and emoticon texts come from another player and are shown
// as plain text: their mark-up is never read.
#pragma once

#include "engine/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/BattleEmoticonController.h"
#include "battle/hud/BattlePanel.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "enums/BattleClientEnums.h"
#include "data/EmoticonDataBase.h"
#include "engine/Routine.h"

namespace engine::ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine::ui

// The opponent's connection state as the status push names it.
using MultiPlayPlayerStatus = EUtil::MultiPlayPlayerStatus;
using BattleEmoticonState = BattleClient::BattleEmoticonState;

// The touch on one of the opponent's cards: a press shows its skill information, a release
// passes on to the input controller while it takes input, else resets the battle input.
class UIEnemySkillClick : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    void OnPress(bool pressed) override;
};

class UIBattleEnemyLeader : public BattlePanel<UIBattleEnemyLeader> {
public:
    static constexpr BattlePanelTemplate Template{"ui", "UIBattleEnemyLeader", BattlePanelParent::UIChild};
    using PosType = UIBattleCardSlot::PosType;
    using Direction = UIBattleCardSlot::Direction;
    using CardAniType = UIBattleCardSlot::CardAniType;

    engine::Ref<engine::ui::UILabel> Label_EnemyLev;
    engine::Ref<engine::ui::UILabel> Label_EnemyName;
    engine::Ref<engine::ui::UILabel> Label_EnemyAP;
    engine::Ref<engine::ui::UILabel> Label_EnemyRP;
    engine::Ref<engine::ui::UILabel> Label_EnemyHP;
    engine::Ref<engine::GameObject> Trophy;
    engine::Ref<engine::ui::UILabel> Label_Trophy;
    engine::Ref<engine::GameObject> Obj_FirstAttackMark;
    std::string _aniName = "idle";
    // The leader's skeletal model.
    engine::Ref<engine::GameObject> loadMesh;
    engine::Vector3 vInitPos{10000, -1000, 0};
    std::vector<engine::Ref<UIBattleCardSlot>> EnemyCardSlots;
    engine::Ref<engine::GameObject> CardPoint;
    engine::Ref<engine::ui::UISprite> spr_Wifi;
    // Sprite names: 0 a connected opponent, 1 one who has only joined, paused or left.
    std::vector<std::string> statusTextures{"icon_wifi_on", "icon_wifi_off"};
    engine::Ref<engine::GameObject> obj_Emoticon;
    engine::Ref<engine::GameObject> btn_EmoticonSpeak;
    engine::Ref<engine::GameObject> btn_EmoticonBlock;
    engine::Ref<engine::GameObject> obj_EmoticonText;
    engine::Ref<engine::ui::UILabel> label_EmoticonText;
    engine::Ref<engine::GameObject> obj_EmoticonImage;
    engine::Ref<engine::GameObject> obj_EmoticonImageSpine;
    std::string emoticonAnimation;
    engine::Ref<engine::GameObject> obj_ChannelIcon;
    engine::Ref<engine::ui::UITexture> tex_ChannelIcon;
    engine::Coroutine emoticonProc;
    // The opponent's cards shown, by origin id.
    std::map<int32_t, engine::Ref<UIBattleCardSlot>> Cards;

    void Initialize();
    // Plays the animation on the leader's model; when it ends (and it is not "idle") the model
    // goes back to "idle". An animation the model lacks does not play.
    void SetChSpineAni(const std::string& animation);
    void OnAnimationEnd(const std::string& finished);
    void ResetAllEnemySkillCard();
    void UpdateAP(int32_t value);
    void UpdateHP(int64_t value);
    void UpdateRP(int32_t value);
    int32_t TotalEnemyCardCount() const;
    UIBattleCardSlot* GetNonePosTypeObj() const;
    UIBattleCardSlot* GetPosTypeEnemySkillCard(PosType place) const;
    UIBattleCardSlot* FlyEnemyCard(int32_t count);
    void SetEnemyAnimEndEvet();
    void ResetEnemySkillCard(UIBattleCardSlot* slot);
    // The leftmost card leaves (Center of one, LeftHalf of two, Left of three).
    void ResetEnemySkillCard();
    // The count-driven hand: as many cards as entries above 0, one flying in or the leftmost
    // leaving when the count differs.
    void SkillEnemyCard(const std::vector<int32_t>& cards);
    void SetSkill(const std::vector<BattleCommon::CardSkillInfo*>& cards);
    engine::Routine SetSkillProc(std::vector<std::shared_ptr<BattleCommon::CardSkillInfo>> cards);
    // The hand routine SetSkill started last is still running.
    bool Dealing() const { return !dealing_.done(); }
    engine::Routine AddSkillCard(std::shared_ptr<BattleCommon::CardSkillInfo> card);
    engine::Routine AddSkillCard(int32_t originId);
    // A real-time skill's front flies in; the panel keeps no origin entry for it.
    engine::Routine AddSkillCard(std::shared_ptr<FreeBattle::RTSkill> skill);
    engine::Routine RemoveEnemySkillCard(int32_t originId);
    // The first card showing that real-time skill leaves; the remove wait follows either way.
    engine::Routine RemoveEnemySkillCardRT(int32_t skillId);
    void SetFirstAttack(bool on);
    void SetMultiPlayerState(MultiPlayPlayerStatus status);
    void SetEnemyEmoticonState();
    void SetEmoticonBtnState(BattleEmoticonState state);
    // The speak button blocks the opponent's emoticons, the block button allows them again.
    void OnClick_EnemyEmoticonSpeak();
    void OnClick_EnemyEmoticonBlock();
    void ShowEnemyEmoticon(BattleEmoticonShowType showType, int32_t seq);
    engine::Routine ShowEnemyEmoticonProc(BattleEmoticonShowType showType, int32_t seq);
    void ClearEmoticon();

protected:
    void OnPanelEnable() override { Initialize(); }

private:
    void SwitchEnemyEmoticons(BattleEmoticonState state, const char* toastKey);

private:
    engine::Coroutine dealing_;
    void Park(UIBattleCardSlot* slot) const;
    void Move(PosType from, PosType to, CardAniType clip, Direction dir);
};
