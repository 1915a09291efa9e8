/*
 * Runs the opponent's side of the battle HUD: the name, AP, RP and HP numbers, arena points,
 * connection mark, emoticons and a hand of up to three cards. BuildEnemyLeader creates and wires
 * the parts, Initialize fills them from the battle's start info, and the Update and Set calls
 * refresh them during play. A hand change goes through SetSkill, whose coroutine removes the cards
 * that left and then deals the new ones one at a time. The slots' pType is the shared layout
 * state, and Cards maps a card's origin id to its slot. FlyEnemyCard must come before
 * SetEnemyAnimEndEvet, which counts the new card when it re-spaces the row.
 */
#include "battle/hud/UIBattleEnemyLeader.h"

#include "battle/client/InGameOption.h"
#include "battle/realtime/skills/RtSkillModels.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/CsFormat.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameStartInfo.h"
#include "net/ContentRequests.h"
#include "battle/hud/HudEmoticons.h"
#include "data/qoLocalization.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UI.h"
#include "engine/Texture.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "engine/SkeletonAnimation.h"
#include "ui/widgets/Anim_UV.h"
#include "state/BattleStartRecords.h"

using BattleCommon::CardSkillInfo;
using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;
using PosType = UIBattleCardSlot::PosType;
using Direction = UIBattleCardSlot::Direction;
using CardAniType = UIBattleCardSlot::CardAniType;

