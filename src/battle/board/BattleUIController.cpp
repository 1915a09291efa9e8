/*
 * Turns touches on units, blocks and skill cards into battle commands, and the replies to
 * selections into marked blocks. _uiInputState steers it: InputWait takes a new selection,
 * OrderWait holds a selected unit, a card or a unit that has moved, and Inputting is a drag. A
 * selection calls SetUIShow on the client; SetUIBlocks stores the reply in Blocks, and the release
 * handlers look the touched block up there to choose between move, attack and skill. The resets
 * clear these shared fields, so handlers copy an id they still need before calling one.
 */
#include "battle/board/BattleUIController.h"
#include "data/qoLocalization.h"

#include <algorithm>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameData.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "battle/rules/SkillTargeting.h"
#include "diagnostics/Debug.h"
#include "state/TutorialState.h"
#include "ui/framework/UI.h"

namespace BattleClient::Board {

using namespace BattleCommon;

BattleUIController::BattleUIController(GameLogic_Client& client, BattleUIComponentController& registry)
    : client_(client), registry_(registry) {}

// ---- helpers ----

namespace {
// The reply's map in its own order.
template <class K, class V>
void CopyInto(base::DotNetDictionary<K, V>& to, const base::DotNetDictionary<K, V>& from) {
    // The old entries must go first. The order of the source is kept because SetUIBlocks numbers
    // the attack lines in the order of Blocks.
    to.Clear();
    for (const auto& [k, v] : from) to.Add(k, v);
}
}  // namespace

void BattleUIController::Vibrate() { client_.Presenter().Hud("IngameVibrate", "true"); }

// Block 0 stands for no block: it is the answer for a null unit and for one without CurrentInfo,
// and callers test for greater than 0.
int32_t BattleUIController::BlockOf(const BattleUnitInfo* unit) const {
    return unit && unit->CurrentInfo ? unit->CurrentInfo->Pos() : 0;
}

int32_t BattleUIController::BlockOfC(int32_t originID) const {
    BattleUnitInfo* u = client_.GetUnitInfoC(originID);
    return u && u->CurrentInfo ? u->CurrentInfo->Pos() : 0;
}

// A unit without CurrentInfo counts as alive; only a null unit or one with 0 HP or less does not.
bool BattleUIController::Alive(const BattleUnitInfo* unit) const {
    return unit && (!unit->CurrentInfo || unit->CurrentInfo->Stat().HP() > 0);
}

// A unit without CurrentInfo belongs to nobody here, so it is treated like an opponent's.
bool BattleUIController::IsMine(const BattleUnitInfo* unit) const {
    return unit && unit->CurrentInfo && unit->CurrentInfo->TeamIndex == client_.MyTeamIndex();
}

Model_Unit* BattleUIController::ModelOf(const BattleUnitInfo* unit) const {
    return unit ? registry_.GetUnit(unit->OriginID) : nullptr;
}

void BattleUIController::SendMove(int32_t unit, int32_t block) {
    // The count goes up before the client is called, in this and the other send methods, so it
    // counts requests made, whatever becomes of them.
    ++RequestCount;
    client_.SetMove(unit, block, MoveType::TargetMove, false);
}
void BattleUIController::SendAttack(int32_t attacker, int32_t target, int32_t moveBlock) {
    ++RequestCount;
    client_.SetAttack(attacker, target, moveBlock);
}
void BattleUIController::SendMoveEnd(int32_t unit) {
    ++RequestCount;
    client_.SetMoveEnd(unit);
}
void BattleUIController::SendUnitSkill(int32_t unit) {
    ++RequestCount;
    client_.SetUnitSkill(unit, false);
}
void BattleUIController::SendCardSkill(int32_t card, int32_t block) {
    ++RequestCount;
    client_.SetCardSkill(card, block);
}

// ---- gates ----

bool BattleUIController::Live() const {
    GameLogic_Total* t = GameLogic_Total::Current();
    // This controller is live only while its own client is the one of the current battle; after a
    // new battle has taken over, the comparison fails.
    return t && t->Client() == &client_;
}

bool BattleUIController::IsSendSelectStatus() const { return client_.UI().SendSelectStatus; }

bool BattleUIController::IsUpdatingUI() const {
    // Holds input back after a reconnect into a real-time PvP battle for as long as a ShowTarget
    // command is still queued. All the conditions must hold, so other modes are not delayed.
    const GameStartInfo* info = client_.Total().StartInfo().get();
    return info && GameLogic_Common::IsRealTimePvp(info->GameMode) && info->ReConnect() &&
           client_.ActionController().ContainsCommand(ActionType::ShowTarget);
}

bool BattleUIController::IsActiveUI() const {
    if (!client_.IsInputAccepted() || IsUpdatingUI()) return false;
    // downUiTurn is the team whose turn it was at the press, NoUse when none was noted. A press
    // made in the opponent's turn and released in the player's own is therefore still refused.
    return downUiTurn == TeamIndex::NoUse || downUiTurn == client_.MyTeamIndex();
}

bool BattleUIController::IsActiveUIEnemyTurn() const {
    // Unlike IsActiveUI this does not ask whose turn it is or when the press came; a queued turn
    // end, game end or tutorial command is what blocks it.
    if (client_.IsGameEnd() || IsSendSelectStatus() || IsUpdatingUI()) return false;
    auto& q = client_.ActionController();
    return !q.ContainsCommand(ActionType::TurnEnd) && !q.ContainsCommand(ActionType::SendGameEnd) &&
           !q.ContainsCommand(ActionType::Tutorial);
}

ShowBlockType BattleUIController::GetShowBlockType(int32_t blockID) const {
    // A block that is not listed reads as None, so callers can compare the result directly.
    const ShowBlockType* t = Blocks.Find(blockID);
    return t ? *t : ShowBlockType::None;
}

// ---- resets ----

void BattleUIController::ResetBattleUI(bool bChangeState, bool bChangePickUnit, bool bSkillUnit, bool bActiveObj) {
    // While SendSelectStatus is set the whole reset is skipped, so a caller cannot count on the
    // fields being cleared.
    if (IsSendSelectStatus()) return;
    enemyShowUnit = 0;
    // The marks go off first, because these helpers find their blocks through the very fields that
    // are set to 0 further down.
    ResetBlocks();
    ResetLatestOnDragBlock(true, true, true);
    ResetLatestOnDragCheckBlock(true, true, true);
    ResetAfterMoveWaitBlock();
    ResetBlockColor();
    ResetUnitColor();
    if (drawAttackLine) ResetAttackLine();
    // Must read unitSkillActiveUnit before it is cleared; the call itself sets it to 0. With
    // bSkillUnit false a ready unit skill survives the reset.
    if (bSkillUnit) SetActiveUnitSkillActive(registry_.GetUnit(unitSkillActiveUnit), false);
    if (bChangePickUnit) orderWaitUnit = 0;
    orderWaitCard = 0;
    draggingSkill = 0;
    if (draggingUnit != 0) {
        // Undoes what the drag start did to the model: it ran "go" and hid the icon.
        if (Model_Unit* m = registry_.GetUnit(draggingUnit)) {
            m->Animate("idle");
            m->iconShown = true;
        }
        draggingUnit = 0;
    }
    latestOnDragCheckBlock = 0;
    afterMoveWaitBlock = 0;
    if (bChangeState) _uiInputState = UiInputState::InputWait;
    ResetBattleInfoUi();
    registry_.SetUnitBackLight();
    Debug::Log("ResetBattleUI !!!!", DLogType::Log);
    client_.Presenter().Hud("UIBattleCardSkill.SkillEffectOnOff", "all off");
    client_.Presenter().Hud("UIBattleCardSkill.OnClickCardTestOff", "");
    client_.Presenter().Hud("UIBattleOption_Acting.SetUseActingPoint_Off", "");
    // Callers pass false to keep activeUnit, which lets OnUpUnit recognise a second tap on the
    // same unit and deselect it.
    if (bActiveObj) {
        activeUnit = 0;
        activeCardSkill = 0;
    }
}

void BattleUIController::ResetBlocks() {
    Blocks.Clear();
    for (auto& [id, b] : registry_.Blocks) b->SetBlinkingOffAll();
}

void BattleUIController::ResetBlocks(UNIT_ACTION slot) {
    // The ids are collected first, since removing entries while walking Blocks would disturb the
    // walk. The slot is then switched off on all registered blocks, listed or not.
    std::vector<int32_t> drop;
    for (const auto& [id, type] : Blocks)
        if (Model_Block::GetUNIT_ACTION(type) == slot) drop.push_back(id);
    for (int32_t id : drop) Blocks.Remove(id);
    for (auto& [id, b] : registry_.Blocks) b->SetBlinking(slot, false);
}

void BattleUIController::ResetLatestOnDragBlock(bool moveOff, bool attackOff, bool skillOff) {
    // The flags choose which marks go off, but the remembered block is forgotten in any case, and
    // so is the unit last dragged over.
    if (latestOnDragBlock > 0) {
        if (Model_Block* b = registry_.Getblock(latestOnDragBlock)) {
            if (moveOff) b->SetBlinking(UNIT_ACTION::MOVE_EXPECT, false);
            if (skillOff) b->SetBlinking(UNIT_ACTION::SKILL_TARGET_ON, false);
            if (attackOff) b->SetBlinking(UNIT_ACTION::ATTACK_COMPLETE, false);
        }
        latestOnDragBlock = 0;
    }
    latestDragOnUnit = 0;
}

void BattleUIController::ResetLatestOnDragCheckBlock(bool moveOff, bool attackOff, bool skillOff) {
    // This is the last move block a drag passed over, which a later attack uses as the place to
    // strike from. Clearing it means the attack starts from where the unit stands.
    if (latestOnDragCheckBlock < 1) return;
    if (Model_Block* b = registry_.Getblock(latestOnDragCheckBlock)) {
        if (moveOff) b->SetBlinking(UNIT_ACTION::MOVE_EXPECT, false);
        if (skillOff) b->SetBlinking(UNIT_ACTION::SKILL_TARGET_ON, false);
        if (attackOff) b->SetBlinking(UNIT_ACTION::ATTACK_COMPLETE, false);
    }
    latestOnDragCheckBlock = 0;
}

void BattleUIController::ResetAfterMoveWaitBlock() {
    // Only the mark goes off here; the field keeps its value until the caller clears it, as
    // ResetBattleUI does.
    if (afterMoveWaitBlock > 0)
        if (Model_Block* b = registry_.Getblock(afterMoveWaitBlock)) b->SetBlinking(UNIT_ACTION::MOVE_SELECT, false);
}

void BattleUIController::ResetLatesetOnDragUnit() {
    if (latestDragOnUnit < 1) return;
    // The marks are looked up through the block the unit stands on now, not one stored when the
    // drag reached it.
    if (Model_Block* b = registry_.Getblock(BlockOfC(latestDragOnUnit))) {
        b->SetBlinking(UNIT_ACTION::ATTACK_COMPLETE, false);
        b->SetBlinking(UNIT_ACTION::SKILL_TARGET_ON, false);
    }
    latestDragOnUnit = 0;
}

void BattleUIController::ResetEnemyBlocks() {
    // Drops just the entries of type EnemyMove, so the blocks of the player's own selection stay
    // in the list. As above, ids are collected before anything is removed.
    std::vector<int32_t> drop;
    for (const auto& [id, type] : Blocks)
        if (type == ShowBlockType::EnemyMove) drop.push_back(id);
    for (int32_t id : drop) {
        if (Model_Block* b = registry_.Getblock(id)) b->SetBlinkingOffAll();
        Blocks.Remove(id);
    }
}

void BattleUIController::ResetBlockColor() {
    for (auto& [id, m] : registry_.Units)
        if (BlockOfC(id) > 0) m->SetBlockColor(engine::Color::white());
}

void BattleUIController::ResetUnitColor() {
    for (auto& [id, m] : registry_.Units)
        if (Alive(client_.GetUnitInfo(id))) {
            m->SetColor(false);
            m->SetSkillTarget(false);
        }
}

void BattleUIController::ResetBattleInfoUi() {
    client_.Presenter().Hud("UIUnit_Info.SetActive", "false");
    client_.Presenter().Hud("UISkill_Info.SetActiveFalse", "");
    client_.Presenter().Hud("UIBlock_Info", "");
}

void BattleUIController::ResetAttackLine() {
    // The lines are only hidden; their slots stay in the list and DrawAttackLine fills them again.
    for (auto& line : attackDrawLine) line.shown = false;
}

void BattleUIController::SetBlkinkingBlocks(bool on, const std::vector<UNIT_ACTION>& slots) {
    if (slots.empty()) return;
    for (auto& [id, b] : registry_.Blocks)
        for (UNIT_ACTION s : slots) b->SetBlinking(s, on);
}

void BattleUIController::SetBlkinkingTargetBlocks(const std::vector<Model_Block*>& marked, bool on,
                                                  const std::vector<UNIT_ACTION>& slots) {
    if (slots.empty()) return;
    // All registered blocks are visited, so a block that is not in marked loses the given slots
    // even when on is true.
    for (auto& [id, b] : registry_.Blocks) {
        const bool isMarked = std::find(marked.begin(), marked.end(), b) != marked.end();
        for (UNIT_ACTION s : slots) {
            if (!isMarked) {
                b->SetBlinking(s, false);
                continue;
            }
            UNIT_ACTION shown = s;
            // An attack mark turns into a counter mark when the unit on the block can hit the move
            // block being considered. latestOnDragCheckBlock must therefore be set before this
            // call, as OnDragOnBlock does.
            if (s == UNIT_ACTION::ATTACK && IsCounterCheck(id, latestOnDragCheckBlock)) shown = UNIT_ACTION::REATTACK;
            b->SetBlinking(shown, on);
        }
    }
}

// Tells whether the target could strike back: it takes the unit on the target block and looks for
// the attacker's block in that unit's own reach. If the attacker would stand on 12 and the unit on
// 17 reaches 12, the answer is true. A missing block, unit or battle state gives false.
bool BattleUIController::IsCounterCheck(int32_t targetBlockID, int32_t moveBlockID) const {
    BattleBlockInfo* target = client_.GetBlockInfo(targetBlockID);
    if (!target || !target->OnUnit() || !client_.BattleInfoClient) return false;
    BattleUnitInfo* unit = client_.GetUnitInfoC(target->OnUnit()->OriginID);
    BattleBlockInfo* from = client_.GetBlockInfoC(targetBlockID);
    if (!unit || !from) return false;
    for (BattleBlockInfo* b : client_.BattleInfoClient->GetAttacPossiblekBlock(*unit, from, false, client_.MyTeamIndex()))
        if (b && b->ID == moveBlockID) return true;
    return false;
}

void BattleUIController::DrawAttackLine(size_t index, int32_t attackerID, int32_t moveBlockID, int32_t attackBlockID,
                                        bool isReverse) {
    BattleUnitInfo* attacker = client_.GetUnitInfo(attackerID);
    if (!attacker) return;
    // Both blocks are mirrored before anything is stored, so the counter check below works on the
    // mirrored pair.
    if (isReverse) {
        moveBlockID = client_.GetReversePosition(moveBlockID);
        attackBlockID = client_.GetReversePosition(attackBlockID);
    }
    // The list grows as far as needed: index 2 on an empty list makes three slots, the first two
    // still with their defaults. An existing slot is overwritten.
    if (attackDrawLine.size() <= index) attackDrawLine.resize(index + 1);
    AttackLine& line = attackDrawLine[index];
    line.attacker = attackerID;
    line.moveBlock = moveBlockID;
    line.attackBlock = attackBlockID;
    line.counter = IsCounterCheck(attackBlockID, moveBlockID);
    line.shown = true;
}

void BattleUIController::DrawAiAttackLine(int32_t attackerID, int32_t targetID) {
    BattleUnitInfo* target = client_.GetUnitInfo(targetID);
    BattleUnitInfo* attacker = client_.GetUnitInfo(attackerID);
    if (!target || !attacker) return;
    // Takes slot 0, so it replaces the first line drawn before. The line starts at the attacker's
    // present block, without a move.
    DrawAttackLine(0, attackerID, BlockOf(attacker), BlockOf(target), false);
}

// ---- select replies ----

void BattleUIController::SetUIBlocks(const Action_UIShowTarget& reply) {
    if (reply.Select && reply.Select->SelectTarget == SelectTargetType::Unit) {
        BattleUnitInfo* unit = client_.GetUnitInfo(reply.Select->SelectTargetID);
        // The reply for an opponent's unit is only a preview. Every block is stored as EnemyMove
        // whatever type it came with, so the release handlers cannot take one for a move or an
        // attack. The early return leaves the player's own selection fields alone.
        if (unit && !IsMine(unit)) {
            ResetEnemyBlocks();
            if (reply.Blocks)
                for (const auto& [id, type] : *reply.Blocks) {
                    if (Model_Block* b = registry_.Getblock(id)) b->SetBlinking(UNIT_ACTION::ENEMY_MOVE, true);
                    Blocks.Add(id, ShowBlockType::EnemyMove);
                }
            enemyShowUnit = unit->OriginID;
            return;
        }
    }
    ResetBlocks();
    // A reply without blocks means the selection has nothing to do, so it is dropped altogether.
    if (!reply.Blocks || reply.Blocks->Empty()) {
        Blocks.Clear();
        ResetAll();
        return;
    }
    CopyInto(Blocks, *reply.Blocks);
    // Read the two tables by their keys: MoveToAttackBlock is looked up by the attacked block and
    // gives the block to strike from, while AttackToMoveBlock is looked up by a standing block and
    // gives the blocks that can be attacked from it.
    if (reply.MoveToAttackBlock)
        CopyInto(MoveToAttackBlock, *reply.MoveToAttackBlock);
    else
        MoveToAttackBlock.Clear();
    if (reply.AttackToMoveBlock) CopyInto(AttackToMoveBlock, *reply.AttackToMoveBlock);
    const int32_t selected = reply.Select ? reply.Select->SelectTargetID : 0;
    size_t lineIndex = 0;
    for (const auto& [id, type] : Blocks) {
        Model_Block* b = registry_.Getblock(id);
        if (type == ShowBlockType::Attack) {
            // During a drag the targets are not marked yet; OnDragOnBlock marks those within reach
            // of the move block under the finger.
            if (_uiInputState == UiInputState::Inputting) continue;
            const int32_t* move = MoveToAttackBlock.Find(id);
            const bool counter = move && IsCounterCheck(id, *move);
            if (b) b->SetBlinking(counter ? ShowBlockType::ReAttack : ShowBlockType::Attack, true);
            // The index advances only when a line is drawn, so the lines fill slots 0, 1, 2
            // without gaps even when other blocks lie between the attacks.
            if (drawAttackLine && move) DrawAttackLine(lineIndex++, selected, *move, id, false);
            continue;
        }
        if (b) b->SetBlinking(type, true);
        // Marking a skill as ready also sets the state to OrderWait, which would break off a
        // running drag; hence the check for a dragged unit.
        if (type == ShowBlockType::UseUnitSkill && draggingUnit == 0)
            if (BattleBlockInfo* info = client_.GetBlockInfo(id); info && info->OnUnit())
                SetActiveUnitSkillActive(registry_.GetUnit(info->OnUnit()->OriginID), true);
    }
    if (reply.Select && reply.Select->SelectTarget == SelectTargetType::Unit && activeCardSkill == 0) {
        if (BattleUnitInfo* unit = client_.GetUnitInfo(selected); unit && unit->CurrentInfo) {
            // A selected unit with no move left changes to the stage after a move: orderWaitUnit
            // goes to 0 and afterMoveWaitBlock takes its block. OnUpUnit then reads a tap on it as
            // the end of its move or as its skill.
            if (unit->CurrentInfo->MoveCount() == 0) {
                orderWaitUnit = 0;
                afterMoveWaitBlock = unit->CurrentInfo->Pos();
            }
            if (Model_Block* b = registry_.Getblock(unit->CurrentInfo->Pos())) b->SetBlinking(ShowBlockType::Select, true);
        }
    }
}

// ---- selection ----

void BattleUIController::ActiveUnit(Model_Unit* unit) {
    if (!unit) return;
    // The fields are set before the client is asked, so a reply handled within SetUIShow already
    // finds the selection and may change it, as SetUIBlocks does for a unit without moves.
    activeUnit = unit->originID;
    _uiInputState = UiInputState::OrderWait;
    orderWaitUnit = unit->originID;
    if (unit->MyTeamC()) client_.Presenter().Hud("UISelectedChar.Initialize", std::to_string(unit->originID));
    client_.SetUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, unit->originID));
}

