// The HUD's emoticon controls joined to the battle's emoticon controller: the player's send and
// its cool-down, the option bar's button, and the opponent panel's block and allow buttons.
#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "battle/board/BattleEmoticonController.h"
#include "battle/hud/HudEmoticons.h"
#include "battle/hud/UIBattleEnemyLeader.h"
#include "battle/hud/UIBattleOption.h"
#include "core/CFunc.h"

namespace board_test {
namespace {

using BattleClient::BattleEmoticonController;
using BattleClient::BattleEmoticonShowType;
using BattleClient::BattleEmoticonState;
using BattleClient::UIBattleOption;

// Adds two helpers to the board fixture: one starts a battle in a PvP mode, the other builds an
// emoticon row. The tests look at two sides, the calls noted in hud and the state of the
// controller that board->Emoticons() returns.
class HudEmoticonTest : public BoardBattleTest {
protected:
    // The mode has to be written into the stage before StartBattle receives it. The tests here
    // that need emoticons use the default mode.
    void StartPvp(GameMode mode = GameMode::RealTimeAsyncPvP) {
        auto stage = SmallStage();
        stage->GameMode = mode;
        StartBattle(1, stage);
    }
    // The cool-down is in whole seconds, and 0 gives a row with no wait. The type is fixed to
    // Emotion, so rows differ only in seq and cooltime.
    static EmoticonData Row(int32_t seq, int32_t cooltime) {
        EmoticonData row;
        row.seq = seq;
        row.type = BattleEmoticonShowType::Emotion;
        row.cooltimeSec = cooltime;
        return row;
    }
};

TEST_F(HudEmoticonTest, ASendWaitsForItsCoolDownAndASecondSendMeanwhileIsRefused) {
    QuietLog quiet;
    StartPvp();
    BattleEmoticonController* e = battle_hud::CurrentEmoticons();
    ASSERT_NE(e, nullptr);
    // The free functions in battle_hud must reach this board's own controller, otherwise the
    // WaitSend checks below would watch a different object.
    ASSERT_EQ(e, board->Emoticons());
    EXPECT_TRUE(battle_hud::SendEmoticon(Row(4, 2)));
    EXPECT_EQ(hud.Count("hud UIBattleOption.ShowMyEmoticon 1 4"), 1) << "a device-run PvP battle shows it at once";
    EXPECT_TRUE(e->WaitSend);
    EXPECT_FALSE(battle_hud::SendEmoticon(Row(5, 2)));
    EXPECT_EQ(hud.Count("hud UIBattleOption.ShowMyEmoticon"), 1);
    RunFrames(60, 1.0 / 30.0);  // 2 s
    EXPECT_TRUE(e->WaitSend) << "not before the cool-down has run";
    // Three more frames bring the total to 63/30 = 2.1 s, just past the 2 s of the row, which
    // leaves room for rounding in the summed frame times.
    RunFrames(3, 1.0 / 30.0);
    EXPECT_FALSE(e->WaitSend);
    EXPECT_TRUE(battle_hud::SendEmoticon(Row(5, 0)));
    // Exactly one entry for seq 5 also shows that the refused send was dropped and not queued for
    // later.
    EXPECT_EQ(hud.Count("hud UIBattleOption.ShowMyEmoticon 1 5"), 1);
}

TEST_F(HudEmoticonTest, ANewSendRestartsTheCoolDownRatherThanEndingItEarly) {
    QuietLog quiet;
    StartPvp();
    BattleEmoticonController* e = battle_hud::CurrentEmoticons();
    ASSERT_NE(e, nullptr);
    battle_hud::EmoticonWaitInvoke(1.0f);
    // No emoticon is sent in this test, so the flag is raised by hand and only the timer can lower
    // it.
    e->WaitSend = true;
    RunFrames(15, 1.0 / 30.0);
    battle_hud::EmoticonWaitInvoke(1.0f);
    // 15 + 20 frames are about 1.17 s after the first call but only 0.67 s after the second, so a
    // surviving first timer would already have cleared the flag. The next 15 frames take the
    // second to about 1.17 s.
    RunFrames(20, 1.0 / 30.0);
    EXPECT_TRUE(e->WaitSend) << "the first timer was replaced";
    RunFrames(15, 1.0 / 30.0);
    EXPECT_FALSE(e->WaitSend);
}

TEST_F(HudEmoticonTest, OutsidePvpThereIsNothingToSendAndTheButtonsStayHidden) {
    QuietLog quiet;
    StartBattle();
    // The return value is left unchecked; what counts is that the HUD is never asked to show
    // anything.
    battle_hud::SendEmoticon(Row(4, 2));
    EXPECT_EQ(hud.Count("hud UIBattleOption.ShowMyEmoticon"), 0);
    engine::GameObject* root = engine::GameObject::Create("HUD");
    UIBattleOption* bar = UIBattleOption::Build(*root);
    ASSERT_NE(bar, nullptr);
    bar->SetEmoticonBtnEnable();
    EXPECT_FALSE(bar->btn_Emoticon->activeSelf());
    UIBattleEnemyLeader::SetActive(true);
    UIBattleEnemyLeader* leader = UIBattleEnemyLeader::GetInst();
    ASSERT_NE(leader, nullptr);
    leader->SetEnemyEmoticonState();
    EXPECT_FALSE(leader->obj_Emoticon->activeSelf());
    UIBattleEnemyLeader::SetActive(false);
}

TEST_F(HudEmoticonTest, TheOpponentPanelsButtonsBlockAndAllowTheirEmoticonsAndTheChoiceIsKept) {
    QuietLog quiet;
    StartPvp();
    engine::GameObject* root = engine::GameObject::Create("HUD");
    UIBattleOption* bar = UIBattleOption::Build(*root);
    ASSERT_NE(bar, nullptr);
    bar->SetEmoticonBtnEnable();
    EXPECT_TRUE(bar->btn_Emoticon->activeSelf());

    UIBattleEnemyLeader::SetActive(true);
    UIBattleEnemyLeader* leader = UIBattleEnemyLeader::GetInst();
    ASSERT_NE(leader, nullptr);
    leader->SetEnemyEmoticonState();
    EXPECT_TRUE(leader->obj_Emoticon->activeSelf());
    EXPECT_TRUE(leader->btn_EmoticonSpeak->activeSelf());
    EXPECT_FALSE(leader->btn_EmoticonBlock->activeSelf());

    // The button shown stands for the current state, not for the action: pressing Speak blocks,
    // and pressing Block allows again.
    leader->OnClick_EnemyEmoticonSpeak();
    EXPECT_EQ(board->Emoticons()->EmoticonState(), BattleEmoticonState::Block);
    EXPECT_FALSE(leader->btn_EmoticonSpeak->activeSelf());
    EXPECT_TRUE(leader->btn_EmoticonBlock->activeSelf());
    // The fallback is the opposite of the expected value, here and in the later check, so a
    // missing key would fail the test.
    EXPECT_FALSE(CFunc::GetLocalMemoryBool(BattleEmoticonController::emoticonMemoryKey, true));
    const int64_t other = total->StartInfo()->Enemy()->UserID;
    board->Emoticons()->ShowEmoticon(total.get(), other, BattleEmoticonShowType::Text, 2);
    EXPECT_EQ(hud.Count("hud UIBattleEnemyLeader.ShowEnemyEmoticon"), 0) << "blocked";

    leader->OnClick_EnemyEmoticonBlock();
    EXPECT_EQ(board->Emoticons()->EmoticonState(), BattleEmoticonState::Show);
    EXPECT_TRUE(leader->btn_EmoticonSpeak->activeSelf());
    EXPECT_TRUE(CFunc::GetLocalMemoryBool(BattleEmoticonController::emoticonMemoryKey, false));
    UIBattleEnemyLeader::SetActive(false);
}

}  // namespace
}  // namespace board_test
