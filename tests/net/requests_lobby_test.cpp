// The account, mail, notice/offer and lobby-contents requests: payloads as sent, replies applied
// to the player state and the lobby steps, and replies that do not read.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/LocalSettingKeys.h"
#include "flow/StageManager.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "engine/device/PlayerPrefs.h"
#include "net/PlayerNetTest.h"
#include "net/SocketRequests.h"
#include "net/WebApiManager.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/MailNoticeRecords.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "state/ShopRecords.h"
#include "state/StateLinks.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "core/CFunc_LoginState.h"

namespace requests_lobby_test {

namespace {

// 2^53 is 9007199254740992, so this id is 2^53 + 1, which a double cannot hold. If it passed
// through a double anywhere it would end in 992, and the payload comparisons below would fail.
constexpr int64_t kLobbyUser = 9007199254740993;  // above 2^53: must travel exactly

// Each test follows one pattern: a Send call leaves its request in savedEmits, where LastEmit
// reads it, then Recv hands in a reply and the test looks at the player state, the queued steps
// and the texts that the hooks push into calls.
class RequestsTest : public PlayerNetTest {
protected:
    // If the preferences file does not open, ASSERT_TRUE leaves SetUp at once and gtest skips the
    // test body. TearDown still runs, so it must cope with a set-up that stopped half way.
    void SetUp() override {
        PlayerNetTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        // The signed-in id shows up in the payloads ("userId") and in the names of the review
        // keys, so it has to be set before a test sends or stores anything.
        SignIn(kLobbyUser);
        events = managers->AddComponent<EventManager>();
        // The lambda reads the events member each time it is called and captures this fixture,
        // which is why TearDown has to take it out again.
        qoDB::StateLinks::hooks().eventManager = [this] { return events; };

        // These hooks write one text per call, as name and value joined by a colon, so a test can
        // check both that a step happened and with which value, for example "wait:400".
        auto& h = SocketRequestHooks::Get();
        h.tutorialWaitAction = [this](int32_t a) { calls.push_back("wait:" + std::to_string(a)); };
        h.tutorialNextSequence = [this](int32_t a) { calls.push_back("next:" + std::to_string(a)); };
        h.toast = [this](const std::string& s) { calls.push_back("toast:" + s); };
        // The review tests count on these stages. With the third value cut to 30, clearing stage
        // 30 prompts; compared as 30.9 it would not. Other keys give -1.
        h.configValue = [](EUtil::ConfigData key) {
            switch (key) {
                case EUtil::ConfigData::REVIEW_POPUP_STAGE_1:
                    return 10.0f;
                case EUtil::ConfigData::REVIEW_POPUP_STAGE_2:
                    return 20.0f;
                case EUtil::ConfigData::REVIEW_POPUP_STAGE_3:
                    return 30.9f;  // truncated to 30
                default:
                    return -1.0f;
            }
        };
        h.gotoLobby = [this] { calls.push_back("gotoLobby"); };
        h.storeReview = [this] { calls.push_back("storeReview"); };
        // The text holds the on flag and the full end time, for example "shopIcon:1:2030-01-02
        // 03:04:05". Tests that only care whether the icon was touched count the "shopIcon:"
        // prefix.
        h.hudSetLimitShopIcon = [this](bool on, base::DateTime end) {
            calls.push_back(std::string("shopIcon:") + (on ? "1:" : "0:") +
                            end.ToString("yyyy-MM-dd HH:mm:ss"));
        };
    }
    // Undoes SetUp in reverse: the event manager hook goes first, since it points into this
    // fixture, and the preferences file is closed before the base class tears down its own part.
    void TearDown() override {
        qoDB::StateLinks::hooks().eventManager = nullptr;
        engine::PlayerPrefs::Close();
        PlayerNetTest::TearDown();
    }

    // The last request emitted (the link is down, so it is kept for resending).
    std::string LastEmit() const {
        // back() on an empty vector is undefined, so no request at all reads as an empty text,
        // which matches none of the expected payloads.
        if (manager->savedEmits.empty()) return "";
        const auto& s = manager->savedEmits.back();
        // Event name, one space, then the JSON, as in "mail:getAd {"adId":6}". The key order of
        // the payload is therefore part of what the tests compare.
        return s.ev + " " + (s.data ? s.data->Print() : "null");
    }
    // Delivers a reply as the binding does, so the handler's own name is in its log lines.
    void Recv(std::string_view ev, std::string_view json) { manager->Deliver(Reply(std::string(ev), json)); }
    // Looks only at steps still waiting in totalEventList, in list order. A step that has already
    // played and ended is not found here, so tests for those look at the log. The returned
    // pointers keep the steps alive if the list changes later.
    std::vector<std::shared_ptr<CustomEvent>> Queued(CustomEventType type) const {
        std::vector<std::shared_ptr<CustomEvent>> out;
        for (const auto& e : events->totalEventList)
            if (e->Type == type) out.push_back(e);
        return out;
    }
    // Tests read this before a reply and compare the difference afterwards, so they do not depend
    // on what the player starts with.
    int64_t Gold() const { return t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold); }
    int64_t Gems() const { return t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem); }

    // One complete reward entry, with the amount given as the free part. Several tests use shorter
    // entries on purpose, to show which fields a reward can do without.
    static std::string GoldReward(int amount) {
        return R"({"id":0,"itemId":1,"itemType":1,"freeAmount":)" + std::to_string(amount) +
               R"(,"paidAmount":0,"groupId":0,"isHotevent":false})";
    }
    // extra is pasted in just before the closing brace, so it must be empty or begin with a comma.
    // Passing "" leaves out endDtm, which makes the offer unreadable; the tests use this for their
    // bad offers.
    static std::string Offer(int id, std::string_view extra = R"(,"endDtm":"2030-01-02 03:04:05")") {
        return R"({"id":)" + std::to_string(id) + R"(,"seq":1,"startDtm":"2020-01-01 00:00:00")" +
               std::string(extra) + "}";
    }

    // Points at the component added to managers in SetUp. The fixture does not delete it.
    EventManager* events = nullptr;
};

// ---- Review prompt ------------------------------------------------------------------------------

class ReviewTest : public RequestsTest {
protected:
    // The user id at the end keeps the steps of different players on one device apart. The text
    // has to equal the key the manager builds, or the tests would read a key nobody writes.
    std::string StepKey() const { return "InAppReview_StageStep_" + std::to_string(kLobbyUser); }
    // Three states matter: 1 is a saved yes, 0 means no review yet, and a missing key means that
    // the server has to be asked.
    std::string AnswerKey() const { return "InAppReview_" + std::to_string(kLobbyUser); }
};

