/*
 * Builds a replay row from code, fills it with one stage's data and turns its clicks into scene
 * playback. The builder is registered as a list item template and stores the created objects in
 * the row's fields. UiInit then sets the keys and decides what shows, and the click handlers read
 * those stored keys later. Both scene buttons end in PlayCutScene, which opens the cut-scene
 * screen through Story::PlayConversation.
 */
#include "story/UIListItem_Play.h"

#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "story/UICutScene.h"
#include "story/engine/StoryFlow.h"
#include "ui/framework/UICommonPopup.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Cast once here because PlayConversation takes the end action as a plain int32_t.
constexpr int32_t kNoEndAction = static_cast<int32_t>(Story::EndConversationAction::None);

void ShowGo(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The row: the start and end groups (each a button over its disabled look) and the recall button,
// laid out by the button grid.
void BuildPlayRow(GameObject& root) {
    auto* row = root.AddComponent<UIListItem_Play>();
    auto* grid = Build::Grid(&root, "grid_PlayBtn", 180, 60);
    row->grid_PlayBtn = grid;
    // The three references are row fields that the lambda fills, so one body serves both groups.
    // The disabled sprite's object name comes from the button: "btn_PlayStartCutScene" gives
    // "btn_PlayStartCutSceneDisable", which differs from its field name.
    auto group = [&](const char* name, const char* button, const char* caption, void (UIListItem_Play::*click)(),
                     engine::Ref<GameObject>& groupRef, engine::Ref<GameObject>& buttonRef,
                     engine::Ref<GameObject>& disabledRef) {
        GameObject* g = Build::Child(grid, name);
        groupRef = g;
        buttonRef = Build::Button(g, button, caption, row, click, 160, 50)->gameObject();
        disabledRef = Build::Sprite(g, std::string(button) + "Disable", "button_disabled", 160, 50, 2)->gameObject();
    };
    group("obj_PlayStart", "btn_PlayStartCutScene", "Start", &UIListItem_Play::OnClickPlayStartCutScene, row->obj_PlayStart,
          row->btn_PlayStartCutScene, row->obj_PlayStartCutSceneDisable);
    group("obj_PlayEnd", "btn_PlayEndCutScene", "End", &UIListItem_Play::OnClickPlayEndCutScene, row->obj_PlayEnd,
          row->btn_PlayEndCutScene, row->obj_PlayEndCutSceneDisable);
    auto* recall = Build::Button(grid, "btn_PlayRecall", "", row, &UIListItem_Play::OnClickPlayRecall, 160, 50);
    row->btn_PlayRecall = recall->gameObject();
    row->lbl_PlayRecall = recall->GetComponentInChildren<engine::ui::UILabel>(true);
    row->obj_PlayRecallDisable =
        Build::Sprite(recall->gameObject(), "obj_PlayRecallDisable", "button_disabled", 160, 50, 2)->gameObject();
    // SetBtnDisable switches only the start and end pairs, so the recall button's disabled look is
    // hidden here.
    row->obj_PlayRecallDisable->SetActive(false);
}

// The constant exists for its initializer, which registers the builder during static
// initialization under "listitem/ListItem_Play".
[[maybe_unused]] const bool kPlayRow = [] {
    engine::Templates::Register(std::string("listitem/") + UIListItem_Play::kTemplate, BuildPlayRow);
    return true;
}();

}  // namespace

void UIListItem_Play::UiInit(int32_t stageId, const std::string& startKey, const std::string& endKey, bool enabled,
                             int32_t type, int32_t replayNumber) {
    _stageID = stageId;
    _nType = type;
    _cutSceneNameStart = startKey;
    _cutSceneNameEnd = endKey;
    SetBtnDisable(enabled);
    SetBtnActive();
    SetRecallLabel(replayNumber);
    // Comes after SetBtnActive so that the layout runs on the final set of visible groups.
    if (engine::ui::UIGrid* grid = grid_PlayBtn.get()) grid->Reposition();
}

// True shows the live buttons and false their disabled looks; each pair shows exactly one.
void UIListItem_Play::SetBtnDisable(bool enabled) {
    ShowGo(btn_PlayStartCutScene.get(), enabled);
    ShowGo(btn_PlayEndCutScene.get(), enabled);
    ShowGo(obj_PlayStartCutSceneDisable.get(), !enabled);
    ShowGo(obj_PlayEndCutSceneDisable.get(), !enabled);
}

// Works on the parent groups, so an empty key hides button and disabled look together, whatever
// SetBtnDisable chose.
void UIListItem_Play::SetBtnActive() {
    ShowGo(obj_PlayStart.get(), !_cutSceneNameStart.empty());
    ShowGo(obj_PlayEnd.get(), !_cutSceneNameEnd.empty());
}

// The number becomes part of the text key: 2 looks up "Dat_Replay_Btn_2".
void UIListItem_Play::SetRecallLabel(int32_t number) {
    if (engine::ui::UILabel* label = lbl_PlayRecall.get())
        label->set_text(qoLocalization::Get("Dat_Replay_Btn_" + std::to_string(number)));
}

void UIListItem_Play::OnClickPlayStartCutScene() {
    PlayCutScene(_cutSceneNameStart);
}

void UIListItem_Play::OnClickPlayEndCutScene() {
    PlayCutScene(_cutSceneNameEnd);
}

void UIListItem_Play::PlayCutScene(const std::string& key) {
    if (key.empty()) return;
    Debug::Log("PlayCutScene : " + key, DLogType::Log);
    Story::PlayConversation(key, "", "", kNoEndAction);
}

void UIListItem_Play::OnClickPlayRecall() {
    // Zero is the field's initial value, so a row without a stage ignores the click.
    if (_stageID == 0) return;
    UICommonPopup::SetActive(
        true, [this] { PlayRecall(); }, nullptr, EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("Dat_Replay_Notice"),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void CutSceneTest::OnClick() {
    Story::PlayConversation(key, "", "", kNoEndAction);
}
