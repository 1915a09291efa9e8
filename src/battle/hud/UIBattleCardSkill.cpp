/*
 * Keeps a hand of up to three skill cards laid out as a fan and turns taps and drags on it into
 * selection, drops and skill starts. SetSkill copies the new hand and starts a routine that first
 * removes the cards that are gone, then deals the new ones through AddSkill and FlyCard.
 * SkilllOrigin tells which card a slot holds and pType where it lies in the fan; clips, depths and
 * resting positions follow from pType. BuildInto must run before Initialize, which hooks up
 * presses and saves the position the enlarged hand returns to.
 */
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/client/InGameOption.h"
#include "battle/hud/UIListItem_SkillCard_InBattle.h"

#include <string>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/board/BattleUIController.h"
#include "battle/board/BoardPresenter.h"
#include "battle/board/BoardTouch.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/SkillModels.h"
#include "core/HookRegistry.h"
#include "battle/hud/HudSkillFace.h"
#include "engine/Physics.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "sound/qoPlaySound.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"

using BattleCommon::CardSkillInfo;
using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;
using PosType = UIBattleCardSlot::PosType;
using Direction = UIBattleCardSlot::Direction;
using CardAniType = UIBattleCardSlot::CardAniType;

namespace {

// Null while no game logic is current, so the callers here test the result and fall back to a
// default.
BattleClient::GameLogic_Client* Client() {
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    return total ? total->Client() : nullptr;
}

const char* PosName(PosType p) {
    switch (p) {
        case PosType::Left:
            return "Left";
        case PosType::LeftHalf:
            return "LeftHalf";
        case PosType::Center:
            return "Center";
        case PosType::Right:
            return "Right";
        case PosType::RightHalf:
            return "RightHalf";
        default:
            return "None";
    }
}

// An empty slot, or a card without a Skill, costs 0.
int32_t CostOf(const UIBattleCardSlot& slot) {
    return slot.skill && slot.skill->Skill ? slot.skill->Skill->SkillAP() : 0;
}

}  // namespace

// ---- UIBattleCardSlot ----------------------------------------------------------------------------

const char* UIBattleCardSlot::ClipName(CardAniType type) {
    // One clip serves both ways between two places: CardCenterToLeftHalf played in Reverse brings
    // a card from LeftHalf back to Center. A type without a clip gives an empty name, which reads
    // the same as a stopped clip.
    switch (type) {
        case CardAniType::FlyCardLeft:
            return "Skill_Get_1";
        case CardAniType::FlyCardCenter:
            return "Skill_Get_2";
        case CardAniType::FlyCardRight:
            return "Skill_Get_3";
        case CardAniType::CardCenterToLeft:
            return "Card_Rotation_Left_End";
        case CardAniType::CardCenterToLeftHalf:
            return "Card_Rotation_Left_Center";
        case CardAniType::CardLeftHalfToLeft:
            return "Card_Rotation_LeftCenterToLeft";
        case CardAniType::CardCenterToRight:
            return "Card_Rotation_Right_End";
        case CardAniType::CardCenterToRightHalf:
            return "Card_Rotation_Right_Center";
        case CardAniType::CardRightHalfToRight:
            return "Card_Rotation_RightCenterToRight";
        default:
            return "";
    }
}

void UIBattleCardSlot::SetLock(bool on) {
    if (BattleClient::UIListItem_SkillCard_InBattle* row = card.get()) {
        // Only a change of the look touches the card: its highlight follows the lock.
        if (Lock && Lock->activeSelf() != on) row->SetCardLock(on);
        return;
    }
    // Without a card row the lock object is switched directly; with no Lock at all the call does
    // nothing.
    if (Lock && Lock->activeSelf() != on) Lock->SetActive(on);
}

void UIBattleCardSlot::StopClip() {
    // OnClickCardTestOn enlarges only slots whose clip name is empty, so clearing the name matters
    // even when there is no row to stop.
    clip.clear();
    if (BattleClient::UIListItem_SkillCard_InBattle* row = card.get()) row->StopAni();
}

void UIBattleCardSlot::SetDepth(int32_t d) {
    depth = d;
    if (BattleClient::UIListItem_SkillCard_InBattle* row = card.get()) row->SetDepth(d);
}

// Records the clip on the slot and passes it on to the card row. It does not change pType: callers
// set the new place themselves, next to this call.
void UIBattleCardSlot::SetupPlay(CardAniType type, int32_t value, Direction direction) {
    eAnimNum = type;
    clip = ClipName(type);
    clipValue = value;
    clipDirection = direction;
    if (BattleClient::UIListItem_SkillCard_InBattle* row = card.get()) row->SetupPlay(type, value, direction);
}

