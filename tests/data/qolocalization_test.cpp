/*
 * Exercises text lookup from the JSON tables up to the strings the game shows. Rows go into
 * LocalDataBase, InitLanguageSet installs them, ChangeLanguageSet picks the column, and Get then
 * resolves keys against it, so that order of calls matters. Tests that need the real texts run
 * LoadTexts first, while the parsing tests hand small inline tables straight to LocalDataTable.
 * The state sits in singletons and statics, so the result of a lookup depends on the calls made
 * before it in the test.
 */
#include "data/qoLocalization.h"

#include <gtest/gtest.h>

#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "data/DataTestSupport.h"
#include "core/NetUtil.h"
#include "data/SSDataBase.h"
#include "engine/device/PlayerPrefs.h"

namespace qolocalization_test {

namespace {

using engine::SystemLanguage;

// Loading is a call of its own and not part of SetUp, so a test can look at the store before any
// table is in, or feed in rows of its own.
class LocalizationTest : public DataWorldTest {
protected:
    // Both text files in, their texts installed and English selected, as the start-up does.
    void LoadTexts(SystemLanguage language = SystemLanguage::English) {
        // TextCommon has to go in before TextStory: the later row of a shared key wins, and the
        // expected "from story" depends on that. GetField takes out the array under the file's
        // name, because LocalDataTable wants the rows and not the object around them.
        auto common = SocketJSONObject::Create(ReadFixture("TextCommon.json"));
        auto story = SocketJSONObject::Create(ReadFixture("TextStory.json"));
        LocalDataBase::I().LocalDataTable(common->GetField("TextCommon"), true, "TextCommon");
        LocalDataBase::I().LocalDataTable(story->GetField("TextStory"), true, "TextStory");
        qoLocalization::InitLanguageSet();
        qoLocalization::ChangeLanguageSet(language);
    }
};

TEST_F(LocalizationTest, RowsOfBothFilesAccumulateWithoutTheColumnTypeRow) {
    LoadTexts();
    const auto& rows = *LocalDataBase::I().LocalDatabase;
    // Counts the rows of both fixture files together, so adding a row to either of them changes
    // this number.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0].ID, "Txt_Hello");
    EXPECT_EQ(rows[0].Thai, "สวัสดี");
    EXPECT_EQ(rows[1].Thai, std::nullopt);
    EXPECT_TRUE(Has("[Log] LocalDataTable : LocalTextdata Loaded~!! : TextStory"));
    // The later of two rows with one key wins.
    EXPECT_EQ(qoLocalization::Get("Txt_Shared"), "from story");
    EXPECT_EQ(qoLocalization::Get("Story_001"), "Once");
}

TEST_F(LocalizationTest, ARowWithoutARequiredColumnKeepsNoneOfTheFile) {
    // Row A is complete and comes first, row B lacks japanese, ch_cn and ch_tw. An empty database
    // after the throw shows that rows are handed over only once the whole file has been read.
    auto bad = SocketJSONObject::Create(
        R"([{"id":"A","korean":"a","english":"a","japanese":"a","ch_cn":"a","ch_tw":"a"},
                                            {"id":"B","korean":"b","english":"b"}])");
    EXPECT_THROW(LocalDataBase::I().LocalDataTable(bad, true, "TextCommon"), TableLoadError);
    EXPECT_TRUE(LocalDataBase::I().LocalDatabase->empty());
}

// Rows that share a key list, rows in another key order, repeated keys and rows without the
// optional columns: each row reads its own cells.
TEST_F(LocalizationTest, RowsOfDifferentKeyListsReadTheirOwnCells) {
    auto table = SocketJSONObject::Create(
        R"([{"id":"A","korean":"a","english":"ea","japanese":"ja","ch_cn":"ca","ch_tw":"ta","thai":"th"},
            {"id":"B","korean":"b","english":"eb","japanese":"jb","ch_cn":"cb","ch_tw":"tb","thai":"tb2"},
            {"id":"string","korean":"string","english":"string","japanese":"string","ch_cn":"string","ch_tw":"string"},
            {"ch_tw":"tc","id":"C","korean":"c","english":12,"japanese":null,"ch_cn":"cc","Indonesian":"ic"},
            {"id":"D","korean":"d","english":"ed","japanese":"jd","ch_cn":"cd","ch_tw":"td","korean":"second"}])");
    LocalDataBase::I().LocalDataTable(table, true, "TextCommon");
    const auto& rows = *LocalDataBase::I().LocalDatabase;
    // Five rows go in, but the one whose cells all read "string" is the column type row and is
    // dropped, so D ends up at index 3.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Thai, "th");
    EXPECT_EQ(rows[1].ID, "B");
    EXPECT_EQ(rows[1].English, "eb");
    EXPECT_EQ(rows[1].Thai, "tb2");
    EXPECT_EQ(rows[2].ID, "C");
    EXPECT_EQ(rows[2].ChineseTraditional, "tc");
    // A number is kept as its text, 12 as "12", and null becomes an empty string. Only a missing
    // optional column gives nullopt, as Thai does for this row.
    EXPECT_EQ(rows[2].English, "12");
    EXPECT_EQ(rows[2].Japanese, "");
    EXPECT_EQ(rows[2].Thai, std::nullopt);
    EXPECT_EQ(rows[2].Indonesian, "ic");
    EXPECT_EQ(rows[3].Korean, "d");  // the first of two cells of one key
    EXPECT_EQ(rows[3].Indonesian, std::nullopt);
}

