/*
 * Builds and draws the small unit card, which appears in the unit list, in the formation slots, in
 * shown decks and in the shop. Two built-in templates share one construction, and the formation
 * template adds join buttons, a lock mark and a fallen overlay on top. The factory methods create
 * a card from a template; InitInfo then takes the unit's record, and the frame is chosen from that
 * record. Taps on the join and change buttons are passed to the open UIFormation, which holds the
 * deck. The card's four panels are layered together by the depth and order setters.
 */
#include "screens/formation/UIListItem_Ch_S.h"
#include "screens/formation/FormationOpeners.h"

#include <string>
#include <utility>

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/LobbyUi.h"
#include "state/BattleStartRecords.h"
#include "state/EquipmentItem.h"
#include "state/UserDeckSlot.h"
#include "state/Unitinfo.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

constexpr int32_t kSmallCardSize = 100;

// Adds one hidden frame for each rarity. r + 7 skips the seven characters of "Rarity_", so
// "Rarity_Hero" with the prefix "Frame_Ch_F_" gives the sprite "Frame_Ch_F_Hero". A new entry in
// the list must start with those same seven characters.
GameObject* SmallCardRarity(GameObject* parent, const char* name, const char* prefix) {
    GameObject* holder = Build::Child(parent, name);
    for (const char* r :
         {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster", "Rarity_Event"})
        LobbyUi::Hidden(
            Build::Sprite(holder, r, std::string(prefix) + (r + 7), kSmallCardSize, kSmallCardSize, 6)->gameObject());
    return holder;
}

void BuildSmallCard(GameObject& root) {
    auto* card = LobbyUi::RowRoot<UIListItem_Ch_S>(root);
    ListItem_Ch_S_SS_Nopanel::BuildParts(root, *card);
    card->pPanel = Build::FollowingPanel(Build::Panel(&root));
    // The panel is made only when BuildParts has supplied an icon, so pCh can be null and the
    // setters below test for that.
    if (card->texture_Ch_Icon) card->pCh = Build::FollowingPanel(Build::Panel(card->texture_Ch_Icon->gameObject()));
    // The two layouts: the fixed slot carries the formation frame, the scrolling list the normal one.
    card->NotScrollView = Build::Child(&root, "NotScrollView");
    card->pNoScrollViewPanel = Build::FollowingPanel(Build::Panel(card->NotScrollView.get()));
    card->ScrollView = Build::Child(&root, "ScrollView");
    card->rarityNoScrollView = SmallCardRarity(card->NotScrollView.get(), "rarityNoScrollView", "Frame_Ch_F_");
    card->rarityLeader = LobbyUi::Hidden(
        Build::Sprite(&root, "rarityLeader", "Frame_Ch_S_Leader", kSmallCardSize, kSmallCardSize, 6)->gameObject());
    card->Depth_HighPanel = Build::FollowingPanel(Build::Panel(&root, "Depth_HighPanel"));
    // The marks hang under this panel, so it has to exist before they are built.
    GameObject* high = card->Depth_HighPanel->gameObject();
    card->gContractCancel = LobbyUi::Hidden(
        Build::At(Build::Sprite(high, "gContractCancel", "Icon_ContractStop", 30, 30, 9), {-36, 36, 0})->gameObject());
    card->gContractRecommend = LobbyUi::Hidden(
        Build::At(Build::Sprite(high, "gContractRecommend", "Icon_Recommend", 30, 30, 9), {36, 36, 0})->gameObject());
    card->NoScrollView(false);
}

// Extends the small card with what the formation needs. BuildSmallCard must run first, because it
// creates the card component and the Depth_HighPanel used here.
void BuildFormationCard(GameObject& root) {
    BuildSmallCard(root);
    auto* card = root.GetComponent<UIListItem_Ch_S>();
    // The face ranks the card's taps above its slot and below its own parts, so its buttons take theirs.
    auto* face = root.AddComponent<engine::ui::UIWidget>();
    face->set_width(kSmallCardSize);
    face->set_height(kSmallCardSize);
    face->set_depth(2);
    FormationDeckCard::BuildParts(root, *card, "btn_JoinCh");
    card->btn_JoinCh_Dis = LobbyUi::Hidden(Build::Button(root, "btn_JoinCh_Dis", "Join", 80, 40, 12)->gameObject());
    card->obj_Lock_Use = LobbyUi::Hidden(
        Build::Sprite(card->Depth_HighPanel->gameObject(), "obj_Lock_Use", "Icon_Lock_Use", 40, 40, 9)->gameObject());
    // At depth 10 the dark overlay covers the lock mark, which sits at 9 in the same panel.
    auto* dead = Build::Sprite(card->Depth_HighPanel->gameObject(), "obj_Dead", "Black", kSmallCardSize, kSmallCardSize, 10);
    dead->set_color(engine::Color(0, 0, 0, 0.6f));
    Build::Label(dead->gameObject(), "label_Dead", "KO", 18);
    card->obj_Dead = LobbyUi::Hidden(dead->gameObject());
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_Ch_S, UIListItem_Ch_S::kSmallTemplate, BuildSmallCard);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Ch_S_SS, UIListItem_Ch_S::kFormationTemplate, BuildFormationCard);

UIListItem_Ch_S* UIListItem_Ch_S::MakeSmall(GameObject* parent) {
    GameObject* go = engine::Templates::Instantiate(kSmallTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Ch_S>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("UIListItem_Ch_S: no card template ") + kSmallTemplate);
        return nullptr;
    }
    // Position and scale are reset so that the card sits at its parent's origin in its own size.
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    return card;
}

