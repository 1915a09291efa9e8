// Lobby contents lists, alerts and the review prompt: the PvE and PvP contents summaries (which
// open their lists and may jump into one content), the alert push behind the lobby's red dots,
// and the in-app review prompt shown once per review stage step, whose answer is kept on the
// server and in the local settings.
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "state/StageFlow.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/EventManager.h"
#include "state/MailNoticeRecords.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"

// Fetches the PvE and PvP contents lists, merges pushed alerts into the player state and runs the
// review prompt. The contents requests leave their jump target in SocketManager members, which the
// shared reply code reads once the list is open. The review path starts at
// CheckInAppReviewAfterStoryWin, which uses the locally stored answer or asks the server.
// SetInAppRevieStageStep may then queue an OpenInAppReviewEvent, whose confirmation sends
// lobby:reviewSave, and a successful reply to that stores the answer locally.
TOV_SOCKET_EVENTS_FILE(Contents);

using qoDB::JsonPtr;
using namespace SocketRequestsDetail;
namespace RF = qoDB::RecordFields;

namespace {

using Hooks = SocketRequestHooks;
constexpr int32_t kNoContents = static_cast<int32_t>(EUtil::UserContents::NoContents);

// The player's id is part of the key, so accounts used on the same device keep separate answers.
// The step key below works the same way.
std::string ReviewKey() {
    return base::CsFormat::Format(LocalSettingKeys::InAppReview_Format, CFunc::PlayerObjectID());
}

std::string ReviewStepKey() {
    return base::CsFormat::Format(LocalSettingKeys::InAppReviewStageStep_Format, CFunc::PlayerObjectID());
}

// A review stage id of the configuration, truncated to an integer; -1 when absent.
int32_t ReviewStage(EUtil::ConfigData key) {
    const auto& hook = Hooks::Get().configValue;
    const float v = hook ? hook(key) : ConfigDataBase::I().GetConfigData(key);
    // Casting a float that does not fit an int32_t is undefined in C++, so NaN, infinities and
    // out-of-range values become -1 first. The upper test uses >= because 2147483647 has no exact
    // float. A value of 120.9 gives 120.
    if (!std::isfinite(v) || v < -2147483648.0f || v >= 2147483648.0f) return -1;
    return static_cast<int32_t>(v);
}

// Looks the manager up when the button is pressed instead of holding a pointer from when the popup
// opened; with no manager nothing is sent.
void SendReviewSaveFromManagers() {
    if (SocketManager* m = SocketManager::Current()) m->SendReviewSave();
}

}  // namespace

// ---- The review prompt step --------------------------------------------------------------------------

