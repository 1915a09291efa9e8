#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/AppRootContent.h"
#include "core/HookRegistry.h"
#include "flow/StageManager.h"
#include "net/SocketHooks.h"
#include "platform/AuthManager.h"
#include "platform/SDKManager.h"
#include "support/EngineTest.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(HookRegistryTest, NamesEveryUnsetHookAndResetsThemAll) {
    HookRegistry::ResetAll();
    const auto before = HookRegistry::Unset();
    EXPECT_TRUE(Has(before, "SocketHooks.loadingPopup"));
    EXPECT_TRUE(Has(before, "StageManager::Hooks.setUpLobby"));
    EXPECT_TRUE(Has(before, "UI::Neighbours.loadTexture"));

    SocketHooks::Get().loadingPopup = [](bool, float) {};
    StageManager::hooks().setUpLobby = [] { return true; };
    const auto set = HookRegistry::Unset();
    EXPECT_EQ(set.size(), before.size() - 2);
    EXPECT_FALSE(Has(set, "SocketHooks.loadingPopup"));
    EXPECT_FALSE(Has(set, "StageManager::Hooks.setUpLobby"));

    HookRegistry::ResetAll();
    EXPECT_FALSE(SocketHooks::Get().loadingPopup);
    EXPECT_FALSE(StageManager::hooks().setUpLobby);
    EXPECT_EQ(HookRegistry::Unset(), before);
}

struct TestHooks {
    std::function<void()> first;
    std::function<void()> second;
};
TestHooks& TestHooksOf() {
    static TestHooks hooks;
    return hooks;
}
TOV_HOOK_STRUCT("TestHooks", TestHooksOf(), first, second);

TEST(HookRegistryTest, AStructRegisteredInItsOwnFileIsListedOnceAndReset) {
    TestHooksOf().first = [] {};
    const auto unset = HookRegistry::Unset();
    EXPECT_FALSE(Has(unset, "TestHooks.first"));
    EXPECT_TRUE(Has(unset, "TestHooks.second"));
    // A second registration under the same name is refused.
    EXPECT_FALSE(HookRegistry::Register({"TestHooks", [] {}, [](std::vector<std::string>&) {}}));
    HookRegistry::ResetAll();
    EXPECT_FALSE(TestHooksOf().first);
    EXPECT_TRUE(Has(HookRegistry::Unset(), "TestHooks.first"));
}

class StartUpWiringTest : public EngineTest {};

// These had owners but nobody connected them: the rewarded ad's spinner and error box, the
// unfinished-purchase notice, and the entry box's socket teardown; the prompts of the rooms
// below the UI, which the framework's popups answer; and the set-up of the reward fly-ins.
TEST_F(StartUpWiringTest, StartUpConnectsTheHooksWhoseOwnersExist) {
    HookRegistry::ResetAll();  // the fixture binds the prompts itself
    AppRootContent::Register();
    const auto unset = HookRegistry::Unset();
    for (const char* name : {"SDKManager::Hooks.showSpinner", "SDKManager::Hooks.hideSpinner",
                             "SDKManager::Hooks.showErrorBox", "AuthManager::Hooks.showNotice",
                             "AuthManager::Hooks.hideLoadingPopup", "UIFrameworkHooks.socketIODestroy",
                             "Prompts.commonPopup", "Prompts.networkPopup", "Prompts.loadingPopup",
                             "Prompts.notice", "UI::Neighbours.flyInSetup", "UI::Neighbours.objFlyInSetup"})
        EXPECT_FALSE(Has(unset, name)) << name;
}

}  // namespace
