#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/host/HostBridge.h"
#include "engine/host/JsonText.h"
#include "engine/host/SdkStandIn.h"
#include "support/EngineTest.h"

namespace {

class Receiver : public engine::MonoBehaviour {
public:
    std::vector<std::string> got;
    void OnEvent(std::string msg) { got.push_back("E:" + msg); }
    void OnEvent2(std::string msg) { got.push_back("P:" + msg); }
};
TOV_REGISTER_CALL(Receiver, OnEvent);
TOV_REGISTER_CALL(Receiver, OnEvent2);

}  // namespace

TEST(JsonTextTest, UnescapeDecodesEscapesAndRefusesBrokenBodies) {
    struct Case {
        std::string in;
        std::optional<std::string> out;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {R"(a\"b\\c\/d)", "a\"b\\c/d"},
        {R"(\n\t\r\b\f)", "\n\t\r\b\f"},
        {R"(\u00e9)", "\xc3\xa9"},
        {R"(\ud83d\ude00)", "\xf0\x9f\x98\x80"},
        {R"(\ud83dx)", "\xef\xbf\xbdx"},
        {R"(bad\)", std::nullopt},
        {R"(\q)", std::nullopt},
        {R"(\u12)", std::nullopt},
        {std::string("raw\x01"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::JsonText::Unescape(c.in), c.out) << c.in;
    const std::string text = "q\"b\\n\n\x01";
    EXPECT_EQ(engine::JsonText::Unescape(engine::JsonText::Escape(text)), text);
}

class HostBridgeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::HostBridge::ResetForTests();
        engine::SdkStandIn::Shared().Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::HostBridge::ResetForTests();
        engine::SdkStandIn::Shared().Reset();
    }
};

TEST_F(HostBridgeTest, MessagesReachTheNamedObjectAtTheNextFrame) {
    auto* r = engine::GameObject::Create("Varroplex")->AddComponent<Receiver>();
    engine::HostBridge::SendMessage("Varroplex", "OnEvent", "id|m|p");
    EXPECT_TRUE(r->got.empty());
    Frame();
    EXPECT_EQ(r->got, std::vector<std::string>{"E:id|m|p"});
    engine::HostBridge::SendMessage("Nobody", "OnEvent", "x");
    Frame();
    EXPECT_TRUE(Logged(engine::LogType::Warning, "missing object Nobody"));
}

TEST_F(HostBridgeTest, ClassesAndStaticFieldsByQualifiedName) {
    EXPECT_EQ(engine::HostBridge::NewObject("no.Such"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "no host class no.Such"));
    engine::SdkStandIn::Install();
    auto facade = engine::HostBridge::NewObject(engine::SdkStandIn::kClassName);
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade, engine::HostBridge::NewObject(engine::SdkStandIn::kClassName));
    EXPECT_EQ(engine::JavaAsString(engine::HostBridge::GetStaticField(engine::SdkStandIn::kPlayerClassName,
                                                                      engine::SdkStandIn::kActivityField)),
              "activity");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(engine::HostBridge::GetStaticField("a", "b")));
}

TEST_F(HostBridgeTest, TheStandInCutsLongAnswersIntoNumberedParts) {
    auto* r = engine::GameObject::Create("Varroplex")->AddComponent<Receiver>();
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.script().partLength = 4;
    sdk.RaiseGlobal("onViewClose", "abcdefghij");
    Frame();
    EXPECT_EQ(r->got, (std::vector<std::string>{"P:main|onViewClose|3|3|ij", "P:main|onViewClose|2|3|efgh",
                                                "P:main|onViewClose|1|3|abcd"}));
    r->got.clear();
    sdk.RaiseGlobal("onViewClose", "abc");
    Frame();
    EXPECT_EQ(r->got, std::vector<std::string>{"E:main|onViewClose|abc"});
}

TEST_F(HostBridgeTest, TheStandInFailsWhatItIsToldToAndKeepsAlarms) {
    auto* r = engine::GameObject::Create("Varroplex")->AddComponent<Receiver>();
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.script().failing.insert("loginByFirebaseAuth");
    sdk.script().failCode = 500;
    sdk.Call("loginByFirebaseAuth", {std::string("cb1"), std::string("google")});
    sdk.Call("registerAlarm", {int32_t{7}, int64_t{60000}, std::string("{}")});
    sdk.Call("registerAlarm", {int32_t{7}, int64_t{120000}, std::string("{}")});
    sdk.Call("registerAlarm", {int32_t{8}, int64_t{1}, std::string("{}")});
    sdk.Call("cancelAlarm", {int32_t{8}});
    Frame();
    EXPECT_EQ(r->got, std::vector<std::string>{
                          R"(E:cb1|onLoginFail|{"response_code":500,"result_msg":"USER_CANCEL"})"});
    ASSERT_EQ(sdk.alarms().size(), 1u);
    EXPECT_EQ(sdk.alarms()[0].intervalMs, 120000);
    EXPECT_EQ(sdk.CountCalls("registerAlarm"), 3);
}

namespace host_bridge_kept_purchases_test {

// The stand-in store keeps what it charged in a file, as a device's store does: a second run on
// the same folder finds the charged purchase unfinished, and the finish removes it there too. An
// unreadable file is kept aside rather than overwritten.
class KeptPurchasesTest : public HostBridgeTest {
protected:
    void SetUp() override {
        HostBridgeTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("tov-kept-purchases-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "store_purchases.json";
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        HostBridgeTest::TearDown();
    }
    std::filesystem::path folder, file;
};

TEST_F(KeptPurchasesTest, AChargedPurchaseOutlivesTheRunUntilItIsFinished) {
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.KeepPurchasesIn(file);
    EXPECT_FALSE(sdk.KeptFromEarlierRun());
    const int64_t payId = sdk.NextPayId();
    sdk.Call("purchase", {std::string("gem.pack.1"), std::string("payload-1")});
    const std::string transaction = "GPA." + std::to_string(payId);

    sdk.Reset();  // the next run on the same device
    sdk.KeepPurchasesIn(file);
    EXPECT_TRUE(sdk.KeptFromEarlierRun());
    ASSERT_EQ(sdk.script().unfinished.size(), 1u);
    EXPECT_EQ(sdk.script().unfinished[0].transactionId, transaction);
    EXPECT_EQ(sdk.script().unfinished[0].payId, payId);
    EXPECT_EQ(sdk.script().unfinished[0].userPayload, "payload-1");

    sdk.Call("finishPurchase", {transaction, std::to_string(payId)});
    sdk.Reset();
    sdk.KeepPurchasesIn(file);
    EXPECT_TRUE(sdk.script().unfinished.empty());
}

TEST_F(KeptPurchasesTest, AnUnreadableFileIsKeptAside) {
    { std::ofstream(file) << "[{\"transaction_id\": 12"; }
    auto& sdk = engine::SdkStandIn::Shared();
    sdk.KeepPurchasesIn(file);
    EXPECT_TRUE(sdk.script().unfinished.empty());
    std::filesystem::path aside = file;
    aside += ".unreadable";
    EXPECT_TRUE(std::filesystem::exists(aside));
    sdk.Call("purchase", {std::string("gem.pack.1"), std::string("payload-2")});
    std::ifstream in(aside);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "[{\"transaction_id\": 12");
}

}  // namespace host_bridge_kept_purchases_test
