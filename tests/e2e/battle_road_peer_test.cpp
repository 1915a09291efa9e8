// The battle road end to end: the client executable, headless, against the local servers, driven
// by its built-in battle-road script: the start-up road, the player's next story stage from its
// formation, the battle on the local rules with the player's side on auto, the end report and its
// result, back in the lobby. The fault cases: the link lost mid-battle and with the end report,
// the end report refused, a second run on the same device.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace battle_road_peer_test {

namespace {

// The story module's reports and the drops.
const std::vector<std::string> kStoryReports = {"preview", "battleEnd", "lastBattleEnd", "refused", "drop"};

namespace fs = std::filesystem;

// The second run cleared the chapter's last stage (a second run's pictures taken): the lobby's
// next-chapter button, the chapter's reward taken by its button, the direction to chapter 2, the
// map closed by itself and the lobby again, with every picture of it clean.
void ExpectTheChapterPresented(RoadRun& run, const std::string& stage) {
    EXPECT_TRUE(run.Has("story: cleared stage " + stage)) << run.out;
    for (const char* step : {"script battle-road: lobby: next chapter (UILobby/Btn_NextChapter)",
                             "script battle-road: chapter clear: the reward (", "script battle-road: chapter clear: the direction plays",
                             "script battle-road: chapter 1 cleared, \"A new chapter opens\", reward \"Gold x100\"",
                             "next chapter presented", "script battle-road: back in the lobby after the battle"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_LT(run.At("chapter clear: the reward ("), run.At("chapter clear: the direction plays")) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Road(), "kingdomReward:get"), 1u);
}

// The first turn's unit skill, ordered as a player does before auto play: Bram, whose skill is
// always ready, is tapped, then tapped again for his skill, and the cut-in it plays shows the
// skill's name and his with his figure, before auto play is switched on. Between the taps his
// corner panel's job picture and skill icon are each held: their details tell his job's attack
// and move and his skill, and close when let go.
void ExpectTheUnitSkillCutIn(RoadRun& run) {
    const std::string cutIn = "script battle-road: unit skill cut-in \"Rallying Blow\" of \"Bram\", figure shown";
    EXPECT_FALSE(run.Has("no unit skill offered on the first turn")) << run.out;
    const std::string job = "script battle-road: the held job picture tells \"Strikes over the units between.\" and "
                            "\"Moves up to two blocks away.\"";
    const std::string skill = "script battle-road: the held skill icon tells \"Rallying Blow\": \"Strikes the enemy in "
                              "front and rallies the unit for the next blow.\"";
    EXPECT_LT(run.At("with its skill ready chosen (tap)"), run.At("the chosen unit's panel shows \"Bram\" Lv.")) << run.out;
    EXPECT_LT(run.At("the chosen unit's panel shows \"Bram\" Lv."), run.At(job)) << run.out;
    EXPECT_LT(run.At(job), run.At("the job picture let go, its details closed")) << run.out;
    EXPECT_LT(run.At("the job picture let go, its details closed"), run.At(skill)) << run.out;
    EXPECT_LT(run.At(skill), run.At("the skill icon let go, its details closed")) << run.out;
    EXPECT_LT(run.At("the skill icon let go, its details closed"), run.At("'s skill used (tap)")) << run.out;
    EXPECT_LT(run.At("with its skill ready chosen (tap)"), run.At("'s skill used (tap)")) << run.out;
    EXPECT_LT(run.At("'s skill used (tap)"), run.At(cutIn)) << run.out;
    EXPECT_LT(run.At(cutIn), run.At("script battle-road: battle: auto button (AutoOffBtn)")) << run.out;
}

// The pictures of a run (the cut-in's among them when it played): no layout finding on any.
void ExpectCleanPictures(const std::filesystem::path& shots, bool cutIn) {
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    if (cutIn) {
        // The chosen unit's job and skill cards lie inside the screen, clear of each other's texts.
        for (const char* shot : {"battle__unit_skill_cut-in: ok", "battle__the_chosen_unit_s_job: ok",
                                 "battle__the_chosen_unit_s_skill: ok"})
            EXPECT_NE(report.str().find(shot), std::string::npos) << shot << "\n" << report.str();
    }
    EXPECT_EQ(UnlistedFindings(report.str()), "");
}

// The whole road, then the same device again on the same servers: straight to the lobby, and
// the next stage is fought.
TEST(BattleRoadTest, AStoryBattleIsWonItsRewardsAppliedAndASecondRunFightsTheNextStage) {
    const fs::path firstShots = fs::temp_directory_path() / ("tov-battle-shots-" + std::to_string(::getpid()));
    fs::remove_all(firstShots);
    RoadRun run("battle-road", 280, {"--screenshot", firstShots.string()}, RoadServers::UpFor(660));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: story stage 1010002")) << run.out;
    EXPECT_FALSE(run.Has("boss panel")) << "no boss on this stage\n" << run.out;
    // Phase 2 starts with the second turn: the map warns of the field on the first, then stops.
    EXPECT_TRUE(run.Has("script battle-road: the magnetic field's warning shows before phase 2")) << run.out;
    EXPECT_LT(run.At("magnetic field warning shown"), run.At("magnetic field warning not shown")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: formation: start")) << run.out;
    // Auto is switched on with the battle HUD's own button, and the result screen leads back.
    EXPECT_TRUE(run.Has("script battle-road: battle: auto button (AutoOffBtn)")) << run.out;
    // The stage's first turn shows no unit wearing a state: the button is tapped on that turn,
    // with no card looked at first.
    EXPECT_LT(run.At("script battle-road: battle: auto button (AutoOffBtn)"), run.At("battle turn 1:")) << run.out;
    EXPECT_FALSE(run.Has("script battle-road: unit card")) << run.out;
    // The first turn's skill step comes before auto play: the story deck's second unit has his
    // skill ready from the start.
    EXPECT_TRUE(run.Has("battle start: mode 3, stage AI 1010002, own units 2, enemy units 3")) << run.out;
    // The opening banner draws each unit's portrait; the player then waits ten seconds on the
    // first turn and the idle guide points at a unit, all before the skill step.
    EXPECT_TRUE(run.Has("script battle-road: the start banner faces 2 portraits against 3, boss caption hidden")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: after ten seconds without input the idle guide stands over unit ")) << run.out;
    EXPECT_LT(run.At("the idle guide stands over unit"), run.At("script battle-road: battle: unit skill: the unit")) << run.out;
    ExpectTheUnitSkillCutIn(run);
    // Ahead of auto play the bar's speed and view angle are each touched twice and read back as
    // they were; the log opens on the rows the first turn wrote, its held skill row opens the
    // skill's card, and the log closes by its button (all pictured clean below).
    EXPECT_TRUE(run.Has("script battle-road: the bar's speed touched twice reads x3 -> x1.5 -> x3, its view angle 45 -> 90 -> 45"))
        << run.out;
    EXPECT_LT(run.At("the bar's speed touched twice"), run.At("script battle-road: battle: auto button")) << run.out;
    // Its exit asks whether to give the battle up; answered no, the battle goes on (and is won).
    EXPECT_TRUE(run.Has("script battle-road: battle: the exit's question: no (UICommonPopup/twoConfirm/btn_No) "
                        "\"[2e2825]Give up this battle?[-]\""))
        << run.out;
    // The pause panel's give-up asks it too; answered no, the panel closes and the battle resumes.
    EXPECT_TRUE(run.Has("script battle-road: battle pause: the give-up's question: no (UICommonPopup/twoConfirm/btn_No)"))
        << run.out;
    EXPECT_TRUE(run.Has("script battle-road: the give-up answered no closes the pause panel: the battle resumes")) << run.out;
    // A finger on the empty buff block: its information pop-up, closed as it is let go.
    EXPECT_TRUE(run.Has("script battle-road: the block's information \"Buff block\": \"The first unit to step on this "
                        "block picks up its buff.\"")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: the block let go, its information closed")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: the battle log shows ")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: the held log row shows the skill \"Rallying Blow\"")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: the log row let go, its card closed")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: the battle log closed by its button")) << run.out;
    EXPECT_LT(run.At("the battle log closed by its button"), run.At("script battle-road: battle: auto button")) << run.out;
    ExpectCleanPictures(firstShots, true);
    fs::remove_all(firstShots);
    EXPECT_TRUE(run.Has("script battle-road: the result's experience rolled to Lv.")) << run.out;
    EXPECT_LT(run.At("the result's experience rolled to Lv."), run.At("script battle-road: result: exit (UIBattleResult/"))
        << run.out;
    EXPECT_TRUE(run.Has("script battle-road: result: exit (UIBattleResult/")) << run.out;
    EXPECT_TRUE(run.Has("battle turn 1:")) << run.out;
    // A fallen unit leaves the death effect of the content's game prefabs.
    EXPECT_TRUE(run.Has(" falls with fx_")) << run.out;
    // The units' icons stand in the battle HUD's own tag node.
    EXPECT_TRUE(run.Has("script battle-road: unit icons in HUD_Battle/UITag (")) << run.out;
    // The skill was the player's own move before auto play: the report does not call the battle
    // played on auto.
    EXPECT_TRUE(run.Has("battle end report SendBattleEnd (won, auto off)")) << run.out;
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    // Every text and picture the turn HUD asks for has a name: no lookup of an empty key.
    EXPECT_FALSE(run.Has("can't find \n")) << run.out;
    EXPECT_FALSE(run.Has("textureName = ><")) << run.out;
    // The stage's opening conversation is tapped through and lets the battle start; the closing one
    // runs on the automatic mode into the steps after the battle.
    EXPECT_TRUE(run.Has("script battle-road: story: tap (UICutScene/UIStory/DialogueBox/Btn_Dialogue)"))
        << run.out;
    EXPECT_TRUE(run.Has("[Finish_Conversation] Action : GameStart")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: story: auto button (on)")) << run.out;
    EXPECT_TRUE(run.Has("[Finish_Conversation] Action : CustomBattleEndEvent")) << run.out;
    EXPECT_LT(run.At("Action : GameStart"), run.At("battle turn 1:")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: back in the lobby after the battle")) << run.out;
    // The stage is cleared and its 200 gold (stage 2) are on the account once.
    EXPECT_TRUE(
        run.Has("story: cleared stage 1010002 (was 1010001), next stage 1010003; gold 125200 (was "
                "125000)"))
        << run.out;
    // The preview goes out before the battle, the end report once after it.
    EXPECT_EQ(RoadRun::Text(run.Reports(kStoryReports)), "preview battleEnd ");
    EXPECT_EQ(RoadRun::Count(run.Road(), "game:battleEnd"), 1u);

    const fs::path shots = fs::temp_directory_path() / ("tov-chapter-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    run.Again("battle-road", 280, {"--screenshot", shots.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(run.Has("terms: agree to all")) << run.out;
    EXPECT_FALSE(run.Has("title: guest login")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: story stage 1010003")) << run.out;
    // The stage opens on its own conversation (at the river gate) before its first turn.
    EXPECT_LT(run.At("Conversation name : Bg_RiverGate"), run.At("battle turn 1:")) << run.out;
    // Auto play kept on from the first run plays this battle from its start: the road says so
    // and orders no skill.
    EXPECT_TRUE(run.Has("script battle-road: auto play is on from the battle's start: no unit skill ordered by hand"))
        << run.out;
    EXPECT_FALSE(run.Has("with its skill ready chosen (tap)")) << run.out;
    // The chapter's last stage is fought against a boss: its panel opens on the boss's skills.
    EXPECT_TRUE(run.Has("script battle-road: battle: boss skills (")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: boss panel \"Forest Goblin\" portrait Icon_9101_S, ")) << run.out;
    // Its first skill held shows its tooltip, which closes when let go.
    EXPECT_TRUE(run.Has("script battle-road: the boss's held skill \"Crushing Blow\": \"Brings a heavy club down on the "
                        "enemy in front.\"")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: the boss's skill let go, its tooltip closed")) << run.out;
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    // Stage 1010003 is the first chapter's last: back in the lobby its next chapter is offered, and
    // its presentation claims the chapter's 100 gold and runs to chapter 2.
    EXPECT_TRUE(
        run.Has("story: cleared stage 1010003 (was 1010002), next stage 1020001; gold 125600 (was "
                "125200)"))
        << run.out;
    EXPECT_EQ(RoadRun::Text(run.Reports(kStoryReports)), "preview battleEnd ");
    ExpectTheChapterPresented(run, "1010003");
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    EXPECT_NE(report.str().find("chapter_clear__direction: ok"), std::string::npos) << report.str();
    ExpectCleanPictures(shots, false);
    fs::remove_all(shots);
}

// The second world's first chapter ends at its own stage: the same presentation.
TEST(BattleRoadTest, OnTheOtherWorldTheFirstChaptersLastStageClearsIntoItsPresentation) {
    RoadServers other = RoadServers::Args({"--world-content", "other"});
    other.seconds = 660;
    const fs::path shots = fs::temp_directory_path() / ("tov-other-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("battle-road", 280, {"--screenshot", shots.string()}, other);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: story stage 5010002")) << run.out;
    ExpectTheUnitSkillCutIn(run);
    ExpectCleanPictures(shots, true);
    fs::remove_all(shots);
    EXPECT_TRUE(run.Has("script battle-road: the magnetic field's warning shows before phase 2")) << run.out;
    EXPECT_FALSE(run.Has("lobby: next chapter")) << "no chapter ends at stage 2\n" << run.out;
    run.Again("battle-road", 280);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: story stage 5010003")) << run.out;
    // The stage opens on its own conversation (at the river gate) before its first turn.
    EXPECT_LT(run.At("Conversation name : Bg_RiverGate"), run.At("battle turn 1:")) << run.out;
    // Auto play kept on from the first run plays this battle from its start: the road says so
    // and orders no skill.
    EXPECT_TRUE(run.Has("script battle-road: auto play is on from the battle's start: no unit skill ordered by hand"))
        << run.out;
    EXPECT_FALSE(run.Has("with its skill ready chosen (tap)")) << run.out;
    ExpectTheChapterPresented(run, "5010003");
}

// The link drops during the battle (a turn report is cut): the local battle goes on, the client
// connects again and the end report is answered.
TEST(BattleRoadTest, ALinkLostMidBattleIsTakenUpAgainAndTheBattleEnds) {
    RoadRun run("battle-road", 280, {}, RoadServers::Args({"--drop-once", "battle:turnEnd"}));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Reports(kStoryReports), "drop"), 1u)
        << RoadRun::Text(run.Reports(kStoryReports));
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    EXPECT_TRUE(run.Has("story: cleared stage 1010002 (was 1010001)")) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Reports(kStoryReports), "battleEnd"), 1u)
        << RoadRun::Text(run.Reports(kStoryReports));
}

