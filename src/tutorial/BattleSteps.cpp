/*
 * Runs the tutorial's battle steps, from preparing a scripted battle to guiding the player's
 * touches in it. AddBattleStepOfKind adds a step to an object by its kind name; Read then fills
 * its fields from JSON and RunSequence starts it. Touch steps place a click window and wait for
 * PressNext or ClickNext, which pass the touch on to the battle and end the step; many fall back
 * on a watchdog when their target is missing. Set-up steps act at once, largely through the static
 * CFuncTutorial values and the shared TutorialRoster. IngameSetSequence has to fill that roster
 * before a step starts the battle, and BattleClearSequence drops it.
 */
#include "tutorial/BattleSteps.h"

#include <utility>

#include "battle/board/BattleUIController.h"
#include "battle/board/BoardModels.h"
#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UISelectedChar.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/hud/UIUnit_Info.h"
#include "battle/rules/AICommands.h"
#include "battle/rules/BattleAIController.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "state/StageFlow.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/StageClearRecords.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"

namespace Tutorial {

namespace {

BattleClient::GameLogic_Client* BattleStepClient() { return BattleClient::GameLogic_Total::CurrentClient(); }

BattleClient::BoardPresenter* BattleStepBoard() { return BattleClient::BoardPresenter::Current(); }

BattleClient::Board::BattleUIController* BattleStepInput() {
    BattleClient::BoardPresenter* board = BattleStepBoard();
    return board ? board->Input() : nullptr;
}

// A missing field or one that is no array gives an empty list. Elements that are not numbers are
// dropped, not replaced by 0, so later values move up: [3, "x", 5] becomes {3, 5}.
std::vector<int32_t> BattleStepIntList(const SocketJSONObject& f, std::string_view name) {
    std::vector<int32_t> out;
    if (auto v = f.GetField(name); v && v->IsArray())
        for (const auto& e : v->list())
            if (e && e->IsNumber()) out.push_back(static_cast<int32_t>(e->n()));
    return out;
}

// Places the click window of a step on a named target (nothing when the target is not shown).
bool BattleStepWindowOn(ClickSequence& step, AlarmPosition pos, int32_t value) {
    // GetAlarmPosition reports success through the shared flag posCheck, so the flag must be read
    // right after this call, before another lookup can change it. On failure the click window
    // stays where it was, and the caller decides whether that needs a watchdog.
    const engine::Vector3 at = TutorialFunc::GetAlarmPosition(pos, value);
    if (!TutorialFunc::posCheck) return false;
    step.SetClickBox(at);
    return true;
}

// A touch on a step's unit or block: the press goes down to the board's input; the release after
// it goes up and ends the step (a press alone does not: the move is issued on the release).
template <class Target>
void BattleStepPressRelease(ClickSequence& step, bool pressed, bool& beforePress, Target* target,
                            void (BattleClient::Board::BattleUIController::*down)(Target*),
                            void (BattleClient::Board::BattleUIController::*up)(Target*)) {
    // The input is looked up on each touch, not stored in the step. With no target or no input the
    // touch is dropped and the step stays open, which is why the steps start a watchdog when they
    // find no target.
    BattleClient::Board::BattleUIController* input = BattleStepInput();
    if (!target || !input) return;
    if (pressed) {
        (input->*down)(target);
        beforePress = true;
        return;
    }
    // A release counts only after a press that this step has seen. If the finger was already down
    // when the step began, its release is ignored instead of ending the step with no move made.
    if (!beforePress) return;
    (input->*up)(target);
    // beforePress refers to the step's own field. It is cleared before the step ends, so a second
    // release does nothing.
    beforePress = false;
    step.EndSequence();
}

// The selected-unit panel's class or skill part, which its steps show and hide alike.
struct SelectedCharPart {
    // Pointers to members let the class step and the skill step share one show and one hide
    // routine; kClassPart and kSkillPart pick which methods of the panel are called. Both parts
    // must offer the same four signatures.
    void (::UISelectedChar::*displayOn)();
    void (::UISelectedChar::*displayOff)();
    void (::UISelectedChar::*posChange)(bool on, float addPosY);
    void (::UISelectedChar::*depthChange)(bool change);
};
constexpr SelectedCharPart kClassPart{&::UISelectedChar::DisplayClassOn, &::UISelectedChar::DisplayClassOff,
                                      &::UISelectedChar::ClassPosChange, &::UISelectedChar::ClassDepthChange};
constexpr SelectedCharPart kSkillPart{&::UISelectedChar::DisplaySkillOn, &::UISelectedChar::DisplaySkillOff,
                                      &::UISelectedChar::SkillPosChange, &::UISelectedChar::SkillDepthChange};

// Undoes ShowSelectedCharPart: the part is hidden first, then its position and depth are put back.
// Without a panel there is nothing to undo, so the hiding steps can simply end afterwards.
void HideSelectedCharPart(const SelectedCharPart& part) {
    if (::UISelectedChar* panel = ::UISelectedChar::GetInst()) {
        (panel->*part.displayOff)();
        (panel->*part.posChange)(false, 0.0f);
        (panel->*part.depthChange)(false);
    }
}

// Position and depth are set before the part is displayed, so it first appears where it belongs.
void ShowSelectedCharPart(::UISelectedChar& panel, const SelectedCharPart& part, float addPosY) {
    (panel.*part.posChange)(true, addPosY);
    (panel.*part.depthChange)(true);
    (panel.*part.displayOn)();
}

// The tutorial battle's own side: the start's team and its deck of the main story.
constexpr int32_t kMainStorySlotMode = 10;

}  // namespace

// One roster shared by the steps, kept in a function static and handed out by reference so that
// callers can fill, swap or reset it in place. An empty optional means that the battle uses the
// player's own deck, units and spells.
std::optional<TutorialRoster>& TutorialRoster::Current() {
    static std::optional<TutorialRoster> roster;
    return roster;
}

// ---- click steps ---------------------------------------------------------------------------------

void UnitClickSequence::Read(const SocketJSONObject& f) {
    unitId = Fields::Int(f, "unitId", 0);
    myteam = Fields::Bool(f, "myteam", true);
    isBlockId = Fields::Bool(f, "isBlockId", false);
    blockId = Fields::Int(f, "blockId", 0);
}

void UnitClickSequence::RunSequence() {
    Action = TutorialAction::ClickUnit;
    TutorialSequence::RunSequence();
    // Cleared on each run, so a press left over from an earlier run cannot make a stray release
    // count.
    beforePress = false;
    SetUnitClickInfo();
    if (!targetUnit) StartWatchdog(kBattleClickLimit, "no unit to touch");
}

void UnitClickSequence::SetUnitClickInfo() {
    targetUnit = nullptr;
    BattleClient::BoardPresenter* board = BattleStepBoard();
    BattleClient::Board::BattleUIComponentController* models = board ? board->Registry() : nullptr;
    if (models) {
        // The template names the unit in one of two ways: by the block it stands on when isBlockId
        // is set, or else by its table id. With isBlockId true and blockId 7, whichever unit
        // stands on block 7 is taken and unitId is ignored.
        if (isBlockId) {
            if (BattleClient::Board::Model_Block* block = models->Getblock(blockId)) targetUnit = block->UnitOnBlock();
        } else {
            targetUnit = models->GetUnitByUnitID(unitId);
        }
    }
    if (!targetUnit) {
        Debug::LogError("[UnitClickNode] TargetUnit is null");
        return;
    }
    const BattleCommon::BattleUnitInfo* info = targetUnit->CurrentInfo();
    if (!info || !info->CurrentInfo) return;
    Debug::Log("[UnitClickSequence] unit " + std::to_string(info->CurrentInfo->UnitID) + " on block " +
                   std::to_string(info->CurrentInfo->Pos()),
               DLogType::CONTENT);
    // The window is placed by the block the unit stands on now, even when the template named the
    // unit by id. If that block is not shown, the step is kept, as its target is still valid.
    if (!BattleStepWindowOn(*this, AlarmPosition::Block, info->CurrentInfo->Pos()))
        Debug::LogWarning("[UnitClickNode] the unit's block is not shown");
}

void UnitClickSequence::PressNext(bool pressed) {
    using Input = BattleClient::Board::BattleUIController;
    BattleStepPressRelease(*this, pressed, beforePress, targetUnit, &Input::OnDownUnit, &Input::OnUpUnit);
}

void BlockClickSequence::Read(const SocketJSONObject& f) { blockID = Fields::Int(f, "blockID", 0); }

void BlockClickSequence::RunSequence() {
    Action = TutorialAction::ClickBlock;
    TutorialSequence::RunSequence();
    beforePress = false;
    BattleClient::BoardPresenter* board = BattleStepBoard();
    // The block model is looked up when the step runs and kept for the touches that follow;
    // PressNext does not look it up again.
    targetBlcok = board ? board->GetBlockModel(blockID) : nullptr;
    if (!targetBlcok) {
        Debug::LogError("[SetBlockClickInfo] targetBlcok is null");
        StartWatchdog(kBattleClickLimit, "no block to touch");
        return;
    }
    BattleStepWindowOn(*this, AlarmPosition::Block, blockID);
    // The template names a block the selected unit can move to, or the played card can target;
    // the log tells which ones it can.
    if (BattleClient::Board::BattleUIController* input = BattleStepInput()) {
        std::string moves;
        std::string targets;
        // Asks the input about block ids 1 to 25, both included, and sorts them by what the board
        // shows at this moment. This feeds the log line and nothing else; the step accepts the
        // touch whatever the lists hold.
        for (int32_t id = 1; id <= 25; ++id) {
            const BattleCommon::ShowBlockType shown = input->GetShowBlockType(id);
            if (shown == BattleCommon::ShowBlockType::Move) moves += " " + std::to_string(id);
            if (shown == BattleCommon::ShowBlockType::UseCardSkill) targets += " " + std::to_string(id);
        }
        std::string line = "[BlockClickSequence] block " + std::to_string(blockID) + "; ";
        // Card targets win over moves: if there is at least one target, the move blocks are not
        // logged. With blockID 12, blocks 7 and 12 shown as moves and no targets, the line ends in
        // "block 12; move blocks shown: 7 12".
        line += targets.empty() ? "move blocks shown:" + (moves.empty() ? std::string(" none") : moves)
                                : "card targets shown:" + targets;
        Debug::Log(line, DLogType::CONTENT);
    }
}

void BlockClickSequence::PressNext(bool pressed) {
    using Input = BattleClient::Board::BattleUIController;
    BattleStepPressRelease(*this, pressed, beforePress, targetBlcok, &Input::OnDownBlock, &Input::OnUpBlock);
}

namespace {

// Looks the card up in BattleInfoDirect, the same battle data from which MakeCommand takes its
// blocks. No client, no battle data and no such card all come back as null, so callers have a
// single case to handle.
BattleCommon::CardSkillInfo* BattleStepCard(int32_t skillId) {
    BattleClient::GameLogic_Client* client = BattleStepClient();
    return client && client->BattleInfoDirect ? client->BattleInfoDirect->GetCardSkillInfoBySkillID(skillId) : nullptr;
}

// The card a card step touches, the step's window placed over its slot of the hand; logged
// when the hand lacks it.
BattleCommon::CardSkillInfo* BattleStepCardOn(ClickSequence& step, int32_t skillIndex, int32_t skillId) {
    // The index places the window and the id picks the card, and nothing here checks that they
    // agree. The template must name the slot that really holds the card, or the window points at
    // one card while another is played. The window is placed even when the card is not found.
    BattleStepWindowOn(step, AlarmPosition::SkillCard, skillIndex);
    BattleCommon::CardSkillInfo* card = BattleStepCard(skillId);
    if (!card)
        Debug::LogError("[" + std::string(step.Kind()) + "] no card of skill " + std::to_string(skillId) +
                        " in the hand");
    return card;
}

}  // namespace

void SkillCardClickSequence::Read(const SocketJSONObject& f) {
    skillIndex = Fields::Int(f, "skillIndex", 0);
    skillId = Fields::Int(f, "skillId", 0);
}

void SkillCardClickSequence::RunSequence() {
    Action = TutorialAction::SkillCardClick;
    TutorialSequence::RunSequence();
    skill = BattleStepCardOn(*this, skillIndex, skillId);
    // A hand without the card would hand the battle nothing to play: the step waits it out.
    if (!skill) StartWatchdog(kBattleClickLimit, "no card to touch");
}

// The press and the release go to the input with the card found in RunSequence, not with whatever
// lies under the finger. Without that card, touches are ignored until the watchdog acts.
void SkillCardClickSequence::PressNext(bool pressed) {
    BattleClient::Board::BattleUIController* input = BattleStepInput();
    if (!skill || !input) return;
    if (pressed) {
        input->OnDownSkillCard(skill, true);
        return;
    }
    input->OnUpSkillCard(skill);
    EndSequence();
}

void SkillClickSequence::Read(const SocketJSONObject& f) {
    skillIndex = Fields::Int(f, "skillIndex", 0);
    skillId = Fields::Int(f, "skillId", 0);
    onlyPress = Fields::Bool(f, "onlyPress", false);
}

void SkillClickSequence::RunSequence() {
    Action = TutorialAction::SkillCardClick;
    TutorialSequence::RunSequence();
    beforePress = false;
    // The window goes over the card's slot of the hand, as for the card click.
    skill = BattleStepCardOn(*this, skillIndex, skillId);
    if (!skill) StartWatchdog(kBattleClickLimit, "no card to touch");
}

void SkillClickSequence::PressNext(bool pressed) {
    BattleClient::Board::BattleUIController* input = BattleStepInput();
    if (!skill || !input) return;
    if (pressed) {
        input->OnDownSkillCard(skill, true);
        beforePress = true;
        // With onlyPress the step is over as soon as the card is held down. The release is not
        // passed on from here, so the input keeps the card pressed for whatever step follows.
        if (onlyPress) EndSequence();
        return;
    }
    // Guards the full click: a release is played only after a press seen by this step, and never
    // in the onlyPress case, where the step has already ended.
    if (onlyPress || !beforePress) return;
    input->OnUpSkillCard(skill);
    beforePress = false;
    EndSequence();
}

// ---- information steps ---------------------------------------------------------------------------

namespace {

// The unit standing on a block of the board, logged when there is none.
BattleClient::Board::Model_Unit* BattleStepUnitOn(int32_t blockId) {
    // A missing board and an empty block give the same null and the same log line, so callers need
    // just one test.
    BattleClient::BoardPresenter* board = BattleStepBoard();
    BattleClient::Board::Model_Unit* unit = board ? board->GetUnitOnBlock(blockId) : nullptr;
    if (!unit) Debug::LogError("[UnitClickNode] TargetUnit is null");
    return unit;
}

// The card in the hand's first slot, none when the hand is empty.
BattleCommon::CardSkillInfo* BattleStepFirstCard() {
    ::UIBattleCardSkill* hand = ::UIBattleCardSkill::GetInst();
    // A slot can exist without an object, so the first slot itself is tested as well as the list.
    // The result may still be null when the slot holds no card.
    if (!hand || hand->CardSlots.empty() || !hand->CardSlots.front()) return nullptr;
    return hand->CardSlots.front()->skill.get();
}

}  // namespace

void SkillIngameInfoSequence::Read(const SocketJSONObject& f) {
    IsOn = Fields::Bool(f, "IsOn", true);
    addPosY = Fields::Float(f, "addPosY", 0.0f);
    skillIndex = Fields::Int(f, "skillIndex", 0);
    skillId = Fields::Int(f, "skillId", 0);
}

void SkillIngameInfoSequence::RunSequence() {
    TutorialSequence::RunSequence();
    beforePress = false;
    skill = nullptr;
    // The hiding form needs no touch: it closes the panel, resets its depth and ends in the same
    // call. addPosY is passed on here too, so the hiding step's own value decides the offset the
    // panel is left with.
    if (!IsOn) {
        if (::UISkill_Info* panel = ::UISkill_Info::GetInst()) {
            panel->SetActiveFalse();
            panel->TutorialAddPosY(addPosY);
            panel->ClassDepthChange(false);
        }
        EndSequence();
        return;
    }
    // The window goes on slot 0 because PressNext shows the hand's first card. The two must stay
    // in step, or the player would be pointed at one card and shown another.
    if (!BattleStepWindowOn(*this, AlarmPosition::SkillCard, 0)) StartWatchdog(kBattleClickLimit, "no hand to touch");
}

void SkillIngameInfoSequence::PressNext(bool pressed) {
    if (!IsOn) return;
    if (pressed) {
        // The card is read at the moment of the press, so it is the one in the first slot then,
        // not the one that was there when the step started.
        skill = BattleStepFirstCard();
        // An empty hand has nothing to show: the step gives way.
        if (!skill || !skill->Skill) {
            EndSequence();
            return;
        }
        ::UISkill_Info::SetActive(IsOn, skill->Skill.get(), true, true);
        if (::UISkill_Info* panel = ::UISkill_Info::GetInst()) {
            panel->TutorialAddPosY(addPosY);
            panel->ClassDepthChange(true);
        }
        beforePress = true;
        return;
    }
    // The release ends the step but leaves the information panel open. A later step with IsOn
    // false closes it.
    if (!beforePress) return;
    beforePress = false;
    EndSequence();
}

void UnitIngameInfoSequence::Read(const SocketJSONObject& f) {
    blockId = Fields::Int(f, "blockId", 0);
    IsOn = Fields::Bool(f, "IsOn", true);
    addPosY = Fields::Float(f, "addPosY", 0.0f);
}

void UnitIngameInfoSequence::RunSequence() {
    TutorialSequence::RunSequence();
    beforePress = false;
    // The unit is looked up for showing and for hiding alike, as both hand its CurrentInfo to the
    // panel. Without one, the step waits for the watchdog in either case.
    targetUnit = BattleStepUnitOn(blockId);
    if (!targetUnit) {
        StartWatchdog(kBattleClickLimit, "no unit to show");
        return;
    }
    // Showing waits for a touch on the unit's block and does its work in PressNext; hiding goes on
    // below and ends at once.
    if (IsOn) {
        if (!BattleStepWindowOn(*this, AlarmPosition::Block, blockId)) StartWatchdog(kBattleClickLimit, "the unit's block is not shown");
        return;
    }
    ::UIUnit_Info::SetActive(false, targetUnit->CurrentInfo(), true);
    if (::UIUnit_Info* panel = ::UIUnit_Info::GetInst()) {
        panel->TutorialAddPosY(addPosY);
        panel->ClassDepthChange(false);
    }
    EndSequence();
}

void UnitIngameInfoSequence::PressNext(bool pressed) {
    if (!targetUnit) return;
    // The panel opens while the finger is down, and its offset and depth are set after SetActive,
    // when the instance can be fetched. The release then ends the step and leaves the panel open.
    if (pressed) {
        ::UIUnit_Info::SetActive(IsOn, targetUnit->CurrentInfo(), true);
        if (::UIUnit_Info* panel = ::UIUnit_Info::GetInst()) {
            panel->TutorialAddPosY(addPosY);
            panel->ClassDepthChange(true);
        }
        beforePress = true;
        return;
    }
    if (!beforePress) return;
    beforePress = false;
    EndSequence();
}

void UnitIngameClassSequence::RunSequence() {
    TutorialSequence::RunSequence();
    beforePress = false;
    // A unit on the block is required even for hiding, although the hiding itself does not use it:
    // with an empty block the part stays as it is and the step goes to its watchdog.
    targetUnit = BattleStepUnitOn(blockId);
    if (!targetUnit) {
        StartWatchdog(kBattleClickLimit, "no unit to show");
        return;
    }
    if (IsOn) {
        // The window lies on the class part of the selected-unit panel, not on the unit's block,
        // so that panel must already be on screen when this step runs.
        if (!BattleStepWindowOn(*this, AlarmPosition::SelectedChar_Class, 0))
            StartWatchdog(kBattleClickLimit, "no selected-unit panel to touch");
        return;
    }
    HideSelectedCharPart(kClassPart);
    EndSequence();
}

void UnitIngameClassSequence::PressNext(bool pressed) {
    // Without the selected-unit panel there is nothing to open: the step waits for its watchdog.
    ::UISelectedChar* panel = ::UISelectedChar::GetInst();
    // The press alone completes this step, unlike the unit and block clicks. Releases, touches on
    // a hiding step and touches without a unit fall through without any effect.
    if (!pressed || !IsOn || !targetUnit || !panel) return;
    ShowSelectedCharPart(*panel, kClassPart, addPosY);
    EndSequence();
    beforePress = true;
}

void UnitIngameSkillSequence::Read(const SocketJSONObject& f) {
    IsOn = Fields::Bool(f, "IsOn", true);
    addPosY = Fields::Float(f, "addPosY", 0.0f);
}

// Works as the class step does but for the skill part, and it looks for no unit: what is shown
// depends on the unit that the panel already holds.
void UnitIngameSkillSequence::RunSequence() {
    TutorialSequence::RunSequence();
    beforePress = false;
    if (IsOn) {
        if (!BattleStepWindowOn(*this, AlarmPosition::SelectedChar_Skill, 0))
            StartWatchdog(kBattleClickLimit, "no selected-unit panel to touch");
        return;
    }
    HideSelectedCharPart(kSkillPart);
    EndSequence();
}

void UnitIngameSkillSequence::PressNext(bool pressed) {
    // Without the selected-unit panel there is nothing to open: the step waits for its watchdog.
    ::UISelectedChar* panel = ::UISelectedChar::GetInst();
    // Ends on the press, with no release needed. The part stays on show afterwards until a step
    // with IsOn false runs HideSelectedCharPart.
    if (!pressed || !IsOn || !panel) return;
    ShowSelectedCharPart(*panel, kSkillPart, addPosY);
    EndSequence();
    beforePress = true;
}

void TurnEndClickSequence::RunSequence() {
    Action = TutorialAction::TurnEndClick;
    TutorialSequence::RunSequence();
    BattleStepWindowOn(*this, AlarmPosition::TurnEndButton, 0);
}

// The click is turned into a call of the option bar's own handler, so the turn ends as it would
// from the real button. Without the bar the step still ends, and the turn goes on.
void TurnEndClickSequence::ClickNext() {
    if (BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst()) bar->EndTurn_OnClick();
    else Debug::LogWarning("[TurnEndClickSequence] no battle option panel; the turn is not ended");
    EndSequence();
}

// ---- set-up steps ------------------------------------------------------------------------------

void BattleSceneStartSequece::Read(const SocketJSONObject& f) {
    // A field missing from the template takes the default given here: turn and phase counters
    // start at 1, the buff block is 11 and the player attacks first.
    PveAiId = Fields::Int(f, "PveAiId", 0);
    IsFirstAttack = Fields::Bool(f, "IsFirstAttack", true);
    GameTurnCount = Fields::Int(f, "GameTurnCount", 1);
    TotalTurnCount = Fields::Int(f, "TotalTurnCount", 1);
    Phase = Fields::Int(f, "Phase", 1);
    PhaseTurnCount = Fields::Int(f, "PhaseTurnCount", 1);
    BuffBlock = Fields::Int(f, "BuffBlock", 11);
    BattleChBase = Fields::Bool(f, "BattleChBase", true);
    BattleChSkill = Fields::Bool(f, "BattleChSkill", true);
    BattleChJobMark = Fields::Bool(f, "BattleChJobMark", true);
    ZoomSpReduce = Fields::Bool(f, "ZoomSpReduce", false);
    StartCutScene = Fields::Text(f, "StartCutScene");
    MyTurnSP = BattleStepIntList(f, "MyTurnSP");
    EnemyTurnSP = BattleStepIntList(f, "EnemyTurnSP");
    this->CustomBattleWait = static_cast<EUtil::CustomBattleWait>(Fields::Int(f, "CustomBattleWait", 0));
}

void BattleSceneStartSequece::RunSequence() {
    Action = TutorialAction::BattleSceneStart;
    TutorialSequence::RunSequence();
    // The values go into statics, so they outlive this step. They are all written before the
    // coroutine is started, because the battle may start within it.
    CFuncTutorial::GameTurnCount = GameTurnCount;
    CFuncTutorial::TotalTurnCount = TotalTurnCount;
    CFuncTutorial::Phase = Phase;
    CFuncTutorial::PhaseTurnCount = PhaseTurnCount;
    CFuncTutorial::BuffBlockID = BuffBlock;
    // One template switch drives attack, HP and DP together; the skill and the job mark have
    // switches of their own.
    CFuncTutorial::battleChAttack = CFuncTutorial::battleChHP = CFuncTutorial::battleChDP = BattleChBase;
    CFuncTutorial::battleChSkill = BattleChSkill;
    CFuncTutorial::battleChJobMark = BattleChJobMark;
    CFuncTutorial::zoomSpReduce = ZoomSpReduce;
    // An empty list leaves the one before in place.
    if (!MyTurnSP.empty()) CFuncTutorial::MyTurnSp = MyTurnSP;
    if (!EnemyTurnSP.empty()) CFuncTutorial::EnemyTurnSp = EnemyTurnSP;

    // The step does not end itself after starting the battle. The watchdog is set before the
    // coroutine, so its limit also covers the time spent waiting for a load and the case where the
    // battle never starts.
    StartWatchdog(kLimit, "the tutorial battle did not report its scene start");
    StartCoroutine(StartWhenLoaded());
}

engine::Routine BattleSceneStartSequece::StartWhenLoaded() {
    // A tutorial that starts while its scene still loads (the lobby's arrival) would have its
    // scene change refused: the battle starts once the load is over.
    for (;;) {
        StageFlow* stage = StageFlow::Current();
        // The stage is fetched anew every frame. No stage at all also leaves the loop;
        // StartTutorialBattle then returns false and the error is logged, instead of the coroutine
        // waiting forever.
        if (!stage || !stage->IsSceneLoading()) break;
        co_await engine::NextFrame{};
    }
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // An empty name leaves the field at its own default rather than overwriting it.
    if (!StartCutScene.empty()) extra->StartCutScene = StartCutScene;
    extra->CustomBattleWait = this->CustomBattleWait;
    // The side is chosen by team number: IsFirstAttack true gives team 1, false gives team 2.
    if (!StartTutorialBattle(GameMode::TutorialPvE, PveAiId, IsFirstAttack ? 1 : 2, extra))
        Debug::LogError("[BattleSceneStartSequece] the tutorial battle " + std::to_string(PveAiId) + " did not start");
}

// Starts a battle against the computer for both start steps, with the roster's deck if one is set
// and otherwise slot 0 of the main story. False means that there was no stage, tables or deck, or
// that the stage refused the start; nothing is swapped in the first three cases.
bool StartTutorialBattle(GameMode mode, int32_t aiId, int32_t teamIndex,
                         const std::shared_ptr<qoDB::ExtraBattleInfo>& extra) {
    StageFlow* stage = StageFlow::Current();
    qoTables* tables = RPro::LT();
    if (!stage || !tables) return false;
    std::optional<TutorialRoster>& roster = TutorialRoster::Current();
    auto deck = roster && roster->deck ? roster->deck
                                       : tables->GetDeckSlot(static_cast<EUtil::BattleSlotMode>(kMainStorySlotMode), 0);
    if (!deck) {
        Debug::LogError("[Tutorial] no deck of the main story for the tutorial battle");
        return false;
    }
    // The user data is held by value, so the roster's nickname changes this battle's copy alone.
    BattleCommon::BattleUserCommonInfo my = StageFlow::GetMyBattleUserCommon();
    if (roster && !roster->nickName.empty()) my.NickName = roster->nickName;
    // The entry reads the owned units and spells of the deck as it builds the start: the roster's
    // copies stand in for that call only, and the player's own come back at once.
    const bool swapUnits = roster && !roster->units.empty();
    // Both decisions are made once, before the first swap, and used again for the swap back.
    // Testing afresh afterwards would go wrong: if the player owns no spells, roster->spells is
    // empty after the first swap, the test would say no, and the roster's spells would stay in the
    // player's tables.
    const bool swapSpells = roster && !roster->spells.empty();
    if (swapUnits) std::swap(tables->Units, roster->units);
    if (swapSpells) std::swap(tables->HeroSkills, roster->spells);
    // No return may be added between the two pairs of swaps, because until the second pair has run
    // the player's own units and spells sit in the roster.
    const bool started = stage->GameStartPvEInfo(mode, 0, aiId, teamIndex, deck, extra, CFunc::PlayerObjectID(), my,
                                                 StageFlow::GetEnemyBattleUserCommon(aiId));
    // Swapping a second time restores both sides, so the roster is whole again and can serve
    // another start.
    if (swapUnits) std::swap(tables->Units, roster->units);
    if (swapSpells) std::swap(tables->HeroSkills, roster->spells);
    return started;
}

void BattleStartSequence::Read(const SocketJSONObject& f) { stageId = Fields::Int(f, "stageId", 0); }

void BattleStartSequence::RunSequence() {
    Action = TutorialAction::BattleStart;
    TutorialSequence::RunSequence();
    // Always takes team 1 and passes no extra battle data. A roster that is still set is used here
    // as well. The step ends whether or not the battle started.
    if (!StartTutorialBattle(GameMode::None, stageId, 1, nullptr))
        Debug::LogError("[BattleStartSequence] the battle " + std::to_string(stageId) + " did not start");
    EndSequence();
}

void BattleClearSequence::RunSequence() {
    Action = TutorialAction::BattleClear;
    TutorialSequence::RunSequence();
    // The client's battle is ended before the result is reported to the stage. Each part is
    // skipped if its object is missing, and the roster is dropped in any case, so a later battle
    // uses the player's own deck.
    if (BattleClient::GameLogic_Client* client = BattleStepClient()) client->EndOnClient();
    if (StageFlow* stage = StageFlow::Current()) {
        // The tutorial battle sends no end request: its result is a win without rewards.
        auto sCom = std::make_shared<qoDB::StageCompleteInfo>();
        sCom->GameDecisionType = EUtil::GameResult::Win;
        stage->BattleComplete(sCom);  // which reports the battle's end to the tutorial
    }
    // The tutorial's roster ends with its battle.
    TutorialRoster::Current().reset();
    EndSequence();
}

void ResetBattleUISequence::RunSequence() {
    Action = TutorialAction::ResetBattleUI;
    TutorialSequence::RunSequence();
    if (BattleClient::Board::BattleUIController* input = BattleStepInput()) input->ResetBattleUI(true, true, true, true);
    EndSequence();
}

void AiSequence::Read(const SocketJSONObject& f) {
    // The cast accepts any number; MakeCommand's default case turns down the kinds that are not
    // played.
    commandType = static_cast<CommandType>(Fields::Int(f, "CommandType", 0));
    attackUnitId = Fields::Int(f, "attackUnitId", 0);
    attackedUnitId = Fields::Int(f, "attackedUnitId", 0);
    moveUnitId = Fields::Int(f, "moveUnitId", 0);
    moveBlockId = Fields::Int(f, "moveBlockId", 0);
}

void AiSequence::RunSequence() {
    Action = TutorialAction::AI;
    TutorialSequence::RunSequence();
    // A command that cannot be built leaves the step to its watchdog. A built one is handed over
    // and the step ends straight away, without looking at how the command turned out.
    if (!MakeCommand()) {
        StartWatchdog(kLimit, "the AI command could not be built");
        return;
    }
    EndSequence();
}

bool AiSequence::MakeCommand() {
    BattleClient::GameLogic_Client* client = BattleStepClient();
    BattleCommon::BattleAIController* ai = client ? client->AI() : nullptr;
    // Two views of the battle are used: units come from BattleInfoClient and blocks from
    // BattleInfoDirect. Both must exist along with the AI, even for a turn end, which reads
    // neither.
    BattleCommon::BattleInfo* animated = client ? client->BattleInfoClient.get() : nullptr;
    BattleCommon::BattleInfo* direct = client ? client->BattleInfoDirect.get() : nullptr;
    if (!ai || !animated || !direct) {
        Debug::LogError("[AiSequence] no battle to command");
        return false;
    }
    std::shared_ptr<BattleCommon::AICommand> command;
    switch (commandType) {
        case CommandType::UnitAttack: {
            BattleCommon::BattleUnitInfo* attacker = animated->GetUnitInfoByUnitID(attackUnitId);
            BattleCommon::BattleUnitInfo* target = animated->GetUnitInfoByUnitID(attackedUnitId);
            // The attack is built with the block the attacker stands on, so an attacker without
            // CurrentInfo gives no command. In that case command stays null and is reported below.
            if (attacker && target && attacker->CurrentInfo)
                command = BattleCommon::AIAttackCommand::MakeCommand(attacker, target, attacker->CurrentInfo ? direct->GetBlockInfo(attacker->CurrentInfo->Pos()) : nullptr, 0);
            break;
        }
        case CommandType::UnitMove: {
            BattleCommon::BattleUnitInfo* unit = animated->GetUnitInfoByUnitID(moveUnitId);
            BattleCommon::BattleBlockInfo* block = direct->GetBlockInfo(moveBlockId);
            // moveBlockId is the destination. A unit or block that is not found leaves command
            // null.
            if (unit && block) command = BattleCommon::AIMoveCommand::MakeCommand(unit, block, 0);
            break;
        }
        case CommandType::TurnEnd:
            command = std::make_shared<BattleCommon::AITurnEndCommand>();
            break;
        default:
            // Only attacks, moves and turn ends are scripted; anything else is a template fault.
            Debug::LogError("[AiSequence] command type " + std::to_string(static_cast<int32_t>(commandType)) +
                            " is not played");
            return false;
    }
    // Gathers the failures of the cases above in one place, so that DoAiCommand is never given a
    // null command.
    if (!command) {
        Debug::LogError("[AiSequence] the units or the block of the command are not on the board");
        return false;
    }
    ai->DoAiCommand(command);
    return true;
}

void AiStopSequence::Read(const SocketJSONObject& f) { AiStop = Fields::Bool(f, "AiStop", true); }

void AiStopSequence::RunSequence() {
    Action = TutorialAction::AIStopSet;
    TutorialSequence::RunSequence();
    BattleClient::GameLogic_Client* client = BattleStepClient();
    // The value stays on the controller after the step has ended, so the AI remains stopped until
    // another step runs with AiStop false. Without a battle nothing is set and the step just ends.
    if (BattleCommon::BattleAIController* ai = client ? client->AI() : nullptr) ai->aiStopValue = AiStop;
    EndSequence();
}

void AutoOffSequence::RunSequence() {
    TutorialSequence::RunSequence();
    if (BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst()) bar->AutoOffSequence();
    EndSequence();
}

void InageAutoStateSaveSequence::Read(const SocketJSONObject& f) { save = Fields::Bool(f, "save", true); }

void InageAutoStateSaveSequence::RunSequence() {
    TutorialSequence::RunSequence();
    BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
    BattleClient::GameLogic_Client* client = BattleStepClient();
    if (bar && client) {
        if (save) {
            // The state is kept on the option bar and not in the step, because saving and
            // restoring are done by two separate steps. The saving one must come first for the
            // other to have a state to return to.
            bar->prevTutoAutoState = client->IsFullAuto();
        } else if (bar->prevTutoAutoState) {
            bar->OnClickAuto_Direct();
        } else if (client->IsFullAuto()) {
            // Reached when auto was off at the time of saving but is on now. Saved off and still
            // off matches neither branch, so nothing is touched.
            bar->AutoOffSequence();
        }
    }
    EndSequence();
}

void IngameSetSequence::Read(const SocketJSONObject& f) {
    ID = Fields::Text(f, "ID");
    SymbolDeckIndex = Fields::Int(f, "SymbolDeckIndex", 0);
    Gold = Fields::Int(f, "Gold", 0);
    Gem = Fields::Int(f, "Gem", 0);
}

// Builds the roster from its rows and arguments and leaves the shared one alone. A row can yield a
// deck slot, an owned entry or both: a UnitLeader row at Pos 3 gives a slot and an owned leader,
// while a UnitStage row at Pos 99 gives just an owned unit. Rows of other kinds are ignored.
TutorialRoster BuildTutorialRoster(const std::vector<TutorialIngameInfoData>& rows, int32_t symbolDeckIndex,
                                   int64_t objectId) {
    using D = EUtil::DeckIndexType;
    TutorialRoster roster;
    roster.symbolDeckIndex = symbolDeckIndex;
    auto deck = std::make_shared<qoDB::UserDeckSlot>();
    deck->Mode = static_cast<EUtil::BattleSlotMode>(kMainStorySlotMode);
    deck->Slot = 0;
    for (const TutorialIngameInfoData& row : rows) {
        // A leader is a unit like the rest for the deck and for ownership; the difference is kept
        // in IsLeader further down.
        const bool unit = row.DeckIndex == D::UnitStage || row.DeckIndex == D::UnitLeader;
        const bool spell = row.DeckIndex == D::SkillStage;
        // Rows at position 99 or beyond are owned but stay out of the deck.
        if (row.Pos <= 98) {
            if (unit) {
                auto slot = std::make_shared<qoDB::UnitPosSlot>();
                slot->UnitID = row.ItemID;
                slot->Pos = row.Pos;
                deck->Units.push_back(slot);
            } else if (spell && symbolDeckIndex > 0) {
                // Spells enter the deck only with a symbolDeckIndex above 0. With index 0, a spell
                // row at Pos 2 is still added to the owned spells but gets no slot.
                auto slot = std::make_shared<qoDB::SkillPosSlot>();
                slot->SkillID = row.ItemID;
                slot->Pos = row.Pos;
                deck->Skills.push_back(slot);
            }
        }
        if (unit) {
            auto owned = std::make_shared<qoDB::Unitinfo>();
            // The copies start at grade 0 and level 1 whatever the player has reached, so the
            // scripted battle does not depend on the player's progress.
            owned->UnitID = row.ItemID;
            owned->Grade = 0;
            owned->Level = 1;
            // Owner and object id are both the caller's id, so the copies pass as that player's
            // own when they stand in for the real list.
            owned->ObjectID = owned->OwnerID = objectId;
            owned->IsHave = true;
            owned->IsLeader = row.DeckIndex == D::UnitLeader;
            owned->EquipmentSetSkillId = 0;
            roster.units.push_back(owned);
        } else if (spell) {
            auto owned = std::make_shared<qoDB::Skill>(row.ItemID, 1, 0, 0);
            owned->ObjectID = owned->UserID = objectId;
            owned->Piece = 0;
            roster.spells.push_back(owned);
        }
    }
    // The deck is set even if no row matched. StartTutorialBattle tests the pointer, not its
    // contents, so an empty set gives an empty deck and not the player's.
    roster.deck = deck;
    return roster;
}

void IngameSetSequence::RunSequence() {
    Action = TutorialAction::InfoSet;
    TutorialSequence::RunSequence();
    // A missing database instance and an unknown ID both end up as nullopt, so the test below
    // covers the two together.
    const auto rows = ConfigDataBase::HasInstance() ? ConfigDataBase::I().GetTutorialIngameInfo(ID) : std::nullopt;
    if (!rows) {
        // The player's own deck plays the battle instead.
        Debug::LogError("[IngameSetSequence] no in-game set \"" + ID + "\"; the battle keeps the player's deck");
        EndSequence();
        return;
    }
    TutorialRoster roster = BuildTutorialRoster(*rows, SymbolDeckIndex, CFunc::PlayerObjectID());
    roster.nickName = qoLocalization::Get("Dat_Cha_God");
    roster.gold = Gold;
    roster.gem = Gem;
    Debug::Log("[IngameSetSequence] " + ID + ": " + std::to_string(roster.deck->Units.size()) + " units, " +
                   std::to_string(roster.deck->Skills.size()) + " spells in the tutorial deck",
               DLogType::CONTENT);
    // Replaces any earlier roster as a whole. It is moved from here, so the log line that counts
    // its units and spells has to come before this.
    TutorialRoster::Current() = std::move(roster);
    EndSequence();
}

void StaticSetSequence::Read(const SocketJSONObject& f) { SkillAnimation = Fields::Bool(f, "SkillAnimation", false); }

void StaticSetSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // Written to a static, so the choice holds after the step has ended, until it is written
    // again.
    CFuncTutorial::SkillAnimation = SkillAnimation;
    Debug::Log(SkillAnimation ? "[StaticSetSequence] the next card plays the battle video first"
                              : "[StaticSetSequence] the next card plays without the battle video",
               DLogType::CONTENT);
    EndSequence();
}

