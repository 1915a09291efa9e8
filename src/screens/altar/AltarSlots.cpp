/*
 * Builds and runs the circle slots of both altars, the spell altar's middle card and the rows of a
 * result preview. A slot has an anchor that holds at most one card: its set functions refill the
 * card already there or make a new one, and bind the card's two buttons to the slot. A tap goes
 * from the card to the slot and on to the active altar popup, which changes its own selection.
 * Cards and rows come from the templates built here. Code that replaces a slot's card also has to
 * reset bound_.
 */
#include "screens/altar/AltarSlots.h"

#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "data/SkillDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/altar/UIAltarPopup.h"
#include "screens/altar/UIAltar_Spell.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/units/UIListItem_Ch_S_Middle.h"
#include "core/CFunc.h"
#include "data/UnitDataBase.h"
#include "state/Skill.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

TOV_REGISTER_CALL(UIListItem_Item_Middle, PressCheck);
TOV_REGISTER_CALL(UIListItem_Item_Middle, ReleaseCheck);

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

void AltarSlotShow(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
// Runs from the last child down because SetParent(nullptr) takes the child out of the list: with
// three children the indexes are 2, 1, 0, and a removal leaves the lower ones where they were.
// Counting up would skip children.
void AltarSlotEmpty(const engine::Ref<GameObject>& anchor) {
    if (GameObject* a = anchor.get())
        for (int32_t i = a->transform()->childCount() - 1; i >= 0; --i) {
            GameObject* child = a->transform()->GetChild(i)->gameObject();
            // Hidden and detached before Destroy, so the anchor is empty and the old card out of
            // sight at once, whenever the destruction itself takes effect.
            child->SetActive(false);
            child->transform()->SetParent(nullptr);
            engine::Object::Destroy(child);
        }
}
// The slot's body, card anchor and effect.
void AltarSlotParts(GameObject& slot, engine::Ref<GameObject>& body, engine::Ref<GameObject>& anchor,
                    engine::Ref<GameObject>& vfx) {
    // The anchor is a child of the body, so one switch on the body shows or hides the card with
    // it; the effect is a sibling and has its own switch.
    body = Hidden(Build::Child(slot, "obj_Change"));
    anchor = Build::Child(body.get(), "tr_ListItem");
    vfx = Hidden(Build::Child(slot, "vfx_Change"));
}
// Binds the click once: a button whose list holds the handler already keeps it.
template <class Owner>
void AltarSlotBind(GameObject* button, Owner* owner, void (Owner::*handler)()) {
    auto* b = button ? button->GetComponent<engine::ui::UIButton>() : nullptr;
    if (!b) return;
    // The list is emptied before the slot's handler goes in, so binding twice still leaves one
    // handler and a tap gives the unit or spell back once. Handlers put there earlier are dropped
    // as well.
    b->onClick.clear();
    b->onClick.push_back({owner, handler});
}

// Side of the card's face and of its rarity frames. The 84 wide icon leaves (90 - 84) / 2 = 3
// units of frame on either side.
constexpr int32_t kItemMiddleSize = 90;

void BuildItemMiddle(GameObject& root) {
    auto* card = LobbyUi::RowRoot<UIListItem_Item_Middle>(root);
    // Held, the card opens the spell info.
    GameObject* face = LobbyUi::HeldCardFace(root, "btn_ListItem", kItemMiddleSize);
    card->btn_ListItem = face;
    card->tex_Icon = Build::Texture(face, "tex_Icon", 84, 84, 5);
    card->rarityObj = Build::Child(face, "rarity");
    // r + 7 skips the seven characters of "Rarity_", so Rarity_Rare takes the sprite
    // Frame_Item_Rare. The objects keep their full names and start hidden until a rarity is set.
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend"})
        Hidden(Build::Sprite(card->rarityObj.get(), r, std::string("Frame_Item_") + (r + 7), kItemMiddleSize,
                             kItemMiddleSize, 6)
                   ->gameObject());
    card->tex_Symbol = Build::At(Build::Texture(face, "tex_Symbol", 24, 24, 7), {-30, 30, 0});
    card->obj_Engrave = Build::At(Build::Child(face, "obj_Engrave")->transform(), {30, 30, 0})->gameObject();
    Build::Texture(card->obj_Engrave.get(), "tex_Engrave", 24, 24, 7);
    card->label_Level = Build::At(Build::Label(face, "label_Level", "", 14), {20, -32, 0});
    card->label_Level->set_depth(8);  // over the icon and its frame
    card->btn_Remove = Build::At(Build::Button(face, "btn_Remove", "x", 24, 24, 9), {34, 34, 0})->gameObject();
    card->obj_Check = Build::Sprite(face, "obj_Check", "Icon_Check", 40, 40, 9)->gameObject();
    card->obj_Lock = Build::Sprite(face, "obj_Lock", "Icon_Lock", 30, 30, 8)->gameObject();
    card->obj_Piece = Build::At(Build::Child(face, "obj_Piece")->transform(), {0, -50, 0})->gameObject();
    card->spr_Piece = Build::At(Build::Sprite(card->obj_Piece.get(), "spr_Piece", "", 20, 20, 7), {-30, 0, 0});
    // The count turns red while chosen: a dark edge keeps that red readable on the dark list.
    card->label_PiceNum = Build::OverPicture(Build::Label(card->obj_Piece.get(), "label_PiceNum", "", 14));
    card->obj_Equip = Build::Label(face, "obj_Equip", "E", 16)->gameObject();
    // Has to come after the references above are set: Clear hides the parts through them, and
    // several were created shown.
    card->Clear();
}

// One layout serves both altars. The spell row draws its piece as a plain sprite and leaves
// listItem_Piece null; the unit row holds a UIListItem_Piece and leaves spr_Peice empty, so
// InitInfo_Spell and SetPiece test them first.
void BuildAltarRewardRow(GameObject& root, bool spell) {
    auto* row = LobbyUi::RowRoot<UIListItem_AltarReward>(root);
    row->obj_Reward1 = Hidden(Build::Child(root, "obj_Reward1"));
    if (spell)
        row->spr_Peice = Build::Sprite(row->obj_Reward1.get(), "spr_Peice", "", 60, 60, 3);
    else if ((row->listItem_Piece = UIListItem_Piece::Make(*row->obj_Reward1.get())))
        // The unit's piece stands at the icons' size, clear of its count below.
        row->listItem_Piece->transform()->set_localScale(engine::Vector3(0.6f, 0.6f, 1.0f));
    row->label_Piece = Build::At(Build::Label(row->obj_Reward1.get(), "label_Piece", "", 16), {0, -45, 0});
    row->obj_Reward2 = Hidden(Build::Child(root, "obj_Reward2"));
    row->spr_Reward2_Icon = Build::Sprite(row->obj_Reward2.get(), "spr_Reward2_Icon", "", 60, 60, 3);
    row->label_Amount = Build::At(Build::Label(row->obj_Reward2.get(), "label_Amount", "", 16), {0, -45, 0});
}

// Null, with a log line, when the template cannot be made or has no row component, so the callers
// check before they fill the row.
UIListItem_AltarReward* AltarRewardRow(const char* path, GameObject* parent) {
    GameObject* go = engine::Templates::Instantiate(path, parent ? parent->transform() : nullptr);
    auto* row = go ? go->GetComponent<UIListItem_AltarReward>() : nullptr;
    if (!row) {
        Debug::LogError(std::string("UIListItem_AltarReward: no row template ") + path);
        return nullptr;
    }
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    return row;
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_AltarReward, UIListItem_AltarReward::kUnitTemplate,
                        [](GameObject& root) { BuildAltarRewardRow(root, false); });
TOV_UI_BUILTIN_TEMPLATE(ListItem_SpellAltarReward, UIListItem_AltarReward::kSpellTemplate,
                        [](GameObject& root) { BuildAltarRewardRow(root, true); });
TOV_UI_BUILTIN_TEMPLATE(ListItem_Item_Middle, UIListItem_Item_Middle::kTemplate, BuildItemMiddle);

// ---- the unit slot ----

AltarCircleUnitComponent* AltarCircleUnitComponent::Build(GameObject& parent, const std::string& name) {
    GameObject* go = Build::Child(parent, name);
    auto* slot = go->AddComponent<AltarCircleUnitComponent>();
    AltarSlotParts(*go, slot->obj_Change, slot->tr_ListItem, slot->vfx_Change);
    return slot;
}

UIListItem_Ch_S_Middle* AltarCircleUnitComponent::ListItemMiddle() const {
    return listItem_Middle.get();
}

std::shared_ptr<qoDB::Unitinfo> AltarCircleUnitComponent::ListItemUnit() const {
    return listItem_Middle.get() ? listItem_Middle->UnitInfo() : nullptr;
}

// Puts a real unit in the slot. A card already there, even a placeholder, is refilled and keeps
// its handlers; otherwise a new one is made. The body's visibility is not touched, so callers
// follow with SetObjActive(true).
void AltarCircleUnitComponent::SetListItem(std::shared_ptr<qoDB::Unitinfo> unit, bool mainSyntheticUnit,
                                           bool customPiece, const std::string& customStr) {
    isSyntheticDefault = false;
    isMainSyntheticUnit = mainSyntheticUnit;
    if (UIListItem_Ch_S_Middle* card = listItem_Middle.get()) {
        card->InitInfo_(std::move(unit));
    } else {
        AltarSlotEmpty(tr_ListItem);
        listItem_Middle = UIListItem_Ch_S_Middle::Make_(tr_ListItem.get(), std::move(unit));
        bound_ = false;
    }
    UIListItem_Ch_S_Middle* card = listItem_Middle.get();
    if (!card) return;
    // With customPiece the text is customStr, such as the "12" the alchemy passes for twelve
    // chosen pieces; the change and the synthesis pass false and get the fixed text.
    card->SetMainPiece(true, customPiece, customStr);
    AltarSlotShow(card->btn_Remove, true);
    SetPressReleaseCallback(true);
    BindCard();
}

// Shows a placeholder of the given rarity instead of a unit. isSyntheticDefault makes
// OnClick_ListItem ignore taps, so the card can keep the same handlers while it changes between
// placeholder and unit.
void AltarCircleUnitComponent::SetListItemSyncDefault(EUtil::Rarity rarity, bool isLock, EUtil::UnitJobType jobType,
                                                      bool isJob) {
    isSyntheticDefault = true;
    if (UIListItem_Ch_S_Middle* card = listItem_Middle.get()) {
        card->SetAltarSyntheticDefault(rarity, isLock, jobType, isJob);
    } else {
        AltarSlotEmpty(tr_ListItem);
        listItem_Middle = UIListItem_Ch_S_Middle::MakeAltarSynctheticDefault(tr_ListItem.get(), rarity, isLock, jobType,
                                                                             isJob);
        bound_ = false;
        BindCard();
    }
    // A placeholder has no unit whose info a hold could open.
    SetPressReleaseCallback(false);
}

void AltarCircleUnitComponent::SetPressReleaseCallback(bool enable) {
    UIListItem_Ch_S_Middle* card = listItem_Middle.get();
    if (!card) return;
    if (!enable) return card->SetPressReleaseCallBack(nullptr, nullptr);
    // The callbacks capture nothing and look up the popup when they run, so a hold that outlives
    // the popup does nothing.
    card->SetPressReleaseCallBack(
        [](const std::shared_ptr<qoDB::Unitinfo>& u) {
            if (UIAltarPopup::GetActive()) UIAltarPopup::GetInst()->ListItem_PressCallBack(u);
        },
        [] {
            if (UIAltarPopup::GetActive()) UIAltarPopup::GetInst()->ListItem_ReleaseCallBack();
        });
}

// Binds a given card at most once: bound_ stays true while the card is reused and is set back
// wherever listItem_Middle is replaced or dropped.
void AltarCircleUnitComponent::BindCard() {
    UIListItem_Ch_S_Middle* card = listItem_Middle.get();
    if (!card || bound_) return;
    AltarSlotBind(card->btn_Card.get(), this, &AltarCircleUnitComponent::OnClick_ListItem);
    AltarSlotBind(card->btn_Remove.get(), this, &AltarCircleUnitComponent::OnClick_Remove);
    bound_ = true;
}

void AltarCircleUnitComponent::Clear() {
    AltarSlotShow(obj_Change, false);
    AltarSlotShow(vfx_Change, false);
    listItem_Middle = nullptr;
    bound_ = false;
    AltarSlotEmpty(tr_ListItem);
}

void AltarCircleUnitComponent::SetObjActive(bool on) { AltarSlotShow(obj_Change, on); }
void AltarCircleUnitComponent::SetVfxActive(bool on) { AltarSlotShow(vfx_Change, on); }
// The slot's own switch, not its visibility on screen; the altar's presentations use it to light
// the shown slots and pass over cleared ones.
bool AltarCircleUnitComponent::GetObjActive() const { return obj_Change.get() && obj_Change->activeSelf(); }

void AltarCircleUnitComponent::OnClick_ListItem() {
    if (isSyntheticDefault) return;
    // isMainSyntheticUnit tells the altar which slot was tapped, since the same unit can stand in
    // the main slot and in a material slot at once.
    if (UIAltarPopup::GetActive()) UIAltarPopup::GetInst()->RemoveSelectUnit(ListItemUnit(), isMainSyntheticUnit);
}

void AltarCircleUnitComponent::OnClick_Remove() {
    OnClick_ListItem();
}

// ---- the middle spell card ----

UIListItem_Item_Middle* UIListItem_Item_Middle::Make(GameObject* parent, std::shared_ptr<qoDB::Skill> skill) {
    // A null skill is accepted: InitInfo then leaves the card cleared, which is the state the
    // placeholder maker starts from.
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Item_Middle>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("UIListItem_Item_Middle: no card template ") + kTemplate);
        return nullptr;
    }
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    card->InitInfo(std::move(skill));
    return card;
}