// The cases run in order and share the stored step, so each row depends on the ones before it.
// Reordering them changes the expected values.
TEST_F(ReviewTest, EachReviewStagePromptsOncePerStep) {
    struct Case {
        int32_t cleared;
        bool prompts;
        int32_t stepAfter;
    };
    // Stage 20 first skips stage 10's step; 10 never prompts after a later stage did.
    const Case cases[] = {{5, false, 1}, {20, true, 3},  {10, false, 3}, {20, false, 3},
                          {30, true, 4}, {30, false, 4}, {10, false, 4}};
    // A running total, since the queue is not emptied between cases: it goes 0, 1, 1, 1, 2, 2, 2
    // over the table.
    size_t prompts = 0;
    for (const auto& c : cases) {
        t->Userinfo->clearNormalStoryPvEId = c.cleared;
        manager->SetInAppRevieStageStep();
        prompts += c.prompts ? 1 : 0;
        EXPECT_EQ(Queued(CustomEventType::Custom).size(), prompts) << c.cleared;
        // The default of 1 makes a player with nothing stored read as being at step 1, which is
        // what the first row expects.
        EXPECT_EQ(CFunc::GetLocalMemoryInt(StepKey(), 1), c.stepAfter) << c.cleared;
    }
    // The type Custom does not say which class was queued, so the cast is what proves that the
    // step is the review prompt.
    for (const auto& ev : Queued(CustomEventType::Custom)) {
        EXPECT_NE(dynamic_cast<OpenInAppReviewEvent*>(ev.get()), nullptr);
        EXPECT_EQ(ev->ActiveSceneType, CustomEventActiveSceneType::Lobby);
    }

    // A fresh player clearing the first review stage: step 2.
    CFunc::SetLocalMemoryInt(StepKey(), 1);
    t->Userinfo->clearNormalStoryPvEId = 10;
    manager->SetInAppRevieStageStep();
    // The table above never stops at step 2, because stage 20 moved the player from 1 straight to
    // 3. This covers the ordinary first step.
    EXPECT_EQ(CFunc::GetLocalMemoryInt(StepKey(), 1), 2);
}

// Stage 10 is a review stage, so a prompt is due in all three parts below. What differs is the
// local answer: yes, no, or none stored.
TEST_F(ReviewTest, AStoryWinAsksTheServerOnlyWithoutALocalAnswer) {
    t->Userinfo->clearNormalStoryPvEId = 10;
    CFunc::SetLocalMemoryInt(AnswerKey(), 1);
    manager->CheckInAppReviewAfterStoryWin();
    // A stored yes settles it on the device: no request, no prompt, and the player is marked as
    // having reviewed.
    EXPECT_TRUE(manager->savedEmits.empty());
    EXPECT_TRUE(t->Userinfo->IsInAppReview);
    EXPECT_TRUE(events->totalEventList.empty());

    CFunc::SetLocalMemoryInt(AnswerKey(), 0);
    manager->CheckInAppReviewAfterStoryWin();
    // A stored 0 also spares the request, but here the prompt is queued directly.
    EXPECT_TRUE(manager->savedEmits.empty());
    EXPECT_FALSE(t->Userinfo->IsInAppReview);
    EXPECT_EQ(Queued(CustomEventType::Custom).size(), 1u);

    // The key is deleted and not set to 0, because only its absence leads to the request.
    engine::PlayerPrefs::DeleteKey(AnswerKey());
    manager->CheckInAppReviewAfterStoryWin();
    EXPECT_EQ(LastEmit(), "lobby:reviewInfo {}");
}

TEST_F(ReviewTest, TheServersAnswerIsStoredThenThePromptAndTheLobbyFollow) {
    t->Userinfo->clearNormalStoryPvEId = 20;
    Recv("lobby:reviewInfo", R"({"res":0,"data":{"review":0}})");
    // The default of -1 tells a stored 0 from a missing key; a default of 0 would pass even if
    // nothing had been written.
    EXPECT_EQ(CFunc::GetLocalMemoryInt(AnswerKey(), -1), 0);
    EXPECT_FALSE(t->Userinfo->IsInAppReview);
    EXPECT_EQ(Queued(CustomEventType::Custom).size(), 1u);
    // Clearing stage 20 from step 1 leads to step 3, as in the table of the first review test.
    EXPECT_EQ(CFunc::GetLocalMemoryInt(StepKey(), 1), 3);
    EXPECT_TRUE(Called("gotoLobby"));

    // A failed or unreadable answer stores nothing, so the next win asks again.
    engine::PlayerPrefs::DeleteKey(AnswerKey());
    calls.clear();
    Recv("lobby:reviewInfo", R"({"res":7777})");
    // The code reports success but the answer is a text and not a number, so it has to be rejected
    // as a whole, without going on to the lobby.
    Recv("lobby:reviewInfo", R"({"res":0,"data":{"review":"yes"}})");
    EXPECT_EQ(CFunc::GetLocalMemoryInt(AnswerKey(), -1), -1);
    EXPECT_FALSE(Called("gotoLobby"));
    EXPECT_TRUE(LogContains("RecvReviewInfo: unreadable reply"));
}

// The saved yes reaches the device only with the server's reply, which is also when the store page
// is opened.
TEST_F(ReviewTest, ThePromptAsksOnceAndYesIsSavedOnTheServerAndLocally) {
    OpenInAppReviewEvent ev;
    t->Userinfo->IsInAppReview = true;
    ev.Show();
    // Show() checks the flag when the step plays, not when it was queued, so a prompt that became
    // pointless in the meantime opens no popup.
    EXPECT_TRUE(popups.empty());
    t->Userinfo->IsInAppReview = false;
    ev.Show();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].desc, "Txt_Review_info");

    manager->SendReviewSave();
    EXPECT_EQ(LastEmit(), R"(lobby:reviewSave {"review":1})");
    Recv("lobby:reviewSave", R"({"res":0})");
    EXPECT_EQ(CFunc::GetLocalMemoryInt(AnswerKey(), -1), 1);
    EXPECT_TRUE(Called("storeReview"));
}

// ---- Alerts and contents lists --------------------------------------------------------------------

