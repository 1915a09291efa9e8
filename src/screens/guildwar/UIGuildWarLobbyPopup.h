// The guild war's home screen: the war state with its time left, the player's score, defence
// power and match group, the management tab (bought buffs, members with their sign-up, attack
// and defence marks and the counts) and the situation tab (both guilds of the match). From here
// a member signs up, a leader signs the guild up, everyone enters the battlefield. Opened by the
// war-info reply; closing it goes back to the guild hub.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/SoundManager.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/guildwar/GuildWarUi.h"
#include "state/GuildRecords.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIScrollView3.h"

namespace qoDB {
class GuildBattlematchWinLoseData;
}

class UIListItem_GuildWarLobby : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildWarLobby";
    engine::Ref<engine::GameObject> obj_My, go_Join, go_Attack, go_Defence;
    engine::Ref<engine::ui::UISprite> spr_Rank;
    engine::Ref<engine::ui::UILabel> label_Rank, label_Lv, label_UserName, label_Type, label_PowerPoint;
    engine::Ref<engine::ui::UITexture> tex_Portrait;
    int64_t userID = 0;

    static UIListItem_GuildWarLobby* Make(engine::GameObject* parent, const qoDB::GuildBattleMemberData& member, int32_t rank,
                                          const std::string& name, float y);
    void Initialize(const qoDB::GuildBattleMemberData& member, int32_t rank);
    void OnClick_DefenceDeck();
};

class UIGuildWarLobbyPopup : public UIPopupBase<UIGuildWarLobbyPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarLobbyPopup"};
    enum class BattleTab : int32_t { Manage = 0, Situation = 1 };
    static constexpr float DaySeconds = 86400.0f;

    std::shared_ptr<qoDB::GuildBattleInfo> guildBattleInfo;
    std::string matchId;
    BattleTab battleTab = BattleTab::Manage, curBattleTab = BattleTab::Manage;
    CM_SOUND cmSOUND = CM_SOUND::Bgm_VFXR_GuildWar_Ingame;

    engine::Ref<engine::ui::UILabel> label_RemainSeasonTime, labe_BattleEnterTime, label_Score, label_DefencePower,
        label_MatchGroupNum, label_BuffInfoTitle, label_BuffInfoDesc, label_Status, label_Day, label_PersonCount,
        label_AttackCount, label_DeploymentCount, label_TotalPower, label_GuildNameMy, label_GuildRateMy,
        label_GuildBattlePowerMy, label_GuildScoreMy, label_GuildNameEnemy, label_GuildRateEnemy, label_GuildBattlePowerEnemy,
        label_GuildScoreEnemy;
    engine::Ref<engine::ui::UIProgressBar> slider_SeasonTime;
    engine::Ref<UIScrollView3> scroll_Manage;
    engine::Ref<engine::ui::UITexture> tex_BuffInfoIcon, tex_GuildIconMy, tex_GuildIconBGMy, tex_GuildIconEnemy,
        tex_GuildIconBGEnemy;
    engine::Ref<engine::GameObject> go_Character, go_EnterMaster, btn_EnterMaster, btn_EnterMasterDis, go_EnterMemeber,
        go_EnterMemberFin, go_EnterMemberFinDis, btn_Formation, btn_FormationDis, toggle_Manage, toggle_Situation, go_Manage,
        go_Situation, grid_Buff, go_BuffInfoPopup, tr_ManageMy, grid_Manage, go_ManageButtons, btn_DefenceDeckEdit,
        btn_DefenceDeckEditDis, btn_Application, btn_ApplicationDis, go_GuildUnearnedMy, go_GuildUnearnedWinMy,
        go_GuildUnearnedLoseMy, grid_GuildBuffMy, go_GuildNormalEnemy, go_GuildEmptyEnemy, go_GuildUnearnedEnemy,
        go_GuildUnearnedWinEnemy, go_GuildUnearnedLoseEnemy, grid_GuildBuffEnemy, btn_BattleEnter;

    void Initialize(std::shared_ptr<qoDB::GuildBattleInfo> info);
    void SetBGM();
    void SetMemebers(GuildWarUi::MemberList members);
    void SetBattleSituation(const std::shared_ptr<qoDB::GuildBattlematchWinLoseData>& own,
                            const std::shared_ptr<qoDB::GuildBattlematchWinLoseData>& enemy);
    void AfterBuyBuff(std::vector<int32_t> buffs);
    void RefreshDeck();
    // Shows the next pending result; false when none is left.
    bool ShowResult();
    void SetRemainTime();
    bool FieldEnterCheck() const;
    // The member rows shown (the pinned own row not counted), for the road's log.
    std::vector<UIListItem_GuildWarLobby*> Rows() const;
    void OnUpdateItem(UIScrollView3Item* item);

    void OnClick_Toggle(engine::GameObject* tab);
    void OnClick_BuffInfo(int32_t buffId);
    void OnClose_BuffInfo();
    void OnClick_Info();
    void OnClick_MatchInfo();
    void OnClick_BattleJoin();
    void OnClick_Application();
    void OnClick_DefenceFormation();
    void OnClick_BuffShop();
    void OnClick_Reward();
    void OnClick_GuildShop();
    void OnClick_Ranking();
    void OnClick_Chat();
    void OnClick_BattleRecord();
    void OnClick_EnterField();
    void OnClick_EditDeck();
    void OnClick_EditDeckDeatil(int64_t userId);
    void OnClick_Close();

    bool EscapeCloseEvent() override;
    void Update() override;

protected:
    void OnDestroyAfter() override;
    void OnEnbleAfter() override;

private:
    void InitBattleManager();
    void InitBattleSituation();
    void FillBuffGrid(engine::GameObject* grid, const std::vector<int32_t>& ids);
    void ShowTab(BattleTab tab);
    bool Leave();
    float tick_ = 0;
};
