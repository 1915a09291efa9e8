// Contract attendance: the player contracts one unit of a login event's offer, and while the
// contract runs the server grants that unit's day rewards on the days the player logs in. Three
// popups serve it:
// - UIChattendanc1_Popup, the choice: the units on offer (recommended first), a job filter, the
//   selected unit, and the contract or restore button;
// - UIChattendanc2_Popup, the restore: the days of a stopped contract and its gem cost;
// - UIChattendanc3_Popup, the progress: the contracted unit's days, today's reward and the cancel
//   button; a lobby-step popup (ContractAttendanceEvent), ended when it goes.
// The server decides every state; the replies (net/ContractRequests.h) store the records and
// reach these popups by name. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/UILobbyEventPopupBase.h"
#include "screens/events/UIEvent.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class UserContractAttendanceInfo;
}

namespace ContractAttendance {
using Entry = std::shared_ptr<qoDB::UserContractAttendanceInfo>;
using Entries = std::vector<Entry>;

// The unit an entry offers (its contract row's), 0 without a row.
int32_t UnitOf(const qoDB::UserContractAttendanceInfo& e);
// Marks the recommended entries from "CONTRACT_RECOMMEND": one unit id above 0 marks exactly
// that unit's entries; otherwise the "|" list marks its units and leaves the others' marks.
void Recommend(const Entries& entries, float number, const std::optional<std::vector<std::string>>& list);
// The entries shown first: recommended first, then by unit id.
Entries RecommendedOrder(Entries entries);
// The gems a stopped contract costs to restore at its reward day: "RESTORE_GEM_DAY<d>" for days
// 1 to 14, else 0. A missing key (read as -1) gives none: the restore is disabled.
std::optional<int32_t> RestoreCost(int32_t rewardDay, float (*config)(const std::string& key));
// What a day cell shows.
struct DayMarks {
    bool today = false, collected = false;
};
DayMarks Day(int32_t day, int32_t rewardDay, bool isFirst);
}  // namespace ContractAttendance

class UIListItem_AttendanceReward;

struct ContractDayCell {
    engine::Ref<engine::GameObject> tr_attendance, obj_Get, obj_Today;
    // The reward cell last made for the day (its icon and count), none for a day without one.
    engine::Ref<UIListItem_AttendanceReward> item;
};

class UnitInfoComponent;
class UnitInfoClassComponent;

// The in-app review question ("Txt_Review_info"): yes sends "lobby:reviewSave"; either answer
// lets a tutorial waiting for it go on. A tutorial step asks that it come when the contract
// popups close: the flag goes on whichever is open, moves with the start and the cancel to the
// next popup, and the last one to close asks.
namespace ContractReview {
void Ask();
// The flag on the open contract popup, unless the player has reviewed.
void AskAfterContractPopups();
// Whether the player has reviewed the game.
bool Reviewed();
}  // namespace ContractReview

class UIChattendanc1_Popup : public UIPopupBase<UIChattendanc1_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIChattendanc1_Popup"};
    static constexpr int32_t kJobs = 5;

    engine::Ref<engine::GameObject> grid_Units, obj_ContractBtn, obj_RestoreContractBtn, obj_ContractDisBtn, obj_ContractComplete;
    engine::Ref<engine::ui::UILabel> label_Jobs[kJobs + 1];
    // The selected unit's summary and its job's class panel.
    engine::Ref<UnitInfoComponent> com_UnitInfo;
    engine::Ref<UnitInfoClassComponent> com_UnitClass;
    // The selected unit's figure (kept while the selection keeps its model) and the banner's portrait.
    engine::Ref<engine::GameObject> tr_Unit, figure;
    engine::Ref<engine::ui::UITexture> texture_Ch_Icon;
    std::vector<engine::Ref<engine::GameObject>> cards;

    ContractAttendance::Entries infos, units;
    ContractAttendance::Entry selectInfo;
    int32_t selectUnit = 0;
    int32_t jobFilter = -1;  // -1: all
    bool CloseAfterReviewPopupOpen = false;

    static void InitUII(const ContractAttendance::Entries& list);
    static void ReInitialize(const ContractAttendance::Entries& list);
    void Initialize(const ContractAttendance::Entries& list);
    void OnClick_Char(engine::GameObject* card);
    void OnClick_Job(engine::GameObject* toggle);
    void OnClick_Contract();
    void Contract();
    void CompleteContract(int32_t eventId, int32_t seq);
    void AfterContract();
    void OnClick_RestoreContract();
    void Restore();
    void OnClick_ContractDis();
    // The chosen unit's rating board ("unitBoard:list", best first, page 1); nothing without a unit.
    void OnClick_UnitRanking();
    void OnClick_Exit();
    // The text of the contract's confirmation for the selection.
    std::string ContractQuestion() const;

protected:
    void OnDisableAfter() override;
    void OnDestroyAfter() override;

private:
    void Select(const ContractAttendance::Entry& entry);
    void RebuildCards();
    engine::Routine AfterContractLater();
};

class UIChattendanc2_Popup : public UIPopupBase<UIChattendanc2_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIChattendanc2_Popup"};
    static constexpr int32_t kDays = 14;

    ContractDayCell com_Attendance[kDays];
    engine::Ref<engine::ui::UILabel> label_Cost, label_Gem;
    engine::Ref<engine::GameObject> btn_Restore;
    int32_t cost = 0;
    bool costKnown = true;

    static void InitUII(const ContractAttendance::Entry& entry);
    void Initialize(const ContractAttendance::Entry& entry);
    void OnClick_Restore();
    void OnClick_Exit();
};

class UIChattendanc3_Popup : public UILobbyEventPopupBase<UIChattendanc3_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIChattendanc3_Popup"};
    static constexpr int32_t kDays = 14;

    ContractDayCell com_Attendance[kDays];
    engine::Ref<engine::GameObject> obj_FxGetItem, tr_GetItem, tr_GetItemReward, obj_Cancel, tr_Unit;
    engine::Ref<engine::ui::UILabel> label_UnitName, label_GetItem;
    bool _isFirst = false;
    bool cancelContract = false;
    bool CloseAfterReviewPopupOpen = false;
    ContractAttendance::Entry _info;

    // The popup tied to a lobby step (none: not tied).
    static void InitUII(const ContractAttendance::Entry& entry, bool isFirst, std::weak_ptr<CustomEvent> step = {});
    static void ReInitialize(const ContractAttendance::Entry& entry);
    void Initialize(const ContractAttendance::Entry& entry, bool isFirst);
    void OnGetItem();
    void OnClick_ContractCancel();
    void ContractCancel();
    void RecvContractAttendanceCancel();
    void OnClick_Exit();

protected:
    void OnDisableAfter() override;
    void OnDestroyAfter() override;

private:
    engine::Routine GetItemLater();
};

// One unit card of the contract event panel: its name, other name, job mark and figure.
class ChattendancCharComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_Name, label_AnotherName;
    engine::Ref<engine::ui::UISprite> spr_JobIcon;
    engine::Ref<engine::GameObject> tr_CharPosition;
    int32_t unit = 0;
    void InitUnit(int32_t unitId);
};

// The events screen's contract panel (10): the units of the player's contracts, one card each,
// and the way to the contract attendance.
class UIListItem_EventPackage_Type10 : public UIListItem_EventPackage {
public:
    static constexpr int32_t kCards = 3;
    std::vector<engine::Ref<ChattendancCharComponent>> com_Units;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void OnClick_GoContract();
};

