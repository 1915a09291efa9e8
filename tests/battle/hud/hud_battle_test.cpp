// The battle HUD in a headless story battle against the local rules: the HUD template under a UI
// root, the HUD presenter joined with the recording board, the battle clock and the engine's
// frames driven together; the player plays by pressing the HUD's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "../client/BattleClientFixture.h"
#include "battle/hud/HudPresenter.h"
#include "battle/rules/GameLogic_Common.h"
#include "data/qoLocalization.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ReadDataManager.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "data/UnitDataBase.h"
#include "state/UnitFormulas.h"
#include "ui/figure/UnitFigure.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UnitSkillCutIns.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBattleStart.h"
#include "battle/hud/UIGuide.h"
#include "battle/hud/UISelectedChar.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattleOption_Acting.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/hud/UIBattleTimeGage.h"
#include "battle/hud/UI_Battle.h"
#include "screens/battle_result/UIBattleResult.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineTest.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "support/RecordingPresenter.h"

namespace battle_client_test {
namespace {

using engine::GameObject;
using engine::ui::UIDriver;

constexpr const char* kTurnButton = "UIBattle/UIBattleOption/ChipMain/btn_MyTurn";

struct HudBattle : EngineTest {
    RecordingPresenter board;
    ManualBattleClock clock{kFrame};
    RecordedReports reports;
    GameObject* uiRoot = nullptr;
    GameObject* hudObject = nullptr;
    std::unique_ptr<HudPresenter> hud;
    std::unique_ptr<ScenePresenter> scene;
    std::unique_ptr<GameLogic_Total> total;
    std::optional<StageCompleteView> completed;

    void SetUp() override {
        EngineTest::SetUp();
        uiRoot = engine::ui::Build::Root("UI Root")->gameObject();
        hudObject = engine::Object::Instantiate(UIFrameworkHooks::ResolveTemplate("ui", "HUD_Battle"));
        ASSERT_NE(hudObject, nullptr);
        hudObject->transform()->SetParent(uiRoot->transform(), false);
        hud = std::make_unique<HudPresenter>(hudObject,
                                             HudPresenter::SceneLinks{[this](const StageCompleteView& v) { completed = v; }, {}});
        scene = std::make_unique<ScenePresenter>(board, *hud);
    }
    void TearDown() override {
        total.reset();
        hud.reset();
        engine::Object::DestroyImmediate(uiRoot);
        EngineTest::TearDown();
    }

    void Start(std::shared_ptr<GameStartInfo> stage = SmallStage(), int32_t seed = 3,
               std::shared_ptr<RulesTables> tables = nullptr) {
        BattleClientSetup setup = StorySetup(seed);
        if (tables) setup.Tables = tables;
        total = std::make_unique<GameLogic_Total>(setup, *scene, clock, reports, nullptr);
        reports.answer = total.get();
        total->GameStart(WithAreas(std::move(stage)));
        total->Client()->AfterStageSetting();
    }
    GameLogic_Client& C() { return *total->Client(); }
    // The battle's clock and the engine's frames, side by side.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrame);
            Frame();
        }
    }
    // Steps until the condition holds (false after the limit of game seconds).
    template <class F>
    bool StepUntil(F&& holds, double seconds = 120) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (holds()) return true;
            Step();
        }
        return holds();
    }
    UIBattleOption_Acting& Gauge() { return *UIBattleOption::GetInst()->Acting.get(); }
    int32_t LitPoints() {
        int32_t n = 0;
        for (const auto& p : Gauge().CurrnetPoints) n += p.pointP->activeSelf() ? 1 : 0;
        return n;
    }
    int32_t Frames() {
        int32_t n = 0;
        for (const auto& p : Gauge().CurrnetPoints) n += p.usedP->activeSelf() ? 1 : 0;
        return n;
    }
    // The gauge's expected frames for the side in the turn.
    int32_t Grant(TeamIndex team, int32_t turn) {
        return TurnActionPointGrant(TurnActionPointsOf(C().BattleInfoDirect.get(), team), turn);
    }
    bool Idle() { return C().ActionController().Count() == 0 && !C().ActionController().IsCurrentCommand(); }
};

TEST_F(HudBattle, TheTurnEndButtonSendsTheTurnEndOnceAndTheGaugeFollowsTheTurns) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted(); })) << "the player's turn never came";
    UIBattleOption* bar = UIBattleOption::GetInst();
    ASSERT_NE(bar, nullptr);
    const GameData& anim = *C().BattleInfoClient->Data;
    EXPECT_EQ(LitPoints(), anim.CurrentActionPoint);
    EXPECT_EQ(Frames(), Grant(C().MyTeamIndex(), anim.CurrentTurn));
    EXPECT_EQ(bar->label_TotalTurn->text(), "1/" + std::to_string(C().BattleInfoClient->GetPhaseMaxTurn(1) +
                                                                (C().Rule.EndPhaseRule() == 1
                                                                     ? 0
                                                                     : C().BattleInfoClient->GetPhaseMaxTurn(2))));

    // The selected-unit panel shows one of the player's units.
    ASSERT_NE(UISelectedChar::GetInst(), nullptr);
    ASSERT_NE(UISelectedChar::GetInst()->SelectedUnit(), nullptr);
    EXPECT_EQ(UISelectedChar::GetInst()->SelectedUnit()->CurrentInfo->TeamIndex, C().MyTeamIndex());
    // The hand holds the player's drawn cards once their deals have played.
    UIBattleCardSkill* hand = UIBattleCardSkill::GetInst();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !hand->Cards.empty(); }, 10));
    std::size_t held = 0;
    for (const auto* card : C().BattleInfoClient->GetCardSkillInfos(C().MyTeamIndex())) {
        if (card->IsDelete()) continue;
        ++held;
        EXPECT_EQ(hand->Cards.count(card->OriginID), 1u) << "card " << card->OriginID;
    }
    EXPECT_EQ(hand->Cards.size(), held);

    const int32_t turnBefore = C().BattleInfoDirect->Data->CurrentTurn;
    ASSERT_TRUE(UIDriver::Click(hudObject, kTurnButton));
    const auto sent = total->LastSendMsg;
    ASSERT_NE(sent, nullptr);
    EXPECT_TRUE(bar->IsEndTurn());
    EXPECT_EQ(C().BattleInfoDirect->Data->CurrentTurn, turnBefore + 1) << "the local rules answered at once";
    // A second press, and the timer's end, in the same turn send nothing more.
    UIDriver::Click(hudObject, kTurnButton);
    bar->EndTurn_OnClick();
    bar->EndTurn_OnTime();
    EXPECT_EQ(total->LastSendMsg, sent);
    EXPECT_EQ(C().BattleInfoDirect->Data->CurrentTurn, turnBefore + 1);

    // The enemy's turn: once its turn change has played the gauge shows its points and frames.
    ASSERT_TRUE(StepUntil([&] { return !C().IsMyTurnC() && anim.CurrentTurn == turnBefore + 1 &&
                                       C().ActionController().CurrentActionType() != BattleCommon::ActionType::TurnEnd &&
                                       !C().ActionController().ContainsCommand(BattleCommon::ActionType::TurnEnd); }));
    EXPECT_EQ(Frames(), Grant(BattleCommon::GameLogic_Common::GetReverseTeamIndex(C().MyTeamIndex()), anim.CurrentTurn));
    EXPECT_EQ(LitPoints(), anim.CurrentActionPoint);
    EXPECT_FALSE(bar->label_TotalTurn->gameObject()->activeSelf());
    EXPECT_TRUE(bar->label_EnemyTurn->gameObject()->activeSelf());
    EXPECT_TRUE(bar->obj_EnemyBtn->activeSelf());

    // Back to the player: the button works again.
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted(); }));
    EXPECT_FALSE(bar->IsEndTurn());
    EXPECT_EQ(LitPoints(), anim.CurrentActionPoint);
    EXPECT_EQ(Frames(), Grant(C().MyTeamIndex(), anim.CurrentTurn));
    EXPECT_TRUE(UIDriver::Click(hudObject, kTurnButton));
    EXPECT_NE(total->LastSendMsg, sent);
}

