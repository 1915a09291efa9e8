// Where the formation's start goes: the battle entries of the stage manager (story and dungeons,
// world raid, colosseum) and the real-time matching screen, the start requests of the battle
// modes, the arenas' information requests and the content unlock rows (called directly; gameStart
// and sendStart are test seams that take the call when set), and the running tutorial's
// custom check, a hook the tutorial sets (unset: no tutorial check). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "enums/EnumDecls.h"

namespace qoDB {
class UserDeckSlot;
class ExtraBattleInfo;
}  // namespace qoDB

// One plain log line of the formation road.
void FormationLog(std::string_view line);

struct FormationLinks {
    // A battle entry of the stage manager (it builds the battle descriptor and changes scene).
    enum class Entry : int32_t {
        PvE = 0,        // GameStartPvEInfo
        WorldRaid = 1,  // GameStartWorldRaidBattleInfo
        Colosseum = 2,  // GameStartCollosseumInfo
        Matching = 3,   // the real-time matching screen (UIPVPMathing.Initialize)
    };
    struct Start {
        Entry entry = Entry::PvE;
        ::GameMode mode = ::GameMode::None;
        int32_t ownAiUserId = 0;
        int32_t enemyAiId = 0;
        int32_t teamIndex = 1;
        std::shared_ptr<qoDB::UserDeckSlot> deck;
        std::shared_ptr<qoDB::ExtraBattleInfo> extra;
        bool forceUserMatching = false;  // matching against players only (fair arena)
    };
    // A start request of a battle mode, sent by the battle requests of the socket manager.
    struct Request {
        std::string event;            // "weeklyBattle:start", "symbolDungeon:start", ...
        int32_t a = 0, b = 0, c = 0;  // the request's numbers in its own order (see UIFormation_Start.cpp)
        int64_t id = 0;               // an opponent's user id where the request names one
    };

    // What the unit detail popup (UIChInfoShowPopup.Initialize) is opened with: the unit shown,
    // the units it pages through (unit ids in order), and the stat context.
    struct UnitDetail {
        int32_t unitId = 0;
        std::vector<int32_t> units;
        bool isMonster = false;
        bool isMy = true;  // popup type My (else Other)
        bool bMode = false;
        int32_t aiId = 0;
        ::GameMode mode = ::GameMode::None;
        float modAp = 1.0f, modHp = 1.0f;
    };

    // Test seams: set, they take the start instead of the stage manager and the socket.
    std::function<void(const Start&)> gameStart;
    // Answers whether the request went out.
    std::function<bool(const Request&)> sendStart;
    // The tutorial controller: the running tutorial group's SubCustomCheckParam while its
    // sub-custom check is the given one (TutorialController.IsSubCustomCheck); none otherwise.
    std::function<std::optional<int32_t>(EUtil::TutorialSubCustomCheck check)> tutorialSubCustomParam;

    static FormationLinks& Get();

    static void GameStart(const Start& start);
    static bool SendStart(const Request& request);
    static void ArenaInfoRequest(EUtil::BattleSlotMode mode);
    // The parameter of the content's last unlock row the player has reached
    // (ContentLocks::GetLastUserContentsOpenData); none before the first one.
    static std::optional<int32_t> LastContentOpenParam(EUtil::UserContents content);
    // Unset: no tutorial runs (the tutorial controller is not in this client yet).
    static std::optional<int32_t> TutorialSubCustomParam(EUtil::TutorialSubCustomCheck check);
    // Opens the unit detail popup on the unit, paging through the detail's units (table rows).
    static void ShowUnitDetail(const UnitDetail& detail);
};
