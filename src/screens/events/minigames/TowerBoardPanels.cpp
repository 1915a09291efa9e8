// The slime tower's block game and its panel (108).
#include <algorithm>
#include <cmath>
#include <span>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "data/BoardEventTables.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "data/MiniGameTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "flow/Managers.h"
#include "engine/Color.h"
#include "engine/NamedCalls.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/ExchangeEventRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketRequests.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/adventure/UIOutside.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "state/EventManager.h"
#include "state/LoginRecords.h"
#include "state/RaidRankingRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/SceneUI.h"
#include "state/qoTables.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UI.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

// ---- the block game -------------------------------------------------------------------------------

namespace {
// The column's starting height. The column is one block short from a hit until the knocked-out
// block comes back on top, so quick tapping can shorten it.
constexpr int32_t kSlimeQueue = 6;
// Used for the tween and for the figure's drop clip alike, so movement and picture last equally
// long.
constexpr float kSlimeDropTime = 0.15f;  // the drop of the column by one place
}  // namespace

// The pool is borrowed, not owned, and has to outlive the game. Without one the clock still runs,
// but Tap refuses everything because there is no block to hit.
SlimeBlockGame::SlimeBlockGame(Config config, PangMiniGame::PangBlockPool* pool) : config_(config), pool_(pool) {}

// Puts every counter back and builds a new column. The pool's parent must be set before this call,
// since the blocks are created under pool_->tr.
void SlimeBlockGame::Start() {
    if (pool_) pool_->Init(pool_->tr.get(), kSlimeQueue);
    score_ = 0;
    hits_.clear();
    misses_ = 0;
    leftSecond_ = static_cast<float>(config_.limitSecond);
    startLeft_ = config_.startDelay;
    leftCool_ = rightCool_ = missCool_ = 0;
    paused_ = false;
    over_ = false;
    playEnable_ = true;
}

// The three tap cool-downs run down even during a pause, while the start delay and the clock stand
// still. They may go below zero; Ready only asks whether they are still above it.
void SlimeBlockGame::Tick(float seconds) {
    leftCool_ -= seconds;
    rightCool_ -= seconds;
    missCool_ -= seconds;
    if (paused_) return;
    // The start delay takes whole ticks: the tick that uses it up drops its surplus, and the clock
    // starts with the next one.
    if (startLeft_ > 0) {
        startLeft_ -= seconds;
        return;
    }
    if (!playEnable_) return;
    leftSecond_ -= seconds;
    // The clock is set to exactly 0 before End, so onOver and the texts drawn afterwards read no
    // negative time.
    if (leftSecond_ <= 0) {
        leftSecond_ = 0;
        End();
    }
}

// A miss blocks both sides, a tap just its own: after a left hit the right button is ready at
// once, after a left miss neither is until missTime has run.
bool SlimeBlockGame::Ready(int32_t side) const {
    // Paused taps are refused: the clock is stopped, so they would score for free.
    if (Starting() || missCool_ > 0 || !playEnable_ || paused_) return false;
    return (side == PangMiniGame::Left ? leftCool_ : rightCool_) <= 0;
}

SlimeBlockGame::TapResult SlimeBlockGame::Tap(int32_t side) {
    if (!Ready(side)) return TapResult::Refused;
    PangMiniGame::PangBlock* block = pool_ ? pool_->GetCurrentBlock() : nullptr;
    // An empty column has nothing to knock out: the tap is not taken.
    if (!block) return TapResult::Refused;
    (side == PangMiniGame::Left ? leftCool_ : rightCool_) = config_.shootTime;
    const int32_t kind = block->BlockType();
    // A Free block accepts either side; any other must match the button. On a miss the block stays
    // in front, so the player faces the same slime again after the wait.
    if (kind != PangMiniGame::Free && kind != side) {
        pool_->Miss();
        SetMissTime();
        ++misses_;
        // The miss that reaches the limit ends the game but is still returned as a Miss, so the
        // caller shows its fail flash.
        if (misses_ >= config_.limitMissCount) End();
        return TapResult::Miss;
    }
    pool_->Pang(block);
    // The points of the stage whose blocks are being added now.
    const int32_t add = pool_->OneBlockScore;
    score_ += add;
    // Hits worth nothing are left out of the list that is sent along with the score.
    if (add > 0) hits_.push_back(add);
    return TapResult::Hit;
}

void SlimeBlockGame::SetMissTime() {
    missCool_ = config_.missTime;
}

int32_t SlimeBlockGame::StageSeq() const {
    return pool_ ? pool_->CurrentSeq : 0;
}

// An empty column gives -1, which lies outside the range SetHitEffectAni accepts, so no effect is
// played for it.
int32_t SlimeBlockGame::CurrentBlock() const {
    const PangMiniGame::PangBlock* b = pool_ ? pool_->GetCurrentBlock() : nullptr;
    return b ? b->BlockType() : -1;
}

// Lists the kinds from the bottom of the column up, in the order they have to be hit. A
// knocked-out block waiting for its return is not among them.
std::vector<int32_t> SlimeBlockGame::Queue() const {
    std::vector<int32_t> out;
    if (pool_)
        for (const auto& b : pool_->PangBlocks)
            if (b) out.push_back(b->BlockType());
    return out;
}

void SlimeBlockGame::Pause() {
    paused_ = true;
}

void SlimeBlockGame::Resume() {
    paused_ = false;
}

void SlimeBlockGame::GiveUp() {
    // Giving up goes through the same End as running out of time or misses, so onOver runs and the
    // score reached so far is reported.
    if (playEnable_) End();
}

void SlimeBlockGame::End() {
    // Time, the miss limit and giving up can all lead here; the first clears playEnable_, which
    // turns the others away, so onOver runs once a game. The flags are set before onOver, so the
    // callback finds the game already over.
    if (!playEnable_) return;
    if (pool_) pool_->TimeOut();
    playEnable_ = false;
    over_ = true;
    if (onOver) onOver();
}

