// A presenter that writes down what a battle would show, one line a call, with a model for every
// unit and block unless told otherwise: the tests' and the benchmarks' battles play on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/client/BattlePresenter.h"

namespace BattleClient {

class RecordingPresenter : public IBattlePresenter {
public:
    // Off: nothing is kept (the benchmark).
    bool Record = true;
    std::vector<std::string> Calls;
    // Blocks and units without a model (to test the commands that go on without one).
    std::vector<int32_t> MissingUnits;
    std::vector<int32_t> MissingBlocks;
    // Templates of the category "action" that exist; empty: every attack and group effect does.
    std::optional<std::vector<std::string>> Effects;
    double EffectLifeTime = 1.5;
    // Action names by group id (every row of the group); absent groups have none.
    std::vector<std::pair<int32_t, std::string>> ActionNames;
    std::optional<StageCompleteView> Completed;

    bool HasUnitModel(int32_t originID) const override;
    bool HasBlockModel(int32_t blockID) const override;
    float UnitSpeed(int32_t) const override { return 6.0f; }
    void UnitChanged(int32_t originID, const BattleCommon::BattleUnitInfo& info,
                     BattleCommon::ChangeReason reason) override;
    void BlockChanged(int32_t blockID, const BattleCommon::BattleBlockInfo& info) override;
    void TeamAbStatesChanged(BattleCommon::TeamIndex team, const BattleCommon::BattleUserInfo& user) override;
    void Animate(int32_t originID, std::string_view clip) override;
    void PlaceUnit(int32_t originID, float x, float z) override;
    void BlockShake(int32_t blockID) override;
    void Dialogue(int32_t originID, int32_t dialogueType) override;
    double Balloon(int32_t originID, const BattleCommon::UnitConversation& line) override;
    bool AttackEffect(std::string_view name, int32_t attackerID, int32_t targetID,
                      std::function<void()> onHit) override;
    std::optional<double> GroupEffect(std::string_view name, int32_t selectBlockID, const GroupEffectLists& lists,
                                      GroupHit hit) override;
    void ShowDamage(int32_t targetID, std::string_view text, std::string_view kind) override;
    std::string ActionNameOf(int32_t groupID, int32_t seq) const override;
    void Toast(std::string_view text) override;
    void ContentAfter(std::string_view text) override;
    void ShowSelectTargets(const BattleCommon::Action_UIShowTarget& targets) override;
    void CardsChanged(const std::vector<BattleCommon::CardSkillInfo*>& mine,
                      const std::vector<BattleCommon::CardSkillInfo*>& enemy) override;
    void ActionPoints(int32_t points, BattleCommon::TeamIndex team, int32_t turn, bool fly,
                      int32_t useSkillUnitID) override;
    void Hud(std::string_view step, std::string_view detail) override;
    void StartTutorial(int32_t tutorialID) override;
    void BattleComplete(const StageCompleteView& result) override;

    // How many recorded calls begin with the text.
    int32_t Count(std::string_view prefix) const;

private:
    void Add(std::string line);
    bool HasEffect(std::string_view name) const;
};

}  // namespace BattleClient
