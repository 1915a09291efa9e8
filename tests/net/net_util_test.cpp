/*
 * Checks the addresses and language folders NetUtil builds. The info address follows the server
 * type held by a TovGameOption component, while the folder and file suffix follow the static
 * szLang. Both are inputs set outside the calls, so each test sets its own before asking.
 */
#include "core/NetUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "enums/SystemEnums.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace net_util_test {

namespace {

class NetUtilTest : public EngineTest {
protected:
    void TearDown() override {
        // szLang is static and would carry the last language into the next test.
        NetUtil::szLang.clear();
        EngineTest::TearDown();
    }
};

TEST_F(NetUtilTest, MetaServerFollowsTheServerType) {
    // The component is never handed to NetUtil, which finds the option itself. Changing sType
    // between calls must change the address, so a result kept from the first call would fail at
    // gLocal.
    auto* option = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
    struct Case {
        EUtil::ServerType type;
        // A reference to NetUtil's own string, so the expected address follows the configured one.
        const std::string& base;
    };
    for (const Case& c : {Case{EUtil::ServerType::gReview, NetUtil::metaLiveBaseUrl},
                          Case{EUtil::ServerType::gLive, NetUtil::metaLiveBaseUrl},
                          Case{EUtil::ServerType::gLocal, NetUtil::metaQaBaseUrl},
                          Case{EUtil::ServerType::gDevelop, NetUtil::metaQaBaseUrl}}) {
        option->sType = c.type;
        EXPECT_EQ(NetUtil::GetSzInitInfoUrl(), c.base + "v2/info") << static_cast<int>(c.type);
    }
}

TEST_F(NetUtilTest, CountryFoldersByLanguageName) {
    struct Case {
        const char* lang;
        const char* path;
        const char* file;
    };
    // English and an unset language both give empty strings, so nothing is added to a path or file
    // name for them.
    for (const Case& c : {Case{"Korean", "ko/", "_ko"}, Case{"Japanese", "jp/", "_jp"},
                          Case{"ChineseTraditional", "ch_tw/", "_ch_tw"}, Case{"English", "", ""},
                          Case{"", "", ""}}) {
        NetUtil::szLang = c.lang;
        EXPECT_EQ(NetUtil::GetCountryPath(), c.path) << c.lang;
        EXPECT_EQ(NetUtil::GetCountryFilePath(), c.file) << c.lang;
    }
}

TEST_F(NetUtilTest, FixedTexts) {
    EXPECT_EQ(NetUtil::metaServerURLd(), "");
    EXPECT_EQ(std::string(NetUtil::ClientVersion), ".008");
    // The name is appended with no separator added between the two parts.
    EXPECT_EQ(NetUtil::GetInitDataUrl("unit.json"), NetUtil::szCDNDataUrl + "unit.json");
    EXPECT_EQ(NetUtil::s_localurl().back(), '/');
}

}  // namespace

}  // namespace net_util_test
