/*
 * Builds the lobby's row of character portraits, fills it from the story deck and puts the chosen
 * unit's model into the scene. SetDeckInfo gathers the units and picks mainUnit, SetMainUnit
 * stores that choice and swaps the model, and AnimAndVoice then picks a line, a voice and a pose
 * for it. The order matters: AnimAndVoice works on the touch handler that SetMainUnit leaves in
 * CFunc::Scene.Click. Portraits, buttons, select marks and units share one index, so a cell's
 * position is also its unit's position.
 */
#include "screens/lobby/UILobbyCh.h"

#include <iterator>

#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_ScreenFlags.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "sound/qoPlaySound.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITools.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyMainCharacter.h"
#include "screens/lobby/LobbyScene.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialGroup.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/widgets/ClippedModel.h"
#include "ui/widgets/UIRandom.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The order is the cell index: ChBtn_OnClick turns a button's name back into a position in units,
// and its loop bound of 5 has to match this list.
constexpr const char* kButtonNames[] = {"Btn_Lobby_Ch01", "Btn_Lobby_Ch02", "Btn_Lobby_Ch03", "Btn_Lobby_Ch04",
                                        "Btn_Lobby_Ch05"};

// The row's cells, from the leader's on the left.
constexpr float kCell = 60;

void BuildChRow(GameObject& root) {
    Build::Panel(root, 12);  // above the HUD's own buttons
    auto* row = root.AddComponent<UILobbyCh>();
    // Its window: the caption on the left, the five cells beside it.
    Build::At(Build::Sprite(&root, "BG", "list_bg", 440, 66, 0), {4 * kCell / 2 - 70, 0, 0});
    Build::At(Build::Label(&root, "label_Title", "Lobby character", 14), {-100, 0, 0});
    row->uiGrid = Build::Grid(&root, "Grid", kCell, kCell);
    for (size_t k = 0; k < std::size(kButtonNames); ++k) {
        auto* button = Build::At(Build::Button(row->uiGrid.get(), kButtonNames[k], "", row, &UILobbyCh::ChBtn_OnClick,
                                               52, 52),
                                 {kCell * static_cast<float>(k), 0, 0});
        // An empty slot shows its frame; a filled one its unit's icon in it.
        button->GetComponent<engine::ui::UISprite>()->set_spriteName("Frame_Empty");
        // The three lists grow together, one entry per pass, so entry k of each belongs to the
        // same cell.
        row->btn_Char.push_back(button);
        auto* icon = Build::Texture(button->gameObject(), "icon_Char", 48, 48, 3);
        icon->gameObject()->SetActive(false);
        row->icon_Char.push_back(icon);
        // The chosen one's frame, around its icon.
        GameObject* mark = Build::Sprite(button->gameObject(), "go_Select", "select_frame", 56, 56, 2)->gameObject();
        mark->SetActive(false);
        row->go_Select.push_back(mark);
    }
}

// Registered during static initialisation, so the template is known by name before Create
// instantiates it.
[[maybe_unused]] const bool kTemplate = [] {
    engine::Templates::Register(std::string(UILobbyCh::kTemplate), BuildChRow);
    return true;
}();

bool SceneChanging() {
    // IsInstance is asked before I(); without a manager or a StageManager the answer is that no
    // scene is loading.
    StageManager* stage = Managers::IsInstance() ? Managers::I()->GetComponent<StageManager>() : nullptr;
    return stage && stage->isSceneLoading;
}

// The unit's skeletal model with its worn costume.
std::string ModelName(const qoDB::Unitinfo& unit, const UnitMetaData& row) {
    std::string mesh = row.MeshName;
    // Ids below 1 mean no costume. A costume id without a row keeps the unit's own mesh.
    if (unit.costumeID >= 1)
        if (const auto costume = CostumeDataBase::I().GetCostumeData(unit.costumeID)) mesh = costume->MeshName;
    return mesh;
}

