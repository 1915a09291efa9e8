// The guild's attendance screens: today's attendance with the day's check-in and the way to the
// bonus slot machine, yesterday's attendance with the guild reward it earned, and the table of
// attendance thresholds and their rewards. Everything shown is read again from the player state
// on each refresh; the server decides every reward.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/GuildDataBase.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class GuildMember;
class GuildHistoryMember;
}  // namespace qoDB

class UIListItem_GuildAttendance : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildAttendance";
    engine::Ref<engine::ui::UILabel> uNickName, uLevel;
    engine::Ref<engine::ui::UITexture> uPortrait;
    void Init(const qoDB::GuildHistoryMember& member);
};

class UIListItem_GuildAttendanceReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildAttendanceReward";
    engine::Ref<engine::ui::UILabel> uLevel;
    engine::Ref<engine::GameObject> gRewardObj[4];
};

namespace GuildAttendanceUi {
// Shows the four reward slots of a row ("null" icons hidden); returns whether any is shown.
bool ShowRewards(const GuildAttendanceInfoData& row, engine::GameObject* const (&slots)[4], bool labelUnderIcon);
}  // namespace GuildAttendanceUi

class UIGuildAttendancePopup : public UIPopupBase<UIGuildAttendancePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildAttendancePopup"};
    static constexpr int32_t kSlotTicket = 8000106;

    std::shared_ptr<qoDB::GuildMember> gMem;
    int32_t nStatus = 1;
    engine::Ref<engine::ui::UILabel> uAttendanceCnt, uTicketCnt, uRemainTime;
    engine::Ref<engine::GameObject> uGrid, gNoAttendance, gTicketInfo, btn_Attendance, btn_Attendance_Dis, btn_Attendance_Bonus,
        btn_Attendance_Bonus_Dis, btn_Ok;

    // Opens the screen (or refreshes the open one) with yesterday's claim status, as the extra-info
    // reply does.
    static void Open(int32_t status);
    void ReInit();
    void ReInit(int32_t status);
    void InitData();
    int32_t RowCount() const;

    void OnClick_Attendance();
    void OnClick_AttendanceDis();
    void OnClick_Bonus();
    void OnClick_BonusDis();
    void OnClick_OK();
    void OnClick_Reward();
    void OnClick_Info();
    void OnClick_TicketInfo();
    void OnClick_TicketInfoOff();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;

private:
    bool begun_ = false;
};

class UIGuildAttendanceYesterdayPopup : public UIPopupBase<UIGuildAttendanceYesterdayPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildAttendanceYesterdayPopup"};
    int32_t nStatus = 1;
    engine::Ref<engine::ui::UILabel> uAttendanceCnt;
    engine::Ref<engine::GameObject> uGrid, gNoAttendance, gNoReward, gReward[4], btn_ReceiveReward, btn_ReceiveReward_Dis;

    static void SetActive(bool active, int32_t status);
    using UIPopupBase<UIGuildAttendanceYesterdayPopup>::SetActive;
    void reInit(int32_t status);
    void InitData();
    // The reward row shown for yesterday's count, if any.
    std::optional<GuildAttendanceInfoData> shownRow;

    void OnClick_Reward();
    void OnClick_RewardDis();
    void OnClick_Info();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;

private:
    bool begun_ = false;
};

class UIGuildAttendanceRewardPopup : public UIPopupBase<UIGuildAttendanceRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildAttendanceRewardPopup"};
    engine::Ref<engine::GameObject> uGrid;
    int32_t rowCount = 0;
    void InitSetting();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
};
