// Notices and condition popups: the lobby notice list, the limited-time offer announced when a
// condition is met ("popup:add"), and the list of the player's open offers ("shop:popUpList").
// Offers wait as lobby steps (ConditionCompletePopupEvent) and light the lobby's limited-offer
// shop icon. A reply is read whole before any step is queued.
#include <exception>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "enums/UnitEnums.h"
#include "diagnostics/Debug.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/EventManager.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "state/ShopRecords.h"
#include "state/StateLinks.h"
#include "state/qoTables.h"

// Sends the lobby notice and limited-offer requests, and turns their replies into a notice popup,
// queued lobby steps and the state of the limited-offer icon. Each reply handler checks the result
// and parses into locals first; a parse error goes to BadReply before the event queue or the icon
// is touched. SendConditionPopupAdd and RecvConditionPopupAdd work as a pair: the send parks an
// event and a history condition in members, and the reply reads them to decide how the offer is
// queued and which condition is removed. The event manager and the UI hooks are optional, so their
// absence skips a step without failing the reply.
TOV_SOCKET_EVENTS_FILE(Notice);

using qoDB::JsonPtr;
using namespace SocketRequestsDetail;
namespace RF = qoDB::RecordFields;

namespace {

using Hooks = SocketRequestHooks;
using Scene = CustomEventActiveSceneType;
using Source = EUtil::SendGetUnitSkill_Source;

}  // namespace

// ---- Requests ---------------------------------------------------------------------------------------

