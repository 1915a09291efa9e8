// The board's input controller: turns touches and drags on units, blocks, skill cards and the
// background into the battle client's requests (select, move, attack, move-end, unit skill,
// card skill), shows the rules' select replies as block highlights and keeps the input state.
// One per battle; every call runs on the main thread inside the toolkit's touch handling.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/DotNetDictionary.h"
#include "battle/board/BoardModels.h"
#include "battle/rules/BattleEnums.h"

namespace BattleCommon {
class BlockAbStateInfo;
class AbStateGroupCommonData;
class Action_UIShowTarget;
class BattleInfo;
class ShowUnitSkillTargetInfo;
struct GroupTargetInfo;
class BattleUnitInfo;
class CardSkillInfo;
class SkillCommonData;
}  // namespace BattleCommon

namespace BattleClient::Board {

class BattleUIController {
public:
    BattleUIController(GameLogic_Client& client, BattleUIComponentController& registry);

    using UiInputState = BattleCommon::UiInputState;
    using ShowBlockType = BattleCommon::ShowBlockType;

    // ---- state ----
    UiInputState uiInputState() const { return _uiInputState; }
    void set_uiInputState(UiInputState s) { _uiInputState = s; }
    base::DotNetDictionary<int32_t, ShowBlockType> Blocks;
    base::DotNetDictionary<int32_t, int32_t> MoveToAttackBlock;
    base::DotNetDictionary<int32_t, std::vector<int32_t>> AttackToMoveBlock;
    // Attack lines shown: (attacker, move block, attack block, counter).
    struct AttackLine {
        int32_t attacker = 0, moveBlock = 0, attackBlock = 0;
        bool counter = false;
        bool shown = false;
    };
    std::vector<AttackLine> attackDrawLine;
    // Units and cards are held by origin id (0: none): the state copies replace their records
    // as changes arrive, so a held pointer could outlive its record.
    int32_t enemyShowUnit = 0;
    int32_t draggingUnit = 0;
    int32_t activeUnit = 0;
    int32_t draggingSkill = 0;
    int32_t activeCardSkill = 0;
    int32_t latestOnDragCheckBlock = 0;
    int32_t afterMoveWaitBlock = 0;
    int32_t orderWaitUnit = 0;
    int32_t unitSkillActiveUnit = 0;
    int32_t orderWaitCard = 0;
    int32_t latestOnDragBlock = 0;
    int32_t latestDragOnUnit = 0;
    BattleCommon::TeamIndex downUiTurn = BattleCommon::TeamIndex::NoUse;
    // The saved drag option ("ShowSlideToggle"); off: units and cards are only tapped.
    bool ingameSlide = true;
    // The attack-line switch of the game constants (on).
    bool drawAttackLine = true;

    // ---- gates ----
    bool IsActiveUI() const;
    bool IsActiveUIEnemyTurn() const;
    // A real-time duel resumed after a reconnection still has select replies to play: input
    // waits for them.
    bool IsUpdatingUI() const;
    bool IsEnemyShow() const { return enemyShowUnit != 0; }
    bool IsSendSelectStatus() const;
    ShowBlockType GetShowBlockType(int32_t blockID) const;

    // ---- touches (units, blocks, background) ----
    void OnDownUnit(Model_Unit* unit);
    // The block's trap of the player's side in the immediate state (null when none); a pressed
    // unit's block is looked at, nothing is shown.
    const BattleCommon::BlockAbStateInfo* BlockInfoUIActive(int32_t blockID, bool showTrapInfo, bool positionDown);
    void OnUpUnit(Model_Unit* unit);
    void OnDownBlock(Model_Block* block);
    void OnUpBlock(Model_Block* block);
    void OnDragStartUnit(Model_Unit* unit);
    void OnDragOnBlock(Model_Block* block);
    void OnDragOnUnit(Model_Unit* unit);
    void OnDragUpOutSide();
    void OnClickOut();

    // ---- selection and highlights ----
    void ActiveUnit(Model_Unit* unit);
    // Whether some unit is selected (whichever the model).
    bool IsActiveUnit(Model_Unit*) const { return activeUnit != 0; }
    void ShowEnemyUnitMoveBlock(Model_Unit* unit);
    void SetUIBlocks(const BattleCommon::Action_UIShowTarget& reply);
    void ResetEnemyBlocks();
    void SetBlkinkingBlocks(bool on, const std::vector<UNIT_ACTION>& slots);
    void SetBlkinkingTargetBlocks(const std::vector<Model_Block*>& marked, bool on,
                                  const std::vector<UNIT_ACTION>& slots);
    bool IsCounterCheck(int32_t targetBlockID, int32_t moveBlockID) const;
    void DrawAttackLine(size_t index, int32_t attackerID, int32_t moveBlockID, int32_t attackBlockID, bool isReverse);
    void ResetAttackLine();

