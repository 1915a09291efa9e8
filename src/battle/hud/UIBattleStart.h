// The battle start banner: both teams face to face, one portrait per unit in the layout that
// fits the team's size, the first-turn mark of the side that opens, the nicknames in PvP or the
// boss caption against a boss, and the world emblems in the fair arenas. The background image
// goes 1.7 s after the start; the banner itself is removed by its owner. Part of the HUD template.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/hud/BattlePanel.h"
#include "battle/rules/BattleEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace BattleCommon {
class BattleUnitInfo;
struct GameStartInfo;
}  // namespace BattleCommon

namespace BattleClient {

// A unit's portrait on a banner renderer: the large portrait of the unit's costume.
class UnitPortrait : public engine::MonoBehaviour {
public:
    int32_t UnitID = 0;
    int32_t CostumeID = 0;
    bool IsMonster = false;
    std::string Suffix = "_L";
    void Set(int32_t unitID, int32_t costumeID, bool isMonster);
    void Clear();
    bool Empty() const { return UnitID == 0; }
};

// A unit of the real-time battle's form: its board position sorts the team.
struct StartUnitInfo {
    int32_t UnitID = 0;
    int32_t CostumeID = 0;
    bool IsMonster = false;
    int32_t Pos = 0;
};

struct StartTeamMesh {
    engine::Ref<engine::GameObject> obj;
    std::vector<engine::Ref<UnitPortrait>> meshRenderer;
};

class UIBattleStartMesh : public engine::MonoBehaviour {
public:
    // Element k is the layout for a team of k + 1 units.
    std::vector<StartTeamMesh> mesh_MyTeams;
    std::vector<StartTeamMesh> mesh_EnemyTeams;

    void MeshInit(const std::vector<const BattleCommon::BattleUnitInfo*>& myTeam,
                  const std::vector<const BattleCommon::BattleUnitInfo*>& enemyTeam);
    void MeshInit(std::vector<StartUnitInfo> myTeam, std::vector<StartUnitInfo> enemyTeam);
    // The real-time battle's unit bodies: in the given order; a team larger than the layouts is
    // not shown.
    void MeshInitBodies(const std::vector<StartUnitInfo>& myTeam, const std::vector<StartUnitInfo>& enemyTeam);
    // Board positions in order; 0 when either is 0.
    static int32_t UnitInfoSort(const StartUnitInfo& a, const StartUnitInfo& b);
    static int32_t Comparer(int32_t leftGrade, int32_t rightGrade);

    void OnDestroy() override;
};

class UIBattleStart : public BattlePanel<UIBattleStart> {
public:
    // Hiding it ends it (a HUD panel that is made again with the next HUD).
    static constexpr bool kDestroyWhenHidden = true;
    engine::Ref<engine::GameObject> obj_MyFirstTurn, obj_EnemyFirstTurn;
    engine::Ref<UIBattleStartMesh> battleStartMesh;
    engine::Ref<engine::GameObject> obj_ImgBack, obj_Start;
    engine::Ref<engine::ui::UILabel> label_MyNickname, label_EnemyNickname;
    engine::Ref<engine::GameObject> obj_FontBoss;
    engine::Ref<engine::GameObject> obj_myWorldIcon, obj_enemyWorldIcon;
    // The emblem pictures under those nodes.
    engine::Ref<engine::ui::UITexture> tex_myWorldIcon, tex_enemyWorldIcon;
    // The emblem names shown (the textures come from the "icon" category).
    std::string myWorldIconName, enemyWorldIconName;

    static constexpr int32_t kLayouts = 5;
    static UIBattleStart* Build(engine::GameObject& parent);
    // SetActive(true) only looks the banner up: it is shown by its owner.
    static void SetActive(bool active);

    // The turn battle's form.
    void Initialize(const BattleCommon::GameStartInfo& start, BattleCommon::TeamIndex myTeamIndex,
                    const std::vector<const BattleCommon::BattleUnitInfo*>& myTeam,
                    const std::vector<const BattleCommon::BattleUnitInfo*>& enemyTeam);

    // The real-time battle's forms: its bodies in roster order, or (`byRecords`) its unit records
    // sorted by position; `myTeamIndex` is the descriptor's.
    void Initialize(const BattleCommon::GameStartInfo& start, BattleCommon::TeamIndex myTeamIndex,
                    const std::vector<StartUnitInfo>& myTeam, const std::vector<StartUnitInfo>& enemyTeam,
                    bool byRecords);

private:
    void Common(const BattleCommon::GameStartInfo& start, BattleCommon::TeamIndex myTeamIndex);
    engine::Routine CloseBack();
    engine::Coroutine close_;
};

}  // namespace BattleClient