TEST_F(RequestsTest, AlertPushMergesIntoTheStoredAlerts) {
    // Starts with two stored alerts. The push then names one of them and one new id, so the result
    // is three entries: 10201 goes from 0 to 3, 10001 keeps its 4, and 21101 is added with 2.
    t->Alerts = std::make_shared<qoDB::AlertInfos>(
        SocketJSONObject::Create(R"([{"id":10201,"value":0},{"id":10001,"value":4}])"));
    int refreshed = 0;
    SocketRequestHooks::Get().hudRefreshAlertReddots = [&] { ++refreshed; };
    Recv("lobby:alertNfy", R"({"res":0,"data":[{"id":10201,"value":3},{"id":21101,"value":2}]})");
    ASSERT_EQ(t->Alerts->Infos.size(), 3u);
    EXPECT_EQ(t->Alerts->GetAlertInfoValue(EUtil::ALERT_TYPE::MAIL), 3);
    EXPECT_EQ(t->Alerts->GetAlertInfoValue(EUtil::ALERT_TYPE::PROFILE), 4);
    EXPECT_EQ(t->Alerts->GetAlertInfoValue(EUtil::ALERT_TYPE::MAIL_AD), 2);
    // A new id has to be entered in Types as well as in Infos.
    EXPECT_TRUE(t->Alerts->Types.contains(EUtil::ALERT_TYPE::MAIL_AD));
    EXPECT_EQ(refreshed, 1);

    // A failed push only closes the spinner; an unreadable one changes nothing.
    calls.clear();
    Recv("lobby:alertNfy", R"({"res":5})");
    // The whole list is compared, so this also proves that no other recorded hook ran.
    EXPECT_EQ(calls, std::vector<std::string>{"loading:0"});
    EXPECT_TRUE(popups.empty());
    // The second entry has no value. The first one would read, but the push is taken whole or not
    // at all, so 10201 stays at 3 and does not become 9.
    Recv("lobby:alertNfy", R"({"res":0,"data":[{"id":10201,"value":9},{"id":10001}]})");
    EXPECT_EQ(t->Alerts->GetAlertInfoValue(EUtil::ALERT_TYPE::MAIL), 3);
    EXPECT_EQ(refreshed, 1);

    // No stored set yet: the push becomes it.
    t->Alerts.reset();
    Recv("lobby:alertNfy", R"({"res":0,"data":[{"id":10201,"value":1}]})");
    // ASSERT and not EXPECT, because the next line would follow a null pointer if the set had not
    // been created.
    ASSERT_TRUE(t->Alerts);
    EXPECT_EQ(t->Alerts->GetAlertInfoValue(EUtil::ALERT_TYPE::MAIL), 1);
}

TEST_F(RequestsTest, ContentsListsOpenAndMayPressOneContent) {
    // The three hooks write into one list, so their order is checked too: the list opens first,
    // then a row is pressed, then the content to return to is set.
    std::vector<std::string> screen;
    auto& h = SocketRequestHooks::Get();
    h.openContentsList = [&](bool pvp, std::shared_ptr<qoDB::UserContentsInfo> info) {
        screen.push_back(std::string(pvp ? "pvp" : "pve") + (info ? ":info" : ":none"));
    };
    h.pressContentsRow = [&](bool, EUtil::UserContents c) {
        screen.push_back("press:" + std::to_string(static_cast<int>(c)));
    };
    h.setContentsBeforeContents = [&](bool, EUtil::UserContents c) {
        screen.push_back("before:" + std::to_string(static_cast<int>(c)));
    };

    // With 1000 for both arguments the reply opens the list and presses nothing. The payload is
    // empty, so the arguments serve only the client's step after the reply.
    manager->SendContentsInfo(1000, 1000);
    EXPECT_EQ(LastEmit(), "contents:info {}");
    Recv("contents:info", R"({"res":0,"data":{}})");
    EXPECT_EQ(screen, std::vector<std::string>{"pve:info"});
    EXPECT_TRUE(t->ContentsInfo);
    EXPECT_TRUE(Called("wait:400"));

    screen.clear();
    // The reply does not repeat 7 and 2. The manager keeps them from this call and uses them once
    // the list is open, giving "press:7" and "before:2".
    manager->SendContentsArena(7, 2);
    Recv("contents:arena", R"({"res":0,"data":{}})");
    EXPECT_EQ(screen, (std::vector<std::string>{"pvp:info", "press:7", "before:2"}));
    EXPECT_TRUE(Called("wait:405"));

    screen.clear();
    Recv("contents:info", R"({"res":1234})");
    EXPECT_TRUE(screen.empty());
}

// ---- Notices and condition offers -------------------------------------------------------------------

TEST_F(RequestsTest, NoticeReplyOpensThePopupOnlyWithNotices) {
    // The hook stores the size of the list it is given, so shown stays 0 until a popup opens with
    // notices in it.
    size_t shown = 0;
    SocketRequestHooks::Get().openNoticePopup = [&](const auto& list) { shown = list.size(); };
    manager->SendNotice();
    EXPECT_EQ(LastEmit(), "lobby:setNotice {\"userId\":9007199254740993}");

    // Three ways to say that there are no notices: the text "null", a JSON null, and an array that
    // holds only a null. None of them opens a popup with entries.
    Recv("lobby:setNotice", R"({"res":0,"data":{"notice":"null"}})");
    Recv("lobby:setNotice", R"({"res":0,"data":{"notice":null}})");
    Recv("lobby:setNotice", R"({"res":0,"data":{"notice":[null]}})");
    EXPECT_EQ(shown, 0u);

    const std::string notice =
        R"({"id":1,"title":"t","szdesc":"d","imgurl":"u","target":"x","startdtm":"2020-01-01 00:00:00","enddtm":"2030-01-01 00:00:00"})";
    Recv("lobby:setNotice", R"({"res":0,"data":{"notice":[)" + notice + "," + notice + "]}}");
    EXPECT_EQ(shown, 2u);

    shown = 0;
    // One bad notice rejects the whole reply, although the first one reads. The offer list further
    // down behaves differently and skips only the bad entry.
    Recv("lobby:setNotice", R"({"res":0,"data":{"notice":[)" + notice + R"(,{"id":2}]}})");
    EXPECT_EQ(shown, 0u);
    EXPECT_TRUE(LogContains("RecvNotice: unreadable reply"));
}