void SetCustomBattleWaitSequence::Read(const SocketJSONObject& f) {
    CustomWait = static_cast<EUtil::CustomBattleWait>(Fields::Int(f, "CustomWait", 0));
}

void SetCustomBattleWaitSequence::RunSequence() {
    TutorialSequence::RunSequence();
    qoTables* tables = RPro::LT();
    const auto& begin = tables ? tables->BattleBeginInfo : nullptr;
    // Changes the record of the battle that has begun, where BattleSceneStartSequece sets the same
    // value before the start. A battle without extra data has nowhere to keep it and only gets the
    // warning.
    if (begin && begin->ExtraBattleInfo) begin->ExtraBattleInfo->CustomBattleWait = CustomWait;
    else Debug::LogWarning("[SetCustomBattleWaitSequence] no running battle to set");
    EndSequence();
}

constexpr const char* kBuffAreaTutoEffect = "VFX_BuffArea_Activation_Tuto";

void BuffBlockActiveSequence::Read(const SocketJSONObject& f) { blockID = Fields::Int(f, "blockID", 0); }

void BuffBlockActiveSequence::RunSequence() {
    Action = TutorialAction::BuffBlockActive;
    TutorialSequence::RunSequence();
    // Without a board, or with an unknown block, no flash is made, but the group is still moved on
    // to its next step.
    BattleClient::BoardPresenter* board = BattleStepBoard();
    // The tutorial's activation flash plays on the buff block it points at.
    if (BattleClient::Board::Model_Block* block = board ? board->GetBlockModel(blockID) : nullptr)
        CFunc::MakeAssetObject("gameprefab", kBuffAreaTutoEffect, kBuffAreaTutoEffect, block->OffSkillObject());
    if (TutorialGroup* g = Group()) g->NextSequence();
}