// Fills the face from the card, or blanks it when the card or its Skill is null: the pictures are
// then looked up for id 0 and the texts become empty. FireSkillCardPos relies on this to clear a
// slot.
void UIBattleCardSlot::SetFace(const CardSkillInfo* card) {
    const auto* rules = card && card->Skill ? card->Skill->skillData.get() : nullptr;
    const battle_hud::SkillPictures pictures = battle_hud::SkillPicturesOf(rules ? rules->ID : 0);
    iconName = pictures.icon;
    frameName = pictures.frame;
    typeIconName = pictures.typeIcon;
    // The parameter hides the member of the same name, hence this->card for the slot's row.
    if (BattleClient::UIListItem_SkillCard_InBattle* row = this->card.get()) {
        if (card && card->Skill) row->SetFace(*card->Skill);
        else {
            // The row's SetFace needs a real Skill, so with none its name and level are emptied by
            // hand.
            if (row->SkillName) row->SkillName->set_text("");
            if (row->label_Level) row->label_Level->set_text("");
        }
    }
    battle_hud::ShowSkillPictures(pictures, Skill_Icon.get(), Frame.get(), TypeIcon.get());
    if (LabelAPPoint) LabelAPPoint->set_text(rules ? std::to_string(rules->SkillAP) : std::string());
    if (SkillName) SkillName->set_text(rules ? qoLocalization::Get(rules->NameID) : std::string());
    // "Lv." names the figure: a bare digit on the card's corner says nothing.
    const int32_t level = card && card->Skill ? card->Skill->level : 0;
    if (label_Level) label_Level->set_text(level > 0 ? "Lv." + std::to_string(level) : std::string());
    // The deck symbol the card belongs to, as the client's skill table names it.
    if (SymbolIcon) {
        // When there are no rules or the table has no row for the id, the symbol is set for unit
        // 0.
        const std::optional<SkillData> row =
            rules ? SkillDataBase::I().GetSkillData(rules->ID) : std::optional<SkillData>{};
        SkillPanelWidgets::SetSymbol(SymbolIcon.get(), row ? row->UseUnitID : 0, true);
    }
}

// ---- UIHandCardDrag ------------------------------------------------------------------------------

void UIHandCardDrag::OnPress(bool isPressed) {
    // Only the press raises the card; the release is left to the trigger that Initialize adds.
    if (!isPressed || !slot) return;
    if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->SetClickDepth(slot->SkilllOrigin);
}

// Straightens and raises a card as its drag begins. Clearing isDraggingEnd makes the next release
// in SkillDisPlay count as the end of a drag instead of a tap.
void UIHandCardDrag::OnDragStart() {
    UnitDragDropSkill::OnDragStart();
    // Tested after the base call, because the base decides whether a drag really starts.
    if (!dragging || !slot) return;
    slot->isDraggingEnd = false;
    if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) {
        hand->OriginRotateActive(slot->SkilllOrigin);
        hand->SetClickDepth(slot->SkilllOrigin);
    }
}

void UIHandCardDrag::OnDragEnd() {
    // Here the flag is read before the base call, which ends the drag. With no drag under way only
    // the base has work to do.
    if (!dragging || !slot) {
        UnitDragDropSkill::OnDragEnd();
        return;
    }
    // The id is kept from before the drop, since firing the card resets the slot. If it was 7 and
    // is still 7 afterwards, the card goes back to its place in the fan; if it is now 0, the
    // object is parked at vInitPos.
    const int32_t origin = slot->SkilllOrigin;
    UnitDragDropSkill::OnDragEnd();
    UIBattleCardSkill* hand = UIBattleCardSkill::GetInst();
    if (!hand) return;
    if (slot->SkilllOrigin == origin)
        hand->OriginPosActive(origin);
    else  // the card left the hand while it was dropped
        transform()->set_localPosition(hand->vInitPos);
}

// ---- UIBattleCardSkill ---------------------------------------------------------------------------

UIBattleCardSkill* UIBattleCardSkill::BuildInto(GameObject& parent) {
    GameObject* root = UITools::AddChild(&parent, "UIBattleCardSkill");
    // The fan's places lie 157 to 409 right of the attach point: centred under the board, high
    // enough that a whole card (210 tall) stays on the screen.
    root->transform()->set_localPosition({-285.0f, -250.0f, 0.0f});
    auto* hand = root->AddComponent<UIBattleCardSkill>();
    GameObject* attach = UITools::AddChild(root, "CardAttachPoint");
    hand->tCardAttachPoint = attach->transform();
    // The enlarged hand rises straight up from here: this hand is centred under the board, so a
    // sideways move would carry the enlarged cards (the first battle's lesson card among them)
    // off the screen's left edge.
    hand->vEventCardAttachPoint = {0.0f, 159.0f, 0.0f};
    for (int32_t i = 0; i < 3; ++i) {
        // The slots are named "0", "1" and "2"; ResetSkillCard finds a slot by comparing this name
        // with the index, so the names must stay plain numbers.
        GameObject* slotGo = UITools::AddChild(attach, std::to_string(i));
        auto* slot = slotGo->AddComponent<UIBattleCardSlot>();
        // The card takes touches over its whole face; the pictures on it take none.
        auto* box = slotGo->AddComponent<engine::BoxCollider>();
        box->size = {150.0f, 210.0f, 1.0f};
        // The face is the slot's card row; its frame lies under the front's pictures.
        BattleClient::UIListItem_SkillCard_InBattle* row = BattleClient::UIListItem_SkillCard_InBattle::Build(*slotGo);
        slot->card = row;
        // A row without a front, or no row at all, puts the frame on the slot object itself.
        GameObject* front = row && row->SkillFront ? row->SkillFront.get() : slotGo;
        slot->Frame = Build::Texture(*front, "Frame", 150, 210, 0);
        if (row) {
            // The slot's own collider takes the card's touches: the row's would hide them.
            if (row->Collider) row->Collider->set_enabled(false);
            // The slot points at the row's own widgets, so SetFace and SetLock act on the pictures
            // the row shows. With no row these pointers stay unset, which is why they are tested
            // before use.
            slot->Skill_Icon = row->Skill_Icon;
            slot->TypeIcon = row->TypeIcon;
            slot->LabelAPPoint = row->LabelAPPoint;
            slot->Lock = row->Lock;
            // The dealing routine writes the name, level and deck symbol on the row's own widgets.
            slot->SkillName = row->SkillName;
            slot->label_Level = row->label_Level;
            slot->SymbolIcon = row->SymbolIcon;
        }
        slot->drag = slotGo->AddComponent<UIHandCardDrag>();
        // The drag handler finds its card through this link and ignores presses and drags while it
        // is null.
        slot->drag->slot = slot;
        slotGo->transform()->set_localPosition(hand->vInitPos);
        hand->CardSlots.push_back(slot);
    }
    // The no-spell arena's lock over the hand, hidden until a no-spell battle starts.
    hand->obj_NoSpellArena = UITools::AddChild(root, "obj_NoSpellArena");
    hand->obj_NoSpellArena->AddComponent<engine::SkeletonAnimation>();
    hand->obj_NoSpellArena->SetActive(false);
    GameObject* sounds = UITools::AddChild(root, "Sounds");
    hand->DragSound = sounds->AddComponent<qoPlaySound>();
    hand->DragSound->trigger = qoPlaySound::Trigger::OnCustom;
    hand->DragSound->SaveClipString = "Fx_Card_Drag";
    hand->ActiveSound = sounds->AddComponent<qoPlaySound>();
    hand->ActiveSound->trigger = qoPlaySound::Trigger::OnCustom;
    hand->ActiveSound->SaveClipString = "Fx_Card_Active";
    return hand;
}

