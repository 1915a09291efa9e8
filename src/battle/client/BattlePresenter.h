// The edge between the battle client's brain and what the battle scene shows: the unit and
// block models of the board (IBattleBoard) and the panels of the battle HUD (IBattleHud). The
// commands tell the presenter what happens and keep their own timing (the waits of the command
// queue), so a presenter only starts things. The battle scene joins its board and its HUD with
// ScenePresenter; the tests and benchmarks play on a recording presenter of their own, which
// records each call as a line of text and shows nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/rules/BattleEnums.h"

namespace BattleCommon {
class Action_SkillGroup;
class Action_SkillGroupEffect;
class Action_UIShowTarget;
class BattleBlockInfo;
class BattleUnitInfo;
class BattleUserInfo;
class CardSkillInfo;
class SkillCommonData;
struct UnitConversation;
struct UnitConversationData;
}  // namespace BattleCommon

namespace BattleClient {

// What the result screen is given when a battle is complete.
struct StageCompleteView {
    int32_t MyScore = 0;
    int32_t EnemyScore = 0;
    BattleCommon::GameResult Result = BattleCommon::GameResult::None;
    BattleCommon::GameEndType EndType = BattleCommon::GameEndType::None;
    // The result screen's end kind (9: the client-only test battle).
    int32_t ResultEndType = 0;
    GameMode BeforeGameMode = GameMode::None;
    // The battle completes without a record: no result screen opens (the client-only test
    // battle, which the device alone decided).
    bool NoRecord = false;
};

// The unit and block models of the board.
class IBattleBoard {
public:
    virtual ~IBattleBoard() = default;

    virtual bool HasUnitModel(int32_t originID) const = 0;
    virtual bool HasBlockModel(int32_t blockID) const = 0;
    // Walking speed of a unit model in board units per second (a block is one unit wide).
    virtual float UnitSpeed(int32_t originID) const = 0;
    virtual void UnitChanged(int32_t originID, const BattleCommon::BattleUnitInfo& info,
                             BattleCommon::ChangeReason reason) = 0;
    virtual void BlockChanged(int32_t blockID, const BattleCommon::BattleBlockInfo& info) = 0;
    virtual void TeamAbStatesChanged(BattleCommon::TeamIndex team,
                                     const BattleCommon::BattleUserInfo& user) = 0;
    virtual void Animate(int32_t originID, std::string_view clip) = 0;
    // The unit turns to face the target unit, then plays the clip. Default: the clip alone.
    virtual void AnimateToward(int32_t originID, int32_t targetID, std::string_view clip) {
        (void)targetID;
        Animate(originID, clip);
    }
    virtual void PlaceUnit(int32_t originID, float x, float z) = 0;
    virtual void BlockShake(int32_t blockID) = 0;
    // The unit speaks (dialogue kind as the unit model numbers it).
    virtual void Dialogue(int32_t originID, int32_t dialogueType) = 0;
    // A scripted speech bubble; the seconds it stays.
    virtual double Balloon(int32_t originID, const BattleCommon::UnitConversation& line) = 0;
    // Starts the named attack effect of the category "action"; false when the template has no
    // effect player. onHit runs when the effect's hit lands (its last part starts), at most once.
    virtual bool AttackEffect(std::string_view name, int32_t attackerID, int32_t targetID,
                              std::function<void()> onHit) = 0;
    // The effect lists one skill-group action presents, each with the authored entry it is tied
    // to (the group row's action number; 0: none).
    using GroupEffectLists =
        std::vector<std::pair<int32_t, const std::vector<std::shared_ptr<BattleCommon::Action_SkillGroupEffect>>*>>;
    // One effect of the lists lands: figure set when the action's hit reached it, clear for the
    // ones its end handed over unreached.
    using GroupHit = std::function<void(const std::shared_ptr<BattleCommon::Action_SkillGroupEffect>& effect, bool figure)>;
    // Starts the named skill-group effect over the lists; its life time in seconds, none without
    // a template (nothing lands then: the caller applies the lists). hit may run during the play,
    // also after the caller has moved on.
    virtual std::optional<double> GroupEffect(std::string_view name, int32_t selectBlockID,
                                              const GroupEffectLists& lists, GroupHit hit) = 0;
    // The authored entry a skill-group row's effects are tied to. Default: the first.
    virtual int32_t ActionNumberOf(int32_t groupID, int32_t seq) const {
        (void)groupID;
        (void)seq;
        return 1;
    }
    // The authored action (effect template) of a skill-group row, as the client's ab-state
    // group table names it; empty for none.
    virtual std::string ActionNameOf(int32_t groupID, int32_t seq) const = 0;
    // A floating figure over a unit (or block) node.
    virtual void ShowDamage(int32_t targetID, std::string_view text, std::string_view kind) = 0;
    // The named steps of the HUD reach the board too: the input road acts on its own ones
    // (resets, drag releases, the AI's attack line, the map set-up). Default: nothing.
    virtual void BoardStep(std::string_view step, std::string_view detail) {
        (void)step;
        (void)detail;
    }
    // An action arrived and its changes are in the immediate state: the units' back lights follow
    // what may still act now, before its command plays. Default: nothing.
    virtual void ActionArrived(BattleCommon::ActionType type) { (void)type; }
    // A select reply for the player: the board shows its blocks. Default: nothing.
    virtual void SelectTargets(const BattleCommon::Action_UIShowTarget& targets) { (void)targets; }
    // The battle log's skill records, written by the commands as they play (the board keeps the
    // log): a skill used, naming the unit it targets and selects (a unit skill: the using unit;
    // a card skill: the unit on its target block); a skill group presented (its trap, buff-block
    // and magnetic-field records and the numbers that followed). Default: nothing.
    virtual void LogSkillUse(const BattleCommon::SkillCommonData* skill, int32_t unitID, bool my) {
        (void)skill;
        (void)unitID;
        (void)my;
    }
    virtual void LogSkillGroup(const BattleCommon::Action_SkillGroup& group, bool my) {
        (void)group;
        (void)my;
    }
    // Opens the dialogue overlay on a conversation scene, advancing by itself in full auto.
    // Default: no overlay.
    virtual void StartConversation(const std::shared_ptr<BattleCommon::UnitConversationData>& data, bool fullAuto) {
        (void)data;
        (void)fullAuto;
    }
    // The dialogue overlay is still playing a conversation scene. Default: no overlay.
    virtual bool DialogueProcessing() const { return false; }
};

// The panels of the battle HUD.
class IBattleHud {
public:
    virtual ~IBattleHud() = default;

