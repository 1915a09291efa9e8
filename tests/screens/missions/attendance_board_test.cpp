// The 28-day attendance board: the week of the day reached, each day's marks, a board with fewer
// day rows than its four weeks, choosing a week, and the lobby step it belongs to ending when the
// board is closed; the same boards as the events screen's panels.
#include <gtest/gtest.h>

#include "ui/widgets/UIListItem_Item.h"

#include <memory>
#include <string>

#include "../lobby/LobbyTestSupport.h"
#include "data/EventDataBase.h"
#include "data/ItemTables.h"
#include "screens/missions/UIAttendance28Days_Popup.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "data/UnitDataBase.h"
#include "screens/missions/UIAttendance_Popup.h"
#include "screens/missions/UIListItem_AttendanceReward.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/Templates.h"
#include "screens/events/UIEvent.h"
#include "state/LobbyEvents.h"
#include "state/PassAttendanceRecords.h"

namespace attendance_board_test {

namespace {

using Board = UIAttendance28Days_Popup;

TEST(AttendanceWeekTest, TheWeekOfTheDayReached) {
    const struct {
        int32_t lastDay, week;
    } cases[] = {{0, 0}, {1, 0}, {7, 0}, {8, 1}, {14, 1}, {15, 2}, {22, 3}, {28, 3}, {29, 3}, {40, 3}, {-8, 0}, {-100, 0}};
    for (const auto& c : cases) EXPECT_EQ(Board::CurrentWeek(c.lastDay), c.week) << "last day " << c.lastDay;
}

TEST(AttendanceWeekTest, DayMarksAgainstTheDayReached) {
    const struct {
        int32_t seq, lastDay;
        bool first, today, collected;
    } cases[] = {
        {5, 5, true, true, false},    // today on its first show: the today mark, not yet collected
        {5, 5, false, false, true},   // shown again later: collected
        {4, 5, true, false, true},
        {6, 5, true, false, false},
        {1, 0, false, false, false},  // nothing reached yet
    };
    for (const auto& c : cases) {
        const Board::Marks m = Board::DayMarks(c.seq, c.lastDay, c.first);
        EXPECT_EQ(m.today, c.today) << c.seq << "/" << c.lastDay << (c.first ? " first" : "");
        EXPECT_EQ(m.collected, c.collected) << c.seq << "/" << c.lastDay << (c.first ? " first" : "");
    }
}

class AttendanceBoardTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Ten days of group 9 (fewer than the board's 28), day n bringing 10n gold; the monthly
        // board 1 of group 9.
        std::string days, rewards;
        for (int n = 1; n <= 10; ++n) {
            days += std::string(n > 1 ? "," : "") + R"({"groupId":9,"seq":)" + std::to_string(n) +
                    R"(,"titleId":"","descId":"","type":0,"typeValue":0,"compare":"","compareValue":0,"rewardGroupId":)" +
                    std::to_string(900 + n) + "}";
            rewards += std::string(n > 1 ? "," : "") + R"({"rewardGroupId":)" + std::to_string(900 + n) +
                       R"(,"itemType":1,"itemId":1,"freeAmount":)" + std::to_string(10 * n) + R"(,"paidAmount":0})";
        }
        // A whole 28-day group 8: day n brings n gold, the last day an equipment (item 5001).
        for (int n = 1; n <= 28; ++n) {
            days += R"(,{"groupId":8,"seq":)" + std::to_string(n) +
                    R"(,"titleId":"","descId":"","type":0,"typeValue":0,"compare":"","compareValue":0,"rewardGroupId":)" +
                    std::to_string(800 + n) + "}";
            rewards += R"(,{"rewardGroupId":)" + std::to_string(800 + n) + R"(,"itemType":)" + (n == 28 ? "6" : "1") +
                       R"(,"itemId":)" + (n == 28 ? "5001" : "1") + R"(,"freeAmount":)" + std::to_string(n) +
                       R"(,"paidAmount":0})";
        }
        EventDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"eventMission":[)" + days +
            R"(],)"
            R"("event":[{"id":41,"title":"Day_T","desc":"","stageId":0,"eventType":202,"target":9,"prefabType":21,"info":"","eventInfoTittle":"","eventInfoDesc":""},)"
            R"({"id":42,"title":"White_T","desc":"","stageId":0,"eventType":203,"target":9,"prefabType":203,"info":"","eventInfoTittle":"","eventInfoDesc":""},)"
            R"({"id":43,"title":"Days28_T","desc":"","stageId":0,"eventType":200,"target":8,"prefabType":20,"info":"","eventInfoTittle":"","eventInfoDesc":""}],)"
            R"("monthlyAttendance":[{"id":1,"groupId":9,"titleId":"Monthly_T","type":0,"prefabType":2},)"
            R"({"id":2,"groupId":8,"titleId":"Monthly_New","type":1,"prefabType":20}]})"));
        ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreview":[)" + rewards + "]}"));
    }
    void TearDown() override {
        EventDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }

    static std::shared_ptr<qoDB::Attendance> Record(int32_t lastDay) {
        auto a = std::make_shared<qoDB::Attendance>();
        a->ID = 1;
        a->Type = EUtil::AttendanceType::Normal;
        a->LastDay = lastDay;
        a->IsOpenPopup = true;
        return a;
    }
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(AttendanceBoardTest, ABoardWithFewerDaysShowsTheRestEmptyAndAWeekCanBeChosen) {
    Board* b = Board::Inst();
    ASSERT_TRUE(b);
    b->Initialize(Record(9), *EventDataBase::I().GetMonthlyAttendanceEventData(1), true);
    // Week 2: days 8 to 10, then four empty cells.
    EXPECT_TRUE(On(b->com_Attendance[0].obj_Get));  // day 8
    EXPECT_TRUE(On(b->com_Attendance[1].obj_Today));  // day 9, today
    EXPECT_FALSE(On(b->com_Attendance[1].obj_Get));
    EXPECT_FALSE(On(b->com_Attendance[2].obj_Get));  // day 10
    // A day's reward is its reward cell: the item's look and its amount; an empty day keeps none.
    ASSERT_TRUE(b->com_Attendance[2].item && b->com_Attendance[2].item->Item());
    EXPECT_EQ(b->com_Attendance[2].item->transform()->parent(), b->com_Attendance[2].tr_attendance->transform());
    EXPECT_EQ(b->com_Attendance[2].item->Item()->FreeAmount, 100);
    EXPECT_EQ(b->com_Attendance[2].item->label_ItemNumber->text(), qoLocalization::Format("Txt_Count", "100"));
    EXPECT_TRUE(b->com_Attendance[2].item->obj_Item->activeSelf());
    EXPECT_FALSE(b->com_Attendance[2].item->obj_Ch->activeSelf());
    for (int i = 3; i < Board::DaysOfWeek; ++i) {
        EXPECT_FALSE(b->com_Attendance[i].item) << "cell " << i;
        EXPECT_EQ(b->com_Attendance[i].tr_attendance->transform()->childCount(), 0) << "cell " << i;
        EXPECT_FALSE(On(b->com_Attendance[i].obj_Get));
        EXPECT_FALSE(On(b->com_Attendance[i].obj_Today));
    }
    ASSERT_TRUE(b->_invenItem && b->_invenItem->Item());  // today's reward repeated in the received slot
    EXPECT_EQ(b->_invenItem->Item()->FreeAmount, 90);
    // Week 1's seventh day is collected; weeks 2 to 4 have no seventh-day row.
    ASSERT_TRUE(b->week_Attendance[0]);
    EXPECT_TRUE(On(b->week_Attendance[0]->obj_Complete));
    EXPECT_EQ(b->week_Attendance[0]->label_ItemNumber->text(), qoLocalization::Format("Txt_Count", "70"));
    EXPECT_EQ(b->week_Attendance[0]->sp_Rairty->spriteName().rfind("Grade_Frame_", 0), 0u);
    EXPECT_TRUE(On(b->week_Attendance[0]->obj_Item));
    EXPECT_EQ(b->label_week[1]->text(), qoLocalization::Format("Txt_Event_Attendance_28Days_Desc", "2"));
    for (int j = 1; j < Board::WeeksOfMonth; ++j) {
        EXPECT_EQ(b->week_Attendance[j]->label_ItemNumber->text(), "");
        EXPECT_FALSE(On(b->week_Attendance[j]->obj_Item));
    }

    b->OnClick_Week(1);
    for (int i = 0; i < Board::DaysOfWeek; ++i) EXPECT_TRUE(On(b->com_Attendance[i].obj_Get)) << "day " << i + 1;
    b->OnClick_Week(5);  // no such week: nothing changes
    EXPECT_TRUE(On(b->com_Attendance[6].obj_Get));
}

