// The chapter-end tests and the stage labels over a small story of two chapters.
#include <gtest/gtest.h>

#include "state/StoryProgress.h"
#include "state/PveTestSupport.h"
#include "state/StageClearRecords.h"
#include "state/User.h"

namespace story_progress_test {

namespace {

// Builds a five-row story table in memory, two stages in kingdom 1 and three in kingdom 2, and
// checks the answers of StoryProgress against it. SetUp loads the rows into StoryDataBase and
// points t at the shared tables. The chapter-end tests then place the player with Frontier and add
// reward entries with Reward before they ask. Those questions take no arguments, so the answers
// rest on that shared state alone.
class StoryProgressTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        // id, kingdom, clearStoryPveId, nextLevel
        const int32_t rows[][4] = {{1010001, 1, 0, 1010002},
                                   {1010002, 1, 1010001, 1020001},
                                   {1020001, 2, 1010002, 1020002},
                                   {1020002, 2, 1020001, 1020003},
                                   {1020003, 2, 1020002, 0}};
        std::string text = R"({"storyPve": [)";
        for (const auto& r : rows) {
            // Before the first row the text ends in '[', so no comma is added; each later row
            // finds the '}' of the row before it.
            if (text.back() == '}') text += ",";
            text += "{\"id\": " + std::to_string(r[0]) + ", \"kingdom\": " + std::to_string(r[1]) +
                    ", \"clearStoryPveId\": " + std::to_string(r[2]) + ", \"nextLevel\": " + std::to_string(r[3]) +
                    R"(, "pveAiId": 0, "rewardFinish": 0, "rewardGroupId": 0, "rewardExp": 0,
                       "autoBattleRewardId": 0, "pveRepeatAiId": 0, "rewardRepeatGroupId": 0,
                       "rewardRepeatExp": 0, "storySpine": "", "storySummary": "", "startScene": "",
                       "endScene": "", "titleId": "", "autoBattle": 0, "uiFlag": 0})";
        }
        text += "]}";
        auto doc = SocketJSONObject::Create(text);
        StoryDataBase::I().InitDataTable(doc);
        t = &LT();
        // Frontier writes through this pointer without a check, so a user has to exist by now.
        if (!t->Userinfo) t->Userinfo = std::make_shared<qoDB::User>();
    }
    void Frontier(int32_t id) { t->Userinfo->nextNormalStoryPvEId = id; }
    // Appends and never replaces: a test that wants another entry clears the list first, and
    // back() is the entry added last.
    void Reward(int32_t kingdom, bool received) {
        t->KingdomRewards.push_back(std::make_shared<qoDB::KingdomRewardData>(kingdom, received));
    }
    qoTables* t = nullptr;
};

TEST_F(StoryProgressTest, StageLabelsKeepTheirDigits) {
    // The label drops the stage number's leading zero, StageNumberText keeps two digits: 1010003
    // gives "1-3" and "03".
    EXPECT_EQ(StoryProgress::StageLabel(12, 1120063), "12-63");
    EXPECT_EQ(StoryProgress::StageLabel(1, 1010003), "1-3");
    EXPECT_EQ(StoryProgress::StageNumberText(1010003), "03");
    EXPECT_EQ(StoryProgress::StageNumber(10104), 0);  // too short: no stage number
}

TEST_F(StoryProgressTest, NextChapterDirectionWaitsForTheRewardOfTheChapterLeft) {
    // 1020001 opens kingdom 2, so the entry that counts is kingdom 1's, the chapter of its
    // clearStoryPveId 1010002.
    Frontier(1020001);
    EXPECT_FALSE(StoryProgress::IsNextChapterDirection());  // no reward entry yet
    Reward(1, false);
    EXPECT_TRUE(StoryProgress::IsNextChapterDirection());
    t->KingdomRewards.back()->isReceieved = true;
    EXPECT_FALSE(StoryProgress::IsNextChapterDirection());
    // Inside a chapter that is not the story's end: never.
    t->KingdomRewards.clear();
    Reward(2, false);
    Frontier(1020002);
    EXPECT_FALSE(StoryProgress::IsNextChapterDirection());
}

TEST_F(StoryProgressTest, TheLastChapterIsClearWhenItsEntryExistsAndFinishedWhenReceived) {
    // 1020003 has nextLevel 0, so it ends the story, and kingdom 2's own entry decides.
    Frontier(1020003);
    EXPECT_FALSE(StoryProgress::IsLastChapterStoryClear());
    Reward(2, false);
    EXPECT_TRUE(StoryProgress::IsLastChapterStoryClear());
    EXPECT_FALSE(StoryProgress::IsLastChapterStory());
    EXPECT_TRUE(StoryProgress::IsNextChapterDirection());  // on the last stage, its own chapter waits
    t->KingdomRewards.back()->isReceieved = true;
    EXPECT_TRUE(StoryProgress::IsLastChapterStory());
}

TEST_F(StoryProgressTest, AFrontierThatNamesNoRowAnswersFalseEverywhere) {
    // With an unreceived entry in place, the false answers cannot be put down to an empty reward
    // list.
    Reward(1, false);
    for (int32_t id : {0, 999, 1030001}) {
        Frontier(id);
        EXPECT_FALSE(StoryProgress::IsNextChapterDirection()) << id;
        EXPECT_FALSE(StoryProgress::IsLastChapterStory()) << id;
        EXPECT_FALSE(StoryProgress::IsLastChapterStoryClear()) << id;
    }
}

}  // namespace

}  // namespace story_progress_test
