// The world raid's HUD panel: the intro block with its skip button, then the boss blocks (name
// and level, the stacked HP bar with the bars left, the groggy gauge and its notice, the clock)
// and the stage's environment gimmicks (the wall and the cannon) with their uses. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/realtime/frame/RtBattle.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

class CoolTimeComponent;
class RollingComponent;
class qoPlaySound;
namespace engine {
class Animation;
}
namespace engine::ui {
class UITweener;
}

namespace FreeBattle {

// The colour pair a bar takes: gradient top and bottom.
struct RtBarColours {
    uint32_t top = 0, bottom = 0;
};

// The small panel with a pressed relic's or gimmick's name and description: it opens 0.3 s after
// the press (a shorter press never shows it) and closes at once on the release. One per HUD.
class UIGimmickRelic_Info : public engine::MonoBehaviour {
public:
    // The live panel, made below the world-raid panel on first use.
    static UIGimmickRelic_Info* Inst(engine::GameObject* parent);
    static bool GetActive();

    engine::Ref<engine::GameObject> body;  // what shows; the panel itself stays up to count its delay
    engine::Ref<engine::GameObject> go_Relic, go_Gimmick;
    engine::Ref<engine::ui::UILabel> label_Name, label_Desc;
    // The pressed relic's or gimmick's icon, one per layout.
    engine::Ref<engine::ui::UITexture> tex_RIcon, tex_GIcon;
    std::string texture;
    bool _active = false;

    void SetActive(bool bActive, bool isRelic, const std::string& textureName, const std::string& name,
                   const std::string& desc);
    void Update() override;
    void OnDestroy() override;

private:
    float openIn_ = -1;
};

// One gimmick slot: usable only while the boss's pattern lists it and uses remain.
class UIListItem_EnvGimmick : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> active, deActive;
    // The gimmick's picture, grey once its uses are spent.
    engine::Ref<engine::ui::UITexture> tex_Icon;
    RtEnvGimmick envGimmick;
    int32_t useCount = 0;
    bool isActive = false;
    FreeBattleManager* battle = nullptr;  // the battle it acts on; unset: the running scene's

    void Initialize(const RtEnvGimmick& row);
    void CheckActive(const std::vector<int32_t>* actives);
    void SetActive(bool on);
    // The wall slot's button raises the wall, the cannon slot's fires the cannon.
    void OnClick_Wall();
    void OnClick_Cannon();
    void Spend();
    // Press and release: the gimmick's name and description in the info panel.
    void SkillDisPlay(bool on);
    engine::Ref<engine::GameObject> infoParent;
    std::string nameKey, descKey, textureName;
};

// One relic slot: the relic's frame and icon, its clock, and the ready effect once the clock has
// run; pressed, it asks the battle to fire the relic.
class UIListItem_Relic : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UISprite> spr_Rarity;
    engine::Ref<engine::ui::UITexture> tex_Icon;
    engine::Ref<CoolTimeComponent> coolTime;
    engine::Ref<engine::GameObject> go_Fx, infoParent;
    std::shared_ptr<RTSkill> relicSkill;
    bool disabled = false;
    FreeBattleManager* battle = nullptr;  // the battle it acts on; unset: the running scene's

    void Initialize(const std::shared_ptr<RTSkill>& skill);
    void SkillDisPlay(bool on);
    void SetDisable();
    void OnClick_UseRelic();
};

// One boss skill icon; an id without a skill row leaves it blank.
class UIListItem_BossSkillIcon : public engine::MonoBehaviour {
public:
    static UIListItem_BossSkillIcon* Make(int32_t skillID, engine::GameObject* parent, int32_t index);
    engine::Ref<engine::ui::UITexture> tex_Skill;
    engine::Ref<engine::GameObject> obj_Select, btn;
    int32_t SkillID = 0;
    std::string icon;
    void Initialize(int32_t skillID);
};

class UIWorldRaid_RT : public engine::MonoBehaviour {
public:
    static constexpr uint32_t kRedTop = 0xFF5151FF, kRedBottom = 0xDB0000FF;
    static constexpr uint32_t kOrangeTop = 0xFFD151FF, kOrangeBottom = 0xDB8400FF;
    static constexpr int32_t kGimmickSlots = 2;
    static constexpr int32_t kRelicSlots = 3;
    static constexpr int32_t kBossStateSlots = 6;
    static constexpr int32_t kBossSkillCell = 70;

    // Makes the panel below the HUD root (hidden until the mode shows it).
    static UIWorldRaid_RT* BuildInto(engine::GameObject* parent);
    // The panel of the running world raid, if any.
    static UIWorldRaid_RT* Live();
    // Walls raised and relics fired by their buttons in this run of the client (the road's report).
    static int32_t& WallsRaised();
    static int32_t& RelicsFired();

