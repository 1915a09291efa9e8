// The unit detail popup's actions: content modes, equipment slots with auto-equip and
// auto-unequip, browsing between units and grades, the battle-mode switch, the costume choice,
// and the story, ranking, zoom and model buttons.
#include <algorithm>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "data/CData.h"
#include "data/CostumeDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "net/CharRankingRequests.h"
#include "net/CharStoryRequests.h"
#include "net/CostumeRequests.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/EventDelegate.h"
#include "ui/framework/UIScrollView3.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "net/EconomyRequests.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/formation/UIFormationMayhem.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "ui/widgets/UIListItem_Item.h"
#include "screens/units/UIUnitList.h"
#include "ui/widgets/Anim_UV.h"
#include "engine/Material.h"
#include "ui/widgets/UnitModels.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/framework/UI.h"
#include "ui/framework/InputBase.h"
#include "screens/units/UnitInfoPanels.h"
#include "screens/units/UnitInfoPanes.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UITooltips.h"

namespace {

using EconomyRequests::EquipInfos;
using EconomyRequests::SendEquipInfo;
using EquipType = EUtil::EquipmentType;

// The order is part of the request layout: slot i takes its take-off place at i and its put-on
// place at 4 + i, and the best[] array in AutoEquipStart runs parallel to it. Append or reorder
// only together with those loops.
constexpr EquipType kSlots[] = {EquipType::Attack, EquipType::Defense, EquipType::Accessory1,
                                EquipType::Accessory2};

// The places of the last auto-equip or auto-unequip request, for the tests and the road.
EquipInfos& LastEquipRequest() {
    // One list for the whole program, not one per popup, so it outlives the popup that filled it.
    // It is empty before the first request, holds 8 places after an auto-equip and 4 after an
    // auto-unequip, so check its size before indexing the put-ons.
    static EquipInfos last;
    return last;
}

// Only the two accessory slots can be locked; weapon and armour always count as open.
bool SlotOpen(EquipType slot) {
    if (slot == EquipType::Accessory1) return ContentLocks::IsContentOpen(EUtil::UserContents::EquipAcce1);
    if (slot == EquipType::Accessory2) return ContentLocks::IsContentOpen(EUtil::UserContents::EquipAcce2);
    return true;
}

void Toast(const char* key) {
    UINotice_Popup::SetActive(true, qoLocalization::Get(key));
}

void ClickSound() {
    if (Managers::IsInstance())
        if (SoundManager* sound = Managers::I()->Sound()) sound->PlaySound("CLICK_skill", UIHud_Lobby::SoundSource());
}

}  // namespace

const EquipInfos& UIChInfoShowPopup::LastAutoEquip() const {
    return LastEquipRequest();
}

// ---- content modes ------------------------------------------------------------------------------

void UIChInfoShowPopup::OnClick_Mode(engine::GameObject* toggle) {
    if (!toggle) return;
    // Indexed by the value of mType, so the names must stay in the order of ModeType: Story is 1
    // and gives "Toggle_Story".
    static const char* const kCurrent[] = {"Toggle_Info", "Toggle_Story", "Toggle_Costume"};
    // A tap on the tab already shown stops here. Going on would run SetMode again, and on the
    // costume tab that rebuilds the cards and throws away the look the player had chosen.
    if (toggle->name() == kCurrent[static_cast<int32_t>(mType)]) return;
    SetMode(toggle->name());
}

void UIChInfoShowPopup::SetMode(const std::string& toggleName) {
    ModeType mode;
    if (toggleName == "Toggle_Info") {
        mode = ModeType::Info;
    } else if (toggleName == "Toggle_Story") {
        mode = ModeType::Story;
    } else if (toggleName == "Toggle_Costume") {
        mode = ModeType::Costume;
    } else {
        // An unknown toggle name leaves both mType and the three panels as they were, because
        // nothing is assigned before this point.
        return;
    }
    mType = mode;
    engine::Show(gInfo, mode == ModeType::Info);
    engine::Show(gStory, mode == ModeType::Story);
    engine::Show(gCostume, mode == ModeType::Costume);
    if (mode == ModeType::Costume) {
        // Start with no change on offer. SetCostume then picks the worn look, and SelectCostume
        // sets the buttons for it; with no unit selected SetCostume returns early and the disabled
        // button stays.
        CostumeBtn(false);
        SetCostume();
    }
}

