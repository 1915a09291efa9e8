/*
 * Opens, hides and closes small test screens and checks that their slot, hooks, open-list entry
 * and back-key receiver stay in step, then works the popup manager's queue of entries. Screens are
 * built by Inst() or SetActive(true) from a template registered under the "folder/name" of their
 * Attribute, so registration has to come first. Closing happens in two steps: the screen is
 * inactive at once, but its destruction waits for the end of the frame, which the tests reach with
 * Frame(). Hook journals and counters are static and outlive a test, so they are reset before use.
 * The last test combines a screen's start with the timing of a requested picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "UITestSupport.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_LinkFlags.h"
#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "engine/GameObject.h"
#include "engine/render/Screenshots.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UICommonPopup.h"

namespace popup_base_test {

namespace {

// A screen of the start-up road: it lives before the lobby, outside the popup manager.
class StartUpTestScreen : public UIPopupBase<StartUpTestScreen> {
public:
    // The two parts join to the template key "test/StartUpTestScreen", which the test must
    // register before the first Inst().
    static constexpr UIPopupAttribute Attribute{"test", "StartUpTestScreen"};
    static constexpr bool kStartUpScreen = true;
    static inline int disables = 0;
    static inline bool slotHeldWhenDisabled = false;
    void OnDisableAfter() override {
        ++disables;
        // Asks for the instance from inside the hook, because a caller reached from here must
        // already see the slot as empty. A check made after SetActive(false) returns could not
        // tell whether the slot was emptied before or after the hook.
        slotHeldWhenDisabled = GetInst() != nullptr;
    }
};

using S1 = TestScreen<1>;
using S2 = TestScreen<2>;
using S3 = TestScreen<3>;

// Gives each test three kinds of screen: S1 is plain, S2 is full-screen, and S3 is registered
// without the base, so it gets neither a place in the open list nor a receiver.
class PopupBaseTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The journals are static per screen type, so lines left by an earlier test would break
        // the exact comparisons below.
        S1::journal.clear();
        S2::journal.clear();
        S3::journal.clear();
        S1::Register(5);
        S2::Register(5, /*fullScreen=*/true);
        S3::Register(-1, false, /*addBase=*/false);
    }

    // Compares addresses only, so it can tell a closing screen from a fresh one of the same kind.
    bool InOpenList(UIPopupBase_* s) const {
        for (const auto& r : popupManager->activePopupList)
            if (r.get() == s) return true;
        return false;
    }
    bool Registered(EscapeReceiver* r) {
        for (const auto& e : receivers())
            if (e.get() == r) return true;
        return false;
    }
};

TEST_F(PopupBaseTest, OpeningBuildsTheScreenUnderUIChildAndRegistersIt) {
    S1* s = S1::Inst();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name(), "TestScreen1");
    EXPECT_EQ(s->transform()->parent(), uiChild()->transform());
    EXPECT_TRUE(s->transform()->localPosition() == engine::Vector3::zero());
    EXPECT_TRUE(InOpenList(s));
    ASSERT_TRUE(s->m_rev);
    EXPECT_TRUE(Registered(s->m_rev.get()));
    // Only the enable hook has run at this point. Start waits for the next frame, which is why the
    // second check below comes after Frame().
    EXPECT_EQ(S1::journal, (std::vector<std::string>{"TestScreen1.enable"}));

    // Opening again hands out the same screen and runs no hook.
    S1::SetActive(true);
    EXPECT_EQ(S1::Inst(), s);
    Frame();
    EXPECT_EQ(S1::journal, (std::vector<std::string>{"TestScreen1.enable", "TestScreen1.start"}));
}

TEST_F(PopupBaseTest, ClosingDeactivatesAtOnceAndDestroysAtTheEndOfTheFrame) {
    S1* s = S1::Inst();
    // A second reference to the receiver, held outside the screen. It does not keep the receiver
    // alive: once the screen is destroyed it tests false, as the last check shows.
    engine::Ref<EscapeReceiver> rev = s->m_rev;
    Frame();
    S1::SetActive(false);
    EXPECT_FALSE(S1::GetActive());
    // Between SetActive(false) and the end of the frame the instance still exists while
    // GetActive() is already false, so the two calls answer different questions.
    EXPECT_TRUE(S1::IsInst());
    EXPECT_EQ(S1::journal.back(), "TestScreen1.disable");
    Frame();
    EXPECT_FALSE(S1::IsInst());
    EXPECT_EQ(S1::GetInst(), nullptr);
    EXPECT_FALSE(S1::GetActive());
    EXPECT_EQ(S1::journal.back(), "TestScreen1.destroy");
    EXPECT_TRUE(popupManager->activePopupList.empty());
    EXPECT_TRUE(receivers().empty());
    EXPECT_FALSE(rev);
}

