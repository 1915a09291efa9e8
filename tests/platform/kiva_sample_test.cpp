/*
 * Presses the buttons of the KIVA_Sample panel against a scripted SDK and checks the recorded SDK
 * calls, the panel's own fields and the log. Methods ending in Delegate mostly arm a slot and open
 * the input panel; ParameterPanelOK then runs an armed slot with the inputs, while other methods
 * call the SDK directly. SDK answers come back through the bridge, either with the next frame or
 * at once when a test hands the event over itself. Answers pass through token masking before they
 * are shown, which several tests verify. The last fixture posts a real form to a local HTTP
 * server.
 */
#include "platform/KIVA_Sample.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/ImmediateGui.h"
#include "engine/host/PushMessaging.h"
#include "support/LoopbackHttpServer.h"

namespace kiva_sample_test {

namespace {

using Slot = KIVA_Sample::Slot;

std::string Str(const engine::JavaValue& v) {
    return engine::JavaAsString(v);
}

class KivaSampleTest : public PlatformTest {
protected:
    // The two frames must pass before the clearing: start-up and the dependency check happen in
    // them, and their calls and log lines would otherwise be counted as the test's own.
    void SetUp() override {
        PlatformTest::SetUp();
        go_ = engine::GameObject::Create("KIVA_Sample");
        panel_ = go_->AddComponent<KIVA_Sample>();
        Frame();  // Start
        Frame();  // the push client's dependency check answers
        sdk().ClearCalls();
        ClearLogs();
    }

    KIVA_Sample& panel() { return *panel_; }
    // Selects by text, setting the index the dropdown would hold: FB in GOOGLE, FB, PLAYGAME,
    // GUEST gives 1. The options must have been filled by a delegate first. A failed assertion
    // leaves only this helper, so the calling test goes on after reporting it.
    void Choose(const std::string& entry) {
        auto& options = panel().Parameters.options;
        auto it = std::find(options.begin(), options.end(), entry);
        ASSERT_NE(it, options.end()) << entry;
        panel().Parameters.value = static_cast<int32_t>(it - options.begin());
    }
    // Delivers an answer to the callback id of the last call of a facade method, at once.
    void AnswerLast(std::string_view method, const std::string& answerName, const std::string& param) {
        // Works only for facade methods whose first argument is the callback id. The event text is
        // that id, the answer's name and its parameter, joined by bars; going straight to the
        // bridge, it needs no frame.
        auto calls = sdk().CallsOf(method);
        ASSERT_FALSE(calls.empty()) << method;
        bridge().OnEvent(Str(calls.back().args.at(0)) + "|" + answerName + "|" + param);
    }