// The portrait: the worn costume's icon, else the unit's.
engine::TexturePtr Portrait(const qoDB::Unitinfo& unit) {
    std::string icon;
    if (unit.costumeID >= 1)
        if (const auto costume = CostumeDataBase::I().GetCostumeData(unit.costumeID)) icon = costume->Icon;
    // Reached without a costume, with an unknown one, or with one whose icon is empty.
    if (icon.empty())
        if (const auto row = UnitDataBase::GetUnitMetaData(unit.UnitID)) icon = row->Icon;
    return UI::LoadTexture("icon", icon);
}

// Empty fields are kept: "a||b" gives three fields, and an empty text gives one empty field, so
// callers may read fields[0] without a check.
std::vector<std::string> SplitLine(const std::string& text) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', from)) {
        fields.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    fields.push_back(text.substr(from));
    return fields;
}

bool InTutorialDialogue() {
    // The controller is looked up only while a tutorial runs; a missing controller, group or step
    // counts as no dialogue.
    const Tutorial::TutorialController* c = Tutorial::TutorialController::IsTutorial() ? Tutorial::TutorialController::Existing() : nullptr;
    const Tutorial::TutorialSequence* step = c && c->CurrentTutorialGroup ? c->CurrentTutorialGroup->CurrentSequence() : nullptr;
    return step && step->Action == Tutorial::TutorialAction::Dialogue;
}

GameObject* MainHolder() {
    // The object found by name wins over the scene anchor. The result can be null, which
    // ClearChildren and SetMainUnit both allow for.
    if (GameObject* holder = GameObject::Find("Char_001")) return holder;
    return CFunc::Scene.LobbyMainCh.get();
}

void ClearChildren(GameObject* holder) {
    if (holder) Util::UI::DestoryChildren(holder->transform());
}

}  // namespace

std::string UILobbyCh::StoreKey() {
    qoTables* t = RPro::LT();
    qoDB::User* user = t ? t->Userinfo.get() : nullptr;
    // Without a user the key is still well formed: an empty member and slot 1 give "lobbyUnit__1".
    const std::string member = user ? user->MemberID : std::string();
    const int32_t slot = user ? user->LastSlotIndex() : 1;
    return "lobbyUnit_" + member + "_" + std::to_string(slot);
}

UILobbyCh* UILobbyCh::Create(GameObject* parent) {
    GameObject* go = engine::Object::Instantiate(std::string(kTemplate), parent ? parent->transform() : nullptr);
    if (!go) return nullptr;
    go->set_name("UILobbyCh");
    // Built apart from the HUD: it draws and takes touches on the HUD's layer only once it is on it.
    if (parent) engine::ui::UITools::SetLayer(go, parent->layer());
    // In the free band between the content buttons and the lobby's big buttons, clear of both.
    go->transform()->set_localPosition({20, -95, 0});
    // Kept apart from s_inst, which OnDisable clears: s_row still finds the row while it is
    // hidden, as LobbyButtonInTutorial needs.
    s_row = go->GetComponent<UILobbyCh>();
    return s_row.get();
}

void UILobbyCh::Start() {
    // Comes before the hide, so the character stands in the lobby even when the row itself is not
    // shown. SetMainUnit plays no line, which keeps this first placement silent.
    SetMainUnit(true);
    if (!UIFrameworkHooks::IsTutorial()) gameObject()->SetActive(false);
}

void UILobbyCh::LobbyButtonInTutorial() {
    SceneUI::LobbyMainSetActive(true);
    UILobbyCh* row = s_row.get();
    if (!row) return;
    row->gameObject()->SetActive(true);
    // During a tutorial this rebuilds even with no change flagged; outside one, LobbyUIReset
    // returns unless a change flag is set.
    row->LobbyUIReset(false);
    if (auto* root = engine::Object::FindObjectOfType<UICamCustomRoot>())
        if (GameObject* effect = root->SpawnEffect.get(); effect && effect->activeSelf()) effect->SetActive(false);
}

