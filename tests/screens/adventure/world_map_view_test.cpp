// The world map's views and counters: the map and the stage list scroll inside their clipped
// panels (a row scrolled out of the list cannot be pressed), the map arrows follow the drags, the
// walking unit steps every 5 s on the selected row, the reward list names its items with the
// running event drops first, the ticket counter, and the tutorial's calls.
#include <gtest/gtest.h>

#include "AdventureTestSupport.h"
#include "data/CollectExchangeDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "net/SocketRequests.h"
#include "screens/adventure/UIGoodsComponent.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "ui/framework/UICommonPopup.h"
#include "state/EventRecords.h"
#include "state/MailNoticeRecords.h"
#include "data/StateServices.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "support/RewardIconText.h"

namespace world_map_view_test {

namespace {

using engine::ui::UIDriver;

class WorldMapViewTest : public AdventureTest {
protected:
    void TearDown() override {
        ItemDataBase::ResetInstanceForTests();
        CollectExchangeDataBase::ResetInstanceForTests();
        ItemListDatabase::ResetInstanceForTests();
        ConfigDataBase::ResetInstanceForTests();
        UIFrameworkHooks::Get().isTutorial = nullptr;
        SocketRequestHooks::Get().tutorialWaitAction = nullptr;
        AdventureTest::TearDown();
    }
    static std::vector<std::string> RewardTexts(UIWorldMap* m) {
        std::vector<std::string> out;
        for (auto* icon : m->scroll_StageReward->GetComponentsInChildren<UIListItem_Item>(true))
            out.push_back(RewardIconText(icon->gameObject()));
        return out;
    }
};

TEST_F(WorldMapViewTest, TheStageListClipsItsRowsAndTheMapArrowsFollowTheDrags) {
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m && m->scrollView_Chapter && m->sv_Map);
    ASSERT_TRUE(m->scrollView_Chapter->panel()->hasClipping());
    // A row scrolled out of the list's panel is neither drawn nor pressed.
    UIListItem_WorldMapStage* first = m->GetSelectStageListItem(1010001);
    ASSERT_TRUE(first);
    EXPECT_TRUE(UIDriver::Click(first->button.get()));
    EXPECT_EQ(m->selectStoryPveId, 1010001);
    m->scrollView_Chapter->DisableSpring();
    m->scrollView_Chapter->MoveRelative({-1500, 0, 0});
    EXPECT_FALSE(m->scrollView_Chapter->panel()->IsVisible(first->button->transform()->position()));
    EXPECT_FALSE(UIDriver::Click(first->button.get()));

    // The chapters take their presses over the map's ground.
    GameObject* info = m->GetWorldMapChapter(1)->btn_StageInfo.get();
    GameObject* hit = UIDriver::ClickAt(UIDriver::ScreenPointOf(info));
    EXPECT_EQ(hit, info) << (hit ? hit->name() : "nothing");
    // Chapter 1 stands at the map's left end: only the right arrow shows.
    EXPECT_FALSE(Shown(m->btn_MapLeft));
    EXPECT_TRUE(Shown(m->btn_MapRight));
    ASSERT_TRUE(UIDriver::Click(m->btn_MapRight.get()));
    EXPECT_TRUE(Shown(m->btn_MapLeft));
    EXPECT_FALSE(Shown(m->btn_MapRight));
    EXPECT_GT(m->sv_Map->panel()->clipOffset.x, 0.0f);
    // A drag far past the left end ends inside the map, at its left end.
    ASSERT_TRUE(UIDriver::DragAt(UIDriver::ScreenPointOf(m->btn_MapLeft.get()) + engine::Vector2(200, 0),
                                 {4000, 0}) != nullptr);
    RunFrames(60, 0.05);
    m->OnDragMapFinish();
    EXPECT_FALSE(Shown(m->btn_MapLeft));
    EXPECT_TRUE(Shown(m->btn_MapRight));
}

TEST_F(WorldMapViewTest, TheWalkingUnitStepsEveryFiveSecondsOnTheSelectedRow) {
    t->Userinfo->Portrait = 1001;
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m);
    ASSERT_FALSE(m->szPath.empty());
    EXPECT_EQ(m->szPath.find("Sp_"), std::string::npos);
    ASSERT_TRUE(m->sdCharMesh);
    EXPECT_EQ(m->sdCharMesh->name(), m->szPath);
    EXPECT_EQ(m->sdCharMesh->transform()->parent(), m->obj_SDCharacterPos->transform());
    UIListItem_WorldMapStage* row = m->GetSelectStageListItem(1010002);
    ASSERT_TRUE(row);
    // The frontier's row shows the walker's figure, of the same model.
    ASSERT_TRUE(m->rowCharMesh);
    EXPECT_EQ(m->rowCharMesh->transform()->parent(), row->tex_SDChar->transform());
    EXPECT_EQ(m->rowCharMesh->name(), m->szPath);
    // The first step starts at once and walks 3 s; the next starts 5 s after the first.
    EXPECT_TRUE(Shown(row->obj_CharFx));
    EXPECT_EQ(m->sdCharClip, m->szPath + "_go");
    RunFrames(35, 0.1);
    EXPECT_FALSE(Shown(row->obj_CharFx));
    EXPECT_EQ(m->sdCharClip, m->szPath + "_groggy");
    RunFrames(20, 0.1);
    EXPECT_TRUE(Shown(row->obj_CharFx));
    // Reopening on another stage keeps one walker only.
    m->Initialize(false, 1010001);
    Frame();
    EXPECT_EQ(m->obj_SDCharacterPos->transform()->childCount(), 1);
    ASSERT_TRUE(m->rowCharMesh);
    EXPECT_EQ(m->rowCharMesh->transform()->parent()->childCount(), 1);
}

