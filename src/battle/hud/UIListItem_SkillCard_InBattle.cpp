/*
 * Builds and drives the battle's card widgets: the hand card and the enemy's face-down card, which
 * holds a complete hand card as its hidden front. Two templates assemble the objects and register
 * nine named clips on each; the static Build methods instantiate them and Awake picks up the
 * Animation. After that the owner sets face, depth, lock and effects, and SetupPlay turns a card
 * movement into a clip name that both kinds play through PlayCardClip. The enemy's clips carry the
 * suffix "_Enemy", which has to agree between the template and the name lookup.
 */
#include "battle/hud/UIListItem_SkillCard_InBattle.h"

#include <cmath>
#include <string>

#include "battle/hud/HudSkillFace.h"
#include "battle/hud/UIBattleEnemyLeader.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/SkillModels.h"
#include "sound/qoPlaySound.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;

namespace BattleClient {

namespace {

constexpr int32_t kUILayer = 5;


// Names the enum value for the log only; the clip to play is looked up through
// UIBattleCardSlot::ClipName.
const char* AniTypeName(CardAniType type) {
    switch (type) {
        case CardAniType::FlyCardLeft:
            return "FlyCardLeft";
        case CardAniType::FlyCardCenter:
            return "FlyCardCenter";
        case CardAniType::FlyCardRight:
            return "FlyCardRight";
        case CardAniType::CardCenterToLeft:
            return "CardCenterToLeft";
        case CardAniType::CardCenterToLeftHalf:
            return "CardCenterToLeftHalf";
        case CardAniType::CardLeftHalfToLeft:
            return "CardLeftHalfToLeft";
        case CardAniType::CardCenterToRight:
            return "CardCenterToRight";
        case CardAniType::CardCenterToRightHalf:
            return "CardCenterToRightHalf";
        case CardAniType::CardRightHalfToRight:
            return "CardRightHalfToRight";
        default:
            return "None";
    }
}

// A card effect made on first use under the effect parent, at the effect scale, on the UI layer.
GameObject* MakeEffect(GameObject* parent, const char* name, engine::Vector3 scale) {
    GameObject* fx = GameObject::Create(name, parent ? parent->transform() : nullptr);
    fx->transform()->set_localScale(scale);
    fx->set_layer(kUILayer);
    return fx;
}

// Registers one half-second clip for each of the values 1 to 9 of CardAniType, named as SetupPlay
// will later ask for it. A movement added to the enum beyond 9 would have no clip here until the
// bound is raised.
void AddClips(engine::Animation& anim, const char* suffix) {
    for (int32_t t = 1; t <= 9; ++t) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = std::string(UIBattleCardSlot::ClipName(static_cast<CardAniType>(t))) + suffix;
        clip->length = 0.5f;
        anim.AddClip(clip);
    }
}

void BuildHandCard(GameObject& root) {
    root.set_layer(kUILayer);
    // The root stays inactive while it is put together, so that Awake runs on the activation at
    // the end, when the Animation it looks for has been added.
    root.SetActive(false);
    auto* card = root.AddComponent<UIListItem_SkillCard_InBattle>();
    card->pPanel = Build::Panel(root, 0);
    card->Group = Build::Child(root, "Group");
    card->SkillFront = Build::Child(card->Group.get(), "SkillFront");
    card->SkillBack = Build::Child(card->Group.get(), "SkillBack");
    // The depths 11, 12 and 13 used in this template are the offsets SetDepth adds to the card's
    // base depth; keep both in step.
    card->pNoScrollViewPanel = Build::Panel(card->SkillFront.get(), "pNoScrollViewPanel", 11);
    card->Depth_HighPanel = Build::Panel(card->SkillFront.get(), "Depth_HighPanel", 12);
    // A 150 × 210 card: cost, level and type along the top, the art in the middle, the name
    // along the bottom.
    card->Skill_Icon = Build::Texture(card->SkillFront.get(), "Skill_Icon", 130, 130, 1);
    card->Skill_Icon->transform()->set_localPosition({0.0f, 5.0f, 0.0f});
    card->SkillName = Build::Label(card->SkillFront.get(), "SkillName", "", 18, 140);
    card->SkillName->set_depth(3);
    card->SkillName->transform()->set_localPosition({0.0f, -85.0f, 0.0f});
    card->LabelAPPoint = Build::Label(card->SkillFront.get(), "LabelAPPoint", "", 24);
    card->LabelAPPoint->set_depth(3);
    card->LabelAPPoint->transform()->set_localPosition({-55.0f, 85.0f, 0.0f});
    card->TypeIcon = Build::Texture(card->SkillFront.get(), "TypeIcon", 36, 36, 2);
    card->TypeIcon->transform()->set_localPosition({55.0f, 85.0f, 0.0f});
    card->SymbolIcon = Build::Texture(card->SkillFront.get(), "SymbolIcon", 36, 36, 2);
    card->SymbolIcon->transform()->set_localPosition({55.0f, -50.0f, 0.0f});
    card->label_Level = Build::Label(card->SkillFront.get(), "label_Level", "", 18);
    card->label_Level->set_depth(3);
    card->label_Level->transform()->set_localPosition({0.0f, 85.0f, 0.0f});
    card->obj_Imprinting = Build::Child(card->SkillFront.get(), "obj_Imprinting");
    // The effect parent and the lock hang on the root, beside Group, so scaling Group alone
    // doesn't reach them.
    card->tr_CardEffect = Build::Child(root, "tr_CardEffect");
    card->Lock = Build::Child(root, "Lock");
    card->LockDepth = Build::Sprite(card->Lock.get(), "LockDepth", "Card_Lock", 150, 210, 13);
    // The lock dims the face rather than blanking it: the player still reads which card waits.
    card->LockDepth->set_alpha(0.45f);
    card->Lock->SetActive(false);
    // The touch area has the card's full size, 150 by 210, and a widget of its own, so it doesn't
    // depend on which face is shown.
    card->Collider = Build::Collider(Build::Widget(root, "Touch", 150, 210, 0));
    card->tSound = root.AddComponent<qoPlaySound>();
    // The sound waits for an explicit call, which GetPlaySound makes.
    card->tSound->trigger = qoPlaySound::Trigger::OnCustom;
    AddClips(*root.AddComponent<engine::Animation>(), "");
    root.SetActive(true);
}

void BuildBackCard(GameObject& root) {
    root.set_layer(kUILayer);
    root.SetActive(false);
    auto* card = root.AddComponent<UIListItem_Skill_Back>();
    card->pPanel = Build::Panel(root, 0);
    card->backCard = Build::Sprite(root, "backCard", "Card_Back", 180, 260, 1)->gameObject();
    GameObject* front = Build::Child(root, "frontCard");
    // The front is a whole hand card built into a child. BuildHandCard ends by switching that
    // child on, and it is UIListItem_Skill_Back::Awake that hides it again.
    BuildHandCard(*front);
    card->frontCard = front->GetComponent<UIListItem_SkillCard_InBattle>();
    card->tSound = root.AddComponent<qoPlaySound>();
    card->tSound->trigger = qoPlaySound::Trigger::OnCustom;
    // The same suffix is appended in UIListItem_Skill_Back::GetAniTypeToString; if the two differ,
    // the enemy's cards find no clip.
    AddClips(*root.AddComponent<engine::Animation>(), "_Enemy");
    root.SetActive(true);
}

// Both paths are repeated as plain strings in the Build methods below and must match them exactly.
TOV_UI_BUILTIN_TEMPLATE(ListItem_SkillCard_InBattle, "listitem/ListItem_SkillCard_InBattle", BuildHandCard);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Skill_Back, "listitem/ListItem_Skill_Back", BuildBackCard);