// The reply carries nothing about where the offer came from. Source and scene are taken from the
// template given to SendConditionPopupAdd, and they decide whether the offer is dropped, queued or
// played at once.
TEST_F(RequestsTest, OfferRepliesQueueByTheirSource) {
    using Src = EUtil::SendGetUnitSkill_Source;
    using Scene = CustomEventActiveSceneType;
    struct Case {
        Src source;
        Scene scene;
        bool busy;  // a step is already shown
        bool queued;
        bool shownAtOnce;
    };
    // Without a source, an offer for the Lobby scene is dropped, and one for Custom is shown only
    // if nothing else is playing. Offers from a battle end or a confirmed summon are queued even
    // while another step is shown.
    const Case cases[] = {
        {Src::None, Scene::Lobby, false, false, false},
        {Src::None, Scene::Custom, false, true, true},
        {Src::None, Scene::Custom, true, false, false},
        {Src::BattleEnd, Scene::Lobby, true, true, false},
        {Src::ConfirmedGacha, Scene::Lobby, true, true, false},
    };
    for (const auto& c : cases) {
        // Clears what the case before left behind, so that front() below can only return the step
        // of this case.
        events->GoTitleRemoveEventAll();
        if (c.busy) {
            events->currentEvent = std::make_shared<CustomEvent>();
            events->currentEvent->ActiveSceneType = Scene::EndBattle;
        }
        auto tpl = std::make_shared<ConditionCompletePopupEvent>();
        tpl->Source = c.source;
        tpl->ActiveSceneType = c.scene;
        manager->SendConditionPopupAdd(42, tpl, std::nullopt);
        // Only the id goes to the server; the template stays on the client.
        EXPECT_EQ(LastEmit(), R"(popup:add {"id":42})");
        Recv("popup:add", R"({"res":0,"data":{"package":)" + Offer(42) + "}}");
        std::shared_ptr<CustomEvent> ev;
        if (!events->totalEventList.empty()) ev = events->totalEventList.front();
        // The step has come and gone by now, so its log line is what shows that it played.
        if (c.shownAtOnce) {
            // Played at once (its popup is not built yet, so it has ended again).
            EXPECT_TRUE(Logged(engine::LogType::Log, "[Show], type : ConditionCompletePopup Scene : Custom"));
            EXPECT_FALSE(events->currentEvent);
            continue;
        }
        EXPECT_EQ(ev != nullptr, c.queued) << static_cast<int>(c.source) << "/" << static_cast<int>(c.scene);
        // No step is the right result for the rows that drop the offer, and the line above has
        // already checked it.
        if (!ev) continue;
        auto* offer = dynamic_cast<ConditionCompletePopupEvent*>(ev.get());
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->Type, CustomEventType::ConditionCompletePopup);
        EXPECT_EQ(offer->Source, c.source);
        EXPECT_EQ(offer->ActiveSceneType, c.scene);
        ASSERT_TRUE(offer->ConditionData);
        EXPECT_EQ(offer->ConditionData->ID, 42);
        // Offer() writes no price. A missing price reads as 0 and does not make the offer
        // unreadable, unlike a missing end time.
        EXPECT_EQ(offer->ConditionData->Price, 0);
    }
}

// Two results of one reply that do not depend on each other: the shop icon needs the content to be
// unlocked, while the history entry is removed either way.
TEST_F(RequestsTest, OfferSetsTheIconWhenUnlockedAndRemovesItsHistoryEntry) {
    bool unlocked = false;
    SocketRequestHooks::Get().conditionPopupUnlocked = [&] { return unlocked; };
    t->AddHistoryConditon(CustomEventType::GetUnit, 7, 3);
    // The 7 and 3 in the entry are those just added to the history. They travel with the request
    // on the client side, since the reply names only the package.
    manager->SendConditionPopupAdd(5, std::make_shared<ConditionCompletePopupEvent>(),
                                   SocketManager::ConditionHistoryEntry{20, 7, 3});
    Recv("popup:add", R"({"res":0,"data":{"package":)" + Offer(5) + "}}");
    EXPECT_EQ(CountCalls("shopIcon:"), 0);  // the content is still locked
    EXPECT_FALSE(t->GetHistoryCondition(CustomEventType::GetUnit, 7, 3));

    unlocked = true;
    // The same reply again, with only the lock changed, so the icon call can have no other cause.
    Recv("popup:add", R"({"res":0,"data":{"package":)" + Offer(5) + "}}");
    EXPECT_TRUE(Called("shopIcon:1:2030-01-02 03:04:05"));

    // Without a package, or with an offer lacking its end time, only the spinner closes.
    calls.clear();
    Recv("popup:add", R"({"res":0,"data":{}})");
    // This offer has no endDtm, so there is no time to give the icon and it must not be touched.
    Recv("popup:add", R"({"res":0,"data":{"package":)" + Offer(5, "") + "}}");
    EXPECT_EQ(CountCalls("shopIcon:"), 0);
    EXPECT_GE(CountCalls("loading:0"), 2);
    EXPECT_TRUE(LogContains("RecvConditionPopupAdd: unreadable reply"));
}

// An offer from a summon works with the step held by the play view: if there is none, the offer
// becomes it; if there is one, the new offer takes over its scene.
TEST_F(RequestsTest, SummonOffersWaitBehindThePlayViewsStep) {
    std::shared_ptr<CustomEvent> pending;
    auto& h = SocketRequestHooks::Get();
    h.gachaPendingEvent = [&] { return pending; };
    h.setGachaPendingEvent = [&](std::shared_ptr<CustomEvent> ev) { pending = std::move(ev); };
    auto tpl = std::make_shared<ConditionCompletePopupEvent>();
    tpl->Source = EUtil::SendGetUnitSkill_Source::Gacha;
    tpl->ActiveSceneType = CustomEventActiveSceneType::Custom;
    manager->SendConditionPopupAdd(1, tpl, std::nullopt);
    Recv("popup:add", R"({"res":0,"data":{"package":)" + Offer(1) + "}}");
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->ActiveSceneType, CustomEventActiveSceneType::Custom);

    // The held step gets a scene other than the template's Custom, so the check below can tell
    // which of the two the second offer copied.
    pending->ActiveSceneType = CustomEventActiveSceneType::EndBattle;
    Recv("popup:add", R"({"res":0,"data":{"package":)" + Offer(1) + "}}");
    auto queued = Queued(CustomEventType::ConditionCompletePopup);
    // Both replies put a step in the queue, and being held by the play view does not keep the
    // first one out.
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[1]->ActiveSceneType, CustomEventActiveSceneType::EndBattle);
}

