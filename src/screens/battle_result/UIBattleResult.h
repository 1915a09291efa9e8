// The result screen that closes every battle that is not a replay: victory, defeat or draw, the
// stars or score, the reward icons, the experience bar, the arena point or tier change, the win
// streak and the ways out (lobby, retry, next stage, growth shortcuts). Opened by
// StageManager::BattleResultOpen for turn battles and by the end replies of the real-time modes
// and the raids, each with its own filling operation. A way out never changes scenes itself: it
// queues the lobby steps of the battle's mode in the after-battle group and returns to the lobby.
//
// Files: UIBattleResult.cpp (template, filling), UIBattleResult_Exits.cpp (the ways out).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "screens/battle_result/BattleResultModes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/UIPopupBase.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
}
}  // namespace engine

namespace qoDB {
class ItemInfo;
class StageCompleteInfo;
class StoryHardInfoData;
}  // namespace qoDB

enum class GameMode : int32_t;

class UIBattleResult : public UIPopupBase<UIBattleResult> {
public:
    static constexpr UIPopupAttribute Attribute{"battle", "UIBattleResult"};

    // The back key's answers of the result and matching screens (EscapeSender::Neighbours).
    static void WireHooks();

    // ---- filling ----
    // A turn battle or a real-time battle.
    void SetBattleEnd(std::shared_ptr<qoDB::StageCompleteInfo> info, bool isPVP);
    void SetBattleEnd_GuildRaid(std::shared_ptr<qoDB::StageCompleteInfo> info, int64_t damage);
    void SetBattleEnd_WorldRaid(std::shared_ptr<qoDB::StageCompleteInfo> info, int64_t damage,
                                int64_t maxDamage, int32_t hpStep, int32_t bestHpStep);
    void SetBattleEnd_RelationArena();
    void SetBattleEnd_GuildBattle();
    // The tutorial its win or loss starts (by the battle's AI id) and, after a story battle, the
    // deferred tutorial saves due at that result; the turn battles and both raids run it.
    void SetBattleEnd_TutorialCheck();
    // The node of the first reward icon of that item; null when there is none.
    engine::GameObject* GetTutorialListItemFromId(int32_t itemId) const;
    void OnClick_BattleStatics();

    // ---- the ways out (UIBattleResult_Exits.cpp) ----
    void OnClick_Exit();
    void OnClick_Retry();
    void OnClick_Retry_Lock();
    void OnClick_NextStage();
    void OnAfter_NextStage(const std::shared_ptr<qoDB::StoryHardInfoData>& data);
    void OnClick_ChLvUp();
    void OnClick_SpellLvUp();
    void OnClick_Reinforce();
    void OnClick_SpellLock();
    void OnClick_UnitLock();
    void OnClick_EquipLock();
    void ExitCommon();

    bool EscapeCloseEvent() override;
    void OnDestroyAfter() override;
    // Opening: the battle's held skill and relic information panels close under the result.
    void OnEnbleAfter() override;

    // ---- widgets by their template names (tests read them too) ----
    engine::GameObject* Obj(std::string_view name) const;
    bool Shown(std::string_view name) const;
    std::string TextOf(std::string_view name) const;
    // The name of the texture a texture widget shows; "" without one.
    std::string TextureOf(std::string_view name) const;
    std::vector<std::string> ChildNames(std::string_view grid) const;

    // ---- state ----
    static constexpr float kStarWait = 0.2f;
    std::shared_ptr<qoDB::StageCompleteInfo> _info;
    std::vector<engine::Ref<engine::GameObject>> RewardItems;
    std::vector<int32_t> iconItemIds;  // the item id of each entry of RewardItems
    std::vector<BattleResultModes::ExpStep> expSteps;  // the experience bar's rolls, in order
    bool expRolled = false;  // the last of them has ended
    bool isExit = false;

private:
    void SetMainObj(bool isDungeon);
    void SetResult(EUtil::GameResult result);
    engine::Routine SetScore(int32_t score, EUtil::GameResult result, EUtil::GameEndType endType, bool isStarCount);
    void SetReward(EUtil::GameResult result, bool isPVP, const std::vector<std::shared_ptr<qoDB::ItemInfo>>& rewards);
    void SetArenaPoint(int32_t addArenaPoint, int32_t beforeArenaPoint);
    void SetTierPoint();
    // Shows the tier line of one side ("ArenaPoint", "ArenaPointLose", "AsyncTierWin",
    // "AsyncTierLose") and hides the others; an empty side hides them all.
    void ShowTierLine(std::string_view shown);
    // One tier panel side: its bar, the text on the bar's number, the tier number and icon.
    void SetTier(std::string_view side, const BattleResultModes::TierBar& bar, const std::string& number,
                 const std::string& icon);
    // The colosseum's or the mayhem arena's tier bar and icon from their tier rows.
    // The tier panel of the colosseum's and the mayhem arena's result (win or loss side): the
    // points after the battle against the tier's bar, and the tier shown.
    void InitColosseum(bool win);
    void InitMayhem(bool win);
    // The mayhem panel's change of points, on the streak's labels when a win streak adds to it.
    void SetMayhemChange(bool win);
    void SetWinStack();
    void SetExp(int32_t currentExp, int32_t plusExp);
    // Plays the rolls one after another, each over the rolling time; the level shown follows
    // each finished roll (a battle without a level-up shows its level at once).
    engine::Routine RollExp(std::vector<BattleResultModes::ExpStep> steps, bool dungeon);
    bool NextStageFlag() const;
    bool RetryHidden() const;
    bool PurePvp() const;
    void RaidCommon(std::string_view panel, std::string_view grid);
    void Show(std::string_view name, bool on);
    void Text(std::string_view name, const std::string& text);
    void ClearGrid(std::string_view grid);
    void MakeIcon(std::string_view grid, const qoDB::ItemInfo& item, int32_t index);
};
