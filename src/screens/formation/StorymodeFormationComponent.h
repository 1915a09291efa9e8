// The panel beside the formation's board that describes the battle: the story summary, the
// enemy's symbol (its description while pressed), the reward header with its limit, or in the
// guild war the enemy guild's buffs. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class UITexture;
}

namespace qoDB {
class InGameReward;
class ItemInfo;
}

class StorymodeFormationComponent : public engine::MonoBehaviour {
public:
    // Builds the panel's objects under go (the template of the formation screen).
    static StorymodeFormationComponent* BuildInto(engine::GameObject& go);

    // portrait: the model name of the stage's portrait ("Sp_" is dropped, "Icon_{0}_L" is shown);
    // rewardGroup: the reward group listed in the reward grid (none below 1, and never in the
    // guild war, whose buffs take the reward area).
    // guildId, guildIcon, guildBackground: the attacked guild's mark in the guild war.
    void Initialize(::GameMode mode, const std::string& portrait, const std::string& storyKey, int32_t enemySymbol,
                    int32_t rewardGroup, const std::vector<int32_t>& guildBuffs, int64_t guildId = 0,
                    int32_t guildIcon = 0, int32_t guildBackground = 0);
    // Reward items after the group's; with the limit an item not shown any more (ShowAmount
    // below 1, reward points aside) is greyed and marked as received.
    void AddRewardItems(const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items, bool limit);
    // The collection-event drops of the mode; with the limit the event currencies are marked.
    void AddCollectionRewardItem(::GameMode mode, bool limit, bool isStoryNormalMode);
    // A stage's battle rewards, each with its special mark; greyed and marked as received only
    // when the rewards are limited and the stage is finished.
    void AddInagemRewardItems(const std::vector<std::shared_ptr<qoDB::InGameReward>>& rewards, bool limit,
                              bool finished);
    // Press and release of the enemy's symbol show and hide its information row.
    void InitSymbolTrigger();
    void SetRewardType(bool limit, int32_t count, int32_t total);
    // The rewards' caption and count stand only over rewards: a stage that gives none shows no
    // heading over an empty row.
    void ShowRewardCaption();
    void EnemyGuildBattleBuffSetting(const std::vector<int32_t>& buffs);
    void OnClick_ShowStory();
    void OnClick_EnemySymbolInfo(bool show);

    engine::Ref<engine::GameObject> obj_Group, obj_GroupGuildWar, obj_Reward, obj_GuildBattleBuff, obj_StoryInfo;
    engine::Ref<engine::GameObject> label_StoryDesc, label_GetRewardText, label_EnemySymbolName, obj_LockSymbol;
    engine::Ref<engine::GameObject> obj_NormalReward, obj_LimitReward, label_GetLimitRewardText, label_Limit,
        obj_EnemySymbolInfoPos;
    engine::Ref<engine::GameObject> listItem_EnemySymbolInfo, gird_Reward, uTex, trigger_EnemySymbolInfo;
    engine::Ref<engine::ui::UITexture> tex_EnemySymbol, tex_GuildIcon, tex_GuildBG;
    // The summary's background, hidden with it; the buff rows' grid.
    engine::Ref<engine::GameObject> spr_StoryLabelBG, grid_GuildBattleBuff;
    std::vector<engine::Ref<engine::GameObject>> guildbattleBuffs;  // fixed rows
    std::string storyStr;
    std::string portraitTexture;  // the texture name uTex shows
    int32_t enemySymbolId = 0;
};
