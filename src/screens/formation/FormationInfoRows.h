// Small rows and panels of the formation screens: a symbol's description, a relic of the world
// raid, a stage gimmick with its tooltip, a boss skill, the raid monster panel and the popup that
// names a unit the stage requires. Each row is a component on its template ("listitem/...");
// Make loads the template under a parent and fills it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

struct AiGimmickSkillData;
struct GuildRaidStageData;
struct SkillBuffData;
struct WorldRaidEnvGimmick;
class UIListItem_Ch_S_Simple;
namespace qoDB {
class UserGuildRaidBossData;
}
namespace engine::ui {
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}
class UIListItem_SymbolInfo : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "listitem/ListItem_SymbolInfo";
    static constexpr int32_t descHeight = 80;
    static UIListItem_SymbolInfo* Make(engine::GameObject* parent);
    // The symbol's row, or the empty-symbol placeholder for an id of 0 or below or without a row.
    void SetSymbolInfo(int32_t symbolId);
    void SetSybolInfo(const std::string& icon, const std::string& nameKey, const std::string& descKey);

    engine::Ref<engine::GameObject> tex_Symbol, label_SymbolName, label_SymbolDesc;
    std::string iconName;
};

class UIListItem_WorldRaid_Relic : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "listitem/ListItem_WorldRaid_Relic";
    // The relic's skill icon, name and trigger marker, its own description and the skill's full
    // description at level (in the real-time battle the raid is fought in); the level label reads 1.
    static UIListItem_WorldRaid_Relic* Make(engine::GameObject* parent, int32_t skillId, const std::string& descKey,
                                            int32_t level);
    engine::Ref<engine::ui::UITexture> uSkillTex;
    engine::Ref<engine::GameObject> uLv, gActive, gPassive, uSkillName, uSkillDesc1, uSkillDesc2, Btn_Equip,
        Btn_Equip_Ing;
};

class UIListItem_WorldRaid_Gimmick : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "listitem/ListItem_WorldRaid_Gimmick";
    static UIListItem_WorldRaid_Gimmick* Make(engine::GameObject* parent, const WorldRaidEnvGimmick& gimmick);
    engine::Ref<engine::ui::UITexture> uSkillTex;
    engine::Ref<engine::GameObject> uSkillName, uSkillDesc;
};

// A season or weekly buff: its icon, its description with the values of its state group at level 1
// and grade 1, and its effect marker when asked for.
class UIListItem_WeeklyBuff_Formation : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "listitem/ListItem_WeeklyBuff_Formation";
    static UIListItem_WeeklyBuff_Formation* Make(engine::GameObject* parent);
    void Initialize(const SkillBuffData& buff, bool effect);
    engine::Ref<engine::ui::UITexture> buffIcon, jobIcon;
    engine::Ref<engine::GameObject> fxBuff, buffDesc;
};

class UIListItem_Gimmick : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "listitem/ListItem_Gimmick";
    // nameKey/descKey empty: no tooltip (the row shows only its picture).
    static UIListItem_Gimmick* Make(engine::GameObject* parent, const std::string& nameKey, const std::string& descKey);
    // A stage gimmick's row: its formation picture, and the tooltip of its skill's first
    // ability state when that has one.
    static UIListItem_Gimmick* Make(engine::GameObject* parent, const AiGimmickSkillData& gimmick);
    void OnClick_Gimmick();
    engine::Ref<engine::GameObject> UIBlockInfo, label_GimmickName, label_GimmickDesc;
    engine::Ref<engine::ui::UITexture> tex_Gimmick;
    bool isTooltip = false;
};

class UIListItem_BossSkill : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "listitem/ListItem_BossSkill";
    static UIListItem_BossSkill* Make(int32_t skillId, int32_t grade, int32_t level, int32_t engrave,
                                      engine::GameObject* parent, ::GameMode mode);
    engine::Ref<engine::ui::UITexture> tex_SkillIcon;
    engine::Ref<engine::GameObject> label_SkillDesc, label_SkillName;
    // The frame around the icon: the template's own, the same for every skill.
    engine::Ref<engine::ui::UISprite> spr_Frame;
    int32_t skillId = 0;
};

// The raid boss's attack and health over the list of its skills; filled once.
class RaidMonsterInfoPopupComponent : public engine::MonoBehaviour {
public:
    // The guild raid's boss: the stage's skills, and the boss's health at the ratio it has left.
    void Initialize(const qoDB::UserGuildRaidBossData& boss, double hpRatio, const GuildRaidStageData& stage);
    // The skills of an AI team's boss given as texts; with aiId its first monster's attack and
    // health at the team's level and grade (aiId 0 leaves the stat lines empty).
    void Initialize(const std::vector<std::string>& skillIds, ::GameMode mode, int32_t aiId = 0);
    void OnClick_Exit();
    engine::Ref<engine::ui::UILabel> label_Attack, label_Hp;
    engine::Ref<engine::ui::UIScrollView> sv_Skills;
    engine::Ref<engine::GameObject> grid_Skills;
    bool init = false;

private:
    void MakeRows(const std::vector<int32_t>& ids, ::GameMode mode);
    void ShowStat(int32_t aiId, ::GameMode mode, double hpRatio);
};

class UICharacterNeededpopup : public UIPopupBase<UICharacterNeededpopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICharacterNeededpopup"};
    static void Init(int32_t unitId);
    // The unit's card and a line that names it.
    void Initialize(int32_t unitId);
    void OnClick_Exit() { SetActive(false); }
    engine::Ref<UIListItem_Ch_S_Simple> com_UnitIcon;
    engine::Ref<engine::GameObject> label_NeedUnit;
};
