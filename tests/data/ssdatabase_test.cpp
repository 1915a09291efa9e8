/*
 * Exercises SSDataBase through a small derived database whose rows come from JSON literals. A load
 * reads the sheets into a local SSDataSheets through TableCell and hands the finished set to
 * ReplaceDataTable, after which the typed getters find a list by its row type, or by row type and
 * sub-key. Lists are held by shared pointer, so a reader may keep one past a reload. The instance
 * is static state shared by the database tests, so their fixture resets it before and after each
 * one.
 */
#include "data/SSDataBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Held by value, so a lookup returns a copy. The member defaults are what a lookup without a match
// gives back, for instance id 0.
struct TestRow {
    static constexpr std::string_view TypeName = "TestRow";
    int32_t id = 0;
    std::string name;
    bool on = false;
};
// Serves only as the wrong row type in StoreMistyped.
struct OtherRow {
    static constexpr std::string_view TypeName = "OtherRow";
    int32_t id = 0;
};
// A reference row type: shared with its readers.
struct SharedRow {
    static constexpr std::string_view TypeName = "SharedRow";
    int32_t id = 0;
};

enum class Kind : int32_t { Alpha = 1, Beta = 2 };

class TestDataBase : public SSDataBase<TestDataBase> {
public:
    TestDataBase() = default;
    // Reads everything into a local set first and replaces the store in the last step. A cell that
    // throws on the way leaves the method before that step, so the earlier lists stay in place
    // whole.
    void InitDataTable(const SocketJSONObject::Ptr& jData) override {
        SSDataSheets sheets;
        // A sheet missing from the document adds nothing to the set, so its row type reads as an
        // empty list after this load, even if an earlier load had rows for it.
        if (auto sheet = TableCell::Sheet(jData, "test")) {
            auto list = std::make_shared<std::vector<TestRow>>();
            TableCell::ForEachRow(sheet, "test", [&](const SocketJSONObject& row, int) {
                // The braces follow the member order of TestRow and are evaluated left to right.
                // Int and Text throw for an absent column while Flag gives false, so
                // {"id":1,"name":"c"} loads but {"id":2} does not.
                list->push_back(
                    {TableCell::Int(row, "id"), TableCell::Text(row, "name"), TableCell::Flag(row, "on")});
            });
            sheets.Add<TestRow>(std::move(list));
        }
        if (auto sheet = TableCell::Sheet(jData, "shared")) {
            auto list = std::make_shared<std::vector<std::shared_ptr<SharedRow>>>();
            TableCell::ForEachRow(sheet, "shared", [&](const SocketJSONObject& row, int) {
                // Each row gets its own shared pointer, so a reader can keep one row without the
                // list.
                list->push_back(std::make_shared<SharedRow>(SharedRow{TableCell::Int(row, "id")}));
            });
            sheets.Add<std::shared_ptr<SharedRow>>(std::move(list));
        }
        ReplaceDataTable(std::move(sheets));
    }
    // Stores a list of one row type under another's key, as a faulty database could.
    void StoreMistyped() {
        // The key is built for TestRow but the list holds OtherRow, so
        // GetDataListFromKey<TestRow>("mistyped") finds an entry of the wrong type.
        dataTable->Add<OtherRow>(SSDataSheets::KeyOf<TestRow>("mistyped"),
                                 std::make_shared<std::vector<OtherRow>>());
    }
};

}  // namespace

// A specialisation must stand in a namespace that encloses base, so the unnamed namespace is
// closed around it. It also has to come ahead of the TableCell::Enum<Kind> calls that need it.
template <>
struct base::EnumTraits<Kind> {
    static constexpr std::string_view typeName = "Kind";
    static constexpr EnumMember<Kind> members[] = {{Kind::Alpha, "Alpha"}, {Kind::Beta, "Beta"}};
};