std::string SlimeBlockGame::ClockText(int32_t seconds) {
    // 95 seconds give "01:35"; a negative value is shown as "00:00".
    seconds = std::max(0, seconds);
    return base::CsFormat::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

std::string SlimeBlockGame::Clock() const {
    // Fractions are cut, not rounded: 59.9 seconds read "00:59", and the text shows zero while up
    // to a second is still left to play.
    return ClockText(static_cast<int32_t>(leftSecond_));
}

// ---- the tower's blocks -----------------------------------------------------------------------------

namespace PangMiniGame {

// A returning block gets its new kind here too, so all three looks are set each time, not just the
// one to show. A type that is neither Left nor Right is drawn as Free.
void PangBlock::InitType(int32_t type) {
    blockType = type;
    Show(Left, type == PangMiniGame::Left);
    Show(Right, type == PangMiniGame::Right);
    const bool free = type != PangMiniGame::Left && type != PangMiniGame::Right;
    Show(Free, free);
    GameObject* shown = type == PangMiniGame::Left ? Left.get() : type == PangMiniGame::Right ? Right.get() : Free.get();
    // The animation and sprite pointers follow the look now shown. ChangeAnimation works on
    // skeletonAnimation, so it has to come after this.
    skeletonAnimation = shown ? shown->GetComponent<engine::SkeletonAnimation>() : nullptr;
    mesh = shown ? shown->GetComponent<engine::ui::UISprite>() : nullptr;
    ChangeAnimation("idle", true);
}

bool PangBlock::Dropping() const {
    // An enabled tween with equal ends does not count as a drop: InitPos and OnPosEnd make both
    // ends equal for a block at rest.
    return tween && tween->enabled() && !(tween->from == tween->to);
}

// Puts a block on top of the one given, or at the column's foot when before is null. Odd places
// lean right by a random amount and even ones left, which makes the column's zigzag.
void PangBlock::InitPos(int32_t index, engine::Transform* before) {
    _index = index;
    const PangBlock* below = before ? before->GetComponent<PangBlock>() : nullptr;
    engine::Vector3 at{0, 0, 0};
    if (before) {
        // Above where the block below comes to rest, so a drop under way keeps the spacing even.
        const float belowY = below && below->Dropping() ? below->tween->to.y : before->localPosition().y;
        const float x = index % 2 == 1 ? MiniGameKit::RandomFloat(rangeXRightMin, rangeXRightMax)
                                       : MiniGameKit::RandomFloat(-rangeXLeftMax, -rangeXLeftMin);
        // With the block below coming to rest at y 120 and a rangeYMin of 60, for example, this
        // one goes to y 180.
        at = {x, belowY + rangeYMin, 0};
        transform()->set_localPosition(at);
    } else {
        transform()->set_localPosition(at);
        transform()->set_localScale({1, 1, 1});
    }
    // Any old drop is cancelled and both ends are set to the new place, so a stale tween cannot
    // pull a returning block back to where it was.
    if (tween) {
        tween->set_enabled(false);
        tween->from = tween->to = at;
    }
    SetIndex(index);
}

// The place decides name, facing and draw order together. Depth 45 - index puts place 0 at 45 and
// place 5 at 40, all under the hit flashes, which start at 60.
void PangBlock::SetIndex(int32_t index) {
    _index = index;
    gameObject()->set_name(std::to_string(index));
    // The art faces the other way on even places.
    transform()->set_localEulerAngles({0, index % 2 == 0 ? 180.0f : 0.0f, 0});
    // The lower a slime, the nearer it is drawn; its mark with it (drawn after it at its depth).
    for (GameObject* look : {Left.get(), Right.get(), Free.get()}) {
        if (auto* w = look ? look->GetComponent<engine::ui::UISprite>() : nullptr) w->set_depth(45 - index);
        if (engine::Transform* mark = look ? look->transform()->Find("mark") : nullptr)
            if (auto* l = mark->gameObject()->GetComponent<engine::ui::UILabel>()) l->set_depth(45 - index);
    }
}

void PangBlock::DestroyBlock() {
    // Out of the column at once (its name is free for the next block), gone at the frame's end.
    gameObject()->SetActive(false);
    gameObject()->set_name(std::string());
    engine::Object::Destroy(gameObject());
}

// Takes the new number at once but keeps the old name and draw order until the tween ends and
// OnTweenPositionEnd applies them. Without a tween the block jumps and is renumbered straight
// away.
void PangBlock::Drop(float x, float y, float z, int32_t index) {
    _index = index;
    if (!tween) {
        transform()->set_localPosition({x, y, z});
        return SetIndex(index);
    }
    tween->worldSpace = false;
    tween->from = transform()->localPosition();
    tween->to = {x, y, z};
    // One tween serves each drop of the block: its ends are set first and then it is rewound, or
    // it would stand at the end of the drop before.
    tween->ResetToBeginning();
    tween->set_enabled(true);
    tween->PlayForward();
}

void PangBlock::OnTweenPositionEnd() {
    SetIndex(_index);
}

void PangBlock::OnPosEnd() {
    // Ends a drop early, in the state its normal end would give. Pang calls this on falling
    // blocks, so a quick second tap starts from a column at rest.
    SetIndex(_index);
    if (!tween) return;
    tween->set_enabled(false);
    transform()->set_localPosition(tween->to);
    tween->from = tween->to;
}

void PangBlock::ChangeAnimation(const std::string& state, bool loop) {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    engine::SkeletonAnimationState* s = anim ? anim->state() : nullptr;
    // A clip the figure does not have is ignored and the running one goes on. currentAnimation is
    // changed last, since SetMix needs the name of the clip being left.
    if (!s || !s->Data() || !s->Data()->FindAnimation(state)) return;
    s->SetMix(currentAnimation, state, kMixTime);
    s->SetAnimation(1, state, loop);
    currentAnimation = state;
}

void PangBlockPool::Start() {
    // The highest stage number. PangAfter stops counting up there, so the last stage repeats for
    // as long as the game lasts.
    slime_Max = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("EVENT_INFINITE_TOWER_GAME_MAX_ID"));
}

void PangBlockPool::Init(GameObject* parent, int32_t initCount) {
    tr = parent;
    CurrentSeq = 1;
    // The stage's row is loaded first because AddBlock takes kind and count from it, and the old
    // column is cleared before the first new block, whose place is the size of PangBlocks.
    SetSlimeSeq(1);
    ResetGame();
    for (int32_t i = 0; i < initCount; ++i) AddBlock();
}

void PangBlockPool::SetSlimeSeq(int32_t seq) {
    const auto row = SlimeDataBase::I().GetSlimeTowerGame(seq);
    // A stage without its row keeps the one before.
    if (!row) return;
    // TotalCnt is how many blocks this stage still has to give; each one laid at the start or
    // coming back on top counts it down.
    OneBlockScore = row->slimeScore;
    TotalCnt = row->slimeNumber;
    SlimeType = row->slimeType;
}

void PangBlockPool::ResetGame() {
    // A block knocked out just before (still on its way back to the top) goes with the others.
    StopAllCoroutines();
    // Blocks come from two places: the column, and those children of tr that a hit took out of it.
    // The second kind is in no list, so it is found by component, and the search in gone keeps a
    // block from being gathered twice. Destroying waits until both walks are over.
    std::vector<PangBlock*> gone;
    for (const auto& b : PangBlocks)
        if (b) gone.push_back(b.get());
    if (tr)
        for (const auto& child : tr->children())
            if (PangBlock* b = child ? child->GetComponent<PangBlock>() : nullptr; b && std::find(gone.begin(), gone.end(), b) == gone.end())
                gone.push_back(b);
    for (PangBlock* b : gone) b->DestroyBlock();
    PangBlocks.clear();
}

void PangBlockPool::AddBlock() {
    // The initial fill stays on its stage: an emptied stage is read again, never the next one.
    if (TotalCnt <= 0) {
        // A stage of 4 blocks, for example, runs out after the fourth of the starting six, and its
        // row is read again for the last two.
        CurrentSeq = std::min(CurrentSeq, kInitialStageCap);
        SetSlimeSeq(CurrentSeq);
    }
    // With SlimeType 0 the side is drawn at random; any other value takes the free kind.
    AddBlock(SlimeType != 0 ? GetFreeBlockType() : GetRandomBlockType());
    --TotalCnt;
}

void PangBlockPool::AddBlock(int32_t type) {
    GameObject* go = engine::Templates::Instantiate(PangBlock::kTemplate, tr ? tr->transform() : transform());
    PangBlock* block = go ? go->GetComponent<PangBlock>() : nullptr;
    // A template that gives no block is logged and leaves the column one shorter instead of
    // stopping the game.
    if (!block) {
        Debug::LogError("slime tower: no block template " + std::string(PangBlock::kTemplate));
        if (go) engine::Object::Destroy(go);
        return;
    }
    block->InitType(type);
    // The index is the size before the block is added, so GetBlockTRBefore finds the present top:
    // with five blocks standing, index 5 gives the one at 4.
    const int32_t index = static_cast<int32_t>(PangBlocks.size());
    block->InitPos(index, GetBlockTRBefore(index));
    // Switched on after kind and place are set, so it does not appear first at the wrong spot.
    go->SetActive(true);
    PangBlocks.emplace_back(block);
}

int32_t PangBlockPool::GetRandomBlockType() const {
    return MiniGameKit::RandomInt(Left, Right);
}

engine::Transform* PangBlockPool::GetBlockTRBefore(int32_t index) const {
    // index may equal the column's size, the place of a block about to be added. Index 0 has
    // nothing below it and gives null, which InitPos takes as the column's foot.
    if (index < 1 || index > static_cast<int32_t>(PangBlocks.size())) return nullptr;
    PangBlock* b = PangBlocks[static_cast<size_t>(index - 1)].get();
    return b ? b->transform() : nullptr;
}

PangBlock* PangBlockPool::GetCurrentBlock() const {
    return PangBlocks.empty() ? nullptr : PangBlocks.front().get();
}

// Takes the block out of the list at once, so the next tap meets the one above it, but leaves the
// fall of the column to the end of the frame.
void PangBlockPool::Pang(PangBlock* block) {
    if (!block) return;
    // Falls still under way are finished first. DropBlocks copies each block's position as the
    // target for the one above, and a position caught in mid-fall would be handed on up the
    // column.
    for (const auto& b : PangBlocks)
        if (b && b->Dropping()) b->OnPosEnd();
    // A block that is no longer in the column is ignored, so it cannot be sent through the return
    // twice.
    const auto at = std::find_if(PangBlocks.begin(), PangBlocks.end(), [&](const auto& b) { return b.get() == block; });
    if (at == PangBlocks.end()) return;
    PangBlocks.erase(at);
    // The knocked-out slime leaves the column under its hit effect until it comes back on top.
    block->gameObject()->SetActive(false);
    // The routine gets a Ref, not a bare pointer, since the block may be destroyed during its
    // wait; PangAfter tests it before use.
    StartCoroutine(PangProc(engine::Ref<PangBlock>(block)));
}

engine::Routine PangBlockPool::PangProc(engine::Ref<PangBlock> block) {
    // Waiting out the frame puts the drop and any change of stage after the rest of Tap, which
    // still has to add the points.
    co_await engine::WaitForEndOfFrame{};
    DropBlocks();
    StartCoroutine(PangAfter(block));
}

engine::Routine PangBlockPool::PangAfter(engine::Ref<PangBlock> block) {
    // The stage changes before the wait, not when the block returns: hits that land while this
    // block is away already score the new stage's points. With a slime_Max of 50, stage 49 is
    // followed by 50, and 50 by itself with a fresh count.
    if (TotalCnt <= 0) {
        CurrentSeq = std::min(CurrentSeq + 1, slime_Max);
        SetSlimeSeq(CurrentSeq);
    }
    co_await engine::WaitForSeconds{WaitPangAfter};
    // The block may have been destroyed during the wait; then nothing is added and the stage's
    // count stays as it is.
    PangBlock* b = block.get();
    if (!b) co_return;
    // The place is counted after the wait, because other blocks may have been hit or have returned
    // meanwhile. The same object goes back on top with a new kind, so a running game creates no
    // further blocks.
    const int32_t index = static_cast<int32_t>(PangBlocks.size());
    PangBlocks.emplace_back(b);
    b->InitType(SlimeType != 0 ? GetFreeBlockType() : GetRandomBlockType());
    b->InitPos(index, GetBlockTRBefore(index));
    b->gameObject()->SetActive(true);
    --TotalCnt;
}

void PangBlockPool::DropBlocks() {
    if (PangBlocks.empty()) return;
    // The places are copied before anything moves: a block without a tween jumps at once and would
    // give the next one a wrong target.
    std::vector<engine::Vector3> places;
    for (const auto& b : PangBlocks) places.push_back(b ? b->transform()->localPosition() : engine::Vector3{});
    for (size_t i = 0; i < PangBlocks.size(); ++i) {
        PangBlock* b = PangBlocks[i].get();
        if (!b) continue;
        // Each block takes the spot of the one below it, sideways offset included, and the lowest
        // goes to the origin. Blocks at heights 60, 120 and 180 end at 0, 60 and 120, so the
        // zigzag belongs to the places and not to the blocks.
        const engine::Vector3 to = i == 0 ? engine::Vector3{0, 0, 0} : places[i - 1];
        b->Drop(to.x, to.y, to.z, static_cast<int32_t>(i));
    }
}

void PangBlockPool::ResetBlockPos() {
    // Goes from the bottom up, since InitPos measures from the block below, which must already be
    // in its new place.
    for (size_t i = 0; i < PangBlocks.size(); ++i)
        if (PangBlock* b = PangBlocks[i].get()) b->InitPos(static_cast<int32_t>(i), GetBlockTRBefore(static_cast<int32_t>(i)));
}

void PangBlockPool::Miss() {
    if (PangBlock* b = GetCurrentBlock()) b->Miss();
}

void PangBlockPool::TimeOut() {
    if (PangBlock* b = GetCurrentBlock()) b->TimeOut();
}

}  // namespace PangMiniGame

