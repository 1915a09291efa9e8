// Light unit and skill references that resolve from the player's records and the tables, and the
// profile and content summaries of users.
#include "RewardsTestSupport.h"
#include "enums/BattleClientEnums.h"
#include "data/CollectionDataBase.h"
#include "data/DataTestSupport.h"
#include "data/SkillCommonData.h"
#include "state/LoginRecords.h"
#include "state/OtherUsers.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/PassAttendanceRecords.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"

namespace rewards_other_users_test {

namespace {

// Fixture for the light references and user summaries. It loads the reward tables because a
// reference holds little more than an id and looks up the rest when asked.
class OtherUsersTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        LoadRewardTables();
    }
};

TEST_F(OtherUsersTest, AnUnownedUnitResolvesToZeroAndAFreshRecord) {
    // A reference to a unit the player lacks is valid. Grade and level read 0, the costume reads
    // -1 for none, and UnitInfo still gives a usable record, so callers need no null check for an
    // unowned unit.
    qoDB::SimpleUnitData unit(1001);
    EXPECT_EQ(unit.Grade(), 0);
    EXPECT_EQ(unit.Level(), 0);
    EXPECT_EQ(unit.CostumeID(), -1);
    EXPECT_FALSE(unit.IsHave());
    auto record = unit.UnitInfo();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->UnitID, 1001);
    EXPECT_EQ(record->Level, 0);
    // This compares pointers: the second call has to return the same record, not an equal new one.
    EXPECT_EQ(unit.UnitInfo(), record);  // cached
    EXPECT_EQ(unit.UnitData().ID, 1001);

    // The true argument makes this a monster reference. It does not count as the player's unit,
    // and its level is 1 where an unowned unit reads 0.
    qoDB::SimpleUnitData monster(50001, true);
    EXPECT_EQ(monster.Grade(), 0);
    EXPECT_EQ(monster.Level(), 1);
    EXPECT_FALSE(monster.MyUnit());
    EXPECT_THROW(monster.UnitData(), KeyNotFoundError);  // no monster row: fails, nothing cached
    // The repeated call must throw again. If the failed lookup had left a half-filled cache entry,
    // the second call would return it instead of failing.
    EXPECT_THROW(monster.UnitData(), KeyNotFoundError);
}

TEST_F(OtherUsersTest, AnOwnedUnitResolvesFromItsRecordUntilReset) {
    // The record goes straight into the player's list, and the reference finds it by UnitID. The
    // test keeps its own pointer so that it can change the record behind the reference's back
    // later on.
    auto mine = std::make_shared<qoDB::Unitinfo>();
    mine->UnitID = 1001;
    mine->Grade = 2;
    mine->Level = 14;
    mine->costumeID = 5001;
    LT().Units.push_back(mine);
    qoDB::SimpleUnitData unit(1001);
    EXPECT_EQ(unit.Grade(), 2);
    EXPECT_EQ(unit.Level(), 14);
    EXPECT_EQ(unit.CostumeID(), 5001);
    EXPECT_TRUE(unit.IsHave());
    // The record changes after the reference has read it. Code that upgrades a unit must call
    // ResetMyInfo on references it keeps, or they go on showing grade 2.
    mine->Grade = 3;
    EXPECT_EQ(unit.Grade(), 2);  // cached until reset
    unit.ResetMyInfo();
    EXPECT_EQ(unit.Grade(), 3);

    // UnitData is called for its side effect: it fills the unitData pointer that the next line
    // writes through.
    unit.UnitData();
    unit.unitData->nSkill = 301;  // a unit skill the fixture's skill table holds
    // The grade set on the reference counts here, not the 3 in the player's record, so the skill
    // comes out at level 5.
    unit.SetGrade(5);
    auto skill = unit.SkillData();
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->Level(), 5);  // the unit's own skill at the grade

    // The player owns unit 1001 at grade 3 by now, so this is the case where a mix-up would show.
    // The final false marks the unit as another player's, and its grade stays at the 1 given here.
    qoDB::SimpleUnitData stranger(1001, 3, 1, false, qoDB::SimpleUnitData::Equips{}, -1, false);
    EXPECT_FALSE(stranger.MyUnit());  // another player's unit never reads the player's records
    EXPECT_EQ(stranger.Grade(), 1);
    // The equipment set passed in is empty, which leaves the attack slot null.
    EXPECT_FALSE(stranger.AttackEquip());
}

