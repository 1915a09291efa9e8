#include "data/MailAdDataBase.h"

#include <algorithm>
#include <utility>

#include "base/CsDateTime.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "data/CData.h"
#include "data/ItemTables.h"
#include "data/TableRows.h"
#include "data/qoLocalization.h"
#include "platform/SDKManager.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/MailNoticeRecords.h"

using namespace table_rows;
using rows::Col;

namespace {

using MA = MailAdData;
const auto kMailAd = rows::Columns(Col("id", &MA::id), Col("type", &MA::type), Col("category", &MA::category),
                                   Col("order", &MA::order), Col("bannerIcon", &MA::bannerIcon),
                                   Col("bannerText", &MA::bannerText), Col("mailTitle", &MA::mailTitle),
                                   Col("mailDesc", &MA::mailDesc), Col("mailImage", &MA::mailImage),
                                   Col("rewardGroupId", &MA::rewardGroupId), Col("resetType", &MA::resetType),
                                   Col("resetValue", &MA::resetValue), Col("resetTime", &MA::resetTime),
                                   Col("priceType", &MA::priceType), Col("price", &MA::price));

}  // namespace

void MailAdDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<MailAdData>(sheets, jData, "mailAd", kMailAd);
    ReplaceDataTable(std::move(sheets));
}

std::vector<std::shared_ptr<qoDB::Mail>> MailAdDataBase::GetAdMails() {
    auto list = GetDataList<MailAdData>();
    std::stable_sort(list->begin(), list->end(),
                     [](const MailAdData& a, const MailAdData& b) { return a.order < b.order; });
    std::vector<std::shared_ptr<qoDB::Mail>> mails;
    if (!CData::G_MailAds || list->empty()) return mails;
    for (const MailAdData& row : *list) {
        auto mail = std::make_shared<qoDB::Mail>();
        mail->isAd = true;
        mail->mailAdData = row;
        mail->ID = ClientStartAdsID + row.id;
        mail->eType = ClientStartAdsID;
        mail->Title = qoLocalization::Get(row.mailTitle);
        mail->szDesc = qoLocalization::Get(row.mailDesc);
        mail->RewardGroupId = row.rewardGroupId;
        mail->MailBannerType = EUtil::MailBannerType::AdMail;
        mail->MailCategory = static_cast<EUtil::MailCategory>(row.category);
        mail->EndTime = base::DateTime::MaxValue();  // never expires
        for (const ItemData& item : ItemDataBase::I().GetItemData(row.rewardGroupId)) {
            auto info = std::make_shared<qoDB::ItemInfo>();
            info->ItemType = item.ItemType;
            info->ItemID = item.ItemID;
            info->FreeAmount = item.Amount;
            if (item.ItemType == EUtil::ItemType::EquipItem) {
                info->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
                info->EquipmentItem->EquipmentID = item.ItemID;
                info->EquipmentItem->ID = item.ID;
            }
            mail->Items.push_back(std::move(info));
        }
        mails.push_back(std::move(mail));
    }
    return mails;
}

std::optional<MailAdData> MailAdDataBase::GetMailAdData(int32_t id) const {
    return FirstRow<MailAdData>(*this, [&](const MailAdData& r) { return r.id == id; });
}

void MailAdDataBase::Register() {
    RegisterFile<MailAdDataBase>("mailAd");
    SDKManager::hooks().mailAdResetValue = [](int32_t adsId) -> std::optional<int32_t> {
        if (auto row = I().GetMailAdData(adsId)) return row->resetValue;
        return std::nullopt;
    };
}
