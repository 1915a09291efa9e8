/*
 * Plays the battle step by step, as a small state machine whose memory is one static object.
 * MayAct has to be asked before Act, because that is where a new half turn is noticed and the
 * per-turn state cleared. Act taps a banner away if one shows, reads what the last drag achieved,
 * and then hands over to the function of the current phase. The functions for a pending tap set
 * the phase back to Idle on entry and go on only if the board took that tap. Screen points come
 * from helpers that return nothing when something else would take the touch.
 */
#include "roads/WindowBattlePlayer.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "battle/board/BattleUIController.h"
#include "battle/board/BoardModels.h"
#include "battle/board/BoardPresenter.h"
#include "battle/board/BoardTouch.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameData.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/SkillModels.h"
#include "battle/scene/BattleScene.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"

namespace {

using BattleClient::BoardPresenter;
using BattleClient::GameLogic_Client;
using BattleClient::Board::BattleUIController;
using BattleCommon::ShowBlockType;
using engine::render::WindowHost;

// Gestures a unit gets in one turn before the player leaves it.
constexpr int32_t kTriesPerUnit = 3;
// Steps in one turn before the player ends it whatever is left.
constexpr int32_t kStepsPerTurn = 60;
// Passed to both ways of dragging, so a headless drag and a window drag are split into the same
// number of moves.
constexpr int32_t kDragSteps = 10;

// What the next step has to follow up. Idle means that no tap is pending; UnitTapped and
// CardTapped wait to see whether the board took the tap; CardLetGo means that the card's second
// tap was made and its drag is still to come.
enum class Phase { Idle, UnitTapped, CardTapped, CardLetGo };

// Everything remembered between calls. MayAct replaces it at a new half turn and carries over the
// counts, so a field added here lasts one turn unless it is carried over there too.
struct State {
    Phase phase = Phase::Idle;
    int32_t unit = 0;  // the unit or card tapped
    // Starts at -1, so that even the 0 used when there is no battle data counts as a new turn at
    // the first MayAct.
    int32_t turn = -1;
    int32_t steps = 0;
    // Set as soon as a card is looked for, even when none fits, so the hand is searched once a
    // turn.
    bool cardTried = false;
    // Makes MayAct answer false until the half turn changes; without it the end would be asked for
    // again while the turn is still closing.
    bool turnEndAsked = false;
    // Gestures spent on a unit, by its OriginID. Setting an entry to kTriesPerUnit is how a step
    // stops Idle from choosing that unit again this turn.
    std::map<int32_t, int32_t> tries;
    // Units a drag was made for this turn, whether or not it landed; such a unit is not dragged a
    // second time.
    std::map<int32_t, bool> moved;
    // The last drag: its unit and the block it was dropped on (checked at the next step).
    int32_t dragUnit = 0, dragBlock = 0;
    // The card let go to be dragged onto its target, and the last card dragged.
    int32_t cardBlock = 0, dragCard = 0;
    // Worked out when the target is picked and used by CardLetGo one step later as it stands.
    engine::Vector2 cardTarget;
    WindowBattlePlayer::Counts counts;
};

// The one instance, made on first use. References to it stay valid across a reset, because MayAct
// and Reset assign a new value to the same object.
State& S() {
    static State s;
    return s;
}

// Null while no battle scene is up or the scene has no total. MayAct and Act look it up on each
// call and keep no pointer from one step to the next.
GameLogic_Client* Client() {
    BattleScene::BattleSceneRoot* root = BattleScene::BattleSceneRoot::Current();
    BattleClient::GameLogic_Total* total = root ? root->Total() : nullptr;
    return total ? total->Client() : nullptr;
}

BoardPresenter* Board() {
    BattleScene::BattleSceneRoot* root = BattleScene::BattleSceneRoot::Current();
    return root ? root->Board() : nullptr;
}

// A null unit and one without CurrentInfo both count as not the player's, so code that looks for
// enemies has to test for null itself, as Lit and DistanceToEnemies do.
bool Mine(GameLogic_Client& c, const BattleCommon::BattleUnitInfo* u) {
    return u && u->CurrentInfo && u->CurrentInfo->TeamIndex == c.MyTeamIndex();
}

// Where a unit and a block are drawn, as screen points; nullopt when the board does not take a
// touch there (something above it, or off the screen).
std::optional<engine::Vector2> UnitPoint(BoardPresenter& board, int32_t originID) {
    BattleClient::Board::Model_Unit* m = board.GetUnitModel(originID);
    if (!m || !m->touchCollider || !m->touchCollider->enabled()) return std::nullopt;
    const engine::Vector2 p = engine::ui::UIDriver::ScreenPointOf(m->touchCollider->gameObject());
    engine::GameObject* hit = engine::ui::UICamera::HitTest(p);
    // The hit has to be the collider's own object. A unit whose tested point lies behind a panel
    // or another unit gives no point, although it is drawn.
    if (!hit || hit != m->touchCollider->gameObject()) return std::nullopt;
    return p;
}

std::optional<engine::Vector2> BlockPoint(BoardPresenter& board, int32_t blockID) {
    BattleClient::Board::Model_Block* b = board.GetBlockModel(blockID);
    if (!b || !board.BoardCamera()) return std::nullopt;
    const engine::Vector3 s = board.BoardCamera()->WorldToScreenPoint(b->transform()->position());
    // A depth of zero or less is not in front of the camera, and the far edges are exclusive: on a
    // screen 1920 wide, x = 1919.5 passes and x = 1920 does not.
    if (s.z <= 0.0f || s.x < 0.0f || s.y < 0.0f || s.x >= static_cast<float>(engine::Screen::width()) ||
        s.y >= static_cast<float>(engine::Screen::height()))
        return std::nullopt;
    const engine::Vector2 p{s.x, s.y};
    // A block under a unit is touched through the unit; anything of the interface above it
    // takes the touch instead.
    if (BattleClient::Board::BlockUnderPoint(board.BoardCamera(), p) != b) return std::nullopt;
    engine::GameObject* hit = engine::ui::UICamera::HitTest(p);
    if (hit && !BattleClient::Board::BlockOfSurface(hit)) return std::nullopt;
    return p;
}

// Why a step could not be taken, in the run's record beside the script's lines.
void Note(const std::string& line) {
    engine::EngineLog::Write(engine::LogType::Log, "script battle-road-mouse: " + line);
}

// In the window the gesture is the window's mouse; a headless run touches the same screen point
// through the interface's touch (the same press, moves and release, at once).
void Tap(engine::Vector2 p) {
    if (!WindowHost::isOpen()) {
        engine::ui::UIDriver::ClickAt(p);
        return;
    }
    const WindowHost::Pixel px = WindowHost::WindowPointOf(p);
    // A posted click is still queued when this returns, so its effect is read on a later step,
    // after MayAct has seen mousePending turn false.
    WindowHost::PostClick(px.x, px.y);
}

void Drag(engine::Vector2 from, engine::Vector2 to) {
    if (!WindowHost::isOpen()) {
        // DragAt takes the offset from the start and not the end point: a drag from (100, 200) to
        // (160, 180) passes (60, -20). PostDrag takes both ends.
        engine::ui::UIDriver::DragAt(from, to - from, kDragSteps);
        return;
    }
    WindowHost::PostDrag(WindowHost::WindowPointOf(from), WindowHost::WindowPointOf(to), kDragSteps);
}

// The lit blocks of a kind; an enemy on the block first when `enemies`.
std::vector<int32_t> Lit(GameLogic_Client& c, BattleUIController& input, ShowBlockType kind, bool enemiesOnly) {
    // Keeps the order of the board's Blocks. With enemiesOnly a block stays in if a living unit of
    // another team stands on it; an empty block, a dead unit or one of the player's own drops it.
    std::vector<int32_t> out;
    for (const auto& [id, type] : input.Blocks) {
        if (type != kind) continue;
        BattleCommon::BattleBlockInfo* b = c.GetBlockInfo(id);
        BattleCommon::BattleUnitInfo* on = b ? b->OnUnit() : nullptr;
        const bool enemy = on && !on->IsDie() && !Mine(c, on);
        if (!enemiesOnly || enemy) out.push_back(id);
    }
    return out;
}

// The enemy on the block, tapped where it is drawn: the attack (or a card's target).
std::optional<engine::Vector2> EnemyPoint(GameLogic_Client& c, BoardPresenter& board, int32_t blockID) {
    BattleCommon::BattleBlockInfo* b = c.GetBlockInfo(blockID);
    BattleCommon::BattleUnitInfo* on = b ? b->OnUnit() : nullptr;
    // The unit's own point is preferred. If the unit cannot be touched, the point of its block is
    // tried, and that may come back empty as well, so callers go on to their next candidate.
    if (on) {
        if (auto p = UnitPoint(board, on->OriginID)) return p;
    }
    return BlockPoint(board, blockID);
}

// Zero stands for no known position. A drag's target block is nonzero, so Act reads a unit that is
// no longer found as not moved.
int32_t BlockOfUnit(GameLogic_Client& c, int32_t originID) {
    BattleCommon::BattleUnitInfo* u = c.GetUnitInfo(originID);
    return u && u->CurrentInfo ? u->CurrentInfo->Pos() : 0;
}

// Straight-line distance in block coordinates to the nearest living enemy: one that is 3 away
// along X and 4 along Z counts as 5. An unknown block or a board without enemies gives the largest
// float, which UnitTapped cannot take for an improvement.
float DistanceToEnemies(GameLogic_Client& c, int32_t blockID) {
    BattleCommon::BattleBlockInfo* b = c.GetBlockInfo(blockID);
    if (!b || !c.BattleInfoDirect) return std::numeric_limits<float>::max();
    float best = std::numeric_limits<float>::max();
    for (BattleCommon::BattleUnitInfo* u : c.BattleInfoDirect->Units()) {
        if (!u || u->IsDie() || Mine(c, u) || !u->CurrentInfo) continue;
        BattleCommon::BattleBlockInfo* e = c.GetBlockInfo(u->CurrentInfo->Pos());
        if (!e) continue;
        best = std::min(best, std::hypot(static_cast<float>(e->X - b->X), static_cast<float>(e->Z - b->Z)));
    }
    return best;
}

// Where the hand draws the card, when the card takes a touch there.
std::optional<engine::Vector2> CardPoint(int32_t card) {
    UIBattleCardSkill* hand = UIBattleCardSkill::GetInst();
    if (!hand) return std::nullopt;
    for (UIBattleCardSlot* slot : hand->GetTotalCards()) {
        if (slot->SkilllOrigin != card) continue;
        const engine::Vector2 p = engine::ui::UIDriver::ScreenPointOf(slot->gameObject());
        engine::GameObject* hit = engine::ui::UICamera::HitTest(p);
        // A hit on a child of the slot counts as the slot, since the touch may land on a part of
        // the card. A neighbouring card or a panel over the point does not count.
        if (hit && hit->transform()->IsChildOf(slot->transform())) return p;
    }
    return std::nullopt;
}

// Marks the turn as ended before trying, so that both ways out stop further steps. The button is
// clicked when it can be reached; when it is missing or covered, the reason is noted and the
// client is told directly, so the run does not hang on it.
std::string EndTurn(GameLogic_Client& c) {
    State& s = S();
    s.turnEndAsked = true;
    s.phase = Phase::Idle;
    ++s.counts.turnEnds;
    engine::GameObject* button = engine::ui::UIDriver::FindShowing("btn_MyTurn");
    if (button) {
        const engine::Vector2 p = engine::ui::UIDriver::ScreenPointOf(button);
        engine::GameObject* hit = engine::ui::UICamera::HitTest(p);
        if (hit && hit->transform()->IsChildOf(button->transform())) {
            Tap(p);
            return "turn end: the turn's button clicked";
        }
    }
    if (button) {
        engine::GameObject* hit = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(button));
        Note(std::string("turn button covered by ") + (hit ? hit->name() : "nothing"));
    } else {
        Note("turn button not showing");
    }
    c.SetTurnEnd();
    return "turn end: no turn button to click, the turn is ended directly";
}

