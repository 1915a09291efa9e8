// The unit and spell altars' requests. Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class SocketManager;

namespace AltarRequests {

// "lobby:unitConvert" {"source": [unit ids]}.
void SendUnitChange(SocketManager& m, const std::vector<int64_t>& unitIds);
// "lobby:unitCombineRe" {"source": [unit ids]}, the main unit first.
void SendUnitSyntheticRe(SocketManager& m, const std::vector<int32_t>& unitIds);
// "lobby:unitExtract" {"source": [object ids]}.
void SendUnitExtract(SocketManager& m, const std::vector<int64_t>& objectIds);
// "lobby:unitAlchemy" {"source": [{"unitId", "amount"}]}, in the given order.
void SendUnitAlchemy(SocketManager& m, const std::vector<std::pair<int32_t, int32_t>>& pieces);
// The tutorial's synthesis and alchemy, {}.
void SendUnitSynthetic_Tutorial(SocketManager& m);
void SendUnitAlchemy_Tutorial(SocketManager& m);
// "lobby:skillConvert", "lobby:skillCombineRe", "lobby:skillExtract" as the unit ones.
void SendSkillDisassemble(SocketManager& m, const std::vector<int64_t>& skillIds);
void SendSkillSyntheticRe(SocketManager& m, const std::vector<int32_t>& skillIds);
void SendSkillExtract(SocketManager& m, const std::vector<int64_t>& objectIds);

}  // namespace AltarRequests