void SocketManager::SendNotice() {
    auto obj = UserPayload();
    LogRequest("SendNotice", obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("lobby:setNotice", obj, nullptr, true);
}

// Neither ev nor removeCondition goes into the payload; both wait in members for
// RecvConditionPopupAdd. That handler reads them without clearing them, so each send has to assign
// both, even when null or empty, or the values of an earlier offer would apply to this one.
void SocketManager::SendConditionPopupAdd(int32_t id, std::shared_ptr<CustomEvent> ev,
                                          std::optional<ConditionHistoryEntry> removeCondition) {
    SendConditionPopupAdd_ev = std::move(ev);
    SendConditionPopupAdd_removeCondition = removeCondition;
    auto obj = SocketJSONObject::obj();
    obj->AddField("id", id);
    LogRequest("SendConditionPopupAdd", obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("popup:add", obj, nullptr, true);
}

// Unlike the two requests above, this one raises no loading popup, and its reply handler closes
// none.
void SocketManager::SendConditionPopupList() {
    auto obj = SocketJSONObject::obj();
    LogRequest("SendConditionPopupList", obj);
    Emit("shop:popUpList", obj, nullptr, true);
}

// ---- Replies ----------------------------------------------------------------------------------------

TOV_SOCKET_EVENT("lobby:setNotice", RecvNotice);
void SocketManager::RecvNotice(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    SocketHooks::LoadingPopup(false);
    // Field() also drops a JSON null; the server's "null" text means no notice too.
    const JsonPtr list = SocketRequestsDetail::Field(Data(e), "notice");
    // Having no notice is a normal answer, so this test comes before the array check, which treats
    // a value of another type as a bad reply.
    if (!list || list->Print() == "null" || (list->IsString() && list->str() == "null")) return;
    std::vector<std::shared_ptr<qoDB::Notice>> notices;
    try {
        if (!list->IsArray()) throw qoDB::RecordParseError("\"notice\" is not an array");
        for (const auto& n : list->list()) {
            // A null record is skipped, while an exception drops the whole list. With three
            // entries of which the second gives null, the popup receives two.
            if (auto notice = qoDB::Notice::GetNotice(n)) notices.push_back(std::move(notice));
        }
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    if (notices.empty()) return;
    if (const auto& h = Hooks::Get().openNoticePopup) h(notices);
}

TOV_SOCKET_EVENT("popup:add", RecvConditionPopupAdd);
void SocketManager::RecvConditionPopupAdd(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    SocketHooks::LoadingPopup(false);
    const JsonPtr package = SocketRequestsDetail::Field(Data(e), "package");
    // A reply without an offer ends here, so the icon and the condition history stay as they were.
    if (!package) return;
    std::shared_ptr<qoDB::ConditionPopupInfo> info;
    try {
        info = qoDB::ConditionPopupInfo::GetConditionPopupInfo(package);
        // Turning a null record into an exception sends it down the same path as a parse error and
        // keeps null away from info->ID and info->EndDtm below.
        if (!info) throw qoDB::RecordParseError("no offer in \"package\"");
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    auto& h = Hooks::Get();
    auto ev = std::make_shared<ConditionCompletePopupEvent>(info);
    // The parked event serves as a template. Its scene type is copied in any case, its Source only
    // when it is itself a popup event; for a plain CustomEvent the cast gives null and the new
    // event keeps its own default.
    if (SendConditionPopupAdd_ev) {
        ev->ActiveSceneType = SendConditionPopupAdd_ev->ActiveSceneType;
        if (auto* tpl = dynamic_cast<ConditionCompletePopupEvent*>(SendConditionPopupAdd_ev.get()))
            ev->Source = tpl->Source;
    }
    EventManager* events = qoDB::StateLinks::Events();
    // Without an event manager this does nothing, yet the icon and condition steps below still
    // run.
    const auto queue = [&] {
        if (events) events->AddEvent(ev);
    };
    switch (ev->Source) {
        case Source::Gacha: {
            // An event already pending decides the scene type of the offer. Otherwise a
            // placeholder carrying just the scene type is handed to the hook, and the offer keeps
            // the type it has.
            if (auto pending = h.gachaPendingEvent ? h.gachaPendingEvent() : nullptr) {
                ev->ActiveSceneType = pending->ActiveSceneType;
            } else if (h.setGachaPendingEvent) {
                auto hold = std::make_shared<CustomEvent>();
                hold->ActiveSceneType = ev->ActiveSceneType;
                h.setGachaPendingEvent(hold);
            }
            queue();
            break;
        }
        case Source::ConfirmedGacha:
            queue();
            break;
        default:
            // The order of these tests matters. When no event is running and the scene type is
            // Custom, the offer is queued and started at once, whatever its source here. Failing
            // that, a BattleEnd offer is queued without being started, and another source is only
            // logged. So with an event already running, a BattleEnd offer waits while the others
            // are dropped from the queue path.
            if (events && !events->CurrentEvent_() && ev->ActiveSceneType == Scene::Custom) {
                queue();
                events->StartEvent(false, Scene::Custom);
            } else if (ev->Source == Source::BattleEnd) {
                queue();
            } else {
                Debug::Log(HandlerName(*this, e) + ": offer " + std::to_string(info->ID) + " not queued",
                           DLogType::NETWORK);
            }
            break;
    }
    // This does not depend on the switch above: an offer that was logged as not queued still
    // lights the icon with its end time.
    if (h.conditionPopupUnlocked && h.conditionPopupUnlocked() && h.hudSetLimitShopIcon)
        h.hudSetLimitShopIcon(true, info->EndDtm);
    if (SendConditionPopupAdd_removeCondition) {
        if (qoTables* t = RPro::LT()) {
            const auto& c = *SendConditionPopupAdd_removeCondition;
            t->RemoveHistoryCondition({static_cast<CustomEventType>(c.type), c.id, c.value});
        }
    }
}

TOV_SOCKET_EVENT("shop:popUpList", RecvConditionPopupList);
void SocketManager::RecvConditionPopupList(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    int32_t count = 0;
    base::DateTime endTime;
    std::vector<std::shared_ptr<qoDB::ConditionPopupInfo>> offers;
    // Notes whether the reply listed anything, readable or not. With two entries that both fail to
    // parse, offers is empty but the lobby steps are still started below.
    bool anyElement = false;
    try {
        const JsonPtr data = Data(e);
        if (!data) throw qoDB::RecordParseError("no \"data\"");
        // A missing count reads as 0, which switches the icon off at the end.
        count = data->GetFieldInt("count", 0);
        endTime = RF::DateTime(*data, "endTime");
        if (JsonPtr list = Array(data, "popups")) {
            anyElement = !list->list().empty();
            // An offer that does not read is skipped alone; the others still queue.
            for (const auto& p : list->list()) {
                // The inner try confines a failure to one entry; the outer one covers the fields
                // that belong to the whole reply.
                try {
                    if (auto info = qoDB::ConditionPopupInfo::GetConditionPopupInfo(p))
                        offers.push_back(std::move(info));
                } catch (const std::exception& ex) {
                    Debug::LogError(HandlerName(*this, e) + ": offer skipped: " + ex.what());
                }
            }
        }
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    EventManager* events = qoDB::StateLinks::Events();
    if (events) {
        for (const auto& info : offers) events->AddEvent(std::make_shared<ConditionCompletePopupEvent>(info));
        if (anyElement) events->StartEvent(true, Scene::Lobby);
    }
    // The icon follows the count in the reply, not offers.size(): a count of 2 with one entry
    // skipped still lights it.
    if (const auto& h = Hooks::Get().hudSetLimitShopIcon) h(count > 0, endTime);
}
