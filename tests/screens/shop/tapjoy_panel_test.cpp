// The free-gem ad panel: views left today, the reward, the wait text and which button shows.
#include <gtest/gtest.h>

#include <memory>

#include "ShopTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "screens/shop/UITapJoyAdvertising.h"
#include "state/ShopRecords.h"
#include "data/StateServices.h"

namespace tapjoy_panel_test {

class TapJoyPanelTest : public ShopTest {
protected:
    // Builds by hand the object tree that the panel normally gets from its template and fills in
    // each reference the tests read after UiInit. A new reference that UiInit uses has to be added
    // here too. The returned pointer is only borrowed: the component lives and dies with its game
    // object.
    UITapJoyAdvertising* Panel() {
        engine::GameObject* root = engine::GameObject::Create("UITapJoyAdvertising");
        auto* panel = root->AddComponent<UITapJoyAdvertising>();
        auto label = [&](const char* name) {
            return engine::GameObject::Create(name, root->transform())->AddComponent<engine::ui::UILabel>();
        };
        panel->Lbl_Notice = label("Lbl_Notice");
        panel->Lbl_Count = label("Lbl_Count");
        panel->Lbl_Amount = label("Lbl_Amount");
        panel->Btn_Play = engine::GameObject::Create("Btn_Play", root->transform());
        panel->Btn_PlayDis = engine::GameObject::Create("Btn_PlayDis", root->transform());
        panel->Btn_Lock = engine::GameObject::Create("Btn_Lock", root->transform());
        panel->Notice = engine::GameObject::Create("Notice", root->transform());
        return panel;
    }
    // Makes a record whose last view lies minutesAgo before the present and whose count belongs to
    // the day of that view. The limits are fixed: 30 minutes of cool-down, 5 views a day, 1500
    // gems.
    static std::shared_ptr<qoDB::TapJoyAdInfo> Info(double minutesAgo, int32_t count) {
        auto info = std::make_shared<qoDB::TapJoyAdInfo>();
        info->UpdateDtm = qoDB::StateServices::LocalNow().AddMinutes(-minutesAgo);
        info->UpdateDtmCount = count;
        info->TapjoyAdCoolMinute = 30;
        info->TapjoyAdGem = 1500;
        info->TapjoyAdMaxViewCount = 5;
        return info;
    }
    static bool On(const engine::Ref<engine::GameObject>& go) { return go->activeSelf(); }
};

TEST_F(TapJoyPanelTest, TheButtonFollowsViewsLeftAndTheCoolDown) {
    const base::DateTime now = qoDB::StateServices::LocalNow();
    // The first case dates its view 60 minutes back. At 00:30 that would be 23:30 of the day
    // before, the two views would no longer count and the text would be (5/5) instead of (3/5).
    if ((now - now.Date()).TotalMinutes() < 61) GTEST_SKIP() << "the cases' views of today would fall on yesterday";
    struct Case {
        double minutesAgo;
        int32_t count;
        bool play, dis, lock;
        const char* countText;
    };
    // The text shows views left, not views used: 5 - 2 gives (3/5). A view 60 minutes old is past
    // the 30-minute cool-down, one 10 minutes old is not. With 5 of 5 used the lock replaces both
    // play buttons, while 1445 minutes back is an earlier date, so the full five return.
    const Case cases[] = {
        {60, 2, true, false, false, "(3/5)"},     // cool-down over
        {10, 2, false, true, false, "(3/5)"},     // cool-down running
        {10, 5, false, false, true, "(0/5)"},     // no views left today
        {60 * 24 + 5, 5, true, false, false, "(5/5)"},  // yesterday's views do not count
    };
    for (const Case& c : cases) {
        UITapJoyAdvertising* panel = Panel();
        panel->UiInit(Info(c.minutesAgo, c.count));
        EXPECT_EQ(On(panel->Btn_Play), c.play) << c.minutesAgo << " " << c.count;
        EXPECT_EQ(On(panel->Notice), c.play);
        EXPECT_EQ(On(panel->Btn_PlayDis), c.dis);
        EXPECT_EQ(On(panel->Btn_Lock), c.lock);
        EXPECT_EQ(panel->Lbl_Count->text(), c.countText);
        EXPECT_EQ(panel->Lbl_Amount->text(), "1,500");
        // Each case builds its own panel, so the old one is removed at once rather than left in
        // the scene beside the next.
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(TapJoyPanelTest, WaitTextRunsToTheNextViewAndTheLastViewWaitsForTomorrow) {
    const base::DateTime now = qoDB::StateServices::LocalNow();
    if ((now - now.Date()).TotalMinutes() < 11) GTEST_SKIP() << "the view of today would fall on yesterday";
    UITapJoyAdvertising* panel = Panel();
    panel->UiInit(Info(10, 1));
    const auto wait = panel->nextViewTime - qoDB::StateServices::LocalNow();
    // 30 minutes of cool-down less the 10 already gone leaves 20. The clock has moved on since
    // UiInit, so the wait is at most 20 and, within a minute's slack, above 19.
    EXPECT_GT(wait.TotalMinutes(), 19.0);
    EXPECT_LE(wait.TotalMinutes(), 20.0);
    // The panel read the clock a moment earlier: its text is of this wait or a second longer.
    const auto later = wait + base::TimeSpan::FromSeconds(1);
    const std::string& notice = panel->Lbl_Notice->text();
    // The extra second was added to the whole span, so it carries into the minutes: a wait of
    // 19:59 is also accepted as 20:00.
    EXPECT_TRUE(notice == CFunc::TimeString_GemFree(0, wait.Minutes(), wait.Seconds()) ||
                notice == CFunc::TimeString_GemFree(0, later.Minutes(), later.Seconds()))
        << notice;

    // The cool-down alone would end in 20 minutes, but with all five views used the next one comes
    // at midnight.
    panel->UiInit(Info(10, 5));
    EXPECT_EQ(panel->nextViewTime, qoDB::StateServices::LocalNow().Date().AddDays(1));

    // A null record must neither crash nor clear the panel; the count of 5 from the call before is
    // still there.
    panel->UiInit(nullptr);  // kept as it was
    EXPECT_EQ(panel->info->UpdateDtmCount, 5);
}

}  // namespace tapjoy_panel_test
