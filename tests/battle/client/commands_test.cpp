// The command queue's rules and the commands that go on where the board has no model, on a
// local battle held before its first turn.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "BattleClientFixture.h"
#include "battle/client/BattleModeRules.h"
#include "battle/client/BattleNames.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "base/BaseLog.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_ScreenFlags.h"
#include "tutorial/TutorialController.h"
#include "data/MonsterDataBase.h"
#include "data/qoLocalization.h"
#include "base/SocketJSONObject.h"
#include "data/UnitDataBase.h"
#include "engine/Log.h"
#include "support/SourcePath.h"
#include "support/RecordingPresenter.h"

namespace battle_client_test {
namespace {

using BattleCommon::ActionType;

class HeldBattle : public ::testing::Test {
protected:
    // A local story battle whose opening has played (waits skipped), then the queue runs on the
    // clock so commands can be seen playing.
    void Start(GameMode mode = GameMode::StoryPvE, bool release = true,
               const std::function<void(RulesTables&)>& editTables = {}) {
        auto stage = WithAreas(SmallStage());
        stage->GameMode = mode;
        BattleClientSetup setup = StorySetup(2);
        if (editTables) {
            auto tables = MakeSimTables();
            editTables(*tables);
            setup.Tables = tables;
        }
        total = std::make_unique<GameLogic_Total>(setup, presenter, clock, reports, nullptr);
        reports.answer = total.get();
        total->GameStart(stage);
        auto& q = c().ActionController();
        q.OnCommandStart = [this](const BattleActionCommand& cmd) {
            log.push_back("start " + Name(cmd.ActionType));
        };
        q.OnCommandEnd = [this](const BattleActionCommand& cmd) {
            log.push_back("end " + Name(cmd.ActionType));
        };
        if (!release) return;
        q.SkipWaits = true;
        c().AfterStageSetting();
        q.SkipWaits = false;
        log.clear();
    }
    static std::string Name(ActionType t) { return std::string(ActionTypeName(t)); }
    GameLogic_Client& c() { return *total->Client(); }
    GameLogic_Client_ActionController& q() { return c().ActionController(); }
    // A change that moves the unit to the block in the animated copy.
    std::shared_ptr<ChangeGameData> MoveDelta(int32_t unit, int32_t block) {
        auto d = std::make_shared<ChangeGameData>();
        BattleUnitInfo* u = c().GetUnitInfo(unit);
        ChangeUnitCommonInfo record(*u->CurrentInfo, true);
        record.Pos = block;
        d->Units = std::vector<ChangeUnitCommonInfo>{record};
        d->CurrentTeamIndex = c().BattleInfoDirect->Data->CurrentTeamIndex;
        d->CurrentTurn = c().BattleInfoDirect->Data->CurrentTurn;
        d->CurrentActionPoint = c().BattleInfoDirect->Data->CurrentActionPoint;
        return d;
    }
    int32_t FirstUnit() { return c().BattleInfoDirect->GetUnits(c().MyTeamIndex()).front()->OriginID; }

