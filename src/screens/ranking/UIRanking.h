// The world rankings: the hub UIRanking (the top entry of every ranking, one button a ranking,
// the way to the hall of fame), the paged list UIRankingListPopup of the twelve ranking kinds
// with the player's own line above it, and the rank achievement screen UIRankingRewardPopup of the
// story and the tower. Every list and page is one request of the ranking requests; their replies
// reach these screens through the content calls registered in UIRanking.cpp. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/EnumDecls.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "screens/ranking/RankingRows.h"
#include "ui/framework/UIPopupBase.h"

// One section of the hub: the top entry of a ranking, or its lock overlay.
class UIRankingSection : public engine::MonoBehaviour {
public:
    EUtil::UserContents content{};  // NoContents: never locked
    int32_t lockParam = -1;         // the lock reason's parameter (symbol dungeon: 0)
    RankLabel label_Name, label_Value, label_Lock;
    RankTexture tex_Portrait;
    RankTexture tex_Mark, tex_MarkBg;  // a guild section's mark, in the portrait's place
    RankGo obj_Lock;
    void OnClick_Lock();
};

class UIRanking : public UIPopupBase<UIRanking> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIRanking"};

    SocketJSONObject::Ptr data;  // the "worldRanking:info" reply's data
    engine::Ref<UIRankingSection> sec_Guild, sec_GuildBattle, sec_Arena, sec_Colosseum, sec_Tower, sec_Symbol,
        sec_Normal, sec_Mayhem, sec_WorldRaidDay, sec_WorldRaidNight;
    RankGo obj_RewardReddot;

    static void Open(SocketJSONObject::Ptr data);
    void Initialize();
    void SetLocks();
    void SetSections();
    // The red mark of the reward button: any ranking reward alert above 0.
    void SetNotice();

    void OnClick_Guild();
    void OnClick_TurnBattle();
    void OnClick_RealBattle();
    void OnClick_Tower();
    void OnClick_MainStage();
    void OnClick_Colosseum();
    void OnClick_Arena();
    void OnClick_Mayhem();
    void OnClick_WorldRaidDay();
    void OnClick_WorldRaidNight();
    void OnClick_Symbol();
    void OnClick_GuildBattle();
    void OnClick_Reward();
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDestroyAfter() override;
};

// A row of the ranking list: a ranked player, or a guild.
class UIListItem_Ranking : public engine::MonoBehaviour {
public:
    int64_t UserID = 0;
    int32_t GuildID = 0;
    RankGo obj_User, obj_Guild, obj_Point, obj_Stage;
    RankLabel label_Rank, label_Name, label_GuildName, label_Master, label_Point, label_Stage;
    RankSprite spr_Rank, spr_Point;
    RankTexture tex_Portrait, tex_Mark, tex_MarkBg;

    void InitUser(Ranking::Kind kind, const qoDB::RankInfo& info);
    void InitGuild(const qoDB::GRankInfo& info);
    void InitGuildBattle(const qoDB::GuildBattleRanking& info);
    void OnClick_Row();
    void OnClick_Guild();
};

class UIRankingListPopup : public UIPopupBase<UIRankingListPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIRankingListPopup"};

    Ranking::Kind rankType = Ranking::Kind::Guild;
    SocketJSONObject::Ptr rankListData;
    std::vector<std::shared_ptr<qoDB::RankInfo>> RankingList;
    std::vector<std::shared_ptr<qoDB::GRankInfo>> GuildRankingList;
    std::vector<std::shared_ptr<qoDB::GuildBattleRanking>> GuildWorldRankers;
    int32_t nTotalCnt = 0, myRanking = 0, myStageId = 0;
    int32_t nPage = 1, nMaxPage = 5;

    RankLabel label_Title, label_Column1, label_Column2, label_Desc, label_PageNum, label_NoList;
    RankLabel label_MyRank, label_MyName, label_MyGuild, label_MyPoint, label_MyStage;
    RankSprite spr_MyRank, spr_MyPoint;
    RankTexture tex_MyPortrait, tex_MyMark, tex_MyMarkBg;
    RankGo obj_Char, obj_Guild, obj_MyPoint, obj_MyStage, btn_Left, btn_Right, btn_Reward, grid;

    static void Open(Ranking::Kind kind, SocketJSONObject::Ptr data);
    void ReInitData(SocketJSONObject::Ptr data);
    void Refresh();
    void SetPage();
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Reward();
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    void FillCharacter();
    void FillGuild();
    void FillGuildBattle();
    void SetMyRank(int32_t rank);
    void SetMyValue(const std::string& value, const std::string& sprite);
    void BuildRows();
};

class UIRankingRewardPopup : public UIPopupBase<UIRankingRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIRankingRewardPopup"};

    SocketJSONObject::Ptr rewardListData;
    std::vector<std::shared_ptr<qoDB::RankAchieveInfo>> RankingRewardList;
    int32_t MyRank = 0, StageId = 0, TotalCnt = 0;
    Ranking::Kind rankType = Ranking::Kind::Tower;
    engine::Ref<UIListItem_RankingReward> uCurrentRewardBtn;
    int32_t focusedIndex = -1;  // the row the list was last centred on

    RankLabel label_Title, label_Name, label_GuildName, label_Rank, label_Stage, label_NoList;
    RankSprite spr_Rank;
    RankGo grid, tr_Model;
    RankGo obj_Model;  // the player's portrait unit under tr_Model
    engine::Ref<engine::ui::UIScrollView> scroll_Reward;

    static void Open(int32_t rank, Ranking::Kind kind, int32_t stageId, SocketJSONObject::Ptr data);
    void Initialize();
    // The player's portrait unit as a model, drawn as another player's unit.
    void SetModel();
    void Claim(UIListItem_RankingReward* row);
    void RewardAfter(int32_t stageId);
    void OnClick_Exit();
    void OnStartAfter() override;
};
