// The world raid lobby's popups: the day and night ranking pages with the player's own entry
// (UIWorldRaidRankingPopup, rows UIListItem_WorldRaidRanking), the reward table of a boss level
// (UIWorldRaidRewardInfoPopup) and the previous season's result (UISubjugateResultPopup: the
// outcome first, the ranks on the first close). Opened by the "worldRaid:ranking" and
// "worldRaid:reward" replies and the lobby's reward button. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "base/SocketJSONObject.h"
#include "state/UnitAndSkillDeckData.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class WorldRaidRankingInfo;
class WorldRaidWeekUserReward;
class ItemInfo;
}  // namespace qoDB

using PopGo = engine::Ref<engine::GameObject>;
using PopLabel = engine::Ref<engine::ui::UILabel>;
using PopTex = engine::Ref<engine::ui::UITexture>;

class UIListItem_WorldRaidRanking : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_WorldRaidRanking";
    PopTex tex_Rank, tex_GuildIcon, tex_GuildBG, tex_Symbol;
    PopLabel label_Rank, label_UserName, label_GuildName, label_Score, label_hpStep;
    std::vector<PopGo> units;  // each slot holds a small unit card

    static UIListItem_WorldRaidRanking* Make(engine::GameObject* parent);
    void Init(bool isMy, const qoDB::WorldRaidRankingInfo& wInfo);
    void SetGuild(int64_t guildId, int32_t guildIcon, int32_t guildBG, const std::string& guildName);
    void SetUnits(bool isMy, const qoDB::BattleUnitList& battleUserUnits);
};

class UIWorldRaidRankingPopup : public UIPopupBase<UIWorldRaidRankingPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIWorldRaidRankingPopup"};
    SocketJSONObject::Ptr sData;
    int32_t nDay = -1;
    int32_t nCurPage = 1;
    int32_t nMaxPage = 5;
    std::vector<std::shared_ptr<qoDB::WorldRaidRankingInfo>> rankList;
    std::shared_ptr<qoDB::WorldRaidRankingInfo> MyRank_Day, MyRank_Night;

    engine::Ref<UIListItem_WorldRaidRanking> myRanking;
    // gMyRankingNone: what the own row's place shows while no entry of the side shown has come.
    PopGo uGrid, gNullNotice, gLeftArrow, gRightArrow, gMyRankingNone;
    PopLabel uPageLabel;
    std::vector<PopGo> gToogles;  // 0: day ("Toggle_World_Raid_Morning"), 1: night ("Toggle_World_Raid_Afternoon")

    using UIPopupBase<UIWorldRaidRankingPopup>::SetActive;
    static void SetActive(bool bActive, int32_t day, int32_t nPage, const SocketJSONObject::Ptr& data);
    void ResetData(int32_t nPage, int32_t day, const SocketJSONObject::Ptr& data);
    void SetData();
    void OnRankPageSet();
    void MyDataSetting();
    void SettingScrollView();
    void SetToogle();
    void OnToogle_Click(engine::GameObject* g);
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void Request(int32_t page);
};

class UIWorldRaidRewardInfoPopup : public UIPopupBase<UIWorldRaidRewardInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIWorldRaidRewardInfoPopup"};
    struct Slot {
        PopGo go;
        PopLabel label;
        engine::Ref<engine::ui::UISprite> icon;  // the child "Icon"
    };
    std::vector<Slot> tBaseReward, tBattleReward;
    PopGo uGrid;

    void Initialize(int32_t bossLevel);
    void DefaultReward(int32_t bossLevel);
    void SettingScrollView();
    void OnClick_Exit();
    void OnStartAfter() override;
};

class UIListItem_Item;

class UIListItem_SubjugateReward : public engine::MonoBehaviour {
public:
    UIListItem_Item* eCom = nullptr;  // the reward's icon
    static UIListItem_SubjugateReward* Make(engine::GameObject* parent, const qoDB::ItemInfo& info);
    void InitInfo(const qoDB::ItemInfo& info);
};

class UISubjugateResultPopup : public UIPopupBase<UISubjugateResultPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISubjugateResultPopup"};
    std::shared_ptr<std::vector<qoDB::WorldRaidWeekUserReward>> nRanks;
    PopGo gSuccess, uSuccessGrid, gFailed, uFailedGrid, gRanking, uRankingGrid;
    PopLabel uLabelDayRank, uLabelNightRank;

    void SetData(std::shared_ptr<std::vector<qoDB::WorldRaidWeekUserReward>> ranks, int32_t nParticipated,
                 int32_t nKill, const std::vector<std::shared_ptr<qoDB::ItemInfo>>& itemList);
    void SetRanking();
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDisableAfter() override;
};
