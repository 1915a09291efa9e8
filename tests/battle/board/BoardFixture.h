// A local story battle shown on the board: the board presenter joined with the recording HUD,
// the rules on the device, every wait skipped, and helpers that touch the board through the
// widget driver at the screen points of its blocks, units and cards.
#pragma once

#include <map>
#include <memory>

#include "../client/BattleClientFixture.h"
#include "battle/board/BoardModels.h"
#include "battle/board/BoardPresenter.h"
#include "battle/board/BoardTouch.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineTest.h"
#include "support/RecordingPresenter.h"

namespace board_test {

using namespace battle_client_test;
using namespace BattleClient::Board;
using BattleClient::BoardPresenter;
using engine::ui::UICamera;
using engine::ui::UIDriver;

// The accessors reach through total and board, so they can be used only after StartBattle. The map
// started counts the commands the action queue has begun, by type, for tests that compare them
// with what was shown or logged.
class BoardBattleTest : public EngineTest {
protected:
    std::unique_ptr<BoardPresenter> board;
    RecordingPresenter hud;
    std::unique_ptr<ScenePresenter> scene;
    ManualBattleClock clock;
    RecordedReports reports;
    std::unique_ptr<GameLogic_Total> total;
    std::map<BattleCommon::ActionType, int> started;

    void TearDown() override {
        // The logic goes first, as it was built on the scene and bound to the board, then the
        // board, and only then the engine that its objects live in.
        total.reset();
        board.reset();
        EngineTest::TearDown();
    }

    // Builds the battle from the outside in: board, scene over board and HUD, logic over the
    // scene, then the joins back to the logic, and only then GameStart. Another seed or stage
    // gives another battle.
    void StartBattle(int32_t seed = 1, std::shared_ptr<GameStartInfo> stage = SmallStage()) {
        board = BoardPresenter::Create();
        scene = std::make_unique<ScenePresenter>(*board, hud);
        hud.Record = true;
        total = std::make_unique<GameLogic_Total>(StorySetup(seed), *scene, clock, reports, nullptr);
        board->Bind(*total);
        // The reports need the logic to answer to, which exists only now, and must have it before
        // GameStart.
        reports.answer = total.get();
        total->GameStart(WithAreas(stage));
        auto& q = client().ActionController();
        // Set before AfterStageSetting, so the opening's commands run without waits and are
        // counted. Commands that began during GameStart are not in the count.
        q.SkipWaits = true;
        q.OnCommandStart = [this](const BattleActionCommand& cmd) { ++started[cmd.ActionType]; };
        client().AfterStageSetting();
        Frame();
    }

    GameLogic_Client& client() { return *total->Client(); }
    BattleClient::Board::BattleUIController& input() { return *board->Input(); }
    BattleUIComponentController& registry() { return *board->Registry(); }
    BattleCommon::BattleInfo& state() { return *client().BattleInfoDirect; }

    // Drops the third coordinate, as a touch needs only the point on the screen.
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 s = board->BoardCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector2 ScreenOfBlock(int32_t block) const {
        return ScreenOf(board->GetBlockModel(block)->transform()->position());
    }
    engine::GameObject* UnitTouch(int32_t originID) const {
        return board->GetUnitModel(originID)->touchCollider->gameObject();
    }
    void TapUnit(int32_t originID) { UIDriver::Click(UnitTouch(originID)); }
    // Unlike TapUnit, which names the object to press, this gives only a screen point, so the
    // block has to be in the camera's view and something lying in front of it may take the tap.
    void TapBlock(int32_t block) { UIDriver::ClickAt(ScreenOfBlock(block)); }
    // Presses on the unit, moves over the board to the block in steps and lets go there.
    void DragUnitTo(int32_t originID, int32_t block) {
        const engine::Vector2 from = UIDriver::ScreenPointOf(UnitTouch(originID));
        // DragAt wants the way to go, not the end point: from (100, 200) to (160, 180) it gets
        // (60, -20), walked in 8 steps.
        UIDriver::DragAt(from, ScreenOfBlock(block) - from, 8);
    }

    // Gives 0 for an unknown unit or one without CurrentInfo, so comparing two results can match
    // by accident when both units are missing.
    int32_t BlockOf(int32_t originID) {
        BattleCommon::BattleUnitInfo* u = client().GetUnitInfo(originID);
        return u && u->CurrentInfo ? u->CurrentInfo->Pos() : 0;
    }
    // With mine false it gives the units of other teams. With alive false it gives the dead along
    // with the living, not the dead alone.
    std::vector<int32_t> Units(bool mine, bool alive = true) {
        std::vector<int32_t> out;
        for (BattleCommon::BattleUnitInfo* u : state().Units())
            if (u && u->CurrentInfo && (u->CurrentInfo->TeamIndex == client().MyTeamIndex()) == mine &&
                (!alive || !u->IsDie()))
                out.push_back(u->OriginID);
        return out;
    }
    std::vector<int32_t> BlocksShowing(BattleCommon::ShowBlockType type) {
        std::vector<int32_t> out;
        for (const auto& [id, t] : input().Blocks)
            if (t == type) out.push_back(id);
        return out;
    }
    std::vector<BattleCommon::CardSkillInfo*> MyCards() {
        return state().GetCardSkillInfos(client().MyTeamIndex());
    }
    // A card of the hand as a touchable object beside the board.
    UnitDragDropSkill* MakeCard(int32_t cardOriginID, engine::Vector3 at = {-1.6f, 0.5f, 2.0f}) {
        engine::GameObject* go = engine::GameObject::Create("btn_Skill_" + std::to_string(cardOriginID));
        go->transform()->set_position(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = {0.8f, 0.2f, 0.8f};
        auto* card = go->AddComponent<UnitDragDropSkill>();
        // A card made by hand belongs to no HUD, so it is joined to the board's input here. Its
        // skill field takes the card's origin id, the one it has in this battle.
        card->controller = board->Input();
        card->skill = cardOriginID;
        return card;
    }
};

}  // namespace board_test
