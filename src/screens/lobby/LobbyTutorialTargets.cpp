// The tutorial's targets on the lobby HUD: the stage block's adventure, world-map and next-chapter
// buttons, the content buttons (each the open face of its content lock, so a locked content shows
// no target), the more-menu and its entries, the guide banner and the left menu's inventory.
#include "core/CFunc.h"
#include "enums/UiEnums.h"
#include "engine/GameObject.h"
#include "net/EventRequests.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "tutorial/TutorialController.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialTypes.h"

namespace lobby_tutorial_targets {
namespace {

using EUtil::UserContents;
using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

UIHud_Lobby* Hud() { return UIHud_Lobby::Get(); }

// The open face of a content button ("Btn_<name>/UnLock", in the grid or the more-menu).
engine::GameObject* ContentButton(std::string_view name) {
    UIHud_Lobby* hud = Hud();
    engine::GameObject* slot = hud ? CFunc::FindDeepChild(hud->gameObject(), "Btn_" + std::string(name)) : nullptr;
    engine::Transform* open = slot ? slot->transform()->Find("UnLock") : nullptr;
    return open ? open->gameObject() : nullptr;
}

engine::GameObject* LeftMenu(std::string_view child) {
    auto* left = engine::Object::FindObjectOfType<UILeft>();
    if (!left || !left->Menu_Group) return nullptr;
    if (child.empty()) return left->Menu_Group.get();
    engine::Transform* t = left->Menu_Group->transform()->Find(child);
    return t ? t->gameObject() : nullptr;
}

void Content(AlarmPosition pos, std::string_view name) {
    TutorialFunc::RegisterTarget(pos, [name](int32_t) { return ContentButton(name); });
}

const Tutorial::ScreenTargets::Registration kLobbyHudTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::AdventureModeBtn, [](int32_t) -> engine::GameObject* {
        UIHud_Lobby* hud = Hud();
        return hud ? hud->obj_Adventure.get() : nullptr;
    });
    // The step goes straight to the main story's formation, past the map the button opens.
    TutorialFunc::RegisterAction(AlarmPosition::AdventureModeBtn, [](int32_t) {
        if (Hud()) LobbyNavigation::OpenStoryFormation();
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIWorldMap, [](int32_t) -> engine::GameObject* {
        UIHud_Lobby* hud = Hud();
        return hud ? hud->obj_Adventure.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::Adventure_NextChaper_Open, [](int32_t) -> engine::GameObject* {
        UIHud_Lobby* hud = Hud();
        return hud ? hud->obj_NextChapter.get() : nullptr;
    });
    // The next chapter's presentation is due while its button shows; otherwise the step waits
    // for the chapter to open.
    TutorialFunc::RegisterAction(AlarmPosition::Adventure_NextChaper_Open, [](int32_t) {
        UIHud_Lobby* hud = Hud();
        if (!hud) return;
        if (hud->obj_NextChapter && hud->obj_NextChapter->activeInHierarchy())
            hud->OnClick_MapOpenNext();
        else
            Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::ChapterOpenWait);
    });

    Content(AlarmPosition::UILobby_Treasure, "Box");
    Content(AlarmPosition::UILobby_Treasure_Upgrade, "Box");
    // The tutorial's box: a fixed reward that moves the tutorial on.
    TutorialFunc::RegisterAction(AlarmPosition::UILobby_Treasure, [](int32_t) {
        if (UIHud_Lobby* hud = Hud()) hud->OnClick_TutorialBox();
    });
    Content(AlarmPosition::UILobby_Profile, "Profile");
    Content(AlarmPosition::UILobby_WaitRoom, "Manager");
    Content(AlarmPosition::UILobby_Outdoor, "OutDoor");
    Content(AlarmPosition::UILobby_Outdoor_PVP, "OutDoorPVP");
    Content(AlarmPosition::UILobby_Manufacture, "Manufacture");
    Content(AlarmPosition::UILobby_Hambuerger_Making, "Manufacture");
    Content(AlarmPosition::UILobby_Gacha, "Gacha");
    Content(AlarmPosition::UILobby_Hamburger, "MoreOption");
    Content(AlarmPosition::UILobby_Hamburger_InventoryEnter, "Inven");
    Content(AlarmPosition::UILobby_GuildEnter, "Guild");
    Content(AlarmPosition::UIDispatch_Open, "Dispatch");
    Content(AlarmPosition::UILobby_MissionOfGod, "MissionOfGod");
    Content(AlarmPosition::UILobby_Contract, "Contract");
    Content(AlarmPosition::UILobby_Event, "Event");
    TutorialFunc::RegisterTarget(AlarmPosition::UILobby_GuideQuest, [](int32_t) -> engine::GameObject* {
        UIHud_Lobby* hud = Hud();
        engine::Transform* t = hud && hud->obj_GuildeMission ? hud->obj_GuildeMission->transform()->Find("Btn_GuideQuest") : nullptr;
        return t ? t->gameObject() : nullptr;
    });

    // The more-option press toggles the menu: it opens it only when it is not shown already.
    TutorialFunc::RegisterAction(AlarmPosition::UILobby_Hamburger, [](int32_t) {
        UIHud_Lobby* hud = Hud();
        if (!hud || (hud->objMoreMenu && hud->objMoreMenu->activeSelf())) return;
        hud->OnClick_MoreOption();
    });
    // The first summon box has no button of its own: the bottom bar's summon press stands for it.
    TutorialFunc::RegisterAction(AlarmPosition::GachaFirstThirdBox, [](int32_t) {
        if (auto* down = engine::Object::FindObjectOfType<UIDown>()) down->Gacha_OnClick();
    });
    // The collection's button sits in the closed more-menu: the press is its request.
    TutorialFunc::RegisterAction(AlarmPosition::UILobby_Collection, [](int32_t) {
        if (UIHud_Lobby* hud = Hud()) hud->OnClick_Collection();
    });
    // With no event id the press is the events button's; with one, that special-time event's
    // information is asked for, when the player has it.
    TutorialFunc::RegisterAction(AlarmPosition::UILobby_Event, [](int32_t eventId) {
        UIHud_Lobby* hud = Hud();
        if (!hud) return;
        if (eventId < 1) {
            hud->OnClick_UnLockContents(UserContents::Event);
            return;
        }
        qoTables* t = RPro::LT();
        SocketManager* socket = LobbyNavigation::Socket();
        if (!t || !socket || !t->SpecialTimeMissionEventInfo) return;
        for (const auto& info : *t->SpecialTimeMissionEventInfo)
            if (info && info->eventId == eventId) {
                EventRequests::SendEventInfo(*socket, eventId);
                return;
            }
    });

    // The left menu shows its entries at all times: its toggle is the menu itself.
    TutorialFunc::RegisterTarget(AlarmPosition::SubMenuToggle, [](int32_t) { return LeftMenu(""); });
    TutorialFunc::RegisterAction(AlarmPosition::SubMenuToggle, [](int32_t) {
        if (engine::GameObject* menu = LeftMenu("")) menu->SetActive(true);
    });
    TutorialFunc::RegisterTarget(AlarmPosition::SubMenu_Item, [](int32_t) { return LeftMenu("Btn_Inven"); });
});

}  // namespace
}  // namespace lobby_tutorial_targets
