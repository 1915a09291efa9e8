// The board's input road: touches and drags through the widget driver, hit-tested by the
// engine's ray casts on the board's colliders, become the battle client's requests.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "battle/board/BattleLog.h"
#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/SkillModels.h"
#include "diagnostics/LogSwitches.h"
#include "tutorial/TutorialController.h"

namespace board_test {
namespace {

using BattleCommon::ActionType;
using BattleCommon::ShowBlockType;
using BattleCommon::UiInputState;

// Sends gestures to the board and checks what follows in three places: the input's own state, the
// requests and started actions, and the calls recorded by the HUD. Many tests learn the legal
// blocks by tapping a unit and reading BlocksShowing, then tap again so that the gesture under
// test starts from InputWait. Counters are read just before a gesture, so a difference belongs to
// that gesture alone. Some tests call an input handler or the client directly where no widget is
// needed. The first test checks the built models against the battle state.
TEST_F(BoardBattleTest, SetUpBuildsOneModelPerUnitAndBlock) {
    QuietLog quiet;
    StartBattle();
    ASSERT_NE(board->Registry(), nullptr);
    EXPECT_EQ(registry().Blocks.size(), 25u);
    EXPECT_EQ(registry().Units.size(), state().Units().size());
    for (BattleCommon::BattleUnitInfo* u : state().Units()) {
        Model_Unit* m = board->GetUnitModel(u->OriginID);
        ASSERT_NE(m, nullptr) << u->OriginID;
        // Compares x and z only, so the model's height above its block is left open.
        const engine::Vector3 p = m->transform()->position();
        const engine::Vector3 b = BlockWorldPoint(u->CurrentInfo->Pos());
        EXPECT_FLOAT_EQ(p.x, b.x);
        EXPECT_FLOAT_EQ(p.z, b.z);
    }
    for (int32_t id = 1; id <= 25; ++id) {
        Model_Block* b = board->GetBlockModel(id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->id, id);
        ASSERT_NE(b->gameObject()->transform()->Find("Ani_Root/Collider_Position"), nullptr);
    }
    EXPECT_NE(registry().GetUserUnitAb(BattleCommon::TeamIndex::First), nullptr);
    EXPECT_NE(registry().GetUserUnitAb(BattleCommon::TeamIndex::Second), nullptr);
    // The board's picture: 25 tiles and a disc per living unit.
    std::vector<engine::render::BoardShape> shapes;
    board->CollectShapes(shapes);
    // The shapes come in one mixed list, so tiles and units are told apart by kind before they are
    // counted.
    EXPECT_EQ(std::count_if(shapes.begin(), shapes.end(),
                            [](const auto& s) { return s.kind == engine::render::BoardShape::Kind::Block; }),
              25);
    EXPECT_EQ(static_cast<size_t>(std::count_if(shapes.begin(), shapes.end(),
                                                [](const auto& s) { return s.kind == engine::render::BoardShape::Kind::Unit; })),
              Units(true).size() + Units(false).size());
}

TEST_F(BoardBattleTest, TapOnOwnUnitSelectsItAndShowsItsBlocks) {
    QuietLog quiet;
    StartBattle();
    ASSERT_TRUE(client().IsInputAccepted());
    const int32_t unit = Units(true).front();
    TapUnit(unit);
    EXPECT_EQ(input().uiInputState(), UiInputState::OrderWait);
    EXPECT_EQ(input().orderWaitUnit, unit);
    EXPECT_FALSE(BlocksShowing(ShowBlockType::Move).empty());
    // A highlight lives in two places, the input's Blocks and the block model's blinking, and the
    // two must agree.
    for (int32_t b : BlocksShowing(ShowBlockType::Move)) EXPECT_TRUE(board->GetBlockModel(b)->IsBlinking(UNIT_ACTION::MOVE));
    // A second tap deselects and clears every highlight.
    TapUnit(unit);
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait);
    EXPECT_TRUE(input().Blocks.Empty());
    // Goes through the whole board, not just the blocks lit before, so a stray highlight would be
    // found too.
    for (int32_t b = 1; b <= 25; ++b) EXPECT_FALSE(board->GetBlockModel(b)->IsBlinking(UNIT_ACTION::MOVE));
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

using BattleCommon::ActionType;
using BattleCommon::ShowBlockType;
using BattleCommon::UiInputState;

TEST_F(BoardBattleTest, DragOfAUnitToAReachableBlockSendsTheMoveOnce) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(true).front();
    const int32_t from = BlockOf(unit);
    // The blocks it may move to, as the rules answer a tap.
    TapUnit(unit);
    // Taken as a copy while the unit is selected, because the second tap clears the highlights.
    const std::vector<int32_t> moves = BlocksShowing(ShowBlockType::Move);
    ASSERT_FALSE(moves.empty());
    TapUnit(unit);
    const int32_t target = moves.back();
    // Read before the drag so that a plus one proves a single move; a release that also counted as
    // a tap and sent again would make it two.
    const int before = started[ActionType::Move];
    const int32_t requests = input().RequestCount;
    DragUnitTo(unit, target);
    EXPECT_EQ(input().RequestCount, requests + 1);
    EXPECT_EQ(started[ActionType::Move], before + 1);
    EXPECT_EQ(BlockOf(unit), target);
    // Guards against a target equal to the start, where the position check above would pass
    // without any move.
    EXPECT_NE(from, target);
    // The model walked there with the command and is back at rest in its idle clip.
    const engine::Vector3 p = board->GetUnitModel(unit)->transform()->position();
    EXPECT_FLOAT_EQ(p.x, BlockWorldPoint(target).x);
    EXPECT_FLOAT_EQ(p.z, BlockWorldPoint(target).z);
    // The walk is over by now, so "go" can be found only in the history while the current clip is
    // "idle" again.
    const auto& clips = board->GetUnitModel(unit)->clipHistory;
    EXPECT_NE(std::find(clips.begin(), clips.end(), "go"), clips.end());
    EXPECT_EQ(board->GetUnitModel(unit)->currentClip, "idle");
    EXPECT_EQ(board->GetBlockModel(target)->shakeCount, 1);
    // The dragged collider is back under its model and takes touches again.
    EXPECT_TRUE(board->GetUnitModel(unit)->touchCollider->enabled());
    // The drag carries the touch object itself, so an offset left here would make later taps miss
    // the model.
    EXPECT_EQ(UnitTouch(unit)->transform()->localPosition(), engine::Vector3::zero());
}

TEST_F(BoardBattleTest, TapOnAnUnreachableBlockSendsNothing) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(true).front();
    TapUnit(unit);
    std::vector<int32_t> reachable;
    // Collects highlights of any type, so a block lit for an attack is not mistaken for an
    // unreachable one.
    for (const auto& [id, type] : input().Blocks) reachable.push_back(id);
    int32_t far = 0;
    // Searches down from block 25 for one that is neither lit nor occupied. Ids start at 1, so 0
    // can stand for none found.
    for (int32_t b = 25; b >= 1 && far == 0; --b)
        if (std::find(reachable.begin(), reachable.end(), b) == reachable.end() && !state().GetBlockInfo(b)->IsUnitOnBlock())
            far = b;
    ASSERT_NE(far, 0);
    const int32_t requests = input().RequestCount;
    const int moves = started[ActionType::Move];
    TapBlock(far);
    EXPECT_EQ(input().RequestCount, requests);
    EXPECT_EQ(started[ActionType::Move], moves);
    // The selection is dropped.
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait);
    // A drag dropped there sends nothing either and puts the unit back.
    const int32_t at = BlockOf(unit);
    // The tap before has already dropped the selection, so this drag starts from rest and has to
    // be refused by itself.
    DragUnitTo(unit, far);
    EXPECT_EQ(input().RequestCount, requests);
    EXPECT_EQ(BlockOf(unit), at);
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait);
}