// The 28-day board of an event row shows the week of the day reached with both markers on it, the
// days before it collected and, on the first show, today marked; another week can be looked at
// while the current-week marker stays.
TEST_F(AttendanceBoardTest, TheTwentyEightDayBoardFollowsTheDayReached) {
    const auto row = EventDataBase::I().GetEventData(43);
    ASSERT_TRUE(row);
    qoDB::EventDataRow days28{};
    days28.ID = row->ID;
    days28.Title = row->Title;
    days28.EventType = row->EventType;
    days28.Target = row->Target;
    const struct {
        int32_t lastDay, week, today, collected, completeWeeks;
        bool forever;
    } cases[] = {
        {0, 0, -1, 0, 0, true},   // nothing reached: week 1, no mark, no week complete
        {7, 0, 6, 6, 1, false},   // day 7 today, days 1 to 6 collected, week 1 complete
        {8, 1, 0, 0, 1, false},   // day 8 opens week 2
        {29, 3, -1, 7, 4, false}, // past the board: week 4 with every day collected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastDay);
        auto record = Record(c.lastDay);
        record->ID = 43;
        record->Type = EUtil::AttendanceType::Event;
        record->IsForever = c.forever;
        record->StartTime = base::DateTime(2026, 3, 5, 9, 0, 0);
        record->EndTime = base::DateTime(2026, 4, 1, 9, 0, 0);
        Board* b = Board::Inst();
        ASSERT_TRUE(b);
        b->Initialize(record, days28, true);
        int32_t collected = 0, today = -1;
        for (int32_t i = 0; i < Board::DaysOfWeek; ++i) {
            collected += On(b->com_Attendance[i].obj_Get) ? 1 : 0;
            if (On(b->com_Attendance[i].obj_Today)) today = i;
        }
        EXPECT_EQ(today, c.today);
        EXPECT_EQ(collected, c.collected);
        ASSERT_TRUE(b->com_Attendance[0].item && b->com_Attendance[0].item->Item());
        EXPECT_EQ(b->com_Attendance[0].item->Item()->FreeAmount, 7 * c.week + 1) << "the week's first day in cell 1";
        const float weekX = b->week_Attendance[c.week]->transform()->localPosition().x;
        EXPECT_EQ(b->tr_NowPosition->transform()->localPosition().x, weekX);
        EXPECT_EQ(b->tr_Select->transform()->localPosition().x, weekX);
        for (int32_t j = 0; j < Board::WeeksOfMonth; ++j)
            EXPECT_EQ(On(b->week_Attendance[j]->obj_Complete), j < c.completeWeeks) << "week " << j + 1;
        EXPECT_EQ(b->tr_GetItem->transform()->childCount(), c.today >= 0 ? 1 : 0);
        // The period: a board without end says so after the days' word; a bounded one shows its dates.
        EXPECT_EQ(b->label_DateTime->text(),
                  c.forever ? qoLocalization::Get("Txt_Event_Days") + qoLocalization::Get("Txt_Forever")
                            : CFunc::GetTimeTotalDateString(record->StartTime) + " ~ " +
                                  CFunc::GetTimeTotalDateString(record->EndTime));
        // The normal figure, on the figure layer; the new players' one hidden.
        EXPECT_TRUE(On(b->obj_Char));
        EXPECT_FALSE(On(b->obj_CharNew));
        EXPECT_EQ(b->obj_Char->layer(), AttendanceCells::kFigureLayer);
        if (c.lastDay == 29) {
            // The last day's equipment reward carries its equipment record.
            const auto& item = b->com_Attendance[6].item ? b->com_Attendance[6].item->Item() : nullptr;
            ASSERT_TRUE(item && item->EquipmentItem);
            EXPECT_EQ(item->EquipmentItem->EquipmentID, 5001);
        }
        if (c.lastDay == 8) {
            b->OnClick_Week(1);
            for (int32_t i = 0; i < Board::DaysOfWeek; ++i) EXPECT_TRUE(On(b->com_Attendance[i].obj_Get)) << "day " << i + 1;
            EXPECT_EQ(b->tr_Select->transform()->localPosition().x, b->week_Attendance[0]->transform()->localPosition().x);
            EXPECT_EQ(b->tr_NowPosition->transform()->localPosition().x, weekX) << "the current week's marker stays";
        }
        b->OnClick_Exit();
        Frame();
    }
}

