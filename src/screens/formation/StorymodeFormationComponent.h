// The panel beside the formation's board that describes the battle: the story summary, the
// enemy's symbol (its description while pressed), the reward header with its limit, or in the
// guild war the enemy guild's buffs. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class StorymodeFormationComponent : public engine::MonoBehaviour {
public:
    // Builds the panel's objects under go (the template of the formation screen).
    static StorymodeFormationComponent* BuildInto(engine::GameObject& go);

    void Initialize(::GameMode mode, const std::string& storyKey, int32_t enemySymbol,
                    const std::vector<int32_t>& guildBuffs);
    void SetRewardType(bool limit, int32_t count, int32_t total);
    void EnemyGuildBattleBuffSetting(const std::vector<int32_t>& buffs);
    void OnClick_ShowStory();
    void OnClick_EnemySymbolInfo(bool show);

    engine::Ref<engine::GameObject> obj_Group, obj_GroupGuildWar, obj_Reward, obj_GuildBattleBuff;
    engine::Ref<engine::GameObject> label_StoryDesc, label_GetRewardText, label_EnemySymbolName, obj_LockSymbol;
    engine::Ref<engine::GameObject> obj_NormalReward, obj_LimitReward, label_Limit, obj_EnemySymbolInfoPos;
    engine::Ref<engine::GameObject> listItem_EnemySymbolInfo;
    std::vector<engine::Ref<engine::GameObject>> guildbattleBuffs;  // fixed rows
    std::string storyStr;
    int32_t enemySymbolId = 0;
};