TEST_F(BoardBattleTest, SkillCardDraggedOntoAValidTargetSendsTheSkill) {
    QuietLog quiet;
    StartBattle();
    std::vector<BattleCommon::CardSkillInfo*> cards = MyCards();
    ASSERT_FALSE(cards.empty());
    BattleCommon::CardSkillInfo* card = nullptr;
    // Keeps the last card that the current action points can pay for; a hand without one fails the
    // assertion below.
    for (auto* c : cards)
        if (c->Skill && c->Skill->SkillAP() <= client().ActionPoint()) card = c;
    ASSERT_NE(card, nullptr);
    const int32_t cardID = card->OriginID;
    UnitDragDropSkill* item = MakeCard(cardID);
    Frame();
    const engine::Vector2 from = UIDriver::ScreenPointOf(item->gameObject());
    UICamera::ProcessPress(0, from);
    // The short pull starts the card drag: the input goes to Inputting and remembers the card's
    // id, but nothing is sent before the release.
    UICamera::ProcessMove(0, from + engine::Vector2{0.0f, 60.0f});
    ASSERT_EQ(input().uiInputState(), UiInputState::Inputting);
    ASSERT_EQ(input().draggingSkill, cardID);
    EXPECT_EQ(hud.Count("hud UIBattleCardSkill.PlaySound DragSound"), 1);
    EXPECT_EQ(hud.Count("hud UIBattleCardSkill.PlaySound ActiveSound"), 0);
    const std::vector<int32_t> targets = BlocksShowing(ShowBlockType::UseCardSkill);
    ASSERT_FALSE(targets.empty());
    const int32_t target = targets.front();
    UICamera::ProcessMove(0, ScreenOfBlock(target));
    // Read after the move over the target, so the added use is known to come from the release and
    // not from hovering.
    const int uses = started[ActionType::UseCardSkill];
    UICamera::ProcessRelease(0, ScreenOfBlock(target));
    EXPECT_EQ(started[ActionType::UseCardSkill], uses + 1);
    EXPECT_EQ(state().GetCardSkillInfo(cardID), nullptr) << "the used card left the hand";
    // The card command wrote its skill record into the board's log.
    bool skillLogged = false;
    // Either record type will do, since the card was chosen by its cost and not by its kind.
    for (const auto& r : board->Log.Logs)
        skillLogged = skillLogged || r->mType == BattleClient::MessageType::LeaderSkill ||
                      r->mType == BattleClient::MessageType::UnitSkill;
    EXPECT_TRUE(skillLogged);
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait);
    EXPECT_EQ(input().draggingSkill, 0);
}