// Picks the next thing to do in a fixed order: the order for a unit that has just moved, one card,
// a unit that can still act, and last the end of the turn. A branch that finds nothing to touch
// falls through to the next.
std::string Idle(GameLogic_Client& c, BoardPresenter& board, BattleUIController& input) {
    State& s = S();
    // A unit that has moved waits for its order: an attack from where it stands, or stay.
    if (input.afterMoveWaitBlock > 0) {
        BattleCommon::BattleBlockInfo* at = c.GetBlockInfo(input.afterMoveWaitBlock);
        BattleCommon::BattleUnitInfo* u = at ? at->OnUnit() : nullptr;
        const int32_t id = u ? u->OriginID : 0;
        // Two more tries than for choosing, so that a unit whose tries are used up can still be
        // given its order: from 3 the count goes to 4 and 5, which pass, and then to 6, which does
        // not.
        if (id && ++s.tries[id] <= kTriesPerUnit + 2) {
            for (int32_t b : Lit(c, input, ShowBlockType::Attack, true)) {
                if (auto p = EnemyPoint(c, board, b)) {
                    Tap(*p);
                    ++s.counts.attacks;
                    return "unit " + std::to_string(id) + " attacks the enemy on block " + std::to_string(b) + " (tap)";
                }
            }
            if (auto p = UnitPoint(board, id)) {
                Tap(*p);
                ++s.counts.stays;
                return "unit " + std::to_string(id) + " stays on block " + std::to_string(input.afterMoveWaitBlock) +
                       " (tap)";
            }
        }
    }
    // A card the action points pay for, once a turn.
    if (!s.cardTried) {
        s.cardTried = true;
        if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) {
            for (UIBattleCardSlot* slot : hand->GetTotalCards()) {
                if (!slot->skill || slot->skill->IsDelete() || slot->Locked() || !slot->skill->Skill) continue;
                // A card that costs exactly the points left still passes: 3 points pay for a cost
                // of 3 but not of 4.
                if (slot->skill->Skill->SkillAP() > c.ActionPoint()) continue;
                const engine::Vector2 p = engine::ui::UIDriver::ScreenPointOf(slot->gameObject());
                engine::GameObject* hit = engine::ui::UICamera::HitTest(p);
                if (!hit || !hit->transform()->IsChildOf(slot->transform())) continue;
                Tap(p);
                s.phase = Phase::CardTapped;
                // The field holds a card's id from here on; CardTapped and CardLetGo read it back
                // as a card.
                s.unit = slot->skill->OriginID;
                return "card " + std::to_string(s.unit) + " chosen (tap)";
            }
        }
    }
    if (c.ActionPoint() > 0 && c.BattleInfoDirect) {
        for (BattleCommon::BattleUnitInfo* u : c.BattleInfoDirect->Units()) {
            // Mine has to be asked first, because it rules out a null unit and a missing
            // CurrentInfo, which the two later tests dereference.
            if (!Mine(c, u) || u->IsDie() || !u->CurrentInfo->EnableAction()) continue;
            if (s.tries[u->OriginID] >= kTriesPerUnit) continue;
            // Counted before the touch is tried, so a unit that cannot be reached uses up its
            // tries too. The loop then looks at the next unit, and if none can be tapped the turn
            // ends in this same step.
            ++s.tries[u->OriginID];
            auto p = UnitPoint(board, u->OriginID);
            if (!p) {
                BattleClient::Board::Model_Unit* m = board.GetUnitModel(u->OriginID);
                std::string why = "no model";
                if (m && m->touchCollider) {
                    const engine::Vector2 q = engine::ui::UIDriver::ScreenPointOf(m->touchCollider->gameObject());
                    engine::GameObject* hit = engine::ui::UICamera::HitTest(q);
                    why = "at " + std::to_string(static_cast<int32_t>(q.x)) + "," +
                          std::to_string(static_cast<int32_t>(q.y)) +
                          (m->touchCollider->enabled() ? "" : ", its touch off") + ", the touch reaches " +
                          (hit ? hit->name() : std::string("nothing"));
                }
                Note("unit " + std::to_string(u->OriginID) + " not touchable: " + why);
                continue;
            }
            Tap(*p);
            s.phase = Phase::UnitTapped;
            s.unit = u->OriginID;
            ++s.counts.selects;
            return "unit " + std::to_string(u->OriginID) + " chosen (tap)";
        }
    }
    return EndTurn(c);
}

