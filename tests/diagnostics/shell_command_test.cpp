/*
 * Tests the developer console from a typed line to its effect on the game. A line is queued in the
 * Shell and carried out by its next update; the command then checks the scene kind, its arguments
 * and the running battle, and acts through hooks. The fixture points those hooks at two fake
 * battles that record what reaches them. A refusal comes back as text in the console output, while
 * a command that throws leaves an exception in the engine log, so tests look in both places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CFunc_ScreenFlags.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "data/CData.h"
#include "devtools/ShellCommand.h"
#include "battle/client/TestMode.h"
#include "core/TovGameOption.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/CFuncStateFixture.h"

namespace shell_command_test {

namespace {

using Scene = EUtil::SceneType;

// Writes every call down as one line of text, so a single comparison checks the commands, their
// arguments and their order. Teams are recorded as numbers.
struct FakeTurnBattle : ShellTurnBattle {
    std::vector<std::string> calls;
    bool intro = false;
    bool hud = true;
    void SetUnitsHp(int32_t hp) override { calls.push_back("hp " + std::to_string(hp)); }
    void SetUnitsAp(int32_t ap) override { calls.push_back("ap " + std::to_string(ap)); }
    void SetBlockUnitAp(int32_t ap, int32_t block) override {
        calls.push_back("apblock " + std::to_string(ap) + " " + std::to_string(block));
    }
    void Test_ActionSkill(ShellTeam team, int32_t id, int32_t grade, int32_t block) override {
        calls.push_back("skill " + std::to_string(static_cast<int>(team)) + " " + std::to_string(id) + " " +
                        std::to_string(grade) + " " + std::to_string(block));
    }
    void Test_ActionUnitSkill(ShellTeam team, int32_t id) override {
        calls.push_back("unitskill " + std::to_string(static_cast<int>(team)) + " " + std::to_string(id));
    }
    void Test_UnitSkillCount(ShellTeam team, int32_t count) override {
        calls.push_back("count " + std::to_string(static_cast<int>(team)) + " " + std::to_string(count));
    }
    void Test_UnitMove(int32_t from, int32_t to) override {
        calls.push_back("move " + std::to_string(from) + " " + std::to_string(to));
    }
    void SetAiAutoEnd(bool on) override { calls.push_back(on ? "auto on" : "auto off"); }
    void ResetSkillCards() override { calls.push_back("cards"); }
    bool IsIntroTutorial() const override { return intro; }
    void SendGameEnd_Test() override { calls.push_back("gameend"); }
    // Without a HUD it reports failure and changes nothing. Otherwise it sets the global flag
    // itself, as the test reads that flag after the command.
    bool TestCommandPointOn() override {
        if (!hud) return false;
        TestMode::AiCommandLog = true;
        calls.push_back("cp on");
        return true;
    }
};

// Damage and healing add up over calls, so a test can tell one hit from two and see the sign that
// was passed.
struct FakeUnit : ShellFreeBattleUnit {
    FakeUnit(int32_t id, std::string name, bool dead = false)
        : id_(id), name_(std::move(name)), dead_(dead) {}
    int32_t UnitID() const override { return id_; }
    std::string Name() const override { return name_; }
    bool IsDie() const override { return dead_; }
    // All units share these numbers. Each fraction is exact in binary, so the printed statistics
    // have one predictable form.
    Stats GetStats() const override { return {int64_t{80}, int64_t{100}, 12.5f, -2.5f, 1.5f, 0.0f, 1.5f}; }
    void Stop() override { stopped = true; }
    void Resume() override { stopped = false; }
    void ApplyDamage(int64_t amount) override { damage += amount; }
    // The applied and the recorded amount are kept apart because a negative heal passes a
    // different value for each.
    void ApplyHeal(int64_t amount, int64_t recorded) override {
        healed += amount;
        healRecord += recorded;
    }
    void UseOwnUnitSkill(int32_t level) override { skillLevel = level; }

    int32_t id_;
    std::string name_;
    bool dead_;
    bool stopped = false;
    int64_t damage = 0, healed = 0, healRecord = 0;
    int32_t skillLevel = 0;
};

// The dead unit has the same id as the first one, 1001, and is in MyTeam but not in ActiveUnits.
// This shows which list a command walks and whether it skips the dead. The lists point into this
// object, so it must outlive their use.
struct FakeFreeBattle : ShellFreeBattle {
    FakeUnit a{1001, "기사"}, b{1002, "궁수"}, dead{1001, "망령", true}, e{2001, "오크"};
    float leftTime = 0, particleSpeed = 1;
    std::vector<std::string> calls;
    std::vector<ShellFreeBattleUnit*> MyTeam() override { return {&a, &b, &dead}; }
    std::vector<ShellFreeBattleUnit*> OtherTeam() override { return {&e}; }
    std::vector<ShellFreeBattleUnit*> ActiveUnits() override { return {&a, &b, &e}; }
    void SetLeftTime(float s) override { leftTime = s; }
    void SetParticleSpeed(float s) override { particleSpeed = s; }
    void UseCardSkill(ShellTeam team, int32_t id, int32_t level) override {
        calls.push_back("card " + std::to_string(static_cast<int>(team)) + " " + std::to_string(id) + " " +
                        std::to_string(level));
    }
    void GameEnd(ShellGameResult result) override {
        calls.push_back("end " + std::to_string(static_cast<int>(result)));
    }
};

class ShellCommandTest : public CFuncStateFixture {
protected:
    // Shell and TestMode hold global state, so both are reset before a test. Every test starts in
    // the lobby with a battle available behind the hooks.
    void SetUp() override {
        CFuncStateFixture::SetUp();
        Shell::ResetForTests();
        TestMode::ResetForTests();
        // The console reads the scene kind from the stage manager, as in the game.
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        stage_ = managers->AddComponent<StageManager>();
        managers->AddComponent<Managers>();
        // Confirms that Managers found the stage manager added just before it; otherwise SetScene
        // would change one that the console does not read.
        ASSERT_EQ(Managers::I()->StageMgr(), stage_);
        SetScene(Scene::Lobby);
        // The hooks are asked at each command, so a test can take the battle away midway by
        // clearing withBattle_. A null result means that no battle is running.
        ShellCommand::hooks().turnBattle = [this]() -> ShellTurnBattle* {
            return withBattle_ ? &turn_ : nullptr;
        };
        ShellCommand::hooks().freeBattle = [this]() -> ShellFreeBattle* {
            return withBattle_ ? &free_ : nullptr;
        };
    }
    // Clears the switches again so that later tests do not inherit them.
    void TearDown() override {
        TestMode::ResetForTests();
        CFuncStateFixture::TearDown();
    }
    // Runs a line as the console does: queued, then the per-frame step.
    std::string Run(const std::string& line) {
        // The output is emptied first so that it holds this command alone. Its first line repeats
        // the command and is cut off; a command that says nothing therefore gives an empty text.
        Shell::Instance().Clear();
        Shell::Instance().Run(line);
        Shell::Instance().Update();
        std::string out = Shell::Instance().Output();
        const size_t echo = out.find('\n');
        return echo == std::string::npos ? std::string() : out.substr(echo + 1);
    }

    void SetScene(Scene scene) { stage_->CurrentSceneType(scene); }

    StageManager* stage_ = nullptr;
    bool withBattle_ = true;
    FakeTurnBattle turn_;
    FakeFreeBattle free_;
};

TEST_F(ShellCommandTest, TimeScaleCommands) {
    Run("slow");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    // Command names are matched without regard to case.
    Run("FAST");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    Run("rp");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Run("speedchange 0.5");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(Run("speedchange"), "입력 변수 에러~!!");
    // An empty quoted argument is treated like a missing one. Text that is not a number gets
    // further and fails in the conversion, which is logged and leaves the scale at 0.5.
    EXPECT_EQ(Run("speedchange \"\""), "입력 변수 에러~!!");
    Run("speedchange fast");
    EXPECT_TRUE(Logged(engine::LogType::Exception, "Input string was not in a correct format."));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(ShellCommandTest, TurnBattleCommandsAnswerOutsideABattleAndActInOne) {
    // The refusals differ by command: "hp" and "auto" each have their own text. Both need the
    // battle scene and a running battle, so they are tried with each condition missing.
    EXPECT_EQ(Run("hp 30"), "전투맵에서 사용바람~!!");
    EXPECT_EQ(Run("auto 1"), "전투에서만 사용~!!");
    SetScene(Scene::BattleZone);
    withBattle_ = false;  // the battle scene without a running battle
    EXPECT_EQ(Run("hp 30"), "전투맵에서 사용바람~!!");
    EXPECT_EQ(Run("usactive 1"), "전투에서만 사용~!!");
    EXPECT_TRUE(turn_.calls.empty());

    withBattle_ = true;
    Run("hp 30");
    Run("ap 7");
    Run("apOneUnit 5 12");
    Run("skill 1 2060005 1");
    EXPECT_EQ(Run("skill 2 2060005 3 10"), "Effect Fire : 2 | 2060005");
    Run("auto 0");
    Run("unitskill 2 999010");
    Run("usactive 1");
    Run("AllMove 1 25");
    Run("qq");
    // A skill without a fourth argument passes -1 as its block. "usactive 1" becomes a skill count
    // of 99 for team 1.
    EXPECT_EQ(turn_.calls, (std::vector<std::string>{"hp 30", "ap 7", "apblock 5 12", "skill 1 2060005 1 -1",
                                                     "skill 2 2060005 3 10", "auto off", "unitskill 2 999010",
                                                     "count 1 99", "move 1 25", "cards"}));
    // The grade is read after the echo: two arguments echo and then fail.
    EXPECT_EQ(Run("skill 1 2060005"), "Effect Fire : 1 | 2060005");
    EXPECT_TRUE(Logged(engine::LogType::Exception, "Index was out of range"));
    // With a single argument the length check answers before the echo, so nothing is thrown.
    EXPECT_EQ(Run("skill 1"), "입력 변수 에러~!!");
    // This command only needs to echo, so its second argument may be a word instead of a number.
    EXPECT_EQ(Run("action 1 Attack"), "Effect Fire : 1 | Attack");
}

TEST_F(ShellCommandTest, IntroWinShowCommandPointAndTheAiSwitches) {
    SetScene(Scene::BattleZone);
    EXPECT_EQ(Run("introWin"), "인트로 튜토리얼 전투에서만 사용~!!");
    // Being in a battle is not enough for introWin; the battle must also say that it is the intro
    // tutorial.
    turn_.intro = true;
    Run("introWin");
    Run("showCP 0");
    EXPECT_FALSE(TestMode::AiCommandLog);
    Run("showCP 1");
    EXPECT_TRUE(TestMode::AiCommandLog);
    Run("showCP 0");
    EXPECT_TRUE(TestMode::AiCommandLog);  // no way back
    // Just two calls arrived: the refused introWin and both "showCP 0" lines never reached the
    // battle.
    EXPECT_EQ(turn_.calls, (std::vector<std::string>{"gameend", "cp on"}));

    // The first argument is the skill id and the second switches its use on.
    Run("NS 2060005 1");
    EXPECT_EQ(TestMode::NextSkillID, 2060005);
    EXPECT_TRUE(TestMode::NextSkillUse);
    Run("SingleMode 1");
    EXPECT_TRUE(TestMode::SingleModeOn);
    Run("SetStoryCutScene Story_01");
    EXPECT_EQ(TestMode::StoryCutScene, "Story_01");
    // For these commands only the silence is checked, not an effect.
    for (const char* quiet : {"tu", "unitSay", "AIPoint", "OTK", "TE"}) EXPECT_EQ(Run(quiet), "") << quiet;
}

TEST_F(ShellCommandTest, RealTimeCommandsSelectTheirUnits) {
    EXPECT_EQ(Run("UnitStop"), "B모드 전용");
    // The number of arguments is checked before the scene: two arguments in the lobby give the
    // argument error, three give the wrong-mode answer.
    EXPECT_EQ(Run("UseSpellRT 1 2"), "입력 변수 에러~!!");
    EXPECT_EQ(Run("UseSpellRT 1 2021003 1"), "B모드 전용");
    SetScene(Scene::FreeBattleZone);

    // Without arguments the command takes the active units of both sides, which leaves out the
    // dead one.
    Run("UnitStop");
    EXPECT_TRUE(free_.a.stopped && free_.b.stopped && free_.e.stopped);
    EXPECT_FALSE(free_.dead.stopped);
    Run("UnitResume");
    EXPECT_FALSE(free_.a.stopped || free_.b.stopped || free_.e.stopped);
    // A team and an id select one unit; a team alone, as in "UnitStop 2" below, selects that whole
    // side.
    Run("unitstop 1 1002");
    EXPECT_TRUE(free_.b.stopped);
    EXPECT_FALSE(free_.a.stopped);
    Run("UnitStop 2");
    EXPECT_TRUE(free_.e.stopped);

    // The sign of the damage is dropped, so 50 and -50 add up to 100.
    Run("UnitDamageRT 1 1001 50");
    Run("UnitDamageRT 1 1001 -50");
    EXPECT_EQ(free_.a.damage, 100);
    EXPECT_EQ(free_.dead.damage, 0);  // the dead take no damage
    // Id 0 matches no unit here and stands for the whole team, which is how unit 1002 takes the 5.
    Run("UnitDamageRT 1 0 5");
    EXPECT_EQ(free_.b.damage, 5);
    // The heal applies the size of the amount, 20, but records it with its sign, -20.
    Run("UnitHealRT 1 1001 -20");
    EXPECT_EQ(free_.a.healed, 20);
    EXPECT_EQ(free_.a.healRecord, -20);
    EXPECT_EQ(free_.dead.healed, 20);  // healing reaches the dead too

    // An unknown id is answered by name of the side, with one text for the own team and another
    // for the enemy.
    EXPECT_EQ(Run("UseUnitSkillRT 1 5 1"), "아군 팀에 (5)은 없습니다.");
    EXPECT_EQ(Run("UseUnitSkillRT 2 5 1"), "적군 팀에 (5)은 없습니다.");
    Run("UseUnitSkillRT 2 2001 3");
    EXPECT_EQ(free_.e.skillLevel, 3);
    Run("UseSpellRT 2 2021003 4");
    Run("GameEndRT");
    Run("GameEndRT 1");
    Run("GameEndRT 2");
    // GameEndRT without an argument passes result 3, while 1 and 2 are passed on as given.
    EXPECT_EQ(free_.calls, (std::vector<std::string>{"card 2 2021003 4", "end 3", "end 1", "end 2"}));
    Run("LeftTotalTimeRT 100.5");
    EXPECT_FLOAT_EQ(free_.leftTime, 100.5f);
    Run("EffectSpeedRT 1.5");
    EXPECT_FLOAT_EQ(CFunc::ScreenState.ParticleSpeed, 1.5f);
    EXPECT_FLOAT_EQ(free_.particleSpeed, 1.5f);  // the running battle's effects follow

    // The own side is listed from MyTeam, so the dead unit appears as well. Zeros after the point
    // are dropped, giving "0" for 0.0, and the last line has no line break.
    EXPECT_EQ(Run("UnitStatInfoRT"),
              "[아군 리스트]\n"
              "기사(1001)\t체력 : 80 / 100\t공격력 : 12.5 (-2.5)\t공속 : 1.5(0) / 1.5\n"
              "궁수(1002)\t체력 : 80 / 100\t공격력 : 12.5 (-2.5)\t공속 : 1.5(0) / 1.5\n"
              "망령(1001)\t체력 : 80 / 100\t공격력 : 12.5 (-2.5)\t공속 : 1.5(0) / 1.5\n"
              "\n[적군 리스트]\n"
              "오크(2001)\t체력 : 80 / 100\t공격력 : 12.5 (-2.5)\t공속 : 1.5(0) / 1.5");
}

TEST_F(ShellCommandTest, WithoutARealTimeBattleTheUncheckedCommandsFail) {
    withBattle_ = false;
    SetScene(Scene::FreeBattleZone);
    EXPECT_EQ(Run("LeftTotalTimeRT"), "입력 변수 에러~!!");
    // With an argument present this command goes straight to the battle, so the missing one shows
    // up as a logged exception. GameEndRT checks first and answers in text.
    Run("LeftTotalTimeRT 100");
    EXPECT_TRUE(Logged(engine::LogType::Exception, "no real-time battle is running"));
    EXPECT_EQ(Run("GameEndRT"), "B모드 전용");
}

TEST_F(ShellCommandTest, LobbySwitchesLogTheirState) {
    engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>()->debugLog = true;
    bool scuffle = false;
    // The hook writes to a local variable, so it has to be replaced before the test ends.
    ShellCommand::hooks().setScuffleTest = [&](bool on) { scuffle = on; };
    SetScene(Scene::BattleZone);
    EXPECT_EQ(Run("scuffleTest 1"), "로비에서만 사용바람~!!");
    EXPECT_EQ(Run("b 1000003"), "로비에서만 사용바람~!!");
    SetScene(Scene::Lobby);
    Run("scuffleTest 1");
    EXPECT_TRUE(scuffle);
    EXPECT_TRUE(Logged(engine::LogType::Log, "scuffleTest Mode On"));
    // 2 switches off here, as 0 does for aiFormTest in the cases further down.
    Run("scuffleTest 2");
    EXPECT_FALSE(scuffle);
    EXPECT_TRUE(Logged(engine::LogType::Log, "scuffleTest Mode Off"));
    // Without the battle scene's start nothing connects the scuffle switch: a logged error.
    ShellCommand::hooks().setScuffleTest = {};
    Run("scuffleTest 1");
    EXPECT_TRUE(Logged(engine::LogType::Exception, "is not available in this build"));

    // The game-data switches the lobby commands turn, with the lines they log.
    struct Case {
        const char* line;
        bool* flag;
        bool on;
        const char* logged;
    };
    // These two flags are global and outlive the test, so their values are kept and put back at
    // the end. Nothing in between returns early, as every check here is non-fatal.
    const bool story = CData::CharStoryTest, form = CData::G_AIForMationDataUse;
    // Each flag is first set to the opposite of the expected value, so a command that does nothing
    // cannot pass. The last case also shows that case is ignored, and leaves the formation flag
    // true for the check below.
    for (const Case& c : {Case{"charStoryTest 2", &CData::CharStoryTest, false, "charStoryT Test Mode Off"},
                          Case{"charStoryTest 1", &CData::CharStoryTest, true, "charStoryT Test Mode On"},
                          Case{"aiFormTest 0", &CData::G_AIForMationDataUse, false, "AIForm Test Mode Off"},
                          Case{"AIFORMTEST 1", &CData::G_AIForMationDataUse, true, "AIForm Test Mode On"}}) {
        *c.flag = !c.on;
        Run(c.line);
        EXPECT_EQ(*c.flag, c.on) << c.line;
        EXPECT_TRUE(Logged(engine::LogType::Log, c.logged)) << c.line;
    }
    // Outside the lobby they change nothing.
    SetScene(Scene::BattleZone);
    // The flag is true at this point, so the refused "0" would be visible if it still took effect.
    EXPECT_EQ(Run("aiFormTest 0"), "로비에서만 사용바람~!!");
    EXPECT_TRUE(CData::G_AIForMationDataUse);
    CData::CharStoryTest = story;
    CData::G_AIForMationDataUse = form;
}

TEST_F(ShellCommandTest, UtilityCommands) {
    auto* option = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
    Run("log 1");
    EXPECT_TRUE(option->debugLog);
    Run("log 0");
    EXPECT_FALSE(option->debugLog);

    // The id is set in lower case to show that the command puts it into upper case, both in its
    // answer and on the clipboard.
    engine::Device::SetDeviceUniqueIdentifier("abcdef0123");
    EXPECT_EQ(Run("CopyUUID"), "UUID 복사 완료 : ABCDEF0123");
    EXPECT_EQ(engine::Device::clipboardText(), "ABCDEF0123");
    // The test does not know the build's id, so only the text in front of it is compared.
    EXPECT_EQ(Run("CobyBuildGUID").rfind("BuildGUID 복사 완료 : ", 0), 0u);

    // The checks come in order: no argument is silent, an empty user id is named, and a valid id
    // is refused until the arena reports itself open.
    EXPECT_EQ(Run("CustomReplay"), "");
    EXPECT_EQ(Run("CustomReplay \"\""), "not userId ");
    EXPECT_EQ(Run("CustomReplay 77"), "아레나에 진입해주세요.");
    std::string asked;
    ShellCommand::hooks().isPremiumArenaOpen = [] { return true; };
    ShellCommand::hooks().requestCustomReplay = [&](const std::string& id, int32_t page) {
        asked = id + "/" + std::to_string(page);
    };
    // The page is optional and defaults to 0.
    Run("CustomReplay 77");
    EXPECT_EQ(asked, "77/0");
    Run("CustomReplay 77 3");
    EXPECT_EQ(asked, "77/3");

    EXPECT_EQ(Run("AdsFail 1"), "Fail Test On");
    EXPECT_TRUE(CData::G_AdsFailTest);
    // Ending with 0 also leaves the global flag off for later tests.
    EXPECT_EQ(Run("AdsFail 0"), "Fail Test Off");
    EXPECT_FALSE(CData::G_AdsFailTest);

    EXPECT_EQ(Run("cut"), "입력 변수 에러~!!");
    std::string played;
    TovGameOption::hooks().playCutScene = [&](const std::string& name) { played = name; };
    Run("cut Intro_01");
    // The hook refers to a local string, so it is cleared as soon as the command has run.
    TovGameOption::hooks().playCutScene = {};
    EXPECT_EQ(played, "Intro_01");

    Run("VT 300");
    EXPECT_EQ(CFunc::ScreenState.VibrateTime, 300);
}

}  // namespace

}  // namespace shell_command_test