TEST_F(WorldMapViewTest, TheRewardListNamesItsItemsWithTheRunningEventDropsFirst) {
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":9000002,"itemType":1,"itemId":2,"freeAmount":300,"paidAmount":0},)"
        R"({"rewardGroupId":8800001,"itemType":1,"itemId":1,"freeAmount":7,"paidAmount":0},)"
        R"({"rewardGroupId":8800002,"itemType":1,"itemId":1,"freeAmount":9,"paidAmount":0}],"rewardPreviewItem":[]})"));
    // Two drops of story stages: one of a running collect event (season 5), one of another.
    CollectExchangeDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"eventContentDrop":[{"seasonId":5,"contentType":7,"rewardGroupId":8800001},)"
        R"({"seasonId":6,"contentType":7,"rewardGroupId":8800002}]})"));
    t->CollectEventInfos.emplace();
    t->CollectEventInfos->push_back(
        std::make_shared<qoDB::CollectEventInfo>(SocketJSONObject::Create(R"({"seasonId":5,"startDt":"2025-04-01 00:00:00","endDt":"2025-05-01 00:00:00","points":[],"missionList":[]})")));
    auto& names = qoLocalization::itemTables();
    const auto keep = names.extraItem;
    names.extraItem = [](EUtil::ItemType type, int32_t id) -> std::optional<qoLocalization::ItemTextKeys> {
        if (type == EUtil::ItemType::Currency && id == 2) return qoLocalization::ItemTextKeys{"Txt_Item_Gem", ""};
        return std::nullopt;
    };
    Texts({{"Txt_Item_Gem", "Gem"}});
    UIWorldMap* m = OpenMap();
    const auto texts = RewardTexts(m);
    names.extraItem = keep;
    // The drop of the running event first; an item the tables do not name shows its kind and id.
    EXPECT_EQ(texts, (std::vector<std::string>{"1:1 x7 (event)", "Gem x300"}));
}

