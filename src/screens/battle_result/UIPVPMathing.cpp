/*
 * Runs the wait for an arena opponent, from the join request to the battle entry or the cancel.
 * Initialize resets the wait, reads the tier's limit and places the deck's models; CameraMoveEnd
 * then starts the wait, called either at once or when the camera arrives. StartWait sends the join
 * and starts a one-second timer, and the server's replies come in through the named calls at the
 * end. dualJoinType records how far the join has come, while isMatching blocks the player's and
 * the timer's cancels once a match is found. Hiding the screen drops the request and the models'
 * records.
 */
#include "screens/battle_result/UIPVPMathing.h"

#include "screens/lobby/UIHud_Lobby.h"

#include <string>

#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "data/ArenaDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "sound/qoPlaySound.h"
#include "ui/framework/PopupManager.h"

using engine::GameObject;
using engine::ui::Build;

// InvokeRepeating and CancelInvoke name the timer by string, so renaming the method means changing
// this line and those strings together.
TOV_REGISTER_CALL(UIPVPMathing, OnPvpMathingTimer);

namespace {

// The child names are a contract: the methods below look these objects up by path, and a name that
// no longer fits is skipped without an error.
void BuildMathing(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 20);
    auto* s = root.AddComponent<UIPVPMathing>();
    // The wait's own window over the lobby it waits in.
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 420, 260, 0));
    GameObject* wait = Build::Child(root, "obj_Wait");
    Build::Label(wait, "label_WaitTime", "", 24);
    wait->SetActive(false);
    Build::Child(root, "doorOpenEffect")->SetActive(false);
    s->doorOpen = engine::Ref<GameObject>(Build::Child(root, "doorOpen"));
    s->doorOpen->SetActive(false);
    // Makes charPos_1 to charPos_5. Their number is also the most units SetSDaracter can show.
    for (int i = 0; i < 5; ++i) s->charPos.emplace_back(Build::Child(root, "charPos_" + std::to_string(i + 1)));
    // Under the waiting time.
    Build::At(Build::Button(root, "btn_Cancel", "Cancel", s, &UIPVPMathing::OnClick_Cancel), {0, -80, 0})->gameObject()->SetActive(false);
    // The waiting room's own sound in place of the lobby's music: off until the screen waits.
    auto* ambient = Build::Child(root, "sound_efxTargetSound")->AddComponent<qoPlaySound>();
    // Enabling the player is what starts the sound, so it is built disabled and Initialize
    // switches it on.
    ambient->trigger = qoPlaySound::Trigger::OnEnable;
    ambient->IsLoop = true;
    ambient->SaveClipString = "Bgm_PVP_Matching";
    ambient->set_enabled(false);
    s->sound_efxTargetSound = ambient;
}

GameObject* Find(const UIPVPMathing& s, std::string_view path) {
    engine::Transform* t = s.gameObject() ? s.gameObject()->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void ShowObj(const UIPVPMathing& s, std::string_view path, bool on) {
    if (GameObject* go = Find(s, path); go && go->activeSelf() != on) go->SetActive(on);
}

SocketManager* MatchingSocket() { return LobbyNavigation::Socket(); }

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIPVPMathing, BuildMathing);
TOV_CONTENT_SCREEN("UIPVPMathing", [] { return UIPVPMathing::GetActive(); });

// The request is stored first because the limit and the models are read from it. dualJoinType must
// be None again before CameraMoveEnd is called, or that call would refuse to start the wait.
void UIPVPMathing::Initialize(std::shared_ptr<qoDB::RealTimePvpSetting> request) {
    setting = std::move(request);
    defaultMaxTime = TierMaxWaitTime(setting.get());
    dualJoinType = DualJoinClientType::None;
    nWaitTime = 0;
    // Below 1 means that no limit is known yet, and the timer does not cancel until one is set.
    maxWaitTime = -1;
    autoCancel = false;
    ShowObj(*this, "obj_Wait", false);
    SetCancelBtn(false);
    if (qoPlaySound* ambient = sound_efxTargetSound.get()) {
        // The clip has to be in place before the player is enabled, since enabling plays it. A
        // clip loaded for an earlier wait is used again.
        if (!ambient->saveclip) ambient->saveclip = SoundManager::LoadClip("sound", ambient->SaveClipString);
        ambient->set_enabled(true);
    }
    SetSDaracter(setting ? setting->MySlot.get() : nullptr);
    if (SoundManager* sound = SoundManager::Current()) {
        // Read before the music is stopped, so that ClosePVP can bring the same track back.
        bgmName = sound->CurrentPlaySound();
        sound->Stop_Music();
    }
    // Without the lobby's camera move to the arena corner the wait starts at once.
    if (!waitsForCamera) CameraMoveEnd();
}