// The events screen's 28-day panel takes a monthly board as the popup does (the new players'
// figure for a row of kind New), never as a first show; a day panel fills nothing of it.
TEST_F(AttendanceBoardTest, ThePanelsTakeAMonthlyBoardOnlyOnTheTwentyEightDayPanel) {
    auto record = Record(3);
    record->ID = 2;
    const auto monthly = EventDataBase::I().GetMonthlyAttendanceEventData(2);
    ASSERT_TRUE(monthly);
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type20");
    auto* panel = go ? go->GetComponent<UIListItem_EventPackage_Type20>() : nullptr;
    ASSERT_TRUE(panel);
    panel->SetAttendanceEvent(record, *monthly);
    EXPECT_TRUE(On(panel->obj_CharNew));
    EXPECT_FALSE(On(panel->obj_Char));
    EXPECT_EQ(panel->obj_CharNew->layer(), AttendanceCells::kFigureLayer);
    EXPECT_EQ(panel->obj_Char->layer(), AttendanceCells::kFigureLayer);
    EXPECT_TRUE(On(panel->com_Attendance[2].obj_Get)) << "the day reached is collected on a panel";
    EXPECT_FALSE(On(panel->com_Attendance[2].obj_Today));
    EXPECT_EQ(panel->tr_GetItem->transform()->childCount(), 0) << "a panel's received slot stays empty";
    engine::Object::DestroyImmediate(go);

    go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type21");
    auto* day = go ? go->GetComponent<UIListItem_EventPackage_Type21>() : nullptr;
    ASSERT_TRUE(day);
    day->SetAttendanceEvent(record, *monthly);
    for (const auto& cell : day->com_Attendance) {
        EXPECT_FALSE(cell.item);
        EXPECT_EQ(cell.tr_attendance->transform()->childCount(), 0);
    }
    engine::Object::DestroyImmediate(go);
}