// The timer's turn end, which the controller sends, leaves the chip and the hand as a press does.
TEST_F(HudBattle, TheTimersTurnEndTakesThePressedLook) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted(); })) << "the player's turn never came";
    UIBattleOption* bar = UIBattleOption::GetInst();
    UIBattleCardSkill* hand = UIBattleCardSkill::GetInst();
    ASSERT_TRUE(bar && hand);
    ASSERT_TRUE(StepUntil([&] { return !hand->Cards.empty(); }, 10));
    ASSERT_TRUE(bar->turnCollider);
    ASSERT_TRUE(bar->turnCollider->enabled());
    const int32_t turnBefore = C().BattleInfoDirect->Data->CurrentTurn;
    total->EndTurn_OnTime();
    EXPECT_EQ(C().BattleInfoDirect->Data->CurrentTurn, turnBefore + 1) << "the turn end was sent";
    EXPECT_TRUE(bar->IsEndTurn());
    EXPECT_TRUE(bar->obj_BtnMyPressed->activeSelf());
    EXPECT_FALSE(bar->obj_BtnMyActivate->activeSelf());
    EXPECT_TRUE(bar->obj_BtnPush->activeSelf());
    EXPECT_FALSE(bar->turnCollider->enabled()) << "the chip takes no press until the enemy's face shows";
    for (const UIBattleCardSlot* slot : hand->CardSlots) {
        if (slot && slot->Holds()) {
            EXPECT_TRUE(slot->Locked()) << "card " << slot->SkilllOrigin;
        }
    }
    // The enemy's face makes the chip touchable again.
    ASSERT_TRUE(StepUntil([&] { return bar->obj_EnemyBtn->activeSelf(); }));
    EXPECT_TRUE(bar->turnCollider->enabled());
}

TEST_F(HudBattle, ThePausePanelHoldsTheEnemysActionsUntilContinue) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted(); }));
    ASSERT_TRUE(UIDriver::Click(hudObject, kTurnButton));
    ASSERT_TRUE(StepUntil([&] { return !C().IsMyTurn() && C().ActionController().IsCurrentCommand(); }));

    UIBattleOption::GetInst()->Pause_OnClick();
    Frame();  // the panel sets itself up when it starts
    UIBattlePause* pause = UIBattlePause::GetInst();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(C().ActionController().CustomStop());
    EXPECT_TRUE(pause->Btn_GiveUp->activeSelf());
    EXPECT_FALSE(pause->Btn_Quit->activeSelf());
    const int32_t turn = C().BattleInfoClient->Data->CurrentTurn;
    const auto queued = C().ActionController().Count();
    Step(static_cast<int>(20 / kFrame));
    EXPECT_EQ(C().BattleInfoClient->Data->CurrentTurn, turn) << "nothing played while paused";
    EXPECT_GE(C().ActionController().Count(), queued);

    pause->Continue_OnClick();
    Frame();
    EXPECT_FALSE(UIBattlePause::GetActive());
    EXPECT_FALSE(C().ActionController().CustomStop());
    EXPECT_TRUE(StepUntil([&] { return C().IsInputAccepted(); })) << "the enemy's turn went on after continue";
}

TEST_F(HudBattle, PausingOnTheOwnTurnSwitchesFullAutoOffUntilContinue) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
    C().SetFullAuto(true, false);
    ASSERT_TRUE(C().IsFullAuto());
    UIBattlePause::SetActive(true);
    Frame();
    UIBattlePause* pause = UIBattlePause::GetInst();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(C().IsFullAuto());
    EXPECT_GE(pause->autoIndex, 0);
    EXPECT_FALSE(C().ActionController().CustomStop()) << "on the own turn the queue keeps running";
    pause->Continue_OnClick();
    EXPECT_TRUE(C().IsFullAuto());
    EXPECT_EQ(pause->autoIndex, -1);
}

// Full auto across the pause panel: paused at the own turn's start, while the AI's last reply still
// plays and on the enemy's turn, left by the continue button or the back key. Continue puts auto
// back once and the AI plays on from the battle as it is: no request the rules refuse, and the
// battle reaches its end. Auto switched on again while the panel stands (by a call: the panel's
// cover takes the touch meant for the switch) stays on at continue.
TEST_F(HudBattle, FullAutoComesBackAtContinueAndTheAIPlaysTheBattleToItsEnd) {
    enum class PauseAt { TurnStart, AiReplyPlays, EnemyTurn };
    struct Case {
        const char* name;
        PauseAt at;
        bool backKey;
        bool autoUnderThePanel;
    };
    const Case cases[] = {
        {"own turn's start, continue", PauseAt::TurnStart, false, false},
        {"AI's reply playing, back key", PauseAt::AiReplyPlays, true, false},
        {"enemy's turn, continue", PauseAt::EnemyTurn, false, false},
        {"auto on again under the panel", PauseAt::AiReplyPlays, false, true},
    };
    std::vector<std::string> refused;
    struct Listen {
        int handle;
        ~Listen() { engine::EngineLog::RemoveListener(handle); }
    } listen{engine::EngineLog::AddListener([&](const engine::LogMessage& m) {
        if (m.condition.find("ErrType") != std::string::npos) refused.push_back(m.condition);
    })};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            // A fresh HUD: an ended battle takes its option bar away.
            TearDown();
            SetUp();
        }
        refused.clear();
        completed.reset();
        Start();
        ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
        ASSERT_TRUE(C().SetFullAuto(false, false));
        if (c.at == PauseAt::AiReplyPlays) Step(3);
        if (c.at == PauseAt::EnemyTurn) {
            ASSERT_TRUE(StepUntil([&] { return !C().IsMyTurn(); }));
        }
        UIBattleOption::GetInst()->Pause_OnClick();
        Frame();
        UIBattlePause* pause = UIBattlePause::GetInst();
        ASSERT_NE(pause, nullptr);
        ASSERT_FALSE(C().IsFullAuto());
        if (c.autoUnderThePanel) {
            GameObject* autoSwitch = UIDriver::FindShowing("AutoOffBtn");
            if (!autoSwitch) autoSwitch = UIDriver::FindShowing("AutoOnBtn");
            ASSERT_NE(autoSwitch, nullptr);
            GameObject* hit = UIDriver::ClickAt(UIDriver::ScreenPointOf(autoSwitch));
            EXPECT_TRUE(hit && hit->name() == "BG") << "the panel's cover takes the touch";
            EXPECT_FALSE(C().IsFullAuto());
            ASSERT_TRUE(C().SetFullAuto(false, false));
        }
        Step(30);
        if (c.backKey)
            pause->SetContinue();
        else
            pause->Continue_OnClick();
        Frame();
        EXPECT_FALSE(UIBattlePause::GetActive());
        EXPECT_TRUE(C().IsFullAuto()) << "continue puts full auto back on";
        ASSERT_TRUE(StepUntil([&] { return completed.has_value(); }, 900)) << "the battle stalled";
        EXPECT_TRUE(refused.empty()) << refused.front();
        EXPECT_EQ(total->FaultCount, 0);
    }
}