void BattleUIController::ShowEnemyUnitMoveBlock(Model_Unit* unit) {
    if (!unit) {
        Debug::LogError("[ShowEnemyUnitMoveBlock] unit is null");
        return;
    }
    // Neither the input state nor a selection field changes here; enemyShowUnit is set when the
    // reply reaches SetUIBlocks.
    client_.SetUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, unit->originID));
}

// ---- refusal ----

std::string BattleUIController::GetInactiveState(BattleUnitInfo* unit, const SkillCommonData* skill,
                                                 bool& isNotClick) const {
    // Gives two answers: the text key of a notice, empty for none, and isNotClick, which says
    // whether the touch is refused. They can differ, since one notice comes without a refusal.
    isNotClick = false;
    const int32_t ap = client_.ActionPoint();
    // Without a unit this is the check for a card: a cost of 3 with 2 action points is refused,
    // with 3 points it passes.
    if (!unit) {
        if (!skill || ap >= skill->SkillAP()) return {};
        isNotClick = true;
        return "Txt_Ingame_error_No_AP";
    }
    // Opponents' units are not refused, which lets a tap on one go on to show its move blocks.
    if (!IsMine(unit) || !unit->CurrentInfo) return {};
    const UnitCommonInfo& c = *unit->CurrentInfo;
    // Action points and the action count matter only while the unit's skill is not active. With an
    // active skill just the state that bars its use is checked, further down.
    if (!c.UnitSkillActive) {
        if (ap == 0) {
            isNotClick = true;
            return "Txt_Ingame_error_No_AP";
        }
        if (c.ActionCount() <= 0) {
            isNotClick = true;
            return "Txt_Ingame_error_Already_Use";
        }
        if (!c.IsCantMoveState()) return {};
        // A unit that cannot move but can still attack gets a notice and stays selectable; it is
        // refused when it can do neither.
        if (!c.IsCantAttackState()) return "Txt_Bondage_NoAction_Notice";
        isNotClick = true;
        return "Txt_Ingame_error_CC";
    }
    if (c.IsCantUnitSkillActiveAbstate()) {
        isNotClick = true;
        return "Txt_Ingame_error_CC";
    }
    return {};
}