GameObject* MakeCard(GameObject& parent, const char* templateName, const char* name) {
    GameObject* go = engine::Object::Instantiate(templateName);
    // A failed instantiation is passed on as null, and both Build methods return null in turn.
    if (!go) return nullptr;
    go->set_name(name);
    go->transform()->SetParent(parent.transform(), false);
    return go;
}

// Switches on the sound's object and component where needed before playing, and leaves them on
// afterwards. A null sound is ignored.
void Play(qoPlaySound* sound) {
    if (!sound) return;
    if (!sound->gameObject()->activeSelf()) sound->gameObject()->SetActive(true);
    if (!sound->enabled()) sound->set_enabled(true);
    sound->Play();
}

}  // namespace

const char* DirectionName(CardDirection direction) {
    switch (direction) {
        case CardDirection::Reverse:
            return "Reverse";
        case CardDirection::Toggle:
            return "Toggle";
        default:
            return "Forward";
    }
}

bool PlayCardClip(engine::Animation& anim, const std::string& clip, CardDirection direction) {
    engine::AnimationState* state = anim[clip];
    if (!state) return false;
    // The enum's integer value is the speed factor itself, so renumbering CardDirection would
    // change how clips run.
    const float dir = static_cast<float>(static_cast<int32_t>(direction));
    // A toggle play leaves the speed at 0; the next play takes the normal speed again instead of
    // keeping the clip still for good.
    const float magnitude = state->speed != 0.0f ? std::fabs(state->speed) : 1.0f;
    // The factor is applied to the magnitude, not the signed speed: after a reverse play has left
    // -1, a second reverse would otherwise give -1 × -1 = 1 and run forwards.
    state->speed = magnitude * dir;
    // Read before Play, so that a toggle can put the clip back where it stood whatever Play does
    // to the time.
    const float at = state->time;
    Debug::Log(std::to_string(state->length()) + " | " + DirectionName(direction) + " | " + clip, DLogType::Log);
    anim.Play(clip);
    // The start position is set after Play so that it has the last word. A reverse play starts at
    // the end, since from 0 it would have nothing left to run through; with the half-second clips
    // above that is 0.5.
    if (direction == CardDirection::Reverse) state->time = state->length();
    if (direction == CardDirection::Forward) state->time = 0;
    if (direction == CardDirection::Toggle) state->time = at;
    return true;
}

