// The battle's end on the client: what is reported in each game mode, the star count, the daily
// dungeon's unit records, surrender, and the closing presentation.
#include <any>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "enums/UnitEnums.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"

namespace BattleClient {

using namespace BattleCommon;
namespace GC = BattleCommon::GameLogic_Common;

// GameEnd stays null here, so IsGameEnd is still false afterwards; only sendGameEnd turns true at
// once, which the AI reads through IsEndReportSent.
void GameLogic_Client::SendGameEnd_Test() {
    auto end = std::make_shared<Action_GameEnd>();
    end->WinTeam = myTeam_;
    end->WinUser = total_.Setup().MyUserID;
    end->GameEndType = GameEndType::UnitCount;
    end->GameResult = GameResult::Win;
    actionController->AddCommand(std::make_shared<Action_SendGameEnd>(end));
    sendGameEnd = true;
    if (total_.Setup().IsFirstTutorial) Presenter().Hud("WaitAction_Battle_A_LastUnit_Destroy", "");
}

void GameLogic_Client::SetGameEndFirstUI() {
    Presenter().Hud("SetSkillLocks", "-1");
}

// Records the end once, locks the hand, then fills one request whose name and fields depend on the
// game mode. The cases that break reach the single send at the bottom; the cases that return send
// nothing through it.
void GameLogic_Client::SendGameEnd(std::shared_ptr<Action_GameEnd> end) {
    if (!end) return;
    const GameMode mode = total_.Mode();
    // Tutorials leave before GameEnd is set, so an end arriving here does not finish the battle.
    // In TutorialPvE a loss or a sudden death only passes the wait for the last enemy's
    // destruction.
    if (total_.Setup().IsTutorial) {
        if (mode == GameMode::TutorialPvE &&
            (end->GameResult == GameResult::Lose || end->GameEndType == GameEndType::SuddenDeath))
            Presenter().Hud("WaitAction_Battle_A_LastUnit_Destroy", "");
        return;
    }
    // A recorded end is final for this path: a second end, or one arriving after a real-time
    // surrender, is dropped. A replay reports nothing.
    if (GameEnd || total_.IsReplay()) return;
    GameEnd = end;
    SetGameEndFirstUI();
    // In real-time PvP the game server decides the result, so the end is only recorded and the
    // cards locked; the report is made in PVPGameEnd.
    if (GC::IsRealTimePvp(mode)) return;
    const bool isWin = end->GameResult == GameResult::Win;
    GameEndRequest r;
    r.IsWin = isWin;
    // autoPlay starts true and its setter can only clear it, so once cleared through it, turning
    // auto on again does not bring it back. Star condition 8 reads the same flag.
    r.AutoPlay = autoPlay;
    r.MedalCount = end->MedalCount;
    switch (mode) {
        case GameMode::RealTimeAsyncPvP:
        case GameMode::FairArenaAsync:
        case GameMode::NoSpellArnea_AI:
            r.Request = "SendDualFinish";
            r.WinType = end->GameResult == GameResult::Lose ? 0 : end->GameResult == GameResult::Tie ? -1 : 1;
            // The same count as star condition 1, taken from the immediate copy because the
            // animated one may still be behind.
            r.Score = BattleInfoDirect
                          ? BattleInfoDirect->GetUnitCount(false, GC::GetReverseTeamIndex(myTeam_))
                          : 0;
            if (total_.ReplaySaveData) r.BattleRecord = *total_.ReplaySaveData;
            break;
        case GameMode::StoryPvE: {
            const auto& story = total_.Setup().Story;
            if (!story) return;
            // Hard and Repeat together pick one of four request names. Only the hard ones carry
            // stars, and a lost hard battle sends 0.
            if (!story->Hard) {
                r.Request = story->Repeat ? "SendBattleEndRepeat" : "SendBattleEnd";
            } else {
                r.Request = story->Repeat ? "SendHardBattleEndRepeat" : "SendHardBattleEnd";
                r.Score = isWin ? GetStarCondition(story->HardStars) : 0;
            }
            break;
        }
        case GameMode::ClientPvE:
        case GameMode::TestPvE: {
            // GameEnd and end are the same object, so this change of type is also seen by whoever
            // passed the end in. These modes finish locally, without a report.
            GameEnd->GameEndType = GameEndType::TestClientPVE;
            AfterGameEndData data;
            data.GameEnd = GameEnd;
            data.sCom.ResultEndType = 9;
            data.sCom.BeforeGameMode = mode;
            data.sCom.Result = GameEnd->GameResult;
            total_.OnAfterGameEnd_TestClientPVE(std::move(data));
            return;
        }
        case GameMode::DailyDungeon:
            r.Request = "SendDailyBattleEnd";
            // Surrender leaves before the wipeout check below, so it cannot be turned into a win,
            // and it sends no unit records.
            if (end->GameEndType == GameEndType::Abort) {
                r.IsWin = false;
                break;
            }
            // When nobody on either side has HP left, a loss or tie becomes a win. Example: the
            // last two units destroy each other and the end arrives as Tie; it is reported as Win
            // by LeaderDeath. This must come before IsWin and the unit records are filled, since a
            // win leaves the enemies out of them.
            if (DailyDungeonAllDieCheck() && !isWin) {
                end->WinTeam = TeamIndex::First;
                end->GameEndType = GameEndType::LeaderDeath;
                end->GameResult = GameResult::Win;
            }
            // Read from the end again, because isWin above still holds the result from before the
            // wipeout check.
            r.IsWin = end->GameResult == GameResult::Win;
            r.Units = GetBattleEndUnitData(r.IsWin);
            break;
        case GameMode::WeeklyDungeon:
            r.Request = "SendWeeklyBattleEnd";
            // The stars this battle earned (not the stage's best so far).
            r.Score = isWin ? GetStarCondition(total_.Setup().WeeklyStars) : 0;
            break;
        case GameMode::CharacterPve:
            r.Request = "SendCharStoryBattleEnd";
            if (const auto& stage = total_.Setup().Character) {
                r.StoryId = stage->GroupId;
                r.StorySeq = stage->Seq;
                // A StoryType of 100 takes precedence over the group comparison. Otherwise a stage
                // whose group differs from its normal-mode group gives 1, and the normal group
                // itself gives 0.
                r.ModeType = stage->StoryType == 100 ? 100 : stage->GroupId != stage->NormalModeGroupId ? 1 : 0;
            }
            break;
        case GameMode::CollectionPvE:
            r.Request = "SendCollectionBattleEnd";
            if (const auto& step = total_.Setup().Collection) {
                r.GroupID = step->GroupID;
                r.GroupSeq = step->Seq;
            }
            break;
        case GameMode::AsyncPvpAttack:
            return;
        case GameMode::GuildBattle:
            r.Request = "SendGuildBattleEnd";
            total_.AfterGameEnd = AfterGameEndData{end, {}};
            GuildBattleEndData(r);
            break;
        case GameMode::SymbolDungeon:
            r.Request = "SendSymbolDungeonEnd";
            break;
        case GameMode::TutorialPvE:
            // Reached only when the mode is TutorialPvE while the setup's IsTutorial flag is off;
            // with the flag on, the method has already returned.
            Debug::LogError("TutorialPVE GameENd Error");
            return;
        // Modes without a case are reported like a normal story battle, and a missing story row
        // counts as not repeated.
        default:
            r.Request = total_.Setup().Story && total_.Setup().Story->Repeat ? "SendBattleEndRepeat"
                                                                             : "SendBattleEnd";
            break;
    }
    total_.Reports().SendGameEnd(r);
}

// Without the immediate copy both unit lists are left untouched, but the skill symbol is still
// looked up.
void GameLogic_Client::GuildBattleEndData(GameEndRequest& r) const {
    if (BattleInfoDirect) {
        for (BattleUnitInfo* unit : BattleInfoDirect->GetUnits(GC::GetReverseTeamIndex(myTeam_))) {
            if (!unit || !unit->CurrentInfo) continue;
            const int64_t maxHp = unit->CurrentInfo->Stat().MaxHP();
            // A dead enemy is reported with 0 rather than left out, and a maximum of 0 never
            // reaches the division. Example: 1500 HP of 6000 gives 0.25.
            const double ratio = unit->IsDie() || maxHp <= 0
                                     ? 0.0
                                     : static_cast<double>(unit->CurrentInfo->Stat().HP()) / static_cast<double>(maxHp);
            r.EnemyUnits.push_back({unit->CurrentInfo->UnitID, ratio});
        }
        for (BattleUnitInfo* unit : BattleInfoDirect->GetUnits(myTeam_))
            if (unit && unit->CurrentInfo) r.OwnUnitIDs.push_back(unit->CurrentInfo->UnitID);
    }
    const BattleUserStartInfo* my = total_.StartInfo() ? total_.StartInfo()->My() : nullptr;
    // The symbol comes from the skill row of the deck's first card; with an empty deck, an empty
    // first slot or no such row the field keeps its default.
    if (my && !my->SkillDeck.empty() && my->SkillDeck.front())
        if (auto row = SkillDataBase::I().GetSkillData(my->SkillDeck.front()->SkillID))
            r.SkillSymbolID = row->UseUnitID;
}

// Surrender is a loss with no medals, won by the other team. It is ignored in tutorials and once
// an end is recorded.
void GameLogic_Client::SetAbort() {
    if (total_.Setup().IsTutorial || GameEnd) return;
    auto end = std::make_shared<Action_GameEnd>();
    end->GameEndType = GameEndType::Abort;
    end->GameResult = GameResult::Lose;
    end->MedalCount = 0;
    end->WinTeam = GC::GetReverseTeamIndex(myTeam_);
    if (GC::IsRealTimePvp(total_.Mode())) {
        // Recorded at once, so another surrender or a later SendGameEnd does nothing. The server's
        // verdict still replaces it through PVPGameEnd.
        GameEnd = end;
        if (total_.Relay()) total_.Relay()->SendDualSurrender();
        return;
    }
    // Outside real-time PvP the end goes through the command queue and GameEnd is not set here.
    // Setting it would make SendGameEnd drop this very end as a second one.
    actionController->AddCommand(std::make_shared<Action_SendGameEnd>(end));
    sendGameEnd = true;
}

void GameLogic_Client::EndOnClient() {
    IsGameEndC = true;
    actionController->CustomStop(true);
    // The queue is stopped in either case, but an end already recorded keeps its result and is not
    // overwritten with a win.
    if (GameEnd) return;
    auto end = std::make_shared<Action_GameEnd>();
    end->GameResult = GameResult::Win;
    end->WinTeam = myTeam_;
    GameEnd = std::move(end);
}

namespace {
// The rarity of the unit row shown for a unit: a monster's own row first, else the unit table's;
// none when neither has one (such a unit does not count).
std::optional<EUtil::Rarity> ShownRarity(int32_t unitId) {
    if (auto monster = MonsterDataBase::I().GetAIUnitStatData(unitId)) return monster->UnitData.Rarity;
    if (auto row = UnitDataBase::GetUnitMetaData(unitId)) return row->Rarity;
    return std::nullopt;
}
}  // namespace

// Each row that holds earns one star; unknown conditions earn none. Example: at half-turn 12, a
// row of condition 3 with value 10 fails and a row of condition 4 holds, giving 1 star.
int32_t GameLogic_Client::GetStarCondition(const std::vector<StarCondition>& rows) const {
    if (rows.empty() || !BattleInfoDirect) return 0;
    BattleInfo& info = *BattleInfoDirect;
    const BattleUserStartInfo* my = total_.StartInfo() ? total_.StartInfo()->My() : nullptr;
    int32_t stars = 0;
    for (const StarCondition& row : rows) {
        bool holds = false;
        switch (row.condition) {
            case 1:
                holds = info.GetUnitCount(false, GC::GetReverseTeamIndex(myTeam_)) >= row.value;
                break;
            case 2:
                holds = info.GetUnitCount(true, myTeam_) >= row.value;
                break;
            // The limit counts half-turns and is inclusive: with value 10, half-turn 10 still
            // holds and 11 does not.
            case 3:
                holds = info.Data->CurrentHalfTurn() <= row.value;
                break;
            // Holds whatever the battle's course. SendGameEnd asks for stars only after a win, so
            // there this is the star for winning.
            case 4:
                holds = true;
                break;
            case 5:
                holds = my && my->SkillSymbolID == row.value;
                break;
            // Counts the starting deck, not the units still on the board. The comparison relies on
            // the order of the Rarity values. Example: five units, two of them Legend and one
            // without a row, give 2.
            case 6: {
                int32_t below = 0;
                if (my)
                    for (const auto& unit : my->UnitDeck)
                        if (unit) {
                            const auto rarity = ShownRarity(unit->UnitID);
                            if (rarity && *rarity < EUtil::Rarity::Legend) ++below;
                        }
                holds = below >= row.value;
                break;
            }
            case 7:
                if (my)
                    for (const auto& unit : my->UnitDeck)
                        if (unit && unit->UnitID == row.value) holds = true;
                break;
            case 8:
                holds = autoPlay;
                break;
            default:
                break;
        }
        if (holds) ++stars;
    }
    return stars;
}

// Reads the local rules' state, not the client's copies, and looks at both teams. Without a local
// battle the answer is false, so a result is never changed on missing data.
bool GameLogic_Client::DailyDungeonAllDieCheck() const {
    BattleCommon::GameLogic_Server* server = total_.LocalServer();
    if (!server || !server->HasBattle()) return false;
    for (BattleUnitInfo* unit : server->BattleData().Units())
        if (unit && unit->CurrentInfo && unit->CurrentInfo->Stat().HP() >= 1) return false;
    return true;
}

// Builds the daily dungeon's records: the units on the board first, then those carried in the
// setup that are not on it. After a win the enemies are left out of both groups.
std::vector<GameEndRequest::UnitRecord> GameLogic_Client::GetBattleEndUnitData(bool isWin) const {
    std::vector<GameEndRequest::UnitRecord> records;
    BattleCommon::GameLogic_Server* server = total_.LocalServer();
    if (server && server->HasBattle())
        for (BattleUnitInfo* unit : server->BattleData().Units()) {
            if (!unit || !unit->CurrentInfo) continue;
            const UnitCommonInfo& cur = *unit->CurrentInfo;
            const bool enemy = cur.TeamIndex != myTeam_;
            if (enemy && isWin) continue;
            GameEndRequest::UnitRecord r;
            r.UnitID = cur.UnitID;
            r.IsEnemy = enemy;
            // The ratio is cut to four decimals, not rounded, so a damaged unit is never shown as
            // full: 29999 of 30000 gives 0.9999. A dead unit keeps the record's default ratio.
            if (!unit->IsDie()) {
                int64_t hp = cur.Stat().HP();
                int64_t maxHp = cur.Stat().MaxHP();
                if (total_.Mode() == GameMode::DailyDungeon && total_.Setup().Daily)
                    for (const auto& daily : total_.Setup().Daily->UserUnits)
                        if (daily.UnitID == cur.UnitID)
                            for (const auto& buff : daily.Buffs)
                                if (buff.Type == DailyDungeonRewardType::HPUp) {
                                    // Takes the HP bonus out of both values, rounding each down,
                                    // once per HPUp buff. Example: with Value 0.5, 1000 of 1500
                                    // becomes 666 of 1000, so the ratio is 0.666 instead of
                                    // 0.6666.
                                    const double d = 1.0 + buff.Value;
                                    hp = static_cast<int64_t>(std::floor(static_cast<double>(hp) / d));
                                    maxHp = static_cast<int64_t>(std::floor(static_cast<double>(maxHp) / d));
                                }
                // A zero maximum would make the ratio NaN or infinite, which the report cannot carry.
                r.HpRatio =
                    maxHp > 0
                        ? std::trunc(static_cast<double>(hp) / static_cast<double>(maxHp) * 10000.0) / 10000.0
                        : 0.0;
            }
            if (cur.UnitSkill && cur.UnitSkill->Skill) {
                // The skill's progress as a share of its action value: a count of 3 with a value
                // of 4 gives 0.75. A value of 0 gives 0 instead of a division by zero.
                const int32_t value = cur.UnitSkill->Skill->ActionValue();
                r.SkillCountRatio =
                    value != 0 ? static_cast<double>(cur.UnitSkill->CurrentCount) / value : 0.0;
            }
            records.push_back(r);
        }
    // The board's record takes precedence over a carried one. Side and id must both match, since
    // the same unit id can stand on both sides. Records added here are compared too, so a
    // duplicate in the carried list is added once.
    for (const auto& carried : total_.Setup().DailyCarried) {
        if (carried.IsEnemy && isWin) continue;
        bool present = false;
        for (const auto& r : records)
            if (r.IsEnemy == carried.IsEnemy && r.UnitID == carried.UnitID) present = true;
        if (!present) records.push_back(carried);
    }
    return records;
}

// Poses the surviving units of the animated copy, then clears the battle's display and shows the
// result. The wait is used only if some unit was posed; otherwise the closing runs at once.
void GameLogic_Client::AfterGameEndProc(const StageCompleteView& result, TeamIndex winTeam,
                                        std::function<void(std::function<void()>)> wait,
                                        std::function<void()> then) {
    Presenter().Hud("DefaultTimeScale", "");
    bool animated = false;
    if (BattleInfoClient)
        for (BattleUnitInfo* unit : BattleInfoClient->Units()) {
            if (!unit || !unit->CurrentInfo || unit->CurrentInfo->Stat().HP() == 0 ||
                !Presenter().HasUnitModel(unit->OriginID))
                continue;
            Presenter().Animate(unit->OriginID,
                                unit->CurrentInfo->TeamIndex == winTeam ? "victory" : "groggy");
            animated = true;
        }
    // The result and the continuation are copied, because wait may run this after the method has
    // returned. The battle object itself is not kept alive by it and must outlive the wait.
    auto finish = [this, result, then] {
        ResetBattleUI();
        Presenter().Hud("GameEnd_RemoveAbStateAll", "");
        Presenter().Hud("UIOff", "");
        Presenter().BattleComplete(result);
        then();
    };
    if (animated)
        wait(finish);
    else
        finish();
}

// Goes through the queue, so the end takes its place behind the commands already there. The any
// holds a shared_ptr to DualUserResult, the exact type needed to read it back, and stays empty
// without a result.
void GameLogic_Client::PVPGameEndDataSetting(std::shared_ptr<Action_GameEnd> end,
                                             std::shared_ptr<qoDB::DualUserResult> result) {
    std::any entry;
    if (result) entry = std::move(result);
    actionController->AddCommand(std::make_shared<Action_PVPGameEnd>(std::move(end), std::move(entry)));
}

void GameLogic_Client::PVPGameEnd(std::shared_ptr<Action_GameEnd> end,
                                  const std::shared_ptr<qoDB::DualUserResult>& result) {
    if (!end) return;
    // Replaces any end already recorded, unlike SendGameEnd, so the server's verdict wins over the
    // loss that SetAbort noted.
    GameEnd = end;
    if (result)
        total_.Reports().DualBattleEnd(*end, *result);
    else
        total_.Reports().BattleEndCommon(*end);
}

}  // namespace BattleClient
