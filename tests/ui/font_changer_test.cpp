// The language font reaching the labels of a screen: a font changer hands the UI root's chosen
// font to every label below its children when it is made, and every screen carries one.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "enums/UiEnums.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/Fonts.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"

namespace font_changer_test {

namespace {

using engine::GameObject;
using engine::ui::UILabel;

class FontChangerTest : public UIFrameworkTest {};

TEST_F(FontChangerTest, TheChosenFontReachesEveryLabelBelowTheChildrenInactiveOnesToo) {
    auto dynamic = std::make_shared<engine::ui::UIFont>();
    auto chosen = std::make_shared<engine::ui::UIFont>();
    chosen->name = "JpFont";
    GameObject* root = GameObject::Create("screen");
    auto* own = root->AddComponent<UILabel>();  // on the root itself: not below a child
    own->trueTypeFont = dynamic;
    GameObject* panel = GameObject::Create("panel", root->transform());
    GameObject* deep = GameObject::Create("deep", GameObject::Create("row", panel->transform())->transform());
    auto* shown = deep->AddComponent<UILabel>();
    shown->trueTypeFont = dynamic;
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    auto* asleep = hidden->AddComponent<UILabel>();
    hidden->SetActive(false);

    // No chosen font yet: nothing changes.
    UI::SelectFont.reset();
    root->AddComponent<FontChanger>();
    EXPECT_EQ(shown->trueTypeFont, dynamic);
    EXPECT_FALSE(shown->bitmapFont);

    UI::SelectFont = chosen;
    auto* changer = root->AddComponent<FontChanger>();
    EXPECT_EQ(shown->bitmapFont, chosen);
    EXPECT_FALSE(shown->trueTypeFont) << "the dynamic font goes";
    EXPECT_EQ(asleep->bitmapFont, chosen);
    EXPECT_FALSE(own->bitmapFont);
    EXPECT_EQ(own->trueTypeFont, dynamic);

    // Later calls change nothing: the font reached the labels when the changer was made.
    auto other = std::make_shared<engine::ui::UIFont>();
    changer->ApplyFont(other);
    EXPECT_EQ(shown->bitmapFont, chosen);
}

TEST_F(FontChangerTest, AScreenMadeFromItsTemplateShowsItsLabelsInTheChosenFont) {
    auto chosen = std::make_shared<engine::ui::UIFont>();
    chosen->name = "ThaiFont";
    UI::SelectFont = chosen;
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "Hello",
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    Frame();
    ASSERT_TRUE(UICommonPopup::GetActive());
    const auto labels = UICommonPopup::GetInst()->gameObject()->GetComponentsInChildren<UILabel>(true);
    ASSERT_FALSE(labels.empty());
    for (const UILabel* l : labels) EXPECT_EQ(l->bitmapFont, chosen) << l->gameObject()->name();
    UICommonPopup::SetActive(false, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "",
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

}  // namespace

}  // namespace font_changer_test
