// The guild raid screen: the strip of raid bosses with their locks and timers (a donation boss is
// bought open for some days by the guild's leaders), the season gauge, the member and guild
// rankings with paging, the automatic claim of an ended season's rewards, and the attack that
// hands the chosen boss to the formation. Everything shown is read again from the player's raid
// record on each refresh; the server judges every attack.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "screens/guild/UIGuildSeasonRewardPopup.h"
#include "state/ItemInfo.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class UserGuildRaidBossData;
class UserGuildRaidData;
class UserGuildRankingData;
}  // namespace qoDB
class UIListItem_GuildRaidBoss;
class UIScrollView3;
class UIScrollView3Item;

// A ranking row of the raid screen: a member of the player's guild (tab 0) or a guild (tab 1).
class UIListItem_GuildRankingInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildRank";
    engine::Ref<engine::GameObject> obj_AllGuildRank, obj_MyGuildRank, obj_MyBG, tex_leaderIcon;
    engine::Ref<engine::ui::UILabel> label_Rank, label_totalDamage, label_todayDamage, label_GuildName, label_GuildUserCount,
        label_MyName, label_BattleCount;
    engine::Ref<engine::ui::UISprite> spr_RankBG;
    engine::Ref<engine::ui::UITexture> tex_GuildIcon, tex_GuildIconBG;
    void InitInfo(int32_t tab, const qoDB::UserGuildRankingData& entry);
};

class UIGuildRaidPopup : public UIPopupBase<UIGuildRaidPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildRaidPopup"};
    enum class RaidBossType : int32_t { Normal = 0, DonationRaid = 1 };
    enum class RankingToggle : int32_t { MyGuildRanking = 0, TotalGuildRanking = 1 };
    enum class LockType : int32_t { None = 0, ContentsLock = 1, LeftAttack = 2, DonationLock = 3, DonationLock_StartWait = 4 };
    using GuildRaidReward = ::GuildRaidReward;
    static constexpr int32_t RANKING_PAGE = 10;

    std::vector<engine::Ref<UIListItem_GuildRaidBoss>> raidBossItem;
    float scrollSpeed = 20.0f, scrollCount = 10.0f, leftMaxPos = 0.0f, rightMaxPos = -400.0f;
    RankingToggle currentToggleType = RankingToggle::MyGuildRanking;
    int32_t currentPage = 0;
    bool isMemberRankingInit = false;
    std::map<int32_t, GuildRaidReward> rankingRewards;
    std::shared_ptr<qoDB::UserGuildRaidBossData> selectBossData;
    int32_t selectIndex = -1;
    engine::Ref<UIListItem_GuildRaidBoss> showDonationRaidBossItem;
    std::shared_ptr<qoDB::UserGuildRaidData> GuildRaidData;

    engine::Ref<engine::ui::UILabel> label_GuildCoin, label_DonationCoin, label_BossName, label_BossDesc, label_LeftAttack,
        label_SeasonTime;
    engine::Ref<engine::ui::UITexture> tex_SelectBoss, tex_DonationBoss;
    engine::Ref<engine::ui::UIProgressBar> pb_Season;
    engine::Ref<engine::GameObject> obj_BossStrip, btn_Left, btn_Right, btn_BattleReady, btn_BattleReady_Dis, btn_Refresh,
        obj_guildRaid_Fin, obj_DonationRaid, obj_DonationLock, obj_DonationActive, obj_Empty, obj_RankGrid;
    // The boss strip's scroll view: a drag or an arrow moves it (its local x and clip offset).
    engine::Ref<engine::ui::UIScrollView> sv_Boss;
    engine::Ref<UIScrollView3> rankList;
    engine::Ref<UIListItem_GuildRankingInfo> myRank;

    void Initialize();
    void ReInitialize(bool isRefreshBtn);
    void RecvTotalRanking(int32_t season, const std::vector<std::shared_ptr<qoDB::UserGuildRankingData>>& rows,
                          const std::shared_ptr<qoDB::UserGuildRankingData>& ourGuild, bool isRefresh);
    void RecvMemberRanking(int32_t season, const std::vector<std::shared_ptr<qoDB::UserGuildRankingData>>& rows);
    void RecvGetTotalReward(int32_t ranking, float percent, std::vector<std::shared_ptr<qoDB::ItemInfo>> items);
    void RecvGetMemberReward(int32_t ranking, float percent, std::vector<std::shared_ptr<qoDB::ItemInfo>> items);
    bool SeasonCheck(int32_t season) const;
    void SetDonationRaidOpenButton();
    void SetCurrentBtnState();

    void UpdateCurrency();
    void SetAllBoss();
    void SetCurrentBoss(UIListItem_GuildRaidBoss* row);
    void SetSelectItem(UIListItem_GuildRaidBoss* row);
    void SetStartBtnState(const UIListItem_GuildRaidBoss* row);
    void UpdateArrows();
    // The boss strip's local x (leftMaxPos at its first rows, rightMaxPos at its last).
    float StripX() const;
    void SetSeasonRemainTime();
    void UpdateRemainTime();
    void SetList(RankingToggle tab);
    void SendGetReward();
    // The row that holds the selected boss record, none when no row does.
    UIListItem_GuildRaidBoss* SelectedRow() const;
    // The ranking rows shown now, for the road's log.
    int32_t RankRowCount() const;

    void OnClick_BossRaidToggle(UIListItem_GuildRaidBoss* row);
    void OnClick_Toggle(engine::GameObject* tab);
    void OnClick_BossSvViewLeft();
    void OnClick_BossSvViewRight();
    void OnClick_DonationRaid();
    void OnClick_BattleReady();
    void OnClick_BattleReady_Dis();
    void OnClick_Refresh();
    void OnClick_SeasonReward();
    // The claimed season rewards of an ended season.
    void ShowSeasonRewards();
    void OnClick_StoreGuild();
    void OnClick_GuildShop();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;
    void OnFUpdate(float deltaTime) override;

