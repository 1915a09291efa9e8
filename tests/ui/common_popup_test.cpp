/*
 * Opens the shared message boxes, ends them by click, tap, back key, code or waiting, and checks
 * which callbacks ran and whether the box is still there. The fixture hands a box callbacks that
 * append a word to one list, so a test reads both order and repeats from it. Waits are counted in
 * frames of 0.02 s, so 25 frames stand for half a second. The later tests turn to the sibling
 * boxes, whose rules differ in small ways.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UICommonPopup1.h"
#include "ui/framework/UILoadingPopup.h"

namespace common_popup_test {

namespace {

using CT = EUtil::COMMONPOPUP_TYPE;
using NT = EUtil::COMMONPOPUP_NOTI_TYPE;

class CommonPopupTest : public UIFrameworkTest {
protected:
    // A callback that runs twice leaves two entries, which is how the tests prove "once".
    std::vector<std::string> calls;
    // The callback copies the word but holds only the fixture's address, so it must not run after
    // the test object is gone.
    PopupCallback Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    void Open(CT type, std::string_view text = "Hello", NT noti = NT::NONE) {
        UICommonPopup::SetActive(true, Note("yes"), Note("no"), type, text, noti);
    }
    // Looked up afresh at each use, because an answer can destroy the box or put another in its
    // place. The helpers follow it without a null check, so a box must be open first.
    UICommonPopup* box() const { return UICommonPopup::GetInst(); }
    bool ClickBox(std::string_view path) { return Clicks(box()->gameObject(), path); }
    // A tap on the background, away from the window.
    static engine::GameObject* TapOutside() { return engine::ui::UIDriver::ClickAt({20.0f, 20.0f}); }
};

TEST_F(CommonPopupTest, TheTextIsColouredUnlessEmpty) {
    EXPECT_EQ(CommonPopupColorText("Hi"), "[2e2825]Hi[-]");
    EXPECT_EQ(CommonPopupColorText(""), "");
    Open(CT::NOTICE, "");
    EXPECT_EQ(box()->desc->text(), "");
    Open(CT::NOTICE, "Saved");
    EXPECT_EQ(box()->desc->text(), "[2e2825]Saved[-]");
}

// Relative luminance, 0 for black and 1 for white: the channels are scaled to 0..1, the display
// curve is undone, and the weights add up to 1. Pure green gives 0.7152, pure blue only 0.0722.
double Luminance(engine::render::Pixel p) {
    auto lin = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(p.r) + 0.7152 * lin(p.g) + 0.0722 * lin(p.b);
}

// What the player sees before a choice they cannot undo: the message reads on its window, the
// two answers are the same size, and the close is a small square in the window's corner.
TEST_F(CommonPopupTest, TheQuestionReadsAndItsButtonsMatch) {
    engine::render::Renderer::AddImageFolder(std::filesystem::path(TOV_CONTENT_DIR) / "BuiltIn");
    Open(CT::YESNO, "Spend 30 gems to summon 1 times?");
    Frame();
    engine::render::Renderer r;
    r.Draw(1280, 720);
    // These point into the renderer's frame list, so r must not draw again before the last check.
    const engine::render::DrawnItem *text = nullptr, *window = nullptr, *ok = nullptr, *no = nullptr,
                                    *close = nullptr, *okCaption = nullptr, *noCaption = nullptr;
    auto ends = [](const std::string& path, std::string_view tail) { return path.ends_with(tail); };
    // The loop has no early exit: where several items fit, the last one in the list is kept.
    for (const auto& d : r.frameList()) {
        using K = engine::render::DrawnItem::Kind;
        if (d.kind == K::Label && d.text == "Spend 30 gems to summon 1 times?") text = &d;
        if (d.kind == K::Sprite && ends(d.path, "/Window") && d.path.find("UICommonPopup") != std::string::npos)
            window = &d;
        if (d.kind == K::Sprite && ends(d.path, "twoConfirm/btn_Ok")) ok = &d;
        if (d.kind == K::Sprite && ends(d.path, "twoConfirm/btn_No")) no = &d;
        if (d.kind == K::Sprite && ends(d.path, "/btn_Close")) close = &d;
        if (d.kind == K::Label && ends(d.path, "twoConfirm/btn_Ok/Label")) okCaption = &d;
        if (d.kind == K::Label && ends(d.path, "twoConfirm/btn_No/Label")) noCaption = &d;
    }
    ASSERT_TRUE(text && window && ok && no && close && okCaption && noCaption);

    // The darkest pixel of the text against the window beside it.
    double ink = 1.0;
    // The area also holds background pixels; taking the minimum picks out the strokes of the
    // letters.
    for (int y = static_cast<int>(text->y); y < text->y + text->h; ++y)
        for (int x = static_cast<int>(text->x); x < text->x + text->w; ++x) ink = std::min(ink, Luminance(r.At(x, y)));
    // Sampled 30 pixels inside the window's left edge, which works as long as the text starts
    // further to the right.
    const double paper = Luminance(r.At(static_cast<int>(window->x + 30), static_cast<int>(text->y + text->h / 2)));
    // Contrast ratio, lighter over darker; the 0.05 keeps black from dividing by zero. Black on
    // white gives 1.05 / 0.05 = 21, and 4.5 is the usual lower limit for body text.
    EXPECT_GE((std::max(ink, paper) + 0.05) / (std::min(ink, paper) + 0.05), 4.5);

    EXPECT_EQ(ok->w, no->w);
    EXPECT_EQ(ok->h, no->h);
    EXPECT_NEAR(okCaption->h, noCaption->h, 0.5) << "\"OK\" is written as large as \"Cancel\"";

    EXPECT_EQ(close->w, close->h) << "a square";
    EXPECT_LE(close->w, 64.0);
    EXPECT_GE(close->x, window->x);
    EXPECT_LE(close->x + close->w, window->x + window->w);
    EXPECT_GE(close->y, window->y);
    EXPECT_LE(window->x + window->w - (close->x + close->w), 24.0) << "at the right edge";
    EXPECT_LE(close->y - window->y, 24.0) << "at the top";
    engine::render::Renderer::ClearImageFolders();
}

// The kinds follow each other without a close in between, so a button group left over from the
// kind before would fail: YESNO must hide the single button that YES showed.
TEST_F(CommonPopupTest, EachKindShowsItsButtons) {
    struct Case {
        CT type;
        bool one;
        bool two;
    };
    for (const Case& c :
         {Case{CT::NONE, true, false}, Case{CT::YES, true, false}, Case{CT::YESNO, false, true},
          Case{CT::NOTICE, true, false}, Case{CT::QUIT, false, false}, Case{CT::NOTI, false, false},
          Case{CT::NOTICE_NOBACK, true, false}}) {
        Open(c.type);
        EXPECT_EQ(box()->oneConfirm->activeSelf(), c.one) << static_cast<int>(c.type);
        EXPECT_EQ(box()->twoConfirm->activeSelf(), c.two) << static_cast<int>(c.type);
    }
}

// The second call arrives while the question is still open. It keeps the instance but drops the
// old "yes", so the click leaves only "yes2".
TEST_F(CommonPopupTest, ARefillReplacesTextKindsAndCallbacks) {
    Open(CT::YESNO, "First");
    UICommonPopup* first = box();
    UICommonPopup::SetActive(true, Note("yes2"), nullptr, CT::NOTICE, "Second", NT::CUTSCENE_SKIP);
    EXPECT_EQ(box(), first);
    EXPECT_EQ(box()->desc->text(), "[2e2825]Second[-]");
    EXPECT_EQ(box()->NotiType(), NT::CUTSCENE_SKIP);
    ASSERT_TRUE(ClickBox("oneConfirm/btn_Ok"));
    EXPECT_EQ(calls, (std::vector<std::string>{"yes2"}));
    EXPECT_FALSE(UICommonPopup::GetActive());
}

// Three ways lead to "no": the cancel button, OnClick_Exit and OnBtnNo. The list is not cleared
// between rounds, so a fourth entry would mean a callback that ran twice.
TEST_F(CommonPopupTest, ButtonsAnswerAndClose) {
    Open(CT::YESNO);
    ASSERT_TRUE(ClickBox("twoConfirm/btn_No"));
    EXPECT_EQ(calls, (std::vector<std::string>{"no"}));
    EXPECT_FALSE(UICommonPopup::GetActive());
    Frame();
    Open(CT::YESNO);
    box()->OnClick_Exit();
    Frame();
    Open(CT::YESNO);
    box()->OnBtnNo();
    EXPECT_EQ(calls, (std::vector<std::string>{"no", "no", "no"}));
}

// The frames add up: 25 + 49 = 74 frames are 1.48 s, still open, and 2 more make 1.52 s, just past
// the limit. Running out of time counts as "yes", not as "no".
TEST_F(CommonPopupTest, ASelfClosingNoteClosesAfterOneAndAHalfSecondsAndIgnoresEarlyTaps) {
    Open(CT::NOTI);
    RunFrames(25);  // 0.5 s
    // A hit object shows that the tap landed, so the box stays open because it refused the tap.
    ASSERT_NE(TapOutside(), nullptr);
    EXPECT_TRUE(UICommonPopup::GetActive());
    RunFrames(49);  // 1.48 s
    EXPECT_TRUE(UICommonPopup::GetActive());
    EXPECT_TRUE(calls.empty());
    RunFrames(2);
    EXPECT_FALSE(UICommonPopup::GetActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"yes"}));
}

// The 50 frames after the tap bring the total to 2.1 s, past the 1.5 s of the note's own close; a
// timer still running would add a second "yes".
TEST_F(CommonPopupTest, ATapAfterOneSecondClosesTheNoteOnce) {
    Open(CT::NOTI);
    RunFrames(55);  // 1.1 s
    engine::GameObject* hit = TapOutside();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "BG");
    EXPECT_FALSE(UICommonPopup::GetActive());
    RunFrames(50);
    EXPECT_EQ(calls, (std::vector<std::string>{"yes"}));
}

// The refill comes at 0.5 s and the check at 2.5 s, so the close pending from the first opening
// must have been dropped.
TEST_F(CommonPopupTest, ANoteRefilledAsAnotherKindStaysOpen) {
    Open(CT::NOTI);
    RunFrames(25);
    UICommonPopup::SetActive(true, nullptr, nullptr, CT::NOTICE, "Now a notice", NT::NONE);
    RunFrames(100);
    EXPECT_TRUE(UICommonPopup::GetActive());
}

TEST_F(CommonPopupTest, AQuitBoxStaysUntilClosed) {
    Open(CT::QUIT);
    RunFrames(200);
    EXPECT_TRUE(UICommonPopup::GetActive());
    UICommonPopup::SetActive(false, nullptr, nullptr, CT::NONE, "", NT::NONE);
    EXPECT_FALSE(UICommonPopup::GetActive());
    EXPECT_TRUE(calls.empty());  // outside the title scene closing runs nothing
}

TEST_F(CommonPopupTest, OpeningABoxClosesTheSpinner) {
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    RunFrames(100);  // long enough that the close is not held back
    Open(CT::NOTICE);
    EXPECT_FALSE(UILoadingPopup::GetActive());
}

TEST_F(CommonPopupTest, InTheTitleSceneAnUnansweredCloseRunsTheCancelOnce) {
    LoadScene("Title", EUtil::SceneType::Title);
    struct Case {
        const char* name;
        // The box is looked up when the close runs, so the table can be built before any box is
        // open.
        std::function<void()> close;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"confirm", [this] { ClickBox("twoConfirm/btn_Ok"); }, {"yes"}},
        {"cancel", [this] { ClickBox("twoConfirm/btn_No"); }, {"no"}},
        {"exit", [this] { box()->OnClick_Exit(); }, {"no"}},
        {"by code",
         [] { UICommonPopup::SetActive(false, nullptr, nullptr, CT::NONE, "", NT::NONE); },
         {"no"}},
        {"back key", [this] { PressBack(); }, {"no"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        Open(CT::YESNO);
        c.close();
        // Two frames give a late second callback time to show up in the list.
        RunFrames(2);
        EXPECT_EQ(calls, c.expected) << c.name;
        EXPECT_FALSE(UICommonPopup::IsInst()) << c.name;
    }
    calls.clear();
    // The exception to the "by code" case above: with this notice kind the same close runs no
    // cancel.
    Open(CT::YESNO, "Reconnect?", NT::RECONNECT_PVP);
    UICommonPopup::SetActive(false, nullptr, nullptr, CT::NONE, "", NT::NONE);
    Frame();
    EXPECT_TRUE(calls.empty());
}

// Both boxes are YESNO and both are dismissed; only the notice kind ABORT raises the count, and
// CUTSCENE_SKIP leaves it at 1.
TEST_F(CommonPopupTest, AnAbortBoxRestoresTheVolumesWhenDestroyed) {
    int resets = 0;
    UIFrameworkHooks::Get().volumeReset = [&resets] { ++resets; };
    Open(CT::YESNO, "Give up?", NT::ABORT);
    PressBack();
    EXPECT_EQ(resets, 1);
    Open(CT::YESNO, "Skip?", NT::CUTSCENE_SKIP);
    box()->OnBtnNo();
    Frame();
    EXPECT_EQ(resets, 1);
}

// A callback may change the very box that is running it. In the first half the old box goes on
// closing after its callback, and that must not take the new box with it.
TEST_F(CommonPopupTest, ACallbackMayOpenTheNextBoxOrDestroyItsOwn) {
    UICommonPopup::SetActive(
        true, [] { UICommonPopup::SetActive(true, nullptr, nullptr, CT::NOTICE, "Done", NT::NONE); }, nullptr,
        CT::YESNO, "Sure?", NT::NONE);
    // Kept only to compare addresses; it must not be followed after the click.
    UICommonPopup* asking = box();
    ASSERT_TRUE(ClickBox("twoConfirm/btn_Ok"));
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_NE(box(), asking);
    EXPECT_EQ(box()->desc->text(), "[2e2825]Done[-]");
    Frame();
    EXPECT_TRUE(UICommonPopup::GetActive());

    UICommonPopup::SetActive(false, nullptr, nullptr, CT::NONE, "", NT::NONE);
    Frame();
    UICommonPopup::SetActive(
        true, nullptr,
        [] {
            if (UICommonPopup* b = UICommonPopup::GetInst())
                engine::Object::DestroyImmediate(b->gameObject());
        },
        CT::YESNO, "Sure?", NT::NONE);
    box()->OnClick_Exit();  // its callback destroys the box before the exit closes it
    EXPECT_FALSE(UICommonPopup::IsInst());
    Frame();
}

// Unlike UICommonPopup, where OnClick_Exit answers "no", the exit here runs neither callback.
TEST_F(CommonPopupTest, TheLowCopyExitsWithoutItsCancel) {
    UICommonPopup_Low::SetActive(true, Note("yes"), Note("no"), CT::YESNO, "Low", NT::NONE);
    ASSERT_TRUE(UICommonPopup_Low::GetActive());
    UICommonPopup_Low::GetInst()->OnClick_Exit();
    EXPECT_FALSE(UICommonPopup_Low::GetActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommonPopupTest, TheTitledBoxUsesTheDefaultCaptionsAndItsOwnButtonNames) {
    UICommon5Popup::SetActive(true, "Title", "Text", Note("yes"), Note("no"), "", "");
    UICommon5Popup* b = UICommon5Popup::GetInst();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->label_Title->text(), "Title");
    EXPECT_EQ(b->label_Yes->text(), qoLocalization::Get("Txt_Ok"));
    EXPECT_EQ(b->label_No->text(), qoLocalization::Get("Txt_Cancel"));
    // The button is spelled btn_OK in this box and btn_Ok in the others, and the path has to
    // match.
    ASSERT_TRUE(Clicks(b->gameObject(), "btn_OK"));
    EXPECT_EQ(calls, (std::vector<std::string>{"yes"}));
}

// The callbacks are passed in the order yes, no, ok. Here btn_Ok runs the third one, while in
// UICommonPopup a button of that name runs "yes".
TEST_F(CommonPopupTest, TheThreeButtonBoxRoutesEachButton) {
    UICommon3Popup::SetActive(true, Note("yes"), Note("no"), Note("ok"), "Pick", "A", "", "C");
    UICommon3Popup* b = UICommon3Popup::GetInst();
    EXPECT_EQ(b->label_Yes->text(), "A");
    EXPECT_EQ(b->label_No->text(), "No");  // the template's caption stays
    ASSERT_TRUE(Clicks(b->gameObject(), "btn_Ok"));
    EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
}

TEST_F(CommonPopupTest, TheSameDayBoxStoresTheDateOnlyWithAKeyAndTheCheck) {
    UICommon4Popup::SetActive(true, Note("yes"), nullptr, "Again?", "");
    UICommon4Popup::GetInst()->toggleCheck->Set(true);
    UICommon4Popup::GetInst()->OnClick_Yes();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"yes"}));
    EXPECT_FALSE(CFunc::TodayLocalSaveCheck(""));

    // The unchecked confirm comes first on purpose: once a date is stored under the key, the
    // negative check could no longer pass.
    UICommon4Popup::SetActive(true, nullptr, nullptr, "Again?", "SummonGemAsk");
    UICommon4Popup::GetInst()->OnClick_Yes();  // check box off
    Frame();
    EXPECT_FALSE(CFunc::TodayLocalSaveCheck("SummonGemAsk"));
    UICommon4Popup::SetActive(true, nullptr, nullptr, "Again?", "SummonGemAsk");
    UICommon4Popup::GetInst()->toggleCheck->Set(true);
    UICommon4Popup::GetInst()->OnClick_Yes();
    EXPECT_TRUE(CFunc::TodayLocalSaveCheck("SummonGemAsk"));
}

// Changing popupType after the opening does not stop the timed close; 80 frames are 1.6 s, past
// the 1.5 s.
TEST_F(CommonPopupTest, TheStartLoadingBoxClosesItsNoteWhateverItsKind) {
    UICommonPopup1::SetActive(true, Note("yes"), nullptr, CT::NOTI,
                              UICommonPopup1::COMMONPOPUP1_LOCALIZE_TYPE::CONFIRM_QUIT_GAME, NT::NONE);
    UICommonPopup1* b = UICommonPopup1::GetInst();
    b->popupType = CT::NOTICE;
    RunFrames(80);
    EXPECT_FALSE(UICommonPopup1::IsInst());
    EXPECT_EQ(calls, (std::vector<std::string>{"yes"}));
    // For this kind UICommonPopup shows its single button, but this box hides it.
    UICommonPopup1::SetActive(true, nullptr, nullptr, CT::NOTICE_NOBACK,
                              static_cast<UICommonPopup1::COMMONPOPUP1_LOCALIZE_TYPE>(0), NT::NONE);
    EXPECT_FALSE(UICommonPopup1::GetInst()->oneConfirm->activeSelf());
    EXPECT_EQ(UICommonPopup1::GetInst()->desc->text(), "");
}

}  // namespace

}  // namespace common_popup_test
