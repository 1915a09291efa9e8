// The character story road end to end, strict: the client executable, headless, against the local
// servers, driven by its built-in charstory-road script: the lobby, the unit list's banner of a new
// story, the character stories, the
// first story's current battle chapter, its formation with the story's own team and spells, the
// battle on auto, "charStory:battleEnd", the result screen's exit back to the stories (asked for
// again, one chapter further; its challenge and normal chapters looked at, the entry condition's
// unit read) and back to the lobby. On the way the server pushes a daily
// mission's progress. The fault case: the server refuses the end report; its notice shows and the
// run goes back to the lobby with nothing applied.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace charstory_road_peer_test {

namespace {

struct CharStoryEnv {
    CharStoryEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~CharStoryEnv() { ::unsetenv(name_); }
    const char* name_;
};

std::string Field(const NodePeer::Event& e, const char* key) {
    const auto v = e.json ? e.json->GetField(key) : nullptr;
    return v ? v->Print() : std::string();
}

// The character story module's reports and the events the servers saw, in order.
std::vector<std::string> Reports(const RoadRun& run) {
    std::vector<std::string> out;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "charStoryInfo" || e.ev == "refused") out.push_back(e.ev);
        if (e.ev == "charStoryEnd")
            out.push_back("end " + Field(e, "story") + "/" + Field(e, "seq") + "/" + Field(e, "mode"));
        if (e.ev == "push") out.push_back("push " + e.Text("name"));
    }
    return out;
}

std::string Joined(const std::vector<std::string>& list) {
    std::string t;
    for (const auto& r : list) t += r + "; ";
    return t;
}

TEST(CharStoryRoadTest, ABattleChapterIsWonAndTheStoriesReopenOneChapterFurther) {
    RoadRun run("charstory-road", 220, {"--strict"});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The story the tables do not know stays out of the list; the first row is story 301.
    // The way in: the unit list's story tab, where the owned unit 1001's new story shows its banner.
    EXPECT_TRUE(run.Has("script charstory-road: the unit list's unit 1001 banner \"Leah's Story / The knight's oath\", "
                        "new-story badge shown"))
        << run.out;
    EXPECT_TRUE(run.Has("script charstory-road: stories: the first story (UIStorymodePopup/obj_Sole/grid_NormalListSole/Story_0/btn_Select)"))
        << run.out;
    EXPECT_TRUE(run.Has("stories: the current chapter (UIStorymodePopup/sv_Chapter/grid_Chapter/Chapter_1/btn_Select)")) << run.out;
    EXPECT_TRUE(run.Has("formation with the story's team (2 units) and spells 100101@1 level 3")) << run.out;
    // The story's own team fights, not the player's deck.
    EXPECT_TRUE(run.Has("battle start: mode 10, stage AI 1030001, own units 2, enemy units 1")) << run.out;
    EXPECT_TRUE(run.Has("battle end report SendCharStoryBattleEnd (won")) << run.out;
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    EXPECT_LT(run.At("script charstory-road: result: exit"), run.At("script charstory-road: stories: exit")) << run.out;
    // Back on the stories: the challenge chapters and the normal ones again (the tables' two
    // challenge rows, the normal four), the entry condition's unit in its details, then the exit.
    EXPECT_TRUE(run.Has("script charstory-road: the challenge mode shows 2 chapter(s)")) << run.out;
    EXPECT_TRUE(run.Has("script charstory-road: the normal mode shows 4 chapter(s), the selected one in view in its selected look")) << run.out;
    EXPECT_TRUE(run.Has("script charstory-road: the entry condition's unit is \"Leah\"")) << run.out;
    EXPECT_LT(run.At("the entry condition's unit is"), run.At("script charstory-road: stories: exit")) << run.out;
    EXPECT_TRUE(run.Has("character story: reopened at normal chapter 3 with 2 stories listed")) << run.out;
    // The pushed progress reached the player's daily mission; the reward reached the HUD.
    EXPECT_TRUE(run.Has("daily missions: 100 count 1 state 1")) << run.out;
    EXPECT_TRUE(run.Has("gold \"125,100\"")) << run.out;
    EXPECT_EQ(Joined(Reports(run)), "charStoryInfo; end 3011/2/0; push dailyMission:update; charStoryInfo; ");
    EXPECT_TRUE(run.Has(", 0 errors,")) << run.out;
}

TEST(CharStoryRoadTest, ARefusedEndReportShowsItsNoticeAndGoesBackToTheLobbyApplyingNothing) {
    CharStoryEnv refuse("TOV_CHARSTORY_END_REFUSE", "2003");
    RoadRun run("charstory-road", 220);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("battle end report refused")) << run.out;
    EXPECT_TRUE(run.Has("script charstory-road: notice: ok")) << run.out;
    EXPECT_FALSE(run.Has("battle result:")) << run.out;
    EXPECT_TRUE(run.Has("character story: not reopened; daily missions: 100 count 0 state 1")) << run.out;
    EXPECT_TRUE(run.Has("gold \"125,000\"")) << run.out;
    EXPECT_EQ(Joined(Reports(run)), "charStoryInfo; end 3011/2/0; ");
}

}  // namespace

}  // namespace charstory_road_peer_test