bool BattleUIController::CheckInactiveState(BattleUnitInfo* unit, const SkillCommonData* skill) {
    bool isNotClick = false;
    const std::string key = GetInactiveState(unit, skill, isNotClick);
    if (key.empty() && !isNotClick) return false;
    client_.Presenter().Toast(qoLocalization::Get(key));
    // The toast appears for a plain notice as well, but only a refusal answers true and stops the
    // caller.
    return isNotClick;
}

// ---- touches ----

void BattleUIController::OnDownUnit(Model_Unit* model) {
    BattleUnitInfo* unit = model ? client_.GetUnitInfo(model->originID) : nullptr;
    if (!unit || !Alive(unit)) {
        Debug::Log("[OnDownUnit] unit is null Or already die unit", DLogType::Log);
        return;
    }
    if (IsSendSelectStatus()) return;
    if (model->balloonShown) registry_.AllUnitSayDisable();
    if (client_.BattleInfoDirect && client_.BattleInfoDirect->Data)
        downUiTurn = client_.BattleInfoDirect->Data->CurrentTeamIndex;
    if (_uiInputState == UiInputState::OrderWait) {
        // A press that may carry out an order is left to OnUpUnit. A reset at this point would
        // empty Blocks before the release could look the block up.
        if (afterMoveWaitBlock != 0 || Blocks.ContainsKey(BlockOfC(model->originID))) return;
        client_.Presenter().Hud("UIBattleCardSkill.SelectIndex", "-1");
        // The last argument keeps activeUnit, so releasing on the unit that was already selected
        // deselects it instead of selecting it again.
        ResetBattleUI(true, true, true, false);
    } else if (_uiInputState != UiInputState::InputWait || Tutorial::RunningTutorial::IsLockTutorial()) {
        return;
    }
    client_.Presenter().Hud("UIUnit_Info.SetActive", std::to_string(model->originID));
    if (unit->CurrentInfo) BlockInfoUIActive(unit->CurrentInfo->Pos(), true, false);
}

