/*
 * Checks how ReadFields fills a plain struct from a JSON object through descriptors that pair a
 * key with a member pointer. The member's type picks the conversion, unless a form is named
 * explicitly. The kind of descriptor decides what an absent or unusable value does: throw, leave
 * the member alone or store a default. The capped conversion for free amounts is tested directly
 * and then through a descriptor.
 */
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "enums/ItemEnums.h"
#include "data/RecordFields.h"

namespace record_fields_test {

using namespace qoDB;
using namespace qoDB::RecordFields;

namespace {

struct Sample {
    // A start value of -5 tells an untouched member from one that was read as zero.
    int32_t id = -5;
    int64_t wide = 0;
    std::string name = "keep";
    bool on = false;
    base::DateTime when;
    float rate = 0;
    int32_t lenient = 0;
    int32_t free = 0;
    EUtil::ItemType type = EUtil::ItemType::None;
};

class RecordFieldsTest : public StateTest {};

TEST_F(RecordFieldsTest, ReadsEachFormByMemberType) {
    auto data = Json(R"({"id": 12, "wide": 9007199254740993, "name": "Aria", "on": true,
                         "when": "2024-03-05 10:00:00", "rate": 0.25, "type": 6})");
    Sample s;
    ReadFields(*data, s, Req("id", &Sample::id), Req("wide", &Sample::wide), Req("name", &Sample::name),
               Req("on", &Sample::on), Req("when", &Sample::when), Req("rate", &Sample::rate),
               Req("type", &Sample::type));
    EXPECT_EQ(s.id, 12);
    // The value is 2^53 + 1, which a double would round to 9007199254740992.
    EXPECT_EQ(s.wide, 9007199254740993LL);  // beyond a double's exact range
    EXPECT_EQ(s.name, "Aria");
    EXPECT_TRUE(s.on);
    EXPECT_EQ(s.when, base::DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_FLOAT_EQ(s.rate, 0.25f);
    EXPECT_EQ(s.type, EUtil::ItemType::EquipItem);
}

TEST_F(RecordFieldsTest, StrictIntegersFailLoudlyAndNameTheKey) {
    struct Case {
        const char* json;
        const char* expectInMessage;
    } cases[] = {
        {R"({})", "missing key \"id\""},     {R"({"id": "12"})", "\"id\""},  // a quoted number is no number
        {R"({"id": 12.5})", "\"id\""},                                       // a fraction is no integer
        {R"({"id": 3000000000})", "\"id\""},                                 // beyond 32 bits
        {R"({"id": true})", "\"id\""},
    };
    for (const auto& c : cases) {
        Sample s;
        try {
            ReadFields(*Json(c.json), s, Req("id", &Sample::id));
            // A read that wrongly succeeds is reported with its JSON, and the loop still runs the
            // remaining cases.
            ADD_FAILURE() << c.json << " read";
        } catch (const RecordParseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expectInMessage), std::string::npos) << e.what();
        }
        EXPECT_EQ(s.id, -5) << "the member is untouched by a failed read";
    }
    Sample s;
    // A bool member takes only a JSON bool; the number 1 is not converted.
    EXPECT_THROW(ReadFields(*Json(R"({"on": 1})"), s, Req("on", &Sample::on)), RecordParseError);
    EXPECT_THROW(ReadFields(*Json(R"({"when": "yesterday"})"), s, Req("when", &Sample::when)),
                 RecordParseError);
}

TEST_F(RecordFieldsTest, OptionalFormsAndDefaults) {
    Sample s;
    // Three keys are absent, but "when" is present with null, which is enough for a required date.
    ReadFields(*Json(R"({"other": 1, "when": null})"), s, Opt("id", &Sample::id),
               OptOr("name", &Sample::name, "x"), Lenient("lenient", &Sample::lenient, 9),
               Req("when", &Sample::when));
    EXPECT_EQ(s.id, -5);
    EXPECT_EQ(s.name, "x");
    EXPECT_EQ(s.lenient, 9);
    EXPECT_EQ(s.when, base::DateTime::MinValue());  // a JSON null date reads the earliest date
    // The member still holds 9 from the read above, so 4 proves that the default overwrites an old
    // value.
    ReadFields(*Json(R"({"lenient": "7"})"), s, Lenient("lenient", &Sample::lenient, 4));
    EXPECT_EQ(s.lenient, 4);  // GetFieldInt: not a number gives the default
}

TEST_F(RecordFieldsTest, FreeAmountsCapOneBelowTheLargestIntAndUnreadableTextsReadZero) {
    EXPECT_EQ(IntMaxValue("3000000000"), 2147483646);
    // The cap is 2147483646 itself: one above it is lowered, the cap passes unchanged, and
    // negative numbers are not clamped.
    EXPECT_EQ(IntMaxValue("2147483647"), 2147483646);
    EXPECT_EQ(IntMaxValue("2147483646"), 2147483646);
    EXPECT_EQ(IntMaxValue("-5"), -5);
    // Capping writes no error line. This has to be checked before the quoted text below logs one.
    EXPECT_FALSE(LogContains("long Parse Error"));
    EXPECT_EQ(IntMaxValue("\"12\""), 0);
    EXPECT_TRUE(LoggedLine("[Error] long Parse Error : \"12\""));
    Sample s;
    // Naming the form replaces the strict 32-bit read, under which 3000000000 throws.
    ReadFields(*Json(R"({"free": 3000000000})"), s, Req<Form::FreeAmount>("free", &Sample::free));
    EXPECT_EQ(s.free, 2147483646);
}

}  // namespace

}  // namespace record_fields_test
