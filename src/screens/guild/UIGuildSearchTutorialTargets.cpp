// The tutorial's targets on the guild search screen: the centre of its guild list, its refresh
// button and its button that founds a guild.
#include "engine/GameObject.h"
#include "screens/guild/UIGuildSearch.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace {

engine::GameObject* GuildSearchTarget(const char* path) {
    UIGuildsearchMainPopup* p = Tutorial::ScreenTargets::Open<UIGuildsearchMainPopup>();
    engine::Transform* found = p ? p->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

const Tutorial::ScreenTargets::Registration kGuildSearchTutorialTargets([] {
    using Tutorial::AlarmPosition;
    Tutorial::TutorialFunc::RegisterTarget(AlarmPosition::UIGuild_ListCenter, [](int32_t) -> engine::GameObject* {
        UIGuildsearchMainPopup* p = Tutorial::ScreenTargets::Open<UIGuildsearchMainPopup>();
        return p ? p->SearchListGrid.get() : nullptr;
    });
    Tutorial::TutorialFunc::RegisterTarget(AlarmPosition::UIGuild_Update,
                                           [](int32_t) { return GuildSearchTarget("Btn_Change"); });
    Tutorial::TutorialFunc::RegisterTarget(AlarmPosition::UIGuild_MakeGuild,
                                           [](int32_t) { return GuildSearchTarget("Btn_CreateGuild"); });
});

}  // namespace
