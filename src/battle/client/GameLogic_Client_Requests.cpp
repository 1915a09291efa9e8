// The request builders of the battle client, full auto and the AI's set-up.
#include <algorithm>
#include "data/qoLocalization.h"
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "battle/client/BattleClock.h"
#include "battle/client/BattleModeRules.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIHud_Battle.h"
#include "data/qoLocalization.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "data/CData.h"
#include "data/MonsterDataBase.h"
#include "diagnostics/Debug.h"

namespace BattleClient {

using namespace BattleCommon;

int32_t GameLogic_Client::Outgoing(int32_t blockID) const {
    // The AI reads the rules' own state: its block ids are already in the rules' frame.
    return IsAiPlaying() ? blockID : GetReversePosition(blockID);
}

void GameLogic_Client::AfterMessage(ToServerBattleMessage& message) const {
    message.UserID = total_.Setup().MyUserID;
    if (!IsMyTurn())
        if (const BattleUserStartInfo* enemy = total_.StartInfo() ? total_.StartInfo()->Enemy() : nullptr)
            message.UserID = enemy->UserID;
}

void GameLogic_Client::Send(std::shared_ptr<ToServerBattleMessage> message) {
    message->MessageID = 0;
    AfterMessage(*message);
    total_.SendBattleMessage(std::move(message));
}

void GameLogic_Client::SetUIShow(std::shared_ptr<TargetInfo> target) {
    auto m = std::make_shared<TS_UIShowTarget>();
    m->Target = std::move(target);
    m->CheckState = true;
    Send(m);
}

void GameLogic_Client::SetAttack(int32_t attackerID, int32_t targetID, int32_t moveBlockID) {
    if (IsMyTurnC() && IsAiPlaying() && Presenter().HasUnitModel(attackerID) && MyTeamC(attackerID))
        Presenter().Hud("UISelectedChar.Initialize", std::to_string(attackerID));
    int32_t a = 0;
    if (BattleUnitInfo* unit = GetUnitInfo(attackerID); unit && unit->CurrentInfo)
        a = unit->CurrentInfo->Pos();
    if (total_.LocalServer() && myTeam_ == TeamIndex::Second && IsAiPlaying()) a = GetReversePosition(a);
    if (moveBlockID == a) moveBlockID = 0;
    auto m = std::make_shared<TS_Attack>();
    m->AttackID = attackerID;
    m->DefenceID = targetID;
    m->MoveBlockID = moveBlockID == 0 ? 0 : Outgoing(moveBlockID);
    Send(m);
}

void GameLogic_Client::SetAttackDrawAttackLine(int32_t attackerID, int32_t targetID, int32_t moveBlockID,
                                               const std::function<void()>& afterAttack) {
    // The AI's attack: its attack line shows for half a second first.
    Presenter().Hud("DrawAttackLine", std::to_string(attackerID) + ">" + std::to_string(targetID));
    WaitAISetAttack(attackerID, targetID, moveBlockID, afterAttack);
}

void GameLogic_Client::WaitAISetAttack(int32_t attackerID, int32_t targetID, int32_t moveBlockID,
                                       const std::function<void()>& afterAttack) {
    auto go = [this, attackerID, targetID, moveBlockID, afterAttack] {
        Presenter().Hud("ResetAttackLine", "");
        // Other requests may play during the wait (a card's reply, another step of the AI): one
        // that killed either unit leaves the attack naming a unit no longer on the board, refused
        // as not existing. It is dropped, and the AI chooses again on the board as it is.
        const BattleCommon::BattleInfo* state = AiController ? AiController->battleInfo : nullptr;
        const auto onBoard = [state](int32_t id) {
            const BattleUnitInfo* unit = state ? state->GetUnitInfo(id) : nullptr;
            return !state || (unit && unit->CurrentInfo && !unit->IsDie());
        };
        if (!onBoard(attackerID) || !onBoard(targetID)) {
            if (IsAiPlaying() && !IsGameEnd()) actionController->AddCommand(ActionType::AiNext);
            return;
        }
        SetAttack(attackerID, targetID, moveBlockID);
        if (afterAttack) afterAttack();
    };
    if (actionController->SkipWaits) {
        go();
        return;
    }
    // The wait belongs to the battle: a torn-down battle's clock call finds it gone. Full auto
    // switched off on the own side meanwhile (the pause panel, the auto switch) drops the attack:
    // sent after auto came back, it would be a second move decided on the state before the
    // first, naming units that move may have killed.
    GameLogic_Total* total = &total_;
    const bool ownSide = IsMyTurn();
    const uint64_t offs = ownAutoOffs_;
    ++(ownSide ? ownAttackWaits_ : otherAttackWaits_);
    total_.Clock().After(0.5, [alive = total_.Alive(), total, self = this, go, ownSide, offs] {
        if (alive.expired() || total->Client() != self) return;
        if (ownSide && offs != self->ownAutoOffs_) {
            self->Presenter().Hud("ResetAttackLine", "");
            return;
        }
        --(ownSide ? self->ownAttackWaits_ : self->otherAttackWaits_);
        go();
    });
}

void GameLogic_Client::SetMove(int32_t unitOriginID, int32_t blockID, MoveType, bool directMoveEnd) {
    if (IsMyTurnC()) {
        if (IsAiPlaying()) Presenter().Hud("UISelectedChar.Initialize", std::to_string(unitOriginID));
        ResetBattleUI();
    }
    if (IsMyTurn()) Presenter().Hud("UnitDragDrop.LastDragRelease", "");
    auto m = std::make_shared<TS_Move>();
    m->MoveUnitID = unitOriginID;
    m->MoveBlockID = Outgoing(blockID);
    m->DirectMoveEnd = directMoveEnd;
    Send(m);
}

void GameLogic_Client::SetMove(int32_t unitOriginID, int32_t blockID, bool directMoveEnd) {
    SetMove(unitOriginID, blockID, MoveType::TargetMove, directMoveEnd);
}

void GameLogic_Client::SetMoveEnd(int32_t unitOriginID) {
    auto m = std::make_shared<TS_MoveEnd>();
    m->UnitID = unitOriginID;
    Send(m);
}

void GameLogic_Client::SetUnitSkill(int32_t unitOriginID, bool aiUse) {
    if (IsMyTurnC()) {
        if (IsAiPlaying())
            Presenter().Hud("UISelectedChar.Initialize", std::to_string(unitOriginID));
        else
            Presenter().Hud("ResetUnitColor", "");
    }
    Presenter().Hud("SetUnitSkillActive", std::to_string(unitOriginID) + " false");
    auto m = std::make_shared<TS_UseUnitSkill>();
    m->UseUnitID = unitOriginID;
    m->AIUse = aiUse;
    Send(m);
}

void GameLogic_Client::SetCardSkill(int32_t cardOriginID, int32_t targetBlockID) {
    auto m = std::make_shared<TS_UseCardSkill>();
    m->SkillOriginID = cardOriginID;
    m->SelectTargetBlock = Outgoing(targetBlockID);
    Send(m);
    Presenter().Hud("ResetBlocks", "");
}

void GameLogic_Client::SetTurnEnd() {
    Send(std::make_shared<TS_TurnEnd>());
}

void GameLogic_Client::ResetBattleUI() {
    ++UIController.ResetCount;
    Presenter().Hud("ResetBattleUI", "");
}

// ---- the AI and full auto ----

void GameLogic_Client::InitAI() {
    if (GameLogic_Common::IsRealTimePvp(total_.Mode())) return;
    const GameStartInfo& info = *total_.StartInfo();
    const IBattleTables& tables = total_.DataBase().Tables();
    std::optional<int32_t> aiSet;
    if (total_.Setup().AsyncPvp) {
        const BattleUserStartInfo* my = info.My();
        int32_t rank = my ? my->CommonInfo.ArenaGrade : 0;
        if (rank < 2) rank = 1;
        if (const auto range = MonsterDataBase::I().GetAiPVPRangeData(rank)) {
            // A reversed row draws from its two ends all the same.
            std::mt19937 draw(static_cast<uint32_t>(total_.Setup().Seed));
            aiSet = std::uniform_int_distribution<int32_t>(std::min(range->MinAiID, range->MaxAiID),
                                                           std::max(range->MinAiID, range->MaxAiID))(draw);
        } else {
            // Without its rank's row the battle still gets the enemy team's AI (no AI at all
            // would leave the opponent's turns unplayed).
            Debug::LogError("[SetBattleController] Arena wrong, grade : " + std::to_string(rank));
        }
    }
    if (!aiSet) {
        aiSet = 0;
        auto row = tables.GetAIUnitData(info.AiID);
        if (!row && total_.Setup().DailyAiTeam > 0) row = tables.GetAIUnitData(total_.Setup().DailyAiTeam);
        if (row) aiSet = row->AIID;
    }
    AiController = std::make_unique<BattleAIController>(*this, total_.Setup().Seed);
    AiController->FormationDataUse = ::CData::G_AIForMationDataUse;
    // With the AI log switch the AI marks its points on the battle HUD's labels.
    AiController->Overlay = &UIHud_Battle::AiOverlay();
    AiController->SetEnemyAiData(tables, *aiSet);
    AiController->SetMyAiData(tables, *aiSet);
}

bool GameLogic_Client::EnableFullAutoOn(bool) const {
    if (total_.Setup().IsTutorial) return false;
    return BattleModeRules::IsAutoMode(total_.Mode(), total_.StartInfo() ? total_.StartInfo()->AiID : 0,
                                       total_.Setup().StoryAutoAllowed);
}

bool GameLogic_Client::EnableFullAutonButtonOn() const {
    return EnableFullAutoOn(true) && !UIController.IsMoveWait;
}

bool GameLogic_Client::SetFullAuto(bool force, bool cameraChange) {
    if (isFullAuto) {
        if (!force && BattleModeRules::IsFullAutoMode(total_.Mode())) {
            // The Korean text is this key's Korean entry.
            Presenter().Toast(qoLocalization::Get(total_.Mode() == GameMode::InfinityTower
                                                      ? "Txt_TowerDungeon_Error_Auto_Button"
                                                      : BattleModeRules::kColosseumAutoKey));
            return false;
        }
        if (cameraChange) SetCameraUI(IngameMainCameraType::Camera_45);
        isFullAuto = false;
        if (IsMyTurn()) {
            ++ownAutoOffs_;
            ownAttackWaits_ = 0;
            if (IsMyTurnC()) Presenter().Hud("DoAfterTurnUI", std::to_string(ActionPoint()));
            actionController->RemoveCommand(ActionType::AiNext);
        }
        return true;
    }
    if (!force && !EnableFullAutonButtonOn()) {
        Presenter().ContentAfter(qoLocalization::Get("Dat_Autobattle_Errorpopup_CannotAble"));
        return false;
    }
    isFullAuto = true;
    if (IsMyTurn()) {
        Presenter().Hud("LastDragCancel", "");
        if (actionController->CurrentActionType() != ActionType::TurnEnd) ResetBattleUI();
        actionController->AddCommand(ActionType::AiNext);
    }
    if (cameraChange) SetCameraUI(IngameMainCameraType::Camera_45);
    return true;
}

bool GameLogic_Client::IsTurnEndState(bool includeSkill) const {
    if (!BattleInfoDirect || !BattleInfoDirect->Data) return true;
    GameData& data = *BattleInfoDirect->Data;
    if (includeSkill)
        for (const auto& [id, card] : data.CardSkills)
            if (card && card->Skill && card->Skill->SkillAP() <= data.CurrentActionPoint) return false;
    if (BattleInfoDirect->GetExistActiveUnitCount() == 0 &&
        BattleInfoDirect->GetExistSkillActiveUnitCount() == 0)
        return true;
    return data.CurrentActionPoint < 1;
}

int32_t GameLogic_Client::GetGuideOnCharacter(TeamIndex team) {
    if (!BattleInfoDirect) return 0;
    for (BattleUnitInfo* unit : BattleInfoDirect->GetUnits(team)) {
        if (!unit || !unit->CurrentInfo || unit->IsDie()) continue;
        const UnitCommonInfo& info = *unit->CurrentInfo;
        if (info.ActionCount() < 1 && !info.UnitSkillActive) continue;
        // The states alone: the action count's own part of the can't-states would hide a unit
        // whose only move left is its ready skill.
        if (info.IsCantReAttackState()) continue;
        // A unit that cannot move is only worth pointing at when it can hit from where it stands.
        if (info.IsCantCharmMoveState() &&
            BattleInfoDirect->GetAttackBlock(*unit, BattleInfoDirect->GetBlockInfo(info.Pos()), true).empty())
            continue;
        return Presenter().HasUnitModel(unit->OriginID) ? unit->OriginID : 0;
    }
    return 0;
}

void GameLogic_Client::AiFirstAttackStart() {
    GameLogic_Total* total = &total_;
    total_.Clock().After(3.5, [alive = total_.Alive(), total, self = this] {
        if (alive.expired() || total->Client() != self) return;
        if (self->IsAiPlaying())
            if (BattleAIController* ai = self->AI()) ai->AiStart();
    });
}

void GameLogic_Client::SetCameraUI(IngameMainCameraType type) {
    _ingameMainCameraType = type;
    Presenter().Hud("SetCameraUI", type == IngameMainCameraType::Camera_45 ? "45" : "75");
    Presenter().Hud("SetUnitAutoUI", type == IngameMainCameraType::Camera_75 ? "true" : "false");
}

void GameLogic_Client::ChangeCameraUI() {
    SetCameraUI(_ingameMainCameraType == IngameMainCameraType::Camera_75 ? IngameMainCameraType::Camera_45
                                                                         : IngameMainCameraType::Camera_75);
}

void GameLogic_Client::AfterStageSetting() {
    actionController->CustomStop(false);
    actionController->Play();
    if (total_.Setup().IsTutorial) Presenter().Hud("TutorialAction_BattleSceneStart", "");
    if (total_.IsReplay()) actionController->AddCommand(ActionType::ReplayNext);
}

}  // namespace BattleClient