// ---- equipment ----------------------------------------------------------------------------------

void UIChInfoShowPopup::OnClick_EquipmentItem(engine::GameObject* button) {
    if (!button || !_selectUnit) return;
    engine::GameObject* holder =
        button->transform()->parent() ? button->transform()->parent()->gameObject() : nullptr;
    // The pressed button's parent is the slot's cell, which carries the item it shows.
    const auto* cell = holder ? holder->GetComponent<UIListItem_Item>() : nullptr;
    std::shared_ptr<qoDB::EquipmentItem> item = cell ? cell->equipItem : nullptr;
    // The item the cell carries wins, since it is what the player sees. The slots are compared
    // only when the cell has none, and a holder that matches no slot leaves the item null, which
    // OpenEquipmentInfo ignores.
    if (cell && item) return OpenEquipmentInfo(item);
    if (holder == tr_EquipAttack.get()) item = _selectUnit->AttackEquip();
    if (holder == tr_EquipDefense.get()) item = _selectUnit->DefenceEquip();
    if (holder == tr_EquipAcce1.get()) item = _selectUnit->Accessory1Equip();
    if (holder == tr_EquipAcce2.get()) item = _selectUnit->Accessory2Equip();
    OpenEquipmentInfo(item);
}

void UIChInfoShowPopup::OnClick_EquipmentAttackItem() {
    if (_selectUnit) OpenEquipmentInfo(_selectUnit->AttackEquip());
}

void UIChInfoShowPopup::OpenEquipmentInfo(const std::shared_ptr<qoDB::EquipmentItem>& item) {
    // An EquipmentID of 0 counts as no item, the same as null, so nothing opens for it.
    if (!item || item->EquipmentID == 0) return;
    if (_type == EUtil::InfoPopupType::My) {
        UIItemInfoPopup::Open(item, false, false);
    } else {
        UIItemInfoPopup_Simple::Open(item, false);
    }
}

void UIChInfoShowPopup::OpenEmptySlot(EquipType slot) {
    if (_type != EUtil::InfoPopupType::My || !_selectUnit) return;
    // A closed accessory slot takes nothing: say where it opens instead.
    if (!SlotOpen(slot)) {
        // SlotOpen is false only for the accessories, so a slot that is not Accessory1 must be
        // Accessory2 here.
        ContentLocks::ShowContentsLock(slot == EquipType::Accessory1 ? EUtil::UserContents::EquipAcce1
                                                                    : EUtil::UserContents::EquipAcce2);
        return;
    }
    UIItemEquipPopup::Open(nullptr, _selectUnit->UnitID, slot);
}

void UIChInfoShowPopup::OnClick_LockContents(EUtil::UserContents contents) {
    ContentLocks::ShowContentsLock(contents);
}

void UIChInfoShowPopup::OnClick_UnLockContents(EUtil::UserContents contents) {
    // Other contents are ignored. OpenEmptySlot checks the unit kind and the lock again, so this
    // tap cannot open the equip popup for a unit that is not shown as the player's own.
    if (contents == EUtil::UserContents::EquipAcce2) OpenEmptySlot(EquipType::Accessory2);
    if (contents == EUtil::UserContents::EquipAcce1) OpenEmptySlot(EquipType::Accessory1);
}

void UIChInfoShowPopup::OnClick_AutoEquip() {
    // These checks and the click sound belong to the button only: the public AutoEquip() goes
    // straight to AutoEquipStart, which checks no more than that a unit is selected.
    if (_type != EUtil::InfoPopupType::My || !_selectUnit || !_selectUnit->IsHave()) return;
    ClickSound();
    AutoEquipStart();
}

