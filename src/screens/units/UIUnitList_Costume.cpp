// The unit collection's costume mode: the selected unit's own look and its costumes as panel-less
// cards, the selected look's name and title, and the change button that puts an owned costume on
// ("unit:setcostume"); the reply dresses the record and calls OnCostumeChange.
#include "data/CostumeDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "flow/Managers.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "net/CostumeRequests.h"
#include "net/SocketRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "screens/units/UIUnitList.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "engine/Material.h"
#include "ui/framework/InputBase.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"
#include "state/RPro.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

namespace {

// A costume counts as owned as soon as the tables behind RPro::LT() hold a row for its id. Without
// tables nothing is owned, so SelectCostume then offers no costume.
bool CostumeOwned(int32_t costumeId) {
    const qoTables* t = RPro::LT();
    return t && t->GetCostume(costumeId) != nullptr;
}

// Gives the cards something to draw for a unit the player has no record of. The blank has level 0
// and IsHave false, so UpdateCostume's ownership test fails for it; it is a fresh object and is
// not added to the player's records here.
std::shared_ptr<qoDB::Unitinfo> CostumeRecordOrBlank(int32_t unitId) {
    if (auto record = UnitStat::GetUnitInfo_(unitId)) return record;
    auto blank = std::make_shared<qoDB::Unitinfo>();
    blank->UnitID = unitId;
    blank->Level = 0;
    blank->IsHave = false;
    return blank;
}

// The 3D model is named after the mesh without its skeleton prefix.
std::string CostumeModelName(std::string mesh) {
    // The search resumes at the place of the cut, because the rest of the text has moved there.
    // Every occurrence goes, not only a leading one: "Sp_Knight_Sp_A" becomes "Knight_A".
    for (size_t at = mesh.find("Sp_"); at != std::string::npos; at = mesh.find("Sp_", at)) mesh.erase(at, 3);
    return mesh;
}

constexpr float kCostumeListModelScale = 0.65f;

}  // namespace

// Rebuilds the whole mode for selectUnitID: the costume list, the worn id, the cards and finally
// the selection. OnCostumeChange runs it again so that the cards' markers follow the newly worn
// look.
void UIUnitListPopup::SetCostume() {
    // Without the costume database the list is empty, and only the card of the unit's own look is
    // made.
    costumes = CostumeDataBase::HasInstance() ? CostumeDataBase::I().GetCostumeDatas(selectUnitID)
                                              : std::vector<CostumeData>{};
    const auto record = UnitStat::GetUnitInfo_(selectUnitID);
    cosId = record ? record->costumeID : 0;
    // -1 stands for no selection, as 0 is already the unit's own look. Without this reset, the
    // SelectCostume call at the end could return early on an unchanged id and leave the new cards
    // without a highlight.
    _selectCostumeId = -1;
    engine::GameObject* grid = CostumeGrid.get();
    if (!grid) return;
    // Runs from the last child down, since DestroyImmediate shortens the child list at once. The
    // old cards have to be gone before Reposition and before SelectCostume looks cards up by name.
    for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(grid->transform()->GetChild(i)->gameObject());
    // The unit's own look first, then each costume.
    for (size_t i = 0; i <= costumes.size(); ++i) {
        // The loop runs one step past the costume count: two costumes give cards 0, 1 and 2, where
        // card 0 is the own look and card i shows costumes[i - 1].
        ListItem_Ch_S_SS_Nopanel* card = ListItem_Ch_S_SS_Nopanel::Make(grid);
        if (!card) break;
        UpdateCostume(card, static_cast<int32_t>(i));
    }
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    // Has to come after the cards are made and named, because the highlight is set by card name.
    SelectCostume(cosId);
}