    // A text key or a shown text; a key is shown as its text.
    virtual void Toast(std::string_view text) = 0;
    // A content that is closed here: an empty text is the coming-soon toast, another a one-button box.
    virtual void ContentAfter(std::string_view text) = 0;
    virtual void ShowSelectTargets(const BattleCommon::Action_UIShowTarget& targets) = 0;
    virtual void CardsChanged(const std::vector<BattleCommon::CardSkillInfo*>& mine,
                              const std::vector<BattleCommon::CardSkillInfo*>& enemy) = 0;
    // A hand is still being dealt after the last CardsChanged. Default: dealing is instant.
    virtual bool CardsDealing() const { return false; }
    // useSkillUnitID: the unit whose skill gave the points back (0: none), where the star flies from.
    virtual void ActionPoints(int32_t points, BattleCommon::TeamIndex team, int32_t turn, bool fly,
                              int32_t useSkillUnitID) = 0;
    // The named HUD step of an opening, a turn change or an end (a banner, a cut-in, a panel).
    virtual void Hud(std::string_view step, std::string_view detail) = 0;
    virtual void StartTutorial(int32_t tutorialID) = 0;
    virtual void BattleComplete(const StageCompleteView& result) = 0;
};

class IBattlePresenter : public IBattleBoard, public IBattleHud {};

// A presenter made of a board and a HUD that live apart (the battle scene's).
class ScenePresenter final : public IBattlePresenter {
public:
    ScenePresenter(IBattleBoard& board, IBattleHud& hud) : board_(board), hud_(hud) {}