UIListItem_Item_Middle* UIListItem_Item_Middle::MakeAltarSynctheticDefault(GameObject* parent, EUtil::Rarity rarity,
                                                                           bool isLock, int32_t symbolIndex,
                                                                           bool isSymbol) {
    UIListItem_Item_Middle* card = Make(parent, nullptr);
    if (card) card->SetAltarSyntheticDefault(rarity, isLock, symbolIndex, isSymbol);
    return card;
}

// Clear goes first because SetItemInfo switches parts on but none off; without it a reused card
// would keep the lock, level or check mark of its last use.
void UIListItem_Item_Middle::InitInfo(std::shared_ptr<qoDB::Skill> skill) {
    Clear();
    skillInfo = std::move(skill);
    SetItemInfo();
}

// A placeholder shows its frame, the lock if asked for and the symbol if asked for; Clear has
// hidden the icon, the level and the piece count.
void UIListItem_Item_Middle::SetAltarSyntheticDefault(EUtil::Rarity rarity, bool isLock, int32_t symbolIndex,
                                                      bool isSymbol) {
    Clear();
    AltarSlotShow(rarityObj, true);
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarityObj.get()), rarity);
    if (isSymbol && tex_Symbol.get()) {
        tex_Symbol->gameObject()->SetActive(true);
        SkillPanelWidgets::SetSymbol(tex_Symbol.get(), symbolIndex, true);
    }
    AltarSlotShow(obj_Lock, isLock);
}

