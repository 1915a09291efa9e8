// What the ranking screens and the hall of fame share: the ranking kinds and the readers of their
// replies, and the row of a rank achievement list. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/SocketJSONObject.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace qoDB {
class RankInfo;
class GRankInfo;
class GuildBattleRanking;
class RankAchieveInfo;
class UserSimpleData;
}  // namespace qoDB

using RankGo = engine::Ref<engine::GameObject>;
using RankLabel = engine::Ref<engine::ui::UILabel>;
using RankSprite = engine::Ref<engine::ui::UISprite>;
using RankTexture = engine::Ref<engine::ui::UITexture>;

namespace Ranking {

// EUtil.RankingType
enum class Kind : int32_t {
    Guild = 0,
    TurnBattle = 1,
    RealBattle = 2,
    Tower = 3,
    MainStage = 4,
    Colosseum = 5,
    Arena = 6,
    MayhemArena = 7,
    WorldRaidDay = 8,
    WorldRaidNight = 9,
    SymbolDungeon = 10,
    GuildBattle = 11,
};

// Sends the list request of a kind for a page (the premium arena's with the ranking screens'
// caller kind, the world raid's with its time slot).
void RequestPage(Kind kind, int32_t page);
// The medal sprite of a rank: its own for 1 to 3, "Icon_Rank_04" for every other.
std::string MedalName(int32_t rank);
// The story stage label of a stage id ("{kingdom}-{stage}").
std::string StoryStageLabel(int32_t stageId);
// A text member with its escapes decoded; empty when absent.
std::string Text(const SocketJSONObject::Ptr& o, std::string_view key);
// Another player's text, shown as typed, never as mark-up.
std::string Plain(const std::string& s);
// The profile request of a ranked player (the show-profile type, slot mode of the screen).
void ShowProfile(int64_t userId, int32_t slotMode);

}  // namespace Ranking

// A row of a rank achievement list (shared with the hall of fame): the player who first reached a
// stage, floor or score, and its reward to claim once.
class UIListItem_RankingReward : public engine::MonoBehaviour {
public:
    int32_t battleSlotMode = 999;  // EUtil.BattleSlotMode, None until filled
    std::shared_ptr<qoDB::RankAchieveInfo> entry;
    RankLabel label_Title, label_Name, label_GuildName, label_Reward;
    RankTexture tex_Portrait;
    RankGo btn_Receive, obj_Done;
    std::function<void(UIListItem_RankingReward*)> onReceive;

    void Initialize(int32_t slotMode, const std::shared_ptr<qoDB::RankAchieveInfo>& e);
    void SetClaimed(bool claimed);
    void OnClick_Receive();
    void OnClick_Row();
};

namespace Ranking {
// A rank achievement row under a grid.
UIListItem_RankingReward* MakeRewardRow(engine::GameObject* grid, int32_t index);
// The achievement entries of a reply ("achieveUsers"), in its order.
std::vector<std::shared_ptr<qoDB::RankAchieveInfo>> AchieveEntries(const SocketJSONObject::Ptr& data,
                                                                   std::string_view key);
// The 0-based position of the first entry still to claim; -1 when all are claimed.
int32_t FirstUnclaimed(const std::vector<std::shared_ptr<qoDB::RankAchieveInfo>>& list);
}  // namespace Ranking
