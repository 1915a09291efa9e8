// Lobby steps that open a popup end when it closes; those that show nothing during a tutorial
// end at once.
#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "core/CFunc.h"
#include "net/SocketHooks.h"
#include "net/SocketRequests.h"
#include "screens/lobby/UILevelUp_PopUp.h"
#include "state/LobbyEvents.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace lobby_popup_steps_test {

namespace {

using T = CustomEventType;
using Scene = CustomEventActiveSceneType;

class PopupStepsTest : public LobbyTest {
protected:
    // A noting step after the given one: it plays only once the first has ended.
    void QueueWithFollower(std::shared_ptr<CustomEvent> step) {
        journal.clear();
        Queue(std::move(step));
        auto after = Step(T::GoToLobbyVBattle, "after");
        after->ActiveSceneType = Scene::Lobby;
        Queue(after);
        events->StartEvent(false, Scene::Lobby);
    }
};

TEST_F(PopupStepsTest, LevelUpOpensItsPopupAndEndsWhenItCloses) {
    auto step = std::make_shared<LevelUpEvent>(12);
    QueueWithFollower(step);
    UILevelUp_PopUp* popup = UILevelUp_PopUp::GetInst();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Level->text(), "12");
    EXPECT_FALSE(step->IsEnded());
    EXPECT_TRUE(journal.empty());
    Frame();
    std::vector<bool> backdrop;
    const auto sink = CFunc::LobbyUIBackgroundSink;
    CFunc::LobbyUIBackgroundSink = [&](bool on) { backdrop.push_back(on); };
    popup->RewardOk_OnClick();
    Frame();
    CFunc::LobbyUIBackgroundSink = sink;
    EXPECT_EQ(backdrop, std::vector<bool>{false});  // the lobby's backdrop goes with the popup
    EXPECT_TRUE(step->IsEnded());
    EXPECT_EQ(journal, (std::vector<std::string>{"after"}));
}

// A reward inserted before an open popup's step takes the queue's current slot; the popup still
// holds its step, and closing it ends the step so the lobby group goes on.
TEST_F(PopupStepsTest, APopupsStepEndsWhenItClosesAfterAnotherStepTookTheCurrentSlot) {
    std::weak_ptr<CustomEvent> weak;
    {
        auto step = std::make_shared<LevelUpEvent>(12);
        weak = step;
        QueueWithFollower(std::move(step));
    }
    UILevelUp_PopUp* popup = UILevelUp_PopUp::GetInst();
    ASSERT_TRUE(popup);
    auto reward = Step(T::None, "reward", /*endsAtOnce=*/false);
    Queue(reward);
    events->SetEventSortValueInsert(*reward, -1000);
    events->NextEvent(Scene::Lobby, false);
    ASSERT_EQ(events->CurrentEvent_(), reward);
    ASSERT_FALSE(weak.expired()) << "the open popup holds its step";
    Frame();
    popup->RewardOk_OnClick();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"reward", "after"}));
}

TEST_F(PopupStepsTest, LevelUpAndNoticeShowNothingDuringATutorialAndEndAtOnce) {
    UIFrameworkHooks::Get().isTutorial = [] { return true; };
    const std::shared_ptr<CustomEvent> steps[] = {std::make_shared<LevelUpEvent>(3),
                                                 std::make_shared<NoticeEvent>(std::vector<std::shared_ptr<qoDB::Notice>>{})};
    for (const auto& step : steps) {
        events->GoTitleRemoveEventAll();
        QueueWithFollower(step);
        EXPECT_TRUE(step->IsEnded());
        EXPECT_EQ(journal, (std::vector<std::string>{"after"}));
        EXPECT_FALSE(UILevelUp_PopUp::GetInst());
    }
}

TEST_F(PopupStepsTest, TheReviewPromptEndsWhenItsBoxCloses) {
    std::function<void()> yes, no;
    int boxes = 0;
    SocketHooks::Get().commonPopup = [&](bool, SocketHooks::Callback ok, SocketHooks::Callback cancel,
                                         EUtil::COMMONPOPUP_TYPE, const std::string&, EUtil::COMMONPOPUP_NOTI_TYPE) {
        ++boxes;
        yes = std::move(ok);
        no = std::move(cancel);
    };
    for (bool answerYes : {true, false}) {
        events->GoTitleRemoveEventAll();
        auto step = std::make_shared<OpenInAppReviewEvent>();
        QueueWithFollower(step);
        ASSERT_TRUE(yes && no);
        EXPECT_FALSE(step->IsEnded());
        (answerYes ? yes : no)();
        EXPECT_TRUE(step->IsEnded()) << answerYes;
        EXPECT_EQ(journal, (std::vector<std::string>{"after"}));
    }

    t->Userinfo->IsInAppReview = true;  // reviewed already: nothing to ask
    events->GoTitleRemoveEventAll();
    auto step = std::make_shared<OpenInAppReviewEvent>();
    QueueWithFollower(step);
    EXPECT_TRUE(step->IsEnded());
    EXPECT_EQ(boxes, 2);
}

}  // namespace

}  // namespace lobby_popup_steps_test
