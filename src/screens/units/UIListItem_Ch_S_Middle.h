// The selection unit card: a unit icon with level, grade, job, rarity and the marks of a pick
// (check, selection frame, equipped, on dispatch, level too low) and a piece gauge. Screens that
// pick units as members or material list these: dispatch, the unit altar, the knights bond.
// It also serves as the empty slot of the altar's synthesis circle. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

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
class Unitinfo;
}

class UIListItem_Ch_S_Middle : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Ch_S_Middle";
    // The piece gauge counts against this fixed number.
    static constexpr int32_t kGaugePieces = 20;

    engine::Ref<engine::ui::UITexture> tex_CharIcon, tex_Job, tex_Piece;
    engine::Ref<engine::GameObject> obj_Level, rarity, obj_LockHave, obj_Select, obj_Check, btn_Remove,
        obj_EquipUnit, obj_DispatchUnit, obj_LackLevel, obj_Gauge, btn_Card;
    engine::Ref<engine::ui::UILabel> label_Level, label_Gauge, label_Piece;
    engine::Ref<engine::ui::UISprite> spr_Grade;
    engine::Ref<engine::ui::UIProgressBar> slier_Gauge;

    using PressCallback = std::function<void(const std::shared_ptr<qoDB::Unitinfo>&)>;
    using ReleaseCallback = std::function<void()>;

    // A card of the template under parent, filled with the unit and the four flags.
    static UIListItem_Ch_S_Middle* Make(engine::GameObject* parent, std::shared_ptr<qoDB::Unitinfo> unit,
                                        bool isEquipShow, bool isDispatchShow, bool isLackLevel,
                                        bool pieceCoreShow);
    void InitInfo(std::shared_ptr<qoDB::Unitinfo> unit, bool isEquipShow, bool isDispatchShow, bool isLackLevel,
                  bool pieceCoreShow);
    // A plain card: icon, job and rarity only.
    static UIListItem_Ch_S_Middle* Make_(engine::GameObject* parent, std::shared_ptr<qoDB::Unitinfo> unit);
    void InitInfo_(std::shared_ptr<qoDB::Unitinfo> unit);
    // The empty slot of the synthesis circle.
    static UIListItem_Ch_S_Middle* MakeAltarSynctheticDefault(engine::GameObject* parent, EUtil::Rarity rarityType,
                                                              bool isLock, EUtil::UnitJobType jobType, bool isJob);
    void SetAltarSyntheticDefault(EUtil::Rarity rarityType, bool isLock, EUtil::UnitJobType jobType, bool isJob);

    void Clear();
    void SetChInfo(bool isEquipShow, bool isDispatchShow, bool isLackLevel, bool pieceCoreShow);
    void SetChInfo_();
    void SelectCheck(bool isSelect);
    void SelectItem(bool isSelect);
    void SetEquip(bool enable);
    void SetDispatch(bool enable);
    void SetMainPiece(bool enable, bool customPiece, const std::string& countStr);
    void SetListPiece(bool enable, bool isSelect, int32_t pieceCount);
    void SetListLevel(bool enable, int32_t level);
    void SetListGrade(bool enable, int32_t grade);

    // Arming and firing of a held press: the first press arms, a further one fires the press
    // callback; a release of an armed card fires the release callback.
    void SetPressReleaseCallBack(PressCallback pressCb, ReleaseCallback releaseCb);
    void PressCheck();
    void ReleaseCheck();

    const std::shared_ptr<qoDB::Unitinfo>& UnitInfo() const { return unitInfo; }
    int32_t UnitID() const;
    bool IsEquipUnit() const { return Shown(obj_EquipUnit); }
    bool IsDispatchUnit() const { return Shown(obj_DispatchUnit); }
    bool IsLackLevelUnit() const { return Shown(obj_LackLevel); }
    bool IsCheck() const { return Shown(obj_Check); }
    bool IsSelect() const { return Shown(obj_Select); }
    engine::GameObject* RemoveBtn() const { return btn_Remove.get(); }

private:
    static UIListItem_Ch_S_Middle* Create(engine::GameObject* parent);
    static bool Shown(const engine::Ref<engine::GameObject>& go);
    void SetJobAndRarity(EUtil::UnitJobType job, EUtil::Rarity rarityType, bool showJob);
    void SetLevelText(int32_t level);

    std::shared_ptr<qoDB::Unitinfo> unitInfo;
    bool isPress = false;
    PressCallback pressCallback;
    ReleaseCallback releaseCallback;
};
