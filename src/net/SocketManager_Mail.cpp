// Mail requests: the mail list, receiving one mail or all of a category, deleting one or all read
// mails of a category, the advertisement-mail reward, and the new-mail push.
//
// Mails are not kept in the player state: the list lives in the mail box screen, which each list
// reply opens and later replies update while it is open. Rewards and advertisement records are
// applied whether the box is open or not. A reply is read whole before anything is applied.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "platform/SDKManager.h"
#include "state/ItemInfo.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"

// Sends the mail requests and carries their replies into the player state and the mail box screen.
// A sender builds a payload, raises the loading popup and emits; the handler bound to the same
// event name checks the result, parses the data inside a try block and only then calls hooks or
// changes state. The ids needed when a single mail or an advertisement is answered are kept in
// SocketManager members at send time, because the handlers take them from there and not from the
// reply. The helpers above the requests do the parsing and applying that several handlers share.
TOV_SOCKET_EVENTS_FILE(Mail);

using qoDB::JsonPtr;
using namespace SocketRequestsDetail;
namespace RF = qoDB::RecordFields;

namespace {

using Hooks = SocketRequestHooks;

// The reward code of "mail:gets" when everything of the category was already received.
constexpr int32_t kAlreadyReceived = 2;

// One entry of "ads", held between parsing and applying. resetTime keeps its default value when
// the server sends none.
struct AdRecord {
    int32_t adId = 0;
    int32_t reward = 0;
    base::DateTime resetTime;
};

// Changes nothing itself, so when a later record throws, the earlier ones have not been applied
// either. An absent list gives an empty vector, absent entries are skipped, and a missing adId or
// reward reads as 0.
std::vector<AdRecord> ReadAds(const JsonPtr& data) {
    std::vector<AdRecord> ads;
    JsonPtr list = Array(data, "ads");
    if (!list) return ads;
    for (const auto& a : list->list()) {
        if (qoDB::IsAbsent(a)) continue;
        AdRecord r;
        r.adId = a->GetFieldInt("adId", 0);
        r.reward = a->GetFieldInt("reward", 0);
        if (!qoDB::IsAbsent(a->GetField("resetTime"))) r.resetTime = RF::DateTime(*a, "resetTime");
        ads.push_back(r);
    }
    return ads;
}

// The hook takes precedence: SDKManager is looked up only when no hook is set, and with neither of
// them the records are dropped.
void ApplyAds(const std::vector<AdRecord>& ads) {
    const auto& hook = Hooks::Get().setMailAdsReceive;
    SDKManager* sdk = nullptr;
    if (!hook) sdk = SDKManager::Current();
    for (const auto& a : ads) {
        if (hook) {
            hook(a.adId, a.resetTime, a.reward);
        } else if (sdk) {
            sdk->SetMailAdsReceive(a.adId, a.resetTime, a.reward);
        }
    }
}

// Stricter than ReadAds: an absent list is empty, but one bad entry refuses the whole list. So [4,
// 7] gives 4 and 7, while [4, null] throws and no id is returned.
std::vector<int32_t> ReadIds(const JsonPtr& data, std::string_view key) {
    std::vector<int32_t> ids;
    JsonPtr list = Array(data, key);
    if (!list) return ids;
    for (const auto& v : list->list()) {
        // The entry is parsed from its printed text. A null pointer becomes nullopt, so it fails
        // the same check as text that is not an integer.
        const auto id = v ? base::CsFormat::ParseInt32(v->Print()) : std::nullopt;
        if (!id) throw qoDB::RecordParseError("\"" + std::string(key) + "\" holds no integer");
        ids.push_back(*id);
    }
    return ids;
}

// The rewards of one or all mails into the state, their popup shown at once, and the obtained
// units and spells presented.
void ApplyReceived(qoTables& t, const Hooks::Items& items) {
    t.LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
    t.CheckGetUnitsAndSkillsDirectShow(items, 0, true);
    // The lobby's gold and gems show what the mail gave, as an ad mail's reward does.
    Call(Hooks::Get().hudUpdateCurrency);
}

}  // namespace

// ---- Requests ---------------------------------------------------------------------------------------

