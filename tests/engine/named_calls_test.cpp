#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Receiver : public MonoBehaviour {
public:
    std::vector<std::string> got;
    void Ping() { got.push_back("ping"); }
    void OnBridge(const std::string& text) { got.push_back("bridge:" + text); }
    void SetLevel(int32_t level) { got.push_back("level:" + std::to_string(level)); }
    virtual void Refresh() { got.push_back("base-refresh"); }
    Routine Blink() {
        for (;;) {
            got.push_back("blink");
            co_await NextFrame{};
        }
    }
};
TOV_REGISTER_CALL(Receiver, Ping);
TOV_REGISTER_CALL(Receiver, OnBridge);
TOV_REGISTER_CALL(Receiver, SetLevel);
TOV_REGISTER_CALL(Receiver, Refresh);
TOV_REGISTER_CALL(Receiver, Blink);

class FancyReceiver : public Receiver {
public:
    void Refresh() override { got.push_back("fancy-refresh"); }
};

class Other : public MonoBehaviour {
public:
    int pings = 0;
    void Ping() { ++pings; }
};
TOV_REGISTER_CALL(Other, Ping);

class NamedCallsTest : public EngineTest {};

TEST_F(NamedCallsTest, SendMessageReachesEveryBehaviourWithTheMethodWithItsArgument) {
    GameObject* go = GameObject::Create("Bridge");
    auto* r = go->AddComponent<Receiver>();
    auto* o = go->AddComponent<Other>();
    o->set_enabled(false);  // disabled ones receive too
    go->SendMessage("Ping");
    go->SendMessage("OnBridge", std::string("{\"ok\":1}"));
    go->SendMessage("SetLevel", int32_t{3});
    EXPECT_EQ(r->got, (std::vector<std::string>{"ping", "bridge:{\"ok\":1}", "level:3"}));
    EXPECT_EQ(o->pings, 1);

    go->SendMessage("SetLevel", std::string("three"));  // wrong argument: refused
    EXPECT_TRUE(Logged(LogType::Error, "SetLevel: wrong argument"));
    EXPECT_EQ(r->got.size(), 3u);
}

TEST_F(NamedCallsTest, UnknownNamesLogOnceAndDoNothingElse) {
    GameObject* go = GameObject::Create("Bridge");
    auto* r = go->AddComponent<Receiver>();
    go->SendMessage("NoSuchMethod");
    EXPECT_EQ(CountLogs(LogType::Error, "SendMessage NoSuchMethod has no receiver!"), 1);
    go->SendMessage("NoSuchMethod", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(CountLogs(LogType::Error, "SendMessage NoSuchMethod"), 1);
    EXPECT_FALSE(r->StartCoroutine("NoSuchRoutine"));
    EXPECT_TRUE(Logged(LogType::Error, "Coroutine 'NoSuchRoutine' couldn't be started!"));
    EXPECT_FALSE(r->StartCoroutine("Ping"));  // not a routine
    go->SetActive(false);
    go->SendMessage("Ping");  // inactive objects receive nothing
    EXPECT_TRUE(r->got.empty());
    EXPECT_EQ(logs().size(), 4u);
}

TEST_F(NamedCallsTest, DerivedClassesAnswerToTheirBaseRegistrationVirtually) {
    GameObject* go = GameObject::Create("Fancy");
    auto* f = go->AddComponent<FancyReceiver>();
    go->SendMessage("Refresh");
    f->Invoke("Ping", 0.0f);
    Frame();
    EXPECT_EQ(f->got, (std::vector<std::string>{"fancy-refresh", "ping"}));
}

TEST_F(NamedCallsTest, RoutinesStartedByNameStopByName) {
    auto* r = GameObject::Create("R")->AddComponent<Receiver>();
    Coroutine c = r->StartCoroutine("Blink");
    EXPECT_TRUE(c);
    r->StartCoroutine(r->Blink());  // not started by name: StopCoroutine(name) leaves it
    RunFrames(2);
    EXPECT_EQ(r->got.size(), 6u);
    r->StopCoroutine("Blink");
    EXPECT_TRUE(c.done());
    RunFrames(2);
    EXPECT_EQ(r->got.size(), 8u);
    r->gameObject()->SendMessage("Blink");  // a routine method sent as a message starts
    EXPECT_EQ(r->got.size(), 9u);
}

}  // namespace
}  // namespace engine
