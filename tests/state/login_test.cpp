// The player state's owner and the login reply that fills it.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "core/CFunc.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "state/EventManager.h"
#include "state/BattleBeginInfo.h"
#include "state/EquipmentItem.h"
#include "state/LoginSnapshot.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/UserDeckSlot.h"

namespace login_test {

using namespace qoDB;
using Mode = EUtil::BattleSlotMode;

namespace {

// This is 2^53 + 1, the smallest positive integer a double cannot hold. An id that passed through
// floating point on its way would come out as 9007199254740992 and fail the equality checks.
constexpr int64_t kUserId = 9007199254740993LL;

class LoginTest : public StateTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so the tables, hooks and event manager below are laid over
        // it.
        StateTest::SetUp();
        LoadUnitAndSkillTables();
        InstallEquipmentTable();
        auto& h = StateServices::hooks();
        // These two ids reach the player's completed list through this hook and not through the
        // reply, which is why the expected lists end in 900, 901.
        h.gameStartTutorials = [] { return std::vector<int32_t>{900, 901}; };
        events_ = engine::GameObject::Create("Managers")->AddComponent<EventManager>();
        StateLinks::hooks().eventManager = [this] { return events_; };
    }
    void TearDown() override {
        StateTest::TearDown();
    }

    // The lobby queue as the tutorial controller leaves it: two tutorial steps among others.
    void QueueLobbySteps() {
        // Clearing first lets a test call this again: the checks compare the whole queue, so steps
        // left from an earlier case would break them.
        events_->GoTitleRemoveEventAll();
        // One LobbyTutorial stands on each side of the Notice, so removing only the first match
        // would show, and LobbyTutorial_First shows that the type is matched exactly.
        for (CustomEventType type : {CustomEventType::LobbyTutorial, CustomEventType::Notice,
                                     CustomEventType::LobbyTutorial, CustomEventType::LobbyTutorial_First}) {
            auto step = std::make_shared<CustomEvent>();
            step->Type = type;
            events_->AddEvent(step);
        }
    }
    // Types are collected in queue order, so comparing the result checks the order of the steps as
    // well as which ones remain.
    std::vector<CustomEventType> QueuedSteps() const {
        std::vector<CustomEventType> types;
        for (const auto& ev : events_->totalEventList) types.push_back(ev->Type);
        return types;
    }
    const std::vector<CustomEventType> kWithoutTutorial = {CustomEventType::Notice,
                                                           CustomEventType::LobbyTutorial_First};
    // This must repeat the list in QueueLobbySteps entry for entry; change both together.
    const std::vector<CustomEventType> kAll = {CustomEventType::LobbyTutorial, CustomEventType::Notice,
                                               CustomEventType::LobbyTutorial,
                                               CustomEventType::LobbyTutorial_First};

    // As the reply handler does it: the table deltas first, then the snapshot.
    bool Login(const SocketJSONObject::Ptr& data, bool relogin = false, std::string* error = nullptr) {
        // No targets means no deltas, but the snapshot call below still runs, so an unreadable
        // reply reaches ApplyLoginReply and gets its error reported there.
        if (auto targets = LoginSnapshot::ReadActiveTargets(data)) {
            UnitDataBase::I().InitUpdateDataTable(StateFixture("unitUpdate.json"), *targets);
            SkillDataBase::I().InitUpdateDataTable(StateFixture("skillUpdate.json"), *targets);
            CostumeDataBase::I().InitUpdateDataTable(StateFixture("costumeUpdate.json"), *targets);
        }
        return LoginSnapshot::ApplyLoginReply(data, relogin, error);
    }

    // Tests edit the tree they receive, so each call has to give an unedited one: a field removed
    // for one broken-reply case must be back for the next.
    static SocketJSONObject::Ptr Reply() { return StateFixture("login.json"); }
    // The result points into the reply's own tree, so edits change the reply. Both fields are
    // dereferenced unchecked, so call this before removing "user".
    static SocketJSONObject& UserData(const SocketJSONObject::Ptr& reply) {
        return *reply->GetField("user")->GetField("userdata");
    }