void UILobbyCh::ZoomFromHud() {
    // SetMainUnit takes this handler from the model it loads, so there is none until a model with
    // one has been placed. Multi-touch then stays as it was.
    ScrollRotationOnClick* click = CFunc::Scene.Click.get();
    if (!click) {
        Debug::Log("ZoomClick: no lobby main character", DLogType::Log);
        return;
    }
    click->OnZoomClick();
    CFunc::SetMultiTouch(true);
}

void UILobbyCh::OnDisable() {
    // Cleared only by its holder: if another row was enabled in the meantime, s_inst already
    // points to that one and must stay.
    if (s_inst.get() == this) s_inst.reset();
}

void UILobbyCh::OnDestroy() {
    for (auto& icon : icon_Char)
        if (engine::ui::UITexture* tex = icon.get()) tex->mainTexture.reset();
}

void UILobbyCh::SetDeckInfo() {
    qoTables* t = RPro::LT();
    // A stored 0 is read as no choice made, and the leader is then taken below.
    const int32_t saved = CFunc::GetLocalMemoryInt(StoreKey());
    qoDB::User* user = t ? t->Userinfo.get() : nullptr;
    const auto leader = t && user ? t->GetLeader(user->LastSlotIndex()) : nullptr;
    leaderID = leader ? leader->UnitID : 0;
    mainUnit.reset();
    units.clear();
    const auto deck = t ? t->GetDeckSlot(EUtil::BattleSlotMode::MainStory, 0) : nullptr;
    // Leader slots are written by the tutorial only: after a login the story deck's first owned
    // unit leads, so a player past the tutorial still has a lobby character.
    if (leaderID == 0 && deck)
        for (const auto& slot : deck->Units)
            if (slot && t->GetUnit(slot->UnitID)) {
                leaderID = slot->UnitID;
                break;
            }
    if (deck)
        for (const auto& slot : deck->Units) {
            if (!slot) continue;
            auto unit = t->GetUnit(slot->UnitID);
            if (!unit) continue;
            // The leader goes to the front and the others keep deck order: a deck of A, B
            // (leader), C becomes B, A, C.
            if (unit->IsLeader)
                units.insert(units.begin(), unit);
            else
                units.push_back(unit);
            if (saved == 0 ? unit->UnitID == leaderID : unit->UnitID == saved) mainUnit = unit;
        }
    // Reached with no leader and no owned unit in the deck. Returning before ClearChildren leaves
    // the standing model and the portraits as they are, with mainUnit null.
    if (leaderID == 0) {
        Debug::Log("LobbyCh leaderID = 0 ", DLogType::Log);
        return;
    }
    // A stored character no longer in the deck falls back to the leader.
    if (!mainUnit)
        for (const auto& unit : units)
            if (unit->IsLeader) mainUnit = unit;
    // The last fallback, for a deck in which no unit carries the IsLeader flag: the id found above
    // decides.
    if (!mainUnit)
        for (const auto& unit : units)
            if (unit->UnitID == leaderID) mainUnit = unit;
    // Clears the previous model even when no mainUnit was found. SetMainUnit clears once more
    // because it can also run without this method.
    ClearChildren(MainHolder());
    if (mainUnit)
        SetCh();
    else
        Debug::Log("SetDeckInfo mainUnit null !!!!!", DLogType::Log);
}

void UILobbyCh::SetCh() {
    // All marks and icons go off first, so cells past the end of units stay empty after the deck
    // has shrunk.
    for (auto& mark : go_Select)
        if (GameObject* m = mark.get()) m->SetActive(false);
    for (auto& icon : icon_Char)
        if (engine::ui::UITexture* tex = icon.get()) tex->gameObject()->SetActive(false);
    for (size_t k = 0; k < units.size(); ++k) {
        const auto& unit = units[k];
        // Compares pointers, not ids, so mainUnit has to be an element of units for a cell to be
        // marked.
        if (unit == mainUnit) {
            changeIndex = static_cast<int32_t>(k);
            if (k < go_Select.size() && go_Select[k]) go_Select[k]->SetActive(true);
        }
        // Units beyond the row's cells get no portrait but stay in units.
        if (k >= icon_Char.size() || !icon_Char[k]) continue;
        if (auto portrait = Portrait(*unit)) icon_Char[k]->mainTexture = portrait;
        if (k < btn_Char.size() && btn_Char[k]) btn_Char[k]->set_isEnabled(true);
        icon_Char[k]->gameObject()->SetActive(true);
    }
}

