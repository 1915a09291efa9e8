// The result screen as drawn: a hard story win's outcome, its three stars in a row, the rewards with
// their counts and the level line land where the layout puts them, none over another, and the
// layout check finds nothing on the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleResultTestSupport.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"

namespace result_picture_test {

namespace {

using engine::render::DrawnItem;
using engine::render::LayoutCheck;
using engine::render::Renderer;

constexpr int32_t kW = 1280, kH = 720;

std::vector<const DrawnItem*> Under(const Renderer& r, const std::string& path, DrawnItem::Kind kind) {
    std::vector<const DrawnItem*> out;
    for (const DrawnItem& d : r.frameList())
        if (d.kind == kind && d.path.find(path) != std::string::npos) out.push_back(&d);
    return out;
}

TEST_F(BattleResultTest, AHardStoryWinIsDrawnAsOutcomeStarsRewardsAndLevelFromTopToBottom) {
    BattleOf(GameMode::StoryPvE, 3, 250);
    t->BattleBeginInfo->ExtraBattleInfo->IsStoryPvENormalMode = false;  // a hard stage counts stars
    auto record = Record(GameMode::StoryPvE, EUtil::GameResult::Win, {{1, 1}, {1, 2}});
    record->Star = 3;
    record->AddItemInfos[0]->FreeAmount = 500;
    stage->BattleComplete(record);
    Frame();
    ASSERT_TRUE(UIBattleResult::GetInst());
    RunFrames(40, 0.05);  // the stars come in one after another

    Renderer r;
    r.Draw(kW, kH);
    const engine::render::Pixel bg = [] {
        Renderer empty;
        empty.Draw(4, 4);
        return empty.At(1, 1);
    }();

    // The outcome in the top band.
    const auto outcome = Under(r, "UIBattleResult/obj_Win/Label", DrawnItem::Kind::Label);
    ASSERT_EQ(outcome.size(), 1u);
    EXPECT_EQ(outcome[0]->text, "Victory");
    EXPECT_LT(outcome[0]->y + outcome[0]->h, kH * 0.25);

    // Three stars side by side under it, each a drawn box (not the background).
    const auto stars = Under(r, "grid_ResultStar/fx_UI_Result_Star", DrawnItem::Kind::Sprite);
    ASSERT_EQ(stars.size(), 3u);
    for (size_t i = 0; i < stars.size(); ++i) {
        const DrawnItem& s = *stars[i];
        EXPECT_GT(s.y, outcome[0]->y + outcome[0]->h - 4) << "star " << i << " under the outcome";
        EXPECT_NEAR(s.y, stars[0]->y, 0.5) << "star " << i << " in the row";
        EXPECT_NE(r.At(static_cast<int32_t>(s.x + s.w / 2), static_cast<int32_t>(s.y + s.h / 2)), bg) << "star " << i;
        if (i > 0) {
            EXPECT_GE(s.x, stars[i - 1]->x + stars[i - 1]->w) << "star " << i << " beside the one before";
        }
    }
    const double rowMiddle = (stars.front()->x + stars.back()->x + stars.back()->w) / 2;
    EXPECT_NEAR(rowMiddle, kW / 2.0, 2.0) << "the row is centred";

    // The reward icons' counts, under the stars and above the level line.
    const auto rewards = Under(r, "grid_RewardPve/", DrawnItem::Kind::Label);
    ASSERT_GE(rewards.size(), 2u);
    const auto level = Under(r, "UIBattleResult/label_Level/Caption", DrawnItem::Kind::Label);
    ASSERT_FALSE(level.empty());
    for (const DrawnItem* d : rewards) {
        EXPECT_FALSE(d->text.empty());
        EXPECT_GT(d->y, stars[0]->y + stars[0]->h) << d->text;
        EXPECT_LT(d->y + d->h, level[0]->y) << d->text;
    }
    EXPECT_NE(std::find_if(rewards.begin(), rewards.end(), [](const DrawnItem* d) { return d->text == "500"; }),
              rewards.end());

    // Nothing a player could not read.
    std::string found;
    for (const auto& f : LayoutCheck::Check(r.frameList(), kW, kH, false)) found += f.what + "\n";
    EXPECT_EQ(found, "");
}

}  // namespace

}  // namespace result_picture_test
