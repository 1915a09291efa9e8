// The functions and constants that sit beside the shared enumerations of EUtil: the sort value
// of a unit job, the unit id of a leader character, the names of the web results, and the
// number of skill deck kinds.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "enums/UnitEnums.h"

class EUtilFunc {
public:
    EUtilFunc() = delete;

    static constexpr int32_t SkillDectTypeCount = 5;

    // The web result codes' names, by code.
    static constexpr std::array<std::string_view, 18> WEBResutType = {
        "SUCCESS",
        "UNKNOWN_ERROR",
        "PARAMETER_TYPE_MISMATCH",
        "PARAMETER_MISSED",
        "PARAMETER_VALIDATION_FAILED",
        "SESSION_AUTHENTICATION_ERROR",
        "BANNED_USER",
        "SESSION_EXPIRED",
        "META_HEADER_MALFORMED",
        "CREATE_ACCOUNT_NOT_USE_STRING",
        "CREATE_ACCOUNT_ID_ALREADY_EXISTS",
        "LOGIN_NOT_VERSION_EQUAL",
        "LOGIN_INVALID_TOKEN",
        "INSUFFICIENT_POINT",
        "USER_SEARCH_NOT_FIND",
        "NICKNAME_NOTCHANGE",
        "NICKNAME_FORBIDDEN",
        "NICKNAME_DUPLICATION",
    };

    // The sort value of a job: NONE 0, Warrior 6 ... Wizard 10, Leader 1, anything else 0.
    static int32_t GetCompareValueJob(EUtil::UnitJobType job);
    // The unit id of a leader character (1000001 for SAI ... 1000007 for ARGOS); 0 otherwise.
    static int32_t GetLeaderID(EUtil::LeaderCh ch);
};
