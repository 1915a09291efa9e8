// What other screens open of the guild war screens, declared without the screens' own headers: the
// formation and the guild screens call these without including the guild war screens (whose sources
// include the screens they open), so no circle of includes runs through the folders. Each is
// defined in the opened screen's own source.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enums/EnumDecls.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace qoDB {
class GuildBattleMatchFinishResultData;
class GuildBattleMatchFinishSeasonData;
}  // namespace qoDB

// The battlefield covered while a formation of the war is up, and uncovered after it
// (UIGuildWarBattleFieldPopup).
void CoverGuildWarFieldForFormation(EUtil::BattleSlotMode slotMode, int32_t slot);
void UncoverGuildWarFieldAfterFormation();
// Whether the guild war lobby is open (UIGuildWarLobbyPopup).
bool IsGuildWarLobbyOpen();
// The next pending war result (GuildWarHistory::ShowNext): false when all lists are empty.
bool ShowNextGuildWarResult(std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>>& pre,
                            std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishSeasonData>>& season,
                            std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>>& cur);
// A guild buff row (UIListItem_GuildBuff's template) under the parent, and a row shown for a buff.
engine::GameObject* InstantiateGuildBuffRow(engine::Transform* parent);
void InitGuildBuffRow(engine::GameObject* row, int32_t buffId);