std::string UnitTapped(GameLogic_Client& c, BoardPresenter& board, BattleUIController& input) {
    State& s = S();
    s.phase = Phase::Idle;
    const int32_t id = s.unit;
    const auto from = UnitPoint(board, id);
    // orderWaitUnit names the unit the board has taken. If it is another one, or the unit cannot
    // be touched now, its tries are set to the limit and Idle passes it over for the rest of the
    // turn.
    if (input.orderWaitUnit != id || !from) {
        s.tries[id] = kTriesPerUnit;
        return "unit " + std::to_string(id) + " did not take the tap";
    }
    // The lit block nearest an enemy first (once a turn): the unit is let go (a second tap) and
    // dragged there; it attacks from there when an enemy is in reach. Else a tap on an enemy in
    // reach attacks from where it stands.
    int32_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    std::optional<engine::Vector2> to;
    // A block has to be strictly nearer to an enemy than the present one. With the unit at
    // distance 5 and lit blocks at 6, 4 and 3, the block at 3 is taken, or the one at 4 if the
    // nearer one cannot be touched.
    const float here = DistanceToEnemies(c, BlockOfUnit(c, id));
    for (int32_t b : s.moved[id] ? std::vector<int32_t>{} : Lit(c, input, ShowBlockType::Move, false)) {
        const float d = DistanceToEnemies(c, b);
        if (d >= here || d >= bestDistance) continue;
        if (auto p = BlockPoint(board, b)) {
            best = b;
            bestDistance = d;
            to = p;
        }
    }
    // An enemy in reach: a tap on it attacks.
    if (!best) {
        for (int32_t b : Lit(c, input, ShowBlockType::Attack, true)) {
            if (auto p = EnemyPoint(c, board, b)) {
                Tap(*p);
                ++s.counts.attacks;
                return "unit " + std::to_string(id) + " attacks the enemy on block " + std::to_string(b) + " (tap)";
            }
        }
    }
    Tap(*from);
    if (!best) {
        s.tries[id] = kTriesPerUnit;
        return "unit " + std::to_string(id) + " has nowhere to go: let go (tap)";
    }
    Drag(*from, *to);
    // Noted at once, before the result is known. Act settles at its next reading whether the unit
    // arrived, by comparing its block with dragBlock.
    s.moved[id] = true;
    s.dragUnit = id;
    s.dragBlock = best;
    return "unit " + std::to_string(id) + " dragged onto block " + std::to_string(best);
}

