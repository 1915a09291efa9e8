// The records of the mail box, lobby notices, the lobby badge values (alerts), tickets and the
// account-service login and logout answers, plus a few plain holders of the lobby and logs.
//
// Server records read with the declarative field rules (RecordFields.h): a required key that is
// absent or unreadable throws RecordParseError. The account-service answers come from the
// publisher SDK: every key is tested before it is read, and the access token is kept, never
// logged. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "state/ContentTables.h"
#include "state/LoginRecords.h"
#include "state/PassAttendanceRecords.h"
#include "data/RecordFields.h"

enum class GameMode : int32_t;

namespace qoDB {

class ItemInfo;

// ---- mail and notices ----------------------------------------------------------------------------

class Mail {
public:
    Mail() = default;
    static std::shared_ptr<Mail> GetMail(const JsonPtr& data);

    // The mail can still be received: it has not expired by the device's clock.
    bool ReceivePossibleTime() const;
    // By expiry, soonest first: -1, 0 or 1. An absent mail sorts after every mail (the game's
    // form answered 0 for it, which is no consistent order).
    static int32_t Compare(const std::shared_ptr<Mail>& left, const std::shared_ptr<Mail>& right);
    // The strict weak ordering of Compare, for the standard sorts.
    static bool Less(const std::shared_ptr<Mail>& left, const std::shared_ptr<Mail>& right) {
        return Compare(left, right) < 0;
    }

    int32_t ID = 0;
    int32_t eType = 0;
    std::string Title;
    std::string szDesc;
    int32_t RewardGroupId = 0;
    base::DateTime EndTime;
    EUtil::MailBannerType MailBannerType = EUtil::MailBannerType::None;
    EUtil::MailCategory MailCategory = EUtil::MailCategory::System;
    bool Read = false;
    std::vector<std::shared_ptr<ItemInfo>> Items;
    bool isAd = false;
    std::optional<MailAdRow> mailAdData;
};

class Notice {
public:
    static std::shared_ptr<Notice> GetNotice(const JsonPtr& data);

    int32_t ID = 0;
    std::string Title;
    std::string szDesc;
    std::string ImageUrl;
    std::string Target;
    base::DateTime StartDtm;
    base::DateTime EndDtm;
};

// ---- alerts ------------------------------------------------------------------------------------------

class AlertInfo {
public:
    AlertInfo() = default;
    // "id" (kept as the server sends it, also where it names no known alert) and "value".
    explicit AlertInfo(const JsonPtr& data);

    EUtil::ALERT_TYPE Type{};
    int32_t Value = 0;
};

class AlertInfos {
public:
    AlertInfos() = default;
    // One entry per element of the array; null leaves both empty.
    explicit AlertInfos(const JsonPtr& data);

    bool ContainType(EUtil::ALERT_TYPE type) const;
    // Sets the value of the first entry of the type; a type without entry changes nothing.
    void UpdateAlertInfo(EUtil::ALERT_TYPE type, int32_t value);
    int32_t GetAlertInfoValue(EUtil::ALERT_TYPE type) const;

    std::vector<std::shared_ptr<AlertInfo>> Infos;
    std::unordered_set<EUtil::ALERT_TYPE> Types;
};

// ---- tickets ------------------------------------------------------------------------------------------

class UserTicketInfo {
public:
    // Fills the record; on a failure the fields read before it keep their new values.
    void SetUserTicketInfo(const SocketJSONObject& data);

    int32_t id = 0;
    int32_t ticketId = 0;
    int32_t amount = 0;
    int32_t buyCount = 0;
    base::DateTime resetTime;
};

// ---- the account service ---------------------------------------------------------------------------------

// The account-service login answer of the SDK: the access token, the member, and the provider
// the account is linked to (Guest when none). None or no "value": Guest and nothing else.
std::shared_ptr<KivaAccessLoginInfo> GetKivaAccessLoginInfo(const JsonPtr& answer);
// A member id as the account service sends it: a number's digits, a text without its quotes
// (so ids compare alike whichever form the answer used).
std::string MemberIdText(const SocketJSONObject& value);

class KivaAccessLogoutInfo {
public:
    KivaAccessLogoutInfo() = default;
    // "response_code" when present (it must then be a JSON number), else 0.
    explicit KivaAccessLogoutInfo(const JsonPtr& answer);

    int32_t Code = 0;
};

// ---- plain holders
// -----------------------------------------------------------------------------------------

class GiftMail {
public:
    int64_t ID = 0;
    std::string Title, Detail;
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t ItemID = 0, FreeAmount = 0, PaidAmount = 0;
    base::DateTime ExpireDtm;
};

class NoticeMail {
public:
    int64_t ID = 0;
    std::string Title, Message;
    base::DateTime ExpireDtm;
};

class LobbyEvent {
public:
    int64_t remainHotTimeMedalEvent = 0;
    int32_t hotTimeMedalEventGold = 0;
    base::DateTime hotTimeMedalEvent_EndTime;
    EUtil::EventDropBattleType hotTimeType = EUtil::EventDropBattleType::None;
    EUtil::HotTImeDetailType hotTimeDeailType = EUtil::HotTImeDetailType::None;
    int32_t hotTimeEventCount = 0, hotTimeEventLimitCount = 0;
    std::shared_ptr<qoDB::BattlePassLobby> BattlePassLobby = std::make_shared<qoDB::BattlePassLobby>();
};

class LobbyNew {
public:
    base::DateTime SeasonStartDtm;
    bool Mission = false;
    int32_t EventGachaID = 0;
    bool Roulette = false;
    int32_t BoxShopID = 0;
    bool TodayShopRenew = false;
    int32_t EventShopID = 0, DecoShopID = 0;
    base::DateTime latestFriendUpdatedDtm, latestFriendshipGameUpdatedDtm, latestGuildUpdatedDtm;
    bool GuildBox = false, ReceivableMissionReward = false, ReceivableAchievementReward = false;
    bool ReceivableBeginnerMissionReward = false, Box = false, ReceivableMail = false;
    bool ablePlayFirstGuildBossPveGame = false, ablePlayFirstEventBossPveGame = false,
         BossPvEStoryNotice = false;
};

class VersionInfo {
public:
    int32_t ServerVer = 0;
    int32_t ClientVer = 0;
};

class LogConversationInfo {
public:
    int32_t Index = 0;
    std::string Speaker, Dialogue, Voice, Icon;
};

class SendGameLogUnitInfo {
public:
    int32_t UnitID = 0;
    bool MyTeam = false;
    int32_t MaxHp = 0, MaxAp = 0, Hp = 0, Ap = 0;
};

class SendGameLogInfo {
public:
    ::GameMode GameMode{};
    EUtil::SendGameLogType LogType = EUtil::SendGameLogType::TurnStart;
    int32_t LogTypeValue = 0, CurrentTurn = 0;
    int64_t GameID = 0;
    std::string UserID;
    std::vector<std::shared_ptr<SendGameLogUnitInfo>> UnitInfos;
};

}  // namespace qoDB
