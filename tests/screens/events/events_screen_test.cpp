// The events screen over the event table fixture of the local servers: which events are listed
// with which red dot, the first selection, the panel texts and the closed-event check, the
// forwarders reaching only the panel of their class, the mission rows (the tower panel without
// the player's record), the on-time labels and slots, the progress rule, and the hot-time and
// event-end popups, and the special-time rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "data/DataTestSupport.h"
#include "data/EventDataBase.h"
#include "data/ItemTables.h"
#include "engine/Templates.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/EventRequests.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "data/MissionDataBase.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/events/EventSpecialTimePanel.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "screens/events/UIEventComponent.h"
#include "ui/widgets/UICenterOnChildEx.h"
#include "engine/ui/SpringPanel.h"
#include "screens/events/UIEvent.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "state/UnitFormulas.h"
#include "state/EventRecords.h"
#include "state/LobbyEvents.h"
#include "state/PassAttendanceRecords.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "data/CostumeDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "tutorial/TargetChecks.h"
#include "tutorial/TutorialFunc.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "ui/widgets/ContentLocks.h"
#include "state/ItemInfo.h"
#include "ui/framework/UI.h"
#include "support/SourcePath.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace events_screen_test {

namespace {

using Look = UIListItem_CashShopEvent::Look;
using engine::GameObject;
using engine::ui::Build;
using Status = qoDB::OnTimeEventInfo::EventOnTimeClient::ReceiveStatus;

TEST(EventPanelTextTest, PeriodRemainingTimeAndUtcLabels) {
    qoDB::EventInfo ev;
    ev.StartTime = base::DateTime(2024, 3, 1, 10, 0, 0);
    ev.EndTime = base::DateTime(2024, 3, 15, 23, 0, 0);
    ev.LeftDuration = 90061;  // 1 day, 1 hour, 1 minute, 1 second
    // The texts are their keys here (no text table).
    EXPECT_EQ(UIListItem_EventPackage::PeriodText(ev), "Txt_Event_Days2024-03-01 ~ 2024-03-15");
    EXPECT_NE(UIListItem_EventPackage::RemainText(ev).rfind("Txt_Event_Deadline", 0), std::string::npos);
    ev.Forever = true;
    EXPECT_EQ(UIListItem_EventPackage::PeriodText(ev), "Txt_Event_DaysTxt_Forever");
    EXPECT_EQ(UIListItem_EventPackage::RemainText(ev), "");

    const struct {
        int32_t hours;
        const char* row;
        const char* notice;
    } offsets[] = {{9, "UTC +9", "+9"}, {0, "UTC 0", "0"}, {-5, "UTC -5", "-5"}};
    for (const auto& o : offsets) {
        EXPECT_EQ(UIListItem_OnTimeReward::UtcText(o.hours), o.row);
        EXPECT_EQ(UIListItem_EventPackage_Type41::OffsetArg(o.hours), o.notice);
    }
}

TEST(EventPanelTextTest, OneRuleForEveryProgressBar) {
    const struct {
        double done, total;
        float bar;
    } cases[] = {{12, 20, 0.6f}, {25, 20, 1.0f}, {-1, 20, 0.0f}, {3, 0, 1.0f}, {0, 0, 0.0f}, {0, -2147483648.0, 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(EventProgress(c.done, c.total), c.bar) << c.done << "/" << c.total;
}

TEST(EventPanelTextTest, HotTimeTargetsAndContents) {
    using T = EUtil::EventDropBattleType;
    using C = EUtil::UserContents;
    const struct {
        T type;
        C content;
        const char* target;
    } cases[] = {
        {T::DailyDungeon, C::DailyDungeon, "Lab_Title_Daily_Dungeon"}, {T::WeeklyDungeon, C::WeeklyDungeon, "Lab_Title_Weekly_Dungeon"},
        {T::Collosseum, C::Colloseum, "Txt_Arena"},  {T::FairArena, C::FairArena, "Txt_Arena"},
        {T::AdvanceArena, C::AdvancedArena, "Txt_Arena"}, {T::InfinityTower, C::NoContents, ""}, {T::Story, C::NoContents, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIListItem_EventGoods::ContentOf(c.type), c.content) << static_cast<int>(c.type);
        EXPECT_EQ(UIListItem_HotTimeEvent::GetHottimeTargetString(c.type), c.target) << static_cast<int>(c.type);
    }
}

class EventsScreenTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
        t->Userinfo->InventoryCount = 100;  // room for the claims' rewards
        EventDataBase::ResetInstanceForTests();
        EventDataBase::Register();
        EventDataBase::I().InitDataTable(ReadTableFixture("event"));
        ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
        EventRequests::ResetForTests();
        now = base::DateTime(2026, 12, 28, 8, 0, 0);
        EventClock::SetForTests([this] { return now; }, 9);
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
    }
    void TearDown() override {
        EventClock::SetForTests(nullptr, std::nullopt);
        EventRequests::ResetForTests();
        EventDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }

    std::shared_ptr<qoDB::EventInfo> Event(int32_t id, int closeDays = 8) {
        auto e = std::make_shared<qoDB::EventInfo>();
        e->EventID = id;
        e->StartTime = now.AddDays(-1);
        e->EndTime = now.AddDays(7);
        e->CloseTime = now.AddDays(closeDays);
        e->Data = qoDB::EventTables::GetEventData(id);
        if (e->Data && (e->Data->EventType == EUtil::EventDataType::HotTime || e->Data->EventType == EUtil::EventDataType::OnTime))
            e->HotTimeDatas = qoDB::EventTables::GetEventHotTimeDatas(e->Data->Target);
        return e;
    }
    std::shared_ptr<qoDB::MissionEventInfo> Record(int32_t eventId, std::vector<int32_t> clear, int32_t floor = 0) {
        auto r = std::make_shared<qoDB::MissionEventInfo>(nullptr);
        r->EventID = eventId;
        r->ClearSeq = std::move(clear);
        r->TowerFloor = floor;
        if (!t->MissionEventInfos) t->MissionEventInfos.emplace();
        t->MissionEventInfos->push_back(r);
        return r;
    }
    UIEvent* Open(std::vector<std::shared_ptr<qoDB::EventInfo>> events, int32_t openEventId = -1) {
        UIEvent::InitUI(events, openEventId);
        Frame();
        Frame();
        return UIEvent::GetInst();
    }
    std::vector<int32_t> Listed(UIEvent* e) const {
        std::vector<int32_t> ids;
        for (const auto& r : e->EventLists()) ids.push_back(r->Data() ? r->Data()->EventID : -r->AttInfo()->ID);
        return ids;
    }
    std::vector<std::string> Kept() const {
        std::vector<std::string> out;
        for (const auto& s : socket->savedEmits) out.push_back(s.ev + " " + (s.data ? s.data->Print() : ""));
        return out;
    }
    template <class P>
    P* Panel(UIEvent* e) {
        auto panels = e->Panels<P>();
        return panels.empty() ? nullptr : panels.front();
    }

    SocketManager* socket = nullptr;
    base::DateTime now;
    std::vector<std::string> toasts;
};

// Which events are listed, in order, with which dot; the monthly board comes last; the first
// selection takes the asked event when listed, else the first row.
TEST_F(EventsScreenTest, TheListingRulesAndTheFirstSelection) {
    auto board = std::make_shared<qoDB::Attendance>();
    board->ID = 1;
    board->Type = EUtil::AttendanceType::Normal;
    t->userAttendanceEvents.push_back(board);
    Record(901, {1});  // mission 2 reached and not claimed: the dot
    Record(905, {1});  // its one mission claimed: no dot
    t->userEventFirstPaymentForClientInfo.emplace();  // 31 has no record: never listed

    auto arena = Event(901);
    arena->Data->EventType = EUtil::EventDataType::NoSpellArena;
    arena->EventID = 2000;
    auto firstPayment = Event(901);
    firstPayment->EventID = 31;
    firstPayment->Data->EventType = EUtil::EventDataType::FirstPaymentAttendance;
    const std::vector<std::shared_ptr<qoDB::EventInfo>> events{Event(902), Event(901), arena, firstPayment, Event(905)};

    struct Case {
        int32_t open;
        int32_t selected;
    };
    for (const Case c : {Case{-1, 902}, Case{905, 905}, Case{2000, 902}, Case{4242, 902}}) {
        SCOPED_TRACE(c.open);
        UIEvent* e = Open(events, c.open);
        ASSERT_TRUE(e);
        EXPECT_EQ(Listed(e), (std::vector<int32_t>{902, 901, 905, -1}));
        EXPECT_FALSE(e->EventLists()[0]->NoticeShown());
        EXPECT_TRUE(e->EventLists()[1]->NoticeShown());
        EXPECT_FALSE(e->EventLists()[2]->NoticeShown());
        ASSERT_TRUE(e->SelectedEvent());
        EXPECT_EQ(e->SelectedEvent()->EventID, c.selected);
        e->OnClick_Exit();
        Frame();
    }
    EXPECT_TRUE(toasts.empty());
    // Nothing to list: the notice, no panel.
    t->userAttendanceEvents.clear();
    UIEvent* e = Open({arena, firstPayment});
    EXPECT_TRUE(e->EventLists().empty());
    EXPECT_EQ(toasts, std::vector<std::string>{"Txt_No_Event"});
    EXPECT_FALSE(e->ShownPanel());
}

// A first-payment event is listed while steps remain (its mission rows) and shows its record's
// dot; at the last step it is not.
TEST_F(EventsScreenTest, FirstPaymentEventsAreListedWhileStepsRemain) {
    t->userEventFirstPaymentForClientInfo.emplace();
    const SocketJSONObject rec(R"({"eventId":31,"attendanceSeq":2,"canReceive":true})");
    auto mine = std::make_shared<qoDB::UserEventFirstPaymentForClientInfo>(rec);
    t->userEventFirstPaymentForClientInfo->push_back(mine);
    auto ev = Event(901);  // group 901: three mission rows
    ev->EventID = 31;
    ev->Data->EventType = EUtil::EventDataType::FirstPaymentAttendance;
    EXPECT_TRUE(UIEvent::ShowAndNoticeCheck(*ev));
    EXPECT_TRUE(ev->isNotice);
    mine->attendanceSeq = 3;
    EXPECT_FALSE(UIEvent::ShowAndNoticeCheck(*ev));
}

// The stage panel opens on its missions: claimed, claimable (the compare value reached exactly)
// and not reached; a claim sends the mission's seq; the reply's redraw marks it received. The
// tower panel without the player's record shows its missions greyed.
TEST_F(EventsScreenTest, MissionPanelsShowTheRowsAndClaim) {
    auto rec = Record(901, {1});
    // Each mission panel draws its own backdrop behind its list.
    std::vector<std::string> textures;
    UI::neighbours().loadTexture = [&textures](std::string_view category, std::string_view name) {
        textures.push_back(std::string(category) + "/" + std::string(name));
        return std::make_shared<engine::Texture>();
    };
    struct Unhook {
        ~Unhook() { UI::neighbours().loadTexture = nullptr; }
    } unhook;
    UIEvent* e = Open({Event(901), Event(905)});
    const auto asked = [&textures](const std::string& name) {
        return std::count(textures.begin(), textures.end(), "event_origin/" + name) > 0;
    };
    EXPECT_TRUE(asked("Img_Cash_Package_001")) << ::testing::PrintToString(textures);
    auto* stage = Panel<UIListItem_EventPackage_Type60>(e);
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->Rows().size(), 3u);
    EXPECT_EQ(stage->Rows()[0]->State(), Look::Received);
    EXPECT_EQ(stage->Rows()[1]->State(), Look::Claimable);
    EXPECT_EQ(stage->Rows()[2]->State(), Look::NotReached);
    EXPECT_EQ(stage->Focus(), 1);
    // A tap on a row itself, whatever its claim, shows what its reward is.
    const auto& reward = stage->Rows()[2]->Reward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(stage->Rows()[2]->label_ItemNumber->text(),
              qoLocalization::Format("Txt_Count", CFunc::T(static_cast<int64_t>(reward->FreeAmount) + reward->PaidAmount, true)));
    engine::Transform* enter = stage->Rows()[2]->transform()->Find("btn_Enter");
    ASSERT_TRUE(enter && enter->gameObject()->GetComponent<engine::ui::UIButton>());
    enter->gameObject()->GetComponent<engine::ui::UIButton>()->OnClick();
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());
    UIGoodsInfoPopup::SetActive(false);
    EXPECT_TRUE(toasts.empty()) << "the row's tap is not its claim button's";
    stage->Rows()[1]->OnClick_Receive();
    ASSERT_FALSE(Kept().empty());
    EXPECT_EQ(Kept().back(), R"(event:missionGet {"eventId":901,"seq":2})");
    rec->ClearSeq.push_back(2);
    e->SetStageMissionEvent();
    Frame();
    Frame();
    EXPECT_EQ(stage->Rows()[1]->State(), Look::Received);
    stage->Rows()[2]->OnClick_ReceiveDis();
    EXPECT_EQ(toasts.back(), "Txt_Not_Complete_Mission");

    // The tower panel: no record of 905.
    e->EventLists()[1]->OnClick_Select();
    auto* tower = Panel<UIListItem_EventPackage_Type61>(e);
    ASSERT_TRUE(tower);
    EXPECT_TRUE(asked("Img_Cash_Package_002")) << ::testing::PrintToString(textures);
    ASSERT_EQ(tower->Rows().size(), 1u);
    EXPECT_EQ(tower->Rows()[0]->State(), Look::NotReached);
    const size_t sent = Kept().size();
    tower->Rows()[0]->OnClick_Receive();
    EXPECT_EQ(Kept().size(), sent) << "a greyed row sent a claim";
    // With the record (floor 1: no tower row 0, progress 0), its mission at 0 is claimable.
    Record(905, {}, 1);
    e->SetTowerissionEvent();
    EXPECT_EQ(tower->Rows()[0]->State(), Look::Claimable);
}

