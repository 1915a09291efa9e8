// The world raid lobby (UIWorldRaid), opened and refreshed by the reply to "worldRaid:info": the
// day or night phase, the boss level and its remaining HP steps, the groggy condition of the day,
// the entry rewards, coins and tickets, the phase and season countdowns, the entry rules and the
// ticket purchases. The kill notice popups (lobby and battle scenes) show who defeated the boss.
// Models and textures are named stand-ins (child objects and labels). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemTables.h"
#include "data/WorldRaidDataBase.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "base/SocketJSONObject.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class WorldRaidSeason;
class WorldRaidUserForClient;
}  // namespace qoDB

using RaidGo = engine::Ref<engine::GameObject>;
using RaidLabel = engine::Ref<engine::ui::UILabel>;
using RaidSprite = engine::Ref<engine::ui::UISprite>;

class UIWorldRaid : public UIPopupBase<UIWorldRaid> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIWorldRaid"};
    static constexpr int32_t kDayTicket = 8000108;
    static constexpr int32_t kNightTicket = 8000109;
    static constexpr int32_t kChargeTicket = 8000008;
    static constexpr int32_t kSeasonTotal = 604800;
    // The longest wait between two info requests after refused or time-less replies.
    static constexpr int32_t kMaxRetryWait = 60;

    bool isDay = true;
    int32_t nWorldRaidTime = 0;
    int32_t nBossLevel = 0;
    std::optional<WorldRaidBaseInfoData> wbData;
    int32_t seasonTotalTime = kSeasonTotal;
    int32_t seasonRemainTime = 0;  // seconds elapsed since the season countdown was set up
    std::vector<ItemData> rewardList;

    // The phase request: one in flight at a time; after a refused reply (or a reply that still
    // reports no time left) the next one waits, the wait doubling up to kMaxRetryWait.
    bool infoPending = false;
    int32_t retryWait = 0;   // seconds to wait before the next request; 0: ask at once
    int32_t retryDelay = 0;  // the wait the next back-off uses

    engine::Color cDayBoss{1, 0.79f, 0.74f, 1}, cDayChar{1, 0.7f, 0.7f, 1}, cNightBoss{0.81f, 0.62f, 0.96f, 1},
        cNigthChar{0.81f, 0.62f, 0.96f, 1}, x1TextColor{1, 0.92f, 0.78f, 1};
    engine::Color bossTint{1, 1, 1, 1}, charTint{1, 1, 1, 1};

    RaidGo gDay, gDayBg, gNight, gNightBg, gBossPoint, gChar2D, fxBossLevel, gEnterBtn, gEnterBtn_Dis,
        obj_ChargeTicketUse, uGrid;
    // The pictures beside the coin and the three ticket counts along the top.
    RaidSprite uWorldRaidCoinIcon, uDayTicketIcon, uNightTicketIcon, uChargeTicketIcon;
    // The caption of the boss's remaining and total health steps.
    RaidLabel uHpTitle;
    RaidLabel uWorldRaidCoinLabel, uDayTicketCount, uNightTicketCount, uChargeTicketCount, uBossLevel, uBossName,
        uAttackInfo, LeftPer, RightPer, uEnterTicketCnt, uRemainTimeTitle, uRemainTime, uRemainSeasonTime;
    // The day's groggy mark and the entry's ticket, drawn by their icons.
    RaidSprite uAttackInfoTex, uEnterTicketSprite, uEnterTicketSprite_Dis, spr_ChargeTicketUse;
    engine::Ref<engine::ui::UIProgressBar> HpBar, uSliderSeasonTime;

    // The "worldRaid:info" reply: opens the screen, or refreshes the open one.
    static void Open();
    void SetData();
    void ReFresh();
    void DaySetting();
    void UpdateGoods();
    void SettingBossInfo();
    void SetBossSetting();
    bool SetSeasonRemainTime();
    void SetRemainTime(int32_t remainTime);
    void OnTimer();
    void SettingScrollView();
    bool IsLevelChangeFx() const;
    void SettingBeforeLevel();
    void SettingNextLevel();
    // The refused "worldRaid:info" reply: the request is no longer in flight and the next waits.
    void InfoRefused();
    std::shared_ptr<qoDB::WorldRaidSeason> GetCurRaidState(int32_t stageID) const;
    std::shared_ptr<qoDB::WorldRaidUserForClient> GetCurAttackState(int32_t stageID) const;
    int32_t PhaseTicket() const { return isDay ? kDayTicket : kNightTicket; }

    void OnClick_WorldRaidEnter();
    void OnClick_WorldRaidEnter_Dis();
    void UseChargeTicket();
    void UseGemChargePlayCount();
    void AfterChargeTicketStart();
    void OnClick_BuyTicket_Day();
    void OnClick_BuyTicket_Night();
    void BuyTicket(int32_t ticketId);
    void OnClick_Info();
    void OnClick_Info_DayTicket();
    void OnClick_Info_NightTicket();
    void OnClick_Info_ChargeTicket();
    void OnClick_WorldRaidStore();
    void OnClick_WorldRaidRanking();
    void OnClick_WorldRaidRewardInfo();
    void OnClick_Exit();

    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void RequestInfo();
    void BackOff();
};

// One row of a kill notice.
struct WorldRaidRanking {
    RaidGo goRanking;
    RaidLabel userName, rankPoint, guildName;
    engine::Ref<engine::ui::UITexture> guildIcon, guildBg;
};

// The kill notice: the records sorted by ranking, the title and background of the first record's
// phase. A push while it is open only replaces the kept data.
class WorldRaidNoticeBase {
public:
    SocketJSONObject::Ptr mData;
    RaidLabel labelNotice, texNotice;
    // The title's backdrop, drawn by the picture texNotice names (the name itself is not shown).
    RaidSprite sprNotice;
    std::vector<WorldRaidRanking> worldRaidRankings;
    void SetData();
};

class UIWorldRaidNoticePopup_Lobby : public UIPopupBase<UIWorldRaidNoticePopup_Lobby>, public WorldRaidNoticeBase {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIWorldRaidNoticePopup_Lobby"};
    static void SetActive(bool bActive, const SocketJSONObject::Ptr& data);
    using UIPopupBase<UIWorldRaidNoticePopup_Lobby>::SetActive;
    void OnStartAfter() override;
    void OnClick_Exit();
};

class UIWorldRaidNoticePopup_Ingame : public UIPopupBase<UIWorldRaidNoticePopup_Ingame>, public WorldRaidNoticeBase {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIWorldRaidNoticePopup_Ingame"};
    static void SetActive(bool bActive, const SocketJSONObject::Ptr& data);
    using UIPopupBase<UIWorldRaidNoticePopup_Ingame>::SetActive;
    void OnStartAfter() override;
    void OnClick_Exit();
};