    engine::GameObject* go_ = nullptr;
    // Owned by the scene object, so neither pointer may be used after a test destroys go_.
    KIVA_Sample* panel_ = nullptr;
};

TEST_F(KivaSampleTest, StartHidesBothPanelsAndOkWithNothingArmedOnlyClears) {
    EXPECT_FALSE(panel().ParameterPanel.active);
    EXPECT_FALSE(panel().LogPanel.active);
    EXPECT_TRUE(bridge().OnViewClose.HasListeners());

    panel().ParameterPanel.SetActive(true);
    panel().InputParameter.text = "a";
    panel().InputParameter2.text = "b";
    panel().Parameters.AddOptions({"x", "y"});
    panel().ParameterPanelOK();
    EXPECT_FALSE(panel().ParameterPanel.active);
    EXPECT_TRUE(panel().InputParameter.text.empty() && panel().InputParameter2.text.empty());
    EXPECT_TRUE(panel().Parameters.options.empty());
    // With no slot armed, OK resets the inputs and the choices but must not reach the SDK.
    EXPECT_TRUE(sdk().calls().empty());
}

TEST_F(KivaSampleTest, OkRunsTheFirstArmedSlotAndClosingKeepsASlotArmed) {
    panel().ConflictCheckDelegate();
    EXPECT_EQ(panel().InputParameter.placeholder, "provider_user_srl");
    EXPECT_EQ(panel().Parameters.options, (std::vector<std::string>{"GOOGLE", "FB", "PLAYGAME", "GUEST"}));
    // Closing is not cancelling: the check stays armed and will run on a later OK.
    panel().ParemterPanelClose();
    EXPECT_TRUE(panel().IsArmed(Slot::ConflictCheckFunc));

    // Two slots are armed from here on. One OK runs just one of them, the login, and leaves the
    // conflict check waiting.
    panel().LoginByFirebaseAuthDelegate();
    Choose("FB");
    panel().ParameterPanelOK();
    ASSERT_EQ(sdk().CountCalls("loginByFirebaseAuth"), 1);
    EXPECT_EQ(Str(sdk().CallsOf("loginByFirebaseAuth")[0].args.at(1)), "FB");
    EXPECT_EQ(sdk().CountCalls("ConflictCheck"), 0);
    EXPECT_TRUE(Logged(engine::LogType::Log, "LoginByFirebaseAuthFunc"));

    // The next OK runs the still armed check with what the panel holds now: no choice left.
    panel().InputParameter.text = "srl-9";
    panel().ParameterPanelOK();
    ASSERT_EQ(sdk().CountCalls("ConflictCheck"), 1);
    EXPECT_EQ(Str(sdk().CallsOf("ConflictCheck")[0].args.at(1)), "");
    EXPECT_EQ(Str(sdk().CallsOf("ConflictCheck")[0].args.at(2)), "srl-9");
    EXPECT_FALSE(panel().IsArmed(Slot::ConflictCheckFunc));

    Frame();
    EXPECT_EQ(panel().LogPanelButton.label.text, "success");
    // rfind limited to position 0 can match only at the start, so this is a prefix test, used
    // throughout the file.
    EXPECT_EQ(panel().LogText.text.rfind("ConflictChceck success\n", 0), 0u);
}

// Each press flips the flag before sending it, so four presses from false give true, false, true,
// false. The local push press makes it true, and the fifth advertising press sends false. The
// nation advances only with advertising presses and wraps from TW to KR.
TEST_F(KivaSampleTest, AdvertisingPressesWalkTheNationsAndShareOneFlag) {
    for (int i = 0; i < 4; ++i) panel().SetAdvertisePolicy();
    panel().SaveLocalPushAllow();  // flips the shared flag once more
    panel().SetAdvertisePolicy();
    auto calls = sdk().CallsOf("setAdvertisePolicy");
    ASSERT_EQ(calls.size(), 5u);
    const char* nations[] = {"KR", "US", "JP", "TW", "KR"};
    const bool flags[] = {true, false, true, false, false};
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(Str(calls[i].args.at(2)), nations[i]) << i;
        EXPECT_EQ(engine::JavaAsBool(calls[i].args.at(0)), flags[i]) << i;
        EXPECT_EQ(engine::JavaAsBool(calls[i].args.at(1)), flags[i]) << i;
    }
    // The local push call sends the flag after the flip, which is why this is true.
    EXPECT_TRUE(engine::JavaAsBool(sdk().CallsOf("setLocalPushAllow").at(0).args.at(0)));