// The player's portrait rides on the current week's marker.
TEST_F(AttendanceBoardTest, ThePlayersPortraitStandsAtTheCurrentWeek) {
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    UnitDataBase::I().InitDataTable(StateFixture("unit.json"));
    t->Userinfo->Portrait = 1001;
    Board* b = Board::Inst();
    ASSERT_TRUE(b);
    b->Initialize(Record(9), *EventDataBase::I().GetMonthlyAttendanceEventData(1), false);
    UI::neighbours().loadTexture = nullptr;
    ASSERT_TRUE(b->texture_MyChar && b->tr_NowPosition);
    EXPECT_EQ(b->texture_MyChar->transform()->parent(), b->tr_NowPosition->transform());
    EXPECT_EQ(b->tr_NowPosition->transform()->localPosition().x, b->week_Attendance[1]->transform()->localPosition().x);
    ASSERT_TRUE(b->texture_MyChar->mainTexture);
    EXPECT_EQ(b->texture_MyChar->mainTexture->name, UnitFormulas::GetPortraitIconName(1001, false));
    UnitDataBase::ResetInstanceForTests();
}

TEST_F(AttendanceBoardTest, TheLobbyStepOpensTheBoardAndClosingItPlaysTheNextStep) {
    Queue(std::make_shared<AttendanceEvent>(Record(3)));
    Queue(Step(CustomEventType::Notice, "next"));
    events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    Frame();
    ASSERT_TRUE(Board::GetActive());
    EXPECT_TRUE(journal.empty()) << "the next step waits for the board";
    Board::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"next"});
}