TEST_F(LocalizationTest, GetFallsBackToKoreanAndWarnsOnlyWhenTheResultIsEmpty) {
    LoadTexts();
    struct Case {
        const char* key;
        const char* text;
        bool warns;
    };
    const Case cases[] = {
        {"Txt_Hello", "Hello", false},
        {"Txt_OnlyKorean", "한국어만", false},  // the English text is empty
        {"Txt_Empty", "", true},                // empty in every language
        {"Txt_ Hello", "Hello", false},         // blanks are not part of a key
        {"\"Txt_Hello\"", "Hello", false},      // nor double quotes
        {"No Such Key", "NoSuchKey", false},    // the cleaned key itself
        {"", "", true},
        {"Txt_Escaped", "Line\\nOne \"quoted\"", false},
        {"Txt_Touch", "Tap", false},  // touch input prefers "key Mobile"
    };
    for (const Case& c : cases) {
        // The log is emptied for each key, so the check below sees only the warning of this one
        // lookup.
        ClearLogs();
        EXPECT_EQ(qoLocalization::Get(c.key), c.text) << c.key;
        EXPECT_EQ(Has("[Warning] can't find " + std::string(c.key)), c.warns) << c.key;
    }
    TextStore::SetControlScheme(TextStore::ControlScheme::Mouse);
    EXPECT_EQ(qoLocalization::Get("Txt_Touch"), "Click");

    // Contain goes by the text that comes out, so a row with nothing but empty texts counts as not
    // contained.
    EXPECT_TRUE(qoLocalization::Contain("Txt_Hello"));
    EXPECT_FALSE(qoLocalization::Contain("Txt_Empty"));
    EXPECT_FALSE(qoLocalization::Contain("Unknown"));     // the result is the key itself
    EXPECT_TRUE(qoLocalization::Contain("Unknown Key"));  // the cleaned key differs from the one passed
}

TEST_F(LocalizationTest, ChangingLanguageSelectsItsColumnAndKeepsIt) {
    LoadTexts();
    EXPECT_EQ(NetUtil::szLang, "English");  // the store's language already: still handed on
    int refreshed = 0;
    // Added after LoadTexts, so the selection of English made there is not counted.
    TextStore::AddLanguageListener([&] { ++refreshed; });

    qoLocalization::ChangeLanguageSet(SystemLanguage::Japanese);
    EXPECT_EQ(qoLocalization::Get("Txt_Hello"), "こんにちは");
    EXPECT_EQ(qoLocalization::Get("Txt_Shared"), "이야기");  // empty in Japanese: the Korean text
    EXPECT_EQ(engine::PlayerPrefs::GetString("Language"), "Japanese");
    EXPECT_EQ(NetUtil::szLang, "Japanese");
    EXPECT_EQ(refreshed, 1);
    qoLocalization::ChangeLanguageSet(SystemLanguage::Japanese);  // no change: no refresh
    EXPECT_EQ(refreshed, 1);
}

