// The battle board as the battle client sees it (IBattleBoard): the block and unit models of
// one battle, their registry and the input controller, the board's camera with its touch
// camera, and the board's picture for the renderer (a BoardSource while it exists).
//
// The battle scene makes it with BoardPresenter::Create, joins it with its HUD in a
// ScenePresenter and hands that to GameLogic_Total; the models are built when the battle's
// start message sets up the map (the "InitMap" step), one per block and unit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/BattleEmoticonController.h"
#include "battle/board/BattleLog.h"
#include "battle/board/BattleUIController.h"
#include "battle/board/BoardModels.h"
#include "battle/client/BattlePresenter.h"
#include "engine/Ref.h"
#include "engine/render/BoardShapes.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class EffectCom;
struct EffectComData;
class qoPlaySound;

namespace Figure {
class UnitFigure;
}

namespace BattleClient {

class GameLogic_Total;

class BoardPresenter final : public IBattleBoard, public engine::render::BoardSource {
public:
    // The board under parent (none: a root object "BattleBoard"), with its camera and
    // background, shown to the renderer until it is destroyed.
    static std::unique_ptr<BoardPresenter> Create(engine::Transform* parent = nullptr);
    ~BoardPresenter() override;
    BoardPresenter(const BoardPresenter&) = delete;
    BoardPresenter& operator=(const BoardPresenter&) = delete;

    // The board that is shown now (the last made that still exists); null when none.
    static BoardPresenter* Current();
    // The background node of the board shown now (what actions play against); null when none.
    static engine::Transform* GetBgTrans();
    // The sound player the board's effects name their sounds to (none without a board).
    static qoPlaySound* GetPlaySound();
    // Start-up wiring: emoticons arriving from the game server show on the current board's battle.
    static void WireHooks();

    // The battle whose models this board holds (unset: the running battle).
    void Bind(GameLogic_Total& total) { total_ = &total; }
    // Builds the models of the running battle (the map's blocks, then the units).
    void SetUp(int32_t buffBlockID);

    Board::BattleUIComponentController* Registry() { return registry_.get(); }
    Board::BattleUIController* Input() { return input_.get(); }
    // The emoticons of the battle (made with the models).
    BattleEmoticonController* Emoticons() { return emoticons_.get(); }
    engine::GameObject* Root() const { return root_.get(); }
    engine::GameObject* Background() const { return background_.get(); }
    engine::Camera* BoardCamera() const { return camera_.get(); }
    Board::Model_Unit* GetUnitModel(int32_t originID) const;
    Board::Model_Block* GetBlockModel(int32_t blockID) const;
    // The model of the unit standing on the block in the immediate (animated) state, or null.
    Board::Model_Unit* GetUnitOnBlock(int32_t blockID) const;
    Board::Model_Unit* GetUnitOnBlockC(int32_t blockID) const;

    // ---- IBattleBoard ----
    bool HasUnitModel(int32_t originID) const override;
    bool HasBlockModel(int32_t blockID) const override;
    float UnitSpeed(int32_t originID) const override;
    void UnitChanged(int32_t originID, const BattleCommon::BattleUnitInfo& info,
                     BattleCommon::ChangeReason reason) override;
    void BlockChanged(int32_t blockID, const BattleCommon::BattleBlockInfo& info) override;
    void TeamAbStatesChanged(BattleCommon::TeamIndex team, const BattleCommon::BattleUserInfo& user) override;
    void Animate(int32_t originID, std::string_view clip) override;
    void AnimateToward(int32_t originID, int32_t targetID, std::string_view clip) override;
    void PlaceUnit(int32_t originID, float x, float z) override;
    void BlockShake(int32_t blockID) override;
    void Dialogue(int32_t originID, int32_t dialogueType) override;
    double Balloon(int32_t originID, const BattleCommon::UnitConversation& line) override;
    bool AttackEffect(std::string_view name, int32_t attackerID, int32_t targetID,
                      std::function<void()> onHit) override;
    std::optional<double> GroupEffect(std::string_view name, int32_t selectBlockID, const GroupEffectLists& lists,
                                      GroupHit hit) override;
    std::string ActionNameOf(int32_t groupID, int32_t seq) const override;
    int32_t ActionNumberOf(int32_t groupID, int32_t seq) const override;
    void ShowDamage(int32_t targetID, std::string_view text, std::string_view kind) override;
    void BoardStep(std::string_view step, std::string_view detail) override;
    void ActionArrived(BattleCommon::ActionType type) override;
    void SelectTargets(const BattleCommon::Action_UIShowTarget& targets) override;
    void LogSkillUse(const BattleCommon::SkillCommonData* skill, int32_t unitID, bool my) override;
    void LogSkillGroup(const BattleCommon::Action_SkillGroup& group, bool my) override;
    void StartConversation(const std::shared_ptr<BattleCommon::UnitConversationData>& data, bool fullAuto) override;
    bool DialogueProcessing() const override;

