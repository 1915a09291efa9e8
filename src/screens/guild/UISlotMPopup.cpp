/*
 * Builds and runs the guild slot machine and its pay table. A tap sends a start request, and the
 * reply comes back through the registered content calls with a symbol for each reel; SlotStart
 * stores the symbols and each reel turns a strip whose first entry is the server's symbol. Every
 * frame the reels step through their phases while the screen waits for the reply, then for all
 * reels to stop. One second later it hands the reply to GuildRequests, remembers the symbols in
 * view and resets for the next play. The isServerResv flag and nPickSlot together tell whether a
 * play is idle, waiting or paid.
 */
#include "screens/guild/UISlotMPopup.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "base/CsFormat.h"
#include "base/RowReader.h"
#include "core/CFunc.h"
#include "state/CFunc_Items.h"
#include "core/CFunc_ScreenFlags.h"
#include "flow/Managers.h"
#include "data/GuildDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIPanel.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "net/SocketManager.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyUi.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using SlotStatus = SlotMachine::Status;

namespace {

constexpr const char* kSlotItemTemplate = "gameprefab/SlotMachineItem";
// Tied to the phase counts below: the counts before the last plus the one height of the stop give
// 10, 15 and 20, all multiples of 5, so strip entry 0 ends in the window. With a length of 6, the
// first reel would rest on entry 10 mod 6 = 4, a random filler.
constexpr int32_t kSlotStripLength = 5;
constexpr int32_t kSlotReels = 3;
// Shared by the builder and Reset, so a hand returns to the place it was built at.
const engine::Vector3 kSlotHandRest{-16.1f, 42.1f, 0};

void BuildSlotItem(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* item = root.AddComponent<SlotMachineItem>();
    item->ItemImage = Build::Sprite(root, "ItemImage", "", 90, 90, 4);
}

void BuildSlotRewardRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_SlotReward>(root);
    Build::Sprite(root, "BG", "list_bg", 700, 70, 0);  // under the row's own texts
    r->uSpriteMain = Build::At(Build::Sprite(root, "uSpriteMain", "", 50, 50, 2), {-300, 0, 0});
    r->uSpriteT1 = Build::At(Build::Sprite(root, "uSpriteT1", "", 36, 36, 2), {-200, 0, 0});
    r->uSpriteT2 = Build::At(Build::Sprite(root, "uSpriteT2", "", 36, 36, 2), {-160, 0, 0});
    r->uText1 = Build::At(Build::Label(root, "uText1", "", 16), {-90, 0, 0});
    r->uSpriteB1 = Build::At(Build::Sprite(root, "uSpriteB1", "", 36, 36, 2), {40, 0, 0});
    r->uSpriteB2 = Build::At(Build::Sprite(root, "uSpriteB2", "", 36, 36, 2), {80, 0, 0});
    r->uSpriteB3 = Build::At(Build::Sprite(root, "uSpriteB3", "", 36, 36, 2), {120, 0, 0});
    r->uText2 = Build::At(Build::Label(root, "uText2", "", 16), {200, 0, 0});
}

// The phases of the three reels: the counts before the last add up to 9, 14 and 19, so every
// reel rests on the server's symbol; the later reels turn longer and stop after the first.
const std::vector<SlotMachine::SlotMachineTime> kSlotPhases[kSlotReels] = {
    {{3, 0.4f}, {6, 0.8f}, {2, 0.5f}},
    {{4, 0.4f}, {10, 1.2f}, {1, 0.5f}},
    {{4, 0.4f}, {15, 1.6f}, {1, 0.5f}},
};