// A forwarder reaches the panel of its class and nothing when another event is shown; the
// attendance forwarder reaches every panel through the base.
TEST_F(EventsScreenTest, ForwardersReachOnlyThePanelOfTheirClass) {
    ExtraItemDataBase::I().InitDataTable(ReadTableFixture("item"));
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (category != "icon") return nullptr;
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(name);
        return tex;
    };
    UIEvent* e = Open({Event(902), Event(904)});
    UI::neighbours().loadTexture = nullptr;
    ASSERT_TRUE(Panel<UIListItem_EventPackage_Type40>(e));
    // The hot-time panel shows its group's bonus rows, each with its item's icon.
    GameObject* goods = Panel<UIListItem_EventPackage_Type40>(e)->grid_Goods.get();
    ASSERT_EQ(goods->transform()->childCount(), 2);
    const auto* bonus = goods->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_EventGoods>();
    ASSERT_TRUE(bonus && bonus->tex_Item->mainTexture);
    EXPECT_EQ(bonus->tex_Item->mainTexture->name, ExtraItemDataBase::I().GetData(EUtil::ItemType::Currency, 1)->textureName);
    ExtraItemDataBase::ResetInstanceForTests();
    t->OnTimeInfo = std::make_shared<qoDB::OnTimeEventInfo>(SocketJSONObject::Create(
        R"({"eventId":904,"start":"2026-12-01T00:00:00","end":"2027-01-01T00:00:00","lastReceive":"2026-12-01T00:00:00","timeInfo":[)"
        R"({"start":"2026-12-28T07:00:00","end":"2026-12-28T09:00:00","rewardGroupId":7001,"status":1},)"
        R"({"start":"2026-12-28T12:00:00","end":"2026-12-28T13:00:00","rewardGroupId":9300,"status":3}]})"));
    e->SetOnTimeEvent();  // no on-time panel shown: nothing
    EXPECT_FALSE(Panel<UIListItem_EventPackage_Type41>(e));
    e->SetStageMissionEvent();
    e->SetTowerissionEvent();

    // Selecting the on-time event asks for its slots with the event's target; the panel waits.
    e->EventLists()[1]->OnClick_Select();
    EXPECT_EQ(Kept().back(), R"(event:onTimeRefresh {"eventId":904})");
    auto* onTime = Panel<UIListItem_EventPackage_Type41>(e);
    ASSERT_TRUE(onTime);
    EXPECT_FALSE(onTime->gameObject()->activeSelf());
    EXPECT_FALSE(Panel<UIListItem_EventPackage_Type40>(e));
    e->SetOnTimeEvent();
    EXPECT_TRUE(onTime->gameObject()->activeSelf());
    EXPECT_TRUE(onTime->onTimeRewards[0]->btn_Receive->activeSelf());
    EXPECT_TRUE(onTime->onTimeRewards[1]->btn_TimeOut->activeSelf());
    EXPECT_FALSE(onTime->onTimeRewards[2]->gameObject()->activeSelf()) << "a slot past the windows stays empty";
    EXPECT_EQ(onTime->onTimeRewards[0]->label_UTC->text(), "UTC +9");
    // Each window shows its reward in the look of its kind: gold as an item, unit pieces as the unit.
    const auto* gold = onTime->onTimeRewards[0].get();
    EXPECT_TRUE(gold->obj_Item->activeSelf());
    EXPECT_FALSE(gold->obj_Ch->activeSelf());
    EXPECT_EQ(gold->sp_IconItem->spriteName(), UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 1));
    EXPECT_FALSE(gold->spr_BoxIcon->gameObject()->activeSelf());
    const auto* pieces = onTime->onTimeRewards[1].get();
    EXPECT_TRUE(pieces->obj_Ch->activeSelf());
    EXPECT_FALSE(pieces->obj_Item->activeSelf());
    EXPECT_FALSE(pieces->obj_Skill->activeSelf());
    ASSERT_TRUE(pieces->Reward());
    EXPECT_EQ(pieces->Reward()->ItemID, 1002);
    onTime->onTimeRewards[0]->OnClick_Enter();
    EXPECT_TRUE(UIGoodsInfoPopup::GetActive()) << "a tap on the reward shows what it is";
    UIGoodsInfoPopup::SetActive(false);
    onTime->onTimeRewards[1]->OnClick_NotTime();
    EXPECT_EQ(toasts.back(), "Txt_Reward_NotTime");
    onTime->onTimeRewards[0]->OnClick_Receive();
    EXPECT_EQ(Kept().back(), R"(event:onTimeGet {"eventId":904})");
    EXPECT_EQ(EventRequests::State().OnTimeEventIndex, 0);

    // The same row again changes nothing; the dot forwarders reach the first row of the id.
    e->EventLists()[1]->OnClick_Select();
    EXPECT_EQ(Panel<UIListItem_EventPackage_Type41>(e), onTime);
    e->SetNoticeCheck(904, true);
    EXPECT_TRUE(e->EventLists()[1]->NoticeShown());
    e->SetNoticeCheck2(20, true);  // 902's target
    EXPECT_TRUE(e->EventLists()[0]->NoticeShown());
}

