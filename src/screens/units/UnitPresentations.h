// The presentations of a unit's growth: the elevation result (the grade before and after, the
// stars lit one by one, the unit's elevation line and model), opened by the unit screens when an
// elevate reply arrives; the presentation of a newly obtained costume (or unit), a lobby step
// that reveals the model from a silhouette before its exit answers; and the upgrade presentation
// that story scenes open by a wait step, whose close leads back to the lobby or the next popup. Main thread only; the timed
// steps are routines of the screen and stop with it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/UILobbyEventPopupBase.h"
#include "ui/framework/UIPopupBase.h"

struct UnitMetaData;
class qoVoiceSound;
namespace qoDB {
class Unitinfo;
}

class UICharUpgradeDirCom : public UIPopupBase<UICharUpgradeDirCom> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICharUpgradeDirCom"};
    static constexpr int32_t kStars = 5;

    struct GradeObj {
        engine::Ref<engine::GameObject> obj_FxStarPos, obj_Grade, obj_Grade_Dis;
    };
    struct ElevateInfo {
        engine::Ref<engine::ui::UILabel> label_BattlePower, label_AP, label_HP;
        engine::Ref<engine::ui::UISprite> spr_SkillLevel;
    };

    engine::Ref<qoVoiceSound> voiceSound;
    engine::Ref<engine::ui::UILabel> label_CharSubName, label_CharName, label_SkillName;
    engine::Ref<engine::ui::UITexture> tex_SkillIcon;
    engine::Ref<engine::GameObject> tr_CharPos;
    std::array<GradeObj, kStars> gradeObjs;
    ElevateInfo prevInfo, currentInfo;
    float waitStarTime = 0.5f;
    // Set by the host; runs once when the screen closes.
    std::function<void()> closeCallback;

    void SetInfo(const UnitMetaData& metaData);
    // For a growth reply of the elevate kind ("unitUpEffect" with "reinforceType" 2): opens the
    // result for the unit, unless one shows already; true when it opened.
    static bool ShowForReply(const SocketJSONObject::Ptr& arg, int32_t unitId, std::function<void()> onClose = {});
    void SetCallBack(std::function<void()> callback) { closeCallback = std::move(callback); }
    void OnClick_Exit() { Close(); }

    int32_t LitStars() const;
    engine::GameObject* StarEffect() const { return starFx_.get(); }
    engine::GameObject* Model() const { return model_.get(); }
    // The clip name of the elevation line last played (empty when the unit has none).
    const std::string& PlayedVoice() const { return playedVoice_; }

protected:
    void OnDestroyAfter() override;

private:
    engine::Routine GradeEffect(int32_t unitId, int32_t grade);
    engine::Routine SetCharacter(int32_t unitId, bool isMonster);
    engine::Ref<engine::GameObject> starFx_, model_;
    std::string playedVoice_;
};

class UIDirection_ChNew : public UILobbyEventPopupBase<UIDirection_ChNew> {
public:
    static constexpr UIPopupAttribute Attribute{"direction", "UIDirection_Chnew"};

    engine::Ref<engine::GameObject> tr_Character, balloon_Get, obj_CostumeLabel, rarity;
    engine::Ref<qoVoiceSound> voice_Get;
    // The balloon's words: the unit's line on being got.
    engine::Ref<engine::ui::UILabel> label_Balloon;
    engine::Ref<engine::ui::UILabel> label_Name, label_Desc;
    engine::Ref<engine::ui::UITexture> tex_RarityTop, tex_RarityBottom, tex_CharOptainBG;
    engine::Ref<engine::ui::UISprite> spr_JobIcon;
    struct RarityBGName {
        EUtil::Rarity rarity;
        std::string tex_TobBottomBGName;
    };
    std::vector<RarityBGName> rarityBGNames;
    std::string costumeBGName = "Bg_Costume";
    float charColorWaitTime = 2.0f;
    bool isEffectPlay = false;

    void Initialize(int32_t unitID, int32_t costumeID);
    void OnClick_Exit();

    int32_t UnitId() const { return _unitID; }
    int32_t CostumeId() const { return _costumeID; }
    engine::GameObject* Model() const { return model_.get(); }

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    engine::Routine CharColorEffect();
    engine::Routine AfterDelay(float seconds);
    void After();
    void SetModelColour(float colour, float black);
    int32_t _unitID = 0, _costumeID = 0;
    engine::Ref<engine::GameObject> model_;
};

// The stars of an elevation: grade hidden stars laid out on the grid, shown after StarwaitTime,
// gone after StarDeleteWaitTime. The skip button hands the grade on once the fade texture is more
// than half visible.
class ChElevateEffect : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kStarBundle = "direction";
    static constexpr std::string_view kStarTemplate = "fx_UI_Upgrade_Star";

    engine::Ref<engine::ui::UIGrid> grid_ResultGrade;
    engine::Ref<engine::ui::UITexture> tex_Fade;
    float StarwaitTime = 0.5f;
    float StarDeleteWaitTime = 1.0f;
    int32_t grade = 0;

    void SetGradeInfo(int32_t grade, std::function<void(int32_t)> skip);
    void OnClick_Skip();

private:
    engine::Routine StarEffect();
    std::function<void(int32_t)> skip_;
};

// The stats after a level-up: attack and health right-aligned, the level centred. The skip button
// runs its callback under the same fade rule as the elevation stars.
class ChLvUpEffect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_AP, label_HP, label_Level;
    engine::Ref<engine::ui::UITexture> tex_Fade;

    void SetStatInfo(int32_t ap, int32_t hp, int32_t level, std::function<void()> skip);
    void OnClick_Skip();

private:
    std::function<void()> skip_;
};

// The gains of an elevation: the star label at one, and the attack and health the unit gained over
// its grade before, both at its effective level. Unused by the screens of this client; kept with
// the other growth effects for the presentations that show it.
class UnitElevateEffect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_Level, label_AP, label_HP;

    // The player's unit of that id; a unit the player lacks shows nothing (and says so in the log).
    void SetInfo(int32_t unitID);
};

// A single screen of its own (not a popup): the story's wait step "Direction_Ch" opens it and waits
// activeWaitDirectionTime + 1 s; the back key (outside tutorials) and its button close it.
class UIUpGradeCh_Direction : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kBundle = "ui";
    static constexpr std::string_view kTemplate = "UIUpGradeCh_Direction";

    float activeWaitDirectionTime = 2.0f;
    // The kind of unit presentation due next; the upgrade presentation of a first upgrade makes it
    // the new-unit one.
    static inline EUtil::DirectionChType DirectionChType{};
    std::shared_ptr<qoDB::Unitinfo> unitInfo;

    static void SetActive(bool active);
    static bool GetActive();
    static UIUpGradeCh_Direction* GetInst() { return s_inst.get(); }
    static void SetEnable(bool flag);
    // Shows the upgraded unit and starts the result step.
    void SetUpgradeInfo(std::shared_ptr<qoDB::Unitinfo> info);
    // The close: with no new units still to present, back to the lobby (from a battle), the
    // story's after step (after a sweep) or the next queued lobby popup; then the screen goes.
    void Close_OnClick();

    void OnEnable() override { s_inst = this; }
    void OnDisable() override;

private:
    engine::Routine OnResult();
    static inline engine::Ref<UIUpGradeCh_Direction> s_inst;
};

namespace UnitPresentations {
// The back key's answers while the story's upgrade presentation shows, and the story's wait step.
void WireHooks();
}  // namespace UnitPresentations