void UIChInfoShowPopup::AutoEquipStart() {
    if (!_selectUnit) return;
    const int32_t unitId = _selectUnit->UnitID;
    std::shared_ptr<qoDB::EquipmentItem> best[4];
    bool any = false;
    // best[i] stays null for a locked slot and for one with no candidate; the second loop skips
    // such a slot, so whatever is worn there stays on.
    for (int i = 0; i < 4; ++i) {
        if (SlotOpen(kSlots[i])) best[i] = UnitFormulas::GetBestUnitInventory(kSlots[i], unitId);
        any = any || best[i] != nullptr;
    }
    if (!any) {
        Toast("Txt_Equip_Item_None");
        return;
    }
    // Take-offs of the four slots first, then the put-ons; an empty place is not sent.
    EquipInfos places(8);
    for (int i = 0; i < 4; ++i) {
        if (!best[i]) continue;
        // The put-on goes in the second half and the take-off of the item now worn in the first.
        // For armour, i = 1, the put-on is place 5 and the take-off place 1; with nothing worn,
        // place 1 stays empty.
        places[4 + i] = SendEquipInfo(best[i]->ID, best[i]->EquipmentID, unitId, true, 0, false);
        if (auto worn = UnitStat::GetUnitEquipment(kSlots[i], unitId))
            places[i] = SendEquipInfo(worn->ID, worn->EquipmentID, unitId, false, 0, false);
    }
    // Recorded before the socket is asked for, so LastAutoEquip shows the request even when there
    // is no connection and nothing is sent.
    LastEquipRequest() = places;
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendSetEquip(*socket, places);
}

void UIChInfoShowPopup::OnClick_AutoUnEquip() {
    if (_type != EUtil::InfoPopupType::My || !_selectUnit || !_selectUnit->IsHave()) return;
    ClickSound();
    AutoUnEquip();
}

void UIChInfoShowPopup::AutoUnEquip() {
    // Needs a selected unit; OnClick_AutoUnEquip has checked that before calling. Any new caller
    // has to do the same.
    const int32_t unitId = _selectUnit->UnitID;
    // Take-offs only, so there is no second half of put-ons as in AutoEquipStart. The slots' locks
    // are not asked either: an item worn in a locked slot is taken off too.
    EquipInfos places(4);
    bool any = false;
    for (int i = 0; i < 4; ++i)
        if (auto worn = UnitStat::GetUnitEquipment(kSlots[i], unitId)) {
            places[i] = SendEquipInfo(worn->ID, worn->EquipmentID, unitId, false, 0, false);
            any = true;
        }
    if (!any) {
        Toast("Txt_Equip_Cha_NoEquip");
        return;
    }
    LastEquipRequest() = places;
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendSetEquip(*socket, places);
}

// ---- growth panes -------------------------------------------------------------------------------

void UIChInfoShowPopup::OnClick_LevelUp() {
    UnitInfoLevelUpComponent* pane = UnitInfoLevelUpCom.get();
    if (!pane || !_selectUnit || _type != EUtil::InfoPopupType::My || !_selectUnit->IsHave()) return;
    // The two growth panes exclude each other. Opening one hides the other, and the code that
    // refreshes or closes a pane relies on it by handling just the first one it finds open.
    if (UnitInfoElevateComponent* e = UnitInfoElevateCom.get()) e->gameObject()->SetActive(false);
    pane->gameObject()->SetActive(true);
    pane->Initialize(_selectUnit->UnitData(), _selectUnit->Level(), currentBattleMode);
}

void UIChInfoShowPopup::OnClick_Jump() {
    UnitInfoElevateComponent* pane = UnitInfoElevateCom.get();
    if (!pane || !_selectUnit || _type != EUtil::InfoPopupType::My || !_selectUnit->IsHave()) return;
    if (UnitInfoLevelUpComponent* l = UnitInfoLevelUpCom.get()) l->gameObject()->SetActive(false);
    pane->gameObject()->SetActive(true);
    pane->Initialize(_selectUnit->UnitData(), currentBattleMode);
}

bool UIChInfoShowPopup::LevelUpPaneShown() const {
    return UnitInfoLevelUpCom && UnitInfoLevelUpCom->gameObject()->activeSelf();
}

bool UIChInfoShowPopup::ElevatePaneShown() const {
    return UnitInfoElevateCom && UnitInfoElevateCom->gameObject()->activeSelf();
}

void UIChInfoShowPopup::SetElevateLevelUpCom(bool owned) {
    if (!_selectUnit) return;
    // Only the player's own unit grows: a unit shown as another's closes the pane too.
    owned = owned && _type == EUtil::InfoPopupType::My && _selectUnit->IsHave();
    // An open pane follows the selected unit: it is set up afresh for it, or closed when that unit
    // cannot grow. A pane that is hidden stays hidden.
    if (ElevatePaneShown()) {
        if (owned)
            UnitInfoElevateCom->Initialize(_selectUnit->UnitData(), currentBattleMode);
        else
            UnitInfoElevateCom->gameObject()->SetActive(false);
    } else if (LevelUpPaneShown()) {
        if (owned)
            UnitInfoLevelUpCom->Initialize(_selectUnit->UnitData(), _selectUnit->Level(), currentBattleMode);
        else
            UnitInfoLevelUpCom->gameObject()->SetActive(false);
    }
}