// A touched event that has closed since the list came says so and asks for the list again; the
// close time decides, not the end time. A forever event is always open.
TEST_F(EventsScreenTest, AClosedEventAsksForTheListAgain) {
    auto closed = Event(903, -1);
    closed->EndTime = now.AddDays(3);  // still "running" by its end time
    UIEvent* e = Open({Event(901), closed});
    const size_t sent = Kept().size();
    e->EventLists()[1]->OnClick_Select();
    EXPECT_EQ(toasts, std::vector<std::string>{"Txt_Event_End"});
    ASSERT_EQ(Kept().size(), sent + 1);
    EXPECT_EQ(Kept().back(), "event:refresh {}");
    EXPECT_EQ(EventRequests::State().SendEventInfo_OpenEventId, -1);
    EXPECT_EQ(e->SelectedEvent()->EventID, 901) << "the shown panel stays until the list comes";

    // The panel's own check.
    auto* panel = Panel<UIListItem_EventPackage_Type60>(e);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->CheckDate());
    panel->EventInfo()->CloseTime = now.AddSeconds(-1);
    EXPECT_FALSE(panel->CheckDate());
    panel->EventInfo()->Forever = true;
    EXPECT_TRUE(panel->CheckDate());
}

// The hot-time popup lists every record, or its empty mark; the event-end popup shows the gold
// earned and one icon per point taken, and its lobby step ends when it closes.
TEST_F(EventsScreenTest, TheHotTimeAndEventEndPopups) {
    UIHotTimePopup::InitUI({});
    Frame();
    ASSERT_TRUE(UIHotTimePopup::GetActive());
    EXPECT_TRUE(UIHotTimePopup::GetInst()->obj_NoEvent->activeSelf());
    auto hot = qoDB::HotTimeEventInfo::GetHotTimeEventInfo(SocketJSONObject::Create(
        R"({"id":1,"type":2,"startdate":"2026-12-01T00:00:00","enddate":"2027-01-01T00:00:00","dayofweek":"1.3.5",)"
        R"("starttime":"2026-12-28T19:00:00","endtime":"2026-12-28T21:00:00","addrate":50,"title":"HT","timedesc":"TD",)"
        R"("icon":"Icon_HT","eventdesc":"ED","remainTime":-1})"));
    ASSERT_TRUE(hot);
    UIHotTimePopup::InitUI({hot, hot});
    EXPECT_FALSE(UIHotTimePopup::GetInst()->obj_NoEvent->activeSelf());
    EXPECT_EQ(UIHotTimePopup::GetInst()->RowCount(), 2u);
    // Filled again after a scroll, the list opens on its first row.
    auto* list = UIHotTimePopup::GetInst()->sv_HotTimeEvent->GetComponent<engine::ui::UIScrollView>();
    ASSERT_TRUE(list);
    const float top = list->panel()->clipOffset.y;
    list->MoveRelative({0, 120, 0});
    ASSERT_NE(list->panel()->clipOffset.y, top);
    UIHotTimePopup::GetInst()->Initialize({hot, hot, hot});
    EXPECT_FLOAT_EQ(list->panel()->clipOffset.y, top);
    UIHotTimePopup::GetInst()->OnClick_Exit();
    Frame();

    // The banner names the hot time and its time left (-1: a whole day), keeps its text for one
    // already over, and opens the popup with every record of the player.
    GameObject* holder = engine::ui::Build::Child(static_cast<GameObject*>(nullptr), "bannerHolder");
    UIListItem_HotTime* banner = UIListItem_HotTime::Make(*hot, holder);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->label_Desc->text(), qoLocalization::Get("HT") + "\n" + CFunc::TimeString_TotalSecond(int64_t{86400}));
    hot->remainTime = 0;
    EXPECT_EQ(UIListItem_HotTime::Make(*hot, holder)->label_Desc->text(), "");
    t->HottimeInfos.emplace();
    t->HottimeInfos->push_back(hot);
    banner->OnClick();
    ASSERT_TRUE(UIHotTimePopup::GetActive());
    EXPECT_EQ(UIHotTimePopup::GetInst()->RowCount(), 1u);
    UIHotTimePopup::GetInst()->OnClick_Exit();
    engine::Object::DestroyImmediate(holder);
    Frame();

    auto step = std::make_shared<CollectExchangeCompletePopupEvent>(SocketJSONObject::Create(
        R"({"goldFree":10,"goldPaid":0,"earnGold":1500,"points":[{"type":5,"freeAmount":30,"paidAmount":0},{"type":6,"freeAmount":4,"paidAmount":1}]})"));
    Queue(step);
    events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    Frame();
    ASSERT_TRUE(UIEventFinish1Popup::GetActive());
    UIEventFinish1Popup* p = UIEventFinish1Popup::GetInst();
    EXPECT_EQ(p->uGoldCnt->text(), "1,500");
    EXPECT_EQ(p->PointCount(), 2u);
    EXPECT_FALSE(step->IsEnded());
    p->OnClick_Exit();
    Frame();
    EXPECT_TRUE(step->IsEnded());
}

