// The ad mails the mail box lists, built from the ad table's rows as the player's mail records
// (declared in data/MailAdDataBase.h; they are the player state's objects).
#include <algorithm>
#include <memory>
#include <vector>

#include "base/CsDateTime.h"
#include "data/CData.h"
#include "data/ItemTables.h"
#include "data/MailAdDataBase.h"
#include "data/qoLocalization.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/MailNoticeRecords.h"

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
