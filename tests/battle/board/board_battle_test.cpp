// A whole story battle played by input alone: drags move the player's units, taps attack,
// a dragged card casts; the enemy's side is the battle's AI. Every touch goes through the
// widget driver and the engine's ray casts on the board's colliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "BoardFixture.h"

namespace board_test {
namespace {

using BattleCommon::ActionType;
using BattleCommon::ShowBlockType;
using BattleCommon::UiInputState;

// Plays five seeded battles to their end by repeating one decision: let a unit act, else cast a
// card, else end the turn. The helpers take their choices from the highlighted blocks, so no reach
// or move rule is repeated here. A helper that returns true has changed the battle, and the loop
// then starts over with a freshly read unit list. The counters are fixture members that the
// helpers raise and the test resets for each seed.
class InputBattle : public BoardBattleTest {
protected:
    int moves = 0, attacks = 0, cards = 0, moveEnds = 0, turnEnds = 0;

    float Distance(int32_t a, int32_t b) {
        const engine::Vector3 pa = BlockWorldPoint(a), pb = BlockWorldPoint(b);
        return std::hypot(pa.x - pb.x, pa.z - pb.z);
    }
    // Returns the block from the list that lies nearest to an enemy, not the enemy itself. The
    // strict comparison keeps the first of equal blocks; without blocks or enemies the answer is
    // 0.
    int32_t NearEnemy(const std::vector<int32_t>& blocks) {
        int32_t best = 0;
        float bestD = std::numeric_limits<float>::max();
        for (int32_t b : blocks)
            for (int32_t e : Units(false)) {
                const float d = Distance(b, BlockOf(e));
                if (d < bestD) {
                    bestD = d;
                    best = b;
                }
            }
        return best;
    }
    int32_t UnitOn(int32_t block) {
        BattleCommon::BattleBlockInfo* b = state().GetBlockInfo(block);
        return b && b->OnUnit() ? b->OnUnit()->OriginID : 0;
    }
    // After a move the unit waits on its block: a tap on an enemy in reach attacks, else a tap
    // on the unit itself ends its action.
    void FinishWaitingUnit(int32_t unit) {
        // With no unit waiting, or after the move ended the battle, a further tap would not finish
        // anything.
        if (input().afterMoveWaitBlock == 0 || client().IsGameEnd()) return;
        const std::vector<int32_t> targets = BlocksShowing(ShowBlockType::Attack);
        if (!targets.empty() && UnitOn(targets.front()) != 0) {
            TapUnit(UnitOn(targets.front()));
            ++attacks;
            return;
        }
        TapUnit(unit);
        ++moveEnds;
    }
    // Selects the unit, then attacks if a target is lit, else walks towards the nearest enemy,
    // else ends the action of a unit that has already moved. False tells the loop to try the next
    // unit.
    bool ActWithUnit(int32_t unit) {
        BattleCommon::BattleUnitInfo* u = client().GetUnitInfo(unit);
        if (!u || state().IsFinishAction(*u)) return false;
        TapUnit(unit);
        // The tap is judged by its effect. If it left some other selection behind, a second tap
        // drops it before the unit is given up.
        if (input().orderWaitUnit != unit && input().afterMoveWaitBlock != BlockOf(unit)) {
            if (input().uiInputState() != UiInputState::InputWait) TapUnit(unit);
            return false;
        }
        const std::vector<int32_t> targets = BlocksShowing(ShowBlockType::Attack);
        if (!targets.empty() && UnitOn(targets.front()) != 0) {
            TapUnit(UnitOn(targets.front()));
            ++attacks;
            return true;
        }
        const std::vector<int32_t> moveBlocks = BlocksShowing(ShowBlockType::Move);
        if (moveBlocks.empty()) {
            // Nothing in reach and nowhere to go: end its action.
            if (input().afterMoveWaitBlock == BlockOf(unit)) {
                TapUnit(unit);
                ++moveEnds;
                return true;
            }
            // A unit that has not moved is only deselected, and false lets the others have their
            // go.
            TapUnit(unit);
            return false;
        }
        const int32_t to = NearEnemy(moveBlocks);
        TapUnit(unit);  // deselect, then drag it there
        if (input().uiInputState() != UiInputState::InputWait) return false;
        DragUnitTo(unit, to);
        // Success is read from where the unit stands, not from the gesture having been made.
        if (BlockOf(unit) != to) return false;
        ++moves;
        FinishWaitingUnit(unit);
        return true;
    }
    bool CastCard() {
        for (BattleCommon::CardSkillInfo* card : MyCards()) {
            if (!card->Skill || card->Skill->SkillAP() > client().ActionPoint()) continue;
            // The id is kept because the check after the drop looks the card up again, when it may
            // have left the hand.
            const int32_t id = card->OriginID;
            UnitDragDropSkill* item = MakeCard(id);
            const engine::Vector2 from = UIDriver::ScreenPointOf(item->gameObject());
            UICamera::ProcessPress(0, from);
            // The short pull starts the drag, which lights the target blocks read on the next
            // line.
            UICamera::ProcessMove(0, from + engine::Vector2{0.0f, 60.0f});
            std::vector<int32_t> targets = BlocksShowing(ShowBlockType::UseCardSkill);
            const int32_t to = targets.empty() ? 0 : targets.front();
            // Without a target the card is let go where it was picked up, so nothing is cast.
            const engine::Vector2 end = to ? ScreenOfBlock(to) : from;
            UICamera::ProcessMove(0, end);
            UICamera::ProcessRelease(0, end);
            engine::Object::DestroyImmediate(item->gameObject());
            if (to && !state().GetCardSkillInfo(id)) {
                ++cards;
                return true;
            }
        }
        return false;
    }
};

TEST_F(InputBattle, StoryBattlePlayedByTouchesAloneReachesItsEnd) {
    QuietLog quiet;
    for (int32_t seed = 1; seed <= 5; ++seed) {
        moves = attacks = cards = moveEnds = turnEnds = 0;
        started.clear();
        // Has to be empty before the loop, whose condition would otherwise end it at once with the
        // previous seed's result.
        hud.Completed.reset();
        reports.ends.clear();
        total.reset();
        board.reset();
        StartBattle(seed);
        // Caps the loop at 2000 passes, so a battle that stalls fails the assertion below instead
        // of hanging.
        int guard = 0;
        int castThisTurn = -1;
        while (!hud.Completed && guard++ < 2000) {
            if (!client().IsInputAccepted()) {
                Frame();
                continue;
            }
            bool acted = false;
            for (int32_t unit : Units(true))
                if ((acted = ActWithUnit(unit))) break;
            if (acted) continue;
            const int32_t turn = state().Data->CurrentTurn;
            // Allows one casting attempt per turn, noted before the attempt so that a failed one
            // is not repeated. After a successful cast the units are tried again before the turn
            // ends.
            if (castThisTurn != turn) {
                castThisTurn = turn;
                if (CastCard()) continue;
            }
            client().SetTurnEnd();
            ++turnEnds;
        }
        ASSERT_TRUE(hud.Completed.has_value())
            << "seed " << seed << " moves " << moves << " attacks " << attacks << " turns " << turnEnds;
        EXPECT_GT(moves, 0) << seed;
        EXPECT_GT(attacks, 0) << seed;
        EXPECT_GT(cards, 0) << seed;
        ASSERT_EQ(reports.ends.size(), 1u) << seed;
        EXPECT_FALSE(reports.ends.front().AutoPlay) << "the player played by hand";
        EXPECT_EQ(total->FaultCount, 0) << seed;
        // The dead units' models died with the queue and stopped taking touches; their death
        // presentations end within a second.
        RunFrames(60);
        for (BattleCommon::BattleUnitInfo* u : client().BattleInfoClient->Units()) {
            Model_Unit* m = board->GetUnitModel(u->OriginID);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->IsDestroy, u->IsDie()) << u->OriginID;
            if (u->IsDie()) {
                EXPECT_EQ(m->currentClip, "dead");
                EXPECT_FALSE(m->touchCollider->enabled());
            }
        }
    }
}

}  // namespace
}  // namespace board_test
