/*
 * Connects the lobby character's figure, voice, balloon and pose with the row of portraits that
 * chooses who is shown. The selector builds its list from the first main story deck, and choosing
 * an entry loads the model and hands the unit and model to the HUD's CharClick. A touch there
 * plays a voice line through SoundManager, whose showBalloon hook, set by WireHooks, brings up the
 * balloon and changes the pose. Server calls for a changed deck or costume enter through the same
 * SetCh and ShowUnit path. The shown unit's id is what decides whether a selection reloads the
 * model.
 */
#include "screens/lobby/LobbyCharTouch.h"

#include "ui/widgets/UnitModels.h"
#include "net/ContentRequests.h"

#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "net/ContentRequests.h"
#include "screens/lobby/LobbyEffects.h"
#include "screens/lobby/LobbyScene.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIZoomPopup.h"
#include "enums/UnitEnums.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/RPro.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/figure/UnitFigure.h"
#include "enums/UiEnums.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/widgets/UIFigureView.h"

using engine::GameObject;

namespace {

// The lobby character's height in the HUD's units.
constexpr float kModelHeight = 190.0f;

// The unit's small portrait, or null when it has no row or the icon does not load.
engine::TexturePtr UnitPortrait(int32_t unitId) {
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    return row ? UI::LoadTexture("icon", row->Icon + "_S") : nullptr;
}

// Returns the length PlayVoice reports, or 0 without a sound manager, which Touch takes as no
// clip.
float Voice(int32_t unitId, qoVoiceSound* voice, bool balloon) {
    SoundManager* sound = Managers::CurrentSound();
    return sound ? sound->PlayVoice(unitId, voice, balloon, true) : 0.0f;
}

}  // namespace

// ---- the touch -----------------------------------------------------------------------------------------------

void CharClick::Touch(const char* who) {
    if (!CFunc::Scene.UIHUD) return;
    Debug::Log(std::string(who) + " Voice : " + std::to_string(UnitID), DLogType::Log);
    const float length = Voice(UnitID, tVoice.get(), true);
    // Without a clip the 3D character still poses for two seconds.
    if (LobbyManager* mgr = CFunc::Scene.LobbyMgr.get()) mgr->SetSpineClickLobbyCharAni(UnitID, length > 0 ? length : 2.0f);
}

void CharClick::OnCharClick() {
    Touch("OnCharClick");
}

void CharClick::OnSpineClilck() {
    Touch("OnSpineClilck");
}

// Speaks for the given unit and leaves UnitID alone; unlike Touch, it does not ask the lobby
// manager to pose the 3D character.
void CharClick::OnCharClickVoice(int32_t unitId, bool balloon) {
    if (!CFunc::Scene.UIHUD) return;
    Debug::Log("OnCharClickVoice Voice : " + std::to_string(unitId), DLogType::Log);
    Voice(unitId, tVoice.get(), balloon);
}

void CharClick::nonBallonClick() {
    if (!CFunc::Scene.UIHUD) return;
    Debug::Log("nonBallonClick Voice : " + std::to_string(UnitID), DLogType::Log);
    Voice(UnitID, tVoice.get(), false);
}

void CharClick::WireHooks() {
    // The hook captures nothing and looks the HUD up on each call, so it can stay installed while
    // HUDs come and go.
    SoundManager::hooks().showBalloon = [](int32_t unitId, const SoundManager::VoiceLine& line, float length,
                                          bool isLobby) {
        UIHud_Lobby* hud = UIHud_Lobby::Get();
        if (!hud || !isLobby) return;
        UIBalloon* balloon = hud->c_Bolloon.get();
        engine::Transform* target = nullptr;
        // The target stays null when the manager, the unit's row or its body is absent; the
        // balloon is still shown with that null target.
        if (LobbyManager* mgr = CFunc::Scene.LobbyMgr.get())
            if (const auto row = UnitDataBase::GetUnitMetaData(unitId))
                if (CharBody* body = mgr->GetChar(LobbyManager::MeshNameOf(row->MeshName))) target = body->transform();
        if (balloon) {
            balloon->gameObject()->SetActive(true);
            balloon->SetBalLoonActive(unitId, line.story, length, target);
        }
        // Outside the balloon check, so the pose follows the voice line even when the HUD has no
        // balloon.
        if (CharClick* click = hud->c_Click.get()) click->ChangeChEmotion(line.animation);
    };
}