// The AI's attack waits half a second on its attack line before it is sent. Full auto switched off
// and on again inside that wait (a pause and a quick continue, or the auto switch pressed twice)
// must not leave two lines of AI play: two decisions taken on one state, the later one names a
// unit the earlier has killed, and the refused line ends (both refused: the battle stalls).
TEST_F(HudBattle, FullAutoSwitchedOffAndOnWhileTheAIsAttackWaitsMakesOneMove) {
    enum class Flip { PauseAndContinue, AutoSwitchTwice };
    std::vector<std::string> refused;
    struct Listen {
        int handle;
        ~Listen() { engine::EngineLog::RemoveListener(handle); }
    } listen{engine::EngineLog::AddListener([&](const engine::LogMessage& m) {
        if (m.condition.find("ErrType") != std::string::npos) refused.push_back(m.condition);
    })};
    for (const Flip flip : {Flip::PauseAndContinue, Flip::AutoSwitchTwice}) {
        SCOPED_TRACE(flip == Flip::PauseAndContinue ? "pause and a quick continue" : "the auto switch pressed twice");
        TearDown();
        SetUp();
        refused.clear();
        completed.reset();
        Start();
        ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
        ASSERT_TRUE(C().SetFullAuto(false, false));
        ASSERT_TRUE(StepUntil([&] { return C().AiAttackWaits() && C().IsMyTurn(); })) << "the AI never attacked";
        if (flip == Flip::PauseAndContinue) {
            UIBattleOption::GetInst()->Pause_OnClick();
            Frame();
            ASSERT_NE(UIBattlePause::GetInst(), nullptr);
            UIBattlePause::GetInst()->SetContinue();
        } else {
            UIBattleOption::GetInst()->OnClickAuto_Direct();
            UIBattleOption::GetInst()->OnClickAuto_Direct();
        }
        Frame();
        ASSERT_TRUE(C().IsFullAuto());
        // One line of AI play: a waiting attack or a queued next step, never both or two.
        int32_t mostLines = 0;
        ASSERT_TRUE(StepUntil([&] {
            int32_t lines = C().AiAttackWaits() ? 1 : 0;
            for (const auto& entry : C().ActionController().CommandActions)
                lines += entry.ActionType == BattleCommon::ActionType::AiNext ? 1 : 0;
            mostLines = std::max(mostLines, lines);
            return completed.has_value();
        }, 900)) << "the battle stalled";
        EXPECT_LE(mostLines, 1) << "the AI played from two decisions at once";
        EXPECT_TRUE(refused.empty()) << refused.front();
        EXPECT_EQ(total->FaultCount, 0);
    }
}

// The stage manager tears a battle down (a server error's way back to the lobby, a tutorial's
// save) while its scene and clock live on: an AI attack still waiting on its line then ends
// without reaching the released battle (a sanitized build reads freed memory otherwise).
TEST_F(HudBattle, AnAiAttackWaitingWhenTheBattleIsReleasedEndsWithoutIt) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
    ASSERT_TRUE(C().SetFullAuto(false, false));
    ASSERT_TRUE(StepUntil([&] { return C().AiAttackWaits(); })) << "the AI never attacked";
    const size_t lines = board.Calls.size();
    reports.answer = nullptr;
    total.reset();
    clock.Advance(1.0);
    EXPECT_EQ(board.Calls.size(), lines) << "the wait drew on the released battle's board";
}

TEST_F(HudBattle, AHardStagesAndAWeeklyDungeonsPauseShowEachStarConditionWithItsValue) {
    const std::vector<StarCondition> rows = {{7, 1, 3, 4, "Turns:{0}"}, {7, 2, 2, 3, "Alive:{0}"}};
    TextStore::SetBuiltInLoader([] {
        return TextStore::BuiltInTexts{TextStore::TableLanguages(),
                                       {{"Turns:{0}", {"Turns:{0}", "Turns:{0}"}},
                                        {"Alive:{0}", {"Alive:{0}", "Alive:{0}"}}}};
    });
    for (const bool weekly : {false, true}) {
        SCOPED_TRACE(weekly ? "weekly dungeon" : "hard story stage");
        BattleClientSetup setup = StorySetup(3);
        std::shared_ptr<GameStartInfo> stage = SmallStage();
        if (weekly) {
            stage->GameMode = GameMode::WeeklyDungeon;
            setup.Story.reset();
            setup.WeeklyStars = rows;
        } else {
            setup.Story->Hard = true;
            setup.Story->HardStars = rows;
        }
        total.reset();
        total = std::make_unique<GameLogic_Total>(setup, *scene, clock, reports, nullptr);
        reports.answer = total.get();
        total->GameStart(WithAreas(stage));
        total->Client()->AfterStageSetting();
        ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
        UIBattlePause::SetActive(true);
        Frame();
        UIBattlePause* pause = UIBattlePause::GetInst();
        ASSERT_NE(pause, nullptr);
        ASSERT_EQ(pause->label_StarDescs.size(), 3u);
        EXPECT_TRUE(pause->obj_StarCondition->activeSelf());
        EXPECT_EQ(pause->label_StarDescs[0]->text(), "Turns:4");
        EXPECT_EQ(pause->label_StarDescs[1]->text(), "Alive:3");
        EXPECT_TRUE(pause->obj_StarDescs[1]->activeSelf());
        EXPECT_FALSE(pause->obj_StarDescs[2]->activeSelf()) << "two rows: the third slot hides";
        UIBattlePause::SetActive(false);
        Frame();
    }
    TextStore::ResetForTests();
}

TEST_F(HudBattle, AWeeklyDungeonsEndReportsTheStarsThisBattleEarned) {
    BattleClientSetup setup = StorySetup(3);
    setup.Story.reset();
    // Condition 4 holds on every end; a turn limit of 0 never does.
    setup.WeeklyStars = {{7, 1, 4, 0, ""}, {7, 2, 3, 0, ""}, {7, 3, 4, 0, ""}};
    std::shared_ptr<GameStartInfo> stage = SmallStage();
    stage->GameMode = GameMode::WeeklyDungeon;
    total = std::make_unique<GameLogic_Total>(setup, *scene, clock, reports, nullptr);
    reports.answer = total.get();
    total->GameStart(WithAreas(stage));
    total->Client()->AfterStageSetting();
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
    for (const GameResult result : {GameResult::Win, GameResult::Lose}) {
        C().GameEnd.reset();
        auto end = std::make_shared<BattleCommon::Action_GameEnd>();
        end->GameResult = result;
        C().SendGameEnd(end);
        ASSERT_FALSE(reports.ends.empty());
        EXPECT_EQ(reports.ends.back().Request, "SendWeeklyBattleEnd");
        EXPECT_EQ(reports.ends.back().Score, result == GameResult::Win ? 2 : 0) << "two of three conditions held";
    }
}