void UILobbyCh::SetMainUnit(bool isSetDeckInfo) {
    // With false, mainUnit is used as the caller left it; ChBtn_OnClick relies on this to keep the
    // unit just tapped.
    if (isSetDeckInfo) SetDeckInfo();
    const int32_t id = mainUnit ? mainUnit->UnitID : 0;
    const auto row = UnitDataBase::GetUnitMetaData(id);
    if (!row) {
        Debug::Log("SetMainUnit  UnitMetaData == null UnitID : " + std::to_string(id), DLogType::Log);
        return;
    }
    // Stored before the model is loaded, so the choice is kept even when loading fails.
    CFunc::SetLocalMemoryInt(StoreKey(), id);
    GameObject* holder = MainHolder();
    ClearChildren(holder);
    GameObject* model = LobbyManager::LoadSkeletalModel(ModelName(*mainUnit, *row));
    if (!model) {
        Debug::Log("SetDeckInfo mainUnit null !!!!!", DLogType::Log);
        return;
    }
    SceneUI::SetShadow(model, 1);
    if (holder) model->transform()->SetParent(holder->transform(), false);
    if (auto* preset = model->GetComponentInChildren<InitSetting>(true)) preset->SetUI(EUtil::RTexturePosType::UILobbyLeftDown);
    // The new model brings its own handler; zoom and AnimAndVoice reach the character through this
    // reference from here on.
    CFunc::Scene.Click = model->GetComponentInChildren<ScrollRotationOnClick>(true);
    if (!CFunc::Scene.Click) Debug::Log("ScrollRotationOnClick", DLogType::Log);
}

void UILobbyCh::AnimAndVoice(bool isVoice) {
    const int32_t id = mainUnit ? mainUnit->UnitID : 0;
    const auto unitRow = UnitDataBase::GetUnitMetaData(id);
    if (!unitRow) {
        Debug::Log("SetMainUnit  UnitMetaData == null UnitID : " + std::to_string(id), DLogType::Log);
        return;
    }
    ScrollRotationOnClick* click = CFunc::Scene.Click.get();
    // Has to come before PlayPose, which plays on the skeleton taken here.
    TakeAnimation(click);
    if (click) click->UnitID = id;
    // Hidden first, so the previous character's line does not stay up on the paths below that show
    // no new one.
    UICharBalloon::SetActive(false);
    // While the camera animation runs no line is picked, and PlayPose uses the aniName of an
    // earlier call.
    if (!CFunc::ScreenState.IsCameraAni) {
        const auto story = UnitDataBase::GetUnitStoryData(unitRow->StoryID);
        if (!story) return;
        std::string text;
        std::string clip;
        if (story->Wait && !story->Wait->empty()) {
            const auto& waits = *story->Wait;
            auto pick = static_cast<size_t>(UIRandom::Range(0.0f, static_cast<float>(waits.size())));
            // Guards the upper end of the float range: with 3 lines, 2.7 becomes index 2, but a
            // drawn 3.0 would become 3 and is pulled back to 2.
            if (pick >= waits.size()) pick = waits.size() - 1;
            const auto fields = SplitLine(qoLocalization::Get(waits[pick]));
            aniName = fields[0];
            // "pose|clip|text" fills all three and "pose|text" has no voice; with any other number
            // of fields only the pose is used.
            if (fields.size() == 3) {
                clip = fields[1];
                text = fields[2];
            } else if (fields.size() == 2) {
                text = fields[1];
            }
        }
        if (isVoice) {
            float length = 0.0f;
            if (!clip.empty()) {
                qoVoiceSound* voice = nullptr;
                if (GameObject* main = CFunc::Scene.LobbyMain.get())
                    if (LobbyMain* lobbyMain = main->GetComponent<LobbyMain>()) voice = lobbyMain->tVoiceSound.get();
                // The returned length goes to the balloon along with the text; without a clip it
                // stays 0.
                length = CFunc::SetEventVoice(clip, voice);
            }
            if (UICharBalloon* b = UICharBalloon::Inst()) b->SetBalLoonActive(id, text, length);
        } else if (!UIFrameworkHooks::IsTutorial()) {
            if (UICharBalloon* b = UICharBalloon::Inst()) b->SetBalLoonActive(id, text, 0.0f);
        }
    }
    PlayPose();
}