    QuietLog quiet;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    std::unique_ptr<GameLogic_Total> total;
    std::vector<std::string> log;
};

TEST_F(HeldBattle, QueuePlaysOneCommandAtATimeInOrder) {
    Start();
    // The battle is the player's and full auto is off: nothing else is queued.
    ASSERT_EQ(q().Count(), 0);
    ASSERT_FALSE(q().IsCurrentCommand());
    // Idle and released: starts at once; while it plays, others only wait.
    q().AddCommand(ActionType::PVPGameEnd);
    EXPECT_EQ(q().CurrentActionType(), ActionType::PVPGameEnd);
    q().AddCommand(ActionType::AiNext);
    q().AddCommand(ActionType::AiNext);
    q().AddCommand(ActionType::UpdateGame);
    EXPECT_EQ(q().Count(), 3);
    // An entry put at the head plays right after the current one.
    q().InsertCommand(ActionType::PVPGameEnd, 0);
    // Removing a type touches only the pending entries.
    q().RemoveCommand(ActionType::AiNext);
    EXPECT_FALSE(q().ContainsCommand(ActionType::AiNext));
    EXPECT_EQ(q().Count(), 2);
    clock.Advance(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start PVPGameEnd", "end PVPGameEnd", "start PVPGameEnd",
                                             "end PVPGameEnd", "start UpdateGame", "end UpdateGame"}));
    // A type without a command is dropped and leaves the queue idle until the next addition.
    log.clear();
    q().CustomStop(true);
    q().AddCommand(ActionType::CharmAttack);
    q().AddCommand(ActionType::UpdateGame);
    EXPECT_TRUE(log.empty()) << "held";
    q().CustomStop(false);
    EXPECT_TRUE(log.empty()) << "the dropped entry starts nothing";
    EXPECT_EQ(q().Count(), 1);
    q().AddCommand(ActionType::UpdateGame);
    EXPECT_EQ(log, (std::vector<std::string>{"start UpdateGame", "end UpdateGame", "start UpdateGame",
                                             "end UpdateGame"}));
    // Releasing a released queue plays nothing new; holding never interrupts.
    log.clear();
    q().CustomStop(false);
    q().AddCommand(ActionType::PVPGameEnd);
    q().CustomStop(true);
    clock.Advance(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start PVPGameEnd", "end PVPGameEnd"}));
}

// Commands that could not show their change on the board still apply it and end.
TEST_F(HeldBattle, CommandsWithoutModelsApplyTheirChangeAndGoOn) {
    Start();
    const int32_t unit = FirstUnit();
    presenter.MissingBlocks = {22};
    auto move = std::make_shared<Action_Move>(unit, 22, MoveDelta(unit, 22));
    q().AddCommand(move);
    EXPECT_EQ(log, (std::vector<std::string>{"start Move", "end Move"}));
    EXPECT_EQ(c().GetUnitInfoC(unit)->CurrentInfo->Pos(), 22);

    log.clear();
    auto skill = std::make_shared<Action_UseUnitSkill>();
    skill->UnitID = 999;
    q().AddCommand(skill);
    EXPECT_EQ(log, (std::vector<std::string>{"start UseUnitSkill", "end UseUnitSkill"}));

    log.clear();
    auto group = std::make_shared<Action_SkillGroup>();
    group->SelectTarget = std::make_shared<TargetInfo>(SelectTargetType::Block, 22);
    auto effect = std::make_shared<Action_SkillGroupEffect>();
    effect->FinalGameData = MoveDelta(unit, 21);
    group->SkillGroupEffects.Set(1, {effect});
    q().AddCommand(group);
    EXPECT_EQ(log, (std::vector<std::string>{"start SkillGroup", "end SkillGroup"}));
    EXPECT_EQ(c().GetUnitInfoC(unit)->CurrentInfo->Pos(), 21);

    log.clear();
    auto data = std::make_shared<UnitConversationData>();
    UnitConversation ghost;
    ghost.UnitGameID = 999;
    ghost.WaitTime = 1;
    UnitConversation real;
    real.UnitGameID = unit;
    real.UnitSayKey = "hello";
    real.WaitTime = 1;
    presenter.MissingUnits = {999};
    data->Conversations->push_back(ghost);
    data->Conversations->push_back(real);
    q().AddCommand(std::make_shared<Action_Conversation>(data));
    clock.Advance(2);
    EXPECT_EQ(log, (std::vector<std::string>{"start Conversation", "end Conversation"}));
    EXPECT_EQ(presenter.Count("balloon "), 1) << "the line of the missing unit is skipped";
}

// Without an effect player the attack still lands, so the animated copy follows the immediate one.
// The battle video a card skill plays holds the queue while it runs; without a battle
// background to show it on, the card goes on after its cut-in.
// A unit's move ends on its step sound, unless the played-out battle ended while it glided.
TEST_F(HeldBattle, AMoveEndsOnItsStepSoundUnlessThePlayedOutBattleEnded) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended during the glide" : "battle goes on");
        Start();
        presenter.Calls.clear();
        const int32_t unit = FirstUnit();
        q().AddCommand(std::make_shared<Action_Move>(unit, 22, MoveDelta(unit, 22)));
        ASSERT_EQ(log, (std::vector<std::string>{"start Move"})) << "the glide takes frames";
        c().IsGameEndC = ended;
        clock.Advance(5);
        EXPECT_EQ(presenter.Count("hud PlayMoveSound"), ended ? 0 : 1);
        log.clear();
    }
}

