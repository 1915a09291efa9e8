// The unit collection: the lobby's manager button and the unit list shortcut open it, the list
// order, the growth buttons' refusals and requests, and the growth replies' receivers.
#include <gtest/gtest.h>

#include "../formation/FormationTestSupport.h"
#include "data/qoLocalization.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/units/UIUnitList.h"
#include "state/ItemInfo.h"

namespace unit_list_test {
namespace {

using engine::ui::UIDriver;

class UnitListTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        EconomyRequests::ResetForTests();
        // 1001 level 11, 1002 level 12 (owned); 1003 obtainable (30 pieces, its obtain row asks
        // 30); 1004 known by 5 pieces only.
        for (const auto& u : t->Units) {
            if (u->UnitID == 1003 || u->UnitID == 1004) u->Level = 0;
            if (u->UnitID == 1003) u->Piece(30);
            if (u->UnitID == 1004) u->Piece(5);
        }
        t->ItemInfos.emplace();
    }
    void TearDown() override {
        UIUnitListPopup::SetActive(false);
        UIUnitList::SetActive(false);
        Frame();
        FormationTest::TearDown();
    }
    UIUnitListPopup* Open() {
        LobbyNavigation::GoContents(EUtil::UserContents::ChLvUp);
        Settle();
        return UIUnitListPopup::GetInst();
    }
    static void Texts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        TextStore::EnsureLoaded();
        std::unordered_map<std::string, std::vector<std::string>> d;
        for (const auto& [k, v] : texts) d[k] = std::vector<std::string>(TextStore::TableLanguages().size(), v);
        TextStore::Install(std::move(d));
    }
    std::vector<std::string> EmitsOf(std::string_view ev) const {
        std::vector<std::string> out;
        for (const auto& e : Emits())
            if (e.rfind(std::string(ev) + " ", 0) == 0) out.push_back(e.substr(ev.size() + 1));
        return out;
    }
};

TEST_F(UnitListTest, ObtainableUnitsComeFirstThenOwnedByLevelThenTheRest) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p && UIUnitListPopup::GetActive());
    std::vector<int32_t> ids;
    for (const auto& u : p->units) ids.push_back(u.ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1003, 1002, 1001, 1004}));
    EXPECT_EQ(p->selectUnitID, 1003) << "the first unit is selected";
    EXPECT_TRUE(p->btn_Get->activeSelf());
    EXPECT_FALSE(p->btn_LvUp->activeSelf()) << "an unowned unit has no level-up";
    EXPECT_EQ(p->label_Level->text(), "Lv 0");

    // Equal levels: the unbonded unit first, then the rarer, then the higher grade and id.
    qoDB::Unitinfo a, b;
    a.UnitID = 1001;
    a.Level = 5;
    b.UnitID = 1004;
    b.Level = 5;
    const auto rowA = *UnitDataBase::GetUnitMetaData(1001), rowB = *UnitDataBase::GetUnitMetaData(1004);
    EXPECT_GT(UIUnitListPopup::Compare2(&a, &b, rowA, rowB, UIUnitListPopup::SortType::Level), 0) << "by id";
    b.IsSync = true;
    b.syncLevel = 5;
    EXPECT_LT(UIUnitListPopup::Compare2(&a, &b, rowA, rowB, UIUnitListPopup::SortType::Level), 0) << "unbonded first";
}

TEST_F(UnitListTest, ARefusedLevelUpShowsItsTextAndSendsNothingAnAffordableOneSendsOne) {
    Texts({{"Txt_Alarm_Unit_Unable_UpgradeMulti", "Not enough"}});
    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Level = 1;  // its next level asks 50 pieces, 3 stones and 5000 gold
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Unit(1001);
    ASSERT_TRUE(UIDriver::Click(p->btn_LvUp.get()));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Not enough");
    EXPECT_TRUE(EmitsOf("lobby:unitreinforce").empty());
    EXPECT_TRUE(p->btn_LvUp->activeSelf()) << "the screen stays usable";

    for (const auto& u : t->Units)
        if (u->UnitID == 1001) u->Piece(50);
    auto stones = std::make_shared<qoDB::ItemInfo>();
    stones->ItemType = EUtil::ItemType::UpgradeItem;
    stones->ItemID = 7100001;
    stones->FreeAmount = 3;
    t->ItemInfos->push_back(stones);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 5000, 0);
    ASSERT_TRUE(UIDriver::Click(p->btn_LvUp.get()));
    const auto sent = EmitsOf("lobby:unitreinforce");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"count\":1"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("\"type\":1"), std::string::npos) << sent[0];
}

TEST_F(UnitListTest, ObtainingSendsTheUnitAtLevelZeroAndTheRepliesHaveReceivers) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    ASSERT_TRUE(UIDriver::Click(p->btn_Get.get()));
    const auto sent = EmitsOf("lobby:unitupgrade");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"unitId\":1003"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("\"grade\":0"), std::string::npos) << sent[0];
    EXPECT_TRUE(BattleContentHooks::HasCall("UIUnitListPopup.ReInitialize"));
    EXPECT_TRUE(BattleContentHooks::HasCall("UIUnitListPopup.OnClick_Jump"));
    EXPECT_TRUE(BattleContentHooks::IsOpen("UIUnitListPopup"));
}

TEST_F(UnitListTest, TheHubOpensTheCollectionAndLightsItsTileForAUnitToObtain) {
    UIUnitList::SetActive(true);
    Settle();
    UIUnitList* hub = UIUnitList::GetInst();
    ASSERT_TRUE(hub && UIUnitList::GetActive());
    EXPECT_TRUE(hub->reddot_Units->activeSelf());
    ASSERT_TRUE(UIDriver::Click(hub->btn_Units.get()));
    Settle();
    EXPECT_TRUE(UIUnitListPopup::GetActive());
}

}  // namespace
}  // namespace unit_list_test