// A tap chooses the card with the hand's activation sound; the drag above played the drag sound.
TEST_F(BoardBattleTest, ACardChosenByATapWaitsForItsTargetWithTheActivationSound) {
    QuietLog quiet;
    StartBattle();
    BattleCommon::CardSkillInfo* card = nullptr;
    for (auto* c : MyCards())
        if (c->Skill && c->Skill->SkillAP() <= client().ActionPoint()) card = c;
    ASSERT_NE(card, nullptr);
    // Calls the tap handler directly, so no card widget is made. The card then waits in
    // orderWaitCard instead of draggingSkill, which is what sets a tap apart from a drag.
    input().OnUpSkillCard(card);
    EXPECT_EQ(input().uiInputState(), UiInputState::OrderWait);
    EXPECT_EQ(input().orderWaitCard, card->OriginID);
    EXPECT_EQ(hud.Count("hud UIBattleCardSkill.PlaySound ActiveSound"), 1);
    EXPECT_EQ(hud.Count("hud UIBattleCardSkill.PlaySound DragSound"), 0);
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

using BattleCommon::ShowBlockType;
using BattleCommon::UiInputState;

TEST_F(BoardBattleTest, TapOnAnEnemyShowsItsRangeUntilTheNextTouch) {
    QuietLog quiet;
    StartBattle();
    const int32_t enemy = Units(false).front();
    TapUnit(enemy);
    // The enemy on show is kept in its own field, apart from orderWaitUnit, so looking at an enemy
    // does not count as giving an order.
    EXPECT_EQ(input().enemyShowUnit, enemy);
    // This copy is used again after the range is cleared, to check that those same blocks stopped
    // blinking.
    const std::vector<int32_t> range = BlocksShowing(ShowBlockType::EnemyMove);
    ASSERT_FALSE(range.empty());
    for (int32_t b : range) EXPECT_TRUE(board->GetBlockModel(b)->IsBlinking(UNIT_ACTION::ENEMY_MOVE));
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait) << "the own selection is untouched";
    // A tap beside the board clears it.
    UIDriver::ClickAt(ScreenOf(BlockWorldPoint(1) + engine::Vector3{-1.5f, 0.0f, 0.0f}));
    EXPECT_EQ(input().enemyShowUnit, 0);
    EXPECT_TRUE(BlocksShowing(ShowBlockType::EnemyMove).empty());
    for (int32_t b : range) EXPECT_FALSE(board->GetBlockModel(b)->IsBlinking(UNIT_ACTION::ENEMY_MOVE));
}