// Rows counting 5, 10 and 20, 12 missions done, 1 reward received: slot 0 complete, slot 1
// claimable, slot 2 neither; the bar at 0.6. A season without rows counts as complete, its bar
// empty. After the end time, only the disabled challenge shows and says so.
TEST_F(EventsScreenTest, TheRepeatMissionPanel) {
    MissionDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"repeatMissionBaseInfo":[{"seasonId":8,"bgImage":"Bg","missionString":"Repeat_T","targetUi":"Arena","targetValue":""}],)"
        R"("repeatMission":[{"seasonId":8,"seq":3,"type":1,"param":0,"count":20,"rewards":7001},)"
        R"({"seasonId":8,"seq":1,"type":1,"param":0,"count":5,"rewards":7001},)"
        R"({"seasonId":8,"seq":2,"type":1,"param":0,"count":10,"rewards":7001}]})"));
    t->RepeatMissionEventInfos.emplace();
    auto mine = std::make_shared<qoDB::RepeatMIssionEventInfo>(nullptr);
    mine->seasonId = 8;
    mine->missionCount = 12;
    mine->receiveSeq = 1;
    t->RepeatMissionEventInfos->push_back(mine);
    auto ev = Event(901);
    ev->Data->EventType = EUtil::EventDataType::RepeatMissionEvent;
    ev->Data->EventPrefabType = 104;
    ev->Data->Target = 8;
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(category) + "/" + std::string(name);
        return tex;
    };
    UIEvent* e = Open({ev});
    auto* p = Panel<UIListItem_EventPackage_Type104>(e);
    UI::neighbours().loadTexture = nullptr;
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->tex_EventBG && p->tex_EventBG->mainTexture);
    EXPECT_EQ(p->tex_EventBG->mainTexture->name, "mission/Bg") << "the season's picture";
    EXPECT_TRUE(e->EventLists()[0]->NoticeShown()) << "step 2 (count 10) is reached";
    const auto& coms = p->RewardComs;
    EXPECT_TRUE(coms[0]->obj_Complete->activeSelf());
    EXPECT_FALSE(coms[0]->obj_RewardNow->activeSelf());
    EXPECT_TRUE(coms[1]->obj_RewardNow->activeSelf());
    EXPECT_FALSE(coms[2]->obj_RewardNow->activeSelf());
    EXPECT_FALSE(coms[2]->obj_Complete->activeSelf());
    EXPECT_FALSE(coms[3]->gameObject()->activeSelf()) << "a slot without a row";
    EXPECT_FLOAT_EQ(p->Progress(), 0.6f);
    EXPECT_TRUE(p->btn_Challenge->activeSelf());
    coms[1]->OnClick();
    ASSERT_FALSE(Kept().empty());
    EXPECT_EQ(Kept().back(), R"(repeatMission:reward {"seasonId":8})");
    const size_t sent = Kept().size();
    coms[2]->OnClick();
    EXPECT_EQ(Kept().size(), sent) << "a reward not reached is only shown";

    // The reply's redraw follows the record.
    mine->receiveSeq = 2;
    e->RepeatMissionRefresh();
    EXPECT_TRUE(coms[1]->obj_Complete->activeSelf());
    EXPECT_FALSE(e->EventLists()[0]->NoticeShown());

    // A season without rows.
    ev->Data->Target = 9;
    p->ReInit();
    EXPECT_TRUE(p->IsAllClear());
    EXPECT_FLOAT_EQ(p->Progress(), 0.0f);
    EXPECT_TRUE(p->btn_Challenge_Dis->activeSelf());
    p->OnClick_ChallengeDis();
    EXPECT_EQ(toasts.back(), "Txt_Msg_Completed_The_Challenge");
    ev->EndTime = now.AddSeconds(-1);
    p->ReInit();
    EXPECT_FALSE(p->IsEventProgress());
    p->OnClick_ChallengeDis();
    EXPECT_EQ(toasts.back(), "Txt_Msg_Challenge_Unavailable_Event_Ended");
    MissionDataBase::ResetInstanceForTests();
}

