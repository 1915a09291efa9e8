#include <gtest/gtest.h>

#include <regex>

#include "PlatformTestSupport.h"
#include "engine/Texture.h"

namespace vxplugcontroller_test {

using engine::JavaValue;

namespace {

// The handlers capture this, so a Recorder must stay in place and outlive every answer that can
// still reach it.
struct Recorder {
    std::vector<std::string> success;
    std::vector<std::string> fail;
    VXEventHandlerPtr Handler() {
        return MakeVXHandler([this](const std::string& s) { success.push_back(s); },
                             [this](const std::string& s) { fail.push_back(s); });
    }
};

// An empty result means either that the method was never called or that its last call had no
// arguments.
std::vector<JavaValue> ArgsOfLast(std::string_view method) {
    auto calls = engine::SdkStandIn::Shared().CallsOf(method);
    return calls.empty() ? std::vector<JavaValue>{} : calls.back().args;
}

}  // namespace

class VXBridgeTest : public PlatformTest {};

TEST_F(VXBridgeTest, InstanceMakesTheBridgeObjectAndOneFacadePerProcess) {
    VXPlugController* first = VXPlugController::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(engine::GameObject::Find("Varroplex"), nullptr);
    EXPECT_EQ(VXPlugController::Instance(), first);
    EXPECT_EQ(sdk().instances(), 1);
    ASSERT_EQ(sdk().CountCalls("initialize"), 1);
    EXPECT_EQ(engine::JavaAsString(sdk().CallsOf("initialize")[0].args.at(0)), "activity");

    // Destroys at once rather than at the end of the frame, so the next Instance() finds no bridge
    // object and has to make one.
    engine::Object::DestroyImmediate(first->gameObject());
    VXPlugController* second = VXPlugController::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(engine::GameObject::Find("Varroplex"), nullptr);
    EXPECT_EQ(sdk().instances(), 1);  // no second facade
    EXPECT_EQ(sdk().CountCalls("initialize"), 1);
}

TEST_F(VXBridgeTest, RegisteredAnswerReachesItsListenerOnceAndIsDropped) {
    Recorder r;
    std::string id = VXPlugController::registerCallback(r.Handler());
    // Hex digits and dashes contain no '|', so an id can neither upset the splitting of an answer
    // nor equal "main".
    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_NE(VXPlugController::registerCallback(r.Handler()), id);
    EXPECT_EQ(VXPlugController::registerCallback(nullptr), "");
    // Two of the three calls count, as the null handler got an empty id and no entry.
    EXPECT_EQ(VXPlugController::PendingCallbackCount(), 2u);

    // An empty param is still an answer and arrives as an empty string.
    bridge().OnEvent(id + "|onLogin|");
    EXPECT_EQ(r.success, std::vector<std::string>{""});
    EXPECT_EQ(VXPlugController::PendingCallbackCount(), 1u);
    bridge().OnEvent(id + "|onLogin|again");
    EXPECT_EQ(r.success.size(), 1u);
    EXPECT_TRUE(AnyContains("Unregistered callback handler: onLogin"));
}

TEST_F(VXBridgeTest, AnswersSplitIntoIdMethodAndTheRestAndFailNamesChooseTheListener) {
    struct Case {
        std::string method, param;
        bool fail;
    };
    // The name test is case-sensitive, so onfail counts as success, and "Fail" need not end the
    // name, as onPurchaseFailed shows. Param "a|b|c" arrives whole because just the first two bars
    // split the message.
    const Case cases[] = {{"onLoginFail", "x", true},
                          {"onPurchaseFailed", "x", true},
                          {"onfail", "x", false},
                          {"m", "a|b|c", false},
                          {"onLogin", "", false}};
    for (const Case& c : cases) {
        Recorder r;
        std::string id = VXPlugController::registerCallback(r.Handler());
        bridge().OnEvent(id + "|" + c.method + "|" + c.param);
        const auto& got = c.fail ? r.fail : r.success;
        EXPECT_EQ(got, std::vector<std::string>{c.param}) << c.method;
        EXPECT_TRUE((c.fail ? r.success : r.fail).empty()) << c.method;
    }
    // An answer needs two bars; these have one and none. The log is cleared for each, so the
    // second cannot pass on the first one's error line.
    for (const char* bad : {"id|onLogin", "nobar"}) {
        ClearLogs();
        bridge().OnEvent(bad);
        EXPECT_TRUE(AnyContains("OnEvent1 VXListener parse error")) << bad;
    }
}

TEST_F(VXBridgeTest, GlobalAnswersGoToSlotsEventsOrTheUnknownLine) {
    // No login is under way, so the OnLogin slot is empty and the answer ends in a log line.
    bridge().OnEvent("main|onLogin|x");
    EXPECT_TRUE(AnyContains("Unregistered callback handler: onLogin"));

    std::vector<std::string> retried;
    bridge().OnRetryPurchase.Add([&](const std::string& s) { retried.push_back(s); });
    // With no handler in the OnPurchase slot, a global purchase answer goes to the OnRetryPurchase
    // listeners instead of being lost.
    bridge().OnEvent("main|onPurchase|x");
    EXPECT_EQ(retried, std::vector<std::string>{"x"});
    EXPECT_TRUE(AnyContains("call OnRetryPurchase for iOS. param:x"));

    bridge().OnEvent(R"(main|onPurchase|{"value":{"pay_id":7,"purchase_token":"TOKEN-XYZ"}})");
    ASSERT_EQ(retried.size(), 2u);
    EXPECT_NE(retried[1].find("TOKEN-XYZ"), std::string::npos);  // the listener gets it whole
    // Finding pay_id proves that the answer was logged, so the absent token is due to masking and
    // not to a missing line.
    EXPECT_TRUE(AnyContains(R"("pay_id":7)"));
    EXPECT_FALSE(AnyContains("TOKEN-XYZ"));
    // Brings the list back to one entry, the count the last check relies on.
    retried.pop_back();

    bridge().OnEvent("main|onGetMember|x");
    EXPECT_TRUE(AnyContains("Callback handler method : onGetMember"));

    bridge().OnEvent("someone|onLogin|x");  // neither registered nor main: dropped
    EXPECT_TRUE(retried.size() == 1);
}

TEST_F(VXBridgeTest, EventListenersAreAddedAndRemovedByHandle) {
    std::vector<int> got;
    int32_t a = bridge().OnViewClose.Add([&](const std::string&) { got.push_back(1); });
    bridge().OnViewClose.Add([&](const std::string&) { got.push_back(2); });
    bridge().OnEvent("main|onViewClose|p");
    bridge().OnViewClose.Remove(a);
    bridge().OnEvent("main|onViewClose|p");
    // The first event reaches both listeners in the order they were added, giving 1 and 2; after
    // the removal the second event adds just another 2.
    EXPECT_EQ(got, (std::vector<int>{1, 2, 2}));
}

TEST_F(VXBridgeTest, PartsAreJoinedInIndexOrderWhenTheLastArrives) {
    Recorder r;
    std::string k = VXPlugController::registerCallback(r.Handler());
    // The fields are id, method, index, count and text, with the index starting at 1. Part 2 of 2
    // comes first here, so it has to be held until part 1 arrives.
    bridge().OnEvent2(k + "|m|2|2|world");
    EXPECT_TRUE(r.success.empty());
    EXPECT_EQ(VXPlugController::PendingPartCount(), 1u);
    bridge().OnEvent2(k + "|m|1|2|hello ");
    EXPECT_EQ(r.success, std::vector<std::string>{"hello world"});
    EXPECT_EQ(VXPlugController::PendingPartCount(), 0u);

    Recorder single;
    std::string s = VXPlugController::registerCallback(single.Handler());
    // A part 1 of 1 is delivered at once. Four bars split it, so the bar inside "a|b" belongs to
    // the text.
    bridge().OnEvent2(s + "|m|1|1|a|b");
    EXPECT_EQ(single.success, std::vector<std::string>{"a|b"});
}

TEST_F(VXBridgeTest, BadPartsAreDroppedAndCollectedPartsStay) {
    Recorder r;
    std::string k = VXPlugController::registerCallback(r.Handler());
    bridge().OnEvent2(k + "|m|1|2|a");
    ClearLogs();
    // A repeated index is refused and the part already held stays, so the pending count remains 1.
    bridge().OnEvent2(k + "|m|1|2|a");
    EXPECT_TRUE(AnyContains("OnEveent2 VXListener parse error"));
    EXPECT_EQ(VXPlugController::PendingPartCount(), 1u);
    // In turn: too few bars, an index that is no number, an index above the count, and an index
    // below 1. None of them may disturb the held part, which the valid part 2 then completes to
    // "ab".
    for (std::string bad : {k + "|m|1|2", k + "|m|x|2|a", k + "|m|3|2|a", k + "|m|0|2|a"}) {
        ClearLogs();
        bridge().OnEvent2(bad);
        EXPECT_TRUE(AnyContains("OnEveent2 VXListener parse error")) << bad;
    }
    bridge().OnEvent2(k + "|m|2|2|b");
    EXPECT_EQ(r.success, std::vector<std::string>{"ab"});
}

TEST_F(VXBridgeTest, ParseErrorLinesCarryTheWholeMessageWithItsSecretsMasked) {
    // The parts flag picks OnEvent2 over OnEvent. Masking keeps a secret member's name and
    // replaces its value, and an object value such as that of app_secret goes as a whole. In an
    // inner part even a leading ken" is masked, since nothing shows whether it ends a name or a
    // secret value.
    const struct {
        bool parts;
        std::string message;
        std::string logged;  // the source text of the error line
    } cases[] = {
        {false, R"(nobar {"access_token":"SECRET1","name":"bob","n":5})",
         R"(source:nobar {"access_token":"***","name":"bob","n":5},e:)"},
        {false, R"(id|{"sessionId":"SECRET2","app_secret":{"a":"SECRET3"},"ok":true})",
         R"(source:id|{"sessionId":"***","app_secret":***,"ok":true},e:)"},
        // A first part: read from its start.
        {true, R"(k|m|1|0|{"accessToken":"SECRET4","name":"bob"})",
         R"(source:k|m|1|0|{"accessToken":"***","name":"bob"},e:index outside 1..0)"},
        // Parts from inside an answer: the text before the first member name may belong to a
        // secret member cut off before it.
        {true, R"(k|m|x|2|RET5","name":"bob"})", R"(source:k|m|x|2|***","name":"bob"},e:)"},
        {true, R"(k|m|3|2|"SECRET6","name":"bob")", R"(source:k|m|3|2|"***","name":"bob",e:)"},
        {true, R"(k|m|3|2|ken":"SECRET7","n":1)", R"(source:k|m|3|2|***":"***","n":1,e:)"},
        {true, "k|m|1", "source:k|m|1,e:the part has fewer than four '|'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClearLogs();
        if (c.parts)
            bridge().OnEvent2(c.message);
        else
            bridge().OnEvent(c.message);
        // Most expected texts stop at "e:", which leaves the wording of the reason free; two of
        // them pin it.
        EXPECT_TRUE(AnyContains(c.parts ? "OnEveent2 VXListener parse error. " + c.logged
                                        : "OnEvent1 VXListener parse error. " + c.logged));
        EXPECT_FALSE(AnyContains("SECRET"));
        // RET5 is the tail of a secret cut at a part boundary, which the search for SECRET would
        // not find.
        EXPECT_FALSE(AnyContains("RET5"));
    }
}

TEST_F(VXBridgeTest, AnswerPartsNeverReachTheLog) {
    // Short parts send the answer through OnEvent2 with the 16-character token cut into pieces. A
    // piece may lack the member name that marks it as secret, so the text of a part must not be
    // logged.
    sdk().script().partLength = 8;
    sdk().script().accessToken = "TOKEN-SECRET-XYZ";
    Recorder r;
    bridge().LoginByFirebaseAuth("google", r.Handler());
    RunFrames(2);
    ASSERT_EQ(r.success.size(), 1u);
    EXPECT_NE(r.success[0].find("TOKEN-SECRET-XYZ"), std::string::npos);
    EXPECT_TRUE(AnyContains("OnEvent2 Msg : "));
    EXPECT_FALSE(AnyContains("SECRET"));
}

TEST_F(VXBridgeTest, AnswerClearsTheSlotsOfItsHandler) {
    Recorder r;
    bridge().LoginByFirebaseAuth("google", r.Handler());
    // The slot is filled as soon as the login is asked for, before the answer exists.
    EXPECT_NE(bridge().OnLogin, nullptr);
    Frame();
    ASSERT_EQ(r.success.size(), 1u);
    // The handler sat both under its id and in the slot. Had the slot kept it, the global answer
    // sent next would reach the same Recorder a second time.
    EXPECT_EQ(bridge().OnLogin, nullptr);
    bridge().OnEvent("main|onLogin|late");  // a late global answer finds no stale handler
    EXPECT_EQ(r.success.size(), 1u);

    Recorder p;
    bridge().Purchase("gem_100", p.Handler());
    Frame();
    ASSERT_EQ(p.success.size(), 1u);
    EXPECT_EQ(bridge().OnPurchase, nullptr);
}

TEST_F(VXBridgeTest, ArrangeJsonLaysOutBracesBracketsAndCommas) {
    EXPECT_EQ(VXUtils::ArrangeJSON(""), "");
    // An opening bracket starts a new line three spaces deeper and a closing one starts a line at
    // the outer depth, even with nothing between them. Nesting adds up, so the array elements in
    // the next case stand six spaces in.
    EXPECT_EQ(VXUtils::ArrangeJSON("[]"), "[\n   \n]");
    EXPECT_EQ(VXUtils::ArrangeJSON(R"({"a":1,"b":[1,2]})"),
              "{\n   \"a\":1,\n   \"b\":[\n      1,\n      2\n   ]\n}");
}

TEST_F(VXBridgeTest, ScaleTextureClampsEachSideToTheLimit) {
    engine::Texture source{"t", 64, 64};
    // Each side is cut to 300 by itself, so 100 by 400 becomes 100 by 300 and the proportions are
    // not kept. The 64 by 64 source sets no limit of its own.
    for (auto [w, h, ew, eh] : {std::tuple{1000, 1000, 300, 300}, {100, 50, 100, 50}, {100, 400, 100, 300}}) {
        auto t = VXPlugController::ScaleTexture(source, w, h);
        EXPECT_EQ(t->width, ew);
        EXPECT_EQ(t->height, eh);
    }
}

TEST_F(VXBridgeTest, CannedResultTexts) {
    EXPECT_EQ(Constants::RESPONSE_SUCCESS(), R"({"response_code":0})");
    EXPECT_EQ(Constants::RESPONSE_LOGIC_FAIL(), R"({"response_code":300,"result_msg":"LOGIC_FAIL"})");
    EXPECT_EQ(Constants::RESPONSE_USER_CANCEL(), R"({"response_code":500,"result_msg":"USER_CANCEL"})");
}

TEST_F(VXBridgeTest, FacadeArgumentsFollowEachOperationsForm) {
    auto strings = [](const std::vector<JavaValue>& args) {
        std::vector<std::string> out;
        for (const auto& a : args) out.push_back(engine::JavaAsString(a));
        return out;
    };
    bridge().OpenTermsAndPolicy("", "");
    EXPECT_TRUE(ArgsOfLast("openTermsAndPolicy").empty());
    bridge().OpenTermsAndPolicy("KR");
    EXPECT_EQ(strings(ArgsOfLast("openTermsAndPolicy")), std::vector<std::string>{"KR"});
    // Arguments go by position, so an empty first text has to be sent when a second follows; with
    // both empty, nothing is sent.
    bridge().OpenTermsAndPolicy("", "terms");
    EXPECT_EQ(strings(ArgsOfLast("openTermsAndPolicy")), (std::vector<std::string>{"", "terms"}));

    bridge().CheckPublisherPolicy(std::nullopt, nullptr);
    EXPECT_EQ(ArgsOfLast("checkPublisherPolicy").size(), 1u);
    // An empty string counts as given and adds an argument, whereas nullopt leaves it out.
    bridge().CheckPublisherPolicy(std::string(), nullptr);
    EXPECT_EQ(ArgsOfLast("checkPublisherPolicy").size(), 2u);

    Recorder g;
    bridge().SetPushGroup("g1", "ko", g.Handler());
    auto push = strings(ArgsOfLast("setPushGroup"));
    ASSERT_EQ(push.size(), 3u);
    // The facade takes the callback id first, then the language, then the group, which swaps the
    // last two compared with the bridge call.
    EXPECT_FALSE(push[0].empty());
    EXPECT_EQ(push[1], "ko");
    EXPECT_EQ(push[2], "g1");

    using P = Constants::Android::Permission;
    bridge().GrantPermissions({P::CAMERA, P::RECORD_AUDIO}, nullptr);
    EXPECT_EQ(strings(ArgsOfLast("grantPermissions")).at(1),
              "android.permission.CAMERA:android.permission.RECORD_AUDIO");
    sdk().ClearCalls();
    // An empty list is answered without asking the SDK.
    EXPECT_TRUE(bridge().HasPermissions({}).empty());
    EXPECT_EQ(sdk().CountCalls("hasPermission"), 0);

    bridge().PurchaseSub("to", "from", "payload", "up", Constants::RatioType::DEFERRED, nullptr);
    auto sub = ArgsOfLast("purchaseSub");
    ASSERT_EQ(sub.size(), 4u);
    // The ratio type travels as an integer, 4 for DEFERRED, and not as its name.
    EXPECT_EQ(engine::JavaAsInt(sub[3]), 4);

    sdk().ClearCalls();
    bridge().UseNewPurchase = true;
    Recorder restore;
    // Every Handler() call makes a new object, so this one is kept for the identity check on the
    // slot.
    auto handler = restore.Handler();
    bridge().RestoreCompletedPurchases(handler);
    EXPECT_EQ(bridge().OnPurchase, handler);
    // In this mode a restore just parks the handler in OnPurchase, where a global purchase answer
    // can find it, and calls nothing in the SDK.
    EXPECT_TRUE(sdk().calls().empty());
}

TEST_F(VXBridgeTest, QuotedTextsKeepTheirTextFormsAndPurchaseSecretsStayOutOfTheLog) {
    // A quoted payload or nation code must not fall to the bool forms.
    bridge().Purchase("gem_100", "PAYLOAD-XYZ", nullptr);
    auto buy = ArgsOfLast("purchase");
    ASSERT_EQ(buy.size(), 2u);
    // In C++ overload resolution a string literal converts to bool in preference to std::string,
    // so the Java type is checked as well as the text.
    EXPECT_EQ(engine::JavaTypeName(buy[1]), "String");
    EXPECT_EQ(engine::JavaAsString(buy[1]), "PAYLOAD-XYZ");
    bridge().SetAdvertisePolicy(true, false, "KR");
    auto ad = ArgsOfLast("setAdvertisePolicy");
    ASSERT_EQ(ad.size(), 3u);
    EXPECT_EQ(engine::JavaAsString(ad[2]), "KR");
    EXPECT_TRUE(AnyContains("VX::SetAdvertisePolicy - adTermsAgree:True, adNightAgree:False, nationCd:KR"));

    bridge().Purchase("gem_100", true, std::string("PAYLOAD-XYZ"), "CI-XYZ", "20240101", nullptr);
    bridge().PurchaseSub("to", "from", "PAYLOAD-XYZ", "up", Constants::RatioType::DEFERRED, nullptr);
    // purchaseSub is recorded under its own name, so the last "purchase" is still the long form
    // above.
    EXPECT_EQ(engine::JavaAsString(ArgsOfLast("purchase").at(3)), "CI-XYZ");
    // The payload appears in the log as its length alone: PAYLOAD-XYZ has 11 characters.
    EXPECT_TRUE(AnyContains("VX::Purchase - storeInAppId:gem_100, isFirstPay: True, userPayload: (11 characters)"));
    EXPECT_TRUE(AnyContains("VX::PurchaseSub tier Change up - From storeInAppId:from to:to"));
    EXPECT_FALSE(AnyContains("PAYLOAD-XYZ"));
    EXPECT_FALSE(AnyContains("CI-XYZ"));
}

TEST_F(VXBridgeTest, PriceRequestPassesTheCodesWithoutIdAndItsFailureReachesTheSlot) {
    sdk().script().failing.insert("getPriceLocalization");
    Recorder r;
    bridge().GetPriceLocalization({"a", "b", "c"}, r.Handler());
    auto args = ArgsOfLast("getPriceLocalization");
    // With no callback id among the arguments, an answer cannot name its listener and has to come
    // through the shared slot.
    ASSERT_EQ(args.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<engine::JavaStringArray>(args[0]));
    EXPECT_EQ(std::get<engine::JavaStringArray>(args[0]).size(), 3u);
    EXPECT_TRUE(AnyContains("VX::PriceLocalization product count: 3"));
    Frame();
    EXPECT_EQ(r.fail.size(), 1u);
    EXPECT_TRUE(r.success.empty());
}

TEST_F(VXBridgeTest, UserPropertiesGainTheAppIdAndNeedThePushApplication) {
    VXPlugController::StringMap props{{"level", "3"}};
    // A refusal here must leave props without appId, or the later call with the same map would be
    // refused for already holding it.
    EXPECT_FALSE(bridge().SetUserIdAndProperties("user", &props));  // push application not available yet
    EXPECT_EQ(sdk().CountCalls("setUserIdAndProperties"), 0);

    // The push application becomes available once the following frame has run, not on return from
    // this call.
    engine::PushMessaging::CheckAndFixDependenciesAsync(nullptr);
    Frame();
    ASSERT_TRUE(bridge().SetUserIdAndProperties("user", &props));
    auto args = ArgsOfLast("setUserIdAndProperties");
    ASSERT_EQ(args.size(), 2u);
    auto map = std::get<engine::JavaHashMap>(args[1]);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[1], (std::pair<std::string, std::string>{"appId",
                                                           std::to_string(VarroplexSettings::VarroAppId())}));
    // The entry is added to the caller's own map through the pointer, which is why a second call
    // with that map is refused.
    EXPECT_EQ(props.size(), 2u);
    EXPECT_FALSE(bridge().SetUserIdAndProperties("user", &props));  // holds appId already
}