TEST_F(BoardBattleTest, DragsAreRefusedWithoutTheDragOptionOrFromASecondFinger) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(true).front();
    TapUnit(unit);
    // A block the unit may really move to, so a refusal below comes from the option or the finger
    // and not from the target.
    const int32_t target = BlocksShowing(ShowBlockType::Move).back();
    TapUnit(unit);
    const int32_t at = BlockOf(unit);
    const int32_t requests = input().RequestCount;

    // With the option off the whole drag is made and must leave no trace: same block, same request
    // count, no drag on record.
    input().ingameSlide = false;
    DragUnitTo(unit, target);
    EXPECT_EQ(BlockOf(unit), at);
    EXPECT_EQ(input().RequestCount, requests);
    EXPECT_EQ(UnitDragDrop::lastdrag, nullptr);
    // Taps still work with the option off.
    TapUnit(unit);
    EXPECT_EQ(input().uiInputState(), UiInputState::OrderWait);
    TapUnit(unit);
    // Switched back on so that the second half tests the finger alone.
    input().ingameSlide = true;

    // A second finger neither starts a drag.
    const engine::Vector2 from = UIDriver::ScreenPointOf(UnitTouch(unit));
    UICamera::ProcessPress(1, from);
    UICamera::ProcessMove(1, ScreenOfBlock(target));
    // Checked while the finger is still down. After the release a finished drag would leave this
    // null as well.
    EXPECT_EQ(UnitDragDrop::lastdrag, nullptr);
    UICamera::ProcessRelease(1, ScreenOfBlock(target));
    EXPECT_EQ(BlockOf(unit), at);
    EXPECT_EQ(input().RequestCount, requests);
}

TEST_F(BoardBattleTest, PausingDuringADragCancelsItAndClearsTheHighlights) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(true).front();
    const engine::Vector2 from = UIDriver::ScreenPointOf(UnitTouch(unit));
    UICamera::ProcessPress(0, from);
    // Moves far enough to start the drag but does not release, so the pause arrives while the unit
    // is still carried.
    UICamera::ProcessMove(0, from + engine::Vector2{0.0f, 80.0f});
    ASSERT_NE(UnitDragDrop::lastdrag, nullptr);
    ASSERT_EQ(input().uiInputState(), UiInputState::Inputting);
    ASSERT_FALSE(input().Blocks.Empty());
    // These calls may already have been recorded earlier in the battle, so the check asks for an
    // increase over this count rather than for a fixed number.
    const int32_t cardResets = hud.Count("hud UIBattleCardSkill.OnClickCardTestOff");
    const int32_t previewResets = hud.Count("hud UIBattleOption_Acting.SetUseActingPoint_Off");
    // Called on the drag object itself, as the engine would when the application is paused.
    UnitDragDrop::lastdrag->OnApplicationPause(true);
    EXPECT_EQ(UnitDragDrop::lastdrag, nullptr);
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait);
    EXPECT_TRUE(input().Blocks.Empty());
    // The HUD's half of the reset: the enlarged card back, the points preview off.
    EXPECT_GT(hud.Count("hud UIBattleCardSkill.OnClickCardTestOff"), cardResets);
    EXPECT_GT(hud.Count("hud UIBattleOption_Acting.SetUseActingPoint_Off"), previewResets);
    EXPECT_TRUE(board->GetUnitModel(unit)->touchCollider->enabled());
    EXPECT_EQ(UnitTouch(unit)->transform()->localPosition(), engine::Vector3::zero());
    // No release was sent for finger 0, so its press is dropped here and does not reach the next
    // test.
    UICamera::CancelAll();
}