// The shown labels of the HUD with a text, and their world rectangles (x0, y0, x1, y1).
void ShownLabels(engine::Transform* t, std::vector<std::pair<std::string, std::array<float, 4>>>& out) {
    if (!t->gameObject()->activeSelf()) return;
    if (auto* label = t->gameObject()->GetComponent<engine::ui::UILabel>(); label && !label->text().empty()) {
        const auto c = label->worldCorners();
        out.push_back({t->gameObject()->name() + " '" + label->text() + "'", {c[0].x, c[0].y, c[2].x, c[2].y}});
    }
    for (int32_t i = 0; i < t->childCount(); ++i) ShownLabels(t->GetChild(i), out);
}

TEST_F(HudBattle, NoTwoShownLabelsOfTheHudShareAPlace) {
    Start();
    const auto overlaps = [this] {
        std::vector<std::pair<std::string, std::array<float, 4>>> labels;
        ShownLabels(uiRoot->transform(), labels);
        EXPECT_GE(labels.size(), 5u) << "the bar's and the panels' labels are there to compare";
        std::vector<std::string> out;
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const auto& a = labels[i].second;
                const auto& b = labels[j].second;
                if (a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3])
                    out.push_back(labels[i].first + " / " + labels[j].first);
            }
        return out;
    };
    Step(3);
    EXPECT_EQ(overlaps(), std::vector<std::string>{}) << "at the start";
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
    EXPECT_EQ(overlaps(), std::vector<std::string>{}) << "on the first own turn";
}

TEST_F(HudBattle, ThePauseIsRefusedWhileTheOpeningIsQueued) {
    Start();
    ASSERT_TRUE(C().ActionController().ContainsCommand(BattleCommon::ActionType::GameStart) ||
                C().ActionController().CurrentActionType() == BattleCommon::ActionType::GameStart);
    if (C().ActionController().ContainsCommand(BattleCommon::ActionType::GameStart)) {
        UIBattlePause::SetActive(true);
        EXPECT_EQ(UIBattlePause::GetInst(), nullptr);
    }
    // The option bar refuses it while the game has not started either.
    UIBattleOption::GetInst()->Pause_OnClick();
    EXPECT_EQ(UIBattlePause::GetInst(), nullptr);
}

TEST_F(HudBattle, TheTimerEffectFollowsTheTurnAndAResetStopsTheCountdown) {
    Start();
    engine::Time::set_timeScale(1.0f);  // the bar has set the game speed
    UIBattleOption_Acting& gauge = Gauge();
    hud->Hud("ShowFirstTimerEffect", "10");
    EXPECT_TRUE(gauge.obj_TimerEffect[0]->activeSelf());
    Step(static_cast<int>(0.8 / kFrame) + 1);
    ASSERT_TRUE(gauge.isTimerEffect);
    EXPECT_TRUE(gauge.obj_TimerEffect[1]->activeSelf());
    Step(static_cast<int>(5 / kFrame));
    EXPECT_NEAR(gauge.obj_TimerEffect[1]->transform()->localScale().x, 0.625f, 0.01f);
    // The turn ends inside the effect time: the reset stops the countdown, no end effect follows.
    hud->Hud("ResetTimerEffect", "");
    EXPECT_FALSE(gauge.isTimerEffect);
    Step(static_cast<int>(6 / kFrame));
    for (const auto& node : gauge.obj_TimerEffect) EXPECT_FALSE(node->activeSelf());

    hud->Hud("ShowFirstTimerEffect", "2");
    Step(static_cast<int>(3 / kFrame));
    EXPECT_FALSE(gauge.isTimerEffect);
    EXPECT_TRUE(gauge.obj_TimerEffect[2]->activeSelf()) << "run out: the end effect";
    // A reset during the flash cancels the countdown that would follow it.
    hud->Hud("ShowFirstTimerEffect", "5");
    hud->Hud("ResetTimerEffect", "");
    Step(static_cast<int>(1 / kFrame));
    EXPECT_FALSE(gauge.isTimerEffect);
}

TEST_F(HudBattle, InATimedBattleTheTimerEffectRunsOutAndTheNextTurnResetsIt) {
    auto tables = MakeSimTables();
    tables->config["TURN_EFFECT_TIME"] = 10;
    auto stage = SmallStage();
    stage->GameMode = GameMode::GuildBattle;
    Start(stage, 3, tables);
    ASSERT_EQ(total->TimeCheck->state, TimeCheckState::TurnOver);
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
    engine::Time::set_timeScale(1.0f);
    UIBattleOption_Acting& gauge = Gauge();
    const int32_t turn = C().BattleInfoDirect->Data->CurrentTurn;
    // The player does nothing: the effect starts 10 s before the end and runs out.
    ASSERT_TRUE(StepUntil([&] { return gauge.isTimerEffect; }, 60)) << "the effect never started";
    EXPECT_TRUE(gauge.obj_TimerEffect[1]->activeSelf());
    EXPECT_GT(total->TimeCheck->currentTime, 0);
    ASSERT_TRUE(StepUntil([&] { return C().BattleInfoDirect->Data->CurrentTurn == turn + 1; }, 30))
        << "the time-out ended the turn";
    EXPECT_TRUE(UIBattleOption::GetInst()->IsEndTurn()) << "the bar took the ended look";
    // The enemy's turn change resets the effect.
    ASSERT_TRUE(StepUntil([&] { return !gauge.obj_TimerEffect[2]->activeSelf() && !gauge.isTimerEffect; }, 30));
    for (const auto& node : gauge.obj_TimerEffect) EXPECT_FALSE(node->activeSelf());
}

TEST_F(HudBattle, TheHudsAllOffReachesTheTimeBarsAndUIOffClosesTheBar) {
    Start();
    ASSERT_NE(UIBattleTimeGage::GetInst(), nullptr) << "the time bars register when enabled";
    UIBattleLog::SetBattleLogActive(true);
    EXPECT_TRUE(UIBattleLog::GetActive());
    UI_Battle::AllOff();
    EXPECT_FALSE(UIBattleTimeGage::GetActive());
    EXPECT_FALSE(UIBattleLog::GetActive());
    hud->Hud("UIOff", "");
    Frame();
    EXPECT_EQ(UIBattleOption::GetInst(), nullptr);
}