TEST_F(RequestsTest, OfferListQueuesEveryReadableOfferAndStartsTheLobbySteps) {
    // With the scene set to Lobby, the reply can start the lobby steps straight away. The log
    // lines and the empty queue below show that it did.
    managers->AddComponent<StageManager>()->CurrentSceneType(EUtil::SceneType::Lobby);
    manager->SendConditionPopupList();
    EXPECT_EQ(LastEmit(), "shop:popUpList {}");
    Recv("shop:popUpList", R"({"res":0,"data":{"count":2,"endTime":"2030-05-06 07:08:09","popups":[)" +
                               Offer(1) + "," + Offer(2, "") + "," + Offer(3) + "]}}");
    // Offer 2 does not read and is skipped alone; the other two play (their popup is not built
    // yet, so each ends at once).
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[Show], type : ConditionCompletePopup Scene : Lobby"), 2);
    EXPECT_TRUE(Queued(CustomEventType::ConditionCompletePopup).empty());
    EXPECT_TRUE(Called("shopIcon:1:2030-05-06 07:08:09"));

    // No offers: the icon is switched off, but the end time is still passed on. The missing popups
    // array is accepted.
    Recv("shop:popUpList", R"({"res":0,"data":{"count":0,"endTime":"2030-05-06 07:08:09"}})");
    EXPECT_TRUE(Called("shopIcon:0:2030-05-06 07:08:09"));
}

// ---- Mail ------------------------------------------------------------------------------------------------

TEST_F(RequestsTest, MailListOpensTheBoxWithTheMailsAndAdRecords) {
    // The hooks copy what the mail box would be given, so the test can tell a box that opened from
    // one that stayed shut.
    std::vector<std::shared_ptr<qoDB::Mail>> box;
    std::vector<std::string> ads;
    auto& h = SocketRequestHooks::Get();
    h.openMailBox = [&](const auto& mails) { box = mails; };
    h.setMailAdsReceive = [&](int32_t id, base::DateTime reset, int32_t count) {
        ads.push_back(std::to_string(id) + ":" + std::to_string(count) + ":" + reset.ToString("yyyy-MM-dd"));
    };
    manager->SendMailList();
    EXPECT_EQ(LastEmit(), "mail:list {\"userId\":9007199254740993}");
    const std::string mail =
        R"({"id":%,"etype":0,"title":"t","szdesc":"d","rewardgroupId":1,"endtime":"2030-01-01 00:00:00","readed":1})";
    // The template must contain a '%'. Without one, find returns npos and replace throws.
    auto m = [&](int id) {
        std::string s = mail;
        s.replace(s.find('%'), 1, std::to_string(id));
        return s;
    };
    Recv("mail:list",
         R"({"res":0,"data":{"mail":[)" + m(1) + "," + m(2) +
             R"(],"ads":[{"adId":3,"reward":1,"resetTime":"2030-02-03 00:00:00"},{"adId":4}]}})");
    ASSERT_EQ(box.size(), 2u);
    // The mail JSON has no category, and it reads as System; etype 0 reads as Product.
    EXPECT_EQ(box[0]->MailBannerType, EUtil::MailBannerType::Product);
    EXPECT_EQ(box[0]->MailCategory, EUtil::MailCategory::System);
    EXPECT_TRUE(box[0]->Read);
    // Ad 4 came with nothing but its id. Its count reads as 0 and its reset time as the earliest
    // date, 0001-01-01, so these fields are optional while those of a mail are not.
    EXPECT_EQ(ads, (std::vector<std::string>{"3:1:2030-02-03", "4:0:0001-01-01"}));

    // One unreadable mail: the box does not open and no ad record changes.
    box.clear();
    ads.clear();
    Recv("mail:list",
         R"({"res":0,"data":{"mail":[)" + m(1) + R"(,{"id":2}],"ads":[{"adId":3,"reward":2}]}})");
    // Mail 1 and the ad record are fine on their own. They are held back because the reply is read
    // completely before any part of it is applied.
    EXPECT_TRUE(box.empty());
    EXPECT_TRUE(ads.empty());
    EXPECT_TRUE(LogContains("RecvMailList: unreadable reply"));
}

// The reply lists rewards but not the mail they belong to. The 12 given to the box comes from what
// SendGetMail kept, so the send has to come before the reply.
TEST_F(RequestsTest, ReceivingOneMailAppliesItsRewardsAndUpdatesTheBox) {
    std::vector<int32_t> received;
    // Starts at 99 so that a hook that never ran cannot be mistaken for an empty reward list.
    size_t rewardRows = 99;
    auto& h = SocketRequestHooks::Get();
    h.mailBoxReceive = [&](int32_t id) { received.push_back(id); };
    h.openStoreResultRewards = [&](const auto& rewards) { rewardRows = rewards.size(); };
    const int64_t gold = Gold();
    manager->SendGetMail(12);
    EXPECT_EQ(LastEmit(), R"(mail:get {"userId":9007199254740993,"id":12})");
    Recv("mail:get", R"({"res":0,"data":{"items":[)" + GoldReward(500) + "]}}");
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(rewardRows, 1u);
    EXPECT_EQ(received, std::vector<int32_t>{12});
    EXPECT_FALSE(manager->sendGetMail);

    // An unreadable reward list applies nothing and keeps the mail in the box.
    Recv("mail:get", R"({"res":0,"data":{"items":[{"itemId":1}]}})");
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(RequestsTest, ReceivingAllMailsOfACategory) {
    int all = 0;
    SocketRequestHooks::Get().mailBoxAllReceive = [&] { ++all; };
    const int64_t gold = Gold();
    manager->SendGetMails(static_cast<int32_t>(EUtil::MailCategory::Pay));
    EXPECT_EQ(LastEmit(), R"(mail:gets {"userId":9007199254740993,"category":1})");

    // Code 2 has its own message. The rewards in the same reply must be ignored, or the player
    // would be paid for mails already claimed.
    Recv("mail:gets", R"({"res":2,"data":{"items":[{"itemId":1,"itemType":1,"freeAmount":9}]}})");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].desc, "Txt_Mail_Already_Reward_Get");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(all, 0);

    // Item id, item type and free amount are enough for a reward to read; the other fields of
    // GoldReward may be left out.
    Recv("mail:gets", R"({"res":0,"data":{"items":[{"itemId":1,"itemType":1,"freeAmount":70}]}})");
    EXPECT_EQ(Gold(), gold + 70);
    EXPECT_EQ(all, 1);
}