// A press on a unit shows its information panel while the finger rests; the release closes it.
// While a tutorial holds the input the press shows nothing.
TEST_F(BoardBattleTest, APressShowsTheUnitsInformationUntilTheRelease) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(false).front();
    // The HUD records its calls as text, and the id in it ties the count to this unit's panel.
    const std::string shown = "hud UIUnit_Info.SetActive " + std::to_string(unit);
    const engine::Vector2 at = UIDriver::ScreenPointOf(UnitTouch(unit));
    UICamera::ProcessPress(0, at);
    EXPECT_EQ(hud.Count(shown), 1);
    ASSERT_FALSE(hud.Calls.empty());
    // As the last recorded call, it shows that nothing closed the panel again during the press.
    EXPECT_EQ(hud.Calls.back(), shown);
    UICamera::ProcessRelease(0, at);
    EXPECT_EQ(hud.Count(shown), 1);
    EXPECT_GT(hud.Count("hud UIUnit_Info.SetActive false"), 0);
    // Keeps the last call that concerns this panel, whether it opened or closed it. The release
    // may record other HUD calls afterwards, so the end of the list would not tell.
    std::string lastPanel;
    for (const std::string& call : hud.Calls)
        if (call.rfind("hud UIUnit_Info.SetActive", 0) == 0) lastPanel = call;
    EXPECT_EQ(lastPanel, "hud UIUnit_Info.SetActive false");

    Tutorial::TutorialController* tutorial = Tutorial::TutorialController::Inst();
    // A lock needs a group object, which is recorded both in the controller and in
    // RunningTutorial; the assertion below confirms that it holds before the press is tried.
    auto* group = engine::GameObject::Create("Tuto_Battle", tutorial->transform())->AddComponent<Tutorial::TutorialGroup>();
    tutorial->CurrentTutorialGroup = engine::Ref<Tutorial::TutorialGroup>(group);
    Tutorial::RunningTutorial::group = tutorial->CurrentTutorialGroup;  // as the controller's start records it
    ASSERT_TRUE(Tutorial::TutorialController::IsLockTutorial());
    // Goes straight to the handler, so an unchanged count shows the lock at work and not a touch
    // that missed.
    input().OnDownUnit(board->GetUnitModel(unit));
    EXPECT_EQ(hud.Count(shown), 1);
    // Both records are cleared, since they outlive the test. The same call then raises the count
    // to 2, which shows that the tutorial alone had held it back.
    tutorial->CurrentTutorialGroup = {};
    Tutorial::RunningTutorial::group = {};
    input().OnDownUnit(board->GetUnitModel(unit));
    EXPECT_EQ(hud.Count(shown), 2);
}

// A press on a card shows the card's details, except while a tutorial holds the input.
TEST_F(BoardBattleTest, APressOnACardShowsItsDetailsUnlessATutorialHoldsTheInput) {
    QuietLog quiet;
    StartBattle();
    std::vector<BattleCommon::CardSkillInfo*> cards = MyCards();
    ASSERT_FALSE(cards.empty());
    BattleCommon::CardSkillInfo* card = cards.front();
    const std::string shown = "hud UISkill_Info.SetActive " + std::to_string(card->OriginID) + " mine";
    ASSERT_EQ(input().uiInputState(), UiInputState::InputWait);

    Tutorial::TutorialController* tutorial = Tutorial::TutorialController::Inst();
    // Sets the lock up before the first press, so the expected count is 0 while it holds and 1
    // after it is lifted.
    auto* group = engine::GameObject::Create("Tuto_Battle", tutorial->transform())->AddComponent<Tutorial::TutorialGroup>();
    tutorial->CurrentTutorialGroup = engine::Ref<Tutorial::TutorialGroup>(group);
    Tutorial::RunningTutorial::group = tutorial->CurrentTutorialGroup;  // as the controller's start records it
    ASSERT_TRUE(Tutorial::TutorialController::IsLockTutorial());
    input().OnDownSkillCard(card, true);
    EXPECT_EQ(hud.Count(shown), 0);
    tutorial->CurrentTutorialGroup = {};
    Tutorial::RunningTutorial::group = {};
    input().OnDownSkillCard(card, true);
    EXPECT_EQ(hud.Count(shown), 1);
}

TEST_F(BoardBattleTest, UnitsThatCannotActAreRefusedWithTheirReason) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(true).front();
    // A reference into the live battle, so the values set below are the ones the input reads when
    // the unit is tapped.
    BattleCommon::UnitCommonInfo& info = *client().GetUnitInfo(unit)->CurrentInfo;
    // No action left: refused, nothing selected.
    const int32_t actions = info.ActionCount();
    info.SetActionCount(0);
    TapUnit(unit);
    EXPECT_EQ(hud.Count("toast Txt_Ingame_error_Already_Use"), 1);
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait);
    // Given back before the next case; otherwise the unit would still lack an action and the
    // second refusal could have either reason.
    info.SetActionCount(actions);
    // No action points: refused with its own reason.
    const int32_t ap = state().Data->CurrentActionPoint;
    state().Data->CurrentActionPoint = 0;
    TapUnit(unit);
    EXPECT_EQ(hud.Count("toast Txt_Ingame_error_No_AP"), 1);
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait);
    state().Data->CurrentActionPoint = ap;
    // With both values restored the same tap selects the unit, so nothing else was in its way.
    TapUnit(unit);
    EXPECT_EQ(input().uiInputState(), UiInputState::OrderWait);
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