// Fills one card. The index is a card position and not a costume id, so an index equal to
// costumes.size() is still valid and means the last costume.
void UIUnitListPopup::UpdateCostume(ListItem_Ch_S_SS_Nopanel* card, int32_t index) {
    if (!card || index < 0 || index > static_cast<int32_t>(costumes.size())) return;
    const auto unit = CostumeRecordOrBlank(selectUnitID);
    // Both conditions are needed, since a record can exist for a unit that is not owned.
    const bool unitOwned = unit->IsHave && unit->Level >= 1;
    const int32_t costume = index == 0 ? 0 : costumes[static_cast<size_t>(index) - 1].ID;
    // This name is the key by which SelectCostume finds the card again; the own look is
    // "Costume_0". Change the format in both places or the highlight is lost.
    card->gameObject()->set_name("Costume_" + std::to_string(costume));
    card->InitInfo(unit, false, true, false, false, EUtil::CostumeCheck::IdCheck, costume, true, 0);
    card->SetAttackArrow(false, true);
    card->SetInfoVisible(false, false);
    card->SetCostumeTemp();
    card->ShowCostumeMarker(unitOwned, costume, cosId);
    if (auto* button = card->GetComponent<engine::ui::UIButton>()) {
        // The callback keeps only the costume id and asks for the popup when the tap comes, so it
        // depends on neither the card's index nor the list's current contents.
        button->onClick.push_back(engine::ui::EventDelegate(this, [costume] {
            if (UIUnitListPopup* p = UIUnitListPopup::GetInst()) p->OnClick_Costume(costume);
        }));
    }
}

// Swaps the normal and the disabled look of the change button. Whether a tap is obeyed is decided
// separately, by _enableCostumeChange.
void UIUnitListPopup::CostumeBtn(bool isCheck) {
    LobbyUi::Show(uCostumeBtn.get(), isCheck);
    LobbyUi::Show(uCostumeBtn_Dis.get(), !isCheck);
}

void UIUnitListPopup::OnClick_Costume(int32_t costumeId) {
    Debug::Log("OnClick_Costume : Costume_" + std::to_string(costumeId), DLogType::UI);
    if (costumeId != _selectCostumeId) SelectCostume(costumeId);
}

// Previews a look without sending anything: highlight, texts, models and the state of the change
// button. Ids of 0 or less mean the unit's own look; the same id twice does nothing.
void UIUnitListPopup::SelectCostume(int32_t costumeId) {
    if (costumeId == _selectCostumeId) return;
    _selectCostumeId = costumeId;
    // The whole name is compared, so choosing costume 1 does not also light up "Costume_10".
    // Passing true includes inactive cards.
    if (engine::GameObject* grid = CostumeGrid.get())
        for (auto* card : grid->GetComponentsInChildren<ListItem_Ch_S_SS_Nopanel>(true))
            card->Selected(card->gameObject()->name() == "Costume_" + std::to_string(costumeId));
    const auto row = UnitDataBase::GetUnitMetaData(selectUnitID);
    // The unit's own texts are the starting point and a costume row replaces them. An id without a
    // row therefore shows the unit's own name, title and mesh.
    std::string name = row ? row->NameID : std::string(), title = row ? row->DescID : std::string();
    std::optional<CostumeData> costume;
    if (costumeId > 0 && CostumeDataBase::HasInstance()) costume = CostumeDataBase::I().GetCostumeData(costumeId);
    if (costume) {
        name = costume->NameID;
        title = costume->Desc;
    }
    LobbyUi::SetText(label_CostumeName.get(), qoLocalization::Get(title));
    LobbyUi::SetText(label_CostumeUnitName.get(), qoLocalization::Get(name));
    std::string mesh = row ? row->MeshName : std::string();
    if (costume) mesh = costume->MeshName;
    ShowCostumeModels(mesh);
    const auto record = UnitStat::GetUnitInfo_(selectUnitID);
    const bool unitOwned = record && record->IsHave && record->Level >= 1;
    if (costumeId <= 0) {
        // The own look can be put back on while a costume is worn. The flag follows that offer:
        // kept from an unowned costume chosen before, it would refuse the change the button offers.
        _enableCostumeChange = unitOwned && cosId > 0;
        // With costume 5 worn on an owned unit, both the flag and the button are on; with nothing
        // worn, both are off, because the own look is already in place.
        CostumeBtn(cosId > 0);
        return;
    }
    // The flag asks only whether the unit is owned, while the button also needs a look other than
    // the worn one. Choosing the costume already worn thus shows the disabled button.
    if (CostumeOwned(costumeId)) {
        _enableCostumeChange = unitOwned;
        CostumeBtn(costumeId != cosId && _enableCostumeChange);
    } else {
        _enableCostumeChange = false;
        CostumeBtn(false);
    }
}

