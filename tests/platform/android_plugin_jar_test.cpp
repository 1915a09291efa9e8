/*
 * Drives AndroidPluginJar in two settings: with no activity, where it answers neutral values or
 * the launch parameters, and with a recording Java object in the static field the host bridge
 * offers. Tests call the wrapper and read the recorded Java calls, or send messages to the scene
 * object by name, as the host does, and let a frame deliver them. The wrapper takes its activity
 * when its instance is made, so an activity must be installed before the first Ins() of a test, or
 * the object destroyed and made again. Permission callbacks outlive that object, so they are
 * cleared separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "core/CFunc_HandOver.h"
#include "enums/SystemEnums.h"
#include "engine/LaunchParameters.h"
#include "core/AndroidPluginJar.h"

namespace android_plugin_jar_test {

namespace {

// A game activity that records its calls and answers from a small script.
class ActivityStandIn final : public engine::JavaObject {
public:
    std::string className() const override { return "tov.host.GameActivity"; }
    // Each call is recorded before it is answered, so methods without an entry here, such as
    // vibrate and setBadge, still show up in calls and get an empty value.
    engine::JavaValue Call(std::string_view method, const std::vector<engine::JavaValue>& args) override {
        calls.push_back({std::string(method), args});
        if (method == "hasPermission") return granted;
        if (method == "IsPermissionCheck") return true;
        // Larger than 32 bits can hold (the signed limit is 2147483647), so a narrowing on the way
        // to GetMemberId would change the number and fail the comparison.
        if (method == "GetMemberId") return int64_t{1234567890123};
        if (method == "GetUserId") return std::string("dev@example.com");
        if (method == "IsWebOpen") return true;
        if (method == "GetServerType") return int32_t{1};
        if (method == "GetSocialType") return int32_t{2};
        // Echoes the copied text; at() and std::get throw if the wrapper passes no argument or one
        // that is not a string.
        if (method == "SetClipboardMsg") return std::get<std::string>(args.at(0));
        return {};
    }
    struct Recorded {
        std::string method;
        std::vector<engine::JavaValue> args;
    };
    // Kept in call order; tests read entries by position.
    std::vector<Recorded> calls;
    // False by default, so IsPermitted refuses with an activity, whereas it grants without one.
    bool granted = false;
};

class AndroidPluginJarTest : public PlatformTest {
protected:
    // The callbacks of a test may capture its locals by reference, so none may survive into the
    // next test. Ins() can create the scene object, which is why the reset runs before the base
    // teardown. The launch parameters are global and must be emptied too.
    void TearDown() override {
        AndroidPluginJar::Ins().ResetCallBacks();
        engine::LaunchParameters::Current() = {};
        PlatformTest::TearDown();
    }
    // Affects only instances made afterwards; one that already exists keeps the activity it took,
    // or its lack of one. The returned pointer is the same object the wrapper calls, so its
    // records can be read directly.
    std::shared_ptr<ActivityStandIn> InstallActivity() {
        auto activity = std::make_shared<ActivityStandIn>();
        engine::HostBridge::SetStaticField(engine::SdkStandIn::kPlayerClassName,
                                           engine::SdkStandIn::kActivityField,
                                           engine::JavaObjectPtr(activity));
        return activity;
    }
};

TEST_F(AndroidPluginJarTest, WithoutActivityAnswersNeutralValues) {
    AndroidPluginJar& jar = AndroidPluginJar::Ins();
    ASSERT_FALSE(jar.curActivity());
    // The permission query is the exception among the neutral answers: it says yes, where the
    // other queries here give false, zero or an empty string.
    EXPECT_TRUE(jar.IsPermitted(EUtil::AndroidPermission::WRITE_EXTERNAL_STORAGE));
    EXPECT_EQ(jar.GetUserId(), "");
    EXPECT_FALSE(jar.IsWebOpen());
    EXPECT_EQ(jar.GetTest("probe"), "probe");
    EXPECT_EQ(jar.GetMemberId(), 0);
    // The text is not echoed without an activity; the log line checked below is the only trace of
    // the attempt.
    EXPECT_EQ(jar.Clipboard("copy"), "");
    EXPECT_FALSE(jar.IsPermissionCheck());
    EXPECT_TRUE(AnyContains("SetClipboard curActivity null"));
}

TEST_F(AndroidPluginJarTest, WithoutActivityLaunchParametersComeFromTheCommandLine) {
    auto& launch = engine::LaunchParameters::Current();
    launch.present = true;
    launch.serverType = 1;
    launch.userId = "qa@example.com";
    AndroidPluginJar& jar = AndroidPluginJar::Ins();
    // The same query answers false in the test above, where the launch parameters are at their
    // defaults.
    EXPECT_TRUE(jar.IsWebOpen());
    EXPECT_EQ(jar.GetServerType(), 1);
    EXPECT_EQ(jar.GetUserId(), "qa@example.com");
}

TEST_F(AndroidPluginJarTest, PermissionNames) {
    EXPECT_EQ(AndroidPluginJar::GetPermittionStr(EUtil::AndroidPermission::READ_EXTERNAL_STORAGE),
              "android.permission.READ_EXTERNAL_STORAGE");
    // Cast from a bare number, so the result is pinned for the numeric value 23 rather than for an
    // enumerator's name.
    EXPECT_EQ(AndroidPluginJar::GetPermittionStr(static_cast<EUtil::AndroidPermission>(23)),
              "android.permission.WRITE_EXTERNAL_STORAGE");
}

TEST_F(AndroidPluginJarTest, ActivityCallsCarryTheirArguments) {
    auto activity = InstallActivity();
    AndroidPluginJar& jar = AndroidPluginJar::Ins();
    EXPECT_FALSE(jar.IsPermitted(EUtil::AndroidPermission::CAMERA));
    EXPECT_EQ(jar.GetMemberId(), 1234567890123);
    EXPECT_EQ(jar.GetUserId(), "dev@example.com");
    EXPECT_EQ(jar.GetServerType(), 1);
    EXPECT_EQ(jar.Clipboard("code-1"), "code-1");
    jar.SetVibrate(250);
    jar.SetBadge();
    // An assertion that stops the test, because the indexed reads below would run past the end of
    // a shorter list. The five getters fill positions 0 to 4, so vibrate is 5 and setBadge is 6;
    // an additional Java call in any wrapper method would shift them.
    ASSERT_GE(activity->calls.size(), 7u);
    EXPECT_EQ(activity->calls[0].method, "hasPermission");
    EXPECT_EQ(std::get<std::string>(activity->calls[0].args.at(0)), "android.permission.CAMERA");
    EXPECT_EQ(activity->calls[5].method, "vibrate");
    EXPECT_EQ(std::get<int64_t>(activity->calls[5].args.at(0)), 250);
    EXPECT_EQ(activity->calls[6].method, "setBadge");
    // std::get throws on another alternative, so the integer width is checked as well: the badge
    // count travels as 32 bits, the vibration time as 64.
    EXPECT_EQ(std::get<int32_t>(activity->calls[6].args.at(0)), 1);
}

// Only one pair of callbacks is held. The second request replaces the first pair, whose callbacks
// never run, and whichever answer comes first uses up both callbacks of the pair.
TEST_F(AndroidPluginJarTest, LatestRequestPairAnswersOnce) {
    auto activity = InstallActivity();
    std::vector<std::string> ran;
    AndroidPluginJar& jar = AndroidPluginJar::Ins();
    jar.RequestPremission(
        EUtil::AndroidPermission::WRITE_EXTERNAL_STORAGE, [&] { ran.push_back("first yes"); },
        [&] { ran.push_back("first no"); });
    jar.RequestPremission(
        EUtil::AndroidPermission::WRITE_EXTERNAL_STORAGE, [&] { ran.push_back("second yes"); },
        [&] { ran.push_back("second no"); });
    jar.OnPermit();
    jar.NotPermit();  // the first answer cleared both
    EXPECT_EQ(ran, std::vector<std::string>{"second yes"});
    EXPECT_EQ(activity->calls.back().method, "requestPermission");
}

TEST_F(AndroidPluginJarTest, PairIsKeptWithoutActivityToo) {
    bool refused = false;
    // A null callback for the granted case is accepted, as long as the answer is a refusal.
    AndroidPluginJar::Ins().RequestPremission(EUtil::AndroidPermission::CAMERA, nullptr,
                                              [&] { refused = true; });
    AndroidPluginJar::Ins().NotPermit();
    EXPECT_TRUE(refused);
}

TEST_F(AndroidPluginJarTest, InstanceIsASceneObjectRemadeAfterItWentAway) {
    AndroidPluginJar& first = AndroidPluginJar::Ins();
    engine::GameObject* go = engine::GameObject::Find("AndroidPluginJar");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<AndroidPluginJar>(), &first);
    EXPECT_EQ(&AndroidPluginJar::Ins(), &first);
    EXPECT_FALSE(first.curActivity());

    // The activity is taken when the instance is made, so a new activity needs a new instance.
    auto activity = InstallActivity();
    EXPECT_FALSE(AndroidPluginJar::Ins().curActivity());
    engine::Object::DestroyImmediate(go);
    AndroidPluginJar& second = AndroidPluginJar::Ins();
    // Compares the activity and not the two instances' addresses, since a new object may be given
    // the memory of the destroyed one.
    EXPECT_EQ(second.curActivity(), engine::JavaObjectPtr(activity));
    EXPECT_NE(engine::GameObject::Find("AndroidPluginJar"), nullptr);
}

TEST_F(AndroidPluginJarTest, ActivityAnswersByMessageAndThePairOutlivesTheObject) {
    std::vector<std::string> ran;
    AndroidPluginJar::Ins().RequestPremission(
        EUtil::AndroidPermission::WRITE_EXTERNAL_STORAGE, [&] { ran.push_back("yes"); },
        [&] { ran.push_back("no"); });
    // The object goes with its scene; the answer reaches the next one.
    engine::Object::DestroyImmediate(engine::GameObject::Find("AndroidPluginJar"));
    // Messages are addressed by object name, so the object must exist again before the host's
    // answer is sent.
    AndroidPluginJar::Ins();
    engine::HostBridge::SendMessage("AndroidPluginJar", "NotPermit", "");
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"no"});
    // The refusal has already used up the pair, so a late grant finds nothing to run and the list
    // keeps its single entry.
    engine::HostBridge::SendMessage("AndroidPluginJar", "OnPermit", "");
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"no"});
}

TEST_F(AndroidPluginJarTest, FriendInvitationLaunchIsKeptForTheLobby) {
    // A global that outlives the test, hence emptied here and again at the end.
    CFunc::HandOver = {};
    // Without an activity there is no inviting member: nothing is kept.
    AndroidPluginJar::Ins().FriendRequestId();
    EXPECT_EQ(CFunc::HandOver.AutoAddFriendId, 0);

    auto activity = InstallActivity();
    // The call above made an instance without an activity; it has to go before the new activity
    // can be taken.
    engine::Object::DestroyImmediate(engine::GameObject::Find("AndroidPluginJar"));
    AndroidPluginJar::Ins();
    for (const char* entry : {"FriendRequestId", "FriendRequestType", "SetFriendRequestClear"})
        engine::HostBridge::SendMessage("AndroidPluginJar", entry, "");
    // The three messages are delivered in this frame, not when they are sent.
    Frame();
    EXPECT_EQ(CFunc::HandOver.AutoAddFriendId, 1234567890123);
    // The recording activity reports social type 2, which the wrapper turns into this enumerator.
    EXPECT_EQ(CFunc::HandOver.AutoAddFriendType, EUtil::FriendSystem::Facebook);
    EXPECT_TRUE(std::any_of(activity->calls.begin(), activity->calls.end(),
                            [](const auto& c) { return c.method == "SetMemberInfoClear"; }));
    CFunc::HandOver = {};
}

TEST_F(AndroidPluginJarTest, DialogTextsByLanguage) {
    using L = engine::SystemLanguage;
    EXPECT_EQ(AndroidPluginJar::CALLDialogTexts(L::Japanese).title, "アプリ権限");
    EXPECT_EQ(AndroidPluginJar::CALLDialogTexts(L::Korean).cancelButton, "취소");
    // English devices read the Korean texts that ask for the permission in general.
    const auto english = AndroidPluginJar::CALLDialogTexts(L::English);
    EXPECT_EQ(english.title, "앱권환");
    EXPECT_NE(english.message, AndroidPluginJar::CALLDialogTexts(L::Korean).message);
    // French shares the English message, so a language without texts of its own does not get an
    // empty dialog; Traditional Chinese, below, does get empty title, message and settings texts.
    EXPECT_EQ(AndroidPluginJar::CALLDialogTexts(L::French).message, english.message);
    const auto chinese = AndroidPluginJar::CALLDialogTexts(L::ChineseTraditional);
    EXPECT_TRUE(chinese.title.empty() && chinese.message.empty() && chinese.settingsButton.empty());
}

}  // namespace

}  // namespace android_plugin_jar_test