    EventManager* events_ = nullptr;
};

TEST_F(LoginTest, TheOwnerMakesAnEmptyStateOnce) {
    EXPECT_FALSE(RPro::myData());
    EXPECT_FALSE(mgr::ins().IsInit());
    EXPECT_TRUE(mgr::ins().InitMyData());
    EXPECT_TRUE(LoggedLine("[Log] Init MyData Setting"));
    EXPECT_TRUE(mgr::ins().IsInit());
    ASSERT_TRUE(RPro::LT());
    EXPECT_TRUE(RPro::LT()->Decks.Empty());
    EXPECT_EQ(RPro::LT()->Userinfo->ObjectID, 0);
    // The -1 here and the 30 below are defaults other than zero, so a User that merely had its
    // members zeroed would fail.
    EXPECT_EQ(RPro::LT()->Userinfo->PVPRoomIndex, -1);
    EXPECT_EQ(RPro::LT()->Userinfo->LimitMedalCount, 30);
    // These two start as null pointers, unlike Decks, which exists and is empty; code that reads
    // them before a login or a battle has to test them first.
    EXPECT_FALSE(RPro::LT()->BattleBeginInfo);
    EXPECT_FALSE(RPro::LT()->UnitEquipItems);
}

TEST_F(LoginTest, ALoginReplyFillsTheWholeState) {
    // The steps must be queued before the login, because the login itself removes them.
    QueueLobbySteps();
    ASSERT_TRUE(Login(Reply()));
    qoTables& lt = *RPro::LT();
    const User& u = *lt.Userinfo;
    EXPECT_EQ(u.ObjectID, kUserId);
    EXPECT_EQ(u.SessionID, "session-secret-1");
    EXPECT_EQ(u.AccountCode, "token-secret-1");
    EXPECT_EQ(u.NickName, "Aria");
    EXPECT_EQ(u.LastTowerFloor, 12);
    ASSERT_TRUE(u.LastSymbolTowerFloor);
    EXPECT_EQ(u.LastSymbolTowerFloor->Count(), 5);
    EXPECT_EQ(u.LastSymbolTowerFloor->At(EUtil::SymbolDungeonType::Holy), 4);
    EXPECT_EQ(u.LastSymbolTowerFloor->At(EUtil::SymbolDungeonType::Destory), 0);
    EXPECT_EQ(u.DeckOpenCount, 1);
    EXPECT_EQ(u.ArenaGrade, 1);
    EXPECT_EQ(u.ArenaPoint, 1200);
    EXPECT_EQ(u.nextNormalStoryPvEId, 1006);
    EXPECT_EQ(u.selectStoryPvEId, 1006);
    // One below the int32_t maximum of 2147483647, so the amount has to arrive whole at the very
    // top of the range.
    EXPECT_EQ(u.GetCurrencyCount(EUtil::CurrencyType::Gold, false), 2147483646);
    EXPECT_EQ(u.GetCurrencyCount(EUtil::CurrencyType::Mileage, false), 30);
    EXPECT_EQ(u.CurrencyDict->Count(), 10);
    EXPECT_EQ(u.AutoEventTime, base::DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(u.FirstLoginTime, base::DateTime(2024, 3, 1, 9, 0, 0));
    EXPECT_EQ(u.guildId, 5);
    EXPECT_EQ(u.guildName, "Knights");
    EXPECT_EQ(u.guildMark, 0);  // the login reply sets the marks only when it sends them
    EXPECT_EQ(u.DayMissionPoint, 40);
    EXPECT_EQ(u.autoClearStagePvEId, 1003);
    EXPECT_EQ(CFunc::PlayerObjectID(), kUserId);

    // Units, their worn items and the equipment lists.
    ASSERT_EQ(lt.Units.size(), 4u);  // three units and one known only by its pieces
    // Object ids lie beyond 32 bits (70000000001 against an unsigned maximum of 4294967295), so
    // narrowing one anywhere would show here.
    EXPECT_EQ(lt.Units[0]->ObjectID, 70000000001);
    EXPECT_EQ(*lt.UnitEquipItems, (std::vector<int64_t>{90000000001, 90000000002, 90000000003}));
    // ASSERT and not EXPECT, since the lines below dereference these pointers.
    ASSERT_TRUE(lt.EquipItems && lt.InventoryItems && lt.ItemInfos && lt.TempInventorytItems);
    EXPECT_EQ(lt.EquipItems->size(), 3u);
    // Worn items and the inventory are separate lists: 90000000009 is in no unit's equipment and
    // is the only entry here.
    ASSERT_EQ(lt.InventoryItems->size(), 1u);
    EXPECT_EQ(lt.InventoryItems->front()->ID, 90000000009);
    EXPECT_EQ(lt.GetEquipmentItemFromUniqId(90000000001)->option, (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(lt.GetUnit(1004)->Piece(), 35);
    auto pieces = lt.GetUnit(2001);  // a unit of the table delta, known by its pieces
    ASSERT_TRUE(pieces);
    // Being in Units does not mean being owned. Code that walks the list has to look at IsHave, or
    // it counts units known only by pieces.
    EXPECT_FALSE(pieces->IsHave);
    EXPECT_EQ(pieces->Level, 0);
    EXPECT_EQ(pieces->OwnerID, kUserId);
    EXPECT_TRUE(pieces->GetEnableGet());  // 40 pieces of 30
    ASSERT_EQ(lt.ItemInfos->size(), 2u);
    EXPECT_EQ((*lt.ItemInfos)[0]->FreeAmount, 2147483646);

    ASSERT_EQ(lt.HeroSkills.size(), 5u);
    EXPECT_EQ(lt.GetMySkill(303)->Piece, 4);
    EXPECT_EQ(lt.GetMySkill(309)->Level, 0);
    EXPECT_EQ(lt.GetMySkill(301)->ObjectID, 80000000001);

    // Decks: a later deck of the same slot replaces the earlier one and moves to the end.
    auto story = lt.GetDeckSlots(Mode::MainStory);
    ASSERT_EQ(story->size(), 2u);
    EXPECT_EQ((*story)[0]->Name, "Second");
    EXPECT_EQ((*story)[1]->Name, "Main");
    EXPECT_EQ(lt.GetLastSlotUnit().size(), 2u);  // unit 9999 has no record
    EXPECT_EQ(lt.GetDeckSlots(Mode::DailyDungeon)->size(), 1u);

    ASSERT_EQ(lt.Costumes.size(), 2u);  // the first of duplicates wins
    EXPECT_EQ(lt.Costumes[0]->Id, 1);
    EXPECT_EQ(lt.EquipCostume(1001), 5001);

    // The highest id of the reply's own list; 900 and 901 from the start hook join the completed
    // list but do not raise this value.
    EXPECT_EQ(lt.LastClearTutorialID, 3);
    EXPECT_EQ(*lt.CompleteTutorials, (std::vector<int32_t>{1, 2, 3, 900, 901}));
    EXPECT_EQ(QueuedSteps(), kWithoutTutorial);  // no development start index: the steps go

    ASSERT_TRUE(u.KnightsBond);
    EXPECT_TRUE(lt.GetUnit(1004)->IsSync);
    EXPECT_EQ(lt.GetUnit(1004)->SyncLevel(), 40);
    EXPECT_FALSE(lt.GetUnit(1001)->IsSync);

    // The deltas the reply named were appended once each; secrets never reached the log.
    EXPECT_TRUE(UnitDataBase::GetUnitMetaData(2001));
    EXPECT_TRUE(SkillDataBase::I().FindSkillData(401));
    EXPECT_TRUE(CostumeDataBase::I().GetCostumeData(5101));
    // Both the session id and the account code of the fixture contain this word, so one search
    // covers the two.
    EXPECT_FALSE(LogContains("secret"));
}

TEST_F(LoginTest, ASecondLoginOfTheSameAccountRefillsWithoutDuplicates) {
    ASSERT_TRUE(Login(Reply()));
    // The address tells a refill in place from a newly made state.
    qoTables* before = RPro::LT();
    before->Userinfo->PVETicket = 7;  // a member the login does not send
    // The login reply fills no Slots, so this entry survives only if the state object is kept.
    before->Slots.push_back(std::make_shared<Slot>(1, 0, 1002));
    ASSERT_TRUE(Login(Reply()));
    qoTables& lt = *RPro::LT();
    EXPECT_EQ(&lt, before);
    EXPECT_EQ(lt.Units.size(), 4u);
    EXPECT_EQ(lt.HeroSkills.size(), 5u);
    EXPECT_EQ(lt.Costumes.size(), 2u);
    EXPECT_EQ(lt.GetDeckSlots(Mode::MainStory)->size(), 2u);
    EXPECT_EQ(lt.UnitEquipItems->size(), 3u);
    EXPECT_EQ(lt.Userinfo->PVETicket, 7);
    EXPECT_EQ(lt.Slots.size(), 1u);
    EXPECT_EQ(lt.Userinfo->BeforeExp, 500);  // the first fill shows the experience as it is
    auto gained = Reply();
    // The value must be an integer: the string "5" in this field makes a reply unreadable.
    UserData(gained).SetField("exp", SocketJSONObject::Create(int64_t{650}));
    // The reference lt stays usable across this login because the same account is refilled in
    // place.
    ASSERT_TRUE(Login(gained));
    EXPECT_EQ(lt.Userinfo->Exp(), 650);
    EXPECT_EQ(lt.Userinfo->BeforeExp, 500);  // a refill keeps what was shown, to roll from
    // Three logins have run the unit delta three times by now, so the count also proves that
    // repeating a delta adds nothing.
    EXPECT_EQ(UnitDataBase::I().UnitMetaDatabase()->size(), 5u);  // 2001 appended once
}

TEST_F(LoginTest, AnotherAccountStartsFromAnEmptyState) {
    ASSERT_TRUE(Login(Reply()));
    // After the second login this pointer is only compared, never dereferenced, since its object
    // may be gone.
    qoTables* first = RPro::LT();
    first->Slots.push_back(std::make_shared<Slot>(1, 0, 1002));
    first->BattleBeginInfo = std::make_shared<BattleBeginInfo>();
    auto other = Reply();
    UserData(other).SetField("userId", SocketJSONObject::Create(int64_t{42}));
    // A reply without "userDeck" is still accepted and brings no decks, so one found afterwards
    // could only come from the first account.
    other->GetField("user")->RemoveField("userDeck");
    ASSERT_TRUE(Login(other));
    qoTables& lt = *RPro::LT();
    EXPECT_NE(&lt, first);
    EXPECT_EQ(lt.Userinfo->ObjectID, 42);
    // A new state counts as a first fill, so the shown experience starts level with the real one
    // instead of at the other account's value.
    EXPECT_EQ(lt.Userinfo->BeforeExp, lt.Userinfo->Exp());
    EXPECT_TRUE(lt.Slots.empty());
    EXPECT_FALSE(lt.BattleBeginInfo);
    EXPECT_TRUE(lt.Decks.Empty());  // the previous account's decks are not kept
    EXPECT_EQ(CFunc::PlayerObjectID(), 42);
}

// Reading is all or nothing: a reply that fails at one field must not leave the fields read before
// it in the state.
TEST_F(LoginTest, AnUnreadableReplyLeavesThePreviousStateIntact) {
    ASSERT_TRUE(Login(Reply()));
    qoTables* before = RPro::LT();
    struct Break {
        // The field's name serves twice, as the text the error must contain and as the label of a
        // failed check.
        const char* what;
        std::function<void(SocketJSONObject::Ptr&)> apply;
    } breaks[] = {
        {"gem", [](SocketJSONObject::Ptr& r) { UserData(r).RemoveField("gem"); }},
        {"towerBattleFloor",
         [](SocketJSONObject::Ptr& r) { r->GetField("user")->RemoveField("towerBattleFloor"); }},
        {"exp",
         [](SocketJSONObject::Ptr& r) { UserData(r).SetField("exp", SocketJSONObject::StringObject("5")); }},
        {"costumeId",
         [](SocketJSONObject::Ptr& r) {
             (*r->GetField("user")->GetField("userUnits"))[1]->RemoveField("costumeId");
         }},
        {"user", [](SocketJSONObject::Ptr& r) { r->RemoveField("user"); }},
    };
    for (auto& b : breaks) {
        auto reply = Reply();
        // This name and the level 99 below are valid changes. If the state were written while the
        // reply was being read, they would appear in the checks at the end of the loop.
        UserData(reply).SetField("name", SocketJSONObject::StringObject("Changed"));
        (*reply->GetField("user")->GetField("userUnits"))[0]->SetField("level", 99);
        // The break comes after the valid edits, because the "user" case removes the object those
        // edits go through.
        b.apply(reply);
        std::string error;
        // Without this, the message logged for the previous case would satisfy the log check of
        // this one.
        ClearLogs();
        EXPECT_FALSE(Login(reply, false, &error)) << b.what;
        EXPECT_NE(error.find(b.what), std::string::npos) << error;
        EXPECT_TRUE(LogContains("login reply unreadable")) << b.what;
        qoTables& lt = *RPro::LT();
        EXPECT_EQ(&lt, before);
        EXPECT_EQ(lt.Userinfo->NickName, "Aria") << b.what;
        EXPECT_EQ(lt.GetUnit(1001)->Level, 10) << b.what;
        EXPECT_EQ(lt.Units.size(), 4u);
    }
    // A null reply is refused with false as well, here with no error string to fill. The call
    // skips Login, which would read the targets first.
    EXPECT_FALSE(LoginSnapshot::ApplyLoginReply(nullptr, false));
}

// An empty list counts as last cleared 1. A start index at or above the last cleared id replaces
// it and keeps the queued steps; a lower one removes them. So "[3,1,2]" with 3 gives 3 and keeps
// them, and with 0 gives 3 and removes them.
TEST_F(LoginTest, TutorialsFromAnEmptyListAndTheDevelopmentStartIndex) {
    const struct {
        const char* list;
        int32_t startIndex;
        int32_t lastCleared;
        bool stepsRemoved;
    } cases[] = {
        {"[]", -1, 1, true},        // an empty list and no start index
        {"[]", 5, 5, false},        // the start index at or past the last cleared one wins
        {"[3,1,2,1]", 2, 3, true},  // past the start index
        {"[3,1,2]", 3, 3, false},  {"[3,1,2]", 0, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " start " + std::to_string(c.startIndex));
        auto reply = Reply();
        reply->GetField("user")->SetField("tutorial",
                                          Json(std::string(R"({"completelist": )") + c.list + "}"));
        // The hook holds c by reference, which is valid only within the loop, so it is replaced
        // before the login that follows.
        StateServices::hooks().tutorialStartIndex = [&c] { return c.startIndex; };
        QueueLobbySteps();
        ASSERT_TRUE(Login(reply));
        EXPECT_EQ(RPro::LT()->LastClearTutorialID, c.lastCleared);
        EXPECT_EQ(QueuedSteps(), c.stepsRemoved ? kWithoutTutorial : kAll);
    }
    // Five logins of one account leave just the last list, sorted, with 900 and 901 in it once.
    EXPECT_EQ(*RPro::LT()->CompleteTutorials, (std::vector<int32_t>{1, 2, 3, 900, 901}));

    // The tutorial's re-login keeps the tutorials and the queue as they are.
    StateServices::hooks().tutorialStartIndex = [] { return -1; };
    QueueLobbySteps();
    // No reply contains 77, so it would vanish if the list were rebuilt.
    RPro::LT()->CompleteTutorials->push_back(77);
    // With start index -1 an ordinary login removes the steps, so finding them all afterwards is
    // the effect of the relogin flag.
    ASSERT_TRUE(Login(Reply(), true));
    EXPECT_EQ(RPro::LT()->CompleteTutorials->back(), 77);
    EXPECT_EQ(QueuedSteps(), kAll);
}

}  // namespace

}  // namespace login_test