// Acts on the flag left by the last SelectCostume. Nothing changes on screen here; the new look
// appears when OnCostumeChange runs.
void UIUnitListPopup::OnClick_CostumeChange() {
    if (!_enableCostumeChange) {
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Costume_Change_Error_No_Character"));
        return;
    }
    // Only the "no selection" value is stopped. 0 goes through, as it asks for the unit's own look
    // back.
    if (_selectCostumeId < 0) return;
    if (SocketManager* socket = LobbyNavigation::Socket())
        CostumeRequests::SendSetCostume(*socket, selectUnitID, _selectCostumeId);
}

// SetCostume reads the worn id from the unit's record, so the record must already carry the new
// costume when this is called.
void UIUnitListPopup::OnCostumeChange(int32_t costumeId) {
    ReplayChangeEffect();
    SetCostume();
    const auto row = UnitDataBase::GetUnitMetaData(selectUnitID);
    // The name stays the unit's own even in a costume; only the title below it changes.
    if (row) LobbyUi::SetText(label_Name.get(), qoLocalization::Get(row->NameID));
    // The title follows the worn look.
    std::string title = row ? row->DescID : std::string();
    if (costumeId >= 1 && CostumeDataBase::HasInstance())
        if (const auto costume = CostumeDataBase::I().GetCostumeData(costumeId)) title = costume->Desc;
    LobbyUi::SetText(uCharName2.get(), title.empty() ? std::string() : qoLocalization::Get(title));
    // The selected unit's card in the one-column list shows the costume, drawn as owned.
    if (ListItem_Ch_S_SS_Nopanel* card = GetUnitListItem(selectUnitID)) {
        card->costumeId = costumeId;
        card->SetChIcon(true);
    }
    // SetCostume has just selected the worn look, for which no change is on offer.
    CostumeBtn(false);
    // The unit greets in its new look.
    if (qoVoiceSound* voice = ttVoice.get()) voice->StopVoice();
    if (SoundManager* sound = Managers::CurrentSound()) sound->PlayVoice(selectUnitID, ttVoice.get(), true, false);
}

// Shows one look twice: as a 3D model under the stripped name and as a skeleton under the full
// mesh name. The 3D half comes first because the skeleton half leaves early when its model is
// already shown.
void UIUnitListPopup::ShowCostumeModels(const std::string& mesh) {
    // The look's 3D model under its anchor; the same model stays as it is.
    const std::string name = CostumeModelName(mesh);
    if (engine::GameObject* shown = mesh3d.get(); !shown || shown->name() != name) {
        if (engine::GameObject* old = mesh3d.get()) engine::Object::Destroy(old);
        // Cleared before loading, so that when no model can be made the spin control below gets an
        // empty target and not the destroyed one.
        mesh3d.reset();
        if (engine::GameObject* holder = tr_CostumeModel.get()) {
            Util::UI::DestoryChildren(holder->transform());
            if (engine::GameObject* model = name.empty() ? nullptr : UnitModels::GetUnitMesh_(name, holder)) {
                model->transform()->set_localScale({kCostumeListModelScale, kCostumeListModelScale, kCostumeListModelScale});
                model->transform()->set_localRotation(engine::Quaternion::identity());
                // The next call compares this name with the wanted one to decide whether the model
                // can stay.
                model->set_name(name);
                UIFigureView::Show(model, 200.0f);
                for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) {
                    if (!r) continue;
                    r->gameObject()->set_layer(3);
                    if (r->skinned) r->lightProbeUsage = engine::LightProbeUsage::Off;
                }
                mesh3d = model;
            }
        }
        if (UISpinMouse* spin = SpinMouse.get()) spin->target = mesh3d;
    }
    // The look's skeleton model in the unit's place.
    if (engine::GameObject* shown = obj_MeshSpine.get(); shown && shown->name() == mesh) return;
    if (mesh.empty()) return;
    obj_MeshSpine = UnitModels::GetSkeletonMesh(mesh, tr_Spine.get());
    if (engine::GameObject* model = obj_MeshSpine.get()) {
        UnitModels::SetSkeletonOrderlayer(model, 1, "UIUp");
        UnitModels::SetCharHaveColor(model);
    }
}