void UIBattleCardSkill::PlaySound(std::string_view which) {
    // A name other than the two known ones selects no sound, and the call does nothing.
    qoPlaySound* sound = which == "DragSound" ? DragSound.get() : which == "ActiveSound" ? ActiveSound.get() : nullptr;
    // The clip is loaded when first played: the hand is built before the battle's sounds are there.
    if (sound) sound->OnCustom(sound->SaveClipString);
}

// Both turn checks of the client must agree; without a client it is not the player's turn.
bool UIBattleCardSkill::MyTurnBoth() {
    BattleClient::GameLogic_Client* c = Client();
    return c && c->IsMyTurnC() && c->IsMyTurn();
}

int32_t UIBattleCardSkill::ActionPointNow() {
    BattleClient::GameLogic_Client* c = Client();
    return c ? c->ActionPoint() : 0;
}

// A function-local static, so all hands share one set of callbacks. Entries may be empty, and
// SkillDisPlay tests each one before calling it.
UIBattleCardSkill::InputLinks& UIBattleCardSkill::links() {
    static InputLinks l;
    return l;
}

TOV_HOOK_STRUCT("UIBattleCardSkill::InputLinks", UIBattleCardSkill::links(), onDownSkillCard, onUpSkillCard,
                inputMayGoOn, clearActiveCard, isActiveUI, resetBattleUI);

// Returns the clock by reference so that it can be replaced, hence the double call nowMs()() at
// the places that read it. The default is a steady clock, so changing the system time cannot
// distort the 400 ms limits.
std::function<int64_t()>& UIBattleCardSkill::nowMs() {
    static std::function<int64_t()> clock = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    return clock;
}

// Call once after BuildInto, with the hand at its normal position: each call adds another trigger
// per slot, and the attach point's position at this moment is the one OnClickCardTestOff restores.
void UIBattleCardSkill::Initialize() {
    if (tCardAttachPoint) vOriginCardAttachPoint = tCardAttachPoint->localPosition();
    for (int32_t i = 0; i < static_cast<int32_t>(CardSlots.size()) && i < 3; ++i) {
        if (!CardSlots[i]) continue;
        auto* trigger = CardSlots[i]->gameObject()->AddComponent<UIPressTrigger>();
        // The index is captured by value, so each trigger keeps its own slot after the loop has
        // moved on.
        trigger->onPress.push_back({this, [this, i] { SkillDisPlay(true, i); }});
        trigger->onRelease.push_back({this, [this, i] { SkillDisPlay(false, i); }});
    }
    ResetSkillCard(0, true);
}

// Handles press and release on a slot. A press only stores the time and reports the card; the
// release decides. With nothing selected, a tap on slot 1 enlarges the hand, reports the release
// and sets SelectIndex to 1. A second tap of 100 ms shrinks the hand, closes the skill info and
// sets SelectIndex to -1.
void UIBattleCardSkill::SkillDisPlay(bool pressed, int32_t slot) {
    if (slot < 0 || slot >= static_cast<int32_t>(CardSlots.size()) || !CardSlots[slot]) return;
    UIBattleCardSlot* s = CardSlots[slot];
    Debug::Log("[SkillDisPlay]" + std::string(pressed ? "True" : "False") + "  index : " + std::to_string(slot) +
                   " DraggingEnd :" + (s->isDraggingEnd ? "True" : "False"),
               DLogType::Log);
    // An empty slot or a deleted card takes no input.
    if (!s->skill || s->skill->IsDelete()) return;
    const InputLinks& l = links();
    if (pressed) {
        lastpresstime = nowMs()();
        if (l.onDownSkillCard) l.onDownSkillCard(s->skill.get(), s->Locked(), true);
        return;
    }
    // When input may not go on, the release changes neither the selection nor the hand's size.
    if (l.inputMayGoOn && !l.inputMayGoOn()) return;
    // This must come before SelectIndex changes below, as it compares with the earlier selection.
    // The release after a drag never enlarges the hand.
    if (SelectIndex == slot)
        OnClickCardTestOff();
    else if (s->isDraggingEnd)
        OnClickCardTestOn();
    if (s->isDraggingEnd) {
        const int64_t held = nowMs()() - lastpresstime;
        Debug::Log("[SkillDisPlay] " + std::to_string(SelectIndex) + " | Index : " + std::to_string(slot) +
                       " | pressTime : " + std::to_string(held),
                   DLogType::Log);
        // A hold of more than 400 ms, or a card other than the selected one, leaves this slot
        // selected; exactly 400 ms on the selected card still counts as quick.
        if (held > 400 || SelectIndex != slot) {
            if (l.onUpSkillCard) l.onUpSkillCard(s->skill.get(), s->Locked());
            SelectIndex = slot;
        } else {
            // A quick second tap on the selected card lets it go.
            if (UISkill_Info* info = UISkill_Info::GetInst()) info->SetActiveFalse();
            SelectIndex = -1;
        }
        return;
    }
    // The release after a drag drops the selection and sets isDraggingEnd again, so that the next
    // release on this slot is taken as a tap.
    if (l.clearActiveCard) l.clearActiveCard();
    s->isDraggingEnd = true;
    SelectIndex = -1;
}