TEST_F(OtherUsersTest, AnUnownedSkillBuildsItsModelAtLevelOne) {
    // The reference reports level 0 for a skill the player lacks, but a skill model starts at
    // level 1. CommonData raises the level for the model only; Level itself stays 0.
    qoDB::SimpleSkillData skill(301);
    EXPECT_EQ(skill.Level(), 0);
    EXPECT_EQ(skill.Grade(), 0);
    EXPECT_EQ(skill.Engrave(), 0);
    auto model = skill.CommonData();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Level(), 1);
    // Setting a level must also renew the model that was already built at level 1, or the next
    // line would still read the old one.
    skill.SetLevel(4);
    EXPECT_EQ(skill.CommonData()->Level(), 4);
    // Building a reference to an unknown id does not fail. The table is searched only when
    // SkillData is called, and the error appears there.
    qoDB::SimpleSkillData missing(999);
    EXPECT_THROW(missing.SkillData(), KeyNotFoundError);
}

// This is a fragment without outer braces. The tests put an opening brace in front and add the
// remaining keys of the profile after it.
constexpr const char* kUser =
    R"("user":{"userId":88,"name":"Rin","exp":10,"portrait":1,"online":1,"loginDatetime":"2024-05-01 00:00:00",
       "guildName":"","guildmarkIcon":0,"guildmarkBackground":0})";

TEST_F(OtherUsersTest, AProfileFillsTheMainStoryStatsOrTheModesRank) {
    qoDB::TotalUserProfile profile;
    // The mode decides which part is read. For the main story the stats are taken, and the third
    // number of counts becomes exclusiveEquipmentCount. The null rank leaves rankInfo empty.
    profile.SetTotalUserProfile(*Json(std::string("{") + kUser + R"(,"changePrice":300,
        "stats":[{"stage":5,"unit":6,"skill":7,"symbol":8,"counts":[1,2,3]}],"rank":null})"),
                                EUtil::BattleSlotMode::MainStory);
    ASSERT_TRUE(profile.user);
    EXPECT_EQ(profile.user->userId, 88);
    EXPECT_EQ(profile.nickNameChangePrice, 300);
    ASSERT_TRUE(profile.userProfileStat);
    EXPECT_EQ(profile.userProfileStat->at(0)->exclusiveEquipmentCount, 3);
    EXPECT_EQ(profile.rankInfo.Count(), 0);

    // The same profile object is filled again on purpose, now for another mode and with an empty
    // stats list. This shows whether the earlier stats survive.
    profile.SetTotalUserProfile(*Json(std::string("{") + kUser + R"(,"changePrice":300,"stats":[],
        "rank":{"infos":[1,2,3,4],"winTotal":9,"winContinue":2,"winRate":50,"scoreTotal":700}})"),
                                EUtil::BattleSlotMode::Colloseum);
    EXPECT_EQ(profile.userProfileStat->size(), 1u);  // stats of other modes leave it as it was
    auto rank = profile.rankInfo.Find(EUtil::BattleSlotMode::Colloseum);
    ASSERT_TRUE(rank);
    // The last two of the four infos, 3 and 4, form the current rank.
    EXPECT_EQ((*rank)->currentRank, std::make_pair(3, 4));
    EXPECT_EQ((*rank)->socreTotal, 700);
}