// ---- the game screen ------------------------------------------------------------------------------

namespace {

void SlimeToast(const char* key) {
    SocketRequestsDetail::Toast(qoLocalization::Get(key));
}

// The player's ticket purchase: the slider popup, or the limit's message.
void BuySlimeTickets(int32_t ticketId) {
    const qoTables* t = RPro::LT();
    const int32_t limit = ItemListDatabase::I().TicketBuyLimit(ticketId);
    const int32_t bought = t ? t->GetUserTicketBuyCount(ticketId) : 0;
    // With a limit of 5 and 5 bought, the message is shown; with 3 bought the slider is given 5 -
    // 3 = 2. A negative limit does not stop the purchase here.
    if (limit >= 0 && bought >= limit) {
        SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, qoLocalization::Get("Lab_Buy_Limit"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    UISliderBuyPopup::InitUI(
        [ticketId](int32_t n) {
            // This runs when the popup hands back a number, later than the call around it, so the
            // ticket id is captured by value and the socket is fetched at that time.
            if (SocketManager* m = MiniGameKit::Socket()) BattleContent::SendTicketCharge(*m, ticketId, 2, n, false);
        },
        qoLocalization::Get("Txt_Ticket_Recharge"), qoLocalization::Get("Txt_Ticket_Recharge_Jam_Question"),
        EUtil::CurrencyType::Gem, limit - bought, bought, SliderBuyType::Ticket, {ticketId});
}

int32_t SlimeTickets(int32_t ticketId) {
    const qoTables* t = RPro::LT();
    // While the player's tables are not there the count is 0, which the callers treat like having
    // no ticket.
    return t ? t->GetUserTicketAmount(ticketId) : 0;
}

const engine::Color kLeftSlime(0.35f, 0.55f, 1.0f, 1), kRightSlime(1.0f, 0.4f, 0.4f, 1);

// A slime of the tower: one look per side, its picture in the side's colour ("slime_Left",
// "slime_Right", "slime_Free") and marked on its belly with the button that knocks it out.
void BuildSlimeBlock(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* b = root.AddComponent<PangMiniGame::PangBlock>();
    // Each look plays its idle clip; the figure knows a hit and a drop too.
    static const engine::SkeletonDataPtr figure =
        engine::MakeSkeletonData("SlimeNpc", {{"idle", 1.0f}, {"hit", 0.3f}, {"drop", kSlimeDropTime}});
    const auto look = [&](const char* name, const char* mark) {
        auto* body = Build::Sprite(&root, name, std::string("slime_") + name, 170, 130, 2);
        Build::At(Build::OverPicture(Build::Label(body->gameObject(), "mark", mark, 34)), {0, -38, 0})->set_depth(2);
        auto* anim = body->gameObject()->AddComponent<engine::SkeletonAnimation>();
        anim->AnimationName = "idle";
        anim->loop = true;
        // All looks of all blocks share the one figure made above, so six slimes do not build
        // eighteen.
        anim->set_skeletonData(figure);
        // Each look starts hidden; InitType shows the one that fits the block's kind.
        return Hidden(body->gameObject());
    };
    // The drop by one place; its end gives the block its new place's name and draw order.
    auto* drop = root.AddComponent<engine::ui::TweenPosition>();
    drop->duration = kSlimeDropTime;
    drop->method = engine::ui::UITweener::Method::EaseIn;
    // Left off until Drop enables it, so a new block does not start out with a movement.
    drop->set_enabled(false);
    drop->SetOnFinished([b] { b->OnTweenPositionEnd(); });
    b->tween = drop;
    b->Left = look("Left", "<");
    b->Right = look("Right", ">");
    b->Free = look("Free", "<>");
}

// A side's tap button: the character who strikes on that side, and the arrow its slimes carry
// in their colour, so a player sees which button knocks out which slime.
void SlimeSideButton(GameObject& root, const char* name, UISlimeTowerPopup* p, void (UISlimeTowerPopup::*tap)(),
                     const char* face, engine::Color colour, const char* arrow, float x) {
    auto* button = Build::At(Build::Button(&root, name, "", p, tap, 220, 120, 3), {x, -250, 0});
    if (auto* bg = button->GetComponent<engine::ui::UISprite>()) bg->set_spriteName("listitem_bg");
    // outer is -1 for the left button and 1 for the right, which mirrors them: on the left one the
    // face sits at -55 and the arrow at +50, so both arrows lie toward the column.
    const float outer = x < 0 ? -1.0f : 1.0f;
    Build::At(Build::Sprite(button->gameObject(), "face", face, 90, 90, 4), {outer * 55, 0, 0});
    // The side's colour, edged so it reads on the button's face.
    auto* mark = Build::At(Build::OverPicture(Build::Label(button->gameObject(), "arrow", arrow, 64)), {-outer * 50, 0, 0});
    mark->set_color(colour);
    mark->set_depth(5);
}

// An effect of the game: a flash word that a timed clip would fade; the copy goes after life seconds.
// A hit effect is a flash over the knocked-out block; the start and end effects carry a word.
void BuildSlimeEffect(GameObject& root, const char* word, engine::Color colour, float life) {
    root.set_layer(engine::ui::Build::kUILayer);
    // With a word the glow is a strip of 300 by 56 behind it; without one it is a flash of 220 by
    // 140.
    auto* glow = Build::Sprite(&root, "glow", "fx_Glow", word ? 300 : 220, word ? 56 : 140, 62);
    glow->set_color(colour);
    if (word) Build::Label(&root, "word", qoLocalization::Get(word), 34)->set_depth(63);
    // A life of 0 leaves the effect standing until its owner hides or destroys it, as the start
    // word needs.
    if (life > 0) engine::Object::Destroy(&root, life);
}

// A character beside the column: its portrait, and the clips its template plays (idle, then the
// hit clip on a tap, back to idle by the clip's end event).
engine::Animation* SlimeCharacter(GameObject& root, const char* name, const char* portrait, const char* hitClip,
                                  float x) {
    GameObject* ch = Build::At(Build::Child(&root, name), {x, -60, 0});
    auto* pic = Build::Texture(ch, "portrait", 220, 220, 2);
    pic->mainTexture = UI::LoadTexture("icon", portrait);
    auto* anim = ch->AddComponent<engine::Animation>();
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "Idle";
    idle->length = 1.0f;
    idle->wrapMode = engine::WrapMode::Loop;
    auto hit = std::make_shared<engine::AnimationClip>();
    // The name comes from the popup's constants, because OnClick_Left and OnClick_Right play the
    // clip by that same name.
    hit->name = hitClip;
    hit->length = 0.3f;
    // The event stands at the clip's end, 0.3 seconds in, and calls OnAniEnd by name with "Idle"
    // as the clip to go on with. The MiniGameAnimEvent added below to the same object receives it,
    // so leaving it out would leave the character without its way back to idle.
    hit->events.push_back({0.3f, "OnAniEnd", engine::CallArg(std::string("Idle"))});
    anim->AddClip(idle);
    anim->AddClip(hit);
    anim->defaultClip = "Idle";
    ch->AddComponent<MiniGameAnimEvent>()->Anim = anim;
    return anim;
}

void BuildSlimePopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UISlimeTowerPopup>(root, 760);
    Build::Sprite(root, "BG", "slime_bg", 1280, 720, 0);
    p->uTime = Build::At(Build::Label(root, "uTime", "00:00", 26), {0, 320, 0});
    p->uScore = Build::At(Build::Label(root, "uScore", "0", 26), {0, 280, 0});
    // The running score says what it is, as the result's does.
    Build::At(Build::Label(root, "Caption_PlayScore", qoLocalization::Get("Score"), 20), {-64, 280, 0});
    // Five marks from x -80 to 80, 40 apart. Redraw shows as many of them as there have been
    // misses, from the left.
    for (int32_t i = 0; i < 5; ++i)
        p->gCount.emplace_back(Hidden(Build::At(Build::Sprite(root, "gCount_" + std::to_string(i), "Icon_Miss", 34, 34, 4),
                                                {-80.0f + 40.0f * static_cast<float>(i), 240, 0})
                                          ->gameObject()));
    // Six slimes a column: scaled so the whole tower stands on the screen.
    p->tr = Build::At(Build::Child(root, "tr")->transform(), {0, -280, 0})->gameObject();
    p->tr->transform()->set_localScale({0.6f, 0.6f, 1});
    p->AnimLeft = SlimeCharacter(root, "AnimLeft", "Icon_Char_1001", UISlimeTowerPopup::kLeftHitClip, -330);
    p->AnimRight = SlimeCharacter(root, "AnimRight", "Icon_Char_1002", UISlimeTowerPopup::kRightHitClip, 330);
    // The effects' place: the start and end words (174 up) fall between the score and the
    // column's top; the hit flashes (at its origin) light the column's middle.
    p->directionTr = Build::At(Build::Child(root, "directionTr")->transform(), {0, 61, 0})->gameObject();
    p->pSound = root.AddComponent<qoPlaySound>();
    p->pSound->trigger = qoPlaySound::Trigger::OnCustom;
    p->gHitEffect = Hidden(Build::At(Build::Sprite(root, "gHitEffect", "fx_Glow", 200, 120, 60), {0, -280, 0})->gameObject());
    p->gHitEffect_Fail = Hidden(Build::At(Build::Sprite(root, "gHitEffect_Fail", "fx_Fail", 200, 120, 60), {0, -280, 0})->gameObject());
    p->gHitEffect_Fail->GetComponent<engine::ui::UISprite>()->set_color(engine::Color(1, 0.2f, 0.2f, 0.6f));
    SlimeSideButton(root, "btn_Left", p, &UISlimeTowerPopup::OnClick_Left, "Icon_Char_1001_S", kLeftSlime, "<", -400);
    SlimeSideButton(root, "btn_Right", p, &UISlimeTowerPopup::OnClick_Right, "Icon_Char_1002_S", kRightSlime, ">", 400);
    Build::At(Build::Button(root, "btn_Pause", "||", p, &UISlimeTowerPopup::OnClick_Pause, 60, 60, 3), {590, 320, 0});
    p->gPause = Hidden(Build::Child(root, "gPause"));
    // Panel 770 puts the pause choices over the game's popup at 760, and the result's 780 lies
    // over both.
    Build::Panel(p->gPause.get(), 770);
    // The stopped column dims under the two choices, which take the touches.
    auto* pauseDim = Build::Sprite(p->gPause.get(), "Dim", "blank", 4000, 4000, 0);
    pauseDim->set_color(engine::Color(0, 0, 0, 0.6f));
    Build::Collider(pauseDim);
    // The overlays' buttons stand on plates of their own.
    const auto plated = [](engine::ui::UIButton* button) {
        if (auto* bg = button ? button->GetComponent<engine::ui::UISprite>() : nullptr) bg->set_spriteName("listitem_bg");
    };
    plated(Build::At(Build::Button(p->gPause.get(), "btn_PauseUp", qoLocalization::Get("Txt_Resume"), p,
                                   &UISlimeTowerPopup::OnClick_PauseUp, 200, 60, 3),
                     {0, 40, 0}));
    plated(Build::At(Build::Button(p->gPause.get(), "btn_PauseDown", qoLocalization::Get("Txt_GiveUp"), p,
                                   &UISlimeTowerPopup::OnClick_PauseDown, 200, 60, 3),
                     {0, -40, 0}));
    p->gResult = Hidden(Build::Child(root, "gResult"));
    Build::Panel(p->gResult.get(), 780);
    // The finished column dims under the result, which takes the touches.
    auto* dim = Build::Sprite(p->gResult.get(), "Dim", "blank", 4000, 4000, 0);
    dim->set_color(engine::Color(0, 0, 0, 0.6f));
    Build::Collider(dim);
    Build::At(Build::Sprite(p->gResult.get(), "Window", "popup_window", 560, 300, 1), {30, 0, 0});
    // The score under its caption; the tickets left and a play's cost each beside the ticket's picture.
    Build::At(Build::Label(p->gResult.get(), "Caption_Score", qoLocalization::Get("Score"), 20), {30, 110, 0})
        ->set_depth(4);
    p->uResultScore = Build::At(Build::Label(p->gResult.get(), "uResultScore", "", 28), {30, 75, 0});
    p->uResultTicketCnt = Build::At(Build::Label(p->gResult.get(), "uResultTicketCnt", "", 18), {50, 25, 0});
    p->uPlayTicketCnt = Build::At(Build::Label(p->gResult.get(), "uPlayTicketCnt", "", 18), {-105, -60, 0});
    for (auto* l : {p->uResultScore.get(), p->uResultTicketCnt.get(), p->uPlayTicketCnt.get()}) l->set_depth(4);
    // The event's ticket has no item look of its own: the template names its picture.
    Build::At(Build::Sprite(p->gResult.get(), "icon_ResultTicket", "Icon_Ticket_Slime", 30, 30, 4), {5, 25, 0});
    Build::At(Build::Sprite(p->gResult.get(), "icon_PlayTicket", "Icon_Ticket_Slime", 24, 24, 4), {-140, -60, 0});
    plated(Build::At(Build::Button(p->gResult.get(), "btn_Retry", qoLocalization::Get("Txt_Retry"), p,
                                   &UISlimeTowerPopup::OnClick_Retry, 180, 56, 3),
                     {-120, -100, 0}));
    plated(Build::At(Build::Button(p->gResult.get(), "btn_Ticket", "+", p, &UISlimeTowerPopup::OnClick_Ticket, 56, 56, 3),
                     {40, -100, 0}));
    plated(Build::At(Build::Button(p->gResult.get(), "btn_Exit", qoLocalization::Get("Txt_Close"), p,
                                   &UISlimeTowerPopup::OnClick_Exit, 180, 56, 3),
                     {180, -100, 0}));
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISlimeTowerPopup, BuildSlimePopup);
TOV_UI_BUILTIN_TEMPLATE(SlimeNpc, PangMiniGame::PangBlock::kTemplate, BuildSlimeBlock);
// The start word stays until the screen hides it when the clock starts; the others fade by themselves.
TOV_UI_BUILTIN_TEMPLATE(MiniGameStart, UISlimeTowerPopup::kStartEffect, [](GameObject& r) {
    BuildSlimeEffect(r, "Txt_Game_Start", engine::Color(1, 0.85f, 0.3f, 0.8f), 0);
});
TOV_UI_BUILTIN_TEMPLATE(MiniGameEnd, UISlimeTowerPopup::kEndEffect, [](GameObject& r) {
    BuildSlimeEffect(r, "Txt_MiniGame_End", engine::Color(1, 0.3f, 0.3f, 0.8f), 3.5f);
});
// The hit effects must stand in kHitEffects in the order of the block kinds, since SetHitEffectAni
// uses the kind as the index.
TOV_UI_BUILTIN_TEMPLATE(MiniGameHit01, UISlimeTowerPopup::kHitEffects[0], [](GameObject& r) {
    BuildSlimeEffect(r, nullptr, engine::Color(0.35f, 0.55f, 1.0f, 0.8f), 0.4f);
});
TOV_UI_BUILTIN_TEMPLATE(MiniGameHit02, UISlimeTowerPopup::kHitEffects[1], [](GameObject& r) {
    BuildSlimeEffect(r, nullptr, engine::Color(1.0f, 0.4f, 0.4f, 0.8f), 0.4f);
});
TOV_UI_BUILTIN_TEMPLATE(MiniGameHit03, UISlimeTowerPopup::kHitEffects[2], [](GameObject& r) {
    BuildSlimeEffect(r, nullptr, engine::Color(0.45f, 0.9f, 0.45f, 0.8f), 0.4f);
});

void MiniGameAnimEvent::OnAniEnd(const std::string& clip) {
    // Starts the clip named by the event; if the animation is already gone, the call does nothing.
    if (engine::Animation* a = Anim.get()) a->Play(clip);
}
TOV_REGISTER_CALL(MiniGameAnimEvent, OnAniEnd);

void UISlimeTowerPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    // The game covers the screen: the lobby's 3D scene behind it is hidden, not just paused.
    SceneUI::SetLobbyBattlePause(true);
    // The running music is remembered only when it is not already the game's own, so the game's
    // tune is not stored as the one to go back to. musicTaken_ tells OnDisableAfter that there is
    // something to restore.
    if (SoundManager* sound = Managers::IsInstance() ? Managers::CurrentSound() : nullptr;
        sound && sound->CurrentPlaySound() != CM_SOUND::Bgm_VFXR_Event_SlimeTower_Ingame) {
        cmSOUND = sound->CurrentPlaySound();
        musicTaken_ = true;
        sound->BgmSoundPlay(CM_SOUND::Bgm_VFXR_Event_SlimeTower_Ingame);
    }
    InitSetting();
}

void UISlimeTowerPopup::OnDisableAfter() {
    if (SoundManager* sound = Managers::IsInstance() ? Managers::CurrentSound() : nullptr; sound && musicTaken_)
        sound->BgmSoundPlay(cmSOUND);
    // Cleared after the restore, so a second disable without a new start does not change the music
    // again.
    musicTaken_ = false;
}

void UISlimeTowerPopup::EndEffect() {
    if (EndObj) engine::Object::Destroy(EndObj.get());
    EndObj = engine::Templates::Instantiate(kEndEffect, directionTr ? directionTr->transform() : transform());
    if (EndObj) EndObj->transform()->set_localPosition({0, 174, -600});
}

void UISlimeTowerPopup::SetHitEffectAni(int32_t blockType) {
    // The kind becomes an index into three templates, so anything outside 0 to 2 is turned away
    // first, the -1 of an empty column among them.
    if (blockType < 0 || blockType > 2) return;
    if (GameObject* fx = engine::Templates::Instantiate(kHitEffects[blockType], directionTr ? directionTr->transform() : transform()))
        fx->transform()->set_localPosition({0, 0, 0});
}

// The start word while the game waits for it, the end word and the count-down in the last three
// seconds, silence at the end.
void UISlimeTowerPopup::DrawEffects() {
    Show(StartObj, game_->Starting());
    const int32_t seconds = static_cast<int32_t>(game_->LeftSecond());
    // EndObj keeps the sound and the word to one time: the whole seconds 3, 2 and 1 cover three
    // seconds of play and the end word lives 3.5, so in a run without a pause it is still there
    // when this window closes.
    if (game_->Playing() && seconds >= 1 && seconds <= 3 && !EndObj) {
        if (pSound) pSound->OnCustom("Fx_MiniGame_Countdown");
        EndEffect();
    }
    if (seconds < 1 && pSound) pSound->Stop();
}

// Serves the first game and each retry, so it begins by clearing what the last game left on
// screen: start word, miss marks, result and pause.
void UISlimeTowerPopup::InitSetting() {
    if (StartObj) engine::Object::Destroy(StartObj.get());
    StartObj = engine::Templates::Instantiate(kStartEffect, directionTr ? directionTr->transform() : transform());
    if (StartObj) StartObj->transform()->set_localPosition({0, 174, -600});
    for (auto& marker : gCount) Show(marker, false);
    Show(gResult, false);
    Show(gPause, false);
    const auto& cfg = ConfigDataBase::I();
    SlimeBlockGame::Config c;
    c.limitSecond = static_cast<int32_t>(cfg.GetConfigData("EVENT_DevilSlime_GAME_TIME"));
    c.shootTime = cfg.GetConfigData("EVENT_INFINITE_TOWER_SHOOT_COOLTIME");
    c.missTime = cfg.GetConfigData("EVENT_INFINITE_TOWER_MISS_COOLTIME");
    // The pool component is made once and kept for retries; only the game itself is new. tr has to
    // be handed over before Start below, which builds the column under it.
    if (!Pool) Pool = gameObject()->AddComponent<PangMiniGame::PangBlockPool>();
    Pool->tr = tr;
    game_ = std::make_unique<SlimeBlockGame>(c, Pool.get());
    // Runs for each way a game can end. It fills in the score and sends it with the hits, while
    // showing the result is left to GameOverAfter. seasonId is read when the game ends, not here,
    // so it may be set after this.
    game_->onOver = [this] {
        SetText(uResultScore, CFunc::T(game_->Score(), true));
        if (SocketManager* m = MiniGameKit::Socket())
            ExchangeEventRequests::SendSlimeTowerEnd(*m, seasonId, game_->Score(), &game_->Hits());
    };
    // A retry builds the column again (the pool clears the one before).
    game_->Start();
    Redraw();
}

void UISlimeTowerPopup::Update() {
    if (!game_) return;
    // The condition itself counts the flash down: it holds just in the frame where the time left
    // reaches zero, and both flashes are hidden then.
    if (flashLeft_ > 0.0f && (flashLeft_ -= engine::Time::deltaTime()) <= 0.0f) {
        Show(gHitEffect.get(), false);
        Show(gHitEffect_Fail.get(), false);
    }
    game_->Tick(engine::Time::deltaTime());
    Redraw();
}

void UISlimeTowerPopup::Redraw() {
    if (!game_) return;
    SetText(uTime, game_->Clock());
    SetText(uScore, CFunc::T(game_->Score(), true));
    // After two misses the marks 0 and 1 are on. The marks are worked out anew from the count each
    // time, so a new game's zero turns them all off.
    for (size_t i = 0; i < gCount.size(); ++i) Show(gCount[i], static_cast<int32_t>(i) < game_->Misses());
    DrawEffects();
}

// A knocked-out block flashes the hit and its kind's effect; a miss flashes the fail effect.
void UISlimeTowerPopup::OnClickBtn(int32_t type) {
    if (!IsTriggerBlock()) return;
    // Read before Tap, because a hit takes the block out of the column and the front one would
    // then be the next slime.
    const int32_t kind = game_->CurrentBlock();
    const auto restart = [this](GameObject* fx) {
        // Switched off and on again, so a flash that is still showing starts afresh when taps
        // follow closely.
        Show(fx, false);
        Show(fx, true);
        flashLeft_ = kFlashSeconds;
    };
    switch (game_->Tap(type)) {
        case SlimeBlockGame::TapResult::Hit:
            restart(gHitEffect.get());
            SetHitEffectAni(kind);
            break;
        case SlimeBlockGame::TapResult::Miss:
            restart(gHitEffect_Fail.get());
            break;
        case SlimeBlockGame::TapResult::Refused:
            break;
    }
    Redraw();
}

bool UISlimeTowerPopup::ResultShown() const {
    return gResult && gResult->activeSelf();
}

void UISlimeTowerPopup::OnClick_Left() {
    // Asked before the animation starts, so a tap refused for a cool-down, a pause or a finished
    // game does not make the character strike. Tap asks the same again for itself.
    if (!game_ || !game_->Ready(PangMiniGame::Left)) return;
    if (AnimLeft) AnimLeft->Play(kLeftHitClip);
    OnClickBtn(PangMiniGame::Left);
}

void UISlimeTowerPopup::OnClick_Right() {
    if (!game_ || !game_->Ready(PangMiniGame::Right)) return;
    if (AnimRight) AnimRight->Play(kRightHitClip);
    OnClickBtn(PangMiniGame::Right);
}

void UISlimeTowerPopup::OnClick_Pause() {
    if (game_) game_->Pause();
    Show(gPause, true);
}

void UISlimeTowerPopup::OnClick_PauseUp() {
    if (game_) game_->Resume();
    Show(gPause, false);
}

void UISlimeTowerPopup::OnClick_PauseDown() {
    // Works although the game is paused, since End does not look at the pause; the score goes out
    // through onOver.
    if (game_) game_->GiveUp();
    Show(gPause, false);
}

void UISlimeTowerPopup::TicketTexts() {
    const auto row = ItemListDatabase::I().GetTicketData(ticketId);
    const int32_t count = SlimeTickets(ticketId);
    SetText(uResultTicketCnt, base::CsFormat::Format("{0}/{1}", CFunc::T(count, true), row ? row->limitAmount : 0));
    // The tag in brackets turns the cost red when not even one ticket is left.
    SetText(uPlayTicketCnt, count < 1 ? "[ff0000]x1" : "x1");
}

void UISlimeTowerPopup::GameOverAfter() {
    TicketTexts();
    Show(gResult, true);
}

void UISlimeTowerPopup::ResetTickData() {
    TicketTexts();
}

void UISlimeTowerPopup::OnClick_Retry() {
    // The order decides the player's answer: with all missions claimed there is no new game,
    // without a ticket the purchase opens instead, and otherwise the same popup starts over.
    if (UIEvent* e = MiniGameKit::OpenEvents())
        if (e->IsSlimeTowerEventAllClear()) return SlimeToast("Txt_Event_DevilSlime_End_Mission_Message");
    if (SlimeTickets(ticketId) < 1) return OnClick_Ticket();
    InitSetting();
}

bool UIEvent::IsSlimeTowerEventAllClear() const {
    // Reads the flag that Redraw keeps on the first panel of this event. With no such panel the
    // answer is false, so a retry is not held back.
    const auto panels = Panels<UIListItem_EventPackage_Type108>();
    return !panels.empty() && panels.front()->AllClear;
}

void UISlimeTowerPopup::OnClick_Ticket() {
    BuySlimeTickets(ticketId);
}

void UISlimeTowerPopup::OnClick_Exit() {
    // The game goes first: Update, Redraw and the side buttons test game_ and do nothing from here
    // on, whatever still reaches them before the object is gone.
    game_.reset();
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- the slime tower panel --------------------------------------------------------------------------

namespace {

void BuildSlimePanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type108>(root, {true, true});
    p->uBestScore = Build::At(Build::Label(root, "uBestScore", "", 18), {-250, 150, 0});
    p->uTotalScore = Build::At(Build::Label(root, "uTotalScore", "", 18), {-250, 110, 0});
    p->uRank = Build::At(Build::Label(root, "uRank", "", 18), {-250, 70, 0});
    p->uRankers = Hidden(UILayout::FitLabel(Build::At(Build::Label(root, "uRankers", "", 14), {-250, 0, 0}), 360, 120)->gameObject())
                      ->GetComponent<engine::ui::UILabel>();
    p->uGrid = Build::At(Build::Child(root, "uGrid")->transform(), {-250, 30, 0})->gameObject();
    p->gNotNotice = Hidden(Build::At(Build::Label(root, "gNotNotice", qoLocalization::Get("Txt_No_Ranking"), 16), {-250, -20, 0})->gameObject());
    p->uMy = UIListItem_CollectionEvent_06::Make(*Build::At(Build::Child(root, "tr_My")->transform(), {-250, -150, 0})->gameObject(), "uMy");
    // Hidden from the start because the ranking opens on page 1; OnRankPageSet decides from then
    // on.
    p->gLeftBtn = Hidden(Build::At(Build::Button(root, "gLeftBtn", "<", p, &UIListItem_EventPackage_Type108::OnClick_LeftBtn, 50, 40, 3),
                                   {-390, -110, 0})->gameObject());
    p->gRightBtn = Build::At(Build::Button(root, "gRightBtn", ">", p, &UIListItem_EventPackage_Type108::OnClick_RightBtn, 50, 40, 3),
                             {-110, -110, 0})->gameObject();
    p->uPageLabel = Build::At(Build::Label(root, "uPageLabel", "1/5", 14), {-250, -110, 0});
    auto* refresh = Build::At(Build::Button(root, "uBtn_Refresh", "", p, &UIListItem_EventPackage_Type108::OnClick_RankRefresh, 90, 40, 3),
                              {-60, 150, 0});
    p->uBtn_Refresh = refresh->gameObject();
    p->label_T = Build::Label(refresh->gameObject(), "label_T", qoLocalization::Get("Txt_Refresh"), 14);
    // The caption is kept because the count-down writes over label_T and has to put it back at its
    // end.
    p->szRefreshTime = p->label_T->text();
    // The event's ticket: its picture and count against the limit, the recharge clock under it.
    p->Goods1 = Build::At(Build::Child(root, "Goods1")->transform(), {250, 150, 0})->gameObject();
    p->uGoodsIcon1 = Build::At(Build::Sprite(p->Goods1.get(), "uGoodsIcon1", "Icon_Ticket_Slime", 32, 32, 3), {-40, 0, 0});
    p->uGoodsCnt1 = Build::At(Build::Label(p->Goods1.get(), "uGoodsCnt1", "", 18), {10, 0, 0});
    p->obj_TicketChargeTime = Hidden(Build::At(Build::Child(root, "obj_TicketChargeTime")->transform(), {250, 122, 0})->gameObject());
    p->label_TicketChargeTime = Build::Label(p->obj_TicketChargeTime.get(), "label_TicketChargeTime", "", 13);
    // The next mission: its reward's icon, the total score against the step's need, the claim.
    p->uReward = Build::At(UIListItem_Item::Build(root.transform(), "uReward"), {160, 50, 0});
    p->uReward->transform()->set_localScale({0.55f, 0.55f, 1});
    p->uSlider = Build::At(Build::Slider(root, "uSlider", 150, 16, 2), {265, 62, 0});
    p->uPer = Build::At(Build::Label(root, "uPer", "", 14), {265, 40, 0});
    p->uPer->set_depth(5);
    p->gAllClear = Hidden(Build::At(Build::Sprite(root, "gAllClear", "Icon_Complete", 48, 48, 6), {160, 50, 0})->gameObject());
    // The two claim buttons share one place, and Redraw shows one of them for the mission on
    // display. The grey one still takes taps, to answer with a message.
    p->Btn_Receive = Hidden(Build::At(Build::Button(root, "Btn_Receive", qoLocalization::Get("Txt_Receive"), p,
                                                    &UIListItem_EventPackage_Type108::OnClick_Reward, 150, 46, 3),
                                      {250, 0, 0})
                                ->gameObject());
    p->Btn_Receive_Dis = Build::At(Build::Button(root, "Btn_Receive_Dis", qoLocalization::Get("Txt_Receive"), p,
                                                 &UIListItem_EventPackage_Type108::OnClick_RewardDis, 150, 46, 3),
                                   {250, 0, 0})
                             ->gameObject();
    if (auto* bg = p->Btn_Receive_Dis->GetComponent<engine::ui::UISprite>()) bg->set_color(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The game button carries what a game costs: one ticket.
    p->btn_GameGo = Build::At(Build::Button(root, "btn_GameGo", qoLocalization::Get("Txt_Game_Start"), p,
                                            &UIListItem_EventPackage_Type108::OnClick_GameGo, 200, 60, 3),
                              {250, -150, 0})
                        ->gameObject();
    // The caption moves 25 to the left to make room for the ticket's picture and the cost.
    if (auto* caption = p->btn_GameGo->transform()->Find("Label")) caption->set_localPosition({-25, 0, 0});
    Build::At(Build::Sprite(p->btn_GameGo.get(), "spr_Ticket", "Icon_Ticket_Slime", 26, 26, 5), {45, 0, 0});
    p->Btn_GameStartLabel = Build::At(Build::Label(p->btn_GameGo.get(), "Btn_GameStartLabel", "x1", 14), {75, 0, 0});
    p->Btn_GameStartLabel->set_depth(5);
    Build::At(Build::Button(root, "btn_RewardInfo", qoLocalization::Get("Txt_Slime_Reward_List"), p,
                            &UIListItem_EventPackage_Type108::OnClick_Reward_Info, 150, 40, 3),
              {250, 100, 0});
    Build::At(Build::Button(root, "btn_Ticket", "+", p, &UIListItem_EventPackage_Type108::OnClick_Ticket, 40, 40, 3), {340, 150, 0});
    Build::At(Build::Button(root, "btn_Info1", "?", p, &UIListItem_EventPackage_Type108::OnClick_Info1, 40, 40, 3), {385, 150, 0});
}

void BuildSlimeRewardPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UISlimeRewardPopup>(root, 790);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 860, 420, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Slime_Reward_List"), 26), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISlimeRewardPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 400, frame.title.y, 0});
    GameObject* grid = Build::At(Build::Child(root, "gRewardList")->transform(), {-315, frame.bodyTop.y - 120, 0})->gameObject();
    // Slot i stands for mission step i + 1; UISlimeRewardPopup::Init fills the slots by the same
    // rule.
    for (int32_t i = 0; i < UISlimeRewardPopup::kSlots; ++i) {
        GameObject* slot = Build::At(Build::Child(grid, "Slot_" + std::to_string(i + 1))->transform(),
                                     {90.0f * static_cast<float>(i), 0, 0})
                               ->gameObject();
        UISlimeRewardPopup::Slot s;
        s.root = slot;
        s.item = UIListItem_Item::Build(slot->transform(), "UIListItem_Item");
        s.select03 = Hidden(Build::Sprite(slot, "select03", "select_frame", 96, 96, 6)->gameObject());
        Build::At(Build::Label(slot, "label_Step", std::to_string(i + 1), 14), {0, -60, 0});
        p->gRewardList.push_back(s);
    }
}

int32_t SlimeInt(const SocketJSONObject::Ptr& o, const char* key, int32_t def) {
    try {
        // When reading the field throws, the caller's default is returned. Callers that pass their
        // present value as the default thus keep it when a reply does not read.
        return ContentRequests::Int(o, key, def);
    } catch (const std::exception&) {
        return def;
    }
}

int32_t LastSlimeStep(int32_t seasonId) {
    const auto season = SlimeDataBase::I().GetSlimeTowerSeason(seasonId);
    // The highest seq is searched for instead of taking the last row, so the rows may come in any
    // order. Without a season or missions the result is 0.
    int32_t last = 0;
    if (season)
        for (const auto& m : SlimeDataBase::I().GetSlimeTowerMissions(season->groupId)) last = std::max(last, m.seq);
    return last;
}

std::optional<SlimeTowerMission> SlimeStep(int32_t seasonId, int32_t step) {
    const auto season = SlimeDataBase::I().GetSlimeTowerSeason(seasonId);
    // Steps are found by their seq, not by their position in the list. The row is returned as a
    // copy, and an unknown season or step gives nothing.
    if (!season) return std::nullopt;
    for (const auto& m : SlimeDataBase::I().GetSlimeTowerMissions(season->groupId))
        if (m.seq == step) return m;
    return std::nullopt;
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type108, "listitem/ListItem_EventPackage_Type108", BuildSlimePanel);
TOV_UI_POPUP_TEMPLATE(UISlimeRewardPopup, BuildSlimeRewardPopup);

void UISlimeRewardPopup::Init(int32_t seasonId, int32_t RewardId) {
    IsFullScreenPopup = true;
    // The list covers the screen: the lobby's 3D scene behind it is hidden, not just paused.
    SceneUI::SetLobbyBattlePause(true);
    for (int32_t step = 1; step <= kSlots; ++step) {
        // Stops when the popup holds fewer slots than kSlots, before the index runs past the list.
        if (static_cast<size_t>(step) > gRewardList.size()) break;
        const Slot& slot = gRewardList[static_cast<size_t>(step - 1)];
        const auto row = SlimeStep(seasonId, step);
        const auto item = row ? EventFirstReward(row->rewardGroupId) : nullptr;
        if (slot.item) {
            slot.item->gameObject()->SetActive(item != nullptr);
            if (item) slot.item->InitInfo(item, false);
        }
        // The frame goes by reward group, not by step number: the caller passes the group of the
        // step on display, and any other step with the same group is framed too.
        Show(slot.select03, row && item && row->rewardGroupId == RewardId);
        // A step without a reward shows no step number under an empty slot.
        if (GameObject* go = slot.root.get())
            if (engine::Transform* step = go->transform()->Find("label_Step")) Show(step->gameObject(), item != nullptr);
    }
}

void UISlimeRewardPopup::OnClick_Exit() {
    Close();
}

void UIListItem_EventPackage_Type108::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    seasonId = info && info->Data ? info->Data->Target : 0;
    if (const auto season = SlimeDataBase::I().GetSlimeTowerSeason(seasonId)) ticketId = season->ticketId;
    // The panel hides itself and asks for the first ranking page; scores, step and ranking are
    // filled in later by SetSlimeTowerEvent.
    gameObject()->SetActive(false);
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendSlimeTowerInfo(*m, seasonId, 1);
}

UIListItem_CollectionEvent_06* UIListItem_CollectionEvent_06::Make(GameObject& parent, const std::string& name) {
    GameObject* go = Build::Child(&parent, name);
    auto* row = LobbyUi::RowRoot<UIListItem_CollectionEvent_06>(*go);
    Build::Sprite(go, "BG", "listitem_bg", 360, 36, 0);  // under the row's own texts
    row->uRankSprite = Build::At(Build::Sprite(go, "uRankSprite", "", 28, 28, 2), {-160, 0, 0});
    row->uRank = Build::At(Build::Label(go, "uRank", "", 14), {-160, 0, 0});
    row->uRank->set_depth(3);
    row->uPortraitTex = Build::At(Build::Texture(go, "uPortraitTex", 30, 30, 2), {-125, 0, 0});
    row->uName = Build::At(Build::Label(go, "uName", "", 14), {-50, 6, 0});
    row->uGuildName = Build::At(Build::Label(go, "uGuildName", "", 11), {-50, -10, 0});
    row->uPersonalGuildBg = Build::At(Build::Texture(go, "uPersonalGuildBg", 24, 24, 2), {60, 0, 0});
    row->uPersonalGuildIcon = Build::At(Build::Texture(go, "uPersonalGuildIcon", 20, 20, 3), {60, 0, 0});
    row->uPoint = Build::At(Build::Label(go, "uPoint", "", 14), {140, 0, 0});
    return row;
}

void UIListItem_CollectionEvent_06::InitSetting(const qoDB::SlimeTowerRankingClient& r) {
    // Names are written by players, and labels read bracket tags such as the red one on the ticket
    // cost, so a name is escaped before it is shown.
    SetText(uName, r.user ? engine::ui::UILabel::EscapeSymbols(r.user->name) : std::string());
    SetText(uPoint, CFunc::T(r.score, true));
    SetText(uRank, CFunc::T(r.ranking, true));
    CFunc::SetRankingIcon(uRankSprite.get(), r.ranking, true);
    if (r.user) {
        UnitIconWidgets::SetPortraitIcon(uPortraitTex.get(), r.user->portrait, false);
        SetText(uGuildName, engine::ui::UILabel::EscapeSymbols(r.user->guildName));
        // A ranked player may have no guild id; it is then passed on as 0.
        CFunc::SetGuildMark(r.user->guildId.value_or(0), uPersonalGuildIcon.get(), r.user->guildmarkIcon, uPersonalGuildBg.get(),
                            r.user->guildmarkBackground);
    }
}

void UIListItem_CollectionEvent_06::MySetting(int32_t nRank, int32_t score) {
    // Points and rank come from the arguments and are set before the player's own data are looked
    // up, so they appear even when Userinfo is missing.
    SetText(uPoint, CFunc::T(score, true));
    SetText(uRank, CFunc::T(nRank, true));
    CFunc::SetRankingIcon(uRankSprite.get(), nRank, true);
    const qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) return;
    const auto& me = *t->Userinfo;
    SetText(uName, engine::ui::UILabel::EscapeSymbols(me.NickName));
    UnitIconWidgets::SetPortraitIcon(uPortraitTex.get(), me.Portrait, false);
    SetText(uGuildName, engine::ui::UILabel::EscapeSymbols(me.guildName));
    CFunc::SetGuildMark(me.guildId, uPersonalGuildIcon.get(), me.guildMark, uPersonalGuildBg.get(), me.guildBg);
}