namespace {


// A label for another player's words: its text is shown as it stands, mark-up included.
engine::ui::UILabel* PlainLabel(GameObject& parent, const char* name) {
    engine::ui::UILabel* label = Build::Label(parent, name, "", 22, 300);
    label->set_supportEncoding(false);
    return label;
}

// Creates the whole panel under root. The component is added before the buttons, because they bind
// their click handlers to it. Texts start empty and are filled by Initialize and the update
// methods.
void BuildEnemyLeader(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 200);
    auto* p = root.AddComponent<UIBattleEnemyLeader>();
    p->Label_EnemyLev = Build::Label(root, "Label_EnemyLev", "", 20, 80);
    p->Label_EnemyName = PlainLabel(root, "Label_EnemyName");
    p->Label_EnemyAP = Build::Label(root, "Label_EnemyAP", "", 20, 80);
    p->Label_EnemyRP = Build::Label(root, "Label_EnemyRP", "", 20, 80);
    p->Label_EnemyHP = Build::Label(root, "Label_EnemyHP", "", 20, 120);
    p->Trophy = UITools::AddChild(&root, "Trophy");
    p->Label_Trophy = Build::Label(*p->Trophy, "Label_Trophy", "", 20, 100);
    // The opponent's arena points after the trophy they count.
    Build::At(Build::Sprite(*p->Trophy, "spr_Trophy", "Icon_Trophy", 26, 26, 2), {-45, 0, 0});
    p->Obj_FirstAttackMark = Build::Sprite(root, "Obj_FirstAttackMark", "first_attack", 60, 60, 1)->gameObject();
    // Hidden until SetFirstAttack turns it on.
    p->Obj_FirstAttackMark->SetActive(false);
    p->loadMesh = UITools::AddChild(&root, "loadMesh");
    p->CardPoint = UITools::AddChild(&root, "CardPoint");
    // Three slots, to match the widest layout FlyEnemyCard can produce. The Click object has to be
    // a direct child of its slot, since UIEnemySkillClick::OnPress looks for the slot on its
    // immediate parent.
    for (int32_t i = 0; i < 3; ++i) {
        GameObject* slotGo = UITools::AddChild(p->CardPoint.get(), std::to_string(i));
        p->EnemyCardSlots.push_back(slotGo->AddComponent<UIBattleCardSlot>());
        UITools::AddChild(slotGo, "Click")->AddComponent<UIEnemySkillClick>();
    }
    p->spr_Wifi = Build::Sprite(root, "spr_Wifi", "", 30, 30, 2);
    // Hidden until SetMultiPlayerState receives a state other than None.
    p->spr_Wifi->gameObject()->SetActive(false);
    p->obj_Emoticon = UITools::AddChild(&root, "obj_Emoticon");
    // The opponent's emoticons: the face while they show (a touch mutes them), the shut face
    // while muted (a touch shows them again).
    p->btn_EmoticonSpeak = Build::Button(*p->obj_Emoticon, "btn_EmoticonSpeak", "", p,
                                         &UIBattleEnemyLeader::OnClick_EnemyEmoticonSpeak, 50, 50, 3)
                               ->gameObject();
    p->btn_EmoticonBlock = Build::Button(*p->obj_Emoticon, "btn_EmoticonBlock", "", p,
                                         &UIBattleEnemyLeader::OnClick_EnemyEmoticonBlock, 50, 50, 3)
                               ->gameObject();
    p->btn_EmoticonSpeak->GetComponent<engine::ui::UISprite>()->set_spriteName("icon_emoticon_on");
    p->btn_EmoticonBlock->GetComponent<engine::ui::UISprite>()->set_spriteName("icon_emoticon_off");
    p->obj_EmoticonText = UITools::AddChild(&root, "obj_EmoticonText");
    p->label_EmoticonText = PlainLabel(*p->obj_EmoticonText, "label_EmoticonText");
    p->obj_EmoticonImage = UITools::AddChild(&root, "obj_EmoticonImage");
    p->obj_EmoticonImageSpine = UITools::AddChild(p->obj_EmoticonImage.get(), "obj_EmoticonImageSpine");
    p->obj_ChannelIcon = UITools::AddChild(&root, "obj_ChannelIcon");
    p->tex_ChannelIcon = Build::Texture(*p->obj_ChannelIcon, "tex_ChannelIcon", 40, 40, 2);
    p->tex_ChannelIcon->gameObject()->SetActive(false);  // shown once it has a picture
    p->obj_EmoticonText->SetActive(false);
    p->obj_EmoticonImage->SetActive(false);
    // The opponent's panel fills the right side below the option bar's corner.
    const auto at = [](const auto& part, float x, float y) {
        if (part) part->transform()->set_localPosition({x, y, 0.0f});
    };
    at(p->Label_EnemyName, 490.0f, 180.0f);
    at(p->Obj_FirstAttackMark, 305.0f, 175.0f);
    at(p->Label_EnemyLev, 390.0f, 150.0f);
    at(p->Label_EnemyAP, 390.0f, 120.0f);
    at(p->Label_EnemyRP, 470.0f, 120.0f);
    at(p->Label_EnemyHP, 560.0f, 120.0f);
    // Positions are relative to the parent, so children move with their container: with Trophy at
    // x 470, its icon at -45 lands at 425.
    at(p->Trophy, 470.0f, 90.0f);
    at(p->obj_Emoticon, 600.0f, 90.0f);
    // The text and image bubbles share one spot, and both start inactive.
    at(p->obj_EmoticonText, 470.0f, 55.0f);
    at(p->obj_EmoticonImage, 470.0f, 55.0f);
    at(p->spr_Wifi->gameObject(), 620.0f, 150.0f);
    at(p->CardPoint, 470.0f, -10.0f);
    at(p->obj_ChannelIcon, 330.0f, 150.0f);
}

TOV_BATTLE_PANEL_TEMPLATE(UIBattleEnemyLeader, BuildEnemyLeader);

// May be null, so callers test the result before they use it.
BattleClient::GameLogic_Total* Total() {
    return BattleClient::GameLogic_Total::Current();
}

}  // namespace