void OpenInAppReviewEvent::Show() {
    // Every way out ends the step: at once when it may not show or is not needed, otherwise
    // through either popup callback.
    if (!ShowAllowed()) return End();
    qoTables* t = RPro::LT();
    // A step can be queued for a player who has already reviewed, because RecvReviewInfo runs the
    // stage check whatever the answer. It ends here without a popup.
    if (t && t->Userinfo && t->Userinfo->IsInAppReview) return End();
    // The popup's callbacks may outlive the step, so they hold it weakly and do nothing once it is
    // gone.
    std::weak_ptr<CustomEvent> self = weak_from_this();
    auto end = [self] {
        if (auto step = self.lock()) step->End();
    };
    SocketHooks::CommonPopup(
        true,
        [end] {
            // Only this callback saves the review. The other one just ends the step, so no answer
            // is stored and a later review stage can prompt again.
            SendReviewSaveFromManagers();
            end();
        },
        end, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Review_info"),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// ---- Requests ---------------------------------------------------------------------------------------

void SocketManager::SendContentsInfo(int32_t goContents, int32_t beforeContent) {
    // The reply code takes the target from these members, so they are set before the request goes
    // out. SendContentsArena uses the same two.
    SendContentsInfo_GoContents = goContents;
    SendContentsInfo_BeforeContents = beforeContent;
    auto obj = SocketJSONObject::obj();
    LogRequest("SendContentsInfo", obj);
    Emit("contents:info", obj, nullptr, true);
}

void SocketManager::SendContentsArena(int32_t goContents, int32_t beforeContent) {
    SendContentsInfo_GoContents = goContents;
    SendContentsInfo_BeforeContents = beforeContent;
    auto obj = SocketJSONObject::obj();
    LogRequest("SendContentsArena", obj);
    Emit("contents:arena", obj, nullptr, true);
}

void SocketManager::SendReviewInfo() {
    auto obj = SocketJSONObject::obj();
    LogRequest("SendReviewInfo", obj);
    Emit("lobby:reviewInfo", obj, nullptr, true);
}

void SocketManager::SendReviewSave() {
    auto obj = SocketJSONObject::obj();
    obj->AddField("review", 1);
    LogRequest("SendReviewSave", obj);
    Emit("lobby:reviewSave", obj, nullptr, true);
}

void SocketManager::CheckInAppReviewAfterStoryWin() {
    qoTables* t = State("CheckInAppReviewAfterStoryWin");
    if (!t) return;
    // The default of -1 stands for no stored answer and falls through to the server request. A
    // stored 0 goes straight to the stage check and a stored 1 needs no prompt, both without a
    // request.
    const int32_t known = CFunc::GetLocalMemoryInt(ReviewKey(), -1);
    if (known == 0) {
        t->Userinfo->IsInAppReview = false;
        SetInAppRevieStageStep();
    } else if (known == 1) {
        t->Userinfo->IsInAppReview = true;
    } else {
        SendReviewInfo();
    }
}

// The stored step is the lowest review stage that may still prompt, starting at 1. With step 1 and
// stage 2 just cleared, a prompt is queued and the step becomes 3; clearing stage 2 again then
// stops at 3 > 2, and stage 1 no longer prompts either. After stage 3 the step is 4 and nothing
// passes.
void SocketManager::SetInAppRevieStageStep() {
    qoTables* t = State("SetInAppRevieStageStep");
    if (!t) return;
    const int32_t step = CFunc::GetLocalMemoryInt(ReviewStepKey(), 1);
    const int32_t cleared = t->Userinfo->clearNormalStoryPvEId;
    int32_t next = 0;
    if (cleared == ReviewStage(EUtil::ConfigData::REVIEW_POPUP_STAGE_3)) {
        if (step > 3) return;
        next = 4;
    } else if (cleared == ReviewStage(EUtil::ConfigData::REVIEW_POPUP_STAGE_2)) {
        if (step > 2) return;
        next = 3;
    } else if (cleared == ReviewStage(EUtil::ConfigData::REVIEW_POPUP_STAGE_1) && step <= 1) {
        next = 2;
    } else {
        return;
    }
    if (EventManager* events = qoDB::StateLinks::Events())
        events->AddEvent(std::make_shared<OpenInAppReviewEvent>());
    // The step moves on when the prompt is queued, not when it is answered, so a declined prompt
    // does not return for the same stage.
    CFunc::SetLocalMemoryInt(ReviewStepKey(), next);
}

// ---- Replies ----------------------------------------------------------------------------------------

namespace {

// Shared by both contents replies. The data is read completely before the wait ends or the state
// changes, so an unreadable reply leaves the old contents in place.
void ContentsReply(SocketManager& m, const SocketIOEvent& e, bool pvp) {
    LogReply(m, e);
    if (!Succeeded(m, e)) return;
    std::shared_ptr<qoDB::UserContentsInfo> info;
    try {
        const JsonPtr data = Data(e);
        if (!data) throw qoDB::RecordParseError("no \"data\"");
        info = qoDB::UserContentsInfo::GetUserContentsInfo(data);
    } catch (const std::exception& ex) {
        return BadReply(m, ex);
    }
    auto& h = Hooks::Get();
    WaitAction(pvp ? Hooks::kWaitOutDoor_PVPEnter : Hooks::kWaitOutDoorEnter);
    if (qoTables* t = RPro::LT()) t->ContentsInfo = info;
    if (h.openContentsList) h.openContentsList(pvp, info);
    // The jump presses a row of the list, so it has to follow the opening above. With NoContents
    // the list simply stays open and the previous content is not passed on.
    if (m.SendContentsInfo_GoContents != kNoContents) {
        if (h.pressContentsRow)
            h.pressContentsRow(pvp, static_cast<EUtil::UserContents>(m.SendContentsInfo_GoContents));
        if (h.setContentsBeforeContents)
            h.setContentsBeforeContents(pvp,
                                        static_cast<EUtil::UserContents>(m.SendContentsInfo_BeforeContents));
    }
}

void RecvContentsInfo(SocketManager& m, const SocketIOEvent& e) {
    ContentsReply(m, e, false);
}

void RecvContentsArena(SocketManager& m, const SocketIOEvent& e) {
    ContentsReply(m, e, true);
}

}  // namespace

TOV_SOCKET_EVENT_FN("contents:info", RecvContentsInfo);
TOV_SOCKET_EVENT_FN("contents:arena", RecvContentsArena);

// Merges the push into the held alerts by type: listed types are updated or added, the others keep
// their value. Holding A=1 and B=0, a push of B=1 and C=1 leaves A=1, B=1 and C=1.
TOV_SOCKET_EVENT("lobby:alertNfy", NotifyAlertUpdate);
void SocketManager::NotifyAlertUpdate(const SocketIOEvent& e) {
    LogReply(*this, e);
    const auto res = Code(*this, e);
    if (!res) return;
    if (*res != 0) {
        SocketHooks::LoadingPopup(false);
        return;
    }
    std::shared_ptr<qoDB::AlertInfos> update;
    try {
        const JsonPtr data = Data(e);
        // Missing data is let through to the AlertInfos constructor; only data that is present but
        // not an array is refused.
        if (data && !data->IsArray()) throw qoDB::RecordParseError("\"data\" is not an array");
        update = std::make_shared<qoDB::AlertInfos>(data);
    } catch (const std::exception& ex) {
        Debug::LogError(HandlerName(*this, e) + ": unreadable push, red dots unchanged: " + ex.what());
        return;
    }
    qoTables* t = RPro::LT();
    if (!t) {
        Debug::LogError(HandlerName(*this, e) + ": no player state; push ignored");
        return;
    }
    if (!t->Alerts) {
        t->Alerts = update;
    } else {
        for (const auto& info : update->Infos) {
            if (t->Alerts->ContainType(info->Type)) {
                t->Alerts->UpdateAlertInfo(info->Type, info->Value);
            } else {
                t->Alerts->Infos.push_back(info);
                // Infos and Types are kept in step by hand: a new alert has to enter both.
                t->Alerts->Types.insert(info->Type);
            }
        }
    }
    auto& h = Hooks::Get();
    Call(h.hudRefreshAlertReddots);
    Call(h.communityOtherRequestNotiCheck);
}

TOV_SOCKET_EVENT("lobby:reviewInfo", RecvReviewInfo);
void SocketManager::RecvReviewInfo(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    int32_t review = 0;
    try {
        const JsonPtr data = Data(e);
        if (!data) throw qoDB::RecordParseError("no \"data\"");
        review = RF::Int(*data, "review");
    } catch (const std::exception& ex) {
        // Nothing is stored, so the next won story battle asks again.
        return BadReply(*this, ex);
    }
    if (qoTables* t = State(*this)) {
        // The flag and the local answer are set before the stage check. A stored 0 or 1 also
        // spares the next won battle this request.
        t->Userinfo->IsInAppReview = review == 1;
        CFunc::SetLocalMemoryInt(ReviewKey(), review);
        SetInAppRevieStageStep();
    }
    // A won battle's closing story scene may be playing: its end hands the player to the lobby
    // through the queued return step, so the scene is not cut short here.
    if (CFunc::IsPlayingCutScene()) return;
    // Reached for any readable answer, even without player state. A set hook replaces the stage
    // flow's own move to the lobby.
    if (const auto& h = Hooks::Get().gotoLobby) {
        h();
    } else if (StageFlow* stage = StageFlow::Current()) {
        stage->Next(EUtil::SceneType::Lobby, CFunc::LobbySceneName, 0);
        stage->HideCutScene();
    }
}

TOV_SOCKET_EVENT("lobby:reviewSave", RecvReviewSave);
void SocketManager::RecvReviewSave(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    // Written only after the server accepted the save; a failed one leaves the local answer as it
    // was. The next CheckInAppReviewAfterStoryWin reads this 1 and sets the in-memory flag from
    // it.
    CFunc::SetLocalMemoryInt(ReviewKey(), 1);
    if (const auto& h = Hooks::Get().storeReview) h();
}