// The order in which the reels are added matters: index i selects the phases, the tap handler, the
// hand, the entry in slotMachines and the server's symbol in nPickSlot.
void BuildSlotMachine(GameObject& root) {
    // Above the attendance screen it opens from.
    auto* p = LobbyUi::PopupRoot<UISlotMPopup>(root, 46);
    root.AddComponent<EscapeReceiver>()->nDepth = 10;  // the back key closes it, unless a play runs
    Build::Sprite(root, "BG", "popup_bg", 900, 640, 0);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISlotMPopup::OnClick_Exit, 50, 50, 3), {420, 290, 0});
    Build::At(Build::Button(root, "btn_RewardInfo", "?", p, &UISlotMPopup::OnClick_RewardInfo, 50, 50, 3), {360, 290, 0});
    Build::At(Build::Button(root, "btn_TicketInfo", "", p, &UISlotMPopup::OnClick_TicketInfo, 120, 40, 3), {-340, 290, 0});
    // The count reads from the ticket's icon, on the button that explains the ticket.
    p->uTicketCnt = Build::At(Build::Label(root, "uTicketCnt", "", 18), {-340, 290, 0});
    // With its pivot on the left, the number grows to the right from -355 and keeps clear of the
    // icon, whose right edge is at -375 + 12 = -363.
    UILayout::Anchor(p->uTicketCnt.get(), engine::ui::Pivot::Left, {-355, 290}, {}, {0, 0});
    // The slot ticket's own picture, as the attendance popup shows the same ticket.
    Build::At(Build::Sprite(root, "spr_TicketIcon", "Icon_Ticket_GuildSlot", 24, 24, 4), {-375, 290, 0});
    void (UISlotMPopup::*taps[kSlotReels])() = {&UISlotMPopup::OnClick1, &UISlotMPopup::OnClick2, &UISlotMPopup::OnClick3};
    engine::Ref<GameObject>* hands[kSlotReels] = {&p->gHand1, &p->gHand2, &p->gHand3};
    for (int32_t i = 0; i < kSlotReels; ++i) {
        // Gives centres at -240, 0 and 240; with frames 200 wide, 40 units stay free between
        // neighbours.
        const float x = -240.0f + 240.0f * static_cast<float>(i);
        GameObject* frame = Build::At(Build::Child(root, "Slot_" + std::to_string(i))->transform(), {x, 20, 0})->gameObject();
        Build::Button(frame, "btn_Reel", "", p, taps[i], 200, 300, 2);
        // The reel turns behind its frame's window: the strip's other symbols stay inside it.
        engine::ui::UIPanel* window = Build::Panel(frame, "Window", 47);
        window->clipping = engine::ui::UIPanel::Clipping::SoftClip;
        window->baseClipRegion = {0.0f, 0.0f, 200.0f, 300.0f};
        GameObject* reelGo = Build::Child(window->gameObject(), "Reel");
        auto* reel = reelGo->AddComponent<SlotMachine>();
        reel->smTimes = kSlotPhases[i];
        // The effect hangs under the window and not under the reel, so it stays still while the
        // strip moves and does not count among the reel's children, which OnSkip and ShownItemId
        // read as symbols.
        reel->skipEffect = Hidden(Build::Sprite(window->gameObject(), "skipEffect", "Fx_SlotEnd", 200, 120, 6)->gameObject());
        p->slotMachines.emplace_back(reel);
        *hands[i] = Build::At(Build::Child(frame, "gHand")->transform(), {0, -180, 0})->gameObject();
        Build::At(Build::Sprite(hands[i]->get(), "Img_Hand", "Img_Hand", 50, 50, 7), kSlotHandRest);
    }
    Build::At(Build::Button(root, "btn_All", qoLocalization::Get("Txt_Guild_Slot_All"), p, &UISlotMPopup::OnClick_All, 200, 56, 3),
              {0, -270, 0});
}

// Opens over the slot screen, so its depth of 52 lies above that screen's 46 and the reel windows'
// 47, and its back key depth is 11 against 10.
void BuildSlotPayTable(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UISlotRewardPopup>(root, 52);
    root.AddComponent<EscapeReceiver>()->nDepth = 11;
    Build::Sprite(root, "BG", "popup_bg", 780, 560, 0);
    Build::At(Build::Label(root, "label_Info", qoLocalization::Get("Txt_Guild_Slotamachine_Info"), 18, 700), {0, 240, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISlotRewardPopup::OnClick_Exit, 50, 50, 3), {360, 250, 0});
    p->grid = Build::At(Build::Child(root, "grid")->transform(), {0, 170, 0})->gameObject();
}

// One generator, seeded at first use and kept for the whole run. It picks just the filler symbols
// that pass by; the result of a play comes from the server.
std::mt19937& SlotDraw() {
    static std::mt19937 draw{std::random_device{}()};
    return draw;
}