// Only the three modes tested here have a tier limit, and each needs its own arena data in the
// request. A row with 90 gives 90; another mode, absent arena data or a missing tier row gives
// kDefaultMaxTime.
int32_t UIPVPMathing::TierMaxWaitTime(const qoDB::RealTimePvpSetting* request) {
    const qoDB::ExtraBattleInfo* extra = request ? request->ExtraInfo.get() : nullptr;
    if (!extra) return kDefaultMaxTime;
    const ArenaDataBase& arena = ArenaDataBase::I();
    std::optional<int32_t> limit;
    if (request->Mode == GameMode::NoSpellArena && extra->NoSpellArenaData) {
        if (auto row = arena.GetNoSpellArenaTierData(extra->NoSpellArenaData->tier)) limit = row->maxMatchingTimeMax;
    } else if (request->Mode == GameMode::FairArena && extra->FairArenaEventData) {
        if (auto row = arena.GetArenaPvpFair(extra->FairArenaEventData->tier)) limit = row->maxMatchingTimeMax;
    } else if (request->Mode == GameMode::RealTimePvP && extra->AdvanceArenaData) {
        if (auto row = arena.GetArena(extra->AdvanceArenaData->Tier)) limit = row->maxMatchingTimeMax;
    }
    return limit.value_or(kDefaultMaxTime);
}

namespace {
// The model name of the costume the player chose for the unit, without its "Sp_".
std::string ModelName(int32_t unitId) {
    std::string mesh;
    const qoTables* t = RPro::LT();
    const auto unit = t ? t->GetUnit(unitId) : nullptr;
    if (unit && unit->costumeID >= 1)
        if (auto costume = CostumeDataBase::I().GetCostumeData(unit->costumeID)) mesh = costume->MeshName;
    // Also reached when a costume is chosen but has no data or no mesh name, so the unit's own
    // model stands in.
    if (mesh.empty())
        if (auto meta = UnitDataBase::GetUnitMetaData(unitId)) mesh = meta->MeshName;
    // Searching back from position 0 tests the start of the name only: "Sp_Knight" becomes
    // "Knight", while a "Sp_" further in is kept.
    if (mesh.rfind("Sp_", 0) == 0) mesh.erase(0, 3);
    return mesh;
}
}  // namespace

// Clears the old models before looking at the slot, so a null slot leaves the anchors empty.
void UIPVPMathing::SetSDaracter(const qoDB::UserDeckSlot* slotUnit) {
    unitList.clear();
    szPathList.clear();
    unitAnimations.clear();
    // Children are removed from the last to the first because DestroyImmediate shortens the list
    // at once; counting upwards would skip some.
    for (auto& anchor : charPos)
        if (anchor)
            for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
                engine::Object::DestroyImmediate(anchor->transform()->GetChild(i)->gameObject());
    if (!slotUnit) return;
    size_t i = 0;
    for (const auto& u : slotUnit->Units) {
        // An empty deck place uses up no anchor: units A, none, B stand on charPos_1 and
        // charPos_2. Units beyond the last anchor are not shown.
        if (!u || i >= charPos.size()) continue;
        const std::string name = ModelName(u->UnitID);
        GameObject* model = Build::Child(charPos[i].get(), name.empty() ? std::string("Unit") : name);
        model->transform()->set_localPosition(engine::Vector3(0, 0, 0));
        // The three lists grow together, so one index means the same unit in each.
        unitList.emplace_back(model);
        szPathList.push_back(name);
        unitAnimations.push_back(name + "_go");
        ++i;
    }
}

