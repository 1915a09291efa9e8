/*
 * Shows the stages of one main-story chapter in a sideways list and replays the scenes of the
 * stage selected there. InitUI opens the popup, then Initialize loads the chapter's stages, picks
 * the selection and fills the background, the rows and the walking unit, in that order because the
 * unit's figure stands on a row. The selected id ties the parts together: a tap on a row moves it,
 * the play button reads it and the repeating animation lights its row. A separate last-clear id
 * decides whether the background is shown or kept dark. When the popup is destroyed, the world
 * map's own walker is started again.
 */
#include "screens/adventure/UIWorldMap_Story.h"

#include "core/CFunc.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/adventure/WorldMapWalker.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "flow/StageManager.h"
#include "story/engine/StoryFlow.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using AdventureUi::Toast;
using engine::Vector3;
using engine::ui::Build;
using engine::ui::UIScrollView;

// Initialize and OnDestroyAfter refer to Animate by a string, so a new name has to be changed here
// and in both of them.
TOV_REGISTER_CALL(UIWorldMap_Story, Animate);

namespace {

constexpr int32_t kStoryMapDepth = 80;
constexpr int32_t kStoryListWidth = 1100;
// Serves both as the grid's cell width and as the distance FocusChild counts per row; the two must
// stay equal or the list centres on the wrong place.
constexpr int32_t kStoryStageStep = 130;

// Null while the tables or the user record are not there. Callers then mostly fall back to id 0,
// and OnClick_Stage refuses the tap.
const qoDB::User* StoryMapPlayer() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo.get() : nullptr;
}

GoRef StoryMapText(GameObject* parent, const char* name, Vector3 at) {
    return GoRef(Build::At(Build::Label(parent, name, "", 20), at)->gameObject());
}
// The chapter's background, by its sprite's name; the dark one over it until it is revealed.
GoRef StoryMapPicture(GameObject* parent, const char* name, int32_t depth) {
    return GoRef(Build::At(Build::Sprite(parent, name, "", 480, 150, depth), {0, 215, 0})->gameObject());
}


