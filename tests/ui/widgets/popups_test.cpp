/*
 * Opens the video, web and tooltip popups inside the UI test framework and drives them with
 * simulated taps. Clips, textures and texts come from small loaders set by the tests, which also
 * record what the popups asked for. The video and web popups are single instances reached through
 * static calls; the tooltips are ordinary objects placed under a given parent. Frames are stepped
 * between an action and its check wherever creation or destruction takes effect later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enums/SystemEnums.h"
#include "data/qoLocalization.h"
#include "core/TovGameOption.h"
#include "ui/UITestSupport.h"
#include "ui/widgets/UITooltips.h"
#include "ui/widgets/UIVideoPopup.h"

namespace widgets_popups_test {

namespace {

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UIDriver;

class PopupsTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The option object is created after the base setup and before any popup opens, so its
        // debugLog flag is already on when the tests look for Log entries.
        auto* option = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
        option->debugLog = true;
    }
    void TearDown() override { UIFrameworkTest::TearDown(); }
};

TEST_F(PopupsTest, TheVideoPopupPlaysTheTestClipsInTurn) {
    std::vector<std::string> loaded;
    // The loader stands in for real content: it records each request in order and returns a
    // ten-second clip that carries the requested name.
    UIVideoPopup::neighbours().loadClip = [&](std::string_view category, std::string_view name) {
        EXPECT_EQ(category, "movies");
        loaded.emplace_back(name);
        return engine::MakeVideoClip(std::string(name), 10.0);
    };
    UIVideoPopup::SetActive(true);
    Frame();
    Frame();
    UIVideoPopup* popup = UIVideoPopup::GetInst();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"vi_test_1"}));
    engine::VideoPlayer* player = popup->videoPlayer.get();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->targetTexture->name, "Resource/videopopupRenderTexture");
    // The texture takes the name of the clip drawn into it, which shows that the player really
    // renders there and has not merely loaded the clip.
    EXPECT_EQ(player->targetTexture->contentName, "vi_test_1");
    // There are three test clips and the list wraps: starting from clip 1, four taps load 2, 3, 1
    // and 2.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Clicks(popup->gameObject(), "btn_Ok"));
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"vi_test_1", "vi_test_2", "vi_test_3", "vi_test_1", "vi_test_2"}));
    EXPECT_TRUE(Logged(engine::LogType::Log, "vi_test_3"));
    // The new clip reaches the texture only after frames have run, so the content is checked later
    // than the load.
    Frame();
    Frame();
    EXPECT_EQ(player->targetTexture->contentName, "vi_test_2");
    ASSERT_TRUE(Clicks(popup->gameObject(), "btn_Close"));
    Frame();
    EXPECT_FALSE(UIVideoPopup::IsInst());
}

TEST_F(PopupsTest, TheWebPopupKeepsItsAddressAndHidesWithoutClosing) {
    UIWebPopup::SetActive(true, "https://example.invalid/notice");
    UIWebPopup* web = UIWebPopup::GetInst();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->szURL, "https://example.invalid/notice");
    EXPECT_EQ(web->gameObject()->name(), "UIWebPopup");
    EXPECT_EQ(web->transform()->parent()->gameObject(), uiChild());
    // Closing the web view only hides the object. The instance and its address remain until
    // SetActive(false) destroys it, and that needs a frame to take effect.
    web->OnCloseWebView();
    EXPECT_FALSE(web->gameObject()->activeSelf());
    EXPECT_TRUE(UIWebPopup::IsInst());
    UIWebPopup::SetActive(false);
    Frame();
    EXPECT_FALSE(UIWebPopup::IsInst());

    LoadScene("StartLoading", EUtil::SceneType::StartLoading);  // the built-in template there
    UIWebPopup::SetActive(true, "terms");
    ASSERT_NE(UIWebPopup::GetInst(), nullptr);
    EXPECT_EQ(UIWebPopup::GetInst()->gameObject()->templateName(), "UI/UIWebPopup");
}

TEST_F(PopupsTest, ATooltipFillsItsRowsAndClosesOnATapUnlessMadeWithoutCollider) {
    // Each key has one text per table language. Rows receive keys such as "Kw_Burn" and must show
    // the looked-up text, not the key.
    TextStore::SetBuiltInLoader([] {
        return TextStore::BuiltInTexts{TextStore::TableLanguages(),
                                       {{"Kw_Burn", {"Burn", "Burn"}}, {"Kw_Burn_Desc", {"Hurts", "Hurts"}}}};
    });
    std::vector<std::string> icons;
    UI::neighbours().loadTexture = [&](std::string_view category,
                                       std::string_view name) -> engine::TexturePtr {
        icons.push_back(std::string(category) + "/" + std::string(name));
        auto t = std::make_shared<engine::Texture>();
        t->name = std::string(name);
        return t;
    };
    auto* screen = Build::Child(uiChild(), "Screen");
    int below = 0;
    // The button lies under the tooltip's panel, which has depth 10, so its counter tells whether
    // a tap went through the tooltip.
    auto* under = Build::Button(screen, "Under", "", 600, 400, 0);
    under->onClick.push_back([&] { ++below; });
    auto* layer = Build::Panel(screen, "Over", 10);
    // The second row has neither description nor icon, to check that empty names are tolerated.
    const std::vector<SkillToolTipData> keywords = {{1, "Kw_Burn", "Kw_Burn_Desc", "icon_burn"},
                                                    {2, "Kw_Burn", "", ""}};

    // The last argument decides about the collider. Without one the tap falls through to the
    // button, and the tooltip stays open even after a frame.
    UITooltips* passive =
        UITooltips::Make(layer->transform(), keywords, engine::ui::Pivot::TopLeft, engine::ui::Pivot::Left,
                         engine::ui::UITable::Direction::Up, false);
    ASSERT_NE(passive, nullptr);
    EXPECT_EQ(passive->table_Tooltip->direction, engine::ui::UITable::Direction::Up);
    Frame();
    EXPECT_EQ(UIDriver::LabelText(passive->gameObject(), "Table/ListItem_Tooltip/Name"), "Burn");
    EXPECT_EQ(UIDriver::LabelText(passive->gameObject(), "Table/ListItem_Tooltip/Desc"), "Hurts");
    EXPECT_EQ(icons, (std::vector<std::string>{"icon/icon_burn"}));  // an empty icon name loads nothing
    UIDriver::ClickAt(UIDriver::ScreenPointOf(passive->gameObject()));
    EXPECT_EQ(below, 1);
    Frame();
    EXPECT_NE(UIDriver::Find(layer->gameObject(), "UITooltips"), nullptr);
    // The first tooltip must be gone before the second is made, or the final search by name would
    // find it.
    engine::Object::Destroy(passive->gameObject());
    Frame();

    UITooltips* closing =
        UITooltips::Make(layer->transform(), keywords, engine::ui::Pivot::TopLeft, engine::ui::Pivot::Left,
                         engine::ui::UITable::Direction::Down, true);
    Frame();
    UIDriver::ClickAt(UIDriver::ScreenPointOf(closing->gameObject()));
    Frame();
    // The count is still 1: this time the tooltip took the tap itself and closed.
    EXPECT_EQ(below, 1);
    EXPECT_EQ(UIDriver::Find(layer->gameObject(), "UITooltips"), nullptr);
}

// The tooltip button of a unit screen: open, close, open again; a skill without rows opens nothing.
TEST_F(PopupsTest, TheTooltipButtonOpensOnTheFirstTapAndClosesOnTheNext) {
    auto* anchor = Build::Child(uiChild(), "tr_Tooltip");
    const std::vector<SkillToolTipData> keywords = {{1, "Kw_Burn", "Kw_Burn_Desc", ""}};
    // The caller owns this reference and Toggle works on it: empty means open, set means close. It
    // has to live across taps for the button to alternate.
    engine::Ref<UITooltips> open;
    UITooltips::Toggle(open, anchor->transform(), keywords);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->table_Tooltip->pivot, engine::ui::Pivot::BottomRight);
    EXPECT_EQ(open->table_Tooltip->direction, engine::ui::UITable::Direction::Down);
    UITooltips::Toggle(open, anchor->transform(), keywords);
    EXPECT_FALSE(open);
    // No frame is stepped here on purpose. The tooltip must leave its parent at once, or a quick
    // next tap would find the old one still there.
    EXPECT_EQ(UIDriver::Find(anchor, "UITooltips"), nullptr) << "closed at once, not at the frame's end";
    UITooltips::Toggle(open, anchor->transform(), keywords);
    EXPECT_TRUE(open) << "the third tap opens it again";
    UITooltips::Toggle(open, anchor->transform(), keywords);
    // The tap before this one closed the tooltip, so this call would open one; with no rows it
    // leaves the reference empty and adds no child.
    UITooltips::Toggle(open, anchor->transform(), {});
    EXPECT_FALSE(open);
    EXPECT_EQ(anchor->transform()->childCount(), 0);
}

}  // namespace

}  // namespace widgets_popups_test