TEST_F(HudBattle, AnInBattleTutorialsStartClosesTheLogThePauseAndAMessageBox) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
    UIBattleLog::SetBattleLogActive(true);
    UIBattlePause::SetActive(true);
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "open",
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    Frame();
    ASSERT_TRUE(UIBattleLog::GetActive() && UIBattlePause::GetActive() && UICommonPopup::GetActive());
    hud->Hud("TutoStartUIOff", "");
    Frame();
    EXPECT_FALSE(UIBattleLog::GetActive());
    EXPECT_FALSE(UIBattlePause::GetActive());
    EXPECT_FALSE(UICommonPopup::GetActive());
    EXPECT_TRUE(hud->Unhandled().empty()) << "the step is the HUD's own";
    // With nothing open it closes nothing and leaves the battle's own panels alone.
    hud->Hud("TutoStartUIOff", "");
    EXPECT_NE(UIBattleOption::GetInst(), nullptr);
}

TEST_F(HudBattle, TheOpeningBannerShowsBothTeamsAndDropsItsBackground) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (category != "icon") return nullptr;
        return std::make_shared<engine::Texture>(engine::Texture{std::string(name), 1, 1});
    };
    engine::Time::set_timeScale(1.0f);
    Start();
    ASSERT_TRUE(StepUntil([&] { return UIBattleStart::GetInst() != nullptr; }, 5));
    UIBattleStart& banner = *UIBattleStart::GetInst();
    const auto mine = C().BattleInfoClient->GetUnits(C().MyTeamIndex());
    ASSERT_FALSE(mine.empty());
    const StartTeamMesh& layout = banner.battleStartMesh->mesh_MyTeams[mine.size() - 1];
    EXPECT_TRUE(layout.obj->activeSelf());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const BattleCommon::UnitCommonInfo& unit = *mine[i]->CurrentInfo;
        EXPECT_EQ(layout.meshRenderer[i]->UnitID, unit.UnitID);
        // Each position draws the large portrait of the unit's costume.
        const auto* picture = layout.meshRenderer[i]->GetComponent<engine::ui::UITexture>();
        ASSERT_TRUE(picture && picture->mainTexture) << "position " << i << " draws no portrait";
        EXPECT_EQ(picture->mainTexture->name, UnitFormulas::GetUnitIconString(unit.UnitID, EUtil::CostumeCheck::IdCheck,
                                                                               unit.CostumeID, unit.IsMonster, "_L"));
    }
    UI::neighbours().loadTexture = nullptr;
    EXPECT_FALSE(banner.battleStartMesh->mesh_MyTeams[0].obj->activeSelf() && mine.size() != 1);
    // A story battle: no first-turn mark, no nicknames.
    EXPECT_FALSE(banner.obj_MyFirstTurn->activeSelf());
    EXPECT_FALSE(banner.obj_EnemyFirstTurn->activeSelf());
    EXPECT_FALSE(banner.label_MyNickname->gameObject()->activeSelf());
    EXPECT_TRUE(banner.obj_Start->activeSelf());
    EXPECT_TRUE(banner.obj_ImgBack->activeSelf());
    Step(static_cast<int>(1.8 / kFrame));
    if (UIBattleStart* b = UIBattleStart::GetInst()) {
        EXPECT_FALSE(b->obj_ImgBack->activeSelf());
    }
    // The opening's end leaves the board to the battle.
    ASSERT_TRUE(StepUntil([&] { return C().IsGameStart; }, 10));
    EXPECT_FALSE(UIBattleStart::GetActive());
}

// A dying unit's death takes the selected-unit panel off when the panel shows that unit only.
TEST_F(HudBattle, ADyingUnitTakesTheSelectedUnitPanelShowingItOff) {
    Start();
    const auto mine = C().BattleInfoClient->GetUnits(C().MyTeamIndex());
    ASSERT_GE(mine.size(), 2u);
    UISelectedChar* panel = UISelectedChar::GetInst();
    ASSERT_TRUE(panel && panel->Obj);
    hud->Hud("UISelectedChar.Initialize", std::to_string(mine[0]->OriginID));
    ASSERT_EQ(panel->SelectedUnit(), mine[0]);
    ASSERT_TRUE(panel->Obj->activeSelf());
    hud->Hud("UISelectedChar.DisableIfShown", std::to_string(mine[1]->OriginID));
    EXPECT_TRUE(panel->Obj->activeSelf()) << "another unit's death leaves it";
    hud->Hud("UISelectedChar.DisableIfShown", std::to_string(mine[0]->OriginID));
    EXPECT_FALSE(panel->Obj->activeSelf());
}

// A fair arena's banner shows each side's world emblem picture; an unknown picture leaves the
// widget as it was.
TEST_F(HudBattle, TheFairArenasBannerShowsEachSidesWorldEmblem) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (category != "icon" || name == "W_missing") return nullptr;
        return std::make_shared<engine::Texture>(engine::Texture{std::string(name), 1, 1});
    };
    Start();
    ASSERT_TRUE(StepUntil([&] { return UIBattleStart::GetInst() != nullptr; }, 5));
    UIBattleStart& banner = *UIBattleStart::GetInst();
    // The banner filled again as a fair arena's.
    auto stage = total->StartInfo();
    ASSERT_TRUE(stage && stage->My() && stage->Enemy());
    stage->GameMode = GameMode::FairArena;
    stage->My()->wIcon = "W_east";
    stage->Enemy()->wIcon = "W_missing";
    banner.Initialize(*stage, C().MyTeamIndex(), {}, {});
    EXPECT_TRUE(banner.obj_myWorldIcon->activeSelf());
    EXPECT_TRUE(banner.obj_enemyWorldIcon->activeSelf());
    ASSERT_TRUE(banner.tex_myWorldIcon && banner.tex_myWorldIcon->mainTexture);
    EXPECT_EQ(banner.tex_myWorldIcon->mainTexture->name, "W_east");
    EXPECT_FALSE(banner.tex_enemyWorldIcon->mainTexture);
    // An empty name keeps the picture shown.
    stage->My()->wIcon.clear();
    banner.Initialize(*stage, C().MyTeamIndex(), {}, {});
    EXPECT_EQ(banner.tex_myWorldIcon->mainTexture->name, "W_east");
    // Any other mode hides both emblems.
    stage->GameMode = GameMode::RealTimeAsyncPvP;
    banner.Initialize(*stage, C().MyTeamIndex(), {}, {});
    EXPECT_FALSE(banner.obj_myWorldIcon->activeSelf());
    UI::neighbours().loadTexture = nullptr;
}

TEST_F(HudBattle, TheIdleGuideAppearsAfterTenSecondsOfTheOwnTurnAndResetsOnAnyCommand) {
    Start();
    UIGuide& guide = *UI_Battle::GetInst()->UIGuidePanel.get();
    EXPECT_TRUE(guide.stop) << "created paused";
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
    EXPECT_FALSE(guide.stop) << "the turn change resumed it";
    engine::Time::set_timeScale(1.0f);
    Step(static_cast<int>(9.5 / kFrame));
    EXPECT_FALSE(guide.guideOn);
    Step(static_cast<int>(1 / kFrame));
    EXPECT_TRUE(guide.guideOn);
    EXPECT_NE(guide.GuideUnitID, 0);
    // This board draws no unit icons: the marker has nowhere to stand and stays hidden.
    EXPECT_FALSE(guide.Guide->activeSelf());
    // An open panel puts it off and the count starts again.
    UIBattleLog::SetBattleLogActive(true);
    Frame();
    EXPECT_FALSE(guide.guideOn);
    EXPECT_EQ(guide.curTime, 0);
    UIBattleLog::SetBattleLogActive(false);
    guide.SetStop(true);
    Step(static_cast<int>(11 / kFrame));
    EXPECT_FALSE(guide.guideOn) << "paused";
    // Resumed with no action points left: never placed.
    guide.SetStop(false);
    C().BattleInfoDirect->Data->CurrentActionPoint = 0;
    Step(static_cast<int>(11 / kFrame));
    ASSERT_TRUE(C().IsMyTurn()) << "still the player's turn";
    EXPECT_FALSE(guide.guideOn);
    EXPECT_EQ(guide.curTime, 0);
}