void SocketManager::SendMailList() {
    auto obj = UserPayload();
    LogRequest("SendMailList", obj);
    // Raised before the emit; RecvMailList lowers it once the result is accepted. The other
    // requests here follow the same order.
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("mail:list", obj, nullptr, true);
}

// The id is also kept in sendGetMail, since RecvGetMail has to tell the mail box which mail was
// collected. There is one slot, so it holds the id of the latest request.
void SocketManager::SendGetMail(int32_t mailId) {
    sendGetMail = mailId;
    auto obj = UserPayload();
    obj->AddField("id", mailId);
    LogRequest("SendGetMail", obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("mail:get", obj, nullptr, true);
}

// Nothing is remembered for the reply: RecvGetMails ends in mailBoxAllReceive, which takes no
// argument.
void SocketManager::SendGetMails(int32_t category) {
    auto obj = UserPayload();
    obj->AddField("category", category);
    LogRequest("SendGetMails", obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("mail:gets", obj, nullptr, true);
}

// sendMailID carries the id over to RecvDeleteMail, which hands it to the mail box and sets it
// back to 0.
void SocketManager::SendDeleteMail(int32_t id) {
    sendMailID = id;
    auto obj = UserPayload();
    obj->AddField("id", id);
    LogRequest("SendDeleteMail", obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("mail:delete", obj, nullptr, true);
}

// The reply itself lists the deleted mails in "deleteids", so only the category is sent and no id
// is kept.
void SocketManager::SendDeleteAllMail(int32_t category) {
    auto obj = UserPayload();
    obj->AddField("category", category);
    LogRequest("SendDeleteAllMail", obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("mail:deleteAll", obj, nullptr, true);
}

// The payload starts from an empty object instead of UserPayload, so adId is the only field added
// here. The id is kept for the mail box call that ends RecvMailGetAd.
void SocketManager::SendMailGetAd(int32_t adsId) {
    SendMailget_AdId = adsId;
    auto obj = SocketJSONObject::obj();
    obj->AddField("adId", adsId);
    LogRequest("SendMailGetAd", obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    Emit("mail:getAd", obj, nullptr, true);
}

// ---- Replies ----------------------------------------------------------------------------------------

TOV_SOCKET_EVENT("mail:list", RecvMailList);
// A reply without data ends quietly, while data without a "mail" array goes to BadReply. Mails and
// ads are both parsed before either is used, so a bad ad record also keeps the box from opening.
void SocketManager::RecvMailList(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    SocketHooks::LoadingPopup(false);
    const JsonPtr data = Data(e);
    if (!data) return;
    std::vector<std::shared_ptr<qoDB::Mail>> mails;
    std::vector<AdRecord> ads;
    try {
        JsonPtr list = Array(data, "mail");
        if (!list) throw qoDB::RecordParseError("no \"mail\"");
        for (const auto& m : list->list()) {
            // A record for which GetMail returns nothing is left out, so the box may get fewer
            // mails than the server listed.
            if (auto mail = qoDB::Mail::GetMail(m)) mails.push_back(std::move(mail));
        }
        ads = ReadAds(data);
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    ApplyAds(ads);
    if (const auto& h = Hooks::Get().openMailBox) h(mails);
}

TOV_SOCKET_EVENT("mail:get", RecvGetMail);
// A reply without data leaves the optional empty and still runs to the end: the result screen gets
// an empty list and the mail box is told of the collected mail. Without a player state it stops
// before any hook is called and sendGetMail keeps its value.
void SocketManager::RecvGetMail(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    SocketHooks::LoadingPopup(false);
    std::optional<Hooks::Rewards> rewards;
    try {
        if (const JsonPtr data = Data(e))
            rewards = qoDB::InGameReward::GetInGameRewards(SocketRequestsDetail::Field(data, "items"));
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    qoTables* t = State(*this);
    if (!t) return;
    auto& h = Hooks::Get();
    ApplyReceived(*t, qoDB::InGameReward::GetItemInfos(rewards));
    if (h.openStoreResultRewards) h.openStoreResultRewards(rewards.value_or(Hooks::Rewards{}));
    // Cleared after use, so another reply with no new request behind it does not report the same
    // mail again.
    if (sendGetMail && h.mailBoxReceive) h.mailBoxReceive(*sendGetMail);
    sendGetMail.reset();
}

TOV_SOCKET_EVENT("mail:gets", RecvGetMails);
// Uses Code where the other handlers use Succeeded, because one nonzero result has its own answer
// here: 2 shows a notice, and other nonzero codes go to ReConnectErrorCheck.
void SocketManager::RecvGetMails(const SocketIOEvent& e) {
    LogReply(*this, e);
    const auto res = Code(*this, e);
    if (!res) return;
    if (*res != 0) {
        if (*res == kAlreadyReceived) {
            SocketHooks::LoadingPopup(false);
            SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                                     qoLocalization::Get("Txt_Mail_Already_Reward_Get"),
                                     EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        } else {
            ReConnectErrorCheck(e.data);
        }
        return;
    }
    Hooks::Items items;
    try {
        if (JsonPtr list = Array(Data(e), "items")) items = qoDB::ItemInfo::GetItemInfos(list, false);
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    qoTables* t = State(*this);
    // This handler leaves the loading popup up until the rewards are applied, so this early return
    // has to lower it itself.
    if (!t) return SocketHooks::LoadingPopup(false);
    auto& h = Hooks::Get();
    ApplyReceived(*t, items);
    if (h.openStoreResultItems) h.openStoreResultItems(items, nullptr);
    SocketHooks::LoadingPopup(false);
    if (h.mailBoxAllReceive) h.mailBoxAllReceive();
}

TOV_SOCKET_EVENT("mail:delete", RecvDeleteMail);
// The reply's data is not read; success alone confirms the deletion, and the id comes from
// sendMailID.
void SocketManager::RecvDeleteMail(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    SocketHooks::LoadingPopup(false);
    if (const auto& h = Hooks::Get().mailBoxDelete) h(sendMailID);
    sendMailID = 0;
}

TOV_SOCKET_EVENT("mail:deleteAll", RecvDeleteAllMail);
// The box is given the ids the server reports. Without "deleteids" the hook still runs, with an
// empty list.
void SocketManager::RecvDeleteAllMail(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    SocketHooks::LoadingPopup(false);
    std::vector<int32_t> ids;
    try {
        ids = ReadIds(Data(e), "deleteids");
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    if (const auto& h = Hooks::Get().mailBoxAllDelete) h(ids);
}

TOV_SOCKET_EVENT("mail:getAd", RecvMailGetAd);
// Rewards are optional: a reply without them still applies the ads, refreshes the currency display
// and informs the mail box.
void SocketManager::RecvMailGetAd(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    SocketHooks::LoadingPopup(false);
    std::vector<AdRecord> ads;
    std::optional<Hooks::Rewards> rewards;
    try {
        const JsonPtr data = Data(e);
        ads = ReadAds(data);
        if (JsonPtr r = SocketRequestsDetail::Field(data, "rewards")) rewards = qoDB::InGameReward::GetInGameRewards(r);
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    auto& h = Hooks::Get();
    ApplyAds(ads);
    if (rewards) {
        // Opened before the state is looked up, so the result shows even when there is no state to
        // grant into.
        if (h.openStoreResultRewards) h.openStoreResultRewards(*rewards);
        if (qoTables* t = State(*this)) {
            const auto items = qoDB::InGameReward::GetItemInfos(rewards);
            t->LocalGetRewardsNone(0, 0, items, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsCustom(items, 0, true, false, EUtil::SendGetUnitSkill_Source::None);
        }
    }
    Call(h.hudUpdateCurrency);
    if (h.mailBoxRecvAdsMail) h.mailBoxRecvAdsMail(SendMailget_AdId);
}

TOV_SOCKET_EVENT("mail:nfy", NotifyMail);
// The parsed record is discarded. A record that cannot be read is logged instead of going through
// BadReply as in the reply handlers.
void SocketManager::NotifyMail(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    // Only read: the mail red dot comes from the alert push.
    try {
        qoDB::Mail::GetMail(SocketRequestsDetail::Field(Data(e), "mail"));
    } catch (const std::exception& ex) {
        Debug::LogError(HandlerName(*this, e) + ": unreadable mail record: " + ex.what());
    }
}