TEST_F(PopupBaseTest, AMissingTemplateLogsAnErrorAndGivesNoScreen) {
    using Missing = TestScreen<9>;  // never registered
    EXPECT_EQ(Missing::Inst(), nullptr);
    Missing::SetActive(true);
    EXPECT_FALSE(Missing::IsInst());
    EXPECT_TRUE(Logged(engine::LogType::Error, "test/TestScreen9"));
    // A failed build must not leave an empty object behind under the UI child.
    EXPECT_EQ(uiChild()->transform()->childCount(), 0);
}

TEST_F(PopupBaseTest, OpeningTheSameKindWhileItClosesBuildsAFreshScreen) {
    S1* first = S1::Inst();
    S1::SetActive(false);
    S1* second = S1::Inst();  // e.g. a button callback opening the next box of its kind
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(S1::GetActive());
    Frame();  // the first one's destruction must not empty the slot of the second
    EXPECT_EQ(S1::GetInst(), second);
    EXPECT_TRUE(InOpenList(second));
    // One entry and one receiver, although two screens of this kind were opened: the first one's
    // registrations are gone and the second one's survive.
    EXPECT_EQ(popupManager->activePopupList.size(), 1u);
    EXPECT_EQ(receivers().size(), 1u);
}

TEST_F(PopupBaseTest, HideAndReShowRunNoHookAndKeepRegistrations) {
    S1* s = S1::Inst();
    S2* full = S2::Inst();
    Frame();
    // Drops the enable and start lines of the opening, so an empty journal at the end proves that
    // neither hiding nor showing again ran a hook.
    S1::journal.clear();
    S2::journal.clear();
    popupManager->HideAllPopup();
    EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_TRUE(s->isHide);
    S1::SetActive(true);  // a hidden screen stays hidden
    EXPECT_FALSE(s->gameObject()->activeSelf());
    S3* later = S3::Inst();  // opened after the hide: not hidden (and not in the list)
    popupManager->HideAllPopupReShow();
    EXPECT_TRUE(s->gameObject()->activeSelf());
    EXPECT_TRUE(full->gameObject()->activeSelf());
    EXPECT_FALSE(s->isHide);
    EXPECT_TRUE(later->gameObject()->activeSelf());
    EXPECT_TRUE(S1::journal.empty());
    EXPECT_TRUE(S2::journal.empty());
    // S1 and S2 keep their entries through the hide. S3 is open as well but counts in neither
    // number.
    EXPECT_EQ(popupManager->activePopupList.size(), 2u);
    EXPECT_EQ(receivers().size(), 2u);
}

TEST_F(PopupBaseTest, AScreenOpenedAfterHideAllIsShownAgainByReShow) {
    S2::Inst();
    popupManager->HideAllPopup();
    S1* later = S1::Inst();
    EXPECT_TRUE(later->gameObject()->activeSelf());
    popupManager->HideAllPopupReShow();
    // The screen was never hidden, so showing the others again must leave it active rather than
    // toggle it.
    EXPECT_TRUE(later->gameObject()->activeSelf());
    EXPECT_TRUE(S2::GetInst()->gameObject()->activeSelf());
}

TEST_F(PopupBaseTest, AScreenOutsideTheOpenListIsUntouchedByBulkOperations) {
    S3* s = S3::Inst();
    EXPECT_FALSE(InOpenList(s));
    popupManager->HideAllPopup();
    EXPECT_TRUE(s->gameObject()->activeSelf());
    // Works through the open list, so S3 survives even after the frame in which listed screens
    // would be destroyed.
    popupManager->DestroyAllPopup();
    Frame();
    EXPECT_TRUE(S3::IsInst());
    EXPECT_FALSE(s->m_rev);  // and without a receiver the back key never closes it
}