TEST_F(BoardBattleTest, ABoardThatOutlivesItsBattleTakesTouchesAndFramesSafely) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(true).front();
    engine::GameObject* touch = UnitTouch(unit);
    // Both screen points are worked out while the battle still exists and are then used after it
    // is gone.
    const engine::Vector2 at = UIDriver::ScreenPointOf(touch);
    const engine::Vector2 block = ScreenOfBlock(13);
    // Ends the battle and leaves the board object standing, with its input still reachable by
    // touch.
    total.reset();
    // Touches, drags, frames and the picture find no battle and do nothing.
    UIDriver::ClickAt(at);
    // The second argument is the offset from the start point, not the end point.
    UIDriver::DragAt(at, block - at, 8);
    UIDriver::ClickAt(block);
    RunFrames(5);
    std::vector<engine::render::BoardShape> shapes;
    board->CollectShapes(shapes);
    EXPECT_TRUE(shapes.empty());
    // Two outcomes are accepted: the model is gone, or it remains but no longer has any unit
    // information.
    EXPECT_FALSE(board->HasUnitModel(unit) && board->GetUnitModel(unit)->CurrentInfo());
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

TEST_F(BoardBattleTest, DroppingAUnitOnAnEnemyInReachAttacksIt) {
    QuietLog quiet;
    StartBattle(2);
    int32_t attacker = 0, target = 0;
    // The enemy walks up while the player passes; stop at the first enemy in reach.
    for (int turn = 0; turn < 30 && !attacker && !hud.Completed; ++turn) {
        for (int32_t unit : Units(true)) {
            if (!client().IsInputAccepted()) break;
            TapUnit(unit);
            // Must be read between the two taps, like waiting on the next line, because the second
            // tap clears both.
            const std::vector<int32_t> blocks = BlocksShowing(BattleCommon::ShowBlockType::Attack);
            const bool waiting = input().orderWaitUnit == unit;
            TapUnit(unit);
            for (int32_t b : blocks)
                if (waiting && state().GetBlockInfo(b)->OnUnit() && input().uiInputState() == BattleCommon::UiInputState::InputWait) {
                    attacker = unit;
                    target = state().GetBlockInfo(b)->OnUnit()->OriginID;
                    break;
                }
            if (attacker) break;
        }
        // Passes the turn only when no pair was found, so the enemy does not move away from the
        // state just examined.
        if (!attacker && client().IsInputAccepted()) client().SetTurnEnd();
    }
    ASSERT_NE(attacker, 0) << "no enemy came into reach";
    const int attacks = started[BattleCommon::ActionType::Attack];
    const int32_t requests = input().RequestCount;
    const engine::Vector2 from = UIDriver::ScreenPointOf(UnitTouch(attacker));
    // Aims at the enemy's own touch object rather than its block, so the drop lands on a unit.
    const engine::Vector2 to = UIDriver::ScreenPointOf(UnitTouch(target));
    UIDriver::DragAt(from, to - from, 8);
    EXPECT_EQ(input().RequestCount, requests + 1);
    // Asks for more than before, not exactly one more, so the single request may start further
    // attacks.
    EXPECT_GT(started[BattleCommon::ActionType::Attack], attacks);
    EXPECT_EQ(input().uiInputState(), BattleCommon::UiInputState::InputWait);
    EXPECT_EQ(UnitDragDrop::lastdrag, nullptr);
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

TEST_F(BoardBattleTest, TheTurnEndAndFullAutoDropTheSelection) {
    QuietLog quiet;
    StartBattle();
    // There has to be a selection first, or the check after the turn end would hold without
    // anything having been dropped.
    TapUnit(Units(true).front());
    ASSERT_EQ(input().uiInputState(), BattleCommon::UiInputState::OrderWait);
    client().SetTurnEnd();
    EXPECT_EQ(input().uiInputState(), BattleCommon::UiInputState::InputWait);
    EXPECT_EQ(input().orderWaitUnit, 0);
    // Back in the player's turn (the enemy's played inside the call), full auto drops it too.
    ASSERT_TRUE(client().IsInputAccepted());
    TapUnit(Units(true).front());
    ASSERT_EQ(input().uiInputState(), BattleCommon::UiInputState::OrderWait);
    // The selection is made anew above, so this call is what returns the input to rest.
    client().SetFullAuto(true, false);
    EXPECT_EQ(input().uiInputState(), BattleCommon::UiInputState::InputWait);
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

using BattleCommon::UiInputState;

TEST_F(BoardBattleTest, ABattleEndedOnTheClientTakesNoMoreTouches) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(true).front();
    // Ends the battle through the client alone; the board and its colliders remain and can still
    // be touched.
    client().EndOnClient();
    EXPECT_TRUE(client().IsGameEnd());
    EXPECT_FALSE(client().IsInputAccepted());
    // Behind the result screen the board selects nothing and sends nothing.
    const int32_t from = BlockOf(unit);
    // Read after the end, so requests sent earlier do not matter and the tap and the drag must add
    // none.
    const int32_t requests = input().RequestCount;
    TapUnit(unit);
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait);
    EXPECT_TRUE(input().Blocks.Empty());
    DragUnitTo(unit, 13);
    RunFrames(3);
    EXPECT_EQ(input().RequestCount, requests);
    EXPECT_EQ(BlockOf(unit), from);
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

using BattleCommon::ShowBlockType;
using BattleCommon::UiInputState;

// An attack ordered through a portal: the move block and the block the unit stands on after the
// request both carry a portal, so the unit went on to the other portal and stays selected.
TEST_F(BoardBattleTest, AnAttackThroughTwoPortalsKeepsTheUnitSelected) {
    QuietLog quiet;
    LogSwitches logs;
    // Turned on so that the log line looked for below can be written.
    logs.debugLog = true;
    LogSwitches::Publish(&logs);
    StartBattle();
    const int32_t w = Units(true).front();
    const int32_t t = Units(false).front();
    const int32_t from = BlockOf(w);
    int32_t via = 0;
    // Takes the first empty block other than the unit's own as the one the attack is said to go
    // through; 0 means none was found.
    for (int32_t b = 1; b <= 25 && !via; ++b)
        if (b != from && !state().GetBlockInfo(b)->OnUnit()) via = b;
    ASSERT_NE(via, 0);
    // Builds a state row that carries the portal option and nothing else. Each call makes a new
    // one, so the two blocks do not share a row.
    auto portal = [] {
        auto data = std::make_shared<BattleCommon::SkillAbStateData>();
        data->AddOption = BattleCommon::Skill::AddOption::Portal;
        auto row = std::make_shared<BattleCommon::AbStateCommonData>();
        row->data = data;
        return row;
    };
    struct Case {
        bool portals;
        bool stillSelected;
    };
    // The case without portals runs first as the control: the same order is given, but the unit
    // must not stay selected.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        for (int32_t b : {from, via}) {
            auto& states = state().GetBlockInfo(b)->AbStates;
            // Removes what the block carried before, so the portals are the only states in the
            // second case and there are none in the first.
            states.clear();
            if (c.portals)
                states.push_back(std::make_shared<BattleCommon::BlockAbStateInfo>(
                    900 + b, portal(), 0, 0, 0, client().MyTeamIndex(), false));
        }
        ClearLogs();
        // Drops a selection left by the case before; otherwise the next tap on the unit could
        // deselect it.
        input().ResetAll();
        TapUnit(w);
        ASSERT_EQ(input().orderWaitUnit, w);
        // The enemy as a target reached from the portal block.
        input().Blocks[BlockOf(t)] = ShowBlockType::Attack;
        // Pairs the target's block with the block to attack from. Writing both entries by hand
        // spares the test from bringing the enemy into real reach.
        input().MoveToAttackBlock[BlockOf(t)] = via;
        const int32_t requests = input().RequestCount;
        TapUnit(t);
        // One request goes out in both cases; the portals change only the log line and the
        // selection checked next.
        EXPECT_EQ(input().RequestCount, requests + 1);
        EXPECT_EQ(Logged(engine::LogType::Log, "포탈이동"), c.portals);
        EXPECT_EQ(input().activeUnit == w && input().uiInputState() == UiInputState::OrderWait, c.stillSelected);
    }
    LogSwitches::Withdraw(&logs);
}

}  // namespace
}  // namespace board_test
