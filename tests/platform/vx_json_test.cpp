/*
 * Checks that a JSON overwrite changes the fields listed for a record and no others, and that
 * refused text changes nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/VXJson.h"

namespace vx_json_test {

namespace {

struct Profile {
    std::string name = "old";
    int32_t level = 1;
    int32_t stars = 7;
};

const auto kProfileFields = base::rows::Columns(base::rows::Col("name", &Profile::name),
                                                base::rows::Opt("level", &Profile::level));

TEST(JsonOverwriteTest, ReadsTheRecordsFieldsAndKeepsTheRest) {
    Profile p;
    EXPECT_TRUE(JSON::FromJsonOverwrite(R"({"name":"Hero","level":12,"stars":1})", p, kProfileFields));
    EXPECT_EQ(p.name, "Hero");
    EXPECT_EQ(p.level, 12);
    EXPECT_EQ(p.stars, 7);  // not one of its fields

    EXPECT_TRUE(JSON::FromJsonOverwrite(R"({"name":"Again"})", p, kProfileFields));
    EXPECT_EQ(p.level, 12);  // an optional field that is absent stays
}

TEST(JsonOverwriteTest, BadTextLeavesTheRecordWhole) {
    // The last text holds a valid name ahead of a level of the wrong type, so the name must not be
    // written until the whole text has been accepted.
    for (const char* text : {"", "[1,2]", "\"name\"", R"({"level":3})", R"({"name":"X","level":"high"})"}) {
        Profile p;
        EXPECT_FALSE(JSON::FromJsonOverwrite(text, p, kProfileFields)) << text;
        EXPECT_EQ(p.name, "old") << text;
        EXPECT_EQ(p.level, 1) << text;
    }
}

}  // namespace

}  // namespace vx_json_test