TEST_F(PopupBaseTest, TheLobbySceneShowsAgainWhenTheLastFullScreenScreenCloses) {
    // Stands in for the lobby's 3D scene: SetLobbyBattlePause(true) deactivates this object, and
    // its active state is what the test watches.
    engine::GameObject* map = engine::GameObject::Create("Battle_3D");
    S2* full = S2::Inst();
    SceneUI::SetLobbyBattlePause(true);  // a full-screen screen hides the lobby's 3D scene
    EXPECT_FALSE(map->activeSelf());
    S1::Inst();
    S1::SetActive(false);  // a plain screen closing leaves it hidden
    Frame();
    EXPECT_FALSE(map->activeSelf());
    EXPECT_TRUE(CFunc::Link.IsLobbyBattlePause);
    // Sets the flag on the live instance, since closing a full-screen screen is what brings the
    // scene back. S1 closed without it above and left the pause on.
    full->IsFullScreenPopup = true;
    S2::SetActive(false);
    Frame();
    EXPECT_TRUE(map->activeSelf());
    EXPECT_FALSE(CFunc::Link.IsLobbyBattlePause);
}

TEST_F(PopupBaseTest, WithoutAPopupManagerScreensOpenAndCloseUnregistered) {
    // Destroys at once instead of at the end of the frame, so that Live() is already null when the
    // first screen opens.
    engine::Object::DestroyImmediate(managers);
    ASSERT_EQ(PopupManager::Live(), nullptr);
    // Set by hand so that a close which wrongly resumed the lobby would show up as a change to
    // false.
    CFunc::Link.IsLobbyBattlePause = true;
    S1* s = S1::Inst();
    ASSERT_NE(s, nullptr);
    S1::SetActive(false);
    Frame();
    EXPECT_FALSE(S1::IsInst());
    EXPECT_TRUE(CFunc::Link.IsLobbyBattlePause);  // the lobby is not touched
}

TEST_F(PopupBaseTest, AStartUpScreenStaysOutOfTheOpenListAndTheBackKey) {
    engine::Templates::Register("test/StartUpTestScreen", [](engine::GameObject& root) {
        root.AddComponent<StartUpTestScreen>();
        // The template does carry a receiver. That m_rev stays empty below is therefore due to the
        // start-up flag and not to a missing component.
        root.AddComponent<EscapeReceiver>()->nDepth = 5;
    });
    StartUpTestScreen::disables = 0;
    CFunc::Link.IsLobbyBattlePause = true;
    StartUpTestScreen* s = StartUpTestScreen::Inst();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsStartUpScreen);
    // An ordinary screen opened beside it shows that the flag differs per kind and is not set for
    // both.
    EXPECT_FALSE(S1::Inst()->IsStartUpScreen);
    EXPECT_EQ(s->transform()->parent(), uiChild()->transform());
    EXPECT_FALSE(InOpenList(s));
    EXPECT_FALSE(s->m_rev);
    EXPECT_EQ(StartUpTestScreen::Inst(), s);

    // Closed: gone for callers at once (also inside its own disable hook), the lobby untouched.
    StartUpTestScreen::SetActive(false);
    EXPECT_EQ(StartUpTestScreen::GetInst(), nullptr);
    EXPECT_EQ(StartUpTestScreen::disables, 1);
    EXPECT_FALSE(StartUpTestScreen::slotHeldWhenDisabled);
    // The slot was emptied at the close, so a second screen can be built in the same frame while
    // the first still awaits destruction.
    StartUpTestScreen* again = StartUpTestScreen::Inst();
    EXPECT_NE(again, nullptr);
    EXPECT_NE(again, s);
    StartUpTestScreen::SetActive(false);
    Frame();
    EXPECT_FALSE(StartUpTestScreen::IsInst());
    EXPECT_TRUE(CFunc::Link.IsLobbyBattlePause);
}

TEST_F(PopupBaseTest, DestroyAllEmptiesTheListAtOnce) {
    S1::Inst();
    S2::Inst();
    popupManager->DestroyAllPopup();
    // The list is emptied before the screens are gone, so code that walks it in this frame meets
    // no dying screen.
    EXPECT_TRUE(popupManager->activePopupList.empty());
    EXPECT_TRUE(S1::IsInst());  // destruction is still pending
    Frame();
    EXPECT_FALSE(S1::IsInst());
    EXPECT_FALSE(S2::IsInst());
}

TEST_F(PopupBaseTest, BeforeContentsReopensThroughTheLobbyUnlessNone) {
    std::vector<EUtil::UserContents> asked;
    UIFrameworkHooks::Get().beforeUIContentGo = [&asked](EUtil::UserContents c) { asked.push_back(c); };
    S1* s = S1::Inst();
    s->RegisterBeforeUIContentsGo();
    // A new screen has no earlier contents to return to, so the request is dropped without calling
    // the hook.
    EXPECT_TRUE(asked.empty());
    // The value only has to differ from NoContents; the test counts the calls and does not check
    // which contents were asked for.
    s->SetBeforeContents(static_cast<EUtil::UserContents>(3));
    s->RegisterBeforeUIContentsGo();
    ASSERT_EQ(asked.size(), 1u);
    popupManager->AllPopupDeleteBeforeContents();
    EXPECT_EQ(s->beforeContents, EUtil::UserContents::NoContents);
}

