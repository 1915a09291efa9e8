// The guild war buff shop: every buff group of the guild tables with the guild's donation coins,
// the owned ones marked, and for leaders in the stand-by phase the purchase options of a group
// (cost and currency; the server decides whether the guild can pay). A purchase reply rebuilds
// the list and closes the options.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "data/GuildDataBase.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/GuildRecords.h"
#include "ui/framework/UIPopupBase.h"

class UIListitem_GuildWar_Buff : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/Listitem_GuildWar_Buff";
    int32_t buffID = 0;
    bool isMaster = false, isEdit = false;
    engine::Ref<engine::ui::UILabel> label_Title, label_Desc, label_Cost;
    engine::Ref<engine::ui::UITexture> tex_Icon;
    engine::Ref<engine::GameObject> go_Active, btn_Buy, btn_BuyDis;

    void Initialize(const GuildWarSkillGroupData& group, bool owned, qoDB::GuildBattleInfo::GuildBattleState state);
    void OnClick_Buy();
    void OnClick_BuyDis();
};

class UIListitem_GuildWar_BuffActive : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/Listitem_GuildWar_BuffActive";
    GuildWarSkillData option;
    bool affordable = false;
    engine::Ref<engine::ui::UISprite> spr_HasIcon, spr_Icon;
    engine::Ref<engine::ui::UILabel> label_HasCost, label_Cost;

    void Initialize(const GuildWarSkillData& data);
    void OnClick_Buy();
};

class UIGuildWarBuffPopup : public UIPopupBase<UIGuildWarBuffPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarBuffPopup"};
    static constexpr int32_t kGuildCoin = 14;

    engine::Ref<engine::ui::UILabel> label_GuildCoin;
    engine::Ref<engine::GameObject> grid_Buff;
    std::vector<int32_t> hasBuffList;
    qoDB::GuildBattleInfo::GuildBattleState battleState = qoDB::GuildBattleInfo::GuildBattleState::Ready;

    void Initialize(std::vector<int32_t> owned, qoDB::GuildBattleInfo::GuildBattleState state);
    void AfterBuyBuff(std::vector<int32_t> owned);
    std::vector<UIListitem_GuildWar_Buff*> Rows() const;
    void OnClick_Close();
};

class UIGuildWarBuffActivePopup : public UIPopupBase<UIGuildWarBuffActivePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarBuffActivePopup"};
    engine::Ref<engine::GameObject> grid_Buy;

    void Initialize(int32_t groupId);
    std::vector<UIListitem_GuildWar_BuffActive*> Rows() const;
    void OnClick_Close();
};

namespace GuildWarBuffShop {
// The guild's donation coins.
int64_t GuildCoins();
}
