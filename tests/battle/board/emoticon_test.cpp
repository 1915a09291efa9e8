// Emoticons of a PvP battle: on or off by mode and replay, the saved block choice, and where
// an arriving emoticon shows.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "battle/board/BattleEmoticonController.h"
#include "core/CFunc.h"
#include "net/ContentRequests.h"

namespace board_test {
namespace {

using BattleClient::BattleEmoticonController;
using BattleClient::BattleEmoticonShowType;
using BattleClient::BattleEmoticonState;

class EmoticonTest : public BoardBattleTest {};

TEST_F(EmoticonTest, OnlyInPvpOutsideReplaysAndTheBlockChoiceIsKept) {
    EXPECT_EQ(BattleEmoticonController(GameMode::StoryPvE, false).EmoticonState(), BattleEmoticonState::None);
    EXPECT_EQ(BattleEmoticonController(GameMode::RealTimeAsyncPvP, true).EmoticonState(), BattleEmoticonState::None);
    BattleEmoticonController first(GameMode::RealTimeAsyncPvP, false);
    EXPECT_EQ(first.EmoticonState(), BattleEmoticonState::Show) << "shown until the player blocks them";
    first.SetEmoticonState(BattleEmoticonState::Block);
    EXPECT_EQ(BattleEmoticonController(GameMode::RealTimePvP, false).EmoticonState(), BattleEmoticonState::Block);
    // None leaves the saved choice alone.
    first.SetEmoticonState(BattleEmoticonState::None);
    EXPECT_FALSE(CFunc::GetLocalMemoryBool(BattleEmoticonController::emoticonMemoryKey, true));
    EXPECT_EQ(BattleEmoticonController(GameMode::RealTimePvP, false).EmoticonState(), BattleEmoticonState::Block);
}

TEST_F(EmoticonTest, ArrivingEmoticonsShowOnTheirSideUnlessTheOpponentsAreBlocked) {
    QuietLog quiet;
    auto stage = SmallStage();
    stage->GameMode = GameMode::RealTimeAsyncPvP;
    StartBattle(1, stage);
    BoardPresenter::WireHooks();
    BattleEmoticonController* e = board->Emoticons();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->EmoticonState(), BattleEmoticonState::Show);
    const int64_t me = total->StartInfo()->My()->UserID;
    const int64_t other = total->StartInfo()->Enemy()->UserID;
    // A device-run PvP battle shows the player's own send at once.
    e->SendDualChat(total.get(), nullptr, BattleEmoticonShowType::Emotion, 4);
    EXPECT_EQ(hud.Count("hud UIBattleOption.ShowMyEmoticon 1 4"), 1);
    // The opponent's, through the socket event's hook.
    BattleContentHooks::Get().showEmoticon(other, 0, 2);
    EXPECT_EQ(hud.Count("hud UIBattleEnemyLeader.ShowEnemyEmoticon 0 2"), 1);
    e->SetEmoticonState(BattleEmoticonState::Block);
    BattleContentHooks::Get().showEmoticon(other, 0, 3);
    EXPECT_EQ(hud.Count("hud UIBattleEnemyLeader.ShowEnemyEmoticon"), 1);
    BattleContentHooks::Get().showEmoticon(me, 1, 5);
    EXPECT_EQ(hud.Count("hud UIBattleOption.ShowMyEmoticon 1 5"), 1) << "the player's own still show";
}

}  // namespace
}  // namespace board_test