// ---- The popup manager's lobby-entry queue -----------------------------------------------------------

class PopupQueueTest : public UIFrameworkTest {};

TEST_F(PopupQueueTest, FullScreenCheckOfAnEmptyListIsFalse) {
    EXPECT_FALSE(popupManager->IsCheckFullScreenPopup());
}

TEST_F(PopupQueueTest, EntriesAreFoundMarkedAndReopened) {
    using PT = EUtil::PopupType;
    popupManager->AddInfo(PT::Replay, 7);
    auto info = popupManager->IsContain(PT::Replay);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->value, 7);
    EXPECT_EQ(popupManager->IsContain(PT::Lose), nullptr);
    popupManager->SetIsBeforeOpen(PT::Replay, true);
    // The single entry is marked as opened before, so nothing is left to open. Marked entries stay
    // in the list but do not count here.
    EXPECT_FALSE(popupManager->IsToOpenPopup());
    popupManager->SetPopupInfo(PT::Replay);  // clears the mark instead of adding
    EXPECT_TRUE(popupManager->IsToOpenPopup());
    EXPECT_EQ(popupManager->PopupInfos->size(), 1u);
    // No Lose entry exists yet, so this time the call adds one and the size goes from 1 to 2.
    popupManager->SetPopupInfo(PT::Lose);
    EXPECT_EQ(popupManager->PopupInfos->size(), 2u);
    popupManager->ClearInfos();
    EXPECT_TRUE(popupManager->PopupInfos->empty());
    // ClearInfos leaves an empty list that can be filled again, while Delete drops the list
    // itself. PopupInfos is then null and must be tested before it is dereferenced.
    popupManager->Delete();
    EXPECT_FALSE(popupManager->PopupInfos);
    popupManager->AddInfo(PT::Replay, 1);  // after Delete: refused, nothing breaks
    popupManager->PopupOpen(false);
    EXPECT_EQ(popupManager->IsContain(PT::Replay), nullptr);
}

TEST_F(PopupQueueTest, ATutorialLeavesTheQueueUntouched) {
    // With a tutorial running, PopupOpen returns with the entry still queued, so it can be worked
    // later.
    UIFrameworkHooks::Get().isActTutorial = [] { return true; };
    popupManager->AddInfo(EUtil::PopupType::Replay, 0);
    popupManager->PopupOpen(false);
    EXPECT_EQ(popupManager->PopupInfos->size(), 1u);
}

TEST_F(PopupQueueTest, TwoLoseEntriesActOnceAndTheFormationGetsItsTab) {
    std::vector<int32_t> tabs;
    PopupManager::neighbours().formation = [&tabs](int32_t tab) { tabs.push_back(tab); };
    CFunc::HandOver.LosePopupType = EUtil::LosePopupType::Emblem;
    popupManager->AddInfo(EUtil::PopupType::Lose, 0);
    popupManager->AddInfo(EUtil::PopupType::Lose, 0);
    popupManager->PopupOpen(false);
    // Both entries are consumed but the formation is called once, with the tab that matches the
    // Emblem value in HandOver.
    EXPECT_EQ(tabs, (std::vector<int32_t>{PopupManager::kTapEMBLEM}));
    EXPECT_TRUE(popupManager->PopupInfos->empty());
}

TEST_F(PopupQueueTest, StoppingTypesEndTheWorkAndOtherTypesPassThrough) {
    using PT = EUtil::PopupType;
    int replays = 0;
    int formations = 0;
    PopupManager::neighbours().replay = [&replays] { ++replays; };
    PopupManager::neighbours().goToFormation = [&formations] { ++formations; };
    // IAPRestore and LevelUp are consumed without ending the work, Replay calls its neighbour and
    // goes on, and GoToFormation ends it. Four of the five entries are gone and the last Replay
    // remains.
    for (PT t : {PT::IAPRestore, PT::LevelUp, PT::Replay, PT::GoToFormation, PT::Replay})
        popupManager->AddInfo(t, 0);
    popupManager->PopupOpen(false);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(formations, 1);
    ASSERT_EQ(popupManager->PopupInfos->size(), 1u);  // the second Replay waits behind the stop

    popupManager->ClearInfos();
    for (PT t : {PT::IAPRestore, PT::LevelUp, PT::StoryMain}) popupManager->AddInfo(t, 0);
    popupManager->PopupOpen(false);
    EXPECT_TRUE(popupManager->PopupInfos->empty());
    EXPECT_EQ(replays, 1);
}

