// The mayhem arena on the formation fixture (a socket manager that keeps its requests): the screen
// from its info reply (tier, gauge, time reward, tickets, the way back to the PvP hub), the gauge's
// forms, the unit order, the ranking and record pages, the buff description, and the tier table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../adventure/AdventureTestSupport.h"
#include "enums/ItemEnums.h"
#include "data/ArenaDataBase.h"
#include "engine/Templates.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/UIArenaMayhemRewardPopup.h"
#include "screens/arena/UIArena_Mayhem.h"
#include "screens/formation/UIFormationMayhem.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "engine/ui/UILabel.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "tutorial/TargetChecks.h"
#include "ui/framework/UIScrollView3.h"

namespace mayhem_arena_test {

namespace {

// Fixture for the mayhem screens. Tables loads the tier rows, Open delivers an info reply by hand
// and returns the screen it opened, FillLast plays the scroll view asking for one row, and Asked
// looks through the requests that went out. The static builders (Tier, Mayhem, Entry) return JSON
// text, so a test can put its own numbers into a reply. The tests load the tables before they open
// a window, as the screens draw their tiers from them.
class MayhemArenaTest : public AdventureTest {
protected:
    // Order matters: the windows are closed first and a frame is run so the closing takes effect,
    // and only then are the tables dropped that those windows read. The reset is needed because
    // ArenaDataBase is a singleton, and the tiers of one test would otherwise still be loaded in
    // the next.
    void TearDown() override {
        UIArena_Mayhem::SetActive(false);
        UIArenaMayhemRewardPopup::SetActive(false);
        UIFormationMayhem::SetActive(false);
        Frame();
        ArenaDataBase::ResetInstanceForTests();
        AdventureTest::TearDown();
    }
    // A search by rfind from position 0 can match only at the very start, so this is a "starts
    // with" test. The prefix may be an event name alone or the name with its payload; with the
    // closing brace in it, page 1 is not confused with page 10. It covers the requests since
    // savedEmits was last cleared, so a check that nothing was asked needs a clear just before the
    // action.
    bool Asked(const std::string& prefix) const {
        const auto e = Emits();
        return std::any_of(e.begin(), e.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    }
    // One row of the tier table. The title is a text key, "M" plus the id, which a test can
    // translate through Texts. A seasonGroup of 0 leaves the tier without a season reward, and
    // timeGroup 1 points at the single time reward row that Tables adds.
    static std::string Tier(int id, int minPoint, int maxPoint, int seasonGroup = 0, int timeGroup = 1) {
        return R"({"id":)" + std::to_string(id) + R"(,"dropPoint":0,"minPoint":)" + std::to_string(minPoint) +
               R"(,"maxPoint":)" + std::to_string(maxPoint) +
               R"(,"seasonResetPoint":0,"comebackResetPoint":0,"topRank":0,"isTopNew":0,"rewardWinPoint":10,)"
               R"("rewardLosePoint":-5,"timeRewardId":)" + std::to_string(timeGroup) +
               R"(,"winRewardGroupId":0,"loseRewardGroupId":0,"seasonRewardGroupId":)" + std::to_string(seasonGroup) +
               R"(,"tierPromotionRewardGroupId":0,"tierTitle":"M)" + std::to_string(id) +
               R"(","tierIcon":"May_1","numberIcon":)" + std::to_string(id) + "}";
    }
    // The tiers join without gaps: tier i runs from (i - 1) * 1000 to i * 1000 - 1, so Tables(2)
    // gives 0 to 999 and 1000 to 1999. All of them share time reward group 1, with 12 as its free
    // amount and 100 as its maximum.
    static void Tables(int tiers) {
        std::string rows;
        for (int i = 1; i <= tiers; ++i) rows += (i > 1 ? "," : "") + Tier(i, (i - 1) * 1000, i * 1000 - 1);
        ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"mayhemArenaTier":[)" + rows +
            R"(],"mayhemArenaTimeReward":[{"groupId":1,"itemType":1,"itemId":1,"equipmentId":0,"equipmentType":0,)"
            R"("freeAmount":12,"maxCount":100}]})"));
    }
    // The player's own part of the info reply. The tier stays 1 whatever the point is, so a caller
    // that wants the two to agree has to keep the point within 0 to 999.
    static std::string Mayhem(int point, int amount) {
        return R"({"season":1,"seasonSeq":1,"point":)" + std::to_string(point) +
               R"(,"win":1,"lose":1,"totalWin":3,"totalLose":2,"winStack":1,"ranking":0,"tier":1,"bestTier":1,)"
               R"("rate":-1,"remainTime":[1000,500],"timeReward":{"amount":)" + std::to_string(amount) +
               R"(,"limit":100,"updateTime":"2026-01-01T00:00:00"}})";
    }
    // A ranking entry that serves both as a row of the list and as the player's own rank. The name
    // carries [b] markup on purpose, so that a test can tell whether the label escapes it.
    static std::string Entry(int id, int rank) {
        return R"({"userId":)" + std::to_string(id) + R"(,"portrait":1001,"point":900,"rank":)" + std::to_string(rank) +
               R"(,"tier":1,"name":"[b]P)" + std::to_string(id) +
               R"([/b]","exp":0,"guildId":0,"guildName":"","guildmarkIcon":0,"guildmarkBackground":0,)"
               R"("userDeck":{"skillSymbolId":0,"units":[{"pos":1,"unit":1001,"grade":1,"level":10,"equip":[]}],"skills":[]}})";
    }
    // No request is made here: the reply is delivered directly, and it is the reply that opens the
    // screen. The frame lets the opening finish. The result is null when the screen did not become
    // active, so callers assert on it before using it.
    UIArena_Mayhem* Open(int point = 500, int amount = 0) {
        manager->Deliver(Reply("mayhemArena:info",
                               R"({"res":0,"data":{"mayhem":)" + Mayhem(point, amount) +
                                   R"(,"tickets":[{"id":1,"ticketId":8000107,"amount":3,"buyCount":0,)"
                                   R"("resetTime":"2026-01-01T00:00:00"}],"tierConfirm":[],"seasonFinish":[],"seasonStart":[]}})"));
        Frame();
        return UIArena_Mayhem::GetActive() ? UIArena_Mayhem::GetInst() : nullptr;
    }
    // Calls the screen's fill handler the way the scroll view does, with a throwaway row at the
    // given index. Filling the last loaded index is what makes the screen ask for a further page.
    // The ranking row gets its list component as well, while the record row is left with the
    // scroll item alone. The row is destroyed at once, so nothing stays behind in the scene.
    static void FillLast(UIArena_Mayhem* w, bool ranking, int index) {
        engine::GameObject* go = engine::GameObject::Create("row");
        auto* item = go->AddComponent<UIScrollView3Item>();
        if (ranking) go->AddComponent<UIListItem_Mayhem_Ranking>();
        item->Index = index;
        if (ranking)
            w->OnRankItemUpdate(item);
        else
            w->OnRecordItemUpdate(item);
        engine::Object::DestroyImmediate(go);
    }
};