const BlockAbStateInfo* BattleUIController::BlockInfoUIActive(int32_t blockID, bool showTrapInfo, bool positionDown) {
    (void)showTrapInfo;
    (void)positionDown;
    // Draws nothing: it answers what GetTrap gives for the player's team, or null for an unknown
    // block. Both flags are without effect.
    BattleBlockInfo* block = client_.GetBlockInfo(blockID);
    return block ? block->GetTrap(client_.MyTeamIndex()) : nullptr;
}

void BattleUIController::OnUpUnit(Model_Unit* model) {
    BattleUnitInfo* t = model ? client_.GetUnitInfo(model->originID) : nullptr;
    if (!t || !Alive(t)) {
        Debug::Log("[OnUpUnit] unit is null Or already die unit", DLogType::Log);
        return;
    }
    if (!IsActiveUI()) {
        ResetAll();
        // The noted turn is dropped with the refused touch, so it cannot hold back the next one.
        downUiTurn = TeamIndex::NoUse;
        return;
    }
    // Cleared only now, because IsActiveUI has just read it.
    downUiTurn = TeamIndex::NoUse;
    const int32_t T = t->OriginID;
    // The opponent's preview leaves Blocks before the lookups below, so its entries cannot match
    // there.
    ResetEnemyBlocks();
    ResetBattleInfoUi();
    switch (_uiInputState) {
        case UiInputState::InputWait: {
            if (CheckInactiveState(t, nullptr)) {
                // An own unit that was refused still appears in the HUD's character panel, but
                // gets no blocks and no selection.
                if (IsMine(t)) client_.Presenter().Hud("UISelectedChar.Initialize", std::to_string(T));
                return;
            }
            // A second tap on the selected unit takes the selection back.
            if (activeUnit == T) {
                ResetAll();
                activeUnit = 0;
                return;
            }
            if (IsMine(t)) {
                ActiveUnit(model);
                client_.TestShowBestUnitCommand(*t);  // nothing unless the test switch is on
            } else {
                ShowEnemyUnitMoveBlock(model);
                activeUnit = 0;
            }
            return;
        }
        case UiInputState::Inputting: {
            if (draggingUnit == T) {
                Debug::Log("[OnUpUnit] DraggingUnit == unit", DLogType::Log);
                return;
            }
            if (draggingUnit != 0) {
                const int32_t D = draggingUnit;
                BattleUnitInfo* d = client_.GetUnitInfo(D);
                if (Model_Unit* m = registry_.GetUnit(D)) m->Animate("idle");
                const int32_t tBlock = BlockOf(t);
                if (const ShowBlockType* kind = Blocks.Find(tBlock)) {
                    if (*kind == ShowBlockType::Attack) {
                        const int32_t dBlock = BlockOf(d);
                        const std::vector<int32_t>* reach = AttackToMoveBlock.Find(dBlock);
                        // A drag that passed a move block attacks from there; otherwise the target
                        // must be within reach of where the unit stands, and 0 is sent for no
                        // move. A unit on 8 dragged over 12 to a target on 17 sends 12; dragged
                        // straight there it sends 0 if 17 is listed for 8. If neither holds, no
                        // attack is sent.
                        if (latestOnDragCheckBlock >= 1 && latestOnDragCheckBlock != dBlock) {
                            // Copied before the reset, so that the attack still carries the block
                            // to strike from.
                            const int32_t via = latestOnDragCheckBlock;
                            ResetAll();
                            SendAttack(D, T, via);
                            Vibrate();
                            ResetAll();
                        } else if (reach && std::find(reach->begin(), reach->end(), tBlock) != reach->end()) {
                            ResetAll();
                            SendAttack(D, T, 0);
                            Vibrate();
                            ResetAll();
                        } else {
                            ResetAll();
                            Vibrate();
                            ResetAll();
                        }
                    } else {
                        ResetAll();
                    }
                } else if (afterMoveWaitBlock > 0) {
                    // The unit has already moved, so only the drag ends. A full reset would also
                    // drop the stage in which its attack, skill or move end is chosen.
                    draggingUnit = 0;
                    _uiInputState = UiInputState::OrderWait;
                } else {
                    ResetAll();
                }
                return;
            }
            if (draggingSkill != 0) {
                const int32_t block = BlockOfC(T);
                if (GetShowBlockType(block) == ShowBlockType::UseCardSkill) {
                    Vibrate();
                    // The card id is copied and the drag field emptied before sending, so the drag
                    // is already over when the command goes out.
                    const int32_t card = draggingSkill;
                    draggingSkill = 0;
                    SendCardSkill(card, block);
                }
                ResetAll();
                return;
            }
            ResetAll();
            return;
        }
        case UiInputState::OrderWait: {
            const int32_t B = BlockOfC(T);
            // Three stages are tried in turn: a selected unit waiting for its order, then a
            // selected card, then a unit that has moved and may still act.
            if (orderWaitUnit >= 1) {
                const int32_t W = orderWaitUnit;
                BattleUnitInfo* w = client_.GetUnitInfo(W);
                if (const ShowBlockType* kind = Blocks.Find(B)) {
                    if (*kind == ShowBlockType::Move) {
                        Vibrate();
                        SendMove(W, B);
                    } else if (*kind == ShowBlockType::Attack) {
                        const int32_t* via = MoveToAttackBlock.Find(BlockOf(t));
                        // The strike block comes from the table of the last reply. If it is the
                        // block the unit stands on, 0 is sent: for a unit on 8, an entry of 12
                        // gives 12 and an entry of 8 gives 0.
                        const int32_t M = via && *via != BlockOf(w) ? *via : 0;
                        ResetAll();
                        SendAttack(W, T, M);
                        // A move block that is a portal carries the unit on to the other portal,
                        // out of its target's reach: it stays selected to pick again from there.
                        BattleUnitInfo* moved = client_.GetUnitInfo(W);
                        const int32_t now = BlockOf(moved);
                        BattleBlockInfo* viaBlock = M ? client_.GetBlockInfo(M) : nullptr;
                        BattleBlockInfo* nowBlock = now ? client_.GetBlockInfo(now) : nullptr;
                        // Sent over 12 but now standing on 30, with portals on both, the unit was
                        // carried on and is selected again. If it stands on 12 as ordered, or no
                        // move was part of the attack, nothing more is done.
                        if (M && M != now && viaBlock && nowBlock && viaBlock->HasPortal() && nowBlock->HasPortal()) {
                            Debug::Log("포탈이동", DLogType::Log);
                            ActiveUnit(registry_.GetUnit(W));
                        }
                        Vibrate();
                    } else if (*kind == ShowBlockType::UseUnitSkill) {
                        Vibrate();
                        SendUnitSkill(T);
                    }
                    return;
                }
                // The touched unit is on none of the offered blocks. Unless it is the one with a
                // ready skill, the selection ends and its details are shown instead.
                if (T != unitSkillActiveUnit) {
                    ResetBattleUI(true, true, true, false);
                    client_.Presenter().Hud("UIUnit_Info.SetActive", std::to_string(T));
                } else {
                    Vibrate();
                    SendUnitSkill(T);
                }
                return;
            }
            if (orderWaitCard >= 1) {
                if (GetShowBlockType(B) == ShowBlockType::UseCardSkill) {
                    Vibrate();
                    SendCardSkill(orderWaitCard, B);
                }
                OnDownUnit(model);
                ResetAll();
                return;
            }
            // From here on the waiting unit has moved; without one the tap has no meaning.
            if (afterMoveWaitBlock < 1) return;
            if (afterMoveWaitBlock != B) {
                if (GetShowBlockType(B) == ShowBlockType::Attack) {
                    BattleBlockInfo* wait = client_.GetBlockInfo(afterMoveWaitBlock);
                    // orderWaitUnit is below 1 at this stage, so the attacker is found through the
                    // block it waits on, and before the reset clears that field. It has moved
                    // already, so the attack goes out with move block 0.
                    const int32_t attacker = wait && wait->OnUnit() ? wait->OnUnit()->OriginID : 0;
                    ResetAll();
                    Vibrate();
                    if (attacker) SendAttack(attacker, T, 0);
                    return;
                }
                // Touching another own unit closes the moved one first: its move end is sent if it
                // can still act, and then the touched unit is selected.
                if (unitSkillActiveUnit != 0 && unitSkillActiveUnit != T && IsMine(t)) {
                    BattleUnitInfo* u = client_.GetUnitInfo(unitSkillActiveUnit);
                    if (u && u->CurrentInfo && u->CurrentInfo->EnableAction()) {
                        Vibrate();
                        SendMoveEnd(u->OriginID);
                    }
                    ResetAll();
                    ActiveUnit(model);
                }
                return;
            }
            // A tap on the moved unit itself ends its move, or uses its skill when that is ready.
            if (T != unitSkillActiveUnit) {
                ResetBattleUI(true, true, false, true);
                Vibrate();
                SendMoveEnd(T);
            } else {
                Vibrate();
                SendUnitSkill(unitSkillActiveUnit);
            }
            return;
        }
        default:
            return;
    }
}