// The first-payment panel marks the days received, the day to claim and the button by the
// player's record; without a record nothing can be claimed.
TEST_F(EventsScreenTest, TheFirstPaymentPanel) {
    auto ev = Event(901);  // three day rows
    ev->EventID = 31;
    ev->Data->EventType = EUtil::EventDataType::FirstPaymentAttendance;
    ev->Data->EventPrefabType = 22;
    t->userEventFirstPaymentForClientInfo.emplace();
    const SocketJSONObject rec(R"({"eventId":31,"attendanceSeq":2,"canReceive":true})");
    auto mine = std::make_shared<qoDB::UserEventFirstPaymentForClientInfo>(rec);
    t->userEventFirstPaymentForClientInfo->push_back(mine);
    UIEvent* e = Open({ev});
    auto* p = Panel<UIListItem_EventPackage_Type22>(e);
    ASSERT_TRUE(p);
    const auto& days = p->RewardDatas;
    EXPECT_TRUE(days[0].obj_Complete->activeSelf());
    EXPECT_TRUE(days[1].obj_Complete->activeSelf());
    EXPECT_FALSE(days[2].obj_Complete->activeSelf());
    EXPECT_TRUE(days[2].obj_fxRewardLoop->activeSelf());
    EXPECT_FALSE(days[3].root->activeSelf()) << "a slot past the event's days";
    EXPECT_EQ(days[0].tr_Reward[0]->transform()->childCount(), 1) << "the day's first reward";
    EXPECT_TRUE(p->btn_Receive->activeSelf());
    p->OnClick_GetReward();
    ASSERT_FALSE(Kept().empty());
    EXPECT_EQ(Kept().back(), R"(event:firstPaymentGet {"eventId":31})");
    mine->attendanceSeq = 3;
    mine->canReceive = false;
    e->SetFirstPaymentGetReward();
    EXPECT_TRUE(days[2].obj_Complete->activeSelf());
    EXPECT_FALSE(days[2].obj_fxRewardLoop->activeSelf());
    EXPECT_TRUE(p->btn_Receive_Dis->activeSelf());
    EXPECT_EQ(days[0].tr_Reward[0]->transform()->childCount(), 1) << "a refill replaces the icons";
    t->userEventFirstPaymentForClientInfo->clear();
    p->SetUI();
    EXPECT_FALSE(days[0].obj_Complete->activeSelf());
    EXPECT_TRUE(p->btn_Receive_Dis->activeSelf());
    const size_t sent = Kept().size();
    p->OnClick_GetReward();
    EXPECT_EQ(Kept().size(), sent);
}

TEST(EventPanelTextTest, PickUpBannerAndBackgroundNames) {
    EXPECT_EQ(UIListItem_EventPackage_Type50::BackgroundName("unit"), "Bg_HerodesLow");
    EXPECT_EQ(UIListItem_EventPackage_Type50::BackgroundName("a|b|c"), "c");
    EXPECT_EQ(UIListItem_EventPackage_Type50::BannerName("a|b").rfind("b", 0), 0u);
    EXPECT_EQ(UIListItem_EventPackage_Type50::BannerName("unit").rfind("Banner_Large", 0), 0u);
}

// Three banners of one id and two of another make two carousels in reply order; the page dots
// follow the count; the first carousel turns after its first tick and wraps, each turn springing
// the banner into view; a drag pages to the neighbour and the next turn goes on from there.
TEST_F(EventsScreenTest, TheLobbyBannerCarousels) {
    auto banner = [](int32_t id, int32_t seq) {
        auto b = std::make_shared<qoDB::EventIBannerInfo>();
        b->Id = id;
        b->seq = seq;
        b->banner = "https://content.example/event/en/b" + std::to_string(seq) + ".png";
        return b;
    };
    t->_EventBanner = {banner(1, 1), banner(2, 2), banner(1, 3), banner(2, 4), banner(1, 5)};
    UIEventComponent* c = UIEventComponent::Inst();
    ASSERT_TRUE(c);
    Frame();
    std::vector<int32_t> seqs;
    for (const auto& b : c->first.panels) seqs.push_back(b->seq);
    EXPECT_EQ(seqs, (std::vector<int32_t>{1, 3, 5}));
    ASSERT_EQ(c->second.panels.size(), 2u);
    EXPECT_EQ(c->second.panels[1]->seq, 4);
    EXPECT_EQ(c->first.SelectType.get(), c->first.Types[2].get());
    EXPECT_EQ(c->second.SelectType.get(), c->second.Types[1].get());
    EXPECT_EQ(c->first.center->centeredObject(), c->first.panels[0]->gameObject());
    // Where the carousel's spring takes the list: the banner i in the clip's middle.
    auto springsTo = [&](size_t i) {
        auto* spring = c->first.sView->gameObject()->GetComponent<engine::ui::SpringPanel>();
        return spring && spring->enabled() &&
               std::abs(spring->target.x + c->first.panels[i]->transform()->localPosition().x) < 1.0f;
    };
    c->EvnetOnTimer1();  // the first tick only ends the start
    EXPECT_EQ(c->first.nSelectPoint, 0);
    for (int32_t expect : {1, 2, 0}) {
        c->EvnetOnTimer1();
        EXPECT_EQ(c->first.nSelectPoint, expect);
        EXPECT_EQ(c->first.center->centeredObject(), c->first.panels[static_cast<size_t>(expect)]->gameObject());
        EXPECT_TRUE(c->first.SelectType->onSprite[static_cast<size_t>(expect)]->activeSelf());
        EXPECT_TRUE(springsTo(static_cast<size_t>(expect)));
    }
    // A drag to the left on the banner in view pages to the second; the next turn goes on from it.
    EXPECT_TRUE(engine::ui::UIDriver::Drag(c->first.panels[0]->transform()->Find("btn_Banner")->gameObject(), {-60, 0}));
    EXPECT_EQ(c->first.nSelectPoint, 1);
    EXPECT_TRUE(springsTo(1));
    c->EvnetOnTimer1();
    EXPECT_EQ(c->first.nSelectPoint, 2);
    c->OnCenter2(c->second.panels[1]->gameObject());
    EXPECT_EQ(c->second.nSelectPoint, 1);
    // Only the dot row of each carousel's count shows, with the centred banner's dot lit.
    EXPECT_TRUE(c->second.Types[1]->gameObject()->activeSelf());
    EXPECT_FALSE(c->second.Types[0]->gameObject()->activeSelf());
    const auto& dots = c->second.SelectType->onSprite;
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_FALSE(dots[0]->activeSelf());
    EXPECT_TRUE(dots[1]->activeSelf());
    EXPECT_TRUE(c->first.SelectType->onSprite[2]->activeSelf());
    EXPECT_EQ(c->first.nSelectPoint, 2) << "the other carousel stays";

    // With the banners' content locked, a touch on the first carousel shows the lock and goes
    // nowhere; one on the second still goes to its place (here the symbol tower's list).
    const auto row = [](EUtil::UserContents content, int32_t stage) {
        UserContentsOpenData r;
        r.Contents = content;
        r.StageID = stage;
        return r;
    };
    UserDataBase::I().ReplaceRowsForTests({row(EUtil::UserContents::Banner, 9999999), row(EUtil::UserContents::Tower, 1),
                                           row(EUtil::UserContents::SymbolTower, 1)},
                                          {});
    for (auto& carousel : {std::ref(c->first), std::ref(c->second)})
        for (const auto& b : carousel.get().panels) {
            b->targetUl = EUtil::ItemAcquisitionTargetUI::Dungeon;
            b->targetValue = EUtil::ItemAcquisitionTargetValue::SymbolTower;
        }
    const size_t sent = Kept().size();
    c->btn_OnClick1(c->first.panels[0]->gameObject());
    Frame();
    EXPECT_TRUE(UIContentsLock::GetActive());
    EXPECT_EQ(Kept().size(), sent);
    UIContentsLock::SetActive(false);
    Frame();
    c->btn_OnClick2(c->second.panels[0]->gameObject());
    Frame();
    EXPECT_FALSE(UIContentsLock::GetActive());
    ASSERT_EQ(Kept().size(), sent + 1);
    EXPECT_EQ(Kept().back().rfind("contents:info", 0), 0u);
    UserDataBase::I().ReplaceRowsForTests({}, {});
    UIEventComponent::SetEnable(false);
    EXPECT_FALSE(c->enabled());
    UIEventComponent::SetEnable(true);
    EXPECT_TRUE(c->enabled());
    EXPECT_EQ(UIEventComponent::GetInst(), c);
    UIEventComponent::SetActive(false);
    Frame();
    EXPECT_FALSE(UIEventComponent::GetInst());

    // No banners: both carousels hidden.
    t->_EventBanner.clear();
    c = UIEventComponent::Inst();
    Frame();
    EXPECT_FALSE(c->first.gEvent->activeSelf());
    EXPECT_FALSE(c->second.gEvent->activeSelf());
    UIEventComponent::SetActive(false);
    Frame();
}