// A unit with only its id and position set, which is all the ordering test looks at.
std::shared_ptr<qoDB::BattleUserUnit> UnitAt(int id, int pos) {
    auto u = std::make_shared<qoDB::BattleUserUnit>();
    u->unitSlots.ID = id;
    u->unitSlots.Pos = pos;
    return u;
}

}  // namespace

// The hub is opened and the deck cached before the reply arrives, because the screen takes its way
// back and its unit cards from what is there when it opens. Two tiers are loaded so that tier 1
// has a next one to name.
TEST_F(MayhemArenaTest, TheInfoReplyOpensTheScreenWithItsTierTimeRewardAndTicketsAndItLeadsBackToTheHub) {
    Tables(2);
    Texts({{"M1", "Bronze"}});
    UIOutDoor_PVP::SetActive(true);
    Frame();
    // The pairs are position first, then unit. Unit 1001 stands at position 1 but is listed
    // second, and the checks below find it as the second card.
    CacheDeck(EUtil::BattleSlotMode::MayhemArena, 0, {{4, 1002}, {1, 1001}});
    UIArena_Mayhem* w = Open(500, 0);
    ASSERT_TRUE(w);
    // The mayhem deck's units as simple cards of the player's records at their deck positions.
    ASSERT_EQ(w->grid_Units->transform()->childCount(), 2);
    auto* second = w->grid_Units->transform()->GetChild(1)->gameObject()->GetComponent<UIListItem_Ch_S_Simple>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->nUnitID(), 1001);
    // The card needs a unit record of its own. Its position 1 comes from the deck, and writing
    // that into the player's record would change the 0 that is checked just below.
    EXPECT_EQ(second->ChInfo()->Pos, 1);
    // The level on the card is the synchronised level of the player's record, not a number taken
    // from the deck.
    EXPECT_EQ(second->uLevel->text(), std::to_string(t->GetUnit(1001)->SyncLevel()));
    EXPECT_EQ(t->GetUnit(1001)->Pos, 0) << "the player's record keeps its own position";
    EXPECT_FALSE(UIOutDoor_PVP::GetActive()) << "the hub it replaces is closed";
    EXPECT_EQ(w->beforeContents, EUtil::UserContents::OutDoor_PVP);
    EXPECT_EQ(w->label_TierTitle->text(), "Bronze");
    // The right-hand number is one past the tier's last point: tier 1 ends at 999, so 500 points
    // read as 500/1000.
    EXPECT_EQ(w->label_Gauge->text(), "500/1000");
    EXPECT_EQ(w->label_NextTier->text(), "2");
    EXPECT_EQ(w->label_TimeRewardHour->text(), "12/h");
    // The left number is the amount accrued according to the reply. The limit is 100 both in the
    // reply and in the reward table, so a change to one of them should be matched in the other.
    EXPECT_EQ(w->label_TimeRewardTotal->text(), "0/100");
    // Nothing accrued: only the disabled box and claim.
    EXPECT_FALSE(w->obj_Box->activeSelf());
    EXPECT_FALSE(w->btn_Reward->activeSelf());
    EXPECT_TRUE(w->obj_BoxOff->activeSelf());
    EXPECT_TRUE(w->btn_RewardOff->activeSelf());
    EXPECT_EQ(t->GetUserTicketAmount(UIArena_Mayhem::kEnterTicket), 3);
    // The claim's reply with the new time reward redraws it in place, and the gems by the ticket
    // counter: free and paid together.
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 1200, 300);
    manager->Deliver(Reply("mayhemArena:timeRewardGet",
                           R"({"res":0,"data":{"rewards":[],"timeReward":{"amount":40,"limit":100,"updateTime":"2026-01-01T00:00:00"}}})"));
    EXPECT_EQ(w->label_TimeRewardTotal->text(), "40/100");
    // The goods component and the screen must hold the very same label, so this compares the
    // pointers. Otherwise a redraw of the goods could leave the gem count on the screen untouched.
    ASSERT_EQ(w->com_Goods->label_Gem.get(), w->label_Gem.get());
    // 1200 free and 300 paid gems make 1500, written with a thousands separator. The currency was
    // set before the reply was delivered, so it is the reply's redraw that brings it onto the
    // label.
    EXPECT_EQ(w->label_Gem->text(), "1,500");
    EXPECT_TRUE(w->btn_Reward->activeSelf());
    EXPECT_FALSE(w->btn_RewardOff->activeSelf());
    // The start opens the mayhem formation, which leads back here; the screen itself does not.
    w->OnClick_BattleStart();
    Frame();
    ASSERT_TRUE(UIFormationMayhem::GetActive());
    EXPECT_EQ(UIFormationMayhem::GetInst()->beforeContents, EUtil::UserContents::MayhemArena);
    // Both checks are needed: beforeContents still names the hub, so closing the arena by the
    // ordinary way back would bring the hub up instead of leaving the formation alone.
    EXPECT_FALSE(UIArena_Mayhem::GetActive());
    EXPECT_FALSE(UIOutDoor_PVP::GetActive()) << "leaving for the formation does not reopen the hub";
}