void UIListItem_EventPackage_Type108::SetSlimeTowerEvent(int32_t page, const SocketJSONObject::Ptr& record) {
    const qoDB::EventSlimeTowerInfo info(record);
    // A record of another season is ignored, so it cannot overwrite the scores shown here.
    if (info.seasonId != seasonId) return;
    // A ticket id of 0 or less keeps the one Initialize took from the season's row.
    if (info.ticketId > 0) ticketId = info.ticketId;
    // The values are stored before anything is drawn: DrawRankers puts rank_ and best_ into the
    // player's own row, and Redraw works out the mission from total_ and rewardStep_.
    best_ = info.bestScore;
    total_ = info.totalScore;
    rank_ = info.myRanking;
    rewardStep_ = info.rewardStep;
    nPage = page;
    OnRankPageSet(page);
    DrawRankers(info.rankers);
    Redraw();
}

void UIListItem_EventPackage_Type108::DrawRankers(const std::vector<std::shared_ptr<qoDB::SlimeTowerRankingClient>>& rankers) {
    if (uMy) uMy->MySetting(rank_, best_);
    // The old rows go at once and not at the frame's end, so the new ones do not share the grid
    // with rows of the same names.
    for (const auto& row : rankRows)
        if (row) engine::Object::DestroyImmediate(row->gameObject());
    rankRows.clear();
    std::string names;
    for (const auto& r : rankers) {
        if (!r || !uGrid) continue;
        // The number of rows made so far gives both name and height: the third row is Ranker_2 at
        // y -76. Skipped entries leave no gap this way.
        UIListItem_CollectionEvent_06* row = UIListItem_CollectionEvent_06::Make(*uGrid, "Ranker_" + std::to_string(rankRows.size()));
        row->transform()->set_localPosition({0, -38.0f * static_cast<float>(rankRows.size()), 0});
        row->InitSetting(*r);
        rankRows.emplace_back(row);
        if (r->user) names += std::to_string(r->ranking) + ". " + engine::ui::UILabel::EscapeSymbols(r->user->name) + "\n";
    }
    SetText(uRankers, names);
    Show(gNotNotice, rankRows.empty());
}