// ---- the selector ------------------------------------------------------------------------------------------

void UILobbyChSelect::SetCh() {
    // The list is packed: empty slots and units that GetUnit does not find are skipped. With slots
    // 101, empty, 103 it holds {101, 103}, so button 1 shows 103 and button 2 is hidden. Indexes
    // here are therefore positions in this list, not deck slots.
    selectUnits_.clear();
    qoTables* t = RPro::LT();
    if (t)
        if (const auto deck = t->GetDeckSlot(EUtil::BattleSlotMode::MainStory, 0))
            for (const auto& slot : deck->Units)
                if (slot && t->GetUnit(slot->UnitID)) selectUnits_.push_back(slot->UnitID);
    for (size_t i = 0; i < btn_Character.size(); ++i) {
        engine::ui::UIButton* b = btn_Character[i].get();
        if (!b) continue;
        const bool on = i < selectUnits_.size();
        b->gameObject()->SetActive(on);
        if (!on) continue;
        // SetCh runs again on deck and costume changes; without the clear, each run would add
        // another handler to the same button.
        b->onClick.clear();
        engine::ui::EventDelegate::Add(b->onClick, engine::ui::EventDelegate(this, &UILobbyChSelect::OnClick_Character));
        if (auto* portrait = b->gameObject()->GetComponentInChildren<engine::ui::UITexture>(true))
            portrait->mainTexture = UI::LoadTexture(
                "icon", UnitFormulas::GetUnitIconString(selectUnits_[i], EUtil::CostumeCheck::MyCheck, 0, false, "_S"));
    }
    // Restores the saved position as a first show, so no voice plays.
    ClickUnit(CFunc::GetLocalMemoryInt(kKey), true);
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetChList();
}

void UILobbyChSelect::ClickUnit(int32_t index, bool isFirst) {
    // A saved index may outlive a longer deck: 4 with three units becomes 0. The empty check must
    // come before the list is read, since even 0 is out of range then; in that case the figure and
    // marks stay as they were.
    if (index < 0 || static_cast<size_t>(index) >= selectUnits_.size()) index = 0;
    if (selectUnits_.empty()) return;
    const int32_t unit = selectUnits_[static_cast<size_t>(index)];
    // Pressing the portrait of the unit already shown neither reloads the model nor plays its
    // voice.
    if (unit != showUnitId) ShowUnit(unit, isFirst);
    for (size_t i = 0; i < obj_Select.size(); ++i)
        if (GameObject* mark = obj_Select[i].get()) mark->SetActive(static_cast<int32_t>(i) == index);
    if (UIHud_Lobby* hud = UIHud_Lobby::Get())
        if (engine::TexturePtr portrait = UnitPortrait(unit)) hud->UpdatePVEIcon(portrait);
}

void UILobbyChSelect::OnClick_Character() {
    int32_t index = 0;
    engine::ui::UIButton* pressed = engine::ui::UIButton::current();
    for (size_t i = 0; i < btn_Character.size(); ++i)
        if (btn_Character[i].get() == pressed) index = static_cast<int32_t>(i);
    // Stores the position rather than the unit id, so after a deck change the same value may
    // select another unit.
    CFunc::SetLocalMemoryInt(kKey, index);
    ClickUnit(index, false);
}

