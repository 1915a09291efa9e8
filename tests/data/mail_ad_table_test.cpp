/*
 * Checks how rows of the mail ad table become mail entries with an order, an id and rewards.
 * GetAdMails joins two singletons, taking ads from MailAdDataBase and reward rows from
 * ItemDataBase, so both must be loaded before it is called. The second test covers failed loads,
 * an empty document and the reset value that Register() offers to SDKManager.
 */
#include <gtest/gtest.h>

#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "data/DataTestSupport.h"
#include "data/ItemTables.h"
#include "data/MailAdDataBase.h"
#include "data/ReadDataManager.h"
#include "platform/SDKManager.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/MailNoticeRecords.h"

namespace mail_ad_table_test {

namespace {

class MailAdTableTest : public DataWorldTest {
protected:
    void TearDown() override {
        MailAdDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    MailAdDataBase& db = (MailAdDataBase::ResetInstanceForTests(), MailAdDataBase::I());
};

TEST_F(MailAdTableTest, AdMailsByOrderWithTheirRewards) {
    db.InitDataTable(ReadTableFixture("mailAd"));
    // The member initialiser resets only the ad table, so the reward table is cleared here before
    // its two groups go in.
    ItemDataBase::ResetInstanceForTests();
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreview": [
        {"rewardGroupId": 7001, "itemType": 1, "itemId": 1, "freeAmount": 100, "paidAmount": 5},
        {"rewardGroupId": 7002, "itemType": 6, "itemId": 3000101, "freeAmount": 1, "paidAmount": 0}]})"));
    auto mails = db.GetAdMails();
    ASSERT_EQ(mails.size(), 3u);
    // Orders 3, 1, 2 in the file: rows 8, 9, 7.
    EXPECT_EQ(mails[0]->ID, -992);
    EXPECT_EQ(mails[1]->ID, -991);
    EXPECT_EQ(mails[2]->ID, -993);
    // A mail's id is the base plus the row's id: -993 minus 7 puts the base at -1000. Subtracting
    // the base gives the row back.
    EXPECT_EQ(mails[2]->ID - MailAdDataBase::ClientStartAdsID, 7);
    EXPECT_EQ(db.GetDataList<MailAdData>()->front().id, 8);  // the table keeps the sorted order
    const auto& equipMail = *mails[0];
    EXPECT_TRUE(equipMail.isAd);
    EXPECT_EQ(equipMail.eType, MailAdDataBase::ClientStartAdsID);
    EXPECT_EQ(equipMail.MailBannerType, EUtil::MailBannerType::AdMail);
    EXPECT_EQ(equipMail.MailCategory, EUtil::MailCategory::Community);
    EXPECT_EQ(equipMail.EndTime, base::DateTime::MaxValue());
    EXPECT_EQ(equipMail.mailAdData->bannerIcon, "ad_icon_8");
    ASSERT_EQ(equipMail.Items.size(), 1u);
    ASSERT_TRUE(equipMail.Items[0]->EquipmentItem);
    EXPECT_EQ(equipMail.Items[0]->ItemType, EUtil::ItemType::EquipItem);
    EXPECT_EQ(equipMail.Items[0]->EquipmentItem->EquipmentID, 3000101);
    // The equipment's ID carries the reward group, 7002, while EquipmentID carries the itemId of
    // the reward row.
    EXPECT_EQ(equipMail.Items[0]->EquipmentItem->ID, 7002);
    // The free and paid amounts are added together: 100 + 5 = 105.
    EXPECT_EQ(mails[2]->Items[0]->FreeAmount, 105);
    EXPECT_FALSE(mails[2]->Items[0]->EquipmentItem);
    EXPECT_TRUE(mails[1]->Items.empty());  // a reward group without rows
    EXPECT_EQ(db.GetMailAdData(9)->order, 2);
    EXPECT_FALSE(db.GetMailAdData(1));
}

TEST_F(MailAdTableTest, BadCellsAbsentSheetAndTheAdCounter) {
    const auto good = ReadTableFixture("mailAd");
    db.InitDataTable(good);
    // Row 1 is altered, not row 0, so a row before the bad one must not be stored either.
    EXPECT_THROW(db.InitDataTable(WithCell(good, "mailAd", 1, "resetValue", "")), TableLoadError);
    EXPECT_THROW(db.InitDataTable(WithCell(good, "mailAd", 0, "order", "\"1\"")), TableLoadError);
    EXPECT_TRUE(db.GetMailAdData(7));
    MailAdDataBase::Register();
    // The counter gets its value through a hook: row 7 answers 3, and an id without a row gives no
    // value instead of 0.
    EXPECT_EQ(SDKManager::hooks().mailAdResetValue(7), 3);
    EXPECT_FALSE(SDKManager::hooks().mailAdResetValue(6));
    db.InitDataTable(SocketJSONObject::Create("{}"));
    EXPECT_TRUE(db.GetAdMails().empty());
    EXPECT_FALSE(db.GetMailAdData(7));
}

}  // namespace

}  // namespace mail_ad_table_test