void UIListItem_EventPackage_Type108::OnRankPageSet(int32_t page) {
    // On page 1 of 5 just the right arrow shows, on page 5 just the left, and in between both.
    Show(gLeftBtn, page > 1);
    Show(gRightBtn, page < nMaxPage);
    SetText(uPageLabel, base::CsFormat::Format("{0}/{1}", page, nMaxPage));
}

void UIListItem_EventPackage_Type108::OnClick_LeftBtn() {
    // The page is held at 1 or above, shown at once and then requested, so label and arrows answer
    // the tap before the new list arrives.
    nPage = std::max(nPage - 1, 1);
    OnRankPageSet(nPage);
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendSlimeTowerInfo(*m, seasonId, nPage);
}

void UIListItem_EventPackage_Type108::OnClick_RightBtn() {
    nPage = std::min(nPage + 1, nMaxPage);
    OnRankPageSet(nPage);
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendSlimeTowerInfo(*m, seasonId, nPage);
}

void UIListItem_EventPackage_Type108::OnClick_RankRefresh() {
    if (RefreshCounting()) return;
    if (auto* b = uBtn_Refresh.get() ? uBtn_Refresh->GetComponent<engine::ui::UIButton>() : nullptr) b->set_isEnabled(false);
    // OnTimerCheck below counts down straight away, so the caption starts at 3, goes to 2 and 1
    // with each second, and at 0 the button comes back, three seconds after the press.
    nWaitTime = 4;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendSlimeTowerRanking(*m, seasonId);
    OnTimerCheck();
    timerLeft_ = 1.0f;
}

