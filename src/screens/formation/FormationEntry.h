// The one way into the formation screen for every deck-based battle: the content screens hand
// over the deck family (slot mode), the deck number, the battle's extras and the enemy AI team;
// the entry builds the formation request, keeps it as the player's most recent one, finds the
// deck (cache or "deck:list"), applies what the mode demands before the screen may open and
// opens UIFormation. Also the small deck operations the screen and the deck replies share, and
// the replay addresses. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "enums/UnitEnums.h"
#include "state/BattleStartRecords.h"
#include "state/UserDeckSlot.h"

namespace BattleCommon {
struct GameStartInfo;
}

class FormationEntry {
public:
    // The game mode of a deck family (and, for the colosseum, of its slot: 0 is the defence deck).
    static ::GameMode GetGameMode(EUtil::BattleSlotMode slotMode, int32_t slot);

    // CFunc.OnFormation: builds the request (empty extras when none) and goes on with it.
    static void OnFormation(EUtil::BattleSlotMode slotMode, int32_t slot,
                            std::shared_ptr<qoDB::ExtraBattleInfo> extra, int32_t aiID);
    static void OnFormation(std::shared_ptr<qoDB::FormationInfo> info, int32_t slot);

    // FormationInfo.SetExtraInfo: the stage default, the enemy AI team and the cut scenes of the
    // request's mode, from its extras.
    static void SetExtraInfo(qoDB::FormationInfo& info);

    // The symbol's default spells on the deck, then the save that opens the screen.
    static void OnSymbolSave(const std::shared_ptr<qoDB::UserDeckSlot>& slot, EUtil::SkillDeckType symbol);
    // The player's owned spells of the symbol (level above 0) in the automatic order, at most 8,
    // at positions 1 upward.
    static std::vector<std::shared_ptr<qoDB::SkillPosSlot>> GetMyDefaultSymbolList(
        EUtil::SkillDeckType symbol);
    // CFunc.OnCheckSlotDeck: the arena's road with the deck of that family and number, from the
    // cache, or once "deck:list" has brought it (after-action SlotModeBehavior).
    static void OnCheckSlotDeck(EUtil::BattleSlotMode slotMode, int32_t slot);
    // What a deck-based arena does once its decks are known.
    static void OnSlotDeck_AfterAction(EUtil::BattleSlotMode slotMode, int32_t slot);

    // The address of a replay file: "{base}replay/{category}/{name}" for the player's own,
    // "{base}best_replay/{category}/{name}" for another player's. Each segment is percent-encoded;
    // none when a segment is empty, "." or "..", or holds "/" (or "\"): the server's text never
    // walks the address elsewhere.
    static std::optional<std::string> ReplayAddress(std::string_view base, std::string_view category,
                                                    std::string_view name, bool mine);
    // RFC 3986 percent-encoding of everything but the unreserved characters.
    static std::string PercentEncode(std::string_view segment);

    // CFunc.PlayReplay: the record's battle descriptor (its left then right player, the mode),
    // its extras holding the record, and the download of its replay file, which plays it.
    // A record whose address does not form ends in the replay failure notice.
    static void PlayReplay(::GameMode mode, std::shared_ptr<qoDB::UserArenaRecordData> replayUIData);
    // The descriptor PlayReplay hands to the download; none when a side is missing.
    static std::shared_ptr<BattleCommon::GameStartInfo> ReplayStartInfo(::GameMode mode,
                                                                        const qoDB::UserArenaRecordData& record);
};