TEST_F(VXBridgeTest, FederatedLoginIsRefusedWhileTheSettingIsOff) {
    VarroplexSettings::FirebaseAuthUse(false);
    Recorder r;
    sdk().ClearCalls();
    bridge().LoginByFirebaseAuth("google", r.Handler());
    EXPECT_TRUE(AnyContains("VX::LoginByFirebaseAuth"));
    EXPECT_TRUE(AnyContains("VX::Set Firebase Auth Use Property for use Firebase Auth API"));
    // The first line is logged before the setting is checked and this one after it, so its absence
    // shows that the call stopped at the check.
    EXPECT_FALSE(AnyContains("VX::AOS loginByFirebaseAuth"));
    EXPECT_EQ(sdk().CountCalls("loginByFirebaseAuth"), 0);
    // No answer will follow a refused login, so a handler left in the slot would stay there and
    // catch an unrelated global answer.
    EXPECT_EQ(bridge().OnLogin, nullptr);
}

TEST_F(VXBridgeTest, PropertiesAreLoggedWithoutTheirSecrets) {
    bridge().Initialize(R"({"app_id":7,"app_key":"KEY-XYZ","app_secret":"SECRET-XYZ","target_server":3})");
    // Masking touches the logged copy alone; the SDK must get the keys exactly as given.
    EXPECT_EQ(sdk().properties(),
              R"({"app_id":7,"app_key":"KEY-XYZ","app_secret":"SECRET-XYZ","target_server":3})");
    EXPECT_TRUE(AnyContains("VX::Initialize - jsonString:"));
    EXPECT_TRUE(AnyContains("\"target_server\":3"));
    EXPECT_FALSE(AnyContains("KEY-XYZ"));
    EXPECT_FALSE(AnyContains("SECRET-XYZ"));
}

}  // namespace vxplugcontroller_test