// GaugeOf is static and works from its arguments alone, so this test needs no fixture, screen or
// loaded table. The next tier is passed as a pointer and is null where there is none.
TEST(MayhemArenaGauge, TheTextBarAndBackgroundFollowTheTierAndTheRankRate) {
    auto tier = [](int min, int max, int isTop, int topRank) {
        MayhemTierData r;
        r.MinPoint = min;
        r.MaxPoint = max;
        r.IsTop = isTop;
        r.TopRank = topRank;
        return r;
    };
    // The data can be built only from a reply object, so a complete one is parsed first and the
    // two fields that matter here are overwritten afterwards.
    auto my = [](int point, float rate) {
        auto d = qoDB::MayhemArenaData(*SocketJSONObject::Create(
            R"({"season":1,"seasonSeq":1,"point":0,"win":0,"lose":0,"totalWin":0,"totalLose":0,"winStack":0,)"
            R"("ranking":0,"tier":1,"bestTier":1,"rate":-1,"remainTime":[0,0],"timeReward":{"amount":0,"limit":0,"updateTime":"2026-01-01T00:00:00"}})"));
        d.point = point;
        d.rate = rate;
        return d;
    };
    // The third row plays two parts: it is the tier after the ranked one in the second case, and
    // the player's own tier in the last case.
    const MayhemTierData normal = tier(0, 999, 0, 0), ranked = tier(1000, 1999, 1, 0), next = tier(2000, 2999, 1, 50);
    struct Case {
        qoDB::MayhemArenaData my;
        const MayhemTierData* tier;
        const MayhemTierData* next;
        std::string label;
        float value;
        std::string background;
    } cases[] = {
        {my(500, -1), &normal, nullptr, "500/1000", 0.5f, "Gage11"},
        {my(1500, -1), &ranked, &next, "1500", 0.75f, "Gage11"},
        {my(2500, -1), &next, nullptr, "2500", 1.0f, "Gage12"},
    };
    // In the ordinary tier, 500 of 999 + 1 gives 0.5 and the label shows both numbers. In a top
    // tier the label is the bare point, and the bar still counts from zero: 1500 of 2000 is 0.75,
    // whereas progress inside the tier alone would be 0.5. With no tier to follow, the bar is full
    // and the other background is used.
    for (const Case& c : cases) {
        const auto g = UIArena_Mayhem::GaugeOf(c.my, *c.tier, c.next);
        EXPECT_EQ(g.label, c.label);
        EXPECT_NEAR(g.value, c.value, 1e-4) << c.label;
        EXPECT_EQ(g.background, c.background) << c.label;
    }
}