void BuildStoryMap(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kStoryMapDepth);
    auto* m = root.AddComponent<UIWorldMap_Story>();
    // A full screen over the world map it opens from.
    Build::Sprite(root, "BG", "popup_bg", 1300, 740, 0);
    m->tex_Bg = StoryMapPicture(&root, "tex_Bg", 1);
    m->tex_BgBlack = StoryMapPicture(&root, "tex_BgBlack", 2);
    m->label_Top = StoryMapText(&root, "label_Top", {0, 330, 0});
    m->label_Title = StoryMapText(&root, "label_Title", {0, 100, 0});
    m->label_Summary = StoryMapText(&root, "label_Summary", {0, 60, 0});
    // The stage list: rows outside its clipped panel are neither drawn nor touched.
    auto* sv = Build::ScrollView(root, "scrollView_Chapter", kStoryListWidth, 150, UIScrollView::Movement::Horizontal,
                                 kStoryMapDepth + 2);
    sv->transform()->set_localPosition(Vector3(0, -150, 0));
    sv->contentPivot = engine::ui::Pivot::Left;
    m->scrollView_Chapter = engine::Ref<UIScrollView>(sv);
    auto* grid = Build::Grid(sv, "grid_ChapterGrid", kStoryStageStep, 0, 0);
    // The first row's centre lies half a step inside the view's left edge: -550 + 65 = -485.
    // FocusChild starts counting from this x.
    grid->transform()->set_localPosition(Vector3(-kStoryListWidth / 2.0f + kStoryStageStep / 2.0f, 0, 0));
    m->grid_ChapterGrid = GoRef(grid->gameObject());
    m->btn_ChapterLeft = GoRef(Build::At(Build::Button(root, "btn_ChapterLeft", "<", m,
                                                       &UIWorldMap_Story::OnClick_ChapterLeftArrow, 50, 50, 3),
                                         {-600, -150, 0})
                                   ->gameObject());
    m->btn_ChapterRight = GoRef(Build::At(Build::Button(root, "btn_ChapterRight", ">", m,
                                                        &UIWorldMap_Story::OnClick_ChapterRightArrow, 50, 50, 3),
                                          {600, -150, 0})
                                    ->gameObject());
    // The walking unit's stand-in lives under this anchor; its figure stands on the frontier's row.
    for (GoRef* anchor : {&m->obj_SDCharacterPos, &m->cam_SDChar}) {
        GameObject* go = Build::Child(root, anchor == &m->cam_SDChar ? "cam_SDChar" : "obj_SDCharacterPos");
        go->transform()->set_localPosition(Vector3(0, -40, 0));
        *anchor = GoRef(go);
    }
    Build::At(Build::Button(root, "btn_ShowStory", "Play", m, &UIWorldMap_Story::OnClick_ShowStory, 140, 56, 3),
              {450, -300, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", m, &UIWorldMap_Story::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIWorldMap_Story, BuildStoryMap);

// The popup is opened first so that there is an instance to fill; if none results, nothing is
// initialised.
void UIWorldMap_Story::InitUI(int32_t nKingDom, const std::string& titleTextKey, int32_t stageIndex) {
    SetActive(true);
    if (UIWorldMap_Story* m = GetInst()) m->Initialize(nKingDom, titleTextKey, stageIndex);
}

void UIWorldMap_Story::Initialize(int32_t nKingDom, const std::string& titleTextKey, int32_t stageIndex) {
    SetText(label_Top.get(), qoLocalization::Get(titleTextKey));
    stagePveDataList = StoryDataBase::GetNormalStoryPveDatasKingdom(nKingDom);
    const qoDB::User* u = StoryMapPlayer();
    const int32_t cleared = u ? u->clearNormalStoryPvEId : 0;
    // -1 stands for the player's own last cleared stage. Any other value is taken as given and
    // becomes the limit for revealing the background.
    if (stageIndex == -1) stageIndex = cleared;
    currentChapterLastClearIndex = stageIndex;
    // A chapter beyond the one of the last clear starts on its first stage: with the last clear in
    // chapter 2, opening chapter 3 selects the first stage of 3. Otherwise the selection is the
    // last-clear id set above.
    if (StoryDataBase::GetNormalStoryPvEtoKingdom(cleared) < nKingDom)
        selectStoryPveId = stagePveDataList.empty() ? (u ? u->nextNormalStoryPvEId : 0) : stagePveDataList.front()->id;
    else
        selectStoryPveId = currentChapterLastClearIndex;
    // If the id has no table row, the background and texts are left as they are, but the list is
    // still built.
    if (const auto row = StoryDataBase::GetNormalStoryPvE(selectStoryPveId)) SetChapter(*row);
    // The rows first: the walker's figure stands on the frontier's row.
    SetScrollView();
    StartCoroutine(SetSDCharacter());
    InvokeRepeating("Animate", 0.0f, static_cast<float>(WorldMapWalker::kAnimateEvery));
}

void UIWorldMap_Story::SetChapter(const StoryPvEData& row) {
    const std::string bg = row.storyBg.value_or(std::string());
    AdventureUi::SetSprite(tex_Bg.get(), bg);
    backgroundRevealed = false;
    // One cleared stage with storyBgShow reveals the picture for every stage of the chapter that
    // shares it. If stages 1 to 3 share a background and only 2 carries the flag, a limit of 1
    // keeps all three dark and a limit of 2 reveals all three.
    for (const auto& s : stagePveDataList)
        if (s->storyBg == row.storyBg && s->storyBgShow && s->id <= currentChapterLastClearIndex)
            backgroundRevealed = true;
    Show(tex_BgBlack.get(), !backgroundRevealed);
    if (!backgroundRevealed) AdventureUi::SetSprite(tex_BgBlack.get(), bg + "_Black");
    SetText(label_Title.get(), qoLocalization::Get(row.titleId));
    SetText(label_Summary.get(), qoLocalization::Get(row.storySummary.value_or(std::string())));
}

void UIWorldMap_Story::SetScrollView() {
    AdventureUi::ClearChildren(grid_ChapterGrid.get());
    const qoDB::User* u = StoryMapPlayer();
    const int32_t next = u ? u->nextNormalStoryPvEId : 0;
    // One entry more than the chapter has stages: a free slot stays hidden at the end.
    for (size_t i = 0; i <= stagePveDataList.size(); ++i) {
        auto* item = UIListItem_WorldMapStage::Make(grid_ChapterGrid.get(), i < stagePveDataList.size()
                                                                                ? "Stage_" + std::to_string(stagePveDataList[i]->id)
                                                                                : std::string("Stage_Empty"));
        if (!item) continue;
        if (i == stagePveDataList.size()) {
            Show(item->gameObject(), false);
            continue;
        }
        item->SetInfo(stagePveDataList[i], static_cast<int32_t>(i), next, selectStoryPveId);
        // A drag that starts on a row moves the list.
        if (item->button && scrollView_Chapter) {
            // An existing drag component is reused, so the button never ends up with two.
            auto* drag = item->button->GetComponent<engine::ui::UIDragScrollView>();
            if (!drag) drag = item->button->AddComponent<engine::ui::UIDragScrollView>();
            drag->scrollView = scrollView_Chapter;
        }
        if (auto* b = item->button ? item->button->GetComponent<engine::ui::UIButton>() : nullptr) {
            // The row's earlier handlers are dropped so that a tap reaches this screen only. The
            // handler holds a Ref and checks it, since the row may be gone by the time it runs.
            engine::Ref<UIListItem_WorldMapStage> ref(item);
            b->onClick.clear();
            b->onClick.push_back({this, [this, ref] {
                                      if (ref) OnClick_Stage(ref.get());
                                  }});
        }
    }
    // The rows need their grid positions before the scroll view is reset and before FocusChild
    // measures the content.
    if (auto* grid = grid_ChapterGrid ? grid_ChapterGrid->GetComponent<engine::ui::UIGrid>() : nullptr)
        grid->Reposition();
    if (scrollView_Chapter) scrollView_Chapter->ResetPosition();
    // The row after the selection in the middle; the second row when the selection is not listed.
    int32_t child = 1;
    // A selection at index 3 gives child 4. For the last stage the child equals the stage count,
    // which is the hidden slot's place.
    for (size_t i = 0; i < stagePveDataList.size(); ++i)
        if (stagePveDataList[i]->id == selectStoryPveId) child = static_cast<int32_t>(i) + 1;
    FocusChild(child);
}

void UIWorldMap_Story::FocusChild(int32_t child) {
    focusedChild = child;
    if (!scrollView_Chapter || !grid_ChapterGrid) return;
    // Computes the row's centre from its index instead of asking the row: child 4 lies at -485 +
    // 130 * 4 = 35.
    const float x = grid_ChapterGrid->transform()->localPosition().x + static_cast<float>(kStoryStageStep * child);
    // The content bounds are dropped first, so the drag amount is worked out from the rows as they
    // are now.
    scrollView_Chapter->InvalidateBounds();
    scrollView_Chapter->SetDragAmount(AdventureUi::CentreAmount(scrollView_Chapter.get(), x), 0.0f, false);
}

// The arrows only move the list; they stay as the template shows them.
void UIWorldMap_Story::OnClick_ChapterLeftArrow() {
    FocusChild(0);
}

void UIWorldMap_Story::OnClick_ChapterRightArrow() {
    // Aims at the last real stage and not the hidden slot after it: ten stages give child 9.
    FocusChild(static_cast<int32_t>(stagePveDataList.size()) - 1);
}

UIListItem_WorldMapStage* UIWorldMap_Story::StageRow(int32_t stageId) const {
    if (!grid_ChapterGrid) return nullptr;
    // Inactive rows are searched too, and rows without stage data are passed over.
    for (auto* row : grid_ChapterGrid->GetComponentsInChildren<UIListItem_WorldMapStage>(true))
        if (row->storyPveData && row->storyPveData->id == stageId) return row;
    return nullptr;
}

void UIWorldMap_Story::OnClick_Stage(UIListItem_WorldMapStage* row) {
    if (!row || !row->storyPveData) return;
    const auto& data = *row->storyPveData;
    // One scene is enough to be playable. A stage without scenes is reported as such even when it
    // is also not cleared, and a refused tap leaves the selection and the background unchanged.
    if (data.startScene.empty() && data.endScene.empty()) return Toast("Txt_StoryPlay_Nothing");
    const qoDB::User* u = StoryMapPlayer();
    if (!u || data.id > u->clearNormalStoryPvEId) return Toast("Txt_StoryPlay_Not");
    row->SetSelect(true);
    // Finds the old row by selectStoryPveId, so the id may change only after this loop. Skipping
    // the tapped row keeps its mark when the selected stage is tapped again.
    for (auto* other : grid_ChapterGrid->GetComponentsInChildren<UIListItem_WorldMapStage>(true))
        if (other != row && other->storyPveData && other->storyPveData->id == selectStoryPveId) {
            other->SetSelect(false);
            break;
        }
    selectStoryPveId = data.id;
    SetChapter(data);
}

void UIWorldMap_Story::OnClick_ShowStory() {
    const auto row = StoryDataBase::GetNormalStoryPvE(selectStoryPveId);
    // Checked again here because the selection may come from Initialize and not from a tap.
    if (!row || (row->startScene.empty() && row->endScene.empty())) return Toast("Txt_StoryPlay_Nothing");
    played.push_back({row->startScene, row->endScene});
    // The start scene plays with the end scene queued after it.
    StageManager::PlayBattleCutScene(row->startScene, "", "",
                                     static_cast<int32_t>(Story::EndConversationAction::NextConversation), row->endScene);
}

void UIWorldMap_Story::OnClick_Exit() {
    Close();
}

// ---- walking unit: as on the world map --------------------------------------------------------------

engine::Routine UIWorldMap_Story::SetSDCharacter() {
    if (!obj_SDCharacterPos) co_return;
    AdventureUi::ClearChildren(obj_SDCharacterPos.get());
    sdCharMesh = {};
    const qoDB::User* u = StoryMapPlayer();
    szPath = WorldMapWalker::PortraitPath(u ? u->Portrait : 0);
    if (szPath.empty()) {
        Debug::LogError("UIWorldMap_Story: the portrait unit has no model; no unit walks");
        co_return;
    }
    sdCharMesh = GoRef(Build::Child(obj_SDCharacterPos.get(), szPath));
    // The figure stands on the next stage to clear, not on the selected one. When that stage
    // belongs to another chapter, StageRow finds no row and passes null.
    rowCharMesh = WorldMapWalker::StandOnRow(StageRow(u ? u->nextNormalStoryPvEId : 0), szPath);
    co_await engine::WaitForEndOfFrame{};
    // The popup may have been closed during the wait, so the anchor is tested again before its
    // children are touched.
    if (!obj_SDCharacterPos) co_return;
    // The search also returns the anchor's own transform, which keeps its layer; only the objects
    // below it move to layer 3.
    for (auto* t : obj_SDCharacterPos->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject() != obj_SDCharacterPos.get()) t->gameObject()->set_layer(3);
}

void UIWorldMap_Story::Animate() {
    // The repeating call outlives a close (the object goes inactive before it is destroyed).
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(SetAni());
}

// Plays one step: the "_go" clip with the selected row's effect on, a wait of kStepTime, then the
// "_groggy" clip with the effect off.
engine::Routine UIWorldMap_Story::SetAni() {
    sdCharClip = szPath + "_go";
    WorldMapWalker::PlayClip(rowCharMesh.get(), sdCharClip);
    UIListItem_WorldMapStage* row = StageRow(selectStoryPveId);
    // The effect object is held across the wait, so the one that was switched on is also the one
    // switched off, even if another row is selected meanwhile. The Ref is tested afterwards in
    // case the row is gone.
    engine::Ref<GameObject> fx(row ? row->obj_CharFx.get() : nullptr);
    Show(fx.get(), true);
    co_await engine::WaitForSeconds{WorldMapWalker::kStepTime};
    if (sdCharMesh) sdCharClip = szPath + "_groggy";
    WorldMapWalker::PlayClip(rowCharMesh.get(), sdCharClip);
    if (fx) Show(fx.get(), false);
}

void UIWorldMap_Story::OnDestroyAfter() {
    // Stops the repeating call by name before the base class tears the popup down.
    CancelInvoke("Animate");
    UIPopupBase_::OnDestroyAfter();
    // The world map's walker comes back on its own rows.
    if (UIWorldMap* map = UIWorldMap::GetInst()) map->SetCharacter();
    CFunc::UnLoadBundle("lobby_uiworldmap_story");
}