// OutQuad: fast start, soft end.
float SlotEaseOut(float t) {
    // A late frame can push t past 1. Without the clamp, t = 1.5 would give 0.75 and pull the reel
    // back from its target; with it, the curve ends exactly at 1. Halfway, t = 0.5 gives 0.75.
    t = std::clamp(t, 0.0f, 1.0f);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

void SlotSprite(engine::ui::UISprite* s, const std::string& name) {
    if (s) s->set_spriteName(name);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISlotMPopup, BuildSlotMachine);
TOV_UI_POPUP_TEMPLATE(UISlotRewardPopup, BuildSlotPayTable);
TOV_UI_BUILTIN_TEMPLATE(SlotMachineItem, kSlotItemTemplate, BuildSlotItem);
TOV_UI_BUILTIN_TEMPLATE(ListItem_SlotReward, UIListItem_SlotReward::kTemplate, BuildSlotRewardRow);

TOV_CONTENT_SCREEN("UISlotMPopup", [] { return UISlotMPopup::GetActive(); });
// The reply to a start. It carries the reel asked for in n, the symbols in slotResult and the data
// kept for the end of the play. A reply without a slotResult object releases the waiting state, so
// that the next tap can send a new request.
TOV_CONTENT_CALL("UISlotMPopup.SlotStart", [](const SocketJSONObject::Ptr& arg) {
    UISlotMPopup* p = UISlotMPopup::GetActive() ? UISlotMPopup::GetInst() : nullptr;
    if (!p || !arg) return;
    const SocketJSONObject::Ptr result = arg->GetField("slotResult");
    if (!result || !result->IsObject()) {
        Debug::LogError("UISlotMPopup.SlotStart: no slot result");
        return p->StartRefused();
    }
    p->SlotStart(arg->GetFieldInt("n", -1), *result, arg->GetField("data"));
});
TOV_CONTENT_CALL("UISlotMPopup.StartRefused", [](const SocketJSONObject::Ptr&) {
    if (UISlotMPopup::GetActive()) UISlotMPopup::GetInst()->StartRefused();
});

// ---- a reel -------------------------------------------------------------------------------------------

void SlotMachine::Awake() {
    Wire();
}

// Called from Awake and again from SetSlotStatus, since a status may be set before Awake has run.
// The flag keeps the two listeners from being added twice.
void SlotMachine::Wire() {
    if (wired_) return;
    wired_ = true;
    onStatusChange.push_back([this](Status s) { OnSkip(s); });
    onStatusChange.push_back([this](Status s) {
        if (s == Status::Finish) SkipFade();
    });
}

// Listeners run before the new status is stored, so they still see the old one. A listener may set
// a status itself: on a skip, OnSkip sets Finish from inside, and the outer call then writes Skip
// last, so a skipped reel ends in Skip. Setting the status already held calls no listener.
void SlotMachine::SetSlotStatus(Status s) {
    Wire();
    if (s != slotStatus_) {
        // Iterates over a copy, so a listener that changes the list does not disturb the loop.
        const auto listeners = onStatusChange;
        for (const auto& fn : listeners)
            if (fn) fn(s);
    }
    slotStatus_ = s;
}

void SlotMachine::OnSkip(Status s) {
    if (s != Status::Skip) return;
    isSkipped = true;
    routine_ = false;
    stopStage_ = 0;
    transform()->set_localPosition({0, 0, 0});
    // Swap reorders slotItemList but not the transform's children, so child 0 is still the first
    // strip entry, the server's symbol. It may have been moved up by several strip lengths and has
    // to come back to 0 along with the reel.
    if (transform()->childCount() > 0) transform()->GetChild(0)->set_localPosition({0, 0, 0});
    SkipFade();
    SetSlotStatus(Status::Finish);
}

// The strip's first entry is the symbol to rest on. A call while the reel is turning skips it to
// its end and ignores the new strip.
void SlotMachine::StartSlotMachine(const std::vector<int32_t>& strip) {
    Debug::Log("receive slotmachine items count : " + std::to_string(strip.size()), DLogType::Log);
    if (IsRunning()) return SkipSlotMachine();
    Intialize();
    AddItems(strip);
    items = strip;
    routine_ = true;
    phase_ = 0;
    phaseStarted_ = false;
    stackY_ = 0;
    movedY_ = 0;
    stopStage_ = 0;
    transform()->set_localPosition({0, 0, 0});
    SetSlotStatus(Status::Running);
    if (smTimes.empty()) {
        // A reel without phases has nothing to turn through: it rests at once.
        routine_ = false;
        SetSlotStatus(Status::Finish);
    }
}

void SlotMachine::SkipSlotMachine() {
    stopStage_ = 0;
    SetSlotStatus(Status::Skip);
}

// Empties the reel and returns it to Ready. The status is written directly, without SetSlotStatus,
// so no listener runs and the end effect stays hidden.
void SlotMachine::Intialize() {
    Clear();
    isSkipped = false;
    routine_ = false;
    stopStage_ = 0;
    slotStatus_ = Status::Ready;
    transform()->set_localPosition({0, 0, 0});
    Show(skipEffect, false);
}

void SlotMachine::Clear() {
    GuildUi::Clear(gameObject());
    slotItemList.clear();
}

// Stacks the symbols upward from 0, one height apart; as the reel moves down, entry k reaches the
// window after k heights.
void SlotMachine::AddItems(const std::vector<int32_t>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
        GameObject* go = engine::Templates::Instantiate(itemTemplate.empty() ? kSlotItemTemplate : itemTemplate, transform());
        if (!go) continue;
        go->set_name(base::CsFormat::Format("Item_{0}", i));
        go->transform()->set_localPosition({0, static_cast<float>(i) * itemHeightUnit, 0});
        if (auto* item = go->GetComponent<SlotMachineItem>()) {
            item->ItemOriginalArrayIndex = static_cast<int32_t>(i);
            item->ItemId = ids[i];
            item->ItemType = CFunc::GetSlotMItemType(ids[i]);
            SlotSprite(item->ItemImage.get(), UnitFormulas::GetItemSprite(static_cast<EUtil::ItemType>(item->ItemType), item->ItemId));
        }
        slotItemList.emplace_back(go);
    }
}