// The cut-in loads the acting unit's figure from the bundles by the unit row's model name.
TEST_F(HudBattle, AUnitSkillCutInShowsTheUnitAndReplacesTheLastOne) {
    Start();
    const auto mine = C().BattleInfoClient->GetUnits(C().MyTeamIndex());
    ASSERT_GE(mine.size(), 2u);
    const int32_t ids[] = {mine[0]->CurrentInfo->UnitID, mine[1]->CurrentInfo->UnitID};
    std::string rows;
    ResourceDataBase::ResetInstanceForTests();
    ResourceLoader::ResetForTests();
    auto catalogue = SocketJSONObject::obj();
    static MemoryAssetStore store;  // installed: it outlives the test
    store = MemoryAssetStore{};
    for (int32_t id : ids) {
        const std::string mesh = "Char_" + std::to_string(id);
        if (!rows.empty()) rows += ",";
        rows += R"({"id": )" + std::to_string(id) + R"(, "nameId": "", "type": 1, "statId": 1, "statRTId": 1,
            "jobType": 1, "movePattern": "", "movePatternP2": "", "moveJump": true, "attackJump": 1, "normalSkill": 0,
            "skill": 0, "allAttack": 0, "upgradeId": 0, "meshName": "Sp_)" + mesh + R"(", "icon": "", "storyId": 0,
            "userTalkLink": "", "mainContents": "", "desc": "", "rarity": 3, "elevateId": 0, "combineOn": 1,
            "obtainBg": "", "maxUpgrade": 60})";
        const std::string asset = mesh + "_Figure.prefab";
        catalogue->AddField(asset, SocketJSONObject::CreateStringObject("character\\" + mesh + "\\" + asset));
        store.AddBundleAsset(ResourceDataBase::BundleNameOf("character", asset), asset,
                             GameAsset{GameAsset::Kind::Text, asset, "",
                                       R"({"name":")" + mesh + R"(","body":"humanoid","height":1,"clips":[{"name":")" +
                                           mesh + R"(_idle","length":1,"loop":true,"keys":[{"t":0}]}]})"});
    }
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.Install();
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"unit": [)" + rows + "]}"));
    auto figureOf = [](UIBattleCutScene_Mine* cut) -> std::string {
        GameObject* mesh = cut ? cut->obj_Mesh.get() : nullptr;
        auto* figure = mesh ? mesh->GetComponent<Figure::UnitFigure>() : nullptr;
        return figure && figure->model() ? figure->model()->name : "";
    };

    hud->Hud("UIBattleCutScene_Mine.UnitSkill_Start", std::to_string(mine[0]->OriginID));
    UIBattleCutScene_Mine* cut = UIBattleCutScene_Mine::GetInst();
    ASSERT_NE(cut, nullptr);
    engine::Ref<GameObject> first = cut->obj_Mesh;
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(figureOf(cut), "Char_" + std::to_string(ids[0]));
    EXPECT_EQ(first->transform()->parent(), cut->tr_CharPosition->transform());
    hud->Hud("UIBattleCutScene_Mine.UnitSkill_Start", std::to_string(mine[1]->OriginID));
    EXPECT_EQ(first.get(), nullptr) << "the first model is gone";
    EXPECT_EQ(figureOf(cut), "Char_" + std::to_string(ids[1]));
    EXPECT_EQ(cut->tr_CharPosition->transform()->childCount(), 1);
    UnitDataBase::ResetInstanceForTests();
    Figure::ClearFigureModels();
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
    hud->Hud("UIBattleCutScene.DestroyUnitCutIns", "");
    Frame();
    EXPECT_EQ(UIBattleCutScene_Mine::GetInst(), nullptr);
    // While the pause panel is shown no new cut-in panel is made.
    UIBattlePause::BattlePanel::Inst();
    ASSERT_TRUE(UIBattlePause::GetActive());
    hud->Hud("UIBattleCutScene_Enemy.UnitSkill_Start", std::to_string(mine[0]->OriginID));
    EXPECT_EQ(UIBattleCutScene_Enemy::GetInst(), nullptr);
}

TEST_F(HudBattle, TheStoredAutoChoiceAndTheGameSpeedCarryOver) {
    CFunc::IngameAuto(true);
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsGameStart; }, 10));
    UIBattleOption& bar = *UIBattleOption::GetInst();
    EXPECT_TRUE(C().IsFullAuto()) << "the stored choice switched full auto on";
    EXPECT_TRUE(bar.AutoOnBtn->activeSelf());
    EXPECT_EQ(bar.SpeedIndex(), 1) << "the stored speed (default 1)";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    // Each speed button reads the speed in force.
    auto captionOf = [](const engine::Ref<engine::GameObject>& button) {
        engine::Transform* t = button->transform()->Find("Label");
        return t && t->GetComponent<engine::ui::UILabel>() ? t->GetComponent<engine::ui::UILabel>()->text()
                                                           : std::string("(none)");
    };
    EXPECT_EQ(captionOf(bar.Speed25Btn), "x3");
    bar.OnClickSpeed();
    EXPECT_EQ(captionOf(bar.Speed1Btn), "x1.5");
    EXPECT_EQ(bar.SpeedIndex(), 0) << "past the last entry: back to 0";
    EXPECT_EQ(CFunc::IngameSpeedIndex(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_TRUE(bar.Speed1Btn->activeSelf());
    EXPECT_FALSE(bar.Speed25Btn->activeSelf());
    bar.SetSpeed(2);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[SetSpeed] SpeedIndex too big, index : 2"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    bar.OnClickAuto();
    EXPECT_FALSE(C().IsFullAuto());
    EXPECT_FALSE(CFunc::IngameAuto()) << "the choice is stored at once";
    bar.SetCameraUI(IngameMainCameraType::Camera_75);
    EXPECT_EQ(bar.label_CameraType->text(), "90");
    // The angle reads under the button's word for it; the scores stay unwritten until a score is set.
    engine::Transform* caption = bar.obj_CameraDegree->transform()->Find("label_CameraCaption");
    ASSERT_TRUE(caption && caption->GetComponent<engine::ui::UILabel>());
    EXPECT_EQ(caption->GetComponent<engine::ui::UILabel>()->text(), "View");
    EXPECT_EQ(bar.label_MyPoint->text(), "");
    EXPECT_EQ(bar.label_EnemyPoint->text(), "");
    bar.SetPoint(3, 5);
    EXPECT_EQ(bar.label_MyPoint->text(), "3");
    EXPECT_EQ(bar.label_EnemyPoint->text(), "5");
}

TEST_F(HudBattle, InAPvpBattleTheSpeedIsFixedAtTheFastScale) {
    auto stage = SmallStage();
    stage->GameMode = GameMode::RealTimeAsyncPvP;
    stage->UserInfo[1]->CommonInfo.NickName = "[ff0000]Boss[-]";
    Start(stage);
    // The opponent's nickname is shown as typed, never read as mark-up.
    ASSERT_TRUE(StepUntil([&] { return UIBattleStart::GetInst() != nullptr; }, 5));
    const auto* nick = UIBattleStart::GetInst()->label_EnemyNickname.get();
    EXPECT_TRUE(nick->gameObject()->activeSelf());
    EXPECT_EQ(nick->text(), "[ff0000]Boss[-]");
    EXPECT_FALSE(nick->supportEncoding());
    EXPECT_FALSE(UIBattleStart::GetInst()->obj_FontBoss->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return C().IsGameStart; }, 10));
    UIBattleOption& bar = *UIBattleOption::GetInst();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_TRUE(bar.Speed25Btn->activeSelf());
    EXPECT_FALSE(bar.Speed1Btn->activeSelf());
    engine::Transform* caption = bar.Speed25Btn->transform()->Find("Label");
    ASSERT_TRUE(caption && caption->GetComponent<engine::ui::UILabel>());
    EXPECT_EQ(caption->GetComponent<engine::ui::UILabel>()->text(), "x2") << "the fixed speed in force";
    bar.SetNetworkInfo(120);
    EXPECT_EQ(bar.sprite_Wifi->spriteName(), "Icon_Wifi02");
    bar.SetNetworkInfo(200);
    EXPECT_EQ(bar.sprite_Wifi->spriteName(), "Icon_Wifi02") << "a border ping keeps the icon";
    const int32_t index = bar.SpeedIndex();
    bar.OnClickSpeed();
    EXPECT_EQ(bar.SpeedIndex(), index);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

