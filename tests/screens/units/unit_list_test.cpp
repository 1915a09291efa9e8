// The unit collection: the lobby's manager button and the unit list shortcut open it, the list
// order, the growth buttons' refusals and requests, and the growth replies' receivers.
#include <gtest/gtest.h>

#include "../formation/FormationTestSupport.h"
#include "data/qoLocalization.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/units/UIUnitList.h"
#include "screens/units/UnitInfoPanes.h"
#include "engine/ui/UICamera.h"
#include "state/ItemInfo.h"

namespace unit_list_test {

class UnitListTestBase : public FormationTest {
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

namespace {

using engine::ui::UIDriver;
using UnitListTest = UnitListTestBase;

TEST_F(UnitListTest, ObtainableUnitsComeFirstThenOwnedByLevelThenTheRest) {
    UIUnitListPopup* p = Open();
    ASSERT_TRUE(p && UIUnitListPopup::GetActive());
    std::vector<int32_t> ids;
    for (const auto& u : p->units) ids.push_back(u.ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1003, 1002, 1001, 1004}));
    EXPECT_EQ(p->selectUnitID, 1003) << "the first unit is selected";
    EXPECT_TRUE(p->btn_Get->activeSelf());
    EXPECT_FALSE(p->btn_LvUp->activeSelf()) << "an unowned unit has no level-up";
    EXPECT_EQ(p->label_Level->text(), "Lv.1") << "an unowned unit reads level 1";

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
    ASSERT_TRUE(UIDriver::Click(p->btn_LvUp.get())) << "the level-up button opens the pane";
    UnitInfoLevelUpComponent* pane = p->UnitInfoLevelUpCom.get();
    ASSERT_TRUE(pane && pane->gameObject()->activeSelf());
    EXPECT_FALSE(pane->btn_LevelUp->activeSelf());
    ASSERT_TRUE(UIDriver::Click(pane->btn_LevelUp_Dis.get()));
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
    p->ReInitialize();  // the pane is drawn again from the player's state
    ASSERT_TRUE(pane->btn_LevelUp->activeSelf());
    ASSERT_TRUE(UIDriver::Click(pane->btn_LevelUp.get()));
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

    // The acquisition guide's unit shortcut leads to the hub too.
    UIUnitList::SetActive(false);
    UIUnitListPopup::SetActive(false);
    Settle();
    LobbyNavigation::GoToItemAcquisition(EUtil::ItemAcquisitionTargetUI::Formation,
                                         EUtil::ItemAcquisitionTargetValue::Default);
    Settle();
    EXPECT_TRUE(UIUnitList::GetActive());
}

}  // namespace
}  // namespace unit_list_test

namespace unit_list_hold_test {
namespace {

using engine::ui::UICamera;
using engine::ui::UIDriver;

// Levels 10 to 19 of unit 1001 cost 100 gold each, those of 1002 one piece each; grade 1 caps
// both at level 20. Both units are at level 10.
class UnitLevelHoldTest : public unit_list_test::UnitListTestBase {
protected:
    void SetUp() override {
        UnitListTestBase::SetUp();
        UnitDataBase::I().InitDataTable(Fixture("unit_hold.json"));
        for (const auto& u : t->Units)
            if (u->UnitID == 1001 || u->UnitID == 1002) u->Level = 10;
    }
    // The collection on the unit with its level-up pane open.
    UnitInfoLevelUpComponent* OpenOn(int32_t unitId) {
        UIUnitListPopup* p = Open();
        if (!p) return nullptr;
        p->OnClick_Unit(unitId);
        p->OnClick_LvUp();
        list = p;
        return p->UnitInfoLevelUpCom.get();
    }
    UIUnitListPopup* list = nullptr;
    void Hold(UnitInfoLevelUpComponent* p, int frames) {
        const engine::Vector2 at = UIDriver::ScreenPointOf(p->btn_LevelUp.get());
        UICamera::ProcessPress(0, at);
        RunFrames(frames);
        UICamera::ProcessRelease(0, at);
        Frame();
    }
};

TEST_F(UnitLevelHoldTest, AHoldPreviewsTheLevelsThePlayerCanPayForAndSendsThemAsOneRequest) {
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 400, 0);  // four levels
    UnitInfoLevelUpComponent* p = OpenOn(1001);
    ASSERT_TRUE(p);
    Hold(p, 150);  // 3 s: far more repeats than the money allows
    EXPECT_EQ(p->previewLevels, (std::vector<int32_t>{11, 12, 13, 14}));
    const auto sent = EmitsOf("lobby:unitreinforce");
    ASSERT_EQ(sent.size(), 1u) << "one request for the batch, none for the release's tap";
    EXPECT_NE(sent[0].find("\"count\":4"), std::string::npos) << sent[0];
    EXPECT_FALSE(p->isPress);
}

TEST_F(UnitLevelHoldTest, AShortPressIsATapAndSendsOneLevel) {
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 400, 0);
    UnitInfoLevelUpComponent* p = OpenOn(1001);
    ASSERT_TRUE(p);
    Hold(p, 45);  // 0.9 s: the repeater never fired
    EXPECT_TRUE(p->previewLevels.empty());
    const auto sent = EmitsOf("lobby:unitreinforce");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"count\":1"), std::string::npos) << sent[0];
}

TEST_F(UnitLevelHoldTest, AHoldOverLevelsThatNeedPiecesCountsTheHeldPieces) {
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 0, 0);
    for (const auto& u : t->Units)
        if (u->UnitID == 1002) u->Piece(10);
    UnitInfoLevelUpComponent* p = OpenOn(1002);
    ASSERT_TRUE(p);
    Hold(p, 200);
    ASSERT_FALSE(p->previewLevels.empty());
    EXPECT_EQ(p->previewLevels.back(), 20) << "up to the cap";
    const auto sent = EmitsOf("lobby:unitreinforce");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"count\":10"), std::string::npos) << sent[0];

    // With fewer pieces than the previewed levels need, the batch is refused with its text and
    // the pane is drawn again from what the player holds.
    Texts({{"Txt_Alarm_Unit_Unable_Upgrade_Piece", "Not enough pieces"}});
    manager->savedEmits.clear();
    for (const auto& u : t->Units)
        if (u->UnitID == 1002) u->Piece(3);
    list->ReInitialize();
    Hold(p, 200);
    EXPECT_TRUE(EmitsOf("lobby:unitreinforce").empty());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Not enough pieces");
    EXPECT_EQ(list->label_Level->text(), "Lv.10");
    EXPECT_EQ(p->CurrentStat.label_Level->text(), "Lv.10") << "the pane is drawn again from the player's state";
}

}  // namespace
}  // namespace unit_list_hold_test
