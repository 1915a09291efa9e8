// StateLinks: the other subsystems that the reward, mission and obtain operations of the player
// state call: the lobby's event queue and red-dot model, the lobby HUD's mission badges, the
// world map's chapter change, the unit and skill upgrade requests, the local alarms, the
// refresh of the new-story marks and the guild's donation amount. Each is a hook; an unset hook takes the
// default named on it (the owner's own instance where one exists, else "not there"), so the
// state works alone in tests and tools.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "enums/SystemEnums.h"

class EventManager;
class NotifyManager;
class CheckGetUnitAndSkillEvent;

namespace qoDB {

// One obtain report of a unit: the upgrade request that turns its pieces into an owned unit.
class SendUnitInfo {
public:
    SendUnitInfo() = default;
    SendUnitInfo(int32_t unitId, int32_t level, int32_t useGold, int32_t useUpdateItem, int32_t usePiece,
                 int32_t materialId)
        : UnitID(unitId),
          Level(level),
          UseGold(useGold),
          UseUpdateItem(useUpdateItem),
          UsePiece(usePiece),
          MaterialID(materialId) {}

    bool DirectShowEvent = false;  // the got-unit step shows at once (Custom group)
    int64_t UserID = 0;
    int32_t Grade = 0;  // the reply gives the unit the level Grade + 1
    int32_t UnitID = 0;
    int32_t Level = 0;
    int32_t UseGold = 0;
    int32_t UseUpdateItem = 0;
    int32_t UsePiece = 0;
    int32_t MaterialID = 0;
    int32_t AddEventSort = 0;
    std::shared_ptr<CheckGetUnitAndSkillEvent> Ev;
    bool ShowEvent = true;  // the got-unit step is raised for it
};

// One obtain report of a skill.
class SendSkillInfo {
public:
    bool DirectShowEvent = false;
    int32_t SkillID = 0;
    int32_t Level = 0;
    int32_t Grade = 0;
    int32_t UsePiece = 0;
    int64_t UserID = 0;
    int32_t UseMaterialID = 0;
    int32_t UseMaterialCount = 0;
    int32_t UseGold = 0;
    int32_t AddEventSort = 0;
    std::shared_ptr<CheckGetUnitAndSkillEvent> Ev;
    bool ShowEvent = true;  // the got-spell step is raised for it
};

using SendUnitInfos = std::vector<std::shared_ptr<SendUnitInfo>>;
using SendSkillInfos = std::vector<std::shared_ptr<SendSkillInfo>>;

struct StateLinks {
    struct Hooks {
        // The managers object's EventManager; unset: that of Managers, none without it.
        std::function<EventManager*()> eventManager;
        // The red-dot model of the login; unset: NotifyManager::Current().
        std::function<NotifyManager*()> notifyManager;
        // The lobby HUD's mission and gem-mission badges (CFunc.GetUIHudLobby); unset: no HUD.
        std::function<void(bool show)> setMissionReddot;
        std::function<void(bool show)> setGemMissionReddot;
        // Whether the world map is open waiting to move to the next chapter, and the move
        // (UIWorldMap.CheckWorldMapChange); unset: the map is not open.
        std::function<bool()> worldMapNextStagePending;
        std::function<void()> checkWorldMapChange;
        // SocketManager.SendUnitUpgrade and SendSkillUpGrade; unset: nothing is sent.
        std::function<void(const SendUnitInfos& units, std::shared_ptr<CheckGetUnitAndSkillEvent> ev)>
            sendUnitUpgrade;
        std::function<void(const SendSkillInfos& skills, std::shared_ptr<CheckGetUnitAndSkillEvent> ev)>
            sendSkillUpGrade;
        // CFunc.SetLocalPush and SetLocalPushCancel: the local alarms (LocalAlarm::InstallHooks sets
        // them at start-up); unset: no alarm is scheduled or cancelled.
        std::function<void(EUtil::Push_Type kind, int32_t id, int64_t delaySeconds)> setLocalPush;
        std::function<void(int32_t id)> setLocalPushCancel;
        // CFunc.SetChNewNotice: refresh the new-story marks of the open unit screens.
        std::function<void()> setChNewNotice;
        // The guild's donation amount (MyGuild.gBase.donation): false when the player's guild
        // record with its base data does not exist. Unset: no guild.
        std::function<bool(int64_t total)> setGuildDonation;
    };
    static Hooks& hooks();

    // The hooks with their defaults.
    static EventManager* Events();
    static NotifyManager& Notify();
    static void SetLocalPush(EUtil::Push_Type kind, int32_t id, int64_t delaySeconds);
    static void SetLocalPushCancel(int32_t id);
    // The alarm of a ticket: ColTicket for 8000102, Adventure for 8000105, None otherwise.
    static EUtil::Push_Type TicketPushType(int32_t ticketId);
};

}  // namespace qoDB