TEST_F(HeldBattle, CardSkillWaitsForTheBattleVideo) {
    Start();
    const int32_t unit = FirstUnit();
    const int32_t pos = c().GetUnitInfoC(unit)->CurrentInfo->Pos();
    auto card = [&] {
        auto a = std::make_shared<Action_UseCardSkill>();
        a->FinalGameData = MoveDelta(unit, pos);
        return a;
    };
    // A video still plays when the card comes: the card ends only once it is over.
    CFunc::ScreenState.IsBattleVideoPlay = true;
    q().AddCommand(card());
    clock.Advance(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start UseCardSkill"}));
    CFunc::ScreenState.IsBattleVideoPlay = false;
    clock.Advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"start UseCardSkill", "end UseCardSkill"}));

    // Asked for by the tutorial, but no battle background here: the ask is used up, nothing waits.
    log.clear();
    Tutorial::CFuncTutorial::SkillAnimation = true;
    q().AddCommand(card());
    clock.Advance(2.5);
    EXPECT_EQ(log, (std::vector<std::string>{"start UseCardSkill", "end UseCardSkill"}));
    EXPECT_FALSE(Tutorial::CFuncTutorial::SkillAnimation);
    EXPECT_FALSE(CFunc::ScreenState.IsBattleVideoPlay);
}