// Hides the parts but leaves btn_ListItem shown, since it is the face they hang on and the target
// of taps. spr_Piece and label_PiceNum need no line of their own: they lie inside obj_Piece.
void UIListItem_Item_Middle::Clear() {
    if (tex_Icon.get()) tex_Icon->gameObject()->SetActive(false);
    if (tex_Symbol.get()) tex_Symbol->gameObject()->SetActive(false);
    if (label_Level.get()) label_Level->gameObject()->SetActive(false);
    for (const auto* go : {&rarityObj, &obj_Engrave, &obj_Check, &obj_Lock, &obj_Piece, &btn_Remove, &obj_Equip})
        AltarSlotShow(*go, false);
}

void UIListItem_Item_Middle::SetItemInfo() {
    const SkillData* row = skillInfo ? SkillDataBase::I().FindSkillData(skillInfo->SkillID) : nullptr;
    // Without a skill, or with an id the table lacks, the card stays as Clear left it: an empty
    // face.
    if (!row) return;
    if (tex_Icon.get()) {
        tex_Icon->gameObject()->SetActive(true);
        SkillPanelWidgets::SetSkillInfoCommon(EUtil::SkillType::LeaderSkill, *row, tex_Icon.get(), nullptr, nullptr,
                                              nullptr);
    }
    AltarSlotShow(rarityObj, true);
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarityObj.get()), row->Rarity);
    if (tex_Symbol.get()) {
        tex_Symbol->gameObject()->SetActive(true);
        SkillPanelWidgets::SetSymbol(tex_Symbol.get(), row->UseUnitID, true);
    }
}