TEST_F(LocalizationTest, AnUnknownLanguageEmptiesTheDictionaryUntilTheNextInstall) {
    LoadTexts();
    qoLocalization::ChangeLanguageSet(SystemLanguage::French);
    EXPECT_EQ(NetUtil::szLang, "French");
    ClearLogs();
    // With the dictionary empty the key is still cleaned, and that cleaned key is the answer.
    EXPECT_EQ(qoLocalization::Get("Txt_ Hello"), "Txt_Hello");
    EXPECT_TRUE(Has("[Warning] Language not found: French"));
    ClearLogs();
    EXPECT_EQ(qoLocalization::Get("Story_001"), "Story_001");
    EXPECT_FALSE(AnyContains("Language not found"));  // warned once

    // The rows are still in LocalDataBase, so a new install and selection bring the texts back
    // without reading the files again.
    qoLocalization::InitLanguageSet();
    qoLocalization::ChangeLanguageSet(SystemLanguage::English);
    EXPECT_EQ(qoLocalization::Get("Txt_Hello"), "Hello");
}

TEST_F(LocalizationTest, TextKeyModeAnswersTheKeyUnchanged) {
    LoadTexts();
    TovGameOption::Inst()->IsTextKeyMode = true;
    // The blank survives, so in this mode Get answers before the key is cleaned.
    EXPECT_EQ(qoLocalization::Get("Txt_ Hello"), "Txt_ Hello");
    EXPECT_TRUE(qoLocalization::Contain("Txt_Hello"));  // Contain still looks up
}

TEST_F(LocalizationTest, BeforeTheTablesTheBuiltInTextsServe) {
    // Texts match the languages by position: "Booting" stands second in its row and is what
    // English gets.
    TextStore::SetBuiltInLoader([] {
        return TextStore::BuiltInTexts{TextStore::TableLanguages(), {{"Txt_Boot", {"부팅", "Booting"}}}};
    });
    EXPECT_EQ(qoLocalization::Get("Txt_Boot"), "Booting");  // "Language" defaults to English
    // IsInit speaks of the tables only; it stays false although a built-in text has just been
    // served.
    EXPECT_FALSE(qoLocalization::IsInit());
    LoadTexts();
    EXPECT_TRUE(qoLocalization::IsInit());
    EXPECT_EQ(qoLocalization::Get("Txt_Boot"), "Txt_Boot");  // the tables replace the built-in texts
}