    bool HasUnitModel(int32_t originID) const override { return board_.HasUnitModel(originID); }
    bool HasBlockModel(int32_t blockID) const override { return board_.HasBlockModel(blockID); }
    float UnitSpeed(int32_t originID) const override { return board_.UnitSpeed(originID); }
    void UnitChanged(int32_t originID, const BattleCommon::BattleUnitInfo& info,
                     BattleCommon::ChangeReason reason) override {
        board_.UnitChanged(originID, info, reason);
    }
    void BlockChanged(int32_t blockID, const BattleCommon::BattleBlockInfo& info) override {
        board_.BlockChanged(blockID, info);
    }
    void TeamAbStatesChanged(BattleCommon::TeamIndex team, const BattleCommon::BattleUserInfo& user) override {
        board_.TeamAbStatesChanged(team, user);
    }
    void Animate(int32_t originID, std::string_view clip) override { board_.Animate(originID, clip); }
    void AnimateToward(int32_t originID, int32_t targetID, std::string_view clip) override {
        board_.AnimateToward(originID, targetID, clip);
    }
    void PlaceUnit(int32_t originID, float x, float z) override { board_.PlaceUnit(originID, x, z); }
    void BlockShake(int32_t blockID) override { board_.BlockShake(blockID); }
    void Dialogue(int32_t originID, int32_t dialogueType) override { board_.Dialogue(originID, dialogueType); }
    double Balloon(int32_t originID, const BattleCommon::UnitConversation& line) override {
        return board_.Balloon(originID, line);
    }
    bool AttackEffect(std::string_view name, int32_t attackerID, int32_t targetID,
                      std::function<void()> onHit) override {
        return board_.AttackEffect(name, attackerID, targetID, std::move(onHit));
    }
    std::optional<double> GroupEffect(std::string_view name, int32_t selectBlockID, const GroupEffectLists& lists,
                                      GroupHit hit) override {
        return board_.GroupEffect(name, selectBlockID, lists, std::move(hit));
    }
    int32_t ActionNumberOf(int32_t groupID, int32_t seq) const override { return board_.ActionNumberOf(groupID, seq); }
    std::string ActionNameOf(int32_t groupID, int32_t seq) const override { return board_.ActionNameOf(groupID, seq); }
    void ShowDamage(int32_t targetID, std::string_view text, std::string_view kind) override {
        board_.ShowDamage(targetID, text, kind);
    }
    void LogSkillUse(const BattleCommon::SkillCommonData* skill, int32_t unitID, bool my) override {
        board_.LogSkillUse(skill, unitID, my);
    }
    void LogSkillGroup(const BattleCommon::Action_SkillGroup& group, bool my) override {
        board_.LogSkillGroup(group, my);
    }
    void StartConversation(const std::shared_ptr<BattleCommon::UnitConversationData>& data, bool fullAuto) override {
        board_.StartConversation(data, fullAuto);
    }
    bool DialogueProcessing() const override { return board_.DialogueProcessing(); }
    void ActionArrived(BattleCommon::ActionType type) override { board_.ActionArrived(type); }

    void Toast(std::string_view text) override { hud_.Toast(text); }
    void ContentAfter(std::string_view text) override { hud_.ContentAfter(text); }
    void ShowSelectTargets(const BattleCommon::Action_UIShowTarget& targets) override {
        board_.SelectTargets(targets);
        hud_.ShowSelectTargets(targets);
    }
    void CardsChanged(const std::vector<BattleCommon::CardSkillInfo*>& mine,
                      const std::vector<BattleCommon::CardSkillInfo*>& enemy) override {
        hud_.CardsChanged(mine, enemy);
    }
    bool CardsDealing() const override { return hud_.CardsDealing(); }
    void ActionPoints(int32_t points, BattleCommon::TeamIndex team, int32_t turn, bool fly,
                      int32_t useSkillUnitID) override {
        hud_.ActionPoints(points, team, turn, fly, useSkillUnitID);
    }
    void Hud(std::string_view step, std::string_view detail) override {
        board_.BoardStep(step, detail);
        hud_.Hud(step, detail);
    }
    void StartTutorial(int32_t tutorialID) override { hud_.StartTutorial(tutorialID); }
    void BattleComplete(const StageCompleteView& result) override { hud_.BattleComplete(result); }

private:
    IBattleBoard& board_;
    IBattleHud& hud_;
};

}  // namespace BattleClient
