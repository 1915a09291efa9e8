// What the UI framework tells the layout check beside the drawn frame, while pictures are taken:
// the toast on screen with the screen it was raised over and the one it stands over now (the
// loading spinner is no screen of its own), and a label's text colour, its mark-up's when that
// colours the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "UITestSupport.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/LayoutFacts.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"

namespace layout_facts_test {

namespace {

using engine::render::LayoutCheck;
using engine::render::ScreenFacts;
using S1 = TestScreen<1>;
using S2 = TestScreen<2>;

class LayoutFactsTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        S1::Register(-1);
        S2::Register(-1);
        ui_framework::InstallLayoutFacts();
        ASSERT_TRUE(engine::render::Screenshots::Start(dataFolder() / "shots"));
    }
    void TearDown() override {
        engine::render::Screenshots::Stop();
        LayoutCheck::SetFactsSource(nullptr);
        UIFrameworkTest::TearDown();
    }
    static ScreenFacts::Toast OnlyToast() {
        const ScreenFacts facts = LayoutCheck::Facts();
        EXPECT_EQ(facts.toasts.size(), 1u);
        return facts.toasts.empty() ? ScreenFacts::Toast{} : facts.toasts[0];
    }
};

TEST_F(LayoutFactsTest, AToastKnowsTheScreenItWasRaisedOverAndTheOneItStandsOver) {
    S1::SetActive(true);
    Frame();
    UINotice_Popup::SetActive(true, "Purchase complete");
    Frame();
    ScreenFacts::Toast toast = OnlyToast();
    EXPECT_NE(toast.raisedOver.find("TestScreen1"), std::string::npos) << toast.raisedOver;
    EXPECT_EQ(toast.over, toast.raisedOver);
    // The spinner coming up over it changes nothing.
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    Frame();
    toast = OnlyToast();
    EXPECT_EQ(toast.over, toast.raisedOver);
    UILoadingPopup::SetActive(false, 30.0f, true, 0);
    Frame();
    // The next screen opened while the toast is up: the toast goes rather than stand over a screen
    // it does not speak for, so the facts hold no toast.
    S2::SetActive(true);
    Frame();
    EXPECT_TRUE(LayoutCheck::Facts().toasts.empty());
    // A toast raised again over the new screen speaks for it.
    UINotice_Popup::SetActive(true, "Sent");
    Frame();
    toast = OnlyToast();
    EXPECT_NE(toast.raisedOver.find("TestScreen2"), std::string::npos) << toast.raisedOver;
    EXPECT_EQ(toast.over, toast.raisedOver);
}

TEST_F(LayoutFactsTest, ALabelsInkIsTheColourMostOfItsTextTakes) {
    S1::SetActive(true);
    Frame();
    auto* plain = engine::ui::Build::Label(S1::GetInst()->gameObject(), "Plain", "Level", 20);
    plain->set_color(engine::Color(0.2f, 0.4f, 0.6f));
    engine::ui::Build::Label(S1::GetInst()->gameObject(), "Marked", "[ff0000]Sold out[-] !", 20);
    Frame();
    const ScreenFacts facts = LayoutCheck::Facts();
    int found = 0;
    for (const ScreenFacts::Ink& ink : facts.inks) {
        if (ink.path.ends_with("/Plain")) {
            ++found;
            EXPECT_NEAR(ink.r, 0.2f, 0.01f);
            EXPECT_NEAR(ink.b, 0.6f, 0.01f);
        } else if (ink.path.ends_with("/Marked")) {
            ++found;
            EXPECT_NEAR(ink.r, 1.0f, 0.01f);
            EXPECT_NEAR(ink.g, 0.0f, 0.01f);
        }
    }
    EXPECT_EQ(found, 2);
}

// What the picture's reading finds counts with the check's own findings (the road's error), each
// under its picture before the total.
TEST_F(LayoutFactsTest, TheReadingsFindingsAreTheChecksOwn) {
    S1::SetActive(true);
    Frame();
    auto* printed = engine::ui::Build::Label(S1::GetInst()->gameObject(), "Printed", "[b]Dawn[/b]", 20);
    printed->set_supportEncoding(false);  // the tags are printed, not read
    printed->transform()->set_localPosition({-300, 200, 0});
    engine::ui::Build::Label(S1::GetInst()->gameObject(), "Alone", "1,234", 20)
        ->transform()
        ->set_localPosition({300, -200, 0});
    Frame();
    ASSERT_TRUE(engine::render::Screenshots::CaptureNow("reading"));
    const std::filesystem::path shots = dataFolder() / "shots";
    engine::render::Screenshots::Stop();
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    const std::string text = report.str();
    const size_t total = text.find("total: ");
    ASSERT_NE(total, std::string::npos) << text;
    EXPECT_EQ(text.find("total: 0 findings"), std::string::npos) << text;
    const size_t markup = text.find("  markup: ");
    EXPECT_LT(markup, total) << text;
    EXPECT_NE(text.find("Printed", markup), std::string::npos) << text;
    const size_t alone = text.find("  no caption: ");
    EXPECT_LT(alone, total) << text;
    EXPECT_NE(text.find("Alone", alone), std::string::npos) << text;
    EXPECT_EQ(text.find("not counted"), std::string::npos) << text;
    EXPECT_TRUE(engine::render::Screenshots::Start(shots));  // for the fixture's Stop
}

}  // namespace

}  // namespace layout_facts_test