// Puts a single symbol in the window and leaves the reel Ready with no routine, so Step does
// nothing until a play starts. An id of 0 leaves the reel empty.
void SlotMachine::ShowRest(int32_t itemId) {
    Intialize();
    if (itemId != 0) AddItems({itemId});
}

// Moves the lowest symbol to one height above the highest and rotates the list to match, so the
// list stays ordered from bottom to top and five symbols serve a turn of any length. For example,
// with a height of 100 and symbols at 0 to 400, the first one goes to 500.
void SlotMachine::Swap() {
    if (slotItemList.size() < 2) return;
    GameObject* first = slotItemList.front().get();
    GameObject* last = slotItemList.back().get();
    if (first && last) {
        engine::Vector3 p = last->transform()->localPosition();
        p.y += itemHeightUnit;
        first->transform()->set_localPosition(p);
    }
    std::rotate(slotItemList.begin(), slotItemList.begin() + 1, slotItemList.end());
}

void SlotMachine::SkipFade() {
    Show(skipEffect, true);
}

// Finds the symbol nearest the window's centre, where its own height and the reel's cancel out: at
// a height of 100, a reel at -1000 shows the symbol at 1000. This holds for a turned reel as well
// as a skipped one. Returns 0 if the reel has no symbols.
int32_t SlotMachine::ShownItemId() const {
    const float reelY = transform()->localPosition().y;
    int32_t best = 0;
    float bestDist = 1e30f;
    for (int32_t i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* t = transform()->GetChild(i);
        const float d = std::fabs(t->localPosition().y + reelY);
        if (d < bestDist)
            if (auto* item = t->gameObject()->GetComponent<SlotMachineItem>()) {
                bestDist = d;
                best = item->ItemId;
            }
    }
    return best;
}

// Starts the two-stage stop from the reel's present height; both stages measure from stopFrom_, so
// it must not change until the stop ends.
void SlotMachine::BeginStop() {
    stopBegun_ = true;
    stopStage_ = 1;
    stopTime_ = 0;
    stopFrom_ = transform()->localPosition().y;
}

