// The large unit card ("listitem/ListItem_Ch_L"): a unit's portrait, name, level or title line,
// job, rarity, attack arrows, base attack and health, and its piece progress towards the next
// level with the upgrade state. The waiting room lists the player's units with it; while the unit
// detail popup is open, a tap on a card chooses the card's costume there. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/UnitEnums.h"
#include "data/UnitDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}  // namespace ui
}  // namespace engine

namespace qoDB {
class Unitinfo;
}

class UIListItem_Ch_L : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Ch_L";

    engine::Ref<engine::ui::UITexture> texture_Ch_Icon, tex_JobIcon;
    engine::Ref<engine::GameObject> rarity, new_Alram, upGrade, obj_Job, obj_AttackInfo, stat, upGrade_Notice,
        obj_Select;
    std::vector<engine::Ref<engine::GameObject>> attackInfos;
    std::vector<engine::Ref<engine::ui::UISprite>> attackInfos_Sprite;
    // The state objects, indexed by EUtil::UpGradeType.
    std::vector<engine::Ref<engine::GameObject>> upGrades;
    engine::Ref<engine::ui::UILabel> label_Stat_Hp, label_Stat_Attack, label_Upgrade_CountPer,
        label_Upgrade_Count, label_chName, label_chGrade;
    engine::Ref<engine::ui::UIProgressBar> slider_Upgrade_01, slider_Upgrade_04;
    engine::Ref<engine::GameObject> btn_Unit;

    // A card of the template under parent, filled.
    static UIListItem_Ch_L* Make(engine::GameObject* parent, const UnitMetaData& row,
                                 EUtil::CostumeCheck costumeCheck, int32_t costumeId);

    void Initialize(const UnitMetaData& row, EUtil::CostumeCheck costumeCheck, int32_t costumeId);
    // Fills the card again from what it keeps.
    void ReInitialize();

    void SetSelect(bool select);
    // The card as a costume sample: no job, upgrade, stat or arrows.
    void SetCostumeTemp();
    // The card button's one click.
    void SetUnitBtn(std::function<void()> callback);
    void OnClick_Unit();

    int32_t UnitID() const { return _tCharacter ? _tCharacter->ID : 0; }
    int32_t CostumeId() const { return _costumeId; }
    EUtil::UpGradeType UpgradeState() const { return upGradeType; }
    bool OwnedLook() const { return ownedLook_; }

    bool IsSetUpgrade = true;

private:
    void SetChIcon(bool isHave, bool isShowFormation);
    void Init();
    void SetAttackArrow();
    void SetStat();
    void SetChJob(int32_t jobType, bool isHave);
    void SetAnotherName(const std::string& key);
    void SetLevel(int32_t level);
    void SetUpgradeData(int32_t piece, int32_t level);
    void SetUpGrade(int32_t maxCount, int32_t count);
    void SetName(const std::string& key);
    void SetHave(bool isHave);

    std::shared_ptr<qoDB::Unitinfo> chInfo;
    std::optional<UnitMetaData> _tCharacter;
    std::optional<UnitUpgradeData> _tUpgrade;
    int32_t _costumeId = 0;
    EUtil::CostumeCheck _costumeCheck = EUtil::CostumeCheck::MyCheck;
    EUtil::UpGradeType upGradeType = EUtil::UpGradeType::None;
    bool ownedLook_ = false;
};