// ---- the hand card ----

UIListItem_SkillCard_InBattle* UIListItem_SkillCard_InBattle::Build(GameObject& parent) {
    GameObject* go = MakeCard(parent, "listitem/ListItem_SkillCard_InBattle", "ListItem_SkillCard_InBattle");
    return go ? go->GetComponent<UIListItem_SkillCard_InBattle>() : nullptr;
}

void UIListItem_SkillCard_InBattle::Awake() {
    tAnim = gameObject()->GetComponent<engine::Animation>();
}

// Only the active-card effect is let go; CardVisibleEffect is kept and reused when the card comes
// back.
void UIListItem_SkillCard_InBattle::OnDisable() {
    // The next use makes a fresh active-card effect.
    CardSelectEffect.reset();
}

// A skill without table data still gives a valid face: name and cost become empty, pictures are
// looked up for ID 0, and the level is shown all the same.
void UIListItem_SkillCard_InBattle::SetFace(const BattleCommon::SkillCommonData& skill) {
    if (auto* name = SkillName.get())
        name->set_text(skill.skillData ? qoLocalization::Get(skill.skillData->NameID) : std::string());
    if (auto* cost = LabelAPPoint.get()) cost->set_text(skill.skillData ? std::to_string(skill.skillData->SkillAP) : "");
    // The level carries its caption: a bare number on the card would read as its cost.
    if (auto* level = label_Level.get()) level->set_text("Lv." + std::to_string(skill.level));
    // The card carries no frame of its own.
    pictures = battle_hud::SkillPicturesOf(skill.skillData ? skill.skillData->ID : 0);
    // The frame name is cleared before the pictures are shown, and null is passed for the frame's
    // widget, so the stored names agree with what the card displays.
    pictures.frame.clear();
    battle_hud::ShowSkillPictures(pictures, Skill_Icon.get(), nullptr, TypeIcon.get());
    Show(obj_Imprinting, false);
}

