// The tutorial end to end: the client executable, headless, against the local servers with a new
// account (the road's account preset "new"): on a new device the intro video's end plays the
// introduction before the login; then the lobby's arrival starts the stage tutorial that is due,
// which the player reads through (tutorial-road) or skips with its notice (tutorial-skip-road) to
// its save on the game server, and the player is back in the lobby with the tutorial done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace tutorial_road_peer_test {

namespace {

namespace fs = std::filesystem;

// The confirmed summon's suggested units as the result's list shows them: rank, name, title, comment.
constexpr const char* kSuggestions =
    "script tutorial-road: suggested units 1 \"Leah\" \"A knight with a sword.\" \"A sturdy front-line knight.\"; "
    "2 \"Sai\" \"A berserker whose blade reaches over the units in between.\" \"Strong against armoured foes.\"";

TEST(TutorialRoadTest, ANewDevicePlaysTheIntroductionThenANewAccountItsLobbyTutorial) {
    // The road holds the whole first tutorial and tutorials 14 and 15: minutes under the sanitizers.
    const fs::path shots = fs::temp_directory_path() / ("tov-tutorial-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("tutorial-road", 480, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Before the login: the staged fight in the story scene, its conversation, the start banner
    // and the welcome box, each part saved on the device only.
    const size_t login = run.At("script tutorial-road: title: guest login");
    ASSERT_NE(login, std::string::npos) << run.out;
    for (const std::string line : {"[Tutorial] start Tutorial_1", "NStart Map Name =>CutScene_2",
                                   "[Tutorial] Conversation name : Line_02", "[Tutorial] start Tutorial_2",
                                   "script tutorial-road: tutorial: start banner (UITutorialStart/btn_Next)",
                                   "script tutorial-road: tutorial: welcome box (UITutorial_Dialogue/btn_Next)"})
        EXPECT_LT(run.At(line), login) << line << "\n" << run.out;
    EXPECT_FALSE(run.Has("\"index\":1}") || run.Has("\"index\":2}")) << "the introduction is not saved on the server: " << run.out;
    EXPECT_TRUE(run.Has("introduction saved on the device: 1 2")) << run.out;
    // After the login: the scripted first battle, its touches through the click window, its
    // result and its save, before the lobby tutorials.
    const size_t battle = run.At("[Tutorial] start Tutorial_3");
    ASSERT_NE(battle, std::string::npos) << run.out;
    EXPECT_TRUE(run.Has("[IngameSetSequence] Tuto_Battle_1: 1 units, 1 spells in the tutorial deck")) << run.out;
    EXPECT_TRUE(run.Has("battle start: mode -1, stage AI 1010001, own units 1, enemy units 2")) << run.out;
    EXPECT_TRUE(run.Has("[UnitClickSequence] unit 1001 on block 1")) << run.out;
    // The leader moves, is touched again on its new block to end its move, and the turn's report
    // counts that as the player's action.
    EXPECT_LT(run.At("[UnitClickSequence] unit 1001 on block 13"), run.At("battle turn 1: own actions 1,")) << run.out;
    // After the enemy's turn, the skill lessons: the passive marks on the player's units, the
    // leader's skill brought near and then to ready by the battle's own rules, the magnetic field.
    size_t lesson = run.At("battle turn 1: own actions 1,");
    for (const std::string line : {"[UnitSaySequence] unit 1001 says Txt_Tutorial_3_Say","[IngamePassiveEffectSequence] skill marks on 1 own units, effect on",
                                   "[SetUnitSkillCountSequence] unit 1001's skill 1 short of ready",
                                   "[SetUnitSkillActiveSequence] unit 1001's skill ready",
                                   "[MagneticFieldOnSequence] the magnetic field fired"}) {
        const size_t at = run.At(line);
        EXPECT_TRUE(at != std::string::npos && at > lesson) << line << "\n" << run.out;
        lesson = at;
    }
    // Then the spell lesson: the card touched and played on an enemy's block shows the battle
    // video first, and its effect and the battle go on once the video is over.
    for (const std::string line : {"[StaticSetSequence] the next card plays the battle video first",
                                   "[BlockClickSequence] block 18; card targets shown: 18 22", "UserSkill_Start : 200601",
                                   "[Log] Done Preparing Video", "[Log] Playing Video", "[Log] Done Playing Video",
                                   "SendSaveTuto !!!!!{\"userId\":700001,\"index\":3}"}) {
        // The intro's main video logs the same player lines: the battle video's come after the lesson.
        const size_t at = lesson == std::string::npos ? std::string::npos : run.out.find(line, lesson);
        EXPECT_TRUE(at != std::string::npos && at > lesson) << line << "\n" << run.out;
        lesson = at;
    }
    EXPECT_LT(run.At("SendSaveTuto !!!!!{\"userId\":700001,\"index\":3}"),
              run.At("script tutorial-road: tutorial: battle result exit (UIBattleResult/obj_GoLobby_Screen)"))
        << run.out;
    EXPECT_LT(run.At("tutorial: battle result exit"), run.At("[Tutorial] start Tutorial_14")) << run.out;
    // The tutorial roster played the battle only: the lobby shows the login's player.
    EXPECT_TRUE(run.Has("tutorial-road: lobby HUD: name \"FixturePlayer\"")) << run.out;
    // After it: the lobby tutorial that is due, to its server save.
    EXPECT_TRUE(run.Has("[Tutorial] start Tutorial_14")) << run.out;
    EXPECT_TRUE(run.Has("[Tutorial] pointer 0 on target 220")) << "the hand found the formation button: " << run.out;
    // Its lobby set-up: the idle reward's lock opened, an hour of idle reward, the guide pointer.
    EXPECT_LT(run.At("[Tutorial] start Tutorial_14"), run.At("[SetUILockSequence] content 3 open")) << run.out;
    // Its analytics step reaches the attribution client with the device it ran on, and goes on.
    EXPECT_LT(run.At("[Tutorial] start Tutorial_14"), run.At("analytics event tutorial_idle_reward af_param_1=")) << run.out;
    EXPECT_LT(run.At("analytics event tutorial_idle_reward af_param_1="), run.At("[SetUILockSequence] content 3 open"))
        << run.out;
    EXPECT_LT(run.At("[SetUILockSequence] content 3 open"), run.At("SetResetTime TotalTime : 3600")) << run.out;
    EXPECT_TRUE(run.Has("[SetGuideSequence] guide on the adventure button")) << run.out;
    // Before its save the player presses the lobby's story book: the book opens, and the step ends
    // when its clip does.
    const size_t book = run.At("script tutorial-road: tutorial: story book (StoryBooks/storyMode)");
    EXPECT_LT(run.At("[Tutorial] start Tutorial_14"), book) << run.out;
    EXPECT_LT(book, run.At("[MakeStoryButtonSequence] the story book opens")) << run.out;
    EXPECT_LT(run.At("[MakeStoryButtonSequence] the story book opens"),
              run.At("SendSaveTuto !!!!!{\"userId\":700001,\"index\":14}"))
        << run.out;
    // The re-login step reads the kept login again and asks for the lobby; the saved tutorials stay
    // saved (the road's end needs them).
    EXPECT_LT(run.At("script tutorial-road: tutorial: spell symbol next"), run.At("[ReLoginSequence] the kept login read again"))
        << run.out;
    EXPECT_LT(run.At("[ReLoginSequence] the kept login read again"),
              run.At("SendSaveTuto !!!!!{\"userId\":700001,\"index\":14}"))
        << run.out;
    // The spell-symbol presentation, closed once it takes a touch; the tutorial then goes on.
    EXPECT_LT(run.At("[ShowGetSymbolSequence] symbol 1000002 with 2 spells"),
              run.At("script tutorial-road: tutorial: spell symbol next (UIDirection_Spell/obj_BtnNext)"))
        << run.out;
    EXPECT_TRUE(run.Has("script tutorial-road: tutorial: guide (UITutorial/UICutScene_Ingame/BtnNext)")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-road: tutorial: info popup (UITutorialInfo_PopUp/obj_BtnConfirm)")) << run.out;
    // The steps after the re-login wait for the lobby it asked for, so their screens open on it.
    EXPECT_LT(run.At("[ReLoginSequence] the lobby asked for has shown"), run.At("[Tutorial] pointer 0 on target 220")) << run.out;
    EXPECT_LT(run.At("[ReLoginSequence] the lobby asked for has shown"), run.At("tutorial: info popup (")) << run.out;
    // The two guides, each closed by its exit, then the lobby progress popup opened and closed.
    EXPECT_LT(run.At("tutorial: info popup ("), run.At("script tutorial-road: tutorial: battle guide (UIBmodeGuidePopup/btn_Exit)"))
        << run.out;
    EXPECT_LT(run.At("tutorial: battle guide ("), run.At("script tutorial-road: tutorial: spell guide (UICutSceneGuidePopup/btn_Exit)"))
        << run.out;
    EXPECT_LT(run.At("tutorial: spell guide ("), run.At("[LobbyClearOnOffSequence] the lobby progress popup open")) << run.out;
    EXPECT_LT(run.At("[LobbyClearOnOffSequence] the lobby progress popup closed"),
              run.At("SendSaveTuto !!!!!{\"userId\":700001,\"index\":14}"))
        << run.out;
    EXPECT_TRUE(run.Has("game:savetuto")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-road: the tutorial played to its save, back in the lobby")) << run.out;
    // The summon tutorial that follows: the tap on the summon button opens the summon screen,
    // whose list reply moves the tutorial to its save; the screen's own exit ends it.
    EXPECT_TRUE(run.Has("[Tutorial] start Tutorial_15")) << run.out;
    EXPECT_LT(run.At("script tutorial-road: tutorial: click window (UITutorial/ClickPos)"), run.At("RecvGetSummonList")) << run.out;
    EXPECT_LT(run.At("RecvGetSummonList"), run.At("SendSaveTuto !!!!!{\"userId\":700001,\"index\":15}")) << run.out;
    // Its confirmed summon: the tutorial banner's button through the click window, the presentation
    // kept, and the kept draw's reply moves the tutorial on to its save.
    EXPECT_LT(run.At("RecvGetSummonList"), run.At("SendConfirmedGacha !!!!!{\"productId\":5}")) << run.out;
    EXPECT_LT(run.At("tutorial-road: summon presentation: keep"), run.At("RecvConfrimedGachaGet")) << run.out;
    // Before the draw is kept, the result's suggested units are opened, read and closed.
    EXPECT_TRUE(run.Has(kSuggestions)) << run.out;
    EXPECT_LT(run.At("tutorial-road: summon result: the suggestions closed"), run.At("tutorial-road: summon presentation: keep"))
        << run.out;
    EXPECT_EQ(ShotsFindings(shots), "");
    EXPECT_LT(run.At("RecvConfrimedGachaGet"), run.At("SendSaveTuto !!!!!{\"userId\":700001,\"index\":15}")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-road: tutorial: summon exit (UISummonPopup/gTop/btn_Exit)")) << run.out;
    EXPECT_TRUE(run.Has("last tutorial 15")) << run.out;
    EXPECT_TRUE(run.Has("run summary: ") && run.Has(", 0 errors,")) << run.out;

    // The same device and account again: the introduction is not played twice, and the login's
    // completed list keeps the saved tutorial from starting again.
    run.Again("tutorial-road", 200);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-road: intro video: skip (VideoObj/SkipBtn)")) << run.out;
    EXPECT_FALSE(run.Has("[Tutorial] start ")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-road: the tutorial played to its save, back in the lobby")) << run.out;
    fs::remove_all(shots);
}

// On the second world the lobby tutorial's story book opens before its save, and the confirmed
// summon's result offers the same suggested units, read whole.
TEST(TutorialRoadTest, OnTheOtherWorldTheStoryBookOpensAndTheSuggestedUnitsAreReadBeforeTheDrawIsKept) {
    const fs::path shots = fs::temp_directory_path() / ("tov-tutorial-other-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("tutorial-road", 480, {"--screenshot", shots.string()}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const size_t book = run.At("script tutorial-road: tutorial: story book (StoryBooks/storyMode)");
    EXPECT_LT(run.At("[Tutorial] start Tutorial_14"), book) << run.out;
    EXPECT_LT(book, run.At("[MakeStoryButtonSequence] the story book opens")) << run.out;
    EXPECT_LT(run.At("[MakeStoryButtonSequence] the story book opens"),
              run.At("SendSaveTuto !!!!!{\"userId\":700001,\"index\":14}"))
        << run.out;
    EXPECT_TRUE(run.Has(kSuggestions)) << run.out;
    EXPECT_LT(run.At("tutorial-road: summon result: the suggestions closed"), run.At("tutorial-road: summon presentation: keep"))
        << run.out;
    EXPECT_TRUE(run.Has("script tutorial-road: the tutorial played to its save, back in the lobby")) << run.out;
    EXPECT_EQ(ShotsFindings(shots), "");
    fs::remove_all(shots);
}

// The servers refuse the first battle's save and the summon tutorial's list once: the save's
// refusal shows its message and the save goes again once it is closed; the list's (under the
// tutorial's overlay) is told by a toast and the list asked again. The first battle is played
// once and the tutorials go on to the summon tutorial's save.
TEST(TutorialRoadTest, ARefusedSaveAndARefusedSummonListAreAskedAgainAndTheTutorialsGoOn) {
    RoadRun run("tutorial-road", 480, {}, RoadServers::Env("TOV_FAIL_EACH_ONCE", "game:savetuto,gacha:gachaproduct"));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.Count("\"[2e2825]The request could not be completed. (code 1003)[-]\""), 1u) << "the save's refusal message: " << run.out;
    EXPECT_TRUE(run.Has("the summon list was refused (1003) during a tutorial: asked again")) << run.out;
    EXPECT_EQ(run.Count("[Tutorial] start Tutorial_3"), 1u) << "the first battle played once: " << run.out;
    EXPECT_EQ(run.Count("SendSaveTuto !!!!!{\"userId\":700001,\"index\":3}"), 2u) << run.out;
    EXPECT_TRUE(run.Has("tutorial 3 saved again after its refusal")) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Road(), "gacha:gachaproduct"), 2u) << RoadRun::Text(run.Road());
    std::vector<int> saved;
    for (const auto& e : run.servers->Events())
        if (e.ev == "tutorialSave") saved.push_back(static_cast<int>(e.json->GetFieldInt("index", 0)));
    EXPECT_NE(std::find(saved.begin(), saved.end(), 3), saved.end()) << "the server holds the first battle's save";
    EXPECT_NE(std::find(saved.begin(), saved.end(), 15), saved.end()) << "and the summon tutorial's";
    EXPECT_TRUE(run.Has("last tutorial 15")) << run.out;
}

// The first tutorial after the introduction cannot be played: its row names a template the
// bundles do not hold, or its template is cut in half. A new account's first start passes it
// over, counted done and saved; the lobby tutorials after it play, and the lobby's queue goes on to
// the attendance in the same start.
TEST(TutorialRoadTest, AFirstTutorialThatCannotBePlayedIsPassedOverAndTheLobbyGoesOn) {
    for (const char* damage : {"missing", "cut"}) {
        SCOPED_TRACE(damage);
        RoadRun run("first-start", 600, {}, RoadServers::Args({"--bad-tutorial", damage}));
        ASSERT_TRUE(run.servers && run.servers->started());
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const size_t passed = run.At("[Tutorial] tutorial 3 (");
        ASSERT_NE(passed, std::string::npos) << run.out;
        EXPECT_TRUE(run.Has(std::string(damage) == "missing" ? "no tutorial template \"Tutorial_3_Missing\""
                                                             : "the tutorial template Tutorial_3 is not whole"))
            << run.out;
        EXPECT_FALSE(run.Has("[Tutorial] start Tutorial_3")) << run.out;
        EXPECT_LT(passed, run.At("SendSaveTuto !!!!!{\"userId\":700001,\"index\":3}")) << run.out;
        EXPECT_LT(passed, run.At("[Tutorial] start Tutorial_14")) << run.out;
        const size_t attendance = run.At("[Show], type : Attendance Scene : Lobby");
        EXPECT_TRUE(attendance != std::string::npos && attendance > passed) << run.out;
        std::vector<int> saved;
        for (const auto& e : run.servers->Events())
            if (e.ev == "tutorialSave") saved.push_back(static_cast<int>(e.json->GetFieldInt("index", 0)));
        EXPECT_EQ(saved, (std::vector<int>{3, 14, 15, 16}));
    }
}

TEST(TutorialRoadTest, TheSkipNoticeSkipsToTheSaveAndTheLobby) {
    RoadRun run("tutorial-skip-road", 480);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The first battle skipped from its first touch with the battle's own skip button, which the
    // overlay leaves touchable, and its notice: the skip point ends it into its result and save.
    const size_t battleSkip =
        run.At("script tutorial-skip-road: tutorial: battle skip (HUD_Battle/UIBattle/UIBattleOption/Buttons/btn_TutoSkip)");
    ASSERT_NE(battleSkip, std::string::npos) << run.out;
    const size_t notice = run.At("script tutorial-skip-road: tutorial: skip notice (UISkipNoticePopup/Btn_Confirm)");
    EXPECT_LT(battleSkip, notice) << run.out;
    EXPECT_LT(notice, run.At("SendSaveTuto !!!!!{\"userId\":700001,\"index\":3}")) << run.out;
    EXPECT_FALSE(run.Has("[BlockClickSequence]") || run.Has("Action : TurnEndClick") || run.Has("[StaticSetSequence]"))
        << "the skipped touches and the spell lesson are not asked for: " << run.out;
    EXPECT_LT(run.At("index\":3}"), run.At("tutorial-skip-road: tutorial: battle result exit")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-skip-road: tutorial: skip (UITutorial/UITutorialSkipButton)")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-skip-road: tutorial: skip notice (UISkipNoticePopup/Btn_Confirm)")) << run.out;
    EXPECT_FALSE(run.Has("tutorial: info popup (")) << run.out;
    EXPECT_TRUE(run.Has("script tutorial-skip-road: the tutorial skipped to its save, back in the lobby")) << run.out;
    EXPECT_TRUE(run.Has("run summary: ") && run.Has(", 0 errors,")) << run.out;
}

// The first start that scripts/run plays on the default servers: a new account's tutorial to its
// saves, then the battle road's next story stage, which the server records as won, and the
// stage-clear tutorial that stage opens (its scripted battle is no story stage's end report).
TEST(TutorialRoadTest, TheFirstStartPlaysTheTutorialThenTheNextStoryStage) {
    RoadRun run("first-start", 600, {"--strict"});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::vector<int64_t> saved, won;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "tutorialSave") saved.push_back(e.json->GetFieldInt("index", 0));
        if (e.ev == "battleEnd") won.push_back(e.json->GetFieldInt("stage", 0));
    }
    EXPECT_EQ(saved, (std::vector<int64_t>{3, 14, 15, 16}));
    EXPECT_EQ(won, (std::vector<int64_t>{1010002}));
    EXPECT_LT(run.At("script first-start: tutorial-road done in "), run.At("script first-start: road 2 of 2, battle-road")) << run.out;
    const std::string summary = run.LastLine();
    EXPECT_NE(summary.find("tutorial-road: done"), std::string::npos) << summary;
    EXPECT_NE(summary.find("battle-road: done"), std::string::npos) << summary;
    EXPECT_NE(summary.find("(stage 1010002 cleared, rewards applied: gold +200)"), std::string::npos) << summary;
}

// A stage-clear tutorial made due again (the road's account "stage-tutorial"): the battle road clears stage
// 1010002, the lobby's arrival starts the tutorial, and its scripted battle's result leads on to
// the next stage: back to the lobby, where the next stage's formation opens.
TEST(TutorialRoadTest, AStageClearTutorialsResultGoesOnToTheNextStagesFormation) {
    RoadRun run("tutorial-next-stage-road", 300, {"--strict"});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const size_t cleared = run.At("script tutorial-next-stage-road: result: exit");
    ASSERT_NE(cleared, std::string::npos) << run.out;
    EXPECT_LT(cleared, run.At("[Tutorial] start Tutorial_16")) << run.out;
    size_t at = run.At("[Tutorial] start Tutorial_16");
    for (const std::string line : {"battle start: mode -1, stage AI 1010001", "Action : BattleClear",
                                   "SendSaveTuto !!!!!{\"userId\":700001,\"index\":16}",
                                   "[GameResultGoToNextStageSequence] the next stage 1010003 queued",
                                   "[Show], type : GoToLobbyVBattle Scene : EndBattle", "MapLoading Start ! name : Lobby",
                                   "[Show], type : GoToStoryPve Scene : Lobby",
                                   "script tutorial-next-stage-road: the formation of stage 1010003 closed"}) {
        // In this order, each after the one before (the lobby's scene is loaded again after the battle).
        const size_t next = at == std::string::npos ? at : run.out.find(line, at);
        EXPECT_NE(next, std::string::npos) << line << "\n" << run.out;
        at = next;
    }
    EXPECT_EQ(run.Count("battle: auto on"), 0u) << "the tutorial's battle is not put on auto: " << run.out;
    EXPECT_TRUE(run.Has("the tutorial's result led to the next stage's formation, back in the lobby")) << run.out;
    EXPECT_TRUE(run.Has("run summary: ") && run.Has(", 0 errors,")) << run.out;
}

// The lobby character and daily dungeon tutorials made due (the road's account "lobby-character"),
// on both worlds: the first's guide read, its pointer's formation button pressed and the roster closed
// by its own exit, which brings the lobby character row back during the tutorial with the
// character's pose; the second portrait speaks in its balloon; then the pointed summon button and
// the save. Entering the daily dungeon then starts its tutorial: its guide, its page, its save;
// back in the lobby the hud's character row is folded and opened by its arrows. Played again, the account has nothing left to play.
TEST(TutorialRoadTest, TheLobbyCharacterTutorialBringsTheCharacterRowBackThenTheDailyDungeonsTutorialPlays) {
    for (const char* world : {"present", "other"}) {
        SCOPED_TRACE(world);
        const fs::path shots = fs::temp_directory_path() / ("tov-tutorial-lobby-shots-" + std::to_string(::getpid()));
        fs::remove_all(shots);
        RoadRun run("tutorial-lobby-road", 240, {"--screenshot", shots.string()},
                    RoadServers::Args({"--world-content", world}));
        ASSERT_TRUE(run.servers && run.servers->started());
        ASSERT_EQ(run.exitCode, 0) << run.out;
        size_t at = run.At("[Tutorial] start Tutorial_22");
        for (const std::string line :
             {"script tutorial-lobby-road: guide \"[4f301a]Your lobby character stands with the team you lead. Open your formation, "
              "come back to the lobby and pick who greets you there.[-]\"",
              "script tutorial-lobby-road: pointer on target 220 \"Your formation\"",
              "script tutorial-lobby-road: tutorial: click window (UITutorial/ClickPos)", "script tutorial-lobby-road: pointer on target 230",
              "script tutorial-lobby-road: tutorial: roster exit (UIWaitingRoom_Popup/btn_Exit)",
              "script tutorial-lobby-road: lobby character row: 2 portraits, portrait 1 chosen (unit 1001), pose \"Pose_Touch\", "
              "material \"spine\"",
              "script tutorial-lobby-road: balloon \"Point me at the enemy.\"; row: 2 portraits, portrait 2 chosen (unit 1002)",
              "script tutorial-lobby-road: tutorial: the pointed summon button (UIDown/Btn_Gacha)",
              "SendSaveTuto !!!!!{\"userId\":700001,\"index\":22}", "[Tutorial] start Tutorial_12",
              "script tutorial-lobby-road: guide \"[4f301a]Clear the daily dungeon's stages one after another for coins and rewards. "
              "It starts over each day.[-]\"",
              "script tutorial-lobby-road: tutorial: info popup (UITutorialInfo_PopUp/obj_BtnConfirm)",
              "SendSaveTuto !!!!!{\"userId\":700001,\"index\":12}",
              // A new device's row stands open: folded by its arrow and opened again by the other.
              "script tutorial-lobby-road: lobby: the character row's arrow (LobbyCh/CharRow/gRightBtn)",
              "script tutorial-lobby-road: the character row's arrow leaves it folded",
              "script tutorial-lobby-road: lobby: the character row's other arrow (LobbyCh/CharRow/gLeftBtn)",
              "script tutorial-lobby-road: the other arrow puts the character row back open, 2 portraits",
              "script tutorial-lobby-road: the lobby character and daily dungeon tutorials played to their saves, back in the lobby"}) {
            const size_t next = at == std::string::npos ? at : run.out.find(line, at);
            EXPECT_NE(next, std::string::npos) << line << "\n" << run.out;
            at = next;
        }
        EXPECT_EQ(ShotsFindings(shots), "");
        fs::remove_all(shots);
        run.Again("tutorial-lobby-road", 200);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_FALSE(run.Has("[Tutorial] start ")) << run.out;
        EXPECT_TRUE(run.Has("script tutorial-lobby-road: the lobby character and daily dungeon tutorials are done on this account: "
                            "not available on this world"))
            << run.out;
    }
}

}  // namespace

}  // namespace tutorial_road_peer_test
