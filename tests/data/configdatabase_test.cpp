/*
 * Checks the config table, where numbers, texts and lists separated by "|" are looked up by key,
 * and the tutorial's deck set-ups, looked up by id. Several getters can be asked about the same
 * row, and they differ in what they answer when the value does not suit them. The singleton is
 * reset around each test, and a load that throws has to leave the earlier table in force.
 */
#include "data/ConfigDataBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "enums/SystemEnums.h"
#include "enums/UnitEnums.h"
#include "support/SourcePath.h"

namespace configdatabase_test {

namespace {

using Strings = std::vector<std::string>;

// Looks for the file in the fixtures folder beside this source, not in the working directory.
SocketJSONObject::Ptr Fixture(const char* name) {
    std::ifstream in(SourcePath(__FILE__).parent_path() / "fixtures" / name);
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

class ConfigDataBaseTest : public ::testing::Test {
protected:
    void SetUp() override { ConfigDataBase::ResetInstanceForTests(); }
    void TearDown() override { ConfigDataBase::ResetInstanceForTests(); }
};

TEST_F(ConfigDataBaseTest, BeforeTheFileEveryGetterGivesItsAbsentAnswer) {
    ConfigDataBase& db = ConfigDataBase::I();
    // Each kind of getter has its own absent answer: -1 for numbers, the empty string for texts,
    // nullopt for lists and set-ups. None of them throws before a load.
    EXPECT_EQ(db.GetConfigData("ONETIME_BOX_OPEN_MAX"), -1.0f);
    EXPECT_EQ(db.GetConfigDataList("MAYHEM_SPWAN_TIME"), std::nullopt);
    EXPECT_EQ(db.GetConfigStringData("ARENA_MAP"), "");
    EXPECT_EQ(db.GetConfigStringDataList("MAYHEM_MAP"), std::nullopt);
    EXPECT_EQ(db.GetTutorialIngameInfo("T1"), std::nullopt);
}

TEST_F(ConfigDataBaseTest, NumbersListsAndTextsByKey) {
    ConfigDataBase& db = ConfigDataBase::I();
    db.InitDataTable(Fixture("configClient.json"));

    struct Case {
        const char* key;
        float value;
        std::optional<Strings> list;
    };
    // A key that exists but holds no single number reads as 0, and only a key without a row reads
    // as -1. MAYHEM_SPWAN_TIME thus gives 0 as a number while its list has three parts. A trailing
    // separator leaves an empty last part, as in TRAILING.
    const Case cases[] = {
        {"ONETIME_BOX_OPEN_MAX", 5.0f, std::nullopt},  // the first of two rows wins
        {"BATTLE_NETWORK_RECONNECT", 1.0f, std::nullopt},
        {"MAYHEM_SPWAN_TIME", 0.0f, Strings{"1", "2", "3"}},
        {"TRAILING", 0.0f, Strings{"1", ""}},
        {"EMPTY", 0.0f, std::nullopt},
        {"TURN_EFFECT_TIME", 0.75f, std::nullopt},
        {"GROUPED", 1000.0f, std::nullopt},             // the invariant culture's group separator
        {"onetime_box_open_max", -1.0f, std::nullopt},  // case matters
        {"ABSENT", -1.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db.GetConfigData(c.key), c.value) << c.key;
        EXPECT_EQ(db.GetConfigDataList(c.key), c.list) << c.key;
    }
    // The enum overload reads the same table, and a member without a row answers -1 just as an
    // absent text key does.
    EXPECT_EQ(db.GetConfigData(static_cast<EUtil::ConfigData>(14)), 5.0f);
    EXPECT_EQ(db.GetConfigData(EUtil::ConfigData::RTBattle_battleTime), -1.0f);

    EXPECT_EQ(db.GetConfigStringData("ARENA_MAP"), "Map_Arena_01");
    EXPECT_EQ(db.GetConfigStringDataList("ARENA_MAP"), std::nullopt);  // one text, no "|"
    EXPECT_EQ(db.GetConfigStringDataList("MAYHEM_MAP"), (Strings{"Map_A", "Map_B"}));
    EXPECT_EQ(db.GetConfigStringData("COLOSSEUM_MAP"), "");
}

TEST_F(ConfigDataBaseTest, TutorialSetUpsStopAtTheFirstEmptyDeckIndex) {
    ConfigDataBase& db = ConfigDataBase::I();
    db.InitDataTable(Fixture("configClient.json"));
    auto t1 = db.GetTutorialIngameInfo("T1");
    ASSERT_TRUE(t1);
    ASSERT_EQ(t1->size(), 2u);  // index 3 is filled but comes after the empty index 2
    EXPECT_EQ((*t1)[0].DeckIndex, EUtil::DeckIndexType::UnitStage);
    EXPECT_EQ((*t1)[0].ItemID, 1001);
    EXPECT_EQ((*t1)[0].Pos, 3);
    EXPECT_EQ((*t1)[1].DeckIndex, EUtil::DeckIndexType::SkillStage_2);
    auto t2 = db.GetTutorialIngameInfo("T2");
    ASSERT_TRUE(t2);
    EXPECT_EQ((*t2)[0].DeckIndex, EUtil::DeckIndexType::UnitLeader);
    // A row may hold no set-up at all. The answer is then an empty list, not the nullopt of an
    // unknown id.
    EXPECT_EQ(db.GetTutorialIngameInfo("string")->size(), 0u);
}

TEST_F(ConfigDataBaseTest, AnUnreadableCellKeepsThePreviousTable) {
    ConfigDataBase& db = ConfigDataBase::I();
    db.InitDataTable(Fixture("configClient.json"));
    // In order: an unknown deck name, a filled deck index without its itemId, a row without its
    // key and a row without its value. The first two have a good configClient sheet, yet A must
    // not appear, so nothing may be stored before both sheets have been read.
    const char* bad[] = {
        R"({"configClient":[{"config":"A","value":1}],"Tutorial_InGameSet":[{"id":"X","deckIndex_0":"NoSuchDeck","itemId_0":1,"pos_0":1}]})",
        R"({"configClient":[{"config":"A","value":1}],"Tutorial_InGameSet":[{"id":"X","deckIndex_0":"UnitStage","pos_0":1}]})",
        R"({"configClient":[{"value":1}]})",
        R"({"configClient":[{"config":"A"}]})",
    };
    for (const char* text : bad) {
        EXPECT_THROW(db.InitDataTable(SocketJSONObject::Create(text)), TableLoadError) << text;
        // The 5 shows that the old rows are still there, and the -1 for A that no new row slipped
        // in.
        EXPECT_EQ(db.GetConfigData("ONETIME_BOX_OPEN_MAX"), 5.0f) << text;
        EXPECT_EQ(db.GetConfigData("A"), -1.0f) << text;
    }
}

}  // namespace

}  // namespace configdatabase_test
