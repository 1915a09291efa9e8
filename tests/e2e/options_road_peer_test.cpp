// The options road end to end: the client executable, headless, against the local servers, on
// both world contents: the lobby's more-menu opens the options, every slider is dragged and every
// switch touched, the popups it opens are opened and closed, and the screen opened again shows
// what was kept; the settings store on disk holds each change, the account shows by its id and
// never by its token, and every picture of the road reads clean.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace options_road_peer_test {

namespace {

namespace fs = std::filesystem;

std::filesystem::path SettingsFile(const fs::path& dataDir) {
    for (const auto& e : fs::recursive_directory_iterator(dataDir))
        if (e.is_regular_file() && e.path().filename() == engine::PlayerPrefs::kFileName) return e.path();
    return {};
}

class OptionsRoadTest : public ::testing::TestWithParam<const char*> {};

TEST_P(OptionsRoadTest, EverySwitchAndSliderIsKeptAndTheAccountShowsByItsId) {
    const std::string world = GetParam();
    const fs::path shots = fs::temp_directory_path() / ("tov-options-shots-" + world + "-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("options-road", 200, {"--screenshot", shots.string()}, RoadServers::Args({"--world-content", world}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* step :
         {"script options-road: lobby: more", "script options-road: more: options", "script options-road: options: read",
          "script options-road: options: the music slider", "script options-road: options: vibration off",
          "script options-road: options: 60 frames a second", "script options-road: options: intro video off",
          "script options-road: options: game notices on", "script options-road: options: night notices on",
          "script options-road: options: story ticket alarm off", "script options-road: options: the language choice",
          "script options-road: language: close", "script options-road: voice pack: close",
          "script options-road: account: close", "script options-road: account removal: confirm",
          "script options-road: removal check: tick", "script options-road: removal check: close",
          "script options-road: the quit question closed, still in the lobby",
          "script options-road: the back key closed the options, no quit question",
          "script options-road: the community page says \"Coming soon.\"", "script options-road: options: the terms",
          "script options-road: options: the support page",
          "script options-road: the intro played over the options, skipped by a tap",
          "script options-road: gems: close", "script options-road: credits: close", "script options-road: options: close",
          "script options-road: options: read again", "script options-road: back in the lobby with the options kept"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    // Before the lobby the back key gets the start's reminders and its quit question, and
    // answers the guest login's question as a no (the login then asked again).
    EXPECT_TRUE(run.Has("the back key on the terms reminds \"Please agree to the terms.\"")) << run.out;
    // The terms' boxes: OK waits for both agreements; unticking day notices unticks and locks the
    // night ones; both ticked again, OK confirms and the toast names the choices.
    EXPECT_TRUE(run.Has("the terms open with terms empty, privacy empty, day notices empty, night notices empty, OK greyed"))
        << run.out;
    EXPECT_TRUE(run.Has("one agreement: terms ticked, privacy empty, day notices empty, night notices empty, OK greyed"))
        << run.out;
    EXPECT_TRUE(run.Has("both agreements: terms ticked, privacy ticked, day notices empty, night notices empty, OK usable"))
        << run.out;
    EXPECT_TRUE(run.Has("day unticked: terms ticked, privacy ticked, day notices empty, night notices empty")) << run.out;
    EXPECT_TRUE(run.Has("a tap on the locked night box: terms ticked, privacy ticked, day notices empty, night notices empty"))
        << run.out;
    EXPECT_TRUE(run.Has(" Push notification consent Daytime: Agreed / Night-time: Agreed\"")) << run.out;
    EXPECT_FALSE(run.Has("script options-road: terms: agree to all")) << run.out;
    EXPECT_TRUE(run.Has("the back key on the language reminds \"Please choose a language.\"")) << run.out;
    EXPECT_TRUE(run.Has("the back key over the intro asks \"Do you want to quit the game?\"; answered no")) << run.out;
    EXPECT_TRUE(run.Has("the back key closed the guest question as a no")) << run.out;
    EXPECT_TRUE(run.Has(" is locked: \"") || run.Has("the lobby's grid shows no locked content")) << run.out;
    EXPECT_FALSE(run.Has("is locked: \"\"")) << run.out;
    // A locked button of the left menu notes the level that opens it (a new player here has none).
    EXPECT_TRUE(run.Has("the left menu's locked button notes \"") || run.Has("the left menu shows no locked button")) << run.out;
    EXPECT_FALSE(run.Has("locked button notes \"\"")) << run.out;
    // The language by its name, the account by its id.
    EXPECT_TRUE(run.Has("language English, voice pack None, account id ")) << run.out;
    // No text key in place of a text on what the road read.
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("script options-road: options-road: ", 0) == 0 || line.rfind("script options-road: shown", 0) == 0 ||
            line.rfind("script options-road: reopened", 0) == 0) {
            EXPECT_EQ(line.find("Txt_"), std::string::npos) << line;
        }
    EXPECT_FALSE(run.Has("account id X")) << run.out;
    // The lobby's back key asks with one of the guides' lines, never an empty one or its key.
    EXPECT_TRUE(run.Has("script options-road: the back key asks \"")) << run.out;
    EXPECT_FALSE(run.Has("the back key asks \"\"")) << run.out;
    // The deletion word is shown, typed exactly and unlocks the confirm; the check lists the
    // account's character and its delete button waits for the tick, which the player leaves unused.
    EXPECT_TRUE(run.Has("account removal asks for \"A deleted account cannot be restored.\", typed; confirm usable"))
        << run.out;
    EXPECT_TRUE(run.Has(" row(s): ")) << run.out;
    EXPECT_FALSE(run.Has("the deletion check lists 0 row(s)")) << run.out;
    EXPECT_TRUE(run.Has(", delete greyed yes")) << run.out;
    // The rename: an empty name is refused on the device, the dice's name comes from the server,
    // and the cancel keeps the name (no change reaches the server).
    EXPECT_TRUE(run.Has("script options-road: an empty name is refused: \"")) << run.out;
    EXPECT_TRUE(run.Has("script options-road: the dice offers \"")) << run.out;
    // The login's user token is a credential: nowhere in the run's output.
    EXPECT_FALSE(run.Has("fake-user-token")) << run.out;
    // The reopened screen shows what the walk chose.
    EXPECT_TRUE(run.Has("script options-road: reopened music 9, effects 2, voices 0")) << run.out;
    EXPECT_TRUE(run.Has(", vibration off, 60 fps on, intro video off, notices on: daypush nightpush;")) << run.out;
    EXPECT_TRUE(run.Has(" 0 errors")) << run.out;

    // The settings store on disk holds each change.
    const fs::path settings = SettingsFile(run.DataDir());
    ASSERT_FALSE(settings.empty());
    ASSERT_TRUE(engine::PlayerPrefs::Open(settings));
    EXPECT_GT(engine::PlayerPrefs::GetFloat("BGMSound", 0.5f), 0.5f);
    EXPECT_LT(engine::PlayerPrefs::GetFloat("Sound", 0.8f), 0.8f);
    EXPECT_LT(engine::PlayerPrefs::GetFloat("VoiceSound", 1.0f), 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IntroVideoView", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LowQuality", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Vibration", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("DayPush"), "true");
    EXPECT_EQ(engine::PlayerPrefs::GetString("NightPush"), "true");
    for (const char* key : {"AutoHuntPush", "FriendPush", "DispatchPush", "AdventureTicketPush", "ColTicketPush",
                            "GuildBattlePush", "StoryTicketPush"})
        EXPECT_EQ(engine::PlayerPrefs::GetString(key), "false") << key;
    engine::PlayerPrefs::Close();

    // The push switches the server keeps reached it.
    const auto road = run.Road();
    EXPECT_GE(RoadRun::Count(road, "lobby:saveOptionPush"), 3u) << RoadRun::Text(road);
    EXPECT_EQ(RoadRun::Count(road, "nickname:req"), 1u) << RoadRun::Text(road);
    EXPECT_EQ(RoadRun::Count(road, "nickname:change"), 0u) << RoadRun::Text(road);

    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    size_t screens = 0;
    EXPECT_EQ(UnlistedFindings(report.str(), &screens), "") << report.str();
    EXPECT_NE(report.str().find("total: 0 findings"), std::string::npos) << report.str();
    EXPECT_GT(screens, 5u);
    EXPECT_EQ(run.Count("missing text"), 0u) << run.ErrorLines();
    fs::remove_all(shots);
}

INSTANTIATE_TEST_SUITE_P(BothWorlds, OptionsRoadTest, ::testing::Values("present", "other"));

}  // namespace

}  // namespace options_road_peer_test