TEST_F(HeldBattle, AttackWithoutEffectStillAppliesItsHit) {
    Start();
    presenter.Effects = std::vector<std::string>{};
    const int32_t attacker = FirstUnit();
    const int32_t target =
        c().BattleInfoDirect->GetUnits(GameLogic_Common::GetReverseTeamIndex(c().MyTeamIndex()))
            .front()
            ->OriginID;
    auto attack = std::make_shared<Action_Attack>();
    attack->AttackID = attacker;
    attack->DefenceID = target;
    attack->AttackValue = 12;
    auto delta = std::make_shared<ChangeGameData>();
    ChangeUnitCommonInfo hit(*c().GetUnitInfo(target)->CurrentInfo, true);
    hit.HP = 1;
    delta->Units = std::vector<ChangeUnitCommonInfo>{hit};
    delta->CurrentTeamIndex = c().BattleInfoDirect->Data->CurrentTeamIndex;
    delta->CurrentTurn = c().BattleInfoDirect->Data->CurrentTurn;
    attack->FinalGameData = delta;
    q().AddCommand(attack);
    clock.Advance(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start Attack", "end Attack"}));
    EXPECT_EQ(c().GetUnitInfoC(target)->CurrentInfo->Stat().HP(), 1);
    EXPECT_EQ(presenter.Count("damage " + std::to_string(target) + " 12"), 1);
    // The attack is recorded for the full-turn summary under the attacker's side.
    ASSERT_EQ(total->BattleTurnEndData.ActionMsgList.size(), 1u);
    EXPECT_TRUE(total->BattleTurnEndData.ActionMsgList[0].first);
}

TEST_F(HeldBattle, OpeningEndsWhenTheBattleHasAlreadyEnded) {
    Start(GameMode::StoryPvE, false);
    c().GameEnd = std::make_shared<Action_GameEnd>();
    c().GameEnd->GameResult = GameResult::Lose;
    total->OnAfterGameEnd({c().GameEnd, {}});
    q().SkipWaits = true;
    c().AfterStageSetting();
    EXPECT_EQ(log.front(), "start GameStart");
    EXPECT_NE(std::find(log.begin(), log.end(), "end GameStart"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "start GameEnd"), log.end());
    ASSERT_TRUE(presenter.Completed.has_value());
    EXPECT_EQ(presenter.Completed->Result, GameResult::Lose);
}

TEST_F(HeldBattle, ErrorRepliesAndFaultsResetTheInput) {
    Start();
    const int32_t resets = c().UI().ResetCount;
    // A refusal by the rules while the player acts: a toast with the error's text key.
    c().SetMoveEnd(999);
    EXPECT_EQ(presenter.Count("toast ERROR_"), 1);
    // A rules fault answered as ERROR_Exception resets the input.
    auto fault = std::make_shared<TC_Move>();
    fault->ErrorType = ErrorType::ERROR_Exception;
    total->OnBattleMessage(fault);
    EXPECT_GT(c().UI().ResetCount, resets);
    // A request the rules cannot take at all is logged and resets the input as well.
    const int32_t before = c().UI().ResetCount;
    auto bad = std::make_shared<TS_TurnEnd>();
    bad->MessageType = static_cast<MessageType>(77);
    total->SendBattleMessage(bad);
    EXPECT_EQ(total->FaultCount, 1);
    EXPECT_GT(c().UI().ResetCount, before);
    EXPECT_FALSE(c().UI().SendSelectStatus);
}

TEST_F(HeldBattle, FullTurnSummaryChecksEveryIndex) {
    Start();
    // A side whose per-turn table is shorter than the summarised turn reports the default.
    total->BattleTurnEndData.curHalfTurn = 1;
    for (BattleUserInfo* user : c().BattleInfoClient->GetUserInfos())
        user->StartUser->TurnActionPoint.clear();
    auto command = q().MakeAction({std::make_shared<Action_Turn>(), ActionType::TurnEnd});
    command->SettingActionMsgList(nullptr);
    ASSERT_EQ(reports.turns.size(), 1u);
    EXPECT_EQ(reports.turns[0].myStartActionCount, 5);
    EXPECT_EQ(reports.turns[0].enemyStartActionCount, 5);
    EXPECT_EQ(total->BattleTurnEndData.curHalfTurn, 0) << "the record is reset";
}

TEST_F(HeldBattle, EndRecordsNeverCarryNaN) {
    Start(GameMode::DailyDungeon);
    // A unit whose maximum HP is 0 (bad data) reports a ratio of 0.
    BattleUnitInfo* unit = total->LocalServer()->BattleData().GetUnits(TeamIndex::First).front();
    unit->CurrentInfo->Stat().SetMaxHP(0);
    for (const auto& r : c().GetBattleEndUnitData(false)) {
        EXPECT_TRUE(std::isfinite(r.HpRatio));
        EXPECT_TRUE(std::isfinite(r.SkillCountRatio));
    }
}

TEST_F(HeldBattle, ForcedAutoModesKeepAutoOn) {
    // The refusal toasts its text, as the player reads it, not its key.
    struct TextsGone {
        ~TextsGone() {
            LocalDataBase::ResetInstanceForTests();
            TextStore::ResetForTests();
        }
    } textsGone;
    LocalDataBase::I().LocalDataTable(
        SocketJSONObject::Create(std::string(R"([{"id":")") + BattleModeRules::kColosseumAutoKey +
                                 R"(","korean":"Auto stays on.","english":"Auto stays on.","japanese":"Auto stays on.",)"
                                 R"("ch_cn":"Auto stays on.","ch_tw":"Auto stays on."}])"),
        true, "TextCommon");
    qoLocalization::InitLanguageSet();
    qoLocalization::ChangeLanguageSet(engine::SystemLanguage::English);
    Start(GameMode::AsyncPvpAttack);
    ASSERT_TRUE(c().SetFullAuto(true, false));
    EXPECT_FALSE(c().SetFullAuto(false, false));
    EXPECT_TRUE(c().IsFullAuto());
    EXPECT_EQ(presenter.Count("toast Auto stays on."), 1);
    EXPECT_TRUE(c().SetFullAuto(true, false)) << "force switches it off";
    EXPECT_FALSE(c().IsFullAuto());
}