// Icon name made of the skill's rarity, for instance Icon_Card_Hero. It is empty without a table
// row, and the callers then keep the sprite they have.
std::string UIListItem_Item_Middle::PieceIcon() const {
    const SkillData* row = skillInfo ? SkillDataBase::I().FindSkillData(skillInfo->SkillID) : nullptr;
    return row ? "Icon_Card_" + base::EnumToString(row->Rarity) : std::string();
}

void UIListItem_Item_Middle::SetMainPiece(bool enable) {
    AltarSlotShow(obj_Piece, enable);
    if (const std::string icon = PieceIcon(); !icon.empty() && spr_Piece.get()) spr_Piece->set_spriteName(icon);
    // The text is a fixed "20/20", independent of the player's own count.
    engine::ui::SetText(label_PiceNum, base::CsFormat::Format("{0}/{1}", 20, 20));
}

void UIListItem_Item_Middle::SetListPiece(bool enable, bool isSelect, int32_t pieceCount) {
    AltarSlotShow(obj_Piece, enable);
    if (const std::string icon = PieceIcon(); !icon.empty() && spr_Piece.get()) spr_Piece->set_spriteName(icon);
    // The colour sits in the text as a label tag: 37 pieces read [ff0000]37[-] while chosen and
    // [ffffff]37[-] otherwise.
    engine::ui::SetText(label_PiceNum,
                        base::CsFormat::Format(isSelect ? "[ff0000]{0}[-]" : "[ffffff]{0}[-]", pieceCount));
}