// Forwards touches on an opponent's card to the handlers in UIBattleCardSkill::links(). Each link
// is tested first, so an unset one is skipped.
void UIEnemySkillClick::OnPress(bool pressed) {
    Debug::Log(std::string("OnPress : press : ") + (pressed ? "True" : "False"), DLogType::Log);
    engine::Transform* parent = transform()->parent();
    UIBattleCardSlot* slot = parent ? parent->gameObject()->GetComponent<UIBattleCardSlot>() : nullptr;
    // The card is null when the slot holds no skill, which is the case for cards dealt by origin
    // id alone. The handlers are still called, with that null.
    CardSkillInfo* card = slot ? slot->skill.get() : nullptr;
    const UIBattleCardSkill::InputLinks& l = UIBattleCardSkill::links();
    if (pressed) {
        if (l.onDownSkillCard) l.onDownSkillCard(card, false, false);
        return;
    }
    // The release goes to onUpSkillCard while the linked UI reports itself active. If it is
    // inactive, or isActiveUI is not set, the battle UI is reset instead.
    if (l.isActiveUI && l.isActiveUI()) {
        if (l.onUpSkillCard) l.onUpSkillCard(card, false);
    } else if (l.resetBattleUI) {
        l.resetBattleUI();
    }
}

// Plays an animation on the opponent's character and registers a handler that leads to
// OnAnimationEnd, which puts the character back to "idle".
void UIBattleEnemyLeader::SetChSpineAni(const std::string& animation) {
    _aniName = animation;
    // The panel may be gone when the animation ends: the handler finds it again by its object.
    engine::Ref<GameObject> self(gameObject());
    AnimationUtil::ChangeChEmotion(
        loadMesh.get(), animation, "",
        [self](engine::TrackEntry* entry) {
            GameObject* go = self.get();
            auto* panel = go ? go->GetComponent<UIBattleEnemyLeader>() : nullptr;
            if (panel && entry) panel->OnAnimationEnd(entry->animationName);
        },
        true);
}

// Returns the character to "idle" after another animation. The early return keeps a finished
// "idle" from starting itself again, which could happen when SetChSpineAni was itself given
// "idle". The idle started here has no end handler.
void UIBattleEnemyLeader::OnAnimationEnd(const std::string& finished) {
    if (finished == "idle") return;
    _aniName = "idle";
    AnimationUtil::ChangeChEmotion(loadMesh.get(), "idle", "", nullptr, true);
}

// Fills the panel from the battle's start info and parks the card slots. It copes with no running
// battle or no enemy: the name is then empty, the mode is None and a visible trophy count reads 0.
void UIBattleEnemyLeader::Initialize() {
    BattleClient::GameLogic_Total* total = Total();
    const BattleCommon::BattleUserStartInfo* enemy =
        total && total->StartInfo() ? total->StartInfo()->Enemy() : nullptr;
    if (Label_EnemyName) Label_EnemyName->set_text(enemy ? enemy->CommonInfo.NickName : std::string());
    if (Label_EnemyLev) Show(Label_EnemyLev->gameObject(), false);

    const GameMode mode = total ? total->Mode() : GameMode::None;
    const bool replay = total && total->IsReplay();
    // A replay is not treated as PVE, whatever its mode, so a replayed PVE battle still shows the
    // trophy unless its mode is one of those listed below.
    const bool pve = !replay && qoDB::GameModeRules::IsPVE(mode);
    const bool noTrophy =
        pve || mode == GameMode::NoSpellArena || mode == GameMode::NoSpellArnea_AI || mode == GameMode::RelationArena;
    Show(Trophy, !noTrophy);
    if (!noTrophy && Label_Trophy) Label_Trophy->set_text(std::to_string(enemy ? enemy->CommonInfo.ArenaPoint : 0));
    const bool fair = mode == GameMode::FairArena || mode == GameMode::FairArenaAsync;
    Show(obj_ChannelIcon, fair);
    // The opponent's world emblem; an empty name or no such picture keeps what it showed.
    if (fair && enemy && !enemy->wIcon.empty())
        if (engine::TexturePtr texture = UI::LoadTexture("icon", enemy->wIcon); texture && tex_ChannelIcon)
            tex_ChannelIcon->mainTexture = texture;
    // The texture object stays hidden until it has a picture, so a failed first load does not show
    // a blank square.
    if (tex_ChannelIcon) Show(tex_ChannelIcon->gameObject(), tex_ChannelIcon->mainTexture != nullptr);
    ResetAllEnemySkillCard();
}