void BattleUIController::OnDownBlock(Model_Block* block) {
    if (!block) {
        Debug::LogError("[OnDownBlock] block is null");
        return;
    }
    if (IsSendSelectStatus()) return;
    // Acts on presses that cancel something. A block in Blocks is left to OnUpBlock, which carries
    // out the order and needs the list intact.
    if (_uiInputState == UiInputState::OrderWait && !Blocks.ContainsKey(block->id)) {
        if (afterMoveWaitBlock >= 1) {
            // A moved unit with a ready skill has its move ended by a press elsewhere. Without a
            // ready skill such a press changes nothing and the unit goes on waiting.
            if (unitSkillActiveUnit != 0) {
                BattleUnitInfo* u = client_.GetUnitInfo(unitSkillActiveUnit);
                if (u && u->CurrentInfo && u->CurrentInfo->EnableAction()) {
                    Vibrate();
                    SendMoveEnd(u->OriginID);
                }
                ResetAll();
            }
        } else {
            client_.Presenter().Hud("UIBattleCardSkill.SelectIndex", "-1");
            ResetAll();
        }
    } else if (_uiInputState == UiInputState::InputWait) {
        block->OnClick_Block();
    }
}

void BattleUIController::OnUpBlock(Model_Block* block) {
    if (!block) {
        Debug::LogError("[OnUpBlock] block is null");
        return;
    }
    if (IsSendSelectStatus()) return;
    // The preview goes before the block type is looked up, so an opponent's move block cannot
    // count as a target.
    ResetEnemyBlocks();
    ResetBattleInfoUi();
    const int32_t id = block->id;
    if (_uiInputState == UiInputState::Inputting) {
        if (draggingUnit != 0) {
            const int32_t D = draggingUnit;
            // Compared with the move block the drag last passed, not with Blocks, so the unit
            // moves only to a block that was shown as its expected place.
            if (id == latestOnDragCheckBlock) {
                _uiInputState = UiInputState::OrderWait;
                Vibrate();
                SendMove(D, id);
            } else if (afterMoveWaitBlock > 0) {
                if (Model_Unit* m = registry_.GetUnit(D)) m->Animate("idle");
                // Lets go of a unit that has already moved without giving up its pending action,
                // as OnUpUnit and OnDragUpOutSide do.
                draggingUnit = 0;
                _uiInputState = UiInputState::OrderWait;
            } else {
                ResetAll();
            }
        } else if (draggingSkill != 0) {
            if (GetShowBlockType(id) == ShowBlockType::UseCardSkill) {
                Vibrate();
                const int32_t card = draggingSkill;
                draggingSkill = 0;
                SendCardSkill(card, id);
            }
            ResetAll();
        }
        return;
    }
    if (_uiInputState != UiInputState::OrderWait) return;
    if (orderWaitUnit >= 1) {
        if (GetShowBlockType(id) == ShowBlockType::Move) {
            Vibrate();
            SendMove(orderWaitUnit, id);
        } else {
            // Any other block cancels the order, and the same block is then passed to OnDownBlock
            // as a new press.
            ResetAll();
            OnDownBlock(block);
        }
        return;
    }
    if (orderWaitCard >= 1) {
        if (GetShowBlockType(id) == ShowBlockType::UseCardSkill) {
            Vibrate();
            SendCardSkill(orderWaitCard, id);
        }
        ResetAll();
        return;
    }
    if (afterMoveWaitBlock > 0) {
        // After a move only the unit's own block answers; a release anywhere else leaves it
        // waiting.
        if (id != afterMoveWaitBlock) return;
        BattleBlockInfo* info = client_.GetBlockInfo(id);
        BattleUnitInfo* on = info ? info->OnUnit() : nullptr;
        // With no skill ready, the touch ends the move of whoever stands here. With one ready, the
        // skill is sent only if its unit is the one on this block.
        if (unitSkillActiveUnit == 0) {
            if (on) SendMoveEnd(on->OriginID);
        } else if (on && on->OriginID == unitSkillActiveUnit) {
            SendUnitSkill(unitSkillActiveUnit);
        }
        return;
    }
    if (enemyShowUnit != 0) ResetAll();
}

