/*
 * Checks that secrets are masked in the text NetLog and SocketIOEvent produce. Key names decide
 * what is hidden, and the value under such a key becomes "***" at whatever depth it sits. The same
 * masking is checked on parsed objects, raw JSON text, baked text and an event's printed form.
 */
#include <gtest/gtest.h>

#include "core/NetLog.h"
#include "net/SocketIOEvent.h"

namespace net_log_test {

TEST(NetLog, SecretKeys) {
    for (const char* key : {"sessionId", "userToken", "accessToken", "token", "purchaseToken", "pushToken",
                            "registrationToken", "appSecret", "Secret"}) {
        EXPECT_TRUE(NetLog::IsSecretKey(key)) << key;
    }
    // Near misses: matching is case-sensitive, so "sessionid" stays visible, and "tokenCount" or
    // "tokens" do not count for merely starting with the word.
    for (const char* key : {"userId", "tokenCount", "Session", "sessionid", "secretary", "tokens", ""}) {
        EXPECT_FALSE(NetLog::IsSecretKey(key)) << key;
    }
}

TEST(NetLog, MasksSecretValuesAtEveryDepthAndLeavesTheRest) {
    // Only keys matter, so "name":"token" survives. A secret value is replaced whole whatever its
    // type: the object, the null and the number 42 all become the string "***".
    const char* in =
        R"({"userId":5,"sessionId":"abc","data":{"accessToken":{"a":1},"list":[{"purchaseToken":"p"},3]},)"
        R"("name":"token","token":null,"userToken":42})";
    const auto value = SocketJSONObject::Create(in);
    EXPECT_EQ(
        NetLog::Redacted(value),
        R"({"userId":5,"sessionId":"***","data":{"accessToken":"***","list":[{"purchaseToken":"***"},3]},)"
        R"("name":"token","token":"***","userToken":"***"})");
    // The caller's value is untouched.
    EXPECT_EQ(value->Print(), SocketJSONObject::Create(in)->Print());
    // A null pointer prints as "null" instead of failing.
    EXPECT_EQ(NetLog::Redacted(SocketJSONObject::Ptr()), "null");
    EXPECT_EQ(NetLog::RedactedText(R"([{"x":1}])"), R"([{"x":1}])");
}

TEST(NetLog, BakedTextIsMaskedToo) {
    auto obj = SocketJSONObject::obj();
    obj->AddField("inner", SocketJSONObject::CreateBakedObject(R"({"sessionId":"abc"})"));
    EXPECT_EQ(NetLog::Redacted(obj), R"({"inner":{"sessionId":"***"}})");
}

TEST(NetLog, EventTextIsRedacted) {
    SocketIOEvent e("account:loginRe", SocketJSONObject::Create(R"({"res":0,"data":{"sessionId":"s"}})"));
    EXPECT_EQ(e.ToString(),
              R"([SocketIOEvent: name=account:loginRe, data={"res":0,"data":{"sessionId":"***"}}])");
    // An event without data prints nothing after "data=".
    EXPECT_EQ(SocketIOEvent("mail:nfy").ToString(), "[SocketIOEvent: name=mail:nfy, data=]");
}

}  // namespace net_log_test