TEST_F(PopupQueueTest, ASubStoryReplayAsksAndItsConfirmWorksTheQueueOn) {
    int replays = 0;
    PopupManager::neighbours().replay = [&replays] { ++replays; };
    popupManager->AddInfo(EUtil::PopupType::SubStoryRePlay, 0);
    popupManager->AddInfo(EUtil::PopupType::Event, 0);
    popupManager->PopupOpen(false);
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_EQ(UICommonPopup::GetInst()->popupType, EUtil::COMMONPOPUP_TYPE::NOTICE);
    EXPECT_TRUE(popupManager->PopupInfos->empty());  // the Event entry stopped the work
    // Queued only after the box is open, so the one replay counted below can come only from the
    // confirm click.
    popupManager->AddInfo(EUtil::PopupType::Replay, 0);
    ASSERT_TRUE(Clicks(UICommonPopup::GetInst()->gameObject(), "oneConfirm/btn_Ok"));
    EXPECT_EQ(replays, 1);
}


// A full-screen screen that, like the game's, marks itself so only when it starts.
class CoveringTestScreen : public UIPopupBase<CoveringTestScreen> {
public:
    static constexpr UIPopupAttribute Attribute{"test", "CoveringTestScreen"};
    // Start runs later than Inst(), so for a short time the open screen does not yet count as
    // covering the lobby.
    void OnStartAfter() override { IsFullScreenPopup = true; }
};

// The screen opens in an update (a server's answer) in the frame the picture asked for at the
// spinner's opening falls due. The picture waits for the screen's start: taken before it, the
// lobby's label showed through under the screen's (a layout overlap).
TEST_F(PopupBaseTest, AFullScreenScreenOpenedAsAPictureFallsDueIsPicturedCoveringTheLobby) {
    engine::Templates::Register("test/CoveringTestScreen", [](engine::GameObject& root) {
        root.AddComponent<CoveringTestScreen>();
        // Depth 10 against the lobby panel's 0 puts this screen in front. Each panel has one
        // label, so both texts would appear in a picture taken too early.
        engine::ui::UIPanel* panel = engine::ui::Build::Panel(&root, "Panel", 10);
        engine::ui::Build::Label(panel, "Label", "Workshop", 24);
    });
    engine::GameObject* lobby = engine::GameObject::Create("Lobby");
    SceneUI::UIChildAttach(lobby);
    engine::ui::Build::Label(engine::ui::Build::Panel(lobby, "Panel", 0), "Label", "Friend", 24);
    const int32_t uiLayer = rootObject->layer();
    engine::ui::UITools::SetLayer(lobby, uiLayer);
    Frame();
    const std::filesystem::path shots = dataFolder() / "shots";
    ASSERT_TRUE(engine::render::Screenshots::Start(shots));
    engine::render::Screenshots::Request("spinner");
    // One frame short of the settling time, so the picture is still pending and falls due in the
    // very next frame.
    RunFrames(engine::render::Screenshots::kSettleFrames - 1);
    const int64_t answer = engine::Runtime::AddFrameCallback(engine::FrameStage::Update, [uiLayer] {
        // The callback runs in every update, so without this check it would go on to handle the
        // screen again in the second frame.
        if (CoveringTestScreen::GetInst()) return;
        engine::ui::UITools::SetLayer(CoveringTestScreen::Inst()->gameObject(), uiLayer);
    });
    // The first frame opens the screen just as the picture falls due; the second gives it time to
    // start and the waiting picture time to be taken.
    RunFrames(2);
    // Removed before the screen is closed below, since the callback would otherwise find the slot
    // empty and open another one.
    engine::Runtime::RemoveFrameCallback(answer);
    ASSERT_NE(CoveringTestScreen::GetInst(), nullptr);
    ASSERT_EQ(engine::render::Screenshots::written().size(), 1u);
    engine::render::Screenshots::Stop();
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    // The report text is passed to the failure message, so a failing run shows which overlaps were
    // found.
    EXPECT_NE(report.str().find("total: 0 findings"), std::string::npos) << report.str();
    CoveringTestScreen::SetActive(false);
    Frame();
}

}  // namespace

}  // namespace popup_base_test
