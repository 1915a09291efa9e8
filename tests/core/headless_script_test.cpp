#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <cstdint>
#include <vector>

#include "roads/player/HeadlessScript.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "support/SourcePath.h"
#include "engine/Application.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/ToolkitFixture.h"

namespace headless_script_test {

namespace {

using engine::ui::Build;
using engine::ui::EventDelegate;

class HeadlessScriptTest : public ToolkitTest {
protected:
    // Runs frames with a look of the script before each, as the client's loop does.
    int Play(HeadlessScript& script, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (script.Tick()) return i;
            Frame();
        }
        return -1;
    }
};

TEST_F(HeadlessScriptTest, ClicksAButtonOnceItHasSettledAndStopsAtTheGoal) {
    engine::GameObject* popup = Build::Child(rootObject_, "UIClausePopup");
    popup->SetActive(false);
    int agreed = 0, started = 0;
    Build::Button(popup, "OkBtn", "OK")->onClick.push_back(EventDelegate([&agreed] { ++agreed; }));
    engine::GameObject* title = Build::Child(rootObject_, "UITitle");
    Build::Button(title, "TouchStart")->onClick.push_back(EventDelegate([&started] { ++started; }));
    title->SetActive(false);

    HeadlessScript::Script s;
    s.name = "t";
    s.rules = {{"agree", {"UIClausePopup/Missing", "UIClausePopup/OkBtn"}, 1},
               {"start", {"UITitle/TouchStart"}, 2}};
    s.goal = [&started] { return started >= 2; };
    HeadlessScript script(std::move(s));

    // Nothing shows: nothing is clicked, whatever the number of looks.
    EXPECT_EQ(Play(script, 10), -1);
    EXPECT_EQ(agreed, 0);

    popup->SetActive(true);
    for (int i = 1; i < HeadlessScript::kSettleFrames; ++i) script.Tick();
    EXPECT_EQ(agreed, 0) << "a screen still opening is not touched";
    script.Tick();
    EXPECT_EQ(agreed, 1);
    EXPECT_EQ(Play(script, 10), -1);
    EXPECT_EQ(agreed, 1) << "a rule fires its count of times only";

    popup->SetActive(false);  // closed by its answer
    title->SetActive(true);
    EXPECT_GE(Play(script, 20), 0);
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(script.reached());
    EXPECT_EQ(script.firedCounts(), (std::vector<int32_t>{1, 2}));
}

// A fixed button's condition is asked only while the button shows, with the button that shows,
// and the button is touched only while it holds.
TEST_F(HeadlessScriptTest, AGatedButtonIsTouchedOnlyWhileItsConditionHoldsAndAskedOnlyWhileItShows) {
    engine::GameObject* popup = Build::Child(rootObject_, "UIEventPopup");
    int closed = 0;
    Build::Button(popup, "btn_Exit", "X")->onClick.push_back(EventDelegate([&closed] { ++closed; }));
    popup->SetActive(false);
    bool due = false;
    std::vector<std::string> asked;
    HeadlessScript::Script s;
    s.name = "t";
    HeadlessScript::Rule close{"close", {"UIOtherPopup/btn_Exit", "UIEventPopup/btn_Exit"}, 1};
    close.gate = [&](std::string_view target) {
        asked.emplace_back(target);
        return due;
    };
    s.rules = {close};
    s.goal = [&closed] { return closed == 1; };
    HeadlessScript script(std::move(s));

    EXPECT_EQ(Play(script, 5), -1);
    EXPECT_TRUE(asked.empty()) << "nothing of the rule shows: its condition is not asked";
    popup->SetActive(true);
    EXPECT_EQ(Play(script, 5), -1);
    EXPECT_EQ(closed, 0) << "the condition does not hold: the button waits";
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), "UIEventPopup/btn_Exit");
    due = true;
    EXPECT_GE(Play(script, 5), 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(HeadlessScriptTest, AnInactiveParentHidesItsButtons) {
    engine::GameObject* outer = Build::Child(rootObject_, "Outer");
    Build::Button(Build::Child(outer, "UITitle"), "TouchStart");
    outer->SetActive(false);
    EXPECT_EQ(engine::ui::UIDriver::FindShowing("UITitle/TouchStart"), nullptr);
    outer->SetActive(true);
    EXPECT_NE(engine::ui::UIDriver::FindShowing("UITitle/TouchStart"), nullptr);
    EXPECT_EQ(engine::ui::UIDriver::FindShowing("UITitle/Nothing"), nullptr);
}

// The script touches only what a player could: a button under a popup waits, the popup's own
// button is answered first, and every click is logged with what the screen says.
TEST_F(HeadlessScriptTest, ACoveredButtonWaitsUntilWhatCoversItCloses) {
    int started = 0, answered = 0;
    engine::GameObject* title = Build::Child(rootObject_, "UITitle");
    Build::Button(title, "TouchStart")->onClick.push_back(EventDelegate([&started] { ++started; }));
    engine::GameObject* popup = Build::Child(rootObject_, "UICommonPopup");
    Build::Panel(popup, 50);
    Build::Collider(Build::Sprite(popup, "BG", "blank", 4000, 4000, 0));
    Build::Label(popup, "desc", "Under maintenance", 20);
    engine::GameObject* ok = Build::Button(popup, "btn_Ok", "OK")->gameObject();
    ok->transform()->set_localPosition(engine::Vector3(0.0f, -300.0f, 0.0f));
    ok->GetComponent<engine::ui::UIButton>()->onClick.push_back(EventDelegate([&answered, popup] {
        ++answered;
        popup->SetActive(false);
    }));

    HeadlessScript::Script s;
    s.name = "t";
    s.rules = {{"start", {"UITitle/TouchStart"}, 1}, {"notice", {"UICommonPopup/btn_Ok"}, 1}};
    s.goal = [&started] { return started == 1; };
    HeadlessScript script(std::move(s));
    EXPECT_GE(Play(script, 30), 0);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(script.firedCounts(), (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(
        Logged(engine::LogType::Log, R"(script t: notice (UICommonPopup/btn_Ok) "Under maintenance")"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "script t: start (UITitle/TouchStart)"));
    // The popup was answered before the title was touched: no touch went through it.
    const auto lines = logs();
    size_t notice = lines.size(), start = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].condition.find("script t: notice") != std::string::npos) notice = std::min(notice, i);
        if (lines[i].condition.find("script t: start") != std::string::npos) start = std::min(start, i);
    }
    EXPECT_LT(notice, start);
}