    engine::Ref<engine::GameObject> obj_WorldRaidStart, obj_Narration, btn_Skip;
    engine::Ref<engine::GameObject> anchor_ModeName, anchor_BossGauge, anchor_BossInfo, anchor_UseBtns, anchor_Notice;
    engine::Ref<engine::ui::UILabel> label_Narration1, label_Narration2, label_TitleName, label_TitleName2;
    engine::Ref<engine::ui::UILabel> label_Time, label_BossName, label_Heart, label_groggyValue, label_Notice;
    engine::Ref<engine::ui::UILabel> label_SkillName;
    engine::Ref<engine::ui::UITexture> tex_TitleBoss, tex_BossSkill;  // the raid's name plate; the held skill's icon
    engine::Ref<RollingComponent> com_BossHp, com_BossGroggy;
    // The HP bar and the bar behind it, which take the two colour pairs in turn.
    engine::Ref<engine::ui::UISprite> sp_BossHp, sp_BossHpBg;
    // The intro title's entrance and its sound; a broken bar's heart beat.
    engine::Ref<engine::ui::UITweener> play_Start;
    engine::Ref<qoPlaySound> qoPlaySound_Start;
    engine::Ref<engine::Animation> ani_Heart;
    static constexpr const char* kTitleSound = "Fx_WorldRaid_Start";
    static constexpr const char* kHeartClip = "WorldRaid_Heart";
    engine::Ref<engine::GameObject> obj_groggyFx, obj_groggyValueFx, obj_HeartFx, obj_Notice, obj_SkillDesc;
    std::vector<engine::Ref<UIListItem_EnvGimmick>> item_Gimmicks;
    std::vector<engine::Ref<UIListItem_Relic>> item_Relics;
    engine::Ref<engine::ui::UITexture> tex_Boss;
    engine::Ref<engine::GameObject> grid_BossAbStates;
    std::vector<engine::Ref<engine::ui::UITexture>> tex_BuffIcons;
    std::vector<engine::Ref<engine::ui::UILabel>> label_BuffIcons;
    std::vector<std::pair<std::string, int32_t>> abstateIcons;
    engine::Ref<engine::GameObject> grid_BossSkills;
    engine::Ref<engine::ui::UILabel> label_Passive;
    // The boss skill list opens and closes by its toggle; its background is sized to the icons.
    engine::Ref<engine::ui::UIToggle> toggle_BossSkills;
    engine::Ref<engine::ui::UIWidget> widget_BossSkills;
    engine::Ref<engine::GameObject> obj_groggyTooltip;
    engine::Ref<engine::ui::UILabel> label_SkillDesc;
    std::vector<engine::Ref<UIListItem_BossSkillIcon>> listitems_BossSkills;
    int32_t heartIndex = 0;
    int32_t heartFxPlays = 0;
    bool isSwitchSlider = true;
    RtBarColours barColours{kRedTop, kRedBottom}, barBgColours{kOrangeTop, kOrangeBottom};
    // Puts the colour pairs on the bar and its background.
    void ApplyBarColours();
    std::string titleTexture;
    FreeBattleManager* battle = nullptr;  // the battle it acts on; unset: the running scene's

    void Initialize(const FreeBattleManager& battle, float limitTime);
    void InitWolrdRaid();
    void StartWorldRaid();
    // The intro's last camera shot: the narration and the skip give way to the title.
    void TitleAction();
    int32_t titlePlays = 0;
    void OnClick_StartSkip();
    void EndWorldRaid();
    void UpdateTime(float secondsLeft);
    void InitGimmck(const std::vector<RtEnvGimmick>& rows);
    void UpdateGimmick(const std::vector<int32_t>* actives);
    // The relics in slot order, each ready after waitTime; slots beyond the relics are hidden.
    void InitRelic(const std::vector<std::shared_ptr<RTSkill>>& relics, float waitTime);
    void UpdateRelic(float dt);
    void ResetCoolTime(float time, int32_t index);
    void SetDisable(int32_t index);
    // The boss's states on its strip (the same counts as a unit row's).
    void SetAbState(const std::vector<RtStateIcon>& states);
    bool GimmickUsable(int32_t slot) const;
    void SetHp(int64_t beforeHp, int64_t hp, int64_t maxHp, int64_t finalLabel, int64_t maxLabel, bool isSwitch);
    void SetGroggyGauge(int32_t before, int32_t now, int32_t max, float time);
    void SetGroggyActive(bool on);
    void SetGroggyValue(bool on, int32_t value);
    void SetPassive(int32_t seq);
    // Press (true) and release of a boss skill icon: its name and description while held.
    void OnSelect_BossSkill(UIListItem_BossSkillIcon* icon, bool isShow);
    void OnToggle_BossSkills();
    void OnClose_BossSkill();
    void OnClick_GroggyInfo();
    void OnClose_GroggyInfo();

    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace FreeBattle