// Puts a slot back at its starting place and marks it free. The slot's skill data and the Cards
// map are left as they are; ResetEnemySkillCard(slot) clears the skill data, and its callers deal
// with the map.
void UIBattleEnemyLeader::Park(UIBattleCardSlot* slot) const {
    if (!slot) return;
    slot->transform()->set_localPosition(vInitPos);
    slot->transform()->set_localRotation(engine::Quaternion::identity());
    slot->eAnimNum = CardAniType::None;
    // None is what marks a slot as free: TotalEnemyCardCount stops counting it and
    // GetNonePosTypeObj can hand it out again.
    slot->pType = PosType::None;
    slot->StopClip();
}

void UIBattleEnemyLeader::ResetAllEnemySkillCard() {
    for (const auto& s : EnemyCardSlots) Park(s.get());
}

// Shows the value without its sign, so -3 reads "3". It is widened to 64 bits before the negation
// because the lowest 32-bit value has no positive 32-bit counterpart: -2147483648 reads
// "2147483648".
void UIBattleEnemyLeader::UpdateAP(int32_t value) {
    if (Label_EnemyAP) Label_EnemyAP->set_text(std::to_string(value < 0 ? -static_cast<int64_t>(value) : value));
}

// The sign is dropped here too, so -250 reads "250".
void UIBattleEnemyLeader::UpdateHP(int64_t value) {
    if (Label_EnemyHP) Label_EnemyHP->set_text(std::to_string(value < 0 ? -value : value));
}

void UIBattleEnemyLeader::UpdateRP(int32_t value) {
    if (Label_EnemyRP) Label_EnemyRP->set_text(std::to_string(value < 0 ? -static_cast<int64_t>(value) : value));
}

// Counts the cards on show from the slots' places, not from Cards, because cards flown in by
// SkillEnemyCard or the RTSkill overload have no entry there. A null slot adds 0.
int32_t UIBattleEnemyLeader::TotalEnemyCardCount() const {
    int32_t n = 0;
    for (const auto& s : EnemyCardSlots) n += s && s->pType != PosType::None;
    return n;
}

// Returns the first free slot in list order, or null when all are taken. Two calls with no change
// between them give the same slot, which the AddSkillCard overloads rely on.
UIBattleCardSlot* UIBattleEnemyLeader::GetNonePosTypeObj() const {
    for (const auto& s : EnemyCardSlots)
        if (s && s->pType == PosType::None) return s.get();
    return nullptr;
}

UIBattleCardSlot* UIBattleEnemyLeader::GetPosTypeEnemySkillCard(PosType place) const {
    for (const auto& s : EnemyCardSlots)
        if (s && s->pType == place) return s.get();
    return nullptr;
}

// Flies a card into the first free slot; count is the number of cards including the new one. The
// first lands at Center, the second at RightHalf and the third at Right. The cards already on show
// do not move here: SetEnemyAnimEndEvet makes room for the new one. Returns null when no slot is
// free or count is outside 1 to 3.
UIBattleCardSlot* UIBattleEnemyLeader::FlyEnemyCard(int32_t count) {
    Debug::Log("FlyEnemyCard CardCnt : " + std::to_string(count), DLogType::Log);
    UIBattleCardSlot* slot = GetNonePosTypeObj();
    if (!slot) return nullptr;
    switch (count) {
        case 1:
            slot->pType = PosType::Center;
            slot->SetupPlay(CardAniType::FlyCardLeft, 0, Direction::Forward);
            break;
        case 2:
            slot->pType = PosType::RightHalf;
            slot->SetupPlay(CardAniType::FlyCardCenter, 0, Direction::Forward);
            break;
        case 3:
            slot->pType = PosType::Right;
            slot->SetupPlay(CardAniType::FlyCardRight, 0, Direction::Forward);
            break;
        default:
            // The slot has not been touched yet, so it stays free.
            return nullptr;
    }
    return slot;
}

// Moves the card at one place to another and plays the matching clip; does nothing when no card is
// there. A clip played in Reverse runs the opposite way, so CardCenterToRightHalf also serves the
// move from RightHalf to Center.
void UIBattleEnemyLeader::Move(PosType from, PosType to, CardAniType clip, Direction dir) {
    if (UIBattleCardSlot* s = GetPosTypeEnemySkillCard(from)) {
        s->pType = to;
        s->SetupPlay(clip, 0, dir);
    }
}

