// The guild mark and the rank medal drawn by every screen that shows a guild or a rank: no guild,
// a missing background, the medals around rank 4, and the guild panel with widgets missing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace guild_mark_widgets_test {
namespace {

class GuildMarkWidgetsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UI::neighbours().loadTexture = [this](std::string_view category, std::string_view name) -> engine::TexturePtr {
            if (category != "icon" || !icons.count(std::string(name))) return nullptr;
            auto t = std::make_shared<engine::Texture>();
            t->name = std::string(name);
            return t;
        };
        mark = engine::GameObject::Create("mark")->AddComponent<engine::ui::UITexture>();
        bg = engine::GameObject::Create("bg")->AddComponent<engine::ui::UITexture>();
    }
    void TearDown() override {
        UI::neighbours().loadTexture = nullptr;
        WidgetTest::TearDown();
    }
    static std::string Name(const engine::ui::UITexture* t) { return t->mainTexture ? t->mainTexture->name : "-"; }

    std::set<std::string> icons{"Guild_Icon_Mark_3", "Guild_Icon_Back_12", "Guild_Icon_Back_Empty", "Guild_Icon_Mark_4"};
    engine::ui::UITexture* mark = nullptr;
    engine::ui::UITexture* bg = nullptr;
};

TEST_F(GuildMarkWidgetsTest, NoGuildAMarkAndAMissingBackground) {
    CFunc::SetGuildMark(301, mark, 3, bg, 12);
    EXPECT_EQ(Name(mark), "Guild_Icon_Mark_3");
    EXPECT_EQ(Name(bg), "Guild_Icon_Back_12");
    // No guild: the mark hides over the empty background, whatever the numbers.
    CFunc::SetGuildMark(0, mark, 3, bg, 12);
    EXPECT_FALSE(mark->gameObject()->activeSelf());
    EXPECT_EQ(Name(bg), "Guild_Icon_Back_Empty");
    // A mark whose background is missing shows over the background there was.
    CFunc::SetGuildMark(302, mark, 4, bg, 49);
    EXPECT_TRUE(mark->gameObject()->activeSelf());
    EXPECT_EQ(Name(mark), "Guild_Icon_Mark_4");
    EXPECT_EQ(Name(bg), "Guild_Icon_Back_Empty");
    // A missing mark changes nothing at all.
    CFunc::SetGuildMark(303, mark, 70, bg, 12);
    EXPECT_EQ(Name(mark), "Guild_Icon_Mark_4");
    EXPECT_EQ(Name(bg), "Guild_Icon_Back_Empty");
}

TEST_F(GuildMarkWidgetsTest, MedalsShowForTheFirstThreeAndForTheRestOnlyWhenForced) {
    auto* medal = engine::GameObject::Create("medal")->AddComponent<engine::ui::UISprite>();
    struct Case {
        float rank;
        bool forced;
        const char* sprite;
        bool shown;
    } cases[] = {{3, false, "Icon_Rank_03", true}, {5, false, "Icon_Rank_04", false}, {5, true, "Icon_Rank_04", true},
                 {0, false, "Icon_Rank_04", true},  {4, false, "Icon_Rank_04", false}, {2.9f, false, "Icon_Rank_02", true},
                 {1, false, "Icon_Rank_01", true}};
    for (const auto& c : cases) {
        CFunc::SetRankingIcon(medal, c.rank, c.forced);
        EXPECT_EQ(medal->spriteName(), c.sprite) << c.rank;
        EXPECT_EQ(medal->gameObject()->activeSelf(), c.shown) << c.rank << " " << c.forced;
    }
}

TEST_F(GuildMarkWidgetsTest, TheGuildPanelFillsTheWidgetsItHas) {
    auto* panel = engine::GameObject::Create("panel")->AddComponent<GuildUIInfoComponent>();
    panel->SetGuildInfo({"Dawn", 301, 3, 12, 1234567, 10});  // no widget at all: nothing to do
    auto* name = engine::GameObject::Create("name")->AddComponent<engine::ui::UILabel>();
    auto* points = engine::GameObject::Create("points")->AddComponent<engine::ui::UILabel>();
    panel->label_GuildName = name;
    panel->label_GuildPoint = points;
    panel->tex_GuildIcon = mark;  // one texture alone: the mark is left as it was
    panel->SetGuildInfo({"Dawn", 301, 3, 12, 1234567, 10});
    EXPECT_EQ(name->text(), "Dawn");
    EXPECT_EQ(points->text(), "1,234K");
    EXPECT_EQ(Name(mark), "-");
    panel->tex_GuildBG = bg;
    panel->SetGuildInfo({"Dawn", 301, 3, 12, 1234567, 10});
    EXPECT_EQ(Name(mark), "Guild_Icon_Mark_3");
}

}  // namespace
}  // namespace guild_mark_widgets_test
