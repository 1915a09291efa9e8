/*
 * Tests a world's option list for an option, and reads an account-conflict answer in one pass
 * through its constructor, where a missing key leaves its text empty instead of failing.
 */
#include "state/WorldListRecords.h"

#include <algorithm>

#include "core/CFunc_LoginState.h"
#include "diagnostics/Debug.h"
#include "state/MailNoticeRecords.h"

namespace qoDB {

bool UseOption(const WorldInfoSimpleData& world, WORLD_INFO_OPTION option) {
    return std::find(world.options.begin(), world.options.end(), option) != world.options.end();
}

namespace {
// A key holding JSON null counts as absent, so callers test one pointer for both cases.
JsonPtr Present(const SocketJSONObject& parent, std::string_view key) {
    JsonPtr v = parent.GetField(key);
    return v && !v->IsNull() ? v : nullptr;
}
}  // namespace

ConflictCheckInfo::ConflictCheckInfo(const JsonPtr& answer) {
    if (IsAbsent(answer)) return;
    JsonPtr value = Present(*answer, "value");
    if (!value) return;
    // Without login info this is empty, so the first entry with a non-empty id is taken.
    const std::string current = CFunc::Login.AccessLoginInfo ? CFunc::Login.AccessLoginInfo->MemberID : std::string();
    if (JsonPtr list = Present(*value, "conflict_list")) {
        for (const auto& e : list->list()) {
            if (!e) continue;
            JsonPtr id = e->GetField("member_id");
            std::string text = id ? MemberIdText(*id) : std::string("null");
            // Quotes go before the comparison; "12" in quotes would otherwise differ from a plain
            // 12.
            std::erase(text, '"');
            if (text == current) continue;
            ConflictMemberID = text;
            Debug::Log("Conflict member : " + ConflictMemberID, DLogType::Log);
            break;
        }
    }
    if (JsonPtr nick = Present(*value, "nickname")) NickName = RecordFields::TextOf(*nick);
    if (JsonPtr token = Present(*value, "access_token")) AccessToken = RecordFields::TextOf(*token);
}

}  // namespace qoDB