// The deck conditions look at every unit of the deck: Rarity counts the units whose row is below
// Legend (a unit without a row counts for nothing), Character finds a unit anywhere in it.
// The guide marker's unit: able to act (or its skill ready), not stunned, and, when bound,
// able to hit from where it stands.
TEST_F(HeldBattle, TheGuideUnitIsTheFirstThatCanStillDoSomething) {
    static constexpr int32_t kStun = 7701, kBind = 7702;
    Start(GameMode::StoryPvE, true, [](RulesTables& t) {
        SkillAbStateData stun;
        stun.ID = kStun;
        stun.AddOption = BattleCommon::Skill::AddOption::Stun;
        stun.Group = BattleCommon::Skill::AbStateGroup::STUN;
        stun.Duration = 4;
        t.abStates[kStun] = stun;
        SkillAbStateData bind = stun;
        bind.ID = kBind;
        bind.AddOption = BattleCommon::Skill::AddOption::Binding;
        t.abStates[kBind] = bind;
    });
    BattleInfo& direct = *c().BattleInfoDirect;
    const auto mine = direct.GetUnits(c().MyTeamIndex());
    ASSERT_GE(mine.size(), 2u);
    UnitCommonInfo& first = *mine[0]->CurrentInfo;
    const int32_t second = mine[1]->OriginID;
    auto place = [&](int32_t abId) {
        auto ab = std::make_shared<UnitAbStateInfo>(mine[0]->OriginID,
                                                    total->DataBase().GetCommonSkillAbStateData(abId, 1, 1, {}),
                                                    0, 0, c().MyTeamIndex(), direct.Data.get(), true);
        first.AddAbState(ab);
        return ab;
    };
    EXPECT_EQ(c().GetGuideOnCharacter(c().MyTeamIndex()), mine[0]->OriginID);
    presenter.MissingUnits = {mine[0]->OriginID};
    EXPECT_EQ(c().GetGuideOnCharacter(c().MyTeamIndex()), 0) << "the chosen unit has no model";
    presenter.MissingUnits.clear();

    const int32_t actions = first.ActionCount();
    first.SetActionCount(0);
    EXPECT_EQ(c().GetGuideOnCharacter(c().MyTeamIndex()), second) << "no action left";
    first.UnitSkillActive = true;
    EXPECT_EQ(c().GetGuideOnCharacter(c().MyTeamIndex()), mine[0]->OriginID) << "its unit skill is ready";
    first.UnitSkillActive = false;
    first.SetActionCount(actions);

    auto stun = place(kStun);
    EXPECT_EQ(c().GetGuideOnCharacter(c().MyTeamIndex()), second) << "stunned";
    first.RemoveAbState(*stun);

    auto bind = place(kBind);
    const bool canHit = !direct.GetAttackBlock(*mine[0], direct.GetBlockInfo(first.Pos()), true).empty();
    EXPECT_EQ(c().GetGuideOnCharacter(c().MyTeamIndex()), canHit ? mine[0]->OriginID : second) << "bound";
    first.RemoveAbState(*bind);

    for (BattleUnitInfo* unit : mine) unit->CurrentInfo->SetActionCount(0);
    EXPECT_EQ(c().GetGuideOnCharacter(c().MyTeamIndex()), 0);
}

TEST_F(HeldBattle, TheDelayedAiStartWaitsThreeAndAHalfSecondsAndNeedsTheAi) {
    Start();
    total->LastSendMsg = nullptr;
    c().AiFirstAttackStart();
    clock.Advance(3.6);
    EXPECT_EQ(total->LastSendMsg, nullptr) << "the player plays: the AI stays off";
    c().isFullAuto = true;
    c().AiFirstAttackStart();
    clock.Advance(3.4);
    EXPECT_EQ(total->LastSendMsg, nullptr);
    clock.Advance(1.5);
    EXPECT_NE(total->LastSendMsg, nullptr) << "the AI made its first move";
    // A battle torn down meanwhile starts nothing.
    c().AiFirstAttackStart();
    total.reset();
    clock.Advance(4);
}

// Each turn change to the player gives the units their touches back, and the end of a turn
// change confirms an arena re-join that was pending.
TEST_F(HeldBattle, TurnChangesFreeTheOwnUnitsAndConfirmARejoin) {
    for (const bool rejoin : {false, true}) {
        SCOPED_TRACE(rejoin);
        CFunc::HandOver = {};
        CFunc::HandOver.isArenaReJoin = rejoin;
        Start();
        ASSERT_TRUE(c().IsMyTurn());
        presenter.Calls.clear();
        c().SetTurnEnd();
        clock.RunUntilIdle(120);
        ASSERT_TRUE(c().IsMyTurn()) << "the enemy's turn has been played";
        EXPECT_EQ(presenter.Count("hud AllUnitBoxAble true"), 1) << "only the change to the own turn";
        EXPECT_EQ(CFunc::HandOver.isArenaReJoinSetting, rejoin);
    }
    CFunc::HandOver = {};
}

