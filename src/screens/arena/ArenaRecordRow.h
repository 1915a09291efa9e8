// The replay record row of the premium arena and the fair arena's history: the record it shows
// and its two play buttons (playable, or out of date); and the player panel of one side of a
// record, which the replay result screen shows too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/EnumDecls.h"
#include "engine/Component.h"
#include "engine/Ref.h"

enum class GameMode : int32_t;

namespace engine {
class GameObject;
}
namespace engine::ui {
class UIGrid;
class UILabel;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class ArenaRecordPlayerInfo;
class BattleUserUnit;
class UserArenaRecordData;
}  // namespace qoDB

// One side of an arena record: name, guild, trophies, power, symbol, tier and the units.
class ReplayUserInfoComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_NickName, label_GuildName, label_Trophy, label_PowerPoint, label_Tier;
    engine::Ref<engine::ui::UIGrid> grid_Chs;
    engine::Ref<engine::ui::UITexture> tex_Tier, tex_Symbol, tex_ChannelIcon;
    engine::Ref<engine::GameObject> obj_Channelcon;
    std::shared_ptr<qoDB::ArenaRecordPlayerInfo> _data;

    // A panel object of that name under parent with its widgets.
    static ReplayUserInfoComponent* Make(engine::GameObject* parent, std::string name);
    void Initialize(EUtil::BattleSlotMode mode, std::shared_ptr<qoDB::ArenaRecordPlayerInfo> data);
};

namespace CFunc {
// The premium (90) or fair (80) arena tier of that id: its icon in tex and its number text in
// label; other modes change nothing.
void SetTierUI(EUtil::BattleSlotMode mode, int32_t tier, int32_t point, engine::ui::UITexture* tex,
               engine::ui::UILabel* label);
// The grid holds one simple unit card per unit, in order, and nothing else.
void SetGridChSimple(engine::ui::UIGrid* grid, const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& units);
}  // namespace CFunc

class UIListItem_ArenaRecord : public engine::MonoBehaviour {
public:
    static constexpr const char* kOutOfDateKey = "Txt_Replay_Error_Save_Out_Of_Date";

    std::shared_ptr<qoDB::UserArenaRecordData> _data;

    // Keeps the record and shows btn_Play when it can be replayed, btn_Play_Dis otherwise.
    void Initialize(std::shared_ptr<qoDB::UserArenaRecordData> replayData);
    void OnClick_Play();
    void OnClick_Play_Dis();

    // The configured replay version written as text matches the record's, and it names a file.
    static bool IsPlayable(const qoDB::UserArenaRecordData& record, const std::string& configuredVersion);
    // The fair arena's mode for a record whose left side played slot mode 80, the real-time PvP's otherwise.
    static GameMode ReplayMode(const qoDB::UserArenaRecordData& record);
};