namespace {

class SSDataBaseTest : public ::testing::Test {
protected:
    void SetUp() override { TestDataBase::ResetInstanceForTests(); }
    void TearDown() override { TestDataBase::ResetInstanceForTests(); }
    static SocketJSONObject::Ptr Doc(std::string_view text) { return SocketJSONObject::Create(text); }
};

TEST_F(SSDataBaseTest, TheInstanceIsMadeOnFirstUseAndKept) {
    EXPECT_FALSE(TestDataBase::HasInstance());
    TestDataBase& a = TestDataBase::I();
    EXPECT_TRUE(TestDataBase::HasInstance());
    EXPECT_EQ(&a, &TestDataBase::I());
}

TEST_F(SSDataBaseTest, AMissingSheetReadsEmptyButTheConditionLookupsFail) {
    TestDataBase& db = TestDataBase::I();
    db.InitDataTable(Doc(R"({"other":[]})"));
    auto first = db.GetDataList<TestRow>();
    auto second = db.GetDataList<TestRow>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->empty());
    EXPECT_NE(first.get(), second.get());  // a new list each time, never stored
    // Writing to the detached list must not show up in the store, so the size is still 0
    // afterwards.
    first->push_back({});
    EXPECT_EQ(db.GetAllDataListSize<TestRow>(), 0);
    // The predicate accepts any row, so the exception can only come from the missing sheet, not
    // from a search without a match.
    EXPECT_THROW(db.GetDataByCondition<TestRow>([](const TestRow&) { return true; }), KeyNotFoundError);
    EXPECT_THROW(db.GetAllDataByCondition<TestRow>([](const TestRow&) { return true; }), KeyNotFoundError);
}

TEST_F(SSDataBaseTest, LookupsReadTheStoredListInFileOrder) {
    TestDataBase& db = TestDataBase::I();
    db.InitDataTable(
        Doc(R"({"test":[{"id":1,"name":"a","on":1},{"id":2,"name":"b","on":2},{"id":1,"name":"c"}],
                            "shared":[{"id":7}]})"));
    auto list = db.GetDataList<TestRow>();
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ(list.get(), db.GetDataList<TestRow>().get());  // the stored list itself
    EXPECT_EQ(db.GetAllDataListSize<TestRow>(), 3);
    EXPECT_TRUE((*list)[0].on);
    EXPECT_FALSE((*list)[1].on);  // only the integer 1 is true
    EXPECT_FALSE((*list)[2].on);  // absent reads false

    // Rows 0 and 2 both have id 1; the first in file order wins.
    EXPECT_EQ(db.GetDataByCondition<TestRow>([](const TestRow& r) { return r.id == 1; }).name, "a");
    // With the sheet present, a search without a match is no error for a value row: it returns a
    // default TestRow.
    TestRow none = db.GetDataByCondition<TestRow>([](const TestRow& r) { return r.id == 9; });
    EXPECT_EQ(none.id, 0);
    EXPECT_TRUE(none.name.empty());

    auto ones = db.GetAllDataByCondition<TestRow>([](const TestRow& r) { return r.id == 1; });
    ASSERT_EQ(ones->size(), 2u);
    EXPECT_EQ((*ones)[1].name, "c");
    ones->clear();  // a new list: the store keeps its rows
    EXPECT_EQ(db.GetAllDataListSize<TestRow>(), 3);

    // Reference rows are shared; "no row" is nothing.
    auto shared = db.GetDataByCondition<std::shared_ptr<SharedRow>>([](const auto& r) { return r->id == 7; });
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared.get(), (*db.GetDataList<std::shared_ptr<SharedRow>>())[0].get());
    EXPECT_EQ(db.GetDataByCondition<std::shared_ptr<SharedRow>>([](const auto& r) { return r->id == 8; }),
              nullptr);
}

TEST_F(SSDataBaseTest, AReloadReplacesEverySheetWhileOldListsKeepTheirRows) {
    TestDataBase& db = TestDataBase::I();
    db.InitDataTable(Doc(R"({"test":[{"id":1,"name":"a"}],"shared":[{"id":7}]})"));
    // This pointer shares ownership of the first list. The reload puts a new list in the store and
    // leaves this one alone, so it still has 1 row while the store reports 2.
    auto before = db.GetDataList<TestRow>();
    db.InitDataTable(Doc(R"({"test":[{"id":2,"name":"b"},{"id":3,"name":"c"}]})"));
    EXPECT_EQ(before->size(), 1u);
    EXPECT_EQ(db.GetAllDataListSize<TestRow>(), 2);
    EXPECT_EQ(db.GetAllDataListSize<std::shared_ptr<SharedRow>>(), 0);  // not in the second file
}