// Runs the slot's skill only within 400 ms of the last press. A drag still recorded as the last
// one is cancelled instead, and nothing else happens in that call.
void UIBattleCardSkill::OnSkillRun(int32_t slot) {
    if (nowMs()() - lastpresstime > 400) return;
    using BattleClient::Board::UnitDragDrop;
    using BattleClient::Board::UnitDragDropSkill;
    if (UnitDragDrop::lastdrag) {
        UnitDragDrop::LastDragCancel();
        return;
    }
    UnitDragDropSkill* item = nullptr;
    // An index out of range leaves item null, and the call ends without an action.
    if (slot >= 0 && slot < static_cast<int32_t>(CardSlots.size()) && CardSlots[slot])
        item = CardSlots[slot]->GetComponentInChildren<UnitDragDropSkill>();
    if (!item) return;
    if (UnitDragDropSkill::IsCheckDraging())
        item->OnClickSurface(nullptr);
    else
        item->OnStartSkillAction();
}

void UIBattleCardSkill::SetNoSpellArenaEnable(bool enable) {
    GameObject* banner = obj_NoSpellArena.get();
    if (!banner) return;
    // A routine left from an earlier call would switch the banner to "Loop" in the middle of the
    // new "Enter", so it is stopped first, also when the banner is being hidden.
    if (noSpellLoop) StopCoroutine(noSpellLoop);
    noSpellLoop = {};
    banner->SetActive(enable);
    if (!enable) return;
    if (auto* spine = banner->GetComponent<engine::SkeletonAnimation>()) {
        if (engine::SkeletonAnimationState* state = spine->state()) {
            state->ClearTracks();
            state->SetAnimation(0, "Enter", false);
        }
        // The name and loop flag are kept in step with the track, because NoSpellAnimation and
        // NoSpellAnimationLoops answer from these fields.
        spine->AnimationName = "Enter";
        spine->loop = false;
    }
    noSpellLoop = StartCoroutine(NoSpellCardLockStateChange());
}

std::string UIBattleCardSkill::NoSpellAnimation() const {
    GameObject* banner = obj_NoSpellArena.get();
    auto* spine = banner ? banner->GetComponent<engine::SkeletonAnimation>() : nullptr;
    return spine ? spine->AnimationName : std::string();
}

bool UIBattleCardSkill::NoSpellAnimationLoops() const {
    GameObject* banner = obj_NoSpellArena.get();
    auto* spine = banner ? banner->GetComponent<engine::SkeletonAnimation>() : nullptr;
    return spine && spine->loop;
}

// Follows "Enter" with the endless "Loop" after 1.5 s.
engine::Routine UIBattleCardSkill::NoSpellCardLockStateChange() {
    co_await engine::WaitForSeconds{1.5f};
    // Past its only wait the routine runs straight to the end, so the handle is dropped here and
    // SetNoSpellArenaEnable has nothing old to stop.
    noSpellLoop = {};
    GameObject* banner = obj_NoSpellArena.get();
    auto* spine = banner ? banner->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!spine) co_return;
    spine->loop = true;
    spine->AnimationName = "Loop";
    if (engine::SkeletonAnimationState* state = spine->state()) state->SetAnimation(0, "Loop", true);
}

void UIBattleCardSkill::OnPanelDisable() {
    // With -1 no slot counts as selected, so the first tap after the panel returns selects a card
    // afresh.
    SelectIndex = -1;
}

// Turns one slot, or all of them, upright. With all set the index is ignored; positions are not
// touched.
void UIBattleCardSkill::ResetSkillCard(int32_t slot, bool all) {
    for (UIBattleCardSlot* s : CardSlots) {
        if (!s) continue;
        if (all || s->gameObject()->name() == std::to_string(slot))
            s->transform()->set_localRotation(engine::Quaternion::identity());
    }
}

// Sets the highlight flag of the cards. With all set, the id is ignored and each slot takes the
// value, empty ones included. Otherwise switching a card on also switches the others off, while
// switching it off leaves them alone.
void UIBattleCardSkill::SkillEffectOnOff(int32_t originId, bool active, bool all) {
    for (UIBattleCardSlot* s : CardSlots) {
        if (!s) continue;
        if (all) {
            s->cardEffect = active;
            continue;
        }
        if (s->SkilllOrigin != originId) {
            if (active) s->cardEffect = false;
            continue;
        }
        // Switching on needs the player's turn, a card that is not deleted and enough points: with
        // 2 points a card costing 3 keeps the flag it had.
        if (!active) {
            s->cardEffect = false;
        } else if (MyTurnBoth() && s->skill && ActionPointNow() >= CostOf(*s) && !s->skill->IsDelete()) {
            s->cardEffect = true;
        }
    }
}