// Deleting one mail gets a reply without an id, so the box is told the id remembered from the
// send. Deleting all gets the ids back in the reply.
TEST_F(RequestsTest, DeletingOneOrAllReadMails) {
    std::vector<std::string> box;
    auto& h = SocketRequestHooks::Get();
    h.mailBoxDelete = [&](int32_t id) { box.push_back("one:" + std::to_string(id)); };
    h.mailBoxAllDelete = [&](const std::vector<int32_t>& ids) {
        box.push_back("all:" + std::to_string(ids.size()));
    };
    manager->SendDeleteMail(8);
    EXPECT_EQ(LastEmit(), R"(mail:delete {"userId":9007199254740993,"id":8})");
    Recv("mail:delete", R"({"res":0})");
    // Back to 0 once the reply is handled, so the id is not left over for a later reply.
    EXPECT_EQ(manager->sendMailID, 0);

    manager->SendDeleteAllMail(2);
    EXPECT_EQ(LastEmit(), R"(mail:deleteAll {"userId":9007199254740993,"category":2})");
    Recv("mail:deleteAll", R"({"res":0,"data":{"deleteids":[1,2,3]}})");
    Recv("mail:deleteAll", R"({"res":0,"data":{}})");
    Recv("mail:deleteAll", R"({"res":0,"data":{"deleteids":[1,"x"]}})");
    // Three replies to deleteAll, but two entries: no list at all counts as an empty one and still
    // reaches the box, while a list with a text among its ids is rejected.
    EXPECT_EQ(box, (std::vector<std::string>{"one:8", "all:3", "all:0"}));
}

// The ad record is updated first, then any rewards are shown, and the mail box comes last. Without
// rewards the middle step is left out.
TEST_F(RequestsTest, AdMailClaimUpdatesTheRecordAndPaysOnlyWithRewards) {
    std::vector<std::string> seen;
    auto& h = SocketRequestHooks::Get();
    h.setMailAdsReceive = [&](int32_t id, base::DateTime, int32_t n) {
        seen.push_back("ad:" + std::to_string(id) + ":" + std::to_string(n));
    };
    h.openStoreResultRewards = [&](const auto&) { seen.push_back("rewards"); };
    h.mailBoxRecvAdsMail = [&](int32_t id) { seen.push_back("box:" + std::to_string(id)); };
    manager->SendMailGetAd(6);
    EXPECT_EQ(LastEmit(), R"(mail:getAd {"adId":6})");
    Recv("mail:getAd", R"({"res":0,"data":{"ads":[{"adId":6,"reward":1}]}})");
    EXPECT_EQ(seen, (std::vector<std::string>{"ad:6:1", "box:6"}));

    seen.clear();
    const int64_t gold = Gold();
    Recv("mail:getAd",
         R"({"res":0,"data":{"ads":[{"adId":6,"reward":2}],"rewards":[)" + GoldReward(30) + "]}}");
    EXPECT_EQ(seen, (std::vector<std::string>{"ad:6:2", "rewards", "box:6"}));
    EXPECT_EQ(Gold(), gold + 30);
}

// ---- Account and profile
// ------------------------------------------------------------------------------------

TEST_F(RequestsTest, NicknameChangeUpdatesThePlayerAndSpendsItsPrice) {
    // The hook keeps only the first parameter of each event, which is enough to check its name and
    // value.
    std::vector<std::string> analytics;
    auto& h = SocketRequestHooks::Get();
    h.analytics = [&](const std::string& name, const auto& params) {
        analytics.push_back(name + ":" + params.at(0).first + "=" + params.at(0).second);
    };
    h.eventParam = [] { return "p"; };
    h.nicknamePopupClose = [this] { calls.push_back("nickClose"); };

    // The quote in the name checks the escaping: written raw, it would end the JSON string early.
    // With no tutorial hook set, tutoIndex is sent as 99.
    manager->SendNicknameChange("A\"b");
    EXPECT_EQ(LastEmit(), R"(nickname:change {"userId":9007199254740993,"nickname":"A\"b","tutoIndex":99})");
    h.currentTutorialId = [] { return std::optional<int32_t>(12); };
    manager->SendNicknameChange("c");
    EXPECT_NE(LastEmit().find(R"("tutoIndex":12)"), std::string::npos);

    // A known balance: the reply below charges 100 of cost type 2, which is taken from the gems,
    // so 500 becomes 400. The changePrice of 200 is not charged.
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 500, 0);
    Recv("nickname:change",
         R"({"res":0,"data":{"changename":"Neo","costType":2,"costPrice":100,"changePrice":200}})");
    EXPECT_EQ(t->Userinfo->NickName, "Neo");
    EXPECT_EQ(Gems(), 400);
    EXPECT_EQ(CFunc::GetLocalMemoryString(LocalSettingKeys::memKey), "Neo");
    EXPECT_TRUE(Called("nickClose"));
    EXPECT_TRUE(Called("wait:290"));
    EXPECT_EQ(analytics, std::vector<std::string>{"af_nickname:af_param_1=p"});

    Recv("nickname:change",
         R"({"res":0,"data":{"changename":"Free","costType":2,"costPrice":0,"changePrice":200}})");
    // A price of 0 still changes the name but takes nothing.
    EXPECT_EQ(Gems(), 400);
    // Without one of its four keys the reply changes nothing.
    Recv("nickname:change", R"({"res":0,"data":{"changename":"X","costType":2,"costPrice":50}})");
    // The reply lacked changePrice. Had it been applied in part, the name would be "X" or the gems
    // 350.
    EXPECT_EQ(t->Userinfo->NickName, "Free");
    EXPECT_EQ(Gems(), 400);
}

TEST_F(RequestsTest, PortraitAndRandomNameReplies) {
    std::string name;
    SocketRequestHooks::Get().nicknamePopupOnName = [&](const std::string& n) { name = n; };
    manager->SendPortraitChange(31);
    EXPECT_EQ(LastEmit(), R"(lobby:portraitChange {"userId":9007199254740993,"portrait":31})");
    Recv("lobby:portraitChange", R"({"res":0,"data":{"portrait":31}})");
    // The portrait is taken over with the reply, and the toast is shown at that point.
    EXPECT_EQ(t->Userinfo->Portrait, 31);
    EXPECT_TRUE(Called("toast:Txt_MainIcon_Change"));

    Recv("nickname:req", R"({"res":0,"data":{"nickName":"Rolled"}})");
    EXPECT_EQ(name, "Rolled");
    EXPECT_TRUE(Called("wait:221"));
}

