// The tutorial's targets in a turn battle: a block of the board and a unit by the block it stands
// on (seen through the board's camera and placed in the interface's world), a card slot of the
// hand by its index, the options bar's turn-end, score, speed and auto controls, the action-point
// slots, the class and skill areas of the selected-unit panel and the battle root's tutorial marks.
#include "battle/board/BoardModels.h"
#include "battle/board/BoardPresenter.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattleOption_Acting.h"
#include "battle/hud/UISelectedChar.h"
#include "battle/hud/UI_Battle.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/UI.h"

namespace {

// Gives the block model's own object, or null while no board is current or the board has no model
// for this id. The MyUnit target below goes through here too, once it knows which block the unit
// stands on.
engine::GameObject* BattleTargetBlockObject(int32_t blockID) {
    BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
    BattleClient::Board::Model_Block* block = board ? board->GetBlockModel(blockID) : nullptr;
    return block ? block->gameObject() : nullptr;
}

// The same place as a position in the interface's world: board camera to screen, then touch camera
// to world. It gives nothing when the board, the block model or one of the two cameras is missing.
std::optional<engine::Vector3> BattleTargetBlockPoint(int32_t blockID) {
    BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
    BattleClient::Board::Model_Block* block = board ? board->GetBlockModel(blockID) : nullptr;
    engine::Camera* boardCamera = board ? board->BoardCamera() : nullptr;
    if (!block || !boardCamera) return std::nullopt;
    const engine::Vector3 screen = boardCamera->WorldToScreenPoint(block->transform()->position());
    // Screen z is the distance in front of the board camera. A point behind the camera still
    // projects to an x and y, but mirrored, so zero or less counts as no place at all.
    if (screen.z <= 0.0f) return std::nullopt;
    UI* ui = UI::Inst();
    engine::Camera* uiCamera = ui ? ui->Touch_camera.get() : nullptr;
    if (!uiCamera) return std::nullopt;
    // Just the screen x and y are carried over. The depth passed in is 0 and the resulting z is
    // set to 0 afterwards, so the mark lies on the interface's plane wherever the touch camera
    // stands.
    engine::Vector3 at = uiCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    at.z = 0.0f;
    return at;
}

// The block the battle unit with this id stands on now, or -1.
int32_t BattleTargetUnitBlock(int32_t unitID) {
    BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
    BattleClient::Board::BattleUIComponentController* models = board ? board->Registry() : nullptr;
    BattleClient::Board::Model_Unit* unit = models ? models->GetUnitByUnitID(unitID) : nullptr;
    const BattleCommon::BattleUnitInfo* info = unit ? unit->CurrentInfo() : nullptr;
    // A unit can be found while its info or the current state inside it is missing, so both are
    // tested before Pos is read. The callers take a result below 0 as "no block".
    return info && info->CurrentInfo ? info->CurrentInfo->Pos() : -1;
}

BattleClient::UIBattleOption* BattleBar() { return BattleClient::UIBattleOption::GetInst(); }

// Turns a hidden object into null, so the speed and auto targets can try their faces one after
// another. activeInHierarchy also counts a hidden parent, which activeSelf would miss.
engine::GameObject* Shown(engine::GameObject* go) { return go && go->activeInHierarchy() ? go : nullptr; }

// Action-point slot `index` of the options bar's gauge.
engine::GameObject* BattleTargetPointSlot(int32_t index) {
    BattleClient::UIBattleOption* bar = BattleBar();
    BattleClient::UIBattleOption_Acting* acting = bar ? bar->Acting.get() : nullptr;
    // The range is tested while the index is still signed; cast to size_t first, -1 would become a
    // huge number. With 10 slots, indices 0 to 9 pass and 10 gives null.
    if (!acting || index < 0 || index >= static_cast<int32_t>(acting->CurrnetPoints.size())) return nullptr;
    return acting->CurrnetPoints[static_cast<size_t>(index)].pointP.get();
}

// Handed to a static Registration object, so no function here has to be called by name from
// elsewhere. The lambdas look their panels up when a target is asked for, hence no panel needs to
// exist at registration.
const Tutorial::ScreenTargets::Registration kBattleTutorialTargets([] {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    // A block is registered twice: as an object of the board and, on the next line, as a point in
    // the interface's world.
    TutorialFunc::RegisterTarget(AlarmPosition::Block, &BattleTargetBlockObject);
    TutorialFunc::RegisterTargetPoint(AlarmPosition::Block, &BattleTargetBlockPoint);
    TutorialFunc::RegisterTarget(AlarmPosition::SkillCard, [](int32_t index) -> engine::GameObject* {
        ::UIBattleCardSkill* hand = ::UIBattleCardSkill::GetInst();
        // The hand's slots count from 0. The slot pointer is tested as well as the range, as an
        // entry of the list may be null.
        if (!hand || index < 0 || index >= static_cast<int32_t>(hand->CardSlots.size())) return nullptr;
        ::UIBattleCardSlot* slot = hand->CardSlots[static_cast<size_t>(index)];
        return slot ? slot->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::TurnEndButton, [](int32_t) -> engine::GameObject* {
        BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        // The button is a component, so it is tested before its gameObject is asked for; the score
        // label below is handled alike.
        return bar && bar->btn_MyTurn ? bar->btn_MyTurn->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::SelectedChar_Class, [](int32_t) -> engine::GameObject* {
        ::UISelectedChar* panel = ::UISelectedChar::GetInst();
        return panel ? panel->trigger_Class.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::SelectedChar_Skill, [](int32_t) -> engine::GameObject* {
        ::UISelectedChar* panel = ::UISelectedChar::GetInst();
        return panel ? panel->trigger_Skill.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::MyUnit, [](int32_t unitID) {
        // The unit's block is read afresh at the request, so the target is where the unit stands
        // at that moment and a later move needs a new request.
        const int32_t block = BattleTargetUnitBlock(unitID);
        return block < 0 ? nullptr : BattleTargetBlockObject(block);
    });
    TutorialFunc::RegisterTargetPoint(AlarmPosition::MyUnit, [](int32_t unitID) -> std::optional<engine::Vector3> {
        const int32_t block = BattleTargetUnitBlock(unitID);
        // The point form must find the block the same way as the object form above, or the two
        // would name different places for one unit.
        return block < 0 ? std::nullopt : BattleTargetBlockPoint(block);
    });
    TutorialFunc::RegisterTarget(AlarmPosition::TurnEndAlarm, [](int32_t) -> engine::GameObject* {
        BattleClient::UIBattleOption* bar = BattleBar();
        return bar ? bar->turnEnd_Alarm.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::Score, [](int32_t) -> engine::GameObject* {
        BattleClient::UIBattleOption* bar = BattleBar();
        return bar && bar->label_EnemyPoint ? bar->label_EnemyPoint->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::MySP, [](int32_t) { return BattleTargetPointSlot(0); });
    // The tutorial counts these slots from 1 and the gauge from 0: slot 1 asks for index 0, slot 3
    // for index 2. Slot 0 becomes -1, which the range test in BattleTargetPointSlot turns into
    // null.
    TutorialFunc::RegisterTarget(AlarmPosition::Battle_MySpPoint, [](int32_t slot) { return BattleTargetPointSlot(slot - 1); });
    // Speed and auto show one face at a time: the target is the face shown.
    TutorialFunc::RegisterTarget(AlarmPosition::SpeedBtn, [](int32_t) -> engine::GameObject* {
        BattleClient::UIBattleOption* bar = BattleBar();
        if (!bar) return nullptr;
        if (engine::GameObject* face = Shown(bar->Speed1Btn.get())) return face;
        if (engine::GameObject* face = Shown(bar->Speed25Btn.get())) return face;
        // The disabled face comes last and goes through Shown as well, so the result is null when
        // none of the three faces is visible, for instance under a hidden bar.
        return Shown(bar->SpeedDisButton.get());
    });
    TutorialFunc::RegisterTarget(AlarmPosition::AutoBtn, [](int32_t) -> engine::GameObject* {
        BattleClient::UIBattleOption* bar = BattleBar();
        if (!bar) return nullptr;
        if (engine::GameObject* face = Shown(bar->AutoOffBtn.get())) return face;
        if (engine::GameObject* face = Shown(bar->AutoOnBtn.get())) return face;
        return Shown(bar->AutoDisButton.get());
    });
    // Auto play goes on without the press's tutorial refusal.
    TutorialFunc::RegisterAction(AlarmPosition::AutoBtn, [](int32_t) {
        // An action rather than a target: it calls the bar's direct auto entry itself, and does
        // nothing when no bar is registered.
        if (BattleClient::UIBattleOption* bar = BattleBar()) bar->OnClickAuto_Direct();
    });
    // This mark and the next two are placed objects of the battle root; the index is ignored and a
    // missing root gives null.
    TutorialFunc::RegisterTarget(AlarmPosition::Use_UnitSkill_Point, [](int32_t) -> engine::GameObject* {
        BattleClient::UI_Battle* root = BattleClient::UI_Battle::Inst();
        return root ? root->tr_TutoUnitSkillUsePos.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::MagneticField_Point, [](int32_t) -> engine::GameObject* {
        BattleClient::UI_Battle* root = BattleClient::UI_Battle::Inst();
        return root ? root->tr_TutoMagneticFieldPoint.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::Ingame_CounterPoint, [](int32_t) -> engine::GameObject* {
        BattleClient::UI_Battle* root = BattleClient::UI_Battle::Inst();
        return root ? root->tr_TutoCounterPoint.get() : nullptr;
    });
});

}  // namespace