// A profile's user lacking any of its keys is no user: the profile fails with the reason and keeps
// nothing.
TEST_F(OtherUsersTest, AUserLackingARequiredKeyFailsTheProfile) {
    // A complete user without the optional guildId. Each case below either cuts one key out of
    // this text or adds a guildId to it.
    const std::string whole = R"("userId":88,"name":"Rin","exp":10,"portrait":1,"online":false,)"
                              R"("loginDatetime":"2024-05-01 00:00:00","guildName":"","guildmarkIcon":0,"guildmarkBackground":0)";
    // Cuts one key and its value out of the text, from the key's opening quote through the next
    // comma. This works because no value here contains a comma. The last key has no comma after
    // it, so the cut runs to the end and the comma left behind is dropped. Searching with both
    // quotes keeps "name" from matching inside "guildName".
    auto without = [&](const std::string& key) {
        std::string u = whole;
        const size_t at = u.find("\"" + key + "\"");
        const size_t end = u.find(',', at);
        u.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
        if (!u.empty() && u.back() == ',') u.pop_back();
        return u;
    };
    for (const char* key :
         {"name", "exp", "portrait", "online", "loginDatetime", "guildName", "guildmarkIcon", "guildmarkBackground"}) {
        // Adds the key to any failure message, since the cases share the same lines.
        SCOPED_TRACE(key);
        qoDB::TotalUserProfile profile;
        EXPECT_THROW(profile.SetTotalUserProfile(*Json("{\"user\":{" + without(key) + R"(},"changePrice":1,"rank":null})"),
                                                 EUtil::BattleSlotMode::Colloseum),
                     qoDB::RecordParseError);
        // The user is still null after the error, so a caller that catches it does not find a
        // half-read user.
        EXPECT_FALSE(profile.user);
    }
    qoDB::TotalUserProfile badGuild;
    // The guild id may be left out, but if it is present it has to be a number. The text "x" fails
    // the whole profile.
    EXPECT_THROW(badGuild.SetTotalUserProfile(*Json("{\"user\":{" + whole + R"(,"guildId":"x"},"changePrice":1,"rank":null})"),
                                              EUtil::BattleSlotMode::Colloseum),
                 qoDB::RecordParseError);
    qoDB::TotalUserProfile present;
    // The counterpart to the failures above: the full text with a numeric guild id is accepted, so
    // those errors come from the one key that was removed or spoiled.
    present.SetTotalUserProfile(*Json("{\"user\":{" + whole + R"(,"guildId":3},"changePrice":1,"rank":null})"),
                                EUtil::BattleSlotMode::Colloseum);
    ASSERT_TRUE(present.user);
    EXPECT_EQ(present.user->name, "Rin");
    EXPECT_EQ(present.user->guildId, 3);
    // A list's user keeps its entry with what it carries.
    auto listed = qoDB::UserSimpleData::GetUserSimpleData(Json(R"({"userId":9,"guildId":"x"})"));
    // This reader is lenient where the profile is strict. The missing name becomes an empty string
    // and the unreadable guild id becomes 0, so one bad field does not remove a user from a list.
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->name, "");
    EXPECT_EQ(listed->guildId, 0);
}

// A profile's knights' bond syncs the bonded unit of that mode's deck to the bond's level, so
// another player's synced unit shows the bond level, not its own.
TEST_F(OtherUsersTest, AProfilesKnightsBondSyncsTheBondedUnitOfItsModesDeck) {
    // The unit's own level is 10 and the bond's is 60. The two differ so that the final check can
    // tell which one is shown.
    const std::string unit = R"({"pos": 0, "unit": 1002, "grade": 1, "level": 10, "equip": []})";
    const std::string link = R"({"syncProc": true, "syncLevel": 60, "orderSlot": 0, "syncSlot": 1, "maxSlot": 5,
        "syncUnits": [{"slot": 0, "unitId": 1002, "level": 60, "status": 1, "coolTime": "2026-01-01 00:00:00"}]})";
    qoDB::TotalUserProfile profile;
    profile.SetTotalUserProfile(*Json(std::string("{") + kUser + R"(,"changePrice":0,"stats":[],"rank":null,
        "deck":{"skillSymbolId":0,"units":[)" + unit + R"(]},"unitLink":)" + link + "}"),
                                EUtil::BattleSlotMode::Colloseum);
    // The deck is stored under the mode passed to SetTotalUserProfile, so it must be looked up
    // with that same mode.
    auto deck = profile.decks.Find(EUtil::BattleSlotMode::Colloseum);
    ASSERT_TRUE(deck && *deck);
    ASSERT_EQ((*deck)->Units.size(), 1u);
    EXPECT_TRUE((*deck)->Units[0]->unitSlots.IsSync);
    EXPECT_EQ((*deck)->Units[0]->unitSlots.SyncLevel(), 60);
}