// The hot-time badge: with two weekly-dungeon records where only the second runs today, the
// badge holds the first one's texts; contents without a battle kind never show it.
TEST_F(EventsScreenTest, TheHotTimeBadgeTakesTheFirstRecordOfItsKind) {
    const base::DateTime monday(2026, 12, 28, 20, 0, 0);
    qoDB::StateServices::hooks().localNow = [monday] { return monday; };
    auto record = [](const char* days, const char* desc) {
        return qoDB::HotTimeEventInfo::GetHotTimeEventInfo(SocketJSONObject::Create(
            std::string(R"({"id":1,"type":2,"startdate":"2026-12-01T00:00:00","enddate":"2027-01-01T00:00:00","dayofweek":")") +
            days + R"(","starttime":"2026-12-28T19:00:00","endtime":"2026-12-28T21:00:00","addrate":50,"title":"HT",)" +
            R"("timedesc":"TD","icon":"I","eventdesc":")" + desc + R"(","remainTime":-1})"));
    };
    t->HottimeInfos = qoTables::List<qoDB::HotTimeEventInfo>{record("2", "First_Desc"), record("1.3.5", "Second_Desc")};
    GameObject* go = GameObject::Create("HotTime");
    auto* badge = go->AddComponent<HotTimeComponent>();
    badge->label_Reward = Build::Label(go, "label_Reward");
    badge->label_Time = Build::Label(go, "label_Time");
    EXPECT_TRUE(HotTimeComponent::SetOnHotTimeInfos(EUtil::EventDropBattleType::WeeklyDungeon, badge->label_Reward.get(),
                                                    badge->label_Time.get()));
    EXPECT_EQ(badge->label_Reward->text(), "First_Desc");
    EXPECT_FALSE(HotTimeComponent::SetOnHotTimeInfos(EUtil::EventDropBattleType::DailyDungeon, nullptr, nullptr));
    for (auto c : {EUtil::UserContents::Tower, EUtil::UserContents::ChStory}) {
        EXPECT_EQ(HotTimeComponent::BattleKindOf(c), EUtil::EventDropBattleType::None);
        badge->SetHotTime(c);
        EXPECT_FALSE(go->activeSelf());
        go->SetActive(true);
    }
    qoDB::StateServices::hooks().localNow = nullptr;
}


// The special-time rewards: the fixture's group 40 pays at 30, 60 and 90 minutes after the
// player's start, 45 minutes ago.
class SpecialTimePanelTest : public EventsScreenTest {
protected:
    void SetUp() override {
        EventsScreenTest::SetUp();
        record = std::make_shared<qoDB::SpecialTimeMissionEventInfo>(nullptr);
        record->eventId = 907;
        record->groupId = 40;
        record->receiveSeq = std::vector<int32_t>{};
        record->sourceTime = now.AddMinutes(-45);
        t->SpecialTimeMissionEventInfo.emplace();
        t->SpecialTimeMissionEventInfo->push_back(record);
    }
    static bool Shown(const engine::Ref<GameObject>& go) { return go.get() && go->activeSelf(); }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l.get() ? l->text() : "-"; }
    std::shared_ptr<qoDB::SpecialTimeMissionEventInfo> record;
};

TEST_F(SpecialTimePanelTest, SlotsCountdownsClaimAndTheTimePassing) {
    UIEvent* e = Open({Event(907)});
    auto* p = Panel<UIListItem_EventPackage_Type62>(e);
    ASSERT_TRUE(p);
    const auto& slots = p->SpecialRewardInfos;
    EXPECT_TRUE(Shown(slots[0].btn_Receive));
    EXPECT_TRUE(Shown(slots[0].obj_ReachPoint));
    EXPECT_FALSE(Shown(slots[1].btn_Receive));
    EXPECT_EQ(Text(slots[1].label_RewardTime), "00:15:00");
    EXPECT_EQ(Text(slots[2].label_RewardTime), "00:45:00");
    EXPECT_EQ(p->LatestSlot(), 0);
    EXPECT_EQ(Text(p->label_RewardRemainTime), "00:15:00");
    EXPECT_TRUE(Shown(p->obj_RemainTimeObj));
    EXPECT_TRUE(e->EventLists()[0]->NoticeShown()) << "a reward is waiting";

    // The claim names the record's event and group; nothing is marked before the reply.
    ASSERT_TRUE(engine::ui::UIDriver::Click(slots[0].btn_Receive.get()));
    ASSERT_FALSE(Kept().empty());
    EXPECT_EQ(Kept().back(), R"(event:timeMissionGet {"eventId":907,"groupId":40,"seq":1})");
    EXPECT_FALSE(Shown(slots[0].btn_ReceveDis));
    record->SetReciveSeq({1});
    e->SpecialTimeMissionRefresh();
    p = Panel<UIListItem_EventPackage_Type62>(e);
    EXPECT_TRUE(Shown(p->SpecialRewardInfos[0].btn_ReceveDis));
    EXPECT_FALSE(Shown(p->SpecialRewardInfos[0].btn_Receive));
    EXPECT_FALSE(e->EventLists()[0]->NoticeShown());

    // At 60 minutes the countdown reaches zero; the tick after it looks at the slots again and
    // the pointer moves on.
    now = now.AddMinutes(15);
    EXPECT_FALSE(p->TimerStep());
    EXPECT_EQ(Text(p->label_RewardRemainTime), "00:00:00");
    now = now.AddSeconds(1);
    EXPECT_TRUE(p->TimerStep());
    EXPECT_EQ(p->LatestSlot(), 1);
    EXPECT_TRUE(Shown(p->SpecialRewardInfos[1].btn_Receive));
    EXPECT_FALSE(p->TimerStep()) << "the next tick counts down to the third reward";
    EXPECT_EQ(Text(p->label_RewardRemainTime), "00:29:59");
    // Past the last time: the completed label.
    now = now.AddMinutes(31);
    EXPECT_TRUE(p->TimerStep());
    EXPECT_TRUE(Shown(p->obj_CompleteLabel));
    EXPECT_FALSE(Shown(p->obj_RemainTimeObj));

    // Without the special ticket the summon is offered greyed and says why.
    EXPECT_TRUE(Shown(p->btn_SummonDis));
    EXPECT_FALSE(Shown(p->btn_Summon));
    p->OnClick_SummonDis();
    EXPECT_EQ(toasts.back(), "Txt_Need_SpecialSummonTicket");
    // The tutorial's receive anchors stop at the last slot.
    EXPECT_TRUE(p->GetSpecialRewardReciveBtnTr(0));
    EXPECT_FALSE(p->GetSpecialRewardReciveBtnTr(UIListItem_EventPackage_Type62::kSlots));
    // The tutorial reaches the same anchors by its positions 5601-5603.
    using Tutorial::TutorialFunc;
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(static_cast<Tutorial::AlarmPosition>(5601), 0), p->Tr_RewardTutoPos());
    // (the countdown is hidden once every reward time has passed, so the tutorial finds none)
    EXPECT_TRUE(TutorialFunc::HasTarget(static_cast<Tutorial::AlarmPosition>(5602)));
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(static_cast<Tutorial::AlarmPosition>(5603), 1), p->GetSpecialRewardReciveBtnTr(1));
}