// Moves the card's layers together, keeping their order. A depth of 20 puts the base panel at 20,
// the inner panels at 31 and 32 and the lock at 33, so cards whose depths lie closer than 13 apart
// interleave.
void UIListItem_SkillCard_InBattle::SetDepth(int32_t depth) {
    if (auto* p = pPanel.get()) p->set_depth(depth);
    if (auto* p = pNoScrollViewPanel.get()) p->set_depth(depth + 11);
    if (auto* p = Depth_HighPanel.get()) p->set_depth(depth + 12);
    if (auto* w = LockDepth.get()) w->set_depth(depth + 13);
}

void UIListItem_SkillCard_InBattle::SetCardLock(bool locked) {
    Show(Lock, locked);
    // The effect is made on the first call even if the card is locked, then merely shown or
    // hidden: it is visible exactly while the card is unlocked.
    if (!CardVisibleEffect) {
        CardVisibleEffect = MakeEffect(tr_CardEffect.get(), "fx_CardSelect", vEffectScale);
    }
    Show(CardVisibleEffect, !locked);
}

void UIListItem_SkillCard_InBattle::SetCardEffect(bool on) {
    // OnDisable drops this reference, so the first call after the card was disabled creates a new
    // effect, even when it is only to be hidden.
    if (!CardSelectEffect) CardSelectEffect = MakeEffect(tr_CardEffect.get(), "fx_CardActive", vEffectScale);
    Show(CardSelectEffect, on);
}

void UIListItem_SkillCard_InBattle::SetFrontBack() {
    Show(SkillFront, true);
    Show(SkillBack, false);
}

void UIListItem_SkillCard_InBattle::SetDragRot() {
    transform()->set_localRotation(engine::Quaternion::identity());
}

std::string UIListItem_SkillCard_InBattle::GetAniTypeToString(CardAniType type) {
    return UIBattleCardSlot::ClipName(type);
}

void UIListItem_SkillCard_InBattle::StopAni() {
    if (auto* anim = tAnim.get(); anim && anim->isPlaying()) anim->Stop();
}

// Starts a card movement. Without an Animation it returns before touching any state; otherwise the
// type, direction and hand size are recorded even if no clip turns out to exist for the type.
void UIListItem_SkillCard_InBattle::SetupPlay(CardAniType type, int32_t handSize, CardDirection direction) {
    engine::Animation* anim = tAnim.get();
    if (!anim) {
        Debug::Log("Setup :: tAnim == null", DLogType::Log);
        return;
    }
    StopAni();
    // Stopping a clip midway may leave the card at an odd scale, so it goes back to full size
    // before the next one starts.
    transform()->set_localScale({1, 1, 1});
    CardTotalCnt = handSize;
    eAnimNum = type;
    const std::string clip = GetAniTypeToString(type);
    Debug::Log(std::string("[ff0000]SetupPlay => ") + AniTypeName(type) + " | " + clip + "[-]", DLogType::Log);
    Dir = direction;
    // isAniPlay is raised only if a clip really started. A failed play leaves the flag as it was,
    // and nothing in this class lowers it.
    if (!clip.empty() && PlayCardClip(*anim, clip, direction)) isAniPlay = true;
}

// Enlarges the card only when asked and no clip is running; a call during a clip sets normal size
// even with on true, so the caller has to ask again once it has ended.
void UIListItem_SkillCard_InBattle::SetScale(bool on) {
    const bool playing = tAnim && tAnim->isPlaying();
    const engine::Vector3 scale = on && !playing ? vScale : engine::Vector3{1, 1, 1};
    if (GameObject* g = Group.get()) g->transform()->set_localScale(scale);
    // The effects are outside Group and need the same scale to keep fitting the card: an effect
    // made at 0.75 appears at 0.75 × 1.3 = 0.975 while enlarged.
    if (GameObject* fx = tr_CardEffect.get()) fx->transform()->set_localScale(scale);
}