// Units without a position go after the placed ones; equal positions keep their deck order. The
// order is a strict weak one, so sorting never reads past the list.
TEST(MayhemUnitOrder, PlacedUnitsByPositionThenTheUnplacedInDeckOrder) {
    // Position 0 means unplaced. Units 3 and 6 come first with positions 1 and 2, then 1 and 5,
    // which share position 3 and keep their given order, and at the end 2 and 4, which have no
    // position. A plain ascending sort would put those two in front.
    const auto ordered = MayhemUnits::Ordered({UnitAt(1, 3), UnitAt(2, 0), UnitAt(3, 1), UnitAt(4, 0), UnitAt(5, 3),
                                               UnitAt(6, 2)});
    std::vector<int> ids;
    for (const auto& u : ordered) ids.push_back(u->unitSlots.ID);
    EXPECT_EQ(ids, (std::vector<int>{3, 6, 1, 5, 2, 4}));
}

// Nine rows and ten rows sit on either side of the page size, so the two passes differ only in
// whether page 2 is requested.
TEST_F(MayhemArenaTest, TheRankingAsksForTheNextPageOnlyAfterAWholePageOfTen) {
    Tables(1);
    for (int rows : {9, 10}) {
        // Each pass needs a freshly opened screen. One that already holds a ranking shows it again
        // without asking, and the check for the page 1 request would then fail on the second pass.
        UIArena_Mayhem::SetActive(false);
        Frame();
        UIArena_Mayhem* w = Open();
        ASSERT_TRUE(w);
        w->OnClick_TabRanking();
        EXPECT_TRUE(Asked("mayhemArena:ranking {\"page\":1}"));
        std::string list;
        for (int i = 0; i < rows; ++i) list += (i ? "," : "") + Entry(800 + i, i + 1);
        // Cleared before the reply and not after it: should the list fill its own last row while
        // it is being built, the request for page 2 goes out at that moment and has to be counted
        // too.
        manager->savedEmits.clear();
        manager->Deliver(Reply("mayhemArena:ranking",
                               R"({"res":0,"data":{"page":1,"myRanking":)" + Entry(1, 40) + R"(,"ranking":[)" + list + "]}}"));
        ASSERT_TRUE(w->_rankDatas);
        ASSERT_EQ(w->_rankDatas->size(), static_cast<size_t>(rows));
        EXPECT_TRUE(w->obj_Ranking->activeSelf());
        EXPECT_FALSE(w->obj_NoList->activeSelf());
        ASSERT_EQ(w->grid_MyRank->transform()->childCount(), 1);
        auto* mine = w->grid_MyRank->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Mayhem_Ranking>();
        ASSERT_TRUE(mine);
        EXPECT_TRUE(mine->obj_My->activeSelf());
        // The expected text goes through the same escaping as the label, so the brackets of a
        // player's name are shown as typed and do not act as markup.
        EXPECT_EQ(mine->label_Name->text(), engine::ui::UILabel::EscapeSymbols("[b]P1[/b]"));
        // The last index is 8 or 9. Only in the second case was the page full, which is the sign
        // that more entries may follow.
        FillLast(w, true, rows - 1);
        EXPECT_EQ(Asked("mayhemArena:ranking {\"page\":2}"), rows == 10) << rows << " rows";
        // Back on the tab later: the loaded list shows again without a request.
        w->OnClick_TabInfo();
        manager->savedEmits.clear();
        w->OnClick_TabRanking();
        EXPECT_FALSE(Asked("mayhemArena:ranking"));
        EXPECT_TRUE(w->obj_Ranking->activeSelf());
    }
}