TEST_F(WorldMapViewTest, TheTicketCounterShowsTheStockAndItsRechargeTime) {
    ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(
        R"({"Ticket":[{"itemType":135,"itemId":8000105,"ticketType":1,"buyLimit":3,"currencyType":2,)"
        R"("buyValue":"10|20|30","limitAmount":5,"exchangeId":0,"exchangeAmount":0,"resetType":0,"resetValue":0,)"
        R"("resetTime":600}]})"));
    t->TicketInfo.emplace();
    auto record = std::make_shared<qoDB::UserTicketInfo>();
    record->ticketId = 8000105;
    record->amount = 2;
    record->resetTime = qoDB::StateServices::LocalNow().AddSeconds(-60);
    t->TicketInfo->Add(8000105, record);
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m->com_UIGoods);
    UIGoodsComponent& goods = *m->com_UIGoods;
    EXPECT_EQ(goods.label_Ticket->GetComponent<engine::ui::UILabel>()->text(), "[2E2825]2[-][2E2825]/5[-]");
    // Its dark figures stand on the light plate, not in a button's dark face.
    EXPECT_EQ(goods.label_Ticket->transform()->parent()->gameObject()->GetComponent<engine::ui::UIButton>(), nullptr);
    // Below the maximum the recharge time shows: 600 s after the record's time, 60 s of it gone.
    EXPECT_TRUE(Shown(goods.obj_TicketChargeTime));
    const std::string left = goods.label_TicketChargeTime->GetComponent<engine::ui::UILabel>()->text();
    EXPECT_TRUE(left == "[FFE3B4]00:09:00[-]" || left == "[FFE3B4]00:08:59[-]") << left;
    // A stock above the maximum shows green; a refill moment long past asks the server again.
    record->amount = 7;
    m->UpdateGoods();
    EXPECT_EQ(goods.label_Ticket->GetComponent<engine::ui::UILabel>()->text(), "[24FF00]7[-][2E2825]/5[-]");
    record->amount = 0;
    record->resetTime = qoDB::StateServices::LocalNow().AddSeconds(-3600);
    RunFrames(12, 0.1);
    EXPECT_EQ(Emits().back(), "lobby:ticketlist {}");
}

// The charge ticket's information panel takes the charge ticket's own picture, name and text, and
// opens and closes on its own.
TEST_F(WorldMapViewTest, TheChargeTicketsInformationPanelShowsItsTicket) {
    ExtraItemDataBase::Register();
    ExtraItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"item":[{"itemType":8,"id":8000005,"nameKey":"Item_ChargeTicket_Story","descKey":"Item_ChargeTicket_Story_Desc",)"
        R"("spriteName":"Icon_ChargeTicket_Story","textureName":"","rarity":1},)"
        R"({"itemType":135,"id":4,"nameKey":"Item_Ticket_Story","descKey":"Item_Ticket_Story_Desc",)"
        R"("spriteName":"Icon_Ticket_Story","textureName":"","rarity":1}]})"));
    Texts({{"Item_ChargeTicket_Story", "Story Charge Ticket"}, {"Item_ChargeTicket_Story_Desc", "Refills story entries."}});
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m->com_UIGoods);
    UIGoodsComponent& goods = *m->com_UIGoods;
    EXPECT_EQ(goods.icon_ChargeTicket->spriteName(), "Icon_ChargeTicket_Story");
    EXPECT_EQ(goods.icon_TicketChargeInfo->spriteName(), "Icon_ChargeTicket_Story");
    EXPECT_EQ(goods.icon_TicketInfo->spriteName(), "Icon_Ticket_Story");
    EXPECT_EQ(goods.label_TicketChargeInfoTitle->GetComponent<engine::ui::UILabel>()->text(), "Story Charge Ticket");
    EXPECT_EQ(goods.label_TicketChargeInfoDesc->GetComponent<engine::ui::UILabel>()->text(), "Refills story entries.");
    EXPECT_FALSE(Shown(goods.obj_TicketChargeInfo));
    goods.OnClick_TicketChargeInfo();
    EXPECT_TRUE(Shown(goods.obj_TicketChargeInfo));
    EXPECT_FALSE(Shown(goods.obj_TicketInfo)) << "each panel opens alone";
    goods.OnClose_TicketChargeInfo();
    EXPECT_FALSE(Shown(goods.obj_TicketChargeInfo));
    ExtraItemDataBase::ResetInstanceForTests();
}