void UIListItem_EventPackage_Type108::OnTimerCheck() {
    --nWaitTime;
    if (nWaitTime <= 0) {
        timerLeft_ = -1;
        SetText(label_T, szRefreshTime);
        if (auto* b = uBtn_Refresh.get() ? uBtn_Refresh->GetComponent<engine::ui::UIButton>() : nullptr) b->set_isEnabled(true);
        return;
    }
    SetText(label_T, qoLocalization::Format("Lab_Time_S", nWaitTime));
}

void UIListItem_EventPackage_Type108::Update() {
    if (timerLeft_ < 0) return;
    timerLeft_ -= engine::Time::deltaTime();
    if (timerLeft_ > 0) return;
    // The next second is set before OnTimerCheck, because its last call sets the timer to -1 for
    // idle. The other way round the timer would be started again each time and not stop.
    timerLeft_ = 1.0f;
    OnTimerCheck();
}

void UIListItem_EventPackage_Type108::OnDisable() {
    nWaitTime = 4;
    // A count still running is cut off and the button given back; otherwise the panel could return
    // with a disabled button and a number for its caption.
    if (timerLeft_ >= 0) {
        timerLeft_ = -1;
        SetText(label_T, szRefreshTime);
        if (auto* b = uBtn_Refresh.get() ? uBtn_Refresh->GetComponent<engine::ui::UIButton>() : nullptr) b->set_isEnabled(true);
    }
}

