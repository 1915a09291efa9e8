// Result codes: the shared routing of a reply whose "res" is not 0.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/CsDateTime.h"
#include "base/CsFormat.h"
#include "core/Prompts.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/NetUtil.h"
#include "net/RefusalText.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"

namespace {

// Routes a refused reply to one outcome on screen. The "res" value is printed as text and looked
// up in the NetUtil lists, and the first list tested that holds it decides: a log entry with no
// box, an enter popup, a warning box that leads to the title, or a notice with an optional
// callback. LoginStepRefused sits in front for login replies and passes the codes with their own
// handling on to ReConnectErrorCheck. On both routes the waiting popups close before anything new
// opens.
bool Contains(const std::vector<std::string>& list, std::string_view code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// The sanction reasons' text keys, reason 1 first.
constexpr std::array<std::string_view, 8> kKickReasonKeys = {
    "Txt_Kick_Illegal_Program",  "Txt_Kick_Data_Modification",   "Txt_Kick_Network_Tampering",
    "Txt_Kick_Abnormal_Payment", "Txt_Kick_Abnormal_Trick_Play", "Txt_Kick_Abusing_Play",
    "Txt_Kick_Policy_Vlolation", "Txt_Kick_Data_Temporarily",
};

}  // namespace

void SocketManager::ShowNotice(const std::string& code, std::function<void()> callback) {
    SocketHooks::CommonPopup(true, callback, callback, EUtil::COMMONPOPUP_TYPE::NOTICE, RefusalText(code),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// A missing envelope or "res" gives an empty code instead of a failure. Unless a list holds that
// code, it ends in the enter popup like other unlisted codes.
void SocketManager::LoginStepRefused(const SocketJSONObject::Ptr& envelope) {
    const SocketJSONObject::Ptr res = envelope ? envelope->GetField("res") : nullptr;
    const std::string code = res ? res->Print() : std::string();
    // The sanction and the codes with boxes of their own keep them.
    if (Contains(NetUtil::ErrDuplicateList, code) || Contains(NetUtil::ErrGoToTitleList, code) ||
        Contains(NetUtil::ErrEnterPopupList, code)) {
        // ReConnectErrorCheck closes the waiting popups itself. The return keeps the enter popup
        // below from opening on top of its result.
        ReConnectErrorCheck(envelope);
        return;
    }
    SocketHooks::LoadingPopup(false);
    SocketHooks::NetworkAlarmPopup(false);
    SocketHooks::ConnectingPopup(false, 30.0f, 0);
    SocketHooks::EnterPopup(true, RefusalText(code));
}

void SocketManager::ReConnectErrorCheck(const SocketJSONObject::Ptr& envelope) {
    ReConnectErrorCheck(envelope, nullptr);
}

// What happens to then depends on the list. It runs at once for a duplicate code, is joined to the
// notice's callback for codes that reach the notice, and is dropped for the enter popup and title
// codes.
void SocketManager::ReConnectErrorCheck(const SocketJSONObject::Ptr& envelope, std::function<void()> then) {
    // The waiting displays close first, so a failed request never leaves the player waiting.
    SocketHooks::LoadingPopup(false);
    SocketHooks::NetworkAlarmPopup(false);
    SocketHooks::ConnectingPopup(false, 30.0f, 0);

    const SocketJSONObject::Ptr res = envelope ? envelope->GetField("res") : nullptr;
    const std::string code = res ? res->Print() : std::string();

    if (Contains(NetUtil::ErrDuplicateList, code)) {
        Debug::Log("ErrDuplicateList  : " + code, DLogType::NETWORK);
        // No box opens for these codes, so there is no closing to wait for and the caller's step
        // runs here.
        if (then) then();
        return;
    }
    if (Contains(NetUtil::ErrEnterPopupList, code)) {
        SocketHooks::EnterPopup(true, RefusalText(code));
        return;
    }
    if (Contains(NetUtil::ErrGoToTitleList, code)) {
        // The sanction ends the game-server connection: closing the box leads to the title too,
        // or the player would be left on a screen with no way on.
        Prompts::PricePopup([] { SocketHooks::GotoTitle(); }, qoLocalization::Get("Txt_warning"),
                            KickReson(envelope), EUtil::CurrencyType::None, 0,
                            [] { SocketHooks::GotoTitle(); });
        return;
    }
    std::function<void()> callback;
    if (Contains(NetUtil::ErrCustomArenaStateCheckList, code)) {
        if (auto data = envelope->GetField("data")) {
            const int32_t status = data->GetFieldInt("status", 0);
            base::DateTime endTime = base::DateTime::MinValue();
            if (envelope->HasField("endTime")) {
                if (auto parsed = envelope->GetFieldDateTime("endTime")) endTime = *parsed;
            }
            // Both values are captured by copy because the callback outlives this function's
            // locals.
            callback = [status, endTime] { SocketHooks::UpdateRelationInfo(status, endTime); };
        }
    } else if (Contains(NetUtil::ErrGuildBattleEndGoToLobbyList, code)) {
        // Outside the battle zone the callback stays empty, so then is still attached below.
        if (SocketHooks::CurrentSceneType() == EUtil::SceneType::BattleZone) callback = lobbyReturn_;
    } else {
        CallBackCheck(code, callback);
    }
    // The lobby return is a way back of its own; a second one would queue the lobby twice.
    const bool ownWayBack = callback && (code == "2003" || Contains(NetUtil::ErrGuildBattleEndGoToLobbyList, code));
    if (then && !ownWayBack) {
        // The capture moves the earlier callback out before the new one is assigned to the same
        // variable, so own is the earlier step and runs first.
        callback = [own = std::move(callback), then = std::move(then)] {
            if (own) own();
            then();
        };
    }
    ShowNotice(code, std::move(callback));
}

// Builds three lines: end time, reason text and contact text. Reason 3 reads index 2,
// "Txt_Kick_Network_Tampering"; 0 or 9 is out of range and leaves the middle line empty.
std::string SocketManager::KickReson(const SocketJSONObject::Ptr& envelope) const {
    const SocketJSONObject::Ptr d = envelope ? envelope->GetField("data") : nullptr;
    int32_t reason = 0;
    base::DateTime end = base::DateTime::MinValue();
    if (d) {
        if (auto r = d->GetField("reason")) reason = base::CsFormat::ParseInt32(r->Print()).value_or(0);
        if (auto parsed = d->GetFieldDateTime("endDtm")) end = *parsed;
    }
    const std::string first =
        base::CsFormat::Format("{0} {1:yyyy-MM-dd HH:mm:ss}", qoLocalization::Get("Txt_Kick_Time"), end);
    const std::string second = reason >= 1 && reason <= 8
                                   ? qoLocalization::Get(kKickReasonKeys[static_cast<size_t>(reason - 1)])
                                   : "";
    return first + "\n" + second + "\n" + qoLocalization::Get("Txt_Ban_Error_Message_Email");
}

// Writes callBackEv for "2003" only; with another code the caller's value stays as it was.
void SocketManager::CallBackCheck(std::string_view szError, std::function<void()>& callBackEv) const {
    if (szError == "2003") callBackEv = lobbyReturn_;
}