void UIChInfoShowPopup::SetElevateLevelupComUpdate() {
    // Only the battle mode is handed over, without the full Initialize that a change of unit
    // needs.
    if (ElevatePaneShown())
        UnitInfoElevateCom->ChangeBattleMode(currentBattleMode);
    else if (LevelUpPaneShown())
        UnitInfoLevelUpCom->ChangeBattleMode(currentBattleMode);
}

// ---- battle mode and browsing -------------------------------------------------------------------

void UIChInfoShowPopup::OnClick_BattleModeA() {
    // The mode is stored before anything is redrawn, because the growth pane is given
    // currentBattleMode further down. Mode and toggle change even with no unit selected.
    currentBattleMode = qoDB::BattleMode::Turn;
    UnitInfoPanelsBuild::SetBattleModeToggle(toggle_ModeSelect, 0);
    if (!_selectUnit) return;
    SetChStat();
    SetChSkill();
    SetElevateLevelupComUpdate();
}

void UIChInfoShowPopup::OnClick_BattleModeB() {
    currentBattleMode = qoDB::BattleMode::Real;
    UnitInfoPanelsBuild::SetBattleModeToggle(toggle_ModeSelect, 1);
    if (!_selectUnit) return;
    SetChStat();
    SetChSkill();
    SetElevateLevelupComUpdate();
}

// Moves through _units as a ring. With 3 units, a step of 1 from index 2 gives 3, which becomes 0,
// and a step of -1 from index 0 gives -1, which becomes 2.
void UIChInfoShowPopup::Browse(int32_t step) {
    if (_units.empty()) return;
    const int32_t count = static_cast<int32_t>(_units.size());
    int32_t next = arrowIndex + step;
    // Taken before next is brought back into range; afterwards a wrap could no longer be told from
    // a plain step. The change effect plays on plain steps only.
    const bool wrapped = next < 0 || next >= count;
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    if (!wrapped && fx_ChangeCostume.get()) {
        // Off and then on makes an effect that is still active start over; switching it on alone
        // would leave it as it is.
        fx_ChangeCostume->SetActive(false);
        fx_ChangeCostume->SetActive(true);
    }
    // A dictionary entry goes back to level 1 and grade 0 as it is left, so the level and grade
    // tried on it are gone when the player browses back. This must run before arrowIndex moves,
    // and the range check guards against an index that does not fit the list.
    if (_type == EUtil::InfoPopupType::Dictionary && arrowIndex >= 0 && arrowIndex < count) {
        const auto& leaving = _units[static_cast<size_t>(arrowIndex)];
        leaving->ResetMyInfo();
        leaving->SetLevel(1);
        leaving->SetGrade(0);
    }
    arrowIndex = next;
    _selectUnit = _units[static_cast<size_t>(arrowIndex)];
    // The copy was made for the unit just left and must not be shown for the next one, so it goes
    // before the details are drawn.
    displayCopy_.reset();
    SetSelectUnitDetail(true);
}

void UIChInfoShowPopup::OnClick_LeftBtn() {
    Browse(-1);
}

void UIChInfoShowPopup::OnClick_RightBtn() {
    Browse(1);
}

void UIChInfoShowPopup::OnClick_GradeLeft() {
    if (!_selectUnit) return;
    // The grade is written to the selected entry itself, not to a copy, and stops at 0: from grade
    // 0 the button leaves it at 0.
    _selectUnit->SetGrade(std::max(0, _selectUnit->Grade() - 1));
    SetSelectUnitDetail(false);
}

void UIChInfoShowPopup::OnClick_GradeRight() {
    if (!_selectUnit) return;
    // Stops at CData::UnitMaxGrade, so a press at the top grade only redraws.
    _selectUnit->SetGrade(std::min(CData::UnitMaxGrade, _selectUnit->Grade() + 1));
    SetSelectUnitDetail(false);
}

// ---- costumes -----------------------------------------------------------------------------------