// Sets the lock regardless of cost, on one card or on all slots; a later SetSkillLocks overrides
// it for slots that hold a skill.
void UIBattleCardSkill::SkillLockOnOff(int32_t skillIndex, bool isActive, bool isAll) {
    for (UIBattleCardSlot* s : CardSlots)
        if (s && (isAll || s->SkilllOrigin == skillIndex)) s->SetLock(isActive);
}

void UIBattleCardSkill::SetSkillLocks(int32_t actionPoints) {
    for (UIBattleCardSlot* s : CardSlots) {
        if (!s || !s->skill) continue;
        // Equal is enough: with 3 points a card costing 3 stays open and one costing 4 is locked.
        // A deleted card is unlocked whatever it costs.
        s->SetLock(actionPoints < CostOf(*s) && !s->skill->IsDelete());
    }
}

// The index is the slot's position in CardSlots, not its place in the fan, and gives null when out
// of range.
GameObject* UIBattleCardSkill::GetSkillCardObject(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(CardSlots.size()) || !CardSlots[index]) return nullptr;
    return CardSlots[index]->gameObject();
}

int32_t UIBattleCardSkill::TotalCardCount() const {
    int32_t n = 0;
    for (const UIBattleCardSlot* s : CardSlots)
        if (s && s->Holds()) ++n;
    return n;
}

std::vector<UIBattleCardSlot*> UIBattleCardSkill::GetTotalCards() const {
    std::vector<UIBattleCardSlot*> out;
    for (UIBattleCardSlot* s : CardSlots)
        if (s && s->Holds()) out.push_back(s);
    return out;
}

// Looks a card up by its place in the fan. Null means that nobody lies there, a normal result
// while the hand has fewer than three cards; if two cards share a place, the first slot wins.
UIBattleCardSlot* UIBattleCardSkill::GetPosTypeSkillCard(PosType place) const {
    for (UIBattleCardSlot* s : CardSlots)
        if (s && s->Holds() && s->pType == place) return s;
    return nullptr;
}

// Clones the cards so that the dealing routine owns its hand across its waits. Nulls are dropped,
// because SetSkillProc reads each entry without testing it.
std::vector<std::shared_ptr<CardSkillInfo>> CopyHandCards(const std::vector<CardSkillInfo*>& cards) {
    std::vector<std::shared_ptr<CardSkillInfo>> copies;
    for (const CardSkillInfo* card : cards)
        if (card) copies.push_back(card->Clone());
    return copies;
}

void UIBattleCardSkill::SetSkill(const std::vector<CardSkillInfo*>& cards) {
    std::vector<std::shared_ptr<CardSkillInfo>> copies = CopyHandCards(cards);
    // A hand that is not active in the scene deals nothing, and the copies are discarded.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    dealing_ = StartCoroutine(SetSkillProc(std::move(copies)));
}

engine::Routine UIBattleCardSkill::SetSkillProc(std::vector<std::shared_ptr<CardSkillInfo>> cards) {
    const std::vector<int32_t> gone = GoneHandCards(Cards, cards);
    // Each removal runs to its end before the first card is added: GetEmptySlot finds a slot only
    // after FireSkillCardPos has reset its skill.
    for (int32_t origin : gone) co_await RemoveSkillCard(origin);

    BattleClient::GameLogic_Client* c = Client();
    const BattleCommon::TeamIndex mine = c ? c->MyTeamIndex() : BattleCommon::TeamIndex::First;
    for (const auto& card : cards) {
        // Skips the other team's cards and those already in Cards, so setting the same hand again
        // deals nothing twice.
        if (card->TeamIndex != mine || Cards.count(card->OriginID)) continue;
        // Only cards the animated state still holds undeleted.
        c = Client();
        // The client is fetched again for each card, since every AddSkill waits and the battle
        // moves on meanwhile. Without battle info the copy's own deleted flag decides.
        if (c && c->BattleInfoClient) {
            const CardSkillInfo* held = c->BattleInfoClient->GetCardSkillInfo(card->OriginID);
            if (!held || held->IsDelete()) continue;
        } else if (card->IsDelete()) {
            continue;
        }
        co_await AddSkill(card);
    }
}

// Puts a card into the first empty slot and flies it in, then waits. With a full hand or a null
// card it logs and ends without changing anything.
engine::Routine UIBattleCardSkill::AddSkill(std::shared_ptr<CardSkillInfo> card) {
    const int32_t slotIndex = GetEmptySlot();
    if (slotIndex < 0 || !card) {
        Debug::Log("SetSkill _tSkill null !!!!", DLogType::Log);
        co_return;
    }
    UIBattleCardSlot* slot = CardSlots[slotIndex];
    // This claims the slot, as GetEmptySlot goes by skill.
    slot->skill = card;
    slot->SetFace(card.get());
    // The drag handler gets the current board's input and camera along with the card's id; with no
    // board both are null.
    if (UIHandCardDrag* drag = slot->drag.get()) {
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        drag->controller = board ? board->Input() : nullptr;
        drag->boardCamera = board ? board->BoardCamera() : nullptr;
        drag->skill = card->OriginID;
    }
    FlyCard(slotIndex, card->OriginID);
    slot->touchable = true;
    Cards[card->OriginID] = slot;
    // The card arrives unlocked. Only after the wait are the locks of the whole hand set from the
    // action points, and only in the player's turn.
    slot->SetLock(false);
    co_await engine::WaitForSeconds{static_cast<float>(BattleClient::TovInGameOption::Get().SkillMyGetWaitTime)};
    BattleClient::GameLogic_Client* c = Client();
    if (c && c->IsMyTurnC()) SetSkillLocks(c->ActionPointC());
}