TEST_F(HeldBattle, DeckStarConditionsReadEveryUnitOfTheDeck) {
    const auto path = SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "unit.json";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    Start();
    auto& deck = total->StartInfo()->My()->UnitDeck;
    deck.clear();
    for (int32_t id : {1001, 1002, 9999, 1003}) {  // rarity 3, 4 (Legend), no row, 3
        auto unit = std::make_shared<BattleUnitStartInfo>();
        unit->UnitID = id;
        deck.push_back(unit);
    }
    const struct {
        int32_t condition, value, stars;
    } cases[] = {
        {6, 2, 1}, {6, 3, 0}, {6, 0, 1}, {7, 1003, 1}, {7, 9999, 1}, {7, 1005, 0},
    };
    for (const auto& k : cases)
        EXPECT_EQ(c().GetStarCondition({{1, 1, k.condition, k.value, ""}}), k.stars) << k.condition << " " << k.value;
    EXPECT_EQ(c().GetStarCondition({{1, 1, 6, 2, ""}, {1, 2, 7, 1001, ""}, {1, 3, 4, 0, ""}}), 3);
    UnitDataBase::ResetInstanceForTests();
}

// The client's and the engine's log lines while it lives.
struct CapturedLog {
    CapturedLog() {
        base::SetLogSink([this](int, std::string_view line) { lines.emplace_back(line); });
        listener = engine::EngineLog::AddListener([this](const engine::LogMessage& m) { lines.emplace_back(m.condition); });
    }
    ~CapturedLog() {
        engine::EngineLog::RemoveListener(listener);
        base::SetLogSink({});
    }
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
    int listener = 0;
};

// A battle against another player's deck takes its AI set from the range row of the player's
// arena rank (below 2 counts as 1); without the row it is logged and the enemy team's AI plays.
TEST(AsyncPvpAi, TheAiSetComesFromTheRankRange) {
    MonsterDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"PVPAiRange":[{"id":1,"arena_rank":1,"minID":777,"maxID":777},{"id":2,"arena_rank":3,"minID":800,"maxID":805}]})"));
    CapturedLog log;
    auto logged = [&](const std::string& part) { return log.Has(part); };
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    for (int32_t grade : {0, 3, 5}) {
        log.lines.clear();
        auto stage = WithAreas(SmallStage());
        stage->GameMode = GameMode::RealTimeAsyncPvP;
        stage->My()->CommonInfo.ArenaGrade = grade;
        BattleClientSetup setup = StorySetup(3);
        setup.AsyncPvp = true;
        GameLogic_Total total(setup, presenter, clock, reports, nullptr);
        total.GameStart(stage);
        ASSERT_NE(total.Client(), nullptr);
        EXPECT_NE(total.Client()->AI(), nullptr) << grade;
        if (grade == 0) {
            EXPECT_TRUE(logged("aiId : 777"));
        }
        if (grade == 3) {
            bool inRange = false;
            for (int id = 800; id <= 805; ++id) inRange = inRange || logged("aiId : " + std::to_string(id));
            EXPECT_TRUE(inRange);
        }
        if (grade == 5) {
            EXPECT_TRUE(logged("[SetBattleController] Arena wrong, grade : 5"));
        }
    }
    MonsterDataBase::ResetInstanceForTests();
}

// A daily dungeon battle carries no AI id (its enemy comes with the dungeon): the AI set is the
// one of the dungeon stage's AI team, else both sides would play with no AI values at all.
TEST(DailyDungeonAi, TheAiSetComesFromTheStageTeam) {
    CapturedLog log;
    auto logged = [&](const std::string& part) { return log.Has(part); };
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    for (int32_t team : {0, static_cast<int32_t>(kPlainAi)}) {
        log.lines.clear();
        auto stage = WithAreas(SmallStage());
        stage->GameMode = GameMode::DailyDungeon;
        stage->AiID = 0;
        BattleClientSetup setup = StorySetup(3);
        setup.Story.reset();
        setup.DailyAiTeam = team;
        GameLogic_Total total(setup, presenter, clock, reports, nullptr);
        total.GameStart(stage);
        ASSERT_NE(total.Client(), nullptr);
        EXPECT_EQ(logged("[SetAiId] enemyAiData is null"), team == 0) << team;
        EXPECT_EQ(logged("[SetAiId] myAiData is null"), team == 0) << team;
    }
}