void UIChInfoShowPopup::CostumeBtn(bool isCheck) {
    // Exactly one of the two buttons is meant to show at a time; switch them together.
    engine::Show(uCostumeBtn, isCheck);
    engine::Show(uCostumeBtn_Dis, !isCheck);
}

void UIChInfoShowPopup::SetCostume() {
    if (!_selectUnit) return;
    // Filled before the list is set up, because UpdateCostume reads this vector for each row.
    costumes = CostumeDataBase::I().GetCostumeDatas(_selectUnit->UnitID);
    // -1 means nothing chosen yet. Without this reset, SelectCostume would see the look chosen
    // before as unchanged and return without drawing it, for instance when the next unit also
    // wears its own look, 0.
    _selectCostumeId = -1;
    // Counts down because DestroyImmediate removes a child at once and moves the later ones
    // forward; counting up would skip every second card.
    if (engine::GameObject* grid = CostumeGrid.get())
        for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(grid->transform()->GetChild(i)->gameObject());
    if (UIScrollView3* list = sv_Costumes.get()) {
        // The row callback asks this Ref each time it runs instead of using a bare this, and does
        // nothing once the popup is gone.
        engine::Ref<UIChInfoShowPopup> self(this);
        // Row 0 is the unit's own look.
        list->Initialize(static_cast<int32_t>(costumes.size()) + 1, [self](UIScrollView3Item* row) {
            if (UIChInfoShowPopup* p = self.get()) p->UpdateCostume(row);
        });
        list->ResetPosition();
    }
    // A worn value of -1 stands for the own look, whose card has the id 0. Passed on as -1 it
    // would equal the reset _selectCostumeId, and SelectCostume would return with nothing chosen.
    const int32_t worn = _selectUnit->CostumeID();
    SelectCostume(worn == -1 ? 0 : worn);
}

void UIChInfoShowPopup::UpdateCostume(UIScrollView3Item* row) {
    // An index equal to costumes.size() is valid, because row 0 is extra. With 3 costumes the rows
    // run from 0 to 3, and row 3 shows costumes[2].
    if (!row || !_selectUnit || row->Index < 0 || row->Index > static_cast<int32_t>(costumes.size())) return;
    auto* card = row->GetComponent<ListItem_Ch_S_SS_Nopanel>();
    if (!card) return;
    const int32_t costume = row->Index == 0 ? 0 : costumes[static_cast<size_t>(row->Index) - 1].ID;
    card->gameObject()->set_name("Costume_" + std::to_string(costume));
    const bool owned = _selectUnit->IsHave();
    card->InitInfo(DisplayRecord(owned), false, true, false, false, EUtil::CostumeCheck::IdCheck, costume, true, _aiId);
    card->SetAttackArrow(false, true);
    card->SetInfoVisible(false, false);
    card->SetCostumeTemp();
    // Sets the mark on a card filled after the choice was made; SelectCostume updates the cards
    // that already exist.
    card->Selected(costume == _selectCostumeId);
    card->ShowCostumeMarker(owned, costume, _selectUnit->CostumeID());
    if (auto* button = card->GetComponent<engine::ui::UIButton>()) {
        // A row can be filled more than once, and without clearing, each fill would add another
        // handler to the same button.
        button->onClick.clear();
        // The handler keeps a Ref to the card's object and looks the popup up at the moment of the
        // tap, so it holds no raw pointer to either.
        engine::Ref<engine::GameObject> pressed(card->gameObject());
        button->onClick.push_back(engine::ui::EventDelegate(this, [pressed] {
            if (UIChInfoShowPopup* p = UIChInfoShowPopup::GetInst()) p->OnClick_Costume(pressed.get());
        }));
    }
}

void UIChInfoShowPopup::OnClick_Costume(engine::GameObject* button) {
    auto* card = button ? button->GetComponent<ListItem_Ch_S_SS_Nopanel>() : nullptr;
    if (!card) return;
    Debug::Log("OnClick_Costume : " + card->gameObject()->name(), DLogType::UI);
    if (card->costumeId != _selectCostumeId) SelectCostume(card->costumeId);
}

ListItem_Ch_S_SS_Nopanel* UIChInfoShowPopup::GetCostumeItemFromId(int32_t id) const {
    // Passing true includes inactive cards, so a card that is hidden for now is found as well.
    if (const engine::GameObject* grid = CostumeGrid.get())
        for (auto* card : grid->GetComponentsInChildren<ListItem_Ch_S_SS_Nopanel>(true))
            if (card->costumeId == id) return card;
    return nullptr;
}