    // ---- resets ----
    void ResetBattleUI(bool bChangeState, bool bChangePickUnit, bool bSkillUnit, bool bActiveObj);
    void ResetAll() { ResetBattleUI(true, true, true, true); }
    void ResetBattleSkillUnitUI() { ResetAll(); }
    void ResetBlocks();
    void ResetBlocks(UNIT_ACTION slot);
    void ResetLatestOnDragBlock(bool moveOff, bool attackOff, bool skillOff);
    void ResetLatestOnDragCheckBlock(bool moveOff, bool attackOff, bool skillOff);
    void ResetAfterMoveWaitBlock();
    void ResetLatesetOnDragUnit();
    void ResetBlockColor();
    void ResetUnitColor();
    void ResetBattleInfoUi();

    // ---- refusal ----
    bool CheckInactiveState(BattleCommon::BattleUnitInfo* unit, const BattleCommon::SkillCommonData* skill);
    // The refusal's text key; empty: the unit (or card) may act.
    std::string GetInactiveState(BattleCommon::BattleUnitInfo* unit, const BattleCommon::SkillCommonData* skill,
                                 bool& isNotClick) const;

    // ---- skill cards and unit skills ----
    void ActiveSkillCard(BattleCommon::CardSkillInfo* card, bool drag);
    void OnDownSkillCard(BattleCommon::CardSkillInfo* card, bool isMySkill);
    void OnUpSkillCard(BattleCommon::CardSkillInfo* card);
    void OnDragStartSkillCard(BattleCommon::CardSkillInfo* card);
    bool skillActiveUnitCheckDisable();
    void SetActiveUnitSkillActive(Model_Unit* unit, bool bActive);
    // Highlights the targets of a unit skill used from the block by the team.
    void SkillTargetShow(const BattleCommon::AbStateGroupCommonData& group, int32_t blockID,
                         BattleCommon::TeamIndex team, BattleCommon::BattleInfo& state, bool isReverse);
    // The targets of the group (recursively through chained groups), appended to out.
    static void SkillTargetInfo(const BattleCommon::AbStateGroupCommonData& group, int32_t blockID,
                                BattleCommon::TeamIndex team, BattleCommon::BattleInfo& state, bool isReverse,
                                std::vector<BattleCommon::ShowUnitSkillTargetInfo>& out);
    // One level of target groups. Each group's ab-state row and table row are both the ones at
    // the group's own index.
    static void SkillShowInfo_Normal(const BattleCommon::AbStateGroupCommonData& group,
                                     const std::vector<BattleCommon::GroupTargetInfo>& groups, int32_t blockID,
                                     BattleCommon::BattleInfo& state,
                                     std::vector<BattleCommon::ShowUnitSkillTargetInfo>& out);

    // The attack line of the AI ("attacker>target").
    void DrawAiAttackLine(int32_t attackerID, int32_t targetID);

    GameLogic_Client* Client() const { return &client_; }
    // The battle this controller was made for is still the running one (a board may outlive
    // its battle: touches then do nothing).
    bool Live() const;

    // How many requests this controller sent (move, attack, move-end, unit skill, card).
    int32_t RequestCount = 0;

private:
    void Vibrate();
    int32_t BlockOf(const BattleCommon::BattleUnitInfo* unit) const;
    int32_t BlockOfC(int32_t originID) const;
    bool Alive(const BattleCommon::BattleUnitInfo* unit) const;
    bool IsMine(const BattleCommon::BattleUnitInfo* unit) const;
    Model_Unit* ModelOf(const BattleCommon::BattleUnitInfo* unit) const;
    void SendMove(int32_t unit, int32_t block);
    void SendAttack(int32_t attacker, int32_t target, int32_t moveBlock);
    void SendMoveEnd(int32_t unit);
    void SendUnitSkill(int32_t unit);
    void SendCardSkill(int32_t card, int32_t block);

    GameLogic_Client& client_;
    BattleUIComponentController& registry_;
    UiInputState _uiInputState = UiInputState::InputWait;
};

}  // namespace BattleClient::Board