engine::Routine UIBattleCardSkill::RemoveSkillCard(int32_t originId) {
    // None is just a start value: FireSkillCardPos replaces it with the place of the slot it
    // clears. If no slot holds the id, it stays None and the other cards keep their places.
    FireSkillCardPos(originId, PosType::None);
    Cards.erase(originId);
    co_await engine::WaitForSeconds{static_cast<float>(BattleClient::TovInGameOption::Get().SkillMyRemoveWaitTime)};
}

// Goes by skill and not by SkilllOrigin, which FlyCard fills in later. Returns -1 when each slot
// has a skill.
int32_t UIBattleCardSkill::GetEmptySlot() const {
    for (int32_t i = 0; i < static_cast<int32_t>(CardSlots.size()); ++i)
        if (!CardSlots[i] || !CardSlots[i]->skill) return i;
    Debug::LogError("[GetEmptySlot] CardSlots is not empty");
    return -1;
}

// Gives the new card its place, then makes room for it. For a third card the count before it is 2,
// so it gets Right; SetAnimEndEvet then sees 3 cards and moves RightHalf to Center and LeftHalf to
// Left. PlaceAtFan comes last because it reads the final places.
GameObject* UIBattleCardSkill::FlyCard(int32_t slot, int32_t originId) {
    Debug::Log("CreateCard CardCnt : " + std::to_string(slot) + " | SkillIndex" + std::to_string(originId),
               DLogType::Log);
    if (slot < 0 || slot >= static_cast<int32_t>(CardSlots.size()) || !CardSlots[slot]) return nullptr;
    UIBattleCardSlot* row = CardSlots[slot];
    row->front = true;
    SkillEffectOnOff(0, false, true);
    ResetSkillCard(slot, false);
    // AniCard needs the number of cards before this one, so the count is taken before SkilllOrigin
    // receives the new id.
    AniCard(*row, TotalCardCount());
    SetDefaultTotalDepth();
    // From here on the card can be found by its id, which SetAnimEndEvet and PlaceAtFan depend on.
    row->SkilllOrigin = originId;
    SetAnimEndEvet();
    PlaceAtFan();
    return row->gameObject();
}

// Picks place and clip from the number of cards already there: the first goes to Center, the
// second to RightHalf, the third to Right. A higher count changes nothing.
void UIBattleCardSkill::AniCard(UIBattleCardSlot& row, int32_t countBefore) {
    switch (countBefore) {
        case 0:
            row.pType = PosType::Center;
            row.SetupPlay(CardAniType::FlyCardLeft, 0, Direction::Forward);
            break;
        case 1:
            row.pType = PosType::RightHalf;
            row.SetupPlay(CardAniType::FlyCardCenter, 1, Direction::Forward);
            break;
        case 2:
            row.pType = PosType::Right;
            row.SetupPlay(CardAniType::FlyCardRight, 2, Direction::Forward);
            break;
        default:
            break;
    }
}

// Moves the earlier cards aside once the new one counts. With two cards the one at Center goes to
// LeftHalf; with three both half places empty into Left and Center. The new card already has its
// final place.
void UIBattleCardSkill::SetAnimEndEvet() {
    const int32_t n = TotalCardCount();
    auto indexOf = [this](const UIBattleCardSlot* s) {
        for (int32_t i = 0; i < static_cast<int32_t>(CardSlots.size()); ++i)
            if (CardSlots[i] == s) return i;
        return 0;
    };
    if (n == 2) {
        if (UIBattleCardSlot* s = GetPosTypeSkillCard(PosType::Center)) {
            s->pType = PosType::LeftHalf;
            s->SetupPlay(CardAniType::CardCenterToLeftHalf, indexOf(s), Direction::Forward);
        }
    } else if (n == 3) {
        for (UIBattleCardSlot* s : GetTotalCards()) {
            if (s->pType == PosType::RightHalf) {
                s->pType = PosType::Center;
                // The way from RightHalf to Center is the clip for the opposite move, played
                // backwards.
                s->SetupPlay(CardAniType::CardCenterToRightHalf, indexOf(s), Direction::Reverse);
            } else if (s->pType == PosType::LeftHalf) {
                s->pType = PosType::Left;
                s->SetupPlay(CardAniType::CardLeftHalfToLeft, indexOf(s), Direction::Forward);
            }
        }
    }
    SetDefaultTotalDepth();
}

// Clears the slot that holds the card and closes the gap it leaves. The object is not destroyed:
// it is blanked, parked at vInitPos and reused for a later card.
void UIBattleCardSkill::FireSkillCardPos(int32_t originId, PosType place) {
    int32_t count = 0;
    for (UIBattleCardSlot* s : CardSlots) {
        if (!s) continue;
        // Each slot is counted before it is cleared, so the figure still takes in the card being
        // fired, as SetFireCardDetail expects.
        if (s->SkilllOrigin > 1) ++count;
        if (s->SkilllOrigin != originId) continue;
        s->touchable = false;
        if (UIHandCardDrag* drag = s->drag.get()) {
            // If this very card is being dragged, the drag is cancelled before its id and skill
            // are wiped.
            if (BattleClient::Board::UnitDragDropSkill::lastdrag == drag)
                BattleClient::Board::UnitDragDropSkill::LastDragCancel();
            drag->skill = 0;
        }
        s->SetFace(nullptr);
        s->StopClip();
        s->transform()->set_localPosition(vInitPos);
        s->transform()->set_localRotation(engine::Quaternion::identity());
        s->SkilllOrigin = 0;
        s->skill.reset();
        s->cardEffect = false;
        // The place must be read before pType is reset below; it replaces the argument and tells
        // which neighbours have to move.
        place = s->pType;
        s->eAnimNum = CardAniType::None;
        s->pType = PosType::None;
    }
    if (place != PosType::None) SetFireCardDetail(place, count);
}

