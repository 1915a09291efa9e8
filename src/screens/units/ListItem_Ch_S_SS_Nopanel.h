// The panel-less unit card of long unit lists (the unit collection's one- and three-column lists
// and its costume list): icon (costume-aware, greyed when not owned), rarity frame, grade, level,
// attack and health with or without equipment, the active skill's counter, the normal attack's
// direction arrows, the growth arrows, a red dot, a new mark, the not-owned lock, a piece gauge
// and the selected / in-deck / adventure markers.
//
// The card reads the player's state and never writes it: an unowned unit shows level 0 without
// its record being touched. Widgets a template lacks are skipped. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/UnitDataBase.h"
#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "data/BattleMode.h"

enum class GameMode : int32_t;
namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class DailyUnitInfo;
class Unitinfo;
}  // namespace qoDB

class ListItem_Ch_S_SS_Nopanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Ch_S_SS_NoPanel";

    engine::Ref<engine::ui::UITexture> texture_Ch_Icon;
    engine::Ref<engine::GameObject> rarity, obj_Level, obj_Grade, AttackInfo, stat, lock_Have, new_Alram, select_Mark,
        equip, upGrade, lvUpgrade, elevateUpgrade, gGetable, obj_Death, obj_AdventureUse, obj_GetPieceGauge, Reddot,
        btn_GainCh, btn_GainCh_Dis;
    engine::Ref<engine::ui::UILabel> label_Level, label_Stat_Attack, label_Stat_Hp, label_Stat_SC, label_Equip,
        label_Piece;
    engine::Ref<engine::ui::UISprite> sprite_Grade, sprActionType, spr_AP, spr_HP;
    engine::Ref<engine::ui::UIProgressBar> slider_PeiceSlider;
    std::vector<engine::Ref<engine::GameObject>> attackInfos;
    std::vector<engine::Ref<engine::ui::UISprite>> attackInfos_Sprite;

    int32_t Index = 0;
    int32_t chID = 0;
    bool equipDeck = false;
    bool my = true;
    bool IsStatShow = true;
    bool isShowFormation = true;
    int32_t costumeId = 0;
    int32_t aiid = 0;
    // Multipliers of the shown attack and health (a mode's revision); both 1 unless a card sets them.
    float modAp = 1.0f, modHp = 1.0f;
    bool dragEnabled = true;  // a unit at level 0 cannot be dragged into a deck
    // The upgrade state the new-unit mark reads; nothing on the card writes it.
    EUtil::UpGradeType upGradeType = EUtil::UpGradeType::None;
    std::optional<UnitMetaData> tCharacter;

    // A card of the template under parent.
    static ListItem_Ch_S_SS_Nopanel* Make(engine::GameObject* parent);
    // The card's parts under root, a card of this family's own template (the small card adds its
    // frames, layouts and buttons to these).
    static void BuildParts(engine::GameObject& root, ListItem_Ch_S_SS_Nopanel& card);

    // Fills the whole card. The record is the caller's (a blank one for a unit the player lacks).
    void InitInfo(std::shared_ptr<qoDB::Unitinfo> info, bool isSetUpGrade, bool isFormation, bool isNotice, bool isMy,
                  EUtil::CostumeCheck costumeCheck, int32_t costume, bool isEquipStat, int32_t aiId);
    const std::shared_ptr<qoDB::Unitinfo>& ChInfo() const { return chInfo; }
    int32_t UnitID() const { return tCharacter ? tCharacter->ID : 0; }

    void Init();
    void Selected(bool isCheck);
    void SetLock();
    void SetEquipDeck(bool isEquip);
    void SetAdventureUse(bool enable);
    void SetStatVisible(bool isVisible);
    // Hides the attack and health numbers' holders.
    void SetOffStat();
    void SetInfoVisible(bool isInfo, bool isStat);
    void SetCostumeTemp();
    // A costume card's marker: "Equipped" on the look an owned unit wears, "Not owned" on a costume
    // the player lacks, none otherwise (the own look, an owned costume).
    void ShowCostumeMarker(bool unitOwned, int32_t costume, int32_t worn);
    void SetGetPeiceInfo(bool isHave, int32_t curPiece, int32_t needPiece);
    void SetReddotCheck(bool enable);
    void SetLevel(int32_t level);
    void SetChGrade();
    // The grade as the record has it, or none.
    void SetGradeVisible(bool enabled);
    void SetChIcon(bool isHave);
    void SetUpGradeArrow();
    void SetNotice();
    // Hides the new-unit mark.
    void CheckNewDeco();
    // Own-side arrows; the two-argument form hides them all when not visible.
    void SetAttackArrow();
    void SetAttackArrow(bool isMyTeam, bool isVisible);

    // Full-strength attack and health, with or without the equipment; outputs untouched without
    // a row.
    void GetMaxStatValue(int32_t& maxHp, int32_t& maxAp);
    void GetMaxStatValue_NoEquip(int32_t& maxHp, int32_t& maxAp);
    void SetStat(::GameMode gameMode);
    void SetStatNoEquip(::GameMode gameMode);
    // The daily-dungeon variant: remaining health, the death mark and the health colour; the
    // small card (RaisesWithRunBuffs) raises its figures with the run's attack and health buffs.
    void SetStat(const qoDB::DailyUnitInfo& info);
    // The guild war camp's variant: the remaining share of health (the camp's buffs leave the
    // figures as they are), with the death mark and the health colour; no skill counter.
    void SetStat_GuildBattle(double unitHp);
    // The full stats less the given decreases, in ten-thousandths (a relief formation's level cut).
    void SetStatDecreaseLevel(int32_t apDec, int32_t hpDec);
    // A story relief formation: the full stats less the relief row of the time the player's last
    // stage has stood open (the full stats when no row applies yet).
    void SetStatBlessOfEve();
    // A PvP formation: the full stats as the PvP revision row of the unit's level rewrites them.
    void SetStatPvPRev();
    // Whether the daily variant shows the run's buffs on the card (the panel-less card does not).
    virtual bool RaisesWithRunBuffs() const { return false; }
    // The AP and HP icons take the exclusive look while the unit wears an item made for it alone.
    void SetExclusiveStatUI();
    // A unit locked below its arena grade: the notice says which grade opens it.
    void ArenaLock_OnClick();
    void SetSkillStat(float skillRate, ::GameMode gameMode);
    void SetSkillStatFromGameMode(float skillRate, qoDB::BattleMode battleMode);

    // The counter after a reduction by rate: value minus value x rate taken in single precision
    // and rounded half to even (5 at 0.5 gives 3, at 0.7 gives 1).
    static int32_t SkillCounter(int32_t value, float skillRate);
    // Remaining health: the ceiling of the single-precision product (0.6 of 100 gives 61).
    static int32_t DailyHp(float hpRate, int32_t maxHp);
    // A camp unit's health: the double-precision product rounded half to even (0.5 of 5 gives 2).
    static int32_t GuildBattleHp(double hpRate, int32_t maxHp);
    enum class HpColour { White, Yellow, Red };
    static HpColour DailyHpColour(int32_t current, int32_t maxHp);

private:
    // The remaining health with its death mark and colour, the full attack and the level.
    void ShowRemainingHp(int32_t current, int32_t maxHp, int32_t maxAp);
    void ShowSkillCounter(bool visible, int32_t value, float skillRate);
    void ArrowsFrom(bool isMyTeam);
    std::shared_ptr<qoDB::Unitinfo> chInfo;
    std::string iconName_;
};

// One row of the unit list's three-column layout: three panel-less cards and their placeholders
// (shown past the last unit).
class UIListItem_Ch_S_SS_NoPanel_3Line : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<ListItem_Ch_S_SS_Nopanel>> Listitem_Nopanels;
    std::vector<engine::Ref<engine::GameObject>> Default;

    // Each shown card redraws its skill trigger count for the rate and mode.
    void SetSkillStatFromGameMode(float skillRate, qoDB::BattleMode battleMode);
};