// ---- the kind table --------------------------------------------------------------------------------

namespace {

// Gives every step type a maker of one and the same signature, so the table can hold plain
// function pointers. The object owns the new component; the pointer returned is just a reference
// to it.
template <class T>
TutorialSequence* BattleStepMake(engine::GameObject& go) {
    return go.AddComponent<T>();
}

struct BattleStepKind {
    std::string_view name;
    TutorialSequence* (*make)(engine::GameObject&);
};

// The names must match the kind strings exactly, unusual spellings such as BattleSceneStartSequece
// and InageAutoStateSaveSequence included. A new step type cannot be made by name until it has a
// row here.
constexpr BattleStepKind kBattleStepKinds[] = {
    {"UnitClickSequence", &BattleStepMake<UnitClickSequence>},
    {"BlockClickSequence", &BattleStepMake<BlockClickSequence>},
    {"SkillCardClickSequence", &BattleStepMake<SkillCardClickSequence>},
    {"SkillClickSequence", &BattleStepMake<SkillClickSequence>},
    {"SkillIngameInfoSequence", &BattleStepMake<SkillIngameInfoSequence>},
    {"UnitIngameInfoSequence", &BattleStepMake<UnitIngameInfoSequence>},
    {"UnitIngameClassSequence", &BattleStepMake<UnitIngameClassSequence>},
    {"UnitIngameSkillSequence", &BattleStepMake<UnitIngameSkillSequence>},
    {"TurnEndClickSequence", &BattleStepMake<TurnEndClickSequence>},
    {"BattleSceneStartSequece", &BattleStepMake<BattleSceneStartSequece>},
    {"BattleStartSequence", &BattleStepMake<BattleStartSequence>},
    {"BattleClearSequence", &BattleStepMake<BattleClearSequence>},
    {"ResetBattleUISequence", &BattleStepMake<ResetBattleUISequence>},
    {"AiSequence", &BattleStepMake<AiSequence>},
    {"AiStopSequence", &BattleStepMake<AiStopSequence>},
    {"AutoOffSequence", &BattleStepMake<AutoOffSequence>},
    {"InageAutoStateSaveSequence", &BattleStepMake<InageAutoStateSaveSequence>},
    {"IngameSetSequence", &BattleStepMake<IngameSetSequence>},
    {"StaticSetSequence", &BattleStepMake<StaticSetSequence>},
    {"SetCustomBattleWaitSequence", &BattleStepMake<SetCustomBattleWaitSequence>},
    {"BuffBlockActiveSequence", &BattleStepMake<BuffBlockActiveSequence>},
    {"WinLoseSequence", &BattleStepMake<WinLoseSequence>},
    {"IngamePassiveEffectSequence", &BattleStepMake<IngamePassiveEffectSequence>},
    {"IngameTutoPassiveOffSequence", &BattleStepMake<IngameTutoPassiveOffSequence>},
    {"SetUnitSkillActiveSequence", &BattleStepMake<SetUnitSkillActiveSequence>},
    {"SetUnitSkillCountSequence", &BattleStepMake<SetUnitSkillCountSequence>},
    {"MagneticFieldOnSequence", &BattleStepMake<MagneticFieldOnSequence>},
    {"UnitSaySequence", &BattleStepMake<UnitSaySequence>},
};

}  // namespace

// Searches the table from the top and returns null for an unknown kind without adding anything to
// the object, so the caller can tell that the kind is not a battle step.
TutorialSequence* AddBattleStepOfKind(engine::GameObject& go, std::string_view kind) {
    for (const BattleStepKind& k : kBattleStepKinds)
        if (k.name == kind) return k.make(go);
    return nullptr;
}

}  // namespace Tutorial
