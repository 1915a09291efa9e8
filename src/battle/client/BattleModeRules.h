// The battle questions of the whole client: which modes play in auto or full auto, which run in
// the real-time B mode, how PvP skill cards are numbered and how a mode's stat revisions change a
// unit's HP and AP.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "battle/rules/BattleEnums.h"

namespace qoDB {
class EventInfo;
}
namespace engine {
class Material;
}

namespace BattleClient::BattleModeRules {

// The no-spell arena's closing event: in the modes 19 and 20, the whole minutes (truncated) left
// of the first open no-spell arena event (type 2000) when it ends less than 5 minutes from now;
// none otherwise. Open: started and not closed yet, or marked forever (a forever event counts
// whether or not it has started).
std::optional<int32_t> ClosingNoSpellEventMinutes(GameMode mode,
                                                  const std::vector<std::shared_ptr<qoDB::EventInfo>>* events,
                                                  base::DateTime now);

// The active scene is one of the turn-battle scenes.
bool IsBattleSceneName(std::string_view sceneName);
// storyAuto: the story stage row's isAutoMode for the AI id (none without a row).
bool IsAutoMode(GameMode mode, int32_t aiID, const std::function<std::optional<bool>(int32_t)>& storyAuto);
bool IsFullAutoMode(GameMode mode);
bool IsFixedSpeed(GameMode mode);
bool IsPvpMode(GameMode mode);
int32_t GetPvpSkillSymbol(GameMode mode, int32_t skillIndex, int32_t slotIndex);
int32_t GetPvpSkillDeckIndex(GameMode mode, int32_t symbol, int32_t slotIndex);
bool IsAiSkillType(int32_t type, int32_t compare);

// value x revision / 10000 truncated towards zero, at least 1 when the value is above 0. HP
// takes the 64-bit form: a raid boss's HP does not fit a float's 24 bits of precision.
int32_t GetStatRevisionValue(int32_t revision, float value);
int64_t GetStatRevisionValue64(int32_t revision, int64_t value);

// The revision row of a revision type and job: HP and AP revisions in ten-thousandths.
struct RevisionRow {
    int32_t HpRev = 0;
    int32_t ApRev = 0;
};
using RevisionLookup = std::function<std::optional<RevisionRow>(int32_t revType, int32_t jobType)>;
// The revision type of a mode and side; none for a mode without one (or a monster in a mode
// whose monsters get none).
std::optional<int32_t> RTRevisionType(GameMode mode, bool mine, bool monster);
void SetRTStatRevision(GameMode mode, bool mine, int32_t job, bool monster, int64_t& hp, int32_t& ap,
                       const RevisionLookup& rows);

// The toast of the arena's forced auto, as a text key (the text table holds its Korean text).
inline constexpr const char* kColosseumAutoKey = "Txt_Colosseum_Error_Auto_Button";

// The guild battle's order text of a sub-order type; empty for 0.
std::string GetBattleSubOrderText(int32_t type);
// The character mask materials ("CharacterMask", "CharacterMask_Gray" of the "material" assets),
// loaded on first use and kept; none while the asset cannot be loaded.
std::shared_ptr<engine::Material> GetCh_S_mat();
std::shared_ptr<engine::Material> GetCh_S_Gray_mat();
// Forgets the kept materials (the asset store of a test changes).
void ResetMaterialsForTests();

}  // namespace BattleClient::BattleModeRules