// Closes the gap after a card has left; countBefore includes that card. If Left goes from a hand
// of three, Center moves to LeftHalf and Right to RightHalf, so two cards again fill the two half
// places. When the only card goes, nobody has to move.
void UIBattleCardSkill::SetFireCardDetail(PosType place, int32_t countBefore) {
    Debug::Log("SetFireCardDetail : " + std::string(PosName(place)) + " | " + std::to_string(countBefore),
               DLogType::Log);
    // Moves whoever lies at one place to another and does nothing if it is empty. The value passed
    // with the clip equals the number of cards left: 1 after two, 2 after three.
    auto move = [this](PosType from, PosType to, CardAniType clip, int32_t value, Direction dir) {
        if (UIBattleCardSlot* s = GetPosTypeSkillCard(from)) {
            s->pType = to;
            s->SetupPlay(clip, value, dir);
        }
    };
    if (countBefore == 2 && place == PosType::RightHalf) {
        move(PosType::LeftHalf, PosType::Center, CardAniType::CardCenterToLeftHalf, 1, Direction::Reverse);
    } else if (countBefore == 2 && place == PosType::LeftHalf) {
        move(PosType::RightHalf, PosType::Center, CardAniType::CardCenterToRightHalf, 1, Direction::Reverse);
    } else if (countBefore == 3 && place == PosType::Right) {
        move(PosType::Left, PosType::LeftHalf, CardAniType::CardLeftHalfToLeft, 2, Direction::Reverse);
        move(PosType::Center, PosType::RightHalf, CardAniType::CardCenterToRightHalf, 2, Direction::Forward);
    } else if (countBefore == 3 && place == PosType::Center) {
        move(PosType::Left, PosType::LeftHalf, CardAniType::CardLeftHalfToLeft, 2, Direction::Reverse);
        move(PosType::Right, PosType::RightHalf, CardAniType::CardRightHalfToRight, 2, Direction::Reverse);
    } else if (countBefore == 3 && place == PosType::Left) {
        move(PosType::Center, PosType::LeftHalf, CardAniType::CardCenterToLeftHalf, 2, Direction::Forward);
        move(PosType::Right, PosType::RightHalf, CardAniType::CardRightHalfToRight, 2, Direction::Reverse);
    }
    SetDefaultTotalDepth();
    // Runs after all moves, as it places the cards by their new pType.
    PlaceAtFan();
}

// Puts a card at its resting position. Place and card count have to fit together: Left counts only
// with three cards, LeftHalf only with two; a pair that does not fit leaves the card where it is.
// A single card goes to the centre whatever its pType.
void UIBattleCardSkill::OriginPosActive(int32_t originId) {
    const int32_t n = TotalCardCount();
    UIBattleCardSlot* found = nullptr;
    for (int32_t i = 0; i < static_cast<int32_t>(CardSlots.size()); ++i) {
        UIBattleCardSlot* s = CardSlots[i];
        if (!s) continue;
        Debug::Log("OriginPosActive => " + std::to_string(i) + " | " + std::to_string(s->SkilllOrigin) + " | " +
                       std::to_string(originId),
                   DLogType::Log);
        if (s->SkilllOrigin == originId) found = s;
    }
    if (!found) return;
    engine::Transform* t = found->transform();
    const PosType p = found->pType;
    // The outer cards are turned by 6 degrees in opposite directions, and the two half places use
    // the same angles.
    const auto tilt = [t](float deg) { t->set_rotation(engine::Quaternion::Euler(0, 0, deg)); };
    if (n == 3 && p == PosType::Left) {
        t->set_localPosition(vLeft);
        tilt(6);
    } else if (n == 3 && p == PosType::Center) {
        t->set_localPosition(vCenter);
    } else if (n == 3 && p == PosType::Right) {
        t->set_localPosition(vRight);
        tilt(-6);
    } else if (n == 2 && p == PosType::LeftHalf) {
        t->set_localPosition(vLeftHalf);
        tilt(6);
    } else if (n == 2 && p == PosType::RightHalf) {
        t->set_localPosition(vRightHalf);
        tilt(-6);
    } else if (n == 1) {
        t->set_localPosition(vCenter);
    }
}

// Turns a card upright for dragging; OriginPosActive gives an outer card its tilt back if it
// returns to the fan.
void UIBattleCardSkill::OriginRotateActive(int32_t originId) {
    for (std::size_t i = 0; i < CardSlots.size(); ++i) {
        UIBattleCardSlot* s = CardSlots[i];
        if (!s) continue;
        const int32_t skillId = s->drag ? s->drag->skill : 0;
        Debug::Log("OriginRotateActive => " + std::to_string(i) + " | " + std::to_string(skillId) + " | " +
                       std::to_string(originId),
                   DLogType::Log);
        if (s->SkilllOrigin != originId) continue;
        s->transform()->set_rotation(engine::Quaternion::identity());
        return;
    }
}

// Places the held cards that have a fan place. Call it after pType has been updated, or cards land
// at their former places.
void UIBattleCardSkill::PlaceAtFan() {
    for (UIBattleCardSlot* s : CardSlots)
        if (s && s->Holds() && s->pType != PosType::None) OriginPosActive(s->SkilllOrigin);
}