// The variable open plays the part of the screen: it is null until the open hook stores a profile,
// and from then on userInfoShowProfile reports that a screen is there.
TEST_F(RequestsTest, ProfileReplyRefreshesAnOpenScreenInsteadOfOpeningAnother) {
    std::shared_ptr<qoDB::TotalUserProfile> open;
    int opened = 0, redrawn = 0;
    auto& h = SocketRequestHooks::Get();
    h.userInfoShowProfile = [&] { return open; };
    h.openUserInfoShow = [&](std::shared_ptr<qoDB::TotalUserProfile> p, EUtil::BattleSlotMode) {
        ++opened;
        open = p;
    };
    h.userInfoShowRecvChangeData = [&] { ++redrawn; };
    // The id ends in 995, which is odd and above 2^53, so it too would change if it went through a
    // double.
    manager->SendGetProfile(kLobbyUser + 2, SocketManager::SendUserType::UserInfoShow, 10, false);
    EXPECT_EQ(LastEmit(), R"(lobby:getProfile {"userId":9007199254740995,"mode":10})");
    const std::string reply =
        R"({"res":0,"data":{"mode":10,"user":{"userId":5,"name":"n","exp":0,"portrait":0,"online":true,)"
        R"("loginDatetime":"2024-05-01 00:00:00","guildName":"","guildmarkIcon":0,"guildmarkBackground":0},)"
        R"("stats":[],"changePrice":%}})";
    // The price is pasted in as raw JSON, so the same template serves for a number and, with
    // quotes, for a text that does not read.
    auto r = [&](const char* price) {
        std::string s = reply;
        s.replace(s.find('%'), 1, price);
        return s;
    };
    Recv("lobby:getProfile", r("100"));
    Recv("lobby:getProfile", r("150"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(redrawn, 1);
    ASSERT_TRUE(open);
    // The first reply set 100 and the second 150, so the open screen's profile took the new value
    // without a second screen.
    EXPECT_EQ(open->nickNameChangePrice, 150);
    // A bad refill leaves the open screen's profile as it was.
    Recv("lobby:getProfile", r("\"x\""));
    // The refill must be read completely before it touches the shared profile, since the screen on
    // view is using that object.
    EXPECT_EQ(open->nickNameChangePrice, 150);
    EXPECT_EQ(redrawn, 1);
}

// The member id in the reply is private and must not reach the log, whether the request succeeds
// or fails; only the code is written.
TEST_F(RequestsTest, LeaveAnswerIsLoggedByItsCodeOnly) {
    auto& web = WebApiManager::hooks();
    web.afterMemberOut = [this] { calls.push_back("afterMemberOut"); };
    web.afterMemberOutApple = [this] { calls.push_back("afterMemberOutApple"); };
    web.loginInfoReset = [this] { calls.push_back("loginInfoReset"); };
    // Starts as true so that the change to false can be seen.
    bool policy = true;
    SocketRequestHooks::Get().setPublisherPolicy = [&](bool agree) { policy = agree; };

    manager->SendLeaveMember(false);
    EXPECT_EQ(LastEmit(), "account:leave {}");
    Recv("account:leave", R"({"res":0,"data":{"memberId":"secret-member-77"}})");
    EXPECT_FALSE(LogContains("secret-member-77"));
    EXPECT_TRUE(LogContains("RecvLeaveMember  : res 0"));
    EXPECT_EQ(CFunc::GetLocalMemoryString(LocalSettingKeys::Clause), "false");
    EXPECT_FALSE(policy);
    EXPECT_TRUE(Called("afterMemberOut"));

    calls.clear();
    // The argument decides which of the two follow-ups runs. The reply does not carry it, so the
    // manager has to remember it from the send.
    manager->SendLeaveMember(true);
    Recv("account:leave", R"({"res":0})");
    EXPECT_TRUE(Called("afterMemberOutApple"));

    calls.clear();
    Recv("account:leave", R"({"res":1500,"data":{"memberId":"secret-member-77"}})");
    EXPECT_TRUE(Called("loginInfoReset"));
    // The last send asked for the Apple follow-up, but a failure code resets the login data and
    // runs no follow-up.
    EXPECT_FALSE(Called("afterMemberOutApple"));
    EXPECT_FALSE(LogContains("secret-member-77"));
}

// Three saves in a row on one player: one without rewards, one with a reward, and one refused. The
// list of completed tutorials grows through all three.
TEST_F(RequestsTest, TutorialSaveRewardsCompletionAndPanel) {
    std::vector<std::string> seen;
    auto& h = SocketRequestHooks::Get();
    h.openStoreResultItems = [&](const auto& items, std::shared_ptr<CustomEvent> step) {
        seen.push_back("store:" + std::to_string(items.size()) + (step ? ":tied" : ""));
    };
    h.hideSelectedChar = [&] { seen.push_back("hideSelected"); };

    manager->SendSaveTuto(2);
    EXPECT_EQ(LastEmit(), R"(game:savetuto {"userId":9007199254740993,"index":2})");
    Recv("game:savetuto", R"({"res":0,"data":{"eventtime":"2030-01-01 00:00:00"}})");
    EXPECT_TRUE(Called("wait:480"));
    EXPECT_EQ(seen, std::vector<std::string>{"hideSelected"});
    EXPECT_EQ(t->LastClearTutorialID, 2);
    EXPECT_EQ(CFunc::Login.szEventTime, "2030-01-01 00:00:00");
    ASSERT_TRUE(t->CompleteTutorials);
    EXPECT_EQ(*t->CompleteTutorials, std::vector<int32_t>{2});
    // 0 means that no save is waiting for its reply.
    EXPECT_EQ(manager->SendSaveTuto_ID, 0);
    EXPECT_TRUE(Called("next:34"));

    seen.clear();
    calls.clear();
    const int64_t gold = Gold();
    // The reward's step goes before the lobby step about to play.
    auto playing = std::make_shared<CustomTriggerEvent>();
    // The sort value gives the reward's step something to be placed before: it is expected at
    // 4000, which is 1000 below this one.
    playing->SetSortValue(5000);
    events->currentEventList.push_back(playing);
    manager->SendSaveTuto(3);
    Recv("game:savetuto", R"({"res":0,"data":{"items":[{"itemId":1,"itemType":1,"freeAmount":5}]}})");
    // ":tied" shows that the reward popup was given a step. In this case the tutorial's wait call
    // is not made directly, as the next line checks.
    EXPECT_EQ(seen, std::vector<std::string>{"store:1:tied"});
    EXPECT_FALSE(Called("wait:480"));
    ASSERT_EQ(Queued(CustomEventType::None).size(), 1u);
    EXPECT_EQ(Queued(CustomEventType::None).front()->GetSortValue(), 4000);
    // Takes the made-up step away again so that it cannot affect the refused save below.
    events->currentEventList.clear();
    EXPECT_EQ(Gold(), gold + 5);

    // A refused save still moves the tutorial on; it counts as done on this device (or the lobby
    // would play it again) and no save is left waiting, so the saves after it are not held up.
    calls.clear();
    manager->SendSaveTuto(4);
    Recv("game:savetuto", R"({"res":77})");
    EXPECT_TRUE(Called("next:34"));
    EXPECT_EQ(*t->CompleteTutorials, (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(manager->SendSaveTuto_ID, 0);
}

// Unit 101 is already in the list but not owned, and 102 is unknown. The reply has to fill in the
// first and append the second, without a duplicate of 101.
TEST_F(RequestsTest, StartingUnitsUpdateOwnedUnitsInPlace) {
    auto owned = std::make_shared<qoDB::Unitinfo>();
    owned->UnitID = 101;
    owned->IsHave = false;
    t->Units.push_back(owned);
    manager->SendSaveTutoByNicknameChange(5);
    Recv(
        "game:savetutoByNicknameChange",
        R"({"res":0,"data":{"units":[{"id":55,"unitId":101,"level":3,"grade":1,"costumeId":0,"slot1":0,"slot2":0,"slot3":0,"slot4":0},{"id":56,"unitId":102,"level":1,"grade":0,"costumeId":0,"slot1":0,"slot2":0,"slot3":0,"slot4":0}]}})");
    ASSERT_EQ(t->Units.size(), 2u);
    // Compares pointers, not values. Replacing the object would leave others who hold it with the
    // old level and ownership.
    EXPECT_EQ(t->Units[0], owned);
    EXPECT_EQ(owned->Level, 3);
    EXPECT_EQ(owned->Grade, 1);
    EXPECT_TRUE(owned->IsHave);
    EXPECT_EQ(t->Units[1]->UnitID, 102);
    // One step is queued although the reply brings two units.
    EXPECT_EQ(Queued(CustomEventType::GetUnit).size(), 1u);
    EXPECT_EQ(*t->CompleteTutorials, std::vector<int32_t>{5});
}

TEST_F(RequestsTest, AlbumPushWithAFailureCodeChangesNothing) {
    std::vector<size_t> updates;
    // Starts from an empty history, so the last check can only pass through the reply with code 0.
    t->ClearAlbumHistory();
    SocketRequestHooks::Get().collectionInfoUpdate = [&](const auto& list) {
        updates.push_back(list.size());
    };
    Recv("lobby:albumUpdateNfy", R"({"res":3,"data":[{"itemId":101,"level":1,"grade":1,"type":2}]})");
    EXPECT_TRUE(updates.empty());
    // A push answers no request of the player, so its failure must not raise a popup.
    EXPECT_TRUE(popups.empty());
    Recv("lobby:albumUpdateNfy", R"({"res":0,"data":[{"itemId":101,"level":1,"grade":1,"type":2}]})");
    EXPECT_EQ(updates, std::vector<size_t>{1});
    EXPECT_TRUE(t->IsAlbumHistory(EUtil::ItemType::UnitPiece, 101));
}

// ---- Bad input
// ------------------------------------------------------------------------------------------------

TEST_F(RequestsTest, RepliesThatDoNotReadNeverThrowAndChangeNothing) {
    // No request is sent in this test, so each handler also meets a reply for which nothing was
    // remembered.
    const char* const names[] = {
        "account:leave",
        "lobby:getProfile",
        "lobby:portraitChange",
        "nickname:change",
        "nickname:req",
        "game:savetuto",
        "game:savetutoByNicknameChange",
        "lobby:saveOptionPush",
        "lobby:albuminfo",
        "lobby:albumUpdateNfy",
        "mail:list",
        "mail:get",
        "mail:gets",
        "mail:delete",
        "mail:deleteAll",
        "mail:getAd",
        "mail:nfy",
        "lobby:setNotice",
        "popup:add",
        "shop:popUpList",
        "contents:info",
        "contents:arena",
        "lobby:alertNfy",
        "lobby:reviewInfo",
        "lobby:reviewSave",
    };
    // From the least to the most complete: no code, a code of the wrong type, success without
    // data, data as null, text or array, and finally an object whose known fields have the wrong
    // types.
    const char* bodies[] = {
        "{}",
        R"({"res":"x"})",
        R"({"res":0})",
        R"({"res":0,"data":null})",
        R"({"res":0,"data":"text"})",
        R"({"res":0,"data":[1,{"a":2}]})",
        R"({"res":0,"data":{"mail":{},"items":7,"units":"u","albums":3,"deleteids":{},"package":[],"popups":5,"notice":{},"ads":1,"rewards":"r"}})"};
    // Values other than the defaults, so that a handler resetting a field would be noticed as well
    // as one writing to it.
    t->Userinfo->NickName = "Keep";
    t->Userinfo->Portrait = 4;
    const int64_t gold = Gold();
    // 25 names with 7 bodies each make 175 replies. The name and body are printed on failure,
    // because the line alone would not tell which pair threw.
    for (const char* ev : names)
        for (const char* body : bodies) EXPECT_NO_THROW(Recv(ev, body)) << ev << " " << body;
    // An event without any data object, which is a different case from the empty object "{}"
    // above.
    manager->Deliver(SocketIOEvent(names[0], nullptr));
    EXPECT_EQ(t->Userinfo->NickName, "Keep");
    EXPECT_EQ(t->Userinfo->Portrait, 4);
    EXPECT_EQ(Gold(), gold);
    // Bad input must not leave a step behind either, since it would play later, far from its
    // cause.
    EXPECT_TRUE(events->totalEventList.empty());
}

}  // namespace

}  // namespace requests_lobby_test