class Shower : public engine::MonoBehaviour {
public:
    engine::Routine ShowAfter(engine::GameObject* go, double seconds) {
        co_await engine::WaitForSeconds{seconds};
        go->SetActive(true);
    }
    // Opens the road at the end of the frame it starts in, past the frame's own look.
    engine::Routine OpenAtFrameEnd(bool* open) {
        co_await engine::WaitForEndOfFrame{};
        *open = true;
    }
};

// The script looks at each drawn frame as a quick player does, in the main loop at 50 frames a
// second: the screen a touch opens is touched in the look right after the frame that answered
// the touch, and a button a timed step shows is touched right after the frame that showed it;
// neither waits out a frame period.
TEST_F(HeadlessScriptTest, EachTouchComesRightAfterTheFrameThatDrewItsButton) {
    std::vector<int64_t> clicks;
    auto at = [&clicks] { clicks.push_back(clock().NowMicros()); };
    auto place = [](engine::ui::UIButton* b, float x) {
        b->transform()->set_localPosition(engine::Vector3(x, 0.0f, 0.0f));
        return b->gameObject();
    };
    engine::GameObject* later = Build::Child(rootObject_, "Later");
    place(Build::Button(later, "Go", "Go"), 300.0f)
        ->GetComponent<engine::ui::UIButton>()
        ->onClick.push_back(EventDelegate(at));
    later->SetActive(false);
    engine::GameObject* asked = Build::Child(rootObject_, "Asked");
    place(Build::Button(asked, "Yes", "Yes"), 0.0f)
        ->GetComponent<engine::ui::UIButton>()
        ->onClick.push_back(EventDelegate([&at, asked] {
            at();
            asked->SetActive(false);
        }));
    asked->SetActive(false);
    auto* shower = Build::Child(rootObject_, "Shower")->AddComponent<Shower>();
    engine::GameObject* first = Build::Child(rootObject_, "First");
    place(Build::Button(first, "Start", "Start"), -300.0f)
        ->GetComponent<engine::ui::UIButton>()
        ->onClick.push_back(EventDelegate([&at, asked, later, shower] {
            at();
            asked->SetActive(true);
            shower->StartCoroutine(shower->ShowAfter(later, 0.05));
        }));

    HeadlessScript::Script s;
    s.name = "t";
    s.rules = {{"start", {"First/Start"}, 1}, {"yes", {"Asked/Yes"}, 1}, {"go", {"Later/Go"}, 1}};
    s.goal = [&clicks] { return clicks.size() == 3; };
    HeadlessScript script(std::move(s));
    engine::Application::set_targetFrameRate(50);
    engine::Runtime::RunUntil([&script] { return script.Tick() || clock().NowMicros() > 1'000'000; });
    ASSERT_TRUE(script.reached());
    EXPECT_EQ(clicks, (std::vector<int64_t>{0, 0, 50'000}));
}

// What the game does after the frame's own look (here a routine at the frame's end, changing no
// object) is seen by the loop's look that follows: its button is touched then, not a frame later.
TEST_F(HeadlessScriptTest, AStepTakenAfterTheFramesLookIsSeenByTheNextLook) {
    std::vector<int64_t> clicks;
    // The frames drawn before the touch.
    Build::Button(rootObject_, "Go", "Go")->onClick.push_back(EventDelegate([&clicks] { clicks.push_back(engine::Time::frameCount()); }));
    bool open = false;
    auto* opener = Build::Child(rootObject_, "Opener")->AddComponent<Shower>();
    HeadlessScript::Script s;
    s.name = "t";
    HeadlessScript::Rule go{"go", {}, 1};
    go.target = [&open] { return open ? std::string("Go") : std::string(); };
    s.rules = {go};
    s.goal = [&clicks] { return !clicks.empty(); };
    HeadlessScript script(std::move(s));
    engine::Application::set_targetFrameRate(50);
    int looks = 0;
    engine::Runtime::RunUntil([&] {
        if (++looks == 3) opener->StartCoroutine(opener->OpenAtFrameEnd(&open));
        return script.Tick() || clock().NowMicros() > 1'000'000;
    });
    ASSERT_TRUE(script.reached());
    // Started before the third frame, the routine opens the road at that frame's end: the look
    // right after it touches the button, before a fourth frame is drawn.
    EXPECT_EQ(clicks, (std::vector<int64_t>{3}));
}

// Moves a cover over a button at each frame's end, past the frame's own look, and away again
// in the next frame.
class Coverer : public engine::MonoBehaviour {
public:
    engine::Transform* cover = nullptr;
    void Update() override {
        cover->set_localPosition(engine::Vector3(300.0f, 0.0f, 0.0f));
        StartCoroutine(CoverAtFrameEnd());
    }
    engine::Routine CoverAtFrameEnd() {
        co_await engine::WaitForEndOfFrame{};
        cover->set_localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
};

// A button the frame's own look found free is tested again by the loop's look when the game has
// run since (here a routine moving a cover over it): a covered button is never touched.
TEST_F(HeadlessScriptTest, AButtonCoveredAfterTheFramesLookIsNotTouched) {
    int touched = 0;
    Build::Button(rootObject_, "Go", "Go")->onClick.push_back(EventDelegate([&touched] { ++touched; }));
    engine::GameObject* cover = Build::Button(rootObject_, "Cover", "Cover", 160, 60, 5)->gameObject();
    auto* coverer = Build::Child(rootObject_, "Coverer")->AddComponent<Coverer>();
    coverer->cover = cover->transform();
    HeadlessScript::Script s;
    s.name = "t";
    s.rules = {{"go", {"Go"}, 1}};
    s.goal = [&touched] { return touched > 0; };
    HeadlessScript script(std::move(s));
    engine::Application::set_targetFrameRate(50);
    int looks = 0;
    engine::Runtime::RunUntil([&] { return script.Tick() || ++looks > 30; });
    EXPECT_EQ(touched, 0);
    // Without the cover's moves the same button is touched.
    coverer->set_enabled(false);
    coverer->cover->set_localPosition(engine::Vector3(300.0f, 0.0f, 0.0f));
    looks = 0;
    engine::Runtime::RunUntil([&] { return script.Tick() || ++looks > 30; });
    EXPECT_EQ(touched, 1);
}

// The wake check after a frame is asked again when the screens, the replies or a worked-out
// target change; a button freed by a move alone (a cover slid away: none of those) is still
// looked at whole within a few frames and touched.
TEST_F(HeadlessScriptTest, AButtonFreedByAMoveAloneIsStillTouched) {
    int touched = 0;
    Build::Button(rootObject_, "Go", "Go")->onClick.push_back(EventDelegate([&touched] { ++touched; }));
    engine::GameObject* cover = Build::Button(rootObject_, "Cover", "Cover", 160, 60, 5)->gameObject();
    HeadlessScript::Script s;
    s.name = "t";
    s.rules = {{"go", {"Go"}, 1}};
    s.goal = [&touched] { return touched > 0; };
    HeadlessScript script(std::move(s));
    engine::Application::set_targetFrameRate(50);
    int looks = 0;
    engine::Runtime::RunUntil([&] {
        if (++looks == 5) cover->transform()->set_localPosition(engine::Vector3(300.0f, 0.0f, 0.0f));
        return script.Tick() || looks > 60;
    });
    EXPECT_EQ(touched, 1);
    EXPECT_LE(looks, 5 + 20);
}

// A script whose rules have reached their goal hands over to its stages; its goal still holds,
// but the loop waits on the stage now: the frames keep their period while the stage waits (here
// the start-up road, whose first screen never shows), they do not follow one another at once.
TEST_F(HeadlessScriptTest, AfterTheHandOverToItsStagesTheFramesKeepTheirPeriod) {
    int touched = 0;
    Build::Button(rootObject_, "Go", "Go")->onClick.push_back(EventDelegate([&touched] { ++touched; }));
    HeadlessScript::Script s;
    s.name = "t";
    s.rules = {{"go", {"Go"}, 1}};
    s.goal = [&touched] { return touched > 0; };
    s.stages = {"guest-login"};
    HeadlessScript script(std::move(s));
    engine::Application::set_targetFrameRate(50);
    int looks = 0;
    engine::Runtime::RunUntil([&] { return script.Tick() || clock().NowMicros() >= 1'000'000 || ++looks > 500; });
    EXPECT_EQ(touched, 1);
    EXPECT_FALSE(script.reached());
    EXPECT_GE(clock().NowMicros(), 1'000'000) << "the frames ran without waiting out their period";
    EXPECT_LE(engine::Time::frameCount(), 55);
}

TEST(HeadlessScriptBuiltIn, KnowsItsScriptsOnly) {
    EXPECT_TRUE(HeadlessScript::BuiltIn("guest-login"));
    EXPECT_FALSE(HeadlessScript::BuiltIn("Guest-Login"));
}

// A road waits while it moves (a screen opens, a line is logged); standing still past its limit
// it is stuck, however its screen churns, says so with what it waits for, and stays so.
TEST_F(HeadlessScriptTest, ARoadThatStandsStillIsStuckOnceItsLimitHasPassed) {
    engine::GameObject* screen = Build::Child(rootObject_, "UIWaiting");
    HeadlessScript::Script s;
    s.name = "t";
    s.rules = {{"next", {"UIWaiting/NeverThere"}, 1}};
    s.goal = [] { return false; };
    s.goalText = "the never reached goal";
    HeadlessScript script(std::move(s));
    engine::ManualClock* clock = engine::Runtime::manualClock();
    ASSERT_NE(clock, nullptr);
    std::vector<std::string> errors;
    const int listener = engine::EngineLog::AddListener([&errors](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Error) errors.push_back(m.condition);
    });
    script.Tick();
    clock->Advance(HeadlessScript::kStuckSeconds - 1);
    script.Tick();
    EXPECT_FALSE(script.stuck());
    // A popup opened: the wait starts again.
    Build::Child(rootObject_, "UINotice");
    script.Tick();
    clock->Advance(HeadlessScript::kStuckSeconds - 1);
    script.Tick();
    EXPECT_FALSE(script.stuck());
    // A line logged (a battle's turn): again.
    engine::EngineLog::Write(engine::LogType::Log, "turn 2");
    script.Tick();
    clock->Advance(HeadlessScript::kStuckSeconds - 1);
    script.Tick();
    EXPECT_FALSE(script.stuck());
    // The screen only churns (a spinner's parts come and go): the road stands still.
    Build::Child(screen, "Spinner");
    clock->Advance(2);
    script.Tick();
    EXPECT_TRUE(script.stuck());
    EXPECT_FALSE(script.Tick());
    EXPECT_FALSE(script.reached());
    engine::EngineLog::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("script t: stuck for " + std::to_string(HeadlessScript::kStuckSeconds) +
                             " s, waiting for \"the never reached goal\"; last step: none; steps not taken yet: next; on screen: "),
              std::string::npos)
        << errors[0];
}

// Each built-in road plays an account the local servers hold (tests/peers/game/presets.js).
TEST(HeadlessScriptBuiltIn, EveryRoadPlaysAnAccountPresetOfTheLocalServers) {
    std::ifstream in(SourcePath(__FILE__).parent_path().parent_path() / "peers" / "game" / "presets.js");
    ASSERT_TRUE(in) << "presets.js";
    std::stringstream text;
    text << in.rdbuf();
    const std::string js = text.str();
    const size_t from = js.find("const PRESETS = {");
    ASSERT_NE(from, std::string::npos);
    const std::string table = js.substr(from, js.find("\n};", from) - from);
    for (const std::string& road : HeadlessScript::BuiltInNames()) {
        const std::string account(HeadlessScript::AccountOf(road));
        const bool listed = table.find("\n    " + account + ": {") != std::string::npos ||
                            table.find("\n    '" + account + "': {") != std::string::npos;
        EXPECT_TRUE(listed) << road << " plays " << account;
    }
    EXPECT_EQ(HeadlessScript::AccountOf("no-such-road"), HeadlessScript::kDefaultAccount);
}

}  // namespace

}  // namespace headless_script_test