TEST_F(SSDataBaseTest, AnUnreadableCellFailsTheLoadAndLeavesTheStoreAsItWas) {
    TestDataBase& db = TestDataBase::I();
    db.InitDataTable(Doc(R"({"test":[{"id":1,"name":"kept"}]})"));
    // The rules broken here: an id must be a whole JSON number that fits int32_t (99999999999 is
    // above 2147483647), id and name must be present, a row must be an object, and a sheet must be
    // a list. The first and last texts have good data ahead of the bad cell, which shows that
    // nothing is stored piece by piece: in the last, the whole test sheet is read before the
    // shared sheet fails.
    const char* bad[] = {
        R"({"test":[{"id":2,"name":"x"},{"id":"5","name":"quoted digit"}]})",
        R"({"test":[{"id":2.5,"name":"fraction"}]})",
        R"({"test":[{"id":99999999999,"name":"too large"}]})",
        R"({"test":[{"name":"no id"}]})",
        R"({"test":[{"id":2}]})",
        R"({"shared":[{"id":1}],"test":[7]})",
        R"({"test":"not rows"})",
        R"({"test":[{"id":1,"name":"read first"}],"shared":[{"id":"x"}]})",
    };
    for (const char* text : bad) {
        try {
            db.InitDataTable(Doc(text));
            ADD_FAILURE() << "loaded: " << text;
        } catch (const TableLoadError& e) {
            // Only the word "sheet" is required of the message, so the rest of its wording is free
            // to change.
            EXPECT_NE(std::string(e.what()).find("sheet"), std::string::npos) << e.what();
        }
        auto list = db.GetDataList<TestRow>();
        ASSERT_EQ(list->size(), 1u) << text;
        EXPECT_EQ((*list)[0].name, "kept");
        // The sixth text carries a good shared row, yet InitDataTable reads the test sheet first
        // and fails there, so no shared list appears.
        EXPECT_EQ(db.GetAllDataListSize<std::shared_ptr<SharedRow>>(), 0) << text;
    }
    // The JSON number 5 loads where the text "5" did not.
    db.InitDataTable(Doc(R"({"test":[{"id":5,"name":"n"}]})"));
    EXPECT_EQ((*db.GetDataList<TestRow>())[0].id, 5);
}

TEST_F(SSDataBaseTest, KeyedSheetsAreInsertedOnceAndReadByTheirSubKey) {
    TestDataBase& db = TestDataBase::I();
    auto currency = std::make_shared<std::vector<TestRow>>(std::vector<TestRow>{{1, "gold", false}});
    db.InsertDataTableFromKey<TestRow>(currency, "Currency");
    // Equal addresses show that the store keeps the caller's list itself and makes no copy.
    EXPECT_EQ(db.GetDataListFromKey<TestRow>("Currency").get(), currency.get());
    EXPECT_TRUE(db.GetDataListFromKey<TestRow>("UpgradeItem")->empty());
    EXPECT_THROW(db.InsertDataTableFromKey<TestRow>(std::make_shared<std::vector<TestRow>>(), "Currency"),
                 DuplicateKeyError);
    EXPECT_EQ(db.GetDataListFromKey<TestRow>("Currency").get(), currency.get());  // the old list stays
}

TEST_F(SSDataBaseTest, AListReadAsAnotherRowTypeIsAnInvalidCast) {
    TestDataBase& db = TestDataBase::I();
    db.StoreMistyped();
    EXPECT_THROW(db.GetDataListFromKey<TestRow>("mistyped"), InvalidCastError);
}

TEST_F(SSDataBaseTest, AfterDeleteTheListsReadEmpty) {
    TestDataBase& db = TestDataBase::I();
    db.InitDataTable(Doc(R"({"test":[{"id":1,"name":"a"}]})"));
    // Delete drops the lists but not the instance, so db stays a valid reference and the getters
    // answer as they do for missing sheets.
    db.Delete();
    EXPECT_TRUE(TestDataBase::HasInstance());
    EXPECT_TRUE(db.GetDataList<TestRow>()->empty());
    EXPECT_TRUE(db.GetDataListFromKey<TestRow>("x")->empty());
    EXPECT_EQ(db.GetAllDataListSize<TestRow>(), 0);
}

TEST(TableCell, ReadsEnumerationsAndSplitsLists) {
    // Split keeps empty parts, including the one after a trailing bar: "1||3|" has three bars and
    // so gives four parts.
    auto row = SocketJSONObject::Create(R"({"k":"Beta","n":"2","bad":"Gamma","list":"1||3|"})");
    EXPECT_EQ(TableCell::Enum<Kind>(*row, "k"), Kind::Beta);
    EXPECT_EQ(TableCell::Enum<Kind>(*row, "n"), Kind::Beta);  // a decimal number is a member too
    EXPECT_THROW(TableCell::Enum<Kind>(*row, "bad"), TableLoadError);
    EXPECT_EQ(TableCell::Split(TableCell::Text(*row, "list")), (std::vector<std::string>{"1", "", "3", ""}));
    EXPECT_FALSE(TableCell::Split(""));
    // The column is absent in both calls: OptionalText reports that as nullopt, while Text treats
    // it as a load error.
    EXPECT_EQ(TableCell::OptionalText(*row, "none"), std::nullopt);
    EXPECT_THROW(TableCell::Text(*row, "none"), TableLoadError);
}

}  // namespace