// Shifts the older cards after FlyEnemyCard has placed a new one. With two cards, the one at
// Center goes to LeftHalf beside the new one at RightHalf. With three, LeftHalf goes to Left and
// RightHalf to Center, beside the new one at Right. A single card already sits at Center and needs
// no move.
void UIBattleEnemyLeader::SetEnemyAnimEndEvet() {
    const int32_t n = TotalEnemyCardCount();
    if (n == 3) {
        for (const auto& s : EnemyCardSlots) {
            if (!s) continue;
            // Each slot is tested once per pass and takes at most one of the two moves, so a card
            // that has just been moved is not moved again.
            if (s->pType == PosType::LeftHalf) {
                s->pType = PosType::Left;
                s->SetupPlay(CardAniType::CardLeftHalfToLeft, 0, Direction::Forward);
            } else if (s->pType == PosType::RightHalf) {
                s->pType = PosType::Center;
                s->SetupPlay(CardAniType::CardCenterToRightHalf, 0, Direction::Reverse);
            }
        }
    } else if (n == 2) {
        Move(PosType::Center, PosType::LeftHalf, CardAniType::CardCenterToLeftHalf, Direction::Forward);
    }
}

// Frees the slot and closes the gap, undoing the spacing of SetEnemyAnimEndEvet. Two remaining
// cards end at LeftHalf and RightHalf, and one remaining card ends at Center. Cards is not
// changed, so the caller must drop the slot's entry.
void UIBattleEnemyLeader::ResetEnemySkillCard(UIBattleCardSlot* slot) {
    if (!slot) return;
    // The count and the place are read before Park, which sets the place to None. Read afterwards,
    // no branch below would match and the gap would stay open.
    const int32_t n = TotalEnemyCardCount();
    const PosType p = slot->pType;
    Park(slot);
    // The skill data is cleared so that the next card dealt into this slot does not inherit this
    // one's face or touch data.
    slot->skill.reset();
    slot->equipSkillRT.reset();
    slot->front = false;
    // The count still includes the leaving card. For example, with three cards and Center leaving,
    // Left moves to LeftHalf and Right to RightHalf. With one card there is nothing left to move.
    if (n == 2 && p == PosType::LeftHalf) {
        Move(PosType::RightHalf, PosType::Center, CardAniType::CardCenterToRightHalf, Direction::Reverse);
    } else if (n == 2 && p == PosType::RightHalf) {
        Move(PosType::LeftHalf, PosType::Center, CardAniType::CardCenterToLeftHalf, Direction::Reverse);
    } else if (n == 3 && p == PosType::Right) {
        Move(PosType::Left, PosType::LeftHalf, CardAniType::CardLeftHalfToLeft, Direction::Reverse);
        Move(PosType::Center, PosType::RightHalf, CardAniType::CardCenterToRightHalf, Direction::Forward);
    } else if (n == 3 && p == PosType::Center) {
        Move(PosType::Left, PosType::LeftHalf, CardAniType::CardLeftHalfToLeft, Direction::Reverse);
        Move(PosType::Right, PosType::RightHalf, CardAniType::CardRightHalfToRight, Direction::Reverse);
    } else if (n == 3 && p == PosType::Left) {
        Move(PosType::Center, PosType::LeftHalf, CardAniType::CardCenterToLeftHalf, Direction::Forward);
        Move(PosType::Right, PosType::RightHalf, CardAniType::CardRightHalfToRight, Direction::Reverse);
    }
}

// Brings the shown hand in line with the given cards. CopyHandCards runs before the coroutine
// starts, so the routine, which waits between cards, works on its own list and not on the caller's
// pointers. An inactive panel starts no coroutine and keeps its present hand.
void UIBattleEnemyLeader::SetSkill(const std::vector<CardSkillInfo*>& cards) {
    std::vector<std::shared_ptr<CardSkillInfo>> copies = CopyHandCards(cards);
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    dealing_ = StartCoroutine(SetSkillProc(std::move(copies)));
}