// Shows a single card in a parent: whatever the parent held is destroyed first, even if the
// template then turns out to be missing.
UIListItem_Ch_S* UIListItem_Ch_S::SetChListItemObj(std::shared_ptr<qoDB::Unitinfo> unit, GameObject* parent,
                                                   std::string_view cardTemplate) {
    if (parent) Util::UI::DestoryChildren(parent->transform());
    GameObject* go = engine::Templates::Instantiate(cardTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Ch_S>() : nullptr;
    if (!card) {
        Debug::LogError("UIListItem_Ch_S: no card template " + std::string(cardTemplate));
        return nullptr;
    }
    card->InitInfo(std::move(unit), false, false, false, true, EUtil::CostumeCheck::IdCheck, -1, true, 0, 1.0f, 1.0f);
    return card;
}

// Turns the unit data of a battle deck into a record that the card can draw, without looking into
// the player's tables. The unit is marked as owned, and each piece of equipment is filed under its
// own type, with empty entries skipped.
std::shared_ptr<qoDB::Unitinfo> UIListItem_Ch_S::DeckUnitRecord(const qoDB::BattleUserUnit& unit) {
    auto rec = std::make_shared<qoDB::Unitinfo>();
    const qoDB::UnitSlotInfo& slot = unit.unitSlots;
    rec->UnitID = slot.ID;
    rec->Level = slot.Level;
    rec->Grade = slot.Grade;
    rec->Pos = slot.Pos;
    rec->IsSync = slot.IsSync;
    rec->SyncLevel(slot.syncLevel);
    rec->costumeID = unit.Costume;
    rec->IsHave = true;
    for (const auto& item : unit.equipItems)
        if (item) rec->SetOtherUnitEquipmentItem(item->EquipmentType(), item);
    return rec;
}

UIListItem_Ch_S* UIListItem_Ch_S::MakeDeckUnit(GameObject* parent, const qoDB::BattleUserUnit& unit,
                                               ::GameMode gameMode) {
    UIListItem_Ch_S* card = MakeSmall(parent);
    if (!card) return nullptr;
    // The object is named after the unit's id.
    card->gameObject()->set_name(std::to_string(unit.unitSlots.ID));
    card->IsStatShow = true;
    card->InitInfo(DeckUnitRecord(unit), false, true, false, false, EUtil::CostumeCheck::IdCheck, unit.Costume, true, 0,
                   1.0f, 1.0f);
    card->SetInfoVisible(true, true);
    card->SetStat(gameMode);
    if (card->AttackInfo) card->AttackInfo->transform()->set_localEulerAngles(engine::Vector3(0, 0, -90));
    return card;
}

// Stores the stat modifiers, lets the base class draw the unit, and then picks the frame. The
// record is moved into the base class, so from there on it must be read through ChInfo().
void UIListItem_Ch_S::InitInfo(std::shared_ptr<qoDB::Unitinfo> info, bool isSetUpGrade, bool isFormation,
                               bool isNotice, bool isMy, EUtil::CostumeCheck costumeCheck, int32_t costume,
                               bool isEquipStat, int32_t aiId, float modAP, float modHP) {
    modAp = modAP;
    modHp = modHP;
    ListItem_Ch_S_SS_Nopanel::InitInfo(std::move(info), isSetUpGrade, isFormation, isNotice, isMy, costumeCheck,
                                       costume, isEquipStat, aiId);
    for (GameObject* r : UnitIconWidgets::RarityObjsOf(rarityNoScrollView.get())) engine::Show(r, false);
    SetActiveLeaderFrame();
}

// Switches all frames off and then at most one on, so a card that is bound to another unit keeps
// no old frame. Without character data no frame is shown.
void UIListItem_Ch_S::SetActiveLeaderFrame() {
    const bool leader = ChInfo() && ChInfo()->IsLeader;
    const auto normal = UnitIconWidgets::RarityObjsOf(rarity.get());
    const auto formation = UnitIconWidgets::RarityObjsOf(rarityNoScrollView.get());
    for (GameObject* r : normal) engine::Show(r, false);
    for (GameObject* r : formation) engine::Show(r, false);
    engine::Show(rarityLeader, false);
    if (!tCharacter) return;
    // In the formation layout a leader gets no frame from this method, and other units get the
    // formation frame of their rarity.
    if (isShowFormation) {
        if (!leader && rarityNoScrollView.get()) UnitIconWidgets::SetRarity(formation, tCharacter->Rarity);
        return;
    }
    // Outside the formation the leader frame takes the place of the rarity frame.
    if (leader) {
        engine::Show(rarityLeader, true);
        return;
    }
    if (rarity.get()) UnitIconWidgets::SetRarity(normal, tCharacter->Rarity);
}

// True selects the fixed slot's layout and false the scrolling list's; isScrollView therefore
// holds the opposite of the argument.
void UIListItem_Ch_S::NoScrollView(bool isSet) {
    engine::Show(NotScrollView, isSet);
    engine::Show(ScrollView, !isSet);
    isScrollView = !isSet;
}

void UIListItem_Ch_S::SetContractStop(bool isStop) {
    engine::Show(gContractCancel, isStop);
}

void UIListItem_Ch_S::SetRecommand(bool isRecommand) {
    engine::Show(gContractRecommend, isRecommand);
}

// Binds just the id and draws no unit, so the caller still has to fill the card.
UIListItem_Ch_S* UIListItem_Ch_S::MakeFormation(GameObject* parent, int32_t unitId) {
    GameObject* go = engine::Templates::Instantiate(kFormationTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Ch_S>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("UIListItem_Ch_S: no card template ") + kFormationTemplate);
        return nullptr;
    }
    card->BindId(unitId, false);
    return card;
}

