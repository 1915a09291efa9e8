/*
 * Drives buttons with simulated touches and checks which one reacts, what its handlers see and
 * what happens when things vanish during a click. A touch goes to the topmost collider under it,
 * and the button found there runs its onClick entries in order. Entries may be lambdas, methods
 * bound by name or methods bound by pointer; those tied to an owner are skipped once the owner is
 * destroyed. Positions are in the root's space, where the origin is the middle of the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NamedCalls.h"
#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {

// A screen whose handler is bound by name, as templates bind buttons.
class NamedHandlerScreen : public MonoBehaviour {
public:
    int clicks = 0;
    void OnOk() { ++clicks; }
};
// Makes the method reachable by the string "OnOk". A name without such a registration can't be
// resolved and ends in a logged error.
TOV_REGISTER_CALL(NamedHandlerScreen, OnOk);

// A screen whose handlers are bound by method pointer, one of them inherited.
class PointerHandlerBase : public MonoBehaviour {
public:
    int closes = 0;
    void OnClose() { ++closes; }
};
// In C++, &PointerHandlerScreen::OnClose has the type of a PointerHandlerBase member, so binding
// it together with a PointerHandlerScreen checks that inherited handlers are accepted.
class PointerHandlerScreen : public PointerHandlerBase {
public:
    int oks = 0;
    GameObject* pressed = nullptr;
    void OnOk() { ++oks; }
    // A handler that takes a GameObject is given the button that was clicked.
    void OnPressed(GameObject* button) { pressed = button; }
};

namespace {

class ButtonTest : public ToolkitTest {
protected:
    // The button is 100 x 50 around (x, y), so it reaches 50 to each side and 25 up and down. A
    // null log leaves it without a handler; otherwise the log must outlive the button's clicks.
    // The name is copied into a string for the lambda to own.
    UIButton* MakeButton(const char* name, float x, float y, int depth, std::vector<std::string>* log) {
        UIButton* b = Build::Button(rootObject_, name, {}, 100, 50, depth);
        b->transform()->set_localPosition({x, y, 0.0f});
        std::string n = name;
        if (log) b->onClick.push_back(EventDelegate([log, n] { log->push_back(n); }));
        return b;
    }
};

TEST_F(ButtonTest, TopmostByDepthGetsTheClick) {
    std::vector<std::string> log;
    MakeButton("Low", 0, 0, 1, &log);
    UIButton* high = MakeButton("High", 20, 0, 5, &log);
    // "Low" covers x -50 to 50 and "High" -30 to 70, so the centre of "High" at 20 lies on both,
    // and depth 5 beats depth 1.
    EXPECT_TRUE(UIDriver::Click(high->gameObject()));
    UIDriver::ClickAt(ScreenAt(-40, 0));  // only "Low" is there
    EXPECT_EQ(log, (std::vector<std::string>{"High", "Low"}));

    // A panel of higher depth wins over a widget of higher depth in a lower panel.
    UIPanel* popup = Build::Panel(rootObject_, "Popup", 10);
    UIButton* cover = Build::Button(popup, "Cover", {}, 400, 400, 0);
    cover->onClick.push_back(EventDelegate([&log] { log.push_back("Cover"); }));
    // Click reports whether the given object got the touch. Here it returns false, yet the touch
    // still lands on "Cover", whose panel depth of 10 outweighs its widget depth of 0.
    EXPECT_FALSE(UIDriver::Click(high->gameObject()));
    EXPECT_EQ(log.back(), "Cover");
}

TEST_F(ButtonTest, DisabledHiddenAndClippedButtonsDoNotFire) {
    std::vector<std::string> log;
    UIButton* b = MakeButton("B", 0, 0, 1, &log);
    b->set_isEnabled(false);
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->state(), UIButtonColor::State::Disabled);
    EXPECT_FALSE(UIDriver::Click(b->gameObject()));
    b->set_isEnabled(true);
    EXPECT_TRUE(UIDriver::Click(b->gameObject()));
    EXPECT_EQ(log.size(), 1u);

    // Faded out (alpha of a parent) or clipped away: touches pass through.
    UIWidget* holder = Build::Widget(rootObject_, "Holder", 10, 10, 0);
    // With false the local position is kept, so the button sits at the holder's centre and takes
    // on its alpha.
    b->transform()->SetParent(holder->transform(), false);
    holder->set_alpha(0.0f);
    EXPECT_FALSE(UIDriver::Click(b->gameObject()));
    holder->set_alpha(1.0f);
    // The clip region reaches 100 to each side of its centre, so a button at x 500 is wholly
    // outside it and one at 0 is inside.
    UIScrollView* sv = Build::ScrollView(rootObject_, "Clip", 200, 200);
    b->transform()->SetParent(sv->transform(), false);
    b->transform()->set_localPosition({500.0f, 0.0f, 0.0f});  // outside the clip region
    EXPECT_FALSE(UIDriver::Click(b->gameObject()));
    b->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(UIDriver::Click(b->gameObject()));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ButtonTest, CurrentButtonAndNamedHandlers) {
    UIButton* b = MakeButton("B", 0, 0, 1, nullptr);
    UIButton* seen = nullptr;
    b->onClick.push_back(EventDelegate([&seen] { seen = UIButton::current(); }));
    auto* screen = rootObject_->AddComponent<NamedHandlerScreen>();
    b->onClick.push_back(EventDelegate(screen, "OnOk"));
    // The unresolved name comes last and only logs an error; the two entries before it have done
    // their work.
    b->onClick.push_back(EventDelegate(screen, "NoSuchMethod"));
    UIDriver::Click(b->gameObject());
    EXPECT_EQ(seen, b);
    // The current button is set only while its handlers run.
    EXPECT_EQ(UIButton::current(), nullptr);
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_TRUE(Logged(LogType::Error, "NoSuchMethod"));
}

TEST_F(ButtonTest, MethodBindingsCallTheirOwnerUntilItIsDestroyed) {
    GameObject* owner = Build::Child(rootObject_, "Owner");
    auto* screen = owner->AddComponent<PointerHandlerScreen>();
    // Build::At moves what it is given and returns it with its own type, so it can wrap the call
    // that builds the button.
    UIButton* ok = Build::At(Build::Button(rootObject_, "Ok", "OK", screen, &PointerHandlerScreen::OnOk),
                             {-200.0f, 0.0f, 0.0f});
    UIButton* close =
        Build::Button(rootObject_, "Close", "X", screen, &PointerHandlerScreen::OnClose, 50, 50);
    UIButton* which =
        Build::At(Build::Button(rootObject_, "Which", {}, screen, &PointerHandlerScreen::OnPressed),
                  {200.0f, 0.0f, 0.0f});
    UIToggle* toggle = Build::At(Build::Toggle(rootObject_, "Check", screen, &PointerHandlerScreen::OnOk),
                                 {0.0f, 200.0f, 0.0f});
    EXPECT_TRUE(ok->transform()->localPosition() == Vector3(-200.0f, 0.0f, 0.0f));
    EXPECT_EQ(close->GetComponent<UIWidget>()->width(), 50);
    Frame();  // the toggle starts

    // Taken after the toggle has started, so a call made by its start would not upset the count.
    // The same method serves the "Ok" button and the toggle, hence two more calls below.
    const int before = screen->oks;
    UIDriver::Click(ok->gameObject());
    UIDriver::Click(close->gameObject());
    UIDriver::Click(which->gameObject());
    toggle->set_value(true);
    EXPECT_EQ(screen->oks, before + 2);
    EXPECT_EQ(screen->closes, 1);
    EXPECT_EQ(screen->pressed, which->gameObject());

    // Once the owner is gone the entries are skipped, not called on a dead screen.
    Object::DestroyImmediate(owner);
    // The buttons outlive their owner. IsValid turns false for their lists, and clicking them,
    // like changing the toggle below, must not reach the destroyed screen.
    for (UIButton* b : {ok, close, which}) {
        EXPECT_FALSE(EventDelegate::IsValid(b->onClick));
        UIDriver::Click(b->gameObject());
    }
    toggle->set_value(false);
}

TEST_F(ButtonTest, CallbackDestroyingItsOwnScreenIsSafe) {
    GameObject* screen = Build::Child(rootObject_, "Screen");
    UIButton* b = Build::Button(screen, "BtnClose", "Close");
    int after = 0;
    // The button is a child of the screen, so this entry destroys the button and its onClick list
    // while that list is being run.
    b->onClick.push_back(EventDelegate([screen] { Object::DestroyImmediate(screen); }));
    b->onClick.push_back(EventDelegate([&after] { ++after; }));
    // Guarded by the screen: skipped once the screen is gone.
    b->onClick.push_back(EventDelegate(screen, [&after] { after += 100; }));
    b->onClick.push_back(EventDelegate([] {}, true));  // one-shot: the list must not be touched
    Ref<GameObject> ref(screen);
    UIDriver::Click(b->gameObject());
    EXPECT_FALSE(ref);
    // The second entry has no owner and still runs, adding 1. Had the guarded one run too, the
    // result would be 101.
    EXPECT_EQ(after, 1);

    // Deferred destruction inside the click, then frames.
    GameObject* again = Build::Child(rootObject_, "Again");
    UIButton* b2 = Build::Button(again, "BtnClose");
    b2->onClick.push_back(EventDelegate([again] { Object::Destroy(again); }));
    Ref<GameObject> ref2(again);
    UIDriver::Click(b2->gameObject());
    // Destroy waits for the end of the frame, so the object is still there straight after the
    // click.
    EXPECT_TRUE(ref2);
    Frame();
    EXPECT_FALSE(ref2);
}

TEST_F(ButtonTest, DragBeyondTheThresholdIsNoClick) {
    std::vector<std::string> log;
    UIButton* b = MakeButton("B", 0, 0, 1, &log);
    // Released 30 to the right, still on the button, which reaches to 50, and under the threshold:
    // this counts as a click.
    UIDriver::Drag(b->gameObject(), {30.0f, 0.0f}, 3);  // inside the touch click threshold (40)
    EXPECT_EQ(log.size(), 1u);
    UIDriver::Drag(b->gameObject(), {0.0f, 45.0f}, 3);  // ends outside the button too
    // 45 is within the button's half width of 50 but over the threshold of 40, so distance alone
    // rules out the click.
    UIDriver::Drag(b->gameObject(), {45.0f, 0.0f}, 3);  // ends on it, but moved too far
    EXPECT_EQ(log.size(), 1u);
    // Events go only to handlers that are enabled.
    b->set_enabled(false);
    UIDriver::Click(b->gameObject());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ButtonTest, PressedColourAndOneShotEntries) {
    UIButton* b = MakeButton("B", 0, 0, 1, nullptr);
    auto* sprite = b->GetComponent<UISprite>();
    // A colour of its own, so that the release has to bring back red and not some default.
    sprite->set_color(Color::red());
    // Press and release are sent separately so the colour can be read in between; no frame is
    // needed for it to change.
    UICamera::ProcessPress(0, ScreenAt(0, 0));
    EXPECT_EQ(sprite->color(), b->pressed);
    UICamera::ProcessRelease(0, ScreenAt(0, 0));
    EXPECT_EQ(sprite->color(), Color::red());
    int n = 0;
    // The last argument makes the entry one-shot: the first click runs and removes it, the second
    // finds nothing to call.
    EventDelegate::Add(
        b->onClick, [&n] { ++n; }, true);
    UIDriver::Click(b->gameObject());
    UIDriver::Click(b->gameObject());
    EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace engine::ui
