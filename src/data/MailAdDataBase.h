// MailAdDataBase: the table file "mailAd": advertisement mails, made on the client as mail
// records beside the server's mails; the player claims one by watching a rewarded video.
// Rows are plain values; lookups hand out copies. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/SSDataBase.h"
#include "data/ContentRows.h"

namespace qoDB {
class Mail;
}

struct MailAdData : qoDB::MailAdRow {
    static constexpr std::string_view TypeName = "MailAdData";
};

class MailAdDataBase : public SSDataBase<MailAdDataBase> {
public:
    // The base of the ad mails' ids and their mail kind: ad 7 is mail -993.
    static constexpr int32_t ClientStartAdsID = -1000;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    // One new mail per ad row, by ascending order (the table keeps that order afterwards);
    // empty with ad mails switched off. Defined with the mail records (state/MailAdMails.cpp).
    std::vector<std::shared_ptr<qoDB::Mail>> GetAdMails();
    std::optional<MailAdData> GetMailAdData(int32_t id) const;

    // The file's receiver and the ad counters' reset value.
    static void Register();
    // The SDK bridge's reset value of an ad counter (platform/SDKManager.cpp).
    static void FillAdHooks();
};