std::string CardTapped(GameLogic_Client& c, BoardPresenter& board, BattleUIController& input) {
    State& s = S();
    s.phase = Phase::Idle;
    const int32_t card = s.unit;
    if (input.orderWaitCard != card) return "card " + std::to_string(card) + " did not take the tap";
    // The tap lit the card's targets: the card is let go (a second tap) and then dragged onto one.
    std::vector<int32_t> targets = Lit(c, input, ShowBlockType::UseCardSkill, true);
    // Blocks with an enemy come first and then turn up again in the full list: with 4, 7 and 9 lit
    // in that order and an enemy on 7, the targets are 7, 4, 7, 9. The first one with a usable
    // point wins.
    for (int32_t b : Lit(c, input, ShowBlockType::UseCardSkill, false)) targets.push_back(b);
    const auto at = CardPoint(card);
    for (int32_t b : targets) {
        auto p = EnemyPoint(c, board, b);
        if (!p || !at) continue;
        Tap(*at);
        // The drag is left to a step of its own, so that CardLetGo can first check that the second
        // tap was accepted.
        s.phase = Phase::CardLetGo;
        s.cardBlock = b;
        s.cardTarget = *p;
        return "card " + std::to_string(card) + " aims at block " + std::to_string(b) + ": let go (tap)";
    }
    if (at) {
        Tap(*at);
        return "card " + std::to_string(card) + " has no target in view: let go (tap)";
    }
    return "card " + std::to_string(card) + " has no target in view";
}

