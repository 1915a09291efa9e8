#include "screens/formation/FormationLinks.h"

#include <string>

#include "core/HookRegistry.h"
#include "core/enums/UiEnums.h"
#include "core/enums/UnitEnums.h"
#include "diagnostics/Debug.h"

void FormationLog(std::string_view line) {
    Debug::Log(line, DLogType::Log);
}

FormationLinks& FormationLinks::Get() {
    static FormationLinks links;
    return links;
}

void FormationLinks::GameStart(const Start& start) {
    if (const auto& h = Get().gameStart) return h(start);
    FormationLog("UIFormation: the battle entry is not built yet (entry " +
                 std::to_string(static_cast<int32_t>(start.entry)) + ", mode " +
                 std::to_string(static_cast<int32_t>(start.mode)) + ", enemy AI " +
                 std::to_string(start.enemyAiId) + ")");
}

bool FormationLinks::SendStart(const Request& request) {
    if (const auto& h = Get().sendStart) return h(request);
    FormationLog("UIFormation: the start request \"" + request.event + "\" is not built yet; nothing sent");
    return false;
}

void FormationLinks::ArenaInfoRequest(EUtil::BattleSlotMode mode) {
    if (const auto& h = Get().arenaInfoRequest) return h(mode);
    FormationLog("OnSlotDeck_AfterAction: the information request of slot mode " +
                 std::to_string(static_cast<int32_t>(mode)) + " is not built yet");
}

std::optional<int32_t> FormationLinks::LastContentOpenParam(EUtil::UserContents content) {
    if (const auto& h = Get().lastContentOpenParam) return h(content);
    switch (content) {
        case EUtil::UserContents::SpellCount:
            return 8;
        case EUtil::UserContents::Symbol:
            return static_cast<int32_t>(EUtil::SkillDeckType::Wild);
        default:
            return std::nullopt;
    }
}

TOV_HOOK_STRUCT("FormationLinks", FormationLinks::Get(),
                gameStart, sendStart, arenaInfoRequest, lastContentOpenParam);