void UILobbyCh::ChBtn_OnClick(GameObject* button) {
    if (SceneChanging() || units.empty()) return;
    const std::string name = button ? button->name() : std::string();
    for (int32_t i = 0; i < 5; ++i)
        if (name.find(kButtonNames[i]) != std::string::npos) changeIndex = i;
    // A tap on an empty cell ends here: with three units, the fourth button gives index 3.
    if (changeIndex < 0 || static_cast<size_t>(changeIndex) >= units.size()) return;
    const auto& chosen = units[static_cast<size_t>(changeIndex)];
    if (chosen == mainUnit) {
        Debug::Log("ChBtn_OnClick " + std::to_string(chosen->UnitID) + " == " +
                       std::to_string(mainUnit ? mainUnit->UnitID : 0),
                   DLogType::Log);
        return;
    }
    // Set before SetMainUnit(false), which stores and loads whatever mainUnit holds. AnimAndVoice
    // follows, since it needs the new model's handler.
    mainUnit = chosen;
    for (size_t i = 0; i < go_Select.size(); ++i)
        if (GameObject* m = go_Select[i].get()) m->SetActive(static_cast<int32_t>(i) == changeIndex);
    SetMainUnit(false);
    // Silent only over a tutorial's dialogue: its line would talk across the guide's.
    AnimAndVoice(!InTutorialDialogue());
    if (auto* root = engine::Object::FindObjectOfType<UICamCustomRoot>())
        if (GameObject* effect = root->SpawnEffect.get()) {
            // An effect still active from the last tap is switched off first, so that switching it
            // on starts it again.
            if (effect->activeSelf()) effect->SetActive(false);
            effect->SetActive(true);
        }
    if (UITop* top = UITop::GetInst()) top->ActiveGoodsInfo(false);
    StartCoroutine(RePosition());
}

void UILobbyCh::LobbyUIReset(bool isVoice) {
    const bool changed = CFunc::ScreenState.IsFormationChange || CFunc::HandOver.IsCostumeChange ||
                         CFunc::HandOver.IsSlotChange;
    if (!changed && !UIFrameworkHooks::IsTutorial()) return;
    // The flags are used up here, so one change causes one rebuild outside a tutorial.
    CFunc::ScreenState.IsFormationChange = false;
    CFunc::HandOver.IsCostumeChange = false;
    CFunc::HandOver.IsSlotChange = false;
    // Reads the choice again under the current StoreKey, so after a slot change the character
    // stored for the new slot comes up.
    SetDeckInfo();
    SetMainUnit(false);
    AnimAndVoice(isVoice);
    StartCoroutine(RePosition());
}

void UILobbyCh::RePositionNow() {
    if (engine::ui::UIGrid* grid = uiGrid.get()) grid->Reposition();
}

engine::Routine UILobbyCh::RePosition() {
    // Lays the grid out at the end of the frame, after the cell changes made during it.
    co_await engine::WaitForEndOfFrame{};
    RePositionNow();
}