// Unlike the ranking, the records have no full-page rule: a page with two records is already
// enough to ask for another, and only a page that brings none stops the paging.
TEST_F(MayhemArenaTest, RecordPagesGrowTheListAndAPageWithoutRecordsEndsThePaging) {
    Tables(1);
    UIArena_Mayhem* w = Open();
    ASSERT_TRUE(w);
    auto record = [](int id) {
        const std::string side = R"({"user":{"userId":5,"name":"[i]R[/i]","pvpPoint":1000,)"
                                 R"("deck":{"skillSymbolId":0,"units":[],"skills":[]},"guildId":0,"guildName":"",)"
                                 R"("guildmarkIcon":0,"guildmarkBackground":0}})";
        return R"({"id":)" + std::to_string(id) + R"(,"winType":1,"point":20,"updateTime":"2026-01-01T00:00:00","players":[)" +
               side + "," + side + "]}";
    };
    auto page = [](int n, const std::string& rows) {
        return R"({"res":0,"data":{"page":)" + std::to_string(n) + R"(,"records":[)" + rows + "]}}";
    };
    // A first page without records shows the empty text and still builds the list.
    w->OnClick_TabRecord();
    manager->Deliver(Reply("mayhemArena:battleRecord", page(1, "")));
    // The list must exist even when it is empty, since that is how a loaded page without records
    // differs from one that has not arrived.
    ASSERT_TRUE(w->_recordDatas);
    EXPECT_TRUE(w->_recordDatas->empty());
    EXPECT_TRUE(w->obj_NoList->activeSelf());
    EXPECT_FALSE(w->IsAddRecordItem);
    manager->savedEmits.clear();
    // This page is delivered without having been requested. It is added all the same, and because
    // it brought records it turns the paging on again after the empty first page had stopped it.
    manager->Deliver(Reply("mayhemArena:battleRecord", page(2, record(1) + "," + record(2))));
    ASSERT_EQ(w->_recordDatas->size(), 2u);
    EXPECT_FALSE(w->obj_NoList->activeSelf());
    EXPECT_EQ(w->list_Record->totalSize, 2);
    // The last row (filled by the list, then again) asks for the next page once; that page adds
    // nothing, and paging stops.
    FillLast(w, false, 1);
    FillLast(w, false, 1);
    const auto sent = Emits();
    // The count is exactly one across every fill since the clear, so filling the last row again
    // while the answer is still pending must not send the same request twice.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::string& s) { return s.rfind("mayhemArena:battleRecord {\"page\":3}", 0) == 0; }),
              1);
    manager->Deliver(Reply("mayhemArena:battleRecord", page(3, "")));
    // Drops the request for page 3 from the log, so that the last check sees only what the fill
    // after the empty page causes.
    manager->savedEmits.clear();
    FillLast(w, false, 1);
    EXPECT_FALSE(Asked("mayhemArena:battleRecord")) << "a page that added no records ends the paging";
}

// Each side of a record shows its own deck as unit icons, placed units by position and the
// unplaced last; a recycled row shows the next record's decks only.
TEST_F(MayhemArenaTest, ARecordsSidesShowTheirDecksAsUnitIconsInPositionOrder) {
    Tables(1);
    auto side = [](const char* name, const std::string& units) {
        return R"({"user":{"userId":5,"name":")" + std::string(name) + R"(","pvpPoint":1000,)"
               R"("deck":{"skillSymbolId":0,"units":[)" + units + R"(],"skills":[]},"guildId":0,"guildName":"",)"
               R"("guildmarkIcon":0,"guildmarkBackground":0}})";
    };
    auto unit = [](int id, int pos) {
        return R"({"unit":)" + std::to_string(id) + R"(,"level":1,"grade":1,"equip":[],"pos":)" + std::to_string(pos) + "}";
    };
    auto record = [&](const std::string& left, const std::string& right) {
        return qoDB::MayhemRecordData(*SocketJSONObject::Create(
            R"({"id":1,"winType":1,"point":20,"updateTime":"2026-01-01T00:00:00","players":[)" + left + "," + right + "]}"));
    };
    // The row comes from its template because the two sides and their grids are wired up there; a
    // bare component would have neither. No screen is needed, as Initialize takes the whole
    // record.
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_Mayhem_Record");
    ASSERT_TRUE(go);
    auto* row = go->GetComponent<UIListItem_Mayhem_Record>();
    ASSERT_TRUE(row && row->left && row->right);
    row->Initialize(record(side("L", unit(1003, 0) + "," + unit(1002, 2) + "," + unit(1001, 1)), side("R", unit(2001, 1))));
    // Collects the unit ids in child order. A card without unit data counts as 0 instead of being
    // skipped, so a blank card left in the grid makes the comparison fail.
    auto ids = [](MayhemRecordUserInfoComponent* s) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < s->grid_Chs->transform()->childCount(); ++i)
            if (auto* card = s->grid_Chs->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_Ch_S_Simple>())
                out.push_back(card->ChInfo() ? card->ChInfo()->UnitID : 0);
        return out;
    };
    // Given as 1003 at 0, 1002 at 2 and 1001 at 1, the left side comes out as 1001, 1002, 1003:
    // position 0 is unplaced and goes last.
    EXPECT_EQ(ids(row->left.get()), (std::vector<int32_t>{1001, 1002, 1003}));
    EXPECT_EQ(ids(row->right.get()), (std::vector<int32_t>{2001}));
    // The same row is filled again with no frame in between, so the three old cards on the left
    // must be out of the grid by the time Initialize returns. Cards that merely wait to be
    // destroyed would still be counted.
    row->Initialize(record(side("L2", ""), side("R2", unit(2002, 1) + "," + unit(2003, 2))));
    EXPECT_TRUE(ids(row->left.get()).empty());
    EXPECT_EQ(ids(row->right.get()), (std::vector<int32_t>{2002, 2003}));
    engine::Object::DestroyImmediate(go);
}