void UIListItem_EventPackage_Type108::Redraw() {
    const int32_t last = LastSlimeStep(seasonId);
    // The record's step is the one shown and claimed next; past the last one every mission is claimed.
    int32_t step = rewardStep_;
    // With 7 as the last step, a rewardStep_ of 8 means that everything is claimed: AllClear is
    // set, and step 7 stays on display.
    const bool pastLast = step > last;
    if (pastLast) {
        AllClear = true;
        step = last;
    }
    DrawScores();
    InitTicket();
    SetText(Btn_GameStartLabel, SlimeTickets(ticketId) < 1 ? "[ff0000]x1" : "x1");
    // Kept for OnClick_Reward_Info, which needs a step that has a row; rewardStep_ itself may lie
    // past the last one.
    shownStep_ = step;
    const auto mission = SlimeStep(seasonId, step);
    // The claim opens when the total reaches the step's count: 500 of 500 will do, 499 will not.
    const bool claim = mission && !AllClear && total_ >= mission->count;
    // The mark shows for a step past the last one; once every mission is claimed the claim stays off.
    Show(gAllClear, pastLast);
    if (mission) {
        if (uSlider) uSlider->set_value(EventProgress(total_, mission->count));
        SetText(uPer, base::CsFormat::Format("{0}/{1}", CFunc::T(total_, true), CFunc::T(mission->count, true)));
        Show(Btn_Receive, claim);
        Show(Btn_Receive_Dis, !claim);
        const auto item = EventFirstReward(mission->rewardGroupId);
        if (uReward) {
            uReward->gameObject()->SetActive(item != nullptr);
            if (item) uReward->InitInfo(item, false);
        }
    }
    // Each redraw gives the ranking refresh back: idle, enabled, its own caption.
    nWaitTime = 4;
    timerLeft_ = -1;
    SetText(label_T, szRefreshTime);
    if (auto* b = uBtn_Refresh.get() ? uBtn_Refresh->GetComponent<engine::ui::UIButton>() : nullptr) b->set_isEnabled(true);
}