void UIChInfoShowPopup::SelectCostume(int32_t cosId) {
    if (!_selectUnit || cosId == _selectCostumeId) return;
    // Stored before the cards are marked and the models are changed; every later check for a
    // repeated choice compares with this value.
    _selectCostumeId = cosId;
    if (const engine::GameObject* grid = CostumeGrid.get())
        for (auto* card : grid->GetComponentsInChildren<ListItem_Ch_S_SS_Nopanel>(true)) card->Selected(card->costumeId == cosId);
    const UnitMetaData& row = _selectUnit->UnitData();
    // The own look's texts are the fallback, also for a costume id the database does not know. The
    // title goes to label_CostumeName and the name to label_CostumeUnitName.
    std::string titleKey = row.DescID;
    std::string nameKey = row.NameID;
    if (cosId > 0)
        if (auto c = CostumeDataBase::I().GetCostumeData(cosId)) {
            titleKey = c->Desc;
            nameKey = c->NameID;
        }
    engine::ui::SetText(label_CostumeName, qoLocalization::Get(titleKey));
    engine::ui::SetText(label_CostumeUnitName, qoLocalization::Get(nameKey));
    {
        std::string mesh = row.MeshName;
        if (cosId > 0)
            if (auto c = CostumeDataBase::I().GetCostumeData(cosId)) mesh = c->MeshName;
        // The two stages treat an empty mesh name differently: ShowCostumeModel clears its stage,
        // while ShowCostumeSkeleton keeps the model it has.
        ShowCostumeModel(mesh);
        ShowCostumeSkeleton(mesh);
    }
    // The costume the unit wears is the reference: choosing it offers no change.
    const int32_t worn = std::max(0, _selectUnit->CostumeID());
    // Wider than IsHave: monsters and the units of the Other and Store kinds count as owned here,
    // and SetHaveChar below gets this wider value.
    const bool owned = _selectUnit->IsHave() || _selectUnit->IsMonster ||
                       _type == EUtil::InfoPopupType::Other || _type == EUtil::InfoPopupType::Store;
    const bool changeable =
        owned && _type != EUtil::InfoPopupType::Dictionary && _type != EUtil::InfoPopupType::Gacha;
    // The own look's flag follows the offer: kept from an unowned costume chosen before, it would
    // refuse the change the button offers.
    if (cosId <= 0) _enableCostumeChange = changeable && worn > 0;
    // Take a changeable unit wearing costume 3. Choosing 0 offers the change back to the own look;
    // choosing 3 offers nothing, as it is worn already; choosing 5 offers a change only if the
    // player's records hold costume 5, and otherwise OnClick_CostumeChange answers with a toast.
    bool offer = false;
    if (changeable) {
        if (cosId > 0) {
            const qoTables* t = RPro::LT();
            _enableCostumeChange = t && t->GetCostume(cosId) != nullptr;
            offer = _enableCostumeChange && cosId != worn;
        } else {
            offer = cosId != worn;
        }
    }
    engine::Show(uCostumeBtn, offer);
    engine::Show(uCostumeBtn_Dis, !offer);
    SetHaveChar(owned);
}

void UIChInfoShowPopup::ShowCostumeSkeleton(const std::string& mesh) {
    // A look without a model of its own keeps the one shown rather than leave the stage empty.
    if (mesh.empty()) return;
    // The comparison works because the model is named after its mesh when it is made below.
    // Renaming the object would rebuild the model at each call.
    if (engine::GameObject* shown = skeletonModel_.get(); shown && shown->name() == mesh) return;
    // Only the old model goes: the holder also carries the costume-change and level-up effects.
    if (engine::GameObject* old = skeletonModel_.get()) engine::GameObject::DestroyImmediate(old);
    // Cleared before the new model is loaded, so a mesh that cannot be loaded leaves no model
    // behind and the next call tries again.
    skeletonModel_.reset();
    if (engine::GameObject* model = UnitModels::GetSkeletonMesh_(mesh, tr_Skeleton.get())) {
        model->set_name(mesh);
        SetupSkeleton(model);
        skeletonModel_ = model;
    }
}

