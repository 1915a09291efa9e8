#include "state/MailNoticeRecords.h"

#include <algorithm>

#include "enums/SocialEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "state/ItemInfo.h"
#include "data/StateServices.h"

namespace qoDB {

using namespace RecordFields;

// ---- Mail, Notice ------------------------------------------------------------------------------------

std::shared_ptr<Mail> Mail::GetMail(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const SocketJSONObject& d = *data;
    auto m = std::make_shared<Mail>();
    ReadFields(d, *m, Req("id", &Mail::ID), Req("etype", &Mail::eType), Req("title", &Mail::Title),
               Req("szdesc", &Mail::szDesc), Req("rewardgroupId", &Mail::RewardGroupId),
               Req("endtime", &Mail::EndTime), Req("etype", &Mail::MailBannerType));
    if (m->MailBannerType == EUtil::MailBannerType::None) m->MailBannerType = EUtil::MailBannerType::Product;
    ReadFields(d, *m, Opt("category", &Mail::MailCategory));
    m->Read = Int(d, "readed") == 1;
    if (JsonPtr items = d.GetField("items")) m->Items = ItemInfo::GetItemInfos(items, false);
    m->isAd = false;
    m->mailAdData.reset();
    return m;
}

bool Mail::ReceivePossibleTime() const {
    return EndTime >= StateServices::LocalNow();
}

int32_t Mail::Compare(const std::shared_ptr<Mail>& left, const std::shared_ptr<Mail>& right) {
    if (!left || !right) return left == right ? 0 : (left ? -1 : 1);
    if (left->EndTime > right->EndTime) return 1;
    if (left->EndTime < right->EndTime) return -1;
    return 0;
}

std::shared_ptr<Notice> Notice::GetNotice(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto n = std::make_shared<Notice>();
    ReadFields(*data, *n, Req("id", &Notice::ID), Req("title", &Notice::Title),
               Req("szdesc", &Notice::szDesc), Req("imgurl", &Notice::ImageUrl),
               Req("target", &Notice::Target), Req("startdtm", &Notice::StartDtm),
               Req("enddtm", &Notice::EndDtm));
    return n;
}

// ---- alerts ---------------------------------------------------------------------------------------------

AlertInfo::AlertInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    ReadFields(*data, *this, Req("id", &AlertInfo::Type), Req("value", &AlertInfo::Value));
}

AlertInfos::AlertInfos(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    for (const auto& e : data->list()) {
        auto info = std::make_shared<AlertInfo>(e);
        Types.insert(info->Type);
        Infos.push_back(std::move(info));
    }
}

bool AlertInfos::ContainType(EUtil::ALERT_TYPE type) const {
    return std::any_of(Infos.begin(), Infos.end(), [&](const auto& i) { return i && i->Type == type; });
}

void AlertInfos::UpdateAlertInfo(EUtil::ALERT_TYPE type, int32_t value) {
    for (const auto& i : Infos) {
        if (i && i->Type == type) {
            i->Value = value;
            return;
        }
    }
}

int32_t AlertInfos::GetAlertInfoValue(EUtil::ALERT_TYPE type) const {
    for (const auto& i : Infos)
        if (i && i->Type == type) return i->Value;
    return 0;
}

// ---- tickets --------------------------------------------------------------------------------------------

void UserTicketInfo::SetUserTicketInfo(const SocketJSONObject& data) {
    ReadFields(data, *this, Req("id", &UserTicketInfo::id), Req("ticketId", &UserTicketInfo::ticketId),
               Req("amount", &UserTicketInfo::amount), Req("buyCount", &UserTicketInfo::buyCount),
               Req("resetTime", &UserTicketInfo::resetTime));
}

// ---- the account service
// ------------------------------------------------------------------------------------

namespace {

// A member that is present and not printed as "null".
JsonPtr Present(const JsonPtr& parent, std::string_view key) {
    if (!parent) return nullptr;
    JsonPtr v = parent->GetField(key);
    if (!v || v->IsNull()) return nullptr;
    return v;
}

bool HasElement(const JsonPtr& info, std::string_view key) {
    JsonPtr list = Present(info, key);
    return list && list->Count() > 0;
}

}  // namespace

std::string MemberIdText(const SocketJSONObject& value) {
    return value.IsString() ? std::string(value.str()) : value.ToString();
}

std::shared_ptr<KivaAccessLoginInfo> GetKivaAccessLoginInfo(const JsonPtr& answer) {
    auto info = std::make_shared<KivaAccessLoginInfo>();
    info->LoginType = EUtil::LoginType::Guest;
    JsonPtr value = Present(answer, "value");
    if (!value) return info;
    if (JsonPtr token = Present(value, "access_token")) info->AccessToken = TextOf(*token);
    if (JsonPtr member = Present(value, "member")) {
        // The member ids are read in their printed form: a numeric id gives its digits.
        if (JsonPtr id = Present(member, "member_id")) info->MemberID = MemberIdText(*id);
        if (JsonPtr id = Present(member, "conflict_member_id")) info->ConflictMemberID = MemberIdText(*id);
        if (JsonPtr nick = Present(member, "nickname")) info->NickName = TextOf(*nick);
    }
    if (JsonPtr firebase = Present(value, "firebase_info")) {
        if (HasElement(firebase, "facebook_list"))
            info->LoginType = EUtil::LoginType::Facebook;
        else if (HasElement(firebase, "apple_list"))
            info->LoginType = EUtil::LoginType::Apple;
        else if (HasElement(firebase, "gc_apple_list"))
            info->LoginType = EUtil::LoginType::GameCenter;
        else if (HasElement(firebase, "google_list"))
            info->LoginType = EUtil::LoginType::Google;
    }
    return info;
}

KivaAccessLogoutInfo::KivaAccessLogoutInfo(const JsonPtr& answer) {
    if (IsAbsent(answer) || !answer->HasField("response_code")) return;
    Code = Int(*answer, "response_code");
}

}  // namespace qoDB