// Locking hides the equipped mark, but unlocking does not bring it back; whoever lifts the lock
// has to set that mark again.
void UIListItem_Ch_S::SetUnitLock(bool used) {
    engine::Show(obj_Lock_Use, used);
    if (used) engine::Show(equip, false);
}

// Marking a unit as fallen also hides both join buttons. Clearing the mark leaves the buttons as
// they are.
void UIListItem_Ch_S::SetDead(bool dead) {
    engine::Show(obj_Dead, dead);
    if (dead) SetJoinBtn(false, false);
}

// Judged by the health text on the card, so the answer is only as recent as the last stats drawn.
// A card without that label counts as living.
bool UIListItem_Ch_S::IsDeath() const {
    const engine::ui::UILabel* hp = label_Stat_Hp.get();
    return hp && hp->text() == "0";
}

bool UIListItem_Ch_S::UnitLockShown() const {
    return obj_Lock_Use.get() && obj_Lock_Use->activeSelf();
}

// At most one of the two buttons is visible: the active one for (true, true), the disabled one for
// (true, false), and neither when show is false.
void UIListItem_Ch_S::SetJoinBtn(bool show, bool enabled) {
    engine::Show(btn_Join, show && enabled);
    engine::Show(btn_JoinCh_Dis, show && !enabled);
}