    panel().SetPublisherPolicy();
    panel().SetPublisherPolicy();
    auto policy = sdk().CallsOf("setPublisherPolicy");
    ASSERT_EQ(policy.size(), 2u);
    EXPECT_TRUE(engine::JavaAsBool(policy[0].args.at(0)));
    EXPECT_FALSE(engine::JavaAsBool(policy[1].args.at(0)));
}

TEST_F(KivaSampleTest, PurchasesAreRecordedMaskedAndFinishedOneOccurrenceAtATime) {
    // Read before buying, because the SDK builds the transaction id and the purchase token from
    // this number.
    const std::string id = std::to_string(sdk().NextPayId());
    panel().PurchaseDelegate();
    Choose("kiva.sample.consumable.02");
    panel().InputParameter.text = "payload-1";
    panel().ParameterPanelOK();
    Frame();
    ASSERT_EQ(panel().transaction_list, std::vector<std::string>{"GPA." + id});
    EXPECT_EQ(panel().payid_list.at("GPA." + id), id);
    EXPECT_EQ(panel().LogText.text.rfind("Purchase success\n", 0), 0u);
    EXPECT_EQ(panel().LogText.text.find("token-" + id), std::string::npos);  // the purchase token
    EXPECT_NE(panel().LogText.text.find("\"purchase_token\":\"***\""), std::string::npos);
    EXPECT_FALSE(AnyContains("token-" + id));

    // A second purchase logs the first entry of the list.
    panel().Purchase2("kiva.sample.consumable.01");
    Frame();
    ASSERT_EQ(panel().transaction_list.size(), 2u);
    EXPECT_TRUE(AnyContains("transaction id = GPA." + id));
    EXPECT_TRUE(AnyContains("pay id = " + id));

    // An answer with a four-character head; the same transaction twice.
    const std::string answer =
        R"(HEAD{"response_code":0,"value":{"transaction_id":"T-1","pay_id":"77","purchase_token":"p"}})";
    // The event is handed over before the frame runs, so it uses up the waiting purchase. Both
    // rounds add to the transaction list, but the pay ids are keyed by transaction, so T-1 has two
    // list entries and one pay id.
    for (int i = 0; i < 2; ++i) {
        panel().Purchase2("kiva.sample.consumable.03");
        bridge().OnEvent("main|onPurchase|" + answer);
        Frame();  // the stand-in's own answer finds no waiting purchase
    }
    EXPECT_EQ(std::count(panel().transaction_list.begin(), panel().transaction_list.end(), "T-1"), 2);

    sdk().ClearCalls();
    EXPECT_TRUE(panel().FinishPurchase("T-1", ""));
    ASSERT_EQ(sdk().CountCalls("finishPurchase"), 1);
    // The caller gives only the transaction id; the pay id 77 comes from the recorded map.
    EXPECT_EQ(Str(sdk().CallsOf("finishPurchase")[0].args.at(1)), "77");
    EXPECT_EQ(std::count(panel().transaction_list.begin(), panel().transaction_list.end(), "T-1"), 1);
    // Its pay id went with the first occurrence: the second cannot be finished.
    EXPECT_FALSE(panel().FinishPurchase("T-1", ""));
    EXPECT_EQ(sdk().CountCalls("finishPurchase"), 1);
    EXPECT_TRUE(Logged(engine::LogType::Error, "no pay id is recorded"));

    // A failed purchase is shown as an error and records nothing.
    sdk().script().failing.insert("purchase");
    // Taken just before the failing purchase, so the check does not depend on how many entries the
    // earlier steps left.
    const size_t before = panel().transaction_list.size();
    panel().Purchase("kiva.sample.consumable.01", "");
    Frame();
    EXPECT_EQ(panel().LogPanelButton.label.text, "error");
    EXPECT_EQ(panel().LogText.text.rfind("Purchase fail\n", 0), 0u);
    EXPECT_EQ(panel().transaction_list.size(), before);
}

TEST_F(KivaSampleTest, RetriedPurchasesAreFinishedInListOrSingleForm) {
    struct Case {
        std::string answer;
        std::vector<std::string> finished;
    };
    // The value may be a list or a single object, and the four characters ahead of the JSON may be
    // absent, as for D. An empty list and a head with nothing behind it finish no purchase.
    const Case cases[] = {
        {R"(abcd{"response_code":0,"value":[]})", {}},
        {R"(abcd{"response_code":0,"value":[{"transaction_id":"A","pay_id":"1"},)"
         R"({"transaction_id":"B","pay_id":"2"}]})",
         {"A", "B"}},
        {R"(abcd{"response_code":0,"value":{"transaction_id":"C","pay_id":"3"}})", {"C"}},
        {R"({"response_code":0,"value":{"transaction_id":"D","pay_id":"4"}})", {"D"}},
        {"abcd", {}},
    };
    for (const Case& c : cases) {
        sdk().ClearCalls();
        panel().OnRetryPurchaseDelegate(c.answer);
        std::vector<std::string> got;
        // The first argument is the transaction id, so the comparison also fixes the order in
        // which a list is finished.
        for (const auto& call : sdk().CallsOf("finishPurchase")) got.push_back(Str(call.args.at(0)));
        EXPECT_EQ(got, c.finished) << c.answer;
    }
}

TEST_F(KivaSampleTest, LinkConflictsFeedTheMemberSwap) {
    const std::string two = R"({"response_code":300,"value":{"result_code":1,"conflict_list":[)"
                            R"({"member_id":"m1","provider_sns":"GOOGLE","provider_sns_srl":"s1"},)"
                            R"({"member_id":"m2","provider_sns":"FB","provider_sns_srl":"s2"}]}})";
    // The real call comes first because AnswerLast takes the callback id from the recorded call.
    panel().LinkSNSWithFirebaseAuth("GOOGLE");
    AnswerLast("linkSNSWithFirebaseAuth", "onLinkFail", two);
    // The swap can take only one member, so with two conflicts none is remembered and the log says
    // why.
    EXPECT_TRUE(panel().link_conflict_memberId.empty());
    EXPECT_EQ(panel().LogPanelButton.label.text, "error");
    EXPECT_EQ(panel().LogText.text,
              "LinkSNSWithFirebaseAuth fail\n" + two + "\n Exit Swap is only use conflict_list count 1");

    const std::string one =
        R"({"response_code":300,"value":{"conflict_list":[)"
        R"({"member_id":"m1","provider_sns":"GOOGLE","provider_sns_srl":"s1"}],"access_token":"secret-1"}})";
    panel().LinkSNSWithFirebaseAuth("GOOGLE");
    AnswerLast("linkSNSWithFirebaseAuth", "onLinkFail", one);
    // A list of exactly one entry fills all three fields, which the swap below reads.
    EXPECT_EQ(panel().link_conflict_memberId, "m1");
    EXPECT_EQ(panel().link_conflict_provider_sns, "GOOGLE");
    EXPECT_EQ(panel().link_conflict_provider_sns_srl, "s1");
    EXPECT_EQ(panel().LogText.text.find("secret-1"), std::string::npos);

    panel().FirebaseExitMemberForSwapDelegate();
    EXPECT_EQ(panel().InputParameter.text, "m1");
    panel().ParameterPanelOK();
    auto swap = sdk().CallsOf("firebaseMemberForSwap");
    ASSERT_EQ(swap.size(), 1u);
    // Position 0 holds the callback id, so the member, the provider and the provider's user id
    // start at 1.
    EXPECT_EQ(Str(swap[0].args.at(1)), "m1");
    EXPECT_EQ(Str(swap[0].args.at(2)), "GOOGLE");
    EXPECT_EQ(Str(swap[0].args.at(3)), "s1");
    // The swap's answer arrives in this frame and clears the remembered conflict, so it cannot be
    // used for another swap.
    Frame();
    EXPECT_TRUE(panel().link_conflict_memberId.empty() && panel().link_conflict_provider_sns.empty());
}

TEST_F(KivaSampleTest, ConflictCheckSuccessFillsTheGuestSwapInputs) {
    panel().ConflictCheck("GOOGLE", "u-77");
    AnswerLast("ConflictCheck", "onConflict",
               R"({"response_code":0,"value":{"provider":"GOOGLE","provider_user_srl":"u-77",)"
               R"("access_token":"tok-secret","conflict_yn":"Y"}})");
    EXPECT_EQ(panel().conflict_provider, "GOOGLE");
    EXPECT_EQ(panel().conflict_provider_user_srl, "u-77");
    EXPECT_EQ(panel().LogText.text.find("tok-secret"), std::string::npos);
    EXPECT_FALSE(AnyContains("tok-secret"));

    panel().SwapMemberGuestToSNSDelegate();
    // The checked account is copied into the inputs when the slot is armed, and OK then sends what
    // the inputs hold.
    EXPECT_EQ(panel().InputParameter.text, "GOOGLE");
    EXPECT_EQ(panel().InputParameter2.text, "u-77");
    panel().ParameterPanelOK();
    auto swap = sdk().CallsOf("swapMemberGuestToSNS");
    ASSERT_EQ(swap.size(), 1u);
    EXPECT_EQ(Str(swap[0].args.at(1)), "GOOGLE");
    EXPECT_EQ(Str(swap[0].args.at(2)), "u-77");
}

TEST_F(KivaSampleTest, AlarmsAndLeavingReadDecimalInputs) {
    panel().RegisterAlramDelegate();
    panel().InputParameter.text = "7";
    panel().InputParameter2.text = "60000";
    panel().ParameterPanelOK();
    // The direct call skips the panel but ends in the same registration as the OK above.
    panel().RegisterAlarm("8", "1000");
    ASSERT_EQ(sdk().alarms().size(), 2u);
    EXPECT_EQ(sdk().alarms()[0].id, 7);
    EXPECT_EQ(sdk().alarms()[0].intervalMs, 60000);
    // The text is compared character for character, including the uneven spaces around the comma.
    EXPECT_EQ(sdk().alarms()[0].json,
              R"({"type":"game","title":"title","content":"content"  , "payload":"payload"})");

    panel().CancelAllAlarm();
    // Cancelling all alarms leaves the panel's id list as it was, so the single cancel below still
    // has 7 to choose.
    EXPECT_EQ(panel().alarmIdList, (std::vector<std::string>{"7", "8"}));
    panel().CancelAlarmDelegate();
    Choose("7");
    panel().ParameterPanelOK();
    EXPECT_EQ(panel().alarmIdList, std::vector<std::string>{"8"});
    // Comparing whole values checks the type too: the text 7 must have become a 32-bit integer.
    EXPECT_EQ(sdk().CallsOf("cancelAlarm").at(0).args.at(0), engine::JavaValue(int32_t{7}));

    // Not a number: stopped before the SDK call; the registration has listed the id already.
    sdk().ClearCalls();
    EXPECT_FALSE(panel().RegisterAlarm("x1", "5"));
    // The whole text must be a number; 8a is refused although it starts with one, and entry 8
    // stays listed.
    EXPECT_FALSE(panel().CancelAlarm("8a"));
    EXPECT_EQ(panel().alarmIdList, (std::vector<std::string>{"8", "x1"}));
    EXPECT_EQ(sdk().CountCalls("registerAlarm") + sdk().CountCalls("cancelAlarm"), 0);
    EXPECT_TRUE(Logged(engine::LogType::Error, "RegisterAlarm"));

    panel().LeaveMemberDelegate();
    Choose("3");
    panel().ParameterPanelOK();
    auto leave = sdk().CallsOf("leaveMember");
    ASSERT_EQ(leave.size(), 1u);
    EXPECT_EQ(leave[0].args.at(1), engine::JavaValue(int32_t{3}));
}

TEST_F(KivaSampleTest, PolicyQueriesShowTheirLabels) {
    // The stand-in starts with local push allowed and both advertising terms refused.
    panel().IsAdvertiseNightTerm();
    EXPECT_EQ(panel().LogText.text, "IS AdvertiseNightTerm IS FALSE");
    EXPECT_EQ(panel().LogPanelButton.label.text, "error");
    panel().IsAdvertiesTerm();
    EXPECT_EQ(panel().LogText.text, "IS AdvertiesTerm IS FALSE");
    // A false answer still reads success here and for local push; of the three queries, only the
    // night term ties the button's label to the value.
    EXPECT_EQ(panel().LogPanelButton.label.text, "success");
    panel().SaveLocalPushAllow();
    panel().SaveLocalPushAllow();  // false
    panel().IsLocalPushAllow();
    EXPECT_EQ(panel().LogText.text, "IS LOCAL PUSH ALLOW IS FALSE");
    EXPECT_EQ(panel().LogPanelButton.label.text, "success");
    // Two flips above have left the flag false, so this press sends true.
    panel().SetAdvertisePolicyLocal();  // both true
    panel().IsAdvertiseNightTerm();
    EXPECT_EQ(panel().LogPanelButton.label.text, "success");
    panel().LogPanelClose();
    EXPECT_FALSE(panel().LogPanel.active);
    EXPECT_TRUE(panel().LogText.text.empty());
}

// The stopwatch is not stopped by a failure, so the next success reports the time of both
// attempts: 50 ms and 30 ms make 80. Success then stops it and sets it back to zero.
TEST_F(KivaSampleTest, TimedCallsCountAcrossAFailure) {
    sdk().script().failing.insert("loginByGamePlayIdGuest");
    panel().LoginByPlayIdGuest();
    Frame(0.05);
    EXPECT_EQ(panel().LogText.text.rfind("LoginByGamePlayIdGuest fail\n", 0), 0u);
    sdk().script().failing.clear();
    panel().LoginByPlayIdGuest();  // the watch still runs
    Frame(0.03);
    EXPECT_TRUE(AnyContains("LoginByGamePlayIdGuest api time = 80"));
    EXPECT_FALSE(panel().watch.IsRunning());
    EXPECT_EQ(panel().watch.ElapsedMilliseconds(), 0);
    EXPECT_FALSE(AnyContains("standin-access-token"));  // the login answer's token
}

TEST_F(KivaSampleTest, InitHandsTheTogglesToTheProperties) {
    panel().useRetry.isOn = true;
    panel().SHARED_UDID.isOn = true;
    panel().Init();
    EXPECT_NE(sdk().properties().find("\"use_retry_unfinished_purchase_onlogin\":true"), std::string::npos);
    EXPECT_NE(sdk().properties().find("\"share_udid\":true"), std::string::npos);
    // This toggle was not touched, which shows that the properties follow each toggle and are not
    // all switched on.
    EXPECT_NE(sdk().properties().find("\"is_dsa\":false"), std::string::npos);
}

TEST_F(KivaSampleTest, BridgeAndPushEventsReachTheLogPanelUntilThePanelGoes) {
    sdk().RaiseGlobal("onViewClose", "closed");
    Frame();
    EXPECT_EQ(panel().LogText.text, "OnViewClose \nclosed");

    engine::PushMessaging::DeliverMessage("sender-1");
    // Push deliveries reach the panel within the call, without a frame, unlike the bridge event
    // above.
    EXPECT_EQ(panel().LogText.text, "FCM Message Receive success\nsender-1");
    engine::PushMessaging::DeliverToken("push-token-value");
    // The push token must stay out of the log.
    EXPECT_FALSE(AnyContains("push-token-value"));

    // The panel has to drop its bridge and push subscriptions when destroyed. The event raised
    // afterwards would otherwise call into a freed object; go_ and panel_ dangle from here on.
    engine::Object::DestroyImmediate(go_);
    EXPECT_FALSE(bridge().OnViewClose.HasListeners());
    EXPECT_FALSE(bridge().OnCredentialStatus.HasListeners());
    EXPECT_EQ(engine::PushMessaging::handlerCount(), 0);
    sdk().RaiseGlobal("onViewClose", "after");
    Frame();
}

TEST_F(KivaSampleTest, UnavailablePushDependenciesSubscribeNothing) {
    // The fixture's panel passed its check during set-up, so the status affects only the panel
    // created next.
    engine::PushMessaging::SetDependencyStatus(3);
    auto* other = engine::GameObject::Create("Other")->AddComponent<KIVA_Sample>();
    // One frame for the start and one for the dependency answer, as in the set-up.
    RunFrames(2);
    EXPECT_TRUE(Logged(engine::LogType::Error, "status 3"));
    // Removes the handlers of the first panel, so a count of zero proves that the second one added
    // none.
    engine::Object::DestroyImmediate(go_);
    EXPECT_EQ(engine::PushMessaging::handlerCount(), 0);
    other->SetAdvertisePolicy();  // the rest works
    EXPECT_EQ(sdk().CountCalls("setAdvertisePolicy"), 1);
}

// Masking works on text and goes by key name, so it also copes with input that is not valid JSON.
// An escaped quote does not end a value, and numbers and null become bare asterisks. The same word
// as a value or as an array element is left alone. A key with nothing after its colon stays
// unchanged, while an unterminated string is masked to its end and closed.
TEST(KivaSampleMask, TokenValuesAreMaskedAndTheRestPassesUnchanged) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"access_token":"abc","a":1})", R"({"access_token":"***","a":1})"},
        {R"(HEAD{"value":{"purchase_token" : "x\"y","n":"token"}})",
         R"(HEAD{"value":{"purchase_token" : "***","n":"token"}})"},
        {R"({"refreshToken":12345,"app_secret":null})", R"({"refreshToken":***,"app_secret":***})"},
        {R"(["access_token","x"])", R"(["access_token","x"])"},
        {"plain text", "plain text"},
        {R"({"access_token":)", R"({"access_token":)"},
        {R"({"access_token":"unterminated)", R"({"access_token":"***")"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(KIVA_Sample::MaskTokens(in), out) << in;
}