void UIChInfoShowPopup::OnClick_CostumeChange() {
    if (!_enableCostumeChange) {
        Toast("Txt_Costume_Change_Error_No_Character");
        return;
    }
    // Only -1, nothing chosen, is refused. 0 is a real choice and asks the server for the unit's
    // own look.
    if (!_selectUnit || _selectCostumeId < 0) return;
    if (SocketManager* socket = LobbyNavigation::Socket())
        CostumeRequests::SendSetCostume(*socket, _selectUnit->UnitID, _selectCostumeId);
}

void UIChInfoShowPopup::OnCostumeChange(int32_t costumeId) {
    if (!_selectUnit) return;
    // Must come before SetCostume, which reads the worn costume back from the unit to choose its
    // card; the other way round the old look would be chosen again.
    _selectUnit->ChangeCostumeId(costumeId);
    if (fx_ChangeCostume.get()) {
        fx_ChangeCostume->SetActive(false);
        fx_ChangeCostume->SetActive(true);
    }
    SetCostume();
    SetChName(_selectUnit->UnitData().NameID, TitleKey());
    CostumeBtn(false);
    // The unit greets in its new look.
    StopVoice();
    if (Managers::IsInstance())
        if (SoundManager* sound = Managers::I()->Sound()) sound->PlayVoice(_selectUnit->UnitID, nullptr, true, false);
}

// ---- other buttons ------------------------------------------------------------------------------

void UIChInfoShowPopup::OnClick_CharStoryMode() {
    Close();
    if (UIUnitList::GetActive()) UIUnitList::SetActive(false);
    if (SocketManager* socket = LobbyNavigation::Socket())
        CharStoryRequests::SendCharStoryInfo(*socket, 0, -1, true, false);
}

void UIChInfoShowPopup::OnClick_UnitRanking() {
    if (!_selectUnit) return;
    // The unit's rating board opens with the board's reply.
    if (SocketManager* socket = LobbyNavigation::Socket())
        CharRankingRequests::SendCharRankingList(*socket, _selectUnit->UnitID, 1, 1);
}

void UIChInfoShowPopup::OnClick_Zoom() {
    if (!_selectUnit) return;
    UIZoomPopup::SetActive(true);
    // A costume id of -1 is passed on as 0, the own look, as elsewhere in this popup.
    if (UIZoomPopup* zoom = UIZoomPopup::GetInst())
        zoom->Initialize(_selectUnit->UnitID, std::max(0, _selectUnit->CostumeID()), _selectUnit->IsMonster);
}

void UIChInfoShowPopup::OnClick_SkeletonClick() {
    // Comes before the checks, so a tap silences the running line even for a unit the player does
    // not own.
    StopVoice();
    if (!_selectUnit || !_selectUnit->IsHave() || _selectUnit->IsMonster) return;
    // The records are needed only for a costume id of 1 or more. Both -1, before the costume tab
    // has chosen anything, and 0, the own look, pass without them.
    const qoTables* t = RPro::LT();
    // The line is spoken in the lobby only, and not in a look the player lacks; the touch pose
    // plays either way.
    if (UIHud_Lobby::Get() && (_selectCostumeId < 1 || (t && t->GetCostume(_selectCostumeId)))) {
        if (Managers::IsInstance())
            if (SoundManager* sound = Managers::I()->Sound())
                sound->PlayVoice(_selectUnit->UnitID, ttVoice.get(), true, false);
        Debug::Log("OnClick_SkeletonClick : " + std::to_string(_selectUnit->UnitID), DLogType::Log);
    }
    if (engine::GameObject* model = skeletonModel_.get()) AnimationUtil::PlayPoseThenIdle(model, "Pose_Touch");
}

// ---- closing ------------------------------------------------------------------------------------

void UIChInfoShowPopup::OnClick_Exit() {
    ExitFunc();
    Close();
}

// The screens behind the popup show the unit's changes: the story screen's model tint and the
// mayhem formation's power.
void UIChInfoShowPopup::ExitFunc() {
    // Only screens that are open now are refreshed.
    if (UIStorymodePopup::GetActive())
        if (UIStorymodePopup* story = UIStorymodePopup::GetInst()) story->SetSpineColor();
    if (UIFormationMayhem::GetActive())
        if (UIFormationMayhem* mayhem = UIFormationMayhem::GetInst()) mayhem->SetUnitPower();
}