TEST_F(LocalizationTest, ItemNamesAndDescriptionsComeFromTheirTables) {
    LoadTexts();
    // Each entry maps an item id to a name key and a description key. A nullopt means the id has
    // no row, while ItemTextKeys{} is a row that names no keys.
    auto& t = qoLocalization::itemTables();
    t.unitMeta = [](int32_t id) -> std::optional<qoLocalization::ItemTextKeys> {
        if (id == 10) return qoLocalization::ItemTextKeys{"Name_Hero", ""};
        return std::nullopt;
    };
    t.costume = [](int32_t) -> std::optional<qoLocalization::ItemTextKeys> {
        return qoLocalization::ItemTextKeys{"Name_Hero", "Desc_Summer"};
    };
    t.confirmBox = [](int32_t) -> std::optional<qoLocalization::ItemTextKeys> {
        return qoLocalization::ItemTextKeys{};  // the all-default row of a missing id
    };
    using I = EUtil::ItemType;
    EXPECT_EQ(qoLocalization::GetItemName(I::UnitPiece, 10), "Hero");
    // The row for id 10 gives no description key, so this text is built around the unit's name,
    // "Hero".
    EXPECT_EQ(qoLocalization::GetItemDesc(I::UnitPiece, 10), "Hero piece");
    EXPECT_EQ(qoLocalization::GetItemName(I::UnitPiece, 11), "");
    EXPECT_EQ(qoLocalization::GetItemDesc(I::UnitPiece, 11), "");
    // Both costume texts join the row's two keys: "Hero" belongs to Name_Hero, and "Summer" comes
    // from Desc_Summer.
    EXPECT_EQ(qoLocalization::GetItemName(I::CostumeItem, 1), "Summer Hero");
    EXPECT_EQ(qoLocalization::GetItemDesc(I::CostumeItem, 1), "Summer of Hero");
    EXPECT_EQ(qoLocalization::GetItemName(I::Exp, 0), "Lab_Exp");
    EXPECT_EQ(qoLocalization::GetItemName(I::SeasonPass, 1), "");
    EXPECT_EQ(qoLocalization::GetItemName(I::Currency, 1), "");  // no item table yet
    ClearLogs();
    // A row was found here, so the lookup goes ahead with what it holds and leaves a warning
    // behind.
    EXPECT_EQ(qoLocalization::GetItemName(I::ConfirmBox, 5), "");
    EXPECT_TRUE(Has("[Warning] can't find "));

    ClearLogs();
    EXPECT_EQ(CLocalize::RoulletteRewardItem(static_cast<EUtil::RouletteRewardType>(9)), "");
    EXPECT_TRUE(Has("[Warning] can't find "));
    // The fixture has no text for these keys, so the key itself comes back and shows which one was
    // picked for the value.
    EXPECT_EQ(CLocalize::RoulletteRewardItem(EUtil::RouletteRewardType::GOLD_SMALL), "Dat_Spin_Money_1");
    EXPECT_EQ(CLocalize::SimpleWinCondition(EUtil::WinCondition::KillAll), "Simple_Wincondition_KillAll");
}

TEST_F(LocalizationTest, StatTablesAndFormats) {
    LoadTexts();
    EXPECT_EQ(qoLocalization::ParserforStatTable("Txt_Hello"), "Hello");
    // A text that needs stat values gives nullopt when no record is passed, so a caller must check
    // the result before using it.
    EXPECT_EQ(qoLocalization::ParserforStatTable("Txt_Stats"), std::nullopt);
    // Any stat record will do: its values are not read.
    EXPECT_EQ(qoLocalization::ParserforStatTable("Txt_Stats", reinterpret_cast<const SkillStatData*>(this)),
              "Lv 0 atk 10 hp 10");
    EXPECT_EQ(qoLocalization::Format("Item_Info_Costume", "a", 3), "a of 3");
    // The pattern takes two arguments; one too few throws instead of leaving a gap in the text.
    EXPECT_THROW(qoLocalization::Format("Item_Info_Costume", "only one"), base::FormatError);
}

TEST(CLocalize, TrimsKeysAndTexts) {
    // Blanks and double quotes go wherever they stand in the key, not just at its ends.
    std::string key = " a \"b\" c ";
    CLocalize::TrimBeforeLocalize(key);
    EXPECT_EQ(key, "abc");
    // In a raw string the backslashes are real characters. The pair \r is removed, \n stays as two
    // characters, \" becomes a plain quote, and the final \\r loses its last two characters,
    // leaving one backslash.
    std::string text = R"(one\r\ntwo \"q\" \\r)";
    CLocalize::TrimAfterLocalize(text);
    EXPECT_EQ(text, R"(one\ntwo "q" \)");
    // A pair that forms only once the one inside it is gone is not in the text.
    text = R"(\\rr)";
    // Of the four characters, the second backslash and the first r form the only pair. One pass
    // removes it, and the backslash and r that are left now touch but are kept.
    CLocalize::TrimAfterLocalize(text);
    EXPECT_EQ(text, R"(\r)");
    auto set = qoLocalization::GetLanguageSet();
    EXPECT_EQ(set.Count(), 14);
    // The set has a fixed order with Korean at its head, so code that walks it can rely on the
    // sequence.
    EXPECT_EQ(set.begin()->first, SystemLanguage::Korean);
    EXPECT_EQ(set.At(SystemLanguage::ChineseTraditional), "中文(繁體)");
}

}  // namespace

}  // namespace qolocalization_test