// A list row's backdrop is drawn under the row's texts: every label of each row, given a text,
// is drawn with nothing of the row painted over it whole.
TEST_F(EventsScreenTest, ARowsBackdropLiesUnderItsTexts) {
    UIEvent* e = Open({Event(907)});
    ASSERT_TRUE(e);
    const char* rows[] = {
        "listitem/ListItem_Mission_DailyWeekly", "listitem/ListItem_CashShopEvent",
        "listitem/ListItem_HotTimeEvent",        "listitem/ListItem_CollectionEvent_01",
        "listitem/ListItem_CollectionEvent_02",  "listitem/ListItem_CollectionEvent_03",
        "listitem/ListItem_Collection_R",        "listitem/ListItem_PassItem_001",
        "listitem/ListItem_LevelPassItem_001",   "listitem/List_GuideMission",
        "listitem/ListItem_BuyGem",              "listitem/ListItem_EventRewardList",
        "listitem/ListItem_SpellList",           "listitem/ListItem_CollectionEvent_04",
        "listitem/ListItem_Collection_L",        "listitem/ListItem_TreasureList",
    };
    for (const char* name : rows) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine::Templates::Has(name));
        GameObject* row = engine::Templates::Instantiate(name, e->transform());
        ASSERT_TRUE(row);
        size_t texts = 0;
        for (auto* label : row->GetComponentsInChildren<engine::ui::UILabel>(false)) {
            label->set_text("Row text");
            ++texts;
        }
        ASSERT_GT(texts, 0u);
        Frame();
        engine::render::Renderer r;
        r.Draw(1280, 720);
        const auto& frame = r.frameList();
        const std::string under = "/" + row->name() + "/";
        for (size_t i = 0; i < frame.size(); ++i) {
            const auto& l = frame[i];
            if (l.kind != engine::render::DrawnItem::Kind::Label || l.path.find(under) == std::string::npos) continue;
            for (size_t j = i + 1; j < frame.size(); ++j) {
                const auto& b = frame[j];
                if (b.kind == engine::render::DrawnItem::Kind::Label || b.path.find(under) == std::string::npos) continue;
                const bool whole = b.x <= l.x && b.y <= l.y && b.x + b.w >= l.x + l.w && b.y + b.h >= l.y + l.h;
                EXPECT_FALSE(whole && b.alpha >= engine::render::LayoutCheck::kShownAlpha)
                    << b.path << " is painted over " << l.path;
            }
        }
        engine::Object::DestroyImmediate(row);
    }
}

// The panel's backdrop lies below the frame's own lines: the title, description and period stay readable.
TEST_F(SpecialTimePanelTest, TheBackdropLeavesTheFramesLinesShown) {
    UIEvent* e = Open({Event(907)});
    auto* p = Panel<UIListItem_EventPackage_Type62>(e);
    ASSERT_TRUE(p);
    // The event's picture, as the bundle gives it.
    p->tex_BG->mainTexture = std::make_shared<engine::Texture>(engine::Texture{"Img_Cash_Collection_062", 880, 520});
    Frame();
    engine::render::Renderer r;
    r.Draw(1280, 720);
    const engine::render::DrawnItem* backdrop = nullptr;
    std::vector<const engine::render::DrawnItem*> lines;
    for (const auto& d : r.frameList()) {
        if (d.path.ends_with("/tex_BG")) backdrop = &d;
        if (d.kind == engine::render::DrawnItem::Kind::Label &&
            (d.path.ends_with("/label_Title") || d.path.ends_with("/label_Desc") || d.path.ends_with("/label_Time")))
            lines.push_back(&d);
    }
    ASSERT_TRUE(backdrop);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto* l : lines)
        EXPECT_LE(l->y + l->h, backdrop->y + engine::render::LayoutCheck::kSlack) << l->path << " \"" << l->text << "\"";
}

TEST_F(SpecialTimePanelTest, ADayAheadAndMoreRowsThanSlots) {
    // The first reward 26 h 30 min ahead: the slot counts hours past 24, the main countdown days.
    record->sourceTime = now.AddHours(26);
    UIEvent* e = Open({Event(907)});
    auto* p = Panel<UIListItem_EventPackage_Type62>(e);
    ASSERT_TRUE(p);
    EXPECT_EQ(Text(p->SpecialRewardInfos[0].label_RewardTime), "26:30:00");
    EXPECT_EQ(Text(p->label_RewardRemainTime), "01:02:30");
    EXPECT_FALSE(Shown(p->SpecialRewardInfos[0].btn_Receive));

    // A template with two slots: the third row is left out, and its button never shows.
    record->sourceTime = now.AddMinutes(-100);
    p->SpecialRewardInfos.resize(2);
    p->ReInit();
    EXPECT_TRUE(Shown(p->SpecialRewardInfos[0].btn_Receive));
    EXPECT_TRUE(Shown(p->SpecialRewardInfos[1].btn_Receive));
    EXPECT_EQ(p->LatestSlot(), 1);

    // Without the player's record the panel shows nothing of its own and runs no timer.
    EXPECT_TRUE(p->TimerRunning());
    t->SpecialTimeMissionEventInfo->clear();
    p->ReInit();
    EXPECT_FALSE(p->TimerRunning());
}