// When the player's side has nothing left to do the turn's refresh points the hint hand at the
// turn-end button; points back take it away, and a turn already ending or full auto show none.
TEST_F(HudBattle, TheHintHandPointsAtTheTurnEndOnlyWhenNothingIsLeftToDo) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted(); }));
    UIBattleOption& bar = *UIBattleOption::GetInst();
    GameData& direct = *C().BattleInfoDirect->Data;
    const int32_t points = direct.CurrentActionPoint;
    ASSERT_GE(points, 1);
    hud->Hud("DoAfterTurnUI", std::to_string(points));
    EXPECT_FALSE(bar.IsActiveTurnEndHand()) << "points and units to spend";
    direct.CurrentActionPoint = 0;
    ASSERT_TRUE(C().IsTurnEndState(true));
    hud->Hud("DoAfterTurnUI", "0");
    EXPECT_TRUE(bar.IsActiveTurnEndHand());
    direct.CurrentActionPoint = points;
    hud->Hud("DoAfterTurnUI", std::to_string(points));
    EXPECT_FALSE(bar.IsActiveTurnEndHand()) << "the points came back";

    direct.CurrentActionPoint = 0;
    bar.bEndTurn = true;
    hud->Hud("DoAfterTurnUI", "0");
    EXPECT_FALSE(bar.IsActiveTurnEndHand()) << "the turn already ends";
    bar.bEndTurn = false;
    C().isFullAuto = true;
    hud->Hud("DoAfterTurnUI", "0");
    EXPECT_FALSE(bar.IsActiveTurnEndHand()) << "full auto plays the turn";
    C().isFullAuto = false;
    direct.CurrentActionPoint = points;
}

// The board's reset puts an enlarged card back among the others and takes the gauge's preview
// of the points a choice would spend off.
TEST_F(HudBattle, TheBoardsResetStepsRestoreTheEnlargedCardAndClearThePointPreview) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsGameStart; }, 10));
    UIBattleCardSkill* hand = UIBattleCardSkill::GetInst();
    ASSERT_TRUE(hand && !hand->CardSlots.empty() && hand->tCardAttachPoint);
    hand->CardSlots.front()->transform()->set_localScale({1.3f, 1.3f, 1.0f});
    hand->tCardAttachPoint->set_localPosition(hand->vEventCardAttachPoint);
    hud->Hud("UIBattleCardSkill.OnClickCardTestOff", "");
    EXPECT_EQ(hand->CardSlots.front()->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(hand->tCardAttachPoint->localPosition(), hand->vOriginCardAttachPoint);
    if (Gauge().ActingEffects.empty())  // the template has no preview marks: one stands in
        Gauge().ActingEffects.push_back(GameObject::Create("fx_UsePoint", Gauge().transform()));
    for (const auto& fx : Gauge().ActingEffects) fx->SetActive(true);
    hud->Hud("UIBattleOption_Acting.SetUseActingPoint_Off", "");
    for (const auto& fx : Gauge().ActingEffects) EXPECT_FALSE(fx->activeSelf());
}

TEST_F(HudBattle, InAReplayTheHintHandNeverShowsAndThePauseOffersTheReplayEnd) {
    const RecordedBattle recorded = RecordBattle(3);
    ASSERT_FALSE(recorded.Messages.empty());
    Start(ReplayOf(recorded));
    ASSERT_TRUE(total->IsReplay());
    ASSERT_TRUE(StepUntil([&] { return C().IsGameStart; }, 10));
    UIBattleOption& bar = *UIBattleOption::GetInst();
    bar.SetActiveTurnEndHand(true);
    EXPECT_FALSE(bar.IsActiveTurnEndHand());
    UIBattlePause::SetActive(true);
    Frame();
    UIBattlePause* pause = UIBattlePause::GetInst();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->Btn_ReplayQuit->activeSelf());
    EXPECT_FALSE(pause->Btn_GiveUp->activeSelf());
    EXPECT_FALSE(pause->Btn_Quit->activeSelf());
    EXPECT_TRUE(C().ActionController().CustomStop()) << "the replay holds while paused";
    pause->Continue_OnClick();
    EXPECT_FALSE(C().ActionController().CustomStop());
}

// Over an open result screen the pause does not open, a panel still standing only closes, and the
// bar's exit asks nothing.
TEST_F(HudBattle, ThePauseNeverStandsOverTheResultScreen) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsGameStart; }, 10));
    UIBattlePause::SetActive(true);
    Frame();
    UIBattlePause* pause = UIBattlePause::GetInst();
    ASSERT_NE(pause, nullptr);
    UIBattleResult::SetActive(true);
    ASSERT_TRUE(UIBattleResult::GetActive());
    pause->GiveUp_OnClick();
    Frame();
    EXPECT_FALSE(UIBattlePause::GetActive()) << "surrender over the result only closes the panel";
    EXPECT_FALSE(UICommonPopup::GetActive()) << "no surrender question over the result";
    UIBattlePause::SetActive(true);
    Frame();
    EXPECT_FALSE(UIBattlePause::GetActive());
    // The bar's own exit asks nothing over the result either.
    UIBattleOption::GetInst()->OnClick_DirectExit();
    Frame();
    EXPECT_FALSE(UICommonPopup::GetActive());
    UIBattleResult::SetActive(false);
    Frame();
}