void UIListItem_EventPackage_Type108::DrawScores() {
    SetText(uBestScore, qoLocalization::Format("Txt_Slime_Best_Score", CFunc::T(best_, true)));
    SetText(uTotalScore, qoLocalization::Format("Txt_Slime_Total_Score", CFunc::T(total_, true)));
    SetText(uRank, qoLocalization::Format("Txt_Slime_Rank", rank_));
}

void UIListItem_EventPackage_Type108::InitTicket() {
    const auto row = ItemListDatabase::I().GetTicketData(ticketId);
    const int32_t count = SlimeTickets(ticketId);
    const int32_t limit = row ? row->limitAmount : 0;
    SetText(uGoodsCnt1, base::CsFormat::Format("{0}/{1}", CFunc::T(count, true), limit));
    // The recharge clock shows while tickets are short of the limit; it is drawn once a refresh.
    Show(obj_TicketChargeTime, count == 0 || count < limit);
    // Emptied first because several returns below leave without a time, and the text of an earlier
    // call must not stay.
    SetText(label_TicketChargeTime, std::string());
    const qoTables* t = RPro::LT();
    if (!t || !t->TicketInfo || !t->TicketInfo->ContainsKey(ticketId)) return;
    std::shared_ptr<qoDB::UserTicketInfo> mine;
    if (!t->TicketInfo->TryGetValue(ticketId, mine) || !mine) return;
    // The player's ticket record has the last word: when it is at or over the limit, the clock is
    // hidden again whatever the count above decided.
    if (mine->amount >= limit) {
        Show(obj_TicketChargeTime, false);
        return;
    }
    // The player's reset time plus the row's interval, less the present: from 12:00:00 with 1800
    // seconds, looked at 12:10:00, 1200 seconds are left. Without a row the interval is 0.
    const double seconds = (mine->resetTime.AddSeconds(row ? row->resetTime : 0) - qoDB::StateServices::LocalNow()).TotalSeconds();
    // A moment already past leaves the text empty instead of showing a negative time.
    if (seconds < 0) return;
    SetText(label_TicketChargeTime, qoLocalization::Format("Lab_Limit_Time", CFunc::TimeString_BeforeTime_NotAgo(seconds)));
}

void UIListItem_EventPackage_Type108::SetSlimeTowerEventRefresh() {
    Redraw();
}

void UIListItem_EventPackage_Type108::SetSlimeTowerEventUpdate(const SocketJSONObject::Ptr& scores) {
    // A reply whose season does not read counts as season 0 and so does not match a panel with a
    // season of its own.
    if (SlimeInt(scores, "seasonId", 0) != seasonId) return;
    // Each present value is its own default, so a field that cannot be read leaves the number on
    // screen unchanged.
    rank_ = SlimeInt(scores, "myRanking", rank_);
    best_ = SlimeInt(scores, "bestScore", best_);
    total_ = SlimeInt(scores, "totalScore", total_);
    Redraw();
}

void UIListItem_EventPackage_Type108::SetSlimeTowerRankUpdate(const SocketJSONObject::Ptr& scores) {
    if (SlimeInt(scores, "seasonId", 0) != seasonId) return;
    // The scores and the ranking only: the mission part and the refresh's cool-down stay as they are.
    rank_ = SlimeInt(scores, "myRanking", rank_);
    best_ = SlimeInt(scores, "bestScore", best_);
    total_ = SlimeInt(scores, "totalScore", total_);
    DrawScores();
    // The list drawn below replaces whatever page was open, so page number and arrows go back to
    // the first page with it.
    nPage = 1;
    OnRankPageSet(1);
    // The reply handler has put the season's new ranking into the player's record.
    std::vector<std::shared_ptr<qoDB::SlimeTowerRankingClient>> rankers;
    if (const qoTables* t = RPro::LT())
        if (auto rec = t->GetEventSlimeTowerInfo(seasonId)) rankers = rec->rankers;
    DrawRankers(rankers);
}

void UIListItem_EventPackage_Type108::SetSlimeTowerEventRewardUpdate(const SocketJSONObject::Ptr& step) {
    if (SlimeInt(step, "seasonId", 0) != seasonId) return;
    // OnClick_Reward just asks for the claim; the mission on display changes when the reply's step
    // is stored here and Redraw picks the next one or, past the last, the completed state.
    rewardStep_ = SlimeInt(step, "rewardStep", rewardStep_);
    Redraw();
}

void UIListItem_EventPackage_Type108::OnClick_GameGo() {
    // The first check that fails decides the answer: a date that does not fit, all missions
    // claimed, or no ticket, which opens the purchase instead of the game.
    if (!CheckDate()) return;
    if (AllClear) return SlimeToast("Txt_Event_DevilSlime_End_Mission_Message");
    if (SlimeTickets(ticketId) < 1) return BuySlimeTickets(ticketId);
    if (UISlimeTowerPopup::GetActive()) return;  // a game is already on screen
    if (UISlimeTowerPopup* p = UISlimeTowerPopup::Inst()) {
        // The popup reads both ids when a game ends or is retried, not while it sets itself up, so
        // filling them in after Inst is in time.
        p->seasonId = seasonId;
        p->ticketId = ticketId;
    }
}

void UIListItem_EventPackage_Type108::OnClick_Reward() {
    // The request carries the season but no step, so which reward is given is not chosen here.
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendSlimeTowerReward(*m, seasonId);
}

void UIListItem_EventPackage_Type108::OnClick_Reward_Info() {
    // Without a mission row for the step on display there is no reward to frame, and the list
    // stays closed.
    const auto row = SlimeStep(seasonId, shownStep_);
    if (!row) return;
    if (UISlimeRewardPopup* p = UISlimeRewardPopup::Inst()) p->Init(seasonId, row->rewardGroupId);
}

void UIListItem_EventPackage_Type108::OnClick_Ticket() {
    BuySlimeTickets(ticketId);
}

void UIListItem_EventPackage_Type108::OnClick_EventInfo() {
    UIOutsideInfoPopup::Open(EUtil::UserContents::NoContents, "Txt_Event_DevilSlime_Info", "Txt_Event_DevilSlime_Info_Desc");
}

void UIListItem_EventPackage_Type108::OnClick_Info1() {
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst())
        p->Initialize(static_cast<int32_t>(EUtil::ItemType::ChargeTicket), ticketId);
}

void UIListItem_EventPackage_Type108::OnClick_RewardDis() {
    SlimeToast("Txt_Not_Complete_Mission");
}
