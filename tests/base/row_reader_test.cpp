/*
 * Reads JSON rows into plain structs through lists that pair a column name with a member pointer.
 * `Read` fills a fresh struct from one row, and `ReadSheet` does the same for a named array of
 * rows, taking either such a list or a function of the row. The member's type, or an explicit
 * `Cell` tag, decides which JSON values a column accepts. The tests cover accepted cells, defaults
 * for absent ones, and the `CellError` text for refused ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/RowReader.h"

namespace {

enum class Kind : int32_t { None = 0, Fire = 1, Water = 2 };

}  // namespace

// Stands in the global namespace because a specialization must be declared in a namespace that
// encloses its template.
template <>
struct base::EnumTraits<Kind> {
    static constexpr std::string_view typeName = "Kind";
    static constexpr EnumMember<Kind> members[] = {
        {Kind::None, "None"}, {Kind::Fire, "Fire"}, {Kind::Water, "Water"}};
};

namespace row_reader_test {

using namespace base::rows;

namespace {

// The initial values matter: `keep` starts at 7 so that a column that leaves its member alone can
// be told from one that writes zero.
struct Sample {
    int32_t id = 0;
    int64_t big = 0;
    float rate = 0;
    double exact = 0;
    bool open = false;
    bool flag1 = false;
    bool not0 = false;
    bool yes = false;
    Kind kind = Kind::None;
    std::string name;
    std::string printed;
    std::optional<std::string> banner;
    std::vector<int32_t> ids;
    std::optional<std::vector<std::string>> words;
    base::DateTime start;
    int32_t lenient = 0;
    int32_t keep = 7;
    int32_t fallback = 0;
};

// The last three entries differ in what absence does: `Lenient` gives 3, `Opt` leaves the member
// as it was, and `OptOr` gives 9.
constexpr auto kSampleColumns = Columns(
    Col("id", &Sample::id), Col("big", &Sample::big), Col("rate", &Sample::rate),
    Col("exact", &Sample::exact), Col("open", &Sample::open), Col<Cell::Flag1>("flag1", &Sample::flag1),
    Col<Cell::FlagNot0>("not0", &Sample::not0), Col<Cell::TrueOnly>("yes", &Sample::yes),
    Col("kind", &Sample::kind), Col("name", &Sample::name), Col<Cell::Printed>("printed", &Sample::printed),
    Col("banner", &Sample::banner), Col("ids", &Sample::ids), Col("words", &Sample::words),
    Col("start", &Sample::start), Lenient("lenient", &Sample::lenient, 3), Opt("keep", &Sample::keep),
    OptOr("fallback", &Sample::fallback, 9));

// Leaves out banner, lenient, keep and fallback, so that their rules for absent columns are
// exercised.
const char* kGoodRow = R"({"id":5,"big":9000000000,"rate":1.5,"exact":0.25,"open":true,"flag1":1,"not0":2,
    "yes":"true","kind":2,"name":"Ann","printed":12,"ids":"1|2|3","words":"a||b",
    "start":"2024-03-05 10:00:00"})";

TEST(RowReaderTest, EachMemberTypePicksItsCellRule) {
    Sample s = kSampleColumns.Read<Sample>(*SocketJSONObject::Create(kGoodRow));
    EXPECT_EQ(s.id, 5);
    // Above the 32-bit range, so the value must not pass through an `int32_t` on its way.
    EXPECT_EQ(s.big, 9000000000LL);
    EXPECT_FLOAT_EQ(s.rate, 1.5f);
    EXPECT_DOUBLE_EQ(s.exact, 0.25);
    EXPECT_TRUE(s.open);
    EXPECT_TRUE(s.flag1);
    // The cell holds 2, so `FlagNot0` must accept more than 1.
    EXPECT_TRUE(s.not0);
    EXPECT_FALSE(s.yes);  // a quoted "true" is no JSON true
    EXPECT_EQ(s.kind, Kind::Water);
    EXPECT_EQ(s.name, "Ann");
    EXPECT_EQ(s.printed, "12");
    EXPECT_EQ(s.banner, std::nullopt);  // absent optional column
    EXPECT_EQ(s.ids, (std::vector<int32_t>{1, 2, 3}));
    // The two bars enclose an empty piece, which is kept: "a||b" gives three elements.
    EXPECT_EQ(s.words, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(s.start.Year(), 2024);
    EXPECT_EQ(s.start.Hour(), 10);
    EXPECT_EQ(s.lenient, 3);   // absent: the fallback
    EXPECT_EQ(s.keep, 7);      // absent: unchanged
    EXPECT_EQ(s.fallback, 9);  // absent: the stated value
}

// An empty text is an empty list for a plain vector and no value for an optional one, while
// `NonEmpty` refuses it.
TEST(RowReaderTest, EmptyListTexts) {
    struct R {
        std::vector<int32_t> ids;
        std::optional<std::vector<int32_t>> maybe;
        std::vector<int32_t> need;
    };
    auto row = SocketJSONObject::Create(R"({"ids":"","maybe":"","need":"4"})");
    R r = Columns(Col("ids", &R::ids), Col("maybe", &R::maybe), Col<Cell::NonEmpty>("need", &R::need))
              .Read<R>(*row);
    EXPECT_TRUE(r.ids.empty());
    EXPECT_EQ(r.maybe, std::nullopt);
    // A text without a bar is a list of one.
    EXPECT_EQ(r.need, std::vector<int32_t>{4});
    auto empty = SocketJSONObject::Create(R"({"need":""})");
    EXPECT_THROW(Columns(Col<Cell::NonEmpty>("need", &R::need)).Read<R>(*empty), CellError);
}

// Each bad cell fails with the column's name in the message.
TEST(RowReaderTest, BadCellsFailNamingTheColumn) {
    struct Case {
        const char* row;
        // Takes the whole row, so that each case can build its own column list for a different
        // member of `R`.
        std::function<void(const Json&)> read;
        const char* column;
    };
    struct R {
        int32_t i = 0;
        int64_t l = 0;
        float f = 0;
        bool b = false;
        std::string t;
        base::DateTime d;
        std::vector<int32_t> v;
        Kind k{};
    };
    // The cases cover absence, wrong JSON kinds, a fraction for an integer, a number out of range
    // (3000000000 is above 2147483647), one bad element in a list, and an enum name that is not in
    // `members`.
    const Case cases[] = {
        {R"({})", [](const Json& j) { Columns(Col("i", &R::i)).Read<R>(j); }, "i"},
        {R"({"i":"5"})", [](const Json& j) { Columns(Col("i", &R::i)).Read<R>(j); }, "i"},
        {R"({"i":1.5})", [](const Json& j) { Columns(Col("i", &R::i)).Read<R>(j); }, "i"},
        {R"({"i":3000000000})", [](const Json& j) { Columns(Col("i", &R::i)).Read<R>(j); }, "i"},
        {R"({"l":"x"})", [](const Json& j) { Columns(Col("l", &R::l)).Read<R>(j); }, "l"},
        {R"({"f":"abc"})", [](const Json& j) { Columns(Col("f", &R::f)).Read<R>(j); }, "f"},
        {R"({"b":1})", [](const Json& j) { Columns(Col("b", &R::b)).Read<R>(j); }, "b"},
        {R"({"t":5})", [](const Json& j) { Columns(Col<Cell::StrictText>("t", &R::t)).Read<R>(j); }, "t"},
        {R"({"d":"soon"})", [](const Json& j) { Columns(Col("d", &R::d)).Read<R>(j); }, "d"},
        {R"({"d":5})", [](const Json& j) { Columns(Col("d", &R::d)).Read<R>(j); }, "d"},
        {R"({"v":"1|x"})", [](const Json& j) { Columns(Col("v", &R::v)).Read<R>(j); }, "v"},
        {R"({"k":"Steam"})", [](const Json& j) { Columns(Col<Cell::Name>("k", &R::k)).Read<R>(j); }, "k"},
    };
    for (const Case& c : cases) {
        auto row = SocketJSONObject::Create(c.row);
        // An exception of another type is not caught here and fails the test through the
        // framework.
        try {
            c.read(*row);
            ADD_FAILURE() << c.row << " read without an error";
        } catch (const CellError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("column ") + c.column), std::string::npos)
                << e.what();
        }
    }
}

// Here `Lenient` also replaces a present cell that is no number: "x" gives 4, while 8 is read as
// it stands.
TEST(RowReaderTest, LenientReadsTheFallbackForNoNumber) {
    struct R {
        int32_t a = 0;
    };
    EXPECT_EQ(Columns(Lenient("a", &R::a, 4)).Read<R>(*SocketJSONObject::Create(R"({"a":"x"})")).a, 4);
    EXPECT_EQ(Columns(Lenient("a", &R::a, 4)).Read<R>(*SocketJSONObject::Create(R"({"a":8})")).a, 8);
}

TEST(RowReaderTest, SheetsReadInOrderAndFailNamingTheRow) {
    struct R {
        int32_t id = 0;
    };
    constexpr auto cols = Columns(Col("id", &R::id));
    auto doc = SocketJSONObject::Create(R"({"good":[{"id":1},{"id":2}],"empty":[],"bad":[{"id":1},{"id":"x"}],
        "flat":5,"mixed":[{"id":1},7]})");
    auto good = ReadSheet<R>(doc, "good", cols);
    // Stops the test before an empty result is dereferenced.
    ASSERT_TRUE(good);
    ASSERT_EQ(good->size(), 2u);
    EXPECT_EQ((*good)[1].id, 2);
    auto empty = ReadSheet<R>(doc, "empty", cols);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // An absent sheet gives an empty result instead of an exception, which sets it apart from the
    // present but empty sheet above.
    EXPECT_FALSE(ReadSheet<R>(doc, "missing", cols));
    // "bad" has a text for an id, "flat" is a number instead of an array, and "mixed" has a row
    // that is no object.
    for (const char* sheet : {"bad", "flat", "mixed"}) {
        try {
            ReadSheet<R>(doc, sheet, cols);
            ADD_FAILURE() << sheet;
        } catch (const CellError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("sheet ") + sheet), std::string::npos)
                << e.what();
        }
    }
    // A function of the row serves where a row needs more than its columns.
    auto doubled = ReadSheet<R>(doc, "good", [&](const Json& row) {
        R r = cols.Read<R>(row);
        r.id *= 2;
        return r;
    });
    // The second row's id 2 is read through `cols` and then doubled.
    EXPECT_EQ((*doubled)[1].id, 4);
}

}  // namespace

}  // namespace row_reader_test
