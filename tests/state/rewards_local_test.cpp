// Local reward application: where each kind of reward lands, the presentation it queues, the
// ticket alarm, spending and absolute counts, and the mends (stacks per kind and id, spending by
// item id, unknown kinds skipped, nothing applied twice).
#include <functional>

#include "RewardsTestSupport.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"

namespace rewards_local_test {

namespace {

using IT = EUtil::ItemType;
using Scene = CustomEventActiveSceneType;
using qoDB::ItemInfo;
// This start type does not by itself keep a step out of the queue: LocalGetRewards still adds to
// one when given it. The entry point LocalGetRewardsNone is what leaves the queue alone.
constexpr auto kNoStart = EUtil::UIRewardStartType::None;

// The tests apply rewards through LT() and then look at what the base fixture exposes: the player
// tables, the event queue through events and ResourceEvents(), the recorded alarms and the log.
class LocalRewardsTest : public RewardsTest {
protected:
    qoTables::Ptr<ItemInfo> Stack(IT type, int32_t id) const {
        const auto& items = *RPro::LT()->ItemInfos;
        for (const auto& i : items)
            if (i->ItemType == type && i->ItemID == id) return i;
        return nullptr;
    }
};

// Every known kind lands where its treatment says; the four stackable kinds that are new items
// light the stack badge, the others do not.
TEST_F(LocalRewardsTest, EachKindOfRewardLandsByTheKindTable) {
    // Loaded once for all cases. The loop below resets the player's data and the badges, not these
    // tables.
    LoadRewardTables();
    // The reward is a function rather than a finished item, so it is built inside the loop and
    // each case applies an object that no call has seen before.
    struct Case {
        const char* name;
        std::function<qoTables::Ptr<ItemInfo>()> reward;
        bool badge;
        std::function<void(qoTables&)> expect;
    };
    // Item takes the kind, the item id, two amounts that add up, and last the entry's own id. The
    // currency case therefore expects 100 + 5 = 105 gold, and the costume case expects own id 12.
    const std::vector<Case> cases = {
        {"currency", [] { return Item(IT::Currency, 1, 100, 5); }, false,
         [](qoTables& lt) { EXPECT_EQ(lt.Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 105); }},
        {"unit piece", [] { return Item(IT::UnitPiece, 1001, 7); }, false,
         [](qoTables& lt) {
             // A failed ASSERT leaves just this lambda, which is enough to keep the lines after it
             // from using a null unit.
             ASSERT_TRUE(lt.GetUnit(1001));
             EXPECT_EQ(lt.GetUnit(1001)->Piece(), 7);
             // Pieces of a unit the player lacks create a record to hold them. Level 0 and IsHave
             // false keep that record from passing as an owned unit.
             EXPECT_EQ(lt.GetUnit(1001)->Level, 0);
             EXPECT_FALSE(lt.GetUnit(1001)->IsHave);
             // The owner is copied from Userinfo->ObjectID, which the loop sets to 777 before the
             // reward is applied.
             EXPECT_EQ(lt.GetUnit(1001)->OwnerID, 777);
         }},
        {"skill piece", [] { return Item(IT::SkillPiece, 301, 7); }, false,
         [](qoTables& lt) {
             ASSERT_TRUE(lt.GetMySkill(301));
             EXPECT_EQ(lt.GetMySkill(301)->Piece, 7);
             EXPECT_EQ(lt.GetMySkill(301)->UserID, 777);
         }},
        {"box", [] { return Item(IT::Box, 900, 7); }, true,
         [](qoTables& lt) { EXPECT_EQ(lt.GetItemCount(IT::Box, 900), 7); }},
        {"upgrade item", [] { return Item(IT::UpgradeItem, 910, 7); }, true,
         [](qoTables& lt) { EXPECT_EQ(lt.GetItemCount(IT::UpgradeItem, 910), 7); }},
        {"equipment",
         [] {
             auto r = Item(IT::EquipItem, 7001, 1, 0, 55);
             // The inventory receives the attached EquipmentItem, so an equipment reward needs
             // one. Both objects carry unique id 55 here, and the lookup afterwards goes by that
             // id.
             r->EquipmentItem = Equipment(55, 7001);
             return r;
         },
         true, [](qoTables& lt) { EXPECT_TRUE(lt.GetEquipmentItemFromUniqId(55)); }},
        {"costume", [] { return Item(IT::CostumeItem, 5001, 1, 0, 12); }, false,
         [](qoTables& lt) {
             ASSERT_TRUE(lt.GetCostume(5001));
             // The costume record takes its Id from the reward's own id, not from the costume id
             // 5001.
             EXPECT_EQ(lt.GetCostume(5001)->Id, 12);
             EXPECT_EQ(lt.GetItemCount(IT::CostumeItem, 5001), 1);
         }},
        {"charge ticket", [] { return Item(IT::ChargeTicket, 8000102, 7); }, true,
         [](qoTables& lt) { EXPECT_EQ(lt.GetUserTicketAmount(8000102), 7); }},
        {"ticket", [] { return Item(IT::Ticket, 8000105, 4, 3); }, false,
         [](qoTables& lt) { EXPECT_EQ(lt.GetUserTicketAmount(8000105), 7); }},
        {"experience item", [] { return Item(IT::Exp, 1, 7); }, false,
         [](qoTables& lt) {
             // The item is kept as a stack of 7 that can be counted like other stacks.
             EXPECT_EQ(lt.GetItemCount(IT::Exp, 1), 7);
             EXPECT_EQ(lt.Userinfo->Exp(), 0);  // account experience grows only through addExp
         }},
        {"summon ticket", [] { return Item(IT::SummonTicket, 30, 7); }, false,
         [](qoTables& lt) { EXPECT_EQ(lt.GetItemCount(IT::SummonTicket, 30), 7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new player and new badges: the exact count below would be wrong if the
        // box case's badge were still counted in the upgrade item case.
        qoDB::mgr::ins().InitMyData();
        NotifyManager::InitailizeNotify();
        qoTables& lt = LT();
        lt.Userinfo->ObjectID = 777;
        lt.LocalGetRewardsNone(0, 0, {c.reward()}, kNoStart);
        c.expect(lt);
        // Compares the number of raises and not just whether the badge is lit, so a second raise
        // within one call would show.
        EXPECT_EQ(NotifyManager::Current().RaisedCount(Notify::NotiShowCondition::GetNew_ItemStack),
                  c.badge ? 1 : 0);
    }
}

TEST_F(LocalRewardsTest, AnUnknownKindIsLoggedAndSkippedAndTheRestApplied) {
    qoTables& lt = LT();
    // The unknown kind stands between two known ones, so the box is applied only if the loop goes
    // on past it instead of stopping.
    lt.LocalGetRewardsNone(
        0, 0, {Item(IT::Currency, 1, 10), Item(static_cast<IT>(77), 5, 9), Item(IT::Box, 900, 3)}, kNoStart);
    EXPECT_EQ(lt.Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 10);
    EXPECT_EQ(lt.GetItemCount(IT::Box, 900), 3);
    // Asked by id alone, across kinds: the skipped entry must not have left a stack of 9 behind.
    EXPECT_EQ(lt.GetItemCount(5), 0);
    EXPECT_TRUE(LogContains("unknown reward kind, skipped : type 77, item 5"));
}

TEST_F(LocalRewardsTest, OneCallQueuesOneAddResourceStepThatSumsItsGains) {
    qoTables& lt = LT();
    // Unique id 61 and equipment id 7002 differ on purpose, since the step lists equipment ids
    // while the inventory is searched by unique id.
    auto equip = Item(IT::EquipItem, 7002, 1, 0, 61);
    equip->EquipmentItem = Equipment(61, 7002);
    // After the scene come sort value 5, experience 30 and arena points 4. The gem entries sum to
    // 10 + (5 + 1) = 16 and the upgrade items to 2 + 3 = 5, all in one step.
    lt.LocalGetRewards(Scene::Lobby, 5, 30, 4,
                       {Item(IT::Currency, 2, 10), Item(IT::Currency, 2, 5, 1), Item(IT::UpgradeItem, 910, 2),
                        Item(IT::UpgradeItem, 911, 3), equip},
                       EUtil::UIRewardStartType::DontPlay);
    auto steps = ResourceEvents();
    ASSERT_EQ(steps.size(), 1u);
    // The steps vector stays in scope to the end of the test, which keeps this reference valid and
    // lets the later call be seen in the same object.
    const AddResourceEvent& step = *steps[0];
    EXPECT_EQ(step.GetSortValue(), 5);
    EXPECT_EQ(step.ActiveSceneType, Scene::Lobby);
    EXPECT_EQ(step.CurrencyCount(EUtil::CurrencyType::Gem), 16);
    EXPECT_EQ(step.UpItemID, 911);  // the last upgrade item, with the summed count
    EXPECT_EQ(step.AddItemCount, 5);
    EXPECT_EQ(step.AddEquipList, std::vector<int32_t>{7002});
    EXPECT_EQ(step.AddExp, 30);
    EXPECT_EQ(step.AddArena, 4);
    EXPECT_EQ(step.RewardStartType, EUtil::UIRewardStartType::DontPlay);
    // The step is for display; experience and arena points must also have reached the player's own
    // record in the same call.
    EXPECT_EQ(lt.Userinfo->Exp(), 30);
    EXPECT_EQ(lt.Userinfo->ArenaPoint, 4);

    // A later call of the same group and sort value adds to the same step; None queues nothing.
    lt.LocalGetRewards(Scene::Lobby, 5, 0, 0, {Item(IT::Currency, 2, 4)}, kNoStart);
    lt.LocalGetRewardsNone(0, 0, {Item(IT::Currency, 2, 100)}, kNoStart);
    ASSERT_EQ(ResourceEvents().size(), 1u);
    // The step shows 16 + 4 = 20 while the player holds 16 + 4 + 100 = 120. The 100 came through
    // LocalGetRewardsNone and therefore appear in the holding but not in the presentation.
    EXPECT_EQ(steps[0]->CurrencyCount(EUtil::CurrencyType::Gem), 20);
    EXPECT_EQ(lt.Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem), 120);
}

// The sort value of each entry point, which puts the fly-in just after or before another step.
TEST_F(LocalRewardsTest, EntryPointsGiveTheirSortValues) {
    qoTables& lt = LT();
    lt.LocalGetRewardsAddLobbyEvent(CustomEventType::GetSkill, 0, 0, {Item(IT::Currency, 1, 1)}, kNoStart);
    ASSERT_EQ(ResourceEvents().size(), 1u);
    EXPECT_EQ(ResourceEvents()[0]->GetSortValue(), 31);  // no GetSkill step queued: 30 + 1

    auto skillStep = std::make_shared<CustomEvent>();
    skillStep->Type = CustomEventType::GetSkill;
    // With a GetSkill step waiting at 200, the fly-in must go to 201, directly behind it, and not
    // to the default of 31.
    skillStep->SetSortValue(200);
    events->AddEvent(skillStep);
    lt.LocalGetRewardsAddLobbyEvent(Scene::EndBattle, CustomEventType::GetSkill, 0, 0,
                                    {Item(IT::Currency, 1, 1)}, kNoStart);
    // Steps are found by scene group and sort value together, so a hit proves both at once.
    auto after = events->GetAddResourceEvent(Scene::EndBattle, 201);
    ASSERT_TRUE(after);

    lt.LocalGetRewardsInsertCurrentLobbyEvent(0, 0, {Item(IT::Currency, 1, 1)}, kNoStart);
    EXPECT_TRUE(events->GetAddResourceEvent(Scene::Lobby, 0));  // nothing playing: 0
    // Put in place by hand to stand for a step that is playing. The inserted gain must come before
    // it: 200 - 1 = 199.
    events->currentEvent = skillStep;
    lt.LocalGetRewardsInsertCurrentLobbyEvent(0, 0, {Item(IT::Currency, 1, 1)}, kNoStart);
    EXPECT_TRUE(events->GetAddResourceEvent(Scene::Lobby, 199));
    // Cleared so that the direct call below does not find the skill step still playing.
    events->currentEvent.reset();

    lt.LocalGetRewardsDirect(0, 0, {Item(IT::Currency, 1, 1)}, kNoStart);
    // The cast gives null both when nothing plays and when another kind of step does, so the
    // ASSERT after it covers both.
    auto playing = std::dynamic_pointer_cast<AddResourceEvent>(events->CurrentEvent_());
    ASSERT_TRUE(playing);  // the custom group plays at once
    EXPECT_EQ(playing->ActiveSceneType, Scene::Custom);
    EXPECT_EQ(playing->GetSortValue(), 0);
}

TEST_F(LocalRewardsTest, TheStackBadgeIsRaisedOncePerCall) {
    // The box and the upgrade item would each light the badge and the skill piece would not. One
    // raise is still all that is expected.
    LT().LocalGetRewardsNone(
        0, 0, {Item(IT::SkillPiece, 301, 2), Item(IT::Box, 900, 1), Item(IT::UpgradeItem, 910, 1)}, kNoStart);
    EXPECT_EQ(NotifyManager::Current().RaisedCount(Notify::NotiShowCondition::GetNew_ItemStack), 1);
}

// Each call tests its own count against the first step's piece cost.
TEST_F(LocalRewardsTest, UnknownUnitPiecesMarkTheUnitCompleteOnlyWhenOneCallBringsTheStep) {
    LoadRewardTables();
    qoTables& lt = LT();
    // The 25 pieces arrive together and cover the cost of the first step, so the new record is
    // marked complete at once.
    lt.LocalGetRewardsNone(0, 0, {Item(IT::UnitPiece, 1001, 25)}, kNoStart);
    auto unit = lt.GetUnit(1001);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Piece(), 25);
    EXPECT_TRUE(unit->IsCompleteGet);

    lt.LocalGetRewardsNone(0, 0, {Item(IT::UnitPiece, 1002, 5)}, kNoStart);
    // Unit 1002 ends with 20 pieces, but neither 5 nor 15 covers the cost alone, so the mark stays
    // off. IsCompleteGet therefore cannot be worked out afterwards from Piece().
    lt.LocalGetRewardsNone(0, 0, {Item(IT::UnitPiece, 1002, 15)}, kNoStart);
    ASSERT_TRUE(lt.GetUnit(1002));
    EXPECT_EQ(lt.GetUnit(1002)->Piece(), 20);
    EXPECT_FALSE(lt.GetUnit(1002)->IsCompleteGet);
}

TEST_F(LocalRewardsTest, EquipmentRewardsIgnoreAFullInventoryButAddInventoryOverflows) {
    InstallEquipmentTable();
    qoTables& lt = LT();
    // One place, taken by the item pushed below, makes the inventory full before the reward
    // arrives.
    lt.Userinfo->InventoryCount = 1;
    lt.InventoryItems.emplace();
    lt.InventoryItems->push_back(Equipment(1, 7001));
    auto reward = Item(IT::EquipItem, 7002, 1, 0, 2);
    reward->EquipmentItem = Equipment(2, 7002);
    lt.LocalGetRewardsNone(0, 0, {reward}, kNoStart);
    // The reward goes in regardless, which leaves two items where there is room for one. Nothing
    // granted is lost or moved aside on this path.
    EXPECT_EQ(lt.InventoryItems->size(), 2u);

    // The direct path does respect the limit: with two items against one place, this one goes to
    // the overflow list.
    lt.AddInventory(Equipment(3, 7003));
    ASSERT_TRUE(lt.TempInventorytItems);
    EXPECT_EQ(lt.TempInventorytItems->size(), 1u);
    auto worn = Equipment(4, 7004);
    // An item marked as worn goes to EquipItems, so the full inventory does not matter to it.
    worn->equipUnitId = 1001;
    lt.AddInventory(worn);
    ASSERT_TRUE(lt.EquipItems);
    EXPECT_EQ(lt.EquipItems->front()->ID, 4);

    // Removal needs the unique id and the equipment id to agree, and it looks in more than one
    // list.
    lt.RemoveInventory(3, 7003);  // found in the overflow, after the inventory
    EXPECT_TRUE(lt.TempInventorytItems->empty());
    lt.RemoveInventory(2, 7001);  // the unique id with another equipment id: nothing
    EXPECT_EQ(lt.InventoryItems->size(), 2u);
}

TEST_F(LocalRewardsTest, AnOwnedCostumeChangesNothing) {
    LoadRewardTables();
    qoTables& lt = LT();
    // A new costume queues a GetCostume step of its own in the given scene, and no AddResource
    // step beside it, so the whole queue has one entry.
    lt.LocalGetRewards(Scene::Lobby, 0, 0, 0, {Item(IT::CostumeItem, 5001, 1, 0, 9)}, kNoStart);
    ASSERT_EQ(lt.Costumes.size(), 1u);
    ASSERT_EQ(events->totalEventList.size(), 1u);
    EXPECT_EQ(events->totalEventList[0]->Type, CustomEventType::GetCostume);
    EXPECT_EQ(events->totalEventList[0]->ActiveSceneType, Scene::Lobby);
    // Another own id, 10 instead of 9, does not make it a new costume. Ownership goes by the
    // costume id 5001, so neither a record nor a step is added.
    lt.LocalGetRewards(Scene::Lobby, 0, 0, 0, {Item(IT::CostumeItem, 5001, 1, 0, 10)}, kNoStart);
    EXPECT_EQ(lt.Costumes.size(), 1u);
    EXPECT_EQ(events->totalEventList.size(), 1u);
}

TEST_F(LocalRewardsTest, ARechargingTicketSchedulesItsAlarmForWhenItIsFull) {
    // Of this row the expectations below use 5 as the full amount and 3600 as the seconds one
    // recharge takes. Other tickets have no row and answer nullopt.
    qoDB::ContentTables::hooks().ticketData = [](int32_t id) -> std::optional<qoDB::TicketRow> {
        if (id == 8000102) return qoDB::TicketRow{id, 2, 5, 3600};
        return std::nullopt;
    };
    qoTables& lt = LT();
    // Two tickets, the running recharge ends in 600 s (started 3000 s ago).
    auto held = std::make_shared<qoDB::UserTicketInfo>();
    held->ticketId = 8000102;
    held->amount = 2;
    // The running recharge began 3000 s ago and takes 3600 s, so 600 s are left of it.
    held->resetTime = now.AddSeconds(-3000);
    lt.TicketInfo.emplace();
    lt.TicketInfo->Set(8000102, held);

    lt.LocalGetRewardsNone(0, 0, {Item(IT::ChargeTicket, 8000102, 1)}, kNoStart);
    EXPECT_EQ(lt.GetUserTicketAmount(8000102), 3);
    // The reward makes it 3 of 5. Two recharges are missing: the running one with 600 s left and
    // one whole one, so the alarm is due in 3600 + 600 = 4200 s. The cancel comes first, so the
    // alarm set for the old amount does not remain beside the new one.
    const std::vector<Alarm> rescheduled = {{"cancel", 0, 1002, 0},
                                            {"push", 1002, 1002, 3600 * (5 - 3 - 1) + 600}};
    EXPECT_EQ(alarms, rescheduled);

    // Emptied so that the second comparison sees only what the second call does.
    alarms.clear();
    // 3 + 2 = 5 fills the ticket, which leaves nothing to wait for and no new alarm to set.
    lt.LocalGetRewardsNone(0, 0, {Item(IT::ChargeTicket, 8000102, 2)}, kNoStart);
    const std::vector<Alarm> cancelled = {{"cancel", 0, 1002, 0}};
    EXPECT_EQ(alarms, cancelled);  // full: only cancelled
}

TEST_F(LocalRewardsTest, UsingAnItemTakesTheFreePartFirstAndDropsEmptyEntries) {
    qoTables& lt = LT();
    lt.ItemInfos.emplace();
    // No call below names this entry. It still has to be gone at the end, since spending also
    // clears out entries that hold nothing.
    lt.ItemInfos->push_back(Item(IT::UpgradeItem, 1, 0));  // already empty
    lt.ItemInfos->push_back(Item(IT::UpgradeItem, 2, 5, 4));
    lt.ItemInfos->push_back(Item(IT::UpgradeItem, 3, 5, 1));
    // Entry 2 holds 5 + 4 = 9. Taking 7 uses up the free part and some of the paid part, which
    // leaves 2 paid.
    lt.LocalUseItem(2, 7);
    // Entry 3 holds 5 + 1 = 6, less than the 7 asked for. It is emptied and dropped, not left at
    // -1. This overload names the kind as well as the id.
    lt.LocalUseItem(IT::UpgradeItem, 3, 7);
    ASSERT_EQ(lt.ItemInfos->size(), 1u);
    EXPECT_EQ(lt.ItemInfos->front()->ItemID, 2);
    EXPECT_EQ(lt.ItemInfos->front()->FreeAmount, 0);
    EXPECT_EQ(lt.ItemInfos->front()->PaidAmount, 2);
}

// Mends: a stack is one kind and id; spending a reward entry goes by its item id.
TEST_F(LocalRewardsTest, StacksAreKeptPerKindAndIdAndSpentByItemId) {
    qoTables& lt = LT();
    // Both kinds use id 900 on purpose: a stack looked up by id alone would merge them into 7.
    lt.LocalGetRewardsNone(0, 0, {Item(IT::Box, 900, 2), Item(IT::UpgradeItem, 900, 5)}, kNoStart);
    EXPECT_EQ(lt.ItemInfos->size(), 2u);
    EXPECT_EQ(lt.GetItemCount(IT::Box, 900), 2);
    EXPECT_EQ(lt.GetItemCount(IT::UpgradeItem, 900), 5);

    // A material entry whose own id is not its item id still spends the right stack.
    lt.LocalRemoveRewards({Item(IT::Box, 900, 2, 0, 12345), Item(IT::UpgradeItem, 900, 1)});
    // The box entry goes from 2 to 0 and is removed, while the upgrade items drop from 5 to 4. The
    // odd own id 12345 had no influence on which stack was found.
    EXPECT_EQ(lt.GetItemCount(IT::Box, 900), 0);
    EXPECT_EQ(lt.GetItemCount(IT::UpgradeItem, 900), 4);
    EXPECT_EQ(lt.ItemInfos->size(), 1u);

    // Sets the count instead of adding to it. The box stack was removed above, so this call also
    // has to create it again.
    lt.LocalUpdateItemCount(0, 900, IT::Box, 3, 0);  // overwriting one kind leaves the other
    EXPECT_EQ(lt.GetItemCount(IT::Box, 900), 3);
    EXPECT_EQ(lt.GetItemCount(IT::UpgradeItem, 900), 4);
}

TEST_F(LocalRewardsTest, SpendingPiecesAndCurrencyStopsAtZero) {
    LoadRewardTables();
    qoTables& lt = LT();
    lt.LocalGetRewardsNone(
        0, 0, {Item(IT::UnitPiece, 1001, 5), Item(IT::SkillPiece, 301, 5), Item(IT::Currency, 1, 5)},
        kNoStart);
    // 9 are spent where 5 are held. Each kind keeps its count somewhere else, in the unit, the
    // skill or the user record, so the stop at zero is checked for all three.
    lt.LocalRemoveRewards(
        {Item(IT::UnitPiece, 1001, 9), Item(IT::SkillPiece, 301, 9), Item(IT::Currency, 1, 9)});
    EXPECT_EQ(lt.GetUnit(1001)->Piece(), 0);
    EXPECT_EQ(lt.GetMySkill(301)->Piece, 0);
    EXPECT_EQ(lt.Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 0);
}

// The same reward list handled twice (a reply processed again) changes the state once.
TEST_F(LocalRewardsTest, AListAppliedAgainChangesNothing) {
    LoadRewardTables();
    qoTables& lt = LT();
    // The list has a name because the second call must receive the very same item objects. Newly
    // made items with equal values are new gains, as the two ticket calls in the alarm test show.
    const qoTables::List<ItemInfo> rewards = {Item(IT::Currency, 1, 50), Item(IT::UnitPiece, 1001, 3),
                                              Item(IT::Box, 900, 1)};
    lt.LocalGetRewardsNone(40, 2, rewards, kNoStart);
    lt.LocalGetRewardsNone(40, 2, rewards, kNoStart);
    EXPECT_EQ(lt.Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 50);
    EXPECT_EQ(lt.GetUnit(1001)->Piece(), 3);
    EXPECT_EQ(lt.GetItemCount(IT::Box, 900), 1);
    // Experience and arena points are plain arguments and not part of the list, yet they too must
    // count once: 40 and 2, not 80 and 4.
    EXPECT_EQ(lt.Userinfo->Exp(), 40);
    EXPECT_EQ(lt.Userinfo->ArenaPoint, 2);

    const qoTables::List<ItemInfo> spent = {Item(IT::Currency, 1, 20)};
    // Spending follows the same rule: 50 - 20 = 30, and the repeated list does not bring it down
    // to 10.
    lt.LocalRemoveRewards(spent);
    lt.LocalRemoveRewards(spent);
    EXPECT_EQ(lt.Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 30);
}

TEST_F(LocalRewardsTest, AbsoluteCountsOverwriteByKind) {
    LoadRewardTables();
    qoTables& lt = LT();
    lt.InventoryItems.emplace();
    lt.InventoryItems->push_back(Equipment(31, 7001));
    // A count of 3 neither adds copies nor changes the item held.
    lt.LocalSetItemCount(31, 7001, IT::EquipItem, 3, 0);  // equipment is never a count
    EXPECT_EQ(lt.InventoryItems->size(), 1u);
    // Zero is the one count with a meaning for equipment: the item with this unique id and
    // equipment id is removed.
    lt.LocalSetItemCount(31, 7001, IT::EquipItem, 0, 0);
    EXPECT_TRUE(lt.InventoryItems->empty());

    lt.LocalUpdateItemCount(8, 4242, IT::Box, 0, 0);  // an unknown id appends even an empty entry
    ASSERT_EQ(lt.ItemInfos->size(), 1u);
    EXPECT_EQ(lt.ItemInfos->front()->ID, 8);
    // The entry is found by kind and item id, so passing own id 0 still reaches the one stored
    // with own id 8. The count becomes 2 + 1 = 3.
    lt.LocalSetItemCount(0, 4242, IT::Box, 2, 1);
    EXPECT_EQ(lt.GetItemCount(IT::Box, 4242), 3);
    lt.LocalSetItemCount(0, 4242, IT::Box, 0, 0);  // emptied: removed
    EXPECT_TRUE(lt.ItemInfos->empty());

    // Currency is overwritten with the sum of both amounts, 70 + 30 = 100.
    lt.LocalSetItemCount(0, 2, IT::Currency, 70, 30);
    EXPECT_EQ(lt.Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem), 100);
    // Starts at -1 so that a hook that is never called can be told from one called with 0. The
    // hook holds a reference to this local and may run only while this test does.
    int64_t donation = -1;
    qoDB::StateLinks::hooks().setGuildDonation = [&](int64_t total) {
        donation = total;
        return true;
    };
    lt.LocalSetItemCount(0, 14, IT::Currency, 40, 2);  // the guild's donation amount, not a currency
    // The hook receives one total, 40 + 2 = 42, and the player's own currency of that name stays
    // untouched.
    EXPECT_EQ(donation, 42);
    EXPECT_EQ(lt.Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::GuildDonationCoin), 0);

    lt.LocalGetRewardsNone(0, 0, {Item(IT::UnitPiece, 1001, 5)}, kNoStart);
    // A negative count is raised to zero, so the unit that held 5 pieces ends with none.
    lt.LocalSetItemCount(0, 1001, IT::UnitPiece, -3, 0);
    EXPECT_EQ(lt.GetUnit(1001)->Piece(), 0);
}

}  // namespace

}  // namespace rewards_local_test
