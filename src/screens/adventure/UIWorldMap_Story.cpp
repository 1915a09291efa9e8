#include "screens/adventure/UIWorldMap_Story.h"

#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIWorldMap.h"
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

namespace {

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
    Build::Panel(root, 80);
    auto* m = root.AddComponent<UIWorldMap_Story>();
    // A full screen over the world map it opens from.
    Build::Sprite(root, "BG", "popup_bg", 1300, 740, 0);
    m->tex_Bg = StoryMapPicture(&root, "tex_Bg", 1);
    m->tex_BgBlack = StoryMapPicture(&root, "tex_BgBlack", 2);
    m->label_Top = StoryMapText(&root, "label_Top", {0, 330, 0});
    m->label_Title = StoryMapText(&root, "label_Title", {0, 100, 0});
    m->label_Summary = StoryMapText(&root, "label_Summary", {0, 60, 0});
    GameObject* sv = Build::Child(root, "scrollView_Chapter");
    sv->transform()->set_localPosition(Vector3(0, -150, 0));
    m->grid_ChapterGrid = GoRef(Build::Grid(sv, "grid_ChapterGrid", 130, 0, 0)->gameObject());
    Build::At(Build::Button(root, "btn_ShowStory", "Play", m, &UIWorldMap_Story::OnClick_ShowStory, 140, 56, 3),
              {450, -300, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", m, &UIWorldMap_Story::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIWorldMap_Story, BuildStoryMap);

void UIWorldMap_Story::InitUI(int32_t nKingDom, const std::string& titleTextKey, int32_t stageIndex) {
    SetActive(true);
    if (UIWorldMap_Story* m = GetInst()) m->Initialize(nKingDom, titleTextKey, stageIndex);
}

void UIWorldMap_Story::Initialize(int32_t nKingDom, const std::string& titleTextKey, int32_t stageIndex) {
    SetText(label_Top.get(), qoLocalization::Get(titleTextKey));
    stagePveDataList = StoryDataBase::GetNormalStoryPveDatasKingdom(nKingDom);
    const qoDB::User* u = StoryMapPlayer();
    const int32_t cleared = u ? u->clearNormalStoryPvEId : 0;
    if (stageIndex == -1) stageIndex = cleared;
    currentChapterLastClearIndex = stageIndex;
    if (StoryDataBase::GetNormalStoryPvEtoKingdom(cleared) < nKingDom)
        selectStoryPveId = stagePveDataList.empty() ? (u ? u->nextNormalStoryPvEId : 0) : stagePveDataList.front()->id;
    else
        selectStoryPveId = currentChapterLastClearIndex;
    if (const auto row = StoryDataBase::GetNormalStoryPvE(selectStoryPveId)) SetChapter(*row);
    SetScrollView();
}

void UIWorldMap_Story::SetChapter(const StoryPvEData& row) {
    const std::string bg = row.storyBg.value_or(std::string());
    AdventureUi::SetSprite(tex_Bg.get(), bg);
    backgroundRevealed = false;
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
        if (auto* b = item->button ? item->button->GetComponent<engine::ui::UIButton>() : nullptr) {
            engine::Ref<UIListItem_WorldMapStage> ref(item);
            b->onClick.clear();
            b->onClick.push_back({this, [this, ref] {
                                      if (ref) OnClick_Stage(ref.get());
                                  }});
        }
    }
    if (auto* grid = grid_ChapterGrid ? grid_ChapterGrid->GetComponent<engine::ui::UIGrid>() : nullptr)
        grid->Reposition();
}

void UIWorldMap_Story::OnClick_Stage(UIListItem_WorldMapStage* row) {
    if (!row || !row->storyPveData) return;
    const auto& data = *row->storyPveData;
    if (data.startScene.empty() && data.endScene.empty()) return Toast("Txt_StoryPlay_Nothing");
    const qoDB::User* u = StoryMapPlayer();
    if (!u || data.id > u->clearNormalStoryPvEId) return Toast("Txt_StoryPlay_Not");
    row->SetSelect(true);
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
    if (!row || (row->startScene.empty() && row->endScene.empty())) return Toast("Txt_StoryPlay_Nothing");
    played.push_back({row->startScene, row->endScene});
    // The start scene plays with the end scene queued after it.
    StageManager::PlayBattleCutScene(row->startScene, "", "",
                                     static_cast<int32_t>(Story::EndConversationAction::NextConversation), row->endScene);
}

void UIWorldMap_Story::OnClick_Exit() {
    Close();
}

void UIWorldMap_Story::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    if (UIWorldMap* map = UIWorldMap::GetInst()) map->SetCharacter();
}
