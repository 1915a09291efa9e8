// The tutorial's targets in a turn battle: a block of the board (seen through the board's camera
// and placed in the interface's world), a card slot of the hand by its index, and the turn-end
// button, and the class and skill areas of the selected-unit panel.
#include "battle/board/BoardModels.h"
#include "battle/board/BoardPresenter.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UISelectedChar.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/UI.h"

namespace {

engine::GameObject* BattleTargetBlockObject(int32_t blockID) {
    BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
    BattleClient::Board::Model_Block* block = board ? board->Block(blockID) : nullptr;
    return block ? block->gameObject() : nullptr;
}

std::optional<engine::Vector3> BattleTargetBlockPoint(int32_t blockID) {
    BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
    BattleClient::Board::Model_Block* block = board ? board->Block(blockID) : nullptr;
    engine::Camera* boardCamera = board ? board->BoardCamera() : nullptr;
    if (!block || !boardCamera) return std::nullopt;
    const engine::Vector3 screen = boardCamera->WorldToScreenPoint(block->transform()->position());
    if (screen.z <= 0.0f) return std::nullopt;
    UI* ui = UI::Inst();
    engine::Camera* uiCamera = ui ? ui->Touch_camera.get() : nullptr;
    if (!uiCamera) return std::nullopt;
    engine::Vector3 at = uiCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    at.z = 0.0f;
    return at;
}

[[maybe_unused]] const bool kBattleTutorialTargets = [] {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    TutorialFunc::RegisterTarget(AlarmPosition::Block, &BattleTargetBlockObject);
    TutorialFunc::RegisterTargetPoint(AlarmPosition::Block, &BattleTargetBlockPoint);
    TutorialFunc::RegisterTarget(AlarmPosition::SkillCard, [](int32_t index) -> engine::GameObject* {
        ::UIBattleCardSkill* hand = ::UIBattleCardSkill::GetInst();
        if (!hand || index < 0 || index >= static_cast<int32_t>(hand->CardSlots.size())) return nullptr;
        ::UIBattleCardSlot* slot = hand->CardSlots[static_cast<size_t>(index)];
        return slot ? slot->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::TurnEndButton, [](int32_t) -> engine::GameObject* {
        BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        return bar && bar->btn_MyTurn ? bar->btn_MyTurn->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::SelectedChar_Class, [](int32_t) -> engine::GameObject* {
        ::UISelectedChar* panel = ::UISelectedChar::GetInst();
        return panel ? panel->trigger_Class : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::SelectedChar_Skill, [](int32_t) -> engine::GameObject* {
        ::UISelectedChar* panel = ::UISelectedChar::GetInst();
        return panel ? panel->trigger_Skill : nullptr;
    });
    return true;
}();

}  // namespace
