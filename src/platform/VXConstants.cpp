/*
 * Gives names to result codes and Android permissions and builds the canned result texts.
 * ResponseCodeName is the single source of the code names: Canned calls it to fill the message,
 * and the RESPONSE_ accessors each keep one text made by Canned. PermissionName works apart from
 * these, by indexing a table with the enumeration's value.
 */
#include "platform/VXConstants.h"

#include "platform/VXJson.h"

// There is no default case, so a compiler can warn when a new code is added without a name. A
// number cast to the enumeration that matches no case, such as 700, falls out of the switch and
// gives an empty view.
std::string_view Constants::ResponseCodeName(ResponseCode code) {
    switch (code) {
        case ResponseCode::SUCCESS:
            return "SUCCESS";
        case ResponseCode::TIMEOUT:
            return "TIMEOUT";
        case ResponseCode::HTTP_STATUS_FAIL:
            return "HTTP_STATUS_FAIL";
        case ResponseCode::LOGIC_FAIL:
            return "LOGIC_FAIL";
        case ResponseCode::MARKET_FAIL:
            return "MARKET_FAIL";
        case ResponseCode::USER_CANCEL:
            return "USER_CANCEL";
        case ResponseCode::UNKNOWN:
            return "UNKNOWN";
        case ResponseCode::PERMISSION_REQUIRED:
            return "PERMISSION_REQUIRED";
    }
    return {};
}

namespace {

// The code is written as a number and comes first. TIMEOUT with a message gives
// {"response_code":100,"result_msg":"TIMEOUT"}.
std::string Canned(Constants::ResponseCode code, bool withMessage) {
    JSON::Map m{{"response_code", static_cast<int64_t>(code)}};
    if (withMessage) m.emplace_back("result_msg", std::string(Constants::ResponseCodeName(code)));
    return JSON::ToJson(m);
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
// Success is the one text without a message.
const std::string& Constants::RESPONSE_SUCCESS() {
    static const std::string s = Canned(ResponseCode::SUCCESS, false);
    return s;
}
const std::string& Constants::RESPONSE_LOGIC_FAIL() {
    static const std::string s = Canned(ResponseCode::LOGIC_FAIL, true);
    return s;
}
const std::string& Constants::RESPONSE_TIMEOUT() {
    static const std::string s = Canned(ResponseCode::TIMEOUT, true);
    return s;
}
// The message is the enumerator's name, HTTP_STATUS_FAIL, not the shorter name of this accessor.
const std::string& Constants::RESPONSE_HTTP_FAIL() {
    static const std::string s = Canned(ResponseCode::HTTP_STATUS_FAIL, true);
    return s;
}
const std::string& Constants::RESPONSE_USER_CANCEL() {
    static const std::string s = Canned(ResponseCode::USER_CANCEL, true);
    return s;
}
const std::string& Constants::RESPONSE_PERMISSION_REQUIRED() {
    static const std::string s = Canned(ResponseCode::PERMISSION_REQUIRED, true);
    return s;
}

// The enumeration's value is the index, so this table must keep the enumeration's order without
// gaps; a name inserted in the middle would shift those after it.
std::string_view Constants::Android::PermissionName(Permission p) {
    static constexpr std::string_view kNames[] = {"READ_CALENDAR",
                                                  "WRITE_CALENDAR",
                                                  "CAMERA",
                                                  "READ_CONTACTS",
                                                  "WRITE_CONTACTS",
                                                  "GET_ACCOUNTS",
                                                  "ACCESS_FINE_LOCATION",
                                                  "ACCESS_COARSE_LOCATION",
                                                  "RECORD_AUDIO",
                                                  "READ_PHONE_STATE",
                                                  "CALL_PHONE",
                                                  "READ_CALL_LOG",
                                                  "WRITE_CALL_LOG",
                                                  "ADD_VOICEMAIL",
                                                  "USE_SIP",
                                                  "PROCESS_OUTGOING_CALLS",
                                                  "BODY_SENSORS",
                                                  "SEND_SMS",
                                                  "RECEIVE_SMS",
                                                  "READ_SMS",
                                                  "RECEIVE_WAP_PUSH",
                                                  "RECEIVE_MMS",
                                                  "READ_EXTERNAL_STORAGE",
                                                  "WRITE_EXTERNAL_STORAGE",
                                                  "POST_NOTIFICATIONS"};
    // Compared as signed numbers, so a negative value is caught before it can become a huge index.
    // With 25 names, -1 and 25 both give an empty view.
    auto i = static_cast<int32_t>(p);
    if (i < 0 || i >= static_cast<int32_t>(std::size(kNames))) return {};
    return kNames[i];
}