// A second call does nothing, because StartWait has moved dualJoinType on from None. This keeps
// the join from being sent twice.
void UIPVPMathing::CameraMoveEnd() {
    if (!GetActive() || dualJoinType != DualJoinClientType::None) return;
    CharAni("_idle");
    StartWait();
    SetCancelBtn(true);
}

void UIPVPMathing::CharAni(std::string_view aniName) {
    // Built from the model name each time, not from the current clip, so "Knight_go" turns into
    // "Knight_idle" instead of growing longer.
    for (size_t i = 0; i < unitAnimations.size() && i < szPathList.size(); ++i)
        unitAnimations[i] = szPathList[i] + std::string(aniName);
}

void UIPVPMathing::SetCancelBtn(bool enable) {
    ShowObj(*this, "btn_Cancel", enable);
}

// Without a socket or a request no join is sent, but the seconds still count and the timer's
// fallback limit ends the wait.
void UIPVPMathing::StartWait() {
    if (SocketManager* m = MatchingSocket(); m && setting)
        BattleContent::SendDualJoin(*m, static_cast<int32_t>(setting->Mode), setting->ForceUserMatching);
    dualJoinType = DualJoinClientType::Join;
    ShowObj(*this, "obj_Wait", true);
    ShowWaitLabel();
    // Stops a timer that may still be running; two at once would count two for every second.
    CancelInvoke("OnPvpMathingTimer");
    InvokeRepeating("OnPvpMathingTimer", 1.0f, 1.0f);
}

void UIPVPMathing::ShowWaitLabel() {
    if (GameObject* go = Find(*this, "obj_Wait/label_WaitTime"))
        if (auto* l = go->GetComponent<engine::ui::UILabel>())
            l->set_text(std::to_string(nWaitTime) + qoLocalization::Get("Lab_Sec"));
}

// The limit given counts from now, not from the start of the wait: 30 received at second 3 makes
// 33. Leaving the Join state also keeps the timer from putting its fallback in.
void UIPVPMathing::SetMaxWaitTime(int32_t waitTime) {
    dualJoinType = DualJoinClientType::RecvJoin;
    maxWaitTime = nWaitTime + waitTime;
}

// Goes on counting after a match is found, but then neither touches the label nor cancels.
void UIPVPMathing::OnPvpMathingTimer() {
    ++nWaitTime;
    Debug::Log("PvP Matching Wait Time : " + std::to_string(nWaitTime), DLogType::Log);
    if (!isMatching) {
        // Five seconds of grace follow the limit: with 33 the wait ends at second 39, the first
        // for which 38 is less. autoCancel is set first so that this happens once.
        if (maxWaitTime > 0 && maxWaitTime + 5 < nWaitTime && !autoCancel) {
            autoCancel = true;
            AutoCancel();
            return;
        }
        if (autoCancel) return;
        ShowWaitLabel();
    }
    // If the join is still unanswered at second 6, the tier's limit is used instead. With 60 the
    // wait then cancels itself at second 66.
    if (dualJoinType == DualJoinClientType::Join && nWaitTime > 5 && maxWaitTime < 1) maxWaitTime = defaultMaxTime;
}

void UIPVPMathing::OnClick_Cancel() {
    if (isMatching) return;
    if (SocketManager* m = MatchingSocket()) BattleContent::SendDualCancel(*m, true, false);
    ClosePVP(false);
}

// The back key cancels while no opponent is found; the screen closes itself through ClosePVP.
bool UIPVPMathing::EscapeCloseEvent() {
    if (isMatching) return false;
    CancelInvoke("OnPvpMathingTimer");
    if (SocketManager* m = MatchingSocket()) BattleContent::SendDualCancel(*m, true, false);
    ClosePVP(false);
    return false;
}

void UIPVPMathing::AutoCancel() {
    if (isMatching) return;
    if (SocketManager* m = MatchingSocket()) BattleContent::SendDualCancel(*m, true, true);
    ClosePVP(true);
}