TEST_F(KivaSampleTest, ThePanelDrawsItsButtonsAndOpenPanels) {
    Frame();
    // Reads the button texts out of the drawing commands, so a frame must run after a change
    // before the labels show it.
    auto labels = [] {
        std::vector<std::string> out;
        for (const auto& c : engine::ImmediateGui::Commands())
            if (c.kind == engine::GuiCommand::Kind::Button) out.push_back(c.text);
        return out;
    };
    auto shown = labels();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Init"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "FCMTest"), shown.end());
    panel().LeaveMemberDelegate();
    Frame();
    shown = labels();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "OK"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "* 0"), shown.end());
}

class KivaSampleUploadTest : public KivaSampleTest {
protected:
    // The upload uses real network time, so frames are run with short sleeps between them until
    // the text is logged. Passing the 15 second limit is not reported here; the caller has to
    // check the log itself.
    void RunUntilLogged(std::string_view part) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!AnyContains(part) && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    testhttp::LoopbackHttpServer server_;
};

TEST_F(KivaSampleUploadTest, FcmTestPostsTheTopicFormAndReportsTheOutcome) {
    std::string body;
    server_.On("POST", "/api/test/AOS/5033/sendTopic",
               [&](const testhttp::Request& r, testhttp::Reply& reply) {
                   body = r.body;
                   reply.Send(200, "ok");
               });
    // The panel appends the rest of the path to this base address, and the two together must match
    // the route registered above.
    VarroplexSettings::Instance().accountBaseUrlQa = server_.Url("/api");
    panel().FCMTest();
    RunUntilLogged("Form upload complete!");
    EXPECT_TRUE(AnyContains("Form upload complete!"));
    // Spaces must be percent-encoded as %20; a plus sign would fail the prefix test.
    EXPECT_EQ(body.rfind("topic=QA&title=FCM%20", 0), 0u) << body;
    EXPECT_EQ(CountContains("FCMTest"), 2);

    // No route is registered under this path, so the server's answer is a 404.
    VarroplexSettings::Instance().accountBaseUrlQa = server_.Url("/missing/api");
    // Without this the success line of the first upload would still be in the log and fail the
    // last check.
    ClearLogs();
    panel().FCMTest();
    RunUntilLogged("404");
    EXPECT_TRUE(AnyContains("404"));
    EXPECT_FALSE(AnyContains("Form upload complete!"));
}

}  // namespace

}  // namespace kiva_sample_test