    // ---- BoardSource ----
    void CollectShapes(std::vector<engine::render::BoardShape>& out) const override;
    engine::Camera* camera() const override { return camera_.get(); }

    // The battle log of this battle (attacks are written as their commands start).
    LogController Log;
    // The last figures shown over units ("origin: text"), newest last.
    std::vector<std::string> Figures;
    // The actions started through the effect player (attacks and skill groups with a name).
    int32_t ActionsPlayed = 0;
    // The parts of the playing actions shown now: only the shots in flight, or all.
    int32_t PartsShown(bool shotsOnly) const;
    // The units on which a state's effect shows now.
    int32_t StateEffectsShown() const;

private:
    BoardPresenter() = default;
    GameLogic_Total* Total() const;
    GameLogic_Client* Client() const;
    // The unit models, the player's side first.
    std::vector<Board::Model_Unit*> UnitsOwnFirst() const;
    // The models are the running battle's (a board may outlive its battle).
    bool Live() const;

    GameLogic_Total* total_ = nullptr;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> background_;
    engine::Ref<engine::GameObject> cameraObject_;
    engine::Ref<engine::Camera> camera_;
    std::unique_ptr<Board::BattleUIComponentController> registry_;
    std::unique_ptr<Board::BattleUIController> input_;
    std::unique_ptr<BattleEmoticonController> emoticons_;
    // Attack rings still shown: (target origin id, frames left); skill rings on empty blocks.
    mutable std::vector<std::pair<int32_t, int32_t>> rings_;
    mutable std::vector<std::pair<int32_t, int32_t>> blockRings_;
    // Action names whose template is missing (reported once).
    std::set<std::string> missingActions_;
    // Plays a named action on the board; null when it has no template. With lists and a hit the
    // play carries the skill group's effects and lands them at their hits.
    ::EffectCom* PlayAction(std::string_view name, ::EffectComData data, std::function<void()> lastEffectOn = {},
                            const GroupEffectLists* lists = nullptr, GroupHit hit = {});
    // The block's states drawn on its tile: the magnetic field, raised tiles, the player's own
    // traps, portals, lingering areas, the buff block (waiting or live) and the effects its
    // shown states name.
    void AppendBlockStateShapes(const Board::Model_Block& b, std::vector<engine::render::BoardShape>& out) const;
    // The unit's formation block: a frame round its block in the side's colour, dim once the
    // unit has acted.
    void AppendFormationShapes(const Board::Model_Unit& m, std::vector<engine::render::BoardShape>& out) const;
    // The unit's game-prefab effects on the ground: its can-act marker while shown, its death
    // effect while it lasts.
    void AppendMarkShapes(const Board::Model_Unit& m, std::vector<engine::render::BoardShape>& out) const;
    // The shown battle background under the board (nothing without one).
    void AppendBackgroundShapes(std::vector<engine::render::BoardShape>& out) const;
    // The unit's attack-direction arrows on the ground around it, by its side's colour, longer
    // for a longer range.
    void AppendArrowShapes(const Board::Model_Unit& m, std::vector<engine::render::BoardShape>& out) const;
    // The unit's shown ab-states drawn on its figure.
    void AppendAbStateShapes(const Board::Model_Unit& m, const Figure::UnitFigure& f,
                             std::vector<engine::render::BoardShape>& out) const;
    // Whether an action of that name would show (its template is in the content).
    bool CanPlay(std::string_view name);
    // The actions playing now, drawn from their shown parts.
    std::vector<engine::Ref<engine::GameObject>> playing_;
    // The sound player the actions' parts name their sounds to.
    engine::Ref<engine::GameObject> sound_;
    // Held while the board lives: a play that outlives it reaches nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace BattleClient