// A ranking row shows the deck's units as cards in position order, one a slot, the rest of the
// slots hidden; both rows and the record's sides count the deck by the real-time rule.
TEST_F(MayhemArenaTest, RowsShowTheDeckInSlotsAndCountItsPowerByTheRealTimeRule) {
    Tables(1);
    // The hook is reached by reference and shared by the whole program, so the former function is
    // kept here and put back at the end.
    const auto saved = qoDB::ArenaDeckPower::hook();
    // The result depends on the flag alone: 7000 for the real-time rule and 3 for the other. A
    // label that reads 7,000 therefore proves which rule the row asked for, whatever the deck
    // holds.
    qoDB::ArenaDeckPower::hook() = [](const qoDB::BattleUnitList&, const qoDB::BattleSkillList&, bool realTime) {
        return realTime ? 7000 : 3;
    };
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_Mayhem_Ranking");
    ASSERT_TRUE(go);
    auto* row = go->GetComponent<UIListItem_Mayhem_Ranking>();
    ASSERT_TRUE(row);
    ASSERT_EQ(row->units.size(), static_cast<size_t>(UIListItem_Mayhem_Ranking::kUnitSlots));
    auto entry = qoDB::FairArenaUserChacheData::GetFairArenaUserChacheData(SocketJSONObject::Create(
        R"({"userId":9,"portrait":1001,"point":900,"rank":2,"tier":1,"name":"P","exp":0,"guildId":0,"guildName":"",)"
        R"("guildmarkIcon":0,"guildmarkBackground":0,"userDeck":{"skillSymbolId":0,"units":[)"
        R"({"pos":3,"unit":1003,"grade":2,"level":30,"costume":0,"equip":[]},)"
        R"({"pos":1,"unit":1001,"grade":1,"level":10,"equip":[]},)"
        R"({"pos":2,"unit":1002,"grade":1,"level":20,"equip":[]}],"skills":[]}})"));
    ASSERT_TRUE(entry);
    row->Initialize(*entry, true);
    std::vector<int32_t> shown;
    // The slots are fixed objects that are switched on and off, not created per unit, so the
    // hidden ones are skipped. The deck lists positions 3, 1, 2, and the visible slots must give
    // 1001, 1002, 1003.
    for (const ArenaGo& slot : row->units) {
        if (!slot->activeSelf()) continue;
        auto* card = slot->GetComponentInChildren<UIListItem_Ch_S_Simple>(true);
        ASSERT_TRUE(card && card->ChInfo());
        shown.push_back(card->ChInfo()->UnitID);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{1001, 1002, 1003}));
    // Level 10 belongs to 1001, which the deck lists second. The whole unit has to move with its
    // position, not just its id.
    EXPECT_TRUE(row->units[0]->GetComponentInChildren<UIListItem_Ch_S_Simple>(true)->ChInfo()->Level == 10);
    EXPECT_EQ(row->label_BattlePower->text(), "7,000");
    // The entry has rank 2, which takes the silver badge.
    EXPECT_EQ(row->spr_RankBadge->spriteName(), "Icon_SilverRank");
    EXPECT_TRUE(row->obj_My->activeSelf());
    // The next entry, with fewer units, hides the slots it no longer fills.
    auto small = qoDB::FairArenaUserChacheData::GetFairArenaUserChacheData(SocketJSONObject::Create(
        R"({"userId":8,"portrait":1001,"point":900,"rank":5,"tier":1,"name":"Q","exp":0,"guildId":0,"guildName":"",)"
        R"("guildmarkIcon":0,"guildmarkBackground":0,"userDeck":{"skillSymbolId":0,"units":[)"
        R"({"pos":1,"unit":1001,"grade":1,"level":10,"equip":[]}],"skills":[]}})"));
    ASSERT_TRUE(small);
    row->Initialize(*small, false);
    // Initialize has to hide slots as well as show them. The row showed three units a moment ago,
    // and now a single one may remain; the own-row mark has to go off in the same way.
    EXPECT_EQ(std::count_if(row->units.begin(), row->units.end(), [](const ArenaGo& s) { return s->activeSelf(); }), 1);
    EXPECT_FALSE(row->obj_My->activeSelf());
    engine::Object::DestroyImmediate(go);

    engine::GameObject* rec = engine::Templates::Instantiate("listitem/ListItem_Mayhem_Record");
    ASSERT_TRUE(rec);
    auto* record = rec->GetComponent<UIListItem_Mayhem_Record>();
    ASSERT_TRUE(record && record->left);
    // The pvpPoint of 12345 is there to differ from the hook's 7000, so the power label cannot be
    // showing the points by mistake.
    const std::string side = R"({"user":{"userId":5,"name":"R","pvpPoint":12345,)"
                             R"("deck":{"skillSymbolId":0,"units":[],"skills":[]},"guildId":0,"guildName":"",)"
                             R"("guildmarkIcon":0,"guildmarkBackground":0}})";
    record->Initialize(qoDB::MayhemRecordData(*SocketJSONObject::Create(
        R"({"id":1,"winType":0,"point":1500,"updateTime":"2026-01-01T00:00:00","players":[)" + side + "," + side + "]}")));
    EXPECT_EQ(record->left->label_BattlePower->text(), "7,000");
    EXPECT_EQ(record->label_Point->text(), "1,500");
    EXPECT_TRUE(record->obj_Lose->activeSelf());
    EXPECT_FALSE(record->obj_Win->activeSelf());
    engine::Object::DestroyImmediate(rec);
    qoDB::ArenaDeckPower::hook() = saved;
}