private:
    void ShowList();
    void OnRankRow(UIScrollView3Item* item);
    void NextMove(bool isRight);
    void StepMove();
    // The strip placed at a clip offset x and a local x.
    void SetStrip(float clipX, float localX);
    const std::vector<std::shared_ptr<qoDB::UserGuildRankingData>>* CurrentRows() const;
    // The arrow move in frames, the two timers as elapsed seconds, the refresh button's wait.
    bool moving_ = false, moveRight_ = false, moveFrameWait_ = false, timersOn_ = false;
    float moveStep_ = 0.0f, moveEdge_ = 0.0f;
    int32_t moveCount_ = 0;
    float seasonElapsed_ = 0.0f, bossElapsed_ = 0.0f, refreshWait_ = -1.0f;
};

class UIListItem_GuildRaidBoss : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildRaidBoss";
    int32_t scrollViewPosX = 0, scrollViewOffsetX = 0;
    engine::Ref<engine::ui::UITexture> tex_BossIcon;
    engine::Ref<engine::GameObject> obj_Notice, obj_Lock, obj_DonationCoin, obj_Complete, obj_WaitingLock, obj_Select;
    engine::Ref<engine::ui::UILabel> label_RemainTime, label_WaitingText;
    EUtil::UserContents contentsType = EUtil::UserContents::NoContents;
    engine::Ref<UIGuildRaidPopup> screen;

    UIGuildRaidPopup::RaidBossType BossType() const { return bossType; }
    UIGuildRaidPopup::LockType LockType() const { return lockType; }
    const std::shared_ptr<qoDB::UserGuildRaidBossData>& BossData() const { return bossData; }
    engine::TexturePtr BossIcon() const;
    int32_t Index() const { return index; }
    int32_t GetScrollViewPosX() const { return scrollViewPosX; }
    int32_t GetScrollViewOffSetX() const { return scrollViewOffsetX; }
    bool Playable() const { return playable; }
    // The AI monster's first unit, 0 without one.
    int32_t BossUnitId() const;

    void InitInfo(const std::shared_ptr<qoDB::UserGuildRaidBossData>& boss, int32_t rowIndex);
    void SetGuildRaidOpen();
    void UpdateRemainTime();
    void SetDonationRemainTimeText();
    void OnClick_Lock();
    void OnClick_Row();
    void BuyDonation(int32_t days);

private:
    UIGuildRaidPopup::RaidBossType bossType = UIGuildRaidPopup::RaidBossType::Normal;
    UIGuildRaidPopup::LockType lockType = UIGuildRaidPopup::LockType::None;
    std::shared_ptr<qoDB::UserGuildRaidBossData> bossData;
    int32_t index = 0;
    bool playable = false;
};

// The guild's donation coins, for an ordinary member who taps a donation boss not yet bought.
class UIGuildDonationInfoPopup : public UIPopupBase<UIGuildDonationInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildDonationInfoPopup"};
    engine::Ref<engine::ui::UILabel> label_Coin;
    static void InitUI(int64_t coin);
    void OnClick_Exit();
};
