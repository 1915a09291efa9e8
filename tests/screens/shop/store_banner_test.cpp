// The cash shop's banner carousel: which banners are kept, the default banner, the page points
// and the turning of the pages, and where a pressed banner leads.
#include <gtest/gtest.h>

#include <string>

#include "ShopTestSupport.h"
#include "screens/shop/cash/UIStoreBanner.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "state/ShopRecords.h"

namespace store_banner_test {

namespace {

using TV = EUtil::ItemAcquisitionTargetValue;

class StoreBannerTest : public ShopTest {
protected:
    void TearDown() override {
        UIStore_Cash::SetActive(false);
        Frame();
        ShopTest::TearDown();
    }
    // The cash shop with the gold tab (group 20) and the recommended tab, and these banners.
    UIStoreBanner* Open(const std::string& banners) {
        auto data = SocketJSONObject::Create(R"({"shopList":[{"id":2,"groupId":20,"seq":1,"shopSlotItemId":120,
          "remainSec":0,"resetItemCost":0,"resetCount":0,"resetEndDtm":"2099-12-31T23:59:59",
          "shopitem":[{"slot":1,"buy":0,"remainSec":0,"slotId":2001,"shopProductId":20}]}],
          "recommend":{"shopItems":[{"slot":1,"buy":0,"remainSec":0,"slotId":70,"shopProductId":7}],"banners":)" +
                                             banners + "}}");
        UIStore_Cash::SetActive(true, TV::Recommend, EUtil::UserContents::NoContents, data);
        Frame();
        UIStore_Cash* p = UIStore_Cash::GetInst();
        return p ? p->storeBanner.get() : nullptr;
    }
    static std::string Banner(int seq, const char* ui, const char* value) {
        return R"({"seq":)" + std::to_string(seq) + R"(,"banner":"b)" + std::to_string(seq) + R"(.png","targetUi":")" +
               ui + R"(","targetValue":")" + value + R"("})";
    }
};

TEST_F(StoreBannerTest, BannersToClosedTabsOrUnknownTargetsLeaveTheDefaultBannerToTheGemTab) {
    UIStoreBanner* b = Open("[" + Banner(1, "Shop", "Gem") + "," + Banner(2, "Shop", "NoSuchTab") + "]");
    ASSERT_TRUE(b);
    ASSERT_EQ(b->EventList.size(), 1u);
    EXPECT_EQ(b->EventList[0].id, StoreBannerInfo::kDefaultId);
    EXPECT_EQ(b->EventList[0].targetvalue, TV::Gem);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "names an unknown target"));
    EXPECT_EQ(b->SelectType.get(), b->Types[0].get());
}

TEST_F(StoreBannerTest, ThreeBannersUseTheThirdPointSetAndTheTimerComesBackToTheFirstPage) {
    UIStoreBanner* b = Open("[" + Banner(1, "Shop", "Gold") + "," + Banner(2, "Shop", "Recommend") + "," +
                            Banner(3, "Shop", "Gold") + "]");
    ASSERT_TRUE(b);
    ASSERT_EQ(b->nTotalCnt, 3);
    EXPECT_EQ(b->SelectType.get(), b->Types[2].get());
    EXPECT_TRUE(b->isFirstEventCheck(2));
    b->EvnetOnTimer();  // the first tick keeps the first page
    EXPECT_EQ(b->nSelectPoint, 0);
    int pages[3];
    for (int& p : pages) {
        b->EvnetOnTimer();
        p = b->nSelectPoint;
    }
    EXPECT_EQ(pages[0], 1);
    EXPECT_EQ(pages[1], 2);
    EXPECT_EQ(pages[2], 0);
    EXPECT_TRUE(b->Types[2]->gameObject()->activeSelf());
    EXPECT_FALSE(b->Types[1]->gameObject()->activeSelf());
    const auto& points = b->Types[2]->onSprite;
    EXPECT_TRUE(points[0]->activeSelf());
    EXPECT_FALSE(points[1]->activeSelf());
    EXPECT_FALSE(points[2]->activeSelf());

    // With the cash shop open, a pressed banner opens its tab there.
    b->btn_OnClick(b->panels[0].get());
    EXPECT_EQ(UIStore_Cash::GetInst()->selectInfo->targetValue, TV::Gold);
}

}  // namespace

}  // namespace store_banner_test