engine::Routine UIBattleEnemyLeader::SetSkillProc(std::vector<std::shared_ptr<CardSkillInfo>> cards) {
    // The ids to remove are collected first, because RemoveEnemySkillCard erases from Cards and
    // would disturb a loop running over that map. Removing before dealing also frees slots for the
    // new cards.
    const std::vector<int32_t> gone = GoneHandCards(Cards, cards);
    for (int32_t origin : gone) co_await RemoveEnemySkillCard(origin);

    for (const auto& card : cards) {
        // The battle is looked up again for each card, since it may have changed or ended during
        // the waits between them.
        BattleClient::GameLogic_Total* total = Total();
        BattleClient::GameLogic_Client* c = total ? total->Client() : nullptr;
        const BattleCommon::TeamIndex mine = c ? c->MyTeamIndex() : BattleCommon::TeamIndex::First;
        // Skips the player's own cards and those already on show. Without a client, the player is
        // taken to be the First team.
        if (card->TeamIndex == mine || Cards.count(card->OriginID)) continue;
        // Earlier removals and deals take time, so a card may have left the battle by now. One
        // that is gone or deleted is not dealt. With no battle info, this check is skipped.
        if (c && c->BattleInfoClient) {
            const CardSkillInfo* held = c->BattleInfoClient->GetCardSkillInfo(card->OriginID);
            if (!held || held->IsDelete()) continue;
        }
        // A replay deals the card with its skill and face up. A live battle passes just the origin
        // id, so the slot gets no skill and its front flag is not set.
        if (total && total->IsReplay())
            co_await AddSkillCard(card);
        else
            co_await AddSkillCard(card->OriginID);
    }
}

// Deals a card whose face is shown. When no slot is free, nothing is flown in or recorded, but the
// wait still runs.
engine::Routine UIBattleEnemyLeader::AddSkillCard(std::shared_ptr<CardSkillInfo> card) {
    const int32_t n = TotalEnemyCardCount();
    // The skill and the front flag are set before the flight starts. FlyEnemyCard then picks this
    // same slot, because nothing is placed in between.
    if (UIBattleCardSlot* free = GetNonePosTypeObj()) {
        free->skill = card;
        free->front = true;
    }
    if (UIBattleCardSlot* slot = FlyEnemyCard(n + 1)) {
        slot->SkilllOrigin = card->OriginID;
        Cards[card->OriginID] = slot;
        SetEnemyAnimEndEvet();
    }
    // SetSkillProc awaits this routine, so the pause spaces out the cards of one deal.
    co_await engine::WaitForSeconds{static_cast<float>(BattleClient::TovInGameOption::Get().SkillEnemyGetWaitTime)};
}

// Deals a card known by its origin id alone: the slot is recorded in Cards for later removal,
// while its skill and front flag stay untouched.
engine::Routine UIBattleEnemyLeader::AddSkillCard(int32_t originId) {
    if (UIBattleCardSlot* slot = FlyEnemyCard(TotalEnemyCardCount() + 1)) {
        slot->SkilllOrigin = originId;
        Cards[originId] = slot;
        SetEnemyAnimEndEvet();
    }
    co_await engine::WaitForSeconds{static_cast<float>(BattleClient::TovInGameOption::Get().SkillEnemyGetWaitTime)};
}

// Deals an RTSkill face up. It gets no entry in Cards, so RemoveEnemySkillCardRT has to search the
// slots by skill id.
engine::Routine UIBattleEnemyLeader::AddSkillCard(std::shared_ptr<FreeBattle::RTSkill> skill) {
    const int32_t n = TotalEnemyCardCount();
    if (UIBattleCardSlot* free = GetNonePosTypeObj()) {
        free->equipSkillRT = std::move(skill);
        free->front = true;
    }
    if (FlyEnemyCard(n + 1)) SetEnemyAnimEndEvet();
    co_await engine::WaitForSeconds{static_cast<float>(BattleClient::TovInGameOption::Get().SkillEnemyGetWaitTime)};
}

