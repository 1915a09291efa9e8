/*
 * Checks how typed properties set on VXParams or ParamBuilder come out as a ParamMap of strings.
 * VXParams hands back an optional map, empty when two properties collide on a key, while
 * ParamBuilder returns the map itself and can be built again after more changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/VXParams.h"

namespace vx_params_test {

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Keeps the map's iteration order, so a comparison with a literal list checks order as well as
// content.
Entries EntriesOf(const ParamMap& map) {
    Entries out;
    for (const auto& [key, value] : map) out.emplace_back(key, value);
    return out;
}

TEST(VXParamsTest, NewRecordAndUnwrittenPropertiesGiveAnEmptyMap) {
    EXPECT_EQ(VXParams().ToDictionary()->Count(), 0);
    VXParams p;
    p.releaseymd("20260101");
    p.allow(true);
    p.itemTitle("title");
    p.memberCi("ci");
    p.deleteVx(true);
    p.deleteContact(false);
    EXPECT_EQ(p.ToDictionary()->Count(), 0);
}

TEST(VXParamsTest, ValueFormsInTableOrder) {
    VXParams p;
    // use_yn is set first here yet comes last in the result: a fixed table sets the order, not the
    // calls. Flags differ by key too, as false gives "N" for jailbreak_yn but "False" for use.
    p.useYn(true);
    p.appId(-5);
    p.score(0);
    p.jailbreak(false);
    p.use(false);
    p.provider(std::string());
    p.deviceCd(ParamConstants::DeviceCd::ANDROID);
    // The cast 9 comes out as the text "9", not as an error or a missing entry.
    p.locale(static_cast<ParamConstants::Locale>(9));
    p.appKey(std::string());  // empty: left out
    EXPECT_EQ(EntriesOf(*p.ToDictionary()), (Entries{{"app_id", "-5"},
                                                     {"device_cd", "ANDROID"},
                                                     {"locale", "9"},
                                                     {"jailbreak_yn", "N"},
                                                     {"use", "False"},
                                                     {"score", "0"},
                                                     {"provider", ""},
                                                     {"use_yn", "True"}}));
}

TEST(VXParamsTest, OptionsAndTextsPassUnchanged) {
    VXParams p;
    p.option1("a\"b");
    p.option2("2");
    p.option3("3");
    p.option4("4");
    p.option5(" 5 ");
    auto map = *p.ToDictionary();
    EXPECT_EQ(map.Count(), 5);
    EXPECT_EQ(map.At("option1"), "a\"b");
    EXPECT_EQ(map.At("option5"), " 5 ");
}

TEST(VXParamsTest, CodeAndAppleAuthCodeShareOneKey) {
    VXParams apple;
    apple.appleAuthCode("apple-code");
    EXPECT_EQ(EntriesOf(*apple.ToDictionary()), (Entries{{"code", "apple-code"}}));
    VXParams both;
    both.code("c");
    both.appleAuthCode("apple-code");
    std::string error;
    // With both properties set, neither wins: the map is withheld and the error text names the
    // shared key.
    EXPECT_FALSE(both.ToDictionary(&error).has_value());
    EXPECT_NE(error.find("code"), std::string::npos);
}

TEST(ParamBuilderTest, AccessTokenBuilderWritesTheTwoPlainEnumerations) {
    // Nothing but the token was given, so IPHONE and KR are what the builder writes for
    // enumerations left unset; provider, checked in the next test, stays out instead.
    const ParamMap map = ParamBuilder("token-1").Build();
    EXPECT_EQ(EntriesOf(map),
              (Entries{{"access_token", "token-1"}, {"device_cd", "IPHONE"}, {"locale", "KR"}}));
}

TEST(ParamBuilderTest, FlagFormsProviderAndRebuild) {
    ParamBuilder builder("id", "key", "secret");
    // Each flag has its own text form: true is "1" for app_friend_only and "Y" for vx_friend_only.
    builder.AppFriendOnly(true).VXFriendOnly(true).Allow(false).ItemTitle("x").Provider(
        ParamConstants::ServiceProvider::varroplex);
    ParamMap map = builder.Build();
    EXPECT_EQ(map.At("app_friend_only"), "1");
    EXPECT_EQ(map.At("vx_friend_only"), "Y");
    EXPECT_EQ(map.At("allow"), "False");
    EXPECT_EQ(map.At("provider"), "varroplex");
    EXPECT_FALSE(map.ContainsKey("item_title"));
    EXPECT_EQ(map.At("app_id"), "id");
    // Build does not use the builder up: a later Provider replaces the earlier one, and the rest
    // is kept.
    builder.Provider(ParamConstants::ServiceProvider::google).Password("pw");
    map = builder.Build();
    EXPECT_EQ(map.At("provider"), "google");
    EXPECT_EQ(map.At("passwd"), "pw");
    EXPECT_FALSE(ParamBuilder("t").Build().ContainsKey("provider"));
}

}  // namespace

}  // namespace vx_params_test