// Advances the reel by one frame. A stop in progress comes first and returns early, so the phase
// code and the stop do not both move the reel in one step.
void SlotMachine::Step(float dt) {
    if (stopStage_ > 0) {
        stopTime_ += dt;
        const float h = itemHeightUnit;
        if (stopStage_ == 1) {
            const float t = tiktokAni.tik_time > 0 ? stopTime_ / tiktokAni.tik_time : 1.0f;
            // The first stage moves the reel by overMultiple heights, the second eases it to
            // exactly one height below stopFrom_. With a height of 100, an overMultiple of 1.2 and
            // a start at -900, it runs to -1020, waits for tok_delay, then settles at -1000.
            transform()->set_localPosition({0, stopFrom_ - h * tiktokAni.overMultiple * SlotEaseOut(t), 0});
            if (t >= 1.0f) {
                Debug::Log("Debug_OutTweenComplete", DLogType::Log);
                stopStage_ = 2;
                stopTime_ = 0;
            }
            return;
        }
        const float run = stopTime_ - tiktokAni.tok_delay;
        if (run < 0) return;
        const float t = tiktokAni.tok_time > 0 ? run / tiktokAni.tok_time : 1.0f;
        const float over = stopFrom_ - h * tiktokAni.overMultiple;
        const float to = stopFrom_ - h;
        transform()->set_localPosition({0, over + (to - over) * SlotEaseOut(t), 0});
        if (t >= 1.0f) {
            stopStage_ = 0;
            routine_ = false;
            if (!isSkipped) SetSlotStatus(Status::Finish);
        }
        return;
    }
    if (!routine_ || slotStatus_ == Status::Skip) return;
    if (phase_ >= smTimes.size()) {
        routine_ = false;
        return;
    }
    const SlotMachineTime& ph = smTimes[phase_];
    if (!phaseStarted_) {
        phaseStarted_ = true;
        progress_ = 0;
        rotated_ = 0;
        stopBegun_ = false;
    }
    const float h = itemHeightUnit;
    // The count is tested at the top, so the change of phase takes a step of its own, in which the
    // reel does not move. A phase with a count of 0 is passed over in the same way.
    if (rotated_ == ph.count) {
        ++phase_;
        phaseStarted_ = false;
        return;
    }
    // The last phase is played by the stop stages, which travel one height whatever its count and
    // time say.
    if (IsLastFaze(phase_)) {
        if (!stopBegun_) BeginStop();
        return;
    }
    const float target = static_cast<float>(ph.count) * h;
    const float before = transform()->localPosition().y;
    // Progress runs at four times the listed pace: a phase of 0.8 seconds is crossed in 0.2. A
    // time of 0 or less counts as 1 second, which avoids a division by zero.
    progress_ = std::min(1.0f, progress_ + 4.0f * dt / (ph.time > 0 ? ph.time : 1.0f));
    // Measured from the distance of the finished phases, so rounding does not build up from frame
    // to frame. On the first reel, movedY_ is 3 heights after phase 0, and phase 1 runs from -3 to
    // -9 heights.
    const float y = -(movedY_ + target * progress_);
    transform()->set_localPosition({0, y, 0});
    stackY_ += std::fabs(y - before);
    // The margin of 0.3 absorbs rounding in the summed distance. Without it, the sum could stay
    // just short of a height when progress reaches 1; the reel would then stop moving, the last
    // swap would not come and the phase would not end.
    if (stackY_ + 0.3f >= h) {
        // The remainder is kept, since a long frame can cross several heights but swaps one symbol
        // per step. After a jump of 250 at a height of 100, 150 is left over and the following
        // steps catch up, even if the reel itself no longer moves.
        stackY_ -= h;
        Swap();
        ++rotated_;
        if (rotated_ == ph.count) movedY_ += target;
    }
}

void SlotMachine::Update() {
    Step(engine::Time::deltaTime());
}

// ---- the screen ---------------------------------------------------------------------------------------

void UISlotMPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    if (SoundManager* sound = Managers::IsInstance() ? Managers::I()->Sound() : nullptr) {
        // The track playing before is remembered, and OnDestroyAfter brings it back when the
        // screen closes.
        if (sound->CurrentPlaySound() != CM_SOUND::Bgm_Guild_Slot) {
            cmSOUND = sound->CurrentPlaySound();
            sound->Play_Music(CM_SOUND::Bgm_Guild_Slot, true);
        }
    }
    isServerResv = false;
    IsAllEnd = false;
    for (int32_t i = 0; i < kSlotReels; ++i) Show(Hand(i), true);
    // Must come before ShowRests, which takes its first symbols from this list when no earlier
    // play has left any.
    SetSlotData();
    for (auto& reel : slotMachines)
        if (reel) reel->itemTemplate = kSlotItemTemplate;
    ShowRests();
    UpdateTicket();
    CFunc::ScreenState.IsSlotPlay = false;
}