// Removes the first slot whose RTSkill has this id; a second slot with the same id would stay. The
// wait runs even when none matched.
engine::Routine UIBattleEnemyLeader::RemoveEnemySkillCardRT(int32_t skillId) {
    for (const auto& slot : EnemyCardSlots) {
        if (!slot || !slot->equipSkillRT || slot->equipSkillRT->SkillID() != skillId) continue;
        ResetEnemySkillCard(slot.get());
        break;
    }
    co_await engine::WaitForSeconds{static_cast<float>(BattleClient::TovInGameOption::Get().SkillEnemyRemoveWaitTime)};
}

// Removes the leftmost card. Its place depends on the count: Center for one card, LeftHalf for
// two, Left for three. With no card on show, nothing happens.
void UIBattleEnemyLeader::ResetEnemySkillCard() {
    const int32_t n = TotalEnemyCardCount();
    Debug::Log("ResetEnemySkillCard CardCnt : " + std::to_string(n), DLogType::Log);
    const PosType leftmost = n == 1 ? PosType::Center : n == 2 ? PosType::LeftHalf : PosType::Left;
    UIBattleCardSlot* slot = n >= 1 && n <= 3 ? GetPosTypeEnemySkillCard(leftmost) : nullptr;
    if (!slot) return;
    // The parked slot no longer shows a card of the opponent.
    for (auto it = Cards.begin(); it != Cards.end();)
        it = it->second == slot ? Cards.erase(it) : std::next(it);
    ResetEnemySkillCard(slot);
}

// Follows a list of cards by its size alone. Entries of 0 or below are empty places, so {5, 0, 7}
// counts as two cards. A call adds or removes at most one card.
void UIBattleEnemyLeader::SkillEnemyCard(const std::vector<int32_t>& cards) {
    Debug::Log("SkillEnemyCard!!!!", DLogType::Log);
    const auto count = static_cast<int32_t>(std::count_if(cards.begin(), cards.end(), [](int32_t c) { return c > 0; }));
    const int32_t shown = TotalEnemyCardCount();
    if (count == shown) {
        Debug::LogWarning("SkillEnemyCard nNewCnt == nCnt");
    } else if (count > shown) {
        Debug::Log("SkillEnemyCard ++", DLogType::Log);
        FlyEnemyCard(count);
    } else {
        Debug::Log("SkillEnemyCard --", DLogType::Log);
        ResetEnemySkillCard();
    }
}

// Removes the card with this origin id. An id that is not on show logs an error and ends at once,
// without the wait.
engine::Routine UIBattleEnemyLeader::RemoveEnemySkillCard(int32_t originId) {
    const auto it = Cards.find(originId);
    if (it == Cards.end()) {
        Debug::LogError("Card Remove Error : " + std::to_string(originId));
        co_return;
    }
    // The slot is reset before the erase, since it is reached through the map entry. Resetting it
    // does not alter Cards, so the iterator stays valid.
    ResetEnemySkillCard(it->second.get());
    Cards.erase(it);
    co_await engine::WaitForSeconds{static_cast<float>(BattleClient::TovInGameOption::Get().SkillEnemyRemoveWaitTime)};
}

void UIBattleEnemyLeader::SetFirstAttack(bool on) {
    Show(Obj_FirstAttackMark, on);
}

// Shows the opponent's connection mark, or hides it for None. Join, Pause and Disconnect use the
// second entry of statusTextures, and other states use the first. If the list is too short, the
// icon keeps its earlier sprite.
void UIBattleEnemyLeader::SetMultiPlayerState(MultiPlayPlayerStatus status) {
    if (!spr_Wifi) return;
    if (status == MultiPlayPlayerStatus::None) {
        Show(spr_Wifi->gameObject(), false);
        return;
    }
    Show(spr_Wifi->gameObject(), true);
    const bool away = status == MultiPlayPlayerStatus::Join || status == MultiPlayPlayerStatus::Pause ||
                      status == MultiPlayPlayerStatus::Disconnect;
    const std::size_t entry = away ? 1 : 0;
    if (entry < statusTextures.size()) spr_Wifi->set_spriteName(statusTextures[entry]);
}