TEST_F(AttendanceBoardTest, TheDayBoardsFillOneCellPerDayAndSkipDaysPastTheirCells) {
    // Days 1 to 7 of the group; days 8 to 10 have no cell and are skipped with a log line.
    const auto row = EventDataBase::I().GetEventData(41);
    ASSERT_TRUE(row);
    qoDB::EventDataRow day{};
    day.ID = row->ID;
    day.Title = row->Title;
    day.EventType = row->EventType;
    day.Target = row->Target;
    auto record = Record(3);
    record->Type = EUtil::AttendanceType::Event;
    UIAttendance_Popup* p = UIAttendance_Popup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(record, day, true);
    EXPECT_EQ(p->obj_Char->layer(), AttendanceCells::kFigureLayer);
    EXPECT_TRUE(p->com_Attendance[0].obj_Get->activeSelf());
    EXPECT_TRUE(p->com_Attendance[1].obj_Get->activeSelf());
    EXPECT_TRUE(p->com_Attendance[2].obj_Today->activeSelf());
    EXPECT_FALSE(p->com_Attendance[3].obj_Get->activeSelf());
    // Each day shows its reward's cell (the item's look and amount); today's comes again in the
    // received slot, and a second fill replaces the cells rather than adding to them.
    ASSERT_TRUE(p->com_Attendance[6].item && p->com_Attendance[6].item->Item());
    EXPECT_EQ(p->com_Attendance[6].item->transform()->parent(), p->com_Attendance[6].tr_attendance->transform());
    EXPECT_EQ(p->com_Attendance[6].item->label_ItemNumber->text(), qoLocalization::Format("Txt_Count", "70"));
    EXPECT_TRUE(p->com_Attendance[6].item->obj_Item->activeSelf());
    ASSERT_TRUE(p->_invenItem && p->_invenItem->Item() && p->com_Attendance[2].item);
    EXPECT_EQ(p->_invenItem->transform()->parent(), p->tr_GetItem->transform());
    EXPECT_EQ(p->_invenItem->Item()->ItemID, p->com_Attendance[2].item->Item()->ItemID);
    p->Initialize(record, day, true);
    EXPECT_EQ(p->com_Attendance[6].tr_attendance->transform()->childCount(), 1);
    EXPECT_EQ(p->tr_GetItem->transform()->childCount(), 1);
    EXPECT_TRUE(LogContains("[SetDays] Index over"));

    record->IsForever = true;
    UIAttendance_WhiteDay_Popup* w = UIAttendance_WhiteDay_Popup::Inst();
    ASSERT_TRUE(w);
    w->Initialize(record, day, false);
    EXPECT_EQ(w->label_RemainTime->text(), "") << "a board without end has no time left";
    EXPECT_NE(w->label_Time->text(), "");
    EXPECT_TRUE(w->com_Attendance[2].obj_Get->activeSelf()) << "shown again: the day reached is collected";
}