int32_t UISlotMPopup::Tickets() const {
    qoTables* t = GuildUi::Tables();
    return t ? t->GetUserTicketAmount(kTicketId) : 0;
}

void UISlotMPopup::UpdateTicket() {
    SetText(uTicketCnt, CFunc::T(Tickets(), true));
}

GameObject* UISlotMPopup::Hand(int32_t reel) const {
    switch (reel) {
        case 0: return gHand1.get();
        case 1: return gHand2.get();
        case 2: return gHand3.get();
        default: return nullptr;
    }
}

// The waiting state is set before the request goes out, so a reply finds it in place. From here
// Update counts replyWait_ up, and if no reply has come after kReplyWait, or there was no socket
// to send on, the play is dropped.
void UISlotMPopup::Send(int32_t n) {
    isServerResv = true;
    replyWait_ = 0;
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendSlotMachineStart(*m, n);
}

// A ticket pays for a whole play, taken on its reply: the other reels of a play already paid for
// start without one.
void UISlotMPopup::Tap(int32_t reel) {
    // While the reply is still on its way nPickSlot is empty, so further taps do nothing and no
    // second request is sent.
    if (isServerResv) {
        if (static_cast<size_t>(reel) < nPickSlot.size()) SlotStartDetail(reel, nPickSlot[static_cast<size_t>(reel)]);
        return;
    }
    if (Tickets() < 1) return GuildUi::Toast("Txt_Guild_SlotTickt_End");
    Send(reel);
}

void UISlotMPopup::OnClick_All() {
    if (isServerResv) {
        if (nPickSlot.size() >= static_cast<size_t>(kSlotReels)) SlotStartAllDetail();
        return;
    }
    if (Tickets() < 1) return GuildUi::Toast("Txt_Guild_SlotTickt_End");
    Send(kAllReels);
}

// Takes the symbols from the reply and starts the reel that was tapped, or all of them for
// kAllReels. The other symbols stay in nPickSlot for later taps within the same play. Entries that
// are not numbers are dropped before the count is checked.
void UISlotMPopup::SlotStart(int32_t n, const SocketJSONObject& slotResult, std::shared_ptr<SocketJSONObject> data) {
    replyWait_ = -1;
    (void)slotResult.GetFieldInt("sameCount", 0);
    nPickSlot.clear();
    if (SocketJSONObject::Ptr list = slotResult.GetField("items"); list && list->IsArray())
        for (const SocketJSONObject::Ptr& el : list->list())
            if (el && el->IsNumber()) nPickSlot.push_back(static_cast<int32_t>(el->n()));
    _Data = std::move(data);
    if (nPickSlot.size() < static_cast<size_t>(kSlotReels)) {
        // Fewer symbols than reels: nothing can be shown; the play is dropped and a tap asks again.
        Debug::LogError("UISlotMPopup: the start reply holds " + std::to_string(nPickSlot.size()) + " symbols");
        return StartRefused();
    }
    Debug::Log(base::CsFormat::Format("Pick Data 0 : {0} | 1:  {1} | 2: {2}", nPickSlot[0], nPickSlot[1], nPickSlot[2]), DLogType::Log);
    if (n >= 0 && n < kSlotReels) SlotStartDetail(n, nPickSlot[static_cast<size_t>(n)]);
    else if (n == kAllReels) SlotStartAllDetail();
}

// Returns to the idle state without touching the reels or the tickets; used for a refused start,
// an unusable reply and a reply that took too long.
void UISlotMPopup::StartRefused() {
    replyWait_ = -1;
    isServerResv = false;
    nPickSlot.clear();
    _Data.reset();
}