bool UIChInfoShowPopup::EscapeCloseEvent() {
    // The back key closes an open growth pane first; the popup stays.
    if (LevelUpPaneShown()) {
        // Closes through the pane's own exit instead of just hiding it, so whatever the pane does
        // on leaving still happens. Returning false keeps the popup open.
        UnitInfoLevelUpCom->OnClick_Exit();
        return false;
    }
    if (ElevatePaneShown()) {
        UnitInfoElevateCom->OnClick_Exit();
        return false;
    }
    // The same refresh as in OnClick_Exit, but without Close: returning true leaves the closing to
    // the caller.
    ExitFunc();
    return true;
}

// ---- skill tooltip and held panels --------------------------------------------------------------

void UIChInfoShowPopup::OnClick_Tooltip() {
    UITooltips::Toggle(_tooltips, tr_Tooltip.get() ? tr_Tooltip->transform() : nullptr,
                       SkillPanelWidgets::GetSkillToolTipDatas(normalSkill_.get()));
}

void UIChInfoShowPopup::SetEventTrigger() {
    // All three panels are hidden before the triggers are bound, so none shows until its area is
    // pressed; from then on each press shows its panel and each release hides it.
    OnClick_StatDetailInfo(false);
    OnClick_SkillDetailInfo(false);
    OnClick_ClassDetailInfo(false);
    UnitInfoPanelsBuild::BindPress(trigger_StatTrigger.get(), this, [this](bool on) { OnClick_StatDetailInfo(on); });
    UnitInfoPanelsBuild::BindPress(trigger_SkillTrigger.get(), this, [this](bool on) { OnClick_SkillDetailInfo(on); });
    UnitInfoPanelsBuild::BindPress(trigger_ClassTrigger.get(), this, [this](bool on) { OnClick_ClassDetailInfo(on); });
}

void UIChInfoShowPopup::OnClick_StatDetailInfo(bool pressed) {
    if (UnitInfoStatComponent* c = UnitInfoStatCom.get()) engine::Show(c->gameObject(), pressed);
}

void UIChInfoShowPopup::OnClick_SkillDetailInfo(bool pressed) {
    if (UnitInfoSkillComponent* c = UnitInfoSkillCom.get()) engine::Show(c->gameObject(), pressed);
}

void UIChInfoShowPopup::OnClick_ClassDetailInfo(bool pressed) {
    if (UnitInfoClassComponent* c = UnitInfoClassCom.get()) engine::Show(c->gameObject(), pressed);
}

void UIChInfoShowPopup::ShowCostumeModel(const std::string& mesh) {
    // Named after the mesh without its skeleton prefix; the same model stays as it is.
    std::string name = mesh;
    // Removes "Sp_" wherever it occurs, not just at the front. The search goes on from the same
    // position because erasing pulls the rest forward: "Sp_Sp_A" becomes "Sp_A" and then "A".
    for (size_t at = name.find("Sp_"); at != std::string::npos; at = name.find("Sp_", at)) name.erase(at, 3);
    // Compares the shortened name, which is also what the model is given below, whereas the
    // skeleton model carries the full mesh name.
    if (engine::GameObject* shown = mesh3d.get(); shown && shown->name() == name) return;
    if (engine::GameObject* old = mesh3d.get()) engine::Object::Destroy(old);
    mesh3d.reset();
    engine::GameObject* holder = tr_CostumeModel.get();
    if (!holder) return;
    // This holder is emptied completely, unlike tr_Skeleton, so put nothing under it that has to
    // survive a change of look.
    Util::UI::DestoryChildren(holder->transform());
    if (engine::GameObject* model = name.empty() ? nullptr : UnitModels::GetUnitMesh_(name, holder)) {
        constexpr float kScale = 0.65f;
        model->transform()->set_localScale({kScale, kScale, kScale});
        model->transform()->set_localRotation(engine::Quaternion::identity());
        model->set_name(name);
        UIFigureView::Show(model, 180.0f);
        // Passing true reaches inactive parts too, so a part switched on later is already on the
        // same layer as the rest.
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
            if (r) r->gameObject()->set_layer(3);
        mesh3d = model;
    }
    // Also runs when no model was made: the target is then empty, and drags no longer point at the
    // model that was removed.
    if (UISpinMouse* spin = SpinMouse.get()) spin->target = mesh3d;
}