std::string CardLetGo(BattleUIController& input) {
    State& s = S();
    s.phase = Phase::Idle;
    const int32_t card = s.unit;
    const auto from = CardPoint(card);
    // Without InputWait the board has not let the card go, and the attempt is dropped. cardTried
    // stays set, so no other card is tried this turn.
    if (input.uiInputState() != BattleCommon::UiInputState::InputWait || !from)
        return "card " + std::to_string(card) + " was not let go";
    Drag(*from, s.cardTarget);
    s.dragCard = card;
    return "card " + std::to_string(card) + " dragged onto block " + std::to_string(s.cardBlock);
}

}  // namespace

bool WindowBattlePlayer::MayAct() {
    GameLogic_Client* c = Client();
    BoardPresenter* board = Board();
    if (!c || !board || !board->Input() || (WindowHost::isOpen() && WindowHost::mousePending())) return false;
    // While a command is still running the board may change under a gesture, so the step waits for
    // it to finish.
    if (!c->IsInputAccepted() || c->ActionController().IsCurrentCommand()) return false;
    State& s = S();
    const int32_t turn = c->BattleInfoDirect && c->BattleInfoDirect->Data ? c->BattleInfoDirect->Data->CurrentHalfTurn() : 0;
    if (turn != s.turn) {
        // The counts cover the whole run and are lifted over the reset. A pending phase or an
        // unread drag belongs to the old turn and goes with the rest.
        const WindowBattlePlayer::Counts counts = s.counts;
        s = State{};
        s.counts = counts;
        s.turn = turn;
    }
    return !s.turnEndAsked;
}