void UIListItem_Item_Middle::SetListLevel(bool enable, int32_t level) {
    if (label_Level.get()) label_Level->gameObject()->SetActive(enable);
    engine::ui::SetText(label_Level, "Lv." + std::to_string(level));
}

void UIListItem_Item_Middle::SetEquip(bool on) {
    AltarSlotShow(obj_Equip, on);
}

void UIListItem_Item_Middle::SetListGrade(bool enable, int32_t grade) {
    if (!enable) return;
    GameObject* badge = obj_Engrave.get();
    GameObject* tex = badge ? CFunc::FindDeepChild(badge, "tex_Engrave") : nullptr;
    UnitIconWidgets::SetSkillImprinting(badge, tex ? tex->GetComponent<engine::ui::UITexture>() : nullptr, grade, false);
}

void UIListItem_Item_Middle::PressCheck() {
    // A tap that sends a single signal before its release opens nothing, because the info needs a
    // second one. With signals 1, 2, 3 the first arms the press and the other two open the info
    // for the same skill.
    if (!isPress) {
        isPress = true;
        return;
    }
    if (skillInfo && UIAltar_Spell::GetActive()) UIAltar_Spell::GetInst()->SkillInfo_Open(skillInfo);
}

void UIListItem_Item_Middle::ReleaseCheck() {
    // A release that no press on this card came before is ignored, and the info panel stays as it
    // is.
    if (!isPress) return;
    isPress = false;
    Debug::Log("Release", DLogType::Log);
    if (UIAltar_Spell::GetActive()) UIAltar_Spell::GetInst()->SkillInfo_Close();
}

bool UIListItem_Item_Middle::Shows(const engine::Ref<GameObject>& go) const {
    return go.get() && go->activeSelf();
}

// ---- the spell slot ----

AltarCircleSpellComponent* AltarCircleSpellComponent::Build(GameObject& parent, const std::string& name) {
    GameObject* go = Build::Child(parent, name);
    auto* slot = go->AddComponent<AltarCircleSpellComponent>();
    AltarSlotParts(*go, slot->obj_Change, slot->tr_ListItem, slot->vfx_Change);
    return slot;
}

void AltarCircleSpellComponent::SetListItem(std::shared_ptr<qoDB::Skill> skill, bool mainSynthetic) {
    isSyntheticDefault = false;
    isMainSynthetic = mainSynthetic;
    if (UIListItem_Item_Middle* card = listItem_Middle.get()) {
        card->InitInfo(std::move(skill));
    } else {
        AltarSlotEmpty(tr_ListItem);
        listItem_Middle = UIListItem_Item_Middle::Make(tr_ListItem.get(), std::move(skill));
        bound_ = false;
    }
    UIListItem_Item_Middle* card = listItem_Middle.get();
    if (!card) return;
    // Needed after each fill, not just the first: InitInfo goes through Clear, which hides the
    // piece count and the remove button again.
    card->SetMainPiece(true);
    AltarSlotShow(card->btn_Remove, true);
    BindCard();
}

