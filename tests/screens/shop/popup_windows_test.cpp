// The shop's popups draw their window under their own texts and buttons: each popup's every
// label, given a text, is drawn with nothing of the popup painted over it whole.
#include <gtest/gtest.h>

#include <string>

#include "ShopTestSupport.h"
#include "engine/Templates.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UI.h"

namespace popup_windows_test {

namespace {

using engine::render::DrawnItem;

// Builds each listed popup from its template, fills its labels, renders a 1280x720 frame and walks
// the list of drawn items. The list is read as paint order: an item after a label lies over it, so
// each label is compared only with the non-label items that follow. One popup exists at a time, so
// a failure belongs to the name in the trace.
class PopupWindowsTest : public ShopTest {};

TEST_F(PopupWindowsTest, APopupsWindowLiesUnderItsTexts) {
    const char* popups[] = {
        "popup/UIStoreBuyPopup",       "popup/UIStoreResultPopup",   "popup/UIGoodsInfoPopup",
        "popup/UIStoreGoPopup",        "popup/UIStoreResetPopup",    "popup/UISliderBuyPopup",
        "popup/UIProbabilityInfoPopup", "popup/UIPremiumRewardlPopup", "popup/UICashPaymentPopup",
        "popup/UIPaidGemInfoPopup",    "popup/UIFirstPaid_Popup",    "popup/UIStoreConditionPackagePopup",
        "popup/UIStorePackageBuyPopup", "popup/UIStorePackageInfoPopup",
    };
    for (const char* name : popups) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine::Templates::Has(name));
        engine::GameObject* popup = engine::Templates::Instantiate(name, UI::UIChild->transform());
        ASSERT_TRUE(popup);
        size_t texts = 0;
        for (auto* label : popup->GetComponentsInChildren<engine::ui::UILabel>(false)) {
            label->set_text("Popup text");
            ++texts;
        }
        // With no label found, the loops below would compare nothing and the popup would pass
        // untested.
        ASSERT_GT(texts, 0u);
        engine::render::Renderer r;
        r.Draw(1280, 720);
        const auto& frame = r.frameList();
        // The slashes on both sides match a whole path segment, so a popup whose name merely
        // begins with this one does not count.
        const std::string under = "/" + popup->name() + "/";
        for (size_t i = 0; i < frame.size(); ++i) {
            const DrawnItem& l = frame[i];
            if (l.kind != DrawnItem::Kind::Label || l.path.find(under) == std::string::npos) continue;
            for (size_t j = i + 1; j < frame.size(); ++j) {
                const DrawnItem& b = frame[j];
                if (b.kind == DrawnItem::Kind::Label || b.path.find(under) == std::string::npos) continue;
                // Equal edges count as covering: a label from x 100 to 300 is covered by an item
                // from 100 to 300, not by one ending at 299.
                const bool whole = b.x <= l.x && b.y <= l.y && b.x + b.w >= l.x + l.w && b.y + b.h >= l.y + l.h;
                EXPECT_FALSE(whole && b.alpha >= engine::render::LayoutCheck::kShownAlpha)
                    << b.path << " is painted over " << l.path;
            }
        }
        // Destroyed at once, so the next popup's frame is drawn without this one.
        engine::Object::DestroyImmediate(popup);
    }
}

}  // namespace

}  // namespace popup_windows_test