std::string WindowBattlePlayer::Act() {
    GameLogic_Client* c = Client();
    BoardPresenter* board = Board();
    if (!c || !board || !board->Input()) return "no battle";
    State& s = S();
    // The turn's banners cover the board until they time out; a person taps them away.
    for (const char* banner : {"UIBattleTurn/btn_Skip", "UIPhaseExplain/btn_Skip"}) {
        engine::GameObject* skip = engine::ui::UIDriver::FindShowing(banner);
        if (!skip) continue;
        const engine::Vector2 p = engine::ui::UIDriver::ScreenPointOf(skip);
        engine::GameObject* hit = engine::ui::UICamera::HitTest(p);
        // A banner that is itself covered is passed over. Tapping one returns before the step
        // counter and before the last drag is read, so it costs no step and the drag's result
        // waits for a later call.
        if (!hit || !hit->transform()->IsChildOf(skip->transform())) continue;
        Tap(p);
        return std::string(banner) + ": the banner tapped away";
    }
    std::string landed;
    if (s.dragUnit) {
        const bool there = BlockOfUnit(*c, s.dragUnit) == s.dragBlock;
        if (there) ++s.counts.moves;
        landed = "unit " + std::to_string(s.dragUnit) + (there ? " moved" : " did not move") + " by the drag; ";
        s.dragUnit = s.dragBlock = 0;
    }
    if (s.dragCard) {
        // A card counts as played once the battle no longer lists it; a battle whose info is gone
        // counts the same way.
        const bool played = !c->BattleInfoDirect || !c->BattleInfoDirect->GetCardSkillInfo(s.dragCard);
        if (played) ++s.counts.cards;
        landed += "card " + std::to_string(s.dragCard) + (played ? " played" : " not played") + " by the drag; ";
        s.dragCard = 0;
    }
    // The 61st counted step ends the turn, which bounds a turn in which the gestures keep having
    // no effect.
    if (++s.steps > kStepsPerTurn) return landed + EndTurn(*c);
    switch (s.phase) {
        case Phase::UnitTapped:
            return landed + UnitTapped(*c, *board, *board->Input());
        case Phase::CardTapped:
            return landed + CardTapped(*c, *board, *board->Input());
        case Phase::CardLetGo:
            return landed + CardLetGo(*board->Input());
        case Phase::Idle:
            break;
    }
    return landed + Idle(*c, *board, *board->Input());
}

const WindowBattlePlayer::Counts& WindowBattlePlayer::counts() {
    return S().counts;
}

std::string WindowBattlePlayer::Report() {
    // Units chosen, attacks, stays and turn ends are counted when the step is made; moves and
    // cards only when Act has seen the drag's result.
    const Counts& n = S().counts;
    return std::string(WindowHost::isOpen() ? "by the mouse: " : "by touch: ") + std::to_string(n.selects) + " units chosen, " + std::to_string(n.moves) +
           " moved by a drag, " + std::to_string(n.attacks) + " attacks, " + std::to_string(n.cards) +
           " cards played, " + std::to_string(n.stays) + " stays, " + std::to_string(n.turnEnds) + " turn ends";
}

void WindowBattlePlayer::Reset() {
    // Clears the counts too, unlike the change of turn in MayAct.
    S() = State{};
}
