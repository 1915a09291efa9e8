// The walk-time popup: the course drawn from the phases, a course shorter than the 80 columns,
// the layers' segments staying contiguous, and the columns refilled from the course.
#include <gtest/gtest.h>

#include "PveTestSupport.h"
#include "screens/pve/UIWalkTimePopup.h"

namespace walk_time_popup_test {

namespace {

// Phases 1-5 with `values` patterns each from patterns 1 (two rows) and 2 (one row).
SocketJSONObject::Ptr WalkTable(const std::vector<int>& values) {
    std::string phases;
    for (size_t i = 0; i < values.size(); ++i)
        phases += (i ? "," : "") + std::string(R"({"phaseId":)") + std::to_string(i + 1) +
                  R"(,"value":)" + std::to_string(values[i]) +
                  R"(,"pattern":"1|2","coinScore1":1,"coinScore2":2,"coinScore3":3})";
    auto row = [](int id, int seq, int lane) {
        std::string r = R"({"patternId":)" + std::to_string(id) + R"(,"seq":)" + std::to_string(seq);
        for (int j = 1; j <= 15; ++j) r += R"(,"line)" + std::to_string(j) + R"(":)" + (j == lane ? "1" : "0");
        return r + "}";
    };
    return SocketJSONObject::Create(R"({"walkTimePhase":[)" + phases + R"(],"walkTimePattern":[)" + row(1, 2, 2) +
                                    "," + row(1, 1, 1) + "," + row(2, 1, 0) + "]}");
}

class WalkTimePopupTest : public PveScreenTest {
protected:
    void TearDown() override {
        UIWalkTimePopup::SetActive(false);
        Frame();
        WalkDatabase::ResetInstanceForTests();
        PveScreenTest::TearDown();
    }
    UIWalkTimePopup* Open(const std::vector<int>& values, int32_t pattern) {
        WalkDatabase::I().InitDataTable(WalkTable(values));
        UIWalkTimePopup::SetActive(true);
        UIWalkTimePopup* p = UIWalkTimePopup::GetInst();
        p->pick = [pattern](int32_t) { return pattern; };
        Frame();
        return p;
    }
};

TEST_F(WalkTimePopupTest, TheCourseTakesEachPhasesPatternsInSeqOrderAndSkipsEmptyPhases) {
    WalkDatabase::I().InitDataTable(WalkTable({1, 0, 2}));  // phases 4 and 5 missing
    const auto course = WalkCourse::Build(WalkDatabase::I(), [](int32_t) { return 0; });
    ASSERT_EQ(course.size(), 6u);  // three times pattern 1
    EXPECT_EQ(course[0].seq, 1);
    EXPECT_EQ(course[1].seq, 2);
    EXPECT_EQ(course[0].lines[0], 1);
    WalkDatabase::ResetInstanceForTests();
    EXPECT_TRUE(WalkCourse::Build(WalkDatabase::I(), [](int32_t) { return 0; }).empty());  // no table at all
}

TEST_F(WalkTimePopupTest, ACourseShorterThanTheColumnsLaysOutOnlyItsRows) {
    UIWalkTimePopup* p = Open({1, 1, 1}, 0);  // six rows
    EXPECT_EQ(p->totalCoinIndex, 6);
    EXPECT_EQ(p->objCoins.size(), 6u);
    EXPECT_EQ(p->coinIndex, 6);
    EXPECT_EQ(p->objCoins[0]->transform()->childCount(), 1);  // the coin of lane 1
    RunFrames(400, 0.05);  // well past the start and the left edge
    EXPECT_TRUE(p->isPlay);
    EXPECT_EQ(p->objCoins[0]->transform()->childCount(), 0);  // emptied, nothing left to refill
}

TEST_F(WalkTimePopupTest, TheLayersStayContiguousAndLeftColumnsTakeTheNextRows) {
    UIWalkTimePopup* p = Open({20, 20, 20, 20, 20}, 1);  // 100 one-row patterns with no coin
    EXPECT_EQ(p->objCoins.size(), 80u);
    EXPECT_EQ(p->objCoins[5]->transform()->childCount(), 0);  // an all-zero row is an empty column
    RunFrames(70, 0.05);  // 3 s of waiting, then scrolling
    ASSERT_TRUE(p->isPlay);
    for (int step = 0; step < 40; ++step) {
        Frame(step % 2 ? 0.5 : 0.03);
        std::vector<float> xs;
        for (auto& segment : p->ground.segments) xs.push_back(segment->transform()->localPosition().x);
        std::sort(xs.begin(), xs.end());
        EXPECT_FLOAT_EQ(xs[1] - xs[0], p->ground.size);
        EXPECT_FLOAT_EQ(xs[2] - xs[1], p->ground.size);
    }
    EXPECT_GT(p->coinIndex, 80);  // columns past the left edge were refilled
    EXPECT_LE(p->coinIndex, p->totalCoinIndex);
}

}  // namespace

}  // namespace walk_time_popup_test