void UILobbyChSelect::ShowUnit(int32_t unitId, bool isFirst) {
    // The old figure goes before the new one loads. The id is recorded even if loading fails, so
    // ClickUnit will not retry that unit while it stays current.
    if (GameObject* old = objCurrentUnit.get()) engine::Object::Destroy(old);
    objCurrentUnit.reset();
    showUnitId = unitId;
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    // The model of the costume the unit wears: a costume change shows at once.
    const std::string mesh = row ? UnitModels::GetCostumeUnitMeshPath(unitId) : std::string();
    GameObject* model = row ? LobbyManager::LoadSkeletalModel(mesh) : nullptr;
    if (model && tr_Character) model->transform()->SetParent(tr_Character.get(), false);
    if (model) {
        // The drawn figure the skeleton shares with the unit's 3D model, at the lobby character's
        // height; its holder places it in the lobby's lower band.
        if (auto figure = Figure::LoadFigureModel(LobbyManager::MeshNameOf(mesh))) {
            auto* drawn = model->GetComponent<Figure::UnitFigure>();
            // A drawn figure already on the model is reused, so there is never a second one added
            // here.
            if (!drawn) drawn = model->AddComponent<Figure::UnitFigure>();
            drawn->SetModel(std::move(figure));
        }
        if (auto* mesh = model->GetComponentInChildren<engine::Renderer>(true)) mesh->sortingOrder = 20;
        if (auto* preset = model->GetComponentInChildren<InitSetting>(true))
            preset->SetUI(EUtil::RTexturePosType::UILobbyLeftDown);
        UIFigureView::Show(model, kModelHeight);
    }
    objCurrentUnit = model;
    SetHaveColor();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    CharClick* click = hud ? hud->c_Click.get() : nullptr;
    if (!click) return;
    // UnitID and objSpine must be set before OnCharClick below: the touch speaks for UnitID, and
    // the pose change acts on objSpine. A null model is passed on too, and ChangeChEmotion then
    // returns without animating.
    click->UnitID = unitId;
    click->objSpine = model;
    // A first show, or one under the formation screen, is silent.
    const auto& formation = SoundManager::hooks().formationShown;
    if (!isFirst && !(formation && formation())) click->OnCharClick();
}

// A deck saved or switched while the lobby shows: the row follows the deck.
TOV_CONTENT_CALL("UILobbyChSelect.SetCh", [](const SocketJSONObject::Ptr&) {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    UILobbyChSelect* select = hud ? hud->chSelect.get() : nullptr;
    if (!select) return;
    select->SetCh();
    if (SoundManager* sound = Managers::CurrentSound()) sound->PlaySound("CLICK_skill", UIHud_Lobby::SoundSource());
});

TOV_CONTENT_CALL("UILobbyChSelect.RecvChangeCostume", [](const SocketJSONObject::Ptr& arg) {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    if (UILobbyChSelect* select = hud ? hud->chSelect.get() : nullptr)
        select->RecvChangeCostume(arg ? arg->GetFieldInt("unitId", 0) : 0);
});

// SetCh refreshes the portraits, but ClickUnit skips a unit already shown, so the figure has to be
// rebuilt here to pick up the new costume's mesh. For a unit not on show, only the row changes.
void UILobbyChSelect::RecvChangeCostume(int32_t unitId) {
    SetCh();
    if (unitId == showUnitId) ShowUnit(unitId, false);
}

void UILobbyChSelect::SetHaveColor() {
    if (GameObject* model = objCurrentUnit.get()) UnitModels::SetCharHaveColor(model);
}

void UILobbyChSelect::ZoomCharaceter() {
    if (showUnitId == 0 || !objCurrentUnit) return;
    // Without a record the popup opens with costume 0 and the monster flag off.
    const auto record = UnitStat::GetUnitInfo_(showUnitId);
    UIZoomPopup::SetActive(true);
    if (UIZoomPopup* zoom = UIZoomPopup::GetInst())
        zoom->Initialize(showUnitId, record ? record->costumeID : 0, record && record->IsMonster);
}

// Changes only the figure: the selection marks, the HUD's portrait and the saved index stay as
// they are, unlike a choice through ClickUnit.
void UILobbyChSelect::ShowUnitCheck(int32_t unitId, bool isFirst) {
    if (unitId != showUnitId) ShowUnit(unitId, isFirst);
}

// True when a listed unit's mesh name contains the text, case-sensitively. An empty text matches
// the first unit that has a row; an empty list gives false.
bool UILobbyChSelect::IsCheckUnit(std::string_view text) const {
    for (int32_t id : selectUnits_)
        if (const auto row = UnitDataBase::GetUnitMetaData(id); row && row->MeshName.find(text) != std::string::npos)
            return true;
    return false;
}
