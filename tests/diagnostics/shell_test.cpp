/*
 * Drives the development console through its public calls and checks the text it leaves behind. A
 * line given to Run is echoed to the output and then handled; commands registered for the main
 * thread wait in a queue until Update. The AI trace of TestMode writes into the same output, so
 * its lines are read back the same way. Both keep process-wide state, which the fixture resets
 * before each test so that counts and whole-output comparisons start from nothing.
 */
#include "devtools/Shell.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/client/TestMode.h"
#include "support/CFuncStateFixture.h"

namespace shell_test {

namespace {

class ShellTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, and the console and trace state are then reset on top of
        // it.
        CFuncStateFixture::SetUp();
        Shell::ResetForTests();
        TestMode::ResetForTests();
    }
    void TearDown() override {
        // Puts the trace switches back before the base fixture goes, so a test that turned
        // AiCommandLog on does not leave it on. The console itself is reset only in SetUp.
        TestMode::ResetForTests();
        CFuncStateFixture::TearDown();
    }
    static Shell& shell() { return Shell::Instance(); }
    // Splits the output at line breaks and keeps empty lines in between: "a\n\nb" gives "a", ""
    // and "b".
    static std::vector<std::string> OutputLines() {
        std::vector<std::string> lines;
        std::string out = shell().Output(), line;
        for (char c : out) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        // The last line has no break after it, so it is added here. The check on out makes empty
        // output give no lines rather than one empty line.
        if (!out.empty()) lines.push_back(line);
        return lines;
    }
};

TEST_F(ShellTest, HelpListsEveryCommandSortedWithItsHelpText) {
    shell().Run("help");
    const std::vector<std::string> lines = OutputLines();
    // Stops the test before lines[0] and lines[1] are read from a vector that is too short.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "> help");
    EXPECT_EQ(lines[1], "Commands:");
    // The 48 development commands and clear and help, one line each.
    EXPECT_EQ(lines.size(), 2u + 50u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "clear : 콘솔 정리"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "help : 명령어 보여주기"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "slow : 느리게~"), lines.end());
    // A command without help text is still listed, with its separator and nothing after it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "EffectSpeedRT : "), lines.end());
    // Sorted without regard to case first: "action" before "AdsFail" before "AIPoint".
    auto at = [&](std::string_view prefix) {
        // rfind with position 0 matches only at the start of a line. The " :" in the prefixes used
        // below keeps a name from matching a longer one.
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_LT(at("action :"), at("AdsFail :"));
    // Tells the two orders apart: without case 'd' comes before 'i', while by character code 'I'
    // (73) would put "AIPoint" ahead of "AdsFail" with its 'd' (100).
    EXPECT_LT(at("AdsFail :"), at("AIPoint :"));
    EXPECT_LT(at("UnitStop :"), at("usactive :"));
}

TEST_F(ShellTest, AnUnknownWordIsEchoedAndNotFound) {
    shell().Run("nosuch thing");
    EXPECT_EQ(shell().Output(), "> nosuch thing\ncommand not found");
    shell().Run("");
    // The empty line is not recorded: the one entry is "nosuch thing".
    EXPECT_EQ(shell().History().size(), 1u);
}

TEST_F(ShellTest, CommandWordsIgnoreCaseArgumentsKeepItAndQuotesGroup) {
    std::vector<std::vector<std::string>> calls;
    // The name has two words, so the console must match both before it takes the rest as
    // arguments.
    shell().RegisterCommand(
        "Case Test", "h", [&](const std::vector<std::string>& a) { calls.push_back(a); }, true);
    shell().Run("CASE test \"a quoted arg\" MiXeD \"unclosed x");
    EXPECT_TRUE(calls.empty());  // main-thread commands wait for the step
    EXPECT_EQ(shell().QueuedCount(), 1);
    shell().Update();
    ASSERT_EQ(calls.size(), 1u);
    // The closed quotes make one argument of three words. The quote that is never closed is
    // dropped and its text splits at the space, giving "unclosed" and "x".
    EXPECT_EQ(calls[0], (std::vector<std::string>{"a quoted arg", "MiXeD", "unclosed", "x"}));
    EXPECT_THROW(shell().RegisterCommand(
                     "", "h", [](const std::vector<std::string>&) {}, false),
                 std::invalid_argument);
}

TEST_F(ShellTest, AFailingQueuedCommandStopsOnlyItselfAndTheRestRunNextStep) {
    int ran = 0;
    shell().RegisterCommand(
        "boom", "", [](const std::vector<std::string>&) { throw std::runtime_error("kaput"); }, true);
    shell().RegisterCommand(
        "count", "", [&](const std::vector<std::string>&) { ++ran; }, true);
    shell().Run("boom");
    shell().Run("count");
    // Both commands are waiting here. The first throws, which is logged and ends this step, so
    // "count" stays queued until the next Update.
    shell().Update();
    EXPECT_TRUE(Logged(engine::LogType::Exception, "kaput"));
    EXPECT_EQ(ran, 0);
    shell().Update();
    EXPECT_EQ(ran, 1);
    // Only the echoes are in the output; the exception text goes to the engine log.
    EXPECT_EQ(shell().Output(), "> boom\n> count");
}

TEST_F(ShellTest, HistoryKeeps50AndOutput100) {
    for (int i = 0; i < 60; ++i) shell().RecordCommand("line " + std::to_string(i));
    EXPECT_EQ(shell().History().size(), 50u);
    EXPECT_EQ(shell().PreviousCommand(0), "line 59");
    EXPECT_EQ(shell().PreviousCommand(49), "line 10");
    EXPECT_EQ(shell().PreviousCommand(50), std::nullopt);
    EXPECT_EQ(shell().PreviousCommand(-1), std::nullopt);

    for (int i = 0; i < 120; ++i) Shell::Log("out " + std::to_string(i));
    const std::vector<std::string> lines = OutputLines();
    ASSERT_EQ(lines.size(), 100u);
    // 120 lines against a limit of 100 drop the first 20, "out 0" to "out 19".
    EXPECT_EQ(lines.front(), "out 20");
    EXPECT_EQ(lines.back(), "out 119");
    shell().Run("clear");
    // The echo "> clear" is gone as well, so the clearing takes effect after the echo.
    EXPECT_EQ(shell().Output(), "");
}