// The reward icon's look follows the item type: a unit piece only its portrait in a grade frame
// with its class, a spell piece only its card with type and deck marks and no class, equipment
// the item look with its class and no frame, a costume the item look beside its picture.
SocketJSONObject::Ptr EventIconTable(const char* name) {
    std::ifstream in(SourcePath(__FILE__).parent_path() / "../../state/fixtures" / name);
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

TEST_F(EventsScreenTest, TheRewardIconLooksFollowTheItemType) {
    UnitDataBase::I().InitDataTable(EventIconTable("unit.json"));
    SkillDataBase::I().InitDataTable(EventIconTable("skill.json"));
    CostumeDataBase::I().InitDataTable(EventIconTable("costume.json"));
    EquipmentDataBase::I().InitDataTable(EventIconTable("pve/equipment.json"));
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) -> engine::TexturePtr {
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(name);
        return tex;
    };
    GameObject* holder = Build::Child(static_cast<GameObject*>(nullptr), "holder");
    EventRewardCom* com = EventRewardCom::MakeIn(holder, "Reward");
    auto shownFrame = [](const engine::Ref<GameObject>& frame) {
        std::string shown;
        for (int32_t i = 0; i < frame->transform()->childCount(); ++i)
            if (frame->transform()->GetChild(i)->gameObject()->activeSelf()) shown += frame->transform()->GetChild(i)->gameObject()->name();
        return shown;
    };
    auto texName = [](const engine::Ref<engine::ui::UITexture>& t) {
        return t.get() && t->mainTexture ? t->mainTexture->name : std::string("-");
    };
    const struct {
        EUtil::ItemType type;
        int32_t id;
        int64_t amount;
        bool item, piece, spell, costume, jobMark;
        const char* count;
    } cases[] = {
        {EUtil::ItemType::UnitPiece, 1001, 0, false, true, false, false, true, ""},
        {EUtil::ItemType::SkillPiece, 301, 1500, false, false, true, false, false, "x1,500"},
        {EUtil::ItemType::EquipItem, 7101, 1, true, false, false, false, true, "x1"},
        {EUtil::ItemType::CostumeItem, 5001, 12345678, true, false, false, true, false, "x12,345K"},
        {EUtil::ItemType::UnitPiece, 424242, 2, false, true, false, false, false, "x2"},  // a unit without a row
        {EUtil::ItemType::Currency, 1, 5, true, false, false, false, false, "x5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 1000000 + c.id);
        auto info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = c.type;
        info->ItemID = c.id;
        info->FreeAmount = c.amount;
        com->SetReward(info, 3);
        EXPECT_EQ(com->Index, 3);
        EXPECT_EQ(com->itemObj->activeSelf(), c.item);
        EXPECT_EQ(com->pieceIcon.ItemObj->activeSelf(), c.piece);
        EXPECT_EQ(com->skillicon.ItemObj->activeSelf(), c.spell);
        EXPECT_EQ(com->charIcon->activeSelf(), c.costume);
        EXPECT_EQ(com->obj_Class->activeSelf(), c.jobMark);
        EXPECT_EQ(com->label_itemCount->text(), c.count);
    }
    // The looks' pictures: the unit's small portrait in its grade, the spell's marks, the costume's.
    auto unit = std::make_shared<qoDB::ItemInfo>();
    unit->ItemType = EUtil::ItemType::UnitPiece;
    unit->ItemID = 1001;
    com->SetReward(unit, 0);
    EXPECT_EQ(texName(com->pieceIcon.tex_Icon), "Icon_1001_S");
    EXPECT_EQ(shownFrame(com->pieceIcon.rarity), "Rarity_Hero");
    EXPECT_EQ(texName(com->tex_Job), "Icon_Job_" + base::EnumToString(EUtil::UnitJobType(1)));
    auto spell = std::make_shared<qoDB::ItemInfo>();
    spell->ItemType = EUtil::ItemType::SkillPiece;
    spell->ItemID = 301;
    com->SetReward(spell, 0);
    EXPECT_EQ(texName(com->skillicon.tex_Icon), "Icon_301");
    EXPECT_NE(texName(com->skillicon.tex_SkillType), "-");
    EXPECT_FALSE(shownFrame(com->skillicon.rarity).empty());
    auto costume = std::make_shared<qoDB::ItemInfo>();
    costume->ItemType = EUtil::ItemType::CostumeItem;
    costume->ItemID = 5001;
    com->SetReward(costume, 0);
    auto* pictured = com->charIcon->transform()->Find("Icon")->gameObject()->GetComponent<engine::ui::UITexture>();
    ASSERT_TRUE(pictured && pictured->mainTexture);
    EXPECT_EQ(pictured->mainTexture->name, "Icon_C5001_S");
    // A costume whose picture does not load keeps the one shown.
    UI::neighbours().loadTexture = nullptr;
    costume->ItemID = 5002;
    com->SetReward(costume, 0);
    EXPECT_EQ(pictured->mainTexture->name, "Icon_C5001_S");
    engine::Object::DestroyImmediate(holder);
    UnitDataBase::ResetInstanceForTests();
    SkillDataBase::ResetInstanceForTests();
    CostumeDataBase::ResetInstanceForTests();
    EquipmentDataBase::ResetInstanceForTests();
}

// A tutorial's targets on the open special-time panel: the reward track, the next reward's
// countdown and a slot's receive, whose press claims that slot's step.
TEST_F(SpecialTimePanelTest, TheTutorialsTargetsResolveOnTheOpenPanelAndTheReceiveClaims) {
    using P = Tutorial::AlarmPosition;
    UIEvent* e = Open({Event(907)});
    auto* p = Panel<UIListItem_EventPackage_Type62>(e);
    ASSERT_TRUE(p);
    EXPECT_EQ(ExpectShownTarget(P::UILobby_Event_SpecialTimeMission_Reward), p->Tr_RewardTutoPos());
    EXPECT_EQ(ExpectShownTarget(P::UILobby_Event_SpecialTimeMission_Time), p->Tr_RewardRemainTimePos());
    EXPECT_EQ(ExpectShownTarget(P::UILobby_Event_SpecialTimeMission_ReceiveBtn, 0), p->GetSpecialRewardReciveBtnTr(0));
    Tutorial::TutorialFunc::AlarmClickNext(P::UILobby_Event_SpecialTimeMission_ReceiveBtn, 0);
    ASSERT_FALSE(Kept().empty());
    EXPECT_EQ(Kept().back(), R"(event:timeMissionGet {"eventId":907,"groupId":40,"seq":1})");
    // The tutorial claims slot 1 for the player though its time is still ahead and its button hidden.
    EXPECT_FALSE(Shown(p->SpecialRewardInfos[1].btn_Receive));
    Tutorial::TutorialFunc::AlarmClickNext(P::UILobby_Event_SpecialTimeMission_ReceiveBtn, 1);
    EXPECT_EQ(Kept().back(), R"(event:timeMissionGet {"eventId":907,"groupId":40,"seq":2})");
}

// Every reward time already passed when the panel opens: its first tick shows the completed label
// and the timer ends there.
TEST_F(SpecialTimePanelTest, AllTimesPassedCompletesAtTheFirstTickAndStopsTheTimer) {
    record->sourceTime = now.AddMinutes(-100);
    UIEvent* e = Open({Event(907)});
    auto* p = Panel<UIListItem_EventPackage_Type62>(e);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p->obj_CompleteLabel));
    EXPECT_FALSE(Shown(p->obj_RemainTimeObj));
    EXPECT_FALSE(p->TimerRunning());
    EXPECT_EQ(p->LatestSlot(), 2);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Shown(p->SpecialRewardInfos[i].btn_Receive)) << i;
}

}  // namespace

}  // namespace events_screen_test