void AltarCircleSpellComponent::SetListItemSyncDefault(EUtil::Rarity rarity, bool isLock, int32_t symbolIndex,
                                                       bool isSymbol) {
    isSyntheticDefault = true;
    if (UIListItem_Item_Middle* card = listItem_Middle.get()) {
        card->SetAltarSyntheticDefault(rarity, isLock, symbolIndex, isSymbol);
    } else {
        AltarSlotEmpty(tr_ListItem);
        listItem_Middle =
            UIListItem_Item_Middle::MakeAltarSynctheticDefault(tr_ListItem.get(), rarity, isLock, symbolIndex, isSymbol);
        bound_ = false;
        BindCard();
    }
}

void AltarCircleSpellComponent::BindCard() {
    UIListItem_Item_Middle* card = listItem_Middle.get();
    if (!card || bound_) return;
    AltarSlotBind(card->btn_ListItem.get(), this, &AltarCircleSpellComponent::OnClick_ListItem);
    AltarSlotBind(card->btn_Remove.get(), this, &AltarCircleSpellComponent::OnClick_Remove);
    bound_ = true;
}

// Drops the card and its binding state together; if bound_ stayed true, the next card's buttons
// would be left without handlers.
void AltarCircleSpellComponent::Clear() {
    AltarSlotShow(obj_Change, false);
    AltarSlotShow(vfx_Change, false);
    listItem_Middle = nullptr;
    bound_ = false;
    AltarSlotEmpty(tr_ListItem);
}

void AltarCircleSpellComponent::SetObjActive(bool on) { AltarSlotShow(obj_Change, on); }
void AltarCircleSpellComponent::SetVfxActive(bool on) { AltarSlotShow(vfx_Change, on); }
bool AltarCircleSpellComponent::GetObjActive() const { return obj_Change.get() && obj_Change->activeSelf(); }

void AltarCircleSpellComponent::OnClick_ListItem() {
    if (isSyntheticDefault) return;
    UIListItem_Item_Middle* card = listItem_Middle.get();
    // The record is read from the card at the moment of the tap, so it is the spell shown now even
    // after the card was refilled.
    if (card && UIAltar_Spell::GetActive()) UIAltar_Spell::GetInst()->RemoveSelectSkill(card->skillInfo, isMainSynthetic);
}

void AltarCircleSpellComponent::OnClick_Remove() {
    OnClick_ListItem();
}

// ---- the result preview rows ----

UIListItem_AltarReward* UIListItem_AltarReward::Make(GameObject* parent, bool isPiece, const std::string& spriteName,
                                                     int32_t count) {
    UIListItem_AltarReward* row = AltarRewardRow(kUnitTemplate, parent);
    if (row) row->InitInfo(isPiece, spriteName, count);
    return row;
}

UIListItem_AltarReward* UIListItem_AltarReward::Make_Spell(GameObject* parent, bool isPiece, EUtil::Rarity rarity,
                                                           const std::string& spriteName, int32_t count) {
    UIListItem_AltarReward* row = AltarRewardRow(kSpellTemplate, parent);
    if (row) row->InitInfo_Spell(isPiece, rarity, spriteName, count);
    return row;
}

// One of the two bodies is shown and the other hidden, so a row can change kind when it is filled
// again. A count of 5 reads "X 5"; spriteName is used for items and ignored for pieces.
void UIListItem_AltarReward::InitInfo(bool isPiece, const std::string& spriteName, int32_t count) {
    AltarSlotShow(obj_Reward1, isPiece);
    AltarSlotShow(obj_Reward2, !isPiece);
    const std::string text = base::CsFormat::Format("X {0}", CFunc::T(count, true));
    if (isPiece) {
        engine::ui::SetText(label_Piece, text);
    } else {
        if (spr_Reward2_Icon.get()) spr_Reward2_Icon->set_spriteName(spriteName);
        engine::ui::SetText(label_Amount, text);
    }
}

void UIListItem_AltarReward::InitInfo_Spell(bool isPiece, EUtil::Rarity rarity, const std::string& spriteName,
                                            int32_t count) {
    // InitInfo picks the body and writes the count; what it leaves open is the picture of a spell
    // piece, which depends on the rarity.
    InitInfo(isPiece, spriteName, count);
    if (isPiece && spr_Peice.get()) spr_Peice->set_spriteName(UnitFormulas::GetRaritySkillSprite(rarity));
}

void UIListItem_AltarReward::SetPiece(const UnitMetaData& metaData) {
    if (listItem_Piece) listItem_Piece->Initialize(metaData);
}
