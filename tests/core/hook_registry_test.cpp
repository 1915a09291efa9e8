#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/HookRegistry.h"
#include "core/StageManager.h"
#include "net/SocketHooks.h"
#include "ui/framework/UI.h"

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

}  // namespace