// The events screen's attendance panels: made hidden for the event and shown by the board the
// attendance reply brings, never as a first show (no today mark, the day reached collected).
TEST_F(AttendanceBoardTest, TheEventsScreenShowsEachDayBoardAsItsPanel) {
    EventDataBase::Register();  // the events screen reads the rows through the state's lookups
    auto record = Record(3);
    record->Type = EUtil::AttendanceType::Event;
    const struct {
        int32_t eventId;
        bool (*shown)(UIEvent*);
        bool (*collected)(UIEvent*, int32_t cell);
    } cases[] = {
        {41, [](UIEvent* e) { return e->Panels<UIListItem_EventPackage_Type21>().size() == 1; },
         [](UIEvent* e, int32_t c) {
             const auto& cell = e->Panels<UIListItem_EventPackage_Type21>().front()->com_Attendance[c];
             return cell.obj_Get->activeSelf() && !cell.obj_Today->activeSelf();
         }},
        {42, [](UIEvent* e) { return e->Panels<UIListItem_EventPackage_Type203>().size() == 1; },
         [](UIEvent* e, int32_t c) {
             const auto& cell = e->Panels<UIListItem_EventPackage_Type203>().front()->com_Attendance[c];
             return cell.obj_Get->activeSelf() && !cell.obj_Today->activeSelf();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventId);
        auto info = std::make_shared<qoDB::EventInfo>();
        info->EventID = c.eventId;
        info->Forever = true;
        info->Data = qoDB::EventTables::GetEventData(c.eventId);
        UIEvent::InitUI({info}, c.eventId);
        Frame();
        Frame();
        UIEvent* e = UIEvent::GetInst();
        ASSERT_TRUE(e);
        ASSERT_TRUE(c.shown(e));
        UIListItem_EventPackage* panel = e->Panels<UIListItem_EventPackage>().front();
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden until the board comes";
        e->SetAttendanceEvent(record, *EventDataBase::I().GetEventData(c.eventId));
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        EXPECT_EQ(panel->label_Title->text(), qoLocalization::Get(c.eventId == 41 ? "Day_T" : "White_T"));
        for (int32_t cell = 0; cell < 3; ++cell) EXPECT_TRUE(c.collected(e, cell)) << "day " << cell + 1;
        EXPECT_FALSE(c.collected(e, 3));
        e->OnClick_Exit();
        Frame();
    }
}

// A day's reward cell tells about its reward on a tap: a box (away from the inventory) and gold by
// the goods popup, an equipment by its read-only popup over an equipment record of its id.
TEST_F(AttendanceBoardTest, ARewardCellsTapOpensThePopupOfItsKind) {
    engine::GameObject* anchor = engine::GameObject::Create("anchor");
    const struct {
        EUtil::ItemType type;
        bool goods, equipment;
    } cases[] = {{EUtil::ItemType::Currency, true, false}, {EUtil::ItemType::Box, true, false}, {EUtil::ItemType::EquipItem, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto item = std::make_shared<qoDB::ItemInfo>();
        item->ItemType = c.type;
        item->ItemID = 1;
        item->ID = 77;
        item->FreeAmount = 1234567;
        UIListItem_AttendanceReward* cell = UIListItem_AttendanceReward::Make(anchor->transform(), item, 3, false);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->label_ItemNumber->text(), qoLocalization::Format("Txt_Count", "1,234K"));
        cell->OnClick_Enter(item);
        EXPECT_EQ(UIGoodsInfoPopup::GetActive(), c.goods);
        EXPECT_EQ(UIItemInfoPopup_Simple::GetActive(), c.equipment);
        if (c.equipment) {
            ASSERT_TRUE(item->EquipmentItem);
            EXPECT_EQ(item->EquipmentItem->EquipmentID, 1);
            EXPECT_EQ(item->EquipmentItem->ID, 77);
        }
        UIGoodsInfoPopup::SetActive(false);
        UIItemInfoPopup_Simple::SetActive(false);
        Frame();
    }
    engine::Object::DestroyImmediate(anchor);
}

}  // namespace

}  // namespace attendance_board_test