// The end report is lost with the link: after the reconnection the client asks for its lost
// result; the server has none, so the kept report goes out once more and its answer is shown.
TEST(BattleRoadTest, AnEndReportLostWithTheLinkIsRecoveredAndItsResultShown) {
    RoadRun run("battle-road", 280, {}, RoadServers::Args({"--drop-once", "game:battleEnd"}));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(RoadRun::Text(run.Reports(kStoryReports)), "preview drop lastBattleEnd battleEnd ");
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    EXPECT_TRUE(run.Has("gold 125200 (was 125000)")) << run.out;
}

// The server refuses the end report: its notice, then the lobby; nothing of the battle applied.
TEST(BattleRoadTest, ARefusedEndReportShowsItsNoticeAndGoesBackToTheLobbyApplyingNothing) {
    RoadRun run("battle-road", 280, {}, RoadServers::Env("TOV_STORY_END_REFUSE", "2003"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("battle end report refused")) << run.out;
    EXPECT_TRUE(run.Has("script battle-road: notice: ok")) << run.out;
    EXPECT_FALSE(run.Has("battle result:")) << run.out;
    EXPECT_TRUE(
        run.Has("story: cleared stage 1010001 (was 1010001), next stage 1010002; gold 125000 (was 125000)"))
        << run.out;
}

}  // namespace

}  // namespace battle_road_peer_test