void BattleUIController::OnDragStartUnit(Model_Unit* model) {
    BattleUnitInfo* unit = model ? client_.GetUnitInfo(model->originID) : nullptr;
    if (!unit || !Alive(unit)) {
        Debug::LogError("[OnDragUnit] unit is null Or already die unit");
        return;
    }
    if (!IsActiveUI() || client_.IsGameEnd()) {
        Debug::Log("InActiveUI", DLogType::Log);
        ResetAll();
        return;
    }
    Vibrate();
    client_.Presenter().Hud("UIUnit_Info.SetActive", "false");
    if (_uiInputState == UiInputState::OrderWait && afterMoveWaitBlock > 0 && orderWaitUnit > 0) {
        _uiInputState = UiInputState::Inputting;
        draggingUnit = unit->OriginID;
        return;
    }
    // The check may show a toast even when it lets the drag begin, for a unit that can attack but
    // not move.
    if (_uiInputState == UiInputState::InputWait && !CheckInactiveState(unit, nullptr)) {
        // The dragged unit's floating icon is drawn over the others'.
        if (!model->UnitCanvasPath.empty())
            if (::UI* ui = ::UI::Inst()) ui->UICanvasSort(model->UnitCanvasPath);
        // The reset has to come before the drag fields are set, or it would wipe out the drag that
        // is just starting.
        ResetAll();
        draggingUnit = unit->OriginID;
        _uiInputState = UiInputState::Inputting;
        // The starting block counts as visited, so OnDragOnBlock stays quiet until the finger
        // reaches another block.
        latestOnDragBlock = BlockOf(unit);
        model->Animate("go");
        model->iconShown = false;
        client_.Presenter().Hud("UISelectedChar.Initialize", std::to_string(unit->OriginID));
        client_.SetUIShow(std::make_shared<TargetInfo>(SelectTargetType::Unit, unit->OriginID));
    }
}

void BattleUIController::OnDragOnBlock(Model_Block* block) {
    if (!block) {
        Debug::LogError("[OnDragOnBlock] block is null");
        return;
    }
    if (_uiInputState != UiInputState::Inputting) {
        Debug::Log("[OnDragOnBlock] state is not input", DLogType::Log);
        return;
    }
    const int32_t id = block->id;
    // Reports for the block already under the finger are dropped, which keeps the vibration and
    // the marking to one per block entered.
    if (id == latestOnDragBlock) return;
    ResetLatesetOnDragUnit();
    latestOnDragBlock = id;
    const ShowBlockType kind = GetShowBlockType(id);
    if (draggingUnit != 0) {
        if (kind == ShowBlockType::Move) {
            ResetLatestOnDragBlock(true, true, true);
            ResetLatestOnDragCheckBlock(true, true, true);
            // Set before the targets are marked, because the counter check reads it, and kept as
            // the place from which an attack at the end of this drag is made.
            latestOnDragCheckBlock = id;
            // Targets of the previous move block are removed before those of this one go in.
            // Moving from 12, which reaches 17 and 18, to 13, which reaches only 18, leaves just
            // 18 marked.
            ResetBlocks(UNIT_ACTION::ATTACK);
            block->SetBlinking(UNIT_ACTION::MOVE_EXPECT, true);
            if (const std::vector<int32_t>* targets = AttackToMoveBlock.Find(id)) {
                std::vector<Model_Block*> marked;
                for (int32_t t : *targets) {
                    Blocks.Add(t, ShowBlockType::Attack);
                    if (Model_Block* b = registry_.Getblock(t)) marked.push_back(b);
                }
                SetBlkinkingTargetBlocks(marked, true, {UNIT_ACTION::ATTACK});
            }
            Vibrate();
        } else if (kind == ShowBlockType::Attack) {
            // Over a target the last move block stays remembered and marked, since a release here
            // attacks from it.
            ResetLatestOnDragBlock(false, true, true);
            Vibrate();
        } else {
            ResetBlocks(UNIT_ACTION::ATTACK_COMPLETE);
        }
    } else if (draggingSkill != 0) {
        ResetLatestOnDragBlock(true, true, true);
        if (kind == ShowBlockType::UseCardSkill) {
            BattleBlockInfo* info = client_.GetBlockInfo(id);
            // A card over an opponent's unit shows the attack mark; over an own unit or an empty
            // block it shows the mark for a skill target.
            const bool enemy = info && info->OnUnit() && !IsMine(info->OnUnit());
            block->SetBlinking(enemy ? UNIT_ACTION::ATTACK_COMPLETE : UNIT_ACTION::SKILL_TARGET_ON, true);
            Vibrate();
        }
    }
    // Stored once more because ResetLatestOnDragBlock sets it to 0 in several branches; without
    // this the same block would be handled again on the next report.
    latestOnDragBlock = id;
}

void BattleUIController::OnDragOnUnit(Model_Unit* model) {
    if (!model) {
        Debug::LogError("[ShowUnitCommandBlocks] unit is null");
        return;
    }
    if (!Alive(client_.GetUnitInfo(model->originID))) {
        Debug::Log("[OnDragOnUnit] unit is alreay die", DLogType::Log);
        return;
    }
    if (_uiInputState != UiInputState::Inputting) {
        Debug::Log("[OnDragOnUnit] state is not input", DLogType::Log);
        return;
    }
    if (model->originID == latestDragOnUnit) return;
    ResetLatesetOnDragUnit();
    // The mark is cleared on all blocks, so at most one target looks chosen even if the finger
    // jumped between units.
    for (auto& [id, b] : registry_.Blocks) b->SetBlinking(UNIT_ACTION::ATTACK_COMPLETE, false);
    latestDragOnUnit = model->originID;
    const int32_t block = BlockOfC(model->originID);
    if (draggingUnit != 0 && GetShowBlockType(block) == ShowBlockType::Attack) {
        Vibrate();
        if (Model_Block* b = registry_.Getblock(block)) b->SetBlinking(UNIT_ACTION::ATTACK_COMPLETE, true);
    }
}