// The end requests of the character story, collection and guild battle carry their stage's
// values; the guild battle's enemy HP is a fraction of the maximum, 0 for the dead.
TEST(ModeEndRequests, CharacterCollectionAndGuildValues) {
    QuietLog quiet;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    auto end = [] {
        auto e = std::make_shared<Action_GameEnd>();
        e->GameResult = GameResult::Win;
        return e;
    };
    const struct {
        int32_t group, normal, type, mode;
    } stories[] = {{5, 5, 1, 0}, {6, 5, 1, 1}, {5, 5, 100, 100}};
    for (const auto& k : stories) {
        BattleClientSetup setup = StorySetup(2);
        setup.Character = BattleClientSetup::CharacterStage{k.group, 3, k.type, k.normal};
        auto stage = WithAreas(SmallStage());
        stage->GameMode = GameMode::CharacterPve;
        GameLogic_Total total(setup, presenter, clock, reports, nullptr);
        total.GameStart(stage);
        total.Client()->SendGameEnd(end());
        ASSERT_FALSE(reports.ends.empty());
        EXPECT_EQ(reports.ends.back().Request, "SendCharStoryBattleEnd");
        EXPECT_EQ(reports.ends.back().StoryId, k.group);
        EXPECT_EQ(reports.ends.back().StorySeq, 3);
        EXPECT_EQ(reports.ends.back().ModeType, k.mode) << k.group << " " << k.type;
    }
    {
        BattleClientSetup setup = StorySetup(2);
        setup.Collection = BattleClientSetup::CollectionStep{41, 2};
        auto stage = WithAreas(SmallStage());
        stage->GameMode = GameMode::CollectionPvE;
        GameLogic_Total total(setup, presenter, clock, reports, nullptr);
        total.GameStart(stage);
        total.Client()->SendGameEnd(end());
        EXPECT_EQ(reports.ends.back().Request, "SendCollectionBattleEnd");
        EXPECT_EQ(reports.ends.back().GroupID, 41);
        EXPECT_EQ(reports.ends.back().GroupSeq, 2);
    }
    {
        auto stage = WithAreas(SmallStage());
        stage->GameMode = GameMode::GuildBattle;
        GameLogic_Total total(StorySetup(2), presenter, clock, reports, nullptr);
        total.GameStart(stage);
        GameLogic_Client& c = *total.Client();
        const auto enemies = c.BattleInfoDirect->GetUnits(GameLogic_Common::GetReverseTeamIndex(c.MyTeamIndex()));
        ASSERT_GE(enemies.size(), 2u);
        enemies[0]->CurrentInfo->Stat().SetHP(enemies[0]->CurrentInfo->Stat().MaxHP() / 4);
        c.SendGameEnd(end());
        const GameEndRequest& r = reports.ends.back();
        EXPECT_EQ(r.Request, "SendGuildBattleEnd");
        ASSERT_EQ(r.EnemyUnits.size(), enemies.size());
        EXPECT_EQ(r.EnemyUnits[0].UnitID, enemies[0]->CurrentInfo->UnitID);
        EXPECT_NEAR(r.EnemyUnits[0].HpRatio, 0.25, 0.01);
        EXPECT_NEAR(r.EnemyUnits[1].HpRatio, 1.0, 1e-9);
        EXPECT_EQ(r.OwnUnitIDs.size(), c.BattleInfoDirect->GetUnits(c.MyTeamIndex()).size());
        EXPECT_EQ(r.SkillSymbolID, 0) << "no skill row: no symbol";
        EXPECT_TRUE(total.AfterGameEnd.has_value());
    }
}

}  // namespace
}  // namespace battle_client_test
