// The daily dungeon's revival popup: its price against the player's gems (red and the go-to-shop
// popup when short, the request when enough), the empty wounded list, a missing price key, and the
// reply that closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../adventure/AdventureTestSupport.h"
#include "data/ConfigDataBase.h"
#include "engine/Color.h"
#include "engine/ui/UILabel.h"
#include "screens/arena/UIRevivalPopup.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "state/BattlePowerExtraInfo.h"
#include "state/User.h"

namespace revival_popup_test {

namespace {

// Opens the popup with made-up wounded units, presses its confirm and reads the outcome from its
// labels, the shop popup and the emits saved by the manager. The price comes from the shared
// ConfigDataBase, so a test fills that table before it opens the popup. TearDown hides both popups
// and lets a frame pass before it resets the table and hands over to the base fixture.
class RevivalPopupTest : public AdventureTest {
protected:
    void TearDown() override {
        UIRevivalPopup::SetActive(false);
        UIStoreGoPopup::SetActive(false);
        Frame();
        ConfigDataBase::ResetInstanceForTests();
        AdventureTest::TearDown();
    }
    static void PriceIs(int price) {
        ConfigDataBase::ResetInstanceForTests();
        // The .9 tail tells cutting from rounding: PriceIs(30) stores 30.9, which must be shown as
        // 30, not 31.
        ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"configClient": [{"config": "dailyDungeonResurrectionCost", "value": )" + std::to_string(price) + ".9}]}"));
    }
    static std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> Wounded(int n) {
        std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> out;
        for (int i = 0; i < n; ++i) {
            auto u = std::make_shared<qoDB::DailyUnitInfo>();
            // Ids follow the list order from 1001, so the second card must be unit 1002.
            u->UnitID = 1001 + i;
            u->Hp = 0.5f;
            out.push_back(u);
        }
        return out;
    }
    size_t Revivals() const {
        const auto e = Emits();
        return static_cast<size_t>(std::count_if(e.begin(), e.end(), [](const std::string& s) {
            // A search from position 0 can match only at the start, so whatever follows the event
            // name in the saved text does not matter.
            return s.rfind("dailyBattle:resurrectionRe", 0) == 0;
        }));
    }
};

}  // namespace

TEST_F(RevivalPopupTest, ThePriceAgainstTheGemsDecidesBetweenTheShopAndTheRequest) {
    PriceIs(30);
    struct Case {
        int gems;
        bool red;
        size_t requests;
    };
    // One gem below the price and exactly the price: equality has to count as enough.
    for (const Case c : {Case{29, true, 0}, Case{30, false, 1}}) {
        // The gems are split over the two amounts, 19 + 10 and 20 + 10, so 30 is reached only when
        // both are added.
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, c.gems - 10, 10);
        manager->savedEmits.clear();
        // The first case leaves the shop popup open; hidden here, it cannot be taken for the
        // second case's result.
        UIStoreGoPopup::SetActive(false);
        UIRevivalPopup::Open(Wounded(2), 5);
        Frame();
        UIRevivalPopup* w = UIRevivalPopup::GetInst();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->price, 30) << "the configured 30.9 is cut to a whole number";
        EXPECT_EQ(w->label_Price->text(), "30");
        EXPECT_EQ(w->label_Price->color() == engine::Color::red(), c.red) << c.gems;
        EXPECT_EQ(w->label_UnitCount->text(), "2/5");
        EXPECT_EQ(w->sv_Unit->transform()->childCount(), 2);
        // Each wounded unit is a unit card drawn with its health in the run.
        auto* card = w->sv_Unit->transform()->GetChild(1)->gameObject()->GetComponent<ListItem_Ch_S_SS_Nopanel>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->ChInfo()->UnitID, 1002);
        int32_t maxHp = 0, maxAp = 0;
        card->GetMaxStatValue(maxHp, maxAp);
        EXPECT_EQ(card->label_Stat_Hp->text(), std::to_string(ListItem_Ch_S_SS_Nopanel::DailyHp(0.5f, maxHp)));
        EXPECT_FALSE(card->obj_Death->activeSelf());
        w->OnClick_Confirm();
        Frame();
        EXPECT_EQ(Revivals(), c.requests) << c.gems;
        EXPECT_EQ(UIStoreGoPopup::GetActive(), c.red) << c.gems;
    }
    // The reply closes the popup.
    Recv("dailyBattle:resurrectionRe", R"({"res":0,"data":{"gemFree":0,"gemPaid":0,"units":[]}})");
    Frame();
    EXPECT_FALSE(UIRevivalPopup::GetActive());
}

TEST_F(RevivalPopupTest, AnEmptyListAndAMissingPriceKey) {
    ConfigDataBase::ResetInstanceForTests();
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"configClient": []})"));
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 0, 0);
    UIRevivalPopup::Open({}, 4);
    Frame();
    UIRevivalPopup* w = UIRevivalPopup::GetInst();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->obj_EmptyUnit->activeSelf());
    EXPECT_EQ(w->label_UnitCount->text(), "0/4");
    EXPECT_EQ(w->price, -1);
    manager->savedEmits.clear();
    // Nobody is wounded either, and the empty list does not hold the request back.
    w->OnClick_Confirm();
    EXPECT_EQ(Revivals(), 1u) << "a price of -1 is met by any amount of gems";
}

}  // namespace revival_popup_test