// Buffs are compared by their group id, not by identity or name: a and b share group 7 and c is in
// group 8. Pressing a buff of the shown group hides the description, and pressing one of another
// group replaces it.
TEST_F(MayhemArenaTest, ABuffsDescriptionTogglesAndAnotherBuffOfTheSameGroupHidesIt) {
    Tables(1);
    UIArena_Mayhem* w = Open();
    ASSERT_TRUE(w);
    SkillBuffData a, b, c;
    a.buffSkillAbStateGroupId = 7;
    a.buffNameId = "Buff_A";
    b.buffSkillAbStateGroupId = 7;
    c.buffSkillAbStateGroupId = 8;
    w->OnClick_BuffInfo(a);
    EXPECT_TRUE(w->obj_BuffInfo->activeSelf());
    w->OnClick_BuffInfo(a);
    EXPECT_FALSE(w->obj_BuffInfo->activeSelf());
    w->OnClick_BuffInfo(c);
    w->OnClick_BuffInfo(b);
    EXPECT_TRUE(w->obj_BuffInfo->activeSelf()) << "another group replaces the description";
    w->OnClick_BuffInfo(a);
    EXPECT_FALSE(w->obj_BuffInfo->activeSelf()) << "the same group hides it";
    // A week button clears the shown description.
    w->OnClick_BuffInfo(c);
    // The description belongs to a buff of the week on show, so it must not stay open when another
    // week is chosen.
    w->OnClick_WeekToggle(2);
    EXPECT_FALSE(w->obj_BuffInfo->activeSelf());
    EXPECT_EQ(w->shownWeek, 2);
}