void UISlotMPopup::SlotStartDetail(int32_t reel, int32_t itemId) {
    if (reel < 0 || static_cast<size_t>(reel) >= slotMachines.size() || !slotMachines[static_cast<size_t>(reel)]) return;
    SlotMachine& m = *slotMachines[static_cast<size_t>(reel)];
    // A reel that is turning or has stopped ignores the tap, so it turns once per play; Reset
    // makes it ready again.
    if (!m.IsReady()) return;
    Show(Hand(reel), false);
    // Blocks OnClick_Exit from the first reel's start until Update has closed the play.
    CFunc::ScreenState.IsSlotPlay = true;
    m.StartSlotMachine(GetTestRandomElement(itemId));
}

void UISlotMPopup::SlotStartAllDetail() {
    if (IsAllEndCheck()) return GuildUi::Toast("Txt_Guild_SlotTickt_End");
    for (int32_t i = 0; i < kSlotReels; ++i) Show(Hand(i), false);
    CFunc::ScreenState.IsSlotPlay = true;
    // Reels already turning or stopped from single taps are left alone; this starts the rest of
    // the play.
    for (size_t i = 0; i < slotMachines.size(); ++i)
        if (slotMachines[i] && slotMachines[i]->IsReady()) StartSlotMachine(static_cast<int32_t>(i), *slotMachines[i]);
}

void UISlotMPopup::StartSlotMachine(int32_t reel, SlotMachine& machine) {
    if (machine.IsStopped()) return;
    if (machine.IsRunning()) return machine.SkipSlotMachine();
    if (static_cast<size_t>(reel) < nPickSlot.size()) machine.StartSlotMachine(GetTestRandomElement(nPickSlot[static_cast<size_t>(reel)]));
}

// A missing reel counts as stopped, so it cannot hold up the end of a play.
bool UISlotMPopup::IsAllEndCheck() const {
    for (const auto& m : slotMachines)
        if (m && !m->IsStopped()) return false;
    return true;
}

void UISlotMPopup::SetSlotData() {
    tempDataList.clear();
    int32_t n = 0;
    // The table is held for the walk: the list it hands out may be its only owner.
    const auto heldGuildSlotItemDatabase = GuildDataBase::I().GuildSlotItemDatabase();
    if (!heldGuildSlotItemDatabase) return;
    for (const GuildSlotItemData& row : *heldGuildSlotItemDatabase) tempDataList.push_back({n++, row.itemType, row.itemId});
}

// Builds a strip with the server's symbol at entry 0, where the phases bring it to rest, and
// random table symbols in the other four. With an empty table, all five are the server's symbol.
std::vector<int32_t> UISlotMPopup::GetTestRandomElement(int32_t itemId) const {
    std::vector<int32_t> strip{itemId};
    if (tempDataList.empty()) {
        strip.resize(kSlotStripLength, itemId);
        return strip;
    }
    std::uniform_int_distribution<size_t> pick(0, tempDataList.size() - 1);
    for (int32_t i = 1; i < kSlotStripLength; ++i) strip.push_back(tempDataList[pick(SlotDraw())].ItemId);
    return strip;
}

void UISlotMPopup::Reset() {
    isServerResv = false;
    IsAllEnd = false;
    // The hands invite a tap, so they come back only if a ticket is left for another play.
    const bool any = Tickets() >= 1;
    for (int32_t i = 0; i < kSlotReels; ++i) {
        GameObject* hand = Hand(i);
        Show(hand, any);
        if (any && hand)
            if (engine::Transform* img = hand->transform()->Find("Img_Hand")) img->set_localPosition(kSlotHandRest);
    }
    ShowRests();
}

// The symbol this reel last rested on, or a table row chosen by the reel's index when there is
// none. With a table of two rows, the three reels show rows 0, 1 and 0; with an empty table the
// result is 0, which leaves the reel blank.
int32_t UISlotMPopup::RestSymbol(size_t reel) const {
    if (reel < lastRest.size() && lastRest[reel] != 0) return lastRest[reel];
    return tempDataList.empty() ? 0 : tempDataList[reel % tempDataList.size()].ItemId;
}

// The reels stand in view between plays, each on a symbol, as a slot machine's do.
void UISlotMPopup::ShowRests() {
    for (size_t i = 0; i < slotMachines.size(); ++i)
        if (SlotMachine* m = slotMachines[i].get()) m->ShowRest(RestSymbol(i));
}