TEST_F(HudBattle, DuringTheFirstTutorialThePauseAndLogButtonsOnlyTellTheyAreLocked) {
    BattleClientSetup setup = StorySetup(3);
    setup.IsFirstTutorial = true;
    total = std::make_unique<GameLogic_Total>(setup, *scene, clock, reports, nullptr);
    total->GameStart(WithAreas(SmallStage()));
    C().AfterStageSetting();
    ASSERT_TRUE(StepUntil([&] { return C().IsGameStart; }, 10));
    UIBattleOption& bar = *UIBattleOption::GetInst();
    bar.Pause_OnClick();
    bar.BattleLogOpen();
    Frame();
    EXPECT_EQ(UIBattlePause::GetInst(), nullptr);
    EXPECT_FALSE(UIBattleLog::GetActive());
}

TEST_F(HudBattle, AFullAutoBattleCompletesThroughThePresenter) {
    Start(SmallStage(), 5);
    C().ActionController().SkipWaits = true;
    C().SetFullAuto(true, false);
    engine::Time::set_timeScale(3.0f);
    ASSERT_TRUE(StepUntil([&] { return completed.has_value(); }, 600));
    EXPECT_EQ(completed->Result, C().GameEnd->GameResult);
    // The end's presentation went back to the battle's normal speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    engine::Time::set_timeScale(1.0f);
    // Once the battle has ended the pause panel offers leaving instead of surrender.
    UIBattlePause::SetActive(true);
    Frame();
    ASSERT_NE(UIBattlePause::GetInst(), nullptr);
    EXPECT_TRUE(UIBattlePause::GetInst()->Btn_Quit->activeSelf());
    EXPECT_FALSE(UIBattlePause::GetInst()->Btn_GiveUp->activeSelf());
    // Every step of the battle reached its receiver or is one the HUD names as needing none.
    for (const std::string& step : hud->Unhandled()) ADD_FAILURE() << "unknown HUD step " << step;
}

// Going to the background in a running turn battle: the battle pauses, or one the other side
// plays on asks whether to give up; a tutorial battle, a battle not started yet and a battle whose
// queue is already held are left as they are.
TEST_F(HudBattle, GoingToTheBackgroundPausesTheBattleOrAsksToLeaveARealTimeOne) {
    struct Case {
        const char* what;
        GameMode mode;
        bool firstTutorial;
        bool pause, question;
    };
    const Case cases[] = {
        {"a story battle", GameMode::StoryPvE, false, true, false},
        {"a real-time arena battle", GameMode::RealTimeAsyncPvP, false, false, true},
        {"the first tutorial", GameMode::StoryPvE, true, false, false},
        {"the tutorial battle mode", GameMode::TutorialPvE, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = SmallStage();
        stage->GameMode = c.mode;
        Start(stage);
        ReadDataManager::isFirstTutorial = c.firstTutorial;
        Managers::ScenePauseSteps(true, EUtil::SceneType::BattleZone);
        Frame();
        EXPECT_EQ(UIBattlePause::GetInst(), nullptr) << "nothing before the battle has started";
        EXPECT_FALSE(UICommonPopup::GetActive());
        ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
        Managers::ScenePauseSteps(true, EUtil::SceneType::Lobby);
        Frame();
        EXPECT_EQ(UIBattlePause::GetInst(), nullptr) << "another scene's pause";
        Managers::ScenePauseSteps(true, EUtil::SceneType::BattleZone);
        Frame();
        EXPECT_EQ(UIBattlePause::GetActive(), c.pause);
        EXPECT_EQ(UICommonPopup::GetActive(), c.question);
        if (c.question) {
            EXPECT_NE(UICommonPopup::GetInst()->popupDesc.find(qoLocalization::Get("Pop_Confirm_Surrender")),
                      std::string::npos);
        }
        EXPECT_FALSE(C().IsGameEnd()) << "a pause gives nothing up";
        ReadDataManager::isFirstTutorial = false;
        UIBattlePause::SetActive(false);
        if (UICommonPopup::GetActive()) UICommonPopup::GetInst()->OnBtnNo();
        Frame();
        total.reset();
    }
}

TEST_F(HudBattle, GoingToTheBackgroundInAReplayOfARealTimeBattleAsksWhetherToEndIt) {
    const RecordedBattle recorded = RecordBattle(3);
    Start(ReplayOf(recorded));
    ASSERT_TRUE(total->IsReplay());
    ASSERT_TRUE(StepUntil([&] { return C().IsGameStart; }, 10));
    Managers::ScenePauseSteps(true, EUtil::SceneType::BattleZone);
    Frame();
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_NE(UICommonPopup::GetInst()->popupDesc.find(qoLocalization::Get("Txt_Replay_End")), std::string::npos);
    EXPECT_EQ(UIBattlePause::GetInst(), nullptr);
}

TEST_F(HudBattle, APauseOverAHeldQueueOpensNothingMore) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return C().IsInputAccepted() && Idle(); }));
    C().ActionController().CustomStop(true);
    Managers::ScenePauseSteps(true, EUtil::SceneType::BattleZone);
    Frame();
    EXPECT_EQ(UIBattlePause::GetInst(), nullptr);
    C().ActionController().CustomStop(false);
    Managers::ScenePauseSteps(true, EUtil::SceneType::BattleZone);
    Frame();
    EXPECT_TRUE(UIBattlePause::GetActive());
    // Coming back leaves the panel for the player to continue from.
    Managers::ScenePauseSteps(false, EUtil::SceneType::BattleZone);
    Frame();
    EXPECT_TRUE(UIBattlePause::GetActive());
}

// The rules name a refusal by its text key: the player reads the text, and a content closed here
// asks for an answer in a box (an empty text is the coming-soon toast).
TEST_F(HudBattle, RefusalsShowTheirTextsAndAClosedContentAsksInABox) {
    const size_t languages = TextStore::TableLanguages().size();
    TextStore::Install({{"Txt_Refusal_Check", std::vector<std::string>(languages, "Not in this battle.")}});
    auto toastText = [] {
        UINotice_Popup* toast = UINotice_Popup::GetInst();
        return toast && toast->tObjLabel ? toast->tObjLabel->GetComponent<engine::ui::UILabel>()->text() : std::string("<none>");
    };
    hud->Toast("Txt_Refusal_Check");
    Frame();
    EXPECT_EQ(toastText(), "Not in this battle.");
    hud->Toast("5 minutes left");
    Frame();
    EXPECT_EQ(toastText(), "5 minutes left");

    hud->ContentAfter("Auto is closed here.");
    Frame();
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_NE(UICommonPopup::GetInst()->popupDesc.find("Auto is closed here."), std::string::npos);
    UICommonPopup::SetActive(false);
    Frame();
    hud->ContentAfter("");
    Frame();
    EXPECT_FALSE(UICommonPopup::GetActive());
    EXPECT_TRUE(UINotice_Popup::GetActive());
    TextStore::ResetForTests();
}

}  // namespace
}  // namespace battle_client_test