void UIListItem_Ch_S::Join_OnClick() {
    UIFormation* f = UIFormation::GetInst();
    if (!f || !f->currentSlot || f->IsDailyDead(id)) return;
    // With a full deck the tap starts change mode: this card is remembered and the board cards
    // show their change buttons. A tap on one of those reaches ChChange_OnClick, which finishes
    // the replacement.
    if (static_cast<int32_t>(f->currentSlot->Units.size()) >= f->MaxUnitCount) {
        f->curClick_Ch = Body();
        f->SetChangeBtn(true);
        return;
    }
    // The 0 says that no unit leaves the deck, and the null that no card was dragged.
    f->OnEquipSlot_Ch(id, f->GetSlotIndex(), 0, nullptr);
}

void UIListItem_Ch_S::ChChange_OnClick() {
    UIFormation* f = UIFormation::GetInst();
    FormationDeckCard* clicked = f && f->curClick_Ch.get() ? f->curClick_Ch->GetComponent<FormationDeckCard>() : nullptr;
    if (!clicked) return;
    // This is the board card, and clicked is the list card that started change mode. The call may
    // destroy this card, so nothing of it may be touched afterwards.
    f->OnEquipAndUnEquip_Ch(this, clicked->id, equipSlot, nullptr);
}

// The order matters: SetDepth and the two order setters give out their values by position in this
// array. Entries can be null.
std::array<engine::ui::UIPanel*, 4> UIListItem_Ch_S::Panels() const {
    return {pPanel.get(), pNoScrollViewPanel.get(), pCh.get(), Depth_HighPanel.get()};
}

void UIListItem_Ch_S::SetSortName(const std::string& szName) {
    for (engine::ui::UIPanel* p : Panels()) {
        if (!p) continue;
        p->Pin();
        p->sortingLayerName = szName;
    }
}

void UIListItem_Ch_S::SetDepth(int32_t n) {
    int32_t k = 0;
    for (engine::ui::UIPanel* p : Panels()) {
        if (p) {
            p->Pin();
            p->set_depth(n + k);
        }
        // Counts on for a missing panel too, so each one keeps its fixed offset. With n = 10 and
        // no pCh, Depth_HighPanel still gets 13.
        ++k;
    }
}

void UIListItem_Ch_S::SetDepthOrder(int32_t n) {
    int32_t k = 0;
    for (engine::ui::UIPanel* p : Panels()) {
        if (p) {
            p->Pin();
            p->sortingOrder = n + k;
        }
        ++k;
    }
}

// Like SetDepthOrder, but the first two panels share a value: n = 5 gives 5, 5, 6 and 7.
void UIListItem_Ch_S::SetDepthOrder_(int32_t n) {
    constexpr std::array<int32_t, 4> kOffsets{0, 0, 1, 2};
    const auto panels = Panels();
    for (size_t i = 0; i < panels.size(); ++i) {
        if (!panels[i]) continue;
        panels[i]->Pin();
        panels[i]->sortingOrder = n + kOffsets[i];
    }
}

void UIListItem_Ch_S::SetShopCard(int32_t depth, int32_t /*amount: the shop shows it on its own row*/) {
    SetDepth(depth);
    if (auto* button = gameObject()->GetComponent<engine::ui::UIButton>()) {
        // Clearing first leaves a single handler however often the card is set up, so one tap is
        // not handled twice.
        button->onClick.clear();
        engine::Ref<UIListItem_Ch_S> self(this);
        button->onClick.push_back(engine::ui::EventDelegate([self] {
            if (UIListItem_Ch_S* c = self.get()) c->ShopChCardOnClikc();
        }));
    }
    // Hides the slot layout directly, so isScrollView keeps its value, unlike with NoScrollView.
    engine::Show(NotScrollView, false);
    for (engine::ui::UIPanel* p : {pPanel.get(), Depth_HighPanel.get()})
        if (p) p->sortingLayerName = "UIBase";
}

engine::MonoBehaviour* MakeDeckUnitCard(engine::GameObject* parent, const qoDB::BattleUserUnit& unit,
                                        ::GameMode gameMode) {
    return UIListItem_Ch_S::MakeDeckUnit(parent, unit, gameMode);
}