TEST_F(MayhemArenaTest, TheTierTableListsTheTopTierFirstAndHidesTheRewardsOfATierWithoutSeasonReward) {
    Tables(5);
    // Of the last two numbers, 4 is the best tier reached and 2 the current one, as the marks
    // checked below show.
    UIArenaMayhemRewardPopup::InitUI(EUtil::GameModeRewardType::MayhemArena, 0, 4, 2);
    Frame();
    UIArenaMayhemRewardPopup* p = UIArenaMayhemRewardPopup::GetInst();
    ASSERT_TRUE(p && UIArenaMayhemRewardPopup::GetActive());
    ASSERT_EQ(p->tiers.size(), 5u);
    EXPECT_EQ(p->sv_TierReward->totalSize, 5);
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_ArenaMayhemReward");
    ASSERT_TRUE(go);
    auto* row = go->GetComponent<UIListItem_ArenaMayhemReward>();
    auto* item = go->GetComponent<UIScrollView3Item>();
    ASSERT_TRUE(row && item);
    // The list runs from the top tier down, so index i shows tier 5 - i: index 0 is tier 5, index
    // 1 is tier 4 and index 4 is tier 1. Only index 1 carries the best-tier mark. One row object
    // is used for all three, so the mark must also be switched off again.
    for (int i : {0, 1, 4}) {
        item->Index = i;
        p->OnItemUpdate(item);
        EXPECT_EQ(row->label_GradeName->text(), qoLocalization::Get("M" + std::to_string(5 - i))) << i;
        EXPECT_EQ(row->obj_BestTier->activeSelf(), 5 - i == 4) << i;
        // No season reward group: no time reward either, though the tier's time reward row exists.
        EXPECT_FALSE(row->spr_TimeReward->gameObject()->activeSelf()) << i;
        EXPECT_FALSE(row->spr_SeasonReward->gameObject()->activeSelf()) << i;
    }
    engine::Object::DestroyImmediate(go);
    // The current tier has a grid of its own with a single row, separate from the scrolling table.
    ASSERT_EQ(p->grid_MyTier->transform()->childCount(), 1);
    auto* mine = p->grid_MyTier->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_ArenaMayhemReward>();
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->obj_My->activeSelf());
    EXPECT_EQ(mine->label_GradeName->text(), qoLocalization::Get("M2"));
    // Another reward type opens it empty.
    UIArenaMayhemRewardPopup::InitUI(EUtil::GameModeRewardType::AdvanceArena, 0, 4, 2);
    // The popup was still open and is filled a second time, so the rows and tiers of the first
    // call must be cleared at once, without waiting for a frame.
    EXPECT_EQ(p->grid_MyTier->transform()->childCount(), 0);
    EXPECT_TRUE(p->tiers.empty());
}

// A tutorial's targets on the open screen: the deck, the season buffs, the time reward's box and
// the battle start, whose press opens the mayhem formation and its board target.
TEST_F(MayhemArenaTest, TheTutorialTargetsResolveOnTheOpenScreenAndTheBattleStartOpensTheFormation) {
    using P = Tutorial::AlarmPosition;
    Tables(2);
    UIOutDoor_PVP::SetActive(true);
    Frame();
    CacheDeck(EUtil::BattleSlotMode::MayhemArena, 0, {{1, 1001}});
    // An accrued amount above zero is needed: with 0 the box is hidden and its disabled form is
    // shown, and the time reward target could not be found as a visible object.
    UIArena_Mayhem* w = Open(500, 5);
    ASSERT_TRUE(w);
    // A null control means that the target only has to be shown, without pinning which object it
    // is.
    const std::pair<P, engine::GameObject*> targets[] = {
        {P::UIMayhem_Deck, w->grid_Units.get()},
        {P::UIMayhem_Buff, w->grid_SeasonBuff.get()},
        {P::UIMayhem_TimeReward, w->obj_Box.get()},
        {P::UIMayhem_BattleReady, nullptr},
    };
    for (const auto& [pos, control] : targets) {
        engine::GameObject* go = ExpectShownTarget(pos);
        if (control) {
            EXPECT_EQ(go, control) << static_cast<int32_t>(pos);
        }
    }
    EXPECT_EQ(Tutorial::TutorialFunc::GetAlarmTransform(P::UIMayhem_Formation, 0), nullptr) << "no formation yet";
    // Goes through the tutorial's own click and not the screen's handler, so this also proves that
    // the target is the control that starts the battle.
    Tutorial::TutorialFunc::AlarmClickNext(P::UIMayhem_BattleReady, 0);
    Frame();
    ASSERT_TRUE(UIFormationMayhem::GetActive());
    EXPECT_EQ(ExpectShownTarget(P::UIMayhem_Formation), UIFormationMayhem::GetInst()->board.get());
    // A target on a closed screen resolves to null, just as the formation's did before it was
    // opened.
    EXPECT_EQ(Tutorial::TutorialFunc::GetAlarmTransform(P::UIMayhem_Deck, 0), nullptr) << "the arena closed behind it";
}

}  // namespace mayhem_arena_test
