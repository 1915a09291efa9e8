// The growth panes beside a selected unit: the level-up pane (now / next / max stat columns, the
// next level's cost, a tap for one level and press-and-hold for several in one request, with the
// powder confirmation UILevelUpNoticePopup) and the elevate pane (the unit now and one grade up,
// the piece and gold cost, the request, the universal-piece exchange and the held skill panel).
//
// The panes never change the player's state: the growth reply updates it and the host screen
// initialises the pane again. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/UnitDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "data/BattleMode.h"
#include "state/ItemInfo.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class Unitinfo;
}
class UnitInfoSkillComponent;
class UnitInfoPressTrigger;

class UnitInfoLevelUpComponent : public engine::MonoBehaviour {
public:
    struct LvComStat {
        engine::Ref<engine::ui::UILabel> label_BattlePower, label_Level, label_AP, label_HP;
    };
    LvComStat CurrentStat, NextStat, MaxStat;
    engine::Ref<engine::GameObject> obj_Stat, obj_StatMax, obj_LevelLimit, obj_GradeLimit, obj_KnightsBondLimit,
        obj_Material_2, obj_Material_3, btn_LevelUp, btn_LevelUp_Dis, btn_PowderAchieve, obj_LevelUpNotice,
        btn_LevelUp_Balloon;
    engine::Ref<engine::ui::UISprite> spr_LimitNeedGrade;
    engine::Ref<engine::ui::UILabel> label_NeedGold_2, label_NeedUnitReinforce_2, label_NeedGold_3,
        label_NeedUnitReinforce_3, label_NeedMysteryPowder_3;

    std::optional<UnitMetaData> unitMetaData;
    std::shared_ptr<qoDB::Unitinfo> unitInfo;
    int32_t limitLv = -1, currentLv = 0, finalNextLv = 0;
    int64_t finalNeedGold = 0, finalNeedUnitReinforce = 0, finalNeedMysteryPowder = 0;
    qoDB::BattleMode battleMode = qoDB::BattleMode::Turn;
    bool isPress = false;
    std::vector<int32_t> previewLevels;  // the levels the hold in progress (or the last one) previewed

    void Initialize(const UnitMetaData& data, int32_t level, qoDB::BattleMode mode);
    void ChangeBattleMode(qoDB::BattleMode mode);
    void OnClick_Exit();
    void OnClick_LevelUp();
    void OnClick_LevelUp_Dis();
    void OnClick_Achieve();
    // The repeater's calls (by name): one more previewed level per repeat; the release sends.
    void PressCheck();
    void ReleaseCheck();
    void SendUnitReinforceOne();
    bool LevelUpShown() const;

    // The turn-mode battle power of the unit at a level and grade.
    static int32_t PowerAt(int32_t unitId, int32_t level, int32_t grade, bool isMonster);

private:
    void SetStat(int32_t uiLv, bool isFake);
    void SetUpgrade(int32_t uiLv, bool isFake, bool isSync);
    void FillColumn(const LvComStat& column, int32_t level);
    void FakeLevelUp();
    void EndHold();
    void SendFakeLevelUp();
    bool IsBound() const;
    bool holdRanThisPress_ = false;
};

class UILevelUpNoticePopup : public UIPopupBase<UILevelUpNoticePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UILevelUpNoticePopup"};
    engine::Ref<engine::ui::UILabel> label_BattlePower, label_NeedGold, label_NeedUnitUpgrade, label_NeedMysteryPowder;
    std::function<void()> callback;

    void Initialize(const qoDB::LevelupCheckForm& checkForm, int32_t unitID, std::function<void()> onConfirm);
    void OnClick_LevelUp();
    void OnClick_Exit();
};

class UnitInfoElevateComponent : public engine::MonoBehaviour {
public:
    struct ElevateComStat {
        engine::Ref<engine::ui::UISprite> spr_Grade;
        engine::Ref<engine::ui::UILabel> label_LimitLevel, label_BattlePower, label_AP, label_HP, label_SkillName,
            label_SkillLevel;
        engine::Ref<engine::ui::UITexture> tex_SkillIcon;
        engine::Ref<engine::GameObject> gGrade;
    };
    ElevateComStat CurrentElevateStat, NextElevateStat, MaxElevateStat;
    engine::Ref<engine::GameObject> obj_Stat, obj_StatMax, btn_PieceAchieve, btn_Elevate, obj_ElvateNotice,
        btn_Elevate_Dis, btn_GlobalPiece, btn_GlobalPiece_Dis;
    engine::Ref<engine::ui::UISprite> spr_Piece;
    engine::Ref<engine::ui::UILabel> label_NeedPiece, label_NeedGold, label_Up_Ap, label_Up_Hp;
    engine::Ref<UnitInfoSkillComponent> UnitInfoSkillCom;
    engine::Ref<UnitInfoPressTrigger> trigger_CurSkillTrigger, trigger_NextSkillTrigger, trigger_MaxSkillTrigger;

    std::optional<UnitMetaData> unitMetaData;
    std::shared_ptr<qoDB::Unitinfo> unitInfo;
    bool isUpgrade = false;
    qoDB::BattleMode battleMode = qoDB::BattleMode::Turn;

    void Initialize(const UnitMetaData& data, qoDB::BattleMode mode);
    void ChangeBattleMode(qoDB::BattleMode mode);
    void OnClick_Exit();
    void OnClick_Elevate();
    void OnClick_GlobalPieceExchange();
    void OnClick_Achieve();
    void OnClick_SkillInfo(bool pressed, bool isUp, int32_t grade);

private:
    void SetInfo();
    void SetEventTrigger();
    void FillColumn(const ElevateComStat& column, int32_t grade, int32_t limitLevel, int32_t& ap, int32_t& hp);
};

namespace UnitInfoPanesBuild {
// The panes under parent, hidden.
UnitInfoLevelUpComponent* LevelUpPane(engine::GameObject* parent);
UnitInfoElevateComponent* ElevatePane(engine::GameObject* parent);
}  // namespace UnitInfoPanesBuild