// Takes the card's object out of the fan but keeps its id and skill, so GetEmptySlot still sees
// the slot as taken until FireSkillCardPos clears it.
void UIBattleCardSkill::SkillCardFireAfterVisibleFalse(int32_t originId) {
    for (UIBattleCardSlot* s : CardSlots)
        if (s && s->SkilllOrigin == originId) s->transform()->set_position(vInitPos);
}

void UIBattleCardSkill::OriginPosActiveAll() {
    for (UIBattleCardSlot* s : CardSlots) {
        if (!s || s->SkilllOrigin <= 0) continue;
        // The clip is stopped before the card is placed, so that a running clip does not go on
        // moving it.
        s->StopClip();
        OriginPosActive(s->SkilllOrigin);
        // Undoes the 1.3 scale of the enlarged hand as well.
        s->transform()->set_localScale(engine::Vector3::one());
    }
}

// Stacks the fan from left to right, with the rightmost card on top: 100, 110, 120 for three
// cards. A single card has no neighbour to overlap and keeps its depth.
void UIBattleCardSkill::SetDefaultTotalDepth() {
    const int32_t n = TotalCardCount();
    if (n == 2) {
        SetDepth(GetPosTypeSkillCard(PosType::RightHalf), 110);
        SetDepth(GetPosTypeSkillCard(PosType::LeftHalf), 100);
    } else if (n == 3) {
        SetDepth(GetPosTypeSkillCard(PosType::Right), 120);
        SetDepth(GetPosTypeSkillCard(PosType::Center), 110);
        SetDepth(GetPosTypeSkillCard(PosType::Left), 100);
    }
}

// Brings the touched card to the front at 120 and asks for its highlight, which also clears that
// of the others. The rest go below it, and this order holds until SetDefaultTotalDepth runs again.
void UIBattleCardSkill::SetClickDepth(int32_t originId) {
    UIBattleCardSlot* touched = nullptr;
    for (UIBattleCardSlot* s : CardSlots)
        if (s && s->SkilllOrigin == originId) {
            touched = s;
            break;
        }
    if (!touched) return;
    touched->SetDepth(120);
    const PosType p = touched->pType;
    SkillEffectOnOff(originId, true, false);
    const int32_t n = TotalCardCount();
    if (n == 2 && p == PosType::LeftHalf) {
        SetDepth(GetPosTypeSkillCard(PosType::RightHalf), 100);
    } else if (n == 2 && p == PosType::RightHalf) {
        SetDepth(GetPosTypeSkillCard(PosType::LeftHalf), 110);
    } else if (n == 3 && p == PosType::Left) {
        // The two other cards keep their order, the right one above the left, at 110 and 100; the
        // same goes for the two cases below.
        SetDepth(GetPosTypeSkillCard(PosType::Right), 110);
        SetDepth(GetPosTypeSkillCard(PosType::Center), 100);
    } else if (n == 3 && p == PosType::Center) {
        SetDepth(GetPosTypeSkillCard(PosType::Right), 110);
        SetDepth(GetPosTypeSkillCard(PosType::Left), 100);
    } else if (n == 3 && p == PosType::Right) {
        SetDepth(GetPosTypeSkillCard(PosType::Center), 110);
        SetDepth(GetPosTypeSkillCard(PosType::Left), 100);
    }
}

// Enlarges the hand for a selected card: a face of 150 by 210 becomes 195 by 273. Slots with a
// clip set are skipped, while the attach point moves for the whole hand.
void UIBattleCardSkill::OnClickCardTestOn() {
    for (UIBattleCardSlot* s : CardSlots)
        if (s && s->clip.empty()) s->transform()->set_localScale({1.3f, 1.3f, 1.3f});
    if (tCardAttachPoint) tCardAttachPoint->set_localPosition(vEventCardAttachPoint);
}

// Resets all slots, with or without a clip, and returns the attach point to the position
// Initialize saved.
void UIBattleCardSkill::OnClickCardTestOff() {
    for (UIBattleCardSlot* s : CardSlots)
        if (s) s->transform()->set_localScale(engine::Vector3::one());
    if (tCardAttachPoint) tCardAttachPoint->set_localPosition(vOriginCardAttachPoint);
}

// Checks that each place the current number of cards calls for is taken exactly once, and
// reassigns the places if not. Two cards both at RightHalf, for example, become LeftHalf and
// RightHalf. An empty hand is left alone.
void UIBattleCardSkill::ResetCardPosition() {
    std::vector<UIBattleCardSlot*> cards = GetTotalCards();
    const auto count = [&cards](PosType p) {
        int32_t k = 0;
        for (const UIBattleCardSlot* s : cards) k += s->pType == p;
        return k;
    };
    bool repair = false;
    if (cards.size() == 1) {
        repair = cards[0]->pType != PosType::Center;
    } else if (cards.size() == 2) {
        repair = count(PosType::LeftHalf) != 1 || count(PosType::RightHalf) != 1;
    } else if (cards.size() == 3) {
        repair = count(PosType::Left) != 1 || count(PosType::Center) != 1 || count(PosType::Right) != 1;
    }
    if (!repair) return;
    static constexpr PosType kThree[] = {PosType::Left, PosType::Center, PosType::Right};
    static constexpr PosType kTwo[] = {PosType::LeftHalf, PosType::RightHalf};
    // Places are handed out in slot order, so after a repair the cards may lie in a different
    // order from left to right.
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i]->pType = cards.size() == 3 ? kThree[i] : cards.size() == 2 ? kTwo[i] : PosType::Center;
    // Changing pType moves nothing by itself; this call stops the clips and puts the cards at
    // their new places.
    OriginPosActiveAll();
}