// Unlike the cancel methods, it does not test isMatching, so a reply can close the screen in any
// state. Only an automatic close tells the player why.
void UIPVPMathing::ClosePVP(bool wasAuto) {
    CancelInvoke("OnPvpMathingTimer");
    if (PopupManager* p = PopupManager::Live()) p->HideAllPopupReShow();
    // The lobby HUD the matching start put off comes back with the popups.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get(); hud && !hud->gameObject()->activeSelf()) hud->gameObject()->SetActive(true);
    SetActive(false);
    if (SoundManager* sound = SoundManager::Current()) sound->Play_Music(bgmName, true);
    if (wasAuto)
        SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                                 qoLocalization::Get("Txt_PVP_Matching_Error_02"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// isMatching is raised before the door opens, so neither the player nor the timer can cancel while
// the battle entry is pending.
void UIPVPMathing::DualMatch_Start(std::function<void()> callback) {
    dualJoinType = DualJoinClientType::Match;
    isMatching = true;
    const char* event = nullptr;
    if (setting) {
        if (setting->Mode == GameMode::FairArena || setting->Mode == GameMode::FairArenaAsync) event = "af_Fair Arena";
        if (setting->Mode == GameMode::RealTimePvP || setting->Mode == GameMode::RealTimeAsyncPvP)
            event = "af_Advanced Arena";
    }
    // Modes without an event name, such as NoSpellArena, report nothing, and the analytics hook
    // may be unset.
    if (event)
        if (const auto& h = SocketRequestHooks::Get().analytics) h(event, {});
    StartCoroutine(DoorOpen(std::move(callback)));
}

// The callback is taken by value because the coroutine outlives its caller: it must still exist
// after the wait, when the battle is entered.
engine::Routine UIPVPMathing::DoorOpen(std::function<void()> callback) {
    // The door animation is played from its start, with its effect.
    if (doorOpen) doorOpen->SetActive(true);
    ++doorOpenPlays;
    ShowObj(*this, "doorOpenEffect", true);
    co_await engine::WaitForSeconds{doorOpenEffectWait};
    if (callback) callback();
}

// bgmName is left alone here, because ClosePVP still reads it after hiding the screen.
void UIPVPMathing::OnDisableAfter() {
    UIPopupBase<UIPVPMathing>::OnDisableAfter();
    unitList.clear();
    szPathList.clear();
    unitAnimations.clear();
    dualJoinType = DualJoinClientType::None;
    if (qoPlaySound* ambient = sound_efxTargetSound.get()) {
        ambient->Stop();
        ambient->set_enabled(false);
    }
    setting.reset();
}

// ---- the match replies ------------------------------------------------------------------------------

TOV_CONTENT_CALL("UIPVPMathing.SetMaxWaitTime", [](const SocketJSONObject::Ptr& arg) {
    UIPVPMathing* s = UIPVPMathing::GetInst();
    if (!s || !arg) return;
    try {
        // The text "30" becomes 30. stol throws on text that does not start with a number or is
        // out of range, and the catch then keeps the present limit.
        s->SetMaxWaitTime(static_cast<int32_t>(std::stol(arg->Print())));
    } catch (const std::exception&) {
        Debug::LogError("UIPVPMathing.SetMaxWaitTime: the wait is no number: " + arg->Print());
    }
});
TOV_CONTENT_CALL("UIPVPMathing.ClosePVP", [](const SocketJSONObject::Ptr& arg) {
    // Only the exact text true counts as an automatic close; a missing argument closes without the
    // notice.
    if (UIPVPMathing* s = UIPVPMathing::GetInst()) s->ClosePVP(arg && arg->Print() == "true");
});
// The door opens, then the battle is entered from the match's players.
TOV_CONTENT_CALL("UIPVPMathing.DualMatch_Start", [](const SocketJSONObject::Ptr& arg) {
    UIPVPMathing* s = UIPVPMathing::GetInst();
    if (!s) return;
    // The lambda holds its own copy of the argument, as it runs only after the door's wait, when
    // this call has long returned.
    s->DualMatch_Start([arg] { BattleContentHooks::Screen("StageManager.GameStartPvPInfo", arg); });
});