// An old record is asked for again further and further apart, not once a second; a record the
// reply moved starts the spacing over.
TEST_F(WorldMapViewTest, AStaleTicketRecordIsAskedForAgainAfterTwoFourAndEightSeconds) {
    ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(
        R"({"Ticket":[{"itemType":135,"itemId":8000105,"ticketType":1,"buyLimit":3,"currencyType":2,)"
        R"("buyValue":"10|20|30","limitAmount":5,"exchangeId":0,"exchangeAmount":0,"resetType":0,"resetValue":0,)"
        R"("resetTime":600}]})"));
    base::DateTime clock = qoDB::StateServices::LocalNow();
    qoDB::StateServices::hooks().localNow = [&clock] { return clock; };
    t->TicketInfo.emplace();
    auto record = std::make_shared<qoDB::UserTicketInfo>();
    record->ticketId = 8000105;
    record->amount = 0;
    record->resetTime = clock.AddSeconds(-3600);
    t->TicketInfo->Add(8000105, record);
    OpenMap();
    auto asked = [this] {
        int n = 0;
        for (const auto& e : Emits()) n += e == "lobby:ticketlist {}";
        return n;
    };
    const int before = asked();
    for (int second = 0; second < 10; ++second) {
        clock = clock.AddSeconds(1);
        RunFrames(1, 1.0);
    }
    // Ten seconds of an old record: asked at 0 (before), 2, 6; the next would be at 14.
    EXPECT_EQ(asked() - before, 2);
    record->resetTime = clock;  // the reply moved the record
    RunFrames(4, 1.0);
    record->resetTime = clock.AddSeconds(-3600);  // old again: the first ask comes at once
    const int fresh = asked();
    RunFrames(4, 1.0);
    EXPECT_EQ(asked() - fresh, 1);
    qoDB::StateServices::hooks().localNow = nullptr;
}

// The counter's "+" at the purchase limit: the limit's message in the player's words, no slider.
TEST_F(WorldMapViewTest, TheCountersChargeButtonAtTheLimitSaysSoInWords) {
    ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(
        R"({"Ticket":[{"itemType":135,"itemId":8000105,"ticketType":1,"buyLimit":3,"currencyType":2,)"
        R"("buyValue":"10|20|30","limitAmount":5,"exchangeId":0,"exchangeAmount":0,"resetType":0,"resetValue":0,)"
        R"("resetTime":600}]})"));
    Texts({{"Lab_Buy_Limit", "The purchase limit is reached."}});
    t->TicketInfo.emplace();
    auto record = std::make_shared<qoDB::UserTicketInfo>();
    record->ticketId = 8000105;
    record->amount = 2;
    record->buyCount = 3;
    record->resetTime = qoDB::StateServices::LocalNow();
    t->TicketInfo->Add(8000105, record);
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m->com_UIGoods);
    UIGoodsComponent& goods = *m->com_UIGoods;
    EXPECT_TRUE(goods.label_Ticket->GetComponent<engine::ui::UILabel>()->color() == engine::Color::white());
    goods.OnClick_PlayCnt();
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_NE(UICommonPopup::GetInst()->popupDesc.find("The purchase limit is reached."), std::string::npos)
        << UICommonPopup::GetInst()->popupDesc;
    EXPECT_FALSE(UISliderBuyPopup::GetActive());
    UICommonPopup::SetActive(false);
}

TEST_F(WorldMapViewTest, TheTutorialIsToldOfTheMapAndHidesTheHandHint) {
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"configClient": [{"config": "HANDGUIDE_ENDSTAGE", "value": 1010003}], "configStringData": []})"));
    EXPECT_TRUE(Shown(OpenMap()->obj_AlarmHand));  // the hint shows until its last stage is cleared
    std::vector<int32_t> waits;
    SocketRequestHooks::Get().tutorialWaitAction = [&](int32_t a) { waits.push_back(a); };
    UIFrameworkHooks::Get().isTutorial = [] { return true; };
    UIWorldMap* m = OpenMap();
    ASSERT_TRUE(m);
    EXPECT_EQ(waits, std::vector<int32_t>{610});  // the first opening above had no listener
    EXPECT_FALSE(Shown(m->obj_AlarmHand));
    // Without a tutorial controller nothing is told and the map opens the same way.
    SocketRequestHooks::Get().tutorialWaitAction = nullptr;
    UIFrameworkHooks::Get().isTutorial = nullptr;
    m->Initialize(false, 0);
    EXPECT_EQ(waits.size(), 1u);
}

}  // namespace

}  // namespace world_map_view_test