void BattleUIController::OnDragUpOutSide() {
    // Lifting the finger off the board cancels everything, unless the unit has already moved; then
    // only the drag ends and its action stays open.
    if (afterMoveWaitBlock < 1) {
        ResetAll();
        return;
    }
    if (Model_Unit* m = registry_.GetUnit(draggingUnit)) m->Animate("idle");
    draggingUnit = 0;
    _uiInputState = UiInputState::OrderWait;
}

void BattleUIController::OnClickOut() {
    if (!IsActiveUI()) return;
    bool reset = false;
    if (_uiInputState == UiInputState::OrderWait) {
        // A tap outside cancels a waiting card, a moved unit without a ready skill, or the preview
        // of an opponent's unit. A unit that is selected but has not moved stays selected.
        const bool cardWaits = orderWaitUnit < 1 && orderWaitCard >= 1;
        const bool unitWaits = orderWaitUnit >= 1 && afterMoveWaitBlock >= 1 && unitSkillActiveUnit == 0;
        reset = cardWaits || unitWaits;
    } else if (_uiInputState == UiInputState::InputWait) {
        reset = enemyShowUnit != 0;
    }
    if (reset) ResetAll();
}

// ---- cards and unit skills ----

void BattleUIController::ActiveSkillCard(CardSkillInfo* card, bool drag) {
    if (!card) return;
    // The card is noted as active before the client is asked, so SetUIBlocks can tell a reply to
    // it from one for a unit.
    activeCardSkill = card->OriginID;
    orderWaitCard = card->OriginID;
    client_.Presenter().Hud("UISkill_Info.SetActiveFalse", "");
    Debug::Log("ActiveSkillCard drag :" + std::string(drag ? "True" : "False") + " | " +
                       std::to_string(card->OriginID), DLogType::Log);
    client_.Presenter().Hud("UIBattleCardSkill.SkillEffectOnOff", std::to_string(card->OriginID) + " on");
    client_.SetUIShow(std::make_shared<TargetInfo>(SelectTargetType::SkillCard, card->OriginID));
    client_.Presenter().Hud("UIBattleCardSkill.PlaySound", drag ? "DragSound" : "ActiveSound");
}

void BattleUIController::OnDownSkillCard(CardSkillInfo* card, bool isMySkill) {
    if (IsSendSelectStatus() || !card) return;
    if (client_.BattleInfoDirect && client_.BattleInfoDirect->Data)
        downUiTurn = client_.BattleInfoDirect->Data->CurrentTeamIndex;
    const std::string info = std::to_string(card->OriginID) + (isMySkill ? " mine" : " enemy");
    if (_uiInputState == UiInputState::OrderWait && (orderWaitUnit > 0 || orderWaitCard > 0)) {
        ResetBattleUI(true, true, true, false);
        client_.Presenter().Hud("UISkill_Info.SetActive", info);
    } else if (_uiInputState == UiInputState::InputWait) {
        // The waiting unit is dropped only when input is accepted; the other parts of the
        // selection are cleared regardless.
        ResetBattleUI(true, IsActiveUI(), true, true);
        // A tutorial that holds the input shows its own guidance, not the card's details.
        if (!Tutorial::RunningTutorial::IsLockTutorial()) client_.Presenter().Hud("UISkill_Info.SetActive", info);
        client_.TestShowBestSkillCommand(*card);  // nothing unless the test switch is on
    }
}

void BattleUIController::OnUpSkillCard(CardSkillInfo* card) {
    client_.Presenter().Hud("UISkill_Info.SetActiveFalse", "");
    // Read before downUiTurn is cleared on the next line, since the answer depends on it.
    const bool active = IsActiveUI();
    downUiTurn = TeamIndex::NoUse;
    if (!active || !card) {
        Debug::Log("InActiveUI", DLogType::Log);
        ResetAll();
        return;
    }
    if (_uiInputState == UiInputState::OrderWait) {
        // A waiting unit makes the release end here. A waiting card is cancelled instead, and the
        // state is tested again below because the reset may have changed it.
        if (orderWaitCard < 1) return;
        ResetAll();
    }
    if (_uiInputState != UiInputState::InputWait) return;
    // Called for its toast alone; the comparison below does the refusing. It also turns away a
    // card without skill data, which the check lets pass.
    CheckInactiveState(nullptr, card->Skill.get());
    if (!card->Skill || client_.ActionPoint() < card->Skill->SkillAP()) {
        ResetBattleUI(false, false, true, true);
        return;
    }
    ActiveSkillCard(card, false);
    _uiInputState = UiInputState::OrderWait;
    orderWaitCard = card->OriginID;
}

void BattleUIController::OnDragStartSkillCard(CardSkillInfo* card) {
    if (!IsActiveUI() || !card) {
        Debug::Log("InActiveUI", DLogType::Log);
        ResetAll();
        return;
    }
    Vibrate();
    client_.Presenter().Hud("UISkill_Info.SetActiveFalse", "");
    if (_uiInputState != UiInputState::InputWait) return;
    CheckInactiveState(nullptr, card->Skill.get());
    // Comes before the drag state is set up, and also when the card turns out too expensive, so a
    // failed drag leaves no old selection behind.
    ResetAll();
    if (!card->Skill || client_.ActionPoint() < card->Skill->SkillAP()) return;
    // The state is set before the request, so a reply handled within the call is treated as part
    // of a drag.
    _uiInputState = UiInputState::Inputting;
    ActiveSkillCard(card, true);
    draggingSkill = card->OriginID;
}

bool BattleUIController::skillActiveUnitCheckDisable() {
    // Answers whether something else may be started. A ready skill is dropped to make way, unless
    // its unit has already moved and still owes an action; that gives false.
    if (unitSkillActiveUnit > 0) {
        if (afterMoveWaitBlock > 0) return false;
        ResetAll();
    }
    return true;
}

void BattleUIController::SetActiveUnitSkillActive(Model_Unit* unit, bool bActive) {
    if (unit) unit->skillReadyShown = bActive;
    if (bActive) {
        if (!unit) return;
        // Switching on does more than mark the model: it puts the input into OrderWait and makes
        // this the one unit whose skill a tap will send.
        _uiInputState = UiInputState::OrderWait;
        unitSkillActiveUnit = unit->originID;
        BattleUnitInfo* info = client_.GetUnitInfo(unit->originID);
        // The preview of the skill's targets runs only with UnitSkillTargetCheckTest on, and each
        // link down to the group data is checked before it is followed.
        if (GameLogic_Common::UnitSkillTargetCheckTest && info && info->CurrentInfo && info->CurrentInfo->UnitSkill &&
            info->CurrentInfo->UnitSkill->Skill && info->CurrentInfo->UnitSkill->Skill->groupCommonData &&
            client_.BattleInfoDirect)
            SkillTargetShow(*info->CurrentInfo->UnitSkill->Skill->groupCommonData, info->CurrentInfo->Pos(),
                            info->CurrentInfo->TeamIndex, *client_.BattleInfoDirect,
                            client_.MyTeamIndex() == TeamIndex::Second);
        return;
    }
    // The remembered unit may be another one than the argument, so its mark is taken off as well.
    // A null argument is fine for switching off.
    if (Model_Unit* shown = registry_.GetUnit(unitSkillActiveUnit)) shown->skillReadyShown = false;
    unitSkillActiveUnit = 0;
}