TEST_F(OtherUsersTest, SummariesOfUsersAndContents) {
    qoDB::StateServices::hooks().userLevel = [](int32_t exp) -> std::optional<int32_t> {
        if (exp < 0) return std::nullopt;
        return exp / 100 + 1;
    };
    qoDB::UserShortData shortData;
    // The id 5000000000 does not fit into 32 bits, so a narrower field anywhere on the way would
    // change it.
    shortData.SetUserShortInfo(*Json(R"({"userId":5000000000,"name":"A","exp":450,"portrait":3})"));
    EXPECT_EQ(shortData.userId, 5000000000);
    EXPECT_EQ(shortData.lv, 5);
    // When no level can be found for the experience, the record is refused instead of being given
    // a default level.
    EXPECT_THROW(shortData.SetUserShortInfo(*Json(R"({"userId":1,"name":"A","exp":-1,"portrait":3})")),
                 qoDB::RecordParseError);

    auto search = qoDB::UserSearchData::GetUserSearchData(Json(R"({"userId":4000000000,"name":"B","exp":1,
        "online":1,"guildName":"G","guildmarkIcon":2,"guildmarkBackground":3})"));
    EXPECT_EQ(search->userId, 4000000000);  // ids stay 64-bit

    // An account candidate of the link popup shows the level of its experience; one lacking a key
    // is not offered.
    const std::string candidate = R"({"uuid":"u-1","userId":6000000000,"name":"C","exp":450,"portrait":2,
        "loginTime":"2026-12-31 10:00:00","guest":true})";
    // Experience 450 passes through the same level hook and gives 5.
    auto compare = qoDB::UserCompare::GetUserCompare(Json(candidate));
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->UserID, 6000000000);
    EXPECT_EQ(compare->Level, 5);
    EXPECT_TRUE(compare->IsGuest);
    std::string error;
    // A missing key gives null here instead of an exception. The reason is written to the optional
    // error text, which must name the missing key.
    EXPECT_FALSE(qoDB::UserCompare::GetUserCompare(
        Json(R"({"uuid":"u-1","userId":1,"name":"C","exp":1,"portrait":2,"guest":true})"), &error));
    EXPECT_NE(error.find("loginTime"), std::string::npos);

    // The collection key is absent, which means an empty list and a count of 0, not an error.
    auto contents = qoDB::UserContentsInfo::GetUserContentsInfo(Json(R"({"tower":{"floor":12},
        "colosseum":{"tier":3,"season":7,"ticket":2}})"));
    EXPECT_EQ(contents->TowerFloor, 12);
    EXPECT_EQ(contents->CollosseumSeason, 7);
    EXPECT_TRUE(contents->Collection.empty());
    EXPECT_EQ(contents->CollectionClearCount, 0);
    // A section may be missing as a whole, as the collection-only answer below shows, but a tower
    // that is present must have its floor.
    EXPECT_THROW(qoDB::UserContentsInfo::GetUserContentsInfo(Json(R"({"tower":{}})")),
                 qoDB::RecordParseError);

    // Counted over the collection table: of the fixture's entries only the one that needs no item
    // can be completed without an album, and the cleared list holds another.
    CollectionDataBase::I().InitDataTable(ReadTableFixture("collection"));
    auto collected =
        qoDB::UserContentsInfo::GetUserContentsInfo(Json(R"({"collection":[{"groupId":100,"seq":1}]})"));
    EXPECT_EQ(collected->Collection.size(), 1u);
    // The list received and the count are separate values. Both are 1 here, but the count comes
    // from going through the table and not from the size of the list.
    EXPECT_EQ(collected->CollectionClearCount, 1);
    // The table is held by a shared instance. It is reset here so that later tests in the same
    // process do not see this fixture's entries.
    CollectionDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace rewards_other_users_test