// Matches the emoticon buttons to the controller's state. They are hidden when there is no
// controller or its state is None.
void UIBattleEnemyLeader::SetEnemyEmoticonState() {
    const BattleClient::BattleEmoticonController* c = battle_hud::CurrentEmoticons();
    if (!c) {
        Show(obj_Emoticon, false);
        return;
    }
    Show(obj_Emoticon, c->EmoticonState() != BattleEmoticonState::None);
    SetEmoticonBtnState(c->EmoticonState());
}

// Stores the new state in the controller, switches the buttons and shows a notice with the
// localized text. Without a controller nothing changes and no notice appears.
void UIBattleEnemyLeader::SwitchEnemyEmoticons(BattleEmoticonState state, const char* toastKey) {
    BattleClient::BattleEmoticonController* c = battle_hud::CurrentEmoticons();
    if (!c) return;
    c->SetEmoticonState(state);
    SetEmoticonBtnState(state);
    UINotice_Popup::SetActive(true, qoLocalization::Get(toastKey));
}

// This button is visible while emoticons show, so touching it blocks them; the other button does
// the reverse.
void UIBattleEnemyLeader::OnClick_EnemyEmoticonSpeak() {
    SwitchEnemyEmoticons(BattleEmoticonState::Block, BattleClient::BattleEmoticonController::BlockMsgStr);
}

void UIBattleEnemyLeader::OnClick_EnemyEmoticonBlock() {
    SwitchEnemyEmoticons(BattleEmoticonState::Show, BattleClient::BattleEmoticonController::UseMsgStr);
}

// At most one button is visible. A state that is neither Block nor Show, such as None, hides both.
void UIBattleEnemyLeader::SetEmoticonBtnState(BattleEmoticonState state) {
    Show(btn_EmoticonBlock, state == BattleEmoticonState::Block);
    Show(btn_EmoticonSpeak, state == BattleEmoticonState::Show);
}

// Replaces a running bubble with a new one. The old routine is stopped first so that two do not
// drive the same objects. This happens even on an inactive panel, which then starts no new one.
void UIBattleEnemyLeader::ShowEnemyEmoticon(BattleEmoticonShowType showType, int32_t seq) {
    if (emoticonProc) StopCoroutine(emoticonProc);
    emoticonProc = {};
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    emoticonProc = StartCoroutine(ShowEnemyEmoticonProc(showType, seq));
}

engine::Routine UIBattleEnemyLeader::ShowEnemyEmoticonProc(BattleEmoticonShowType showType, int32_t seq) {
    return battle_hud::ShowEmoticonBubble({obj_EmoticonText, obj_EmoticonImage, obj_EmoticonImageSpine, label_EmoticonText},
                                          showType, seq, emoticonAnimation);
}

// A stopped routine runs no further steps, so the bubble objects are hidden here directly.
void UIBattleEnemyLeader::ClearEmoticon() {
    if (emoticonProc) StopCoroutine(emoticonProc);
    emoticonProc = {};
    Show(obj_EmoticonText, false);
    Show(obj_EmoticonImage, false);
}

// The opponent's connection state, pushed by the game server while the battle runs.
TOV_CONTENT_SCREEN("UIBattleEnemyLeader", [] { return UIBattleEnemyLeader::GetInst() != nullptr; });
// Handles the state sent as a number. The call is ignored when there is no panel, no argument, or
// text that does not parse as a 32-bit integer.
TOV_CONTENT_CALL("UIBattleEnemyLeader.SetMultiPlayerState", [](const SocketJSONObject::Ptr& arg) {
    UIBattleEnemyLeader* leader = UIBattleEnemyLeader::GetInst();
    if (!leader || !arg) return;
    const auto status = base::CsFormat::ParseInt32(arg->Print());
    if (status) leader->SetMultiPlayerState(static_cast<MultiPlayPlayerStatus>(*status));
});
