// The guild search screen's tutorial targets: each resolves on the open screen (its guild list,
// its refresh button, its founding button) and none while the screen is closed.
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"
#include "engine/GameObject.h"
#include "screens/guild/UIGuildSearch.h"
#include "tutorial/TutorialFunc.h"

namespace tutorial_guild_targets_test {

namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

class TutorialGuildTargetsTest : public TutorialTest {};

TEST_F(TutorialGuildTargetsTest, TheSearchScreensTargetsResolveWhileItIsOpen) {
    const std::pair<AlarmPosition, const char*> targets[] = {
        {AlarmPosition::UIGuild_ListCenter, "SearchListGrid"},
        {AlarmPosition::UIGuild_Update, "Btn_Change"},
        {AlarmPosition::UIGuild_MakeGuild, "Btn_CreateGuild"},
    };
    for (const auto& [pos, name] : targets) EXPECT_EQ(TutorialFunc::GetAlarmTransform(pos, 0), nullptr) << name;
    UIGuildsearchMainPopup::Open(UIGuildsearchMainPopup::Guilds{}, EUtil::UserContents{});
    RunFrames(2);
    ASSERT_TRUE(UIGuildsearchMainPopup::GetActive());
    for (const auto& [pos, name] : targets) {
        engine::GameObject* go = TutorialFunc::GetAlarmTransform(pos, 0);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->name(), name);
    }
}

}  // namespace

}  // namespace tutorial_guild_targets_test
