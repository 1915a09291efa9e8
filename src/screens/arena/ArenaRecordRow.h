// The replay record row of the premium arena and the fair arena's history: both players' panels,
// the result, the trophies, the time and the two play buttons (playable, or out of date); and the
// player panel of one side of a record, which the replay result screen shows too.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "enums/EnumDecls.h"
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
class FairArenaUserChacheData;
class UserArenaRecordData;
class Unitinfo;
}  // namespace qoDB
namespace engine::ui {
class UISprite;
}
struct UnitMetaData;
class UIScrollView3;
class UIScrollView3Item;

// One side of an arena record: name, guild, trophies, power, symbol, tier and the units.
class ReplayUserInfoComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_NickName, label_GuildName, label_Trophy, label_PowerPoint, label_Tier;
    engine::Ref<engine::ui::UIGrid> grid_Chs;
    engine::Ref<engine::ui::UITexture> tex_Tier, tex_Symbol, tex_ChannelIcon;
    engine::Ref<engine::GameObject> obj_Channelcon;
    std::shared_ptr<qoDB::ArenaRecordPlayerInfo> _data;

    // A panel object of that name under parent with its widgets: laid out for the replay result,
    // or compact for one side of a record row.
    static ReplayUserInfoComponent* Make(engine::GameObject* parent, std::string name, bool compact = false);
    void Initialize(EUtil::BattleSlotMode mode, std::shared_ptr<qoDB::ArenaRecordPlayerInfo> data);
};

namespace CFunc {
// The premium (90) or fair (80) arena tier of that id: its icon in tex and its number text in
// label; other modes change nothing.
void SetTierUI(EUtil::BattleSlotMode mode, int32_t tier, int32_t point, engine::ui::UITexture* tex,
               engine::ui::UILabel* label);
// The grid holds one simple unit card per unit, in order, and nothing else.
void SetGridChSimple(engine::ui::UIGrid* grid, const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& units);
// The grid's children give way to one new object of the template, at the grid's origin; none
// (logged) when the template is missing.
engine::GameObject* SetGridItem(engine::ui::UIGrid* grid, std::string_view listitem, std::string_view bundle);
// The recycling list shows count rows of the template, filled by onUpdate, from its start.
void SetScrollview3Item(UIScrollView3* list, std::string_view listItem, int32_t count,
                        std::function<void(UIScrollView3Item*)> onUpdate, std::string_view bundle);
}  // namespace CFunc

class UIListItem_ArenaRecord : public engine::MonoBehaviour {
public:
    static constexpr const char* kOutOfDateKey = "Txt_Replay_Error_Save_Out_Of_Date";

    engine::Ref<ReplayUserInfoComponent> comLeft, comRight;
    engine::Ref<engine::GameObject> obj_TrophyReward, obj_Win, obj_Lose, obj_Draw, btn_Play, btn_Play_Dis;
    engine::Ref<engine::ui::UILabel> label_Trophy, label_Result, label_PlayTime;
    std::shared_ptr<qoDB::UserArenaRecordData> _data;

    // The record row's widgets on root: a row of the record lists' template.
    static UIListItem_ArenaRecord* Build(engine::GameObject& root);
    // Fills both panels, the result, trophies and time, and shows btn_Play when the record can be
    // replayed, btn_Play_Dis otherwise.
    void Initialize(std::shared_ptr<qoDB::UserArenaRecordData> replayData);
    void OnClick_Play();
    void OnClick_Play_Dis();
    // The side's profile: the own profile popup for the player's side, the other player's otherwise.
    void OnClick_LeftUser();
    void OnClick_RightUser();

    // The configured replay version written as text matches the record's, and it names a file.
    static bool IsPlayable(const qoDB::UserArenaRecordData& record, const std::string& configuredVersion);
    // The fair arena's mode for a record whose left side played slot mode 80, the real-time PvP's otherwise.
    static GameMode ReplayMode(const qoDB::UserArenaRecordData& record);
};

// The fair arena's ranking row: the player, guild, points, the deck's symbol, the medal of the
// rank and one small card per deck unit; a tap on another player's row asks for the profile.
class UIListItem_CommonArenaRanking : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> tex_Rank, tex_Symbol;
    engine::Ref<engine::ui::UILabel> label_Rank, label_UserName, label_GuildName, label_ArenaPoint;
    engine::Ref<engine::ui::UIGrid> grid_ChS;
    engine::Ref<engine::GameObject> gMy;

    // The row's widgets on root.
    static UIListItem_CommonArenaRanking* Build(engine::GameObject& root);
    void Initialize(bool my, bool isSimple, const std::shared_ptr<qoDB::FairArenaUserChacheData>& data);
    void OnClick_Enter();
    bool Mine() const { return _my; }

private:
    bool _my = false;
    std::shared_ptr<qoDB::FairArenaUserChacheData> _data;
};

// A unit row of the arena screens: the unit's small portrait, grade, sync level and name.
class UIListItem_ArenaCh : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> texture_Ch_Icon;
    engine::Ref<engine::ui::UILabel> label_Level, label_name;
    engine::Ref<engine::ui::UISprite> sprite_Grade;

    static UIListItem_ArenaCh* Build(engine::GameObject& root);
    void InitInfo(const qoDB::Unitinfo& info);
    // The unit's table row once filled; none before, or for an id the unit table lacks.
    const UnitMetaData* Character() const;

private:
    std::shared_ptr<UnitMetaData> _tCharacter;
};