void UIListItem_SkillCard_InBattle::AnimEndEvent() {
    Debug::Log("AnimEndEvent Card Index : " + std::to_string(CardTotalCnt), DLogType::Log);
}

void UIListItem_SkillCard_InBattle::GetPlaySound() {
    Play(tSound.get());
}

// ---- the enemy's card ----

UIListItem_Skill_Back* UIListItem_Skill_Back::Build(GameObject& parent) {
    GameObject* go = MakeCard(parent, "listitem/ListItem_Skill_Back", "ListItem_Skill_Back");
    return go ? go->GetComponent<UIListItem_Skill_Back>() : nullptr;
}

void UIListItem_Skill_Back::Awake() {
    tAnim = gameObject()->GetComponent<engine::Animation>();
    // The enemy's card starts face down; OpenFront turns the front on later.
    if (auto* front = frontCard.get()) front->gameObject()->SetActive(false);
}

// Turns the card over. With a null card the back still disappears and the front appears, but the
// face, equipSkill and OriginID keep their earlier values.
void UIListItem_Skill_Back::OpenFront(const BattleCommon::CardSkillInfo* card) {
    UIListItem_SkillCard_InBattle* front = frontCard.get();
    // Activated before SetFace, so the front is live by the time its labels and pictures are
    // filled.
    if (front) front->gameObject()->SetActive(true);
    Show(backCard, false);
    if (!card || !front) return;
    if (card->Skill) front->SetFace(*card->Skill);
    // Keeps a clone instead of the pointer, so the card doesn't rely on the caller's object
    // staying alive.
    equipSkill = card->Clone();
    OriginID = card->OriginID;
}

// Moves the card's own panel alone; the panels inside the front card keep their depths.
void UIListItem_Skill_Back::SetDepth(int32_t depth) {
    if (auto* p = pPanel.get()) p->set_depth(depth);
}

void UIListItem_Skill_Back::SetDragRot() {
    transform()->set_localRotation(engine::Quaternion::identity());
}

std::string UIListItem_Skill_Back::GetAniTypeToString(CardAniType type) {
    const std::string clip = UIBattleCardSlot::ClipName(type);
    // A type without a clip must stay empty: a bare "_Enemy" would pass the empty check in
    // SetupPlay and be looked up as a clip.
    return clip.empty() ? clip : clip + "_Enemy";
}

// Unlike the hand card's version, this neither stops a running clip nor resets the scale first.
void UIListItem_Skill_Back::SetupPlay(CardAniType type, CardDirection direction) {
    engine::Animation* anim = tAnim.get();
    if (!anim) {
        Debug::Log("UIListItem_Skill_back Setup :: tAnim == null", DLogType::Log);
        return;
    }
    eAnimNum = type;
    const std::string clip = GetAniTypeToString(type);
    Debug::Log(std::string("[ff0000]UIListItem_Skill_Back SetupPlay => ") + AniTypeName(type) + " | " + clip + "[-]",
               DLogType::Log);
    Dir = direction;
    if (!clip.empty() && PlayCardClip(*anim, clip, direction)) isAniPlay = true;
}

void UIListItem_Skill_Back::EnemyAnimEndEvent() {
    // Passes the end of the enemy's clip on to the enemy leader panel; without that panel the
    // event is dropped.
    if (UIBattleEnemyLeader* leader = UIBattleEnemyLeader::GetInst()) leader->SetEnemyAnimEndEvet();
}

void UIListItem_Skill_Back::GetPlaySound() {
    Play(tSound.get());
}

}  // namespace BattleClient