void UISlotMPopup::Update() {
    const float dt = engine::Time::deltaTime();
    if (replyWait_ >= 0) {
        replyWait_ += dt;
        // The spinner gave up on the reply: the next tap asks again.
        if (replyWait_ > kReplyWait) StartRefused();
    }
    // Needs a paid play with its symbols present, because reels that have not started do not count
    // as stopped. IsAllEnd lets this happen once per play, otherwise endWait_ would go back to 0
    // every frame and the play would not close.
    if (!IsAllEnd && isServerResv && !nPickSlot.empty() && IsAllEndCheck()) {
        IsAllEnd = true;
        endWait_ = 0;
    }
    // A negative endWait_ means that no play is ending. Otherwise it counts one second, in which
    // the final symbols stay in view.
    if (endWait_ < 0) return;
    endWait_ += dt;
    if (endWait_ < 1.0f) return;
    endWait_ = -1;
    // Read before Reset, which rebuilds each reel with a single symbol through ShowRests; the
    // remembered ids make the reels keep showing the result.
    lastRest.clear();
    for (const auto& m : slotMachines) lastRest.push_back(m ? m->ShownItemId() : 0);
    // The reply is handed over before the ticket label is refreshed and before _Data is released.
    GuildRequests::SlotMachineAfter(_Data);
    UpdateTicket();
    CFunc::ScreenState.IsSlotPlay = false;
    nPickSlot.clear();
    _Data.reset();
    Reset();
}

void UISlotMPopup::OnClick_RewardInfo() {
    UISlotRewardPopup::SetActive(true);
}

void UISlotMPopup::OnClick_Exit() {
    if (CFunc::ScreenState.IsSlotPlay) return;
    SetActive(false);
}

void UISlotMPopup::OnDestroyAfter() {
    if (cmSOUND != CM_SOUND::Bgm_Guild_Slot) GuildUi::PlayMusic(cmSOUND);
    // A play cut short by closing keeps no lock on the back key.
    CFunc::ScreenState.IsSlotPlay = false;
    nPickSlot.clear();
    _Data.reset();
}

// ---- the pay table -----------------------------------------------------------------------------------

void UISlotRewardPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // Rows from an earlier start are removed first, so the table is not listed twice.
    GuildUi::Clear(grid.get());
    int32_t n = 0;
    // The table is held for the walk: the list it hands out may be its only owner.
    const auto heldGuildSlotInfoDatabase = GuildDataBase::I().GuildSlotInfoDatabase();
    for (const GuildSlotInfoData& row : *heldGuildSlotInfoDatabase) {
        GameObject* go = GuildUi::Row(UIListItem_SlotReward::kTemplate, grid.get(), "Row_" + std::to_string(n++), 76);
        if (!go) continue;
        auto* r = go->GetComponent<UIListItem_SlotReward>();
        SlotSprite(r->uSpriteMain.get(), row.leaderIcon);
        // The icon columns hold several names in one text. If the text cannot be split, the list
        // is empty, and each missing part gives its sprite an empty name: a three-icon column with
        // two names fills uSpriteB1 and uSpriteB2 and clears uSpriteB3.
        const auto two = base::rows::Split(row.twoBelongIcon).value_or(std::vector<std::string>{});
        const auto three = base::rows::Split(row.threeBelongIcon).value_or(std::vector<std::string>{});
        SlotSprite(r->uSpriteT1.get(), two.size() > 0 ? two[0] : std::string());
        SlotSprite(r->uSpriteT2.get(), two.size() > 1 ? two[1] : std::string());
        SlotSprite(r->uSpriteB1.get(), three.size() > 0 ? three[0] : std::string());
        SlotSprite(r->uSpriteB2.get(), three.size() > 1 ? three[1] : std::string());
        SlotSprite(r->uSpriteB3.get(), three.size() > 2 ? three[2] : std::string());
        SetText(r->uText1, CFunc::T(row.twoBelongIconValue, true));
        SetText(r->uText2, CFunc::T(row.threeBelongIconValue, true));
    }
}

// Counts what stands under the grid, not the rows of the table; without a grid the result is 0.
int32_t UISlotRewardPopup::RowCount() const {
    return grid.get() ? grid->transform()->childCount() : 0;
}

void UISlotRewardPopup::OnClick_Exit() {
    SetActive(false);
}