void BattleUIController::SkillTargetShow(const AbStateGroupCommonData& group, int32_t blockID, TeamIndex team,
                                         BattleInfo& state, bool isReverse) {
    std::vector<ShowUnitSkillTargetInfo> targets;
    SkillTargetInfo(group, blockID, team, state, isReverse, targets);
    for (const ShowUnitSkillTargetInfo& t : targets) {
        const UNIT_ACTION slot = t.isRandom ? UNIT_ACTION::TARGET_UNITSKILL_RANDOM : UNIT_ACTION::TARGET_UNITSKILL;
        if (t.SelectTarget == SelectTargetType::Unit) {
            BattleUnitInfo* u = client_.GetUnitInfo(t.SelectTargetID);
            // A unit target is marked on its block and on its model; one without a registered
            // block is skipped altogether.
            Model_Block* b = registry_.Getblock(BlockOf(u));
            if (!b) continue;
            b->SetBlinking(slot, true);
            if (Model_Unit* m = registry_.GetUnit(t.SelectTargetID)) m->SetSkillTarget(true);
        } else if (Model_Block* b = registry_.Getblock(t.SelectTargetID)) {
            b->SetBlinking(slot, true);
        }
    }
}

void BattleUIController::SkillTargetInfo(const AbStateGroupCommonData& group, int32_t blockID, TeamIndex team,
                                         BattleInfo& state, bool isReverse, std::vector<ShowUnitSkillTargetInfo>& out) {
    const std::vector<GroupTargetInfo> groups =
        GameLogic_Common::GetGroupTargetInfos(group, blockID, team, state, isReverse);
    static constexpr Skill::AddOption kChained[] = {Skill::AddOption::TargetUseAbStateGroup};
    // A group without a chained row goes straight to the plain listing. Only a chained group needs
    // the walk over its rows below.
    if (!GameLogic_Common::IsAddOptionState(&group, kChained)) {
        SkillShowInfo_Normal(group, groups, blockID, state, out);
        return;
    }
    bool normalDone = false;
    for (const GroupTargetInfo& g : groups) {
        if (g.Index < 0 || static_cast<size_t>(g.Index) >= group.abStateData.size() || !group.abStateData[g.Index]) continue;
        const AbStateCommonData& row = *group.abStateData[static_cast<size_t>(g.Index)];
        if (row.AddOption() != Skill::AddOption::TargetUseAbStateGroup) {
            // The plain listing covers all rows in one go and leaves out the chained ones, so it
            // must run once at most. For rows plain, chained, plain it runs at the first and is
            // not repeated at the third.
            if (!normalDone) SkillShowInfo_Normal(group, groups, blockID, state, out);
            normalDone = true;
            continue;
        }
        if (!row.addOptionAbStateGroup) continue;
        for (const auto& target : g.Targets) {
            if (!target || target->SelectTarget != SelectTargetType::Unit) continue;
            BattleUnitInfo* u = state.GetUnitInfo(target->SelectTargetID);
            if (!u || !u->CurrentInfo) continue;
            // The chained group is worked out from each unit it hits, with that unit's block and
            // team as the new starting point. There is no depth limit, so the data must not lead a
            // group back to itself.
            SkillTargetInfo(*row.addOptionAbStateGroup, u->CurrentInfo->Pos(), u->CurrentInfo->TeamIndex, state,
                            isReverse, out);
        }
    }
}

void BattleUIController::SkillShowInfo_Normal(const AbStateGroupCommonData& group,
                                              const std::vector<GroupTargetInfo>& groups, int32_t blockID,
                                              BattleInfo& state, std::vector<ShowUnitSkillTargetInfo>& out) {
    for (const GroupTargetInfo& g : groups) {
        // The group's rows are the ones at its index in both lists; a group whose index is in
        // neither list shows nothing.
        if (g.Index < 0 || !group.data || static_cast<size_t>(g.Index) >= group.data->size() ||
            static_cast<size_t>(g.Index) >= group.abStateData.size() || !group.abStateData[g.Index])
            continue;
        const BattleCommon::SkillAbStateGroupData& R = (*group.data)[static_cast<size_t>(g.Index)];
        const Skill::AddOption O = group.abStateData[static_cast<size_t>(g.Index)]->AddOption();
        // These rows give no marks of their own; the chained ones are followed by SkillTargetInfo
        // instead.
        if (R.AddAbState == 100 || O == Skill::AddOption::LeaderSpDebuff || O == Skill::AddOption::TargetUseAbStateGroup)
            continue;
        // The unit finally hit is left open, so all living units on the first target's team are
        // listed with isRandom set, which gives them a mark of their own in SkillTargetShow.
        if (R.TargetAI == static_cast<int32_t>(Skill::TargetAI::TargetRandomByTargetValue)) {
            if (g.Targets.empty() || !g.Targets.front() || g.Targets.front()->SelectTarget != SelectTargetType::Unit)
                continue;
            BattleUnitInfo* first = state.GetUnitInfo(g.Targets.front()->SelectTargetID);
            if (!first || !first->CurrentInfo) continue;
            for (BattleUnitInfo* u : state.GetUnits(first->CurrentInfo->TeamIndex)) {
                if (!u || u->IsDie()) continue;
                ShowUnitSkillTargetInfo t(SelectTargetType::Unit, u->OriginID);
                t.isRandom = true;
                out.push_back(t);
            }
            continue;
        }
        if (O == Skill::AddOption::MoveAttackRange) {
            BattleBlockInfo* from = state.GetBlockInfo(blockID);
            BattleUnitInfo* user = from ? from->OnUnit() : nullptr;
            if (!user || !user->CurrentInfo) continue;
            const std::vector<BattleBlockInfo*> reach =
                state.GetAttacPossiblekBlock(*user, from, false, user->CurrentInfo->TeamIndex);
            // Counts the blocks within the user's reach that can take a unit, those with a dead
            // unit included. Each target outside the reach uses up one: with 2 free blocks and B,
            // C and D outside, B and C are listed and D is not.
            int32_t free = 0;
            for (BattleBlockInfo* b : reach)
                if (b && (!b->OnUnit() || b->OnUnit()->IsDie())) ++free;
            for (const auto& target : g.Targets) {
                if (free <= 0) break;
                if (!target) continue;
                BattleUnitInfo* u = state.GetUnitInfo(target->SelectTargetID);
                const int32_t at = u && u->CurrentInfo ? u->CurrentInfo->Pos() : 0;
                const bool inReach =
                    u && std::any_of(reach.begin(), reach.end(), [at](BattleBlockInfo* b) { return b && b->ID == at; });
                // A target that already stands within reach is not listed and takes up no free
                // block.
                if (inReach) continue;
                out.emplace_back(target->SelectTarget, target->SelectTargetID);
                --free;
            }
            continue;
        }
        // Every other row lists its targets as they were worked out, units and blocks alike.
        for (const auto& target : g.Targets)
            if (target) out.emplace_back(target->SelectTarget, target->SelectTargetID);
    }
}

}  // namespace BattleClient::Board
