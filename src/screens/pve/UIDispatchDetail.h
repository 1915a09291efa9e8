// The dispatch screen's detail panel for one dispatch: rewards, the units required and the
// lowest level, the chance class of the special reward from the chosen units' power, the unit
// choice (by hand or automatic) with the character slots, and start, instant finish, cancel and
// collect. A child of UIDispatch, shown and hidden, never a popup of its own.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BoxDispatchTables.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "screens/units/UIListItem_Ch_S_Middle.h"

namespace qoDB {
class Unitinfo;
class UserDispatchData;
}  // namespace qoDB

class UIDispatch;
class UIDispatchDetail;
class qoVoiceSound;

// One character slot: the unit standing on it (0 when empty) and its look.
class UIListItem_DispatchChar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> tr_CharPos, fx_Dust, obj_Mesh3d;
    // The sent unit's portrait on the slot's empty frame: what the slot's model shows where no
    // model is drawn.
    engine::Ref<engine::ui::UISprite> spr_Portrait;
    int32_t unitId = 0;
    bool walkingOut = false;  // the walking-out look (the dispatch is running)
    std::string szPath;       // the model shown (or loading)
    engine::Coroutine loadProc;
    engine::Ref<UIDispatchDetail> owner;

    static UIListItem_DispatchChar* Make(engine::GameObject* parent, UIDispatchDetail* owner, int32_t index);
    void Clear();
    void SetUnit(int32_t _unitId, bool isProgress);
    // Loads the model at the end of the frame and stands it in the look asked for.
    engine::Routine SetSDCharactor(std::string path, bool isProgress);
    void OnClick_Item();
};

class UIDispatchDetail : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::UserDispatchData> userDispatchData;
    std::optional<DisPatchGroupData> dispatchGroupData;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> unitList;
    std::vector<int32_t> sendUnitList;
    std::vector<engine::Ref<UIListItem_DispatchChar>> charListItems;
    std::vector<engine::Ref<UIListItem_Ch_S_Middle>> unitCards;
    int32_t minLv = 1;
    float middleRate = 50.0f;
    float highRate = 100.0f;
    std::string prevSpecialRateStr;
    bool isFinPayPopup = false;
    int32_t finPayTotalCost = 0;
    engine::Coroutine currentProc;
    int32_t vfxPlays = 0;  // how often the chance effect played
    std::vector<int32_t> spoken;  // units whose dispatch line was asked for, in order

    engine::Ref<engine::ui::UISprite> tex_DispatchIcon;
    engine::Ref<engine::ui::UILabel> label_DispatchGrade, label_DispatchName, label_DispatchDesc,
        label_SpecialRate, label_UnitCount, label_MinLevel, label_RemainTime, label_Progress;
    engine::Ref<engine::GameObject> grid_NormalReward, grid_SpecialReward, obj_VfxSpecial, grid_Charactor, sv_Unit,
        btn_Auto, btn_Start, btn_Start_Dis, obj_Buttons, obj_Complete, obj_Progress, progressDispatchTime, btn_Receive,
        btn_FinishPay, btn_Cancel, tr_UnitListPos, tr_RewardPos;
    float sliderValue = 0;
    engine::Ref<qoVoiceSound> voiceSound;  // the units' dispatch lines
    engine::Ref<UIDispatch> owner;

    // Builds the panel's widgets under root.
    static UIDispatchDetail* Build(engine::GameObject& root, UIDispatch* owner);

    void SetInfo(std::shared_ptr<qoDB::UserDispatchData> udData);
    void SetReward();
    void SetSDCharactor(bool reset);
    void SetDetailInfo();
    void SetButtonState();
    void SetUnitScrollView();
    bool SetRemainTime();
    void StopTimer();

    bool IsSelectUnit(int32_t unitID) const;
    UIListItem_Ch_S_Middle* GetUnitListItem(int32_t unitId) const;
    void RemoveSendUnit(int32_t unitId);
    bool UnitCompare(const std::shared_ptr<qoDB::Unitinfo>& a, const std::shared_ptr<qoDB::Unitinfo>& b) const;
    static int32_t Power(qoDB::Unitinfo& u);

    void OnClick_Unit(UIListItem_Ch_S_Middle* card);
    void OnClick_AutoSet();
    void OnClick_Start();
    void OnClick_Start_Dis();
    void OnClick_GetReward();
    void OnClick_FinishPay();
    void OnClick_DispatchCancel();
    void FinishPay();
    void FinishPayCancel();
    void DispatchCancel();
    bool CompleteCheck_Notice();
    // The instant finish's gem price for the time left now.
    int32_t FinishPayCost() const;

    bool IsProgress() const;
    bool IsComplete() const;
    int64_t TotalRemainTime() const;
    bool IsActive() const;
    void Close();
    void DestroyPopup();
    size_t Required() const { return dispatchGroupData ? dispatchGroupData->unitLevel.size() : 0; }
    std::shared_ptr<qoDB::UserDispatchData> UserDispatchData() const { return userDispatchData; }
    // Tutorial pointer targets.
    engine::GameObject* tr_UnitList() const;
    engine::GameObject* tr_Reward() const;
    engine::GameObject* tr_AutoBtn() const;

    void OnDisable() override;

private:
    engine::Routine RemainTimer();
    engine::Routine VfxSpecialRateEffect();
    void SpeakDispatchLine(int32_t unitId);
    bool OnDispatch(int32_t unitId) const;
    bool BelowLevel(const qoDB::Unitinfo& u) const;
    void RefreshCards();
};