TEST_F(ShellTest, CompletionListsOrCompletesTheWords) {
    // Two commands match, so the text comes back unchanged and the candidates are listed under an
    // echo of it.
    EXPECT_EQ(shell().Complete("use"), "use");
    EXPECT_EQ(shell().Output(), "> use\nusespellrt\nuseunitskillrt");
    shell().Clear();
    // A single match is completed with a space after it, ready for arguments. A word that is
    // already whole, as "clear" below, comes back without one.
    EXPECT_EQ(shell().Complete("usesp"), "usespellrt ");
    EXPECT_EQ(shell().Complete("clear"), "clear");
    EXPECT_EQ(shell().Complete("zzz"), "zzz");
    EXPECT_EQ(shell().Complete("nosuch more"), "");
    // A single match or no match prints nothing; only a list of candidates does.
    EXPECT_EQ(shell().Output(), "");

    shell().RegisterCommand(
        "grp alpha", "", [](const std::vector<std::string>&) {}, false);
    shell().RegisterCommand(
        "grp beta", "", [](const std::vector<std::string>&) {}, false);
    // Both names share the whole first word, so it gains its space even though the second word is
    // still open and the candidates are listed.
    EXPECT_EQ(shell().Complete("grp"), "grp ");
    EXPECT_EQ(shell().Output(), "> grp\ngrp alpha\ngrp beta");
    EXPECT_EQ(shell().Complete("grp al"), "grp alpha ");
}

TEST_F(ShellTest, MarksWithoutACommandTextAreLeftOut) {
    // The first mark has no command text and the second has an empty handler. Each is logged as an
    // error under its class and method name and then passed over.
    shell().RegisterMarks({{"T", "NoName", "", "help", true, [](const std::vector<std::string>&) {}},
                           {"T", "NoHandler", "x", "help", true, {}}});
    EXPECT_TRUE(Logged(engine::LogType::Error, "Method T.NoName needs a valid command name."));
    EXPECT_TRUE(Logged(engine::LogType::Error,
                       "Method T.NoHandler takes the wrong arguments for a console command."));
    // Confirms that the mark without a handler was not registered under its text.
    shell().Run("x");
    EXPECT_EQ(shell().Output(), "> x\ncommand not found");
}

TEST_F(ShellTest, TheAiTraceWritesOnlyWhileOnAndEndsWithTheBestCommand) {
    TestMode::AiTraceCommand move;
    move.type = TestMode::CommandType::UnitMove;
    move.priority = 12.5f;
    move.unitBlock = 7;
    move.unitName = "기사";
    move.moveBlock = 12;
    TestMode::TraceDecisionStart(3);
    TestMode::TraceCandidate(move);
    TestMode::TraceDecisionEnd(&move);
    // With the switch off, a full decision from start to end leaves no text.
    EXPECT_EQ(shell().Output(), "");

    TestMode::AiCommandLog = true;
    TestMode::AiTraceCommand skill;
    skill.type = TestMode::CommandType::UserSkill;
    skill.skillName = "화염";
    skill.targetBlock = 4;
    skill.priority = 3.0f;
    TestMode::TraceDecisionStart(3);
    TestMode::TraceCandidate(skill);
    // Naming a unit on the target block changes the wording of the skill line, so the same command
    // is traced once without and once with it.
    skill.unitOnTarget = "슬라임";
    TestMode::TraceCandidate(skill);
    TestMode::TraceCandidate(move);
    // The best command is repeated after the closing line with its own prefix but the same text as
    // its candidate line, which is why moveText serves both.
    TestMode::TraceDecisionEnd(&move);
    const std::string moveText = "(7)에 잇는 (기사) ->  (12)로 이동 계산 시작, 점수 : 12.5";
    EXPECT_EQ(OutputLines(), (std::vector<std::string>{
                                 "---------------------------",
                                 "현재 액션 포인트 : 3, AI 계산 시작",
                                 "[UserSkill] (화염) ->  (4) 에 스킬 사용, 점수 : 3",
                                 "[UserSkill] (화염) ->  (4) 에 잇는 (슬라임) 에게 스킬 사용, 점수 : 3",
                                 "[UnitMove] " + moveText,
                                 "AI 계산 끝",
                                 "[BestCommand][UnitMove] : " + moveText,
                             }));
    TestMode::AiTraceCommand attack;
    attack.type = TestMode::CommandType::UnitAttack;
    attack.unitBlock = 1;
    attack.unitName = "A";
    attack.moveBlock = 2;
    attack.targetBlock = 3;
    attack.targetName = "B";
    attack.priority = 0.25f;
    TestMode::BestLog(attack);
    TestMode::AiTraceCommand wait;
    // A command left at its defaults is a Wait, which has a type tag and no text after it.
    TestMode::BestLog(wait);
    const std::vector<std::string> lines = OutputLines();
    EXPECT_EQ(lines[lines.size() - 2],
              "[BestCommand][UnitAttack] : (1)에 잇는 (A) ->  (2)로 이동해서 (3)에 있는 (B)을 공격 계산 "
              "시작, 점수 : 0.25");
    EXPECT_EQ(lines.back(), "[BestCommand][Wait] : ");
}

}  // namespace

}  // namespace shell_test
