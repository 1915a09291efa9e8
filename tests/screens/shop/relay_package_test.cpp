// The relay package of the cash shop: which step is current, the marks of the steps, the order
// they are sold in and the redraw after a purchase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "core/NetUtil.h"
#include "data/ReplayDownload.h"
#include "screens/shop/rows/RelayRows.h"
#include "data/qoLocalization.h"
#include "support/LoopbackHttpServer.h"
#include "state/ShopRecords.h"
#include "ui/framework/UINotice_Popup.h"

namespace relay_package_test {

namespace {

class RelayPackageTest : public ShopTest {
protected:
    void TearDown() override {
        if (root.get()) engine::Object::Destroy(root.get());
        Frame();
        ShopTest::TearDown();
    }
    // A relay shop (relay row 1) with one step per count, each step limited to one purchase.
    UIListItem_RelayPackage_01* Relay(const std::vector<int32_t>& bought, int32_t remainSec = 600) {
        auto store = std::make_shared<qoDB::Store>();
        store->shopSlotType = EUtil::ShopSlotType::Relay;
        store->shopSlotItemId = 1;
        store->remainSec = remainSec;
        store->targetValue = EUtil::ItemAcquisitionTargetValue::RelayShop;
        store->storeItems.emplace();
        for (size_t i = 0; i < bought.size(); ++i) {
            auto s = std::make_shared<qoDB::StoreItem>();
            s->slot = static_cast<int32_t>(i + 1);
            s->slotId = 500 + s->slot;
            s->buy = bought[i];
            s->buycount = 1;
            s->priceType = 3;
            s->price = 1200;
            s->name = "Txt_Step";
            store->storeItems->push_back(s);
        }
        root = engine::GameObject::Create("RelayRoot");
        auto* row = UIListItem_RelayPackage_01::Make(root.get());
        row->Initalize(store);
        return row;
    }
    // "S" sold out, "C" current, "L" locked, per step.
    static std::string Marks(const UIListItem_RelayPackage_01& row) {
        std::string out;
        for (const auto& ref : row.rsitems) {
            const UIListItem_CashShopRelay_01* r = ref.get();
            if (!r) continue;
            const bool s = r->gSoldOut->activeSelf(), c = r->gSelectEffect->activeSelf(), l = r->gLock->activeSelf();
            out += s + c + l != 1 ? '?' : s ? 'S' : c ? 'C' : 'L';
        }
        return out;
    }
    engine::Ref<engine::GameObject> root;
};

TEST_F(RelayPackageTest, StepsAreSoldInOrderAndALaterStepNamesTheOneToBuyFirst) {
    struct Case {
        std::vector<int32_t> bought;
        const char* marks;
        int32_t current;
    } cases[] = {
        {{1, 0, 0}, "SCL", 2},
        {{0, 0, 0}, "CLL", 1},
        {{1, 1, 1}, "SSS", 3},  // all sold out: the last step is current
    };
    for (const auto& c : cases) {
        UIListItem_RelayPackage_01* row = Relay(c.bought);
        EXPECT_EQ(Marks(*row), c.marks);
        EXPECT_EQ(row->CurrencySeq, c.current);
        EXPECT_FALSE(row->rsitems.back()->gArrow->activeSelf());  // no arrow after the last step
        engine::Object::Destroy(root.get());
        Frame();
    }
    UIListItem_RelayPackage_01* row = Relay({1, 0, 0});
    row->SelectItem_OnClick(row->rsitems[2].get());
    ASSERT_TRUE(UINotice_Popup::GetActive());
    EXPECT_EQ(ToastText(), qoLocalization::FormatOrText(qoLocalization::Get("Txt_Relay_Shop_Buy_Err_01"), 2));
}

TEST_F(RelayPackageTest, AfterAPurchaseTheNextStepBecomesCurrent) {
    UIListItem_RelayPackage_01* row = Relay({1, 0, 0});
    row->SelectItem_OnClick(row->rsitems[1].get());
    row->ResetData(99, 1);  // another shop's purchase changes nothing
    EXPECT_EQ(Marks(*row), "SCL");
    row->ResetData(1, 1);
    EXPECT_EQ(Marks(*row), "SSC");
    EXPECT_EQ(row->CurrencySeq, 3);
    EXPECT_EQ((*row->tStore->storeItems)[1]->buy, 1);  // the shared record holds the count
}

TEST_F(RelayPackageTest, AShopWithoutAnEndShowsNoTimeFrame) {
    EXPECT_FALSE(Relay({0}, -1)->TimeBg->activeSelf());
    engine::Object::Destroy(root.get());
    Frame();
    EXPECT_TRUE(Relay({0}, 600)->TimeBg->activeSelf());
}

// The package shows one background picture: a new fill drops the one shown, and a picture still
// coming when the row goes is no longer waited for (and can be asked for again).
TEST_F(RelayPackageTest, ThePictureGoesWithTheRow) {
    testhttp::LoopbackHttpServer server;
    server.Get("/event/relay_bg.png", [&server](const testhttp::Request&, testhttp::Reply& r) {
        server.WaitForRelease();
        r.Send(404, "");
    });
    const std::string cdn = NetUtil::szCDNUrl;
    NetUtil::szCDNUrl = server.Url("/");
    UIListItem_RelayPackage_01* row = Relay({1, 0});
    auto* download = managers->AddComponent<ReplayDownload>();
    auto picture = std::make_shared<ShopRelayData>(*row->sRelayData);
    picture->backgroundImage = "relay_bg.png";
    row->sRelayData = picture;
    row->uBG->mainTexture = std::make_shared<engine::Texture>();
    row->Initalize(row->tStore);
    EXPECT_EQ(row->uBG->mainTexture, nullptr);
    EXPECT_EQ(download->fileDownloadPngs.count(server.Url("/event/relay_bg.png")), 1u);
    engine::Object::Destroy(root.get());
    Frame();
    EXPECT_TRUE(download->fileDownloadPngs.empty());
    server.Release();
    server.Stop();
    NetUtil::szCDNUrl = cdn;
}

}  // namespace

}  // namespace relay_package_test
